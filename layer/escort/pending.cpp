// Stand-ins until the escort screens are built (layer/PENDING.md).
#include "layer/escort/escort.h"

#include "layer/pending.h"

void VanFood_CloseEscortWnd() { pending::called("VanFood_CloseEscortWnd"); }
std::optional<int64_t> VanFood_GetEnemyIdWithPos(int pos) {
    return pending::answerOptInt(pending::called("VanFood_GetEnemyIdWithPos", pos));
}

void VanFood_OpenVanFoodWnd() { pending::called("VanFood_OpenVanFoodWnd"); }
