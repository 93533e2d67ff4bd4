// The first-login welcome (module `FirstLoginVeiw`, spelt so): the welcome window 4424 that greets
// a level-1 hero when the event notices arrive, and two flags other modules read and set. The
// module also writes the one-byte first-start file "FristIsLogonSet" of the opening scene.
//
// Flags: the welcome-closed flag (false at load; the guide engine places its task pointer only
// while it is true) and the login flag (true at load; the welcome window opens only while it is
// true, and only the closing of a welcome window sets it true again).
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/login/login.h"

#include <cstdint>

inline constexpr const char* kFirstStartFile = "FristIsLogonSet";  // in the documents folder
inline constexpr int kWelcomeWndTag = 4424;
inline constexpr int kWelcomeStartButtonTag = 10005;
inline constexpr int kWelcomeShowOrHideTag = 999;  // AccountController_ShowOrHide's first-login tag

class FirstLoginVeiw : public Module {
public:
    void load() override;
    void window();
    std::shared_ptr<ZUWindow> welcomeWindow();
    void ClsWindow();
    // The window's close (wndCloss): the login flag holds again.
    void onWindowClosed();

    bool m_bColseFirstVeiw = false;
    bool m_bLogin = true;
    Screen m_screen{kWelcomeWndTag};
};

// Its globals (FirstLoginVeiw_isFirstLogon ... FirstLoginVeiw_getIsLogin) are declared in
// layer/login/login.h.
