// Drill ground and brawl: what other subsystems call. Until the drill-ground screens are built
// these are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include <cstdint>

// Takes the new attempts count: written into label 50051-35 while the field window is open.
void yanwu1_buy_hufu(uint32_t count);
