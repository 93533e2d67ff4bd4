// The personal challenge of another player, which the friends, guild, rank and contest screens
// send from their player actions.
#include "layer/arena/arena.h"

#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/guide/guide.h"

namespace {
constexpr uint32_t USERINFO_SENDOUTCHALLENGER = 98;
}  // namespace

void send_Dekaron(uint32_t playerId) {
    Request(_MSG_USERINFO, USERINFO_SENDOUTCHALLENGER).u32(playerId).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    ZUActivityIndicator::show();
}
