#include "layer/framework/list_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
    uint32_t id = 0;
    std::string name;
};

std::vector<std::string> shown(const std::vector<Row>& rows) {
    std::vector<std::string> out;
    for (const Row& r : rows) out.push_back(std::to_string(r.id) + " " + r.name);
    return out;
}

// Replies merged one after another into the list held: each record of a held id takes that
// record's place, whichever earlier reply brought it; a new id goes to the end.
TEST(ListIndex, MergesEachReplyIntoTheListHeld) {
    std::vector<Row> held;
    ListIndex<&Row::id> index;
    mergeByKey(held, index, {{7, "a"}, {8, "b"}});
    mergeByKey(held, index, {{9, "c"}});
    mergeByKey(held, index, {{7, "a2"}, {10, "d"}, {10, "d2"}, {9, "c2"}});
    EXPECT_EQ(shown(held), (std::vector<std::string>{"7 a2", "8 b", "9 c2", "10 d2"}));
    EXPECT_EQ(index.find(held, 10), 3u);
    EXPECT_EQ(index.find(held, 11), std::nullopt);
}

// A list taken apart outside the merge: forget() reads it again; a list found shorter than what
// was read is read again as well.
TEST(ListIndex, AListChangedOutsideTheMergeIsReadAgain) {
    std::vector<Row> held{{1, "a"}, {2, "b"}, {3, "c"}};
    ListIndex<&Row::id> index;
    EXPECT_EQ(index.find(held, 3), 2u);
    held.erase(held.begin());
    index.forget();
    EXPECT_EQ(index.find(held, 3), 1u);
    EXPECT_EQ(index.find(held, 1), std::nullopt);
    held = {{5, "e"}};
    EXPECT_EQ(index.find(held, 5), 0u) << "a shorter list";
    EXPECT_FALSE(index.holds(held, 3));
    held.push_back({5, "f"});
    EXPECT_EQ(index.find(held, 5), 0u) << "the first record of an id";
}

// Records taken out through the index, one after another from anywhere in the list: the others are
// found where they stand after each removal, a key held twice is found at its next record once its
// first goes, and records appended after a removal are read on.
TEST(ListIndex, RecordsTakenOutKeepThePlacesOfTheOthers) {
    std::vector<Row> held{{1, "a"}, {2, "b"}, {1, "c"}, {3, "d"}, {2, "e"}, {4, "f"}};
    ListIndex<&Row::id> index;
    EXPECT_EQ(index.placesOf(held, 2), (std::vector<size_t>{1, 4}));
    index.erase(held, 0);  // 2 b, 1 c, 3 d, 2 e, 4 f
    EXPECT_EQ(shown(held), (std::vector<std::string>{"2 b", "1 c", "3 d", "2 e", "4 f"}));
    EXPECT_EQ(index.find(held, 1), 1u) << "the key's next record is its first now";
    EXPECT_EQ(index.placesOf(held, 2), (std::vector<size_t>{0, 3}));
    index.erase(held, 3);  // 2 b, 1 c, 3 d, 4 f
    EXPECT_EQ(index.placesOf(held, 2), (std::vector<size_t>{0}));
    EXPECT_EQ(index.find(held, 4), 3u);
    index.erase(held, 9);  // beyond the end: nothing
    held.push_back({5, "g"});
    held.push_back({1, "h"});
    index.erase(held, 0);  // 1 c, 3 d, 4 f, 5 g, 1 h
    EXPECT_EQ(index.find(held, 2), std::nullopt);
    EXPECT_EQ(index.placesOf(held, 1), (std::vector<size_t>{0, 4}));
    EXPECT_EQ(index.find(held, 5), 3u);
    index.erase(held, 0);
    index.erase(held, 3);
    EXPECT_EQ(shown(held), (std::vector<std::string>{"3 d", "4 f", "5 g"}));
    EXPECT_EQ(index.placesOf(held, 1), std::vector<size_t>{});
    for (uint32_t id : {3u, 4u, 5u}) EXPECT_EQ(index.find(held, id), id - 3);
    // Emptied one record at a time from its front, then filled again.
    index.erase(held, 0);
    index.erase(held, 0);
    index.erase(held, 0);
    EXPECT_TRUE(held.empty());
    held.push_back({4, "i"});
    EXPECT_EQ(index.find(held, 4), 0u);
    EXPECT_EQ(index.find(held, 3), std::nullopt);
}

// Thousands of records taken out one at a time, each from the middle of what is left: every record
// left is found at its place after each removal.
TEST(ListIndex, ThousandsOfRemovalsFromTheMiddle) {
    std::vector<Row> held;
    for (uint32_t i = 0; i < 2000; ++i) held.push_back({i % 700, ""});  // ids 0 to 699, most held thrice
    ListIndex<&Row::id> index;
    ASSERT_EQ(index.find(held, 699), 699u);
    while (held.size() > 1) {
        index.erase(held, held.size() / 2);
        if (held.size() % 97 != 0) continue;
        std::vector<std::vector<size_t>> expected(700);
        for (size_t at = 0; at < held.size(); ++at) expected[held[at].id].push_back(at);
        for (uint32_t id = 0; id < 700; ++id) ASSERT_EQ(index.placesOf(held, id), expected[id]) << id << " at " << held.size();
    }
    EXPECT_EQ(index.find(held, held[0].id), 0u);
}

// Ids as a server may number them (0, the largest, steps of 65,536 and of 1,024, runs of
// neighbours) in a list that grows past its index's room several times, loses records from its
// front, back and middle, and grows again: after each change every id held is found at its place
// and every id taken out is not found.
TEST(ListIndex, IdsInStepsFoundAfterRemovalsAndGrowth) {
    std::vector<uint32_t> ids{0, 4294967295u, 4294967294u};
    for (uint32_t k = 1; k <= 300; ++k) ids.push_back(k * 65536u);
    for (uint32_t k = 1; k <= 300; ++k) ids.push_back(k * 1024u + 7);
    for (uint32_t k = 0; k < 300; ++k) ids.push_back(5000000u + k);
    std::vector<Row> held;
    ListIndex<&Row::id> index;
    std::vector<uint32_t> gone;
    const auto check = [&](const char* when) {
        for (size_t at = 0; at < held.size(); ++at) ASSERT_EQ(index.find(held, held[at].id), at) << when << ": id " << held[at].id;
        for (uint32_t id : gone) ASSERT_EQ(index.find(held, id), std::nullopt) << when << ": id " << id << " was taken out";
    };
    for (uint32_t id : ids) {
        held.push_back({id, ""});
        if (held.size() % 50 == 0) check("growing");
    }
    check("grown");
    for (size_t k = 0; k < 400; ++k) {
        const size_t at = k % 3 == 0 ? 0 : k % 3 == 1 ? held.size() - 1 : held.size() / 2;
        gone.push_back(held[at].id);
        index.erase(held, at);
        if (k % 40 == 0) check("taking out");
    }
    check("taken out");
    for (uint32_t k = 0; k < 200; ++k) held.push_back({gone[k], ""});
    gone.erase(gone.begin(), gone.begin() + 200);
    check("grown again");
}

}  // namespace
