/*
 * Drives the loading screen from outside: a stage-help reply supplies its content, the map hooks
 * open it and report the load done, and simulated ticks move its clock. The checks then read the
 * node tree, the fight-power flag and the scheduler's entry count. The usual order is
 * loadScreen(), a reply, open(), loaded() and a tick; without a reply before open() there is no
 * screen to inspect. The parameterised suites cover removal times and the client versions at which
 * the parent node or the logo changes.
 */
#include "layer/login/loading_screen.h"

#include "host/game/table_parser.h"
#include "host/kit/main_interface.h"
#include "host/sys/resources.h"
#include "layer/dungeon/dungeon.h"
#include "tests/support/startup_fixture.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

class LoadingScreenTest : public StartupTest {
protected:
    // The default of 400 lies above both version limits, so the screen hangs on the scene and a
    // help id shows the card. BattleStrengthen is loaded too because afterLoadRan() reads its
    // flag.
    void loadScreen(int clientVersion = 400) { load({"BattleStrengthen", "LoadingScreen"}, clientVersion); }
    // A stage-help reply of the short form.
    void stageHelp(uint32_t portrait, const std::string& name = "") {
        // The body carries neither help text nor help id, so what an earlier full reply stored for
        // these stays in force.
        reply(_MSG_STAGEHELP, BodyBuilder().u8(1).u32(portrait).str(name));
    }
    // A stage-help reply of the full form.
    void fullStageHelp(const std::string& text, uint32_t portrait, const std::string& name, int32_t helpId) {
        reply(_MSG_STAGEHELP, BodyBuilder().u8(kStageHelpFullAction).str(text).u32(portrait).str(name).u32(
                                  static_cast<uint32_t>(helpId)));
    }
    void open() { host.call([] { open_LoadingScreen(); }); }
    void loaded() { host.call([] { coloseWnd_LoadingScreen(); }); }
    // Looks only among the scene's direct children, so it is null while a screen hangs on the UI
    // root; tests below version 340 ask uiRoot() instead.
    NodePtr screen() { return sceneNode().getChildByTag(kLoadingScreenTag); }
    // The shown length of the bar, in design units (the tests run at UI scale 1).
    double bar() {
        // A missing bar yields -1, a length no real bar has, so a comparison fails cleanly instead
        // of dereferencing null.
        auto image = ZUTypeCast::castNodeToImage(node("8005-1-800502"));
        return image ? image->getRealRect().size.width : -1;
    }
    // The after-load flow ran (its first step switches the fight-power numbers back on).
    bool afterLoadRan() { return BattleStrengthen::getFightEffectShowEnable(); }
};

// ---- when the screen goes

struct TimingCase {
    // Becomes the suffix of the generated test's name, so it may hold only letters, digits and
    // underscores and must differ between the cases.
    const char* name;
    std::optional<double> loadedAt;  // seconds after the opening; none: the load never ends
    std::optional<double> goneAt;    // none: the screen stays
};

class LoadingScreenTiming : public LoadingScreenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(LoadingScreenTiming, GoesAtTheFirstTickAfterTheLoadAndFourSeconds) {
    const TimingCase& c = GetParam();
    loadScreen();
    stageHelp(5001);
    open();
    ASSERT_TRUE(screen());
    std::optional<double> goneAt;
    // 120 steps of 0.1 seconds make 12 seconds, beyond the latest expected removal at 9.5; the
    // case that never loads runs through all of them.
    for (int step = 0; step < 120 && !goneAt; ++step) {
        // The load is reported before the step's own tick: for 4.2 that is step 42, with 4.2
        // seconds already elapsed. The tolerance avoids relying on exact equality of doubles.
        if (c.loadedAt && std::abs(step / 10.0 - *c.loadedAt) < 1e-6) loaded();
        tick(0.1);
        // The tick has already advanced the clock, hence step + 1: a screen that goes during step
        // 39 went at 4.0 seconds.
        if (!screen()) goneAt = (step + 1) / 10.0;
    }
    if (c.goneAt) {
        ASSERT_TRUE(goneAt) << "the screen never went";
        EXPECT_NEAR(*goneAt, *c.goneAt, 1e-6);
        EXPECT_TRUE(afterLoadRan());
    } else {
        // The streamed message is evaluated only when the check fails, so an empty goneAt is not
        // dereferenced here.
        EXPECT_FALSE(goneAt) << "gone at " << *goneAt;
        EXPECT_FALSE(afterLoadRan());
    }
}

// Removal falls on a multiple of 0.5 seconds, never before 4.0. A load at 3.9 is in time for the
// tick at 4.0, so exactly four seconds is enough; one at 4.2 waits for 4.5, and one at 9.1 for
// 9.5.
INSTANTIATE_TEST_SUITE_P(
    Loads, LoadingScreenTiming,
    ::testing::Values(TimingCase{"LoadedAtOnce", 0.0, 4.0}, TimingCase{"LoadedBeforeFourSeconds", 2.0, 4.0},
                      TimingCase{"LoadedJustBeforeFourSeconds", 3.9, 4.0},
                      TimingCase{"LoadedAfterFourSeconds", 4.2, 4.5}, TimingCase{"LoadedLate", 9.1, 9.5},
                      TimingCase{"NeverLoaded", std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

TEST_F(LoadingScreenTest, BarGrowsByTicksUntilFullAndIsFullAfterTheLoad) {
    loadScreen();
    stageHelp(5001);
    open();
    std::vector<double> lengths{bar()};
    for (int i = 0; i < 8; ++i) {
        tick(kLoadingTickSeconds);
        lengths.push_back(bar());
    }
    // The first value is read before any tick. Each tick adds 30, so the sixth gives 240; the
    // seventh would give 270 and is capped at 264, where the eighth stays.
    EXPECT_EQ(lengths, (std::vector<double>{60, 90, 120, 150, 180, 210, 240, 264, 264}));
    EXPECT_TRUE(screen()) << "a load that does not end keeps the screen";

    // A fresh screen loaded early is full from the next tick on.
    loaded();
    // The eight ticks above already make up the four-second minimum, so one tick after the load is
    // enough.
    tick(kLoadingTickSeconds);  // the teardown
    ASSERT_FALSE(screen());
    stageHelp(5001);
    open();
    tick(kLoadingTickSeconds);
    loaded();
    tick(kLoadingTickSeconds);
    // Only one second has passed, so the screen still stands. Two plain steps would have brought
    // the bar to 120; the full length can come only from the load mark.
    EXPECT_EQ(bar(), kBarFullLength);
}

TEST_F(LoadingScreenTest, WithoutAStageHelpReplyNoScreenOpensAndNoAfterLoadFlowRuns) {
    loadScreen();
    open();
    EXPECT_FALSE(screen());
    // Ten seconds is well past the minimum, so a clock started by mistake would have had time to
    // act.
    tick(10);
    loaded();
    tick(10);
    EXPECT_FALSE(afterLoadRan());
    EXPECT_EQ(host.scheduler().entryCount(), 0u) << "no timer runs";
}

TEST_F(LoadingScreenTest, ALoadWithoutScreenDoesNotLetTheNextScreenCloseBeforeItsOwnLoad) {
    loadScreen();
    open();       // no stage help: nothing opens ...
    loaded();     // ... but the load ends
    stageHelp(5001);
    open();
    // Six seconds exceed the minimum, so only the missing load mark can still hold the screen. Had
    // the mark from the earlier load survived the opening, the screen would be gone by now.
    tick(6);
    EXPECT_TRUE(screen()) << "the next screen waits for its own map";
    loaded();
    tick(kLoadingTickSeconds);
    EXPECT_FALSE(screen());
}

TEST_F(LoadingScreenTest, ASecondOpeningBuildsNothingButStillHoldsTheEffectAndRemovesTheStoryWindow) {
    loadScreen();
    stageHelp(5001);
    open();
    const NodePtr first = screen();
    auto story = ZUWindow::window();
    sceneNode().addChild(story, 0, kStoryWindowTag);
    // The first opening has already switched the effect off. Switching it on by hand makes the
    // last check depend on the second opening alone.
    host.call([] { BattleStrengthen::setFightEffectShowEnable(true); });
    open();
    EXPECT_EQ(screen(), first);
    // Counts every child with the tag, since a lookup by tag returns a single node and would hide
    // a duplicate.
    EXPECT_EQ(sceneNode().getChildrenByTag(kLoadingScreenTag).size(), 1u);
    EXPECT_FALSE(sceneNode().getChildByTag(kStoryWindowTag));
    EXPECT_FALSE(BattleStrengthen::getFightEffectShowEnable());
}

TEST_F(LoadingScreenTest, TeardownSwitchesTheEffectBackOnAndRestartsTheChatDisplay) {
    loadScreen();
    stageHelp(5001);
    open();
    // Establishes that the flag is off while the screen stands, so the later true can come only
    // from the teardown.
    EXPECT_FALSE(BattleStrengthen::getFightEffectShowEnable());
    loaded();
    tick(kLoadingMinimumSeconds);
    EXPECT_FALSE(screen());
    EXPECT_TRUE(BattleStrengthen::getFightEffectShowEnable());
    EXPECT_EQ(ChatProcessor::getSingleton()->messageDisplayRestarts(), 1);
    // The loading clock must not outlive its screen.
    EXPECT_EQ(host.scheduler().entryCount(), 0u);
}

TEST_F(LoadingScreenTest, BeforeVersion340TheScreenHangsOnTheUiRoot) {
    loadScreen(339);
    stageHelp(5001);
    open();
    EXPECT_FALSE(screen());
    EXPECT_TRUE(uiRoot().getChildByTag(kLoadingScreenTag));
    loaded();
    tick(kLoadingMinimumSeconds);
    EXPECT_FALSE(uiRoot().getChildByTag(kLoadingScreenTag));
}

// The screen stands on the scene node from client version 340, on the UI root before it.
class LoadingScreenAtVersion : public LoadingScreenTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};
TEST_P(LoadingScreenAtVersion, StandsOnTheSceneFromVersion340) {
    loadScreen(GetParam().first);
    stageHelp(5001);
    open();
    // The two checks together demand exactly one parent: a screen found on both nodes, or on
    // neither, fails.
    EXPECT_EQ(static_cast<bool>(screen()), GetParam().second);
    EXPECT_EQ(static_cast<bool>(uiRoot().getChildByTag(kLoadingScreenTag)), !GetParam().second);
}
INSTANTIATE_TEST_SUITE_P(Versions, LoadingScreenAtVersion,
                         ::testing::Values(std::pair{339, false}, std::pair{340, true}, std::pair{341, true}));

// On a pack without "imgBK/img2073.png", the title logo falls back to "img/img2073.png" up to
// client version 328, and is left out above it.
class LoadingLogoAtVersion : public LoadingScreenTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};
TEST_P(LoadingLogoAtVersion, TheOldLogoUpToVersion328) {
    loadScreen(GetParam().first);
    // The process id keeps test processes that run at the same time from sharing the folder, which
    // one of them would delete under another.
    const auto bare = std::filesystem::temp_directory_path() / ("logo-pack-" + std::to_string(::getpid()));
    std::filesystem::create_directories(bare);
    ASSERT_TRUE(host.resources().setRoot(bare.string()));
    // Only the fallback path is registered, so the search for the logo under "imgBK/" finds
    // nothing in this empty pack.
    host.resources().addVirtualFile("img/img2073.png");
    host.resources().addVirtualFile("MainInterfaceImg/5001.png");
    stageHelp(5001);
    open();
    // Removed before the checks below, because a failing ASSERT returns from the test at once.
    std::filesystem::remove_all(bare);
    ZUNode* parent = GetParam().first >= 340 ? &sceneNode() : &uiRoot();
    NodePtr loading = parent->getChildByTag(kLoadingScreenTag);
    ASSERT_TRUE(loading);
    NodePtr panel = loading->getChildByTag(1);
    ASSERT_TRUE(panel);
    bool logo = false;
    // The logo is recognised by the end of its path, as the pack folder may stand in front of it.
    // A logo from "imgBK/" would not match, since its path does not end with "img/img2073.png".
    for (const NodePtr& child : panel->getChildren()) logo = logo || child->displayText().ends_with("img/img2073.png");
    EXPECT_EQ(logo, GetParam().second);
}
INSTANTIATE_TEST_SUITE_P(Versions, LoadingLogoAtVersion,
                         ::testing::Values(std::pair{327, true}, std::pair{328, true}, std::pair{329, false}));

// ---- what the screen shows

TEST_F(LoadingScreenTest, AShortReplyKeepsTheHelpTextOfTheFullOneBeforeIt) {
    loadScreen();
    host.resources().addVirtualFile("PlotPhoto/1000002.png");
    fullStageHelp("Keep your guard up", 5001, "Old", 0);
    // The id lies in the plot range, so the text is looked for inside the framed panels 10047 and
    // 10049 rather than directly in the centre panel.
    stageHelp(1000002, "Guan Yu");
    open();
    EXPECT_EQ(text("8005-1-10047-10049-800501"), "Keep your guard up");
    bool named = false;
    ASSERT_TRUE(node("8005-1-10047-10049"));
    for (const NodePtr& c : node("8005-1-10047-10049")->getChildren()) named |= c->displayText() == "Guan Yu";
    EXPECT_TRUE(named) << "the later reply's name";
    ASSERT_TRUE(node("8005-1-10047-10048"));
    EXPECT_TRUE(node("8005-1-10047-10048")->getChildrenCount() > 0) << "the later reply's portrait";
}

TEST_F(LoadingScreenTest, HelpTextIsLookedUpAsATextKey) {
    loadScreen();
    // The reply's text matches a key set here and shows that key's value; a text that is no key,
    // as in the test above, is shown as it came.
    host.text().set("str_help", "Rest before the battle");
    fullStageHelp("str_help", 5000, "", 0);
    open();
    EXPECT_EQ(text("8005-1-800501"), "Rest before the battle");
}

TEST_F(LoadingScreenTest, PortraitsStandByTheirId) {
    loadScreen();
    struct Case {
        uint32_t id;
        bool plot;
        ZUPoint place;  // classic portraits only
    };
    // Plot portraits are the ids from 1000000 to 9999999, both ends included. 10000000 is one past
    // the range and gets the classic page again, at the same place as 5001.
    const Case cases[] = {
        {5000, false, {64, 36}}, {5034, false, {47, 23}}, {5002, false, {47, 23}}, {5001, false, {64, 30}},
        {1000000, true, {}},     {9999999, true, {}},     {10000000, false, {64, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string folder = c.plot ? "PlotPhoto/" : "MainInterfaceImg/";
        host.resources().addVirtualFile(folder + std::to_string(c.id) + ".png");
        stageHelp(c.id);
        open();
        NodePtr panel = node("8005-1");
        ASSERT_TRUE(panel);
        EXPECT_EQ(static_cast<bool>(panel->getChildByTag(kPlotFrameTag)), c.plot);
        if (!c.plot) {
            std::optional<ZUPoint> place;
            for (const NodePtr& child : panel->getChildren())
                if (child->displayText().ends_with(std::to_string(c.id) + ".png")) place = child->getPosition();
            ASSERT_TRUE(place);
            EXPECT_EQ(*place, c.place);
        }
        loaded();
        tick(kLoadingMinimumSeconds);
        // Each case needs the previous screen gone: opening over a standing one builds nothing,
        // and the next case would then inspect the old portrait.
        ASSERT_FALSE(screen());
    }
}

TEST_F(LoadingScreenTest, FromVersion365AHelpIdShowsItsCardOnEveryLaterScreen) {
    loadScreen(365);
    HelpRecord record;
    record.show_type = 1;
    record.photoid = 5000;
    record.title = "Horses";
    record.text = "Feed them";
    TableParser::getSingleton()->setHelp(7, record);
    fullStageHelp("unused", 5001, "", 7);
    host.text().set("strke000026", "Tip %d");
    open();
    EXPECT_EQ(text("8005-1-2-4"), "Horses");
    EXPECT_EQ(text("8005-1-2-6"), "Feed them");
    EXPECT_EQ(text("8005-1-2-5"), "Tip 60") << "the card's subtitle";
    EXPECT_TRUE(node("8005-1-2-3")) << "the picture box";
    EXPECT_FALSE(node("8005-1-800501")) << "the card shows no help text";
    loaded();
    tick(kLoadingMinimumSeconds);

    stageHelp(5001);  // a short reply keeps the help id
    open();
    // The help id outlives both the teardown and the short reply, which carries none, so the card
    // comes back.
    EXPECT_EQ(text("8005-1-2-4"), "Horses");
    loaded();
    tick(kLoadingMinimumSeconds);
    EXPECT_FALSE(screen());
}

TEST_F(LoadingScreenTest, ATextCardDropsThePictureBoxAndAnUnknownHelpIdStillCloses) {
    loadScreen(400);
    HelpRecord record;
    // Show type 1 in the test above keeps the picture box; type 2 leaves it out.
    record.show_type = 2;
    record.text = "Only words";
    TableParser::getSingleton()->setHelp(8, record);
    fullStageHelp("", 5001, "", 8);
    open();
    EXPECT_FALSE(node("8005-1-2-3"));
    // No text is set for this key, so the label shows the key itself; that is how the card's own
    // title is recognised here.
    EXPECT_EQ(text("8005-1-2-4"), "strke000023") << "a record without a title keeps the card's own";
    EXPECT_EQ(text("8005-1-2-6"), "Only words");
    loaded();
    tick(kLoadingMinimumSeconds);

    fullStageHelp("", 5001, "", 99);  // the table has no record 99
    open();
    EXPECT_TRUE(node("8005-1-2")) << "the card with its own texts";
    EXPECT_EQ(text("8005-1-2-4"), "strke000023");
    ASSERT_TRUE(node("8005-1"));
    bool captioned = false;  // the bar's caption, an untagged label of the panel
    for (const NodePtr& c : node("8005-1")->getChildren()) captioned |= c->displayText() == "strke000022";
    EXPECT_TRUE(captioned);
    loaded();
    tick(kLoadingMinimumSeconds);
    EXPECT_FALSE(screen());
}

TEST_F(LoadingScreenTest, BelowVersion365AHelpIdShowsTheClassicPage) {
    loadScreen(364);
    // The record exists, so a missing card can be due only to the client version.
    TableParser::getSingleton()->setHelp(7, HelpRecord{});
    fullStageHelp("Rest", 5001, "", 7);
    open();
    EXPECT_FALSE(node("8005-1-2"));
    EXPECT_EQ(text("8005-1-800501"), "Rest");
}

TEST_F(LoadingScreenTest, MalformedRepliesAreHarmless) {
    load({"BattleStrengthen", "LoadingScreen", "luaMain"});
    LoadingScreen& m = *layerModule<LoadingScreen>();
    // Each body ends inside a different field: before the action, after a string length of 200
    // with no characters behind it, one byte into a portrait id, or two bytes into a portrait id
    // or a help id.
    const struct {
        const char* what;
        BodyBuilder body;
    } cases[] = {
        {"empty", BodyBuilder()},
        {"a string that runs past the end", BodyBuilder().u8(3).u16(200)},
        {"a portrait id cut short", BodyBuilder().u8(3).str("x").u8(1)},
        {"a portrait id cut short in the short form", BodyBuilder().u8(1).u16(5001)},
        {"a help id cut short", BodyBuilder().u8(3).str("x").u32(5001).str("Li").u16(7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reply(_MSG_STAGEHELP, c.body);
        // All cases share one module, so these checks also show that no earlier case left anything
        // behind.
        EXPECT_FALSE(m.m_Photoid) << "nothing stored";
        EXPECT_FALSE(m.m_helpDetailStr);
        EXPECT_EQ(m.m_nHelpId, 0);
        call("loadMapBegin");
        EXPECT_FALSE(screen()) << "no loading screen from a reply that never arrived whole";
    }
}

TEST_F(LoadingScreenTest, AShortReplyThatEndsBeforeItsNameHasNoName) {
    load({"BattleStrengthen", "LoadingScreen", "luaMain"});
    fullStageHelp("Rest", 5000, "Li", 0);
    // The body ends right after the portrait id. That still counts as a whole short reply: the old
    // name is dropped rather than kept, while the help text stays.
    reply(_MSG_STAGEHELP, BodyBuilder().u8(1).u32(5001));
    const LoadingScreen& m = *layerModule<LoadingScreen>();
    EXPECT_EQ(m.m_Photoid, 5001u);
    EXPECT_EQ(m.m_Name, std::nullopt);
    EXPECT_EQ(m.m_helpDetailStr, "Rest");
}

TEST_F(LoadingScreenTest, AReplyCutShortLeavesTheLastWholeOne) {
    load({"BattleStrengthen", "LoadingScreen", "luaMain"});
    fullStageHelp("Rest", 5001, "Li", 0);
    // A name may be absent, but the full form also needs its help id. Without it the whole reply
    // is dropped, including the text and portrait that were read correctly.
    reply(_MSG_STAGEHELP, BodyBuilder().u8(3).str("Broken").u32(5000));
    const LoadingScreen& m = *layerModule<LoadingScreen>();
    EXPECT_EQ(m.m_Photoid, 5001u);
    EXPECT_EQ(m.m_Name, "Li");
    EXPECT_EQ(m.m_helpDetailStr, "Rest");
    call("loadMapBegin");
    ASSERT_TRUE(screen());
    EXPECT_EQ(text("8005-1-800501"), "Rest");
}

}  // namespace
