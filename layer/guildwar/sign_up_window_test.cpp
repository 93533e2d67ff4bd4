// The guild-war sign-up window 4230 and the explanation pop-up 4225.
#include "host/game/state.h"
#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/text_functions.h"
#include "layer/guildwar/guildwar.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class SignUpTest : public LayerTest {
protected:
    void SetUp() override { startLayer(); }
    // Writes the body in wire order: count, flag, a fixed u32, the profession byte (`clan`), then
    // the leader's name before the guild's. With `withNames` false it ends after the profession
    // byte, so neither text is there to read.
    void info(uint32_t count, uint32_t flag, uint32_t clan, bool withNames = true) {
        BodyBuilder b;
        b.u16(55).u16(count).u8(flag).u32(9001).u8(clan);
        if (withNames) b.str("Ann").str("Tigers");
        reply(_MSG_TRIBE, b);
    }
    std::shared_ptr<ZUButton> signButton() { return ZUTypeCast::castNodeToButton(node("4230-7")); }
};

TEST_F(SignUpTest, TheSignUpButtonFollowsThePostAndTheFlag) {
    struct Case {
        int post;
        uint32_t flag;
        bool grey;
        std::string title;
        Texts sent;
        Texts messages;
    };
    // Grey does not mean silent. Post 4 is grey with flag 0, while posts 3 and 0 send 1176 u16:16
    // with the same flag. Flags 1 and 3 give the title str3227, and flag 2 is grey too, yet a
    // press answers with the message str3228.
    const std::vector<Case> cases{
        {4, 0, true, "str3175", {}, {}},
        {4, 1, true, "str3227", {}, {}},
        {1, 3, true, "str3227", {}, {}},
        {3, 0, false, "str3175", {"1176 u16:16"}, {}},
        {0, 0, false, "str3175", {"1176 u16:16"}, {}},
        {1, 2, true, "str3175", {}, {"str3228"}},
    };
    for (const Case& c : cases) {
        host.hero().setRank(c.post);
        info(5, c.flag, 1);
        auto b = signButton();
        ASSERT_TRUE(b);
        EXPECT_EQ(b->getButtonType() == ZUButton::EnumBtnTypeAsh, c.grey) << c.post << "/" << c.flag;
        EXPECT_EQ(b->getTitle(), L(c.title)) << c.post << "/" << c.flag;
        // Drops the requests recorded so far, so that the comparison below sees only what the
        // press sends.
        takeSentNumbers();
        press("4230-7");
        EXPECT_EQ(sentNumbers(), c.sent) << c.post << "/" << c.flag;
        Texts shown;
        for (const std::string& k : c.messages) shown.push_back(L(k));
        EXPECT_EQ(takeMessages(), shown);
        // Without this the next case would refresh the standing window instead of building one
        // from its own post and flag.
        run([] { REMOVE_CTRL_BY_TAG(4230); });
    }
    // A refresh after signing up takes the action away.
    host.hero().setRank(3);
    info(5, 0, 1);
    // The first reply leaves a live button, as the table's {3, 0} row shows, so an empty record
    // after the press proves that this reply took the action away and did not only change the
    // title.
    info(6, 1, 1);
    EXPECT_EQ(signButton()->getTitle(), L("str3227"));
    press("4230-7");
    EXPECT_EQ(sentNumbers(), Texts{});
}

TEST_F(SignUpTest, RefreshesInPlaceWithOneCountLineAndOneFigure) {
    run([] { clickto_onApplyBtnClick(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1613 u16:55"});
    EXPECT_TRUE(indicatorShown());
    info(0, 0, 2);
    EXPECT_FALSE(indicatorShown());
    info(7, 3, 2);
    info(8, 2, 0, false);  // no leader, names absent
    EXPECT_EQ(stackTags(), std::vector<int>{4230});
    EXPECT_EQ(titlePicture(4230), "tribe/new00824.png") << "the window's title";
    EXPECT_EQ(text("4230-3-11"), formatText(L("str3178"), 8));
    ASSERT_TRUE(node("4230-1"));
    // Three replies have come by now, and a second child 899 would mean that a refresh stacked its
    // figure on the old one.
    EXPECT_EQ(node("4230-1")->getChildrenByTag(899).size(), 1u);  // profession 0 still stands as 111010
    EXPECT_EQ(text("4230-1-899"), "lookface/111010");
    EXPECT_TRUE(node("4230-1-899-2"));  // the wings behind it
    ASSERT_TRUE(node("4230-1-13"));
    EXPECT_FALSE(node("4230-1-13")->getIsVisible());
    ASSERT_TRUE(node("4230-1-15"));
    EXPECT_TRUE(node("4230-1-15")->getIsVisible());
    // The names are back, so 13 has to become visible again. With flag 3 the count line uses
    // str3179, where flag 2 gave str3178.
    info(9, 3, 6);
    EXPECT_EQ(text("4230-3-11"), formatText(L("str3179"), 9));
    ASSERT_TRUE(node("4230-1-13"));
    EXPECT_TRUE(node("4230-1-13")->getIsVisible());
    ASSERT_TRUE(ZUTypeCast::as<ZUTextBox>(node("4230-1-13")));
    // The text puts the guild before the leader, the reverse of their order in the body.
    EXPECT_EQ(ZUTypeCast::as<ZUTextBox>(node("4230-1-13"))->getText(), L("str3233") + "Tigers" + L("str3234") + "Ann");
    EXPECT_EQ(node("4230-1-899"), nullptr);  // profession 6: no figure
    // Cut short: nothing changes.
    BodyBuilder cut;
    // The body ends after the flag. Its count of 1 would show in 4230-3-11 if part of a reply were
    // applied, so that line must still say 9.
    cut.u16(55).u16(1).u8(0);
    reply(_MSG_TRIBE, cut);
    EXPECT_EQ(text("4230-3-11"), formatText(L("str3179"), 9));
}

TEST_F(SignUpTest, TheBracketButtonAsksAndOpensAndTheExplanationsShowTheirTexts) {
    info(1, 0, 1);
    for (auto [path, caption] : {std::pair{"4230-4", "str3174"}, {"4230-5", "str3226"}, {"4230-6", "str3176"}})
        EXPECT_EQ(text(path), L(caption)) << path;
    press("4230-6");
    EXPECT_EQ(sentNumbers(), Texts{"1176 u16:15"});
    EXPECT_EQ(text("4223-2"), L("str3180")) << "the bracket's enter button";
    EXPECT_EQ(stackTags(), (std::vector<int>{4230, 4223}));
    run([] { REMOVE_CTRL_BY_TAG(4223); });
    sentNumbers();
    press("4230-2-8");
    ASSERT_TRUE(ZUTypeCast::as<ZUTextBox>(node("4225-2-3")));
    EXPECT_EQ(ZUTypeCast::as<ZUTextBox>(node("4225-2-3"))->getText(), L("str3231") + L("str3358"));
    run([] { armyGroupFight5_showArmyGroupFight5Wnd(0); });  // open already: the text stays
    ASSERT_TRUE(ZUTypeCast::as<ZUTextBox>(node("4225-2-3")));
    EXPECT_EQ(ZUTypeCast::as<ZUTextBox>(node("4225-2-3"))->getText(), L("str3231") + L("str3358"));
    touchOutside(4225);
    EXPECT_EQ(stackTags(), std::vector<int>{4230});
    // The touch outside has closed 4225, so this press opens it anew with its own text; over a
    // standing pop-up the old text would remain.
    press("4230-5");
    ASSERT_TRUE(ZUTypeCast::as<ZUTextBox>(node("4225-2-3")));
    EXPECT_EQ(ZUTypeCast::as<ZUTextBox>(node("4225-2-3"))->getText(), L("str3232"));
    touchOutside(4225);
    press("4230-4");  // the signed-up list asks its rows
    EXPECT_EQ(stackTags(), (std::vector<int>{4230, 4222}));
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:56"});
}

}  // namespace
