// Stand-ins until the gift screens are built (layer/PENDING.md).
#include "layer/gift/gift.h"

#include "host/kit/layout.h"
#include "layer/pending.h"

void NewActiveGift_sendEventAwardActiveMsg() { pending::called("NewActiveGift_sendEventAwardActiveMsg"); }
void DailyAttend_sendData() { pending::called("DailyAttend_sendData"); }
void GetPrice::refreshWnd() { pending::called("GetPrice.refreshWnd"); }
void GetPrice::showGetPriceWnd() { pending::called("GetPrice.showGetPriceWnd"); }
void GetPrice::init() { pending::called("GetPrice.init"); }
// What the reward popup relies on: the popup goes.
void CdkeyWnd_Window() {
    pending::called("CdkeyWnd_Window");
    if (auto popup = ZUFunction::getUiNodeByIdlist("5918-5932-1010-5914")) popup->removeFromParentAndCleanup();
}

void GetPriceRefreshForC() { pending::called("GetPriceRefreshForC"); }
void NewDailyAttend_RecvDataBegin(ZUDataTransStream&) { pending::called("NewDailyAttend_RecvDataBegin"); }
void NewDailyAttend_RecvDataStop(ZUDataTransStream&) { pending::called("NewDailyAttend_RecvDataStop"); }
void NewDailyAttend_RecvGetAward() { pending::called("NewDailyAttend_RecvGetAward"); }
void NewDailyAttend_RecvAward(ZUDataTransStream&) { pending::called("NewDailyAttend_RecvAward"); }

// The liveness replies: the sub-action and the bytes left after it, read nothing.
void NewActiveGift_recvAllMsg(uint32_t subAction, ZUDataTransStream& stream) {
    pending::called("NewActiveGift_recvAllMsg", subAction, stream.remaining());
}
