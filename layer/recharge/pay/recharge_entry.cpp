// The recharge entry that the screens' recharge buttons and go-to-recharge prompts call.
#include "layer/recharge/recharge.h"

#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "layer/framework/game_values.h"

namespace {
constexpr int kPvpRefusalVersion = 365;
}  // namespace

void showVIPrechargeableWnd() {
    const GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    if (CLIENT_VERSION() >= kPvpRefusalVersion && map && map->getIsPvpMap()) {
        showMessage(L("str9366"));
        return;
    }
    if (ZUPay* pay = ZUPay::getSingleton()) pay->ShowPlatformPayWnd();
}
