/*
 * Opens the activity popup on a main screen built by the fixture and reads the result back from
 * the node tree by tag paths. Tests set up unlock records and pushed events, call showPopup, then
 * compare button tags, captions, sizes and messages. They also look into the activity list itself,
 * which the popup edits in place, so several tests open the popup twice to see what the first
 * opening left behind.
 */
#include "layer/hud/activity_popup.h"

#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/event/event.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/hud/dispatcher_fixture.h"
#include "tests/support/operating_events.h"

#include <algorithm>

namespace {

using Calls = std::vector<std::string>;
using Tags = std::vector<int>;

// Appending "-" and an entry's number gives the path of that entry's button.
constexpr const char* kPopup = "5918-5932-10111-5999";

// Fixture that pushes events, opens the popup and reads it back. The activity button must exist
// before a test starts, because the popup does nothing without it.
class ActivityPopup : public HudActionsTest {
protected:
    void SetUp() override {
        HudActionsTest::SetUp();
        buildWithActivityButton();
    }
    // An operating event as the server pushes it (its display flag is its kind).
    void event(int64_t key, int32_t photo, uint8_t kind = 0) {
        // Only the ordinary icon is registered below; a test that expects an alternative face has
        // to add that image itself.
        subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, operatingEvent(static_cast<uint32_t>(key), kind, photo));
        host.resources().addVirtualFile(hud::mainButtonImage(photo));
    }
    void showPopup() {
        run([] { showTopBtnByActivity(); });
    }
    NodePtr popup() const { return node(kPopup); }
    // Tags in child order, passing over children that are not icon buttons. Empty also when there
    // is no popup.
    Tags buttons() const {
        Tags out;
        if (auto p = popup())
            for (const auto& c : p->getChildren())
                if (std::dynamic_pointer_cast<BtnMainInterface>(c)) out.push_back(c->getTag());
        return out;
    }
    // An empty result can mean a missing button as well as one without captions, so a test
    // expecting none should first check that the button exists.
    std::vector<std::string> captions(int tag) const {
        std::vector<std::string> out;
        if (auto b = node(std::string(kPopup) + "-" + std::to_string(tag)))
            for (const auto& c : b->getChildren())
                if (auto label = ZUTypeCast::castNodeToLabel(c)) out.push_back(label->getString());
        return out;
    }
    // The live list the popup reads and edits, so tests can seed it as well as inspect it.
    std::vector<int64_t>& list() { return topBtnChildByActivity(); }
    // Counts occurrences, since the tests must tell an entry listed once from one listed twice.
    size_t listed(int64_t entry) { return static_cast<size_t>(std::count(list().begin(), list().end(), entry)); }
};

TEST_F(ActivityPopup, NothingRunningTellsSoAndAddsNothing) {
    showPopup();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(messages(), Calls{L("str3000")});
}

// The meet-fairy entry is opened first but expected second: buttons follow the activity list, not
// the order of opening. One entry fails on its picture number 0, another because it is not
// unlocked.
TEST_F(ActivityPopup, OneButtonPerRunningEntryInListOrder) {
    open(UNLOCK_TYPE_MEET_FAIRY, 5028);
    open(UNLOCK_TYPE_TYPE56, 5009);
    open(UNLOCK_TYPE_LOTTERY_DRAW, 0);                                    // no icon
    record(UNLOCK_TYPE_CELADON, 5008);  // a record, but closed
    showPopup();
    EXPECT_EQ(buttons(), (Tags{static_cast<int>(UNLOCK_TYPE_TYPE56), static_cast<int>(UNLOCK_TYPE_MEET_FAIRY)}));
    // A press goes to the activity routing.
    forget();
    // The module is loaded before the press so that the routed click can open its window, 9104.
    loadModules({"NewFairy"});
    press(std::string(kPopup) + "-" + std::to_string(UNLOCK_TYPE_MEET_FAIRY));
    EXPECT_EQ(stackTags(), std::vector<int>{9104});
}

// A record's count-down past the int range reaches its button as the largest int, not wrapped
// below 0 (no count-down at all).
TEST_F(ActivityPopup, ACountDownPastTheIntRangeIsTheLargestInt) {
    // One past the largest int, and the largest 32-bit value; plain conversion would make them
    // -2147483648 and -1.
    for (uint32_t seconds : {2147483648u, 4294967295u}) {
        SCOPED_TRACE(seconds);
        open(UNLOCK_TYPE_TYPE56, 5009);
        countDown(UNLOCK_TYPE_TYPE56, seconds);
        showPopup();
        auto button = std::dynamic_pointer_cast<BtnMainInterface>(node(std::string(kPopup) + "-" + std::to_string(UNLOCK_TYPE_TYPE56)));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->getSeconds(), 2147483647);
    }
}

TEST_F(ActivityPopup, OpeningItAgainReplacesTheOpenOne) {
    open(UNLOCK_TYPE_TYPE56, 5009);
    showPopup();
    showPopup();
    ASSERT_TRUE(node("5918-5932-10111"));
    // Counts the children with the popup's tag, because a lookup by path would not reveal a second
    // one.
    EXPECT_EQ(node("5918-5932-10111")->getChildrenByTag(5999).size(), 1u);
}

TEST_F(ActivityPopup, SizeAndRowsFollowTheCount) {
    const int64_t types[] = {UNLOCK_TYPE_TYPE56, UNLOCK_TYPE_TYPE57, UNLOCK_TYPE_TYPE58,
                             UNLOCK_TYPE_TYPE59, UNLOCK_TYPE_TYPE60, UNLOCK_TYPE_TYPE61};
    // Exactly a full row, the last count that still fits in one.
    for (int64_t t : std::span(types).first(5)) open(t, 5009);
    showPopup();
    // 55 * 5 + 15 = 290 wide and 50 * 1 + 45 = 95 high.
    EXPECT_EQ(popup()->getContentSize(), (ZUSize{SX(290), SX(95)}));
    open(types[5], 5009);
    showPopup();
    // The sixth entry makes the panel narrower, 55 * 5 = 275, as the extra 15 is added only up to
    // five; two rows give 50 * 2 + 45 = 145.
    EXPECT_EQ(popup()->getContentSize(), (ZUSize{SX(275), SX(145)}));
    // The sixth button starts the second row, at the left again.
    auto first = node(std::string(kPopup) + "-" + std::to_string(types[0]));
    ASSERT_TRUE(first);
    auto sixth = node(std::string(kPopup) + "-" + std::to_string(types[5]));
    ASSERT_TRUE(sixth);
    EXPECT_EQ(first->getPosition().x, sixth->getPosition().x);
    // Heights grow upwards, so the second row has the smaller y.
    EXPECT_LT(sixth->getPosition().y, first->getPosition().y);
    EXPECT_EQ(first->getPosition().y, SX(145) - SY(25));
}

TEST_F(ActivityPopup, EventsJoinTheListAndBringThePrivateActivityEntry) {
    // The edition's list starts with the private activity; the borrow-arrows event alone drops it.
    ASSERT_EQ(list().front(), UNLOCK_TYPE_PRIVATE_ACTIVITY);
    event(WONDERFULEVENT_TYPE_BORROW_ARROWS, 5010);
    showPopup();
    EXPECT_EQ(listed(UNLOCK_TYPE_PRIVATE_ACTIVITY), 0u);
    EXPECT_EQ(listed(WONDERFULEVENT_TYPE_BORROW_ARROWS), 0u);

    // An ordinary event now runs beside the borrow-arrows one, which is enough to bring the
    // private-activity entry back to the front.
    event(10040, 5022);
    showPopup();
    EXPECT_EQ(list().front(), UNLOCK_TYPE_PRIVATE_ACTIVITY);
    EXPECT_EQ(list().back(), 10040);
    // The private-activity entry is listed again but has no button: being in the list does not by
    // itself show an entry.
    EXPECT_EQ(buttons(), Tags{10040});
    EXPECT_TRUE(ringOn(std::string(kPopup) + "-10040"));  // events carry a ring
    // The event still runs at this second opening and must not be appended again.
    showPopup();
    EXPECT_EQ(listed(10040), 1u);
}

// With another entry in front, removing the first element would take the wing shop instead; the
// test expects that one to stay and be shown.
TEST_F(ActivityPopup, ThePrivateActivityEntryIsDroppedByItsValue) {
    list().insert(list().begin(), UNLOCK_TYPE_WING_SHOP);  // the private entry no longer first
    open(UNLOCK_TYPE_WING_SHOP, 5009);
    showPopup();
    EXPECT_EQ(listed(UNLOCK_TYPE_PRIVATE_ACTIVITY), 0u);
    EXPECT_EQ(list().front(), UNLOCK_TYPE_WING_SHOP);
    EXPECT_EQ(buttons(), Tags{static_cast<int>(UNLOCK_TYPE_WING_SHOP)});
}

// The first two events are the two ends of the hidden range, both inclusive. The explain event is
// kept out by the merge itself, so it is not even listed.
TEST_F(ActivityPopup, EventsInTheHiddenRangeAreListedOnceAndNeverShown) {
    event(WONDERFULEVENT_TYPE_ELITE, 5010);
    event(WONDERFULEVENT_TYPE_MOODS_ACTIVE, 5010);
    event(WONDERFULEVENT_TYPE_EXPLAIN, 5010);
    showPopup();
    // The second opening is the one that could duplicate the keys.
    showPopup();
    EXPECT_EQ(listed(WONDERFULEVENT_TYPE_ELITE), 1u);
    EXPECT_EQ(listed(WONDERFULEVENT_TYPE_MOODS_ACTIVE), 1u);
    EXPECT_EQ(listed(WONDERFULEVENT_TYPE_EXPLAIN), 0u);
    EXPECT_EQ(popup(), nullptr);  // nothing shown
}

TEST_F(ActivityPopup, FacesAndCaptionsByState) {
    host.text().set("str20016", "Revel draw");
    host.text().set("str6208", "Taken");
    host.text().set("str6290", "Kind one_Kind two_Kind three");
    open(UNLOCK_TYPE_LOTTERY_DRAW, 5022, 2);  // done: the alternative face and the status caption
    open(UNLOCK_TYPE_TYPE56, 5004, 2);       // 5004 keeps its ordinary face
    // The alternative face of picture 5022 is the picture number followed by 1.
    host.resources().addVirtualFile("MainInterfaceImg/50221.png");
    event(10030, 5010, 3);                   // an event of kind 3: the third piece of "str6290"
    showPopup();
    auto draw = std::dynamic_pointer_cast<BtnMainInterface>(node(std::string(kPopup) + "-" + std::to_string(UNLOCK_TYPE_LOTTERY_DRAW)));
    auto privilege = std::dynamic_pointer_cast<BtnMainInterface>(node(std::string(kPopup) + "-" + std::to_string(UNLOCK_TYPE_TYPE56)));
    ASSERT_NE(draw, nullptr);
    ASSERT_NE(privilege, nullptr);
    EXPECT_EQ(draw->getBackgroundImage(), "MainInterfaceImg/50221.png");
    EXPECT_EQ(privilege->getBackgroundImage(), "MainInterfaceImg/5004.png");
    // The status caption comes first because it is hung before the name; "Taken" belongs to
    // picture 5022.
    EXPECT_EQ(captions(UNLOCK_TYPE_LOTTERY_DRAW), (std::vector<std::string>{"Taken", "Revel draw"}));
    // Neither caption table has a row for this entry or for picture 5004, so byFlag 2 adds nothing
    // here.
    EXPECT_EQ(captions(UNLOCK_TYPE_TYPE56), std::vector<std::string>{});
    // Picture 5010 also has a status caption, but that one is reserved for byFlag 2.
    EXPECT_EQ(captions(10030), std::vector<std::string>{"Kind three"});
}

TEST_F(ActivityPopup, WithoutTheActivityButtonNothingHappens) {
    run([] { getNodeByIdlistAndParent("5932")->removeChildByTag(MAINBTN_ACTIVITY); });
    open(UNLOCK_TYPE_TYPE56, 5009);
    // Taken after the button is removed, so that only what showPopup does could make a difference.
    const Tags topBar = tagsAt("5918-5932");
    showPopup();
    EXPECT_EQ(messages(), Calls{});
    EXPECT_EQ(tagsAt("5918-5932"), topBar) << "nothing is put on the top bar";
    EXPECT_EQ(node("5999"), nullptr) << "nor on the UI root";
}

}  // namespace
