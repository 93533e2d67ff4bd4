// Stand-ins until the strengthen hints and the fight-power effect are
// built (layer/PENDING.md).
#include "layer/dungeon/dungeon.h"

#include "layer/framework/global000.h"
#include "layer/pending.h"

// The flag is kept in the pending store under a text key. The getter below must use the same key
// and type to read it back.
void BattleStrengthen::setFightEffectShowEnable(bool on) {
    pending::called("BattleStrengthen.setFightEffectShowEnable", on);
    pending::store<bool>("BattleStrengthen.m_FightEffectShowEnable") = on;
}
bool BattleStrengthen::getFightEffectShowEnable() {
    return pending::store<bool>("BattleStrengthen.m_FightEffectShowEnable");
}

void BattleStrengthen_show() { pending::called("BattleStrengthen_show"); }
// The stream is not read, but the wait is still closed so that it does not stay up after the
// reply.
void BattleStrengthen_process(ZUDataTransStream*) {
    pending::called("BattleStrengthen_process");
    CLOSE_WAIT();
}
void BattleStrengthen_runNumberAction(int64_t previous, int64_t next) {
    pending::called("BattleStrengthen_runNumberAction", previous, next);
}

