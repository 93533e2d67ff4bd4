// Stand-ins until the shop screens are built (layer/PENDING.md).
#include "layer/shop/shop.h"

#include "layer/pending.h"

// Gives the shop entry points bodies that only report their own name to `pending::called`, so
// callers can link. A function may be defined once in a program, so each goes when its real body
// is linked.
void allshop::showWnd() { pending::called("allshop.showWnd"); }
void VIPShop::SendCloseEffect() { pending::called("VIPShop.SendCloseEffect"); }
void VIPShop_ShowVIPShop() { pending::called("VIPShop_ShowVIPShop"); }

void allshop_refreshEmoneyShop() { pending::called("allshop_refreshEmoneyShop"); }
void allshop_newLevelGife() { pending::called("allshop_newLevelGife"); }
void allshop_newLevelGife_Succeed() { pending::called("allshop_newLevelGife_Succeed"); }

void WingsShop::showTreasureHuntWnd() { pending::called("WingsShop.showTreasureHuntWnd"); }
void allshop_activity() { pending::called("allshop_activity"); }
