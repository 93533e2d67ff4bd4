// The host's bit functions: shifts and bitwise operations on 32-bit values, as the host gives them
// to screens that build masks.
#pragma once

#include <cstdint>

// 1 shifted left by n; 0 for n outside 0 to 31.
constexpr uint32_t getLeftMoveBit(int n) { return n >= 0 && n < 32 ? uint32_t{1} << n : 0; }
constexpr uint32_t getOrBit(uint32_t a, uint32_t b) { return a | b; }
constexpr uint32_t getAndBit(uint32_t a, uint32_t b) { return a & b; }
