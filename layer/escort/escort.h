// Escorts: what other subsystems call. Until the escort screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include <cstdint>
#include <optional>

// Clears the provisions-escort data when the escort activity has ended.
void VanFood_CloseEscortWnd();

// The player id of the enemy at a position of the escort window's enemy list (from 1); nothing
// while the list has none there.
std::optional<int64_t> VanFood_GetEnemyIdWithPos(int pos);

// Opens the provisions escort: asks its state, whose reply opens window 9110.
void VanFood_OpenVanFoodWnd();
