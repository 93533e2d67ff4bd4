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

}  // namespace
