// Skills and formation: what other subsystems call. Until the skill screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Opens the role window on its skill page.
void SkillNode1_showMainInterfaceSkill();
