// Cross-server and warlord contests: what other subsystems call. Until the contest screens are
// built these are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

class ZUDataTransStream;

// Asks the warlords' contest information (_MSG_USERPVPWAR PLAYER_PVPWAR_INFO); the reply opens
// window 6066.
void WarlordsFighter_sendOpenPvpWarInfo();
// Sets the on-contest-server flag the host reads.
void numberOne_setIsConnectTmpSever(bool connected);

// ---- called by the main screen
// Entering the cross-server contest's map.
void numberOne_enterCheatMap();

// Reads a part of the cross-server power ranking (_MSG_RANK 21 and 22, the stream after the
// sub-action) into the contest's list; with bShow true then opens the contest's rank window 4403
// unless one is open. Nothing without a stream.
void numberOne_setRankData(ZUDataTransStream* dt, bool bShow = false);

// Drops the major-events list the cross-server contest holds.
void numberOne_clearSeriousEvent();
