// Stand-ins until the older strengthen window is built (layer/PENDING.md).
#include "layer/equipment/equipment.h"

#include "layer/pending.h"

void sendOpenMsg_EquiptStrengthScreen() { pending::called("sendOpenMsg_EquiptStrengthScreen"); }

// No making window yet: nothing was led to a stage (tests play the window through the store).
NeedMaterialInfo EquipMake_getNeedMaterialInfo() {
    pending::called("EquipMake_getNeedMaterialInfo");
    return pending::store<NeedMaterialInfo>("EquipMake.needMaterial");
}
