// Stand-ins until the treasure screens are built (layer/PENDING.md).
#include "layer/treasure/treasure.h"

#include "layer/pending.h"

void treasure::showTreasureWnd() { pending::called("treasure.showTreasureWnd"); }
void Mystical::refreshRobTimes() { pending::called("Mystical.refreshRobTimes"); }
void treasure::openTreasureShop() { pending::called("treasure.openTreasureShop"); }
