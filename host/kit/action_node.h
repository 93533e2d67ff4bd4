// Motion nodes: a node that moves to a point or scales over a time on the scheduler clock and then
// calls its end handler. The stand-in moves it in one step when the time has passed; a newer move
// replaces the move still running (its end handler then never runs for the old one).
#pragma once

#include "host/kit/node.h"

#include <functional>
#include <memory>
#include <optional>

class ActionNode : public ZUNode {
public:
    static constexpr double kDefaultSeconds = 0.5;  // the host's default duration
    static std::shared_ptr<ActionNode> newActionNode();
    ~ActionNode() override;

    // Moves to the point over `seconds` (the default without one), then runs the move-end handler.
    void moveAndSpawnTo(ZUPoint to, std::optional<double> seconds = std::nullopt);
    // A plain move to the point over `seconds`; the move-end handler runs at the end unless
    // `endCall` is false.
    void moveTo(ZUPoint to, double seconds = kDefaultSeconds, bool endCall = true);
    // Multiplies the x and y scale by the factors over `seconds`; with endCall the scale-end
    // handler runs at the end.
    void scale(double factorX, double factorY, double seconds = kDefaultSeconds, bool endCall = true);
    // Swings the node to and fro between two points, `seconds` each way, until it goes (the
    // stand-in places it at `from` and keeps the swing).
    void moveToRetuen(ZUPoint from, ZUPoint to, double seconds);
    // Stops every motion where the node stands; no end handler runs.
    void stopAllActions();
    struct Swing {
        ZUPoint from, to;
        double seconds = 0;
    };
    const std::optional<Swing>& getSwing() const { return m_swing; }
    void luaSetSelectorOnMoveEnd(std::function<void()> h) { m_onMoveEnd = std::move(h); }
    // With auto-removal on, the node leaves its parent when a move ends (after the move-end handler).
    void setAutoRemove(bool on) { m_autoRemove = on; }
    bool getAutoRemove() const { return m_autoRemove; }
    void luaSetSelectorOnScaleEnd(std::function<void()> h) { m_onScaleEnd = std::move(h); }
    bool hasMoveEndHandler() const { return static_cast<bool>(m_onMoveEnd); }
    bool hasScaleEndHandler() const { return static_cast<bool>(m_onScaleEnd); }
    bool isMoving() const { return m_moveTimer != 0; }
    bool isScaling() const { return m_scaleTimer != 0; }
    // ---- stand-in side: the move running, for tests and dumps
    struct Move {
        ZUPoint to;
        double seconds = 0;
    };
    const std::optional<Move>& getMove() const { return m_move; }

private:
    // Runs `done` once after `seconds`, replacing the motion held in `timer`.
    void after(int& timer, double seconds, std::function<void(ActionNode&)> done);
    void startMove(ZUPoint to, double seconds, bool endCall);
    int m_moveTimer = 0, m_scaleTimer = 0;
    bool m_autoRemove = false;
    std::optional<Swing> m_swing;
    std::optional<Move> m_move;
    std::function<void()> m_onMoveEnd, m_onScaleEnd;
};
