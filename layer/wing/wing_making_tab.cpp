/*
 * Lets the player pick a stack of feathers from the bag and asks the server to turn them into the
 * product of their formula. initControl builds the bare node tree; init binds the buttons and
 * fills the grid, and can run again on the same tree. A click on a cell stores the feather's type
 * and formula id, which both making buttons need before they do anything. Those buttons check
 * money, and ingots when the box is ticked, before send writes the request. The ingot prices come
 * from recInfo and stay until wndClose clears them with the selection.
 */
#include "layer/wing/wing_making_tab.h"

#include "layer/wing/wing_parts.h"

#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/layout.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/skill/skill.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

LAYER_MODULE(Wings2);

namespace {

using namespace wing_parts;

constexpr uint32_t MADE_EQUIP_SCRIPT = 3;  // the making sub-action of _MSG_MATERIALMADE
constexpr int kGridSide = 4;
constexpr int kCellsPerPage = kGridSide * kGridSide;
constexpr double kCellSize = 50;
constexpr const char* kSlotImage = "img/new00002.png";
constexpr const char* kSelectedImage = "img/new00003.png";
constexpr int kCellIconTag = 1, kCellAmountTag = 2, kProductNoteTag = 1, kCostTag = 1;
// The header's paths from the content root, and from the tab's page, which holds the root as child 1.
constexpr TagPath kLeftPanel{"9"}, kGrid{"9-10"}, kMoney{"2-11"}, kOnce{"2-7"}, kAll{"2-21"};
// The same nodes as in the root's paths but one level deeper: 2-3-4 under the root is 1-2-3-4
// under the page. Handlers that get no root start from the page and need these.
constexpr TagPath kPageMaterialImage{"1-2-3-4"}, kPageMaterialLabel{"1-2-3-13"}, kPageProduct{"1-2-5"},
    kPageProductImage{"1-2-5-6"}, kPageProductLabel{"1-2-5-14"}, kPageMoney{"1-2-11"}, kPageIngotBox{"1-2-20"};

// Gives null for an empty id as well as for an unloaded table. An id of 0 is still looked up like
// any other key.
const FormulaTypeRecord* formulaOf(std::optional<uint32_t> id) {
    const TableParser* t = TableParser::getSingleton();
    return t && id ? t->getFormulaTypeByKey(*id) : nullptr;
}
// Feathers of one type can lie in several stacks, so all of them are added up. The sum runs in 64
// bits and is capped at the 32-bit maximum, so it cannot wrap to a small number.
uint32_t featherCount(uint32_t type) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    uint64_t total = 0;
    for (size_t i = 0; bag && i < bag->ItemSize(); ++i)
        if (const BagItem* item = bag->getItemInfo(i); item && item->getIdType() == type) total += item->getAmount();
    return total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total);
}
// The tick is kept only in the widget, so it is read afresh through the pages on each call. If the
// page or the box cannot be found, the answer is unticked.
bool boxTicked() {
    auto pages = wing_parts::pages();
    NodePtr page = pages ? pages->getPageWithIndex(2) : nullptr;
    auto box = find<ZUCheckBox>(page, kPageIngotBox);
    return box && box->isSelect();
}
// A button of 46 by 46 units leaves a small gap in its 50-unit cell. Filled and empty cells share
// it; an empty one gets no handler, icon or tag.
std::shared_ptr<ZUButton> slotButton() {
    auto button = ZUButton::button();
    button->setContentSize({SX(kCellSize - 4), SY(kCellSize - 4)});
    button->setBackgroundImage(RES(kSlotImage));
    button->setSelectedImage(RES(kSelectedImage));
    return button;
}
std::shared_ptr<ZUTable> newGrid() {
    auto table = ZUTable::tableWithRowsAndColumns(kGridSide, kGridSide);
    for (int i = 0; i < kGridSide; ++i) {
        table->setNodeWidthForColumn(i, SX(kCellSize));
        table->setNodeHeightForRow(i, SY(kCellSize));
    }
    table->reflashData();
    return table;
}
// Cells are numbered from 0 along the rows: number 6 is row 1, column 2. The child takes the
// node's own tag, so set the tag before calling this.
void putInCell(ZUTable& table, int number, const NodePtr& node) {
    if (NodePtr cell = table.cellForRowAndColumn(number / kGridSide, number % kGridSide)) cell->addChild(node, 0, node->getTag());
}
// Accepts an empty pointer, so callers can pass a lookup result directly. The qualified name is
// needed: inside this namespace a plain showIcon would find this overload and hide the one in
// wing_parts.
void showIcon(const NodePtr& slot, uint32_t icon) {
    if (slot) wing_parts::showIcon(*slot, icon);
}
std::shared_ptr<ZUButton> nineButton(const char* key, int tag, double x) {
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setContentSize({SX(80), SY(30)});
    button->setTitle(L(key));
    button->setTitleFontSize(F(15));
    button->setPosition(SX(x), SY(10));
    button->setTag(tag);
    return button;
}

}  // namespace

// Only builds nodes; no handler is bound until init runs. With the formula id emptied here, both
// making buttons do nothing until a feather is clicked.
NodePtr Wings2::initControl() {
    m_curIdFormula.reset();
    auto root = ZUNode::node();
    root->setContentSize({SX(480), SY(320)});
    root->setTag(1);
    auto left = newPanel(9, 225, 270, 1);
    left->setPosition(SX(10), SY(10));
    // The box measures 200 by 200 units, exactly one 4 x 4 grid of 50-unit cells, so one table
    // fills one page.
    auto grid = ZUTableBox::boxWithWidthHeight(SX(kCellSize * kGridSide), SY(kCellSize * kGridSide));
    grid->setScrollHorizontal(true);
    grid->setPosition(SX(12), SY(40));
    left->addChild(grid, 0, 10);
    root->addChild(left, 0, 9);

    auto right = newPanel(2, 235, 270, 1);
    right->setPosition(SX(240), SY(10));
    // Builds the material slot at x 20 and the product slot at x 150. The tags in each tuple must
    // agree with the page paths above, or onClickItem will not find the image and label.
    for (auto [box, image, label, x] : {std::tuple{3, 4, 13, 20.0}, std::tuple{5, 6, 14, 150.0}}) {
        auto slot = newPanel(box, 60, 70, 1);
        slot->setPosition(SX(x), SY(170));
        if (auto img = NewImageNode(kSlotImage)) {
            img->setContentSize({SX(50), SY(50)});
            img->setPosition(SX(5), SY(15));
            slot->addChild(img, 0, image);
        }
        slot->addChild(newLabel("", 10), 0, label);
        right->addChild(slot, 0, box);
    }
    if (auto arrow = NewImageNode("img/new00047.png")) {
        arrow->setPosition(SX(100), SY(195));
        right->addChild(arrow, 0, 12);
    }
    if (auto line = NewImageNode("img/img0015.png")) {
        line->setPosition(SX(5), SY(150));
        right->addChild(line, 0, 8);
    }
    if (auto money = NewImageNode("img/2001001.png")) {
        money->setPosition(SX(20), SY(110));
        right->addChild(money, 0, 11);
    }
    auto box = ZUCheckBox::box();
    box->setDescribe(L("str30073"));
    box->setColor(color_yellow);
    box->setContentSize({SX(80), SY(16)});
    box->setPosition(SX(20), SY(70));
    right->addChild(box, 0, 20);
    right->addChild(nineButton("str6264", 7, 20), 0, 7);
    right->addChild(nineButton("str30074", 21, 130), 0, 21);
    root->addChild(right, 0, 2);
    return root;
}

// Also serves as the refresh through upDataInfo, so what it adds must first be removed. It leaves
// the stored selection as it is.
void Wings2::init(const NodePtr& root) {
    if (auto once = find<ZUButton>(root, kOnce))
        once->luaSetSelectorOnClicked(on<&Wings2::onClickSynthetic>());
    if (auto all = find<ZUButton>(root, kAll))
        all->luaSetSelectorOnClicked(on<&Wings2::onClickMakeALL>());
    // The cost label becomes a child of this half-size icon and shrinks with it; onClickItem gives
    // the label a scale of 2 to cancel that.
    if (NodePtr money = find(root, kMoney)) money->setScale(0.5);
    NodePtr panel = find(root, kLeftPanel);
    auto grid = find<ZUTableBox>(root, kGrid);
    // By this point the two making buttons are already bound; without the slot images only the
    // grid is left untouched.
    if (!panel || !grid || RES(kSlotImage).empty() || RES(kSelectedImage).empty()) return;
    grid->removeAllTables();
    panel->removeChildByTag(11);
    auto hint = ZUPageHint::hintWithType(ZUPageHint::EnumPgaeHintTypeHorizontal);
    hint->setAnchorPoint({0.5, 0});
    hint->setPosition(panel->getContentSize().width / 2, SY(5));
    panel->addChild(hint, 1, 11);

    const ItemProcessor* bag = ItemProcessor::getSingleton();
    std::shared_ptr<ZUTable> table;
    int counted = 0, shown = 0;
    for (size_t i = 0; bag && i < bag->ItemSize(); ++i) {
        const BagItem* item = bag->getItemInfo(i);
        if (!item || item->getIdType() < kFirstFeatherType || item->getIdType() > kLastFeatherType) continue;
        // Position within the current page. The 1st, 17th and 33rd feather stacks give 0, and each
        // of them opens a new table.
        const int number = counted % kCellsPerPage;
        ++counted;
        if (number == 0) {
            table = newGrid();
            grid->addTable(table);
        }
        // Tags count from 1, so the stack at bag position 0 gets tag 1. The type is stored under
        // the same number, which lets onClickItem find it without reading the bag again.
        const int index = static_cast<int>(i) + 1;
        auto button = slotButton();
        button->setTag(index);
        m_itemType[index] = item->getIdType();
        button->luaSetSelectorOnClicked(on<&Wings2::onClickItem>());
        const ItemInfoRecord* rec = itemRecord(item->getIdType());
        if (auto icon = NewImageNode(iconPath(rec ? rec->icon : item->getIconID()))) {
            icon->setAnchorPoint(ANCHOR_CENTER);
            icon->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
            button->addChild(icon, 0, kCellIconTag);
            auto amount = newLabel(std::to_string(item->getAmount()), 10);
            amount->setAnchorPoint({1, 0});
            amount->setPosition(button->getContentSize().width, 0);
            button->addChild(amount, 1, kCellAmountTag);
            ++shown;
        }
        putInCell(*table, number, button);
    }
    // With nothing to show, the grid still gets one page, which the next step fills with empty
    // slots.
    if (shown == 0) {
        table = newGrid();
        grid->addTable(table);
    }
    // Pads the last page with empty slots: 5 shown fills cells 5 to 15, 16 shown needs no padding,
    // and 0 fills all sixteen cells.
    if (shown % kCellsPerPage != 0 || shown == 0)
        for (int n = shown % kCellsPerPage; n < kCellsPerPage; ++n) putInCell(*table, n, slotButton());
}

// Records are gathered in a local list and handed over only when all have arrived, so a failed
// read leaves the earlier prices as they were.
void Wings2::recInfo(ZUDataTransStream& s) {
    const uint32_t count = s.readByte();
    if (s.isShort()) return;
    std::vector<FeatherPrice> read;
    if (readRecords(s, count, read, [](ZUDataTransStream& in) {
            FeatherPrice p;
            p.id = in.readInt();
            p.cost = in.readInt();
            return p;
        }) != count)
        return;
    m_costInfo.part(std::move(read));
}

void Wings2::wndClose() {
    m_itemType.clear();
    m_costInfo.clear();
    m_curIdFormula.reset();
    m_curItemType.reset();
}

// Type and formula id are stored before the panel is looked up, so the choice stands even if
// nothing can be drawn.
void Wings2::onClickItem(int bagIndex) {
    auto it = m_itemType.find(bagIndex);
    if (it == m_itemType.end()) return;
    m_curItemType = it->second;
    const ItemInfoRecord* feather = itemRecord(it->second);
    // The feather's data1 field holds its formula id. A feather without an item record gets 0,
    // which both making buttons refuse.
    m_curIdFormula = feather ? feather->data1 : 0;
    const FormulaTypeRecord* formula = formulaOf(m_curIdFormula);
    const ItemInfoRecord* product = formula ? itemRecord(formula->production1) : nullptr;
    auto pages = wing_parts::pages();
    NodePtr page = pages ? pages->getPageWithIndex(2) : nullptr;
    // A product is looked up only through a formula, so past this check the formula is not null
    // either.
    if (!feather || !product || !page) return;
    // The count a making takes, from the formula (never a fixed three).
    if (auto label = find<ZULabel>(page, kPageMaterialLabel))
        label->setString(feather->name + "x" + std::to_string(formula->material_num1));
    showIcon(find(page, kPageMaterialImage), feather->icon);
    NodePtr productBox = find(page, kPageProduct);
    NodePtr productImage = find(page, kPageProductImage);
    auto productLabel = find<ZULabel>(page, kPageProductLabel);
    // Removed on each click, so notes do not pile up and none is left over a real product.
    if (productBox) productBox->removeChildByTag(kProductNoteTag);
    // Id 0 gets this far only if the table has a formula under key 0 with a known product. The
    // else branch then hides the product and shows a note in its place.
    if (*m_curIdFormula != 0) {
        if (productLabel) productLabel->setString(product->name + "x1");
        if (productImage) {
            productImage->setIsVisible(true);
            showIcon(productImage, product->icon);
        }
    } else {
        if (productLabel) productLabel->setString(" ");
        if (productImage) productImage->setIsVisible(false);
        if (productBox) {
            auto note = newLabel(L("str6271"), 10);
            note->setAnchorPoint(ANCHOR_CENTER);
            note->setPosition(productBox->getContentSize().width / 2, productBox->getContentSize().height / 2);
            productBox->addChild(note, 1, kProductNoteTag);
        }
    }
    if (NodePtr money = find(page, kPageMoney)) {
        money->removeAllChildrenWithCleanup();
        auto cost = newLabel(L("money") + std::to_string(formula->cost_money), 12);
        cost->setScale(2);
        cost->setPosition(money->getContentSize().width, 0);
        money->addChild(cost, 0, kCostTag);
    }
}

// 0 stands for an unknown price. Both callers then skip their ingot check and send the request.
uint32_t Wings2::priceOf(uint32_t type) {
    const std::optional<size_t> at = m_costInfo.positionOf(type);
    return at ? m_costInfo[*at].cost : 0;
}

// Dereferences the formula id without a check, so callers must have made sure that it is set.
void Wings2::send(bool all) {
    Request(_MSG_MATERIALMADE, MADE_EQUIP_SCRIPT).u32(*m_curIdFormula).u8(0).u8(0).u8(boxTicked() ? 1 : 0).u8(all ? 1 : 0).send();
}

void Wings2::onClickSynthetic() {
    if (!m_curIdFormula || *m_curIdFormula == 0 || !m_curItemType) return;
    const FormulaTypeRecord* formula = formulaOf(m_curIdFormula);
    const Hero* hero = Hero::getSingleton();
    if (!formula || !hero) return;
    const bool ticked = boxTicked();
    if (hero->getMoney() < formula->cost_money) {
        GuidePoint_shopBuyTip();
        return;
    }
    if (ticked) {
        const uint64_t held = featherCount(*m_curItemType);
        const uint64_t need = formula->material_num1;
        const uint64_t price = priceOf(*m_curItemType);
        // Testing held < need first keeps the unsigned subtraction from wrapping. With 3 needed, 1
        // held and a price of 20, the hero must have 40 ingots.
        if (held < need && price > 0 && (need - held) * price > hero->getEmoney()) {
            GuidePoint_shoprechange();
            return;
        }
    }
    send(false);
}

void Wings2::onClickMakeALL() {
    if (!m_curIdFormula || *m_curIdFormula == 0 || !m_curItemType) return;
    const ItemInfoRecord* feather = itemRecord(*m_curItemType);
    // The product named in the question is taken to be the next item type. If that type has no
    // record, no question appears and nothing is sent.
    const ItemInfoRecord* next = itemRecord(*m_curItemType + 1);
    if (!feather || !next) return;
    luashowConfirmationWindow(formatTextKey("str30169", feather->name, next->name), WIN_YES_NO,
                              on<&Wings2::onClickMakeAllSure>());
}

void Wings2::onClickMakeAllSure(int pressed) {
    // Any answer but 1 ends here. The selection is tested again because wndClose may have emptied
    // it while the question was open.
    if (pressed != 1 || !m_curIdFormula || *m_curIdFormula == 0 || !m_curItemType) return;
    const FormulaTypeRecord* formula = formulaOf(m_curIdFormula);
    const Hero* hero = Hero::getSingleton();
    if (!formula || !hero) return;
    const bool ticked = boxTicked();
    const uint64_t held = featherCount(*m_curItemType);
    const uint64_t need = formula->material_num1;
    // Guards the division below; a formula that needs no material goes straight to the request.
    if (need > 0) {
        // Makings the held feathers cover in full: 7 held at 3 each give 2, so money for 2 is
        // required. The product is computed in 64 bits.
        const uint64_t n = held / need;
        if (n > 0 && hero->getMoney() < n * formula->cost_money) {
            GuidePoint_shopBuyTip();
            return;
        }
        if (ticked) {
            // Rounds up to include a last making that is only partly covered. 7 held at 3 each
            // give 3 makings, 9 feathers, 2 short; at a price of 20 that is 40 ingots. An exact
            // multiple, or none held, leaves nothing short.
            const uint64_t m = (held + need - 1) / need;
            const uint64_t short_ = m * need - held;
            const uint64_t price = priceOf(*m_curItemType);
            if (short_ > 0 && price > 0 && short_ * price > hero->getEmoney()) {
                GuidePoint_shoprechange();
                return;
            }
        }
    }
    send(true);
}
