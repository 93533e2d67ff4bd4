// The host's bag (ItemProcessor): the items the hero and his partners own, the equipment they
// wear among them, and the bag's scratch item.
//
// A worn piece of equipment is a bag item whose position (getPostion) is its slot, 1 to 6 (111 to
// 116 for the six pieces of mount equipment), and whose owner (getOwnerID) is the role wearing it;
// an item lying in the bag has position 0. Equipment may carry extra attribute lines (type code
// and value each, getAttrAmount, getAttrTypeValue, getAttrData). The
// item carries what the workshop reads of it: its strengthen and star levels, its effects (name,
// base value and growth per strengthen level), the gems of its three holes and its mark.
//
// The scratch item (getItem() without an id) is one item record the host keeps for showing an
// item type that no bag item has: setItemtypeInfo gives it a type's name, icon and effects.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ItemInfoRecord;  // host/game/tables.h

// One effect (property) of an item.
struct ItemEffect {
    std::string name;     // getEffectNameByPos
    std::string newName;  // getNewEffectNameByPos: the name newer clients show; the old one when empty
    int32_t param = 0;    // getParamByPos: the value at strengthen level 1
    int32_t growth = 0;   // GetStrengthenAdd: the gain per strengthen level
};

// The gem record of one hole: the gem's type id, 0 for an empty hole.
struct GemRecord {
    uint32_t idType = 0;
};

inline constexpr int kGemHoles = 3;

// The two data words of an item (getData): a fate grid keeps its experience in the first and its
// level in the second.
struct ItemData {
    uint32_t dwData1 = 0;
    uint32_t dwData2 = 0;
    uint32_t ucAttrAmount = 0;  // a soul jade's open attribute lines
};

// One extra attribute line of an item: the attribute type code and its value.
struct ItemAttrLine {
    uint32_t type = 0;
    int32_t data = 0;
};

struct BagItem {
    uint32_t id = 0;      // the item's own id
    uint32_t idType = 0;  // item type id (unsigned: ids above 2^31 exist)
    uint32_t amount = 1;
    uint32_t ownerId = 0;
    int place = 0;
    int position = 0;  // the worn slot, 1 to 6; 0 lying in the bag
    std::string name;
    uint32_t iconId = 0;
    bool pileAble = false;  // stacks: amount counts the pieces
    int upLev = 0;          // strengthen level
    int starLevel = 0;
    std::vector<ItemEffect> effects{};
    std::array<GemRecord, kGemHoles> gems{};
    int markLev = 0;
    uint32_t markExp = 0;
    ItemData data{};
    std::vector<ItemAttrLine> attrs{};

    uint32_t getID() const { return id; }
    uint32_t getIdType() const { return idType; }
    void setIdType(uint32_t v) { idType = v; }
    uint32_t getOwnerID() const { return ownerId; }
    int getPlace() const { return place; }
    int getPostion() const { return position; }
    const std::string& getName() const { return name; }
    uint32_t getIconID() const { return iconId; }
    uint32_t getAmount() const { return amount; }
    bool isPileAble() const { return pileAble; }
    int getusUpLev() const { return upLev; }
    int getStarLevel() const { return starLevel; }
    int getMarkLev() const { return markLev; }
    uint32_t getMarkExp() const { return markExp; }
    const ItemData& getData() const { return data; }

    // ---- effects by 0-based position; an empty name, or 0, past the last one
    int getEffectAmount() const { return static_cast<int>(effects.size()); }
    std::string getEffectNameByPos(int pos) const;
    std::string getNewEffectNameByPos(int pos) const;
    int32_t getParamByPos(int pos) const;
    int32_t GetStrengthenAdd(int pos) const;

    // ---- extra attribute lines by 0-based index; type code 0 and value 0 past the last one
    int getAttrAmount() const { return static_cast<int>(attrs.size()); }
    uint32_t getAttrTypeValue(int i) const;
    int32_t getAttrData(int i) const;

    // The gem record of hole 1 to 3; null for another hole.
    const GemRecord* getvecGem(int hole) const;

    // Takes a type's record: its id, name, icon and effects (the scratch item's use).
    void setItemtypeInfo(const ItemInfoRecord& info);
};

// The cut-will token's state as the bag keeps it (getCutWillInfo).
struct CutWillInfo {
    std::string name;
    uint32_t nTimes = 0;
    uint32_t nAddExp = 0;    // tenths of a per cent
    uint32_t nAddMoney = 0;  // tenths of a per cent
    const std::string& getName() const { return name; }
};

class ItemProcessor {
public:
    static ItemProcessor* getSingleton();
    // Null until the host has the cut-will state.
    const CutWillInfo* getCutWillInfo() const { return m_cutWill ? &*m_cutWill : nullptr; }
    void setCutWillInfo(std::optional<CutWillInfo> info) { m_cutWill = std::move(info); }
    void addItem(const BagItem& item) { m_items.push_back(item); }
    void removeItem(uint32_t id);
    void clear() {
        m_items.clear();
        m_tmpHunters.clear();
    }
    const BagItem* getItem(uint32_t id) const;
    // The scratch item; null while the host has none (setScratchPresent(false)).
    BagItem* getItem() { return m_scratchPresent ? &m_scratch : nullptr; }
    void setScratchPresent(bool present) { m_scratchPresent = present; }
    // The item at a bag place, or null when the place is empty.
    const BagItem* getItemByPlace(int place) const;
    const BagItem* getItemByTypeID(uint32_t idType) const;
    // The piece worn at a position by an owner; null when none.
    const BagItem* getItemByPositionOwner(int position, uint32_t owner) const;
    // The display name of an attribute type code; nothing when the host has none for it.
    std::optional<std::string> getItemAttrName(uint32_t type) const;
    void setItemAttrName(uint32_t type, std::string name) { m_attrNames[type] = std::move(name); }
    // The amounts of every item of the type, worn or not.
    uint32_t getItemQuantityWithTypeID(uint32_t idType) const;
    size_t ItemSize() const { return m_items.size(); }
    const BagItem* getItemInfo(size_t i) const { return i < m_items.size() ? &m_items[i] : nullptr; }
    // Asks the server for an item that is not in the bag (another player's, a mail's attachment)
    // and shows its information when it comes; the stand-in keeps the ids asked for and shows
    // the tip at once (host/kit/item_tip.h, showOtherItemTip).
    void sendLookOtherItem(uint32_t id);
    const std::vector<uint32_t>& lookedOtherItems() const { return m_lookedOther; }
    // The temporary fate-grid bag's list: item ids (0 an empty entry) in the host's order; its
    // items are bag items at places 500 to 549.
    size_t getTmpHunterItemSize() const { return m_tmpHunters.size(); }
    uint32_t getTmpHunterItemByPos(size_t i) const { return i < m_tmpHunters.size() ? m_tmpHunters[i] : 0; }
    void addTmpHunterItem(uint32_t id) { m_tmpHunters.push_back(id); }
    void clearTmpHunterItems() { m_tmpHunters.clear(); }

private:
    std::vector<uint32_t> m_tmpHunters;
    std::optional<CutWillInfo> m_cutWill;
    std::vector<BagItem> m_items;
    std::vector<uint32_t> m_lookedOther;
    std::map<uint32_t, std::string> m_attrNames;
    BagItem m_scratch;
    bool m_scratchPresent = true;
};
