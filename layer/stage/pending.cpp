// Stand-ins until the stage screens are built (layer/PENDING.md).
#include "layer/stage/stage.h"

#include "layer/dungeon/dungeon.h"
#include "layer/framework/window_parts.h"
#include "host/kit/dialogs.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/framework/module.h"
#include "layer/pending.h"
#include "layer/souljade/souljade.h"

namespace {
// A panel 12007 over the design space with only its close button 333.
NodePtr tokenPanel() {
    auto panel = newPanel(12007, 480, 320, ZUDragNode::EnumFrameTypeNone);
    panel->addChild(newCloseButton(333, [](int) { wushuang1_closed(); }));
    return panel;
}
}  // namespace

NodePtr wushuang::initControl(const stwushuangAward& record) {
    pending::called("wushuang.initControl", record.NowNumber, record.NextNumer, record.NextAward);
    return tokenPanel();
}

NodePtr wushuang1::initControl(const stguanyin_countAward& record) {
    pending::called("wushuang1.initControl", record.idItem, record.usAmount, record.NowPass, record.UpNeedNumber,
                    record.ChopSalary);
    return tokenPanel();
}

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
