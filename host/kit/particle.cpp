/*
 * Builds move chains and particle nodes, and works out where a repeated chain puts a node at a
 * given time. The calculation changes nothing, so times can be asked for in any order.
 */
#include "host/kit/particle.h"

#include "host/host.h"
#include "host/sys/resources.h"

#include <cmath>

std::shared_ptr<Sequence> Sequence::actions(std::vector<ZUMoveTo> moves) {
    auto s = std::make_shared<Sequence>();
    s->m_moves = std::move(moves);
    return s;
}

double Sequence::duration() const {
    double d = 0;
    // A negative time counts as zero, as in positionAt; the two must agree for a lap to match its
    // moves.
    for (const ZUMoveTo& m : m_moves) d += m.seconds > 0 ? m.seconds : 0;
    return d;
}

std::shared_ptr<RepeatForever> RepeatForever::actionWithAction(const std::shared_ptr<Sequence>& sequence) {
    if (!sequence) return nullptr;
    auto r = std::make_shared<RepeatForever>();
    r->m_sequence = sequence;
    return r;
}

ZUPoint RepeatForever::positionAt(ZUPoint start, double t) const {
    const double lap = m_sequence->duration();
    const auto& moves = m_sequence->moves();
    if (lap <= 0 || moves.empty() || !(t > 0)) return start;
    // Every lap after the first starts where the chain ended.
    const ZUPoint end = moves.back().to;
    // Moves of 2 s to (100, 0) and 2 s to (100, 50), at t = 5: the lap is 4, so 1 s into the
    // second lap, halfway from (100, 50) to (100, 0), gives (100, 25).
    double in = std::fmod(t, lap);
    ZUPoint from = t >= lap ? end : start;
    for (const ZUMoveTo& m : moves) {
        const double s = m.seconds > 0 ? m.seconds : 0;
        // A move of no time fails this test, so s is not zero in the division.
        if (in < s) {
            const double f = in / s;
            return {from.x + (m.to.x - from.x) * f, from.y + (m.to.y - from.y) * f};
        }
        in -= s;
        from = m.to;
    }
    return end;
}

std::shared_ptr<ZUParticleNode> ZUParticleNode::nodeWithFileName(std::string_view file, ZUPoint scale) {
    Host* host = Host::current();
    if (!host || !host->resources().resolve(file)) return nullptr;
    auto node = makeNode<ZUParticleNode>();
    node->m_file = std::string(file);
    node->m_scalePoint = scale;
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
    auto emitter = makeNode<ZUParticleEmitter>();
    node->addChild(emitter);
    node->m_emitter = emitter;
    return node;
}
