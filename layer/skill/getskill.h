// The skill-gained popup (module `getskill`, window 12008): when the hero has gained a battle skill
// in a dungeon, the dungeon-skill guide shows it in the battle node before the battle goes on:
// pictures that present the skill, its icon and an explanation. The guide places it and takes it
// away; button 14 calls Gui_SkillMoveAction, which flies the icon and starts the battle.
//
// Skill keys have seven digits, 20000 then a group digit (0 to 4) then a position digit (1 to 5).
// Keys of position 5 take the narrow layout (panel 360 x 280 design units), every other key the
// wide one (440 x 280) with the explanation of the key ("str21177" to "str21196"; none for a key
// outside the table).
//
// Tag paths below the battle node:
//   12008-2-3          the panel (rounded frame on black at alpha 160)
//   12008-2-3-4 / 5 / 6  the first three pictures ("2.0/skill/<n>.jpg"), each only when its number
//                      is not 0 and its file exists
//   wide:   -7 "str21152", -15 box with -10 the icon, -12 the fourth picture and -8 "str21153";
//           -16 box with the explanation text box -11 and the label -11 "str21156"
//   narrow: -21 "str21197", -22 "str21198" beside the skill slot and the animation 1060
//   12008-2-3-14       the button ("str21157" wide, "str21199" narrow), touch area ten times its size
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <optional>
#include <string>

namespace getskill {
inline constexpr int kWindowTag = 12008;
inline constexpr int kFrameTag = 2;
inline constexpr int kPanelTag = 3;
inline constexpr int kButtonTag = 14;
// The explanation's text key of a key, or nothing (position 5 and keys outside the table).
std::optional<std::string> explain_skill(uint32_t key);
// True for the keys of position 5, which take the narrow layout.
bool isNarrowKey(uint32_t key);
}  // namespace getskill

class GetSkill : public Module {
public:
    void load() override {}
};
