// Stand-ins until the tower-rush window is built (layer/PENDING.md).
#include "layer/stage/stage.h"
#include "layer/stage/through.h"

#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/pending.h"

// ---- the tower-rush window 12005, not built yet

void yiqidq_setAwardflag(int kind) { pending::called("yiqidq_setAwardflag", kind); }

void yiqidq_data() { Request(_MSG_THROUGH, Through::ACT_THROUGH_OPENIKKITOUSEN).send(); }

int yiqi_return_open() { return 0; }
