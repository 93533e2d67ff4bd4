/*
 * Tests a point against the node's area, edges included, worked out from its position, anchor and
 * size.
 */
#include "host/kit/window_point.h"

std::shared_ptr<ZUWindowPoint> ZUWindowPoint::node(ZUSize size) {
    auto n = makeNode<ZUWindowPoint>();
    n->setContentSize(size);
    return n;
}

bool ZUWindowPoint::touch(ZUPoint p) {
    if (!m_touchEnabled || !m_onTouch) return false;
    const ZUPoint origin = getPosition();
    const ZUSize size = getContentSize();
    const ZUPoint anchor = getAnchorPoint();
    const double left = origin.x - anchor.x * size.width, bottom = origin.y - anchor.y * size.height;
    if (p.x < left || p.x > left + size.width || p.y < bottom || p.y > bottom + size.height) return false;
    // Runs a copy, so a handler that replaces m_onTouch does not destroy itself midway.
    auto h = m_onTouch;
    h(p);
    return true;
}
