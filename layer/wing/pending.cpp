// Stand-ins until the wing screens are built (layer/PENDING.md).
#include "layer/wing/wing.h"
#include "layer/wing/wings.h"

#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/net/message_center.h"
#include "layer/eliteweapon/eliteweapon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/global000.h"
#include "layer/framework/layer.h"
#include "layer/framework/module.h"
#include "layer/pending.h"

namespace {

// Until the wing album is built: the wing-fantasy dispatcher with its elite-weapon switch, as the
// module WingsHuanhua, so that the elite weapon's replies have their one handler.
class WingsHuanhua : public Module {
public:
    void load() override {
        if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
            centre->luaRegistCommand([] { wings1_huanhua_processChargeMsg(); }, _MSG_WINGSFANTASY, 0, nullptr);
        if (Host* host = Host::current())
            host->registerEntry("wings1_huanhua_openEliteWeapon", [] { wings1_huanhua_setEliteWeaponClosed(false); });
    }
    bool m_eliteWeaponClosed = true;
};

}  // namespace

LAYER_MODULE(WingsHuanhua);

void wings1_huanhua_processChargeMsg() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    CLOSE_WAIT();
    const uint32_t subAction = readSubAction(*s);
    // Tested after CLOSE_WAIT, so a reply too short to hold a sub-action is dropped but the busy
    // indicator is closed all the same.
    if (s->isShort()) return;
    pending::called("wings1_huanhua_processChargeMsg", subAction);
    // Sub-actions outside the elite weapon's range end here, already recorded by the call above: 2
    // stops, 9 goes on to the switch.
    if (subAction < 7 || subAction > 15) return;
    const WingsHuanhua* m = layerModule<WingsHuanhua>();
    // A module that is not loaded counts as closed and gives the same notice.
    if (!m || m->m_eliteWeaponClosed) {
        showMessage(L("str6301"));
        return;
    }
    // The sub-action has already been read from the stream, so it is passed beside it and the
    // handler starts at the field after it.
    ShadowFlare_processChargeMsg(subAction, *s);
}

void wings1_huanhua_setEliteWeaponClosed(bool closed) {
    if (auto* m = layerModule<WingsHuanhua>()) m->m_eliteWeaponClosed = closed;
}

void Wings_showWnd() { pending::called("Wings_showWnd"); }
void Wings5::reShowGemInfo() { pending::called("Wings5.reShowGemInfo"); }

namespace wing_window {
// Both overloads record the same name; the last argument, 0 or 1, tells which of them was called.
void showInfo(const stWringInfo& info) { pending::called("Wings.showInfo", info.nCurLev, 0); }
void showInfo(const stWingTransformInfo& info) { pending::called("Wings.showInfo", info.nCostMoney, 1); }
void recInfo(ZUDataTransStream&) { pending::called("Wings2.recInfo"); }
void setIsCanStrengthen(int state) { pending::called("Wings1_setIsCanStrengthen", state); }
int level() { return static_cast<int>(pending::answerInt(pending::called("wings1_level"), 0)); }
int curIndex() { return static_cast<int>(pending::answerInt(pending::called("Wings1.getCurIndex"), 0)); }
uint32_t itemId(int page) { return static_cast<uint32_t>(pending::answerInt(pending::called("Wings3.getItemId", page), 0)); }
}  // namespace wing_window
