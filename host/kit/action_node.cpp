/*
 * Moves and scales a node in one jump when a scheduler timer fires, with no steps between. Both
 * motions go through one timer helper, each with its own id slot where 0 means idle, so a move and
 * a scale can run together while a second of the same kind replaces the first.
 */
#include "host/kit/action_node.h"

#include "host/host.h"
#include "host/sys/scheduler.h"

std::shared_ptr<ActionNode> ActionNode::newActionNode() { return makeNode<ActionNode>(); }

ActionNode::~ActionNode() {
    Host* host = Host::current();
    if (!host) return;
    for (int timer : {m_moveTimer, m_scaleTimer})
        if (timer) host->scheduler().unscheduleScriptEntry(timer);
}

void ActionNode::after(int& timer, double seconds, std::function<void(ActionNode&)> done) {
    Host* host = Host::current();
    if (!host) return;
    if (timer) host->scheduler().unscheduleScriptEntry(timer);
    std::weak_ptr<ZUNode> weak = weak_from_this();
    int* slot = &timer;
    timer = host->scheduler().scheduleScriptFunc(
        [weak, slot, done = std::move(done)] {
            // The lock comes first because the slot lies inside the node. It is zeroed before the
            // end step, so a handler that starts a new motion keeps its new timer id.
            auto self = std::static_pointer_cast<ActionNode>(weak.lock());
            if (!self) return;
            *slot = 0;
            done(*self);
        },
        seconds, false, true);
}

void ActionNode::startMove(ZUPoint to, double seconds, bool endCall) {
    m_move = Move{to, seconds};
    after(m_moveTimer, seconds, [to, endCall](ActionNode& n) {
        n.m_move.reset();
        n.setPosition(to);
        // The handler may take the node away; it stays alive until the removal below.
        auto keep = n.shared_from_this();
        // Runs a copy, so the handler may replace itself; the node already stands at its target.
        if (auto h = n.m_onMoveEnd; h && endCall) h();
        if (n.m_autoRemove && n.getParent()) n.removeFromParentAndCleanup(true);
    });
}

void ActionNode::moveAndSpawnTo(ZUPoint to, std::optional<double> seconds) {
    startMove(to, seconds.value_or(kDefaultSeconds), true);
}

void ActionNode::moveTo(ZUPoint to, double seconds, bool endCall) { startMove(to, seconds, endCall); }

void ActionNode::stopAllActions() {
    Host* host = Host::current();
    for (int* timer : {&m_moveTimer, &m_scaleTimer}) {
        if (*timer && host) host->scheduler().unscheduleScriptEntry(*timer);
        *timer = 0;
    }
    m_move.reset();
    m_swing.reset();
}

void ActionNode::scale(double factorX, double factorY, double seconds, bool endCall) {
    // The target is fixed now, from the scale at the call: at scale 2, factor 1.5 gives 3, and
    // repeating the call before the timer fires gives 3 again, not 4.5.
    const double x = getScaleX() * factorX, y = getScaleY() * factorY;
    after(m_scaleTimer, seconds, [x, y, endCall](ActionNode& n) {
        n.setScaleX(x);
        n.setScaleY(y);
        if (auto h = n.m_onScaleEnd; h && endCall) h();
    });
}

void ActionNode::moveToRetuen(ZUPoint from, ZUPoint to, double seconds) {
    setPosition(from);
    m_swing = Swing{from, to, seconds};
}
