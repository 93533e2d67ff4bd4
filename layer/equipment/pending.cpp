// Stand-ins until the older strengthen window is built (layer/PENDING.md).
#include "layer/equipment/equipment.h"

#include "layer/pending.h"

void sendOpenMsg_EquiptStrengthScreen() { pending::called("sendOpenMsg_EquiptStrengthScreen"); }
