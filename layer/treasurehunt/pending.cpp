// Stand-ins until the treasure-hunt screens are built (layer/PENDING.md).
#include "layer/treasurehunt/treasurehunt.h"

#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/parted_list.h"
#include "layer/lottery/lottery.h"
#include "layer/partner/partner.h"
#include "layer/pending.h"

#include <vector>

void TreasureHunt::sendHuntWndReq() { pending::called("TreasureHunt.sendHuntWndReq"); }

void TreasureHunt::recvRoleInfo(ZUDataTransStream& s) {
    pending::called("TreasureHunt.recvRoleInfo");
    CLOSE_WAIT();
    auto& featured = pending::store<std::vector<stPartnerInfo>>("TreasureHunt.featuredPartners");
    featured.clear();
    s.readByte();   // records per page
    s.readByte();   // type
    s.readByte();   // clan
    s.readShort();  // pages
    readRecords(s, s.readByte(), featured);
}
void TreasureHunt3::clearDate() { pending::called("TreasureHunt3.clearDate"); }
void TreasureHunt1::recvHuntWndInfo(ZUDataTransStream&) {
    pending::called("TreasureHunt1.recvHuntWndInfo");
    CLOSE_WAIT();
}
void TreasureHunt1::recvHuntRltInfo(ZUDataTransStream&) {
    pending::called("TreasureHunt1.recvHuntRltInfo");
    CLOSE_WAIT();
}
void TreasureHunt1::recvMsg(ZUDataTransStream&, uint32_t subAction) {
    pending::called("TreasureHunt1.recvMsg", subAction);
    CLOSE_WAIT();
}

void TreasureHunt2::recvMsg(const std::shared_ptr<MSG_Info1>&) { pending::called("TreasureHunt2.recvMsg"); }
void TreasureHunt2::refreshShopInfo() { pending::called("TreasureHunt2.refreshShopInfo"); }
void TreasureHunt1::setRechargeInfo(const MSG_Info1*) { pending::called("TreasureHunt1.setRechargeInfo"); }
void TreasureHunt4::setRechargeInfo(const MSG_Info1*) { pending::called("TreasureHunt4.setRechargeInfo"); }
void TreasureHunt::recvMoreRewardInfo(ZUDataTransStream& s) {
    pending::called("TreasureHunt.recvMoreRewardInfo");
    CLOSE_WAIT();
    const uint32_t shopType = s.readByte();
    if (s.isShort()) return;
    if (shopType == EXCHANGE_TYPE_BORROW_ARROW) LotteryBoat::recvMoreRewardInfo(s);
    else if (shopType == EXCHANGE_TYPE_CELADON) knock_jif_Info(s);
}
