// Character figures: a figure (ZURole) made from a body animation, which can carry a mount and a
// weapon animation, and the node that shows a figure (ZURoleNode). A hero's body shown on its own
// (an animation node) can carry the foot effect of a fighting-power rank and a back animation
// (wings) drawn behind it.
#pragma once

#include "host/kit/node.h"

#include <memory>

class MapObject;

class ZURole {
public:
    // Null without a body animation.
    static std::shared_ptr<ZURole> roleWithAnimation(const std::shared_ptr<ZUAnimationNode>& body);
    std::shared_ptr<ZUAnimationNode> getAnimation() const { return m_body; }
    void setHorseAnimation(const std::shared_ptr<ZUAnimationNode>& a) { m_horse = a; }
    std::shared_ptr<ZUAnimationNode> getHorseAnimation() const { return m_horse; }
    void setSuperWeaponAnimation(const std::shared_ptr<ZUAnimationNode>& a) { m_weapon = a; }
    std::shared_ptr<ZUAnimationNode> getSuperWeaponAnimation() const { return m_weapon; }

    // ---- effects laid on a body node (nothing without the body)
    static constexpr int kHeroFootTag = 1;  // the foot effect, a child of the body: "foot:<rank>"
    static constexpr int kHeroBackTag = 2;  // the back animation, a child of the body behind it
    // Puts the foot effect of the rank under the body, in place of any shown before.
    static void setHeroFootAnimation(int rank, const std::shared_ptr<ZUAnimationNode>& body);
    // Puts the back animation behind the body (at the body's origin), in place of any shown before.
    static void setHeroBackAnimation(const std::shared_ptr<ZUAnimationNode>& back,
                                     const std::shared_ptr<ZUAnimationNode>& body);
    // Moves the back animation of the body to the point (nothing when it has none).
    static void resetHeroBackAnimationPosition(const std::shared_ptr<ZUAnimationNode>& body, ZUPoint p);

private:
    std::shared_ptr<ZUAnimationNode> m_body, m_horse, m_weapon;
};

class ZURoleNode : public ZUNode {
public:
    // The size of a map figure's node, in points (the stand-in draws no figure).
    static constexpr ZUSize kFigureSize{60, 120};

    static std::shared_ptr<ZURoleNode> node();
    static std::shared_ptr<ZURoleNode> nodeWithRole(const std::shared_ptr<ZURole>& role);
    // A map figure standing (its look's standing animation as the role, when the pack has it), of
    // kFigureSize; null without a figure (host/kit/figures.cpp).
    static std::shared_ptr<ZURoleNode> nodeWithRole(const std::shared_ptr<MapObject>& figure);
    void setRole(const std::shared_ptr<ZURole>& role) { m_role = role; }
    std::shared_ptr<ZURole> getRole() const { return m_role; }
    std::shared_ptr<MapObject> getFigure() const { return m_figure; }
    std::string displayText() const override;

private:
    std::shared_ptr<ZURole> m_role;
    std::shared_ptr<MapObject> m_figure;
};
