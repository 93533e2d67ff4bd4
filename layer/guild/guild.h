// Guild: what other subsystems call. Until the guild screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Opens the guild window 8012 unless it is open.
void open_SocietyScreen();

// ---- called by the workshop's star page and the daily window's liveness page
// Asks the guild activities (the guild hub's reply then closes the top window and opens the guild
// activity window 4421).
void SocietyMainLayer_activityButtonAction();

// ---- called by the main screen
// True when the guild button should be lit.
bool getBrightFlagForTribe();
