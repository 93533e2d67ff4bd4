// Elite weapon: what other subsystems call (module ShadowFlare, layer/eliteweapon/shadow_flare.h).
// Each reaches the module through the running layer and does nothing while it is not loaded.
#pragma once

#include "host/net/stream.h"

#include <cstdint>

// Asks the elite weapon's information (_MSG_WINGSFANTASY 7) with the busy indicator; its reply
// opens window 4461.
void ShadowFlare_sendOpenShadowFlareMsg();
// The elite weapon's replies 7 to 15, handed on by the wing-fantasy dispatcher with the 16-bit
// sub-action it read and the stream positioned after it.
void ShadowFlare_processChargeMsg(uint32_t usAction, ZUDataTransStream& dt);
// Forgets that the ingot-smelting and put-in confirmations were asked, when the player leaves the
// game world.
void ShadowFlare_freeEmoneyFlag();

class ZUDataTransStream;
// The elite weapon's reply handler for the _MSG_WINGSFANTASY sub-actions 7 to 15, the stream
// standing after the sub-action.
void ShadowFlare_processChargeMsg(uint32_t subAction, ZUDataTransStream& stream);
