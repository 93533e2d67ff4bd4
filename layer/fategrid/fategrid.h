// Fate grids: what other subsystems call. Until the fate-grid screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Opens the warrior-soul window 6004 unless it is open.
void Hunter_showHunterWnd();

// ---- the two buttons of the VIP prompt that many screens show (the pressed tag is not used)
// Opens the recharge entry, then takes the prompt 788889 down.
void ShowFastLittleVip5TipOK(int tag = 0);
// Takes the prompt 788889 down, when it is there.
void ShowFastLittleVip5TipCancel(int tag = 0);
