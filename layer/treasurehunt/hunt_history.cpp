#include "layer/framework/game_values.h"
#include "layer/treasurehunt/hunt.h"

void TreasureHunt1::recvMsg(ZUDataTransStream& s, uint32_t sub) {
    if (auto* m = layerModule<TreasureHunt1Module>()) m->recvMsg(s, sub);
    else CLOSE_WAIT();
}

void TreasureHunt1Module::onClikcHistoryBtn() {}
void TreasureHunt1Module::recvMsg(ZUDataTransStream&, uint32_t) { CLOSE_WAIT(); }
void TreasureHunt1Module::ShowBuldGiftBagWnd() {}
void TreasureHunt1Module::releaseHistory() {}
