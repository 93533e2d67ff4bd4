#include "layer/friend/contact_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// One random run: adds, updates and deletes of players drawn from a small pool (so that most
// records meet a known player), with levels from a narrow range (so that ties are common) and
// now and then an online flag that is neither 0 nor 1 or a level at the ends of its range. The
// list must match the straightforward merge on a vector record for record after every step,
// and a delete must give the same index.
void playRandomRun(uint32_t seed, int steps, uint32_t pool, uint32_t levels) {
    std::mt19937 rng(seed);
    auto draw = [&rng](uint32_t below) { return std::uniform_int_distribution<uint32_t>(0, below - 1)(rng); };
    FriendList expected;
    ContactList list;
    for (int step = 0; step < steps; ++step) {
        const uint32_t id = 1 + draw(pool);
        if (draw(5) == 0) {
            ASSERT_EQ(removeContact(list, id), removeContact(expected, id)) << "seed " << seed << " step " << step;
        } else {
            stFriendOrEnemyInfo r;
            r.idUser = id;
            r.szName = "P" + std::to_string(id) + "/" + std::to_string(step);
            const uint32_t kind = draw(20);
            r.ucOnlineFlag = static_cast<uint8_t>(kind == 0 ? 2 : kind == 1 ? 255 : kind % 2);
            r.dwData1 = draw(40) == 0 ? std::numeric_limits<uint32_t>::max() : draw(levels);
            r.dwRanking = static_cast<uint32_t>(step);
            friendSequence(expected, r);
            friendSequence(list, r);
        }
        ASSERT_EQ(list.size(), expected.size()) << "seed " << seed << " step " << step;
        ASSERT_EQ(list.records(), expected) << "seed " << seed << " step " << step;
    }
}

TEST(ContactList, MatchesTheStraightforwardMergeOverRandomRuns) {
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const uint32_t pool = 2 + seed % 40;
        const uint32_t levels = 1 + seed % 9;
        playRandomRun(seed, 200, pool, levels);
        if (HasFatalFailure()) return;
    }
}

TEST(ContactList, MatchesTheStraightforwardMergeOnALongList) {
    playRandomRun(20261231, 4000, 1500, 90);
}

TEST(ContactList, ReadsLikeTheVectorItStandsFor) {
    ContactList list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.remove(7), std::nullopt);
    for (uint32_t id : {1u, 2u, 3u}) {
        stFriendOrEnemyInfo r;
        r.idUser = id;
        r.ucOnlineFlag = 1;
        r.dwData1 = id * 10;
        list.place(r);
    }
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].idUser, 3u);
    EXPECT_EQ(list[2].idUser, 1u);
    std::vector<uint32_t> ids;
    for (const auto& r : list) ids.push_back(r.idUser);
    EXPECT_EQ(ids, (std::vector<uint32_t>{3, 2, 1}));
    EXPECT_EQ(list.remove(2), 1u);
    EXPECT_EQ(list.records().size(), 2u);
    EXPECT_EQ(list[1].idUser, 1u);
}

}  // namespace
