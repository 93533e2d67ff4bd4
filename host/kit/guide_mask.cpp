/*
 * Keeps the guide's holes and places an arrow node beside each one as it is added. m_holes and
 * m_arrows run in parallel: adding appends to both and removing erases the same index from both,
 * so a change to one must be made to the other. Holes stay in design units, while arrow positions
 * are scaled to screen points.
 */
#include "host/kit/guide_mask.h"

#include "host/sys/device.h"

#include <cstdio>

namespace {

constexpr double kArrowGap = 4;  // design units between a hole and its arrow

// The arrow's spot beside the hole, in screen points.
ZUPoint arrowSpot(const ZURect& r, int direction) {
    // The gap is added before scaling, so it grows with the screen. A hole at (10, 20) of 30 x 40
    // with Left_Direction gives (10 - 4, 40), which at a scale of 2 is (12, 80).
    const ZUScale s = gUIScale();
    const double midX = r.origin.x + r.size.width / 2, midY = r.origin.y + r.size.height / 2;
    ZUPoint p{midX, midY};
    switch (direction) {
    case Left_Direction: p.x = r.origin.x - kArrowGap; break;
    case Top_Direction: p.y = r.origin.y + r.size.height + kArrowGap; break;
    case Bottom_Direction: p.y = r.origin.y - kArrowGap; break;
    // Right_Direction and any unknown value end up here.
    default: p.x = r.origin.x + r.size.width + kArrowGap; break;
    }
    return {p.x * s.x, p.y * s.y};
}

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

std::shared_ptr<GuideMaskNode> GuideMaskNode::newGuideMaskNode(ZURect rect, int64_t type, int direction) {
    auto mask = makeNode<GuideMaskNode>();
    mask->setContentSize({static_cast<double>(getScreenWidth()), static_cast<double>(getScreenHeight())});
    mask->addGuidePoint(rect, type, direction);
    return mask;
}

void GuideMaskNode::addGuidePoint(ZURect rect, int64_t type, int direction) {
    auto arrow = ZUNode::node();
    arrow->setPosition(arrowSpot(rect, direction));
    addChild(arrow, 1, kArrowTag);
    m_holes.push_back({type, rect, direction});
    m_arrows.emplace_back(arrow);
}

void GuideMaskNode::removeGuidePoint(int64_t type) {
    for (size_t i = 0; i < m_holes.size(); ++i) {
        if (m_holes[i].type != type) continue;
        // The arrow may already be gone; the hole and its entry are erased all the same.
        if (auto arrow = m_arrows[i].get()) removeChild(arrow);
        m_holes.erase(m_holes.begin() + static_cast<std::ptrdiff_t>(i));
        m_arrows.erase(m_arrows.begin() + static_cast<std::ptrdiff_t>(i));
        // Stops at the first match, so of two holes with one type the older goes and the later
        // stays.
        return;
    }
}

void GuideMaskNode::moveFromTo(ZUPoint from, ZUPoint to, double value1, bool value2) {
    m_dragHint = DragHint{from, to, value1, value2};
}

// The pointer leads into m_holes and holds until a hole is added or removed.
const GuideMaskNode::Hole* GuideMaskNode::holeOf(int64_t type) const {
    for (const Hole& h : m_holes)
        if (h.type == type) return &h;
    return nullptr;
}

std::string GuideMaskNode::displayText() const {
    // Indexed by direction, 1 to 4; the "?" fills the unused place 0.
    static constexpr const char* kDirections = "?RLTB";
    std::string out = "mask";
    for (const Hole& h : m_holes) {
        out += " " + std::to_string(h.type) + "@(" + number(h.rect.origin.x) + "," + number(h.rect.origin.y) + " " +
               number(h.rect.size.width) + "x" + number(h.rect.size.height) + ")";
        out += (h.direction >= 1 && h.direction <= 4) ? kDirections[h.direction] : '?';
    }
    if (m_dragHint)
        out += " drag (" + number(m_dragHint->from.x) + "," + number(m_dragHint->from.y) + ")->(" +
               number(m_dragHint->to.x) + "," + number(m_dragHint->to.y) + ")";
    return out;
}
