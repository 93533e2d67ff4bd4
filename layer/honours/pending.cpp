// Stand-ins of this subsystem's operations that are not built yet (layer/PENDING.md): none today.
#include "layer/honours/honours.h"

#include "layer/pending.h"
