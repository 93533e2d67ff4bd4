/*
 * Checks the map hooks by calling them the way the host does, by entry name, and by delivering the
 * count-down's sub-message. A test sets the kind of map, lets the load end, and then reads what
 * that left: the window tags on the stack, the requests sent and the nodes below the main screen
 * 5918. Flags live in the module across maps, so many tests run through several maps in one go,
 * and the order of those maps is part of the case. Sent requests pile up until they are taken, so
 * a test takes them before the step it measures.
 */
#include "layer/world/map_hooks.h"

#include "host/kit/main_interface.h"
#include "host/net/routing.h"
#include "host/sys/device.h"
#include "layer/boss/boss.h"
#include "layer/framework/dialogs.h"
#include "layer/dungeon/dungeon.h"
#include "layer/guide/guide.h"
#include "layer/login/login.h"
#include "layer/quest/quest.h"
#include "layer/treasure/treasure.h"
#include "tests/support/startup_fixture.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

class MapHooksTest : public StartupTest {
protected:
    void loadHooks() { load({"LoadingScreen", "luaMain"}); }
    // The kind must be in place before the call, since loadMapEnd reads it at once. Kind 0 has no
    // bit set and goes through the branch for any other map.
    void enterMap(uint64_t kind) {
        host.mapInfo().setMapKind(kind);
        call("loadMapEnd");
    }
    std::shared_ptr<MainInterface> mainScreen() { return GameScene::getMainInterface(); }
    void countdown(uint32_t seconds, const std::string& name) {
        subMessage(LuaData_MSG_SYNGAME_TIME, BodyBuilder().u32(seconds).str(name));
    }
    // The path runs from the main screen to the badge and its label 2, which exists only once a
    // time has been drawn.
    std::string badgeTime() { return text("5918-12001-2"); }
    // The warlords' status requests (_MSG_USERPVPWAR 1627, sub-action 1) sent since the last takeSent.
    // The expedition boss-list queries (_MSG_TRIBE 1613, sub-action 87 alone) sent since the last takeSent.
    int expeditionAsked() {
        int n = 0;
        // The comparison adds 0 or 1. The body is the 16-bit sub-action with its low byte first,
        // 87 as {87, 0}; a request with more behind it is not counted.
        for (const SentRequest& r : sent()) n += r.type == 1613 && r.body == std::vector<uint8_t>{87, 0};
        return n;
    }
    // The hooks with the expedition, for a guild member at client version 400.
    void loadHooksWithExpedition() {
        host.settings().loadAni = 175 + 400;
        host.hero().setIdTribe(77);
        load({"LoadingScreen", "luaMain", "SocietyExpedition"});
    }
    int warlordsAsked() {
        int n = 0;
        for (const SentRequest& r : sent()) n += r.type == 1627 && r.body == std::vector<uint8_t>{1, 0};
        return n;
    }
    // The main screen's top buttons 1005 to 1008 under "5918-5932".
    void addTopButtons() {
        auto bar = ZUNode::node();
        for (int tag : {1005, 1006, 1007, 1008}) {
            auto b = ZUButton::button();
            bar->addChild(b, 0, tag);
        }
        mainScreen()->addChild(bar, 0, 5932);
    }
    std::vector<bool> topButtonsShown() {
        std::vector<bool> shown;
        for (int tag : {1005, 1006, 1007, 1008}) {
            auto button = node("5918-5932-" + std::to_string(tag));
            EXPECT_TRUE(button) << tag;
            // The null check keeps a missing button from crashing the run; it counts as hidden,
            // with the failure already noted above.
            shown.push_back(button && button->getIsVisible());
        }
        return shown;
    }
    // The quest module's quick list as the server sends it: a new list (44) and one part (42) of
    // `entries` quests on a map the hero is not on. Without a count the quest module stays
    // unloaded, and there is no list.
    void setQuickList(std::optional<size_t> entries) {
        if (!entries) return;
        if (!layer->findModule("Task")) loadModules({"Task"});
        reply(_MSG_ACTQUEST, BodyBuilder().u16(44));
        BodyBuilder part;
        part.u16(42).u8(static_cast<uint32_t>(*entries));
        for (size_t i = 0; i < *entries; ++i)
            part.u32(static_cast<uint32_t>(100 + i)).u16(1).u8(2).u8(1).u8(0).u8(0).u8(1).u32(9900).u16(1).u16(1)
                .u32(0).u32(0).str("Quest").u32(1).str("");
        reply(_MSG_ACTQUEST, part);
        const QuickQuestList* list = Task_getM_TaskCurQuestQuickListFun();
        // A fatal check leaves only this helper, so the test itself goes on after it.
        ASSERT_TRUE(list);
        ASSERT_EQ(list->size(), *entries);
    }
};

// ---- loadMapEnd

TEST_F(MapHooksTest, OnATownTheLoadEndsThenTheDungeonAndBossWindowsAreAskedBackInOrder) {
    loadHooks();
    loadModules({"GameCopyController", "dreadLord"});
    host.mapInfo().setMapKind(MAPTYPE_BATTLE_DISABLE);
    GameCopyController_setReshowFlag(true);
    host.call([] { dreadLord_setIsOpenWndFlag(0); });
    takeSentNumbers();
    call("loadMapEnd");
    // The main-story window's token and seal counts (1170, 52), then the boss window's own list (1628, 1).
    EXPECT_EQ(takeSentNumbers(), (std::vector<std::string>{"1170 u16:52", "1628 u16:1"}));
    // Ending the load closes 4321 on a town as well, so finding it here shows that the re-opening
    // comes after the closing.
    EXPECT_EQ(stackTags(), std::vector<int>{4321});
}

TEST_F(MapHooksTest, LoadMapEndRedrawsTheSecretTreasuresRobAttempts) {
    load({"LoadingScreen", "luaMain", "treasure", "Mystical", "MysticalRob", "TianBao"});
    reply(_MSG_MIBAO, BodyBuilder().u16(0).u8(1).u32(0));  // the made record: layer 1
    host.hero().setHufu(3);
    host.call([] { Mystical::showTreasureWnd(); });
    ASSERT_EQ(text("11007-525"), "str302013");
    // The last digit of the text follows the hufu count: 3 at the opening, 7 after the load.
    host.hero().setHufu(7);
    call("loadMapEnd");
    EXPECT_EQ(text("11007-525"), "str302017");
}

TEST_F(MapHooksTest, OnATownTheDungeonWindowComesBackOnceWhenItsFlagIsSet) {
    load({"LoadingScreen", "luaMain", "GameCopyController"});
    host.mapInfo().setMapKind(MAPTYPE_BATTLE_DISABLE);
    takeSent();
    GameCopyController_setReshowFlag(true);
    call("loadMapEnd");
    // The main-story window is asked back, and with it the token and seal counts (52, no body).
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1170);
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{52, 0}));
    takeSent();
    call("loadMapEnd");
    EXPECT_TRUE(sent().empty()) << "the flag was cleared on the town";
}

TEST_F(MapHooksTest, LoadMapEndMarksTheLoadingScreensLoadDone) {
    loadHooks();
    reply(_MSG_STAGEHELP, BodyBuilder().u8(1).u32(5001).str(""));
    call("loadMapBegin");
    ASSERT_TRUE(node("8005"));
    // Kind 0 is enough: the loading screen is told before the kind is looked at.
    enterMap(0);
    tick(4.0);  // the loading screen stays up 4 s at least
    EXPECT_FALSE(node("8005"));
}

struct ClosingCase {
    const char* name;
    uint64_t kind;
    std::vector<int> closed;
};

class MapHooksClosing : public MapHooksTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(MapHooksClosing, EachKindOfMapClosesTheWindowsThatDoNotBelongToIt) {
    const ClosingCase& c = GetParam();
    loadHooks();
    // The windows of every branch are open at once, so a branch that closes too much fails as well
    // as one that closes too little.
    const std::vector<int> open{4223, 4230, 4421, 4419, 6066, 4321, 4432, 4434};
    for (int tag : open) pushWindow(tag);
    enterMap(c.kind);
    std::vector<int> expected;
    for (int tag : open)
        if (std::find(c.closed.begin(), c.closed.end(), tag) == c.closed.end()) expected.push_back(tag);
    EXPECT_EQ(stackTags(), expected);
}

// The second row sets two bits and expects the campaign's list, since the branches are tried in
// order. Town and Other share the last branch: the bit for no battle has no part in the choice of
// windows.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MapHooksClosing,
    ::testing::Values(ClosingCase{"CampaignWar", MAPTYPE_SYN_CAMPAIGN_WAR, {4223, 4230, 4421}},
                      ClosingCase{"CampaignWarBeatsExpedition", MAPTYPE_SYN_CAMPAIGN_WAR | MAPTYPE_TRIBE_BOSS_MS_MAP,
                                  {4223, 4230, 4421}},
                      ClosingCase{"ExpeditionBoss", MAPTYPE_TRIBE_BOSS_MS_MAP, {4419}},
                      ClosingCase{"PvpWar", MAPTYPE_PVP_WAR_MAP, {6066}},
                      ClosingCase{"Town", MAPTYPE_BATTLE_DISABLE, {4321, 4432, 4434}},
                      ClosingCase{"Other", 0, {4321, 4432, 4434}}),
    [](const ::testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

// Neither special map has the bit for no battle, so both flags are still set at the first town.
// That town takes the expedition branch, the second the warlords, and the third finds both flags
// cleared.
TEST_F(MapHooksTest, AfterAnExpeditionTheNextTownReturnsToItOnceAndTheWarlordsWaitForTheTownAfter) {
    loadHooksWithExpedition();
    enterMap(MAPTYPE_TRIBE_BOSS_MS_MAP);
    enterMap(MAPTYPE_PVP_WAR_MAP);
    // Drops whatever the special maps caused, so the counts below belong to the town alone.
    clearActions();
    takeSent();
    enterMap(MAPTYPE_BATTLE_DISABLE);
    EXPECT_EQ(expeditionAsked(), 1) << "the boss list asked again";
    EXPECT_EQ(warlordsAsked(), 0);
    clearActions();
    takeSent();
    enterMap(MAPTYPE_BATTLE_DISABLE);
    EXPECT_EQ(expeditionAsked(), 0);
    EXPECT_EQ(warlordsAsked(), 1);
    clearActions();
    takeSent();
    enterMap(MAPTYPE_BATTLE_DISABLE);
    EXPECT_EQ(expeditionAsked(), 0) << "neither follow-up again";
    EXPECT_EQ(warlordsAsked(), 0);
}

TEST_F(MapHooksTest, AFollowUpWaitsForAMapWithoutBattle) {
    loadHooksWithExpedition();
    enterMap(MAPTYPE_TRIBE_BOSS_MS_MAP);
    clearActions();
    // This kind lacks the bit for no battle: the load ends before the follow-ups and the flag is
    // kept.
    enterMap(MAPTYPE_COPYMAP);
    EXPECT_EQ(expeditionAsked(), 0);
    enterMap(MAPTYPE_BATTLE_DISABLE);
    EXPECT_EQ(expeditionAsked(), 1) << "the boss list asked again";
}

TEST_F(MapHooksTest, APvpWarMapWithoutBattleAsksForTheWarlordsAtOnce) {
    loadHooks();
    takeSent();
    // With both bits the branch sets the warlord flag and the same call goes on to use it.
    enterMap(MAPTYPE_PVP_WAR_MAP | MAPTYPE_BATTLE_DISABLE);
    EXPECT_EQ(warlordsAsked(), 1);
    enterMap(MAPTYPE_BATTLE_DISABLE);
    // Still 1 in all: the requests were not taken in between, so a second one would make 2.
    EXPECT_EQ(warlordsAsked(), 1);
}

TEST_F(MapHooksTest, TheInvadingBossWindowComesBackOnItsRememberedPageOnly) {
    loadHooks();
    loadModules({"dreadLord"});
    for (int page : {0, 1, 2}) {
        SCOPED_TRACE(page);
        host.call([page] { dreadLord_setIsOpenWndFlag(page); });
        // Also closes the 4321 left by the round before, so the stack checked below holds this
        // round's window only.
        enterMap(MAPTYPE_COPYMAP);
        EXPECT_EQ(dreadLord_getIsOpenWndFlag(), page) << "kept until a town";
        takeSentNumbers();
        enterMap(MAPTYPE_BATTLE_DISABLE);
        const bool shown = page != 2;
        EXPECT_EQ(stackTags(), shown ? std::vector<int>{4321} : std::vector<int>{});
        // The page shown asks for its own list: 1 for the own bosses, 4 for other players'.
        const std::vector<std::string> asked{"1628 u16:" + std::to_string(page == 0 ? 1 : 4)};
        EXPECT_EQ(takeSentNumbers(), shown ? asked : std::vector<std::string>{});
        // A shown page is forgotten; page 2 is not shown and stays remembered.
        EXPECT_EQ(dreadLord_getIsOpenWndFlag(), shown ? std::nullopt : std::optional<int>(page));
        enterMap(MAPTYPE_BATTLE_DISABLE);
        EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{}) << "a later town does not reopen it";
    }
}

// ---- the campaign count-down badge

TEST_F(MapHooksTest, ACountdownShowsItsLastSecondWhenItEndsAndTheNextMapRemovesIt) {
    loadHooks();
    countdown(3, "War");
    EXPECT_EQ(badgeTime(), "War:00:03");
    std::vector<std::string> shown;
    // The ticks bring the seconds to 2, 1 and 0. At 0 the label keeps its text and the timer ends,
    // so the fourth tick has nothing to lower.
    for (int i = 0; i < 4; ++i) {
        tick(1.0);
        shown.push_back(badgeTime());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"War:00:02", "War:00:01", "War:00:01", "War:00:01"}));
    EXPECT_EQ(host.scheduler().entryCount(), 0u) << "the timer stopped at 0";
    EXPECT_TRUE(node("5918-12001"));
    enterMap(MAPTYPE_BATTLE_DISABLE);
    EXPECT_FALSE(node("5918-12001"));
}

TEST_F(MapHooksTest, ALaterCountdownRefreshesTheBadgeWithOneTimer) {
    loadHooks();
    countdown(100, "War");
    // The second record replaces the first while the timer runs on: 70 seconds read 01:10, and one
    // tick gives 01:09, not 01:08 as with two timers.
    countdown(70, "Siege");
    EXPECT_EQ(badgeTime(), "Siege:01:10");
    EXPECT_EQ(host.scheduler().entryCount(), 1u);
    tick(1.0);
    EXPECT_EQ(badgeTime(), "Siege:01:09");
    EXPECT_EQ(mainScreen()->getChildrenByTag(kSyngameBadgeTag).size(), 1u);
}

TEST_F(MapHooksTest, ACampaignMapBeforeAnyCountdownShowsTheBadgeWithoutATime) {
    loadHooks();
    // The map itself brings no record, so the badge gets its image and caption, and the drawing
    // stops before the time and the timer.
    enterMap(MAPTYPE_SYN_CAMPAIGN_WAR);
    EXPECT_TRUE(node("5918-12001-1"));
    EXPECT_TRUE(node("5918-12001-3"));
    EXPECT_FALSE(node("5918-12001-2"));
    EXPECT_EQ(host.scheduler().entryCount(), 0u);
    takeSentNumbers();
    // Tag 0 is the button that covers the badge; it is added without a tag.
    press("5918-12001-0");
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1176 u16:20"});
}

TEST_F(MapHooksTest, TheBadgeStandsHigherOnThe1280WideDevices) {
    loadHooks();
    // Both wide types take y 300; another type, 0 included, takes 260.
    for (int device : {int{ZU_DEVICE_TYPE_1280x720}, int{ZU_DEVICE_TYPE_1280x800}, int{ZU_DEVICE_TYPE_960x540}, 0}) {
        host.settings().deviceType = device;
        countdown(5, "War");
        const bool wide = device == ZU_DEVICE_TYPE_1280x720 || device == ZU_DEVICE_TYPE_1280x800;
        ASSERT_TRUE(node("5918-12001"));
        EXPECT_EQ(node("5918-12001")->getPosition(), (ZUPoint{50, wide ? 300.0 : 260.0}));
        // Removes the badge: its place is set only when it is made, so a standing one would keep
        // that of the device before.
        enterMap(0);
    }
}

TEST_F(MapHooksTest, LeavingACampaignBringsTheTopButtonsBackByTheQuickQuestList) {
    loadHooks();
    addTopButtons();
    // Leaving with no list shows all four, with 2 entries only 1007, and with 4 all again, as 4 is
    // no longer short.
    struct Case {
        std::optional<size_t> quickEntries;
        std::vector<bool> shown;
    };
    // No quest module first: once loaded it stays.
    for (const Case& c : {Case{std::nullopt, {true, true, true, true}}, Case{2, {false, false, true, false}},
                          Case{4, {true, true, true, true}}}) {
        enterMap(MAPTYPE_SYN_CAMPAIGN_WAR);
        EXPECT_EQ(topButtonsShown(), (std::vector<bool>{false, false, false, false}));
        // Set while the campaign lasts, because the list is read when the badge goes.
        setQuickList(c.quickEntries);
        enterMap(MAPTYPE_BATTLE_DISABLE);
        EXPECT_EQ(topButtonsShown(), c.shown);
        // Shows them all again, so the next round's campaign map must hide them itself.
        for (int tag : {1005, 1006, 1007, 1008}) {
            ASSERT_TRUE(node("5918-5932-" + std::to_string(tag))) << tag;
            node("5918-5932-" + std::to_string(tag))->setIsVisible(true);
        }
    }
}

// No campaign map was entered, so the flag is unset and the drawing passes the buttons by; hiding
// 2014 does not depend on the flag.
TEST_F(MapHooksTest, ACountdownOffCampaignLeavesTheTopButtonsAndHidesTheCutWillToken) {
    loadHooks();
    addTopButtons();
    auto clock = ZUNode::node();
    clock->addChild(ZUButton::button(), 0, 2014);
    mainScreen()->addChild(clock, 0, 5942);
    countdown(9, "War");
    EXPECT_EQ(topButtonsShown(), (std::vector<bool>{true, true, true, true}));
    ASSERT_TRUE(node("5918-5942-2014"));
    EXPECT_FALSE(node("5918-5942-2014")->getIsVisible());
    enterMap(0);
    ASSERT_TRUE(node("5918-5942-2014"));
    EXPECT_FALSE(node("5918-5942-2014")->getIsVisible()) << "not shown again by the badge";
}

TEST_F(MapHooksTest, ABadlyCutCountdownShowsNoTime) {
    loadHooks();
    // One byte where the seconds take four: the badge still goes up, but no positive time results,
    // so there is no label and no timer.
    subMessage(LuaData_MSG_SYNGAME_TIME, BodyBuilder().u8(1));
    EXPECT_TRUE(node("5918-12001"));
    EXPECT_EQ(text("5918-12001-3"), "str3225") << "the countdown's caption stands without the time";
    EXPECT_FALSE(node("5918-12001-2"));
    EXPECT_EQ(host.scheduler().entryCount(), 0u);
}

// ---- boss maps, moves and the debug flag

TEST_F(MapHooksTest, ABossMapHidesTheBarsAndClosesEveryWindowBeforeTheGuidesPause) {
    loadHooks();
    loadModules({"BeginnerGuide"});
    for (int tag : {5936, 5937, 5932}) mainScreen()->addChild(ZUNode::node(), 0, tag);
    ASSERT_TRUE(node("5918-5932"));
    node("5918-5932")->addChild(ZUNode::node(), 0, 83);  // the ranking button
    host.reCall().setnID(GUIDE_TYPE_RANK);
    call("initStep");  // a beginner guide whose first step holes the ranking button
    ASSERT_TRUE(node("5918-5924"));
    // Windows of no module in particular, as the boss map clears the whole stack.
    pushWindow(1000);
    pushWindow(2012);
    clearActions();
    call("BossMap");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    for (const char* path : {"5918-5936", "5918-5937", "5918-5932"}) {
        ASSERT_TRUE(node(path)) << path;
        EXPECT_FALSE(node(path)->getIsVisible()) << path;
    }
    EXPECT_FALSE(node("5918-5924")) << "the guides pause: their mask goes";
    EXPECT_EQ(actions(), std::vector<std::string>{});

    clearActions();
    loadModules({"WorldBoss"});
    // Both overlays are put in by hand, so leaving has something to remove.
    host.call([] { ZUBaseScene::getRunningScene()->getUINode()->addChild(ZUNode::node(), 0, 2034); });  // the boss-map overlay
    run([] { runningUiRoot()->addChild(ZUNode::node(), 0, 7014); });  // the guild-battle overlay
    call("UnBossMap");
    for (const char* path : {"5918-5936", "5918-5937", "5918-5932"}) {
        ASSERT_TRUE(node(path)) << path;
        EXPECT_TRUE(node(path)->getIsVisible()) << path;
    }
    EXPECT_FALSE(node("2034")) << "leaving the boss map removes its overlay";
    EXPECT_FALSE(node("7014")) << "and the guild-battle overlay";
    EXPECT_EQ(actions(), (std::vector<std::string>{}));
    EXPECT_TRUE(node("5918-5924")) << "the guides restart: their first step shows again";
}

TEST_F(MapHooksTest, MovingClosesTheTrainingPanelAndTheDebugFlagSwitchesOn) {
    loadHooks();
    loadModules({"AutomaticGrinding"});
    // The reply brings up the training panel, so the move has something to close.
    reply(1062, BodyBuilder().u16(12).u32(3661).u32(500));
    ASSERT_TRUE(node("70001"));
    clearActions();
    call("heroPosChange");
    EXPECT_FALSE(node("70001")) << "the training frame closes";
    EXPECT_EQ(actions(), std::vector<std::string>{});
    // Loading sets the flag to false, so this is the state before the entry runs.
    EXPECT_FALSE(luaMain_isDebug());
    call("SetDebugFlag");
    EXPECT_TRUE(luaMain_isDebug());
}

}  // namespace
