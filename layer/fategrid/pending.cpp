// Stand-ins until the fate-grid screens are built (layer/PENDING.md).
#include "layer/fategrid/fategrid.h"

#include "host/kit/layout.h"
#include "layer/pending.h"
#include "layer/recharge/recharge.h"

void Hunter_showHunterWnd() { pending::called("Hunter_showHunterWnd"); }

namespace {
void removePrompt() {
    if (NodePtr prompt = ZUFunction::getUiNodeByIdlist("788889")) prompt->removeFromParentAndCleanup();
}
}  // namespace

void ShowFastLittleVip5TipOK(int tag) {
    pending::called("ShowFastLittleVip5TipOK", tag);
    showVIPrechargeableWnd();
    removePrompt();
}
void ShowFastLittleVip5TipCancel(int tag) {
    pending::called("ShowFastLittleVip5TipCancel", tag);
    removePrompt();
}
