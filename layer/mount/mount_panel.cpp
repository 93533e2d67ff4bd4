/*
 * Builds the node frame shared by the mount pages and draws the changing parts into its left
 * panel: power digits, step label and rider. buildPageFrame gives the nodes their tags, panelOf
 * and rightOf walk those tags to find them again, and the draw functions replace the child under
 * their own tag, so they can be repeated. Layout constants are design units that pass through SX
 * and SY, while positions and sizes read back from nodes are used unscaled. Pictures may be
 * absent, so the drawing code has fallback positions for the caption and the step image.
 */
#include "layer/mount/mount_panel.h"

#include "host/kit/role.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/mount/mount_window.h"

#include <iterator>

namespace mount_panel {

namespace {

constexpr const char* kBackgroundImage = "2.0/weapons/new00971.png";
constexpr const char* kCaptionImage = "2.0/weapons/new00973.png";
constexpr const char* kPowerStrip = "2.0/weapons/new00974.png";
constexpr const char* kHelpImage = "img/new00875.png";
constexpr double kPowerCellWidth = 11, kPowerCellHeight = 20;
constexpr double kRiderLift = 60;

// An image child when its resource resolves.
void addImage(ZUNode& parent, const char* path, int tag, double x, double y, int z = 0) {
    // A picture that cannot be loaded leaves no child under its tag, so later lookups of that tag
    // must expect null.
    auto img = ZUImage::imageWithFile(path);
    if (!img) return;
    img->setAnchorPoint(ANCHOR_CENTER);
    img->setPosition(SX(x), SY(y));
    parent.addChild(img, z, tag);
}

}  // namespace

PageFrame buildPageFrame(int stepImageTag, int captionTag) {
    PageFrame f;
    f.content = ZUNode::node();
    f.content->setTag(kMountPageContentTag);
    f.content->setContentSize({SX(480), SY(320)});
    f.left = newPanel(kLeftTag, 225, 265, ZUDragNode::EnumFrameTypeTip2);
    f.left->setPosition(SX(10), SY(10));
    f.content->addChild(f.left, 0, kLeftTag);
    f.panel = newPanel(kPanelTag, 215, 255, ZUDragNode::EnumFrameTypeListNormal);
    f.panel->setPosition(SX(5), SY(5));
    f.left->addChild(f.panel, 0, kPanelTag);
    addImage(*f.panel, kBackgroundImage, kBackgroundTag, 107, 128);
    // Drawn one level above the other overlays, which use kAbove. The page passes the same tag to
    // drawStep later, which swaps the picture.
    addImage(*f.panel, MOUNTS_NAME[0], stepImageTag, 60, 235, kAbove + 1);
    addImage(*f.panel, kCaptionImage, captionTag, 40, 20, kAbove);
    auto help = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    setTitleImageIfPresent(*help, kHelpImage);
    help->setContentSize({SX(28), SY(28)});
    help->setPosition(SX(185), SY(225));
    // No click handler is attached here. The page finds the button by kHelpTag and sets its own,
    // as MountInfoPage::init does.
    f.panel->addChild(help, kAbove, kHelpTag);
    f.right = newPanel(kRightTag, 230, 265, ZUDragNode::EnumFrameTypeTip2);
    f.right->setPosition(SX(240), SY(10));
    f.content->addChild(f.right, 0, kRightTag);
    return f;
}

NodePtr panelOf(const NodePtr& page) {
    return find(page, TagPath{kMountPageContentTag, kLeftTag, kPanelTag});
}

NodePtr rightOf(const NodePtr& page) { return find(page, TagPath{kMountPageContentTag, kRightTag}); }

void drawPower(ZUNode& panel, int captionTag, std::optional<int64_t> power) {
    // Removed before the power is checked, so passing no power clears the old digits.
    panel.removeChildByTag(kPowerTag);
    if (!power) return;
    NodePtr digits = getImageNumber(static_cast<double>(*power), kPowerStrip, SX(kPowerCellWidth), SY(kPowerCellHeight));
    if (!digits) return;
    double x = SX(70), y = SY(12);
    if (NodePtr caption = find(&panel, captionTag)) {  // left out when its picture does not resolve
        // The caption is anchored at its centre, so half its width leads to its right edge, and 4
        // units of gap follow. Half the digits' height is taken off y to line up the centres: with
        // the caption at y 20, digits 20 high go to y 10.
        x = caption->getPosition().x + caption->getContentSize().width / 2 + SX(4);
        y = caption->getPosition().y - digits->getContentSize().height / 2;
    }
    digits->setPosition(x, y);
    panel.addChild(digits, kAbove, kPowerTag);
}

void drawStep(ZUNode& panel, int stepImageTag, int64_t totalLevel, ZUPoint fallback) {
    // The old label goes first, so a step that cannot be shown does not keep the previous step's
    // text.
    panel.removeChildByTag(kStepLabelTag);
    const MountStep s = getMountLevById(totalLevel);
    // Steps count from 1 and the array from 0, hence the range check here and the - 1 below. Level
    // 21 is step 2, level 1, and uses MOUNTS_NAME[1].
    if (s.step < 1 || s.step > static_cast<int64_t>(std::size(MOUNTS_NAME))) return;
    auto image = find<ZUImage>(&panel, stepImageTag);
    ZUPoint at{SX(fallback.x), SY(fallback.y)};
    if (image) {
        const std::string path = RES(MOUNTS_NAME[s.step - 1]);
        // When the path does not resolve, the image node keeps its present picture and no label is
        // added.
        if (path.empty()) return;
        image->setImage(path);
        // Measured after setImage, because the new picture may have another width and the label
        // must start at its right edge.
        at = {image->getPosition().x + image->getContentSize().width / 2 + SX(4), image->getPosition().y};
    }
    auto label = newLabel(stepLevelText(s), 14);
    label->setColor(color_orange);
    // Anchored at the middle of its left edge, so the text grows to the right from the computed
    // point and stays level with the image's centre.
    label->setAnchorPoint({0, 0.5});
    label->setPosition(at);
    panel.addChild(label, kAbove, kStepLabelTag);
}

void drawRider(ZUNode& panel) {
    MountWindow* window = layerModule<MountWindow>();
    std::shared_ptr<ZURoleNode> rider = window ? window->createRole() : nullptr;
    // The new figure is made before the old one is removed, so a failure leaves the present rider
    // standing.
    if (!rider) return;
    panel.removeChildByTag(kRiderTag);
    rider->setAnchorPoint({0.5, 0});
    rider->setPosition(panel.getContentSize().width / 2, SY(kRiderLift));
    panel.addChild(rider, 0, kRiderTag);
}

// Does nothing while the mount window is not shown. The pop-up becomes a child of that window, so
// its centre is given in the window's own coordinates.
void showHelp(double width, double height, const char* textKey) {
    auto window = shownMountWindow();
    if (!window) return;
    auto popup = FrameWindow::frameWnd();
    popup->setContentSize({SX(width), SY(height)});
    popup->setAnchorPoint(ANCHOR_CENTER);
    popup->setPosition(window->getContentSize().width / 2, window->getContentSize().height / 2);
    auto text = getItemTextNode(L(textKey), 0);
    text->setAnchorPoint(ANCHOR_CENTER);
    // Half the pop-up's design size is its centre: 395 x 200 puts the text at 197.5, 100.
    text->setPosition(SX(width / 2), SY(height / 2));
    popup->addChild(text);
    window->addChild(popup);
}

}  // namespace mount_panel
