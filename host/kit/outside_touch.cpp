#include "host/kit/outside_touch.h"

#include "host/kit/navigation.h"
#include "host/kit/widgets.h"

bool closesOnOutsideTouch(const ZUWindow& window) {
    if (window.isAutoCloseOnTouchSpaceSet()) return window.getAutoCloseOnTouchSpace();
    // A frame without a close button has no other way to go.
    return window.kind() == NodeKind::FrameWindow && !window.getCloseButtonVisibled();
}

OutsideTouch touchOutsideWindow(int tag) {
    ZUBaseScene* scene = getRunningScene();
    if (!scene) return OutsideTouch::NoWindow;
    std::shared_ptr<ZUWindow> window;
    const auto& children = scene->getUINode()->getChildren();
    for (auto it = children.rbegin(); it != children.rend() && !window; ++it)
        if ((*it)->getTag() == tag) window = ZUTypeCast::castNodeToWindow(*it);
    if (!window) return OutsideTouch::NoWindow;
    if (!closesOnOutsideTouch(*window)) return OutsideTouch::Stayed;
    ZUNavigationController* nav = scene->getNavigationController();
    for (const ControllerPtr& c : nav->controllers())
        if (c->getWindow() == window) {
            nav->removeWindowCtrl(c);
            return OutsideTouch::Closed;
        }
    window->removeFromParentAndCleanup(true);
    return OutsideTouch::Closed;
}
