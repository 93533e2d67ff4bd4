// Soul jade: what other subsystems and the host call.
#pragma once

#include "host/net/stream.h"

#include <cstdint>

// Opens the soul-jade window 4201 in general mode unless it is open.
void SoulJade_ShowWndSoulJade();
// Switch window 4201 to general or orange jades and redraw it; the tag is not used.
void SoulJade_onClickGeneralSoulJade(int tag = 0);
void SoulJade_onClickOrangeSoulJade(int tag = 0);
// Stores the pass-through progress that opens slots and allows jades (0 on leaving the world).
void SoulJade_setSoulJadeLevel(int64_t level);
// The stored progress (0 at load).
int64_t SoulJade_playSoulJadeLevel();
// Redraws the bag and the open slots of window 4201 from the host's bag; nothing while closed.
void SoulJade_refreshSoulJadeWnd();
// Opens the soul-jade shop 4202 unless it is open.
void SoulJade1_showSoulJadeShopWnd();

// The stage sweep: asks for the sweep window of a stage index (layer x 100 + stage x 10; 1 the
// remembered stage), and takes the _MSG_THROUGH sweep replies 21 to 25, the stream standing just
// after the sub-action.
void SoulSweep_reqWndMsg(int64_t index);
void SoulSweep_recSweepinfo(ZUDataTransStream& stream, uint32_t subAction);
