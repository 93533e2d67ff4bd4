// Hit tests of the engine: where a node lies and whether a point falls on it. Screen points are
// points of the running scene (its own space, the topmost ancestor of every node on the stage);
// ZUNode::convertToNodeSpace takes one into a node's space.
#pragma once

#include "host/kit/node.h"

// The rectangle a node covers in its parent's space: its lower-left corner (the position less the
// anchor's share of the scaled size) and its scaled size.
ZURect boundingBox(const ZUNode& node);
// True when the point lies in the rectangle, its edges included.
bool ZURectContainsPoint(const ZURect& rect, ZUPoint p);
// True when the screen point falls in the node's own rectangle: from its origin (lower-left
// corner) over its content size.
bool nodeContainsScreenPoint(const ZUNode& node, ZUPoint screen);
// The centre of the node on the screen.
ZUPoint screenCentreOf(const ZUNode& node);
