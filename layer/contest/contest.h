// Cross-server and warlord contests: what other subsystems and the host call.
//
// The warlords' contest (module WarlordsFighter, _MSG_USERPVPWAR, window 6066) and the
// cross-server championship (module numberOne, _MSG_CROSSSERVERWAR, windows 4432, 4433, 4434,
// the power ranking 4403 and the contest controls of the main interface).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ZUDataTransStream;

// Asks the warlords' contest information (_MSG_USERPVPWAR PLAYER_PVPWAR_INFO); the reply opens
// window 6066.
void WarlordsFighter_sendOpenPvpWarInfo();
// Empties the warlords' award tiers (the award list window 6067 closing).
void WarlordsFighter_ClearPvpWarInfo();
// Sets the on-contest-server flag the host reads.
void numberOne_setIsConnectTmpSever(bool connected);
// 1 while the on-contest-server flag is set, else 0 (the host asks).
int numberOne_connectTmpSever();
// Sends the login on the second connection (the host calls it once the connection stands).
void numberOne_connectOtherSever();

// Forgets the player of the warlords' player popup.
void fighter_dailWindow_DailCloss();

// ---- called by the main screen
// Brings the cross-server contest's controls on the main interface up to date with its state.
void numberOne_enterCheatMap();
// The contest phase the server pushed last; nothing before the first push.
std::optional<uint32_t> numberOne_getMainStatus();
// Adds the back button 13909 to the main interface when absent.
void numberOne_showBackBtn();

// Reads a part of the cross-server power ranking (_MSG_RANK 21 and 22, the stream after the
// sub-action) into the contest's list; with bShow true then opens the contest's rank window 4403
// unless one is open. Nothing without a stream.
void numberOne_setRankData(ZUDataTransStream* dt, bool bShow = false);

// The number players know for a server id ("" for none or 900).
std::string numberOne_getSeverName(std::optional<uint32_t> id);

// ---- the world-events window's major events
// Asks the championship's information (_MSG_CROSSSERVERWAR CROSSSERVERWAR_EVENT_INFO); the reply
// opens window 4432.
void numberOne_eventInfoMsg();
// The major world events held (a row's index, name, state, type, level, picture); null when none.
struct stWorldEvent;
const std::vector<stWorldEvent>* numberOne_getAllSeriousEvent();
// Forgets the major world events.
void numberOne_clearSeriousEvent();
// The subscribers of the host's major-event sub-messages.
void numberOne_recvSeriousEventBegin();
void numberOne_recvSeriousEventEnd();

// The championship's award list: forgets the list held and asks for it afresh (sub-action 7);
// forgets it without asking.
void numberOne_awardInfoMsg();
void numberOne_setPkGameAwardInfo();

// Opens the championship bracket 4434 from the bracket the last reply brought.
void numberOne4_showFighterInfoWnd();
