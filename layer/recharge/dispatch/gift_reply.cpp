// The gift replies (_MSG_GIFTINFO): one handler, one table of who owns each sub-action, and the
// four small gift states that some of them carry.
#include "layer/recharge/rewards/charge_first.h"

#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/gift/gift.h"
#include "layer/hud/hud.h"
#include "layer/login/login.h"
#include "layer/lottery/lottery.h"
#include "layer/relation/relation.h"

namespace {

// A route is given the module, the stream just after the sub-action, and the sub-action.
using GiftTarget = void (*)(ChargeFirstModule&, ZUDataTransStream&, uint32_t);

// A plain function pointer keeps the table constexpr, so a row's lambda may not capture. That is
// why the module is handed over as an argument.
struct GiftRoute {
    uint32_t subAction;
    GiftTarget target;
};

// Sets a state from a value of `Bytes` bytes; a body cut short changes nothing.
template <std::optional<int64_t> ChargeFirstModule::*State, int Bytes>
void keepState(ChargeFirstModule& m, ZUDataTransStream& s, uint32_t) {
    // The four-byte value passes through int32_t before it is widened, so the sign survives: the
    // bytes FF FF FF FF are kept as -1 and not as 4294967295.
    const int64_t v = Bytes == 1 ? int64_t{s.readByte()} : int64_t{static_cast<int32_t>(s.readInt())};
    // The state changes only after a complete read, so a cut body leaves the earlier value, or its
    // absence, as it was.
    if (!s.isShort()) m.*State = v;
}

// The privilege token's time, read here and handed on.
void tokenTime(ChargeFirstModule&, ZUDataTransStream& s, uint32_t) {
    // Taken as signed, like the four-byte states above.
    const auto time = static_cast<int32_t>(s.readInt());
    // Both sub-actions routed here open the window through this call, and a cut body opens
    // nothing.
    if (!s.isShort()) zhanJiangLing_showzhanJiangLingWnd(time);
}

// Several rows share one target, such as WingAndRevel_RecvRevelDayData or LevGiftWnd::recvMsg's
// neighbours with a third argument; these pass the sub-action on so the target can tell the
// replies apart. Rows that leave the stream unnamed act on the arrival of the reply alone. The
// order of rows does not matter, as the sub-actions are distinct.
constexpr GiftRoute kGiftRoutes[] = {
    {GIFTINFO_FIRST_RECHARGE_FLAG, [](ChargeFirstModule& m, ZUDataTransStream& s, uint32_t) { m.recvState(s); }},
    {GIFTINFO_FIRST_RECHARE_DETAIL, [](ChargeFirstModule& m, ZUDataTransStream& s, uint32_t) { m.recvDetail(s); }},
    {GIFTINFO_RECHARE_GIFT_FLAG, [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { recharge_recvDataState(s); }},
    {GIFTINFO_RECHARE_DETAIL, [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { recharge_recvDataInfo(s); }},
    {GIFTINFO_RECHARE_DETAIL_END,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { recharge_recvDataInfoEnd(s); }},
    {GIFTINFO_NEWBIE_PRIVILEGE, [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { newPlayerPriv::Window(s); }},
    {GIFTINFO_OPEN_PRISON_DIALOG, [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { PlugIn_recvData(s); }},
    {GIFTINFO_SEND_GIFT_INFO_BEGIN,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { NewDailyAttend_RecvDataBegin(s); }},
    {GIFTINFO_SEND_GIFT_INFO_END,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { NewDailyAttend_RecvDataStop(s); }},
    {GIFTINFO_GET_GIFT_AWARD, [](ChargeFirstModule&, ZUDataTransStream&, uint32_t) { NewDailyAttend_RecvGetAward(); }},
    {GIFTINFO_RAND_GIFT_INFO_BEGIN,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { TurnTable_RecvDataBegin(s); }},
    {GIFTINFO_RAND_GIFT_INFO_END, [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { TurnTable_RecvDataStop(s); }},
    {GIFTINFO_GET_RAND_GIFT_AWARD,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { NewDailyAttend_RecvAward(s); }},
    {GIFTINFO_LOGIN_AWARD, [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { MarryLumi::ReceData(s); }},
    {GIFTINFO_ADD_LOTTERDRAWTIMES,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t a) { WingAndRevel_RecvRevelDayData(s, a); }},
    {GIFTINFO_LOTTERDRAWTIMES_INFO_BEGIN,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t a) { WingAndRevel_RecvRevelDayData(s, a); }},
    {GIFTINFO_LOTTERDRAWTIMES_INFO_END,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t a) { WingAndRevel_RecvRevelDayData(s, a); }},
    {GIFTINFO_LOTTERDRAWTIMES_AWARD,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t a) { WingAndRevel_RecvRevelDayData(s, a); }},
    {GIFTINFO_24HOURS_GIVE_WRING, [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { WingAndRevel_RecvWingsData(&s); }},
    {GIFTINFO_RUSH_TO_PURCHASE, [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t a) { GiftActivity_ReadData(s, a); }},
    {GIFTINFO_GETTOTAL_RECHARGE_FAIL,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t a) { GiftActivity_ReadData(s, a); }},
    {GIFTINFO_UI_UNIFY, [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t a) { NewPriceWnd::recvMsg(s, a); }},
    {GIFTINFO_OPEN_SEVEN_GIFT, [](ChargeFirstModule& m, ZUDataTransStream&, uint32_t) { m.m_newsevenday_mark = true; }},
    {GIFTINFO_LEVEGIFT, [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t a) { LevGiftWnd::recvMsg(s, a); }},
    {GIFTINFO_SEND_IOSCOMPENSATION, keepState<&ChargeFirstModule::m_giftOfIos_flag, 1>},
    {GIFTINFO_GET_IOSCOMPENSATION,
     [](ChargeFirstModule& m, ZUDataTransStream&, uint32_t) {
         // This stores a real 0, which readers can tell from nullopt, the state before any value
         // came. It is set before the refresh, so a window that reads the state while refreshing
         // finds the new value.
         m.m_giftOfIos_flag = 0;
         GetPrice::refreshWnd();
     }},
    {GIFTINFO_BUY_NEWCUTWILL, tokenTime},
    {GIFTINFO_SEND_NEWCUTWILLINFO, tokenTime},
    {GIFTINFO_LOGINSEND_NEWCUTWILLINFO,
     [](ChargeFirstModule& m, ZUDataTransStream& s, uint32_t a) {
         // keepState returns nothing, so the stream has to be asked again whether the read was
         // complete. The main interface is redrawn only after the new value is in place.
         keepState<&ChargeFirstModule::m_myCutWill_flag, 4>(m, s, a);
         if (!s.isShort()) MainInterface_setMainInterfaceImg();
     }},
    {GIFTINFO_WUTWILL_TIRED,
     [](ChargeFirstModule& m, ZUDataTransStream& s, uint32_t a) {
         // The same pattern as the row above, but for a one-byte state and with a refresh of the
         // price window. A cut body neither changes the state nor refreshes.
         keepState<&ChargeFirstModule::m_myCutWillGife_flag, 1>(m, s, a);
         if (!s.isShort()) GetPrice::refreshWnd();
     }},
    {GIFTINFO_QUERY_INVITE_INFO,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t a) { friendGeneralize_recvFriendGeneralize(s, a); }},
    {GIFTINFO_BIND_INVITE_CODE,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t a) { friendGeneralize_recvFriendGeneralize(s, a); }},
    {GIFTINFO_AWARD_INVITE,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t a) { friendGeneralize_recvFriendGeneralize(s, a); }},
    {GIFTINFO_TURNTABLE_INFO_BEGIN,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { NewTurnTable_turntableInfoBegin(s); }},
    {GIFTINFO_TURNTABLE_INFO_END,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { NewTurnTable_turntableInfoEnd(s); }},
    {GIFTINFO_TURNTABLE_AWARD,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { NewTurnTable_turntableInfoAward(s); }},
    {GIFTINFO_TURNTABLE_BATCH_AWARD,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t) { NewTurnTable_turntableInfoBatchAward(s); }},
    {GIFTINFO_TURNTABLE_PRAYINFO,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t a) { BenedictionEmoney_recvBenedictionEmoneyData(s, a); }},
    {GIFTINFO_TURNTABLE_PRAYAWARD,
     [](ChargeFirstModule&, ZUDataTransStream& s, uint32_t a) { BenedictionEmoney_recvBenedictionEmoneyData(s, a); }},
};

// The inner loop starts at i + 1, so a row is never compared with itself and each pair is checked
// once. Being constexpr, it runs inside the static_assert, and a sub-action added twice stops the
// build instead of hiding the later row.
constexpr bool routesDistinct() {
    for (size_t i = 0; i < std::size(kGiftRoutes); ++i)
        for (size_t j = i + 1; j < std::size(kGiftRoutes); ++j)
            if (kGiftRoutes[i].subAction == kGiftRoutes[j].subAction) return false;
    return true;
}
static_assert(routesDistinct(), "a gift sub-action routed twice");

// May be null when the module is not loaded, so each caller below tests it and falls back to doing
// nothing, false or nullopt.
ChargeFirstModule* module() { return layerModule<ChargeFirstModule>(); }

}  // namespace

void ChargeFirstModule::processChargeMsg() {
    // Without a current stream there is no reply to answer, and the indicator is left as it is.
    ZUDataTransStream* s = RECV();
    if (!s) return;
    // Comes before the reads, so the indicator closes even for a reply that is cut or matches no
    // row.
    CLOSE_WAIT();
    const uint32_t subAction = readSubAction(*s);
    // A sub-action read from a cut body is no valid number and must not pick a row.
    if (s->isShort()) return;
    for (const GiftRoute& route : kGiftRoutes)
        if (route.subAction == subAction) {
            // The target goes on reading from the same stream, so nothing may be read between the
            // sub-action and this call.
            route.target(*this, *s, subAction);
            return;
        }
    // Reached only when no row matched, because a match returns from inside the loop.
    subActionNotHandled();
}

// Free form of the member for callers that hold no module pointer; without the module the reply
// stays unread and the indicator is not touched.
void processChargeMsg() {
    if (auto* m = module()) m->processChargeMsg();
}

// False covers both an unset mark and a missing module.
bool chargeFirst_sendseven() {
    const auto* m = module();
    return m && m->m_newsevenday_mark;
}
// Sets the same mark as the reply GIFTINFO_OPEN_SEVEN_GIFT, so readers cannot tell which of the
// two raised it.
void chargeFirst_sendseven_true() {
    if (auto* m = module()) m->m_newsevenday_mark = true;
}
// Clears the mark until the next such reply or the call above raises it again.
void chargeFirst_sendseven_false() {
    if (auto* m = module()) m->m_newsevenday_mark = false;
}
// nullopt means that no complete value has come yet or that the module is missing; a received 0 is
// returned as 0.
std::optional<int64_t> chargeFirst_getMyCutWillFlag() {
    const auto* m = module();
    return m ? m->m_myCutWill_flag : std::nullopt;
}
std::optional<int64_t> chargeFirst_getMyCutWillGifeFlag() {
    const auto* m = module();
    return m ? m->m_myCutWillGife_flag : std::nullopt;
}
// After the award reply this gives 0 and not nullopt, so test the value as well as its presence.
std::optional<int64_t> chargeFirst_getGiftOfIosFlag() {
    const auto* m = module();
    return m ? m->m_giftOfIos_flag : std::nullopt;
}
