// Stand-ins until the dungeon screens are built (layer/PENDING.md).
#include "layer/dungeon/dungeon.h"

#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/global000.h"
#include "layer/pending.h"

void GameCopyController_clearData() { pending::called("GameCopyController_clearData"); }
void GameCopyController_reShowCopyWnd() { pending::called("GameCopyController_reShowCopyWnd"); }
void GameCopyController_setReshowFlag(bool reshow) { pending::called("GameCopyController_setReshowFlag", reshow); }
void CopymapSweep_setIsSweeping(bool sweeping) { pending::called("CopymapSweep_setIsSweeping", sweeping); }
void BattleStrengthen::setFightEffectShowEnable(bool on) {
    pending::called("BattleStrengthen.setFightEffectShowEnable", on);
    pending::store<bool>("BattleStrengthen.m_FightEffectShowEnable") = on;
}
bool BattleStrengthen::getFightEffectShowEnable() {
    return pending::store<bool>("BattleStrengthen.m_FightEffectShowEnable");
}

void BattleStrengthen_show() { pending::called("BattleStrengthen_show"); }
void BattleStrengthen_process(ZUDataTransStream*) {
    pending::called("BattleStrengthen_process");
    CLOSE_WAIT();
}
void BattleStrengthen_runNumberAction(int64_t previous, int64_t next) {
    pending::called("BattleStrengthen_runNumberAction", previous, next);
}
void sendQueryCopyList(int listType, uint32_t id) { pending::called("sendQueryCopyList", listType, id); }
void setIsFirstRemoveTrue() { pending::called("setIsFirstRemoveTrue"); }
void showGameCopyWnd(int kind) { pending::called("showGameCopyWnd", kind); }

void GameCopySendUnparalleledMsg() {
    pending::called("GameCopySendUnparalleledMsg");
    Request(_MSG_INSTANCE, ACTION_UNPARALLELED_INFO).send(false);
}
std::optional<bool> GameCopyController_showGameCopyWnd(uint32_t mapGroup, int copyType, uint32_t stageId) {
    const auto answer = pending::called("GameCopyController_showGameCopyWnd", mapGroup, copyType, stageId);
    if (!answer) return std::nullopt;
    return pending::answerBool(answer, false);
}
void GameCopyController_AutoFindLoad() { pending::called("GameCopyController_AutoFindLoad"); }
void GameCopyConstroller_showWnd() { pending::called("GameCopyConstroller_showWnd"); }
int BattleRewards_showBattleRewardsWnd() {
    pending::called("BattleRewards_showBattleRewardsWnd");
    return 1;
}
