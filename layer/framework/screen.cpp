/*
 * Implements the window, overlay and pending-answer types on top of the host's navigation stack
 * and UI root. Handles are weak, and being open is worked out afresh from the stack or the root at
 * each question, so a window closed by other means needs no report here. A window goes through the
 * guard, gets a controller and close hook, and is then placed on the stack; its timers are tied to
 * that controller. AnswerInFlight uses the same stack test to decide whether a late answer may
 * still open a window.
 */
#include "layer/framework/screen.h"

#include "host/host.h"
#include "host/sys/scheduler.h"
#include "layer/framework/dialogs.h"

#include <algorithm>
#include <string>

namespace {

// Compares controllers by identity, not by tag: another window opened later under the same tag
// does not count. A null controller is on no stack.
bool onStack(const ControllerPtr& ctrl) {
    ZUNavigationController* nav = getCurentSceneNavigationController();
    if (!nav || !ctrl) return false;
    const auto& stack = nav->controllers();
    return std::find(stack.begin(), stack.end(), ctrl) != stack.end();
}

// Cancels every timer a closed window owned.
void cancelOwned(std::vector<std::weak_ptr<Timer::Entry>>& timers) {
    // An entry whose timer has already been destroyed no longer locks and is skipped.
    for (const auto& held : timers)
        if (auto entry = held.lock()) entry->cancel();
    timers.clear();
}

}  // namespace

void screen_detail::traceMissBelow(const ZUNode& from, const TagPath& path, const char* kind) {
    hostTrace("node " + std::to_string(from.getTag()) + ": no " + kind + " at " + path.text());
}

void screen_detail::traceMissBelow(const ZUNode& from, int tag, const char* kind) {
    hostTrace("node " + std::to_string(from.getTag()) + ": no " + kind + " at " + std::to_string(tag));
}

bool Screen::isOpen() const { return onStack(m_ctrl.lock()); }

bool Screen::blocked() const {
    if (m_guard == Guard::None) return false;
    if (m_guard == Guard::Own) return isOpen();
    // Asks about the tag as it is now, so after setTag the guard looks for the new tag even while
    // a window with the old one stands.
    return getCurentSceneWindowController(m_tag) != nullptr;
}

ControllerPtr Screen::controller() const {
    ControllerPtr c = m_ctrl.lock();
    // A controller that something else keeps alive after its window closed still locks, so the
    // stack decides.
    return onStack(c) ? c : nullptr;
}

std::shared_ptr<ZUWindow> Screen::window() const {
    ControllerPtr c = controller();
    return c ? c->getWindow() : nullptr;
}

bool Screen::push(const std::shared_ptr<ZUWindow>& wnd, How how, std::function<void()> onClose) {
    if (!wnd || blocked()) return false;
    ControllerPtr ctrl = getCurentSceneNavigationController() ? ZUWindowController::controllerWithWindow(wnd) : nullptr;
    if (!ctrl) return false;
    // The timers of this window go with it; a window pushed over an older one of this Screen
    // (Guard::None) leaves the older one its own.
    m_timers = std::make_shared<OwnedTimers>();
    if (onClose)
        wnd->luaSetSelectorOnClose([timers = m_timers, hook = std::move(onClose)] {
            // The timers end before the module's hook runs, so the hook can release what their
            // callbacks use.
            cancelOwned(*timers);
            hook();
        });
    // The controller and the stack that place() needs were both found above, so its result is not
    // read.
    place(ctrl, how);
    m_ctrl = ctrl;
    // A new window starts with no misses recorded, so a path missed in the last one is traced
    // again.
    m_missed.clear();
    return true;
}

bool Screen::place(const ControllerPtr& ctrl, How how) {
    ZUNavigationController* nav = getCurentSceneNavigationController();
    if (!nav || !ctrl) return false;
    switch (how) {
        case How::Push:
        case How::Popup:
        // Popup and Frameless are ordinary pushes; they differ in the window settings made further
        // down.
        case How::Frameless: nav->pushWindowController(ctrl); break;
        case How::BottomToTop: nav->pushWindowController(ctrl, NavigateStyleBottomToTop); break;
        case How::Add: nav->addWindowController(ctrl); break;
    }
    const std::shared_ptr<ZUWindow> wnd = ctrl->getWindow();
    // The controller is already on the stack, so this counts as placed even though there is no
    // window to adjust.
    if (!wnd) return true;
    if (how == How::Popup) {
        wnd->setBackButtonVisibled(false);
        wnd->setCloseButtonVisibled(false);
        wnd->setFrameVisibled(false);
        wnd->setAutoCloseOnTouchSpace(true);
    } else if (how == How::Frameless) {
        wnd->setFrameVisibled(false);
        wnd->setCloseButtonVisibled(false);
    }
    return true;
}

bool Screen::startOwned(Timer& timer, std::function<void()> fn, double seconds, bool once) {
    ControllerPtr ctrl = controller();
    if (!ctrl) return false;
    // Without a close hook of the Screen's the close is not seen: the timer then ends itself at
    // its first firing after the window has gone.
    std::weak_ptr<ZUWindowController> owner = ctrl;
    // Taken before start(), so this relies on the timer keeping the same entry when it starts. It
    // is weak so that the callback does not keep its own entry alive.
    std::weak_ptr<Timer::Entry> entry = timer.m_entry;
    timer.start(
        [owner, entry, fn = std::move(fn)] {
            // Tests the window that started the timer, not the Screen's present one, so reopening
            // the Screen does not revive an old timer.
            if (!onStack(owner.lock())) {
                if (auto held = entry.lock()) held->cancel();
                return;
            }
            fn();
        },
        seconds, once);
    if (!timer.running()) return false;
    // A timer started again is one entry of the window's: it is kept once.
    std::erase_if(*m_timers, [&](const std::weak_ptr<Timer::Entry>& held) {
        // Expired entries are dropped along with this timer's own, which keeps the list from
        // growing with repeated starts.
        const auto entry = held.lock();
        return !entry || entry == timer.m_entry;
    });
    m_timers->push_back(timer.m_entry);
    return timer.running();
}

void Screen::close() {
    // The handle is left as it is: once off the stack, the controller no longer counts as open.
    if (ControllerPtr c = controller()) removeWindowCtrl(c);
}

void Screen::forget() {
    // The window's timers go on while it stands, and its close hook still cancels them. The Screen
    // can start no more on it, since controller() is now null.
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
    // A ninth request pushes out the oldest record.
    if (m_askers.size() == kKept) m_askers.pop_front();
    m_askers.push_back(asker);
}

bool AnswerInFlight::answerMayOpen() {
    if (m_askers.empty()) return true;
    const ControllerPtr asker = m_askers.front().lock();
    // One record is used up per answer, whatever the outcome. If A and then B asked and A has
    // closed, the first answer gives false and the second, for B, gives true.
    m_askers.pop_front();
    return onStack(asker);
}

// ---- overlays

bool Overlay::isOpen() const {
    NodePtr n = m_node.lock();
    ZUNode* root = runningUiRoot();
    // The parent must be the root of the scene running now, so a node left on another scene's root
    // counts as closed.
    return n && root && n->getParent() == root;
}

bool Overlay::blocked() const {
    switch (m_guard) {
        case Screen::Guard::None: return false;
        case Screen::Guard::Own: return isOpen();
        // The tag guard is handled below the switch, where a child of the root with the tag
        // blocks, whoever added it.
        case Screen::Guard::Tag: break;
    }
    ZUNode* root = runningUiRoot();
    return root && root->childByTag(m_tag);
}

NodePtr Overlay::node() const { return isOpen() ? m_node.lock() : nullptr; }

bool Overlay::open(const NodePtr& node, int z) {
    ZUNode* root = runningUiRoot();
    if (!node || !root || blocked()) return false;
    root->addChild(node, z, m_tag);
    m_node = node;
    return true;
}

bool Overlay::hold(const NodePtr& node) {
    ZUNode* root = runningUiRoot();
    if (!node || !root || node->getParent() != root) return false;
    // The node keeps the tag it has. If that differs from m_tag, the tag guard will not see this
    // node.
    m_node = node;
    return true;
}

void Overlay::close() {
    // A node that has moved off the running root is left where it is; the handle is dropped either
    // way.
    if (NodePtr n = node()) n->removeFromParentAndCleanup(true);
    m_node.reset();
}
