/*
 * Builds the small pieces shared by the view's pages and panels, turning design units into screen
 * units through SX and SY and resolving image names through RES.
 */
#include "layer/player/view_parts.h"

#include "host/game/state.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"

namespace {
constexpr const char* kTipFrameImage = "kernal/Tip3.pn";
constexpr const char* kTipFrameDescription = "kernal/Tip3.ini";
}  // namespace

std::shared_ptr<ZUDragNode> newTipFramePanel(int tag, double designWidth, double designHeight) {
    auto panel = newPanel(tag, designWidth, designHeight, ZUDragNode::EnumFrameTypeNone);
    const std::string image = RES(kTipFrameImage), description = RES(kTipFrameDescription);
    // The frame needs both its image and its description; if either does not resolve, the panel is
    // still returned, only without that frame.
    if (!image.empty() && !description.empty()) panel->setFrameWithFile(image, description);
    panel->setFrameVisibled(true);
    return panel;
}

std::shared_ptr<ZUDragNode> newRightPanel(int tag) {
    auto panel = newTipFramePanel(tag, kPageWidth, kPageHeight);
    panel->setPosition(SX(kPanelX), SY(kPanelY));
    return panel;
}

ZUColor nameColourOf(const Hero* hero, int level) {
    if (!hero) return {};
    const Hero::NameColor c = hero->getNameColor(level);
    return {c.r, c.g, c.b, c.a};
}

// formatText, unlike printf, accepts a double for %s and chooses the digits itself, so 15 shows
// without a decimal point.
std::string numberText(double value) { return formatText("%s", value); }

std::shared_ptr<ZUTextBox> newMarkedUpBox(const std::string& text, double designWidth, double designHeight) {
    auto box = ZUTextBox::boxWithWidthHeight(SX(designWidth), SY(designHeight));
    box->setParserDelegate(TextParser::getSingleton());
    box->setScrollVertical(false);
    box->setInputEnabled(false);
    box->setText(text);
    return box;
}
