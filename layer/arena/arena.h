// Arena and duels: what other subsystems call. Until the arena screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Asks the challenge hub; the reply opens window 4427.
void challengeView_sendData();
