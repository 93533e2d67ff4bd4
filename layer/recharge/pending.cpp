// Stand-ins until the recharge screens are built (layer/PENDING.md).
#include "layer/recharge/recharge.h"

#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/pending.h"

// Passes each call's name, and its plain arguments where it has them, to pending::called, so
// callers elsewhere can already link and run. Most functions end there and open no window
// themselves. One also returns a caption, and the two operating-event functions at the end go on
// to send a request built from the event's kind.
void DayChargeFirst::sendGiftMSG() { pending::called("DayChargeFirst.sendGiftMSG"); }
void BenedictionEmoney_sendOpenBenedictionEmoneyWnd() { pending::called("BenedictionEmoney_sendOpenBenedictionEmoneyWnd"); }
void IntegralReward_SendMsg(int64_t unlockType) { pending::called("IntegralReward_SendMsg", unlockType); }
void rechargeActivit_queryData() { pending::called("rechargeActivit_queryData"); }
void GiftActivity_ShowDayByMoneyWnd() { pending::called("GiftActivity_ShowDayByMoneyWnd"); }
void GiftActivity_ShowGoldenEggWnd() { pending::called("GiftActivity_ShowGoldenEggWnd"); }
void recharge_sendData() { pending::called("recharge_sendData"); }
// Not bought: the caption of the open offer.
std::string GiftActivity_GetDayByMoneyString() {
    // An answer supplied through pending::called wins; without one the caption is the text of
    // "str20051".
    return pending::answerOptText(pending::called("GiftActivity_GetDayByMoneyString")).value_or(L("str20051"));
}

void zhanJiangLing_sendZhanJiangLingMsg() { pending::called("zhanJiangLing_sendZhanJiangLingMsg"); }

// The stream is neither read nor passed on, so its position stays where the caller left it.
void recharge_recvDataState(ZUDataTransStream&) { pending::called("recharge_recvDataState"); }
void recharge_recvDataInfo(ZUDataTransStream&) { pending::called("recharge_recvDataInfo"); }
void recharge_recvDataInfoEnd(ZUDataTransStream&) { pending::called("recharge_recvDataInfoEnd"); }
void GiftActivity_ReadData(ZUDataTransStream&, uint32_t subAction) { pending::called("GiftActivity_ReadData", subAction); }
// Takes the time already read from the reply, not the stream.
void zhanJiangLing_showzhanJiangLingWnd(int64_t tokenTime) {
    pending::called("zhanJiangLing_showzhanJiangLingWnd", tokenTime);
}
void BenedictionEmoney_recvBenedictionEmoneyData(ZUDataTransStream&, uint32_t subAction) {
    pending::called("BenedictionEmoney_recvBenedictionEmoneyData", subAction);
}

// The tier and claim requests as the recharge events will send them: the event's kind from the
// operating-event table, nothing without an entry.
void rechargeActivit::sendMsgWithUnlockType(int64_t key) {
    // Noted before the lookup, so a key without an event is still recorded although nothing is
    // sent.
    pending::called("rechargeActivit.sendMsgWithUnlockType", key);
    // The kind goes out as a single byte; an empty lookup skips the request.
    if (auto kind = ActivityAll_getActivetyType(key)) Request(_MSG_EVENTAWARD, EVENTAWARD_QUERY).u8(static_cast<uint32_t>(*kind)).send();
}
void rechargeActivit_getGiftWithUnlockType(int64_t key) {
    pending::called("rechargeActivit_getGiftWithUnlockType", key);
    // Same path as the query above, but with the claiming sub-action.
    if (auto kind = ActivityAll_getActivetyType(key)) Request(_MSG_EVENTAWARD, EVENTAWARD_GETAWARD).u8(static_cast<uint32_t>(*kind)).send();
}
