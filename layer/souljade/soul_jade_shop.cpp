/*
 * Runs a two-tab shop window: tab 0 exchanges soul jades for a currency, tab 1 breaks up jades
 * from the bag to earn it. SoulJade1 owns the window and the balance, while SoulJade2, SoulJade4
 * and SoulJade3 build the panel of tab 0, the panel of tab 1 and a single cell. Opening comes
 * first, then the pages get their panels, then grids of 24 disabled cells, and filling a cell
 * enables its button and puts the item's type or id in the button's tag. The click handlers get
 * only that tag. Filling tab 1 also requests the balance, which refreshMoney stores when the reply
 * comes.
 */
#include "layer/souljade/soul_jade_shop.h"

#include "host/game/bag.h"
#include "host/game/bits.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/kit/quality.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/forms.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/souljade/soul_jade_parts.h"
#include "layer/souljade/soul_jade_replies.h"
#include "layer/souljade/souljade.h"

LAYER_MODULE(SoulJade1);

namespace {

// Callbacks look the module up through this at the time they run instead of holding a pointer, and
// do nothing when it is null.
SoulJade1* module() { return layerModule<SoulJade1>(); }

constexpr int kTabsTag = 2, kIconTag = 1, kMoneyTag = 3, kPanelTag = 1;
// A table is 2 rows of 6 cells, so the two tables show at most 24 entries. kGoodsRows is how many
// goods indexes are scanned, not how many can be shown.
constexpr int kCellsPerTable = 12, kTables = 2, kGoodsRows = 48;
constexpr uint32_t kPreciousBit = 64;

constexpr TagPath kTabs{"2"};
constexpr TagPath kBalance{"3"};
// Below a tab's page node: the exchange grid box, the decompose grid frame and box, the page label.
constexpr TagPath kExchangeBox{"1-20-1"};
// The paths follow the tags the builders set: panel 1 below the page, then frame 20 from SoulJade2
// or frame 1 from SoulJade4, then box 1. Changing a tag in a builder without its path makes the
// lookup return nothing, with no compile error.
constexpr TagPath kDecomposeFrame{"1-1"};
constexpr TagPath kDecomposeBox{"1-1-1"};
// One path serves both tabs, because newTabPanel gives the plate and its label the fixed tags 23
// and 25.
constexpr TagPath kPageLabel{"1-23-25"};
// Below a tab's panel, the page label; below a cell's panel, its divine-jade icon and its price.
constexpr TagPath kPanelPageLabel{"23-25"};
constexpr TagPath kCellJadeIcon{"2-4"};
constexpr TagPath kCellPrice{"2-5"};

struct GoodName {
    uint32_t type;
    const char* key;
};
// Read by onBuyBtnClick for the confirmation text. A type that has no row here still can be
// bought, but its name is left empty in the question.
constexpr GoodName kGoodNames[] = {
    {1902000000, "str3208"}, {1902000001, "str3209"}, {1902000002, "str3210"}, {1902000003, "str3211"},
    {1902000004, "str3212"}, {1902000005, "str3213"}, {1903000000, "str3214"}, {1903000001, "str3215"},
    {1903000002, "str3216"}, {1903000003, "str3217"}, {1903000004, "str3218"}, {1903000005, "str3219"},
    {1910000010, "str3417"}, {1910000011, "str3418"}, {1910000012, "str3419"}, {1910000013, "str3420"},
    {1910000014, "str3421"}, {1910000015, "str3422"},
};

const char* goodColour(uint32_t t) {
    if (t < ADVANCED_SOULJADE) return "*4";
    if (t < ORANGE_SOULJADE_BASE) return "*7";
    return "*6";
}

// A panel of one of the shop's layouts: a full-window panel without a border holding the grid
// frame and the bottom strip (hint box, Previous, page plate and label, Next).
std::shared_ptr<ZUDragNode> newTabPanel(int frameTag, int hintTag, int previousTag, int nextTag) {
    // The frame, hint and button tags come from the caller because the two tabs number them
    // differently.
    auto panel = newPanel(101, 480, 290, ZUDragNode::EnumFrameTypeNone);
    auto frame = newPanel(frameTag, 450, 220, ZUDragNode::EnumFrameTypeLine);
    frame->setPosition(SX(15), SY(50));
    panel->addChild(frame, 0, frameTag);
    auto hint = ZUTextBox::boxWithWidthHeight(SX(220), SY(36));
    hint->setPosition(SX(15), SY(8));
    panel->addChild(hint, 0, hintTag);
    // A picture that does not resolve leaves the button without a background, but it is still
    // added under its tag so that addSoulJadeShopNode can bind it.
    for (auto [tag, image, x] : {std::tuple{previousTag, "img/new00048.png", 270.0}, std::tuple{nextTag, "img/new00047.png", 420.0}}) {
        auto b = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        if (const std::string p = RES(image); !p.empty()) b->setBackgroundImage(p);
        b->setContentSize({SX(28), SY(28)});
        b->setPosition(SX(x), SY(12));
        panel->addChild(b, 1, tag);
    }
    // The plate fills the gap between the buttons: Previous ends at 270 + 28 = 298, the plate runs
    // from 313 to 403 and Next starts at 420. The label sits at 45, 12, the middle of the 90 by 24
    // plate.
    if (auto plate = NewImageNode("img/new00253.png")) {
        plate->setContentSize({SX(90), SY(24)});
        plate->setPosition(SX(313), SY(14));
        auto label = newLabel("", 12);
        label->setColor(color_white);
        label->setAnchorPoint(ANCHOR_CENTER);
        label->setPosition(SX(45), SY(12));
        plate->addChild(label, 0, 25);
        panel->addChild(plate, 0, 23);
    }
    return panel;
}

}  // namespace

// The three layout builders keep their last built controls, as the shop reads the decompose
// panel's grid frame back.
class SoulJade2 : public Module {
public:
    void load() override {}
    // The frame has tag 20 and the hint box tag 1 here, while in SoulJade4 the frame has tag 1 and
    // the hint box tag 2.
    std::shared_ptr<ZUDragNode> initControl() {
        auto panel = newTabPanel(20, 1, 5, 4);
        m_dragnode = panel->getChildByTag(20);
        m_pTextBox = panel->getChildByTag(1);
        return panel;
    }
    void releaseControl() {
        m_dragnode.reset();
        m_pTextBox.reset();
    }
    NodeRef<ZUNode> m_dragnode, m_pLabel, m_pTextBox;
};
LAYER_MODULE(SoulJade2);

class SoulJade4 : public Module {
public:
    void load() override {}
    // SoulJade1_addSellItemToShop reads m_pDragNode to find the grid, so this has to run before
    // it.
    std::shared_ptr<ZUDragNode> initControl() {
        auto panel = newTabPanel(1, 2, 50, 40);
        m_pDragNode = panel->getChildByTag(1);
        m_pTextBox = panel->getChildByTag(2);
        return panel;
    }
    void releaseControl() {
        m_pDragNode.reset();
        m_pTextBox.reset();
    }
    NodeRef<ZUNode> m_pDragNode, m_pTextBox, m_pLabel;
};
LAYER_MODULE(SoulJade4);

class SoulJade3 : public Module {
public:
    void load() override {}
    // Called once for every cell, so m_img4 ends up naming the icon of a later cell and not of a
    // given one. To reach the icon of one cell, use kCellJadeIcon on its panel.
    std::shared_ptr<ZUDragNode> initControl() {
        auto panel = newPanel(102, 60, 95, ZUDragNode::EnumFrameTypeNone);
        if (auto frame = NewImageNode("img/new00002.png")) {
            frame->setContentSize({SX(44), SY(44)});
            frame->setPosition(SX(8), SY(48));
            panel->addChild(frame, 0, 1);
        }
        // The jade icon and the price label are children of this plate, so without its picture the
        // cell has neither.
        if (auto plate = NewImageNode("img/new00253.png")) {
            plate->setContentSize({SX(56), SY(16)});
            plate->setPosition(SX(2), SY(30));
            if (auto icon = NewImageNode("jade/new00791.png")) {
                icon->setPosition(0, 0);
                plate->addChild(icon, 0, 4);
                m_img4 = icon;
            }
            auto price = newLabel("", 11);
            price->setColor(color_white);
            price->setAnchorPoint({0.5, 0});
            price->setPosition(SX(28), 0);
            plate->addChild(price, 1, 5);
            panel->addChild(plate, 0, 2);
        }
        // The button starts under tag 3. Filling the cell adds it again under an item type or id,
        // after which a lookup by 3 no longer finds it.
        auto action = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        action->setContentSize({SX(48), SY(28)});
        action->setPosition(SX(6), 0);
        if (const std::string p = RES("img/new00236.png"); !p.empty()) action->setTitleImage(p);
        // An empty cell keeps this background; a filled one gets img/new00244.png in its place.
        if (const std::string p = RES("img/new00245.png"); !p.empty()) action->setBackgroundImage(p);
        if (const std::string p = RES("img/new00244.png"); !p.empty()) action->setSelectedImage(p);
        panel->addChild(action, 1, 3);
        return panel;
    }
    void releaseControl() { m_img4.reset(); }
    NodeRef<ZUNode> m_img4;
};
LAYER_MODULE(SoulJade3);

// Prices rise with the distance from the base of the family: a type 3 above the intermediate base
// costs (3 + 1) * 10 = 40, and 3 above the advanced base (3 + 1) * 50 = 200. The orange base
// itself has no price, so the result is empty and nothing can be bought.
std::optional<int64_t> soulJadeGoodPrice(uint32_t t) {
    if (t < ADVANCED_SOULJADE) return (static_cast<int64_t>(t % INTERMEDIATE_SOULJADE) + 1) * 10;
    if (t < ORANGE_SOULJADE_BASE) return (static_cast<int64_t>(t % ADVANCED_SOULJADE) + 1) * 50;
    // Above the orange base there are two flat prices: 1910000012 still costs 5000, 1910000013
    // costs 9999.
    if (t > ORANGE_SOULJADE_BASE) return t > 1910000012u ? 9999 : 5000;
    return std::nullopt;
}

void SoulJade1_showSoulJadeShopWnd() {
    if (auto* m = module()) m->SoulJade1_showSoulJadeShopWnd();
}
// The balance is stored only when the label exists, so a reply that arrives while the window is
// shut changes nothing. A null module also gives a null label, which is why m needs no check of
// its own.
void SoulJade1_refreshMoney(const tMsg_Info2* record) {
    auto* m = module();
    auto label = m ? m->m_screen.at<ZULabel>(kBalance) : nullptr;
    if (!label || !record) return;
    m->SoulJade1_jadeMoney = record->dwData;
    label->setString(std::to_string(record->dwData));
}
void SoulJade1_selectPage(int index) {
    auto* m = module();
    if (auto tabs = m ? m->m_screen.at<ZUMultiPage>(kTabs) : nullptr) tabs->selectPageWithIndex(index);
}
void SoulJade1_addSellItemToShop() {
    if (auto* m = module()) m->SoulJade1_addSellItemToShop();
}
// Gives the last balance a reply brought while the window was open, and 0 without the module. It
// sends no request.
int64_t SoulJade1_sendJadeNum() {
    auto* m = module();
    return m ? m->SoulJade1_jadeMoney : 0;
}

void SoulJade1::load() {
    if (Host* host = Host::current()) {
        // The leading :: is needed: inside this member the bare name SoulJade1_addSellItemToShop
        // would find the member function, which a lambda without this cannot call.
        host->registerEntry("SoulJade1_addSellItemToShop", [] { ::SoulJade1_addSellItemToShop(); });
        host->registerEntry("SoulJade1_sendJadeNum", [] { ::SoulJade1_sendJadeNum(); });
    }
}

// Builds the shell only: two empty pages, the currency icon and a blank balance label.
// addSoulJadeShopNode fills the pages afterwards, and the label stays blank until a balance reply
// arrives.
std::shared_ptr<ZUWindow> SoulJade1::initControl() {
    auto wnd = newSoulJadeWindow(kSoulJadeShopTag, "jade/new00753.png");
    auto tabs = ZUMultiPage::pageWithType(1);
    tabs->setContentSize({SX(480), SY(320)});
    for (int i = 0; i < 2; ++i) {
        auto page = ZUNode::node();
        page->setContentSize({SX(480), SY(290)});
        tabs->addPage(page);
        tabs->setTitleAtPage(i, RES(i == 0 ? "jade/new00754.png" : "jade/new00755.png"));
    }
    wnd->addChild(tabs, 0, kTabsTag);
    if (auto icon = NewImageNode("jade/new00791.png")) {
        icon->setPosition(SX(380), SY(296));
        wnd->addChild(icon, 1, kIconTag);
    }
    auto money = newLabel("", 12);
    money->setColor(color_white);
    money->setPosition(SX(400), SY(300));
    wnd->addChild(money, 1, kMoneyTag);
    return wnd;
}

void SoulJade1::releaseControl() { wndClose(); }

void SoulJade1::SoulJade1_showSoulJadeShopWnd() {
    // When open answers false, nothing below runs and the pages are left as they are.
    if (!m_screen.open<&SoulJade1::initControl, &SoulJade1::releaseControl>()) return;
    NodePtr icon = m_screen.find(TagPath{kIconTag});  // none when its picture does not resolve
    // Has to follow open, because it finds the tabs through m_screen.
    addSoulJadeShopNode();
    if (icon) icon->setScale(0.5);
}

// A page that already has a child under kPanelTag is skipped, so a second call does not stack
// another panel on it.
void SoulJade1::addSoulJadeShopNode() {
    auto tabs = m_screen.at<ZUMultiPage>(kTabs);
    if (!tabs) return;
    tabs->luaSetSelectorOnPageSelected([](int, int) {});
    auto hint = [](const NodePtr& panel, int tag) {
        if (auto box = at<ZUTextBox>(panel, tag)) {
            box->setParserDelegate(TextParser::getSingleton());
            box->setText(L("str3092"));
        }
    };
    // The tab and the direction are captured by value, since this function has long returned when
    // a click comes.
    auto bind = [](const NodePtr& panel, int tag, int page, bool next) {
        if (auto b = at<ZUButton>(panel, tag))
            b->luaSetSelectorOnClicked([page, next](int) {
                if (auto* m = module()) m->onClickPage(page, next);
            });
    };
    auto label = [](const NodePtr& panel) {
        // The label stands on the page plate, left out when its picture does not resolve.
        if (auto l = find<ZULabel>(panel, kPanelPageLabel)) l->setString("1/2");
    };
    if (NodePtr page = tabs->getPageWithIndex(0); page && !page->getChildByTag(kPanelTag)) {
        if (auto* layout = layerModule<SoulJade2>()) {
            auto panel = layout->initControl();
            // The panel must hang on the page before the grid is filled: addConversionItemToShop
            // finds the box by a path that starts at the page.
            page->addChild(panel, 0, kPanelTag);
            creatSoulJadeShopBag(at(panel, 20), 0);
            addConversionItemToShop();
            bind(panel, 5, 0, false);
            bind(panel, 4, 0, true);
            hint(panel, 1);
            label(panel);
        }
    }
    if (NodePtr page = tabs->getPageWithIndex(1); page && !page->getChildByTag(kPanelTag)) {
        if (auto* layout = layerModule<SoulJade4>()) {
            auto panel = layout->initControl();
            page->addChild(panel, 0, kPanelTag);
            // No separate grid call is needed on this tab, because this builds the grid as well as
            // filling it. It is also the call that asks for the balance when the shop opens.
            SoulJade1_addSellItemToShop();
            bind(panel, 50, 1, false);
            bind(panel, 40, 1, true);
            hint(panel, 2);
            label(panel);
        }
    }
}

// Replaces whatever the frame holds with a fresh box of empty cells, so it can be called again to
// redraw. look 1 gives the buttons the title picture of the decompose tab; other values keep the
// one SoulJade3 set.
void SoulJade1::creatSoulJadeShopBag(const NodePtr& frame, int look) {
    if (!frame) return;
    frame->removeAllChildrenWithCleanup();
    // The size is that of one table: 6 columns of 70 make 420 and 2 rows of 110 make 220.
    auto box = ZUTableBox::boxWithWidthHeight(SX(420), SY(220));
    box->setAnchorPoint(ANCHOR_CENTER);
    box->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    // The fixed texts here and below hold only while the box has two tables; a change to kTables
    // has to change them too.
    box->luaSetSelectorOnScrollToPrevious([] {
        if (auto* m = module()) m->setPageLabel("1/2");
    });
    box->luaSetSelectorOnScrollToNext([] {
        if (auto* m = module()) m->setPageLabel("2/2");
    });
    frame->addChild(box, 0, 1);
    auto* cellLayout = layerModule<SoulJade3>();
    for (int t = 0; t < kTables; ++t) {
        auto table = ZUTable::tableWithRowsAndColumns(2, 6);
        box->addTable(table);
        for (int c = 0; c < 6; ++c) table->setNodeWidthForColumn(c, SX(70));
        for (int r = 0; r < 2; ++r) table->setNodeHeightForRow(r, SX(110));
        table->reflashData();
        // Cells are looked up by tags 0 to 11. Without the SoulJade3 module the tables are still
        // added, but their cells stay empty.
        for (int k = 0; k < kCellsPerTable && cellLayout; ++k) {
            NodePtr cell = table->getChildByTag(k);
            if (!cell) continue;
            auto panel = cellLayout->initControl();
            panel->setAnchorPoint(ANCHOR_CENTER);
            panel->setPosition(cell->getContentSize().width / 2, cell->getContentSize().height / 2);
            if (auto action = at<ZUButton>(panel, 3)) {
                // Touch stays off until an item is placed, so an empty cell cannot start a
                // purchase. The decompose tab swaps the handler set below for its own when it
                // fills the cell.
                action->setIsTouchEnabled(false);
                action->luaSetSelectorOnClicked(on<&SoulJade1::onBuyBtnClick>());
                if (look == 1)
                    if (const std::string p = RES("img/new00240.png"); !p.empty()) action->setTitleImage(p);
            }
            if (NodePtr icon = find(panel, kCellJadeIcon)) icon->setScale(0.5);  // left out without its picture
            cell->addChild(panel, 0, 1);
        }
    }
}

namespace {

// The cell panel of entry n (1-24) of a grid box; null past the last cell.
NodePtr cellPanelOf(const std::shared_ptr<ZUTableBox>& box, int n) {
    // Entries count from 1 while cell tags count from 0. Entry 12 is tag 11 of table 0, entry 13
    // is (13 - 1) % 12 = tag 0 of table 1, and entry 25 gives null.
    if (n > kCellsPerTable * kTables) return nullptr;
    auto table = box ? box->getTable(n <= kCellsPerTable ? 0 : 1) : nullptr;
    return find(table, TagPath{(n - 1) % kCellsPerTable, 1});
}

}  // namespace

void SoulJade1::addConversionItemToShop() {
    auto tabs = m_screen.at<ZUMultiPage>(kTabs);
    NodePtr page = tabs ? tabs->getPageWithIndex(0) : nullptr;
    auto box = at<ZUTableBox>(page, kExchangeBox);
    const TableParser* tables = TableParser::getSingleton();
    if (!box || !box->getTable(0) || !tables) return;
    // Counts matching goods, not indexes, so the cells fill without gaps: if only rows 1 and 4
    // match, they take cells 1 and 2.
    int n = 0;
    for (uint32_t index = 1; index <= kGoodsRows; ++index) {
        const SpecialGoodsRecord* good = tables->getSpecialGoods(index);
        if (!good || good->type != kSoulJadeGoodsType) continue;
        ++n;
        // Checked once, at entry 13, the first one that needs the second table.
        if (n == kCellsPerTable + 1 && !box->getTable(1)) return;
        NodePtr panel = cellPanelOf(box, n);
        // Entries past 24 end here, as cellPanelOf returns null for them; the scan runs on but
        // places nothing.
        if (!panel) continue;
        const ItemInfoRecord* info = tables->getItemInfoByKey(good->itemtype_id);
        NodePtr frame = find(panel, 1);  // left out when its picture does not resolve
        // Without a usable item record only the picture is left out; the price and the button
        // below are still set up.
        if (info && info->id != 0 && frame) {
            std::string path = RES("item/" + std::to_string(info->icon) + ".jpg");
            if (path.empty()) path = RES("img/ItemTemp.png");
            if (!path.empty()) {
                auto image = ZUImage::imageWithFile(path);
                image->setContentSize({SX(ITEMICON_SIZE), SY(ITEMICON_SIZE)});
                image->setAnchorPoint(ANCHOR_CENTER);
                image->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
                // A negative mark means no quality frame, while 0 is a mark like the others.
                if (const int mark = soulJadeQualityMark(good->itemtype_id); mark >= 0)
                    if (auto q = getQualityNode(mark)) {
                        q->setAnchorPoint(ANCHOR_CENTER);
                        q->setPosition(image->getContentSize().width / 2, image->getContentSize().height / 2);
                        image->addChild(q);
                    }
                const uint32_t type = good->itemtype_id;
                // The touch area is created with no size and then takes that of the picture it
                // covers.
                auto tap = newTouchArea(0, 0, 0, [type](int) { showTip(type); });
                tap->setContentSize(image->getContentSize());
                image->addChild(tap, 1);
                frame->addChild(image);
            }
        }
        // This shows the cost from the goods record, whereas onBuyBtnClick checks the balance
        // against soulJadeGoodPrice. A price change has to be made in both places.
        if (auto price = find<ZULabel>(panel, kCellPrice)) price->setString(std::to_string(good->cost));
        if (auto action = at<ZUButton>(panel, 3))
            if (const std::string p = RES("img/new00244.png"); !p.empty()) {
                // The tag is how onBuyBtnClick learns what was tapped. The largest named type,
                // 1910000015, still fits a signed 32-bit int, whose limit is 2147483647.
                action->setTag(static_cast<int>(good->itemtype_id));
                // The local shared pointer keeps the button alive between its removal and its
                // return under the new tag.
                panel->removeChild(action);
                panel->addChild(action, 1, static_cast<int>(good->itemtype_id));
                action->setBackgroundImage(p);
                action->luaSetSelectorOnClicked(on<&SoulJade1::onBuyBtnClick>());
                action->setIsTouchEnabled(true);
            }
    }
}

// Redraws the whole decompose tab: it rebuilds the grid, asks for a new balance and then places
// the jades now in the bag. It is open to outside callers through the free function of the same
// name, and does nothing while the window has no tabs.
void SoulJade1::SoulJade1_addSellItemToShop() {
    auto tabs = m_screen.at<ZUMultiPage>(kTabs);
    if (!tabs) return;
    NodePtr page = tabs->getPageWithIndex(1);
    // Rebuilding clears the old cells and puts the buttons back under tag 3, where the code below
    // looks for them.
    if (NodePtr frame = at(page, kDecomposeFrame)) creatSoulJadeShopBag(frame, 1);
    auto* layout = layerModule<SoulJade4>();
    NodePtr frame = layout ? layout->m_pDragNode.get() : nullptr;
    auto box = find<ZUTableBox>(frame, 1);
    if (!box || !box->getTable(0)) return;
    // Sent before the bag is read, so the balance is refreshed even when there is no jade to show.
    // The reply is handled later and does not hold up the filling.
    SoulJade_sendSoulJadeNum();
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const TableParser* tables = TableParser::getSingleton();
    if (!bag) return;
    int n = 0;
    for (size_t i = 0; i < bag->ItemSize(); ++i) {
        const BagItem* item = bag->getItemInfo(i);
        if (!item) continue;
        const uint32_t t = item->getIdType();
        const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(t) : nullptr;
        // Keeps types from PRIMARY_SOULJADE up to but not including 1909000000, which leaves out
        // the 19100000xx jades, and only items whose position is 0.
        if (t < PRIMARY_SOULJADE || t >= 1909000000u || item->getPostion() != 0) continue;
        // Jades with the precious bit are not offered for breaking up. One without an item record
        // cannot be tested for it and is shown, but with no price.
        if (info && getAndBit(info->monopoly, kPreciousBit) == kPreciousBit) continue;
        // The counter moves only for jades that passed the filters, so skipped ones leave no empty
        // cell. Jades after the 24th are not shown.
        NodePtr panel = cellPanelOf(box, ++n);
        if (!panel) continue;
        const uint32_t id = item->getID();
        if (NodePtr iconFrame = find(panel, 1))
            if (auto icon = SoulJade_newSoulJadeImg(*item, 1)) {
                icon->setAnchorPoint(ANCHOR_CENTER);
                icon->setPosition(iconFrame->getContentSize().width / 2, iconFrame->getContentSize().height / 2);
                auto tap = newTouchArea(0, 0, 0, [id](int) {
                    // Looked up again by id at the tap, because the bag may have changed since the
                    // cell was drawn. If the jade is gone, no tip opens.
                    const ItemProcessor* b = ItemProcessor::getSingleton();
                    if (const BagItem* it = b ? b->getItem(id) : nullptr) showTipExe(*it, "", 0);
                });
                tap->setContentSize(icon->getContentSize());
                icon->addChild(tap, 1);
                iconFrame->addChild(icon);
            }
        if (info)
            if (auto price = find<ZULabel>(panel, kCellPrice)) price->setString(std::to_string(info->data1));
        if (auto action = at<ZUButton>(panel, 3))
            if (const std::string p = RES("img/new00244.png"); !p.empty()) {
                panel->removeChild(action);
                // The button's tag becomes the item id here, not the type as on the exchange tab,
                // since breaking up concerns one particular jade.
                panel->addChild(action, 1, static_cast<int>(id));
                action->setBackgroundImage(p);
                action->luaSetSelectorOnClicked(on<&SoulJade1::onDropBtnClick>());
                action->setIsTouchEnabled(true);
            }
    }
}

// The tag is the item type that addConversionItemToShop put on the button. A type without a price
// ends the call with no dialog.
void SoulJade1::onBuyBtnClick(int tag) {
    const uint32_t t = static_cast<uint32_t>(tag);
    const std::optional<int64_t> price = soulJadeGoodPrice(t);
    if (!price) return;
    // A balance equal to the price is enough. Until the first reply has set the balance, the
    // comparison uses the value the module started with. Yes in this dialog leads to the decompose
    // tab.
    if (SoulJade1_jadeMoney < *price) {
        askYesNo(L("str3111"), [] { SoulJade1_selectPage(1); });
        return;
    }
    std::string name;
    for (const GoodName& g : kGoodNames)
        if (g.type == t) name = L(g.key);
    const std::string text = L("str3206") + std::to_string(*price) + L("str3207") + goodColour(t) + name + L("str3220");
    // Stored before the question is asked, because sentBuySoulJade receives only a button number
    // and takes the type from here.
    m_theSendSoulJadeId = t;
    askYesNo(text, [] {
        if (auto* m = module()) m->sentBuySoulJade(1);
    });
}

void SoulJade1::sentBuySoulJade(int button) {
    // Button 0 sends nothing, and neither does a call made before any good was chosen.
    if (button == 0 || !m_theSendSoulJadeId) return;
    Request(_MSG_UNNAMED_1601, 3).u8(1).u32(kSoulJadeGoodsType).u32(*m_theSendSoulJadeId).u32(1).send();
}

void SoulJade1::onDropBtnClick(int tag) {
    // The cast undoes the one made when the button was tagged, so an id above 2147483647, which is
    // a negative int, comes back unchanged.
    const uint32_t id = static_cast<uint32_t>(tag);
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* item = bag ? bag->getItem(id) : nullptr;
    if (!item) return;
    const uint32_t t = item->getIdType();
    // The ranges are half open: a type equal to ADVANCED_SOULJADE takes "*7", not "*4". Types
    // outside all three take "*6".
    const char* colour = t >= PRIMARY_SOULJADE && t < INTERMEDIATE_SOULJADE   ? "*3"
                         : t >= INTERMEDIATE_SOULJADE && t < ADVANCED_SOULJADE ? "*4"
                         : t >= ADVANCED_SOULJADE && t < UPPER_SOULJADE       ? "*7"
                                                                               : "*6";
    const std::string name = colour + item->getName() + "*0";
    // Only a jade with exactly one attribute is broken up without asking; any other amount, 0
    // included, brings up the question.
    if (item->getAttrAmount() == 1) {
        SoulJade_sendSoulJadeSplit(id);
    } else {
        // The dialog's yes breaks up the jade it names, whatever is tapped while it stands.
        askYesNo(formatTextKey("str3113", name), [id] { SoulJade_sendSoulJadeSplit(id); });
    }
    // Set on both paths, whether or not a split request has been sent.
    SoulJade1_dropJadeId = id;
}

// pageIndex is the tab, while current is the page inside that tab's grid box, counted from 0.
void SoulJade1::onClickPage(int pageIndex, bool next) {
    auto tabs = m_screen.at<ZUMultiPage>(kTabs);
    NodePtr page = tabs ? tabs->getPageWithIndex(pageIndex) : nullptr;
    auto box = at<ZUTableBox>(page, pageIndex == 0 ? kExchangeBox : kDecomposeBox);
    if (!box) return;
    auto label = find<ZULabel>(page, kPageLabel);
    const int current = box->getPageIndex();
    if (next) {
        // With two pages, 0 > 0 is false and the step is made, while 1 > 0 is true and Next on the
        // last page does nothing.
        if (current > box->getPageCount() - 2) return;
        box->setPageIndex(current + 1);
        // current still holds the old index, so the new page number is one for the step plus one
        // for counting from 1: leaving index 0 shows page 2.
        if (label) label->setString(PageNumbers{current + 2, box->getPageCount()}.label());
    } else {
        // Previous on the first page stays there.
        box->setPageIndex(std::max(0, current - 1));
        // Going back from index 1 shows page 1, which is current itself. On the first page current
        // is 0, which is no page number, hence the clamp.
        PageNumbers numbers{current, box->getPageCount()};
        numbers.clamp();
        if (label) label->setString(numbers.label());
    }
}

// Writes to the label of the selected tab, as the scroll callbacks do not say which tab's box was
// moved. A negative selected index counts as the first tab.
void SoulJade1::setPageLabel(const std::string& text) {
    auto tabs = m_screen.at<ZUMultiPage>(kTabs);
    NodePtr page = tabs ? tabs->getPageWithIndex(std::max(0, tabs->selectedPageIndex())) : nullptr;
    if (auto l = find<ZULabel>(page, kPageLabel)) l->setString(text);
}
