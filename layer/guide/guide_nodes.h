// Pointer nodes: the bobbing hands and arrows that a guide puts on the control the player has to
// press next. A builder adds the pointer to the control as its child 1000 (guide_path::kPointerTag):
// a host ActionNode swinging to and fro in 0.2 s strokes, holding the image (tag 1001) and, for
// the hands, the red label "str0436". A control "has a pointer" when the path "1000" below it
// finds a node; taking it off means removing that child.
//
// Only GuidePoint_createRightGuideNode replaces a pointer the control has; with the others the
// caller tests for child 1000 first. The builders that raise the control in its parent's z-order
// (Rect to 1001, LeftUp to 10001, Up to 999) need a parent and leave the raise in place.
// An absent control, an image that does not resolve or a failed node leaves the control as it was
// (the raise excepted). The builders and the pointer tests are declared in layer/guide/guide.h.
#pragma once

#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "layer/guide/guide.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace guide_nodes {
// Where a pointer stands and where it swings to, in the control's coordinates (points), from the
// control's size and the image's size.
struct Swing {
    ZUPoint at, to;
    std::optional<ZUPoint> from = std::nullopt;  // where the swing starts, when not where it stands
};
using Placement = std::function<Swing(ZUSize control, ZUSize image)>;
// The own hand of a step that a runner places itself: the builders' hand (scaled image, red label
// with its lower left corner at labelAt, design units; with `centredLabel` the label's centre at
// labelAt.x and half the image's height, as on the builders' hands), optionally mirrored and
// shifted (design units), hung on the control as child 1000 where `place` says. Null (nothing
// added) when the control is absent or the image does not resolve.
NodePtr addHand(const NodePtr& node, bool mirrored, ZUPoint imageShift, ZUPoint labelAt, const Placement& place,
                bool centredLabel = false);
}  // namespace guide_nodes
