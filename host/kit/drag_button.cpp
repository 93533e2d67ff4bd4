#include "host/kit/drag_button.h"

std::shared_ptr<DragButton> DragButton::newDragButton() { return makeNode<DragButton>(); }

void DragButton::hsetTitle(const std::string& textOrImage) {
    // A title that names a picture of the pack is drawn as the picture.
    const bool image = textOrImage.size() > 4 && (textOrImage.ends_with(".png") || textOrImage.ends_with(".jpg"));
    // One title at a time: a text replaces a picture and a picture a text.
    setTitleImage(image ? textOrImage : std::string());
    setTitle(image ? std::string() : textOrImage);
}

bool DragButton::dragTo(double x, double y) {
    if (!getIsTouchEnabled() || (!m_onBegin && !m_onEnd)) return false;
    auto keep = shared_from_this();  // a handler may take the button away
    auto begin = m_onBegin;
    auto end = m_onEnd;
    const int dragTag = getChildDragNodeTag();
    if (begin) begin(getTag());
    if (end) end(dragTag, x, y);
    return true;
}
