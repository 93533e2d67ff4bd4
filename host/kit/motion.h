// Engine motions on any node: the node moves to a point over some seconds of the scheduler clock
// (the keyboard slide of windows with input boxes). The stand-in moves it in one step when the time
// has passed. A newer motion of the same node replaces the one still running.
#pragma once

#include "host/kit/node.h"

#include <optional>

void runMoveTo(const NodePtr& node, ZUPoint target, double seconds);
// Where the node is moving to while a motion runs; nothing otherwise.
std::optional<ZUPoint> movingTo(const ZUNode& node);
// Turns the node about its anchor point to `degrees` over some seconds (in one step when the time
// has passed, at once without time); a newer turn of the same node replaces the one still running.
void runRotateTo(const NodePtr& node, double degrees, double seconds);
