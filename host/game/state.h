// The host's game state that the layer reads: the hero, the map layer's unlock records, the map
// kind and the bag. Every getter is a plain field with a setter, so tests and scenarios fill it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Hero {
public:
    static Hero* getSingleton();

    uint32_t getID() const { return m_id; }
    void setID(uint32_t v) { m_id = v; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& v) { m_name = v; }
    int getLeval() const { return m_level; }
    int getLevel() const { return m_level; }
    void setLevel(int v) { m_level = v; }
    int getVipLev() const { return m_vip; }
    void setVipLev(int v) { m_vip = v; }
    int getStamina() const { return m_stamina; }
    void setStamina(int v) { m_stamina = v; }
    int getProfession() const { return m_profession; }
    void setProfession(int v) { m_profession = v; }
    // True while a battle runs.
    bool getBatter() const { return m_inBattle; }
    void setBatter(bool v) { m_inBattle = v; }
    bool isMoving() const { return m_moving; }
    void setMoving(bool v) { m_moving = v; }
    // Automatic walk (path-finding) in progress.
    bool isAutoFindRoad() const { return m_autoWalk; }
    void setAutoFindRoad(bool v) { m_autoWalk = v; }
    void cancelAutoFindRoad() { m_autoWalk = false; ++m_walkStops; }
    void stopAutoMove() { m_autoWalk = false; ++m_walkStops; }
    int walkStops() const { return m_walkStops; }

private:
    uint32_t m_id = 1;
    std::string m_name = "Hero";
    int m_level = 1, m_vip = 0, m_stamina = 0, m_profession = 1;
    bool m_inBattle = false, m_moving = false, m_autoWalk = false;
    int m_walkStops = 0;
};

// The map layer's record of one unlock type.
struct UnlockInfo {
    uint32_t usType = 0;
    int32_t nPhoto = 0;
    uint8_t byFlag = 0;
    uint32_t dwTimeCountDown = 0;
    int32_t nTotal = 0;
    uint32_t idItemType = 0;
    int32_t nNum = 0;
    std::string szName;
    uint32_t usData = 0;
    std::string szTip;
    uint8_t ucUpdateFlag = 0;
};

class MapLayer {
public:
    // Null when no map is loaded (tests can take it away).
    static MapLayer* getSingleton();
    bool isUnlock(uint32_t type) const { return m_open.count(type) != 0; }
    bool isUnLock(uint32_t type) const { return isUnlock(type); }
    void setUnlocked(uint32_t type, bool open);
    // Null when the type has no record.
    const UnlockInfo* getUnlockInfoWithType(uint32_t type) const;
    void setUnlockInfo(const UnlockInfo& info) { m_records[info.usType] = info; }

private:
    std::map<uint32_t, bool> m_open;
    std::map<uint32_t, UnlockInfo> m_records;
};

class GameCommonMsgRecive {
public:
    static GameCommonMsgRecive* getSingleton();
    // True when the current map has any of the kind bits.
    bool isKindOfMap(uint64_t bits) const { return (m_kind & bits) != 0; }
    uint64_t getMapKind() const { return m_kind; }
    void setMapKind(uint64_t bits) { m_kind = bits; }
    uint32_t getMapID() const { return m_mapId; }
    void setMapID(uint32_t id) { m_mapId = id; }
    bool getIsPvpMap() const { return m_pvp; }
    void setIsPvpMap(bool v) { m_pvp = v; }

private:
    uint64_t m_kind = 0;
    uint32_t m_mapId = 0;
    bool m_pvp = false;
};

struct BagItem {
    uint32_t id = 0;      // the item's own id
    uint32_t idType = 0;  // item type id (unsigned: ids above 2^31 exist)
    uint32_t amount = 1;
    uint32_t ownerId = 0;
    int place = 0;
    int position = 0;
    std::string name;
};

class ItemProcessor {
public:
    static ItemProcessor* getSingleton();
    void addItem(const BagItem& item) { m_items.push_back(item); }
    void removeItem(uint32_t id);
    void clear() { m_items.clear(); }
    const BagItem* getItem(uint32_t id) const;
    const BagItem* getItemByTypeID(uint32_t idType) const;
    uint32_t getItemQuantityWithTypeID(uint32_t idType) const;
    size_t ItemSize() const { return m_items.size(); }
    const BagItem* getItemInfo(size_t i) const { return i < m_items.size() ? &m_items[i] : nullptr; }

private:
    std::vector<BagItem> m_items;
};
