// The player's contacts as the server sends them: the friend message family _MSG_FRIEND, its two
// records, the order the contact lists are kept in, the popup record handed to the contact
// pop-ups and the profession table of portraits and names.
//
// _MSG_FRIEND bodies start with a 16-bit sub-action. Requests carry a player id and, for the
// apply and blacklist requests, the name as a data field (its bytes, counted in bytes, through
// the stream's data write); the three delete requests carry a byte 0 before the id. Replies
// carry an 8-bit count and that many records, or the id and name of a contact that went.
#pragma once

#include "host/net/stream.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---- sub-actions of _MSG_FRIEND
inline constexpr uint32_t MSG_FRIEND_APPLY = 10;             // request: id, name
inline constexpr uint32_t MSG_FRIEND_GETINFO = 13;           // reply: friends
inline constexpr uint32_t MSG_FRIEND_UPDATE_INFO = 14;       // reply: friends
inline constexpr uint32_t MSG_FRIEND_DEL = 21;               // request: 0, id; reply: id, name
inline constexpr uint32_t MSG_FRIEND_ADD_BLACKNAME = 29;     // request: id, name
inline constexpr uint32_t MSG_FRIEND_DEL_BLACKNAME = 30;     // request: 0, id; reply: id, name
inline constexpr uint32_t MSG_BLACKNAME_GETINFO = 32;        // reply: blacklisted players
inline constexpr uint32_t MSG_TEMP_FRIEND_GETINFO = 34;      // reply: temporary friends
inline constexpr uint32_t MSG_TEMP_FRIEND_UPDATE_INFO = 35;  // reply: temporary friends
inline constexpr uint32_t MSG_TEMP_FRIEND_DEL = 36;          // request: 0, id; reply: id, name
inline constexpr uint32_t MSG_AROUND_USER = 43;              // request: nothing; reply: nearby players
inline constexpr uint32_t MSG_ONEKEY_ADD_AROUND_USER = 44;   // request: nothing

// ---- list kinds (the list a friends window shows; the player popup's type)
inline constexpr int TMPE_FRIEND_TYPE = 1;
inline constexpr int TMPE_TMPE_FRIEND_TYPE = 2;
inline constexpr int TMPE_BLACK_FRIEND_TYPE = 3;
inline constexpr int TMPE_AROUND_FRIEND_TYPE = 4;

// One friend, temporary friend or blacklisted player. An absent string reads as "".
struct stFriendOrEnemyInfo {
    uint32_t idUser = 0;
    std::string szName;
    uint8_t ucOnlineFlag = 0;  // 1 online, 0 offline
    uint32_t dwData1 = 0;      // level
    uint32_t dwData2 = 0;      // friendliness
    std::string szLabourUnion;  // guild
    std::string szPro;          // profession name
    uint32_t dwReputation = 0;
    uint32_t dwRanking = 0;  // arena ranking
    uint32_t dwPhoto = 0;    // profession code 1 to 5
    uint16_t usVipLev = 0;

    static stFriendOrEnemyInfo initWithStream(ZUDataTransStream& s);
    bool operator==(const stFriendOrEnemyInfo&) const = default;
};
using FriendList = std::vector<stFriendOrEnemyInfo>;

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

// The record a contact pop-up is opened for; every field may be absent.
struct PopupRecord {
    std::optional<uint32_t> idUser;
    std::optional<std::string> szName;
    std::optional<uint32_t> idPhoto;  // profession code
    std::optional<uint32_t> nLev;
    std::optional<std::string> szLabourUnion;
    std::optional<uint32_t> dwRanking;
    std::optional<uint16_t> usVipLev;
    bool operator==(const PopupRecord&) const = default;
};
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
