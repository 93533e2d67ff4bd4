// Stand-ins until the fate-grid screens are built (layer/PENDING.md).
#include "layer/fategrid/fategrid.h"

#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/pending.h"
#include "layer/recharge/recharge.h"

// Does no more than report its name to pending::called; no window opens.
void Hunter_showHunterWnd() { pending::called("Hunter_showHunterWnd"); }
// Shows the recharge window, then removes the kPointSlotTag child from the scene; the cancel
// handler only does the removal.
void ShowFastLittleVip5TipOK() {
    pending::called("ShowFastLittleVip5TipOK");
    showVIPrechargeableWnd();
    RemoveChildByTag(getCurentScene(), kPointSlotTag);
}
void ShowFastLittleVip5TipCancel() {
    pending::called("ShowFastLittleVip5TipCancel");
    RemoveChildByTag(getCurentScene(), kPointSlotTag);
}
