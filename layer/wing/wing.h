// Wing management: what other subsystems call. Until the wing screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Asks the feather price and opens the wing window 7034.
void Wings_showWnd();
