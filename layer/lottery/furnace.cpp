#include "layer/lottery/furnace.h"

#include "host/kit/dialogs.h"
#include "layer/daily/daily.h"
#include "layer/framework/game_values.h"
#include "layer/lottery/lottery.h"

LAYER_MODULE_NAMED(FurnaceModule, "furnace");

void furnace_Click() {
    sanlogin_del();
    showMessage(L("str6194"));
}
