// Fate grids: what other subsystems call. Until the fate-grid screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Opens the warrior-soul window 6004 unless it is open.
void Hunter_showHunterWnd();
