// Wing management: what other subsystems call. Until the wing screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md); module Wings
// (wings.cpp) holds for now only the stand-in of the one handler of _MSG_MATERIALMADE replies.
#pragma once

// Asks the feather price and opens the wing window 7034.
void Wings_showWnd();

namespace Wings5 {
// Rebuilds the wing window's gem page for the wing shown, when the window shows that page.
void reShowGemInfo();
}  // namespace Wings5
