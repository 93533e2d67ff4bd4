/*
 * Runs one-shot plays for animation nodes: asking a node to report its end schedules a timer, and
 * the timer or a direct call leads to complete(), which runs the handler and then the removal.
 * Running plays and lengths live in a facility of the current host, so without a host nothing is
 * scheduled and lengths read as the default. A node has at most one running play, since each start
 * first stops the earlier one.
 */
#include "host/kit/animation.h"

#include "host/host.h"
#include "host/sys/scheduler.h"

#include <map>
#include <string>

namespace {

struct Play {
    // Weak, so a running play does not keep its node alive.
    std::weak_ptr<ZUNode> node;
    int timer = 0;
};

// The host's play lengths and the plays running, keyed by node.
struct AnimationClock {
    std::map<std::string, double> lengths;
    // The pointer is only a key and is never dereferenced; the node is reached through Play::node.
    std::map<const ZUNode*, Play> running;
};

AnimationClock* playClock() {
    Host* host = Host::current();
    return host ? &host->facility<AnimationClock>() : nullptr;
}

void stopPlay(const ZUAnimationNode& node) {
    AnimationClock* c = playClock();
    if (!c) return;
    auto it = c->running.find(&node);
    if (it == c->running.end()) return;
    Host::current()->scheduler().unscheduleScriptEntry(it->second.timer);
    c->running.erase(it);
}

// (Re)starts the node's play towards its completion.
void startPlay(ZUAnimationNode& node) {
    AnimationClock* c = playClock();
    if (!c) return;
    stopPlay(node);
    const ZUNode* key = &node;
    // Read once at the start: a length set later leaves a running play as it is.
    const double seconds = ZUAnimationFactory::getSingleton()->getPlaySeconds(node.getAnimation());
    const int timer = Host::current()->scheduler().scheduleScriptFunc(
        [key] {
            AnimationClock* all = playClock();
            if (!all) return;
            auto it = all->running.find(key);
            if (it == all->running.end()) return;
            auto n = std::static_pointer_cast<ZUAnimationNode>(it->second.node.lock());
            // Erased before complete(), whose handler may start a new play under the same key;
            // erasing afterwards would drop that one.
            all->running.erase(it);
            if (n) n->complete();
        },
        seconds, false, true);
    c->running[key] = Play{node.weak_from_this(), timer};
}

}  // namespace

ZUAnimationFactory* ZUAnimationFactory::getSingleton() {
    // Stateless: what it makes depends only on the current host's resource pack, and the play
    // lengths live with the current host.
    static ZUAnimationFactory factory;
    return &factory;
}

std::shared_ptr<ZUAnimationNode> ZUAnimationFactory::generateAnimationFormPlist(int group, int index) {
    return ZUAnimationNode::nodeWithAnimation(std::to_string(group) + ".plist", group, index);
}

void ZUAnimationFactory::setPlaySeconds(const std::string& animation, double seconds) {
    if (AnimationClock* c = playClock()) c->lengths[animation] = seconds;
}

double ZUAnimationFactory::getPlaySeconds(const std::string& animation) const {
    const AnimationClock* c = playClock();
    if (!c) return kDefaultPlaySeconds;
    auto it = c->lengths.find(animation);
    return it == c->lengths.end() ? kDefaultPlaySeconds : it->second;
}

bool ZUAnimationFactory::isPlaying(const ZUAnimationNode& node) {
    const AnimationClock* c = playClock();
    if (!c) return false;
    auto it = c->running.find(&node);
    return it != c->running.end() && !it->second.node.expired();
}

// ---- the animation node's end (declared in host/kit/node.h)

void ZUAnimationNode::luaSetSelectorOnComplete(std::function<void()> h) {
    m_onComplete = std::move(h);
    if (m_onComplete || m_autoRemove) startPlay(*this);
}

void ZUAnimationNode::setAutoremoveOnComplete(bool on) {
    m_autoRemove = on;
    // The play starts again from zero: with a length of 1.0, a handler set at 0 and removal asked
    // for at 0.5, it ends at 1.5.
    if (m_onComplete || m_autoRemove) startPlay(*this);
}

void ZUAnimationNode::complete() {
    // The handler or the removal may drop the last other reference to this node.
    auto keep = shared_from_this();
    // When called by hand, this cancels the pending timer, which would otherwise complete the node
    // a second time.
    stopPlay(*this);
    if (m_onComplete) {
        // A copy, so the handler may replace m_onComplete while it runs.
        auto h = m_onComplete;
        h();
    }
    if (m_autoRemove) removeFromParentAndCleanup(true);
}
