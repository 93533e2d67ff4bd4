// Stand-ins until the guild-battle screens are built (layer/PENDING.md).
#include "layer/guildwar/guildwar.h"

#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/pending.h"

namespace {
void auctionPart(const char* name) {
    pending::called(name);
    CloseWaitWnd();
}
}  // namespace

void SocietyExpedition4::recvBiddingInfo(ZUDataTransStream&) { auctionPart("SocietyExpedition4.recvBiddingInfo"); }
void SocietyExpedition4::recvBiddingInfoEnd(ZUDataTransStream&) { auctionPart("SocietyExpedition4.recvBiddingInfoEnd"); }
void SocietyExpedition4::recvUpdateInfo(ZUDataTransStream&) { auctionPart("SocietyExpedition4.recvUpdateInfo"); }
// The query is the real one; no bid is held yet.
void SocietyExpedition4::sendMSG() { Request(_MSG_TRIBE, MSG_AUCTIONS_HISTORY_QUERY).send(); }
void SocietyExpedition4::releaseControl() {}
