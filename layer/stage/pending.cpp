// Stand-ins until the stage screens are built (layer/PENDING.md).
#include "layer/stage/stage.h"

#include "layer/pending.h"

void Through_sendOpenWndInfo(int layer, std::optional<int> kind) { pending::called("Through_sendOpenWndInfo", layer, kind); }
