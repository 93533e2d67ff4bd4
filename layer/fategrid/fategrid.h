// Fate grids: what other subsystems call. Until the fate-grid screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Opens the warrior-soul window 6004 unless it is open.
void Hunter_showHunterWnd();

// ---- the VIP prompt's two buttons (the daily window)
// Opens the recharge entry and removes the prompt 788889.
void ShowFastLittleVip5TipOK();
// Removes the prompt 788889 when it is there.
void ShowFastLittleVip5TipCancel();
