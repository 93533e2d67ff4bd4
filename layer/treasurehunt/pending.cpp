// Stand-ins until the treasure-hunt screens are built (layer/PENDING.md).
#include "layer/treasurehunt/treasurehunt.h"

#include "layer/framework/global000.h"
#include "layer/pending.h"

void TreasureHunt::sendHuntWndReq() { pending::called("TreasureHunt.sendHuntWndReq"); }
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
