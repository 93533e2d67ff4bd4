// Cross-server and warlord contests: what other subsystems call. Until the contest screens are
// built these are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Asks the warlords' contest information (_MSG_USERPVPWAR PLAYER_PVPWAR_INFO); the reply opens
// window 6066.
void WarlordsFighter_sendOpenPvpWarInfo();
// Sets the on-contest-server flag the host reads.
void numberOne_setIsConnectTmpSever(bool connected);

// ---- called by the main screen
// Entering the cross-server contest's map.
void numberOne_enterCheatMap();
