/*
 * Runs a window where the player picks fate grids for one target to swallow and sends the picks as
 * one request. A refresh reads the bag into m_EatBagInfo and draws cell k from entry k - 1. A tap
 * goes back from the cell's tag to that entry and toggles it in m_EatBagStatus, by cell number,
 * and in m_EatBagChoice, by item id in order of choice. The swallow button asks first, and a yes
 * builds the request from m_EatBagChoice. refreshWnd does nothing until the window is open.
 */
#include "layer/fategrid/hunter_batch_swallow.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/fategrid/hunter_common.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"

#include <algorithm>

LAYER_MODULE(Hunter6);

namespace {

constexpr const char* kEmptyImage = "img/new00002.png";
constexpr const char* kSelectedImage = "img/new00003.png";
constexpr int kColumns = 4;
constexpr double kColumnStep = 50, kRowStep = 55, kCellEdge = 44;
constexpr ZUSize kWindowSize{250, 315};
constexpr ZUSize kAreaSize{225, 210};

constexpr TagPath kArea{"1-2"};

// Looks an id up at the moment of use. The window's state keeps ids instead of pointers, so an
// item that leaves the bag between a tap and the request comes back as null; an empty id or a
// missing bag gives null too.
const BagItem* held(std::optional<uint32_t> id) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return bag && id ? bag->getItem(*id) : nullptr;
}

}  // namespace

NodePtr Hunter6::cellArea() const { return m_screen.at(kArea); }

void Hunter6::initControl() { m_screen.open<&Hunter6::buildWnd, &Hunter6::releaseControl>(Screen::How::Frameless); }

std::shared_ptr<ZUWindow> Hunter6::buildWnd() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kHunterEatWndTag);
    wnd->setContentSize({SX(kWindowSize.width), SY(kWindowSize.height)});
    wnd->setAnchorPoint(ANCHOR_CENTER);
    wnd->setPosition(getScreenWidth() / 2.0, getScreenHeight() / 2.0);

    auto panel = ZUDragNode::node();
    panel->setFrameType(ZUDragNode::EnumFrameTypeRound);
    panel->setDragEnabled(false);
    panel->setContentSize(wnd->getContentSize());
    wnd->addChild(panel, 0, kHunterEatPanelTag);
    auto close = newCloseButton(kHunterEatCloseTag, on<&Hunter6::onClickEatWndClose>());
    close->setContentSize({SX(30), SY(30)});
    close->setAnchorPoint(ANCHOR_RIGHT_TOP);
    close->setPosition(panel->getContentSize().width, panel->getContentSize().height);
    panel->addChild(close, 2, kHunterEatCloseTag);
    auto title = addLabel(*panel, L("str30162"), 15, kWindowSize.width / 2, kWindowSize.height - 20, color_orange);
    title->setAnchorPoint(ANCHOR_CENTER);

    auto area = ZUDragNode::node();
    area->setFrameVisibled(false);
    area->setDragEnabled(false);
    area->setContentSize({SX(kAreaSize.width), SY(kAreaSize.height)});
    area->setPosition(SX(12.5), SY(55));
    panel->addChild(area, 1, kHunterEatAreaTag);
    const std::string empty = RES(kEmptyImage);
    for (int k = 1; k <= kHunterEatCells; ++k) {
        auto cell = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        cell->setContentSize({SX(kCellEdge), SY(kCellEdge)});
        const int row = (k - 1) / kColumns, column = (k - 1) % kColumns;
        // Cells count from the top left while y grows upward: cell 6 is row 1, column 1, so x is 3
        // + 50 = 53 and y is 210 - 44 - 3 - 55 = 108.
        cell->setPosition(SX(3 + column * kColumnStep), SY(kAreaSize.height - kCellEdge - 3 - row * kRowStep));
        if (!empty.empty()) {
            cell->setBackgroundImage(empty);
            cell->setTitleImage(empty);
        }
        cell->luaSetSelectorOnClicked(on<&Hunter6::onClickBagNode>());
        area->addChild(cell, 0, kHunterEatCellBase + k);
    }
    addLabel(*panel, L("str30163"), 12, 12, 20, color_orange);
    auto eat = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    eat->setContentSize({SX(55), SY(30)});
    eat->setAnchorPoint(ANCHOR_RIGHT_BOTTOM);
    eat->setPosition(panel->getContentSize().width - SX(10), SY(10));
    eat->setTitle(L("str30161"));
    eat->setTitleColor(color_white);
    eat->setTitleFontSize(F(13));
    eat->luaSetSelectorOnClicked(on<&Hunter6::onClickEatBtn>());
    panel->addChild(eat, 1);
    return wnd;
}

void Hunter6::releaseControl() {
    m_EatBagInfo.clear();
    m_EatBagStatus.clear();
    m_EatBagChoice.clear();
    m_Item.reset();
}

void Hunter6::statusInit() {
    const std::string empty = RES(kEmptyImage);
    if (NodePtr area = cellArea())
        for (int k = 1; k <= kHunterEatCells; ++k)
            if (auto cell = find<ZUButton>(area, kHunterEatCellBase + k)) {
                cell->setTitleImage(empty);
                cell->setBackgroundImage(empty);
            }
    m_EatBagStatus.clear();
    m_EatBagChoice.clear();
}

// An empty target redraws for the one already in m_Item. A redraw drops the selection, because the
// cell numbers in m_EatBagStatus may stand for other items once the list is rebuilt.
void Hunter6::refreshWnd(std::optional<uint32_t> target) {
    NodePtr area = cellArea();
    if (!area) return;
    if (target) m_Item = target;
    // A non-null result also proves that m_Item has a value and that the bag exists; the loop
    // below dereferences both without testing them again.
    if (!held(m_Item)) return;
    statusInit();
    m_EatBagInfo.clear();
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    for (size_t n = 0; n < bag->ItemSize(); ++n) {
        const BagItem* item = bag->getItemInfo(n);
        if (!item || item->getID() == *m_Item) continue;
        // Candidates keep the bag's order and are all stored, even those past the sixteenth, which
        // get no cell.
        if (item->getPlace() >= HUNT_GRID_BEGINPLACE && item->getPlace() <= HUNT_GRID_ENDPLACE) m_EatBagInfo.push_back(item->getID());
    }
    const std::string empty = RES(kEmptyImage);
    for (int k = 1; k <= kHunterEatCells; ++k) {
        auto cell = find<ZUButton>(area, kHunterEatCellBase + k);
        if (!cell) continue;
        // The level and name labels are children of the cell; without this they would pile up at
        // each refresh, and an emptied cell would keep its old ones.
        cell->removeAllChildrenWithCleanup();
        const BagItem* item = k <= static_cast<int>(m_EatBagInfo.size()) ? held(m_EatBagInfo[static_cast<size_t>(k - 1)]) : nullptr;
        if (!item) {
            cell->setTitleImage(empty);
            continue;
        }
        cell->setTitleImage(hunterIconPath(item->getIconID()));
        addHunterLevelLabel(*cell, cell->getContentSize(), item->getData().dwData2);
        addHunterNameLabel(*cell, cell->getContentSize(), *item);
    }
}

bool Hunter6::levCheck(std::optional<uint32_t> target, std::optional<uint32_t> candidate) {
    const BagItem* a = held(target);
    const BagItem* b = held(candidate);
    if (!a || !b) return false;
    const int q1 = qualityOf(a->getIdType()), q2 = qualityOf(b->getIdType());
    // Digit 0 is the highest rank but the smallest number, so q1 >= q2 alone would let 6 take 0;
    // this test stops that first. After it, 6 takes 5 but refuses 7, 3 takes 4 because digits up
    // to 4 are open to any target, and 0 takes 9.
    if (q2 == 0 && q1 != 0) return false;
    return q1 >= q2 || q2 <= 4 || q1 == 0;
}

void Hunter6::onClickBagNode(int tag) {
    const int k = tag - kHunterEatCellBase;
    // The list can be longer or shorter than the grid, so both limits are checked: with 3
    // candidates a tap on cell 4 ends here, before index 3 is read.
    if (k < 1 || k > kHunterEatCells || k > static_cast<int>(m_EatBagInfo.size()) || !m_Item) return;
    const uint32_t candidate = m_EatBagInfo[static_cast<size_t>(k - 1)];
    if (!levCheck(m_Item, candidate)) {
        showMessage(L("str30164"));
        return;
    }
    NodePtr area = cellArea();
    auto cell = find<ZUButton>(area, tag);
    if (!cell) return;
    if (m_EatBagStatus[k]) {
        m_EatBagStatus[k] = false;
        cell->setBackgroundImage(RES(kEmptyImage));
        // Removing the id keeps the others in order, and choosing it again appends it: 3, 2
        // becomes 2 and then 2, 3.
        m_EatBagChoice.erase(std::remove(m_EatBagChoice.begin(), m_EatBagChoice.end(), candidate), m_EatBagChoice.end());
    } else {
        m_EatBagStatus[k] = true;
        cell->setBackgroundImage(RES(kSelectedImage));
        if (std::find(m_EatBagChoice.begin(), m_EatBagChoice.end(), candidate) == m_EatBagChoice.end())
            m_EatBagChoice.push_back(candidate);
    }
}

void Hunter6::onClickEatBtn() {
    const BagItem* target = held(m_Item);
    if (!target || m_EatBagChoice.empty()) return;
    bool god = false;
    for (uint32_t id : m_EatBagChoice)
        if (const BagItem* item = held(id); item && isGodHunterOfWear(item->getIdType())) god = true;
    luashowConfirmationWindow(formatTextKey(god ? "str3317" : "str30165", target->getName()), WIN_YES_NO, on<&Hunter6::onClickEatChoice>());
}

void Hunter6::onClickEatChoice(int button) {
    if (button == 1) sendEatBtnMsg();
}

// The state is checked again because the bag may have changed while the question was open. The
// selection is not cleared here; it stays until the next refresh or the close.
void Hunter6::sendEatBtnMsg() {
    if (!held(m_Item) || m_EatBagChoice.empty()) return;
    // Collected before writing, because the count goes ahead of the pairs and must match them: two
    // chosen with one gone gives a count of 1 and one pair.
    std::vector<const BagItem*> records;
    for (uint32_t id : m_EatBagChoice)
        if (const BagItem* item = held(id)) records.push_back(item);
    Request request(_MSG_HUNTER, ACTION_HUNT_BATCH_SWALLOW);
    request.u32(*m_Item).u32(static_cast<uint32_t>(records.size()));
    for (const BagItem* item : records) request.u32(item->getID()).u32(static_cast<uint32_t>(item->getPostion()));
    request.send();
}

void Hunter6::onClickEatWndClose() { m_screen.close(); }
