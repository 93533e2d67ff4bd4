// The vase board and its points shop as the player and the server use them: opening, knocks and
// their results, the refresh, the free knocks and points, the prize pages and the exchange.
#include "layer/lottery/knock.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "host/sys/text.h"
#include "layer/event/event.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/lottery/lottery.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// One record of a knock result, in the order in which result() writes it.
struct Vase {
    uint32_t pos, kind, num, doubled = 0;
};
// Holds just the fields that the tests vary; prizes() fills the others with fixed numbers.
struct Prize {
    uint32_t type, cost, made = 0;
};

// Drives the board through presses and server replies. The helpers build on each other: open()
// shows the window, prizes() sends the list that arms it, and result() answers a knock. The
// replies are real message bodies, so the reading code is tested along with the board.
class KnockTest : public LayerTest {
protected:
    void SetUp() override {
        // The replies reach the board through other modules, such as the treasure hunt's reader
        // for the prize list, so those are loaded as well.
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ItemImages", "WingsShop",
                     "TreasureHunt", "TreasureHunt1", "Clearance_reward", "knock"});
        for (uint32_t i = 1; i <= 3; ++i) {
            ItemInfoRecord r;
            r.id = 3900000000 + i;
            r.name = "Prize" + std::to_string(i);
            r.icon = 700 + i;
            r.description = "About prize " + std::to_string(i);
            TableParser::getSingleton()->items().set(r);
            // The file makes the picture resolve. Without it an opened vase would get no prize
            // picture and would show the amount tip instead of the item tip.
            host.resources().addVirtualFile("item/" + std::to_string(700 + i) + ".jpg");
        }
        ItemInfoRecord coins;  // an item drawn with the count text in place of its count
        // This type lies between 3900110001 and 3900130009, so the same record also serves as the
        // prize with the tall popup. It has no picture file.
        coins.id = 3900120001;
        coins.icon = 2001001;
        TableParser::getSingleton()->items().set(coins);
        host.text().set("str21206", "Free ");
        host.text().set("str21205", " left");
        host.text().set("str21254", "Points ");
    }
    void open() {
        run([] { knock_Click(); });
        // Drops the opening requests, so that a test sees just what it causes itself.
        takeSentNumbers();
    }
    // Replies with a prize list. An empty list is a complete message too and arms the board.
    void prizes(const std::vector<Prize>& list) {
        BodyBuilder b;
        b.u8(10).u8(20).u8(static_cast<uint32_t>(list.size()));
        for (const Prize& p : list) b.u32(p.type).u32(3901000000).u16(p.cost).u32(20270101).u32(20271231).u32(p.made);
        reply(_MSG_EXCHANGESHOP, b);
    }
    // The costs 30 and 50 matter to the points test, where 30 points reach the first prize but not
    // the second.
    void armed() {
        open();
        prizes({{3900000001, 30, 4}, {3900000002, 50, 2}});
    }
    // By default the count byte matches the records. A larger count announces records that never
    // come, which makes a cut message.
    void result(const std::vector<Vase>& vases, int count = -1) {
        BodyBuilder b;
        b.u16(8).u8(count < 0 ? static_cast<uint32_t>(vases.size()) : static_cast<uint32_t>(count));
        for (const Vase& v : vases) b.u32(v.pos).u32(v.kind).u32(v.num).u8(v.doubled);
        reply(_MSG_COPYAWARD, b);
    }
    // The button's image, as the layout names it or as the resources resolve it.
    std::string look(const std::string& path) {
        auto b = ZUTypeCast::as<ZUButton>(node(path));
        if (!b) return "none";
        const std::string& image = b->getBackgroundImage();
        const std::string root = defaultResourceDir() + "/";
        // Searching backwards from position 0 tests for a prefix, so an image path with the
        // resource root and one without it compare equal.
        return image.rfind(root, 0) == 0 ? image.substr(root.size()) : image;
    }
    // Unlocks the vase event. It must run before open(), because the board asks about the event
    // only while it builds its window.
    void runEvent() {
        loadModules({"ActivityAll"});
        UnlockInfo info;
        info.usType = 10084;
        info.ucUpdateFlag = 84;
        host.mapLayerState().setUnlocked(10084, true);
        host.mapLayerState().setUnlockInfo(info);
        run([] { ActivityAll_updateTipData(); });
    }
    std::shared_ptr<ZUPageScrollBox> box() { return ZUTypeCast::as<ZUPageScrollBox>(node("9005-10028")); }
    KnockModule& board() { return *layerModule<KnockModule>(); }
};

TEST_F(KnockTest, OpeningSendsTheNoticeTheClearAndTheListAndArmsNothingYet) {
    run([] { knock_Click(); });
    // The notice, the clear and the list request, in the order in which knock_Click sends them.
    const Texts opening{"1006 u16:1001 u16:108", "1182 u16:9", "1615 u8:10 u8:20"};
    EXPECT_EQ(takeSentNumbers(), opening);
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{9005});
    for (const char* path : {"9005-10002", "9005-10010", "9005-10016", "9005-10009", "9005-10011"})
        EXPECT_TRUE(node(path)) << path;
    EXPECT_EQ(text("9005-85852"), "Points 0");
    EXPECT_FALSE(node("9005-85851")) << "no vase event runs";
    // The three controls are in the layout but have no handler until the prize list arrives, so
    // these presses must send nothing.
    press("9005-10002");
    press("9005-10011");
    press("9005-10010");
    EXPECT_TRUE(takeSentNumbers().empty()) << "nothing is armed before the prize list";
    // Tag 100 belongs to the armed knock-all button, so its absence shows that the button was not
    // armed.
    EXPECT_FALSE(node("9005-100"));
    run([] { knock_Click(); });
    EXPECT_EQ(takeSentNumbers(), opening) << "a second opening sets the board up again";
    EXPECT_EQ(stackTags(), std::vector<int>{9005});
}

TEST_F(KnockTest, KnocksSendThePositionAndTheCount) {
    armed();
    EXPECT_EQ(text("9005-10029"), L("str5150"));
    // Tag 10004 less 10002 gives position 2, the number expected in the request.
    press("9005-10004");
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(sentNumbers(), Texts{"1182 u16:8 u8:0 u32:2 u32:1"});
    EXPECT_EQ(look("9005-10004"), "img/new00331.png");
    press("9005-10004");
    EXPECT_EQ(sentNumbers(), Texts{"1182 u16:8 u8:0 u32:2 u32:1"}) << "a knocked vase knocks again";
    press("9005-100");
    EXPECT_TRUE(indicatorShown());
    // Zero for both position and count is what sets a knock-all apart from a single knock.
    EXPECT_EQ(sentNumbers(), Texts{"1182 u16:8 u8:0 u32:0 u32:0"});
    EXPECT_EQ(board().m_biaozhi, 1);
}

TEST_F(KnockTest, TheExplanationShowsItsTextOverTheBoard) {
    armed();
    press("9005-10010");
    auto wnd = node("9005");
    ASSERT_TRUE(wnd);
    int popups = 0;
    // The popup is added without a tag, so it is found by its kind among the window's children.
    for (const NodePtr& child : wnd->getChildren())
        if (child->kind() == NodeKind::FrameWindow) {
            ++popups;
            EXPECT_EQ(child->getZOrder(), 10001);
            EXPECT_DOUBLE_EQ(child->getContentSize().width, SX(440));
        }
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(takeSentNumbers().empty());
}

TEST_F(KnockTest, AResultOpensItsVasesAndClosesTheIndicator) {
    armed();
    press("9005-10003");
    takeSentNumbers();
    // One message covers the cases: position 1 is a doubled item, 8 is outside the board, 2 has
    // kind 0, 3 is a currency with an icon, 4 a kind missing from the table, and 5 an item with
    // amount 0.
    result({{1, 3900000001, 5, 1}, {8, 3900000002, 5}, {2, 0, 5}, {3, 102, 12345}, {4, 55, 7}, {5, 3900000003, 0}});
    EXPECT_FALSE(indicatorShown());
    ASSERT_TRUE(node("9005-301"));
    EXPECT_TRUE(node("9005-301-201")) << "the break animation";
    EXPECT_TRUE(node("9005-301-701")) << "the prize picture";
    EXPECT_EQ(text("9005-301-501"), "5");
    EXPECT_TRUE(node("9005-301-501-5000")) << "the doubled mark";
    EXPECT_EQ(look("9005-301"), "img/new00536.png");
    EXPECT_TRUE(node("9005-10004")) << "kind 0 opens nothing";
    EXPECT_TRUE(node("9005-303-803")) << "the coin's icon";
    // The amount is shortened before it is shown: 12345 appears as 1.2345 followed by a unit text.
    EXPECT_EQ(text("9005-303-503"), "1.2345" + L("str0285"));
    EXPECT_EQ(look("9005-303"), "img/new00536.png");
    EXPECT_TRUE(node("9005-304-504")) << "a currency outside the table shows its amount";
    EXPECT_FALSE(node("9005-304-804"));
    EXPECT_EQ(look("9005-304"), "img/new00526.png") << "and keeps its image";
    ASSERT_TRUE(node("9005-305")) << "amount 0 opens without drawing";
    ASSERT_TRUE(node("9005-305"));
    // openVase returns before it adds anything, so the vase has its opened tag and no children.
    EXPECT_EQ(node("9005-305")->getChildrenCount(), 0u);
    EXPECT_EQ(board().m_itemshow[1], 3900000001u);

    tick(5);
    EXPECT_FALSE(node("9005-301-201")) << "the animation goes when it completes";
    // Position 1 is now tag 301, so the result finds no unopened vase to draw on. The stored kind
    // still changes, which the tip below shows.
    result({{1, 3900000002, 9}});
    EXPECT_FALSE(node("9005-301-201")) << "an opened vase is not drawn again";
    EXPECT_EQ(text("9005-301-501"), "5");
    press("9005-301");
    auto itemTip = ZUTypeCast::as<ItemTipWindow>(node("888888"));
    ASSERT_TRUE(itemTip);
    EXPECT_EQ(itemTip->getItemType(), 3900000002u) << "its tip shows the latest kind";
    // Both tips use the same tag, so the first is removed to be sure that the next lookup finds
    // the new one.
    run([] { REMOVE_CTRL_BY_TAG(888888); });
    // Kind 102 has no item picture, so this press takes the other branch of openedTip and passes
    // kind and amount.
    press("9005-303");
    auto tip = ZUTypeCast::as<ItemTipWindow>(node("888888"));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getTipKind(), 102);
    EXPECT_EQ(tip->getAmount(), 12345u);
}

TEST_F(KnockTest, TheRefreshButtonComesAfterAKnockAllOrAFullBoard) {
    armed();
    result({{0, 3900000001, 1}});
    // There has been no knock-all and seven positions are still 0, so neither condition for the
    // refresh button holds.
    EXPECT_TRUE(node("9005-100")) << "one vase of eight";
    press("9005-100");
    takeSentNumbers();
    result({{1, 3900000001, 1}});
    ASSERT_TRUE(node("9005-10011")) << "after a knock-all, even with vases left";
    EXPECT_EQ(look("9005-10011"), "img/new00552.png");

    press("9005-10011");
    EXPECT_EQ(takeSentNumbers(), (Texts{"1006 u16:1001 u16:108", "1182 u16:9", "1615 u8:10 u8:20"}));
    for (int p = 0; p < 8; ++p) {
        const std::string vase = "9005-" + std::to_string(10002 + p);
        ASSERT_TRUE(node(vase)) << p;
        ASSERT_TRUE(node(vase));
        // Covers the opened vases, which had children, and those that were never opened.
        EXPECT_EQ(node(vase)->getChildrenCount(), 0u) << p;
        EXPECT_EQ(look(vase), "img/new00526.png") << p;
        EXPECT_EQ(board().m_itemshow[p], 0u);
    }
    // Reload arms this button itself, so it has tag 100 before any new list arrives, while the
    // vases still wait.
    EXPECT_EQ(look("9005-100"), "img/new00330.png");
    EXPECT_EQ(board().m_biaozhi, 0);
    press("9005-10002");
    press("9005-10004");
    EXPECT_TRUE(takeSentNumbers().empty()) << "no knock until the list comes again";
    // Even a list without prizes arms the vases.
    prizes({});
    press("9005-10004");
    EXPECT_EQ(takeSentNumbers(), Texts{"1182 u16:8 u8:0 u32:2 u32:1"});

    std::vector<Vase> all;
    for (uint32_t p = 0; p < 8; ++p) all.push_back({p, 3900000001, 1});
    // The kinds add up over results: seven of them leave m_shuaxin at 0, and the single one that
    // follows makes the board full.
    result({all.begin(), all.begin() + 7});
    EXPECT_TRUE(node("9005-100")) << "seven of eight, no knock-all";
    result({all[7]});
    EXPECT_TRUE(node("9005-10011")) << "the full board";
    EXPECT_EQ(board().m_shuaxin, 8);
}

TEST_F(KnockTest, FreeKnocksShowOnlyWhileTheEventRanAtTheBuild) {
    open();
    // The count is kept although no label shows it; the window built later starts with "Free 3
    // left".
    reply(_MSG_COPYAWARD, BodyBuilder().u16(25).u8(3));
    EXPECT_FALSE(node("9005-85851")) << "a later count does not make the label";
    // Takes the window away so that the next opening builds a new one, which is when the event is
    // looked at.
    run([] { REMOVE_CTRL_BY_TAG(9005); });
    runEvent();
    open();
    EXPECT_EQ(text("9005-85851"), "Free 3 left");
    // Raises the indicator by hand, so that the check below proves that the reply closes it.
    run([] { SHOW_WAIT(); });
    reply(_MSG_COPYAWARD, BodyBuilder().u16(25).u8(0));
    EXPECT_EQ(text("9005-85851"), "Free 0 left");
    EXPECT_FALSE(indicatorShown());
}

TEST_F(KnockTest, PointsAreKeptAndShownAndCountForTheExchangeAfterAReopening) {
    armed();
    run([] { SHOW_WAIT(); });
    reply(_MSG_COPYAWARD, BodyBuilder().u16(27).u32(30));
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(text("9005-85852"), "Points 30");
    // One byte stands where four are expected, so no points can be read and the old number must
    // stay.
    reply(_MSG_COPYAWARD, BodyBuilder().u16(27).u8(1));
    EXPECT_EQ(text("9005-85852"), "Points 30") << "a cut update changes nothing";

    run([] { REMOVE_CTRL_BY_TAG(9005); });
    armed();
    // The new label starts at 0, but the module still holds 30 points, and the exchange below goes
    // by those.
    EXPECT_EQ(text("9005-85852"), "Points 0");
    EXPECT_EQ(board().m_mark, 1);
    press("9005-10028-1-1");
    ASSERT_TRUE(node("9005-12354"));
    press("9005-12354-2");
    EXPECT_EQ(takeSentNumbers(), Texts{"1615 u8:8 u8:20 u32:3900000001 u8:0"}) << "points equal to the cost";
    EXPECT_FALSE(indicatorShown());
    EXPECT_FALSE(node("9005-12354"));
    // The second prize costs 50, more than the 30 points held, so a message appears and no request
    // is sent. The popup closes in both cases.
    press("9005-10028-1-2");
    press("9005-12354-2");
    EXPECT_TRUE(takeSentNumbers().empty());
    EXPECT_EQ(takeMessages(), Texts{L("str21258")});
    EXPECT_FALSE(node("9005-12354"));
}

TEST_F(KnockTest, PrizePagesHoldSixEachOnThreePages) {
    open();
    std::vector<Prize> list;
    // Costs run from 10 to 28. Entry 6, the seventh prize, is the item from the tall range and
    // costs 16.
    for (uint32_t i = 0; i < 19; ++i) list.push_back({i == 6 ? 3900120001u : 3900000001u + i % 3, 10 + i, i});
    prizes(list);
    auto b = box();
    ASSERT_TRUE(b);
    ASSERT_EQ(b->getPageCount(), 3);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(b->getPage(n)->getChildrenCount(), 12u) << "six cells and their costs";
    EXPECT_TRUE(b->getPage(2)->getChildByTag(18));
    // Three pages of six end at 18, and a cell's tag is its place counted from 1.
    EXPECT_FALSE(b->getPage(2)->getChildByTag(19)) << "the nineteenth is left out";
    EXPECT_EQ(b->getScrollContentSize().width, 3 * b->getContentSize().width);
    auto cell7 = b->getPage(1)->getChildByTag(7);
    ASSERT_TRUE(cell7);
    EXPECT_EQ(look("9005-10028-2-7"), "img/new00002.png");

    // Exactly the cost of the seventh prize, so the exchange goes through.
    board().m_dwPoints = 16;
    press("9005-10018");
    EXPECT_EQ(b->getPageIndex(), 1);
    press("9005-10028-2-7");
    press("9005-12354-2");
    // The cell's tag 7 becomes place 6 in the request, counted over all pages and not within the
    // page.
    EXPECT_EQ(takeSentNumbers(), Texts{"1615 u8:8 u8:20 u32:3900120001 u8:6"}) << "page two's first prize is place 6";
    press("9005-10018");
    // The first press moves from page index 1 to 2, and the second finds no page left.
    press("9005-10018");
    EXPECT_EQ(b->getPageIndex(), 2) << "no page after the last";
    press("9005-10017");
    press("9005-10017");
    // From index 2 the presses lead to 1 and 0, and the third changes nothing.
    press("9005-10017");
    EXPECT_EQ(b->getPageIndex(), 0) << "no page before the first";

    // The list is replaced rather than added to, so the old cells go while the three pages remain.
    prizes({});
    ASSERT_EQ(b->getPageCount(), 3) << "an empty list leaves three empty pages";
    EXPECT_EQ(b->getPage(0)->getChildrenCount(), 0u);
}

TEST_F(KnockTest, ThePopupIsTallForTheTallRangeOnly) {
    open();
    prizes({{3900000001, 5}, {3900120001, 5}});
    press("9005-10028-1-1");
    auto popup = node("9005-12354");
    ASSERT_TRUE(popup);
    EXPECT_EQ(text("9005-12354-2"), L("str21256")) << "the exchange button";
    const double shortH = popup->getContentSize().height;
    // Pressed with the first popup still open; the count at the end shows that the new popup
    // replaced it.
    press("9005-10028-1-2");
    ASSERT_TRUE(node("9005-12354"));
    // The tall popup is 300 high and the other 150.
    EXPECT_DOUBLE_EQ(node("9005-12354")->getContentSize().height, 2 * shortH);
    ASSERT_TRUE(node("9005"));
    EXPECT_EQ(node("9005")->getChildrenByTag(12354).size(), 1u);
}

TEST_F(KnockTest, CutRepliesChangeNothingAndTheCloseClearsTheBoard) {
    armed();
    // The message announces three records and holds two. The two good ones must not be used
    // either, since the list is read whole first.
    result({{1, 3900000001, 5}, {2, 3900000001, 5}}, 3);
    EXPECT_TRUE(node("9005-10003")) << "a cut result opens nothing";
    EXPECT_EQ(board().m_itemshow[1], 0u);
    // Announces two prizes but breaks off after the first type, so the list from armed() stays.
    reply(_MSG_EXCHANGESHOP, BodyBuilder().u8(10).u8(20).u8(2).u32(3900000001));
    EXPECT_EQ(board().m_KnockRewardInfo.size(), 2u) << "a cut list keeps the last";
    reply(_MSG_COPYAWARD, BodyBuilder().u16(8));
    EXPECT_TRUE(node("9005-10003")) << "a result without its count opens nothing";
    EXPECT_EQ(board().m_itemshow[1], 0u);

    // Sets the knock-all flag and, with the result, one stored kind, so that the close has
    // something to clear.
    press("9005-100");
    result({{1, 3900000001, 5}});
    press("9005-10016");
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(board().m_itemshow[1], 0u);
    EXPECT_EQ(board().m_biaozhi, 0);
    EXPECT_EQ(board().m_mark, 0);
    result({{2, 3900000001, 5}});  // with no window
    // msgknock stores the kind before it looks for a vase, so no window is needed for that.
    EXPECT_EQ(board().m_itemshow[2], 3900000001u);
}

}  // namespace
