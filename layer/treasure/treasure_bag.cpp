// The treasure bag (window 11001), the surplus sale and the treasure merchant of the treasure-making
// board.
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/window_parts.h"
#include "layer/treasure/bag_window.h"
#include "layer/treasure/treasure_board.h"

#include <algorithm>

namespace {

constexpr double kTitleFontSize = 15;

// Both ends of the range belong to it.
bool isTreasureScroll(uint32_t type) { return type >= kTreasureScrollFirst && type <= kTreasureScrollLast; }

}  // namespace

void TreasureBoard::onClickTreasureBag() {
    auto wnd = bag_window::openOrTake(m_bagScreen);
    if (!wnd) return;
    // The list is built anew on each click. Without the clearing, types that have left the bag
    // since the last click would stay listed.
    mTreasureBagInfo.clear();
    mTreasureTagToId.clear();
    if (const ItemProcessor* bag = ItemProcessor::getSingleton())
        for (size_t i = 0; i < bag->ItemSize(); ++i) {
            const BagItem* item = bag->getItemInfo(i);
            if (!item || !isTreasureScroll(item->getIdType())) continue;
            // Each type is listed once. Two stacks of one scroll give a single cell, with name and
            // icon from the first stack; the number held is asked separately in createBagNode.
            const bool listed = std::any_of(mTreasureBagInfo.begin(), mTreasureBagInfo.end(),
                                            [&](const BagItem& e) { return e.getIdType() == item->getIdType(); });
            if (!listed) mTreasureBagInfo.push_back(*item);
        }
    bag_window::fill(*wnd, L("str30108"), kTitleFontSize, bagPagesFor(mTreasureBagInfo.size()),
                     [this](double width, double height, int page) { return createBagFrame(width, height, page); },
                     on<&TreasureBoard::onClickTreasurBagClose>(), on<&TreasureBoard::onClickClearBag>());
}

NodePtr TreasureBoard::createBagFrame(double width, double height, int page) {
    return bag_window::newPage(width, height, page, [this](int cell) { return createBagNode(cell); });
}

NodePtr TreasureBoard::createBagNode(int cell) {
    // Cells count from 1, so cell 1 shows entry 0 and a cell past the last entry stays empty.
    // Testing for less than 1 comes first, because a negative number cast to size_t would become
    // huge.
    if (cell < 1 || static_cast<size_t>(cell) > mTreasureBagInfo.size()) return bag_window::newCell(cell, std::nullopt, {});
    const BagItem& item = mTreasureBagInfo[static_cast<size_t>(cell - 1)];
    mTreasureTagToId[cell] = item.getIdType();
    // Read when the cell is drawn, not when the list was built. At 0 the cell carries no number.
    const int64_t held = layered_board::bagCountOf(item.getIdType());
    bag_window::CellContent content{"item/" + std::to_string(item.getIconID()) + ".jpg",
                                    held > 0 ? std::optional<int64_t>(held) : std::nullopt, item.getName(), {}};
    return bag_window::newCell(cell, content, on<&TreasureBoard::onClickBagBtn>());
}

void TreasureBoard::onClickBagBtn(int tag) {
    auto it = mTreasureTagToId.find(tag);
    // Empty cells never enter the map, so a tag without an entry shows no tip.
    if (it != mTreasureTagToId.end()) showTip(it->second);
}

void TreasureBoard::onClickTreasurBagClose() {
    mTreasureBagInfo.clear();
    mTreasureTagToId.clear();
    m_bagScreen.close();
}

void TreasureBoard::onClickClearBag() {
    // Here a client equal to the version is refused too, while the merchant below accepts an equal
    // one. The two comparisons are not interchangeable.
    if (CLIENT_VERSION() <= kTreasureSaleVersion) {
        showMessage(L("str9236"));
        return;
    }
    Request(_MSG_ITEM, ITEMACT_SELL_TREASURE).send();
}

void TreasureBoard::openTreasureShop() {
    if (CLIENT_VERSION() < kTreasureMerchantVersion) {
        showMessage(L("str9236"));
        return;
    }
    Request(_MSG_SHOP, MSG_SHOP_SEND_GOODSINFO).u32(kTreasureMerchantGoods).u32(0).u32(0).send();
}
