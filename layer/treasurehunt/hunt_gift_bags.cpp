// The lamp gift bags of the hunt page: window 14033 lists the three bags of lamps, each bought
// with gold through the general mall's purchase.
#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/window_parts.h"
#include "layer/treasurehunt/hunt.h"

namespace {

// Row r shows entry r - 1, so the upper bound of the loop that builds the rows must stay equal to
// the number of entries here.
constexpr uint32_t BulbGiftBagID[] = {3461311114, 3461311115, 3461311116};
// Each row holds its icon under tag r and its buy button under r + 6: row 2 has tags 2 and 8. The
// step keeps the two ranges, 1 to 3 and 7 to 9, apart.
constexpr int kBagsPanelTag = 190, kBagsListTag = 192, kBuyTagStep = 6;
constexpr uint32_t kMallGoodsKind = 2;

}  // namespace

void TreasureHunt1Module::ShowBuldGiftBagWnd() { m_giftBags.open<&TreasureHunt1Module::initGiftBagWnd>(Screen::How::Popup); }

std::shared_ptr<ZUWindow> TreasureHunt1Module::initGiftBagWnd() {
    const TableParser* tables = TableParser::getSingleton();
    auto wnd = ZUWindow::window();
    wnd->setContentSize(AUTO_SIZE(200, 205));
    wnd->setTag(kGiftBagsWndTag);
    auto panel = newPanel(kBagsPanelTag, 200, 205, ZUDragNode::EnumFrameTypeLine);
    auto list = ZUListBox::boxWithWidthHeight(AUTO_W(190), AUTO_H(195));
    list->setPosition(AUTO_POS(5, 5));
    for (int r = 1; r <= 3; ++r) {
        const uint32_t type = BulbGiftBagID[r - 1];
        // A type that the tables don't know still gets its row, with no picture, an empty name and
        // a price of 0.
        const ItemInfoRecord* item = tables ? tables->getItemInfoByKey(type) : nullptr;
        auto row = newPanel(r, 190, 60, ZUDragNode::EnumFrameTypeRound);
        auto icon = ZUButton::button();
        icon->setBackgroundImage(RES("img/new00002.png"));
        icon->setContentSize(AUTO_SIZE(40, 40));
        icon->setPosition(AUTO_POS(5, 10));
        if (item) setTitleImageIfPresent(*icon, "item/" + std::to_string(item->icon) + ".jpg");
        // The type is captured by value, because the press comes after this loop's variables are
        // gone.
        icon->luaSetSelectorOnClicked([type](int) { showTip(type); });
        row->addChild(icon, 1, r);
        addLabel(*row, item ? item->name : std::string(), 11, 50, 35);
        addLabel(*row, L("str30124") + std::to_string(item ? item->emoney : 0), 10, 50, 15);
        auto buy = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        buy->setTitle(L("str0235"));
        buy->setContentSize(AUTO_SIZE(50, 26));
        buy->setPosition(AUTO_POS(135, 17));
        // One press sends the purchase at once, with no confirmation and no comparison with the
        // gold held.
        buy->luaSetSelectorOnClicked([type](int) { Request(_MSG_SHOP, MSG_SHOP_BUY).u16(kMallGoodsKind).u32(type).u32(1).send(); });
        row->addChild(buy, 1, r + kBuyTagStep);
        list->addItem(row);
    }
    panel->addChild(list, 0, kBagsListTag);
    wnd->addChild(panel, 0, kBagsPanelTag);
    return wnd;
}
