/*
 * Turns the friend message family into records and back into requests, and keeps the contact lists
 * in order. Replies are read as a count followed by records, each decoded field by field in wire
 * order. The decoded records are then sorted into a list, removed by id, or reduced to the common
 * pop-up record.
 */
#include "layer/friend/contacts.h"

#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/list_reply.h"

#include <algorithm>

namespace {

// The size of the player id that leads a record; a record is read only when this many bytes are
// there.
constexpr size_t kIdBytes = 4;

template <class Record>
std::optional<ContactReply<Record>> readReply(ZUDataTransStream& s) {
    ContactReply<Record> reply;
    reply.count = s.readByte();
    // The stream is short once a read has gone past its end, so this separates a missing count
    // from a real count of 0.
    if (s.isShort()) return std::nullopt;
    readRecordsFromLead(s, reply.count, kIdBytes, reply.records);
    // The count is passed on as sent and may exceed the number of records read.
    return reply;
}

template <class List>
std::optional<size_t> removeFirst(List& list, uint32_t idUser) {
    auto it = std::find_if(list.begin(), list.end(), [idUser](const auto& r) { return r.idUser == idUser; });
    if (it == list.end()) return std::nullopt;
    const auto index = static_cast<size_t>(it - list.begin());
    list.erase(it);
    return index;
}

}  // namespace

void sendFriendNameRequest(uint32_t subAction, uint32_t playerId, std::string_view name) {
    Request request(_MSG_FRIEND, subAction);
    request.u32(playerId);
    // The stream is touched only when the request is valid. The length is given explicitly, so the
    // name goes out by its byte count.
    if (request) request.stream()->writeData(name, name.size());
    request.send(false);
}

void sendFriendIdRequest(uint32_t subAction, uint32_t playerId) {
    Request(_MSG_FRIEND, subAction).u8(0).u32(playerId).send(false);
}

stFriendOrEnemyInfo stFriendOrEnemyInfo::initWithStream(ZUDataTransStream& s) {
    stFriendOrEnemyInfo r;
    // The reads must stay in wire order, since each one moves the stream on; swapping two would
    // shift the fields after them.
    r.idUser = s.readInt();
    s.readText(r.szName);
    r.ucOnlineFlag = static_cast<uint8_t>(s.readByte());
    r.dwData1 = s.readInt();
    r.dwData2 = s.readInt();
    s.readText(r.szLabourUnion);
    s.readText(r.szPro);
    r.dwReputation = s.readInt();
    r.dwRanking = s.readInt();
    r.dwPhoto = s.readInt();
    r.usVipLev = static_cast<uint16_t>(s.readShort());
    return r;
}

tMSG_AROUND_USER_DATA tMSG_AROUND_USER_DATA::initWithStream(ZUDataTransStream& s) {
    tMSG_AROUND_USER_DATA r;
    r.idUser = s.readInt();
    r.nLev = s.readInt();
    r.idPhoto = s.readInt();
    s.readText(r.szName, " ");
    r.usVipLev = static_cast<uint16_t>(s.readShort());
    r.nRank = s.readInt();
    s.readText(r.szTribeName, " ");
    return r;
}

std::optional<ContactReply<stFriendOrEnemyInfo>> readFriendReply(ZUDataTransStream& s) {
    return readReply<stFriendOrEnemyInfo>(s);
}

std::optional<ContactReply<tMSG_AROUND_USER_DATA>> readAroundReply(ZUDataTransStream& s) {
    return readReply<tMSG_AROUND_USER_DATA>(s);
}

void friendSequence(FriendList& list, stFriendOrEnemyInfo record) {
    // The old record goes before the search, so the player is never compared with himself and the
    // positions found below stay valid.
    removeFirst(list, record.idUser);
    if (record.ucOnlineFlag == 1) {
        // Before the first record of a level not above it, or the first offline one.
        auto at = std::find_if(list.begin(), list.end(), [&](const stFriendOrEnemyInfo& r) {
            return r.dwData1 <= record.dwData1 || r.ucOnlineFlag == 0;
        });
        list.insert(at, std::move(record));
        return;
    }
    // After the last record of a level not below it, or the last online one.
    auto at = std::find_if(list.rbegin(), list.rend(), [&](const stFriendOrEnemyInfo& r) {
        return r.dwData1 >= record.dwData1 || r.ucOnlineFlag == 1;
    });
    // The search ran backwards, and base() is the position just after the record found, or the
    // front when none was. Offline level 30 into offline 40, 30, 20 stops at the 30 and lands
    // before the 20.
    list.insert(at.base(), std::move(record));
}

std::optional<size_t> removeContact(FriendList& list, uint32_t idUser) { return removeFirst(list, idUser); }
std::optional<size_t> removeContact(AroundList& list, uint32_t idUser) { return removeFirst(list, idUser); }

PopupRecord popupRecordOf(const stFriendOrEnemyInfo& r) {
    // Positional, so the order must match PopupRecord: dwPhoto is the profession code and dwData1
    // the level.
    return {r.idUser, r.szName, r.dwPhoto, r.dwData1, r.szLabourUnion, r.dwRanking, r.usVipLev};
}

PopupRecord popupRecordOf(const tMSG_AROUND_USER_DATA& r) {
    return {r.idUser, r.szName, r.idPhoto, r.nLev, r.szTribeName, r.nRank, r.usVipLev};
}

const Profession* professionOf(std::optional<uint32_t> code) {
    // Code 0 has to be refused before the subtraction, which would wrap around on an unsigned
    // value.
    if (!code || *code < 1 || *code > kProfessions.size()) return nullptr;
    return &kProfessions[*code - 1];
}
