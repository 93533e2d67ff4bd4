// Stand-ins until the event screens are built (layer/PENDING.md).
#include "layer/event/event.h"

#include "layer/pending.h"

void ActivityAll_ShowActivityDetailWndWithUnlockType(int64_t key) {
    pending::called("ActivityAll_ShowActivityDetailWndWithUnlockType", key);
}
void PopularActivities_sendOpenWorldEvent() { pending::called("PopularActivities_sendOpenWorldEvent"); }
void ActivityAll_showReturnGiftWnd() { pending::called("ActivityAll_showReturnGiftWnd"); }
void ActivityAll_ShowShanksWnd() { pending::called("ActivityAll_ShowShanksWnd"); }
void ActivityAll_showNewSeverWnd() { pending::called("ActivityAll_showNewSeverWnd"); }
void set_stAllWorldEvent_nil() { pending::called("set_stAllWorldEvent_nil"); }
void ActivityAll_clearData() { pending::called("ActivityAll_clearData"); }

// No event announced: an empty table, which tests fill through the stand-in's store.
const ActivityTipTable& ActivityAll_getUpdateTipData() {
    return pending::store<ActivityTipTable>("ActivityAll_getUpdateTipData");
}

std::optional<int> ActivityAll_getActivetyType(int64_t key) {
    pending::called("ActivityAll_getActivetyType", key);
    const ActivityTipTable& table = ActivityAll_getUpdateTipData();
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second.ucUpdateFlag;
}

void ActivityAll_updateTipData() { pending::called("ActivityAll_updateTipData"); }
void ActivityAll_delUpdateTipDataWithType(int64_t type) { pending::called("ActivityAll_delUpdateTipDataWithType", type); }
bool ActivityAll_isUnlock(int64_t kind) {
    pending::called("ActivityAll_isUnlock", kind);
    for (const auto& [key, entry] : ActivityAll_getUpdateTipData())
        if (entry.ucUpdateFlag == kind) return true;
    return false;
}
int yanwu2_send_open() { return static_cast<int>(pending::answerInt(pending::called("yanwu2_send_open"), 0)); }

void ActivityAll_recvRankWingData(ZUDataTransStream&) { pending::called("ActivityAll_recvRankWingData"); }
void NewActivityWnd_recvRankWingData(ZUDataTransStream&) { pending::called("NewActivityWnd_recvRankWingData"); }
void ActivityAll_recvRankRechargeData(ZUDataTransStream&, int action) {
    pending::called("ActivityAll_recvRankRechargeData", action);
}
void NewActivityWnd_recvRankRechargeData(ZUDataTransStream&, int action) {
    pending::called("NewActivityWnd_recvRankRechargeData", action);
}
void ActivityAll_recvArmyGroupData(ZUDataTransStream&) { pending::called("ActivityAll_recvArmyGroupData"); }
void NewActivityWnd_recvArmyGroupData(ZUDataTransStream&) { pending::called("NewActivityWnd_recvArmyGroupData"); }
void NewActivityWnd_recvHorseRankData(uint32_t myRank, const std::vector<MSG_oneHorseRankInfo>& rows) {
    pending::called("NewActivityWnd_recvHorseRankData", myRank, rows.size());
}

#include "host/kit/node.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"

#include <utility>

std::shared_ptr<ZUNode> yanwu4::initControl() {
    pending::called("yanwu4.initControl");
    auto row = ZUNode::node();
    row->setContentSize({SX(460), SY(76)});
    for (auto [tag, image] : {std::pair{2, "active/new00868.png"}, {3, "2.2/invade/new01133.png"}, {7, "img/new00175.png"},
                              {9, "img/new00175.png"}})
        if (auto img = NewImageNode(image)) row->addChild(img, 0, tag);
    for (int tag : {4, 5, 8, 10}) row->addChild(newLabel("", 12), 1, tag);
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setTitle(L("str20158"));
    b->setContentSize({SX(70), SY(45)});
    row->addChild(b, 1, 6);
    return row;
}
void showPartActivityInfo(ZUDataTransStream&) { pending::called("showPartActivityInfo"); }
