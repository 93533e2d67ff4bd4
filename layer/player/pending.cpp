// Stand-ins until the player view screens are built (layer/PENDING.md).
#include "layer/player/player.h"

#include "layer/pending.h"

void ViewPlayInfo_sendData(uint32_t playerId, uint32_t partnerId, const std::string& name) {
    pending::called("ViewPlayInfo_sendData", playerId, partnerId, name);
}
