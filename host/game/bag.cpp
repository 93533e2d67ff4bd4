/*
 * Answers lookups on one item's effects, attribute lines and gems, and searches the bag for items.
 * A position outside its range gives null, zero or an empty string. The item searches walk one
 * vector from the front and return the first match as a pointer into it, so adding or removing
 * items can invalidate that pointer.
 */
#include "host/game/bag.h"

#include "host/game/tables.h"
#include "host/host.h"
#include "host/kit/item_tip.h"

#include <algorithm>

namespace {
// The sign is tested before the cast, because -1 as size_t would be a huge index.
const ItemEffect* effectAt(const std::vector<ItemEffect>& effects, int pos) {
    return pos >= 0 && pos < static_cast<int>(effects.size()) ? &effects[static_cast<size_t>(pos)] : nullptr;
}
}  // namespace

std::string BagItem::getEffectNameByPos(int pos) const {
    const ItemEffect* e = effectAt(effects, pos);
    return e ? e->name : std::string();
}

std::string BagItem::getNewEffectNameByPos(int pos) const {
    const ItemEffect* e = effectAt(effects, pos);
    if (!e) return {};
    return e->newName.empty() ? e->name : e->newName;
}

int32_t BagItem::getParamByPos(int pos) const {
    const ItemEffect* e = effectAt(effects, pos);
    return e ? e->param : 0;
}

int32_t BagItem::GetStrengthenAdd(int pos) const {
    const ItemEffect* e = effectAt(effects, pos);
    return e ? e->growth : 0;
}

uint32_t BagItem::getAttrTypeValue(int i) const {
    return i >= 0 && i < getAttrAmount() ? attrs[static_cast<size_t>(i)].type : 0;
}

int32_t BagItem::getAttrData(int i) const { return i >= 0 && i < getAttrAmount() ? attrs[static_cast<size_t>(i)].data : 0; }

// Holes count from 1: hole 2 reads gems[1], while 0 and 4 give null.
const GemRecord* BagItem::getvecGem(int hole) const {
    return hole >= 1 && hole <= kGemHoles ? &gems[static_cast<size_t>(hole - 1)] : nullptr;
}

// Only type-level fields change; amount, levels, gems and attribute lines keep what the item held
// before.
void BagItem::setItemtypeInfo(const ItemInfoRecord& info) {
    idType = info.id;
    name = info.name;
    iconId = info.icon;
    effects = info.effects;
}

ItemProcessor* ItemProcessor::getSingleton() {
    Host* host = Host::current();
    return host ? &host->bag() : nullptr;
}

void ItemProcessor::removeItem(uint32_t id) {
    // addItem does not check for duplicates, so this erases each item with the id, and nothing
    // when none matches.
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [id](const BagItem& i) { return i.id == id; }),
                  m_items.end());
}

const BagItem* ItemProcessor::getItem(uint32_t id) const {
    for (const auto& i : m_items)
        if (i.id == id) return &i;
    return nullptr;
}

const BagItem* ItemProcessor::getItemByPlace(int place) const {
    for (const auto& i : m_items)
        if (i.place == place) return &i;
    return nullptr;
}

const BagItem* ItemProcessor::getItemByPositionOwner(int position, uint32_t owner) const {
    for (const auto& i : m_items)
        if (i.position == position && i.ownerId == owner) return &i;
    return nullptr;
}

std::optional<std::string> ItemProcessor::getItemAttrName(uint32_t type) const {
    auto it = m_attrNames.find(type);
    if (it == m_attrNames.end()) return std::nullopt;
    return it->second;
}

const BagItem* ItemProcessor::getItemByTypeID(uint32_t idType) const {
    for (const auto& i : m_items)
        if (i.idType == idType) return &i;
    return nullptr;
}

uint32_t ItemProcessor::getItemQuantityWithTypeID(uint32_t idType) const {
    // Summed in 64 bits and then capped: two stacks of 3000000000 give 4294967295 instead of
    // wrapping to 1705032704.
    uint64_t n = 0;
    for (const auto& i : m_items)
        if (i.idType == idType) n += i.amount;
    return static_cast<uint32_t>(std::min<uint64_t>(n, UINT32_MAX));
}

void ItemProcessor::sendLookOtherItem(uint32_t id) {
    // Repeated ids are kept, one entry per request.
    m_lookedOther.push_back(id);
    showOtherItemTip(id);
}
