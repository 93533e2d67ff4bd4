// The host's drag button: a button the player can also drag. While dragged, a node of its own (the
// drag node) follows the finger; the button's picture (the drag image) may stay or hide. Two
// callbacks report the drag: its beginning with the button's tag, its end with the drag tag and
// the screen point where the finger left the screen. The drag tag is the button's tag unless the
// screen gives it another (setChildDragNodeTag: the id of what the button carries, or -1).
#pragma once

#include "host/kit/node.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class DragButton : public ZUButton {
public:
    static std::shared_ptr<DragButton> newDragButton();

    // The button's pictures and title (resolved resource paths; a title may be a text or an image,
    // and either replaces the other).
    void hsetBackgroundImage(const std::string& path) { setBackgroundImage(path); }
    void hsetSelectedImage(const std::string& path) { setSelectedImage(path); }
    void hsetTitle(const std::string& textOrImage);

    void setDragImg(const std::string& path) { m_dragImage = path; }
    const std::string& getDragImg() const { return m_dragImage; }
    void setDragImgIsVisible(bool on) { m_dragImageVisible = on; }
    bool getDragImgIsVisible() const { return m_dragImageVisible; }
    void setDragNode(const NodePtr& node) { m_dragNode = node; }
    NodePtr getDragNode() const { return m_dragNode; }
    void setDragNodeIsVisible(bool on) { m_dragNodeVisible = on; }
    bool getDragNodeIsVisible() const { return m_dragNodeVisible; }

    void setChildDragNodeTag(int tag) { m_dragTag = tag; }
    int getChildDragNodeTag() const { return m_dragTag.value_or(getTag()); }

    void luaSetSelectorOnDragBegin(ClickHandler h) { m_onBegin = std::move(h); }
    void luaSetSelectorOnDragEnd(DragEndHandler h) { m_onEnd = std::move(h); }
    bool hasDragEndHandler() const { return static_cast<bool>(m_onEnd); }

    // The player drags the button and lets go at the screen point: the begin handler runs with the
    // button's tag, then the end handler with the drag tag and the point. False when the button
    // takes no touches or has neither handler.
    bool dragTo(double x, double y);

private:
    std::string m_dragImage;
    bool m_dragImageVisible = true, m_dragNodeVisible = true;
    NodePtr m_dragNode;
    std::optional<int> m_dragTag;
    ClickHandler m_onBegin;
    DragEndHandler m_onEnd;
};
