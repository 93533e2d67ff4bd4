// Stand-ins until the guild screens are built (layer/PENDING.md).
#include "layer/guild/guild.h"

#include "layer/pending.h"

void open_SocietyScreen() { pending::called("open_SocietyScreen"); }
void SocietyMainLayer_activityButtonAction() { pending::called("SocietyMainLayer_activityButtonAction"); }

bool getBrightFlagForTribe() { return pending::answerBool(pending::called("getBrightFlagForTribe"), false); }
