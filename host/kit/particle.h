// Particle nodes and the engine's chained moves.
//
// A particle node stands for an emitter effect of a particle file ("common/ani/plist/1080.plist"):
// the host makes one only when the file is in the pack. Its emitter is a child node that can run a
// repeated chain of straight moves; the stand-in keeps the chain and tells where the emitter
// stands at a time after the chain began (positionAt), without moving it on the clock.
#pragma once

#include "host/kit/node.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One straight move to a point over a time (the engine's move-to action).
struct ZUMoveTo {
    static ZUMoveTo actionWithDuration(double seconds, ZUPoint to) { return {seconds, to}; }
    double seconds = 0;
    ZUPoint to;
};

// Moves one after another.
class Sequence {
public:
    static std::shared_ptr<Sequence> actions(std::vector<ZUMoveTo> moves);
    const std::vector<ZUMoveTo>& moves() const { return m_moves; }
    double duration() const;

private:
    std::vector<ZUMoveTo> m_moves;
};

// A sequence run again and again from where it ended.
class RepeatForever {
public:
    // Null without a sequence.
    static std::shared_ptr<RepeatForever> actionWithAction(const std::shared_ptr<Sequence>& sequence);
    const Sequence& sequence() const { return *m_sequence; }
    // Where a node that started at `start` stands `t` seconds after it began the chain (each move
    // goes in a straight line at an even pace; a chain of no length keeps the node at start).
    ZUPoint positionAt(ZUPoint start, double t) const;

private:
    std::shared_ptr<Sequence> m_sequence;
};

// The emitter of a particle node: it runs the actions given to it.
class ZUParticleEmitter : public ZUNode {
public:
    ZUParticleEmitter() : ZUNode(NodeKind::Particle) {}
    void runAction(const std::shared_ptr<RepeatForever>& action) { m_action = action; }
    const std::shared_ptr<RepeatForever>& getAction() const { return m_action; }

private:
    std::shared_ptr<RepeatForever> m_action;
};

class ZUParticleNode : public ZUNode {
public:
    // A particle node of the file at a scale point (x and y scale); null when the file is missing.
    static std::shared_ptr<ZUParticleNode> nodeWithFileName(std::string_view file, ZUPoint scale);
    ZUParticleNode() : ZUNode(NodeKind::Particle) {}
    // The emitter, a child of the node.
    std::shared_ptr<ZUParticleEmitter> getParticle() const { return m_emitter.get(); }
    const std::string& getFile() const { return m_file; }
    ZUPoint getScalePoint() const { return m_scalePoint; }
    std::string displayText() const override { return m_file; }

private:
    std::string m_file;
    ZUPoint m_scalePoint;
    NodeRef<ZUParticleEmitter> m_emitter;
};
