// The settings and account window 2012 (module `AccountController`): the player's client settings
// (sound, keyboard, light effects, how many other players the map shows, the privacy flag), the
// account information page, shortcuts to the notices and the forum and, by distribution kind, the
// account page (account.h), the channel's user centre or community, or the way back to the login
// screen. The host builds the window from layout 2012; this module fills and wires it and keeps the
// settings files of settings_files.h.
//
// Tag paths from the window:
//   "2012-1"        outer tab set           "2012-1-107"  its tab 0: the inner tab set of five tabs
//   "2012-1-107-106" sound panel (inner tab 0)   inner tab 2 holds display panel 105, tab 3 the
//   account information panel 101 (both built from layout package 2012 on first choice)
//   "2012-1-108"    outer tab 1 (account page 102)   "2012-1-100"  outer tab 2 (registration 103)
// The opener does not look for a standing window: each call stands a new one, and the module
// follows the newest.
//
// Module load: reads the app name; from client version 350 subscribes the privacy reply
// (privacy.h); registers the host entry point OnClossAccountWnd.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/login/login.h"

#include <cstdint>
#include <optional>
#include <string>

class ZUMultiPage;

inline constexpr int kAccountWndTag = 2012;
// The notice of a choice the documents folder did not take.
inline constexpr const char* kNotSavedText = "str99001";
inline constexpr int kOuterTabsTag = 1;
inline constexpr int kInnerTabsTag = 107;
inline constexpr int kSoundPanelTag = 106;
inline constexpr int kAccountTabTag = 108;   // outer tab 1
inline constexpr int kRegisterTabTag = 100;  // outer tab 2
inline constexpr int kDisplayPanelTag = 105;
inline constexpr int kAccountInfoPanelTag = 101;
inline constexpr int kDisplayRadioTag = 109;
inline constexpr TagPath kSoundPanelPath{"1-107-106"};  // below the window

// Check boxes of the sound panel.
inline constexpr int kMuteBoxTag = 110;
inline constexpr int kMusicBoxTag = 111;
inline constexpr int kGameSoundBoxTag = 112;
inline constexpr int kKeyboard1BoxTag = 113;
inline constexpr int kKeyboard2BoxTag = 114;
inline constexpr int kLightBoxTag = 80113;
inline constexpr int kPrivacyBoxTag = 80114;
inline constexpr int kSoundDefaultsButtonTag = 1;

// haveUserControllerFlag: what the account tab is.
inline constexpr int kAccountTabOfficial = 0;      // the account page
inline constexpr int kAccountTabCommunity = 1;     // the channel's community
inline constexpr int kAccountTabBackToLogin = 2;   // neither community nor user centre
inline constexpr int kAccountTabUserCentre = 3;    // the channel's user centre

// Client versions that change the window.
inline constexpr int kOldChannelMenuVersion = 326;  // below: channel builds by app name, the forum tab
inline constexpr int kBattleLightVersion = 345;     // from: the light flag reaches the battle scene

// The display counts of the display panel's six items.
inline constexpr int32_t kDisplayCounts[] = {0, 4, 5, 10, 20, 999};

class AccountController : public Module {
public:
    void load() override;

    // ---- the window
    void showAccountWnd();
    void OnClossAccountWnd();
    // The tab handlers (tabs, page index).
    void onPageSelected(int tabsTag, int index);
    void onPageFunctionSelected(int tabsTag, int index);
    void onWindowTouched();
    // The keyboard lift of the account pages' password boxes (the box by its tag in the current
    // outer tab's panel) and the way back to the rest position.
    void liftForBox(int boxTag);
    void dropToRest();

    // The sound panel's rules, run after the host has flipped the box.
    void onCheckBox(int tag);
    void onSoundDefaults();
    void onLightBox();
    // A display item was chosen (index into kDisplayCounts).
    void onDisplayItemSelected(int group, int index);

    // ---- the settings files: loaded when the window is up, written when it closes
    void loadShowPlayer();
    // Each false when the choice could not be written.
    bool saveShowPlaerCount();
    bool saveLightEffectSet();
    void tellNotSaved();

    // ---- module state
    int haveUserControllerFlag = kAccountTabOfficial;
    std::string appName;
    std::optional<int> m_selectPage;
    double m_initPointX = 0, m_initPointY = 0;
    std::optional<int32_t> m_nLastSetCount;
    std::optional<bool> m_closeLight;
    std::optional<uint8_t> m_otherUserLookUnableCheck_flag;  // privacy.h
    std::optional<bool> m_showOrHide;                        // privacy.h
    Screen m_screen{kAccountWndTag, Screen::Guard::Own};

private:
    std::shared_ptr<ZUWindow> accountWindow();
    void AccountWndClose();
    void setWindowAttribute(int tag, int event);
    void titleOuterTabs(ZUMultiPage& tabs);
    void buildSoundPanel(ZUMultiPage& inner);
    void buildDisplayPanel(ZUMultiPage& inner);
    void buildAccountInfoPanel(ZUMultiPage& inner);
};

// The server line of the account pages: the server name, "str0001", the first saved login's line
// plus 1 and "str0002"; only the name and "str0001" on a one-line server; empty without a server
// name, and empty on a multi-line server without a saved login.
std::string accountServerText();
