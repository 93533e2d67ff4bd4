/*
 * Feeds hand-built replies to the hall's achievement and title pages, then reads back the rows,
 * their buttons and the requests that presses send. The fixture opens the hall and drops the
 * requests made by opening, so a test sees its own traffic. Replies go in as raw bodies, and
 * results are read from the node tree by tag paths such as 11003-4-2-5: the hall, the achievement
 * list, the row at place 2, its child 5. Because a row's path holds its place, a lookup checks the
 * order of the list as well. State builds up within a test, so most expectations depend on the
 * replies before them.
 */
#include "host/kit/node.h"
#include "host/kit/progress_bar.h"
#include "layer/framework/game_values.h"
#include "layer/gift/gift.h"
#include "layer/gift/hall_pages.h"
#include "host/net/message_center.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Filled by position: {3, 13, 1, 1, 80} is group 3, achievement 13, 1 of 1 done, 80 gold. New
// fields belong at the end, or the short lists in the tests change their meaning.
struct Achieve {
    uint32_t group, id, done, total;
    uint32_t gold = 0, money = 0, item = 0;
    std::string name = "n";
};

// Filled by position: {4, 2, 0, 1, "Next", "50 gold"} is title 4 with pre 2, 0 of 1 done. The name
// stands before the award here, but record writes the award first.
struct Title {
    uint32_t id, pre, done, total;
    std::string name = "t";
    std::string award = "";
};

// Shared set-up and helpers for both pages. The list argument of the helpers is the tag below the
// hall: 3 for titles, 4 for achievements.
class AwardPages : public LayerTest {
protected:
    void SetUp() override { openHall(340); }
    // The reward hall open on its award list; its module loaded the pages.
    void openHall(int version) {
        // Makes the client version read as the one asked for: 340 is set as 515. It is set before
        // the modules load and the hall opens.
        host.settings().loadAni = version + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "MainInterface", "ChargeFirst",
                     "DailyAttend", "CdkeyWnd", "friendGeneralize", "GetPrice"});
        run([] {
            GetPrice::showGetPriceWnd();
            GetPrice::init();
        });
        ASSERT_NE(node("11003-4"), nullptr);
        // Drops what opening the hall sent, so that the first takeSentNumbers of a test holds the
        // test's own requests.
        takeSent();
    }
    // Must follow the read order of AchieveInfo::initWithStream. The two zeros between money and
    // item are nExp and nGodExp; the photo and the condition text derive from the id, so
    // achievement 11 has photo 511 and "cond 11".
    static void record(BodyBuilder& b, const Achieve& a) {
        b.u32(a.group).u32(a.id).u32(500 + a.id).u32(1).u32(a.done).u32(a.total).u32(a.gold).u32(a.money).u32(0).u32(0).u32(a.item);
        b.str("cond " + std::to_string(a.id)).str(a.name);
    }
    // The award text goes out before the name, the reverse of their order in Title.
    static void record(BodyBuilder& b, const Title& t) {
        b.u32(t.id).u32(t.pre).u32(7).u32(600 + t.id).u32(1).u32(0).u32(t.done).u32(t.total);
        b.str("cond").str(t.award).str(t.name);
    }
    // Sends one part: the sub-action, a count of one byte, then the records, so a part holds at
    // most 255 of them. For achievements, sub-action 3 lists claimed entries, 4 unfinished ones
    // and 5 claimable ones.
    template <class R>
    void part(uint16_t type, uint32_t sub, const std::vector<R>& records) {
        BodyBuilder b;
        b.u16(sub).u8(static_cast<uint32_t>(records.size()));
        for (const R& r : records) record(b, r);
        reply(type, b);
    }
    // The button ids of the rows of a list, top first.
    std::vector<int> rows(int list) {
        std::vector<int> out;
        auto box = ZUTypeCast::castNodeToListBox(node("11003-" + std::to_string(list)));
        // A missing list reads as an empty one, so an expectation of no rows does not prove that
        // the list is there.
        if (!box) return out;
        for (int i = 0; i < box->itemCount(); ++i) {
            // newPageRow adds the button before the row's other children, so the first child's tag
            // is the entry's id. A row without children reads as -1.
            const auto& children = box->getItemAtIndex(i)->getChildren();
            out.push_back(children.empty() ? -1 : children.front()->getTag());
        }
        return out;
    }
    // Null when the row at that place has another id, so asserting the button also asserts where
    // its entry stands.
    std::shared_ptr<ZUButton> button(int list, int row, int id) {
        return ZUTypeCast::castNodeToButton(node("11003-" + std::to_string(list) + "-" + std::to_string(row) + "-" + std::to_string(id)));
    }
    // Returns what has been sent since the last take, not just the result of this press; take
    // earlier requests first.
    Texts pressSends(int list, int row, int id) {
        press("11003-" + std::to_string(list) + "-" + std::to_string(row) + "-" + std::to_string(id));
        return takeSentNumbers();
    }
    // Each row of a list, top first, by the tag path of its place (a row is numbered by its place,
    // from 0): its button's id, then what `parts` reads of the row below that path.
    template <class Parts>
    Texts rowTexts(int list, Parts&& parts) {
        Texts out;
        auto box = ZUTypeCast::castNodeToListBox(node("11003-" + std::to_string(list)));
        for (int i = 0; box && i < box->itemCount(); ++i) {
            const std::string row = "11003-" + std::to_string(list) + "-" + std::to_string(i);
            const auto& children = box->getItemAtIndex(i)->getChildren();
            const int id = children.empty() ? -1 : children.front()->getTag();
            out.push_back(std::to_string(id) + " " + parts(row, row + "-" + std::to_string(id)));
        }
        return out;
    }
    // Whether the hall shows only list 1 (awards), 3 (titles) or 4 (achievements).
    bool shows(int list) const {
        // All three lists must exist and have the right visibility, so two lists shown together
        // fail for either tag.
        for (int tag : {1, 3, 4}) {
            NodePtr n = node("11003-" + std::to_string(tag));
            if (!n || n->getIsVisible() != (tag == list)) return false;
        }
        return true;
    }
    // Leaves the page under test, so that a later check can tell whether a reply switched back to
    // it.
    void showAwards() {
        run([] { GetPrice::chooseTitleButton(1); });
        ASSERT_TRUE(shows(1));
    }
};

// Requests read as the message type followed by typed fields: "1801 u16:1" is the achievement
// message with sub-action 1. Opening shows the wait indicator, and none is left after the close
// request.
TEST_F(AwardPages, OpenAndCloseRequests) {
    run([] { GetPrice::SendGetAchieve(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1801 u16:1"});
    EXPECT_TRUE(indicatorShown());
    run([] { GetPrice::SendGetPriceTitle(); });
    EXPECT_EQ(sentNumbers(), Texts{"1802 u16:1"});
    run([] { GetPrice::SendCloseAchieveWnd(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1801 u16:2"});
    EXPECT_FALSE(indicatorShown());
}

// Opens the hall at 339, one below the lowest version that may ask for the pages.
class AwardPagesBefore340 : public AwardPages {
protected:
    void SetUp() override { openHall(339); }
};

TEST_F(AwardPagesBefore340, OnlyTheNoticeShows) {
    run([] { GetPrice::SendGetAchieve(); });
    run([] { GetPrice::SendGetPriceTitle(); });
    EXPECT_EQ(takeSentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), (Texts{L("str9236"), L("str9236")}));
}

// Sub-action 5 puts its records on top one after another, so 21, 22, 23 stand as 23, 22, 21.
// Sub-action 3 adds at the end in the order sent.
TEST_F(AwardPages, AnAwardPartStandsOnTopReversedAndDuplicatesAreSkipped) {
    part<Achieve>(1801, 4, {{1, 11, 0, 5}});
    part<Achieve>(1801, 5, {{2, 21, 5, 5}, {3, 22, 5, 5}, {4, 23, 5, 5}});
    EXPECT_EQ(rows(4), (std::vector<int>{23, 22, 21, 11}));
    // A listed achievement is not added again; the records after it are still read.
    part<Achieve>(1801, 3, {{5, 31, 5, 5}, {2, 21, 5, 5}, {6, 32, 5, 5}});
    EXPECT_EQ(rows(4), (std::vector<int>{23, 22, 21, 11, 31, 32}));
    showAwards();
    // The part adds nothing, since 31 is listed, yet it still has to turn the page back from the
    // awards.
    part<Achieve>(1801, 3, {{5, 31, 5, 5}});
    EXPECT_EQ(rows(4).size(), 6u);
    EXPECT_TRUE(shows(4)) << "every reply shows the achievement list";
}

TEST_F(AwardPages, AchievementRowsAfterManyPartsReadAsTheirEntries) {
    // The name plate, the condition, the progress and the claim button's title of every row.
    auto rowsRead = [this] {
        // The tags are those newPageRow gives: 2 the name plate, 3 the condition, 5 the progress
        // text. The claim button is found by the entry's id.
        return rowTexts(4, [this](const std::string& row, const std::string& claim) {
            auto plate = ZUTypeCast::castNodeToButton(node(row + "-2"));
            auto condition = ZUTypeCast::castNodeToTextbox(node(row + "-3"));
            auto button = ZUTypeCast::castNodeToButton(node(claim));
            return (plate ? plate->getTitle() : "?") + " | " + (condition ? condition->getText() : "?") + " | " +
                   text(row + "-5") + " | " + (button ? button->getTitle() : "?");
        });
    };
    const std::string taken = L("str30252");
    part<Achieve>(1801, 4, {{1, 11, 0, 5, 0, 0, 0, "Alpha"}, {2, 12, 2, 5, 0, 0, 0, "Beta"}});
    part<Achieve>(1801, 3, {{3, 13, 5, 5, 80, 0, 0, "Gamma"}});
    // Alpha comes a second time and must not get a second row; Delta, sent before it, goes to the
    // end.
    part<Achieve>(1801, 4, {{4, 14, 1, 4, 0, 0, 0, "Delta"}, {1, 11, 0, 5, 0, 0, 0, "Alpha"}});
    EXPECT_EQ(rowsRead(), (Texts{"11 Alpha | cond 11 | 0/5 | ", "12 Beta | cond 12 | 2/5 | ", "13 Gamma | cond 13 | 5/5 | " + taken,
                                 "14 Delta | cond 14 | 1/4 | "}));
    auto list = ZUTypeCast::castNodeToListBox(node("11003-4"));
    // Selects a row so that the next part can show whether the selection outlives the rebuild.
    ASSERT_TRUE(list && list->selectByTouch(1));
    part<Achieve>(1801, 4, {{5, 15, 3, 3, 0, 0, 0, "Epsilon"}});
    EXPECT_EQ(list->getSelectedIndex(), -1) << "the list stands as rebuilt: nothing selected";
    part<Achieve>(1801, 5, {{6, 16, 7, 7, 0, 0, 0, "Zeta"}});
    reply(1801, BodyBuilder().u16(6).u8(1).u32(12).u32(2).u8(0).u32(4).u8(0));  // Beta's progress: to the end
    part<Achieve>(1801, 3, {{7, 17, 2, 2, 0, 0, 0, "Eta"}});
    // Zeta came with sub-action 5 and stands on top. Beta went from 2/5 to 4/5 by an update
    // without a next record, which moved it behind Epsilon; Eta was added after that.
    EXPECT_EQ(rowsRead(), (Texts{"16 Zeta | cond 16 | 7/7 | ", "11 Alpha | cond 11 | 0/5 | ", "13 Gamma | cond 13 | 5/5 | " + taken,
                                 "14 Delta | cond 14 | 1/4 | ", "15 Epsilon | cond 15 | 3/3 | ", "12 Beta | cond 12 | 4/5 | ",
                                 "17 Eta | cond 17 | 2/2 | " + taken}));
    // The hall closed and opened again: its new list shows every entry at the next part.
    run([] { POP_TOP_CTRL(); });
    run([] {
        GetPrice::showGetPriceWnd();
        GetPrice::init();
    });
    // One record is sent and eight rows are expected: the seven earlier entries live in the hall
    // module's state and outlast the closed list box.
    part<Achieve>(1801, 4, {{8, 18, 0, 1, 0, 0, 0, "Theta"}});
    EXPECT_EQ(rowsRead().size(), 8u);
    EXPECT_EQ(rowsRead().back(), "18 Theta | cond 18 | 0/1 | ");
    EXPECT_EQ(rowsRead().front(), "16 Zeta | cond 16 | 7/7 | ");
    // The login notice empties the entries: the next part's rows are all the list shows.
    reply(1802, BodyBuilder().u16(9));
    // The notice came as a title message, yet it empties the achievements too, so Iota stands
    // alone.
    part<Achieve>(1801, 4, {{9, 19, 0, 2, 0, 0, 0, "Iota"}});
    EXPECT_EQ(rowsRead(), Texts{"19 Iota | cond 19 | 0/2 | "});
}

TEST_F(AwardPages, AchievementUpdatesReorderTheList) {
    part<Achieve>(1801, 4, {{1, 11, 0, 5}, {2, 21, 0, 5}, {3, 31, 5, 5}});
    // Builds a reply with one update in the order readUpdate reads it: id, group, state, progress,
    // then the byte that announces a next record.
    auto update = [this](uint32_t id, uint32_t group, uint32_t flag, uint32_t done, const Achieve* next) {
        BodyBuilder b;
        b.u16(6).u8(1).u32(id).u32(group).u8(flag).u32(done).u8(next ? 1 : 0);
        if (next) record(b, *next);
        reply(1801, b);
    };
    // State 0 without a next record keeps the entry but moves its row: 11 goes from the first
    // place to the last with its progress at 3.
    update(11, 1, 0, 3, nullptr);  // progress: to the end
    EXPECT_EQ(rows(4), (std::vector<int>{21, 31, 11}));
    EXPECT_EQ(text("11003-4-2-5"), "3/5");
    const Achieve complete{2, 22, 9, 9}, incomplete{3, 32, 1, 9};
    // Row 21 is found through group 2 and taken out. Its next one, 22, is at 9 of 9, so it enters
    // on top with state 1 and a button that can be touched.
    update(21, 2, 2, 5, &complete);  // claimed, its next one complete: on top, claimable
    EXPECT_EQ(rows(4), (std::vector<int>{22, 31, 11}));
    ASSERT_TRUE(button(4, 0, 22));
    EXPECT_TRUE(button(4, 0, 22)->getIsTouchEnabled());
    // The same state with a next one at 1 of 9: 32 enters at the end, and its button stays
    // disabled.
    update(31, 3, 2, 5, &incomplete);  // claimed, its next one not complete: at the end
    EXPECT_EQ(rows(4), (std::vector<int>{22, 11, 32}));
    ASSERT_TRUE(button(4, 2, 32));
    EXPECT_FALSE(button(4, 2, 32)->getIsTouchEnabled());
    // There is no row for group 9 and no next record, so applyUpdate returns before it changes
    // anything.
    update(99, 9, 1, 5, nullptr);  // a group not listed
    EXPECT_EQ(rows(4), (std::vector<int>{22, 11, 32}));
}

// Many parts of one achievement, then updates and parts that name earlier ones: an achievement is
// listed or not by the list as it stands at that reply, also when an update took it out long after
// it came, or the login notice emptied the list.
TEST_F(AwardPages, AchievementsAreListedByTheListAsItStandsAfterManyParts) {
    // Ids 1000 to 1299 in groups 1 to 300, one record a reply, so that the list is built up over
    // 300 separate parts.
    for (uint32_t i = 0; i < 300; ++i) part<Achieve>(1801, 4, {{i + 1, 1000 + i, 0, 5}});
    // Names the first and the last entry, so that a check reaching just one end of the list would
    // fail.
    part<Achieve>(1801, 3, {{1, 1000, 5, 5}, {300, 1299, 5, 5}});
    ASSERT_EQ(rows(4).size(), 300u) << "listed ones are not listed again";
    auto update = [this](uint32_t id, uint32_t group, const Achieve& next) {
        BodyBuilder b;
        b.u16(6).u8(1).u32(id).u32(group).u8(2).u32(5).u8(1);
        record(b, next);
        reply(1801, b);
    };
    update(1000, 1, {1, 5000, 1, 9});  // claimed: the group's next one at the end
    // The update swapped 1000 for 5000 and left 300 rows. Here 1000 is new again and 5000 is
    // listed, which makes 301.
    part<Achieve>(1801, 4, {{1, 1000, 0, 5}, {1, 5000, 0, 5}});
    std::vector<int> shown = rows(4);
    ASSERT_EQ(shown.size(), 301u);
    EXPECT_EQ(shown.front(), 1001);
    EXPECT_EQ((std::vector<int>(shown.end() - 2, shown.end())), (std::vector<int>{5000, 1000})) << "taken out, so listed again";
    // Group 3's row, 1002, is taken out, and its next one, 1001, is already listed, so the list
    // shrinks to 300. The part then brings 1002 back at the end and skips 1001: 301 again, with
    // 1003 second.
    update(1002, 3, {3, 1001, 1, 9});  // its next one is listed already: not listed twice
    part<Achieve>(1801, 4, {{3, 1002, 0, 5}, {2, 1001, 0, 5}});
    shown = rows(4);
    ASSERT_EQ(shown.size(), 301u);
    EXPECT_EQ(shown[1], 1003);
    EXPECT_EQ(shown.back(), 1002);
    reply(1802, BodyBuilder().u16(9));
    // After the notice, neither id may be remembered as listed: both must be taken, in the order
    // sent.
    part<Achieve>(1801, 4, {{2, 1001, 0, 5}, {1, 5000, 0, 5}});
    EXPECT_EQ(rows(4), (std::vector<int>{1001, 5000}));
}

TEST_F(AwardPages, AchievementRowsAndClaims) {
    // The two records are reversed on top, so 12 stands at place 0 and 11 at place 1; 13 and 14
    // follow at 2 and 3. The paths below rest on these places.
    part<Achieve>(1801, 5, {{1, 11, 12, 10, 50, 100}, {2, 12, 0, 0}});
    part<Achieve>(1801, 3, {{3, 13, 1, 1, 80}});
    part<Achieve>(1801, 4, {{4, 14, 0, 1, 80}});
    // 12 done of 10 is cut to the total in the text and in the bar, where 500 is full.
    EXPECT_EQ(text("11003-4-1-5"), "10/10");
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<ZUProgressBar>(node("11003-4-1-4"))->getValue(), 500);
    EXPECT_EQ(text("11003-4-0-5"), "0/0");
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<ZUProgressBar>(node("11003-4-0-4"))->getValue(), 0) << "a total of 0 draws empty";
    EXPECT_EQ(text("11003-4-1-11-1"), "50") << "gold first, money not shown";
    EXPECT_TRUE(node("11003-4-1-11-2"));
    ASSERT_TRUE(button(4, 2, 13));
    EXPECT_EQ(button(4, 2, 13)->getTitle(), L("str30252"));
    EXPECT_FALSE(node("11003-4-2-13-1")) << "a claimed reward shows no amount";
    EXPECT_EQ(pressSends(4, 1, 11), Texts{"1801 u16:7 u32:11"});
    // The first press changes nothing locally, so the same claim goes out again until an update
    // replaces the entry.
    EXPECT_EQ(pressSends(4, 1, 11), Texts{"1801 u16:7 u32:11"});
    EXPECT_EQ(pressSends(4, 2, 13), Texts{}) << "claimed";
    EXPECT_FALSE(indicatorShown());
    ASSERT_TRUE(button(4, 3, 14));
    EXPECT_FALSE(button(4, 3, 14)->getIsTouchEnabled());
    // Calls the click handler directly, since the button is disabled: the state check in the
    // handler has to hold by itself.
    run([] { GetPrice::getAchieveButtonClick(14); });
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "not finished";
}

TEST_F(AwardPages, ItemRewardsShowTheItemsIconInEveryState) {
    // Registers both pictures, so that the row finds a file for the known item and one for the
    // unknown item.
    for (const char* p : {"item/3900101.jpg", "img/ItemTemp.png"}) host.resources().addVirtualFile(p);
    // Both entries are claimed. A claimed currency reward would show no icon, but an item's icon
    // stays. The ids lie above the signed 32-bit range, hence the u suffix.
    part<Achieve>(1801, 3, {{1, 11, 1, 1, 0, 0, 3900010001u}, {2, 12, 1, 1, 0, 0, 3999999999u}});
    auto icon = [this](int row, int id) {
        return std::dynamic_pointer_cast<ZUImage>(node("11003-4-" + std::to_string(row) + "-" + std::to_string(id) + "-3"));
    };
    ASSERT_TRUE(icon(0, 11) && icon(1, 12));
    EXPECT_EQ(icon(0, 11)->getFile(), host.resources().resolve("item/3900101.jpg").value_or("?"));
    EXPECT_EQ(icon(1, 12)->getFile(), host.resources().resolve("img/ItemTemp.png").value_or("?")) << "not in the item table";
    EXPECT_DOUBLE_EQ(icon(0, 11)->getScaleX(), 0.4);
}

TEST_F(AwardPages, BadRepliesChangeNothing) {
    part<Achieve>(1801, 4, {{1, 11, 0, 5}});
    // With the awards shown, a cut reply that switched the page would be noticed.
    showAwards();
    // A part that promises two records and carries one and a half.
    BodyBuilder cut;
    // Two records are promised, but the second ends after its group and id. The complete first
    // one, 21, must not be listed either, since a reply is applied as a whole or not at all.
    cut.u16(4).u8(2);
    record(cut, Achieve{2, 21, 0, 5});
    cut.u32(3).u32(31);
    reply(1801, cut);
    EXPECT_EQ(rows(4), std::vector<int>{11});
    EXPECT_TRUE(shows(1));
    // An update that ends after its id and group, before its state.
    reply(1801, BodyBuilder().u16(6).u8(1).u32(11).u32(1));
    EXPECT_EQ(rows(4), std::vector<int>{11});
    // The empty body lacks even a sub-action, and the title reply ends before its body is
    // complete.
    reply(1801, BodyBuilder());
    reply(1802, BodyBuilder().u16(8).u32(1));
    EXPECT_TRUE(shows(1)) << "a cut reply switches no list";
    // The last record's strings may be absent.
    reply(1801, BodyBuilder().u16(4).u8(1).u32(2).u32(21).u32(1).u32(1).u32(0).u32(5).u32(0).u32(0).u32(0).u32(0).u32(0));
    // The record stopped after its eleven numbers. Missing texts at the end do not make a reply
    // cut, so 21 is listed.
    EXPECT_EQ(rows(4), (std::vector<int>{11, 21}));
    // Any other sub-action reads nothing more and still shows and rebuilds the list.
    reply(1801, BodyBuilder().u16(7));
    EXPECT_EQ(rows(4), (std::vector<int>{11, 21}));
    EXPECT_TRUE(shows(4));
}

TEST_F(AwardPages, LoadingTwiceHandlesEachReplyOnce) {
    // The fixture has loaded the pages once already; this second call must find the host's entry
    // and register nothing.
    run([] { GetPrice::loadAwardPages(); });
    part<Achieve>(1801, 5, {{1, 11, 5, 5}});
    EXPECT_EQ(rows(4), std::vector<int>{11});
    EXPECT_EQ(ZUMessageCenter::getSingleton()->handlerCount(1801), 1u);
    EXPECT_EQ(ZUMessageCenter::getSingleton()->handlerCount(1802), 1u);
}

// The pages' entries are the hall module's: a layer made beside this one has none until its own
// hall loads, starts from none then, and what it keeps is not this layer's.
TEST_F(AwardPages, TheEntriesBelongToTheLayerOfTheirHall) {
    part<Achieve>(1801, 5, {{1, 11, 5, 5}});
    part<Title>(1802, 3, {{2, 0, 1, 1}});
    {
        // While this second host and layer are in use, awardPages answers for them: first null,
        // then a fresh state once their GetPrice module has run.
        Host other;
        Layer otherLayer(other);
        EXPECT_EQ(GetPrice::awardPages(), nullptr) << "no hall in the other layer yet";
        other.call([&] { ASSERT_TRUE(otherLayer.runModule("GetPrice")); });
        GetPrice::AwardPagesState* fresh = GetPrice::awardPages();
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(fresh->mAchieveInfo.empty());
        EXPECT_TRUE(fresh->mTitlePrice.empty());
        // Puts an entry into the other layer's list; it must not turn up in the first layer's list
        // below.
        fresh->mAchieveInfo.put(GetPrice::AchieveInfo{}, false);
    }
    // Fetched again after the inner block, because the answer depends on the layer that is current
    // at the call.
    const GetPrice::AwardPagesState* mine = GetPrice::awardPages();
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(mine->mAchieveInfo.size(), 1u);
    EXPECT_EQ(mine->mAchieveInfo[0].idAchieve, 11u);
    ASSERT_EQ(mine->mTitlePrice.size(), 1u);
    EXPECT_EQ(mine->mTitlePrice[0].idTitle, 2u);
    run([] { GetPrice::GetAchieveInit(); });
    EXPECT_EQ(rows(4), std::vector<int>{11});
}

TEST_F(AwardPages, TitlePartsSkipListedTitlesAndAwardsStandOnTop) {
    part<Title>(1802, 3, {{1, 0, 1, 1}, {2, 0, 1, 1}});
    // The listed title 1 stands in the middle of the part, so 5 and 6 show that reading goes on
    // after a skipped record.
    part<Title>(1802, 3, {{3, 0, 1, 1}, {4, 0, 1, 1}, {1, 0, 1, 1}, {5, 0, 1, 1}, {6, 0, 1, 1}});
    EXPECT_EQ(rows(3), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    part<Title>(1802, 3, {{3, 0, 1, 1}, {4, 0, 1, 1}});
    EXPECT_EQ(rows(3).size(), 6u);
    // As with achievements, sub-action 5 stacks its records on top in reverse: 7, 8, 9 become 9,
    // 8, 7.
    part<Title>(1802, 5, {{7, 0, 1, 1}, {8, 0, 1, 1}, {9, 0, 1, 1}});
    EXPECT_EQ(rows(3), (std::vector<int>{9, 8, 7, 1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(button(3, 0, 9));
    EXPECT_EQ(button(3, 0, 9)->getTitle(), L("str6124"));
    EXPECT_EQ(pressSends(3, 0, 9), Texts{"1802 u16:8 u32:9"});
}

// The same for titles: one taken out by an update is listed again by a later part, one its update
// names as next while it is listed is not listed twice.
TEST_F(AwardPages, TitlesAreListedByTheListAsItStandsAfterManyParts) {
    for (uint32_t id = 1; id <= 300; ++id) part<Title>(1802, 4, {{id, 0, 0, 5}});
    // A title update has no group: the title is found by its own id, and one more number follows
    // the progress.
    auto update = [this](uint32_t id, const Title& next) {
        BodyBuilder b;
        b.u16(6).u8(1).u32(id).u8(2).u32(5).u32(7).u8(1);
        record(b, next);
        reply(1802, b);
    };
    update(1, {400, 1, 0, 5});  // unfinished: at the end
    part<Title>(1802, 4, {{1, 0, 0, 5}, {400, 0, 0, 5}});
    std::vector<int> shown = rows(3);
    ASSERT_EQ(shown.size(), 301u);
    EXPECT_EQ(shown.front(), 2);
    EXPECT_EQ((std::vector<int>(shown.end() - 2, shown.end())), (std::vector<int>{400, 1})) << "taken out, so listed again";
    // Title 2 is taken out and its next one, 3, is listed already, so 300 rows remain. The part
    // then adds 2 at the end and skips 3, which makes 301 with 3 in front.
    update(2, {3, 0, 0, 5});  // listed already
    part<Title>(1802, 4, {{2, 0, 0, 5}, {3, 0, 0, 5}});
    shown = rows(3);
    ASSERT_EQ(shown.size(), 301u);
    EXPECT_EQ(shown.front(), 3);
    EXPECT_EQ(shown.back(), 2);
}

TEST_F(AwardPages, WearButtonsFollowTheHerosTitle) {
    // The worn title is matched by its name, so the names in the records below decide which button
    // offers to take it off.
    host.hero().setTitle("Brave");
    part<Title>(1802, 3, {{1, 0, 1, 1, "Brave"}, {2, 0, 1, 1, "Bold"}});
    part<Title>(1802, 4, {{3, 0, 0, 1}, {4, 2, 0, 1, "Next", "50 gold"}});
    ASSERT_TRUE(button(3, 0, 1));
    EXPECT_EQ(button(3, 0, 1)->getTitle(), L("str6029"));
    // The byte is 0 to take the worn title off and 1 to put one on; the title's id and its pre
    // follow.
    EXPECT_EQ(pressSends(3, 0, 1), Texts{"1802 u16:7 u8:0 u32:1 u32:0"});
    ASSERT_TRUE(button(3, 1, 2));
    EXPECT_EQ(button(3, 1, 2)->getTitle(), L("str6028"));
    EXPECT_EQ(pressSends(3, 1, 2), Texts{"1802 u16:7 u8:1 u32:2 u32:0"});
    ASSERT_TRUE(button(3, 2, 3));
    EXPECT_FALSE(button(3, 2, 3)->getIsVisible()) << "unfinished, nothing before it";
    // Title 4 is unfinished too, but its pre is 2, so its button is shown and the press sends that
    // pre as the second number.
    EXPECT_EQ(pressSends(3, 3, 4), Texts{"1802 u16:7 u8:1 u32:4 u32:2"});
    EXPECT_EQ(text("11003-3-3-6"), "50 gold");
    EXPECT_FALSE(node("11003-3-0-6")) << "no award text";
    // The host's refresh reads the worn title again.
    host.hero().setTitle("Bold");
    // Calls the host entry that loadAwardPages registered. No reply has come since the hero's
    // title changed, so the entry itself must redraw the buttons.
    call("GetPriceUpDateTitleNode");
    ASSERT_TRUE(button(3, 0, 1));
    EXPECT_EQ(button(3, 0, 1)->getTitle(), L("str6028"));
    ASSERT_TRUE(button(3, 1, 2));
    EXPECT_EQ(button(3, 1, 2)->getTitle(), L("str6029"));
}

TEST_F(AwardPages, TitleRowsAfterManyPartsFollowTheTitleWornWhenTheyArrive) {
    // The button's title (or that it is hidden) and the award text of every row.
    auto rowsRead = [this] {
        return rowTexts(3, [this](const std::string& row, const std::string& choice) {
            auto button = ZUTypeCast::castNodeToButton(node(choice));
            const std::string shown = !button ? "?" : button->getIsVisible() ? button->getTitle() : "hidden";
            return shown + " | " + (node(row + "-6") ? text(row + "-6") : "");
        });
    };
    const std::string wear = L("str6028"), takeOff = L("str6029"), claim = L("str6124");
    host.hero().setTitle("Brave");
    part<Title>(1802, 3, {{11, 0, 1, 1, "Brave"}, {12, 0, 1, 1, "Bold"}});
    part<Title>(1802, 4, {{13, 12, 0, 1, "Calm", "50 gold"}, {14, 0, 0, 1, "Deft"}});
    EXPECT_EQ(rowsRead(), (Texts{"11 " + takeOff + " | ", "12 " + wear + " | ", "13 " + wear + " | 50 gold", "14 hidden | "}));
    // Another title worn, no refresh from the host: the next part's rows and the earlier ones
    // show it alike.
    host.hero().setTitle("Bold");
    // The part adds just row 15, yet the buttons of 11 and 12 must swap: earlier rows follow the
    // title worn now as well.
    part<Title>(1802, 3, {{15, 0, 1, 1, "Eager"}});
    part<Title>(1802, 4, {{16, 15, 0, 1, "Fine", "a mount"}});
    EXPECT_EQ(rowsRead(), (Texts{"11 " + wear + " | ", "12 " + takeOff + " | ", "13 " + wear + " | 50 gold", "14 hidden | ",
                                 "15 " + wear + " | ", "16 " + wear + " | a mount"}));
    part<Title>(1802, 5, {{17, 0, 1, 1, "Grand"}});
    // 12 is listed already and keeps its row, so 18 is the one row this part adds.
    part<Title>(1802, 3, {{18, 0, 1, 1, "Hale"}, {12, 0, 1, 1, "Bold"}});
    EXPECT_EQ(rowsRead(), (Texts{"17 " + claim + " | ", "11 " + wear + " | ", "12 " + takeOff + " | ", "13 " + wear + " | 50 gold",
                                 "14 hidden | ", "15 " + wear + " | ", "16 " + wear + " | a mount", "18 " + wear + " | "}));
    // Grand on top pushed the earlier rows down by one, so 12 is pressed at place 2 and 11 at
    // place 1.
    EXPECT_EQ(pressSends(3, 2, 12), Texts{"1802 u16:7 u8:0 u32:12 u32:0"}) << "worn: the press takes it off";
    EXPECT_EQ(pressSends(3, 1, 11), Texts{"1802 u16:7 u8:1 u32:11 u32:0"});
}

TEST_F(AwardPages, TitleUpdatesAndTheLoginNotice) {
    part<Title>(1802, 4, {{1, 0, 0, 5}, {2, 0, 0, 5}, {3, 0, 0, 5}, {4, 0, 0, 5}});
    auto update = [this](uint32_t id, uint32_t flag, uint32_t num, const Title* next) {
        BodyBuilder b;
        b.u16(6).u8(1).u32(id).u8(flag).u32(num).u32(7).u8(next ? 1 : 0);
        if (next) record(b, *next);
        reply(1802, b);
    };
    // Unlike an achievement's progress, which moves its row to the end, a title's progress moves
    // it to the top.
    update(4, 0, 2, nullptr);  // to the top, also with flag 0
    EXPECT_EQ(rows(3), (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(text("11003-3-0-5"), "2/5");
    // The three next records differ in pre and progress: 11 names itself as pre and is finished,
    // 12 names another title and is finished, 13 is at 1 of 5.
    const Title held{11, 11, 5, 5}, claimable{12, 2, 5, 5}, unfinished{13, 3, 1, 5};
    update(1, 2, 5, &held);
    update(2, 2, 5, &claimable);
    update(3, 2, 5, &unfinished);
    // Each update takes its own title out. 11 goes on top, 12 goes on top of it, and 13 goes to
    // the end, with 4 left between them.
    EXPECT_EQ(rows(3), (std::vector<int>{12, 11, 4, 13}));
    ASSERT_TRUE(button(3, 0, 12));
    EXPECT_EQ(button(3, 0, 12)->getTitle(), L("str6124"));
    // Title 11 offers to be worn instead of claimed, and the request sends its own id again as the
    // pre.
    EXPECT_EQ(pressSends(3, 1, 11), Texts{"1802 u16:7 u8:1 u32:11 u32:11"}) << "held";
    update(99, 1, 5, nullptr);
    EXPECT_EQ(rows(3).size(), 4u);
    part<Achieve>(1801, 4, {{1, 11, 0, 5}});
    reply(1802, BodyBuilder().u16(9));
    EXPECT_EQ(rows(3), std::vector<int>{});
    // The notice arrived as a title message, so the achievement list is redrawn here before its
    // rows are read.
    run([] { GetPrice::GetAchieveInit(); });
    EXPECT_EQ(rows(4), std::vector<int>{}) << "the achievements went too";
    showAwards();
    // Sub-action 42 carries no body the page knows; it must still turn the hall from the awards to
    // the titles.
    reply(1802, BodyBuilder().u16(42));
    EXPECT_TRUE(shows(3)) << "every reply shows the title list, any sub-action";
}

}  // namespace
