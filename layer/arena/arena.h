// Arena and duels: what other subsystems call. The personal challenge is built; until the arena
// screens are built the rest are stand-ins (pending.cpp beside this header, listed in
// layer/PENDING.md).
#pragma once

#include <cstdint>

// Asks the challenge hub; the reply opens window 4427.
void challengeView_sendData();
// Challenges the player (_MSG_USERINFO USERINFO_SENDOUTCHALLENGER 98 with the u32 id), ends the
// money-symbol guide step and shows the busy indicator; it checks nothing.
void send_Dekaron(uint32_t playerId);
// Asks the arena data (_MSG_ARENA ARENASCRITP_RANK_INFO, no busy indicator); the last reply
// opens the arena window 1012.
void ArenaController_openWnd();
// Buys tallies (_MSG_ARENA ARENASCRITP_ADD_PVP_TIMES with a byte 0) and shows the busy indicator,
// testing nothing first; the arena's reply hands the new count to the tally displays.
void challengeView_sendBuyByHufuMsg();

// ---- the arena AIs' per-battle state, forgotten between battles (the monster triggers' clear)
void ArenaUserAi_clearData();
void DuelTempleAi_clearData();
void ArenaUserEx_clearData();
