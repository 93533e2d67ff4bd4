// Escorts: what other subsystems call (the provisions escort, layer/escort/van_food.h).
#pragma once

#include <cstdint>
#include <optional>

// The ring escort's open request (busy indicator up); its answer opens the road window 5702, or
// refreshes it when it stands.
void RingEscort_sendOpenRingMsg();

// Opens the provisions escort: asks for the own status (its answer opens window 9110) and for
// every travelling convoy.
void VanFood_OpenVanFoodWnd();

// The escort event is over: empties the escort's lists and closes its windows.
void VanFood_CloseEscortWnd();

// The player id of the enemy at a position of the escort window's enemy list (from 1); nothing
// while the list has none there.
std::optional<int64_t> VanFood_GetEnemyIdWithPos(int pos);

// Opens the provisions escort: asks its state, whose reply opens window 9110.
void VanFood_OpenVanFoodWnd();
