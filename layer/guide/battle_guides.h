// The guides that act inside an instance battle: the runners of the instance-chest guide (type 3)
// and the dungeon-skill guide (type 5), whose controls are looked up below the battle node (the
// map layer's battle manager), and the two panels that hold a battle's start back until the
// player has seen them: the auto-fight panel 26569 (auto_fight_panel.cpp, declared in guide.h) and
// the skill-gained popup 12008 (skill_gained_popup.cpp). Both end with an icon flying across the
// battle view, after which the battle starts (the host's beginBattle).
//
// Whatever goes wrong on the way (no image, no table record, a popup that cannot be made) the
// battle still starts: a guide never holds a battle for ever.
//
// The calls of other screens (GuidePoint_Award_Clear ... Gui_SkillMoveAction) are declared in
// layer/guide/guide.h.
#pragma once

#include "host/kit/node.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_point.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Runners (the loop's, and GuidePoint_CSkill also once from GuidePoint_startSkillNode).
void GuidePoint_Award();
void GuidePoint_CSkill();
// Host entry (nothing in the layer starts it): the first-battle guide on the battle node. It dims
// the battle under layer 10 (black, alpha 220) with the picture 11 "img/new00631.jp" and on it the
// confirm button 12 "img/new00637.png" with a right-hand pointer, puts the framed hint 1002
// (label 999, "str0445") over the battle and an arrow on the direction pad "2020-2013" (its
// child 1000, which GuidePoint_removeCtrl takes off). The confirm clears the layer's colour and
// removes the picture and the battle node's child 58410. From client version 340 it does nothing
// while the battle waits for the skill-gained popup. Each part is made only when missing.
void GuidePoint_FirstBatter();

namespace battle_guides {
// Registers the host-called battle-guide entry points (the answers travel through LuaReCall).
void registerEntries();
// The engine's mark for a battle guide (true while set), and taking it: true when it was set,
// and it is cleared.
bool markSet(bool GuidePoint::*mark);
bool takeMark(bool GuidePoint::*mark);
// Starts the battle (the host's beginBattle).
void startBattle();
// Flies an icon of the image across the battle node: an action node tagged `tag`, the image's
// size, anchored at its lower left corner at `from` (points), moving to `to` in `seconds`; at the
// end it removes itself and runs `landed`. False when the image does not resolve (nothing made).
bool flyIcon(const NodePtr& battle, int tag, const std::string& image, ZUPoint from, ZUPoint to, double seconds,
             std::function<void()> landed);
}  // namespace battle_guides
