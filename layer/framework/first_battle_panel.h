// The explanation panel of a new player's first battle, on the battle node: the opening scene
// and the story dialog both put it up before the battle of their instance begins, and take it
// down again when the player confirms it.
//
// Nodes on the battle node: 1002 the hidden tip panel (label 999, "str0445"), 26569 a full-screen
// window over the battle, 10 the dark layer that holds the panel's picture (11) and its confirm
// button (12, on the picture or, without one, on the layer); 58410 goes with the picture.
#pragma once

#include "host/kit/node.h"

#include <memory>

inline constexpr int kFirstBattleTipTag = 1002;
inline constexpr int kFirstBattleTipLabelTag = 999;
inline constexpr int kFirstBattleCoverTag = 26569;
inline constexpr int kFirstBattleLayerTag = 10;
inline constexpr int kFirstBattlePictureTag = 11;
inline constexpr int kFirstBattleButtonTag = 12;
inline constexpr int kFirstBattleLeftoverTag = 58410;

// Puts up the tip 1002, the cover 26569 (when the battle node has none) and the dark layer 10
// (when it has none); gives the new layer, or null when a layer stood already.
std::shared_ptr<ZUNode> addFirstBattlePanel(ZUNode& battle);
// Takes the panel down: the layer goes clear and loses its picture and button, 58410 and the
// cover go. The tip stays, marking the panel as built on this battle node.
void clearFirstBattlePanel(ZUNode& battle);
