// Wheels, boats and money trees: what other subsystems call. The boats (LotteryBoat), the lucky
// wheel (LuckyWheel), the turntable (NewTurnTable), the revel turntable with the wing gift's entries
// (WingAndRevel), the sign-in request (TurnTable), the coin window (cornucopia), the furnace, the
// vase board (knock) and the money tree with the golden guard (MoneyTree).
#pragma once

#include "host/net/stream.h"

#include <cstdint>
#include <optional>

// Opens the vase-knocking window 9005.
void knock_Click();
// Closes the minigame chooser and shows the notice "str6194".
void furnace_Click();
// Asks the thirty-day revel draw; window 9103 opens on the reply.
void WingAndRevel_Open30RevelDayWnd();
// Opens the 24-hour wing gift window 9102 (GiveWing.OpenMainWnd).
void WingAndRevel_Open24HourToGiveWingWnd();
// The 24-hour wing gift's reply 23, the stream past its sub-action (it carries nothing): the gift's
// time left goes to 0 for a hero of VIP level above 0.
void WingAndRevel_RecvWingsData(ZUDataTransStream* stream);
// The same clearing, without a reply.
void WingAndRevel_ResetWingsData();
// Asks the turntable event; window 9205 opens on the reply.
void NewTurnTable_sendOpenWindowMsg();
// Opens the coin window 9002 unless it is open: asks the cornucopia's highlight off (when it is
// unlocked), the gold-touch mine information and the money tree's information; locked panels get
// their overlays.
void cornucopia_ClickBtn();
// The same opening for a member list pushed to the player: no mine request, no overlays.
void cornucopia_ClickBtn2();
// The reply entry of the cornucopia's gold touch, the stream past its sub-action: every reply
// first lets the wing window's refine button send again. Gives whether the sub-action is one of the
// cornucopia's.
bool cornucopia_mine(uint32_t subAction, ZUDataTransStream* stream);

namespace MoneyTree {
// Opens the golden-guard difficulty window 14020 unless it is open.
void initControl2();
// Forgets the money-tree node's controls and data (the coin window's close).
void releaseControl();
}  // namespace MoneyTree
// Puts the money-tree node 6003 into panel 9002-10022 when the window is open and lacks it.
void showMoneyTreeNode();
// Asks the money tree's information when the money tree is unlocked.
void MoneyTree_sendRequestMoneyTreeInfo();
// Attaches the money tree's enter handler to button 9002-10022-6003-3 when it exists.
void MoneyTree_setEnterBtnClick();
// Tells the server of a beat of the money tree with the host's flag (the host calls it by name).
void MoneyTree_sendBeatMoneyTree(uint32_t flag);

// ---- the _MSG_COPYAWARD replies of the wheels and the vases, each given the stream past the
// sub-action (the copy-award handler of the dungeons routes them here)
// 3: reads the lucky wheel and opens window 5940 unless it is open.
void LuckyWheel_showLuckyWheelWindow(ZUDataTransStream& stream);
// 4: reads a spin's result and starts the spin.
void LuckyWheel_startPlay(ZUDataTransStream& stream);
namespace knock {
// 8: reads the broken vases and shows what each held.
void msgknock(ZUDataTransStream& stream);
}  // namespace knock
// Keeps the vase points and shows them in label 9005-85852 when it exists; nothing without points.
void knock_resh_Point(std::optional<uint32_t> points);
// Shows the free-knock count in label 9005-85851 when it exists.
void knock_resh_btn();

// ---- prize lists handed on by the treasure hunt's show-more reader, the stream past the B shop type
namespace LotteryBoat {
// The boat's prize list: B count, the prize records; rebuilds the boat window 11000.
void recvMoreRewardInfo(ZUDataTransStream& stream);
}  // namespace LotteryBoat
// The vase points prizes: B count, the prize records.
void knock_jif_Info(ZUDataTransStream& stream);
// The daily sign-in window's sign-in request (_MSG_GIFTINFO 14); ends the money-symbol guide.
void TurnTable_sendData();
// ---- the gift replies of the wheels, each given the stream past the sub-action
// 14 and 15: the random-gift list, a part and the last part (appended; no screen shows it).
void TurnTable_RecvDataBegin(ZUDataTransStream& stream);
void TurnTable_RecvDataStop(ZUDataTransStream& stream);
// 19 to 22: the thirty-day revel turntable, told apart by the sub-action.
void WingAndRevel_RecvRevelDayData(ZUDataTransStream& stream, uint32_t subAction);
// 42 and 43: the turntable, a part and the last part (which opens window 9205); 44 a single draw,
// 45 ten draws.
void NewTurnTable_turntableInfoBegin(ZUDataTransStream& stream);
void NewTurnTable_turntableInfoEnd(ZUDataTransStream& stream);
void NewTurnTable_turntableInfoAward(ZUDataTransStream& stream);
void NewTurnTable_turntableInfoBatchAward(ZUDataTransStream& stream);
namespace LotteryBoat {
// Asks the lottery boat; its window opens on the reply.
void sendReqWndMsg();
}  // namespace LotteryBoat
