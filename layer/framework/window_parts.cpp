/*
 * Builds and refreshes the small pieces windows are made of: panels, list rows, images, labels and
 * buttons. Sizes and positions come in design units and are scaled here through SX and SY, so
 * callers must not scale them first. The add functions attach the node to the parent they are
 * given, while the new functions return it unattached for the caller to place and add. The
 * setLabel overloads find a label by node, tag or path and do nothing when there is none, so a
 * window can be refreshed whichever of its labels exist.
 */
#include "layer/framework/window_parts.h"

#include "host/kit/layout.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/look.h"

#include <algorithm>
#include <utility>

namespace {
constexpr const char* kCloseNormalImage = "kernal/close-normal.pn";
constexpr const char* kCloseSelectedImage = "kernal/close-selected.pn";
constexpr const char* kCloseSound = "closeWindow.mp3";
}  // namespace

// The tag comes last here but first in newPanel; all are numbers, so swapped arguments would still
// compile.
std::shared_ptr<ZUDragNode> newListRow(double designWidth, double designHeight, int tag) {
    return newPanel(tag, designWidth, designHeight, ZUDragNode::EnumFrameTypeListNormal);
}

std::shared_ptr<ZUImage> addImageAt(ZUNode& parent, std::string_view path, int tag, ZUPoint at, ZUSize size) {
    auto image = NewImageNode(path);
    // Without an image the parent is left as it was, and the caller gets null.
    if (!image) return nullptr;
    // With SX doubling, an x of 15 becomes 30.
    image->setPosition(SX(at.x), SY(at.y));
    image->setContentSize({SX(size.width), SY(size.height)});
    parent.addChild(image, 0, tag);
    return image;
}

// No image or title is set: the button only gives its area a click handler.
std::shared_ptr<ZUButton> newTouchArea(double designWidth, double designHeight, int tag, ClickHandler handler) {
    auto area = ZUButton::button();
    area->setTag(tag);
    area->setContentSize({SX(designWidth), SY(designHeight)});
    area->luaSetSelectorOnClicked(std::move(handler));
    return area;
}

std::shared_ptr<ZULabel> addLabel(ZUNode& parent, const std::string& text, double designFontSize, double x, double y,
                                  std::optional<ZUColor> colour, int tag) {
    // The font size is passed on in design units, unlike the position below.
    auto label = newLabel(text, designFontSize);
    label->setTag(tag);
    label->setPosition(SX(x), SY(y));
    // Without a colour the label keeps the one newLabel gave it.
    if (colour) label->setColor(*colour);
    parent.addChild(label);
    return label;
}

bool setTitleImageIfPresent(ZUButton& button, const std::string& image) {
    // An empty path means the image does not resolve; the button is then left untouched and false
    // tells the caller so.
    const std::string path = RES(image);
    if (path.empty()) return false;
    button.setTitleImage(path);
    return true;
}

std::shared_ptr<ZUButton> newImageTitledButton(const std::string& titleImage, ClickHandler handler, int tag) {
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setTag(tag);
    // The result is ignored on purpose of the return type: a missing title image still yields a
    // working, untitled button.
    setTitleImageIfPresent(*button, titleImage);
    button->luaSetSelectorOnClicked(std::move(handler));
    return button;
}

std::shared_ptr<ZUButton> newCloseButton(int tag, ClickHandler onClose) {
    auto button = ZUButton::button();
    button->setTag(tag);
    button->setBackgroundImage(RES(kCloseNormalImage));
    button->setSelectedImage(RES(kCloseSelectedImage));
    // The sound goes in by its plain name, while the two images are resolved through RES first.
    button->setMusicPath(kCloseSound);
    button->luaSetSelectorOnClicked(std::move(onClose));
    return button;
}

std::shared_ptr<ZUDragNode> newPanel(int tag, double designWidth, double designHeight, int frameType) {
    auto panel = ZUDragNode::node();
    panel->setTag(tag);
    panel->setFrameType(frameType);
    // A drag node serves here as a framed container, so dragging is switched off.
    panel->setDragEnabled(false);
    panel->setContentSize({SX(designWidth), SY(designHeight)});
    return panel;
}

void setLabel(const NodePtr& node, const std::string& text, std::optional<ZUColor> colour) {
    // The cast gives null for a node that is not a label, so only labels are written to.
    auto label = ZUTypeCast::castNodeToLabel(node);
    if (!label) return;
    label->setString(text);
    if (colour) label->setColor(*colour);
}

void setLabel(const NodePtr& parent, int tag, const std::string& text, std::optional<ZUColor> colour) {
    // The check has to come before the dereference, as the overload called here takes a reference.
    if (parent) setLabel(*parent, tag, text, colour);
}

// The label is set where it stands, no reference taken (a row of a long list is set without
// reading more of it than the label's text and colour).
void setLabel(ZUNode& parent, int tag, const std::string& text, std::optional<ZUColor> colour) {
    ZULabel* label = parent.childAs<ZULabel>(tag);
    if (!label) return;
    label->setString(text);
    if (colour) label->setColor(*colour);
}

void setLabel(const ZUNode* parent, const TagPath& path, const std::string& text, std::optional<ZUColor> colour) {
    // A null parent is turned into a null node, which the node overload ignores; the path is then
    // never searched.
    setLabel(parent ? path.findIn(parent) : nullptr, text, colour);
}
void setLabel(const NodePtr& parent, const TagPath& path, const std::string& text, std::optional<ZUColor> colour) {
    // An empty pointer yields null here and ends in the same check.
    setLabel(parent.get(), path, text, colour);
}
void setLabel(ZUNode& parent, const TagPath& path, const std::string& text, std::optional<ZUColor> colour) {
    setLabel(&parent, path, text, colour);
}

