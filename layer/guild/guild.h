// Guild: what other subsystems call. Until the guild screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Opens the guild window 8012 unless it is open.
void open_SocietyScreen();

// ---- called by the workshop's star page
// Asks the guild's campaign list (the guild hub then opens the guild activity window).
void SocietyMainLayer_activityButtonAction();

// ---- called by the main screen
// True when the guild button should be lit.
bool getBrightFlagForTribe();
