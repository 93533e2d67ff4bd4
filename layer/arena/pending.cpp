// Stand-ins until the arena screens are built (layer/PENDING.md).
#include "layer/arena/arena.h"

#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/pending.h"

namespace {
constexpr uint32_t kAddPvpTimes = 75;  // ARENASCRITP_ADD_PVP_TIMES
}  // namespace

void challengeView_sendData() { pending::called("challengeView_sendData"); }
void ArenaController_openWnd() { pending::called("ArenaController_openWnd"); }
void challengeView_sendBuyByHufuMsg() {
    pending::called("challengeView_sendBuyByHufuMsg");
    Request(_MSG_ARENA, kAddPvpTimes).u8(0).send();
}
void ArenaUserAi_clearData() { pending::called("ArenaUserAi_clearData"); }
void DuelTempleAi_clearData() { pending::called("DuelTempleAi_clearData"); }
void ArenaUserEx_clearData() { pending::called("ArenaUserEx_clearData"); }
