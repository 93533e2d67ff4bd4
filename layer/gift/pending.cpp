// Stand-ins until the gift screens are built (layer/PENDING.md).
#include "layer/gift/gift.h"

#include "host/kit/layout.h"
#include "layer/pending.h"

void LevGiftWnd::reqWnd() { pending::called("LevGiftWnd.reqWnd"); }
void GetPrice::refreshWnd() { pending::called("GetPrice.refreshWnd"); }
void GetPrice::showGetPriceWnd() { pending::called("GetPrice.showGetPriceWnd"); }
void GetPrice::init() { pending::called("GetPrice.init"); }
// What the reward popup relies on: the popup goes.
void CdkeyWnd_Window() {
    pending::called("CdkeyWnd_Window");
    if (auto popup = ZUFunction::getUiNodeByIdlist("5918-5932-1010-5914")) popup->removeFromParentAndCleanup();
}

void GetPriceRefreshForC() { pending::called("GetPriceRefreshForC"); }
void NewPriceWnd::recvMsg(ZUDataTransStream&, uint32_t subAction) { pending::called("NewPriceWnd.recvMsg", subAction); }
void LevGiftWnd::recvMsg(ZUDataTransStream&, uint32_t subAction) { pending::called("LevGiftWnd.recvMsg", subAction); }
