/*
 * Lays a strip's images out in a row as its children and records the variant, mode and scrolling
 * state; nothing here moves the images. Both public setters go through setImages, which replaces
 * the earlier ones.
 */
#include "host/kit/auto_scroll.h"

std::shared_ptr<AutoScrollNode> AutoScrollNode::newAutoScrollNode(ZUSize size) {
    auto n = makeNode<AutoScrollNode>();
    n->setContentSize(size);
    return n;
}

void AutoScrollNode::setImages(const std::vector<NodePtr>& images, int mode) {
    const NodePtr self = holdWhileChildrenGo();
    removeAllChildrenWithCleanup();
    double x = 0;
    for (const NodePtr& img : images) {
        if (!img) continue;
        img->setAnchorPoint({0, 0});
        img->setPosition(x, 0);
        // Images 100 and 50 wide, the first at scale 2, stand at x 0 and 200, and a third at 250.
        x += img->getContentSize().width * img->getScaleX();
        addChild(img, 0, img->getTag());
    }
    m_mode = mode;
}

void AutoScrollNode::setScrollNodeNewFight(const std::vector<NodePtr>& images, int mode) {
    m_newFight = true;
    setImages(images, mode);
}

void AutoScrollNode::setScrollNode1(const std::vector<NodePtr>& images, int mode) {
    m_newFight = false;
    setImages(images, mode);
}

void AutoScrollNode::startAutoScroll(std::function<void()> onStop) {
    m_scrolling = true;
    m_onStop = std::move(onStop);
}
