// The player's contacts as the server sends them: the friend message family _MSG_FRIEND, its two
// records, the order the contact lists are kept in, the popup record handed to the contact
// pop-ups and the profession table of portraits and names. The sub-actions, the list kinds and the
// records other subsystems read (stFriendOrEnemyInfo, FriendList, PopupRecord) are declared in
// layer/friend/friend.h.
//
// _MSG_FRIEND bodies start with a 16-bit sub-action. Requests carry a player id and, for the
// apply and blacklist requests, the name as a data field (its bytes, counted in bytes, through
// the stream's data write); the three delete requests carry a byte 0 before the id. Replies
// carry an 8-bit count and that many records, or the id and name of a contact that went.
#pragma once

#include "host/net/stream.h"
#include "layer/friend/friend.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One player near the hero; nearby players count as online. An absent string reads as " ".
struct tMSG_AROUND_USER_DATA {
    uint32_t idUser = 0;
    uint32_t nLev = 0;
    uint32_t idPhoto = 0;  // profession code 1 to 5
    std::string szName;
    uint16_t usVipLev = 0;
    uint32_t nRank = 0;  // arena ranking
    std::string szTribeName;

    static tMSG_AROUND_USER_DATA initWithStream(ZUDataTransStream& s);
    bool operator==(const tMSG_AROUND_USER_DATA&) const = default;
};
using AroundList = std::vector<tMSG_AROUND_USER_DATA>;

// ---- requests of the family; none shows the busy indicator
// The apply or blacklist request: the 32-bit id (0 when only the name is known), then the name's
// bytes as they are, through the stream's data write.
void sendFriendNameRequest(uint32_t subAction, uint32_t playerId, std::string_view name);
// A delete request: a byte 0, then the 32-bit id.
void sendFriendIdRequest(uint32_t subAction, uint32_t playerId);

// A list reply: its 8-bit count and the records that came. A record counts once its 32-bit id is
// in the body; fields after the end of the body read as absent and the list ends there.
template <class Record>
struct ContactReply {
    uint32_t count = 0;
    std::vector<Record> records;
};
// Nothing when the body has no count.
std::optional<ContactReply<stFriendOrEnemyInfo>> readFriendReply(ZUDataTransStream& s);
std::optional<ContactReply<tMSG_AROUND_USER_DATA>> readAroundReply(ZUDataTransStream& s);

// Puts a record into a list kept in contact order: online players first, each group from the
// highest level down. A record of the same player goes first, so a list never holds a player
// twice. An online newcomer goes before online players of its level, an offline one after the
// offline players of its level.
void friendSequence(FriendList& list, stFriendOrEnemyInfo record);

// Removes the first record of the player; its former index, or nothing when there was none.
std::optional<size_t> removeContact(FriendList& list, uint32_t idUser);
std::optional<size_t> removeContact(AroundList& list, uint32_t idUser);

PopupRecord popupRecordOf(const stFriendOrEnemyInfo& r);
PopupRecord popupRecordOf(const tMSG_AROUND_USER_DATA& r);

// ---- the profession table: codes 1 to 5
struct Profession {
    const char* portrait;  // "faceicon/311004.jp" ...
    const char* nameKey;   // "str6041" ...
    int portraitId;        // the portrait's number, for the chat service
};
inline constexpr std::array<Profession, 5> kProfessions{{
    {"faceicon/311004.jp", "str6041", 311004},
    {"faceicon/311003.jp", "str6042", 311003},
    {"faceicon/311001.jp", "str6043", 311001},
    {"faceicon/311002.jp", "str6044", 311002},
    {"faceicon/311005.jp", "str21112", 311005},
}};
inline constexpr const char* kDefaultPortrait = "faceicon/311004.jp";
// The row of a profession code; null outside 1 to 5.
const Profession* professionOf(std::optional<uint32_t> code);
