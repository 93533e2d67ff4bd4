/*
 * Builds the nodes of a two-sided window, finds them again by tag, turns the end of a drag into a
 * cell number and answers who a role number stands for. No node pointer is kept here: each lookup
 * starts from the Screen or table passed in and yields nothing when a node on the path is missing.
 * The bag panel has to be on the window before buildBag runs, and the grid has to be built before
 * a clear or a cell lookup can find its table. A drop goes through dropAt first, whose panel-space
 * point is what cellUnder expects. Role answers are read from the Hero singleton at every call.
 */
#include "layer/framework/ring_bag_frame.h"

#include "host/game/state.h"
#include "host/kit/hit_tests.h"
#include "host/sys/resources.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

#include <cmath>
#include <tuple>

namespace ring_bag_frame {

namespace {

constexpr ZUPoint kBoardAt{15, 35};
constexpr ZUPoint kBagPanelAt{250, 35};
constexpr ZUSize kPanelSize{220, 250};
constexpr const char* kPreviousImage = "img/new00048.png";
constexpr const char* kNextImage = "img/new00047.png";
constexpr double kPreviousX = 40, kArrowY = 285, kArrowEdge = 24;
constexpr const char* kSlotFrameImage = "img/new00254.png";
constexpr ZUSize kSlotFrameSize{44, 44};
constexpr ZUPoint kSlotImageAt{2, 2};
constexpr ZUSize kSlotImageSize{40, 40};
constexpr double kBand = 55;  // design units of a drop band over the bag

TagPath panelPath(const Bag& bag) { return TagPath{bag.panelTag}; }

}  // namespace

std::shared_ptr<ZUImage> addBoard(ZUNode& wnd, const char* image, int tag) {
    return addImageAt(wnd, image, tag, kBoardAt, kPanelSize);
}

std::shared_ptr<ZUDragNode> addBagPanel(ZUNode& wnd, int tag) {
    auto panel = ZUDragNode::node();
    panel->setFrameType(ZUDragNode::EnumFrameTypeLine);
    panel->setDragEnabled(false);
    panel->setPosition(SX(kBagPanelAt.x), SY(kBagPanelAt.y));
    panel->setContentSize({SX(kPanelSize.width), SY(kPanelSize.height)});
    wnd.addChild(panel, 1, tag);
    return panel;
}

void addRoleArrows(ZUNode& wnd, int previousTag, int nextTag, double nextX) {
    for (auto [tag, image, x] : {std::tuple{previousTag, kPreviousImage, kPreviousX}, std::tuple{nextTag, kNextImage, nextX}}) {
        auto arrow = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        arrow->setContentSize({SX(kArrowEdge), SY(kArrowEdge)});
        arrow->setPosition(SX(x), SY(kArrowY));
        // Without a picture the arrow is still added, so a lookup by its tag keeps finding it.
        if (const std::string path = RES(image); !path.empty()) arrow->setBackgroundImage(path);
        wnd.addChild(arrow, 1, tag);
    }
}

Slot addSlot(ZUNode& parent, int frameTag, ZUPoint at, const char* image, int imageTag) {
    Slot slot;
    slot.frame = addImageAt(parent, kSlotFrameImage, frameTag, at, kSlotFrameSize);
    // The image is a child of the frame, so its place is relative to the frame and it moves along
    // with it.
    if (slot.frame) slot.image = addImageAt(*slot.frame, image, imageTag, kSlotImageAt, kSlotImageSize);
    return slot;
}

void buildBag(const Screen& screen, const Bag& bag, const DragEndHandler& onDragEnd) {
    NodePtr panel = screen.at(panelPath(bag));
    if (!panel) return;
    bag_grid::build(*panel, bag.grid);
    // Must follow the build: the table is looked up by tag, and without it the clear does nothing.
    clearBag(screen, bag, onDragEnd);  // puts the empty drag nodes in
}

void clearBag(const Screen& screen, const Bag& bag, const DragEndHandler& onDragEnd) {
    if (auto table = bagTable(screen, bag)) bag_grid::clear(*table, bag.grid.buttonTag, bag.emptyDragTag, onDragEnd);
}

std::shared_ptr<ZUTable> bagTable(const Screen& screen, const Bag& bag) {
    return screen.at<ZUTable>(TagPath{bag.panelTag, bag.grid.boxTag, 0});
}

NodePtr emptyCellDrag(const ZUTable& table, int cell, const Bag& bag) {
    NodePtr node = table.getChildByTag(cell);
    NodePtr button = node ? node->getChildByTag(bag.grid.buttonTag) : nullptr;
    return button ? button->getChildByTag(bag.emptyDragTag) : nullptr;
}

// Nothing means the panel or backdrop was not found; a drop that merely misses the bag still
// returns its point. Only the backdrop's size counts: the area is laid from the panel's own
// origin, wherever the backdrop stands.
std::optional<Drop> dropAt(const Screen& screen, const Bag& bag, double x, double y) {
    NodePtr panel = screen.at(panelPath(bag));
    NodePtr backdrop = screen.at(TagPath{bag.backdropTag});
    if (!panel || !backdrop) return std::nullopt;
    const ZUPoint inPanel = panel->convertToNodeSpace({x, y});
    return Drop{inPanel, ZURectContainsPoint({{0, 0}, backdrop->getContentSize()}, inPanel)};
}

// Example with four rows and columns, in design units: (120, 60) gives c = 2 and r = 1, so row 3 -
// 1 = 2 and cell 4 * 2 + 2 = 10. At y 240, r is 4: a reach of 4 gives nothing, while a reach of 5
// or none gives the top row.
std::optional<int> cellUnder(ZUPoint p, std::optional<int> reach) {
    const double bandX = SX(kBand), bandY = SY(kBand);
    if (!(bandX > 0) || !(bandY > 0)) return std::nullopt;
    if (reach && (p.x < 0 || p.y < 0)) return std::nullopt;
    const double r = std::floor(p.y / bandY), c = std::floor(p.x / bandX);
    if (reach && (c >= *reach || r >= *reach)) return std::nullopt;  // off the grid
    constexpr int kLast = bag_grid::kRows - 1;
    // Rows count from the top, bands from the bottom.
    const int row = r <= 0 ? kLast : r >= kLast ? 0 : kLast - static_cast<int>(r);
    // Both ends are clamped while the value is still a double, so only a band strictly between
    // them is cast to int.
    const int column = c <= 0 ? 0 : c >= kLast ? kLast : static_cast<int>(c);
    return bag_grid::kColumns * row + column;
}

// The holder's size is read once, here, so it must be set before the call.
void addCentred(ZUNode& holder, const NodePtr& icon, int z, int tag) {
    icon->setAnchorPoint(ANCHOR_CENTER);
    icon->setPosition(holder.getContentSize().width / 2, holder.getContentSize().height / 2);
    holder.addChild(icon, z, tag);
}

std::shared_ptr<ZUButton> addTouchOver(ZUNode& icon, int tag, int z, ClickHandler onPress) {
    auto area = newTouchArea(0, 0, tag, std::move(onPress));
    area->setContentSize(icon.getContentSize());
    icon.addChild(area, z, tag);
    return area;
}

const PartnerInfo* partnerOf(int role) {
    const Hero* hero = Hero::getSingleton();
    if (!hero || role < 1 || role > hero->partnerSize()) return nullptr;
    return hero->getPartnerWithPos(role - 1);
}

// A role past the partner list also falls back to the hero's id, not to 0.
uint32_t ownerOf(int role) {
    const Hero* hero = Hero::getSingleton();
    if (const PartnerInfo* partner = partnerOf(role)) return partner->nID;
    return hero ? hero->getID() : 0;
}

// Asks partnerOf rather than ownerOf, whose fallback would make a role past the list match the
// hero's items.
bool wornBy(int role, const BagItem& item) {
    const Hero* hero = Hero::getSingleton();
    if (!hero) return false;
    if (role == 0) return item.getOwnerID() == hero->getID();
    const PartnerInfo* partner = partnerOf(role);
    return partner && item.getOwnerID() == partner->nID;
}

std::optional<std::string> roleName(int role) {
    const Hero* hero = Hero::getSingleton();
    if (!hero) return std::nullopt;
    if (role == 0) {
        const HeroInfo* info = hero->getHeroInfo();
        return info ? std::optional<std::string>(info->strName) : std::nullopt;
    }
    const PartnerInfo* partner = partnerOf(role);
    return partner ? std::optional<std::string>(partner->strName) : std::nullopt;
}

std::optional<int> previousRole(int role) { return role > 0 ? std::optional<int>(role - 1) : std::nullopt; }

// With two partners the roles are 0, 1 and 2: role 1 leads to 2, and role 2 to nothing.
std::optional<int> nextRole(int role) {
    const Hero* hero = Hero::getSingleton();
    if (!hero || role + 1 > hero->partnerSize()) return std::nullopt;
    return role + 1;
}

const BagItem* bagItem(std::optional<uint32_t> id) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return id && bag ? bag->getItem(*id) : nullptr;
}

}  // namespace ring_bag_frame
