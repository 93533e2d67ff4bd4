// Level-up effects of the main screen: what other subsystems call. Until the effects are built
// this is a stand-in (layer/hud/pending.cpp, listed in layer/PENDING.md).
#pragma once

// Plays the hero's level-up effect when one waits (held back during battles and map loads).
void showPlayerLevelUpAnimation();
