// Stand-ins until the wing screens are built (layer/PENDING.md).
#include "layer/wing/wing.h"
#include "layer/wing/wings.h"

#include "layer/pending.h"

void Wings_showWnd() { pending::called("Wings_showWnd"); }
void Wings5::reShowGemInfo() { pending::called("Wings5.reShowGemInfo"); }

namespace wing_window {
void showInfo(const stWringInfo& info) { pending::called("Wings.showInfo", info.nCurLev, 0); }
void showInfo(const stWingTransformInfo& info) { pending::called("Wings.showInfo", info.nCostMoney, 1); }
void recInfo(ZUDataTransStream&) { pending::called("Wings2.recInfo"); }
void setIsCanStrengthen(int state) { pending::called("Wings1_setIsCanStrengthen", state); }
int level() { return static_cast<int>(pending::answerInt(pending::called("wings1_level"), 0)); }
int curIndex() { return static_cast<int>(pending::answerInt(pending::called("Wings1.getCurIndex"), 0)); }
uint32_t itemId(int page) { return static_cast<uint32_t>(pending::answerInt(pending::called("Wings3.getItemId", page), 0)); }
}  // namespace wing_window
