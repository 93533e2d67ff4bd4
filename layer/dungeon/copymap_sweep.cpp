#include "layer/dungeon/copymap_sweep.h"

#include "layer/dungeon/dungeon.h"
#include "layer/framework/layer.h"
#include "layer/pending.h"

LAYER_MODULE(CopymapSweep);

void CopymapSweep::load() {}

// The sweep window itself is not built yet: its entries leave a trace (layer/PENDING.md).
void CopymapSweep::OpenCopymaoSweep(uint32_t stageId, int runs, int kind, bool fromWindow) {
    pending::called("CopymapSweep.OpenCopymaoSweep", stageId, runs, kind, fromWindow);
}

void CopymapSweep::recCopyTimsShow(ZUDataTransStream& s) {
    const uint32_t run = s.readShort();
    if (s.isShort()) return;
    pending::called("CopymapSweep.recCopyTimsShow", run);
}

void CopymapSweep::recCopyPutout(ZUDataTransStream&) { pending::called("CopymapSweep.recCopyPutout"); }

void CopymapSweep::beginSweep() { pending::called("CopymapSweep_beginSweep"); }

void CopymapSweep_setIsSweeping(bool sweeping) {
    if (auto* m = layerModule<CopymapSweep>()) m->m_isSweeping = sweeping;
}

bool CopymapSweep_getIsSweeping() {
    auto* m = layerModule<CopymapSweep>();
    return m && m->m_isSweeping;
}
