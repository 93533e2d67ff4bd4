// Stand-ins until the older strengthen window and the workshop's other pages are built
// (layer/PENDING.md).
#include "layer/equipment/equipment.h"

#include "layer/pending.h"

void sendOpenMsg_EquiptStrengthScreen() { pending::called("sendOpenMsg_EquiptStrengthScreen"); }
// The gem and mark pages are not built yet, so neither panel is there.
NodePtr EquipmentGemPlug_getDragNode() { return nullptr; }
NodePtr EquipmentMark_getDragNode() { return nullptr; }
