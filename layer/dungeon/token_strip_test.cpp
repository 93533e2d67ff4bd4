// The token and seal strip of window 2023, the elite token bar and the two panels.
#include "layer/dungeon/dungeon_fixture.h"
#include "layer/dungeon/game_copy_controller.h"
#include "tests/support/case_version.h"

#include <gtest/gtest.h>

namespace {

// Opens window 2023 in its kinds and feeds it counts through reply 52, then reads the bars, labels
// and requests back.
class TokenStripTest : public DungeonTest {
protected:
    void openStory() {
        listPart(1010100, 1, {{101, "S1"}, {102, "S2"}});
        openKind(1);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(node("2023-2602"));
    }
    // Reply 52: I tokens, I tokens needed, I seals, I seals needed, B open flag.
    void counts(uint32_t tokens, uint32_t tokenNeed, uint32_t seals, uint32_t sealNeed, uint8_t open = 0) {
        reply(_MSG_INSTANCE, BodyBuilder().u16(52).u32(tokens).u32(tokenNeed).u32(seals).u32(sealNeed).u8(open));
    }
    // Gives -1 when there is no image, so a missing bar cannot pass for an empty one of width 0.
    double fillWidth(const std::string& path) {
        auto image = ZUTypeCast::castNodeToImage(node(path));
        return image ? image->getRealRect().size.width : -1;
    }
};

TEST_F(TokenStripTest, TheStripShowsTheCountsOfTheReply) {
    openStory();
    for (int tag : {2023001, 2023002, 2023003, 2023004, 2023007, 2023008}) {
        EXPECT_TRUE(node("2023-" + std::to_string(tag))) << tag;
    }
    EXPECT_EQ(text("2023-2023002"), "") << "empty until the counts arrive";
    struct Case {
        uint32_t tokens, tokenNeed, seals, sealNeed;
        uint8_t open;
        int level;
        double tokenFill, sealFill;
        std::string tokenText, sealText;
    };
    // Widths are fractions of a bar of 100: 3 of 10 gives 30, 4 of 5 gives 80, and 12 of 10 stops
    // at 100. A need of 0 with a count of 0 leaves the token bar empty, yet its label turns to
    // str21162, as 0 >= 0 holds. The full seals show "5/5" at level 26 and a text only from 27 on,
    // str21163 with open flag 0 and str21160 with 1.
    for (const Case& c : {Case{3, 10, 5, 5, 0, 26, 30, 100, "3/10", "5/5"}, Case{12, 10, 5, 5, 0, 27, 100, 100, "str21162", "str21163"},
                          Case{0, 0, 6, 5, 1, 27, 0, 100, "str21162", "str21160"}, Case{0, 0, 0, 4, 1, 27, 0, 0, "str21162", "0/4"},
                          Case{10, 10, 4, 5, 0, 27, 100, 80, "str21162", "4/5"}}) {
        SCOPED_TRACE(c.tokenText + " " + c.sealText);
        // Set before the reply, because fillTokenStrip reads the level while it writes the seal
        // label.
        host.hero().setLevel(c.level);
        counts(c.tokens, c.tokenNeed, c.seals, c.sealNeed, c.open);
        EXPECT_DOUBLE_EQ(fillWidth("2023-2023001"), c.tokenFill);
        EXPECT_DOUBLE_EQ(fillWidth("2023-2023003"), c.sealFill);
        EXPECT_EQ(text("2023-2023002"), c.tokenText);
        EXPECT_EQ(text("2023-2023004"), c.sealText);
    }
}

TEST_F(TokenStripTest, ADemonWindowHasNoStripEvenByPathFinding) {
    listPart(1010100, 3, {{301, "D1"}});
    // m_bIsAutoFindLoad lets a window that is not a main story have the strip, unless
    // m_wushuang_mowang_mark is 1. The demon window must stay without it in spite of path finding.
    run([] { GameCopyController_AutoFindLoad(); });
    openKind(3);
    // Makes sure the window is there, so that the missing strip below means something.
    ASSERT_TRUE(node("2023-2602"));
    EXPECT_FALSE(node("2023-2023001"));
}

TEST_F(TokenStripTest, ASecondMainStoryBuildOverAnOpenOneGivesNoWindow) {
    openStory();
    // Left empty until the call has run, so a call that never happened is not taken for a false
    // result.
    std::optional<bool> opened;
    run([&] { opened = GameCopyController_showGameCopyWnd(1010100, 1, 102); });
    // addTokenStrip returns false when it finds a story stage node already on the scene.
    EXPECT_EQ(opened, std::optional<bool>(false));
    EXPECT_EQ(stackTags(), std::vector<int>{2023});
}

TEST_F(TokenStripTest, TheEliteBarShowsTheTokenCountsAndIsRedrawnInPlace) {
    listPart(1020100, 2, {{11, "E11", 0, 1, 1}});
    openOn(1020100, 2, 11);
    ASSERT_TRUE(node("2023-2601"));
    EXPECT_FALSE(node("2023-2023001")) << "no strip on an elite window opened by a quest";
    EXPECT_EQ(text("2023-2601-2"), "str21167") << "the elite stage's caption";
    EXPECT_EQ(text("2023-4"), "str21168()") << "the buy button, no purchases known yet";
    // The same reply fills the elite bar through wushuang_new. The strip's own nodes are absent
    // here, and the functions that fill them skip what they do not find.
    counts(3, 10, 0, 1);
    EXPECT_EQ(text("2023-2601-20501"), "3/10");
    counts(12, 10, 0, 1);
    EXPECT_EQ(text("2023-2601-20501"), "str21162");
    // Counts the labels after two replies: wushuang_new removes the old parts by tag before adding
    // new ones, and without that there would be two.
    int labels = 0;
    ASSERT_TRUE(node("2023-2601"));
    for (const NodePtr& child : node("2023-2601")->getChildren()) labels += child->getTag() == 20501;
    EXPECT_EQ(labels, 1);
    // Unlike the strip, which shows str21162 for 0 of 0, the elite bar writes nothing when the
    // need is 0.
    counts(0, 0, 0, 1);
    EXPECT_EQ(text("2023-2601-20501"), "") << "no need, no text";
    takeSent();
    press("2023-2601-20504");
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1170 u16:48"});
}

TEST_F(TokenStripTest, PanelsArePlacedInTheWindowAndCloseWithFiftyThree) {
    openStory();
    // Reply 48 brings the token panel, placed in the window under tag 12007.
    reply(_MSG_INSTANCE, BodyBuilder().u16(48).u32(1).u32(5).u32(100));
    ASSERT_TRUE(node("2023-12007"));
    takeSent();
    press("2023-12007-2-333");
    EXPECT_FALSE(node("2023-12007"));
    // Closing the panel is also reported to the server, with sub-action 53.
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1170 u16:53"});
    ZUActivityIndicator::close();
    // The host's seal entry places a seal panel with no record of its own.
    call("getguanyin_action");
    EXPECT_TRUE(node("2023-12007"));
}

TEST_F(TokenStripTest, TheSealLineAsksNothingBelowLevelTwentySeven) {
    openStory();
    takeSent();
    host.hero().setLevel(26);
    // Calls the handler directly, so the level check is tested apart from the touch area.
    run([] { copyController()->onClickguanyinBtn(); });
    EXPECT_EQ(host.messagesShown().back(), "str21161");
    EXPECT_TRUE(takeSent().empty());
    host.hero().setLevel(27);
    run([] { copyController()->onClickguanyinBtn(); });
    // Level 27 itself is enough: the handler refuses only levels below kSealLevel.
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1170 u16:50"});
}

// Repeats the fixture with a client one version below the strip's first, 340.
class OldClientStripTest : public TokenStripTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that everything it prepares already runs with the old
        // client.
        host.settings().loadAni = 175 + 339;
        TokenStripTest::SetUp();
    }
};

TEST_F(OldClientStripTest, BelowVersion340ThereIsNoStripAndNoPanelRequest) {
    openStory();
    EXPECT_FALSE(node("2023-2023001"));
    takeSent();
    // There is no strip to press here, so the handler is called directly; its own version check
    // must hold back the request.
    run([] { copyController()->onClickWushuangBtn(); });
    EXPECT_TRUE(takeSent().empty());
}

// From client version 340: the strip of a main-story window, the elite window's token bar, and the
// requests of their panels (the seal panel's at level 27).
using StripAtVersion = AtCaseLoadAni<TokenStripTest, VersionGateCase>;
TEST_P(StripAtVersion, TheStripAndItsPanelsFromVersion340) {
    const bool shown = GetParam().open;
    openStory();
    EXPECT_EQ(static_cast<bool>(node("2023-2023001")), shown);
    takeSent();
    // High enough for the seal request, so that the version alone decides whether it is sent.
    host.hero().setLevel(27);
    run([] { copyController()->onClickWushuangBtn(); });
    run([] { copyController()->onClickguanyinBtn(); });
    EXPECT_EQ(takeSentNumbers(), shown ? (std::vector<std::string>{"1170 u16:48", "1170 u16:50"}) : std::vector<std::string>{});
    // The story window has to go first, or the paths starting with 2023 could still lead to it
    // instead of the elite window.
    run([] { REMOVE_CTRL_BY_TAG(2023); });
    listPart(1020100, 2, {{11, "E11", 0, 1, 1}});
    openOn(1020100, 2, 11);
    ASSERT_TRUE(node("2023-2601"));
    counts(3, 10, 0, 1);
    EXPECT_EQ(static_cast<bool>(node("2023-2601-20501")), shown);
}
// The last version without the strip, the first with it and the one after, which would fail if the
// check asked for exactly 340.
INSTANTIATE_TEST_SUITE_P(Versions, StripAtVersion,
                         ::testing::Values(VersionGateCase{339, false}, VersionGateCase{340, true}, VersionGateCase{341, true}));

}  // namespace
