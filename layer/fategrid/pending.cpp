// Stand-ins until the fate-grid screens are built (layer/PENDING.md).
#include "layer/fategrid/fategrid.h"

#include "layer/pending.h"

void Hunter_showHunterWnd() { pending::called("Hunter_showHunterWnd"); }
