// Stand-ins until the skill screens are built (layer/PENDING.md).
#include "layer/skill/skill.h"

#include "layer/pending.h"

void SkillNode1_showMainInterfaceSkill() { pending::called("SkillNode1_showMainInterfaceSkill"); }
