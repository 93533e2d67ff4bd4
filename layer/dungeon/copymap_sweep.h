// The instance sweep's state that the instance controller reads and sets: the sweeping flag, the
// opening of the sweep window on a stage and the sweep's notices.
#pragma once

#include "host/net/stream.h"
#include "layer/framework/module.h"

#include <cstdint>

class CopymapSweep : public Module {
public:
    void load() override;
    // Opens the sweep window 8001 on a stage for a number of runs of an instance kind.
    void OpenCopymaoSweep(uint32_t stageId, int runs, int kind, bool fromWindow);
    // Reply 34: the number of the sweep run just finished (S).
    void recCopyTimsShow(ZUDataTransStream& s);
    // _MSG_COPYAWARD 7: the output of a sweep run.
    void recCopyPutout(ZUDataTransStream& s);
    // Reply 44: the sweep has started.
    void beginSweep();

    bool m_isSweeping = false;
};
