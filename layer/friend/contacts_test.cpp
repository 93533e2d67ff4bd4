/*
 * Checks the contact lists and the reply reader without any window. The order tests insert records
 * and compare the resulting ids, the reply tests build a body byte by byte and decode it, some of
 * them cut short on purpose, and the last test covers the pop-up record and the bounds of the
 * profession table.
 */
#include "layer/friend/contacts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets only the three fields that decide a record's place; the rest keep their defaults.
stFriendOrEnemyInfo contact(uint32_t id, bool online, uint32_t level) {
    stFriendOrEnemyInfo r;
    r.idUser = id;
    r.ucOnlineFlag = online ? 1 : 0;
    r.dwData1 = level;
    return r;
}

// Reduces a list to its ids, so a failed comparison shows the order directly.
std::vector<uint32_t> idsOf(const FriendList& list) {
    std::vector<uint32_t> out;
    for (const auto& r : list) out.push_back(r.idUser);
    return out;
}

// Online players first, each group from the highest level down; ties put an online newcomer
// before its equals and an offline one after them; a known player moves to where his new values
// place him.
TEST(FriendSequence, KeepsOnlineFirstByLevelAndOneRecordAPlayer) {
    struct Case {
        const char* what;
        FriendList before;
        stFriendOrEnemyInfo newcomer;
        std::vector<uint32_t> after;
    } cases[] = {
        {"online tie goes before its equals", {contact(1, true, 60), contact(2, true, 50), contact(3, false, 70)},
         contact(9, true, 50), {1, 9, 2, 3}},
        {"offline tie goes after its equals",
         {contact(1, true, 60), contact(2, false, 40), contact(3, false, 30), contact(4, false, 20)},
         contact(9, false, 30), {1, 2, 3, 9, 4}},
        {"offline above every offline player goes first", {contact(1, false, 20), contact(2, false, 10)},
         contact(9, false, 30), {9, 1, 2}},
        {"online into an empty list", {}, contact(9, true, 1), {9}},
        {"offline into an empty list", {}, contact(9, false, 1), {9}},
        {"online below every online player goes before the offline ones",
         {contact(1, true, 60), contact(2, false, 99)}, contact(9, true, 5), {1, 9, 2}},
        {"offline below everyone goes last", {contact(1, true, 60), contact(2, false, 40)}, contact(9, false, 5),
         {1, 2, 9}},
        {"an update moves a player up", {contact(1, true, 60), contact(2, true, 50), contact(3, true, 40)},
         contact(3, true, 70), {3, 1, 2}},
        {"an update going offline moves a player down", {contact(1, true, 60), contact(2, true, 50), contact(3, false, 40)},
         contact(1, false, 60), {2, 1, 3}},
        {"an update in place keeps one record", {contact(1, true, 60), contact(2, true, 50)}, contact(2, true, 50),
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because the insert changes the list while the case is const. For the first case,
        // the online 50 passes the online 60, stops at the equal 50 and lands before it, giving 1,
        // 9, 2, 3; the offline 70 does not count as higher.
        FriendList list = c.before;
        friendSequence(list, c.newcomer);
        EXPECT_EQ(idsOf(list), c.after);
    }
}

TEST(FriendSequence, GroupsAndLevelsHoldForAnyArrivalOrder) {
    // Players 1 and 3 tie online at level 30, and 2 and 6 tie offline at level 50, so each tie
    // rule is exercised once in either direction.
    const FriendList players = {contact(1, true, 30), contact(2, false, 50), contact(3, true, 30),
                                contact(4, false, 10), contact(5, true, 80), contact(6, false, 50)};
    FriendList forward, backward;
    for (const auto& p : players) friendSequence(forward, p);
    // Feeding the players in reverse swaps only the tied pairs. Online, the later arrival stands
    // in front: 3 before 1 forward, 1 before 3 backward. Offline, it stands behind: 2 before 6
    // forward, 6 before 2 backward.
    for (auto it = players.rbegin(); it != players.rend(); ++it) friendSequence(backward, *it);
    // Equal players keep their arrival order among themselves; the groups and levels do not move.
    EXPECT_EQ(idsOf(forward), (std::vector<uint32_t>{5, 3, 1, 2, 6, 4}));
    EXPECT_EQ(idsOf(backward), (std::vector<uint32_t>{5, 1, 3, 6, 2, 4}));
}

TEST(ContactReplies, ReadEveryFieldInOrder) {
    BodyBuilder b;
    // One count byte, then a single record in wire order. The numbers differ from field to field,
    // apart from the count and the online flag, so most swapped reads would show up in the checks.
    b.u8(1).u32(77).str("Zhao").u8(1).u32(42).u32(9).str("Wolves").str("Archer").u32(300).u32(12).u32(3).u16(4);
    ZUDataTransStream s(0, b.bytes());
    auto reply = readFriendReply(s);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->records.size(), 1u);
    const auto& r = reply->records[0];
    EXPECT_EQ(r.idUser, 77u);
    EXPECT_EQ(r.szName, "Zhao");
    EXPECT_EQ(r.ucOnlineFlag, 1);
    EXPECT_EQ(r.dwData1, 42u);
    EXPECT_EQ(r.dwData2, 9u);
    EXPECT_EQ(r.szLabourUnion, "Wolves");
    EXPECT_EQ(r.szPro, "Archer");
    EXPECT_EQ(r.dwReputation, 300u);
    EXPECT_EQ(r.dwRanking, 12u);
    EXPECT_EQ(r.dwPhoto, 3u);
    EXPECT_EQ(r.usVipLev, 4);
    // Reading the whole record never went past the end of the body.
    EXPECT_FALSE(s.isShort());
}

// A reply cut short keeps the records whose id came; what is missing of the last reads absent:
// "" in a friend record, " " in a nearby record.
TEST(ContactReplies, ACutReplyKeepsWhatCameAndNothingMore) {
    {
        BodyBuilder b;
        // The count claims 200 records, but the body holds one full record and the four id bytes
        // of a second. Those four bytes are enough for the second to be kept.
        b.u8(200).u32(1).str("Ann").u8(1).u32(5).u32(0).str("").str("").u32(0).u32(0).u32(1).u16(0).u32(2);
        ZUDataTransStream s(0, b.bytes());
        auto reply = readFriendReply(s);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->count, 200u);
        ASSERT_EQ(reply->records.size(), 2u) << "the second record's id came, nothing after it";
        EXPECT_EQ(reply->records[1].idUser, 2u);
        EXPECT_EQ(reply->records[1].szName, "");
    }
    {
        BodyBuilder b;
        // Id 8, level 20 and profession 2 arrive, then the body ends before the name. Both strings
        // fall back to a space, and the two further records the count promised are not made up.
        b.u8(3).u32(8).u32(20).u32(2);
        ZUDataTransStream s(0, b.bytes());
        auto reply = readAroundReply(s);
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->records.size(), 1u);
        EXPECT_EQ(reply->records[0].szName, " ");
        EXPECT_EQ(reply->records[0].szTribeName, " ");
    }
    {
        BodyBuilder b;
        b.u8(5).u16(7);  // an id cut in half is no record
        ZUDataTransStream s(0, b.bytes());
        auto reply = readFriendReply(s);
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->records.empty());
    }
    // An empty body differs from a reply with no records: the case above still yields a reply,
    // this one yields none.
    ZUDataTransStream empty(0, std::vector<uint8_t>{});
    EXPECT_FALSE(readFriendReply(empty)) << "no count, no reply";
}

// The two list kinds name their fields differently, and the expected records show which of them
// share a place, such as dwRanking and nRank.
TEST(ContactPopupRecord, TakesTheFieldsEachListKindHas) {
    stFriendOrEnemyInfo f = contact(5, true, 33);
    f.szName = "Li";
    f.dwPhoto = 2;
    f.szLabourUnion = "Wolves";
    f.dwRanking = 8;
    f.usVipLev = 3;
    EXPECT_EQ(popupRecordOf(f), (PopupRecord{5, "Li", 2, 33, "Wolves", 8, 3}));
    tMSG_AROUND_USER_DATA a;
    a.idUser = 6;
    a.nLev = 12;
    a.idPhoto = 4;
    a.szName = "Wu";
    a.usVipLev = 1;
    a.nRank = 99;
    a.szTribeName = "Hawks";
    EXPECT_EQ(popupRecordOf(a), (PopupRecord{6, "Wu", 4, 12, "Hawks", 99, 1}));
    // The codes on either side of the range, and an absent one, all give null; code 5 must still
    // reach the last row.
    EXPECT_EQ(professionOf(0u), nullptr);
    EXPECT_EQ(professionOf(6u), nullptr);
    EXPECT_EQ(professionOf(std::nullopt), nullptr);
    ASSERT_NE(professionOf(5u), nullptr);
    EXPECT_STREQ(professionOf(5u)->nameKey, "str21112");
}

}  // namespace
