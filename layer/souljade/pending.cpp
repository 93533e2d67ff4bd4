// Stand-ins until the soul-jade screens are built (layer/PENDING.md).
#include "layer/souljade/souljade.h"

#include "layer/pending.h"

void SoulJade_ShowWndSoulJade() { pending::called("SoulJade_ShowWndSoulJade"); }
void SoulJade_setSoulJadeLevel(int level) { pending::called("SoulJade_setSoulJadeLevel", level); }
