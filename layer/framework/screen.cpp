#include "layer/framework/screen.h"

#include "host/host.h"

#include <algorithm>
#include <string>

namespace {

bool onStack(const ControllerPtr& ctrl) {
    ZUNavigationController* nav = getCurentSceneNavigationController();
    if (!nav || !ctrl) return false;
    const auto& stack = nav->controllers();
    return std::find(stack.begin(), stack.end(), ctrl) != stack.end();
}

}  // namespace

bool Screen::isOpen() const { return onStack(m_ctrl.lock()); }

bool Screen::blocked() const {
    if (m_guard == Guard::None) return false;
    if (m_guard == Guard::Own) return isOpen();
    return getCurentSceneWindowController(m_tag) != nullptr;
}

ControllerPtr Screen::controller() const {
    ControllerPtr c = m_ctrl.lock();
    return onStack(c) ? c : nullptr;
}

std::shared_ptr<ZUWindow> Screen::window() const {
    ControllerPtr c = controller();
    return c ? c->getWindow() : nullptr;
}

bool Screen::push(const std::shared_ptr<ZUWindow>& wnd, How how, std::function<void()> onClose) {
    if (!wnd || blocked()) return false;
    ZUNavigationController* nav = getCurentSceneNavigationController();
    ControllerPtr ctrl = nav ? ZUWindowController::controllerWithWindow(wnd) : nullptr;
    if (!ctrl) return false;
    if (onClose) wnd->luaSetSelectorOnClose(std::move(onClose));
    switch (how) {
        case How::Push:
        case How::Popup:
        case How::Frameless: nav->pushWindowController(ctrl); break;
        case How::BottomToTop: nav->pushWindowController(ctrl, NavigateStyleBottomToTop); break;
        case How::Add: nav->addWindowController(ctrl); break;
    }
    if (how == How::Popup) {
        wnd->setBackButtonVisibled(false);
        wnd->setCloseButtonVisibled(false);
        wnd->setFrameVisibled(false);
        wnd->setAutoCloseOnTouchSpace(true);
    } else if (how == How::Frameless) {
        wnd->setFrameVisibled(false);
        wnd->setCloseButtonVisibled(false);
    }
    m_ctrl = ctrl;
    m_missed.clear();
    return true;
}

void Screen::close() {
    if (ControllerPtr c = controller()) removeWindowCtrl(c);
}

void Screen::forget() {
    m_ctrl.reset();
    m_missed.clear();
}

void Screen::traceMiss(const TagPath& path, const char* kind) const {
    if (std::find(m_missed.begin(), m_missed.end(), path) != m_missed.end()) return;
    m_missed.push_back(path);
    hostTrace("screen " + std::to_string(m_tag) + ": no " + kind + " at " + path.text());
}

// ---- AnswerInFlight

void AnswerInFlight::push(const ControllerPtr& asker) {
    if (!asker) return;
    // Requests the server never answered are not kept for ever.
    constexpr size_t kKept = 8;
    if (m_askers.size() == kKept) m_askers.pop_front();
    m_askers.push_back(asker);
}

bool AnswerInFlight::answerMayOpen() {
    if (m_askers.empty()) return true;
    const ControllerPtr asker = m_askers.front().lock();
    m_askers.pop_front();
    return onStack(asker);
}
