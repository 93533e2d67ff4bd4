/*
 * Checks the arena module from outside: a test builds reply bodies for message 1530, whose leading
 * u16 is the sub-action, delivers them, then reads the texts of the window's nodes by tag path and
 * the requests sent, written out as strings. The rank and opponents replies are only held, and the
 * history reply opens the window, so tests that need a filled window send it last and then let
 * time run. Some tests load further modules to see that replies are passed on to them. The second
 * fixture adds the opponent popup, which draws on the opponents the arena already holds.
 */
#include "layer/arena/arena.h"

#include "host/game/battle_message.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr uint16_t kArena = 1530;

// The parts of a history entry that tests vary; historyBody writes fixed numbers for the rest.
struct Fight {
    uint32_t battle;
    std::string when;
    // 1 gives the row "you challenged X", 0 gives "X challenged you".
    uint8_t challenger;
    std::string target;
    // Told from the player's side whoever challenged: 1 reads "you won" in both kinds of row.
    uint8_t won;
};

// Writes the values in the order of the fields of ArenaRankInfo. The default award time of 0 means
// that no award count-down is made.
BodyBuilder rankBody(uint32_t rank = 57, uint32_t left = 3, uint32_t cool = 120, uint32_t streak = 4, uint32_t awardTime = 0) {
    BodyBuilder b;
    b.u16(12).u32(rank).u32(left).u32(cool).u32(streak).str("50 gold").u32(awardTime).u32(310001).u32(1);
    return b;
}

// A negative count writes the true number of players. Any other count is written as given, so a
// body can claim more entries than it carries.
BodyBuilder playersBody(const std::vector<std::pair<uint32_t, std::string>>& players, int count = -1) {
    BodyBuilder b;
    b.u16(13).u8(count < 0 ? static_cast<uint32_t>(players.size()) : static_cast<uint32_t>(count));
    // Ranks rise by one from 10 in list order: the first player gets 10, the second 11.
    uint32_t rank = 10;
    for (const auto& [id, name] : players) b.u32(id).str(name).u16(40).u32(rank++).str("award").u32(1035);
    return b;
}

// Fights go in oldest first: the last entry of a reply becomes the top row of the window.
BodyBuilder historyBody(const std::vector<Fight>& fights) {
    BodyBuilder b;
    b.u16(14).u8(static_cast<uint32_t>(fights.size()));
    for (const Fight& f : fights) b.u32(f.battle).str(f.when).u8(f.challenger).u32(9).str(f.target).u8(f.won).u32(5).u32(4);
    return b;
}

class ArenaTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "ArenaController"});
        // The battle life test adds a fighter under this same id and expects that fighter's life
        // in the answer.
        host.hero().setID(1000001);
    }
    // Replies 12, 13 and 14 as the server answers the opening request.
    void openArena(const std::vector<Fight>& fights = {}) {
        reply(kArena, rankBody());
        reply(kArena, playersBody({{2000001, "Bo"}, {2000002, "Cy"}}));
        reply(kArena, historyBody(fights));
        tick(1);
    }
    // The text of each fight row shown, top first.
    Texts fightRows() const {
        // A missing list box gives the same empty result as a list without rows, so a test
        // expecting no rows must also check that the window is open.
        Texts out;
        auto list = ZUTypeCast::castNodeToListBox(node("1012-30"));
        if (!list) return out;
        for (const NodePtr& row : list->getChildren())
            for (const NodePtr& c : row->getChildren())
                if (ZUTypeCast::as<ParsedNode>(c)) out.push_back(c->displayText());
        return out;
    }
    bool arenaOpen() const { return node("1012") != nullptr; }
};

// Shows that replies 12 and 13 open nothing by themselves, yet their contents appear once reply 14
// has opened the window.
TEST_F(ArenaTest, RankAndOpponentsAreHeldUntilTheHistoryOpensTheWindow) {
    reply(kArena, rankBody());
    reply(kArena, playersBody({{2000001, "Bo"}, {2000002, "Cy"}}));
    EXPECT_FALSE(arenaOpen());
    reply(kArena, historyBody({{1, "2 h ago", 1, "Bo", 1}}));
    tick(1);
    ASSERT_TRUE(arenaOpen());
    EXPECT_EQ(titlePicture(1012), "img/new00312.png") << "the window's title";
    EXPECT_EQ(text("1012-3-1"), "Winning streak: 4");
    EXPECT_EQ(text("1012-3-4"), "Rank: 57");
    EXPECT_EQ(text("1012-7-10"), "Challenges left: 3");
    EXPECT_EQ(text("1012-20"), "50 gold");
    // Two opponents are shown; this path leads to the first card, Bo with rank 10.
    EXPECT_EQ(text("1012-3-21-101-3"), "Bo");
    EXPECT_EQ(text("1012-3-21-101-4"), "Lv40 ");
    EXPECT_EQ(text("1012-3-21-101-5"), "10");
    EXPECT_EQ(fightRows(), Texts{"2 h ago you challenged Bo, you won"});
    auto coolDown = ZUTypeCast::as<CountDownNode>(node("1012-7-15-1"));
    ASSERT_TRUE(coolDown);
    EXPECT_EQ(coolDown->getCurTime(), 119) << "120 s set, one gone";
}

TEST_F(ArenaTest, HistoryFirstOpensEmptyAndLaterRepliesFillTheOpenWindow) {
    reply(kArena, historyBody({}));
    tick(1);
    ASSERT_TRUE(arenaOpen());
    EXPECT_EQ(text("1012-3-4"), "");
    reply(kArena, rankBody(9, 2, 0, 1, 3600));
    EXPECT_EQ(text("1012-3-4"), "Rank: 9");
    auto award = ZUTypeCast::as<CountDownNode>(node("1012-999"));
    ASSERT_TRUE(award);
    // No time passes between the reply and this check, so the full 3600 is still there.
    EXPECT_EQ(award->getCurTime(), 3600);
    reply(kArena, rankBody(9, 2, 0, 1, 0));
    EXPECT_FALSE(node("1012-999")) << "award time 0 takes the earlier count-down away";
    reply(kArena, playersBody({{2000003, "Di"}}));
    EXPECT_EQ(text("1012-3-21-101-3"), "Di");
}

// A cool-down or award wait past the int range counts down from the largest int, not from 0.
TEST_F(ArenaTest, WaitsPastTheIntRangeCountFromTheLargestInt) {
    // The first value is one past the largest int; the second is the largest a u32 holds and would
    // turn into -1 in a plain conversion.
    for (uint32_t wait : {2147483648u, 4294967295u}) {
        SCOPED_TRACE(wait);
        reply(kArena, historyBody({}));
        tick(1);
        reply(kArena, rankBody(9, 2, wait, 1, wait));
        auto coolDown = ZUTypeCast::as<CountDownNode>(node("1012-7-15-1"));
        auto award = ZUTypeCast::as<CountDownNode>(node("1012-999"));
        ASSERT_TRUE(coolDown && award);
        EXPECT_EQ(coolDown->getCurTime(), 2147483647);
        EXPECT_EQ(award->getCurTime(), 2147483647);
        // Takes the window off the stack so that the second value meets a newly opened window.
        run([] { POP_TOP_CTRL(); });
        tick(0.1);
    }
}

TEST_F(ArenaTest, FightHistoryKeepsTheFourLatest) {
    openArena({{1, "a", 0, "A", 0}, {2, "b", 1, "B", 1}, {3, "c", 1, "C", 0}});
    // Three fights are held and three arrive. The newest four stay, f, e, d and c, while a and b
    // drop out.
    reply(kArena, historyBody({{4, "d", 1, "D", 1}, {5, "e", 1, "E", 1}, {6, "f", 0, "F", 1}}));
    EXPECT_EQ(fightRows(), (Texts{"f *6F challenged you, you won", "e you challenged E, you won", "d you challenged D, you won",
                                  "c you challenged C, you lost"}));
    // A single reply above the limit is cut as well: of g to l, the rows left are l, k, j and i.
    reply(kArena, historyBody({{7, "g", 1, "G", 1}, {8, "h", 1, "H", 1}, {9, "i", 1, "I", 1}, {10, "j", 1, "J", 1},
                               {11, "k", 1, "K", 1}, {12, "l", 1, "L", 1}}));
    EXPECT_EQ(fightRows().size(), 4u);
    EXPECT_EQ(fightRows().front(), "l you challenged L, you won");
}

TEST_F(ArenaTest, ChallengeSendsTheOpponentAndTeamMembersAreAskedFirst) {
    openArena();
    takeSentNumbers();
    // The challenge button laid over the first card's figure, so the request carries Bo's id.
    press("1012-3-21-101-1");
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:15 u32:2000001"});

    host.hero().setTeamMember(true);
    press("1012-3-21-101-1");
    EXPECT_EQ(text("888889"), "You are in a team. Leave it to fight in the arena?");
    press("888889-0");
    // The earlier request was already taken by the check before it, so an empty list proves that
    // answering with button 0 sends nothing.
    EXPECT_EQ(takeSentNumbers(), Texts{});
    press("1012-3-21-101-1");
    press("888889-1");
    // The request to leave the team goes out ahead of the challenge, and one press on button 1
    // sends both.
    EXPECT_EQ(sentNumbers(), (Texts{"1023 u16:1", "1530 u16:15 u32:2000001"}));
}

TEST_F(ArenaTest, ButtonsAndCloseSendTheirRequests) {
    run([] { ArenaController_openWnd(); });
    // Opening asks with sub-action 12 alone and shows no waiting indicator.
    EXPECT_EQ(takeSentNumbers(), Texts{"1530 u16:12"});
    EXPECT_FALSE(indicatorShown());
    openArena();
    EXPECT_EQ(text("1012-7-11"), L("str30185")) << "the buy-attempts button's title";
    press("1012-7-9");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:17 u8:0 u8:0"});
    press("1012-7-11");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:75 u8:0"});
    run([] { getCurentSceneNavigationController()->popWindowController(); });
    tick(1);
    EXPECT_FALSE(arenaOpen());
    // Closing the window tells the server with sub-action 19.
    EXPECT_EQ(takeSentNumbers(), Texts{"1530 u16:19"});
    // The held rank and opponents went with the window: a new history opens it unfilled.
    reply(kArena, historyBody({}));
    tick(1);
    EXPECT_EQ(text("1012-3-4"), "");
}

// The count reaches every open display of it: here the arena's and the duel temple's (the drill
// field's and the challenge hub's have their own tests with their windows open).
TEST_F(ArenaTest, NewAttemptCountReachesTheOpenDisplays) {
    host.settings().loadAni = 345 + 175;
    loadModules({"DuelTemple"});
    openArena();
    run([] { DuelTemple_sendHeroData(); });
    // The 5 near the end of this body is the attempt count the temple shows below.
    reply(kArena, BodyBuilder().u16(48).u32(1).str("Me").u32(40).u8(1).u32(1).u32(2).str("K").u32(0).u32(0).u32(0).u32(5).u32(0).u32(1));
    reply(kArena, BodyBuilder().u16(49).u8(0));
    tick(1);
    ASSERT_EQ(text("4435-14-19"), "Challenges left: 5");
    // 7 differs from the arena's 3 and the temple's 5, so both texts must have been rewritten by
    // this one reply.
    reply(kArena, BodyBuilder().u16(75).u32(7));
    EXPECT_EQ(text("1012-7-10"), "Challenges left: 7");
    EXPECT_EQ(text("4435-14-19"), "Challenges left: 7");
    reply(kArena, BodyBuilder().u16(75).u8(1));  // cut short: nobody is told
    EXPECT_EQ(text("1012-7-10"), "Challenges left: 7");
    EXPECT_EQ(text("4435-14-19"), "Challenges left: 7");
}

// Sub-action 77 asks for the hero's current life. Without a fighter in battle nothing is sent
// back; with one, the life of 345 is returned under the same sub-action.
TEST_F(ArenaTest, BattleLifeIsAnsweredOnlyInBattle) {
    reply(kArena, BodyBuilder().u16(77));
    EXPECT_EQ(takeSentNumbers(), Texts{});
    NewBattleMessage::getSingleton()->addFighter(1000001).setCurLife(345);
    reply(kArena, BodyBuilder().u16(77));
    EXPECT_EQ(takeSentNumbers(), Texts{"1530 u16:77 u32:345"});
    EXPECT_FALSE(indicatorShown());
}

TEST_F(ArenaTest, BrawlRepliesArePostedAndSpoilsGoToTheGuildWar) {
    std::vector<std::pair<uint32_t, uint32_t>> got;
    for (uint32_t id = 2601; id <= 2609; ++id)
        LuaData::getSingleton()->luaSetSelectorOnRecvData([&got, id] {
            // Reads from the shared stream while the reply is being handled, which proves that the
            // sub-action was already consumed and the payload is next.
            got.emplace_back(id, LuaData::getSingleton()->getDataTransStream()->readInt());
        }, id);
    uint32_t n = 0;
    // 36 is left out of the run, so 37 is posted as 2607 and not 2608. Each body carries its own
    // number from 100 up, which shows any mix-up between replies and receivers.
    for (uint32_t sub : {30u, 31u, 32u, 33u, 34u, 35u, 37u, 38u, 39u}) reply(kArena, BodyBuilder().u16(sub).u32(100 + n++));
    EXPECT_EQ(got, (std::vector<std::pair<uint32_t, uint32_t>>{
                       {2601, 100}, {2602, 101}, {2603, 102}, {2604, 103}, {2605, 104}, {2606, 105}, {2607, 106}, {2608, 107}, {2609, 108}}));
    loadModules({"TribeWarTrophie"});
    reply(kArena, BodyBuilder().u16(43).u8(1).str("Ring"));
    EXPECT_EQ(stackTags(), std::vector<int>{7016}) << "the spoils list opens the guild war's spoils window";
    EXPECT_EQ(titlePicture(7016), "img/titile66.png") << "the window's title";
    reply(kArena, BodyBuilder().u16(44).u8(1).u32(11).str("Ann"));
    press("7016-1-3-21");
    select("7016-70161-1", 0);
    EXPECT_EQ(text("7016-1-3-9-18"), "Ann") << "the members' list reached the spoils window";
}

TEST_F(ArenaTest, DuelTempleRepliesReachTheTemple) {
    host.settings().loadAni = 345 + 175;
    loadModules({"DuelTemple"});
    run([] { DuelTemple_sendHeroData(); });
    reply(kArena, BodyBuilder().u16(48).u32(1).str("Me").u32(40).u8(1).u32(1).u32(2).str("K").u32(0).u32(0).u32(0).u32(5).u32(0).u32(1));
    reply(kArena, BodyBuilder().u16(49).u8(0));
    tick(1);
    EXPECT_EQ(text("4435-5-8"), "Me Lv40");
    // Sub-action 55 brings a new count, replacing the 5 from reply 48.
    reply(kArena, BodyBuilder().u16(55).u32(3).u32(0));
    EXPECT_EQ(text("4435-14-19"), "Challenges left: 3");
    // Carries a 1, which would show up in the text if the reply were taken for a count.
    reply(kArena, BodyBuilder().u16(53).u32(1));
    EXPECT_EQ(text("4435-14-19"), "Challenges left: 3") << "53 is not handled";
}

TEST_F(ArenaTest, UnhandledAndBadRepliesOnlyCloseTheIndicator) {
    for (uint32_t sub : {11u, 15u, 74u, 36u, 19u}) {
        // Shown anew for each sub-action, so that its absence afterwards is due to the reply.
        run([] { ZUActivityIndicator::show(); });
        reply(kArena, BodyBuilder().u16(sub).u32(1));
        EXPECT_FALSE(indicatorShown()) << sub;
        EXPECT_EQ(takeSentNumbers(), Texts{}) << sub;
    }
    // One byte cannot fill the u16 sub-action.
    reply(kArena, BodyBuilder().u8(1));  // no whole sub-action
    EXPECT_FALSE(arenaOpen());
    // A rank cut short is no record; a list counting more than it carries keeps what is whole.
    reply(kArena, BodyBuilder().u16(12).u32(5));
    // Claims five opponents but carries one: Bo is kept and a single card is made.
    reply(kArena, playersBody({{2000001, "Bo"}}, 5));
    // Claims three fights but ends inside the first, so no row is made, yet the window still
    // opens.
    reply(kArena, BodyBuilder().u16(14).u8(3).u32(1));
    tick(1);
    ASSERT_TRUE(arenaOpen());
    EXPECT_EQ(text("1012-3-4"), "");
    EXPECT_EQ(text("1012-3-21-101-3"), "Bo");
    ASSERT_TRUE(node("1012-3-21"));
    EXPECT_EQ(node("1012-3-21")->getChildrenByTag(101).size(), 1u);
    EXPECT_EQ(fightRows(), Texts{});
}

}  // namespace

namespace {

// Adds the popup's module to the arena's. The popup shows an opponent from the arena's list, so
// tests fill the arena before calling popup.
class ArenaPopupTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        loadModules({"ArenaSelectedController"});
    }
    void popup(int index) {
        // The index travels through the shared call state, so it has to be set before the function
        // is called by name.
        LuaReCall::getSingleton()->setnID(index);
        call("showArenaSelectedWnd");
        tick(1);
    }
};

TEST_F(ArenaPopupTest, ShowsTheOpponentAndChallengesAtOnceEvenInATeam) {
    host.resources().addVirtualFile("img/titile56.png");
    openArena();
    takeSentNumbers();
    host.hero().setTeamMember(true);
    // Indices count from 1, so 2 is Cy, whose rank is 11.
    popup(2);
    auto popupWindow = ZUTypeCast::castNodeToWindow(node("7009"));
    ASSERT_TRUE(popupWindow);
    // Makes sure the picture was found; otherwise the next check could pass by comparing two empty
    // paths.
    ASSERT_NE(RES("img/titile56.png"), "");
    EXPECT_EQ(popupWindow->getTitleImage(), RES("img/titile56.png")) << "the popup's title";
    EXPECT_EQ(text("7009-3-5"), "Cy");
    EXPECT_EQ(text("7009-3-6"), "Lv40 11 in the ranking");
    for (auto [path, caption] : {std::pair{"7009-1", "str0129"}, {"7009-2", "str21056"}}) EXPECT_EQ(text(path), L(caption)) << path;
    press("7009-2");
    // Sent at once, although the hero is in a team: the arena window's question is not asked here.
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:15 u32:2000002"});
    tick(1);
    EXPECT_FALSE(node("7009"));
    // An index past the list: the buttons do nothing.
    popup(9);
    EXPECT_EQ(text("7009-3-5"), "");
    press("7009-1");
    press("7009-2");
    EXPECT_EQ(takeSentNumbers(), Texts{});
    EXPECT_FALSE(indicatorShown());
}

}  // namespace
