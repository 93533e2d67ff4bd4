// Fate grids: what other subsystems and the host call.
#pragma once

// Opens the fate-grid window 6004 for the hero unless it is open; it sends no request and leaves
// the busy indicator alone.
void Hunter_showHunterWnd();
// Opens the fate-grid window (unless open), then its awakening window 6006 (unless open).
void Hunter_showHunterWnd1();
// Redraws the fate-grid window's bag, worn slots and god slots for its role; nothing while closed.
// The host may call it by name after its bag changed.
void Hunter_refreshHunterWnd();

// The two buttons of the VIP prompt (the pointer confirmation 788889) that many screens show: OK
// opens the recharge entry and then takes the prompt away, as the other does. The pressed button
// is not used.
void ShowFastLittleVip5TipOK(int button = 1);
void ShowFastLittleVip5TipCancel(int button = 0);
