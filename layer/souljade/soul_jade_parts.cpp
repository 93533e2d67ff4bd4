#include "layer/souljade/soul_jade_parts.h"

#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/global000.h"
#include "layer/framework/look.h"

std::shared_ptr<ZUWindow> newSoulJadeWindow(int tag, std::function<void()> onClose, const char* titleImage) {
    auto wnd = ZUWindow::window();
    wnd->setTag(tag);
    wnd->setContentSize({SX(480), SY(320)});
    if (titleImage)
        if (const std::string t = RES(titleImage); !t.empty()) wnd->setTitleWithImage(t);
    wnd->luaSetSelectorOnClose(std::move(onClose));
    return wnd;
}

bool pushSoulJadeWindow(const std::shared_ptr<ZUWindow>& wnd, std::weak_ptr<ZUWindowController>& ctrl, NodeRef<ZUWindow>& ref) {
    auto controller = wnd ? ZUWindowController::controllerWithWindow(wnd) : nullptr;
    ZUNavigationController* nav = getCurentSceneNavigationController();
    if (!controller || !nav) return false;
    nav->pushWindowController(controller);
    ctrl = controller;
    ref = wnd;
    return true;
}

std::shared_ptr<ZUButton> addCloseIcon(ZUNode& parent, int tag, ZUPoint at, double touchScale) {
    auto close = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    if (const std::string p = RES("img/new00123.png"); !p.empty()) close->setBackgroundImage(p);
    close->setContentSize({SX(24), SY(24)});
    close->setTouchRectScale(touchScale);
    close->setPosition(SX(at.x), SY(at.y));
    parent.addChild(close, 2, tag);
    return close;
}

std::shared_ptr<ZUImage> addRedTop(ZUNode& parent, int tag, ZUPoint topCentre) {
    auto top = NewImageNode("kernal/redtop.png");
    if (!top) return nullptr;
    top->setAnchorPoint({0.5, 1});
    top->setPosition(SX(topCentre.x), SY(topCentre.y));
    parent.addChild(top, 0, tag);
    return top;
}
