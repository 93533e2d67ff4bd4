// Stand-ins until the gift screens are built (layer/PENDING.md).
#include "layer/gift/gift.h"

#include "layer/pending.h"

void NewActiveGift_sendEventAwardActiveMsg() { pending::called("NewActiveGift_sendEventAwardActiveMsg"); }
void newPlayerPriv_SendPrivData() { pending::called("newPlayerPriv_SendPrivData"); }
void newsevenday_init() { pending::called("newsevenday_init"); }
void DailyAttend_sendData() { pending::called("DailyAttend_sendData"); }
void salary_Click() { pending::called("salary_Click"); }
void LevGiftWnd::reqWnd() { pending::called("LevGiftWnd.reqWnd"); }
void GetPrice::refreshWnd() { pending::called("GetPrice.refreshWnd"); }

void GetPriceRefreshForC() { pending::called("GetPriceRefreshForC"); }
