// Main-screen services (module "MainInterfaceServices"): what other modules and the host change
// on the main screen without knowing its node tree (the quest module's task buttons, the battle
// team's faces, the guild hub's feat count-down), the click entries other screens use to open
// the activity group, the VIP screen or a reward, the army-group gift, and the freeing of the
// main screen's data when the player leaves the game world.
//
// Loading the module registers the host entries freeMainInterfaceData, openVIPBase and
// alterTopMainTaskBtn. The services themselves are declared in layer/hud/hud.h.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/hud/hud.h"

#include <cstdint>
#include <optional>
#include <string>

inline constexpr int kFeatCountDownTag = 5925;
inline constexpr int kTribeTipTag = 888810;
inline constexpr int kTaskCaptionTag = 99;
inline constexpr int kTaskIconTag = 1;

class MainInterfaceServices : public Module {
public:
    void load() override;

    Overlay m_tribeTip{kTribeTipTag};  // the army-group gift's tip on the UI root
};
