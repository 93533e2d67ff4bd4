/*
 * Builds a grid of buttons, one per bag place, and converts between places and screen points. A
 * press stores the place and then runs the view's handler; items are looked up in the bag on each
 * query, not kept here.
 */
#include "host/kit/bag_node.h"

#include "host/game/state.h"
#include "host/kit/layout.h"

#include <cmath>

bool BagItemButton::dragTo(double x, double y) {
    if (!m_onDragEnd) return false;
    auto keep = shared_from_this();
    auto h = m_onDragEnd;
    h(getTag(), x, y);
    return true;
}

std::shared_ptr<BagNode> BagNode::bagNode(int) { return makeNode<BagNode>(); }

bool BagNode::init(int layoutId) {
    auto layout = ZUFunction::getUiById(layoutId);
    if (!layout) return false;
    addChild(layout, 0, layoutId);
    // Weak, because the view owns the buttons and a strong capture in their handlers would form a
    // cycle.
    std::weak_ptr<ZUNode> weak = weak_from_this();
    for (int i = 0; i < kPlaces; ++i) {
        // Each button keeps the place worked out here, so the start place must be set before
        // init().
        const int place = m_startPlace + i;
        auto b = makeNode<BagItemButton>();
        b->setContentSize({kCell, kCell});
        b->setPosition((i % kColumns) * kCell, (i / kColumns) * kCell);
        b->luaSetSelectorOnClicked([weak, place](int) {
            if (auto self = std::static_pointer_cast<BagNode>(weak.lock())) self->pressed(place);
        });
        addChild(b, 1, place);
        m_initBtn = b;
        if (auto h = m_onBtnInit) h();
    }
    m_initBtn.reset();
    return true;
}

void BagNode::pressed(int place) {
    // Stored first, so the handler already sees the new item through getCurSelectItem().
    m_selectedPlace = place;
    if (auto h = m_onBtn) h();
}

const BagItem* BagNode::getCurSelectItem() const {
    ItemProcessor* bag = ItemProcessor::getSingleton();
    // Tests whether a place was chosen, not its value: place 0 counts.
    return bag && m_selectedPlace ? bag->getItemByPlace(*m_selectedPlace) : nullptr;
}

std::optional<int> BagNode::getPointItemPlaceLua(double x, double y) const {
    const double lx = x - getPosition().x, ly = y - getPosition().y;
    if (lx < 0 || ly < 0) return std::nullopt;
    const int col = static_cast<int>(std::floor(lx / kCell)), row = static_cast<int>(std::floor(ly / kCell));
    // Without the column check, a point right of the grid would count as a cell in the next row.
    if (col >= kColumns || row * kColumns + col >= kPlaces) return std::nullopt;
    // With start place 25, a point 85 across and 45 down is column 2, row 1: place 32.
    return m_startPlace + row * kColumns + col;
}

const BagItem* BagNode::getPointItemLua(double x, double y) const {
    ItemProcessor* bag = ItemProcessor::getSingleton();
    const std::optional<int> place = getPointItemPlaceLua(x, y);
    return bag && place ? bag->getItemByPlace(*place) : nullptr;
}

ZUPoint BagNode::placeCentre(int place) const {
    const int i = place - m_startPlace;
    // The row is a whole-number division before the half is added: cell 7 has its centre 100
    // across and 60 down.
    return {getPosition().x + (i % kColumns + 0.5) * kCell, getPosition().y + (i / kColumns + 0.5) * kCell};
}
