// Elite weapon: what other subsystems call. Until its screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Asks the elite weapon's information.
void ShadowFlare_sendOpenShadowFlareMsg();
// Forgets the elite weapon's ingot flag when the player leaves the game world.
void ShadowFlare_freeEmoneyFlag();
