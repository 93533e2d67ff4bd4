// The password change window 9501 (module `U9501`): takes the current and a new password and hands
// both to the host's login service, which carries out the change and reports the outcome. The
// host builds the window from layout 9501; this module styles it, lifts it above the on-screen
// keyboard and refuses empty boxes. The two texts are read only when confirm is pressed.
//
// Tag paths: "9501-1" background panel, "9501-1-12" input panel with the frames 5 and 6, the
// current password box 127, the new password box 128 and the confirm button 130; labels
// "9501-1-2", "9501-1-3", "9501-1-4". The opener does not look for a standing window: each call
// stands a new one, and the module follows the newest.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

inline constexpr int kPasswordWndTag = 9501;
inline constexpr int kCurrentPasswordBoxTag = 127;
inline constexpr int kNewPasswordBoxTag = 128;
inline constexpr int kPasswordConfirmTag = 130;

// Opens the window.
void openU9501();
// The window's close hook: it does nothing.
void closeU9501();

class U9501 : public Module {
public:
    void load() override {}

    void open();
    std::shared_ptr<ZUWindow> buildWindow();
    void onConfirm();
    void onTouched();
    void onBeginInput(int boxTag);
    void onEndInput();
    // Keeps the rest position once the push has ended.
    void onWindowEvent(int tag, int event);

    // ---- module state: the last window opened and its rest position
    Screen m_screen{kPasswordWndTag, Screen::Guard::Own};
    double pointX = 0, pointY = 0;
};
