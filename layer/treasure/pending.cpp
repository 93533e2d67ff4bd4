// Stand-ins until the treasure screens are built (layer/PENDING.md).
#include "layer/treasure/treasure.h"

#include "layer/pending.h"

// Each body only passes its own name to pending::called. A program may define a function once, so
// these cannot be linked with treasure_board.cpp and tian_bao.cpp, which define the treasure and
// TianBao names too.
void treasure::showTreasureWnd() { pending::called("treasure.showTreasureWnd"); }
void Mystical::refreshRobTimes() { pending::called("Mystical.refreshRobTimes"); }
void treasure::openTreasureShop() { pending::called("treasure.openTreasureShop"); }
void treasure::sendMake() { pending::called("treasure.sendMake"); }
void treasure::onekey_sendMake() { pending::called("treasure.onekey_sendMake"); }
void TianBao::sendMake() { pending::called("TianBao.sendMake"); }
void TianBao::onekey_sendMake() { pending::called("TianBao.onekey_sendMake"); }
