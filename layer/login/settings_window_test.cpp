/*
 * Drives the settings window through a scripted host and checks the boxes shown, the bytes left in
 * the documents folder and the calls handed to the host. The main fixture loads the modules before
 * each test; the tests of other builds and versions set up the host first and then load by
 * themselves. Sound choices are checked in their file straight after a tap, but the display count
 * and the light choice reach theirs at the close, so a test must close the window before it reads
 * those two.
 */
#include "layer/login/settings_window_test.h"
#include "tests/support/case_version.h"

#include "host/game/battle_message.h"
#include "host/game/sound.h"
#include "host/game/state.h"
#include "host/net/routing.h"
#include "layer/login/settings_files.h"

#include <algorithm>
#include <filesystem>

namespace {

using Bytes = std::vector<uint8_t>;

class SettingsWindowTest : public AccountTest {
protected:
    void SetUp() override { load(); }
    std::shared_ptr<ZUMultiPage> outer() { return ZUTypeCast::castNodeToMultiPage(node("2012-1")); }
    std::shared_ptr<ZUMultiPage> inner() { return ZUTypeCast::castNodeToMultiPage(node("2012-1-107")); }
    // The boxes in tag order: mute, music, game sound, first and second keyboard option. A missing
    // box reads as a clear one.
    std::vector<bool> soundBoxes() {
        std::vector<bool> out;
        for (int tag : {110, 111, 112, 113, 114}) out.push_back(box(tag) && box(tag)->isSelect());
        return out;
    }
};

TEST_F(SettingsWindowTest, BoxesStartFromTheFilesAndTheirDefaults) {
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{2012});
    // No files: mute clear, music and sound ticked, first keyboard option; light effects off.
    EXPECT_EQ(soundBoxes(), (std::vector<bool>{false, true, true, true, false}));
    EXPECT_FALSE(box(80113)->isSelect());
    EXPECT_FALSE(box(80114)->isSelect());  // no privacy flag received yet
    EXPECT_EQ(account().m_nLastSetCount, 20);
    closeWindow();

    // The file has one byte each for mute, music, game sound and the first keyboard option; the
    // second option has no byte of its own. So {1, 0, 0, 0} ticks mute, clears both sounds, and
    // its last 0 ticks box 114.
    writeFile(kSoundSettingFile, {1, 0, 0, 0});
    // The light file stores the off flag, the reverse of the box: 0 shows as ticked.
    writeFile(kLightEffectFile, {0});
    open();
    EXPECT_EQ(soundBoxes(), (std::vector<bool>{true, false, false, false, true}));
    EXPECT_TRUE(box(80113)->isSelect());
}

TEST_F(SettingsWindowTest, SoundBoxRulesKeepTheBoxesConsistentAndSaveEachChange) {
    open();
    tap(110);  // mute: music and sound go off
    EXPECT_EQ(soundBoxes(), (std::vector<bool>{true, false, false, true, false}));
    EXPECT_FALSE(isBackGroundMusicEnabled());
    EXPECT_FALSE(isEffectMusicEnabled());
    EXPECT_EQ(fileBytes(kSoundSettingFile), (Bytes{1, 0, 0, 1}));

    tap(111);  // music on clears mute
    EXPECT_EQ(soundBoxes(), (std::vector<bool>{false, true, false, true, false}));
    EXPECT_TRUE(isBackGroundMusicEnabled());
    // Game sound is still clear from the first tap, so clearing music leaves nothing audible and
    // the rule ticks mute by itself.
    tap(111);  // music off while sound is off: mute again
    EXPECT_EQ(soundBoxes(), (std::vector<bool>{true, false, false, true, false}));

    tap(114);  // the second keyboard option
    EXPECT_EQ(soundBoxes(), (std::vector<bool>{true, false, false, false, true}));
    EXPECT_TRUE(Hero::getSingleton()->getKeyboardType());
    EXPECT_EQ(fileBytes(kSoundSettingFile), (Bytes{1, 0, 0, 0}));

    // A label button flips its box, then the box's rule runs.
    press("2012-1-107-106-2");
    // Clearing mute directly brings back both music and game sound, while the tap on music above
    // left game sound off. The keyboard pair is not touched.
    EXPECT_EQ(soundBoxes(), (std::vector<bool>{false, true, true, false, true}));

    press("2012-1-107-106-1");  // defaults
    EXPECT_EQ(soundBoxes(), (std::vector<bool>{false, true, true, true, false}));
    EXPECT_FALSE(Hero::getSingleton()->getKeyboardType());
    EXPECT_EQ(fileBytes(kSoundSettingFile), (Bytes{0, 1, 1, 1}));
}

TEST_F(SettingsWindowTest, TheLightChoiceAndDisplayCountAreWrittenAtClose) {
    open();
    tap(80113);  // ticked: light effects shown
    closeWindow();
    EXPECT_EQ(fileBytes(kLightEffectFile), (Bytes{0}));
    // The count was not changed here, so the close writes the default 20 as four bytes, lowest
    // first.
    EXPECT_EQ(fileBytes(kOtherSettingFile), (Bytes{20, 0, 0, 0}));
    EXPECT_FALSE(NewBattleMessage::getSingleton()->getCloseLightEffect());
    // The close empties both choices, so the next opening has to load them from the files again.
    EXPECT_FALSE(account().m_nLastSetCount);
    EXPECT_FALSE(account().m_closeLight);

    open();
    // The 0 just saved makes the box start ticked, so the same tap now clears it and the close
    // writes 1.
    tap(80113);  // cleared: off
    closeWindow();
    EXPECT_EQ(fileBytes(kLightEffectFile), (Bytes{1}));
    EXPECT_TRUE(NewBattleMessage::getSingleton()->getCloseLightEffect());
}

TEST_F(SettingsWindowTest, AChoiceTheFolderDoesNotTakeIsToldOnce) {
    open();
    // Folders where the temporary files would go: no write can happen.
    for (const char* name : {kOtherSettingFile, kLightEffectFile, kSoundSettingFile})
        std::filesystem::create_directory(docs() + name + ".tmp");
    takeMessages();
    tap(110);  // mute: saved at once
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"The setting could not be saved"});
    tap(80113);
    // The close writes the display count and the light flag. Both writes fail here, yet the player
    // gets a single notice.
    closeWindow();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"The setting could not be saved"}) << "one notice for the close";
}

TEST_F(SettingsWindowTest, ClosingBeforeTheFilesWereReadKeepsTheSavedChoices) {
    // Both values differ from the defaults, which are a count of 20 and light effects off (1), so
    // a close that wrote defaults would show up in the bytes.
    ASSERT_TRUE(saveDisplayCount(5));
    ASSERT_TRUE(saveLightFlag(0));
    // Opened and closed within one call: the push has not ended, nothing was loaded.
    host.call([] {
        showAccountWnd();
        REMOVE_CTRL_BY_TAG(kAccountWndTag);
    });
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(fileBytes(kOtherSettingFile), (Bytes{5, 0, 0, 0}));
    EXPECT_EQ(fileBytes(kLightEffectFile), (Bytes{0}));
}

TEST_F(SettingsWindowTest, DisplayCountReachesTheMapOnlyWithAMapLayer) {
    ASSERT_TRUE(saveDisplayCount(10));
    open();
    page("2012-1-107", 2);
    auto radio = ZUTypeCast::castNodeToRadioGroup(node("2012-1-107-2-105-109"));
    ASSERT_TRUE(radio);
    EXPECT_EQ(radio->getSelectIndex(), 3);  // the loaded count is shown, not applied
    EXPECT_FALSE(MapLayer::getSingleton()->shownPlayers());

    press("2012-1-107-2-105-8");  // "all"
    EXPECT_EQ(MapLayer::getSingleton()->shownPlayers(), 999);
    EXPECT_EQ(account().m_nLastSetCount, 999);

    host.setMapLayerPresent(false);
    press("2012-1-107-2-105-3");
    // With no map layer the press is not remembered: the 999 of the press before stays and is what
    // the close saves.
    EXPECT_EQ(account().m_nLastSetCount, 999);
    closeWindow();
    // 999 is 0x3E7, stored lowest byte first: 0xE7, 0x03, then two zeros.
    EXPECT_EQ(fileBytes(kOtherSettingFile), (Bytes{0xE7, 0x03, 0, 0}));
}

TEST_F(SettingsWindowTest, TheBoxesAndCountsCarryTheirCaptions) {
    open();
    // The outer tabs of the official build: functions and the user centre.
    const char* const tabs[] = {"img/new00650.png", "img/new00649.png"};
    for (int i = 0; i < 2; ++i) EXPECT_EQ(tabPicture("2012-1", i), tabs[i]) << "tab " << i;
    const std::pair<const char*, const char*> boxes[] = {
        {"2012-1-107-106-110", "str6025"}, {"2012-1-107-106-111", "str6026"},   {"2012-1-107-106-112", "str6027"},
        {"2012-1-107-106-113", "str6258"}, {"2012-1-107-106-114", "str6259"},   {"2012-1-107-106-80113", "str3452"},
        {"2012-1-107-106-80114", "str3453"}};
    for (const auto& [path, caption] : boxes) EXPECT_EQ(text(path), caption) << path;
    page("2012-1-107", 2);
    const char* const counts[] = {"str6019", "str6020", "str6021", "str6022", "str6023", "str6024"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(text("2012-1-107-2-105-109-" + std::to_string(i)), counts[i]) << i;
}

TEST_F(SettingsWindowTest, OuterTabsByDistributionKind) {
    struct Case {
        const char* what;
        const char* platform;
        int version;
        const char* app;
        int flag;
        const char* tab1;
        int pages;
    };
    // On the channel builds 326 is the dividing line. At 325 the app name decides between user
    // centre (3), back to login (2) and community (1); from 326 both app names tried at 326 and
    // 327 give the user centre. The page count moves as well: the 360 build has 4 pages at 325 and
    // 3 at 326.
    const Case cases[] = {
        {"official site", "IMPORT_VORM", 400, "IOS_SELF", 0, "img/new00649.png", 3},
        {"channel, new version", "ANDROID", 400, "AND_360", 3, "img/new00649.png", 3},
        {"old 360 build", "ANDROID", 325, "AND_360", 3, "img/new00649.png", 4},
        {"old Xiaomi build", "ANDROID", 325, "AND_XIAOMI", 2, "img/new00698.png", 3},
        {"old other channel", "ANDROID", 325, "AND_UC", 1, "img/new00697.png", 4},
        {"360 build at 326", "ANDROID", 326, "AND_360", 3, "img/new00649.png", 3},
        {"other channel at 326", "ANDROID", 326, "AND_UC", 3, "img/new00649.png", 3},
        {"other channel at 327", "ANDROID", 327, "AND_UC", 3, "img/new00649.png", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own host and layer, because the app name is read while the module
        // loads and has to be set before that.
        Host h;
        h.loadResourcePack(defaultResourceDir());
        h.settings().platformType = c.platform;
        h.settings().loadAni = 175 + c.version;
        h.settings().appName = c.app;
        Layer l(h);
        h.call([&] {
            for (const char* m : {"global000", "Commands", "AccountController", "userCentre"}) l.runModule(m);
            showAccountWnd();
        });
        EXPECT_EQ(l.module<AccountController>()->haveUserControllerFlag, c.flag);
        auto tabs = ZUTypeCast::castNodeToMultiPage(ZUFunction::getUiNodeByIdlist("2012-1"));
        ASSERT_TRUE(tabs);
        EXPECT_EQ(tabs->pageCount(), c.pages);
    }
}

// Has no SetUp that loads, unlike the fixture above: its test must set platform, version and app
// name before it calls load.
class ChannelBuildTest : public AccountTest {};

TEST_F(ChannelBuildTest, AnOld360BuildHandsItsTabsToTheChannel) {
    host.settings().platformType = "ANDROID";
    host.settings().loadAni = 175 + 325;
    host.settings().appName = "AND_360";
    load();
    open();
    page("2012-1", 1);  // the user centre opens; the settings window goes back to tab 0
    EXPECT_EQ(stackTags(), (std::vector<int>{2012, 6021}));
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("2012-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("2012-1"))->selectedPageIndex(), 0);
    page("2012-1", 2);
    EXPECT_EQ(handOvers(), std::vector<std::string>{"host returnLoginScreen"});
}

TEST_F(SettingsWindowTest, InnerTabs) {
    open();
    page("2012-1-107", 4);  // the forum tab only returns to tab 0 from version 326
    EXPECT_EQ(inner()->selectedPageIndex(), 0);
    EXPECT_TRUE(handOvers().empty());

    page("2012-1-107", 3);
    EXPECT_EQ(text("2012-1-107-3-101-6"), "Hero");
    // The second choice of the tab must find the panel already there; building it again would
    // raise the child count to 2.
    page("2012-1-107", 3);
    ASSERT_TRUE(node("2012-1-107-3"));
    EXPECT_EQ(node("2012-1-107-3")->getChildrenCount(), 1u);  // built once
    press("2012-1-107-3-101-3");
    EXPECT_EQ(host.messagesShown(), std::vector<std::string>{"str3287"});

    ASSERT_TRUE(FirstLoginVeiw_getIsLogin());
    page("2012-1-107", 1);  // notices: the window closes, no welcome window comes with them
    const std::vector<int> stack = stackTags();
    // Looks for the settings window alone, since the notices may put a window of their own on the
    // stack.
    EXPECT_EQ(std::count(stack.begin(), stack.end(), kAccountWndTag), 0);
    EXPECT_FALSE(FirstLoginVeiw_getIsLogin());
}

TEST_F(SettingsWindowTest, TheAccountPanelShowsNameLevelAndTheProfessionsText) {
    host.hero().setName("Zhang");
    host.hero().setLevel(31);
    host.hero().setProfession(3);
    open();
    page("2012-1-107", 3);
    EXPECT_EQ(text("2012-1-107-3-101-6"), "Zhang");
    EXPECT_EQ(text("2012-1-107-3-101-7"), "31");
    EXPECT_EQ(text("2012-1-107-3-101-11"), L("str6043"));
}

TEST_F(SettingsWindowTest, ServerText) {
    auto& l = login();
    EXPECT_EQ(accountServerText(), "");
    l.setServerName("East");
    EXPECT_EQ(accountServerText(), "");  // several lines, no saved login
    ASSERT_TRUE(l.addSavedLogin("bob", "pw", "East", 2));
    EXPECT_EQ(accountServerText(), "Eaststr00013str0002");
    l.setisOneLine(1);
    EXPECT_EQ(accountServerText(), "Eaststr0001");
    l.setisOneLine(0);
    writeFile(kSavedLoginFile, {0, 0, 0, 0});  // count 0: line -1, shown as 0
    EXPECT_EQ(accountServerText(), "Eaststr00010str0002");
}

TEST_F(SettingsWindowTest, TheHostClosesTheWindowByName) {
    open();
    // The host finds the handler by this string, so its spelling must match the name registered at
    // module load.
    call("OnClossAccountWnd");
    EXPECT_TRUE(stackTags().empty());
}

}  // namespace

namespace {

// The account window's version gates on an official-site build: the forum tab hands over to the
// host's forum below client version 326, the light choice reaches the battle from 345, the privacy
// box asks the server (and its answer is listened for) from 350.
struct AccountGateCase {
    int version;
    bool forum, lightToBattle, privacy;
};
// GoogleTest prints the parameter with this operator, so a failure names the client version
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const AccountGateCase& c) { return os << "client " << c.version; }

using AccountAtVersion = AtCaseLoadAni<AccountTest, AccountGateCase>;

TEST_P(AccountAtVersion, EachGateOpensAtItsVersion) {
    const AccountGateCase& c = GetParam();
    load();
    EXPECT_EQ(host.luaData()->subscriberCount(LuaData_USERINFO_UNABLE_CHECK), c.privacy ? 1u : 0u);
    // Starts from the opposite of what the ticked light box asks for. A false after the close
    // therefore means the choice reached the battle; below 345 the true is still there.
    NewBattleMessage::getSingleton()->setCloseLightEffect(true);
    open();
    host.traceLog().clear();
    page("2012-1-107", 4);
    EXPECT_EQ(handOvers(), c.forum ? std::vector<std::string>{"host enterForumCenter"} : std::vector<std::string>{});
    tap(80114);  // a clear box asks for 0
    EXPECT_EQ(takeSent(), c.privacy ? std::vector<std::string>{"_MSG_USERINFO u16:USERINFO_UNABLE_CHECK u8:0"}
                                    : std::vector<std::string>{});
    // Below 350 nothing is sent and the player is told with str9236; from 350 the request goes out
    // without a message.
    EXPECT_EQ(takeMessages(), c.privacy ? std::vector<std::string>{} : std::vector<std::string>{"str9236"});
    tap(80113);  // ticked: light effects shown
    closeWindow();
    EXPECT_EQ(NewBattleMessage::getSingleton()->getCloseLightEffect(), !c.lightToBattle);
}
// Each gate is tried just below, at and just above its version: 325 to 327, 344 to 346 and 349 to
// 351.
INSTANTIATE_TEST_SUITE_P(Versions, AccountAtVersion,
                         ::testing::Values(AccountGateCase{325, true, false, false}, AccountGateCase{326, false, false, false},
                                           AccountGateCase{327, false, false, false}, AccountGateCase{344, false, false, false},
                                           AccountGateCase{345, false, true, false}, AccountGateCase{346, false, true, false},
                                           AccountGateCase{349, false, true, false}, AccountGateCase{350, false, true, true},
                                           AccountGateCase{351, false, true, true}));

}  // namespace
