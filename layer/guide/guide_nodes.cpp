/*
 * Builds swinging pointers on controls and takes them off again. A builder pairs a PointerLook,
 * which says how image and label appear, with a Placement, which turns the sizes of control and
 * image into a Swing; addPointer joins the two and attaches the result. No state is kept here: the
 * child tagged kPointerTag is the record that a control is being pointed at, so adding, testing
 * and removing must agree on that tag. guide_CreateTipWnd makes a panel that carries the same tag
 * and removes itself when touched.
 */
#include "layer/guide/guide_nodes.h"

#include "host/game/state.h"
#include "host/kit/action_node.h"
#include "host/kit/layout.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/guide/guide_paths.h"

#include <string>

namespace {

constexpr double kStrokeSeconds = 0.2;  // one stroke of the to-and-fro
constexpr double kLabelDesignSize = 13;
constexpr const char* kHandImage = "img/new00447.png";
constexpr const char* kArrowImage = "img/new00621.png";
constexpr const char* kLowArrowImage = "img/new00638.png";
constexpr const char* kUpHandImage = "img/img3000055.png";
constexpr double kHandScale = 0.9;

// The two labelled kinds differ in anchor and in what they read from labelAt: Centred ignores its
// y, Corner uses both coordinates.
enum class Label : uint8_t { None, Centred, Corner };

// How a pointer's image looks. Distances in design units.
struct PointerLook {
    const char* image;
    double scale = 1;
    bool flipX = false, flipY = false;
    ZUPoint shift{};  // the image's offset inside the pointer
    Label label = Label::None;
    ZUPoint labelAt{};  // a centred label takes its y from the image (half its height)
};

constexpr PointerLook kHand{kHandImage, kHandScale, false, false, {}, Label::Centred, {44, 0}};
constexpr PointerLook kMirroredHand{kHandImage, kHandScale, true, false, {-10, 0}, Label::Centred, {62, 0}};
constexpr PointerLook kCloseHand{kHandImage, kHandScale, false, false, {0, -6}, Label::Centred, {44, 0}};
constexpr PointerLook kLowArrow{kLowArrowImage, 1, false, true, {}, Label::Corner, {17, 12}};
constexpr PointerLook kDownArrow{kArrowImage, 1, false, true};
constexpr PointerLook kUpArrow{kArrowImage, 1, false, false};
constexpr PointerLook kUpHand{kUpHandImage, 1, false, true};

// The red "str0436" of the hands.
std::shared_ptr<ZULabel> handLabel() {
    auto label = ZULabel::labelWithStringFont(L("str0436"), DEFAULT_FONT_NAME(), F(kLabelDesignSize));
    if (label) label->setColor(getColorRed());
    return label;
}

// The image of a pointer with its label; null when the image does not resolve.
std::shared_ptr<ZUImage> pointerImage(const PointerLook& look) {
    const std::string path = RES(look.image);
    if (path.empty()) return nullptr;
    auto image = ZUImage::imageWithFile(path);
    if (!image) return nullptr;
    image->setScale(look.scale);
    image->setFlipX(look.flipX);
    image->setFlipY(look.flipY);
    image->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    image->setPosition(AUTO_POS(look.shift.x, look.shift.y));
    if (look.label == Label::None) return image;
    if (auto label = handLabel()) {
        // The label becomes a child of the image, so it is placed from the image's own size: half
        // the content height centres it vertically whatever the image, while x stays a fixed
        // design distance.
        const ZUSize size = image->getContentSize();
        if (look.label == Label::Centred) {
            label->setAnchorPoint(ANCHOR_CENTER);
            label->setPosition(SX(look.labelAt.x), size.height / 2);
        } else {
            label->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            label->setPosition(SX(look.labelAt.x), SY(look.labelAt.y));
        }
        image->addChild(label);
    }
    return image;
}

using guide_nodes::Placement;
using guide_nodes::Swing;

// Builds the pointer and hangs it on the control as child 1000; null when the image does not
// resolve (nothing added).
NodePtr addPointer(const NodePtr& node, const PointerLook& look, const Placement& place, ZUPoint anchor = ANCHOR_CENTER) {
    auto image = pointerImage(look);
    if (!image) return nullptr;
    auto pointer = ActionNode::newActionNode();
    if (!pointer) return nullptr;
    // The image has to exist before this call, because its size is an input of the placement. That
    // size is the plain content size; look.scale is not multiplied in.
    const Swing swing = place(node->getContentSize(), image->getContentSize());
    pointer->setContentSize(image->getContentSize());
    pointer->setAnchorPoint(anchor);
    pointer->addChild(image, 0, guide_path::kPointerImageTag);
    // Without a `from` the swing starts where the pointer stands. The close hand gives one: on a
    // control 200 wide, with an image of no width and a scale of 1, it stands at x 178 and swings
    // from 176 to 172.
    pointer->moveToRetuen(swing.from.value_or(swing.at), swing.to, kStrokeSeconds);
    pointer->setPosition(swing.at);
    node->addChild(pointer, 0, guide_path::kPointerTag);
    return pointer;
}

// Raises the control within its parent; false when it has no parent.
bool raise(const NodePtr& node, int z) {
    // The z-order is changed through the parent, so a control without one cannot be raised. The
    // raising builders test this result first, and such a control therefore gets no pointer
    // either.
    ZUNode* parent = node->getParent();
    if (!parent) return false;
    parent->reorderChild(node, z);
    return true;
}

// The pointer is anchored at its centre, so taking off half the image width puts its right edge 15
// units inside the control's left edge, then 11. An image 30 wide at scale 1 has its centre at x 0
// and swings to -4.
Swing handLeft(ZUSize c, ZUSize i) { return {{SX(15) - i.width / 2, c.height / 2}, {SX(11) - i.width / 2, c.height / 2}}; }
// Mirror case of handLeft: the pointer's left edge lies 2 units beyond the control's right edge,
// then 6. A control 40 wide and an image 30 wide give centres at 57 and 61.
Swing handRight(ZUSize c, ZUSize i) {
    return {{c.width + i.width / 2 + SX(2), c.height / 2}, {c.width + i.width / 2 + SX(6), c.height / 2}};
}

}  // namespace

namespace guide_nodes {

bool hasPointer(const NodePtr& node) { return node && node->getChildByTag(guide_path::kPointerTag); }

void takePointerOff(const NodePtr& node) {
    if (hasPointer(node)) node->removeChildByTag(guide_path::kPointerTag);
}

// When the path yields no node, the overload above finds no pointer and does nothing.
void takePointerOff(std::string_view path) { takePointerOff(uiFind(path)); }

NodePtr addHand(const NodePtr& node, bool mirrored, ZUPoint imageShift, ZUPoint labelAt, const Placement& place,
                bool centredLabel) {
    if (!node) return nullptr;
    // With centredLabel set, labelAt.y has no effect. Unlike some builders below, this neither
    // raises the control nor takes off a pointer it already has.
    const PointerLook look{kHandImage, kHandScale, mirrored, false, imageShift,
                           centredLabel ? Label::Centred : Label::Corner, labelAt};
    return addPointer(node, look, place);
}

}  // namespace guide_nodes

void GuidePoint_createRectGuideNode(const NodePtr& node) {
    if (!node || !raise(node, 1001)) return;
    addPointer(node, kHand, handLeft);
}

void GuidePoint_createRightGuideNode(const NodePtr& node) {
    if (!node) return;
    // The old pointer goes first, also when no new one can be made.
    guide_nodes::takePointerOff(node);
    addPointer(node, kHand, handLeft);
}

void GuidePoint_createLeftUpGuideNode(const NodePtr& node) {
    if (!node || !raise(node, 10001)) return;
    addPointer(node, kMirroredHand, handRight);
}

void GuidePoint_createLeftGuideNode(const NodePtr& node) {
    if (!node) return;
    addPointer(node, kMirroredHand, handRight);
}

void GuidePoint_createSetUpGuideNode(const NodePtr& node) {
    if (!node) return;
    // The pointer's top edge touches the control's lower edge and moves 4 units down from there:
    // an image 30 high at scale 1 has its centre at y -15, then -19.
    addPointer(node, kLowArrow, [](ZUSize c, ZUSize i) -> Swing {
        return {{c.width / 2, -i.height / 2}, {c.width / 2, -i.height / 2 - SY(4)}};
    });
}

void GuidePoint_createSetDownGuideNode(const NodePtr& node) {
    if (!node) return;
    // The pointer's lower edge overlaps the control's top by 4 units, then by 8, so it dips
    // further into the control.
    addPointer(node, kDownArrow, [](ZUSize c, ZUSize i) -> Swing {
        return {{c.width / 2, c.height + i.height / 2 - SY(4)}, {c.width / 2, c.height + i.height / 2 - SY(8)}};
    });
}

void GuidePoint_createCloseWndGuideNode(const NodePtr& node) {
    if (!node) return;
    // Placed at the corner (its lower left corner 22 units in), then swinging between 24 and 28
    // units in.
    addPointer(
        node, kCloseHand,
        [](ZUSize c, ZUSize i) -> Swing {
            // With the lower left anchor passed below, this y lines the pointer's top up with the
            // control's top. Taking off the whole image width makes the distances count from the
            // control's right edge to the pointer's right edge.
            const double y = c.height - i.height;
            return {{c.width - i.width - SX(22), y}, {c.width - i.width - SX(28), y}, ZUPoint{c.width - i.width - SX(24), y}};
        },
        ANCHOR_LEFT_BOTTOM);
}

void GuidePoint_createUpGuideNode(const NodePtr& node, bool above) {
    if (!node || !raise(node, 999)) return;
    if (above) {
        // The image's size is not used here: the pointer's centre is 12 to 16 units over the
        // control, so an image taller than 24 units reaches into it.
        addPointer(node, kDownArrow, [](ZUSize c, ZUSize) -> Swing {
            return {{c.width / 2, c.height + SY(12)}, {c.width / 2, c.height + SY(16)}};
        });
    } else {
        addPointer(node, kUpArrow, [](ZUSize c, ZUSize) -> Swing {
            return {{c.width / 2, -SY(8)}, {c.width / 2, -SY(12)}};
        });
    }
}

void GuidePoint_createUpHandGuideNode(const NodePtr& node) {
    if (!node) return;
    // Same distances as the `above` case of GuidePoint_createUpGuideNode, but without raising the
    // control, so no parent is needed.
    addPointer(node, kUpHand, [](ZUSize c, ZUSize) -> Swing {
        return {{c.width / 2, c.height + SY(12)}, {c.width / 2, c.height + SY(16)}};
    });
}

void GuidePoint_removeCtrl() {
    MapLayer* map = MapLayer::getSingleton();
    NodePtr battle = map ? map->getNewBattleManager() : nullptr;
    if (!battle) return;
    guide_nodes::takePointerOff(getNewNode(battle, guide_path::kDirectionPad));
}

// The caller has to attach the returned panel. As it carries kPointerTag, hasPointer reports it on
// the node it is added to, and takePointerOff there removes it like a hand or arrow.
std::shared_ptr<FrameWindow> guide_CreateTipWnd() {
    constexpr double kWidth = 350, kHeight = 130, kTextSize = 14, kLineGap = 15;
    auto panel = FrameWindow::frameWnd();
    if (!panel) return nullptr;
    panel->setTag(guide_path::kPointerTag);
    panel->setContentSize(AUTO_SIZE(kWidth, kHeight));
    panel->setAnchorPoint(ANCHOR_CENTER);
    panel->setCloseBtnVisible(false);
    // The panel keeps this handler, so capturing a shared_ptr to itself would form a cycle and the
    // panel would never be freed.
    std::weak_ptr<FrameWindow> weak = panel;
    panel->luaSetSelectorOnTouch([weak] {
        // The locked pointer also keeps the panel alive until the removal has returned, even if
        // the parent held the last other reference.
        if (auto self = weak.lock()) self->removeFromParentAndCleanup(true);
    });
    if (auto text = getItemTextNode(L("str21241"), 0, kTextSize)) {
        text->setPerWidthAndHeight(0, kLineGap);
        text->setAnchorPoint(ANCHOR_CENTER);
        const ZUSize size = panel->getContentSize();
        text->setPosition(size.width / 2, size.height / 2);
        panel->addChild(text);
    }
    return panel;
}
