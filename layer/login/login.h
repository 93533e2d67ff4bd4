// Start-up, login and account: the operations other subsystems call.
#pragma once

// Opens the settings and account window.
void showAccountWnd();
