// Wheels, boats and money trees: what other subsystems call. Until these screens are built the
// bodies are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Opens the vase-knocking window 9005.
void knock_Click();
// Closes the minigame chooser and shows the notice "str6194".
void furnace_Click();
// Asks the thirty-day revel draw; window 9103 opens on the reply.
void WingAndRevel_Open30RevelDayWnd();
// Opens the 24-hour wing gift window 9102.
void WingAndRevel_Open24HourToGiveWingWnd();
// Asks the turntable event; window 9205 opens on the reply.
void NewTurnTable_sendOpenWindowMsg();
// Opens the cornucopia window 9002 unless it is open.
void cornucopia_ClickBtn();

namespace MoneyTree {
// Opens the golden-guard difficulty window 14020 unless it is open.
void initControl2();
}  // namespace MoneyTree
