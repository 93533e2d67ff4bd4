// Player information views: what other subsystems call. Until the player view screens are built
// these are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include <cstdint>
#include <string>

// Asks another player's information (refused with "str0510" below hero level 30); partnerId 0 is
// the player himself. The replies open the player view window 4421.
void ViewPlayInfo_sendData(uint32_t playerId, uint32_t partnerId, const std::string& name);
