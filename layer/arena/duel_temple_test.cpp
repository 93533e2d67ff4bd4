/*
 * Plays the server against the duel temple: the tests feed it numbered replies, press buttons by
 * their tag path and compare the requests sent and the texts shown. Most begin with open(), which
 * sends the opening request and answers it with the own record and then the list of duels, since
 * only the second reply brings up the window. From there they follow pairing, cancelling, an
 * opponent found, the award and the several ways to close. Fixtures derived from the first one
 * change only the client version, to try the limits at which the behaviour differs.
 */
#include "layer/arena/arena.h"

#include "host/game/battle_manager.h"
#include "host/game/battle_message.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/auto_scroll.h"
#include "host/kit/dialogs.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "tests/support/harness.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr uint16_t kArena = 1530;

// The values the tests vary; record fixes the rest, such as honour 120 of 500, the rank "Knight"
// and picture 12.
struct Duelist {
    std::string name;
    uint32_t level;
    uint8_t clan;
    uint32_t total, won, surplus, flee;
};

// One builder serves the own record (48) and the opponent's (50), since both have the same layout.
// The fields stand in the order readDuelRecord takes them.
BodyBuilder record(uint16_t sub, const Duelist& d) {
    BodyBuilder b;
    b.u16(sub).u32(3000001).str(d.name).u32(d.level).u8(d.clan).u32(120).u32(500).str("Knight").u32(d.total).u32(d.won);
    b.u32(2).u32(d.surplus).u32(d.flee).u32(12);
    return b;
}

// Each row is a name and a win byte, 1 for won; the past time is the same "1 h ago" throughout. An
// empty list gives a valid reply with count 0.
BodyBuilder duels(const std::vector<std::pair<std::string, uint8_t>>& rows) {
    BodyBuilder b;
    b.u16(49).u8(static_cast<uint32_t>(rows.size()));
    for (const auto& [name, won] : rows) b.u32(1).str("1 h ago").u8(1).u32(9).str(name).u8(won).u32(0).u32(0);
    return b;
}

class DuelTempleTest : public LayerTest {
protected:
    void SetUp() override {
        // The setting holds the client version plus 175, so 345 is stored as 520. SetUp runs after
        // construction, so the version() of a derived fixture is the one called here.
        host.settings().loadAni = version() + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "ArenaController", "DuelTemple"});
        // These keys stand for themselves, so a test can look for the key. The line below then
        // gives str6045, the name of profession 5, a real word.
        for (const char* k : {"str0529", "str8084", "str6301", "str6045"}) host.text().set(k, k);
        host.text().set("str6045", "Assassin");
    }
    virtual int version() const { return 345; }
    // The opening request and its two replies.
    void open(const Duelist& own = {"Me", 40, 5, 8, 3, 6, 1}) {
        // The order matters: the own record opens nothing, the duels do, and the tick lets the
        // push end so that the labels are filled.
        run([] { DuelTemple_sendHeroData(); });
        reply(kArena, record(48, own));
        reply(kArena, duels({{"Bo", 1}, {"Cy", 0}}));
        tick(1);
    }
    // "none" tells a missing button from one with an empty title.
    std::string buttonTitle() const {
        auto b = ZUTypeCast::castNodeToButton(node("4435-6"));
        return b ? b->getTitle() : "none";
    }
    Texts duelRows() const {
        Texts out;
        // Goes two levels down, from the list to its rows and from a row to its text. No window
        // gives an empty list.
        if (NodePtr list = node("4435-20-23"))
            for (const NodePtr& row : list->getChildren())
                for (const NodePtr& c : row->getChildren()) out.push_back(c->displayText());
        return out;
    }
    // Null when there is no node 50 or it is not a strip.
    std::shared_ptr<AutoScrollNode> strip() const { return std::dynamic_pointer_cast<AutoScrollNode>(node("4435-50")); }
};

TEST_F(DuelTempleTest, OpensOnTheHistoryAndFillsFromTheOwnRecord) {
    run([] { DuelTemple_sendHeroData(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1530 u16:48"});
    EXPECT_TRUE(indicatorShown());
    reply(kArena, record(48, {"Me", 40, 5, 8, 3, 6, 1}));
    EXPECT_FALSE(node("4435")) << "the own record alone opens nothing";
    reply(kArena, duels({{"Bo", 1}, {"Cy", 0}}));
    tick(1);
    ASSERT_TRUE(node("4435"));
    EXPECT_EQ(text("4435-5-8"), "Me Lv40");
    EXPECT_EQ(text("4435-5-9"), "Assassin");
    // 3 of 8 is 37.5 percent, and the fraction is cut.
    EXPECT_EQ(text("4435-5-10"), "Fought 8, won 3, win rate 37%");
    EXPECT_EQ(text("4435-5-28"), "Fled 1 times");
    EXPECT_EQ(text("4435-7-11"), "str0529 str0529");
    EXPECT_EQ(text("4435-7-13"), "Fought ?, won ?");
    EXPECT_EQ(text("4435-14-17"), "Knight");
    EXPECT_EQ(text("4435-14-26"), "120/500");
    EXPECT_EQ(text("4435-14-19"), "Challenges left: 6");
    EXPECT_EQ(buttonTitle(), "Duel");
    EXPECT_EQ(duelRows(), (Texts{"1 h ago, duel with *6Bo*0, won", "1 h ago, duel with *6Cy*0, lost"}));
    auto own = ZUTypeCast::castNodeToImage(node("4435-3"));
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->getIsVisible());
    // Profession 5 takes the last of the five portraits in place of the picture the node was built
    // with.
    EXPECT_NE(own->getFile().find("new00931"), std::string::npos) << own->getFile();
    // The three sources of the fights left: whichever came last shows.
    reply(kArena, BodyBuilder().u16(55).u32(4).u32(2));
    EXPECT_EQ(text("4435-14-19"), "Challenges left: 4");
    reply(kArena, BodyBuilder().u16(75).u32(9));
    EXPECT_EQ(text("4435-14-19"), "Challenges left: 9");
}

TEST_F(DuelTempleTest, PairingCancelAndOpponentFound) {
    open();
    takeSentNumbers();
    // The first press removes the still portrait, builds the strip and starts it, all before any
    // reply.
    press("4435-6");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:51"});
    EXPECT_FALSE(node("4435-2")) << "the strip takes the portrait's place";
    ASSERT_TRUE(strip());
    EXPECT_TRUE(strip()->isScrolling());
    EXPECT_EQ(strip()->getChildren().size(), 5u);
    EXPECT_EQ(strip()->getPosition(), (ZUPoint{290, 147}));
    press("4435-6");
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "inert until the server confirms";
    reply(kArena, BodyBuilder().u16(51));
    EXPECT_EQ(buttonTitle(), "str8084");
    press("4435-6");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:52"});
    // The cancel stays on the button until reply 52 comes, so this press sends again.
    press("4435-6");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:52"}) << "each cancel sends 52";
    EXPECT_FALSE(strip()->isScrolling()) << "a still strip returns";
    reply(kArena, BodyBuilder().u16(52));
    EXPECT_EQ(buttonTitle(), "Duel");
    press("4435-6");
    reply(kArena, BodyBuilder().u16(51));
    sentNumbers();
    // Profession 2 makes the host's number 10 + 2 = 12, and a record without fights shows 0%
    // instead of dividing by zero.
    reply(kArena, record(50, {"Rex", 41, 2, 0, 0, 0, 3}));
    EXPECT_EQ(LuaReCall::getSingleton()->getnID(), 12);
    EXPECT_EQ(buttonTitle(), "Fighting");
    EXPECT_EQ(text("4435-7-11"), "Rex Lv41");
    EXPECT_EQ(text("4435-7-13"), "Fought 0, won 0, win rate 0%");
    EXPECT_EQ(text("4435-7-29"), "Fled 3 times");
    // Closing now asks first: no keeps the window, yes leaves (53) and sends no cancel.
    press("4435-25");
    // In the question window child 0 is no and child 1 is yes.
    press("888889-0");
    tick(1);
    EXPECT_TRUE(node("4435"));
    press("4435-25");
    press("888889-1");
    tick(1);
    EXPECT_FALSE(node("4435"));
    EXPECT_EQ(takeSentNumbers(), Texts{"1530 u16:53"});
    EXPECT_FALSE(indicatorShown());
}

// The close button, at once or after the leave question, takes the temple from under a window
// another module pushed over it.
TEST_F(DuelTempleTest, ClosingTakesTheTempleFromUnderAWindowOverIt) {
    open();
    pushWindowOf(4000);
    press("4435-25");
    tick(1);
    EXPECT_EQ(stackTags(), std::vector<int>{4000});
    // Clears the stack, so the second half begins again without a temple or a window above it.
    run([] { removeAllWindwoController(); });
    open();
    press("4435-6");
    reply(kArena, BodyBuilder().u16(51));
    reply(kArena, record(50, {"Rex", 41, 2, 0, 0, 0, 3}));
    pushWindowOf(4000);
    press("4435-25");
    press("888889-1");
    tick(1);
    EXPECT_EQ(stackTags(), std::vector<int>{4000});
}

TEST_F(DuelTempleTest, CloseRightAfterOpeningCancelsPairingAndAHistoryReturnsToReady) {
    open();
    press("4435-6");
    reply(kArena, BodyBuilder().u16(51));
    // The empty list clears the two rows from open() and puts the button back to ready. The cancel
    // is still owed, which the request 52 at the close shows.
    reply(kArena, duels({}));
    EXPECT_EQ(buttonTitle(), "Duel") << "a history while open goes back to ready, even while pairing";
    EXPECT_EQ(duelRows(), Texts{});
    EXPECT_EQ(stackTags(), std::vector<int>{4435}) << "never a second window";
    takeSentNumbers();
    press("4435-25");
    tick(1);
    EXPECT_FALSE(node("4435"));
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:52"});
    // The reply 52 finds no window; a later history opens nothing until the temple is asked again.
    reply(kArena, BodyBuilder().u16(52));
    reply(kArena, duels({{"Bo", 1}}));
    tick(1);
    EXPECT_FALSE(node("4435"));
    // An opponent found while closed still tells the host.
    reply(kArena, record(50, {"Rex", 41, 3, 0, 0, 0, 0}));
    EXPECT_EQ(LuaReCall::getSingleton()->getnID(), 13);
}

TEST_F(DuelTempleTest, ResultBuyRulesAndChat) {
    // The %d takes the honour, so the message can be compared word for word.
    host.text().set("str0550", "Won, +%d honour. ");
    open();
    auto battle = showBattleView(host);
    reply(kArena, BodyBuilder().u16(54).u8(1).u32(30).str("2 gold"));
    EXPECT_EQ(battle->calls().back(), "showBattleWin()");
    EXPECT_EQ(text("0"), "Won, +30 honour. 2 gold Press OK to go on.");
    takeSentNumbers();
    // Confirming the message sends 54 back and, at this fixture's version 345, plays the battle
    // animation once.
    press("0-1");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:54"});
    EXPECT_EQ(NewBattleMessage::getSingleton()->playAnimations(), 1);
    // The body ends after the honour. A missing award text does not make the reply short, so the
    // lost message still appears.
    reply(kArena, BodyBuilder().u16(54).u8(0).u32(0));
    EXPECT_EQ(battle->calls().back(), "showBattleLost()") << "an absent award reads as a blank";
    press("0-1");
    takeSentNumbers();
    press("4435-14-24");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:75 u8:0"});
    EXPECT_TRUE(g_DuelTemple_bBuyTimes());
    press("4435-21");
    // The second press finds the panel standing and adds none, as the count below checks.
    press("4435-21");
    ASSERT_TRUE(node("4435"));
    EXPECT_EQ(node("4435")->getChildrenByTag(10000).size(), 1u);
    ASSERT_TRUE(node("4435-10000"));
    auto box = ZUTypeCast::castNodeToTextbox(node("4435-10000")->getChildren().back());
    ASSERT_TRUE(box);
    EXPECT_NE(box->getText().find("duel temple"), std::string::npos);
    press("4435-20-22");
    EXPECT_EQ(ChatProcessor::getSingleton()->chatOpenings(), 1);
    // Removed by tag, not by the close button: the clean-up has to run on this way out as well.
    run([] { removeWindowCtrlByTag(4435); });
    tick(1);
    EXPECT_FALSE(g_DuelTemple_bBuyTimes()) << "the close clears the purchase flag";
}

TEST_F(DuelTempleTest, BadRepliesChangeNothing) {
    open();
    // Each body here stops before its last field: the record after the name, the list after one
    // number of three announced rows, the count without its second number and the award without
    // its honour. After them the window must look as open() left it.
    reply(kArena, BodyBuilder().u16(48).u32(1).str("X"));
    reply(kArena, BodyBuilder().u16(49).u8(3).u32(1));
    EXPECT_EQ(duelRows().size(), 2u) << "a list cut short is dropped whole";
    EXPECT_EQ(text("4435-5-10"), "Fought 8, won 3, win rate 37%");
    reply(kArena, BodyBuilder().u16(50).u32(1).str("Y").u32(3));
    EXPECT_EQ(text("4435-7-11"), "str0529 str0529");
    EXPECT_EQ(buttonTitle(), "Duel");
    reply(kArena, BodyBuilder().u16(55).u32(4));
    EXPECT_EQ(text("4435-14-19"), "Challenges left: 6");
    reply(kArena, BodyBuilder().u16(54).u8(1));
    EXPECT_FALSE(std::dynamic_pointer_cast<MessageWindow>(node("0")));
}

// The temple's version gates: it opens from client version 331, its strip holds five portraits
// from 340 (four below) and the award's close plays the battle's animation from 340, the award shows
// on the battle view above 328.
struct TempleGateCase {
    int version;
    bool opens;
    // The pictures in the strip; 0 where the temple does not open and no strip is looked for.
    size_t portraits;
    bool battleShown;
    // How often the battle animation has played once the award is confirmed.
    int animations;
};
std::ostream& operator<<(std::ostream& os, const TempleGateCase& c) { return os << "client " << c.version; }

class DuelTempleAtVersion : public DuelTempleTest, public ::testing::WithParamInterface<TempleGateCase> {
protected:
    int version() const override { return GetParam().version; }
};
TEST_P(DuelTempleAtVersion, EachGateOpensAtItsVersion) {
    const TempleGateCase& c = GetParam();
    run([] { DuelTemple_sendHeroData(); });
    // A refusal shows one message; an accepted opening shows none.
    EXPECT_EQ(takeMessages(), c.opens ? Texts{} : Texts{"str6301"});
    if (c.opens) {
        reply(kArena, record(48, {"Me", 40, 5, 8, 3, 6, 1}));
        reply(kArena, duels({{"Bo", 1}, {"Cy", 0}}));
        tick(1);
        press("4435-6");
        ASSERT_TRUE(strip());
        EXPECT_EQ(strip()->getChildren().size(), c.portraits);
    }
    auto battle = showBattleView(host);
    // Sent in every case, also where the temple was refused: the award message needs no open
    // window.
    reply(kArena, BodyBuilder().u16(54).u8(1).u32(30).str("2 gold"));
    EXPECT_EQ(std::count(battle->calls().begin(), battle->calls().end(), "showBattleWin()"), c.battleShown ? 1 : 0);
    press("0-1");
    EXPECT_EQ(NewBattleMessage::getSingleton()->playAnimations(), c.animations);
}
// The versions lie on both sides of each limit: 328 and 329 for the battle view, 330 and 331 for
// the opening, 339 and 340 for the strip and the animation.
INSTANTIATE_TEST_SUITE_P(Versions, DuelTempleAtVersion,
                         ::testing::Values(TempleGateCase{328, false, 0, false, 0}, TempleGateCase{329, false, 0, true, 0},
                                           TempleGateCase{330, false, 0, true, 0}, TempleGateCase{331, true, 4, true, 0},
                                           TempleGateCase{332, true, 4, true, 0}, TempleGateCase{339, true, 4, true, 0},
                                           TempleGateCase{340, true, 5, true, 1}, TempleGateCase{341, true, 5, true, 1}));

class DuelTempleOldTest : public DuelTempleTest {
protected:
    int version() const override { return 335; }
};

TEST_F(DuelTempleOldTest, OlderClientsStripHoldsFourPortraits) {
    open();
    press("4435-6");
    ASSERT_TRUE(strip());
    EXPECT_EQ(strip()->getChildren().size(), 4u);
    // The four-portrait strip starts at x 157, where the one of five starts at 290.
    EXPECT_EQ(strip()->getPosition(), (ZUPoint{157, 147}));
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(node("4435-3")));
    EXPECT_NE(ZUTypeCast::castNodeToImage(node("4435-3"))->getFile().find("new00931"), std::string::npos);
}

class DuelTempleTooOldTest : public DuelTempleTest {
protected:
    int version() const override { return 330; }
};

TEST_F(DuelTempleTooOldTest, RefusesToOpen) {
    run([] { DuelTemple_sendHeroData(); });
    EXPECT_EQ(takeMessages(), Texts{"str6301"});
    // The refusal comes before the request, so nothing goes out.
    EXPECT_EQ(takeSentNumbers(), Texts{});
}

}  // namespace

namespace {

TEST_F(DuelTempleTest, ResetEntryReturnsToReadyAndClosesEverythingOnTheCampaignMap) {
    open();
    press("4435-6");
    reply(kArena, BodyBuilder().u16(51));
    reply(kArena, record(50, {"Rex", 41, 2, 0, 0, 0, 3}));
    // Called by the name that load registers, not through the C++ function.
    call("DuelTemple_isFight");
    EXPECT_EQ(buttonTitle(), "Duel");
    EXPECT_EQ(text("4435-7-11"), "str0529 str0529");
    takeSentNumbers();
    // The reset set the found-opponent state back, so one press closes the window without the
    // question.
    press("4435-25");
    tick(1);
    EXPECT_FALSE(node("4435")) << "no opponent any more: the close asks nothing";
    open();
    // The same entry on a map of this kind also empties the window stack.
    host.mapInfo().setMapKind(MAPTYPE_SYN_CAMPAIGN_WAR);
    call("DuelTemple_isFight");
    tick(1);
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

}  // namespace
