/*
 * Drives the timed-event window 4302 through its messages and its nodes. The today helper sends a
 * complete one-part list, after which the tests select a row, press the pane's buttons and compare
 * the requests sent, the messages shown and the window stack. Nodes are addressed by tags joined
 * with dashes: the rows hang in 4302-1-6, the pane beside them in 4302-1-5-1. A call of
 * sentNumbers hands out what was sent since the last one, so a bare call empties the record before
 * the step under test.
 */
#include "layer/event/event_fixture.h"
#include "tests/support/case_version.h"

#include "host/host.h"
#include "host/kit/widgets.h"
#include "host/sys/text.h"

namespace {

// The helpers give an empty value when a node is missing, so a failed lookup shows up as a
// mismatch in the comparison rather than as a crash.
class TimedEvents : public EventTest {
protected:
    // Today's events in one last part: kind, name, time, description each.
    void today(const std::vector<std::tuple<uint32_t, std::string, std::string, std::string>>& rows) {
        // The count goes out as one byte, so a list made here can hold at most 255 rows.
        BodyBuilder b;
        b.u8(static_cast<uint32_t>(rows.size()));
        for (const auto& [kind, name, t, d] : rows) b.u32(kind).str(name).str(t).str(d);
        todayPart(true, b);
    }
    // Row tags tell which events got a row: the overview row has tag 1, and the event at position
    // n, counted from 1, has n + 1. A missing list gives an empty vector, just like a list without
    // rows.
    std::vector<int> rowTags() {
        std::vector<int> out;
        if (auto list = ZUTypeCast::castNodeToListBox(node("4302-1-6")))
            for (int i = 0; i < list->itemCount(); ++i) out.push_back(list->getItemAtIndex(i)->getTag());
        return out;
    }
    std::string paneText() {
        auto box = ZUTypeCast::as<ZUTextBox>(node("4302-1-5-1-5"));
        return box ? box->getText() : "";
    }
    // The overview row appears only when this record is set, and the record's name becomes the
    // pane's title. With it the first event stands at list index 1, without it at index 0.
    void privateActivityRecord(int32_t photo) {
        UnlockInfo r;
        r.usType = UNLOCK_TYPE_PRIVATE_ACTIVITY;
        r.nPhoto = photo;
        r.szName = "Today";
        map().setUnlockInfo(r);
    }
};

TEST_F(TimedEvents, AnEmptyListShowsTheOverviewRowAndPaneOnly) {
    privateActivityRecord(5010);
    today({});
    EXPECT_EQ(stackTags(), std::vector<int>{4302});
    EXPECT_EQ(rowTags(), std::vector<int>{1});
    EXPECT_EQ(text("4302-1-5-1-4"), "Today");
    ASSERT_TRUE(node("4302-1-5-1-6"));
    EXPECT_FALSE(node("4302-1-5-1-6")->getIsVisible()) << "no go-to on the overview";
    ASSERT_NE(ZUTypeCast::as<ZUTextBox>(node("4302-1-5-1-10")), nullptr);
}

TEST_F(TimedEvents, RowsKeepTheirPositionPastTheBorrowedArrowsAndRankingsAskTheirStanding) {
    // One text can hold several pieces split by underscores: str6287 supplies both Details: and
    // Time:, str6300 the numerals I, II and III.
    host.text().set("str6287", "Details:_Time:");
    host.text().set("str6300", "I_II_III");
    host.text().set("str6288", "No. ");
    today({{S_WONDERFULEVENT_TYPE_LOGIN, "Login", "May", "come daily"},
           {S_WONDERFULEVENT_TYPE_BORROW_ARROWS, "Arrows", "June", "x"},
           {S_WONDERFULEVENT_TYPE_RECHARGE_RANK, "Top up", "", "rank high"}});
    // Three events would give tags 2, 3 and 4. The borrowed arrows at position 2 get no row, and
    // the ranking behind them keeps tag 4 instead of moving up to 3.
    EXPECT_EQ(rowTags(), (std::vector<int>{2, 4})) << "no private-activity record: no overview row";
    ASSERT_TRUE(ZUTypeCast::as<ZUTextBox>(node("4302-1-5-1-10")));
    EXPECT_EQ(ZUTypeCast::as<ZUTextBox>(node("4302-1-5-1-10"))->getText(),
              "*6No. I: Login_Time:_May_*6No. II: Arrows_Time:_June_*6No. III: Top up_Time:__")
        << "the overview names the borrowed arrows too";
    sentNumbers();
    // The index counts rows as they stand in the list, not tags: 1 is the second visible row, the
    // one tagged 4.
    select("4302-1-6", 1);
    EXPECT_EQ(text("4302-1-5-1-4"), "Top up");
    // The ranking came with an empty time, so two underscores meet after Time: with nothing
    // between them.
    EXPECT_EQ(paneText(), "*6Time:__*6Details:_rank high_");
    EXPECT_FALSE(indicatorShown()) << "the standing query waits for nothing";
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:1 u8:" + std::to_string(S_WONDERFULEVENT_TYPE_RECHARGE_RANK)});
    select("4302-1-6", 0);
    EXPECT_EQ(sentNumbers(), Texts{}) << "the login event asks nothing";
    EXPECT_NE(node("4302-1-5-1-" + std::to_string(10000 + S_WONDERFULEVENT_TYPE_LOGIN)), nullptr);
}

// The prayer event's go-to takes the list away, also from under a window another module pushed
// over it, and asks for the prayer.
TEST_F(TimedEvents, ThePrayersGoToClosesTheListAndAsksForThePrayer) {
    for (bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "covered" : "on top");
        today({{S_WONDERFULEVENT_TYPE_PRAYACTIVE, "Prayer", "May", "p"}});
        select("4302-1-6", 0);
        sentNumbers();
        // Window 4000 now lies on top, so the go-to has to take 4302 out from beneath it; popping
        // the top of the stack would remove the wrong window.
        if (covered) pushWindowOf(4000);
        press("4302-1-5-1-10044");
        EXPECT_EQ(sentNumbers(), Texts{"1622 u16:46"});
        EXPECT_EQ(stackTags(), covered ? std::vector<int>{4000} : std::vector<int>{});
        // Clears the stack for the next pass, as a leftover window would spoil its stack check.
        run([] { removeAllWindwoController(); });
    }
}

TEST_F(TimedEvents, AListWhileAWindowOfTheTagStandsIsDropped) {
    today({{S_WONDERFULEVENT_TYPE_LOGIN, "Login", "May", "a"}});
    today({{S_WONDERFULEVENT_TYPE_SALARY, "Salary", "May", "b"}, {S_WONDERFULEVENT_TYPE_LOGIN, "Login", "May", "a"}});
    // Had the second list been taken, there would be tags 2 and 3 here and two events in the
    // stored data.
    EXPECT_EQ(rowTags(), std::vector<int>{2});
    EXPECT_EQ(layerModule<NewActivityWnd>()->m_allActivityDataList->size(), 1u);
    // Tag 4 closes the window, and the stored list goes with it: the pointer is null afterwards,
    // not merely an empty list.
    press("4302-1-4");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_FALSE(layerModule<NewActivityWnd>()->m_allActivityDataList) << "the close forgets the list";
}

TEST_F(TimedEvents, ThePanesButtonsAndTheirRequests) {
    map().setUnlocked(UNLOCK_TYPE_CELADON, true);
    // There is no private-activity record, so the six events sit at list indexes 0 to 5 in this
    // order, which the select calls below rely on.
    today({{S_WONDERFULEVENT_TYPE_PVP_WIN, "Warlords", "May", "a"},
           {S_WONDERFULEVENT_TYPE_RMB_KNOCK, "Vases", "May", "b"},
           {S_WONDERFULEVENT_TYPE_PERRMB, "Tiers", "May", "c"},
           {S_WONDERFULEVENT_TYPE_BUYTIMELIMIT, "Offers", "May", "d"},
           {S_WONDERFULEVENT_TYPE_CURRENCY8_RANK, "Honour", "May", "e"},
           {S_WONDERFULEVENT_TYPE_EQUIPUP, "Strengthen", "May", "f"}});
    // Under this path the pane holds the go-to, tagged 10000 plus the kind, and for some kinds a
    // second button tagged 1000 plus the kind. Both belong to the selected row, so each press
    // needs its select first.
    const std::string pane = "4302-1-5-1-";
    select("4302-1-6", 0);
    press(pane + std::to_string(1000 + S_WONDERFULEVENT_TYPE_PVP_WIN));
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:6 u8:" + std::to_string(S_WONDERFULEVENT_TYPE_PVP_WIN)});
    press(pane + std::to_string(10000 + S_WONDERFULEVENT_TYPE_PVP_WIN));
    EXPECT_EQ(sentNumbers(), Texts{"1627 u16:1"}) << "the warlords' contest asks its status";

    select("4302-1-6", 1);
    // The go-to is built for this kind too, only hidden, so the test first asks for the node and
    // then for its visibility.
    ASSERT_TRUE(node(pane + std::to_string(10000 + S_WONDERFULEVENT_TYPE_RMB_KNOCK)));
    EXPECT_FALSE(node(pane + std::to_string(10000 + S_WONDERFULEVENT_TYPE_RMB_KNOCK))->getIsVisible());
    press(pane + std::to_string(1000 + S_WONDERFULEVENT_TYPE_RMB_KNOCK));
    EXPECT_EQ(sentNumbers(), Texts{"1182 u16:25"});

    select("4302-1-6", 2);
    press(pane + std::to_string(10000 + S_WONDERFULEVENT_TYPE_PERRMB));
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:1 u8:" + std::to_string(S_WONDERFULEVENT_TYPE_PERRMB)}) << "not the payment";
    EXPECT_EQ(payCalls(), Texts{});

    // Messages pile up across steps, so they are cleared here to let the empty check below speak
    // for the offers' go-to alone.
    host.messagesShown().clear();
    select("4302-1-6", 3);
    sentNumbers();
    press(pane + std::to_string(10000 + S_WONDERFULEVENT_TYPE_BUYTIMELIMIT));
    EXPECT_EQ(host.messagesShown(), Texts{}) << "a closed gate says nothing here";
    EXPECT_EQ(sentNumbers(), Texts{}) << "nor asks the special-offer mall";
    EXPECT_EQ(stackTags(), std::vector<int>{4302});

    select("4302-1-6", 4);
    sentNumbers();
    // The button node exists for this kind as well; pressing it has to leave the requests, the
    // stack and the messages untouched.
    press(pane + std::to_string(10000 + S_WONDERFULEVENT_TYPE_CURRENCY8_RANK));
    EXPECT_EQ(sentNumbers(), Texts{}) << "a kind without a go-to";
    EXPECT_EQ(stackTags(), std::vector<int>{4302});
    EXPECT_EQ(host.messagesShown(), Texts{});

    select("4302-1-6", 5);
    press(pane + "10030");
    // The stack reads from bottom to top: 12014 was pushed over 4302.
    EXPECT_EQ(stackTags(), (std::vector<int>{4302, 12014})) << "10030 is the mall; the list stays beneath";
}

// An event kind at or past the int's end still draws its pane (no claim button is made for it)
// and its go-to, pressed, does nothing.
TEST_F(TimedEvents, AKindAtTheIntsEndDrawsItsPaneAndItsGoToDoesNothing) {
    // These are the largest int, the first value past it and the largest uint32.
    for (uint32_t kind : {2147483647u, 2147483648u, 4294967295u}) {
        SCOPED_TRACE(kind);
        today({{kind, "Far", "May", "z"}});
        select("4302-1-6", 0);
        EXPECT_EQ(text("4302-1-5-1-4"), "Far");
        sentNumbers();
        std::shared_ptr<ZUButton> goTo;
        ASSERT_TRUE(node("4302-1-5-1"));
        // The sum is made in 64 bits and then narrowed to the int a tag is: 2147483647 becomes
        // -2147473649, and 4294967295 wraps round to 9999. A negative tag does not fit a path
        // joined with dashes, so the pane's children are searched instead.
        for (const NodePtr& c : node("4302-1-5-1")->getChildren())
            if (auto b = ZUTypeCast::castNodeToButton(c); b && b->getTag() == static_cast<int>(int64_t{kind} + 10000)) goTo = b;
        ASSERT_TRUE(goTo);
        // The lambda holds its own reference, so the button lives through the click even if a
        // handler takes the pane down.
        run([goTo] { goTo->click(); });
        EXPECT_EQ(sentNumbers(), Texts{});
        EXPECT_EQ(stackTags(), std::vector<int>{4302});
        // Closes the window, since the next kind's list would be dropped while this one stands.
        press("4302-1-4");
    }
}

// The further pane nothing shows: the host's caller takes it as built, its panel framed by the
// client version (a tip frame below 339, a round one from 339 on).
class FurtherPane : public TimedEvents, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The first of the pair is the version the client reports, the second the frame type expected
    // for it.
    int clientVersion() const override { return GetParam().first; }
};

TEST_P(FurtherPane, GoesToTheHostsCallerWithItsFrameByVersion) {
    // The entry hands its node over through LuaReCall and not as a return value, so the node is
    // fetched from there right after the call.
    call("NewActivityWnd1.initControl");
    const NodePtr pane = LuaReCall::getSingleton()->getNode();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "nothing shows it";
    EXPECT_EQ(pane->getTag(), 1);
    EXPECT_EQ(pane->getContentSize(), (ZUSize{300, 270}));
    auto panel = ZUTypeCast::as<ZUDragNode>(pane->getChildByTag(2));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), (ZUSize{280, 190}));
    EXPECT_EQ(panel->getFrameType(), GetParam().second);
    for (int ornament : {3, 4}) {
        auto image = ZUTypeCast::as<ZUImage>(panel->getChildByTag(ornament));
        ASSERT_NE(image, nullptr) << ornament;
        EXPECT_EQ(image->getFile(), RES("2.0/img/new01067.png"));
    }
    EXPECT_NE(ZUTypeCast::as<ZULabel>(panel->getChildByTag(5)), nullptr) << "the name";
    auto button = ZUTypeCast::as<ZUButton>(panel->getChildByTag(6));
    ASSERT_NE(button, nullptr);
    // No text was set for this key, so the key itself comes back as the title.
    EXPECT_EQ(button->getTitle(), "str3356");
    for (int slot = 11; slot <= 15; ++slot) {
        auto b = ZUTypeCast::as<ZUButton>(panel->getChildByTag(slot));
        ASSERT_NE(b, nullptr) << slot;
        EXPECT_EQ(b->getContentSize(), (ZUSize{46, 46}));
        EXPECT_EQ(b->getBackgroundImage(), RES("img/new00002.png"));
    }
    EXPECT_EQ(panel->getChildByTag(16), nullptr) << "five slots";
    EXPECT_NE(ZUTypeCast::as<ZUTextBox>(panel->getChildByTag(7)), nullptr);
    EXPECT_NE(ZUTypeCast::as<ZUTextBox>(panel->getChildByTag(8)), nullptr);
}

// 338 and 339 sit on either side of the change, and 400 shows that it holds for a later client.
// The int{...} makes each one a pair of ints, the parameter type, instead of a pair with an enum.
INSTANTIATE_TEST_SUITE_P(ByClientVersion, FurtherPane,
                         ::testing::Values(std::pair{338, int{ZUDragNode::EnumFrameTypeTip2}},
                                           std::pair{339, int{ZUDragNode::EnumFrameTypeRound}},
                                           std::pair{400, int{ZUDragNode::EnumFrameTypeRound}}));

// The list's rows: a tip frame from client version 340, a round one below; the wing ranking's
// go-to shows the notice up to 325.
struct TimedGateCase {
    int version;
    int rowFrame;
    // Messages expected after the wing ranking's go-to is pressed; empty when no notice is due.
    Texts wingShown;
};
// Lets GoogleTest name a failing case by its version; without it the struct would be printed as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const TimedGateCase& c) { return os << "client " << c.version; }

using TimedEventsAtVersion = AtCaseVersion<TimedEvents, TimedGateCase>;
TEST_P(TimedEventsAtVersion, RowFramesAndTheWingRankingByVersion) {
    privateActivityRecord(5010);
    today({{S_WONDERFULEVENT_TYPE_WINGRANK, "Wings", "May", "w"}});
    auto list = ZUTypeCast::castNodeToListBox(node("4302-1-6"));
    ASSERT_NE(list, nullptr);
    // With the record set, item 0 is the overview row, so it is that row's frame that is compared;
    // the wings follow at index 1.
    auto row = ZUTypeCast::as<ZUDragNode>(list->getItemAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getFrameType(), GetParam().rowFrame);
    select("4302-1-6", 1);
    sentNumbers();
    host.messagesShown().clear();
    press("4302-1-5-1-10068");
    EXPECT_EQ(host.messagesShown(), GetParam().wingShown);
}
constexpr int kTip = ZUDragNode::EnumFrameTypeTip2, kRound = ZUDragNode::EnumFrameTypeRound;
// Two limits are straddled: 325 and 326 for the notice, 339 and 340 for the row frame. The frame
// rule runs opposite to that of the further pane, which turns round at 339 while the rows turn to
// the tip frame at 340.
INSTANTIATE_TEST_SUITE_P(Versions, TimedEventsAtVersion,
                         ::testing::Values(TimedGateCase{325, kRound, {"str6301"}}, TimedGateCase{326, kRound, {}},
                                           TimedGateCase{339, kRound, {}}, TimedGateCase{340, kTip, {}},
                                           TimedGateCase{341, kTip, {}}));

// The pane chooser nothing calls, reached by name: type 1 the overview, type 2 the row's event.
TEST_F(TimedEvents, ThePaneChooserByNameShowsTheOverviewOrTheRowsEvent) {
    privateActivityRecord(5010);
    today({{S_WONDERFULEVENT_TYPE_LOGIN, "Login", "May", "a"}, {S_WONDERFULEVENT_TYPE_SALARY, "Salary", "June", "b"}});
    // The chooser takes its arguments from LuaReCall: uID is the type, nID the row's tag. Tag 3 is
    // the second event, Salary, because tag 1 belongs to the overview.
    LuaReCall& rc = *LuaReCall::getSingleton();
    rc.setnID(3);
    rc.setuID(2);
    call("NewActivityWnd_setDataToRightWndOfType");
    EXPECT_EQ(text("4302-1-5-1-4"), "Salary");
    EXPECT_EQ(node("4302-1-5-1-10"), nullptr);
    // nID still holds 3, yet the overview is shown, so the row plays no part for type 1.
    rc.setuID(1);
    call("NewActivityWnd_setDataToRightWndOfType");
    EXPECT_EQ(text("4302-1-5-1-4"), "Today");
    EXPECT_NE(node("4302-1-5-1-10"), nullptr) << "the overview's own text box";
    // The rows end at tag 3, so 9 names no event and the pane is left as it was.
    rc.setnID(9);
    rc.setuID(2);
    call("NewActivityWnd_setDataToRightWndOfType");
    EXPECT_EQ(text("4302-1-5-1-4"), "Today") << "a row without an event shows nothing new";
}

}  // namespace
