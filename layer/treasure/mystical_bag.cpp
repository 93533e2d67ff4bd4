// The secret treasure's fragment bag (window 11008), its battle reports (popup 1500 of window 11007)
// and the new-report mark (260).
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/treasure/bag_window.h"
#include "layer/treasure/mystical.h"
#include "layer/treasure/treasure_board.h"

namespace {

constexpr const char* kNewReportImage = "hunter/new00865.png";
constexpr double kTitleFontSize = 15;
constexpr ZUSize kPopup{425, 95};
constexpr ZUSize kList{400, 72};
constexpr ZUSize kRow{395, 18};
// Four rows of 18 fill the list height of 72, so this count has to change together with
// kRow.height or kList.height.
constexpr int kRowsShown = 4;  // beyond these the list scrolls to its last row
constexpr double kRowFontSize = 10;
// Below the report popup: its panel, then the list.
constexpr TagPath kReportList{kReportPanelTag, kReportListTag};

}  // namespace

void MysticalBoard::onClickBag() {
    auto wnd = bag_window::openOrTake(m_bagScreen);
    if (!wnd) return;
    // Emptied before the rebuild so that a second click on the bag button does not add the same
    // fragments twice.
    m_MysticalBagInfo.clear();
    if (m_chipInfo)
        for (uint32_t layer = 1;; ++layer) {
            auto it = m_chipInfo->chip.find(layer);
            if (it == m_chipInfo->chip.end()) break;  // the list stops at the first layer without an entry
            // A layer with a count of zero is skipped but does not end the walk. With chips {1: 2,
            // 2: 0, 3: 5} the list holds layers 1 and 3, so the second cell shows layer 3: a
            // cell's index is a place in this list, not a layer.
            if (it->second != 0) m_MysticalBagInfo.push_back({kFragmentTypeBase + layer, it->second});
        }
    bag_window::fill(*wnd, L("str30168"), kTitleFontSize, bagPagesFor(m_MysticalBagInfo.size()),
                     [this](double width, double height, int page) { return createBagFrame(width, height, page); },
                     on<&MysticalBoard::onClickMysticalBagClose>(), on<&MysticalBoard::onClickClearBag>());
}

NodePtr MysticalBoard::createBagFrame(double width, double height, int page) {
    return bag_window::newPage(width, height, page, [this](int index) { return createBagNode(index); });
}

NodePtr MysticalBoard::createBagNode(int index) {
    const TableParser* tables = TableParser::getSingleton();
    // Indexes start at 1. Testing for less than 1 matters because index 0 would pass the size test
    // and then wrap around in index - 1. An index past the last entry gives an empty cell, which
    // fills up the last page.
    if (index < 1 || static_cast<size_t>(index) > m_MysticalBagInfo.size() || !tables)
        return bag_window::newCell(index, std::nullopt, {});
    const MysticalBagEntry& entry = m_MysticalBagInfo[static_cast<size_t>(index - 1)];
    const ItemInfoRecord* item = tables->getItemInfoByKey(entry.id);
    if (!item) return bag_window::newCell(index, std::nullopt, {});
    bag_window::CellContent content{"item/" + std::to_string(item->icon) + ".jpg", entry.num, item->name, getColorGreen()};
    return bag_window::newCell(index, content, on<&MysticalBoard::onClickBagBtn>());
}

void MysticalBoard::onClickBagBtn(int tag) {
    // The tag is read as the 1-based place in m_MysticalBagInfo, and it is checked again because
    // closing the bag empties that list.
    if (tag < 1 || static_cast<size_t>(tag) > m_MysticalBagInfo.size()) return;
    showTip(m_MysticalBagInfo[static_cast<size_t>(tag - 1)].id);
}

// Only sends the request; neither the chip counts nor the cells on screen change here.
void MysticalBoard::onClickClearBag() { Request(_MSG_MIBAO, ACTION_MIBAO_CHIP_SELL).send(); }

void MysticalBoard::onClickMysticalBagClose() {
    m_MysticalBagInfo.clear();
    m_bagScreen.close();
}

void MysticalBoard::onClickHistoryBtn() {
    // The flag is dropped before showHistoryStatus runs, since that method removes the mark only
    // when the flag is false.
    m_isNewHistory = false;
    showHistoryStatus();
    Request(_MSG_MIBAO, ACTION_REPORT_STEAL).send();
}

// Draws m_history into the popup. The popup is built on the first call and reused while it hangs
// on the window, so later calls only replace the rows.
void MysticalBoard::showHistory() {
    auto wnd = m_screen.window();
    if (!m_history || !wnd) return;
    auto popup = find<TipWindow>(wnd, kReportPopupTag);
    if (!popup) {
        popup = TipWindow::newWindow();
        popup->setContentSize({SX(kPopup.width), SY(kPopup.height)});
        popup->setAnchorPoint({0.5, 0});
        popup->setPosition(wnd->getContentSize().width / 2, SY(50));
        auto panel = newPanel(kReportPanelTag, kList.width + 10, kList.height + 10, ZUDragNode::EnumFrameTypeLine);
        panel->setAnchorPoint(ANCHOR_CENTER);
        panel->setPosition(popup->getContentSize().width / 2, popup->getContentSize().height / 2);
        auto list = ZUListBox::boxWithWidthHeight(SX(kList.width), SY(kList.height));
        list->setPosition(SX(5), SY(5));
        panel->addChild(list, 0, kReportListTag);
        popup->addChild(panel, 0, kReportPanelTag);
        popup->luaSetSelectorOnClose(on<&MysticalBoard::sendCloseHistoryMsg>());
        wnd->addChild(popup, 20, kReportPopupTag);
    }
    // Looked up by tag, not taken from the block above, so that a new popup and a reused one go
    // the same way.
    auto list = at<ZUListBox>(popup, kReportList);
    if (!list) return;
    list->removeAllItems();
    for (const stHistoryRecord& record : m_history->info) {
        auto row = ZUNode::node();
        row->setContentSize({SX(kRow.width), SY(kRow.height)});
        // A record without a text node still gets its empty row.
        if (auto text = getItemTextNode(historyText(record), 0, F(kRowFontSize))) {
            text->setAnchorPoint({0, 0.5});
            text->setPosition(0, row->getContentSize().height / 2);
            row->addChild(text);
        }
        list->addItem(row);
        // The count includes the row just added, so the fifth row is the first to move the list,
        // to an offset of 18 * 4 = 72 before scaling.
        if (list->itemCount() > kRowsShown) list->setOffset({0, SY(kRow.height * (list->itemCount() - 1))});
    }
}

// Brings the mark in line with m_isNewHistory and can be called repeatedly: a mark already there
// is kept, not stacked.
void MysticalBoard::showHistoryStatus() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    if (!m_isNewHistory) {
        wnd->removeChildByTag(kNewReportMarkTag);
        return;
    }
    if (wnd->getChildByTag(kNewReportMarkTag)) return;
    auto mark = NewImageNode(kNewReportImage);
    if (!mark) return;
    if (NodePtr button = find(wnd, kReportButtonTag)) {
        mark->setAnchorPoint(ANCHOR_CENTER);
        // Centred on the point at the button's position plus its size. Without the button the mark
        // is still added, at its default position.
        mark->setPosition(button->getPosition().x + button->getContentSize().width, button->getPosition().y + button->getContentSize().height);
    }
    wnd->addChild(mark, 5, kNewReportMarkTag);
}

void MysticalBoard::sendCloseHistoryMsg() { Request(_MSG_MIBAO, ACTION_MIBAO_REPORT_CLOSE_VIEW).send(false); }
