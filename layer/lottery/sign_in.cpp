#include "layer/lottery/sign_in.h"

#include "host/host.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/parted_list.h"
#include "layer/guide/guide.h"
#include "layer/lottery/lottery.h"

LAYER_MODULE_NAMED(TurnTableModule, "TurnTable");

namespace {
TurnTableModule* signIn() { return layerModule<TurnTableModule>(); }
}  // namespace

void TurnTable_sendData() {
    if (auto* m = signIn()) m->sendData();
}
void TurnTable_RecvDataBegin(ZUDataTransStream& stream) {
    if (auto* m = signIn()) m->RecvData(stream, false);
}
void TurnTable_RecvDataStop(ZUDataTransStream& stream) {
    if (auto* m = signIn()) m->RecvData(stream, true);
}

void TurnTableModule::load() {
    if (Host* host = Host::current()) host->registerEntry("TurnTable_sendData", [] { TurnTable_sendData(); });
}

void TurnTableModule::sendData() {
    Request(_MSG_GIFTINFO, GIFTINFO_RAND_GIFT_INFO_BEGIN).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
}

void TurnTableModule::RecvData(ZUDataTransStream& s, bool last) {
    auto part = readWholeList<stRechargeItem>(s);
    if (!part) return;
    // Each new list starts empty, so the list does not grow for the whole run.
    if (m_bEnd) {
        m_stInfo.clear();
        m_bEnd = false;
    }
    m_stInfo.insert(m_stInfo.end(), part->begin(), part->end());
    if (last) m_bEnd = true;
}
