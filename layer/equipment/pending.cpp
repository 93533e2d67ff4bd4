// Stand-ins until the workshop is built (layer/PENDING.md).
#include "layer/equipment/equipment.h"

#include "layer/pending.h"

void Equipmentstrengthen_showEquipmentstrengthenWnd(std::optional<uint32_t> role) {
    pending::called("Equipmentstrengthen_showEquipmentstrengthenWnd", role);
}
