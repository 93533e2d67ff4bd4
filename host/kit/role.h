// Character figures: a figure (ZURole) made from a body animation, which can carry a mount and a
// weapon animation, and the node that shows a figure (ZURoleNode).
#pragma once

#include "host/kit/node.h"

#include <memory>

class ZURole {
public:
    // Null without a body animation.
    static std::shared_ptr<ZURole> roleWithAnimation(const std::shared_ptr<ZUAnimationNode>& body);
    std::shared_ptr<ZUAnimationNode> getAnimation() const { return m_body; }
    void setHorseAnimation(const std::shared_ptr<ZUAnimationNode>& a) { m_horse = a; }
    std::shared_ptr<ZUAnimationNode> getHorseAnimation() const { return m_horse; }
    void setSuperWeaponAnimation(const std::shared_ptr<ZUAnimationNode>& a) { m_weapon = a; }
    std::shared_ptr<ZUAnimationNode> getSuperWeaponAnimation() const { return m_weapon; }

private:
    std::shared_ptr<ZUAnimationNode> m_body, m_horse, m_weapon;
};

class ZURoleNode : public ZUNode {
public:
    static std::shared_ptr<ZURoleNode> node();
    static std::shared_ptr<ZURoleNode> nodeWithRole(const std::shared_ptr<ZURole>& role);
    void setRole(const std::shared_ptr<ZURole>& role) { m_role = role; }
    std::shared_ptr<ZURole> getRole() const { return m_role; }
    std::string displayText() const override;

private:
    std::shared_ptr<ZURole> m_role;
};
