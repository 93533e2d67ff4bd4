// The running scene, window controllers and the navigation stack.
//
// A pushed controller's window hangs on the scene's UI root. Controller events (push ended, pop
// began, remove began) and window close handlers run after the call that pushed or closed the
// window has returned, so an opener can still set its event handler just after pushing.
#pragma once

#include "host/kit/node.h"

#include <functional>
#include <memory>
#include <vector>

enum LuaControllerEvent {
    LuaControllerEventPushEnded = 1,
    LuaControllerEventPopBegan = 2,
    LuaControllerEventRemoveBegan = 3,
};

enum NavigateStyle { NavigateStyleNone = 0, NavigateStyleBottomToTop = 1 };

class ZUWindowController : public std::enable_shared_from_this<ZUWindowController> {
public:
    static std::shared_ptr<ZUWindowController> controllerWithWindow(const std::shared_ptr<ZUWindow>& window);
    std::shared_ptr<ZUWindow> getWindow() const { return m_window; }
    int getTag() const { return m_window ? m_window->getTag() : 0; }
    // The handler gets (window tag, event).
    void luaSetSelectorOnEvent(std::function<void(int tag, int event)> h) { m_onEvent = std::move(h); }
    void raiseEvent(int event);  // deferred

private:
    std::shared_ptr<ZUWindow> m_window;
    std::function<void(int, int)> m_onEvent;
};
using ControllerPtr = std::shared_ptr<ZUWindowController>;

class ZUNavigationController {
public:
    explicit ZUNavigationController(ZUNode* uiRoot) : m_root(uiRoot) {}
    void pushWindowController(const ControllerPtr& c, int style = NavigateStyleNone);
    // Like push, without the push animation (and without a push-ended event).
    void addWindowController(const ControllerPtr& c);
    void popWindowController();
    ControllerPtr topWindowController() const;
    // The newest controller whose window has the tag.
    ControllerPtr getWindowControllerByTag(int tag) const;
    bool isWindControllerExistence(int tag) const { return getWindowControllerByTag(tag) != nullptr; }
    void removeWindowControllerByTag(int tag);
    void removeWindowCtrl(const ControllerPtr& c);
    void removeAllWindowControllers();
    const std::vector<ControllerPtr>& controllers() const { return m_stack; }
    int lastPushStyle() const { return m_lastStyle; }

private:
    void take(const ControllerPtr& c, int event);
    ZUNode* m_root;
    std::vector<ControllerPtr> m_stack;
    int m_lastStyle = 0;
};

class MapLayer;

class ZUBaseScene {
public:
    ZUBaseScene();
    ~ZUBaseScene();
    static ZUBaseScene* getRunningScene();
    int getTag() const { return m_tag; }  // 2: the map scene
    void setTag(int t) { m_tag = t; }
    ZUNode* getUINode() { return m_uiRoot.get(); }
    const ZUNode* getUINode() const { return m_uiRoot.get(); }
    NodePtr getUINodePtr() { return m_uiRoot; }
    // The scene itself as a node. The UI root is its child at z-order 0; windows that must cover
    // the whole UI (the loading screen, story windows) are added to the scene itself.
    ZUNode* getSceneNode() { return m_sceneNode.get(); }
    const ZUNode* getSceneNode() const { return m_sceneNode.get(); }
    ZUNavigationController* getNavigationController() { return &m_nav; }
    MapLayer* getMapLayer();

private:
    int m_tag = 2;
    NodePtr m_sceneNode;
    NodePtr m_uiRoot;
    ZUNavigationController m_nav;
};

// Null before a scene runs.
ZUBaseScene* getRunningScene();
ZUNavigationController* getCurentSceneNavigationController();
ControllerPtr getCurentSceneWindowController(int tag);
std::shared_ptr<ZUWindow> getCurentSceneWindow(int tag);
void removeWindowCtrl(const ControllerPtr& c);
void removeWindowCtrlByTag(int tag);
void removeAllWindwoController();
