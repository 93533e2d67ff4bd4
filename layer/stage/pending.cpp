// Stand-ins until the tower-rush screens and the seal and token panels are built (layer/PENDING.md).
#include "layer/stage/stage.h"
#include "layer/stage/through.h"

#include "layer/dungeon/dungeon.h"
#include "layer/framework/window_parts.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/pending.h"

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

// ---- the tower-rush window 12005, not built yet

void yiqidq_setAwardflag(int kind) { pending::called("yiqidq_setAwardflag", kind); }

void yiqidq_data() { Request(_MSG_THROUGH, Through::ACT_THROUGH_OPENIKKITOUSEN).send(); }

int yiqi_return_open() { return 0; }
