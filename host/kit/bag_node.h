// The host's bag view: a grid of item buttons, one per bag place from a first place on, built on a
// layout. Pressing a button selects its place; dragging one and dropping it reports the drop
// point, which the view resolves to the place (and item) under it.
#pragma once

#include "host/kit/node.h"

#include <functional>
#include <memory>
#include <optional>

struct BagItem;

// An item button of the bag view, tagged with its bag place.
class BagItemButton : public ZUButton {
public:
    // Gets the button's tag and the drop point, in screen points.
    using DragEndHandler = std::function<void(int tag, double x, double y)>;
    void luaSetSelectorOnDragEnd(DragEndHandler h) { m_onDragEnd = std::move(h); }
    // The player drags the button and lets go at the point: runs the drag-end handler.
    bool dragTo(double x, double y);

private:
    DragEndHandler m_onDragEnd;
};

class BagNode : public ZUNode {
public:
    static constexpr int kPlaces = 25;   // cells of the view
    static constexpr int kColumns = 5;
    static constexpr double kCell = 40;  // the edge of a cell, in points

    // `kind` picks the host's bag look; the stand-in has one.
    static std::shared_ptr<BagNode> bagNode(int kind);
    void luaSelectorOnBtnInit(std::function<void()> h) { m_onBtnInit = std::move(h); }
    void luaSelectorBtn(std::function<void()> h) { m_onBtn = std::move(h); }
    void setStartPlace(int place) { m_startPlace = place; }
    // Adds layout `layoutId` (a child under the layout's tag), then one item button per cell, each
    // handed to the button set-up handler while it is getCurInitBtn. False without the layout.
    bool init(int layoutId);
    std::shared_ptr<BagItemButton> getCurInitBtn() const { return m_initBtn.get(); }
    // The item of the place pressed last, while the bag holds one there.
    const BagItem* getCurSelectItem() const;
    // The place, and the item, under a screen point; nothing off the cells.
    std::optional<int> getPointItemPlaceLua(double x, double y) const;
    const BagItem* getPointItemLua(double x, double y) const;
    // Where the cell of a place lies, in screen points (its centre).
    ZUPoint placeCentre(int place) const;

private:
    void pressed(int place);
    int m_startPlace = 0;
    std::optional<int> m_selectedPlace;
    NodeRef<BagItemButton> m_initBtn;
    std::function<void()> m_onBtnInit, m_onBtn;
};
