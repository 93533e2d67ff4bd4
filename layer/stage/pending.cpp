// Stand-ins until the stage screens are built (layer/PENDING.md).
#include "layer/stage/stage.h"

#include "layer/dungeon/dungeon.h"
#include "layer/framework/window_parts.h"
#include "layer/pending.h"

void Through_sendOpenWndInfo(int layer, std::optional<int> kind) { pending::called("Through_sendOpenWndInfo", layer, kind); }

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
