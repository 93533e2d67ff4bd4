#include "host/kit/role_window.h"

#include "host/host.h"
#include "host/net/routing.h"

namespace {

// The host's own state of its window, one per host.
struct RoleWindowState {
    std::weak_ptr<ZUWindowController> ctrl;
    bool skillTabShown = false;
    bool watchingSkillLists = false;
};

RoleWindowState& state() { return Host::current()->facility<RoleWindowState>(); }

void tabSelected(int index) {
    Host* host = Host::current();
    RoleWindowState& s = state();
    if (index == RoleWindow::kSkillTab) {
        s.skillTabShown = true;
        host->callEntryIfRegistered("SkillNode1_showSkillNode");
        host->callEntryIfRegistered("SkillNode1_loadSkillData");
    } else if (s.skillTabShown) {
        s.skillTabShown = false;
        host->callEntryIfRegistered("SkillNode1_hideSkillNode");
    }
}

void closed() {
    Host* host = Host::current();
    if (!host) return;
    state().skillTabShown = false;
    host->callEntryIfRegistered("SkillNode1_releaseControl");
}

}  // namespace

std::shared_ptr<ZUWindow> RoleWindow::shown() {
    Host* host = Host::current();
    if (!host) return nullptr;
    auto ctrl = state().ctrl.lock();
    ZUNavigationController* nav = getCurentSceneNavigationController();
    if (!ctrl || !nav) return nullptr;
    for (const auto& c : nav->controllers())
        if (c == ctrl) return ctrl->getWindow();
    return nullptr;
}

std::shared_ptr<ZUMultiPage> RoleWindow::tabs() {
    auto wnd = shown();
    return wnd ? ZUTypeCast::castNodeToMultiPage(wnd->getChildByTag(kTabsTag)) : nullptr;
}

void RoleWindow::open() {
    Host* host = Host::current();
    ZUNavigationController* nav = getCurentSceneNavigationController();
    if (!host || !nav || shown()) return;
    RoleWindowState& s = state();
    if (!s.watchingSkillLists) {
        s.watchingSkillLists = true;
        host->afterSubMessage(LuaData_MSG_MAGICS_QUERY, [] {
            Host* h = Host::current();
            if (h && state().skillTabShown && shown()) h->callEntryIfRegistered("SkillNode1_loadSkillData");
        });
    }
    auto wnd = ZUWindow::window();
    wnd->setTag(kTag);
    wnd->setContentSize({480, 320});
    auto bar = ZUMultiPage::pageWithType(1);
    bar->setContentSize({480, 320});
    for (int i = 0; i < kTabCount; ++i) bar->addPage(ZUNode::node());
    bar->selectPageWithIndex(kRoleTab);
    bar->luaSetSelectorOnPageSelected([](int, int index) { tabSelected(index); });
    wnd->addChild(bar, 0, kTabsTag);
    wnd->luaSetSelectorOnClose(closed);
    auto ctrl = ZUWindowController::controllerWithWindow(wnd);
    s.ctrl = ctrl;
    s.skillTabShown = false;
    nav->pushWindowController(ctrl);
}
