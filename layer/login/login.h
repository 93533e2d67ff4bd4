// Start-up, login and account: the operations other subsystems call. The one face of layer/login/;
// every other header of the folder is private to it. It includes only host/ and layer/framework/
// headers.
#pragma once

#include <cstdint>
#include <optional>

// ---- the settings and account window (settings_window.h)
// Opens the settings and account window (the main screen's system button, the cross-server
// contest's back button).
void showAccountWnd();

// ---- the privacy flag and the visibility of other players (privacy.h)
// Sends the flag and shows the waiting indicator; below client version 350 shows "str9236" instead.
// Nothing without a flag.
void AccountController_sendOtherUserLookUnableCheckFlag(std::optional<int> flag);
// The display count of other players that "otherSetting" holds (20 when it is missing or short),
// which the map shows again after a story dialog.
int AccountController_getShowPlayerNum();
// The visibility toggle: the currency panel's button 12 on every press, the first-login check with 999.
void AccountController_ShowOrHide(int tag);

// ---- the loading screen (loading_screen.h), as the map hooks use it
// Opens the loading screen for the last stage-help reply (called when a map load begins).
void open_LoadingScreen();
// Marks the load done and fills the bar; the screen's timer removes it.
void coloseWnd_LoadingScreen();
// Closes the drill-ground windows when the map just loaded is the drill-ground map.
void yanwu_removeWindow();

// ---- the first-login welcome (module `FirstLoginVeiw`, welcome.h) and its two flags
// The welcome check of the automatic notices: opens the window for a level-1 hero while the login
// flag holds, else marks the welcome closed; then applies the display of other players.
void FirstLoginVeiw_isFirstLogon();
// Opens the welcome window unless it is open.
void FirstLoginVeiw_Window();
// Writes the byte as the whole first-start file (nothing without a documents folder).
void FirstLoginVeiw_saveFile(uint8_t num);
// The welcome-closed flag (false at load; the guide engine places its task pointer only while it
// is true).
void FirstLoginVeiw_setIsClose(bool isClose);
bool FirstLoginVeiw_getIsClose();
// The login flag (true at load; the welcome window opens only while it is true).
void FirstLoginVeiw_setIsLogin(bool bLogin);
bool FirstLoginVeiw_getIsLogin();

// The gift reply 10 (the server's penalty notice), the stream just after the sub-action: keeps the
// fine and text and opens the penalty dialog 4111, or only keeps them while it is open.
class ZUDataTransStream;
void PlugIn_recvData(ZUDataTransStream& dt);
