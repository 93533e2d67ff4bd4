// A touch catcher: an invisible node that takes touches on its area and hands the touched point,
// in the coordinates of the node's parent, to its handler. Off by default.
#pragma once

#include "host/kit/node.h"

#include <functional>
#include <memory>

class ZUWindowPoint : public ZUNode {
public:
    static std::shared_ptr<ZUWindowPoint> node(ZUSize size);
    void setIsTouchEnabled(bool on) { m_touchEnabled = on; }
    bool getIsTouchEnabled() const { return m_touchEnabled; }
    void luaSetSelectorOnTouch(std::function<void(ZUPoint)> h) { m_onTouch = std::move(h); }
    // A touch at the point: runs the handler; false when touches are off, the point lies outside
    // the area or there is no handler.
    bool touch(ZUPoint p);

private:
    bool m_touchEnabled = false;
    std::function<void(ZUPoint)> m_onTouch;
};
