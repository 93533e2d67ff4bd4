/*
 * Builds and runs the workshop's gem page, where a piece of equipment has three holes, each with
 * its held gem, the gem of the next level and an inlay button. initControl creates the controls,
 * bindControls wires the inlay buttons and preview fills the rows for the chosen piece. preview
 * also records each hole's gems, level and readiness, and the click handlers decide from that
 * record, so it has to run before a press can do anything useful. A server reply clicks the chosen
 * piece again, and releaseControl clears the record.
 */
#include "layer/equipment/gem_page.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/gem_tip.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/equipment/equipment.h"
#include "layer/equipment/equipmentstrengthen.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/recharge/recharge.h"
#include "layer/skill/skill.h"
#include "layer/wing/wing.h"

LAYER_MODULE(EquipmentGemPlug);

namespace ws = workshop;

namespace {

// The controls of a hole's row.
struct RowTags {
    // Tags of one hole's controls under the right panel. They must be unique across the rows,
    // because the click handlers find the hole from the tag alone.
    int held, arrow, next, name, cost, inlay;
};
// Entry 0 is a filler, so that holes 1 to 3 index the table directly; kRowY does the same.
constexpr RowTags kRows[4] = {{}, {4, 6, 5, 9, 10, 11}, {12, 14, 13, 19, 20, 21}, {22, 24, 23, 27, 28, 29}};
constexpr int kRowY[4] = {0, 190, 125, 60};

// nGemTypeIndex: the level 1 gem each hole of each slot takes.
constexpr uint32_t kRuby = 3900110001u, kTopaz = 3900120001u, kAmethyst = 3900130001u;
// Indexed by [slot - 1][hole - 1]. The last two digits of a gem id are its level, so adding n to
// an entry gives level n + 1: 3900120001 + 2 is the level 3 topaz. The ids exceed the range of a
// signed 32-bit int and must stay unsigned.
constexpr uint32_t kGemTypeIndex[6][3] = {
    {kRuby, kTopaz, kAmethyst}, {kAmethyst, kTopaz, kRuby}, {kRuby, kTopaz, kAmethyst},
    {kRuby, kAmethyst, kTopaz}, {kTopaz, kRuby, kAmethyst}, {kRuby, kTopaz, kAmethyst},
};
// nCostMoney: the price of the next level by the hole's level + 1; to level 5 in money, from 6 in ingots.
constexpr int64_t kCostMoney[12] = {0, 0, 50000, 150000, 300000, 450000, 20, 40, 60, 80, 100, 120};
// Must agree with the last index of kCostMoney, which prices the step from level 10 to 11.
constexpr int kTopGemLevel = 11;
constexpr int kFirstIngotLevel = 6;
constexpr int kNoFastInlayFrom = 9;
constexpr ZUColor kTipYellow{255, 255, 32, 255};
constexpr int kIconTag = 1, kLevelTag = 2, kVeilTag = 3, kGlowTag = 4, kGemNameTag = 1;

Equipmentstrengthen* frame() { return Equipmentstrengthen::get(); }

// The price of the next level of a hole at `level`; nothing at the top.
std::optional<int64_t> nextCost(int level) {
    // Level 0 reads entry 1, which is 0, so a first gem is free. Level 4 reads entry 5, 450000 in
    // money; level 5 reads entry 6, 20 in ingots. Level 11 would read entry 12, past the end, and
    // gives nothing.
    if (level < 0 || level + 1 >= static_cast<int>(std::size(kCostMoney))) return std::nullopt;
    return kCostMoney[level + 1];
}

ZUColor gemColour(uint32_t gem) {
    // Base id plus 10 is the level 11 gem, so each range covers one kind at all its levels. Any
    // other id, rubies included, falls through to red.
    if (gem >= kAmethyst && gem <= kAmethyst + 10) return color_purple;
    if (gem >= kTopaz && gem <= kTopaz + 10) return color_yellow;
    return color_red;
}

// Shows a gem on a gem button: its icon from the item table and its level in the top left.
void showGem(ZUNode& button, uint32_t gem, int level) {
    // The same button is filled again for each piece shown, so the old icon, level, veil and glow
    // go first; otherwise they would pile up.
    for (int tag : {kIconTag, kLevelTag, kVeilTag, kGlowTag}) button.removeChildByTag(tag);
    const TableParser* tables = TableParser::getSingleton();
    // Without an item record there is no icon, but the level label is still added.
    const ItemInfoRecord* record = tables ? tables->getItemInfoByKey(gem) : nullptr;
    if (record)
        if (auto icon = ZUImage::imageWithFile("item/" + std::to_string(record->icon) + ".jpg")) {
            icon->setContentSize({SX(36), SY(36)});
            ws::centreIn(button, icon, 1, kIconTag);
        }
    ws::label(button, kLevelTag, "Lv." + std::to_string(level), 10, 2, 28, ANCHOR_LEFT_BOTTOM)->setColor(color_lightYellow);
}

void clearGem(ZUNode& button) {
    for (int tag : {kIconTag, kLevelTag, kVeilTag, kGlowTag}) button.removeChildByTag(tag);
}

std::shared_ptr<ZUButton> gemButton(ZUNode& right, int tag, double x, double y) {
    auto button = ZUButton::button();
    button->setBackgroundImage(RES(ItemBack_Normal_ImagePath));
    button->setContentSize({SX(40), SY(40)});
    button->setPosition(SX(x), SY(y));
    right.addChild(button, 1, tag);
    return button;
}

}  // namespace

EquipmentGemPlug* EquipmentGemPlug::get() { return layerModule<EquipmentGemPlug>(); }

void EquipmentGemPlug::load() {
    // Ties the server's gem reply to recGemPlugMsg; without a LuaData instance nothing is
    // registered.
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&EquipmentGemPlug::recGemPlugMsg>(), LuaData_ITEMACT_GEMPLUG);
}

// Only builds the controls; texts, gems and visibility come from preview, which finds them again
// by the tags set here. The rows run from top to bottom: hole 1 at 190, hole 2 at 125, hole 3 at
// 60.
NodePtr EquipmentGemPlug::initControl() {
    ws::PageFrame page = ws::newPageFrame();
    ws::label(*page.root, 40, L("str21050"), 12, 240, 8)->setColor(kTipYellow);
    ZUNode& right = *page.right;
    for (int hole = 1; hole <= 3; ++hole) {
        const RowTags& t = kRows[hole];
        const double y = kRowY[hole] - 20;
        gemButton(right, t.held, 8, y);
        ws::image(right, t.arrow, "img/new00047.png", 62, y + 20);
        gemButton(right, t.next, 76, y);
        ws::label(right, t.name, "", 11, 120, y + 24, ANCHOR_LEFT_BOTTOM);
        ws::label(right, t.cost, "", 11, 120, y + 8, ANCHOR_LEFT_BOTTOM);
        auto inlay = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        inlay->setContentSize({SX(36), SY(24)});
        inlay->setPosition(SX(172), SY(y - 18));
        setTitleImageIfPresent(*inlay, "img/new00198.png");
        right.addChild(inlay, 1, t.inlay);  // hole 1's is the inlay guide's "11" below the panel
    }
    ws::image(right, 30, "img/img0015.png", 106, 28);
    if (auto coin = ws::image(right, 31, "img/2001001.pn", 20, 14)) coin->setScale(0.45);
    ws::label(right, 32, "", 12, 106, 4);
    publish(page);
    return page.root;
}

// Unset entries make the click handlers fall back: a gem tap finds no id and returns, and a
// missing mask counts as no hole ready. m_nItemPos can keep its value, because onClickPlugGem
// checks the gem id before using it.
void EquipmentGemPlug::releaseControl() {
    forgetNodes();
    m_nGemPlugFlag.reset();
    m_GemTypeID.fill(std::nullopt);
    nLev.fill(std::nullopt);
    m_isExist.fill(false);
}

// Wires just the inlay buttons. The two gem buttons of a row get their handler in preview, once
// there is a gem to show.
void EquipmentGemPlug::bindControls() {
    NodePtr right = m_pDragNode.get();
    if (!right) return;
    for (int hole = 1; hole <= 3; ++hole)
        if (auto inlay = find<ZUButton>(right, kRows[hole].inlay))
            inlay->luaSetSelectorOnClicked(on<&EquipmentGemPlug::onClickGemPlug>());
}

uint32_t EquipmentGemPlug::getGridItemTypeAmount(uint32_t itemType) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    uint64_t n = 0;
    for (size_t i = 0; bag && i < bag->ItemSize(); ++i) {
        // Counts only items at position 0. A pile adds its amount and any other item adds 1, so a
        // pile of 5 and one single give 6. The sum is kept in 64 bits and capped, so that it
        // cannot wrap round to a small number.
        const BagItem* item = bag->getItemInfo(i);
        if (item && item->getIdType() == itemType && item->getPostion() == 0) n += item->isPileAble() ? item->getAmount() : 1;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(n, UINT32_MAX));
}

// Fills the three rows for one piece and rebuilds the record that the clicks read. The level of a
// hole comes from its gem id modulo 100, and an empty hole counts as level 0. The next gem is
// taken from the hole's own kind in kGemTypeIndex.
void EquipmentGemPlug::preview(const BagItem* item) {
    auto* workshop = frame();
    NodePtr right = workshop ? workshop->selectedRight() : nullptr;
    if (!right || !item) return;
    const int slot = ws::slotOfType(item->getIdType());
    if (slot == 0) return;  // no equipment: no hole table for it
    // The mask starts empty for each piece, so a hole that was ready on the piece before cannot
    // stay ready.
    m_nGemPlugFlag = 0;
    m_nItemPos = slot;
    const Hero* hero = Hero::getSingleton();
    const int64_t money = hero ? hero->getMoney() : 0, ingots = hero ? hero->getEmoney() : 0;
    const TableParser* tables = TableParser::getSingleton();
    for (int hole = 1; hole <= 3; ++hole) {
        const RowTags& t = kRows[hole];
        auto held = find<ZUButton>(right, t.held);
        auto next = find<ZUButton>(right, t.next);
        auto name = find<ZULabel>(right, t.name);
        auto cost = find<ZULabel>(right, t.cost);
        auto inlay = find<ZUButton>(right, t.inlay);
        NodePtr arrow = find(right, t.arrow);
        if (!held || !next || !name || !cost || !inlay || !arrow) break;
        const GemRecord* record = item->getvecGem(hole);
        const uint32_t gem = record ? record->idType : 0;
        const int level = static_cast<int>(gem % 100);
        nLev[static_cast<size_t>(hole)] = level;
        const uint32_t base = kGemTypeIndex[slot - 1][hole - 1];
        const bool full = level >= kTopGemLevel;
        // The base is already level 1, so adding the current level gives the next one: a ruby hole
        // at level 3 looks for 3900110004. At the top level there is no next gem, and 0 stands for
        // none.
        const uint32_t nextGem = full ? 0 : base + static_cast<uint32_t>(level);
        const bool inBag = !full && getGridItemTypeAmount(nextGem) > 0;
        if (inBag) m_isExist[static_cast<size_t>(hole)] = true;
        // A full hole hides four of these controls, so they are shown again before the row is
        // filled for another piece.
        for (const NodePtr& n : {NodePtr(held), arrow, NodePtr(next), NodePtr(name), NodePtr(cost), NodePtr(inlay)}) n->setIsVisible(true);
        // The gem's name is added below as a child of this label; without this, names of earlier
        // pieces would stay under the new one.
        name->removeAllChildrenWithCleanup();
        // The held gem is shown as the hole's own kind at its level.
        auto& heldId = m_GemTypeID[static_cast<size_t>(2 * hole - 1)];
        if (gem > 0 && level > 0) {
            heldId = base - 1 + static_cast<uint32_t>(level);
            showGem(*held, *heldId, level);
            held->luaSetSelectorOnClicked(on<&EquipmentGemPlug::onClickPlugGem>());
        } else {
            // clearGem leaves the click handler on the button; the 0 here is what makes a tap on
            // an empty hole do nothing.
            heldId = 0;
            clearGem(*held);
        }
        if (full) {
            name->setString(L("str0169"));
            name->setColor(color_orange);
            for (const NodePtr& n : {NodePtr(cost), NodePtr(inlay), arrow, NodePtr(next)}) n->setIsVisible(false);
            continue;
        }
        m_GemTypeID[static_cast<size_t>(2 * hole)] = nextGem;
        showGem(*next, nextGem, level + 1);
        next->luaSetSelectorOnClicked(on<&EquipmentGemPlug::onClickPlugGem>());
        // Glow and veil are laid only over an icon: the glow when the next gem is in the bag, the
        // dark veil, sized to the icon, when it is not.
        if (NodePtr icon = find(next, kIconTag)) {
            if (inBag) {
                if (LookfaceParser* looks = LookfaceParser::getSingleton())
                    ws::centreIn(*next, looks->getAnimationByIndex(1018, 1018), 2, kGlowTag);
            } else {
                auto veil = ZUNode::node();
                veil->setContentSize(icon->getContentSize());
                veil->setBackgroundColor({0, 0, 0, 90});
                ws::centreIn(*next, veil, 2, kVeilTag);
            }
        }
        name->setString(L("str8146"));
        name->setColor(inBag ? color_white : color_gray);
        if (const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(nextGem) : nullptr)
            ws::label(*name, kGemNameTag, info->name, 11, 40, 0, ANCHOR_LEFT_BOTTOM)->setColor(gemColour(nextGem));
        const int64_t price = nextCost(level).value_or(0);
        // Currency follows the level to be reached: from level 4 to 5 is paid in money, from 5 to
        // 6 in ingots.
        const bool inIngots = level + 1 >= kFirstIngotLevel;
        const bool payable = (inIngots ? ingots : money) >= price;
        if (price == 0) {
            cost->setIsVisible(false);
        } else {
            cost->setString(L("str8148") + std::to_string(price) + L(inIngots ? "str0138" : "str0139"));
            cost->setColor(payable ? color_white : color_gray);
        }
        // A hole is ready when the next gem is in the bag and the step is free or can be paid.
        // Hole h sets bit h - 1, so holes 1 and 3 ready give 1 + 4 = 5.
        const bool ready = inBag && (price == 0 || payable);
        if (ready) *m_nGemPlugFlag |= 1 << (hole - 1);
        const char* look = ready ? (level == 0 ? "img/new00201.png" : "img/new00198.png")
                                 : (level == 0 ? "img/new00202.png" : "img/new00199.png");
        setTitleImageIfPresent(*inlay, look);
        inlay->setButtonType(1);  // never disabled: a press tells what stops it
    }
    // The gem page uses the panel's bottom line for its hint, so the coin beside it and the page's
    // own hint at 1-40 are hidden.
    if (NodePtr coin = find(right, 31)) coin->setIsVisible(false);
    if (NodePtr tip = find(workshop->pageNode(*workshop->selectedPage()), TagPath{"1-40"})) tip->setIsVisible(false);
    if (auto tip = find<ZULabel>(right, 32)) {
        tip->setString(L("str21050"));
        tip->setColor(kTipYellow);
        tip->setAnchorPoint({0.5, 0});
    }
}

// Turns the tag back into an entry of m_GemTypeID: tag 13 is the next gem of hole 2, so entry 4.
void EquipmentGemPlug::onClickPlugGem(int tag) {
    int entry = 0, hole = 0;
    for (int h = 1; h <= 3; ++h) {
        if (tag == kRows[h].held) entry = 2 * h - 1;
        if (tag == kRows[h].next) entry = 2 * h;
        if (entry) {
            hole = h;
            break;
        }
    }
    if (!entry) return;
    const std::optional<uint32_t> gem = m_GemTypeID[static_cast<size_t>(entry)];
    if (!gem || *gem == 0) return;
    const int level = static_cast<int>(*gem % 100);
    if (CLIENT_VERSION() > 328) {
        // Packs slot, hole and level into one number: slot 2, hole 3, level 4 gives 2304. Two
        // digits are left for the level, which reaches 11 at most here.
        showTipforbs(std::to_string(m_nItemPos * 1000 + hole * 100 + level));
    } else {
        showTip(*gem);
    }
}

// Picks one of several outcomes. A ready hole sends the plain inlay. If the gem is there but the
// price is not, the player is sent to get money or asked about recharging. Otherwise the fast
// inlay is requested, or a message is shown from level 9 on.
void EquipmentGemPlug::onClickGemPlug(int tag) {
    auto* workshop = frame();
    if (!workshop) return;
    const std::optional<uint32_t> id = workshop->getCurCheckEquip();
    const BagItem* item = ws::bagItem(id);
    if (!item) return;
    int hole = 0;
    for (int h = 1; h <= 3; ++h)
        if (tag == kRows[h].inlay) hole = h;
    if (!hole) return;
    const GemPlugFlag flags = getCurGemPlugFlag();
    const uint32_t owner = item->getOwnerID();
    // Tests the bit that preview set, so the bag and the price are not checked again at the press.
    if (flags.mask.value_or(0) & (1 << (hole - 1))) {
        Request(_MSG_ITEM, ITEMACT_PLUGGEM).u32(owner).u32(*id).u8(static_cast<uint32_t>(hole)).send();
        return;
    }
    const int level = flags.levels[static_cast<size_t>(hole)].value_or(0);
    const std::optional<int64_t> price = nextCost(level);
    if (flags.seen[static_cast<size_t>(hole)] && price) {
        const Hero* hero = Hero::getSingleton();
        // Levels 1 to 4 pay in money and levels 5 and up in ingots. The limits must match
        // kFirstIngotLevel, which preview applies to level + 1. Level 0 needs no test, because its
        // price is 0.
        if (level >= 1 && level <= 4 && (hero ? hero->getMoney() : 0) < *price) {
            GuidePoint_shopBuyTip();
            return;
        }
        if (level >= 5 && (hero ? hero->getEmoney() : 0) < *price) {
            luashowConfirmationWindow(L("str0439"), WIN_YES_NO, [](int pressed) {
                if (pressed == 1) showVIPrechargeableWnd();
            });
            return;
        }
    }
    if (level < kNoFastInlayFrom) {
        // The fields differ from the plain request: a leading u8 of 0, and the hole as u32 instead
        // of u8.
        Request(_MSG_ITEM, ITEMACT_PLUGGEM_FAST).u8(0).u32(owner).u32(*id).u32(static_cast<uint32_t>(hole)).send();
    } else {
        showMessage(L("str21092"));
    }
}

// Reads nothing from the stream and only requires that there is one. Clicking the chosen piece
// again refreshes the page instead of patching single holes. The wing window is told even when no
// workshop is open.
void EquipmentGemPlug::recGemPlugMsg() {
    LuaData* data = LuaData::getSingleton();
    if (!data || !data->getDataTransStream()) return;
    if (auto* workshop = frame())
        if (const auto id = workshop->getCurCheckEquip()) workshop->onClickEquip(*id);
    Wings5::reShowGemInfo();
}

NodePtr EquipmentGemPlug_getDragNode() {
    auto* m = EquipmentGemPlug::get();
    return m ? m->m_pDragNode.get() : nullptr;
}
