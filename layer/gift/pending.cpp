// Stand-ins until the gift screens are built (layer/PENDING.md).
#include "layer/gift/gift.h"

#include "layer/pending.h"

void GetPrice::refreshWnd() { pending::called("GetPrice.refreshWnd"); }
void GetPrice::showGetPriceWnd() { pending::called("GetPrice.showGetPriceWnd"); }
void GetPrice::init() { pending::called("GetPrice.init"); }

void GetPriceRefreshForC() { pending::called("GetPriceRefreshForC"); }
void GetPrice::chooseTitleButton(int kind) { pending::called("GetPrice.chooseTitleButton", kind); }
