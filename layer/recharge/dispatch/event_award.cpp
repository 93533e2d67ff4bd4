// The event-award replies (_MSG_EVENTAWARD): one handler and the table of who owns each sub-action;
// the requests that name an operating event by its key.
#include "layer/recharge/dispatch/event_award.h"

#include "host/host.h"
#include "host/net/message_center.h"
#include "layer/drill/drill.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/gift/gift.h"

// The registered name begins with a small letter, unlike the class, and loadModules has to be
// given this spelling.
LAYER_MODULE_NAMED(RechargeActivit, "rechargeActivit");

namespace {

RechargeActivit* module() { return layerModule<RechargeActivit>(); }

void participation(uint32_t, ZUDataTransStream& s) {
    // Declarators are initialised from left to right, so the reads follow the body's order of
    // type, user, data. Written as arguments of one call, the reads would have no fixed order.
    const uint32_t type = s.readInt(), user = s.readInt(), data = s.readInt();
    // Tested once after the three reads: a body cut anywhere in the record reaches neither
    // receiver.
    if (s.isShort()) return;
    NewActivityWnd_recvQueryDataUserInfo(type, user, data);
    ActivityAll_recvQueryDataUserInfo(type, user, data);
}

// Dispatch uses only subAction and call; target and args describe the row for readers of
// eventAwardRoutes(). When a row's call changes, change those two with it. The lambdas capture
// nothing, which lets them convert to plain function pointers in a constexpr table.
constexpr EventAwardRoute kRoutes[] = {
    {EVENTAWARD_DETAIL, "rechargeActivit_recvDataInfo", EventAwardArgs::Stream,
     [](uint32_t, ZUDataTransStream& s) {
         // The module is looked up on each reply, and without it the tier part is dropped.
         if (auto* m = module()) m->recvDataInfo(s);
     }},
    {EVENTAWARD_DETAIL_END, "rechargeActivit_recvDataInfoEnd", EventAwardArgs::Stream,
     [](uint32_t, ZUDataTransStream& s) {
         if (auto* m = module()) m->recvDataInfoEnd(s);
     }},
    {EVENTAWARD_TODAY_QUERY, "ActivityAll_recvQueryData", EventAwardArgs::StreamNotLast,
     [](uint32_t, ZUDataTransStream& s) { ActivityAll_recvQueryData(&s, false); }},
    {EVENTAWARD_TODAY_QUERYEND, "ActivityAll_recvQueryData", EventAwardArgs::StreamLast,
     [](uint32_t, ZUDataTransStream& s) { ActivityAll_recvQueryData(&s, true); }},
    {EVENTAWARD_QUERY_USERINFO, "NewActivityWnd_recvQueryDataUserInfo", EventAwardArgs::Record, participation},
    {WORLDCUPLQUIZ_GROUP_INFO, "WorldCup.recvMsg", EventAwardArgs::SubActionStream, WorldCup::recvMsg},
    {WORLDCUPLQUIZ_WIN_INFO, "WorldCupWiner.recvMsg", EventAwardArgs::SubActionStream, WorldCupWiner::recvMsg},
    {WORLDCUPLQUIZ_GROUP_BET, "WorldCup.recvMsg", EventAwardArgs::SubActionStream, WorldCup::recvMsg},
    {WORLDCUPLQUIZ_WIN_BET, "WorldCupWiner.recvMsg", EventAwardArgs::SubActionStream, WorldCupWiner::recvMsg},
    {WORLDCUPLQUIZ_HISTORY_BEGIN, "WorldCup.recvMsg", EventAwardArgs::SubActionStream, WorldCup::recvMsg},
    {WORLDCUPLQUIZ_HISTORY_END, "WorldCup.recvMsg", EventAwardArgs::SubActionStream, WorldCup::recvMsg},
    {WORLDCUPLQUIZ_SUPPORT_HISTORY, "WorldCup.recvMsg", EventAwardArgs::SubActionStream, WorldCup::recvMsg},
    {EVENTAWARD_ACTIVE_DETAIL_BEGIN, "NewActiveGift_recvAllMsg", EventAwardArgs::SubActionStream, NewActiveGift_recvAllMsg},
    {EVENTAWARD_ACTIVE_DETAIL_END, "NewActiveGift_recvAllMsg", EventAwardArgs::SubActionStream, NewActiveGift_recvAllMsg},
    {EVENTAWARD_ACTIVE_AWARD, "NewActiveGift_recvAllMsg", EventAwardArgs::SubActionStream, NewActiveGift_recvAllMsg},
};

// Compares each pair of rows once. The dispatcher stops at the first match, so a second row with
// the same sub-action would never run; the assertion below turns that into a build error.
constexpr bool routesDistinct() {
    for (size_t i = 0; i < std::size(kRoutes); ++i)
        for (size_t j = i + 1; j < std::size(kRoutes); ++j)
            if (kRoutes[i].subAction == kRoutes[j].subAction) return false;
    return true;
}
static_assert(routesDistinct(), "an event-award sub-action routed twice");

// The event kind of the operating event under the key; none without an entry.
std::optional<uint32_t> eventKind(int64_t key) {
    // Bound by reference, so the lookup does not copy the table.
    const ActivityTipTable& table = ActivityAll_getUpdateTipData();
    const auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second.ucUpdateFlag;
}

void sendWithKind(uint32_t subAction, int64_t key) {
    // A key without an entry sends nothing, so no request goes out with a made-up kind. With key
    // 10065 held under kind 30, the body is the sub-action and then the byte 30.
    if (const std::optional<uint32_t> kind = eventKind(key)) Request(_MSG_EVENTAWARD, subAction).u8(*kind).send();
}

}  // namespace

// The span views a table with static storage, so callers may keep it for the whole run.
std::span<const EventAwardRoute> eventAwardRoutes() { return kRoutes; }

void RechargeActivit::load() {
    // The centre and the host are tested separately, so the absence of one does not stop
    // registration with the other.
    if (auto* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&RechargeActivit::processRechargeActivity>(), _MSG_EVENTAWARD);
    if (Host* host = Host::current()) host->registerEntry("rechargeActivit_queryData", [] { rechargeActivit_queryData(); });
}

void RechargeActivit::processRechargeActivity() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    // The wait ends before anything is read, so a cut or unknown reply cannot leave the busy
    // indicator standing.
    CLOSE_WAIT();
    const uint32_t subAction = readSubAction(*s);
    // A sub-action from a body too short to hold it must not be matched against the table.
    if (s->isShort()) return;
    for (const EventAwardRoute& route : kRoutes)
        if (route.subAction == subAction) {
            // The stream now stands just past the sub-action, so a target that needs the number
            // has to take it from the first argument.
            route.call(subAction, *s);
            return;
        }
    subActionNotHandled();
}

// The query goes out under the same sub-action that marks the parts before the last in the answer.
void rechargeActivit_queryData() { Request(_MSG_EVENTAWARD, EVENTAWARD_TODAY_QUERY).send(); }
void rechargeActivit::sendMsgWithUnlockType(int64_t key) { sendWithKind(EVENTAWARD_QUERY, key); }
void rechargeActivit_getGiftWithUnlockType(int64_t key) { sendWithKind(EVENTAWARD_GETAWARD, key); }
