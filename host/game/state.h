// The host's game state that the layer reads: the hero, the map layer's unlock records, the map
// kind and the bag (host/game/bag.h). Every getter is a plain field with a setter, so tests and
// scenarios fill it.
#pragma once

#include "host/game/bag.h"
#include "host/game/partners.h"
#include "host/kit/node.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ZUNode;

// The hero's record as getHeroInfo gives it. Its id, name, level, VIP level and stamina mirror
// the Hero's own fields (set those with the Hero's setters); the rest are set in the record.
struct HeroInfo {
    uint32_t nID = 0;
    std::string strName;
    int ucLevel = 0;
    int ucVipLevel = 0;
    uint32_t dwMoney = 0;
    uint32_t dwEMoney = 0;  // gold (ingots)
    uint32_t dwExp = 0;
    uint32_t dwMaxExp = 0;
    uint32_t dwBattleHonor = 0;
    uint32_t dwLookFace = 0;
    uint32_t dwCurrency6 = 0;  // life crystals
    int32_t nPrestige = 0;
    int32_t nReputation = 0;
    int32_t nTiredness = 0;  // stamina
    int32_t nMaxLife = 0;
    uint32_t serverID = 0;
    uint32_t idWingsFantasy = 0;     // the fashion wing's item type worn; 0 none
    uint32_t dwFantasyAddition = 0;  // the wing album's bonus, tenths of a per cent
};

// A figure on the map that carries title nodes above it, by slot.
class MapObject {
public:
    // A figure of a look face, as the map draws characters; a ZURoleNode shows it
    // (host/kit/role.h).
    static std::shared_ptr<MapObject> newMapObject(uint32_t lookFace);
    uint32_t getLookFace() const { return m_lookFace; }
    void setTitle(std::shared_ptr<ZUNode> node, int slot) { m_titles[slot] = std::move(node); }
    void removeTitle(int slot) { m_titles.erase(slot); }
    std::shared_ptr<ZUNode> getTitle(int slot) const {
        auto it = m_titles.find(slot);
        return it == m_titles.end() ? nullptr : it->second;
    }

private:
    std::map<int, std::shared_ptr<ZUNode>> m_titles;
    uint32_t m_lookFace = 0;
};

class Hero {
public:
    static Hero* getSingleton();

    uint32_t getID() const { return m_id; }
    void setID(uint32_t v) { m_id = v; }
    // The hero's guild (0: none).
    uint32_t getIdTribe() const { return m_idTribe; }
    void setIdTribe(uint32_t v) { m_idTribe = v; }
    // The hero's place in his guild: 0 none, 1 leader, 2 leader's spouse, 3 vice leader, 4 member.
    int getRank() const { return m_rank; }
    void setRank(int v) { m_rank = v; }
    // True while the hero belongs to a guild.
    bool isSocietymember() const { return m_idTribe != 0; }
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
    int getProfessionID() const { return m_profession; }
    // Looks: the look face (figure), the mount's image id and the elite weapon's id (0: none).
    uint32_t getLookFace() const { return m_lookFace; }
    void setLookFace(uint32_t v) { m_lookFace = v; }
    // The face picture id of the hero's portrait ("faceicon/<id>.jpg"); 0 none.
    uint32_t getFaceIconID() const { return m_faceIcon; }
    void setFaceIconID(uint32_t v) { m_faceIcon = v; }
    uint32_t getHorsePhotoId() const { return m_horsePhoto; }
    void setHorsePhotoId(uint32_t v) { m_horsePhoto = v; }
    uint32_t getSuperWeaponId() const { return m_superWeapon; }
    void setSuperWeaponId(uint32_t v) { m_superWeapon = v; }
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
    // The automatic walk's target and its start (host/game/hero_walk.cpp): the map, the point, the
    // host's mode, the NPC to talk to (1 none) and the instance stage (0 none).
    struct WalkTarget {
        uint32_t map = 0;
        int x = 0, y = 0, mode = 0;
        uint32_t npc = 0, copy = 0;
        bool operator==(const WalkTarget&) const = default;
    };
    void setAutoFindRoad(uint32_t map, int x, int y, int mode, uint32_t npc, uint32_t copy);
    // Starts the walk to the target on the current map.
    void doNextFindRoad();
    void setAutoWork(bool on);
    bool getAutoWork() const { return m_autoWork; }
    const std::optional<WalkTarget>& getWalkTarget() const { return m_walkTarget; }
    int walksStarted() const { return m_walksStarted; }
    // Stops the figure where it stands (any walk, not only the automatic one).
    void stopMove() { m_moving = false; ++m_moveStops; }
    int moveStops() const { return m_moveStops; }
    // The figure's current animation (action id; 0 standing).
    int getRoleAnimation() const { return m_animation; }
    void setRoleAnimation(int v) { m_animation = v; }

    // ---- the hero's record; null while the host has none (setHeroInfoPresent(false))
    const HeroInfo* getHeroInfo() const;
    HeroInfo& heroInfo() { return m_info; }
    void setHeroInfoPresent(bool present) { m_infoPresent = present; }
    uint32_t getMoney() const { return m_info.dwMoney; }
    uint32_t getEmoney() const { return m_info.dwEMoney; }
    int getVipLevel() const { return m_vip; }
    // The VIP gift claims: bit L - 1 is set once the gift of VIP level L has been claimed.
    uint32_t getdwAwardFlag() const { return m_awardFlag; }
    void setdwAwardFlag(uint32_t v) { m_awardFlag = v; }
    int getTiredness() const { return m_stamina; }
    // Stamina given on top of the hero's own (shown added to it).
    int getTirednessAdd() const { return m_staminaAdd; }
    void setTirednessAdd(int v) { m_staminaAdd = v; }
    // The seven-day login gift: the gift day reached (above 7: all seven open) and the claimed
    // days (bit d - 1 for day d).
    uint8_t getSevenDayGiftDayIndex() const { return m_sevenDayIndex; }
    void setSevenDayGiftDayIndex(uint8_t v) { m_sevenDayIndex = v; }
    uint8_t getSevenDayGiftFlag() const { return m_sevenDayFlag; }
    void setSevenDayGiftFlag(uint8_t v) { m_sevenDayFlag = v; }
    // The colour of the hero's name.
    struct NameColor {
        uint8_t r = 255, g = 255, b = 255, a = 255;
    };
    NameColor getNameColor() const { return m_nameColor; }
    // The colour a name of that level is drawn in (partners.cpp has the stand-in's bands).
    NameColor getNameColor(int level) const;
    void setNameColor(NameColor c) { m_nameColor = c; }
    // The hero's figure on the map, as a map object (its name title stands in slot 1).
    MapObject* getMapObject() { return &m_figure; }
    // The name of the title the hero wears; "" when he wears none.
    const std::string& getTitle() const { return m_title; }
    void setTitle(const std::string& name) { m_title = name; }
    // Dungeon sweeps: seconds left and the swept instance's template.
    int getSweepLeaveTime() const { return m_sweepLeft; }
    void setSweepLeaveTime(int v) { m_sweepLeft = v; }
    // The stage sweep's seconds left (0: no stage sweep runs).
    int getSoulSweepLeaveTime() const { return m_soulSweepLeft; }
    void setSoulSweepLeaveTime(int v) { m_soulSweepLeft = v; }
    uint32_t getSweepTeamplateID() const { return m_sweepTemplate; }
    void setSweepTeamplateID(uint32_t v) { m_sweepTemplate = v; }
    // The kind of instance being entered (1 story, 2 elite, 3 demon), as the layer tells it;
    // nothing before the first.
    void setNowMapType(int kind) { m_nowMapType = kind; }
    std::optional<int> getNowMapType() const { return m_nowMapType; }
    // The instance stage the host remembered for the hero (0: none), and its clearing.
    uint32_t getIDCopy() const { return m_idCopy; }
    void setIDCopy(uint32_t id) { m_idCopy = id; }
    void clearIDCopy() { m_idCopy = 0; }
    // The on-screen keyboard the hero's text input uses (the settings window's keyboard option:
    // false for the first option, true for the second).
    bool getKeyboardType() const { return m_keyboardType; }
    void setKeyboardType(bool v) { m_keyboardType = v; }
    // The hero's insight points (what the practice skills are studied with).
    uint32_t getExperience() const { return m_experience; }
    void setExperience(uint32_t v) { m_experience = v; }
    // The page the host's role window opens on (0 its first page, 1 the skill page).
    int getOpenBagType() const { return m_openBagType; }
    void setOpenBagType(int v) { m_openBagType = v; }
    // The hero's team: leading one, or a member of one.
    bool iSATeamLeader() const { return m_teamLeader; }
    void setTeamLeader(bool v) { m_teamLeader = v; }
    bool isATeamMember() const { return m_teamMember; }
    void setTeamMember(bool v) { m_teamMember = v; }
    // Flags the host keeps for the fate grids: the first ingot awakening and the first one-key
    // swallow ask before they go, until the player confirms one (both set for a new player).
    bool getFirstHuntFlag() const { return m_firstHunt; }
    void setFirstHuntFlag(bool v) { m_firstHunt = v; }
    bool getFirstHuntEatfastFlag() const { return m_firstHuntEatfast; }
    void setFirstHuntEatfastFlag(bool v) { m_firstHuntEatfast = v; }
    // Tallies: the one count that pays the arena's PvP attempts and the secret treasure's robberies.
    int getHufu() const { return m_hufu; }
    void setHufu(int v) { m_hufu = v; }
    // ---- the hero's partners, in partner order (host/game/partners.h)
    int partnerSize() const { return static_cast<int>(m_partners.size()); }
    // The partner at a 0-based position; null past the last one.
    const PartnerInfo* getPartnerWithPos(int pos) const;
    const PartnerInfo* getPartner(uint32_t id) const;
    // Adds a partner at the end, or replaces the one with the same id where he stands.
    void addPartner(const PartnerInfo& partner);
    void clearPartners() { m_partners.clear(); }

private:
    HeroInfo m_info;
    mutable HeroInfo m_infoView;
    bool m_infoPresent = true;
    int m_staminaAdd = 0;
    uint8_t m_sevenDayIndex = 0, m_sevenDayFlag = 0;
    NameColor m_nameColor;
    MapObject m_figure;
    std::string m_title;
    int m_sweepLeft = 0;
    int m_soulSweepLeft = 0;
    uint32_t m_sweepTemplate = 0;
    std::optional<int> m_nowMapType;
    uint32_t m_idCopy = 0;
    bool m_keyboardType = false;
    int m_openBagType = 0;
    uint32_t m_experience = 0;
    bool m_teamLeader = false, m_teamMember = false;
    bool m_firstHunt = true, m_firstHuntEatfast = true;
    int m_hufu = 0;
    std::vector<PartnerInfo> m_partners;
    uint32_t m_id = 1;
    uint32_t m_idTribe = 0;
    int m_rank = 0;
    std::string m_name = "Hero";
    int m_level = 1, m_vip = 0, m_stamina = 0, m_profession = 1;
    uint32_t m_awardFlag = 0;
    bool m_inBattle = false, m_moving = false, m_autoWalk = false;
    int m_walkStops = 0;
    int m_moveStops = 0;
    std::optional<WalkTarget> m_walkTarget;
    bool m_autoWork = false;
    int m_walksStarted = 0;
    int m_animation = 0;
    uint32_t m_lookFace = 0, m_horsePhoto = 0, m_superWeapon = 0;
    uint32_t m_faceIcon = 0;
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

class ZUNode;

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
    // The unlock type whose main-screen button must go (read by delUnlockBtn).
    uint32_t getDelType() const { return m_delType; }
    void setDelType(uint32_t type) { m_delType = type; }
    // The battle node (the battle view over the map); null while no battle view is up.
    std::shared_ptr<ZUNode> getNewBattleManager() const { return m_battle; }
    void setNewBattleManager(std::shared_ptr<ZUNode> node) { m_battle = std::move(node); }
    // How many other players the map shows (0 none, 999 all); nothing before the first call.
    void showPlayer(int count) { m_shownPlayers = count; }
    std::optional<int> shownPlayers() const { return m_shownPlayers; }
    // The battle line-up (host/game/partners.h); the record is always there.
    const FormationInfo* getFormationInfo() const { return &m_formation; }
    FormationInfo& formationInfo() { return m_formation; }
    // The map's NPCs and the hero's figure shown (true) or hidden; nothing before the first call.
    void showOrHideNpc(bool show) { m_npcsShown = show; }
    void showOrHideHero(bool show) { m_heroShown = show; }
    std::optional<bool> npcsShown() const { return m_npcsShown; }
    std::optional<bool> heroShown() const { return m_heroShown; }
    // A map element (a door, a mark) laid on the map at a map point; the stand-in keeps them in
    // the order added.
    void addElement(const std::shared_ptr<ZUNode>& element, ZUPoint at) { m_elements.push_back({element, at}); }
    struct Element {
        std::shared_ptr<ZUNode> node;
        ZUPoint at;
    };
    const std::vector<Element>& elements() const { return m_elements; }
    // The size of one map cell in map points.
    ZUSize getCellSize() const { return m_cellSize; }
    void setCellSize(ZUSize size) { m_cellSize = size; }
    // The map's size in map points.
    ZUSize getContentSize() const { return m_mapSize; }
    void setContentSize(ZUSize size) { m_mapSize = size; }

    // The other players on the map, by index from 0 (tests and scenarios add them).
    struct MapPlayer {
        uint32_t id = 0;
        std::string name;
        uint32_t level = 0;
    };
    int getPlayerCount() const { return static_cast<int>(m_players.size()); }
    uint32_t getPlayId(int i) const { return inRange(i) ? m_players[static_cast<size_t>(i)].id : 0; }
    std::string getPlayName(int i) const { return inRange(i) ? m_players[static_cast<size_t>(i)].name : std::string(); }
    uint32_t getPlayLevel(int i) const { return inRange(i) ? m_players[static_cast<size_t>(i)].level : 0; }
    std::vector<MapPlayer>& mapPlayers() { return m_players; }

private:
    std::vector<Element> m_elements;
    ZUSize m_cellSize{32, 16};
    ZUSize m_mapSize{1056, 320};
    bool inRange(int i) const { return i >= 0 && static_cast<size_t>(i) < m_players.size(); }
    std::vector<MapPlayer> m_players;
    std::map<uint32_t, bool> m_open;
    std::map<uint32_t, UnlockInfo> m_records;
    uint32_t m_delType = 0;
    std::optional<int> m_shownPlayers;
    std::optional<bool> m_npcsShown, m_heroShown;
    std::shared_ptr<ZUNode> m_battle;
    FormationInfo m_formation;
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
