// Stage challenges: what other subsystems call. Until the stage screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include <optional>

// Asks the pass-through stages of a layer (0 to 6) and kind (2 elite, else 1); the reply opens
// window 6030.
void Through_sendOpenWndInfo(int layer, std::optional<int> kind = std::nullopt);
// The pass-through kind last asked for (1 normal, 2 elite); nothing before the first.
std::optional<int> Through_getCurThroughType();
