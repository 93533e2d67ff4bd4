// The privacy flag (whether other players may look at the player's information, kept by the server)
// and the visibility toggle of other players on the map. Both live in module AccountController
// (settings_window.h) for the whole run.
//
// Request: _MSG_USERINFO, u16 USERINFO_UNABLE_CHECK, u8 the flag wanted (1 others may not look, 0
// they may). Reply: the same sub-action, which the host posts as LuaData_USERINFO_UNABLE_CHECK; its
// body is one byte, the flag in force.
#pragma once

#include "host/kit/layout.h"
#include "layer/login/login.h"

#include <cstdint>
#include <optional>

class ZUCheckBox;

inline constexpr int kPrivacyVersion = 350;  // the privacy request exists from this client version
inline constexpr int kVisibilityButtonTag = 12;     // the currency panel's button
inline constexpr int kVisibilityFirstLoginTag = 999;
inline constexpr TagPath kVisibilityIconPath{"5918-5936-18"};  // on the main screen
inline constexpr const char* kPlayersShownImage = "img/new00542.png";
inline constexpr const char* kPlayersHiddenImage = "img/new00541.png";

// The request and the toggle themselves (AccountController_sendOtherUserLookUnableCheckFlag,
// AccountController_ShowOrHide) are declared in layer/login/login.h.

// The privacy box's action on its present state: a clear box is ticked again and asks for 1, a
// ticked box is cleared again and asks for 0; the reply then sets the box. A press runs it after the
// host's flip, so the box keeps its old look until the reply.
void runPrivacyBox(ZUCheckBox& box);
// The reply handler (subscribed by AccountController's load from client version 350).
void setUserInfoUnableCheck();
