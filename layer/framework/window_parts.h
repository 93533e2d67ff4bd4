// Parts that the feature screens build the same way: list rows, invisible touch areas laid over
// other controls, labels placed in design units, nine-slice buttons titled by an image, the round
// close button.
//
// Sizes and points are design units (scaled with SX and SY at the call). An image whose path
// does not resolve is left out: a title image is then not set, an image node not made.
#pragma once

#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/layer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// ---- labels and paths below a node
// Sets a label's text, and its colour when one is given; nothing when the node is not a label.
void setLabel(const NodePtr& node, const std::string& text, std::optional<ZUColor> colour = std::nullopt);
// The same for the child tagged `tag` of parent (the first-added of that tag).
void setLabel(const NodePtr& parent, int tag, const std::string& text, std::optional<ZUColor> colour = std::nullopt);
void setLabel(ZUNode& parent, int tag, const std::string& text, std::optional<ZUColor> colour = std::nullopt);
// The same for the node at a tag path below parent (found without a trace, as find<> finds).
void setLabel(const ZUNode* parent, const TagPath& path, const std::string& text, std::optional<ZUColor> colour = std::nullopt);
void setLabel(const NodePtr& parent, const TagPath& path, const std::string& text, std::optional<ZUColor> colour = std::nullopt);
void setLabel(ZUNode& parent, const TagPath& path, const std::string& text, std::optional<ZUColor> colour = std::nullopt);

// A framed container that cannot be dragged, of a size in design units, with the frame kind given.
std::shared_ptr<ZUDragNode> newPanel(int tag, double designWidth, double designHeight, int frameType);
// A list row: a container with the list-row frame that cannot be dragged.
std::shared_ptr<ZUDragNode> newListRow(double designWidth, double designHeight, int tag = 0);

// An image at a design point with a design size; null (nothing added) when it does not resolve.
std::shared_ptr<ZUImage> addImageAt(ZUNode& parent, std::string_view path, int tag, ZUPoint at, ZUSize size);

// An invisible button (no pictures, no title) over an area, taking the touches there.
std::shared_ptr<ZUButton> newTouchArea(double designWidth, double designHeight, int tag, ClickHandler handler);

// A label of the text in the default font, added to parent at a point.
std::shared_ptr<ZULabel> addLabel(ZUNode& parent, const std::string& text, double designFontSize, double x, double y,
                                  std::optional<ZUColor> colour = std::nullopt, int tag = 0);

// A nine-slice button titled with the image (when it resolves), calling handler.
std::shared_ptr<ZUButton> newImageTitledButton(const std::string& titleImage, ClickHandler handler, int tag = 0);

// Sets a button's title image when the image resolves; false (and nothing set) otherwise.
bool setTitleImageIfPresent(ZUButton& button, const std::string& image);

// The close button of windows and pop-ups: "kernal/close-normal.pn", pressed
// "kernal/close-selected.pn", with the click sound "closeWindow.mp3".
std::shared_ptr<ZUButton> newCloseButton(int tag, ClickHandler onClose);
