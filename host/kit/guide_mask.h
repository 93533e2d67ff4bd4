// The beginner guide's mask: a dimmed layer over the screen with see-through holes, each with an
// arrow pointing at it. A mask holds one hole per guide type; the layer gives the holes in design
// units (480 x 320, lower-left origin) and the drag hint's points in screen points.
//
// The stand-in does not draw: it keeps the holes and the drag hint for tests and dumps, and gives
// each hole an arrow child (tag kArrowTag) placed beside the hole on the side of its direction.
// An emptied mask (removeAllChildrenWithCleanup) keeps its holes but shows no arrow.
#pragma once

#include "host/kit/node.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Where the arrow stands beside a hole.
enum GuideDirection {
    Right_Direction = 1,
    Left_Direction = 2,
    Top_Direction = 3,
    Bottom_Direction = 4,
};

class GuideMaskNode : public ZUNode {
public:
    static constexpr int kArrowTag = 1;

    struct Hole {
        int64_t type = 0;
        ZURect rect;  // design units
        int direction = Right_Direction;
    };
    struct DragHint {
        ZUPoint from, to;  // screen points
        double value1 = 0;
        bool value2 = false;
    };

    // A mask with one hole.
    static std::shared_ptr<GuideMaskNode> newGuideMaskNode(ZURect rect, int64_t type, int direction);

    // Adds a hole for the type (a type that has one gets a second; the layer removes first).
    void addGuidePoint(ZURect rect, int64_t type, int direction);
    // Removes the type's hole and its arrow; nothing when the type has none.
    void removeGuidePoint(int64_t type);
    // Runs the drag hint from one point to the other (screen points) with the two values given.
    void moveFromTo(ZUPoint from, ZUPoint to, double value1, bool value2);

    // ---- stand-in side
    const std::vector<Hole>& holes() const { return m_holes; }
    const Hole* holeOf(int64_t type) const;
    const std::optional<DragHint>& dragHint() const { return m_dragHint; }
    // "mask 17@(10,20 30x40)R 251@(...)T"
    std::string displayText() const override;

private:
    std::vector<Hole> m_holes;
    std::vector<NodeRef<ZUNode>> m_arrows;  // beside m_holes, one per hole
    std::optional<DragHint> m_dragHint;
};
