// The look at another player on the wire: _MSG_PLAYERINFO (16-bit sub-action, both ways) and the
// records of its replies, each a plain struct with its reader.
//
// Requests:
//   OTHERPLAYDATA_CHECK            u32 player id, u32 partner id (0), str name ("")
//   OTHERPLAYDATA_SOUL_INFO ... OTHERPLAYDATA_HORSE_INFO
//                                  u32 looked-at player's id, u32 id of the figure selected
// Replies:
//   OTHERPLAYDATA_CLICK            stPlayerSimpleInfo: the quick information popup
//   OTHERPLAYDATA_CHECK, _CHECK_END a part of a look (ViewOtherPart), _END the last one
//   OTHERPLAYDATA_MYCRIB, _LIVE, _DIVINE_CHECK   nothing read: the busy indicator goes down
//   OTHERPLAYDATA_UPDATA_EUD       stPlayerDetailedInfo: the partner information frame
//   OTHERPLAYDATA_SOUL_INFO        stPlayersoulInfo          OTHERPLAYDATA_WING_INFO  stPlayerstEquipWingInfoInfo
//   OTHERPLAYDATA_TRIBE_MAGIC      stPlayerttMsg_Info5Info   OTHERPLAYDATA_HORSE_INFO stPlayerstPlayerHorseInfo
//
// A figure is the looked-at player (the first record of a look) or one of his partners.
#pragma once

#include "host/net/stream.h"
#include "layer/framework/commands.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr uint32_t OTHERPLAYDATA_CLICK = 10;
inline constexpr uint32_t OTHERPLAYDATA_MYCRIB = 12;
inline constexpr uint32_t OTHERPLAYDATA_LIVE = 13;
inline constexpr uint32_t OTHERPLAYDATA_DIVINE_CHECK = 14;
inline constexpr uint32_t OTHERPLAYDATA_UPDATA_EUD = 15;
inline constexpr uint32_t OTHERPLAYDATA_CHECK_END = 16;
inline constexpr uint32_t OTHERPLAYDATA_SOUL_INFO = 17;
inline constexpr uint32_t OTHERPLAYDATA_WING_INFO = 18;
inline constexpr uint32_t OTHERPLAYDATA_TRIBE_MAGIC = 19;
inline constexpr uint32_t OTHERPLAYDATA_HORSE_INFO = 20;

// From this client version a figure record carries its fighting-power rank.
inline constexpr int kFightRankVersion = 328;

// Registers the names of the family's sub-actions with the running layer.
void definePlayerInfoNames();

// ---- reply 10
struct stPlayerSimpleInfo {
    uint32_t nLev = 0;
    uint32_t idUser = 0;
    uint32_t nPhoto = 0;  // face picture id
    std::string szName;   // "" when absent
    static stPlayerSimpleInfo initWithStream(ZUDataTransStream& s);
    bool operator==(const stPlayerSimpleInfo&) const = default;
};

// ---- reply 15
struct stPlayerDetailedInfo {
    uint32_t dwLookFace = 0;  // face picture id
    std::string sz4ToEInfo;   // marked-up text; "" when absent
    std::string sz1To3Info;
    static stPlayerDetailedInfo initWithStream(ZUDataTransStream& s);
    bool operator==(const stPlayerDetailedInfo&) const = default;
};

// ---- a figure of a look (replies 11 and 16)
struct stEquip_Info {
    uint8_t ucPos = 0;  // the cell, 1 to 6
    uint32_t IdEquip = 0;
    uint32_t ItemTypeId = 0;
    uint32_t IdEquipPhoto = 0;
    static stEquip_Info initWithStream(ZUDataTransStream& s);
    bool operator==(const stEquip_Info&) const = default;
};

struct stSoul_Info {
    uint8_t ucPos = 0;
    uint32_t IdHunt = 0;
    uint32_t idType = 0;  // last decimal digit: the quality
    uint32_t IdHuntPhoto = 0;
    uint8_t ucLevel = 0;
    uint32_t idMagicType1 = 0;
    uint32_t idMagicType2 = 0;
    static stSoul_Info initWithStream(ZUDataTransStream& s);
    bool operator==(const stSoul_Info&) const = default;
};

struct stViewOtherAll {
    uint32_t idObj = 0;      // the player's id for the player, the partner's for a partner
    uint8_t ucObjType = 0;   // 1 the player, 2 a partner
    std::string szName;      // " " when absent
    uint16_t usLev = 0;
    uint8_t ucProfession = 0;
    uint32_t dwLowLookFace = 0;
    uint32_t dwReputation = 0;
    uint32_t currExp = 0;
    uint32_t upExp = 0;
    uint32_t dwLife = 0;
    uint32_t dwPhyAtk = 0;
    uint32_t dwPhyDef = 0;
    uint32_t dwSkillAtk = 0;
    uint32_t dwSkillDef = 0;
    uint32_t dwStrength = 0;
    uint32_t dwIntellect = 0;
    uint32_t dwAtkDamage = 0;
    uint32_t dwDefDamage = 0;
    uint32_t dwCritRate = 0;
    uint32_t dwResilienceRate = 0;
    uint32_t dwCritDmgRate = 0;
    uint8_t ucAccount = 0;  // equipment records announced
    std::vector<stEquip_Info> stEquInfo;  // those that came whole
    uint32_t idMagicTypeSet[5] = {};      // five skill slots, 0 an empty one
    uint8_t ucSoulAccount = 0;
    std::vector<stSoul_Info> stSoulInfo;
    std::optional<uint32_t> nFightCapacityRank;  // on the wire from kFightRankVersion on
    uint32_t idWingPhoto = 0;
    uint32_t nSabotage = 0;
    uint32_t nCritResistance = 0;
    uint32_t nAttackStrength = 0;
    uint32_t nSkillStrength = 0;
    uint32_t nWithStand = 0;
    uint32_t nAccurate = 0;
    uint32_t nBlock = 0;
    uint32_t nCapability = 0;
    uint32_t nVip = 0;
    std::string szTribeName;  // " " when absent

    // Reads at the running layer's client version.
    static stViewOtherAll initWithStream(ZUDataTransStream& s);
    bool operator==(const stViewOtherAll&) const = default;
};

// One part of a look: whose look it is and the figures it adds. A figure counts once its id is in
// the body; what is cut off behind it reads as absent.
struct ViewOtherPart {
    bool whole = false;  // false: the body ends before the count, and the part adds nothing
    uint32_t idUser = 0;
    uint32_t idEudemon = 0;
    std::vector<stViewOtherAll> figures;
    static ViewOtherPart initWithStream(ZUDataTransStream& s);
};

// ---- the more views (replies 17 to 20)
struct stPlayerEquipAttrInfoInfo {
    uint32_t nAttrType = 0;
    uint32_t nAttrData = 0;
    static stPlayerEquipAttrInfoInfo initWithStream(ZUDataTransStream& s);
    bool operator==(const stPlayerEquipAttrInfoInfo&) const = default;
};
// The wings' attributes are read alike.
using stPlayerstEquipAttrInfoInfo = stPlayerEquipAttrInfoInfo;

struct stPlayerstEquipInfoInfo {  // one soul jade
    uint32_t idItem = 0;
    uint32_t idItemType = 0;
    uint8_t ucAmount = 0;
    std::vector<stPlayerEquipAttrInfoInfo> stEquipAttrInfo;
    static stPlayerstEquipInfoInfo initWithStream(ZUDataTransStream& s);
    bool operator==(const stPlayerstEquipInfoInfo&) const = default;
};

struct stPlayersoulInfo {
    uint8_t ucAmount = 0;
    std::vector<stPlayerstEquipInfoInfo> stEquipInfo;
    static stPlayersoulInfo initWithStream(ZUDataTransStream& s);
    // Every jade and attribute announced came.
    bool isWhole() const;
    bool operator==(const stPlayersoulInfo&) const = default;
};

struct stPlayerstWingGamInfoInfo {
    uint8_t ucPos = 0;
    uint32_t idItemType = 0;
    static stPlayerstWingGamInfoInfo initWithStream(ZUDataTransStream& s);
    bool operator==(const stPlayerstWingGamInfoInfo&) const = default;
};

struct stPlayerstEquipWingInfoInfo {
    uint32_t idItem = 0;
    uint32_t idItemType = 0;  // 0: no wings
    uint8_t ucAmount = 0;
    std::vector<stPlayerstEquipAttrInfoInfo> stEquipAttrInfo;
    uint8_t ucGamAmount = 0;
    std::vector<stPlayerstWingGamInfoInfo> stWingGamInfo;
    uint32_t idWingFashion = 0;  // 0: none worn
    uint32_t nlev = 0;
    uint32_t dwFantasyAddition = 0;  // tenths of a percent
    static stPlayerstEquipWingInfoInfo initWithStream(ZUDataTransStream& s);
    bool isWhole() const { return stEquipAttrInfo.size() == ucAmount && stWingGamInfo.size() == ucGamAmount; }
    bool operator==(const stPlayerstEquipWingInfoInfo&) const = default;
};

struct stPlayertstMagicTypeInfoInfo {
    uint32_t idMagicType = 0;  // type x 1000 + level
    static stPlayertstMagicTypeInfoInfo initWithStream(ZUDataTransStream& s);
    bool operator==(const stPlayertstMagicTypeInfoInfo&) const = default;
};

struct stPlayerttMsg_Info5Info {
    uint8_t ucAmount = 0;
    std::vector<stPlayertstMagicTypeInfoInfo> stMagicTypeInfo;
    static stPlayerttMsg_Info5Info initWithStream(ZUDataTransStream& s);
    bool isWhole() const { return stMagicTypeInfo.size() == ucAmount; }
    bool operator==(const stPlayerttMsg_Info5Info&) const = default;
};

struct stPlayerstHorseEquipInfo {
    uint32_t nPos = 0;
    uint32_t idItemType = 0;  // type before id, unlike the jade and wing records
    uint32_t idItem = 0;
    static stPlayerstHorseEquipInfo initWithStream(ZUDataTransStream& s);
    bool operator==(const stPlayerstHorseEquipInfo&) const = default;
};

struct stPlayerstMagicTypeInfo {
    uint32_t idMagicType = 0;
    static stPlayerstMagicTypeInfo initWithStream(ZUDataTransStream& s);
    bool operator==(const stPlayerstMagicTypeInfo&) const = default;
};

struct stPlayerstPlayerHorseInfo {
    uint32_t idItemType = 0;   // 0: no mount to show
    uint32_t idLookFace = 0;   // the rider
    uint32_t idHorseFace = 0;  // 0: the default horse
    int32_t nHorseFace = 0;    // fighting power
    uint8_t ucAmount = 0;
    std::vector<stPlayerstHorseEquipInfo> stHorseEquip;
    uint8_t ucMagicNum = 0;
    std::vector<stPlayerstMagicTypeInfo> stMagicType;
    static stPlayerstPlayerHorseInfo initWithStream(ZUDataTransStream& s);
    bool isWhole() const { return stHorseEquip.size() == ucAmount && stMagicType.size() == ucMagicNum; }
    bool operator==(const stPlayerstPlayerHorseInfo&) const = default;
};
