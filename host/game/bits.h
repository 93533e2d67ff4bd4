// The host's helpers for flag words (made-slot flags, claimed-reward bits): a bit by its number and
// the bitwise and and or of two words.
#pragma once

#include <cstdint>

// 1 shifted left by n; 0 for an n outside 0 to 63.
constexpr uint64_t getLeftMoveBit(int n) { return n < 0 || n > 63 ? 0 : uint64_t{1} << n; }
constexpr uint64_t getAndBit(uint64_t a, uint64_t b) { return a & b; }
constexpr uint64_t getOrBit(uint64_t a, uint64_t b) { return a | b; }
