/*
 * Drives the summoned-boss module through a test host: it builds sub-message bodies field by
 * field, delivers them and reads back the module's two lists, the interface nodes by tag path, the
 * requests sent, the messages shown and the trace. Opening the window or turning to a page sends a
 * list request, and the next list part then starts a new list instead of adding to the old one, so
 * the order of opening and delivering decides what a test sees. Reading the sent requests also
 * empties them, which is why many tests read them once just before the press under test. The
 * fixtures near the end check from which client version the handlers listen.
 */
#include "layer/boss/dread_lord.h"
#include "tests/support/case_version.h"

#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/boss/boss.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/hud/hud.h"
#include "tests/support/harness.h"

#include <algorithm>

namespace {

using Texts = std::vector<std::string>;

// One record of the player's own list, with defaults that make a plain row: 50 of 300 hit points,
// no helpers of 5, a cost of 100 and level 1. Tests name just the fields they care about;
// designated initialisers must follow the declaration order, so moving a field here breaks those
// lists at compile time.
struct Own {
    uint32_t flag = 0, type = 1001, id = 0;
    uint32_t aid = 0, maxAid = 5, cur = 50, max = 300, sup = 600;
    uint32_t cost = 100, item = 0, itemNum = 0, limitLev = 1, plan = 0;
};
// One record of the other players' list. It has no cost, item or level limit, and its boss starts
// with full hit points, 100 of 100.
struct Other {
    uint32_t flag = 0, type = 2002, id = 0;
    uint32_t aid = 0, maxAid = 5, cur = 100, max = 100, sup = 600, plan = 0;
};

// Holds the state shared by the tests: a loaded module, a main interface and a hero with enough
// stamina, honour and level for the default records. The helpers build bodies, deliver them and
// find the nodes that result.
class DreadLordTest : public LayerTest {
protected:
    void SetUp() override {
        // The setting is the client version plus 175, as in the fixture for version 344 further
        // down. Version 400 is past the gate at 345. It must be set before the modules load, since
        // the handlers are already subscribed after loading, with no window opened.
        host.settings().loadAni = 400 + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "MainInterface", "dreadLord"});
        run([] { showUnlockMainBtn(); });
        // Level 40 lies below the limit of 50 that one row test uses, stamina 30 is above the 20
        // needed to enter, and honour 100 just pays the default cost of 100.
        host.hero().setLevel(40);
        host.hero().setStamina(30);
        host.hero().heroInfo().dwBattleHonor = 100;
        // Drops the lines written while loading, so that tests which count or compare trace lines
        // see just their own.
        host.traceLog().clear();
    }
    dreadLord& boss() { return *layerModule<dreadLord>(); }

    // Appends the fields in the order the handler reads them. A field moved or given another width
    // shifts what follows it, and the record is then read wrongly or ends short. The fixed 7 and 8
    // and the name are not checked by the tests.
    static BodyBuilder& own(BodyBuilder& b, const Own& r) {
        return b.u8(r.flag).u32(r.type).u32(r.id).u32(7).u32(8).str("Ox").u32(r.aid).u32(r.maxAid).u32(r.cur).u32(r.max).u32(r.sup)
            .u32(r.cost).u32(r.item).u32(r.itemNum).u32(r.limitLev).u32(r.plan);
    }
    // Differs from an own record after the two fixed numbers: the helper counts follow at once,
    // and the two names stand behind the hit points and the time, just before the last number.
    static BodyBuilder& other(BodyBuilder& b, const Other& r) {
        return b.u8(r.flag).u32(r.type).u32(r.id).u32(7).u32(8).u32(r.aid).u32(r.maxAid).u32(r.cur).u32(r.max).u32(r.sup)
            .str("Ann").str("Ox").u32(r.plan);
    }
    // Sends one part of the own list: the summon time, the summons left, a one-byte count and the
    // records. The flag last picks the message that ends a list, which also draws it; the other
    // message adds records and leaves the drawing to a later part.
    void ownPart(bool last, const std::vector<Own>& list, uint32_t supTime = 0, uint32_t left = 3, std::optional<uint32_t> count = {}) {
        BodyBuilder b;
        b.u32(supTime).u32(left).u8(count.value_or(static_cast<uint32_t>(list.size())));
        for (const Own& r : list) own(b, r);
        subMessage(last ? LuaData_CALLBOSSDATA_QUEST_END : LuaData_CALLBOSSDATA_QUEST_BEGIN, b);
    }
    // Like ownPart for the other players' bosses, but with a single number ahead of the count. Its
    // value 9 is not checked by any test.
    void otherPart(bool last, const std::vector<Other>& list) {
        BodyBuilder b;
        b.u32(9).u8(static_cast<uint32_t>(list.size()));
        for (const Other& r : list) other(b, r);
        subMessage(last ? LuaData_CALLBOSSDATA_OTHER_END : LuaData_CALLBOSSDATA_OTHER_BEGIN, b);
    }
    // A call for help has no leading numbers, just the count and the records. Unlike a list part
    // it is merged: a boss already held is skipped and the list is not started again, even right
    // after a request.
    void help(const std::vector<Other>& list) {
        BodyBuilder b;
        b.u8(static_cast<uint32_t>(list.size()));
        for (const Other& r : list) other(b, r);
        subMessage(LuaData_CALLBOSSDATA_OTHER_ADD, b);
    }
    // Players are named P0, P1 and so on with falling numbers from 1000. The body names no boss;
    // the panel knows its boss from the ranking request sent before.
    void ranking(uint32_t n) {
        BodyBuilder b;
        b.u8(n);
        for (uint32_t i = 0; i < n; ++i) b.str("P" + std::to_string(i)).u32(1000 - i);
        subMessage(LuaData_CALLBOSSDATA_RANK_INFO, b);
    }
    void open(int page) {
        run([page] { dreadLord_showDreadLordWnd(page); });
    }
    // Makes the tag path of a node inside a row. Rows are counted from 1 here but tagged from 0,
    // so row(0, 2, "4") gives 4321-1-0-100-1-4. The tail is the tag of the child; main and ranking
    // buttons are retagged with a number derived from the boss, so their tail differs by record.
    static std::string row(int page, int i, const std::string& tail) {
        return "4321-1-" + std::to_string(page) + "-100-" + std::to_string(i - 1) + "-" + tail;
    }
    std::shared_ptr<ZUButton> button(const std::string& path) { return ZUTypeCast::castNodeToButton(node(path)); }
    // The button of the row titled so, whatever its tag.
    std::shared_ptr<ZUButton> titled(int page, int i, const std::string& title) {
        std::shared_ptr<ZUButton> hit;
        host.call([&] {
            NodePtr r = ZUFunction::getUiNodeByIdlist("4321-1-" + std::to_string(page) + "-100-" + std::to_string(i - 1));
            for (const NodePtr& child : r ? r->getChildren() : std::vector<NodePtr>{})
                if (auto b = ZUTypeCast::castNodeToButton(child); b && b->displayText() == title) hit = b;
        });
        return hit;
    }
    void click(const std::shared_ptr<ZUButton>& b) {
        host.call([&] { b->click(); });
    }
    // Compares whole lines, so the expected text must match the trace to the letter.
    bool traced(const std::string& line) {
        const auto& log = host.traceLog();
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

TEST_F(DreadLordTest, PagesAskTheirOwnListsAndAnOpenWindowIsNotOpenedAgain) {
    open(1);
    auto tabs = ZUTypeCast::castNodeToMultiPage(node("4321-1"));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->getTitleAtPage(0), "str3370") << "own bosses";
    EXPECT_EQ(tabs->getTitleAtPage(1), "str3371") << "other players' bosses";
    EXPECT_EQ(sentNumbers(), Texts{"1628 u16:4"}) << "page 1 only";
    // The window is open already, so this call neither asks again nor turns to page 0. The empty
    // list proves it, because the check before has taken the first request out.
    open(0);
    EXPECT_EQ(sentNumbers(), Texts{});
    page("4321-1", 0);
    EXPECT_EQ(sentNumbers(), Texts{"1628 u16:1"});
}

TEST_F(DreadLordTest, ListPartsAfterARequestStartAListAndTheLastDrawsIt) {
    // Opening sends the request that makes the next part start a list. The first part puts in boss
    // 1, the second adds boss 2 and draws both rows. The third comes with no new request, so boss
    // 3 is added as the third record.
    open(0);
    ownPart(false, {{.id = 1}});
    ownPart(true, {{.id = 2}});
    EXPECT_TRUE(node(row(0, 2, "4")));
    ownPart(true, {{.id = 3}});
    EXPECT_EQ(boss().m_dreadLord_mycallbossdata.size(), 3u) << "without a request a last part appends";
    // Turning to the page asks again, so the empty last part replaces the three records and the
    // redraw removes their rows.
    page("4321-1", 0);
    ownPart(true, {});
    EXPECT_TRUE(boss().m_dreadLord_mycallbossdata.empty());
    EXPECT_FALSE(node(row(0, 1, "4")));
    std::vector<Own> fiftyOne;
    for (uint32_t id = 1; id <= 51; ++id) fiftyOne.push_back({.id = id});
    // The two leading numbers are read and kept even though the record count of 51 is refused.
    ownPart(true, fiftyOne, 7, 4);
    EXPECT_EQ(boss().m_dreadLord_nSupTime, 7);
    EXPECT_EQ(boss().m_dreadLord_nCallBossNum, 4);
    EXPECT_TRUE(boss().m_dreadLord_mycallbossdata.empty()) << "a part of 51 adds nothing";
}

TEST_F(DreadLordTest, EachListTakesAPartOfFiftyAndNoneOfAPartOfFiftyOne) {
    for (uint32_t n : {50u, 51u}) {
        SCOPED_TRACE(n);
        std::vector<Own> mine;
        std::vector<Other> others, helps;
        for (uint32_t i = 1; i <= n; ++i) {
            mine.push_back({.id = i});
            others.push_back({.id = i});
            // The help ids start at 101 so that none equals an id of the list sent before; a
            // shared id would be merged away and the sum of 100 would not come out.
            helps.push_back({.id = 100 + i});
        }
        // The window is not open and no request is pending, so a new part would add to what the
        // round before left. The lists are therefore emptied by hand.
        boss().m_dreadLord_mycallbossdata.clear();
        boss().m_dreadLord_othercallbossdata.clear();
        host.traceLog().clear();
        ownPart(true, mine);
        otherPart(true, others);
        help(helps);
        const size_t want = n == 50 ? 50 : 0;
        EXPECT_EQ(boss().m_dreadLord_mycallbossdata.size(), want);
        EXPECT_EQ(boss().m_dreadLord_othercallbossdata.size(), n == 50 ? 100u : 0u) << "fifty sent, fifty asking for help";
        // Each of the three messages with 51 records leaves one line of this kind, hence 3, while
        // fifty records leave none.
        const auto shorts = std::count_if(host.traceLog().begin(), host.traceLog().end(),
                                          [](const std::string& line) { return line.find(": short (") != std::string::npos; });
        EXPECT_EQ(shorts, n == 50 ? 0 : 3) << "a list over fifty is traced as a cut one, each of the three";
    }
}

TEST_F(DreadLordTest, RankingsOfTwentyAtMost) {
    open(0);
    sentNumbers();
    // One line over the limit of twenty: no panel is made at all, instead of one with the first
    // twenty lines.
    ranking(21);
    EXPECT_FALSE(node("4321-336"));
    run([this] { boss().sendRequestDreadLordRankMsg(5); });
    EXPECT_EQ(sentNumbers(), Texts{"1628 u16:3 u32:5"});
    ranking(20);
    auto list = ZUTypeCast::castNodeToListBox(node("4321-336-1-3"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->itemCount(), 21) << "the header and twenty lines";
    // The header takes item 0, so the players stand at items 1 to 20: the last line shows rank 20
    // and the first one the name P0.
    EXPECT_EQ(text("4321-336-1-3-20-3"), "20");
    EXPECT_EQ(text("4321-336-1-3-1-2"), "P0");
}

TEST_F(DreadLordTest, TheRankPanelsHelpButtonByPageAndOverBoss) {
    open(0);
    // Boss 7 is listed twice, its second record over: a boss is over when any record of it is.
    ownPart(true, {{.flag = 2, .id = 5}, {.flag = 1, .id = 6}, {.flag = 1, .id = 7}, {.flag = 2, .id = 7}});
    struct Case {
        uint32_t id;
        bool shown;
    } cases[] = {{5, false}, {6, true}, {7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The request goes first because it is what tells the panel which boss the following
        // ranking belongs to; the button's visibility is then worked out from the records of that
        // boss.
        run([this, c] { boss().sendRequestDreadLordRankMsg(c.id); });
        ranking(1);
        ASSERT_TRUE(node("4321-336-1-2"));
        EXPECT_EQ(node("4321-336-1-2")->getIsVisible(), c.shown);
        EXPECT_EQ(text("4321-336-1-2"), "str5050") << "the call for help";
        ASSERT_TRUE(ZUFunction::getUiNodeByIdlist("4321"));
        // Takes the panel away so that the next round finds its own panel and not the one of the
        // boss before.
        run([] { ZUFunction::getUiNodeByIdlist("4321")->removeChildByTag(336); });
    }
    page("4321-1", 1);
    // Boss 6 showed the button on page 0 in the loop above, so the hidden button here comes from
    // the page and not from the status of the boss.
    run([this] { boss().sendRequestDreadLordRankMsg(6); });
    ranking(1);
    ASSERT_TRUE(node("4321-336-1-2"));
    EXPECT_FALSE(node("4321-336-1-2")->getIsVisible()) << "no call for help from page 1";
}

TEST_F(DreadLordTest, HelpRequestsWhileClosedAreKeptOnceWithOneHelpButton) {
    help({{.id = 1}, {.id = 2}, {.id = 1}});
    EXPECT_EQ(boss().m_dreadLord_othercallbossdata.size(), 2u) << "every record read, the duplicate skipped";
    help({{.id = 3}});
    EXPECT_TRUE(node("5918-19991"));
    EXPECT_EQ(GameScene::getMainInterface()->getChildrenByTag(19991).size(), 1u);
    // The press removes the help button and brings up a question. Answering it with button 1 opens
    // the window on page 1, which sends the request for the other players' list.
    press("5918-19991");
    EXPECT_FALSE(node("5918-19991"));
    press("888889-1");
    EXPECT_EQ(stackTags(), std::vector<int>{4321});
    EXPECT_EQ(titlePicture(4321), "2.2/invade/new01134.png") << "the window's title";
    EXPECT_EQ(sentNumbers(), Texts{"1628 u16:4"});
    // Opening sent a request, so this part starts a new list and bosses 1 to 3 are gone. Boss 8 is
    // then known and boss 9 becomes row 2; a third row would mean that old records stayed or that
    // boss 8 was added twice.
    otherPart(true, {{.id = 8}});
    help({{.id = 8}, {.id = 9}});
    EXPECT_TRUE(node(row(1, 2, "4")));
    EXPECT_FALSE(node(row(1, 3, "4"))) << "a known boss adds no row";
}

// While window 4321 is closed the help button shows once a first record of a help request was read
// whole, whether it was listed already or not; a message that brings no whole record shows none. A
// cut message keeps the whole records before its cut.
TEST_F(DreadLordTest, WhileClosedTheHelpButtonShowsOnceAFirstRecordWasReadWhole) {
    // Gives the bytes of one whole record, so that the cases can cut it at a chosen place without
    // knowing its length.
    const auto recordBytes = [](uint32_t id) {
        BodyBuilder b;
        other(b, {.id = id});
        return b.bytes();
    };
    const size_t one = recordBytes(1).size();
    struct Case {
        const char* name;
        uint32_t count;
        std::vector<uint32_t> ids;  // the records sent whole
        size_t cutInto;             // bytes of one more record sent after them
        bool listedBefore;          // the first record's boss is listed by an earlier request
        std::vector<uint32_t> listed;
        bool button;
    } cases[] = {
        {"a count of 0", 0, {}, 0, false, {}, false},
        {"the first record cut", 1, {}, one - 1, false, {}, false},
        {"a count of 2, the body ending after the first", 2, {1}, 0, false, {1}, true},
        {"a count of 2, cut inside the second", 2, {1}, 9, false, {1}, true},
        {"a count of 3, cut inside the third", 3, {1, 2}, one - 1, false, {1, 2}, true},
        {"the first listed already, the second cut", 2, {7}, 5, true, {7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boss().m_dreadLord_othercallbossdata.clear();
        // The earlier request puts up the help button too, so the button is removed next;
        // otherwise the final check could find that one and not the one of the message under test.
        if (c.listedBefore) help({{.id = 7}});
        run([] { GameScene::getMainInterface()->removeChildByTag(19991); });
        ASSERT_FALSE(node("5918-19991"));
        // The count byte is written by hand because it may promise more records than the body
        // holds, which the help function cannot do.
        std::vector<uint8_t> body{static_cast<uint8_t>(c.count)};
        for (uint32_t id : c.ids) {
            const std::vector<uint8_t> r = recordBytes(id);
            body.insert(body.end(), r.begin(), r.end());
        }
        // The piece of a record added last carries id 99, which no case expects, so a cut record
        // that was kept shows up in the list of ids.
        const std::vector<uint8_t> next = recordBytes(99);
        body.insert(body.end(), next.begin(), next.begin() + static_cast<std::ptrdiff_t>(c.cutInto));
        host.deliverSubMessage(LuaData_CALLBOSSDATA_OTHER_ADD, body);
        std::vector<uint32_t> listed;
        for (const auto& r : boss().m_dreadLord_othercallbossdata.records()) listed.push_back(r.idCallBoss);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(node("5918-19991") != nullptr, c.button);
        EXPECT_EQ(GameScene::getMainInterface()->getChildrenByTag(19991).size(), c.button ? 1u : 0u);
    }
}

// A boss asked for again, in the same reply or a later one, keeps its first record whatever the
// later ones say (with the window open, where each new boss adds its row).
TEST_F(DreadLordTest, ABossAskedForAgainKeepsItsFirstRecord) {
    open(1);
    const auto held = [this] {
        std::vector<std::string> out;
        // Writes out the fields in which the repeated records differ, so a merge that overwrote
        // just one of them would be noticed.
        for (const auto& r : boss().m_dreadLord_othercallbossdata.records())
            out.push_back(std::to_string(r.idCallBoss) + ": type " + std::to_string(r.idBossType) + ", aid " +
                          std::to_string(r.nAidNum) + ", " + std::to_string(r.dwCurLift) + "/" + std::to_string(r.dwMaxLift));
        return out;
    };
    // The third record names boss 1 again with another type, 3 helpers and 70 of 200 hit points.
    // None of this may reach the list, where boss 1 stays at 40 of 100.
    help({{.type = 2002, .id = 1, .cur = 40}, {.id = 2}, {.type = 3003, .id = 1, .aid = 3, .cur = 70, .max = 200}});
    const std::vector<std::string> first{"1: type 2002, aid 0, 40/100", "2: type 2002, aid 0, 100/100"};
    EXPECT_EQ(held(), first);
    EXPECT_TRUE(node(row(1, 2, "4")));
    EXPECT_FALSE(node(row(1, 3, "4"))) << "no row for the boss asked for again";
    help({{.type = 3003, .id = 2, .aid = 4, .cur = 10, .max = 50}});
    EXPECT_EQ(held(), first) << "asked for again in a later reply";
    EXPECT_FALSE(node(row(1, 3, "4")));
}

// Help requests one boss a reply, many of them: a boss is known by the list held at that moment,
// also after the list was started again by a new other list or dropped with the window.
TEST_F(DreadLordTest, HelpRequestsAreMergedIntoTheListHeldAfterManyReplies) {
    const auto ids = [this] {
        std::vector<uint32_t> out;
        for (const auto& r : boss().m_dreadLord_othercallbossdata.records()) out.push_back(r.idCallBoss);
        return out;
    };
    open(1);
    ASSERT_EQ(stackTags(), std::vector<int>{4321});
    for (uint32_t id = 1; id <= 300; ++id) help({{.id = id}});
    // Takes an id from the middle, the first and the last, so that a search which misses either
    // end of the list would add a record.
    help({{.id = 150}, {.id = 1}, {.id = 300}});
    ASSERT_EQ(boss().m_dreadLord_othercallbossdata.size(), 300u) << "bosses asked for again are not listed twice";
    EXPECT_EQ(boss().m_dreadLord_othercallbossdata.records().back().idCallBoss, 300u);
    // The main button's tag is the boss id times 1000: boss 300 in row 300 has the tag 300000.
    EXPECT_TRUE(button(row(1, 300, "300000")));
    EXPECT_FALSE(node(row(1, 301, "4"))) << "bosses asked for again add no row";
    // The request sent on opening is still waiting for its list, so this part replaces the 300
    // bosses by two. Ids remembered from the old list must not count as known any more, or boss 5
    // would be skipped below.
    otherPart(true, {{.id = 150}, {.id = 400}});
    help({{.id = 5}, {.id = 150}, {.id = 400}, {.id = 401}});
    EXPECT_EQ(ids(), (std::vector<uint32_t>{150, 400, 5, 401})) << "boss 5 was in the list before, not in this one";
    EXPECT_TRUE(button(row(1, 3, "5000")));
    EXPECT_TRUE(button(row(1, 4, "401000")));
    EXPECT_FALSE(node(row(1, 5, "4"))) << "known bosses add no row";
    // Closing the window drops the list, so boss 400 is taken as a new boss although it was held
    // just before.
    run([] { POP_TOP_CTRL(); });
    help({{.id = 400}});
    EXPECT_EQ(ids(), std::vector<uint32_t>{400}) << "the window's close dropped the list";
}

TEST_F(DreadLordTest, AStatusZeroRefreshReloadsTheShownPage) {
    open(0);
    ownPart(true, {{.flag = 1, .id = 5}});
    sentNumbers();
    // The body holds the new status, the number of helpers, the hit points and the boss id. With
    // 30 of the default 300 hit points the row then shows 10%.
    subMessage(LuaData_CALLBOSSDATA_REFRESH, BodyBuilder().u8(2).u32(1).u32(30).u32(5));
    EXPECT_EQ(text(row(0, 1, "5000")), L("str3385")) << "claimable now";
    EXPECT_EQ(text(row(0, 1, "13")), "10%");
    // Status 0 does not change the row in place: the module asks for the whole list of the shown
    // page again, here with request 1 for page 0.
    subMessage(LuaData_CALLBOSSDATA_REFRESH, BodyBuilder().u8(0).u32(1).u32(30).u32(5));
    EXPECT_EQ(sentNumbers(), Texts{"1628 u16:1"});
}

TEST_F(DreadLordTest, ASummonableRowShowsItsCost) {
    host.text().set("str3383", "Summon for %d");
    open(0);
    ownPart(true, {{.flag = 0, .id = 5, .cost = 250}});
    EXPECT_EQ(text(row(0, 1, "5")), "Summon for 250");
}

// A refresh reaches every row of its boss, in a list of two parts that names the boss twice; a list
// asked for again holds other places.
TEST_F(DreadLordTest, ARefreshReachesEveryRowOfItsBossInTheListShown) {
    open(0);
    // Boss 5 stands in both parts, so its rows are 1 and 3 with boss 6 between them. A refresh
    // that stops at the first hit would leave row 3 at 0/5.
    ownPart(false, {{.flag = 1, .id = 5}, {.flag = 1, .id = 6}});
    ownPart(true, {{.flag = 1, .id = 5}});
    subMessage(LuaData_CALLBOSSDATA_REFRESH, BodyBuilder().u8(2).u32(1).u32(30).u32(5));
    EXPECT_EQ(text(row(0, 1, "5000")), L("str3385"));
    EXPECT_NE(text(row(0, 2, "6000")), L("str3385"));
    EXPECT_EQ(text(row(0, 3, "5000")), L("str3385"));
    EXPECT_EQ(boss().m_dreadLord_mycallbossdata.records().at(2).ucFlag, 2u);
    EXPECT_EQ(boss().m_dreadLord_mycallbossdata.records().at(1).ucFlag, 1u) << "boss 6 is not refreshed";
    EXPECT_EQ(text(row(0, 1, "5")), L("str3376") + "1/5");
    EXPECT_EQ(text(row(0, 2, "5")), L("str3376") + "0/5");
    EXPECT_EQ(text(row(0, 3, "5")), L("str3376") + "1/5");
    sentNumbers();
    run([this] { boss().sendRequestDreadLordMsg(); });
    // The places are swapped against the list before, where boss 6 stood in row 2. A refresh that
    // used places remembered from the old list would change row 2, which now belongs to boss 5.
    ownPart(true, {{.flag = 1, .id = 6}, {.flag = 1, .id = 5}});
    subMessage(LuaData_CALLBOSSDATA_REFRESH, BodyBuilder().u8(2).u32(1).u32(30).u32(6));
    EXPECT_EQ(text(row(0, 1, "6000")), L("str3385")) << "boss 6 stands first in the new list";
    EXPECT_NE(text(row(0, 2, "5000")), L("str3385"));
    EXPECT_EQ(boss().m_dreadLord_mycallbossdata.records().at(0).ucFlag, 2u);
    EXPECT_EQ(boss().m_dreadLord_mycallbossdata.records().at(1).ucFlag, 1u) << "boss 5 is not refreshed";
    EXPECT_EQ(text(row(0, 1, "5")), L("str3376") + "1/5");
    EXPECT_EQ(text(row(0, 2, "5")), L("str3376") + "0/5");
}

// Buttons 9 and 10 of a row by page, status, level and an active own boss.
TEST_F(DreadLordTest, RowButtonsByPageAndStatus) {
    struct Case {
        int page;
        uint32_t flag, limitLev, aid;
        bool ownActive;
        std::string title;
        bool grey, rank;
        std::string press;  // what the main button sends or shows
    } cases[] = {
        {0, 0, 50, 0, false, "50" + L("str3388"), true, false, "str3389"},
        {0, 0, 1, 0, true, L("str3375"), true, false, "str3392"},
        {0, 0, 1, 0, false, L("str3375"), false, false, "1628 u16:10 u32:1001"},
        {0, 1, 1, 0, false, L("str3374"), false, true, "str3401"},
        {0, 2, 1, 0, false, L("str3385"), false, true, "1628 u16:6 u32:5"},
        {1, 0, 1, 0, false, L("str3386"), false, true, "str3401"},
        {1, 1, 1, 5, false, L("str3374"), false, true, "str3398"},
        {1, 2, 1, 0, false, L("str3385"), false, true, "1628 u16:6 u32:5"},
        {1, 3, 1, 0, false, L("str3374"), false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press + " " + std::to_string(c.page) + std::to_string(c.flag));
        open(c.page);
        if (c.page == 0) {
            std::vector<Own> list{{.flag = c.flag, .id = 5, .limitLev = c.limitLev}};
            if (c.ownActive) list.push_back({.flag = 1, .type = 1002, .id = 6});
            ownPart(true, list);
        } else {
            otherPart(true, {{.flag = c.flag, .id = 5, .aid = c.aid}});
        }
        sentNumbers();
        // A row that can be summoned is tagged by its type, 1001 times 1000, because the summons
        // names a type; the others are tagged by their boss id, 5 times 1000. The ranking button
        // uses the id times 10, so 50.
        const int64_t tag = c.flag > 2 ? 9 : (c.page == 0 && c.flag == 0 ? 1001000 : 5000);
        const std::string main = row(c.page, 1, std::to_string(tag));
        ASSERT_TRUE(button(main));
        EXPECT_EQ(text(main), c.title);
        EXPECT_EQ(button(main)->getButtonType() == ZUButton::EnumBtnTypeAsh, c.grey);
        const std::string rank = row(c.page, 1, c.flag > 2 ? "10" : "50");
        EXPECT_EQ(node(rank) && node(rank)->getIsVisible(), c.rank);
        // Throws away messages shown so far, so that the check after the press sees just what the
        // press caused.
        takeMessages();
        press(main);
        // Every row says all three: the request, the question and the message, each there or not.
        const bool request = c.press.rfind("1628", 0) == 0;
        const bool question = c.press == "str3401";
        const bool message = !request && !question && !c.press.empty();
        EXPECT_EQ(sentNumbers(), request ? Texts{c.press} : Texts{}) << "the request";
        EXPECT_EQ(text("888889"), question ? L("str3401") : "") << "the question";
        EXPECT_EQ(takeMessages(), message ? Texts{L(c.press)} : Texts{}) << "the message";
        // The window must be closed before the next round, because opening an open window does
        // nothing and would send no new request. A question still on screen is answered with
        // button 0, or the next round would read its text.
        run([] { POP_TOP_CTRL(); });
        tick(0.1);
        if (node("888889")) press("888889-0");
    }
}

TEST_F(DreadLordTest, TheHitPointBarAndItsPerCent) {
    struct Case {
        uint32_t cur, max;
        double share;
        std::string text;
    } cases[] = {{0, 100, 0, "0%"}, {50, 300, 1.0 / 6, "16%"}, {120, 100, 1, "100%"}, {5, 0, 1, "100%"}};
    open(0);
    std::vector<Own> list;
    for (const Case& c : cases) list.push_back({.flag = 1, .id = static_cast<uint32_t>(list.size() + 1), .cur = c.cur, .max = c.max});
    ownPart(true, list);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(text(row(0, static_cast<int>(i + 1), "13")), cases[i].text);
        auto back = ZUTypeCast::castNodeToImage(node(row(0, static_cast<int>(i + 1), "7")));
        auto fill = ZUTypeCast::castNodeToImage(node(row(0, static_cast<int>(i + 1), "8")));
        ASSERT_TRUE(back && fill);
        EXPECT_NEAR(fill->getRealRect().size.width, back->getContentSize().width * cases[i].share, 1e-9);
    }
}

TEST_F(DreadLordTest, CountDownsClampAndTheTimeOverDisablesOnlyAnEnterableRow) {
    open(0);
    // The values stand on both sides of the limit: 6000 seconds are counted, while 6001 are taken
    // as 0 and not as 6000. Row 5 has a first count-down of 30 seconds ahead of its time left.
    ownPart(true, {{.flag = 1, .id = 1, .sup = 6001}, {.flag = 1, .id = 2, .sup = 6000}, {.flag = 1, .id = 3, .sup = 0},
                   {.flag = 2, .id = 4, .sup = 500}, {.flag = 1, .id = 5, .sup = 100, .plan = 30}});
    // Returns -1 if the row has no count-down, a value no check expects, so a missing node fails
    // the test without being used.
    auto left = [this](int i) {
        auto countDown = ZUTypeCast::castNodeToCountDownNode(node(row(0, i, "999")));
        EXPECT_TRUE(countDown) << "no count-down in row " << i;
        return countDown ? countDown->getCurTime() : -1;
    };
    EXPECT_EQ(left(1), 0);
    EXPECT_EQ(left(2), 6000);
    EXPECT_EQ(left(3), 0);
    EXPECT_EQ(left(4), 0) << "a claimable row counts nothing";
    EXPECT_EQ(text(row(0, 5, "6")), L("str3399"));
    EXPECT_EQ(left(5), 30);
    // Thirty seconds end the first count-down and the one left over goes to the second: 100 - 1 =
    // 99. Had the first one been taken off the time left, it would show 69.
    tick(31);
    EXPECT_EQ(text(row(0, 5, "6")), L("str3377"));
    EXPECT_EQ(left(5), 99) << "the time-left count-down starts from the record's whole time";
    sentNumbers();
    // Passes the 99 seconds that are left, so the row's time is over when the buttons are pressed.
    tick(101);
    press(row(0, 5, "5000"));
    EXPECT_FALSE(node("888889")) << "time over: entering does nothing";
    press(row(0, 5, "50"));
    EXPECT_EQ(sentNumbers(), Texts{"1628 u16:3 u32:5"}) << "the ranking still works";
}

TEST_F(DreadLordTest, SummonChecks) {
    // The bag holds one piece of the item. A summons that needs 3 is therefore refused with 3 - 1
    // = 2 missing, and that number is in the message.
    host.bag().addItem([] {
        BagItem item;
        item.id = 1;
        item.idType = 100010105;
        item.amount = 1;
        return item;
    }());
    struct Case {
        uint32_t supTime, left, honour, itemNum;
        std::string answer;
    } cases[] = {
        {0, 0, 100, 0, "str3407"},
        {0, 1, 99, 0, "str3390"},
        {0, 1, 100, 0, "1628 u16:10 u32:1001"},
        {0, 1, 100, 3, "str3391"},
        {5, 0, 0, 3, "1628 u16:10 u32:1001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        host.hero().heroInfo().dwBattleHonor = c.honour;
        open(0);
        ownPart(true, {{.item = 100010105, .itemNum = c.itemNum}}, c.supTime, c.left);
        sentNumbers();
        takeMessages();
        press(row(0, 1, "1001000"));
        // Every row says both: the summons sent or not, and the refusal shown or not.
        const bool request = c.answer.rfind("1628", 0) == 0;
        EXPECT_EQ(sentNumbers(), request ? Texts{c.answer} : Texts{}) << "the request";
        const Texts refusal = request                ? Texts{}
                              : c.answer == "str3391" ? Texts{"2 more Iron Sword needed"}
                                                      : Texts{L(c.answer)};
        EXPECT_EQ(takeMessages(), refusal) << "the message";
        run([] { POP_TOP_CTRL(); });
        tick(0.1);
    }
}

TEST_F(DreadLordTest, EnteringAsksForStaminaBelowTwenty) {
    // Stamina 19 comes first, so the flag checked at the end of the round cannot have been left by
    // the round that really enters.
    for (int stamina : {19, 20}) {
        SCOPED_TRACE(stamina);
        host.hero().setStamina(stamina);
        open(1);
        otherPart(true, {{.flag = 1, .id = 5}});
        sentNumbers();
        press(row(1, 1, "5000"));
        EXPECT_EQ(text("888889"), L(stamina < 20 ? "str3402" : "str3401"));
        press("888889-1");
        // The same button 1 answers two different questions: below twenty it sends the stamina
        // request, otherwise it enters boss 5.
        EXPECT_EQ(sentNumbers(), Texts{stamina < 20 ? "1006 u16:43 u8:1" : "1628 u16:9 u32:5"});
        // Entering keeps the page it was started from, here page 1; the stamina request leaves the
        // flag without a value.
        EXPECT_EQ(dreadLord_getIsOpenWndFlag(), stamina < 20 ? std::nullopt : std::optional<int>(1));
        run([] { POP_TOP_CTRL(); });
        tick(0.1);
    }
}

TEST_F(DreadLordTest, TheReviveOfferAndItsAnswers) {
    // Looks through the children of the running scene and keeps the last message window, so a
    // newer window is found even if an older one is still there.
    auto shownWindow = [this]() -> std::shared_ptr<MessageWindow> {
        std::shared_ptr<MessageWindow> last;
        host.call([&] {
            for (const auto& child : ZUBaseScene::getRunningScene()->getUINode()->getChildren())
                if (auto w = std::dynamic_pointer_cast<MessageWindow>(child)) last = w;
        });
        return last;
    };
    subMessage(LuaData_CALLBOSSDATA_REBIRTH, BodyBuilder().u32(5).u32(5));
    auto offer = shownWindow();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->getText(), "Revive for 5 stamina?");
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(offer->getChildByTag(0)));
    for (auto [path, caption] : {std::pair{"0", "str9338"}, {"1", "str0287"}}) EXPECT_EQ(textBelow(offer, path), caption) << path;
    host.call([&] { ZUTypeCast::castNodeToButton(offer->getChildByTag(0))->click(); });
    EXPECT_EQ(sentNumbers(), Texts{"1628 u16:8"}) << "answer 0 revives, without the indicator";
    // The hero's stamina is 30 in both cases, so the other answer comes from the two numbers of
    // the message: 5 and 5 make the offer, 5 and 4 give the text that refuses it.
    subMessage(LuaData_CALLBOSSDATA_REBIRTH, BodyBuilder().u32(5).u32(4));
    EXPECT_EQ(shownWindow()->getText(), L("str9336"));
}

// Loads the module one version below the gate. The main interface is left out, as opening the
// window and counting the subscribers does not need it.
class DreadLordAt344 : public LayerTest {
protected:
    void SetUp() override {
        host.settings().loadAni = 344 + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "dreadLord"});
    }
};

// The twelve sub-messages of the summoned bosses, each read by one handler from version 345.
constexpr uint32_t kBossSubMessages[] = {
    LuaData_CALLBOSSDATA_QUEST_BEGIN, LuaData_CALLBOSSDATA_QUEST_END, LuaData_CALLBOSSDATA_RANK_INFO,
    LuaData_CALLBOSSDATA_OTHER_BEGIN, LuaData_CALLBOSSDATA_OTHER_END,  LuaData_CALLBOSSDATA_CALLBOSS,
    LuaData_CALLBOSSDATA_OTHER_ADD,   LuaData_CALLBOSSDATA_GETAWARD,   LuaData_CALLBOSSDATA_ENTERMAP,
    LuaData_CALLBOSSDATA_REFRESH,     LuaData_CALLBOSSDATA_REBIRTH,    LuaData_CALLBOSSDATA_OPEN_VIEW};

TEST_F(DreadLordAt344, NoSubMessageIsSubscribed) {
    run([] { dreadLord_showDreadLordWnd(0); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1628 u16:1"}) << "the window still asks";
    host.call([] {
        LuaData* data = LuaData::getSingleton();
        ASSERT_NE(data, nullptr);
        // The id is written to the failure output, as the loop would otherwise not tell which of
        // the sub-messages has a reader.
        for (uint32_t id : kBossSubMessages) EXPECT_EQ(data->subscriberCount(id), 0u) << id;
    });
}

// The twelve are listened for from client version 345 on, none of them below.
class DreadLordLoaded : public LayerTest {
protected:
    // Sets no version itself, unlike the fixtures above; the version belongs to the case with
    // which the parameterised wrapper runs.
    void SetUp() override { loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "dreadLord"}); }
};
using DreadLordAtVersion = AtCaseLoadAni<DreadLordLoaded, VersionGateCase>;
TEST_P(DreadLordAtVersion, TheSubMessagesFromVersion345) {
    host.call([] {
        LuaData* data = LuaData::getSingleton();
        ASSERT_NE(data, nullptr);
        // GetParam is a static function in GoogleTest, so this lambda can call it without a
        // capture.
        for (uint32_t id : kBossSubMessages) EXPECT_EQ(data->subscriberCount(id), GetParam().open ? 1u : 0u) << id;
    });
}
// 344 and 345 are the two sides of the gate, so a comparison that is off by one fails in one of
// them; 346 shows that the gate stays open above it.
INSTANTIATE_TEST_SUITE_P(Versions, DreadLordAtVersion,
                         ::testing::Values(VersionGateCase{344, false}, VersionGateCase{345, true}, VersionGateCase{346, true}));

// From 345 each of the twelve has its handler; the open-view one takes its body and reads nothing.
TEST_F(DreadLordTest, TheTwelveSubMessagesAreSubscribedAndTheOpenViewChangesNothing) {
    host.call([] {
        LuaData* data = LuaData::getSingleton();
        ASSERT_NE(data, nullptr);
        for (uint32_t id : kBossSubMessages) EXPECT_EQ(data->subscriberCount(id), 1u) << id;
    });
    open(0);
    ownPart(true, {{.flag = 1, .id = 5}});
    sentNumbers();
    // The whole interface is written out before and after the message, so a change anywhere in it
    // is found, not just one in the boss window.
    const std::string before = dump();
    host.traceLog().clear();
    subMessage(LuaData_CALLBOSSDATA_OPEN_VIEW, BodyBuilder().u32(1).u8(2));
    EXPECT_EQ(host.traceLog(), Texts{}) << "a reader is found and nothing is left short";
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(takeSentNumbers(), Texts{});
    EXPECT_EQ(dreadLord_getIsOpenWndFlag(), std::nullopt);
}

}  // namespace

namespace {

// Every sub-message cut at every length: nothing crashes and no cut record is kept.
TEST_F(DreadLordTest, SubMessagesCutAtEveryLengthKeepNoCutRecord) {
    open(0);
    BodyBuilder ownBody;
    // The counts in these bodies are 1, so a cut behind the count leaves a promised record that is
    // not there or not complete.
    ownBody.u32(0).u32(1).u8(1);
    own(ownBody, {.id = 5});
    BodyBuilder otherBody;
    otherBody.u8(1);
    other(otherBody, {.id = 6});
    const std::vector<std::pair<uint32_t, std::vector<uint8_t>>> whole{
        {LuaData_CALLBOSSDATA_QUEST_END, ownBody.bytes()},
        {LuaData_CALLBOSSDATA_OTHER_ADD, otherBody.bytes()},
        {LuaData_CALLBOSSDATA_RANK_INFO, BodyBuilder().u8(1).str("P").u32(5).bytes()},
        {LuaData_CALLBOSSDATA_REFRESH, BodyBuilder().u8(1).u32(1).u32(1).u32(5).bytes()},
        {LuaData_CALLBOSSDATA_REBIRTH, BodyBuilder().u32(1).u32(1).bytes()},
    };
    for (const auto& [id, bytes] : whole)
        for (size_t n = 0; n < bytes.size(); ++n) {
            SCOPED_TRACE(std::to_string(id) + " cut at " + std::to_string(n));
            host.deliverSubMessage(id, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
            EXPECT_TRUE(boss().m_dreadLord_mycallbossdata.empty());
            EXPECT_TRUE(boss().m_dreadLord_othercallbossdata.empty());
            EXPECT_FALSE(node("4321-336"));
        }
}

}  // namespace

namespace {

// A redraw refills the rows already drawn: the page then looks as one drawn afresh.
TEST_F(DreadLordTest, ARedrawShowsWhatAFreshDrawShows) {
    // The two lists differ in status at each shared row, and the second has a row more. Anything
    // the first drawing left in a reused row, such as a grey button, a level title or a
    // count-down, would show as a difference.
    const std::vector<Own> first{{.flag = 0, .type = 1003, .id = 0, .limitLev = 90}, {.flag = 1, .id = 6, .plan = 20}};
    const std::vector<Own> second{{.flag = 2, .id = 7, .cur = 0}, {.flag = 0, .type = 1004}, {.flag = 1, .id = 8}};
    open(0);
    ownPart(true, first);
    page("4321-1", 0);
    ownPart(true, second);
    // Cuts the list box out of the written interface, from its own entry to the label after it, so
    // that the rest of the window does not count. If the list box were missing, substr would
    // throw, so two empty texts cannot pass as equal.
    auto rows = [this] {
        const std::string all = dump();
        const size_t from = all.find("100 listbox");
        return all.substr(from, all.find("101 label") - from);
    };
    const std::string redrawn = rows();
    run([] { POP_TOP_CTRL(); });
    tick(0.1);
    open(0);
    ownPart(true, second);
    EXPECT_EQ(rows(), redrawn);
    // Shows that the buttons also work after the drawing: the claim is sent for boss 7. The three
    // requests before it come from the two openings and the turn to the page, which were not read
    // out earlier.
    press(row(0, 1, "7000"));
    EXPECT_EQ(sentNumbers(), (Texts{"1628 u16:1", "1628 u16:1", "1628 u16:1", "1628 u16:6 u32:7"}));
}

}  // namespace

namespace {

// A boss id whose tag (id times 1000, or times 10) passes an int: the button is not tagged with
// it (traced) and its press still sends the row's own id, not a wrapped one.
TEST_F(DreadLordTest, PressesOfABossWhoseIdNoTagHoldsSendTheRowsId) {
    struct Case {
        uint32_t id;
        bool rankTagged;
    } cases[] = {{2147484, true}, {2147483648u, false}, {4294967295u, false}};
    for (const Case& c : cases) {
        const std::string id = std::to_string(c.id);
        SCOPED_TRACE(id);
        host.traceLog().clear();
        open(0);
        ownPart(true, {{.flag = 2, .id = c.id}});
        sentNumbers();
        auto claim = titled(0, 1, L("str3385"));
        ASSERT_TRUE(claim);
        EXPECT_EQ(claim->getTag(), 9) << "no tag made";
        EXPECT_TRUE(traced("summoned bosses: id " + id + " times 1000 passes an int tag; button 9 keeps its tag"));
        click(claim);
        EXPECT_EQ(sentNumbers(), Texts{"1628 u16:6 u32:" + id});
        auto rank = titled(0, 1, L("str3373"));
        ASSERT_TRUE(rank);
        // A ranking button that cannot be tagged keeps 10. The product is worked out just for the
        // id whose product fits, so the expected value does not wrap either.
        EXPECT_EQ(rank->getTag(), c.rankTagged ? static_cast<int>(c.id * 10) : 10);
        click(rank);
        EXPECT_EQ(sentNumbers(), Texts{"1628 u16:3 u32:" + id});
        run([] { POP_TOP_CTRL(); });
        tick(0.1);
        // The other players' page goes through the question before it sends, so this also checks
        // that the id is still right after the answer.
        open(1);
        otherPart(true, {{.flag = 1, .id = c.id}});
        sentNumbers();
        auto enter = titled(1, 1, L("str3374"));
        ASSERT_TRUE(enter);
        click(enter);
        press("888889-1");
        EXPECT_EQ(sentNumbers(), Texts{"1628 u16:9 u32:" + id});
        run([] { POP_TOP_CTRL(); });
        tick(0.1);
    }
}

// The summon and reward buttons carry the boss type: past an int the press still has the type
// (the reward text is chosen by its last decimal digit).
TEST_F(DreadLordTest, SummonAndRewardOfATypeNoTagHoldsUseTheRowsType) {
    struct Case {
        uint32_t type;
        const char* reward;  // the reward text, by the type's last digit
    } cases[] = {{2147484, "str3406"}, {2147483648u, ""}, {4294967295u, "strke000075"}};
    for (const Case& c : cases) {
        const std::string type = std::to_string(c.type);
        SCOPED_TRACE(type);
        host.traceLog().clear();
        open(0);
        // The boss id stays 0, so the type is the one number that can have got into the request.
        // The summon time of 5 lets the summons pass without the checks for honour and items.
        ownPart(true, {{.flag = 0, .type = c.type}}, 5);
        sentNumbers();
        auto summon = titled(0, 1, L("str3375"));
        ASSERT_TRUE(summon);
        EXPECT_EQ(summon->getTag(), 9);
        click(summon);
        EXPECT_EQ(sentNumbers(), Texts{"1628 u16:10 u32:" + type});
        // The reward button carries the type itself, times 1, so it can be tagged up to the
        // largest int. Type 2147484 thus has a reward tag although its summon button, times 1000,
        // has none.
        const bool tagged = c.type <= 2147483647u;
        EXPECT_EQ(traced("summoned bosses: id " + type + " times 1 passes an int tag; button 15 keeps its tag"), !tagged);
        // Where no tag could be made the button is still found under 15, and the reward text must
        // come from the row's type.
        press(row(0, 1, tagged ? type : "15"));
        EXPECT_EQ(node("888889") ? text("888889") : std::string(), *c.reward ? L(c.reward) : std::string());
        if (node("888889")) press("888889-1");
        run([] { POP_TOP_CTRL(); });
        tick(0.1);
    }
}

}  // namespace
