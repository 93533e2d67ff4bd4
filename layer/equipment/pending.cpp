// Stand-ins until the older strengthen window and the making window are built (layer/PENDING.md).
#include "layer/equipment/equipment.h"

#include "layer/pending.h"

void sendOpenMsg_EquiptStrengthScreen() { pending::called("sendOpenMsg_EquiptStrengthScreen"); }
void open_EquiptMakeScreenEx(uint32_t formulaType, int layer, uint32_t iconId, bool isTianbao) {
    pending::called("open_EquiptMakeScreenEx", formulaType, layer, iconId, isTianbao);
}
