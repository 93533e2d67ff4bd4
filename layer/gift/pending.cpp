// Stand-ins until the gift screens are built (layer/PENDING.md).
#include "layer/gift/gift.h"

#include "layer/pending.h"

// These four functions only hand their own name to pending::called, so callers can already use
// them before the screens exist.
void GetPrice::loadAwardPages() { pending::called("GetPrice.loadAwardPages"); }
void GetPrice::SendGetAchieve() { pending::called("GetPrice.SendGetAchieve"); }
void GetPrice::SendCloseAchieveWnd() { pending::called("GetPrice.SendCloseAchieveWnd"); }
void GetPrice::SendGetPriceTitle() { pending::called("GetPrice.SendGetPriceTitle"); }
