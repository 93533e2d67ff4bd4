// The coin window 9002 (`cornucopia`): the money tree's panel 10022, the cornucopia's touches in
// panel 10013 and the gold-touch mine in panel 10015, each under a lock overlay 1010 while its
// feature is locked.
//
// Touches: _MSG_USERINFO USERINFO_SPELLEMONEY u8 2 (one) or 3 (ten); the information comes back as
// the sub-message LuaData_USERINFO_SPELLEMONEY (u16 touches left, u32 cost, u32 coins) and a
// successful touch as LuaData_USERINFO_SPELLEMONEY_OK (light effect on the picture 10014).
// Gold touch on _MSG_MEETFAIRY: requests 33 call, 34 open, 39 harvest (u16 0, or u8 1 after the
// countdown), 76 the mine information; replies 76 (u8 flag, u16 mines left, u32 coins), 73 the
// member list (u16 n, u8 open type, n x u8 kind, u32 portrait, u32 id, str name), 75 close.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/timer.h"
#include "layer/framework/screen.h"
#include "layer/lottery/lottery_parts.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kCornucopiaWndTag = 9002;

struct stGoldTouchMember {
    uint32_t byType = 0, nFacePhoto = 0, UserId = 0;
    std::string szName;
};

class CornucopiaModule : public Module {
public:
    void load() override;

    void cornucopia_ClickBtn();
    void cornucopia_ClickBtn2();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndClose();
    void recvReelData();
    void recvLightEffect();
    void onPayEmoneyBtnClick();
    void CeSBtn();
    void sendTenGoldPointing();
    bool mine(uint32_t subAction, ZUDataTransStream* stream);

    // gold touch
    void onHarvestBtnClick(int tag);
    void choose();
    void V_time();
    void cornucopia_setcount();
    void recruitmine();
    void ViewInfoRole(int tag);

    Screen m_screen{kCornucopiaWndTag};
    int m_second = 0;
    int m_ntime = 0;
    struct Member {
        uint32_t UserId = 0;
        std::string szName;
    };
    std::vector<Member> m_Info;
    Timer m_countDown;  // the harvest countdown of VIP owners, owned by the window

private:
    // What the opening asks the server before the window is built: nothing, the money tree's
    // state (after the unlock push), or the mine's too.
    enum class Asks { Nothing, Tree, MineAndTree };
    std::shared_ptr<ZUWindow> askAndBuild(Asks asks);
    // Builds and pushes the window when it can open, the asks first.
    bool openWindow(Asks asks);
    void armClose();
    void addLock(int panelTag, const char* first, const char* second);
    void applyMineInfo(ZUDataTransStream& s);
    void applyMembers(ZUDataTransStream& s);
    void harvest();
    void V_mine();
    void removeSeats();
};
