// Stand-ins until the dungeon screens are built (layer/PENDING.md).
#include "layer/dungeon/dungeon.h"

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
