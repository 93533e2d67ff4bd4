// Stand-ins until the guild-battle screens are built (layer/PENDING.md).
#include "layer/guildwar/guildwar.h"

#include "layer/pending.h"

void armyGroupFight3_showArmyGroupFight3Wnd() { pending::called("armyGroupFight3_showArmyGroupFight3Wnd"); }
void closeSocietyBattleNode() { pending::called("closeSocietyBattleNode"); }
void SocietyExpedition_quitMapFunction() { pending::called("SocietyExpedition_quitMapFunction"); }
void armyGroupFight3_sendLookReport() { pending::called("armyGroupFight3_sendLookReport"); }
void setTrophieInfo(int action, ZUDataTransStream&) { pending::called("setTrophieInfo", action); }
