/*
 * Builds figures and hangs a hero's foot and back effects on the body as tagged children. Each
 * effect has its own tag, so replacing one leaves the other alone.
 */
#include "host/kit/role.h"

#include "host/game/state.h"

#include <string>

std::shared_ptr<ZURole> ZURole::roleWithAnimation(const std::shared_ptr<ZUAnimationNode>& body) {
    if (!body) return nullptr;
    auto r = std::make_shared<ZURole>();
    r->m_body = body;
    return r;
}

void ZURole::setHeroFootAnimation(int rank, const std::shared_ptr<ZUAnimationNode>& body) {
    if (!body) return;
    // Removed first, so the body holds one foot effect however often the rank is set.
    body->removeChildByTag(kHeroFootTag);
    auto foot = makeNode<ZUImage>();
    foot->setImage("foot:" + std::to_string(rank));
    body->addChild(foot, -1, kHeroFootTag);
}

void ZURole::setHeroBackAnimation(const std::shared_ptr<ZUAnimationNode>& back,
                                  const std::shared_ptr<ZUAnimationNode>& body) {
    if (!body || !back) return;
    body->removeChildByTag(kHeroBackTag);
    // The same node may come back still standing where resetHeroBackAnimationPosition put it.
    back->setPosition(0, 0);
    body->addChild(back, -1, kHeroBackTag);
}

void ZURole::resetHeroBackAnimationPosition(const std::shared_ptr<ZUAnimationNode>& body, ZUPoint p) {
    if (!body) return;
    if (NodePtr back = body->getChildByTag(kHeroBackTag)) back->setPosition(p);
}

std::shared_ptr<ZURoleNode> ZURoleNode::node() { return makeNode<ZURoleNode>(); }

std::shared_ptr<ZURoleNode> ZURoleNode::nodeWithRole(const std::shared_ptr<ZURole>& role) {
    auto n = node();
    n->setRole(role);
    return n;
}

std::string ZURoleNode::displayText() const {
    // A role with a body wins over a map figure; with neither the text is empty.
    if (!m_role || !m_role->getAnimation()) return m_figure ? "figure " + std::to_string(m_figure->getLookFace()) : "";
    return "role " + m_role->getAnimation()->getAnimation();
}
