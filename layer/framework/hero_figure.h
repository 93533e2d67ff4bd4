// The hero as a figure riding its mount with its weapon, for screens that show the hero (the
// elite-weapon screen shows it at scale 1.2 under tag 808).
#pragma once

#include "host/kit/role.h"

#include <memory>

inline constexpr int kHeroFigureVersion = 370;    // from this client version
inline constexpr int kRidingFigureAction = 130;   // the look face's riding figure
inline constexpr int kPlainMountGroup = 30001;    // without a mount of the hero's own
inline constexpr int kPlainMountAnimation = 300011;
inline constexpr int kPlainWeaponBase = 1210;     // + profession id: the profession's plain weapon

// A role node of the hero on its mount with its weapon, scaled by scale; null below client
// version 370 or when the host lacks any of the animations.
std::shared_ptr<ZURoleNode> GlobalFunction_createHero(double scale);
