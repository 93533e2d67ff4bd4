// Stand-ins until the elite weapon's screens are built (layer/PENDING.md).
#include "layer/eliteweapon/eliteweapon.h"

#include "layer/pending.h"

void ShadowFlare_sendOpenShadowFlareMsg() { pending::called("ShadowFlare_sendOpenShadowFlareMsg"); }
void ShadowFlare_freeEmoneyFlag() { pending::called("ShadowFlare_freeEmoneyFlag"); }
void ShadowFlare_processChargeMsg(uint32_t subAction, ZUDataTransStream&) {
    pending::called("ShadowFlare_processChargeMsg", subAction);
}
