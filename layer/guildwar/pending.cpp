// Stand-ins until the guild-battle screens are built (layer/PENDING.md).
#include "layer/guildwar/guildwar.h"

#include "layer/framework/base_package.h"
#include "layer/pending.h"

void SocietyExpedition_quitMapFunction() { pending::called("SocietyExpedition_quitMapFunction"); }

void SocietyExpedition_processChargeMsg(ZUDataTransStream&, int subAction) {
    pending::called("SocietyExpedition_processChargeMsg", subAction);
}
void SocietyExpedition_refreshMsg(ZUDataTransStream&) { pending::called("SocietyExpedition_refreshMsg"); }
void SocietyExpedition_sendOpenWndMsg() { pending::called("SocietyExpedition_sendOpenWndMsg"); }
void SocietyExpedition_onClickExplainBtn() { pending::called("SocietyExpedition_onClickExplainBtn"); }

namespace {
void auctionPart(const char* name) {
    pending::called(name);
    CloseWaitWnd();
}
}  // namespace

void SocietyExpedition5::recvBiddingInfo(ZUDataTransStream&) { auctionPart("SocietyExpedition5.recvBiddingInfo"); }
void SocietyExpedition5::recvBiddingInfoEnd(ZUDataTransStream&) { auctionPart("SocietyExpedition5.recvBiddingInfoEnd"); }
void SocietyExpedition5::recvUpdateInfo(ZUDataTransStream&) { auctionPart("SocietyExpedition5.recvUpdateInfo"); }
void SocietyExpedition4::recvBiddingInfo(ZUDataTransStream&) { auctionPart("SocietyExpedition4.recvBiddingInfo"); }
void SocietyExpedition4::recvBiddingInfoEnd(ZUDataTransStream&) { auctionPart("SocietyExpedition4.recvBiddingInfoEnd"); }
void SocietyExpedition4::recvUpdateInfo(ZUDataTransStream&) { auctionPart("SocietyExpedition4.recvUpdateInfo"); }
