// A plain scroll box (ZUScrollBox): children stand where they are placed; the content size is
// what the box scrolls over, sideways and up or down unless switched off.
#pragma once

#include "host/kit/node.h"

#include <memory>

class ZUScrollBox : public ZUNode {
public:
    static std::shared_ptr<ZUScrollBox> boxWithWidthHeight(double w, double h) {
        auto box = makeNode<ZUScrollBox>();
        box->setContentSize({w, h});
        return box;
    }
    ZUScrollBox() : ZUNode(NodeKind::ScrollBox) {}
    void setScrollContentSize(ZUSize s) { m_scrollContent = s; }
    ZUSize getScrollContentSize() const { return m_scrollContent; }
    void setScrollHorizontal(bool on) { m_scrollH = on; }
    void setScrollVertical(bool on) { m_scrollV = on; }
    bool getScrollHorizontal() const { return m_scrollH; }
    bool getScrollVertical() const { return m_scrollV; }

private:
    ZUSize m_scrollContent;
    bool m_scrollH = true, m_scrollV = true;
};
