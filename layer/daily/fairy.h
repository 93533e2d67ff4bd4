// Meet the fairy (`NewFairy`), window 9104: the player offers every jewel held and the server
// draws one reward, played in with an animation and then shown as a button giving its tip.
//
// _MSG_MEETFAIRY: request 2, u32 the jewel count, u8 0; reply 2, u32 idItemType, u32 nNum. The
// module is the one handler of the type: every reply, whatever its sub-action, goes on to the
// cornucopia's gold touch with the stream behind what was read here.
#pragma once

#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>

class ZUWindow;

class NewFairy : public Module {
public:
    struct stItemAward {
        uint32_t idItemType = 0;
        uint32_t nNum = 0;
    };

    void load() override;
    std::shared_ptr<ZUWindow> OpenMainWnd();
    void onCloseWnd();
    void onBtnClick(int tag);
    void ConfirmWndReturn(int button);
    void SendJewel();
    void RecvData();
    void ReadJewel(ZUDataTransStream& s);
    void ShowAward();
    void GetAward();
    void AwardDetail();
    void ShowTipWnd();
    void init();

    uint32_t m_nNum = 0;
    stItemAward m_stItemAward;

private:
    std::shared_ptr<ZUWindow> CreateMainWnd();
    Screen m_screen{9104};
};
