// The mount panel that pages 0, 1 and 2 of the mount window show on their left ("1-2-4" below
// the page node): the background, the step-name image with the step and level label, the power
// caption with the power digits and the rider figure; and the help pop-up of the pages.
//
// Children of the panel: 25 the background "2.0/weapons/new00971.png", the step-name image (tag
// of the page), the power caption "2.0/weapons/new00973.png" (tag of the page), 23 the help
// button, and as the page draws them 30 the power digits, 31 the step label, 350 the rider.
#pragma once

#include "host/kit/node.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace mount_panel {

inline constexpr int kLeftTag = 2;    // the left half of a page, below its content
inline constexpr int kRightTag = 3;   // the right half
inline constexpr int kPanelTag = 4;   // the mount panel, below the left half
inline constexpr int kBackgroundTag = 25;
inline constexpr int kHelpTag = 23;
inline constexpr int kPowerTag = 30;
inline constexpr int kStepLabelTag = 31;
inline constexpr int kRiderTag = 350;
inline constexpr int kAbove = 50000;  // z of what is drawn over the background

inline constexpr const char* MOUNTS_NAME[] = {
    "2.0/horse/new01082.png", "2.0/horse/new01083.png", "2.0/horse/new01084.png", "2.0/horse/new01085.png",
    "2.0/horse/new01086.png", "2.0/horse/new01205.png", "2.0/horse/new01206.png",
};

// The content node of a page (tag 1, covering the design space) with its framed left half (tag 2)
// holding the mount panel (tag 4), and its framed right half (tag 3). The step-name image first
// shows step 1's image.
struct PageFrame {
    NodePtr content;
    std::shared_ptr<ZUDragNode> left, panel, right;
};
PageFrame buildPageFrame(int stepImageTag, int captionTag);

// The mount panel of a page node ("1-2-4"); null while the page is not built.
NodePtr panelOf(const NodePtr& page);
// The right half of a page node ("1-3"); null while the page is not built.
NodePtr rightOf(const NodePtr& page);

// The power as digits beside the caption; nothing is drawn without a power or its digits.
void drawPower(ZUNode& panel, int captionTag, std::optional<int64_t> power);
// The step-name image of the total mount level and the label "str30284" just right of it, centred
// on its height; with no image node the label stands at the fallback point (design units). Nothing
// more is drawn for a step without a name image, or an image that does not resolve.
void drawStep(ZUNode& panel, int stepImageTag, int64_t totalLevel, ZUPoint fallback);
// The rider figure in place of the old one, anchored at its bottom centre, centred across the
// panel and 60 design units above its bottom; nothing changes when no figure can be made.
void drawRider(ZUNode& panel);
// A frameless pop-up of the size (design units) centred on window 11011, holding the marked-up
// text of the key; a new one on every call.
void showHelp(double width, double height, const char* textKey);

}  // namespace mount_panel
