#include "layer/wing/wings.h"

#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/global000.h"
#include "layer/framework/layer.h"

LAYER_MODULE(Wings);

void Wings::load() {
    LAYER_NAME_IN(EQUIPMADE_MODE_SUCCESS, _MSG_MATERIALMADE);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand([] {
            if (auto* m = layerModule<Wings>()) m->recWinsInfo();
        }, _MSG_MATERIALMADE);
}

void Wings::recWinsInfo() {
    m_huafei_false = false;
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t subAction = readSubAction(*s);
    if (s->isShort()) return;
    if (subAction == EQUIPMADE_MODE_SUCCESS)
        if (ControllerPtr making = getCurentSceneWindowController(kMakingWindowTag)) removeWindowCtrl(making);
}
