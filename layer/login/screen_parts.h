// Small pieces shared by the start-up screens (loading screen, opening scene, notices, welcome):
// where a full-screen window hangs, framed panels and full-screen images.
#pragma once

#include "layer/framework/window_parts.h"

#include "host/kit/node.h"

#include <memory>
#include <string>

// The running scene itself (where windows that cover the whole UI hang); null without one.
ZUNode* runningSceneNode();

// Centres the image on a node of the size and stretches it to fill that size in each direction.
void stretchToFill(ZUNode& image, ZUSize size);
// Widens (or narrows) a node to the width.
void fitWidth(ZUNode& node, double width);

// Gives a framed container the frame drawn from an image and its frame description, when both
// resolve; false (and no frame) otherwise.
bool setFrameFromFiles(ZUDragNode& panel, const std::string& image, const std::string& description);
