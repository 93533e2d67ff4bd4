/*
 * Works out the rectangle a node covers in its parent, and tests screen points by first taking
 * them into the node's own space. There the rectangle starts at (0, 0) with the unscaled content
 * size.
 */
#include "host/kit/hit_tests.h"

#include <algorithm>

ZURect boundingBox(const ZUNode& node) {
    const ZUSize size = node.getContentSize();
    const double w = size.width * node.getScaleX(), h = size.height * node.getScaleY();
    const ZUPoint pos = node.getPosition(), anchor = node.getAnchorPoint();
    // A negative scale mirrors the node: the corner is then the lower of the two ends.
    const double x = pos.x - anchor.x * w, y = pos.y - anchor.y * h;
    return {{std::min(x, x + w), std::min(y, y + h)}, {w < 0 ? -w : w, h < 0 ? -h : h}};
}

bool ZURectContainsPoint(const ZURect& rect, ZUPoint p) {
    return p.x >= rect.origin.x && p.x <= rect.origin.x + rect.size.width && p.y >= rect.origin.y &&
           p.y <= rect.origin.y + rect.size.height;
}

bool nodeContainsScreenPoint(const ZUNode& node, ZUPoint screen) {
    return ZURectContainsPoint({{0, 0}, node.getContentSize()}, node.convertToNodeSpace(screen));
}

ZUPoint screenCentreOf(const ZUNode& node) {
    const ZUSize size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}
