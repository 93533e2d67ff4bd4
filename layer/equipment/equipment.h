// Equipment workshop: what other subsystems call. Until the workshop is built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include <cstdint>
#include <optional>

// Opens the workshop window 7022 for a role (nothing: the hero) unless it is open.
void Equipmentstrengthen_showEquipmentstrengthenWnd(std::optional<uint32_t> role = std::nullopt);
