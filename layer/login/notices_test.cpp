/*
 * Drives the notices module through simulated server replies and checks the windows that result,
 * the messages sent and the state left behind. The fixture's helpers build one reply for each
 * sub-action, and the tests read the outcome from the window stack, from nodes found by tag path
 * and from the messages taken since the last look. A notice text shows nothing by itself, so a
 * test delivers its texts first and then an event notice to open the window. Two parameterised
 * suites walk the client versions on both sides of each gate, one for opening and one for closing.
 */
#include "layer/login/notices.h"

#include "layer/dungeon/dungeon.h"
#include "host/game/battle_message.h"
#include "host/game/table_parser.h"
#include "layer/guide/guide.h"
#include "layer/login/settings_files.h"
#include "layer/login/welcome.h"
#include "layer/recharge/recharge.h"
#include "layer/treasurehunt/treasurehunt.h"
#include "layer/contest/contest.h"
#include "tests/support/startup_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// One event row in the order its fields go on the wire: `time` fills the record's szDescribe.
struct EventEntry {
    uint32_t unlock;
    uint32_t photo;
    std::string name;
    std::string time;
};

class NoticesTest : public StartupTest {
protected:
    // Version 400 lies above all the gates tested here, so the newest behaviour applies unless a
    // test names a version. At level 20 no welcome window opens; tests that want one lower the
    // level to 1 afterwards.
    void loadNotices(int clientVersion = 400) {
        host.hero().setLevel(20);
        load({"FirstLoginVeiw", "Announcement", "numberOne", "ChargeFirst"}, clientVersion);
    }
    void notice(uint32_t version, const std::string& text) {
        reply(_MSG_SYSTEM_NOTICE, BodyBuilder().u8(SYSTEMNOTICE_NOTICE_INFO).u32(version).str(text));
    }
    void events(const std::vector<EventEntry>& entries) {
        BodyBuilder b;
        // The amount goes out as one byte, so a list given here must stay below 256 entries.
        b.u8(SYSTEMNOTICE_EVEVTCALENDAR_INFO).u8(static_cast<uint32_t>(entries.size()));
        for (const EventEntry& e : entries) b.u32(e.unlock).u32(e.photo).str(e.name).str(e.time);
        reply(_MSG_SYSTEM_NOTICE, b);
    }
    void history(bool last, const std::vector<uint32_t>& versions) {
        BodyBuilder b;
        // Only the closing sub-action makes the module open the history window; parts sent with
        // `last` false just add records.
        b.u8(last ? SYSTEMNOTICE_HISTORY_INFOEND : SYSTEMNOTICE_HISTORY_INFO).u8(static_cast<uint32_t>(versions.size()));
        for (uint32_t v : versions) b.u32(v);
        reply(_MSG_SYSTEM_NOTICE, b);
    }
    std::shared_ptr<ZUListBox> list(const std::string& path) { return ZUTypeCast::castNodeToListBox(node(path)); }
    // The tags of the history window's rows, in order.
    std::vector<int> historyRows() {
        std::vector<int> tags;
        // Without a history window the result is empty, the same as for a window with no rows, so
        // tests check the stack as well.
        if (auto l = list("7004-1-3"))
            for (int i = 0; i < l->itemCount(); ++i) tags.push_back(l->getItemAtIndex(i)->getTag());
        return tags;
    }
};

TEST_F(NoticesTest, NoticeTextsWaitForTheEventNoticeWhichOpensTheWindow) {
    loadNotices();
    notice(1, "Patch 1_");
    notice(2, "Patch 2");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    events({{UNLOCK_TYPE_MAIL, 5000, "Boss", "20:00"}, {UNLOCK_TYPE_RANK, 5002, "Race", "21:00"}});
    EXPECT_EQ(stackTags(), std::vector<int>{kNoticesWndTag});
    // The texts are joined in arrival order with nothing put between them: the underscore comes
    // from the first text itself.
    EXPECT_EQ(text("7002-6"), "Patch 1_Patch 2");
    ASSERT_TRUE(list("7002-9"));
    EXPECT_EQ(list("7002-9")->itemCount(), 2);
    // The path runs through the list, the row's index from 0, a node tagged 1 and the button
    // tagged with the unlock type, so this is the second row.
    EXPECT_TRUE(node("7002-9-1-1-" + std::to_string(UNLOCK_TYPE_RANK))) << "the row's button bears its type";
    EXPECT_EQ(tryPress("7002-9-0-1-" + std::to_string(UNLOCK_TYPE_MAIL)), "");
    // The stack is listed from the bottom up. Only the front is compared, because the pressed
    // event may put its own screen on top.
    EXPECT_EQ(stackTags().front(), kNoticesWndTag) << "a press does not close the notices";
}

TEST_F(NoticesTest, AnEmptyEventNoticeStillOpensTheWindow) {
    loadNotices();
    events({});
    EXPECT_EQ(stackTags(), std::vector<int>{kNoticesWndTag});
    // The list must exist even for an amount of 0; it merely has no rows.
    EXPECT_EQ(list("7002-9")->itemCount(), 0);
}

TEST_F(NoticesTest, ASecondEventNoticeListsTheFirstOnesEventsAgain) {
    loadNotices();
    events({{1, 5000, "First", ""}});
    notice(3, "Later");
    // Two events against the first notice's one, so the row count alone tells which record is
    // listed: 1 means the first. The notice text, by contrast, does follow the later delivery.
    events({{2, 5000, "Second", ""}, {3, 5000, "Third", ""}});
    EXPECT_EQ(stackTags(), std::vector<int>{kNoticesWndTag}) << "no second window";
    EXPECT_EQ(list("7002-9")->itemCount(), 1);
    EXPECT_TRUE(node("7002-9-0-1-1"));
    EXPECT_EQ(text("7002-6"), "Later");
}

TEST_F(NoticesTest, AWelcomeWindowOpensBeneathTheNotices) {
    loadNotices();
    // Level 1 makes the welcome check open its window. It must run before the notices open, or the
    // order in the stack would be reversed.
    host.hero().setLevel(1);
    events({});
    EXPECT_EQ(stackTags(), (std::vector<int>{kWelcomeWndTag, kNoticesWndTag}));
}

// A client version and a scene, with the expected answer: `opens` covers the notices window and
// the welcome check together, since the same gates hold back both.
struct GateCase {
    const char* name;
    int version;
    int sceneTag;
    bool pvp;
    bool opens;
};

class NoticesGates : public NoticesTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(NoticesGates, TheAutomaticOpeningAndItsWelcomeCheckWaitForTheMapScene) {
    const GateCase& c = GetParam();
    loadNotices(c.version);
    // With a hero for whom the welcome window would open, a closed gate shows in two ways: neither
    // window appears and the welcome state stays untouched.
    host.hero().setLevel(1);
    host.runningScene()->setTag(c.sceneTag);
    host.mapInfo().setIsPvpMap(c.pvp);
    events({});
    if (c.opens) {
        EXPECT_EQ(stackTags(), (std::vector<int>{kWelcomeWndTag, kNoticesWndTag}));
    } else {
        EXPECT_EQ(stackTags(), std::vector<int>{});
        EXPECT_FALSE(FirstLoginVeiw_getIsClose()) << "no welcome check ran";
    }
}

// The values sit on the edges of the gates. Scene tag 3 still opens at 339 and no longer at 340; a
// PvP map still opens at 364 and no longer at 365. The first case is the one that passes both
// gates at a new version.
INSTANTIATE_TEST_SUITE_P(Gates, NoticesGates,
                         ::testing::Values(GateCase{"MapScene", 400, 2, false, true},
                                           GateCase{"OtherScene", 400, 3, false, false},
                                           GateCase{"OtherSceneBefore340", 339, 3, false, true},
                                           GateCase{"OtherSceneAt340", 340, 3, false, false},
                                           GateCase{"OtherSceneAt341", 341, 3, false, false},
                                           GateCase{"PvpMap", 400, 2, true, false},
                                           GateCase{"PvpMapBefore365", 364, 2, true, true},
                                           GateCase{"PvpMapAt365", 365, 2, true, false},
                                           GateCase{"PvpMapAt366", 366, 2, true, false}),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(NoticesTest, OnDemandTheWindowOpensEmptyAndAsksForTheCurrentNotices) {
    loadNotices();
    // Held before the request, so that the final text can show whether opening on demand dropped
    // it: "OldNew" would mean it did not.
    notice(1, "Old");
    host.call([] { showAnnouncementWnd(); });
    EXPECT_EQ(stackTags(), std::vector<int>{kNoticesWndTag});
    // Version 0 asks for the current notices. The window already stands at this point, before any
    // reply.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_SYSTEM_NOTICE u8:SYSTEMNOTICE_NOTICE_INFO u32:0"});
    EXPECT_TRUE(indicatorShown());
    notice(5, "New");
    events({});
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(text("7002-6"), "New") << "the notices held before were dropped";
}

// ---- history

TEST_F(NoticesTest, ANewHistoryDeliveryReplacesTheOpenHistoryWindow) {
    loadNotices();
    // A part that is not the last only stores its versions, so the stack is still empty after it.
    history(false, {10, 11});
    EXPECT_EQ(stackTags(), std::vector<int>{});
    history(true, {12});
    EXPECT_EQ(stackTags(), std::vector<int>{kNoticeHistoryWndTag});
    EXPECT_EQ(historyRows(), (std::vector<int>{10, 11, 12}));

    history(false, {20});
    history(true, {21});
    EXPECT_EQ(stackTags(), std::vector<int>{kNoticeHistoryWndTag}) << "one history window";
    EXPECT_EQ(historyRows(), (std::vector<int>{10, 11, 12, 20, 21})) << "both deliveries, in arrival order";
}

TEST_F(NoticesTest, PickingAVersionAsksForItsNoticesAndClosesTheHistory) {
    loadNotices();
    notice(1, "Current");
    history(true, {30, 31});
    // Empties the record of sent messages, so that the next check sees only the pick's request.
    takeSent();
    // Indexes count from 0: item 1 of the rows 30, 31 is version 31.
    select("7004-1-3", 1);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_SYSTEM_NOTICE u8:SYSTEMNOTICE_NOTICE_INFO u32:31"});
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{});
    notice(31, "Version 31");
    events({});
    EXPECT_EQ(text("7002-6"), "Version 31");
    history(true, {40});
    EXPECT_EQ(historyRows(), (std::vector<int>{30, 31, 40})) << "a pick forgets no history";
    takeSent();
    // Item 2 is version 40 only because the rows of the earlier delivery come first; counted
    // within the new delivery alone it would not exist.
    select("7004-1-3", 2);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_SYSTEM_NOTICE u8:SYSTEMNOTICE_NOTICE_INFO u32:40"});
}

TEST_F(NoticesTest, AHistoryWindowClosedByTouchDoesNotBlockTheNext) {
    loadNotices();
    history(true, {1});
    // The window goes without a pick, so the module gets no request to send and must cope with its
    // history window being gone when the next delivery comes.
    host.call([] { removeWindowCtrlByTag(kNoticeHistoryWndTag); });
    history(true, {2});
    EXPECT_EQ(stackTags(), std::vector<int>{kNoticeHistoryWndTag});
    EXPECT_EQ(historyRows(), (std::vector<int>{1, 2}));
}

// ---- closing

TEST_F(NoticesTest, ClosingWithTheButtonOpensTheSevenDayGiftOnce) {
    loadNotices();
    loadModules({"newsevenday"});
    // The mark has to be set before the window closes, as closing is what reads it and uses it up.
    host.call([] { chargeFirst_sendseven_true(); });
    events({});
    clearActions();
    press("7002-10");
    EXPECT_EQ(stackTags(), std::vector<int>{12006}) << "the notice gone, the seven-day gift open";
    EXPECT_FALSE(chargeFirst_sendseven());
}

TEST_F(NoticesTest, TheActivityAndCloseButtonsCloseTheNoticesWindowNotOneOverIt) {
    loadNotices();
    for (const char* button : {"7002-3", "7002-10"}) {
        SCOPED_TRACE(button);
        events({});
        ASSERT_EQ(stackTags(), std::vector<int>{7002});
        EXPECT_EQ(titlePicture(7002), "img/new00685.png") << "the window's title";
        press(button);
        EXPECT_EQ(stackTags(), std::vector<int>{});
        events({});
        // Another window now covers the notices. The button must close the window it belongs to,
        // not whichever is on top.
        ASSERT_TRUE(pushWindowOf(4424));
        press(button);
        EXPECT_EQ(stackTags(), std::vector<int>{4424});
        // Leaves the stack empty for the next button's round.
        host.call([] { removeWindowCtrlByTag(4424); });
    }
}

TEST_F(NoticesTest, ClosingAppliesTheLightSettingAndLeavesTheContestServer) {
    struct Case {
        std::optional<uint8_t> light;  // none: no settings file yet
        bool lightOff;
    };
    // 365 is the lowest version at which closing does both things, the light setting and the
    // contest flag.
    loadNotices(365);
    // The case without a file has to come first, because the later ones save a flag that stays. No
    // file and a saved 1 both turn the light off; a saved 0 leaves it on.
    for (const Case& c : {Case{std::nullopt, true}, Case{uint8_t{0}, false}, Case{uint8_t{1}, true}}) {
        if (c.light) saveLightFlag(*c.light);
        // Starts from the opposite of the expected value, so a closing that changes nothing fails
        // the check.
        NewBattleMessage::getSingleton()->setCloseLightEffect(!c.lightOff);
        events({});
        host.call([] { numberOne_setIsConnectTmpSever(true); });
        // Removed by tag instead of by its button: the closing work must hang on the window's
        // removal, whichever way it goes.
        host.call([] { removeWindowCtrlByTag(kNoticesWndTag); });
        EXPECT_EQ(NewBattleMessage::getSingleton()->getCloseLightEffect(), c.lightOff);
        EXPECT_EQ(numberOne_connectTmpSever(), 0);
    }
}

TEST_F(NoticesTest, BeforeVersion345ClosingChangesNoBattleSetting) {
    loadNotices(344);
    // A saved 0 would switch the flag to false if it were applied, so the flag staying true shows
    // that closing left it alone.
    saveLightFlag(0);
    NewBattleMessage::getSingleton()->setCloseLightEffect(true);
    events({});
    host.call([] { numberOne_setIsConnectTmpSever(true); });
    host.call([] { removeWindowCtrlByTag(kNoticesWndTag); });
    EXPECT_TRUE(NewBattleMessage::getSingleton()->getCloseLightEffect());
    EXPECT_EQ(numberOne_connectTmpSever(), 1);
}

// Closing sets the battle's light from the saved flag from client version 345 and leaves the
// contest server from 365.
struct CloseCase {
    // `lightOff` and `contestServer` are the values expected after closing; the test starts from
    // true and 1, so an unchanged value means the gate was shut.
    int version;
    bool lightOff;
    int contestServer;
};
// Lets the test framework print the client version of a failing case instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const CloseCase& c) { return os << "client " << c.version; }

class NoticesCloseAtVersion : public NoticesTest, public ::testing::WithParamInterface<CloseCase> {};
TEST_P(NoticesCloseAtVersion, EachSettingWaitsForItsVersion) {
    loadNotices(GetParam().version);
    saveLightFlag(0);
    NewBattleMessage::getSingleton()->setCloseLightEffect(true);
    events({});
    host.call([] { numberOne_setIsConnectTmpSever(true); });
    host.call([] { removeWindowCtrlByTag(kNoticesWndTag); });
    EXPECT_EQ(NewBattleMessage::getSingleton()->getCloseLightEffect(), GetParam().lightOff);
    EXPECT_EQ(numberOne_connectTmpSever(), GetParam().contestServer);
}
// Three bands: at 344 nothing changes, from 345 to 364 only the light does, and from 365 the
// contest flag drops to 0 as well.
INSTANTIATE_TEST_SUITE_P(Versions, NoticesCloseAtVersion,
                         ::testing::Values(CloseCase{344, true, 1}, CloseCase{345, false, 1}, CloseCase{346, false, 1},
                                           CloseCase{364, false, 1}, CloseCase{365, false, 0}, CloseCase{366, false, 0}));

TEST_F(NoticesTest, ClearingForgetsTheNoticesAndStopsSweepsAndGuides) {
    loadNotices();
    loadModules({"GuidePoint"});
    host.call([] { guide_point::startGuide(GUIDE_TYPE_Challenge, GuidePoint_createChallenge()); });
    loadModules({"CopymapSweep"});
    CopymapSweep_setIsSweeping(true);
    loadModules({"TreasureHunt3"});
    ItemInfoRecord lamp;
    lamp.id = 3901000021;
    TableParser::getSingleton()->items().set(lamp);
    // The hunt bag's push of its list (1): one record, four lamps (3901000021) at place 700.
    reply(_MSG_CHIBI_ITEMINFO, BodyBuilder().u16(1).u8(1).u32(11).u32(3901000021).u32(1).u16(4).u8(0).u16(700)
                                   .u32(0).u16(0).u8(0).u32(0).u32(0).u32(0).u32(0).u8(0));
    // Stops the test unless the bag really holds four lamps; otherwise the same check after the
    // clearing would prove nothing.
    ASSERT_EQ(TreasureHunt3::getNumberBULB(), 4u);
    notice(1, "Forgotten");
    clearActions();
    call("Announcement_clearAnnouncementTabel");
    EXPECT_EQ(actions(), std::vector<std::string>{}) << "nothing is asked of the host";
    EXPECT_EQ(TreasureHunt3::getNumberBULB(), 4u) << "the hunt bag keeps its list for the run";
    EXPECT_FALSE(CopymapSweep_getIsSweeping()) << "the instance sweep is forgotten";
    EXPECT_TRUE(isDelGuide1());  // every pointer guide is gone
    // Opens the window again to read the text: had the clearing kept the notice, "Forgotten" would
    // show here.
    events({});
    EXPECT_EQ(text("7002-6"), "");
}

TEST_F(NoticesTest, ALastEventWhoseTimeTextIsAbsentIsListedWithAnEmptyOne) {
    loadNotices();
    // Sub-action 3, two events; the body ends after the second's name.
    reply(_MSG_SYSTEM_NOTICE, BodyBuilder().u8(SYSTEMNOTICE_EVEVTCALENDAR_INFO).u8(2).u32(1).u32(5000).str("A").str("20:00")
                                  .u32(2).u32(5000).str("B"));
    // A missing string does not drop its event, unlike a missing number: the row counts as
    // complete with an empty text.
    ASSERT_EQ(list("7002-9")->itemCount(), 2);
    EXPECT_TRUE(node("7002-9-1-1-2")) << "the second event's row";
    const auto& events = layerModule<Announcement>()->data2.front().stInfo;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].szName, "B");
    EXPECT_EQ(events[1].szDescribe, "");
}

TEST_F(NoticesTest, ShortRepliesKeepTheEntriesThatCameInFull) {
    loadNotices();
    // An empty body and an unknown sub-action must both pass without opening a window or upsetting
    // the replies that follow.
    reply(_MSG_SYSTEM_NOTICE);
    reply(_MSG_SYSTEM_NOTICE, BodyBuilder().u8(99).u32(1));
    reply(_MSG_SYSTEM_NOTICE, BodyBuilder().u8(SYSTEMNOTICE_NOTICE_INFO).u32(1).u16(500));
    // The amount claims 3, but only the first event is whole: the second ends after its unlock
    // type and the third never starts, so one row is listed.
    reply(_MSG_SYSTEM_NOTICE, BodyBuilder().u8(SYSTEMNOTICE_EVEVTCALENDAR_INFO).u8(3).u32(1).u32(5000).str("A").str("").u32(2));
    EXPECT_EQ(list("7002-9")->itemCount(), 1);
    // The amount claims 200. Two versions are whole and the last two bytes are half of a third,
    // which is dropped, leaving 7 and 8.
    reply(_MSG_SYSTEM_NOTICE, BodyBuilder().u8(SYSTEMNOTICE_HISTORY_INFOEND).u8(200).u32(7).u32(8).u16(1));
    EXPECT_EQ(historyRows(), (std::vector<int>{7, 8}));
}

}  // namespace
