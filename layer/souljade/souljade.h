// Soul jade: what other subsystems call. Until the soul-jade screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Opens the soul-jade window 4201 unless it is open.
void SoulJade_ShowWndSoulJade();
// Sets the soul-jade level the screens remember.
void SoulJade_setSoulJadeLevel(int level);
