// Stand-ins until the stage screens are built (layer/PENDING.md).
#include "layer/stage/stage.h"

#include "host/kit/dialogs.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/framework/module.h"
#include "layer/pending.h"
#include "layer/souljade/souljade.h"

namespace {

// The pass-through module's least part: the kind last asked for, and the one _MSG_THROUGH reply
// handler, which hands the sweep replies 21 to 25 and the progress of 6 to soul jade.
class Through : public Module {
public:
    void load() override {
        if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
            centre->luaRegistCommand([] {
                if (auto* m = layerModule<Through>()) m->recvThroughInfo();
            }, _MSG_THROUGH, 0, nullptr);
    }
    void recvThroughInfo() {
        ZUActivityIndicator::close();
        ZUMessageCenter* centre = ZUMessageCenter::getSingleton();
        ZUDataTransStream* s = centre ? centre->getDataTransStream() : nullptr;
        if (!s) return;
        const uint32_t sub = readSubAction(*s);
        if (s->isShort()) return;
        if (sub >= 21 && sub <= 25) {
            SoulSweep_recSweepinfo(*s, sub);
        } else if (sub == kTollgateShow) {
            const uint32_t progress = s->readInt();
            if (!s->isShort()) SoulJade_setSoulJadeLevel(progress);
        }
    }
    static constexpr uint32_t kTollgateShow = 6;  // ACT_THROUGH_TOLLGATESHOW
    std::optional<int> m_kind;
};
LAYER_MODULE(Through);

}  // namespace

void Through_sendOpenWndInfo(int layer, std::optional<int> kind) {
    pending::called("Through_sendOpenWndInfo", layer, kind);
    if (auto* m = layerModule<Through>()) m->m_kind = kind == 2 ? 2 : 1;
}

std::optional<int> Through_getCurThroughType() {
    auto* m = layerModule<Through>();
    return m ? m->m_kind : std::nullopt;
}
