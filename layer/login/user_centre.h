// The user-centre window 6021 (module `userCentre`): the distribution channel's menu of up to six
// entries, whose titles and actions come from the host's channel service (ZUPay). Switching account
// and switching server take the player back to the login screen; the other entries are the
// channel's alone. Below client version 326 a fixed menu shows instead, for one channel only.
//
// Entry ids: 1 switch account, 2 switch server, 3 to 6 channel services, 200 and 201 the channel's
// alternatives of entries 1 and 2 when those have no title.
//
// Tag paths: "6021-40" the panel (its title image 1), the menu buttons "6021-1" to "6021-6" on
// the window beside it.

#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <string>

inline constexpr int kUserCentreWndTag = 6021;
inline constexpr int kUserCentrePanelTag = 40;
inline constexpr int kUserCentreSwitchAccount = 1;
inline constexpr int kUserCentreSwitchServer = 2;
inline constexpr int kUserCentreAltFirst = 200;
inline constexpr int kUserCentreAltSecond = 201;
inline constexpr int kUserCentreNewMenuVersion = 326;

// Opens the window (there is no test for an open one).
void OpenUserCentre6021();

class UserCentre : public Module {
public:
    void load() override {}

    void open();
    std::shared_ptr<ZUWindow> initControl();
    std::shared_ptr<ZUWindow> userCentreWindow();
    void releaseControl();
    // The menus, filled when the push has ended.
    void initUserCentre6021_NEW();
    void initUserCentre6021();
    void OnClickUserCentre6021_NEW(int tag);
    void OnClickUserCentre6021(int tag);
    // Fills the menu once the push has ended.
    void onWindowEvent(int tag, int event);

    // ---- module state, from the opening to the close
    std::string appName;
    Screen m_screen{kUserCentreWndTag, Screen::Guard::Own};
};
