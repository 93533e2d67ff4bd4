// Enter and exit handlers of nodes: a node's enter handler runs once the node hangs on the running
// scene (below its UI root or its own children), its exit handler once it no longer does, also
// when it went with a window that closed. The host looks after every outermost call, when the
// deferred work has run, so both run after the call that attached or took away the node, once for
// each change.
#pragma once

#include "host/kit/node.h"

#include <functional>
#include <vector>

class Host;

// Gives the node its two handlers (either may be empty), replacing earlier ones. A node on the
// scene when it gets them counts as entered at its next look.
void setSceneHandlers(const NodePtr& node, std::function<void()> onEnter, std::function<void()> onExit);

// Host side: the handlers due since the last look, in the order the nodes got theirs; forgets
// the nodes that are gone.
std::vector<std::function<void()>> dueSceneHandlers(Host& host);
