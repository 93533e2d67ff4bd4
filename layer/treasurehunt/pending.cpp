// Stand-ins until the treasure-hunt screens are built (layer/PENDING.md).
#include "layer/treasurehunt/treasurehunt.h"

#include "layer/pending.h"

void TreasureHunt3::clearDate() {}

void TreasureHunt2::recvMsg(const std::shared_ptr<MSG_Info1>&) { pending::called("TreasureHunt2.recvMsg"); }
void TreasureHunt2::refreshShopInfo() { pending::called("TreasureHunt2.refreshShopInfo"); }
void TreasureHunt4::setRechargeInfo(const MSG_Info1*) { pending::called("TreasureHunt4.setRechargeInfo"); }

#include "layer/framework/layer.h"
#include "layer/treasurehunt/hunt.h"

void TreasureHunt1::onClikcRoleBtn(int tag) {
    // A press that comes while the TreasureHunt1 module is not loaded is dropped. Otherwise the
    // tag goes unchanged to the module's method of the same name, which is not this function.
    if (auto* m = layerModule<TreasureHunt1Module>()) m->onClikcRoleBtn(tag);
}
