/*
 * Keeps, for each host, a list of nodes with their enter and exit handlers and whether each was on
 * the stage at the last look. setSceneHandlers fills the list; dueSceneHandlers compares it with
 * the present state and returns the handlers of the nodes that changed, for the caller to run.
 */
#include "host/kit/scene_hooks.h"

#include "host/host.h"

#include <memory>

namespace {

struct Hooked {
    // Weak, so the list does not keep a closed window's node alive.
    std::weak_ptr<ZUNode> node;
    bool onStage = false;
    std::function<void()> onEnter, onExit;
};

struct SceneHooks {
    std::vector<Hooked> nodes;
};

}  // namespace

void setSceneHandlers(const NodePtr& node, std::function<void()> onEnter, std::function<void()> onExit) {
    Host* host = Host::current();
    if (!host || !node) return;
    auto& nodes = host->facility<SceneHooks>().nodes;
    for (Hooked& h : nodes) {
        if (h.node.lock() == node) {
            h.onEnter = std::move(onEnter);
            h.onExit = std::move(onExit);
            return;
        }
    }
    nodes.push_back({node, false, std::move(onEnter), std::move(onExit)});
}

std::vector<std::function<void()>> dueSceneHandlers(Host& host) {
    std::vector<std::function<void()>> due;
    auto& nodes = host.facility<SceneHooks>().nodes;
    for (auto it = nodes.begin(); it != nodes.end();) {
        NodePtr node = it->node.lock();
        const bool onStage = node && node->isOnStage();
        if (onStage != it->onStage) {
            it->onStage = onStage;
            // Copied out, not run here: a handler that calls setSceneHandlers may grow the vector
            // and invalidate the iterator.
            if (auto& h = onStage ? it->onEnter : it->onExit) due.push_back(h);
        }
        // A gone node counts as off the stage, so its exit handler is collected above before the
        // entry is erased.
        it = node ? it + 1 : nodes.erase(it);
    }
    return due;
}
