// The fate-grid window's bag cells and worn slots (module `Hunter`, window 6004): drawing them
// from the host's bag, the locks of the worn slots, the tips with their wear, swallow and take-off
// buttons, and the drags that swallow, wear and take off.
#include "layer/fategrid/hunter.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/hit_tests.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/kit/table_box.h"
#include "host/sys/resources.h"
#include "layer/fategrid/hunter_batch_swallow.h"
#include "layer/fategrid/hunter_common.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/ring_bag_frame.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"

#include <cmath>

namespace {

using namespace ring_bag_frame;

// One below the first worn slot, 28, so loops from the first slot up to the highest open one run
// zero times.
constexpr int kUnlockedNone = 27;  // getUnlockCount with no worn slot open
// The highest two slots open from this client version on; below it they stay locked at any level.
constexpr int kNewSlotsVersion = 328;
constexpr int kBagBands = 5;  // drop bands over the bag, from its lower-left corner: a fifth counts as the fourth
constexpr int kWornTipVersion = 331;
constexpr uint32_t kPercentEffect = 4971;
constexpr double kTipIconScale = 0.7;

// Worn slots opened by the role's level: from `level` up, the highest open slot number is 27 plus
// `added` (plus `addedFrom328` on clients of version 328 or more).
struct UnlockRow {
    // A row's numbers are totals and not steps, so one row is enough to know the highest open
    // slot.
    int level, added, addedFrom328;
};
// The rows must run from the highest level down, because the first one reached wins. Level 60
// stops at {51, 4, 0} and gives 31; level 111 gives 27 + 8 + 2 = 37 from version 328 on and 35
// before it.
constexpr UnlockRow kUnlockRows[] = {
    {111, 8, 2}, {101, 8, 1}, {91, 8, 0}, {81, 7, 0}, {71, 6, 0}, {61, 5, 0},
    {51, 4, 0},  {41, 3, 0},  {31, 2, 0}, {21, 1, 0},
};

// The level at which worn slot 28 + n opens.
constexpr int kSlotOpensAt[] = {21, 31, 41, 51, 61, 71, 81, 91, 101, 111};

// The experience a worn fate grid needs, as the older clients' tip shows it: 120 x 2^(t / 1000) x
// 2^(t mod 10), t the quality's base plus the level.
double oldTipExpNeeded(uint32_t type, uint32_t level) {
    // For quality 7 at level 2, t is 3000 + 2 = 3002; 3002 / 1000 is 3 in whole numbers and 3002
    // mod 10 is 2, so the result is 120 x 2^5 = 3840.
    struct Base {
        int digit;
        uint32_t base;
    };
    constexpr Base kBases[] = {{4, 900}, {5, 1000}, {6, 2000}, {7, 3000}, {8, 4000}, {9, 5000}};
    // Qualities without a row, such as 0 or 1, count like quality 4.
    uint32_t base = 900;
    for (const Base& b : kBases)
        if (b.digit == qualityOf(type)) base = b.base;
    // Added in 64 bits, so that a very large level cannot wrap around to a small one.
    const uint64_t t = uint64_t{base} + level;
    // 120 x 2^n is beyond a double from n = 1018 on and gives infinity, so the cap at 4096 changes
    // no result.
    return std::ldexp(120.0, static_cast<int>(std::min<uint64_t>(t / 1000 + t % 10, 4096)));
}

// The fate grid a map entry names, while the bag holds it.
const BagItem* heldItem(const std::map<int, uint32_t>& table, int index) {
    // The index is a pressed or dragged node's tag minus its base, so a tag below the base lands
    // here and names nothing.
    if (index < 0) return nullptr;
    auto it = table.find(index);
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    // The maps keep ids and not pointers. A node may outlive its fate grid; the lookup then gives
    // null and the callers do nothing.
    return it != table.end() && bag ? bag->getItem(it->second) : nullptr;
}

// Looks the tip's fate grid up anew at each press, since it may have left the bag while the tip
// stood open.
const BagItem* currentItem(const std::optional<uint32_t>& id) { return bagItem(id); }

}  // namespace

// ---- locks

int Hunter::getUnlockCount() const {
    // Despite its name it gives the number of the highest open slot, 27 to 37, for the role now
    // shown.
    const Hero* hero = Hero::getSingleton();
    const HeroInfo* info = hero ? hero->getHeroInfo() : nullptr;
    if (!info) return kUnlockedNone;
    int level = info->ucLevel;
    // Index 0 is the hero; from 1 to the number of partners it is a partner at index - 1. An index
    // outside that, or a partner that is not found, leaves the hero's level in use.
    if (m_curPlayIndex >= 1 && m_curPlayIndex <= hero->partnerSize())
        if (const PartnerInfo* partner = hero->getPartnerWithPos(m_curPlayIndex - 1)) level = partner->usLevel;
    for (const UnlockRow& row : kUnlockRows)
        if (level >= row.level)
            return kUnlockedNone + row.added + (CLIENT_VERSION() > kNewSlotsVersion - 1 ? row.addedFrom328 : 0);
    return kUnlockedNone;
}

// Covers both kinds of slot: the worn slots through their table of tags, the god slots by counting
// from their base. Other numbers give null, which the callers check.
NodePtr Hunter::getHunterImageNode(int slot) const {
    for (const WornSlotTags& tags : kWornSlots)
        if (tags.slot == slot) return m_screen.at(TagPath{tags.frame, tags.image});
    const int k = slot - kHunterGodSlotBase;
    if (k >= 1 && k <= kHunterGodSlots) return m_screen.at(TagPath{kHunterGodFrameBase + k, slot});
    return nullptr;
}

void Hunter::addHunterEquipLock() {
    for (int slot = kHunterFirstSlot; slot <= kHunterLastSlot; ++slot) {
        NodePtr frame = getHunterImageNode(slot);
        // A frame that already has a child under the slot's tag is skipped, so calling this again
        // does not stack locks. The lock bears the slot number as its tag, and both the search for
        // it and its click handler rely on that.
        if (!frame || frame->getChildByTag(slot)) continue;
        frame->addChild(newHunterLockButton(*frame, slot), 0, slot);
    }
}

// Empties the open slots, worn fate grids and leftover locks alike; closed slots keep their locks.
void Hunter::clearHunterEquip() {
    const int open = getUnlockCount();
    for (int slot = kHunterFirstSlot; slot <= open; ++slot)
        if (NodePtr frame = getHunterImageNode(slot)) frame->removeAllChildrenWithCleanup();
}

void Hunter::clearAllHunterEquip() {
    for (int slot = kHunterFirstSlot; slot <= kHunterLastSlot; ++slot)
        if (NodePtr frame = getHunterImageNode(slot)) frame->removeAllChildrenWithCleanup();
}

// Puts the slots in order for the current role's level. It creates no locks: closed slots must
// have got theirs from addHunterEquipLock before, and one without a lock is passed over.
void Hunter::unlockHunterByLevel() {
    clearHunterEquip();
    for (int slot = getUnlockCount() + 1; slot <= kHunterLastSlot; ++slot) {
        NodePtr frame = getHunterImageNode(slot);
        if (auto lock = find<ZUButton>(frame, slot))
            lock->luaSetSelectorOnClicked(on<&Hunter::onLockBtnClick>());
    }
}

// The tag is the slot number: slot 31 is n = 3 and opens at level 51. A tag outside the table
// falls back to the first level, 21.
void Hunter::onLockBtnClick(int tag) {
    const int n = tag - kHunterFirstSlot;
    const int level = n >= 0 && n < static_cast<int>(std::size(kSlotOpensAt)) ? kSlotOpensAt[n] : kSlotOpensAt[0];
    // On clients below version 328 the slots for levels 101 and 111 cannot open, so the message
    // names no level.
    if (level > 100 && CLIENT_VERSION() < kNewSlotsVersion) {
        showMessage(L("str9150"));
        return;
    }
    showMessage(L("str9150") + std::to_string(level) + L("str9151"));
}

// ---- drawing

void Hunter::refreshHunterWnd() {
    // One pass over the bag draws both the cells and the current role's worn slots. Node tags are
    // a base plus the item's rank i in the bag, and the two maps turn the rank back into an id, so
    // handlers can tell which fate grid was touched.
    auto table = bagTable(m_screen, kHunterBag);
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!table || !bag) return;
    const size_t size = bag->ItemSize();
    for (size_t n = 0; n < size; ++n) {
        const BagItem* item = bag->getItemInfo(n);
        // Skipped entries still use up their rank: with a grey fate grid first, the next one shown
        // has rank 2.
        if (!item || !isShownHunter(item->getIdType())) continue;
        const int i = static_cast<int>(n) + 1;
        const int position = item->getPostion();
        const int place = item->getPlace();
        if (position == 0 && place >= HUNT_GRID_BEGINPLACE && place <= HUNT_GRID_ENDPLACE) {
            NodePtr drag = emptyCellDrag(*table, place - HUNT_GRID_BEGINPLACE, kHunterBag);
            // Because filled cells are skipped, this adds what is missing but does not update or
            // empty a cell already drawn.
            if (!drag) continue;  // no such cell, or it shows a fate grid already
            auto icon = newHunterIcon(item->getIconID());
            if (!icon) continue;
            addCentred(*drag, icon, 0, kHunterIconTag);
            // Bag fate grids go into both maps: drags look in this one, clicks in m_tipItemTable.
            // Worn ones are in this one alone.
            m_tipItemTable2[i] = item->getID();
            // Replacing the empty cell's tag marks the cell as filled and lets the drag handler
            // find the rank.
            drag->setTag(kHunterDragBase + i);
            const ZUSize iconSize = icon->getContentSize();
            addHunterLevelLabel(*icon, iconSize, item->getData().dwData2);
            addHunterNameLabel(*icon, iconSize, *item);
            addTouchOver(*icon, kHunterBagTipBase + i, 1, on<&Hunter::onImageBtnClick>());
            m_tipItemTable[i] = item->getID();
        } else if (position >= ITEMPOS_HUNT_BEGIN && position <= ITEMPOS_HUNT_END) {
            if (!wornBy(m_curPlayIndex, *item)) continue;
            // Positions 51 to 60 are slots 28 to 37; from 61 on they are god slots, so 62 is the
            // second of them.
            const int slot = position > 60 ? kHunterGodSlotBase + (position - 60) : kHunterFirstSlot + (position - ITEMPOS_HUNT_BEGIN);
            NodePtr frame = getHunterImageNode(slot);
            const std::string iconPath = hunterIconPath(item->getIconID());
            if (!frame || iconPath.empty()) continue;
            auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
            button->setBackgroundImage(iconPath);
            button->setContentSize({SX(ITEMICON_SIZE), SY(ITEMICON_SIZE)});
            button->luaSetSelectorOnClicked(on<&Hunter::onImageBtnClick2>());
            m_tipItemTable2[i] = item->getID();
            // The frame is not checked for an earlier fate grid, so it must have been emptied
            // before a redraw, or a second one is laid over the first.
            auto drag = ZUDragNode::node();
            drag->setDragEnabled(true);
            drag->luaSetSelectorOnDragEnd(on<&Hunter::setSelectorOnDragEnd>());
            drag->setContentSize(button->getContentSize());
            drag->setAnchorPoint(ANCHOR_CENTER);
            drag->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
            addHunterLevelLabel(*button, button->getContentSize(), item->getData().dwData2);
            addHunterNameLabel(*button, button->getContentSize(), *item);
            drag->addChild(button, 0, kHunterWornTipBase + i);
            frame->addChild(drag, 0, kHunterDragBase + i);
        }
    }
}

// ---- tips

void Hunter::onImageBtnClick(int tag) {
    // Gods are tested first, as the server has to be asked for their tip; 2 marks a request from
    // the bag, 1 one from a worn slot. Experience cards get a tip without buttons and leave
    // m_curIdItem as it was.
    const BagItem* item = heldItem(m_tipItemTable, tag - kHunterBagTipBase);
    if (!item) return;
    const uint32_t type = item->getIdType();
    if (isGodHunterOfTip(type)) {
        Hunter_sendGodHuntMsg(item->getID(), 2);
        return;
    }
    if (isHunterExpCard(type)) {
        luaShowTipHaveIcon(formatTextKey("str6303", item->getData().dwData1), item->getName(), hunterTipIcon(item->getIconID()));
        return;
    }
    // Set before the tip opens, since its buttons pass only their index and act on this id.
    m_curIdItem = item->getID();
    if (auto tip = showTipExe(*item, L("str0118") + "_" + L("str30161"), 0))
        tip->luaSetReturnSelector(on<&Hunter::onWearBtnClick>());
}

void Hunter::onWearBtnClick(int index) {
    if (!m_curIdItem) return;
    // The indexes follow the button text of the tip, split at the underscore: 0 wears, 1 opens the
    // batch swallow.
    if (index == 0) {
        if (const BagItem* item = currentItem(m_curIdItem)) sendWearHunter(item, 0);
    } else if (index == 1) {
        if (auto* eat = layerModule<Hunter6>()) {
            eat->initControl();
            eat->refreshWnd(*m_curIdItem);
        }
    }
}

void Hunter::onImageBtnClick2(int tag) {
    const BagItem* item = heldItem(m_tipItemTable2, tag - kHunterWornTipBase);
    if (!item) return;
    if (isGodHunterOfTip(item->getIdType())) {
        Hunter_sendGodHuntMsg(item->getID(), 1);
        return;
    }
    m_curIdItem = item->getID();
    showHunterEquitTip(*item);
}

void Hunter::showHunterEquitTip(const BagItem& item) {
    if (CLIENT_VERSION() >= kWornTipVersion) {
        // If the host's tip gives nothing back, control falls through to the text tip that older
        // clients get.
        if (auto tip = showTipExe(item, L("str9165"), 0)) {
            tip->luaSetReturnSelector(on<&Hunter::onDropBtnClick>());
            return;
        }
    }
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(item.getIdType()) : nullptr;
    if (!info) return;
    const uint32_t level = item.getData().dwData2;
    std::string text;
    if (info->need_level > 0) text += L("str8120") + std::to_string(info->need_level) + L("str2042");
    if (info->effect_type_1 != 0) {
        text += "_*5" + item.getEffectNameByPos(0) + " +" +
                plainNumber(static_cast<double>(level) * static_cast<double>(item.getParamByPos(0)));
        if (info->effect_type_1 == kPercentEffect) text += "%";
    }
    // The text of str5001 stands for no description and is left out.
    if (const std::string description = L(info->description); description != L("str5001")) text += "_" + description;
    // Dividing by 4.0 keeps the fraction, which whole-number division would drop.
    if (info->price > 0) text += "__" + L("str8121") + plainNumber(info->price / 4.0) + "_";
    text += "_" + L("str9173") + std::to_string(item.getData().dwData1) + "/" +
            plainNumber(oldTipExpNeeded(item.getIdType(), level));
    const std::string title = getColorString(item.getIdType()) + item.getName() + "Lv" + std::to_string(level);
    luaShowTipHaveIcon(text, title, hunterTipIcon(item.getIconID()), L("str9165"), 1, on<&Hunter::onDropBtnClick>(), kTipIconScale);
}

void Hunter::onDropBtnClick(int) {
    if (const BagItem* item = currentItem(m_curIdItem)) sendTakeOffHunter(item, 0);
}

// ---- drags

void Hunter::setSelectorOnDragEnd(int tag, double x, double y) {
    // A fate grid from the bag swallows when dropped on the bag and is worn when dropped
    // elsewhere. A worn one is taken off on the bag, and a drop elsewhere does nothing.
    const BagItem* item = heldItem(m_tipItemTable2, tag - kHunterDragBase);
    if (!item) return;
    const std::optional<Drop> drop = dropAt(m_screen, kHunterBag, x, y);
    if (!drop) return;
    if (item->getPostion() == 0) {
        if (drop->onBag) onDragToEatHunter(drop->inPanel, *item);
        else wearHunter(*item, x, y);
    } else if (drop->onBag) {
        sendTakeOffHunter(item, 0);
    }
}

void Hunter::wearHunter(const BagItem& item, double x, double y) {
    const bool card = isHunterExpCard(item.getIdType());
    const int open = getUnlockCount();
    // Stops at the highest open slot, so a drop on a closed one finds nothing and sends nothing.
    for (int slot = kHunterFirstSlot; slot <= open; ++slot) {
        NodePtr frame = getHunterImageNode(slot);
        if (!frame || !nodeContainsScreenPoint(*frame, {x, y})) continue;
        if (card) showMessage(L("str6308"));
        else sendWearHunter(&item, ITEMPOS_HUNT_BEGIN + slot - kHunterFirstSlot);
        break;
    }
    // God slots are tried without a look at their lock, and a hit asks for the first worn position
    // instead of one of their own.
    for (int k = 1; k <= kHunterGodSlots; ++k) {
        NodePtr slot = getHunterImageNode(kHunterGodSlotBase + k);
        if (!slot || !nodeContainsScreenPoint(*slot, {x, y})) continue;
        if (card) showMessage(L("str6308"));
        else sendWearHunter(&item, ITEMPOS_HUNT_BEGIN);
        break;
    }
}

void Hunter::onDragToEatHunter(ZUPoint inPanel, const BagItem& item) {
    if (!bagTable(m_screen, kHunterBag)) return;
    // The point (10, 10), measured from the lower left, is the bottom row's first cell: index 12,
    // place 412.
    const std::optional<int> cell = cellUnder(inPanel, kBagBands);
    if (!cell) return;  // off the grid
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* target = bag ? bag->getItemByPlace(*cell + HUNT_GRID_BEGINPLACE) : nullptr;
    // An empty cell has no target, and a drop on its own cell finds the dragged fate grid itself;
    // neither may send.
    if (target && target->getID() != item.getID()) sendEatHunter(&item, target);
}

// The first fate grid goes into the second. The target is named by its place and not by its id,
// and the last number is the hero's id even while a partner is shown.
void Hunter::sendEatHunter(const BagItem* item, const BagItem* target) {
    const Hero* hero = Hero::getSingleton();
    if (!item || !target || !hero) return;
    Request(_MSG_ITEM, ITEMACT_MOVE)
        .u32(item->getID())
        .u32(0)
        .u8(0)
        .u16(static_cast<uint32_t>(item->getPlace()))
        .u16(static_cast<uint32_t>(target->getPlace()))
        .u32(hero->getID())
        .send();
}
