#include "host/kit/motion.h"

#include "host/host.h"
#include "host/sys/scheduler.h"

#include <map>

namespace {

// The running motions of one kind (moves, turns), each node's ending at its target.
template <class Target>
struct Running {
    struct Motion {
        std::weak_ptr<ZUNode> node;
        Target target;
        int timer = 0;
    };
    std::map<const ZUNode*, Motion> running;
};
using Moves = Running<ZUPoint>;
struct Turns : Running<double> {};

// Starts the node's motion of the kind towards target, replacing one still running; `land` puts
// the node there, at once without time, else when the time has passed.
template <class Kind, class Target, class Land>
void runMotion(const NodePtr& node, Target target, double seconds, Land land) {
    Host* host = Host::current();
    if (!node || !host) return;
    auto& motions = host->facility<Kind>().running;
    const ZUNode* key = node.get();
    if (auto it = motions.find(key); it != motions.end()) {
        host->scheduler().unscheduleScriptEntry(it->second.timer);
        motions.erase(it);
    }
    if (seconds <= 0) {
        land(*node, target);
        return;
    }
    typename Kind::Motion m{node, target, 0};
    m.timer = host->scheduler().scheduleScriptFunc(
        [key, land] {
            Host* h = Host::current();
            if (!h) return;
            auto& all = h->facility<Kind>().running;
            auto it = all.find(key);
            if (it == all.end()) return;
            if (auto n = it->second.node.lock()) land(*n, it->second.target);
            all.erase(it);
        },
        seconds, false, true);
    motions[key] = m;
}

}  // namespace

void runMoveTo(const NodePtr& node, ZUPoint target, double seconds) {
    runMotion<Moves>(node, target, seconds, [](ZUNode& n, ZUPoint p) { n.setPosition(p); });
}

std::optional<ZUPoint> movingTo(const ZUNode& node) {
    Host* host = Host::current();
    if (!host) return std::nullopt;
    auto& motions = host->facility<Moves>().running;
    auto it = motions.find(&node);
    if (it == motions.end() || it->second.node.expired()) return std::nullopt;
    return it->second.target;
}

void runRotateTo(const NodePtr& node, double degrees, double seconds) {
    runMotion<Turns>(node, degrees, seconds, [](ZUNode& n, double d) { n.setRotation(d); });
}
