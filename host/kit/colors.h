// The host's own named colours (the engine's colour getters), RGBA.
#pragma once

#include "host/kit/node.h"

// Each call builds its colour by value from constants, with no shared state, and can be used in
// constant expressions; alpha is 255 in all but the transparent one.
constexpr ZUColor colorBlack() { return {0, 0, 0, 255}; }
constexpr ZUColor colorRed() { return {255, 0, 0, 255}; }
constexpr ZUColor colorGreen() { return {0, 255, 0, 255}; }
constexpr ZUColor colorBlue() { return {0, 0, 255, 255}; }
constexpr ZUColor colorSkyBlue() { return {0, 252, 255, 255}; }
// Green is 252, so this does not equal {255, 255, 0, 255}.
constexpr ZUColor colorYellow() { return {255, 252, 0, 255}; }
constexpr ZUColor colorLightYellow() { return {255, 240, 160, 255}; }
constexpr ZUColor colorPurple() { return {228, 0, 255, 255}; }
constexpr ZUColor colorOrange() { return {255, 132, 0, 255}; }
// White at zero alpha: raising only the alpha brings up white, not black.
constexpr ZUColor colorTransparent() { return {255, 255, 255, 0}; }
constexpr ZUColor colorWindowRedBG() { return {58, 3, 21, 255}; }
