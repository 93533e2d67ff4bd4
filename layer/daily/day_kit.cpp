// The daily kit (`DayKit`): asks the server for the daily activity list. The replies go to the
// daily window's liveness page and to the event hub's activity-points window 7024 (`Kits`); this
// module keeps nothing.
#include "layer/daily/daily.h"

#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/module.h"
#include "layer/guide/guide.h"

namespace {
class DayKit : public Module {
public:
    void load() override {}
};
}  // namespace

LAYER_MODULE(DayKit);

// Only the list request (42) is the kit's own; the reward boxes are claimed from the daily window.
void DayKit_sendData(int tag) {
    if (tag != UNLOCK_TYPE_KITS || !layerModule<DayKit>()) return;
    Request request(_MSG_ACTIVE, ACTION_ACTIVE_SHOW);
    if (!request) return;
    request.send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
}
