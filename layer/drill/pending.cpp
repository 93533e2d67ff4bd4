// Stand-ins until the drill-ground screens are built (layer/PENDING.md).
#include "layer/drill/drill.h"

#include "layer/pending.h"

void yanwu1_buy_hufu(uint32_t count) { pending::called("yanwu1_buy_hufu", count); }
