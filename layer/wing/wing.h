// Wing management: what other subsystems call. The wing screens are not built yet: their entries
// below are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md). Module Wings
// (wings.h) holds the one handler of _MSG_MATERIALMADE replies, recWinsInfo, which the mount
// screens and the workshop's making window rely on; it is registered by the module's load and
// called by nothing else.
#pragma once

// Asks the feather price and opens the wing window 7034.
void Wings_showWnd();

namespace Wings5 {
// Rebuilds the wing window's gem page for the wing shown, when the window shows that page.
void reShowGemInfo();
}  // namespace Wings5
