// The first-login welcome (module `FirstLoginVeiw`, spelt so): the welcome window 4424 that greets
// a level-1 hero when the event notices arrive, and two flags other modules read and set. The
// module also writes the one-byte first-start file "FristIsLogonSet" of the opening scene.
//
// Flags: the welcome-closed flag (false at load; the guide engine places its task pointer only
// while it is true) and the login flag (true at load; the welcome window opens only while it is
// true, and only the closing of a welcome window sets it true again).
#pragma once

#include "layer/framework/module.h"

#include <cstdint>

inline constexpr const char* kFirstStartFile = "FristIsLogonSet";  // in the documents folder
inline constexpr int kWelcomeWndTag = 4424;
inline constexpr int kWelcomeStartButtonTag = 10005;
inline constexpr int kWelcomeShowOrHideTag = 999;  // AccountController_ShowOrHide's first-login tag

class FirstLoginVeiw : public Module {
public:
    void load() override;
    void window();
    void ClsWindow();

    bool m_bColseFirstVeiw = false;
    bool m_bLogin = true;
};

// The welcome check of the automatic notices: opens the window for a level-1 hero while the login
// flag holds, else marks the welcome closed; then applies the display of other players.
void FirstLoginVeiw_isFirstLogon();
// Opens the welcome window unless it is open.
void FirstLoginVeiw_Window();
// Writes the byte as the whole first-start file (nothing without a documents folder).
void FirstLoginVeiw_saveFile(uint8_t num);
void FirstLoginVeiw_setIsClose(bool isClose);
bool FirstLoginVeiw_getIsClose();
void FirstLoginVeiw_setIsLogin(bool bLogin);
bool FirstLoginVeiw_getIsLogin();
