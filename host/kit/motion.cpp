#include "host/kit/motion.h"

#include "host/host.h"
#include "host/sys/scheduler.h"

#include <map>

namespace {

struct Motion {
    std::weak_ptr<ZUNode> node;
    ZUPoint target;
    int timer = 0;
};

struct Motions {
    std::map<const ZUNode*, Motion> running;
};

}  // namespace

void runMoveTo(const NodePtr& node, ZUPoint target, double seconds) {
    Host* host = Host::current();
    if (!node || !host) return;
    auto& motions = host->facility<Motions>().running;
    const ZUNode* key = node.get();
    if (auto it = motions.find(key); it != motions.end()) {
        host->scheduler().unscheduleScriptEntry(it->second.timer);
        motions.erase(it);
    }
    if (seconds <= 0) {
        node->setPosition(target);
        return;
    }
    Motion m{node, target, 0};
    m.timer = host->scheduler().scheduleScriptFunc(
        [key] {
            Host* h = Host::current();
            if (!h) return;
            auto& all = h->facility<Motions>().running;
            auto it = all.find(key);
            if (it == all.end()) return;
            if (auto n = it->second.node.lock()) n->setPosition(it->second.target);
            all.erase(it);
        },
        seconds, false, true);
    motions[key] = m;
}

std::optional<ZUPoint> movingTo(const ZUNode& node) {
    Host* host = Host::current();
    if (!host) return std::nullopt;
    auto& motions = host->facility<Motions>().running;
    auto it = motions.find(&node);
    if (it == motions.end() || it->second.node.expired()) return std::nullopt;
    return it->second.target;
}
