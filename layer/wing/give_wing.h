// Module `GiveWing` (class GiveWingWindow): the 24-hour wing gift, popup 9102 on the running
// scene's UI node (FrameWindow 300 x 240 in the red frame). It shows the gift 3461000609 and the
// hero's figure wearing wing 50101; a hero of VIP level above 0 claims it with the button
// 9102-2-101 "str21200" (_MSG_GIFTINFO GIFTINFO_24HOURS_GIVE_WRING, no indicator), the window then
// closes; for VIP level 0 the button looks greyed and asks "str21107", whose yes opens the
// platform's payment window.
//
// Paths: 9102-1 the left frame (stand, figure, the two lines "str20105", "str20106"); 9102-2 the
// right frame with 9102-2-1 the inner frame titled "str21106", the gift's name, the gift button
// and the claim button 9102-2-101. The corner close button; without its images an outside touch
// closes the popup instead, so it can always be closed.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>

inline constexpr int kGiveWingTag = 9102;
inline constexpr uint32_t HoursGiveWing = 3461000609u;

class GiveWingWindow : public Module {
public:
    void load() override;
    NodePtr OpenMainWnd();
    NodePtr CreateMainWnd();
    void onCloseWnd();
    void onWingClick();
    void GetWing();
    void GetWingfalse();

    int m_nTimeLeft = 0;
    Overlay m_wnd{kGiveWingTag};
};
