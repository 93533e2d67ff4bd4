// The activity popup: a frameless panel tagged 5999 under the top bar's activity button
// ("5918-5932-10111-5999"), one icon button per running timed event, tagged with its unlock type
// or event key; a press goes to onActivityBtnClick. Opening it again replaces the open one.
#pragma once

#include <cstdint>

// Builds the popup from the activity group, merging the running operating events into it first;
// "str3000" when nothing runs.
void showTopBtnByActivity();

namespace hud {
// The activity button's press on the top bar.
inline constexpr const char* kActivityButtonPath = "5932-10111";
// Per row at most this many buttons.
inline constexpr int kActivityPopupPerRow = 5;
}  // namespace hud
