/*
 * Finds a window by tag in the running scene and takes it out if its settings let an outside touch
 * close it. The result tells apart no window found, a window that stayed and one that closed.
 */
#include "host/kit/outside_touch.h"

#include "host/kit/navigation.h"
#include "host/kit/widgets.h"

bool closesOnOutsideTouch(const ZUWindow& window) {
    // A value set explicitly wins, so false keeps even a frame without a close button open.
    if (window.isAutoCloseOnTouchSpaceSet()) return window.getAutoCloseOnTouchSpace();
    // A frame without a close button has no other way to go.
    return window.kind() == NodeKind::FrameWindow && !window.getCloseButtonVisibled();
}

OutsideTouch touchOutsideWindow(int tag) {
    ZUBaseScene* scene = getRunningScene();
    if (!scene) return OutsideTouch::NoWindow;
    std::shared_ptr<ZUWindow> window;
    const auto& children = scene->getUINode()->getChildren();
    // Walks from the last child back, so the later of two windows sharing a tag is taken; a tagged
    // child that is no window is passed over.
    for (auto it = children.rbegin(); it != children.rend() && !window; ++it)
        if ((*it)->getTag() == tag) window = ZUTypeCast::castNodeToWindow(*it);
    // A pop-up frame a window holds as its own child (a help frame) counts as well.
    for (auto it = children.rbegin(); it != children.rend() && !window; ++it) {
        if (!ZUTypeCast::castNodeToWindow(*it)) continue;
        const auto& inner = (*it)->getChildren();
        for (auto in = inner.rbegin(); in != inner.rend() && !window; ++in)
            if ((*in)->getTag() == tag) window = ZUTypeCast::castNodeToWindow(*in);
    }
    if (!window) return OutsideTouch::NoWindow;
    if (!closesOnOutsideTouch(*window)) return OutsideTouch::Stayed;
    ZUNavigationController* nav = scene->getNavigationController();
    for (const ControllerPtr& c : nav->controllers())
        if (c->getWindow() == window) {
            // Returning at once keeps the loop from walking on over a list the removal may have
            // changed.
            nav->removeWindowCtrl(c);
            return OutsideTouch::Closed;
        }
    // Reached only when no controller holds the window.
    window->removeFromParentAndCleanup(true);
    return OutsideTouch::Closed;
}
