// Stand-ins for the main-screen parts not built yet (layer/PENDING.md).
#include "layer/hud/level_up.h"
#include "layer/hud/reward_popup.h"
#include "layer/hud/world_map.h"
#include "layer/pending.h"

void showTopBtn() { pending::called("showTopBtn"); }
void showWorldMapController() { pending::called("showWorldMapController"); }
void showPlayerLevelUpAnimation() { pending::called("showPlayerLevelUpAnimation"); }
