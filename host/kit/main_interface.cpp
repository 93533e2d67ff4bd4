/*
 * Finds or makes the running map scene's main-interface node, and logs each of its actions both in
 * the node and in the host trace. The scene and the chat service are looked up through the current
 * host on each call; without a host the lookups give null and gTalkTo drops the name.
 */
#include "host/kit/main_interface.h"

#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/kit/role_window.h"

void MainInterface::record(const char* name, int tag) {
    m_actions.push_back(std::string(name) + "(" + std::to_string(tag) + ")");
    hostTrace("main interface: " + m_actions.back());
}

void MainInterface::onClickHero(int tag) {
    record("onClickHero", tag);
    RoleWindow::open();
}

std::shared_ptr<MainInterface> GameScene::getMainInterface() {
    ZUBaseScene* scene = getRunningScene();
    if (!scene || scene->getTag() != 2) return nullptr;
    ZUNode* root = scene->getUINode();
    // A child tagged 5918 of another class is passed over; when no MainInterface is found, a new
    // one is added beside it.
    for (const auto& child : root->getChildren()) {
        if (child->getTag() != MainInterface::kTag) continue;
        if (auto mi = std::dynamic_pointer_cast<MainInterface>(child)) return mi;
    }
    auto mi = makeNode<MainInterface>();
    root->addChild(mi, 0, MainInterface::kTag);
    return mi;
}

ChatProcessor* ChatProcessor::getSingleton() {
    Host* host = Host::current();
    return host ? &host->chat() : nullptr;
}

void gTalkTo(const std::string& name) {
    if (ChatProcessor* chat = ChatProcessor::getSingleton()) chat->talkedTo().push_back(name);
}

void refresh_EquiptMakeScreen() { hostTrace("host refresh_EquiptMakeScreen()"); }
