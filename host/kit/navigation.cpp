/*
 * Keeps a scene's window controllers in a stack, newest last, with their windows hung on the UI
 * root. Controllers leave the stack through take(), which erases the entry, queues its event and
 * only then detaches the window, so the event runs before the window's own close handler. The free
 * functions look the running scene up on each call and do nothing, or give null, without one.
 */
#include "host/kit/navigation.h"

#include "host/host.h"

#include <algorithm>

std::shared_ptr<ZUWindowController> ZUWindowController::controllerWithWindow(const std::shared_ptr<ZUWindow>& window) {
    if (!window) return nullptr;
    auto c = std::make_shared<ZUWindowController>();
    c->m_window = window;
    return c;
}

void ZUWindowController::raiseEvent(int event) {
    std::weak_ptr<ZUWindowController> weak = shared_from_this();
    // The tag is read now, but the handler only when the event runs, so a handler set after the
    // push is still called.
    const int tag = getTag();
    auto run = [weak, tag, event] {
        auto self = weak.lock();
        if (self && self->m_onEvent) {
            // Called through a copy, as the handler may set another one while it runs.
            auto h = self->m_onEvent;
            h(tag, event);
        }
    };
    if (Host* host = Host::current()) {
        // Keep the controller alive until its event has run, even when it was removed.
        auto keep = shared_from_this();
        host->defer([keep, run] { run(); });
    } else {
        run();
    }
}

void ZUNavigationController::pushWindowController(const ControllerPtr& c, int style) {
    if (!c || !c->getWindow()) return;
    m_lastStyle = style;
    // A controller already on the stack keeps its place and is not added twice, but still gets
    // push-ended.
    addWindowController(c);
    c->raiseEvent(LuaControllerEventPushEnded);
}

void ZUNavigationController::addWindowController(const ControllerPtr& c) {
    if (!c || !c->getWindow()) return;
    if (std::find(m_stack.begin(), m_stack.end(), c) != m_stack.end()) return;
    m_stack.push_back(c);
    // The z-order is the new stack size: the first window gets 1, the second 2, so the newer is
    // drawn above. Tag -1 leaves the window its own tag.
    if (m_root) m_root->addChild(c->getWindow(), static_cast<int>(m_stack.size()), -1);
}

void ZUNavigationController::take(const ControllerPtr& c, int event) {
    auto it = std::find(m_stack.begin(), m_stack.end(), c);
    if (it == m_stack.end()) return;
    // c may refer to the very stack entry erased next (popWindowController passes m_stack.back()),
    // so only this copy is used from here on.
    ControllerPtr keep = *it;
    m_stack.erase(it);
    keep->raiseEvent(event);
    if (auto w = keep->getWindow()) w->removeFromParentAndCleanup(true);
}

void ZUNavigationController::popWindowController() {
    if (!m_stack.empty()) take(m_stack.back(), LuaControllerEventPopBegan);
}

ControllerPtr ZUNavigationController::topWindowController() const {
    return m_stack.empty() ? nullptr : m_stack.back();
}

ControllerPtr ZUNavigationController::getWindowControllerByTag(int tag) const {
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it)
        if ((*it)->getTag() == tag) return *it;
    return nullptr;
}

void ZUNavigationController::removeWindowControllerByTag(int tag) {
    if (auto c = getWindowControllerByTag(tag)) take(c, LuaControllerEventRemoveBegan);
}

void ZUNavigationController::removeWindowCtrl(const ControllerPtr& c) { take(c, LuaControllerEventRemoveBegan); }

void ZUNavigationController::removeAllWindowControllers() {
    while (!m_stack.empty()) take(m_stack.back(), LuaControllerEventRemoveBegan);
}

// m_nav stores a raw pointer to the UI root, so m_uiRoot has to stay declared before m_nav.
ZUBaseScene::ZUBaseScene() : m_sceneNode(ZUNode::node()), m_uiRoot(ZUNode::node()), m_nav(m_uiRoot.get()) {
    m_sceneNode->setNewestChildWins(true);
    m_uiRoot->setNewestChildWins(true);
    m_sceneNode->addChild(m_uiRoot, 0, -1);
}

ZUBaseScene::~ZUBaseScene() = default;

ZUBaseScene* ZUBaseScene::getRunningScene() { return ::getRunningScene(); }

MapLayer* ZUBaseScene::getMapLayer() {
    Host* host = Host::current();
    return host ? host->mapLayer() : nullptr;
}

ZUBaseScene* getRunningScene() {
    Host* host = Host::current();
    return host ? host->runningScene() : nullptr;
}

ZUNavigationController* getCurentSceneNavigationController() {
    auto* scene = getRunningScene();
    return scene ? scene->getNavigationController() : nullptr;
}

ControllerPtr getCurentSceneWindowController(int tag) {
    auto* nav = getCurentSceneNavigationController();
    return nav ? nav->getWindowControllerByTag(tag) : nullptr;
}

std::shared_ptr<ZUWindow> getCurentSceneWindow(int tag) {
    auto c = getCurentSceneWindowController(tag);
    return c ? c->getWindow() : nullptr;
}

void removeWindowCtrl(const ControllerPtr& c) {
    if (auto* nav = getCurentSceneNavigationController()) nav->removeWindowCtrl(c);
}

void removeWindowCtrlByTag(int tag) {
    if (auto* nav = getCurentSceneNavigationController()) nav->removeWindowControllerByTag(tag);
}

void removeAllWindwoController() {
    if (auto* nav = getCurentSceneNavigationController()) nav->removeAllWindowControllers();
}
