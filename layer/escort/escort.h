// Escorts: what other subsystems call. Until the escort screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Clears the provisions-escort data when the escort activity has ended.
void VanFood_CloseEscortWnd();
