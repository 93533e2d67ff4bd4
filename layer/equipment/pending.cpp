// Stand-ins until the workshop is built (layer/PENDING.md).
#include "layer/equipment/equipment.h"

#include "layer/pending.h"

void Equipmentstrengthen_showEquipmentstrengthenWnd(std::optional<uint32_t> role) {
    pending::called("Equipmentstrengthen_showEquipmentstrengthenWnd", role);
}
void Equips_setmoney_true() { pending::called("Equips_setmoney_true"); }
void sendOpenMsg_EquiptStrengthScreen() { pending::called("sendOpenMsg_EquiptStrengthScreen"); }
// No workshop page is built, so none of its panels is there.
NodePtr Equipmentstrengthen1_getPage() { return nullptr; }
NodePtr Equipmentstrengthen1_getDragNode() { return nullptr; }
NodePtr EquipmentGemPlug_getDragNode() { return nullptr; }
NodePtr EquipmentMark_getDragNode() { return nullptr; }
