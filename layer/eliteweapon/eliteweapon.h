// Elite weapon: what other subsystems call. Until its screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include <cstdint>

// Asks the elite weapon's information.
void ShadowFlare_sendOpenShadowFlareMsg();
// Forgets the elite weapon's ingot flag when the player leaves the game world.
void ShadowFlare_freeEmoneyFlag();

class ZUDataTransStream;
// The elite weapon's reply handler for the _MSG_WINGSFANTASY sub-actions 7 to 15, the stream
// standing after the sub-action.
void ShadowFlare_processChargeMsg(uint32_t subAction, ZUDataTransStream& stream);
