/*
 * Turns a _MSG_USER_GUID reply into a call on the guide feature it is meant for. load registers
 * recvSpreeGuide as the handler; it takes the leading sub-action off the stream, looks it up in
 * kRoutes and lets the matching receiver read on from the same stream. The free levelTenSpree
 * functions forward to the module and cope with its absence, and load also offers them to the host
 * by name.
 */
#include "layer/guide/spree_guide.h"

#include "host/host.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/guide/guide.h"
#include "layer/guide/level_guide.h"
#include "layer/guide/lose_guidance.h"

#include <iterator>

LAYER_MODULE(SpreeGuide);

namespace {

using Receiver = void (*)(ZUDataTransStream&);

struct Route {
    uint32_t subAction;
    Receiver receiver;
};

// The lambdas give receivers that take a pointer and those that take a reference one signature.
// They capture nothing, which is what lets them convert to Receiver.
constexpr Route kRoutes[] = {
    {GUID_OPEN_GIFTBOX, [](ZUDataTransStream& s) { GuidePoint_setStepInfo(&s); }},
    {GUID_COPY_FAILE, [](ZUDataTransStream& s) { LoseGuidance_recvLoseStrengthenGuide(s); }},
    {GUID_OPEN_LEVELUP, [](ZUDataTransStream& s) { LevelFunGuide_ProcessorLevelUpGuideMsg(s); }},
    {GUID_OPEN_HELP_WINDOW, [](ZUDataTransStream& s) { LevelFunGuide_ProcessorLevelUpOpenWndMsg(s); }},
    {GUID_OPEN_LEARN_SKILL, [](ZUDataTransStream& s) { GuidePoint_setStepSkillInfo(&s); }},
};

}  // namespace

SpreeGuide* SpreeGuide::get() { return layerModule<SpreeGuide>(); }

void SpreeGuide::load() {
    LAYER_NAME_IN(GUID_OPEN_GIFTBOX, _MSG_USER_GUID);
    LAYER_NAME_IN(GUID_COPY_FAILE, _MSG_USER_GUID);
    LAYER_NAME_IN(GUID_OPEN_LEVELUP, _MSG_USER_GUID);
    LAYER_NAME_IN(GUID_OPEN_HELP_WINDOW, _MSG_USER_GUID);
    LAYER_NAME_IN(GUID_OPEN_LEARN_SKILL, _MSG_USER_GUID);
    if (auto* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(recvSpreeGuide, _MSG_USER_GUID, 0, nullptr);
    Host* host = Host::current();
    if (!host) return;
    // The answer travels back through LuaReCall's nID. The leading :: is needed: inside this
    // member function the plain name would find the member, which the lambda cannot call without
    // this.
    host->registerEntry("levelTenSpree_IsGuideIn", [] {
        const int in = ::levelTenSpree_IsGuideIn();
        if (auto* reCall = LuaReCall::getSingleton()) reCall->setnID(in);
    });
    host->registerEntry("levelTenSpree_ClearData", [] { ::levelTenSpree_ClearData(); });
}

void SpreeGuide::levelTenSpree_ClearData() {
    m_frameTimer.cancel();
    m_spreeGuideSteps.reset();
    m_nowStep.reset();
    m_tenGuideInFlag.reset();
}

void recvSpreeGuide() {
    ZUDataTransStream* stream = RECV();
    if (!stream) return;
    const uint32_t subAction = stream->readShort();
    // Must come before the lookup: a body of no or one byte holds no whole sub-action.
    if (stream->isShort()) return;
    for (const Route& route : kRoutes) {
        if (route.subAction != subAction) continue;
        route.receiver(*stream);
        return;
    }
    subActionNotHandled();
}

int levelTenSpree_IsGuideIn() {
    const SpreeGuide* g = SpreeGuide::get();
    return g ? g->levelTenSpree_IsGuideIn() : 0;
}

void levelTenSpree_ClearData() {
    if (auto* g = SpreeGuide::get()) g->levelTenSpree_ClearData();
}
