// What the main screen calls in subsystems that are not built yet, and that their public headers
// do not hold yet. Each is a stand-in in the style of layer/pending.h (one "pending:" trace line,
// the answer a test set, else the neutral value); the work that builds the subsystem moves the
// declaration into its public header, gives it the real body and removes it here.
#pragma once

#include "host/kit/node.h"
#include "layer/event/event.h"
#include "layer/pending.h"

#include <cstdint>

namespace hud::pending_calls {

// ---- guides and help
inline bool isDelGuide1() { return pending::answerBool(pending::called("isDelGuide1"), false); }
inline void GuidePoint_AddGiftsGuide() { pending::called("GuidePoint_AddGiftsGuide"); }
inline void GuidePoint_AddCutFlag() { pending::called("GuidePoint_AddCutFlag"); }

// ---- friends and mail: unread friend mails
inline int64_t NewFriend_getMailScreenNum() {
    return pending::answerInt(pending::called("NewFriend_getMailScreenNum"), 0);
}

// ---- event hub
inline void ActivityAll_updateTipData() { pending::called("ActivityAll_updateTipData"); }
inline void ActivityAll_delUpdateTipDataWithType(int64_t type) {
    pending::called("ActivityAll_delUpdateTipDataWithType", type);
}
// True when some running operating event is of the kind.
inline bool ActivityAll_isUnlock(int64_t kind) {
    pending::called("ActivityAll_isUnlock", kind);
    for (const auto& [key, entry] : ActivityAll_getUpdateTipData())
        if (entry.ucUpdateFlag == kind) return true;
    return false;
}

// ---- gifts and sign-in: the award window refreshes when open
inline void GetPriceRefreshForC() { pending::called("GetPriceRefreshForC"); }

// ---- guild, honours, contest, dungeon, shop, recharge, quest
inline bool getBrightFlagForTribe() { return pending::answerBool(pending::called("getBrightFlagForTribe"), false); }
inline void AutomaticGrinding_Mark(const NodePtr& button) {
    pending::called("AutomaticGrinding_Mark", int64_t(button ? button->getTag() : 0));
}
inline void numberOne_enterCheatMap() { pending::called("numberOne_enterCheatMap"); }
inline void BattleStrengthen_show() { pending::called("BattleStrengthen_show"); }
inline void allshop_refreshEmoneyShop() { pending::called("allshop_refreshEmoneyShop"); }
inline int64_t chargeFirst_getMyCutWillFlag() {
    return pending::answerInt(pending::called("chargeFirst_getMyCutWillFlag"), 0);
}
inline void zhanJiangLing_sendZhanJiangLingMsg() { pending::called("zhanJiangLing_sendZhanJiangLingMsg"); }
inline void showMainInterfaceTaskList() { pending::called("showMainInterfaceTaskList"); }

// ---- main interface, function-unlock tip (not built yet)
inline void open_RewardsFunctionTip() { pending::called("open_RewardsFunctionTip"); }

}  // namespace hud::pending_calls
