// Stand-ins until the lottery screens are built (layer/PENDING.md).
#include "layer/lottery/lottery.h"

#include "layer/pending.h"
#include "layer/wing/wing.h"

void knock_Click() { pending::called("knock_Click"); }
void furnace_Click() { pending::called("furnace_Click"); }
void WingAndRevel_Open30RevelDayWnd() { pending::called("WingAndRevel_Open30RevelDayWnd"); }
void WingAndRevel_Open24HourToGiveWingWnd() {
    pending::called("WingAndRevel_Open24HourToGiveWingWnd");
    GiveWing::OpenMainWnd();
}
void cornucopia_mine(uint32_t subAction, ZUDataTransStream*) {
    pending::called("cornucopia_mine", subAction);
    wings_send_flage_true();
}
void WingAndRevel_RecvWingsData(ZUDataTransStream*) {
    pending::called("WingAndRevel_RecvWingsData");
    GiveWing::ReadLoadData();
}
void WingAndRevel_ResetWingsData() {
    pending::called("WingAndRevel_ResetWingsData");
    GiveWing::ReadLoadData();
}
void NewTurnTable_sendOpenWindowMsg() { pending::called("NewTurnTable_sendOpenWindowMsg"); }
void cornucopia_ClickBtn() { pending::called("cornucopia_ClickBtn"); }
void MoneyTree::initControl2() { pending::called("MoneyTree.initControl2"); }
void LuckyWheel_showLuckyWheelWindow(ZUDataTransStream&) { pending::called("LuckyWheel_showLuckyWheelWindow"); }
void LuckyWheel_startPlay(ZUDataTransStream&) { pending::called("LuckyWheel_startPlay"); }
void knock::msgknock(ZUDataTransStream&) { pending::called("knock.msgknock"); }
void knock_resh_Point(std::optional<uint32_t> points) { pending::called("knock_resh_Point", points); }
void knock_resh_btn() { pending::called("knock_resh_btn"); }

void LotteryBoat::recvMoreRewardInfo(ZUDataTransStream&) { pending::called("LotteryBoat.recvMoreRewardInfo"); }
void knock_jif_Info(ZUDataTransStream&) { pending::called("knock_jif_Info"); }
void TurnTable_RecvDataBegin(ZUDataTransStream&) { pending::called("TurnTable_RecvDataBegin"); }
void TurnTable_RecvDataStop(ZUDataTransStream&) { pending::called("TurnTable_RecvDataStop"); }
void WingAndRevel_RecvRevelDayData(ZUDataTransStream&, uint32_t subAction) {
    pending::called("WingAndRevel_RecvRevelDayData", subAction);
}
void NewTurnTable_turntableInfoBegin(ZUDataTransStream&) { pending::called("NewTurnTable_turntableInfoBegin"); }
void NewTurnTable_turntableInfoEnd(ZUDataTransStream&) { pending::called("NewTurnTable_turntableInfoEnd"); }
void NewTurnTable_turntableInfoAward(ZUDataTransStream&) { pending::called("NewTurnTable_turntableInfoAward"); }
void NewTurnTable_turntableInfoBatchAward(ZUDataTransStream&) { pending::called("NewTurnTable_turntableInfoBatchAward"); }
void LotteryBoat::sendReqWndMsg() { pending::called("LotteryBoat.sendReqWndMsg"); }
