/*
 * Turns the bodies of _MSG_PLAYERINFO replies into plain structs. A reader takes its fields from
 * the stream in wire order, so the order of the statements is the format itself: moving one shifts
 * what is read after it. Lists are a count byte followed by records, and the announced count is
 * stored beside the records that arrived. The isWhole checks compare the two, which lets a caller
 * tell a truncated reply from a short list. A look is more lenient: its part keeps figures that
 * are cut off behind their id.
 */
#include "layer/player/player_records.h"

#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/list_reply.h"
#include "layer/framework/parted_list.h"

namespace {

// A single space, not an empty string, so an absent figure name differs from the "" that the
// popup's name gets.
constexpr const char* kAbsentFigureText = " ";  // a figure's absent name or guild
// Covers the 32-bit idObj, the first field a figure reads. A larger value would drop figures whose
// id did arrive.
constexpr size_t kFigureLeadBytes = 4;          // a figure counts once its id is there

uint8_t readU8(ZUDataTransStream& s) { return static_cast<uint8_t>(s.readByte()); }

}  // namespace

// Does nothing without a running layer, since the names are registered with it. They are tied to
// _MSG_PLAYERINFO because small numbers such as 10 or 16 mean something only within that message.
void definePlayerInfoNames() {
    if (!Layer::current()) return;
    LAYER_NAME_IN(OTHERPLAYDATA_CLICK, _MSG_PLAYERINFO);
    LAYER_NAME_IN(OTHERPLAYDATA_MYCRIB, _MSG_PLAYERINFO);
    LAYER_NAME_IN(OTHERPLAYDATA_LIVE, _MSG_PLAYERINFO);
    LAYER_NAME_IN(OTHERPLAYDATA_DIVINE_CHECK, _MSG_PLAYERINFO);
    LAYER_NAME_IN(OTHERPLAYDATA_UPDATA_EUD, _MSG_PLAYERINFO);
    LAYER_NAME_IN(OTHERPLAYDATA_CHECK_END, _MSG_PLAYERINFO);
    LAYER_NAME_IN(OTHERPLAYDATA_SOUL_INFO, _MSG_PLAYERINFO);
    LAYER_NAME_IN(OTHERPLAYDATA_WING_INFO, _MSG_PLAYERINFO);
    LAYER_NAME_IN(OTHERPLAYDATA_TRIBE_MAGIC, _MSG_PLAYERINFO);
    LAYER_NAME_IN(OTHERPLAYDATA_HORSE_INFO, _MSG_PLAYERINFO);
}

// The level comes before the id here, while a figure record starts with its id.
stPlayerSimpleInfo stPlayerSimpleInfo::initWithStream(ZUDataTransStream& s) {
    stPlayerSimpleInfo r;
    r.nLev = s.readInt();
    r.idUser = s.readInt();
    r.nPhoto = s.readInt();
    s.readText(r.szName);
    return r;
}

stPlayerDetailedInfo stPlayerDetailedInfo::initWithStream(ZUDataTransStream& s) {
    stPlayerDetailedInfo r;
    r.dwLookFace = s.readInt();
    s.readText(r.sz4ToEInfo);
    s.readText(r.sz1To3Info);
    return r;
}

// One record takes 13 bytes: a position byte and three 32-bit values.
stEquip_Info stEquip_Info::initWithStream(ZUDataTransStream& s) {
    stEquip_Info r;
    r.ucPos = readU8(s);
    r.IdEquip = s.readInt();
    r.ItemTypeId = s.readInt();
    r.IdEquipPhoto = s.readInt();
    return r;
}

// One record takes 22 bytes; the level byte sits between the photo and the two skill ids, not next
// to the position.
stSoul_Info stSoul_Info::initWithStream(ZUDataTransStream& s) {
    stSoul_Info r;
    r.ucPos = readU8(s);
    r.IdHunt = s.readInt();
    r.idType = s.readInt();
    r.IdHuntPhoto = s.readInt();
    r.ucLevel = readU8(s);
    r.idMagicType1 = s.readInt();
    r.idMagicType2 = s.readInt();
    return r;
}

stViewOtherAll stViewOtherAll::initWithStream(ZUDataTransStream& s) {
    stViewOtherAll r;
    r.idObj = s.readInt();
    r.ucObjType = readU8(s);
    s.readText(r.szName, kAbsentFigureText);
    r.usLev = static_cast<uint16_t>(s.readShort());
    r.ucProfession = readU8(s);
    // Sixteen 32-bit values in a row, 64 bytes. The list of pointers is the wire order, so
    // swapping two entries would silently exchange two stats.
    for (uint32_t* field : {&r.dwLowLookFace, &r.dwReputation, &r.currExp, &r.upExp, &r.dwLife, &r.dwPhyAtk,
                            &r.dwPhyDef, &r.dwSkillAtk, &r.dwSkillDef, &r.dwStrength, &r.dwIntellect, &r.dwAtkDamage,
                            &r.dwDefDamage, &r.dwCritRate, &r.dwResilienceRate, &r.dwCritDmgRate})
        *field = s.readInt();
    r.ucAccount = readU8(s);
    readRecords(s, r.ucAccount, r.stEquInfo);
    // The skill slots have no count byte: five ids are read, and an empty slot still takes its
    // four bytes.
    for (uint32_t& id : r.idMagicTypeSet) id = s.readInt();
    r.ucSoulAccount = readU8(s);
    readRecords(s, r.ucSoulAccount, r.stSoulInfo);
    // Below version 328 the rank is not on the wire and the field stays unset. Reading it anyway
    // would take the wing photo as the rank and move the ten values behind it by one.
    if (CLIENT_VERSION() >= kFightRankVersion) r.nFightCapacityRank = s.readInt();
    for (uint32_t* field : {&r.idWingPhoto, &r.nSabotage, &r.nCritResistance, &r.nAttackStrength, &r.nSkillStrength,
                            &r.nWithStand, &r.nAccurate, &r.nBlock, &r.nCapability, &r.nVip})
        *field = s.readInt();
    s.readText(r.szTribeName, kAbsentFigureText);
    return r;
}

ViewOtherPart ViewOtherPart::initWithStream(ZUDataTransStream& s) {
    ViewOtherPart p;
    p.idUser = s.readInt();
    p.idEudemon = s.readInt();
    const uint32_t count = s.readByte();
    // Tested after the three header reads and before the figures, because a cut inside the figures
    // is allowed. A short header returns a default part, which also discards any user id already
    // read.
    if (s.isShort()) return {};
    p.whole = true;
    readRecordsFromLead(s, count, kFigureLeadBytes, p.figures);
    return p;
}

stPlayerEquipAttrInfoInfo stPlayerEquipAttrInfoInfo::initWithStream(ZUDataTransStream& s) {
    stPlayerEquipAttrInfoInfo r;
    r.nAttrType = s.readInt();
    r.nAttrData = s.readInt();
    return r;
}

// The size varies with the attributes: a jade with three takes 4 + 4 + 1 + 3 x 8 = 33 bytes.
stPlayerstEquipInfoInfo stPlayerstEquipInfoInfo::initWithStream(ZUDataTransStream& s) {
    stPlayerstEquipInfoInfo r;
    r.idItem = s.readInt();
    r.idItemType = s.readInt();
    r.ucAmount = readU8(s);
    readRecords(s, r.ucAmount, r.stEquipAttrInfo);
    return r;
}

stPlayersoulInfo stPlayersoulInfo::initWithStream(ZUDataTransStream& s) {
    stPlayersoulInfo r;
    r.ucAmount = readU8(s);
    readRecords(s, r.ucAmount, r.stEquipInfo);
    return r;
}

// Checks both levels, since the last jade can arrive with some of its attributes missing. A jade
// that announces 0 attributes passes, as 0 equals 0.
bool stPlayersoulInfo::isWhole() const {
    if (stEquipInfo.size() != ucAmount) return false;
    for (const stPlayerstEquipInfoInfo& jade : stEquipInfo)
        if (jade.stEquipAttrInfo.size() != jade.ucAmount) return false;
    return true;
}

stPlayerstWingGamInfoInfo stPlayerstWingGamInfoInfo::initWithStream(ZUDataTransStream& s) {
    stPlayerstWingGamInfoInfo r;
    r.ucPos = readU8(s);
    r.idItemType = s.readInt();
    return r;
}

// The gem count can be found only after the attributes are read, and the fashion fields only after
// the gems, so the two lists must be consumed in this order.
stPlayerstEquipWingInfoInfo stPlayerstEquipWingInfoInfo::initWithStream(ZUDataTransStream& s) {
    stPlayerstEquipWingInfoInfo r;
    r.idItem = s.readInt();
    r.idItemType = s.readInt();
    r.ucAmount = readU8(s);
    readRecords(s, r.ucAmount, r.stEquipAttrInfo);
    r.ucGamAmount = readU8(s);
    readRecords(s, r.ucGamAmount, r.stWingGamInfo);
    r.idWingFashion = s.readInt();
    r.nlev = s.readInt();
    r.dwFantasyAddition = s.readInt();
    return r;
}

// The id is kept undivided; splitting it into type and level is left to the user of the record.
stPlayertstMagicTypeInfoInfo stPlayertstMagicTypeInfoInfo::initWithStream(ZUDataTransStream& s) {
    return {s.readInt()};
}

stPlayerttMsg_Info5Info stPlayerttMsg_Info5Info::initWithStream(ZUDataTransStream& s) {
    stPlayerttMsg_Info5Info r;
    r.ucAmount = readU8(s);
    readRecords(s, r.ucAmount, r.stMagicTypeInfo);
    return r;
}

// The position is a full 32-bit value here, unlike the single byte in equipment, soul and gem
// records.
stPlayerstHorseEquipInfo stPlayerstHorseEquipInfo::initWithStream(ZUDataTransStream& s) {
    stPlayerstHorseEquipInfo r;
    r.nPos = s.readInt();
    r.idItemType = s.readInt();
    r.idItem = s.readInt();
    return r;
}

stPlayerstMagicTypeInfo stPlayerstMagicTypeInfo::initWithStream(ZUDataTransStream& s) { return {s.readInt()}; }

stPlayerstPlayerHorseInfo stPlayerstPlayerHorseInfo::initWithStream(ZUDataTransStream& s) {
    stPlayerstPlayerHorseInfo r;
    r.idItemType = s.readInt();
    r.idLookFace = s.readInt();
    r.idHorseFace = s.readInt();
    // The one signed read in these records, so a negative value keeps its sign.
    r.nHorseFace = s.readSignedInt();
    r.ucAmount = readU8(s);
    readRecords(s, r.ucAmount, r.stHorseEquip);
    // The skill count follows the equipment records and is not grouped with the first count;
    // isWhole compares both lists.
    r.ucMagicNum = readU8(s);
    readRecords(s, r.ucMagicNum, r.stMagicType);
    return r;
}
