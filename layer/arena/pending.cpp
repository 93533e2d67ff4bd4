// Stand-ins until the arena screens are built (layer/PENDING.md).
#include "layer/arena/arena.h"

#include "layer/pending.h"

void challengeView_sendData() { pending::called("challengeView_sendData"); }
void send_Dekaron(uint32_t playerId) { pending::called("send_Dekaron", playerId); }
void ArenaController_openWnd() { pending::called("ArenaController_openWnd"); }
