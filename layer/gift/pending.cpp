// Stand-ins until the gift screens are built (layer/PENDING.md).
#include "layer/gift/gift.h"

#include "layer/pending.h"

void LevGiftWnd::reqWnd() { pending::called("LevGiftWnd.reqWnd"); }
void GetPrice::refreshWnd() { pending::called("GetPrice.refreshWnd"); }
void GetPrice::showGetPriceWnd() { pending::called("GetPrice.showGetPriceWnd"); }
void GetPrice::init() { pending::called("GetPrice.init"); }

void GetPriceRefreshForC() { pending::called("GetPriceRefreshForC"); }
void NewPriceWnd::recvMsg(ZUDataTransStream&, uint32_t subAction) { pending::called("NewPriceWnd.recvMsg", subAction); }
void LevGiftWnd::recvMsg(ZUDataTransStream&, uint32_t subAction) { pending::called("LevGiftWnd.recvMsg", subAction); }
