/*
 * Turns the bodies of instance replies into typed records and gives the family's sub-actions their
 * printable names. The list readers take a fixed header, ask the stream whether it ran short, then
 * read as many records as the count announces; a cut body gives std::nullopt, so a caller never
 * receives half a list. The plain initWithStream readers return what they read and leave the
 * isShort() check to their caller. Statements follow the wire order, so their order is part of the
 * format.
 */
#include "layer/dungeon/instance_records.h"

#include "layer/dungeon/dungeon.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/framework/parted_list.h"

// Without a current layer this returns before naming anything, so it has to run while a layer is
// current.
void nameInstanceActions() {
    if (!Layer::current()) return;
    // The list part first: a reply 13 prints under its name, and so does a request 13.
    LAYER_NAME_IN(ACTION_MAPWOLRD_COPYGROUP_LIST, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_LEAVE_COPYMAP, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_RESET_CHALLENGE_LAYER, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPYLAYER_LIST, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPYLAYER_INFO, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_ENTER_CHALLENGE, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPYLAYER_INFO_BY_ID, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPYLAYER_INFO_END, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPY_GROUP_AWARD, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPYWIPE_MONSTOR_AWARD, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPY_WIPE_END, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPY_WIPEGROUP_END, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_FINISH_SCORE, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_BUY_HERO_TIMES, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_BUY_HERO_TIMES_AFFIRM, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPYLAYER_UPDATE_INFO, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_REFRESH_DEVIL_TIMES, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_REFRESH_DEVIL_TIMES_AFFIRM, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPYWIPE_TIMES, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPYLAYER_CLS_INFO, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_CLOSE_INSTANCE_MENU, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_OPEN_QUESTCOPY, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_FINISH_ALL_SCORE, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPY_WIPE_CLOSE_WINDOW, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_SEND_INSTANCE_NAME, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_WIPE_INSTANCE_SUPTIMES, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_WIPE_INSTANCE_BEGINWIPE, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_WIPE_INSTANCE_FAIL, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_FINISH_NEW_SCORE, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_OPEN_UNPARA, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_UNPARALLELED_INFO, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_INTERFACE_SHUT_DOWN, _MSG_INSTANCE);
}

// The wire order is I, Str, I, B, B, S, I. No length check is made here; readStages makes it for
// the whole list.
stChallengeCopy stChallengeCopy::initWithStream(ZUDataTransStream& s) {
    stChallengeCopy c;
    c.idTemplate = s.readInt();
    s.readText(c.strName);
    c.nImg = s.readInt();
    c.ucGradeLev = static_cast<uint8_t>(s.readByte());
    c.ucOpen = static_cast<uint8_t>(s.readByte());
    c.usProgress = static_cast<uint16_t>(s.readShort());
    c.nBossPhoto = s.readInt();
    return c;
}

namespace {

// The stages after a list's count: every one the count announces, or nothing when the body is
// cut before the last (PartedList reads the count and stops at a record that runs past the end).
bool readStages(ZUDataTransStream& s, stGameCopyList& list) {
    PartedList<stChallengeCopy> stages;
    const size_t read = stages.part(s);
    // A count of 0 passes with an empty list, while a count of 5 followed by three whole stages
    // gives 3 against 5 and fails.
    if (s.isShort() || read != stages.lastCount()) return false;
    list.ucAmount = static_cast<uint8_t>(read);
    list.vecChallengeCopy.reserve(read);
    // Each stage moves into its own shared const record, so the lists and cells holding a StageRef
    // cannot change it under one another.
    for (stChallengeCopy& c : stages.end()) list.vecChallengeCopy.push_back(std::make_shared<const stChallengeCopy>(std::move(c)));
    return true;
}

}  // namespace

std::optional<stGameCopyList> stGameCopyList::readPart(ZUDataTransStream& s) {
    stGameCopyList list;
    list.nGroup = s.readInt();
    list.ucInstanceType = static_cast<uint8_t>(s.readByte());
    std::string name;
    s.readText(name);
    list.szGroupName = std::move(name);
    // The header is checked first, so a stream that is already short stops here and no stage count
    // is taken from beyond its end.
    if (s.isShort() || !readStages(s, list)) return std::nullopt;
    return list;
}

// szGroupName stays unset, which setCopyList takes as a sign to leave the group label as it is; an
// empty string would blank it.
std::optional<stGameCopyList> stGameCopyList::readSingle(ZUDataTransStream& s) {
    stGameCopyList list;
    list.nGroup = s.readInt();
    list.ucInstanceType = static_cast<uint8_t>(s.readByte());
    if (s.isShort() || !readStages(s, list)) return std::nullopt;
    return list;
}

stGameCopyLayer stGameCopyLayer::initWithStream(ZUDataTransStream& s) {
    stGameCopyLayer l;
    l.nGroup = s.readInt();
    readAbsentText(s, l.strLayerName);  // the body may end before the last layer's name: empty
    return l;
}

std::optional<stGameCopyLayerList> stGameCopyLayerList::read(ZUDataTransStream& s) {
    stGameCopyLayerList list;
    list.nGroup = s.readInt();
    list.ucInstanceType = static_cast<uint8_t>(s.readByte());
    list.ucAmount = static_cast<uint8_t>(s.readByte());
    // Checked before the records, because a cut header leaves no real ucAmount to read by.
    if (s.isShort()) return std::nullopt;
    if (!readAllRecords(s, list.ucAmount, list.vecGameCopyLayer) || s.isShort()) return std::nullopt;
    return list;
}

struScore struScore::initWithStream(ZUDataTransStream& s) {
    struScore r;
    // The order of this pointer list is the wire order of the thirteen values; moving an entry
    // puts its number into another field.
    for (int32_t* field : {&r.nScoreOper, &r.nScoreCombo, &r.nScoreTime, &r.nScoreKill, &r.BonusExp, &r.BonusMoney,
                           &r.BonusEmoney, &r.BonusGodExp, &r.BonusProffer, &r.nBonusReputation, &r.nBonusSynMoney,
                           &r.nBonusSynContribute, &r.nBonusBattleHonor})
        *field = s.readSignedInt();
    return r;
}

stCurrencyAward stCurrencyAward::initWithStream(ZUDataTransStream& s) {
    stCurrencyAward a;
    a.ucType = static_cast<uint8_t>(s.readByte());
    a.dwAwardValue = s.readInt();
    return a;
}

std::optional<stwushuangAward> readWushuangAward(ZUDataTransStream& s) {
    stwushuangAward r;
    r.NowNumber = s.readSignedInt();
    r.NextNumer = s.readSignedInt();
    r.NextAward = s.readSignedInt();
    if (s.isShort()) return std::nullopt;
    return r;
}

std::optional<stguanyin_countAward> readGuanyinCountAward(ZUDataTransStream& s) {
    stguanyin_countAward r;
    r.idItem = s.readSignedInt();
    r.usAmount = s.readInt();
    // A row is two 32-bit values, type then data. With 4 rows announced and a body that holds 2,
    // the result is 2 and the reply is dropped.
    const size_t read = readRecords(s, r.usAmount, r.guanyin_name, [](ZUDataTransStream& in) {
        stguanyin_nameAward a;
        a.nAttrType = in.readSignedInt();
        a.nAttrData = in.readSignedInt();
        return a;
    });
    // This has to come before the trailing fields: after missing rows they would be read from the
    // wrong place.
    if (read != r.usAmount) return std::nullopt;
    r.NowPass = s.readSignedInt();
    r.UpNeedNumber = s.readSignedInt();
    r.ChopSalary = s.readSignedInt();
    if (s.isShort()) return std::nullopt;
    return r;
}
