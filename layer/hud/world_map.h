// The world map. Until it is built, its opener is a stand-in (hud/pending.cpp, listed in
// layer/PENDING.md).
#pragma once

// Opens the world map window 2020.
void showWorldMapController();
