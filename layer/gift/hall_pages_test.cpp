#include "layer/gift/hall_pages.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using GetPrice::AchieveEntries;
using GetPrice::AchieveInfo;

std::vector<uint32_t> shownIds(const AchieveEntries& page) {
    std::vector<uint32_t> out;
    for (size_t row = 0; row < page.size(); ++row) out.push_back(page[row].idAchieve);
    return out;
}

// A page with entries on top and below, an id and a group each standing in both runs and a group
// twice on top: a look-up gives the row highest on the page, the newest of those put on top before
// any below, and the rows taken out one after another from either run leave the others found
// where they stand.
TEST(PageEntries, LookUpsGiveTheHighestRowOfTheKeyAcrossBothRuns) {
    AchieveEntries page;
    const auto put = [&](uint32_t id, uint32_t group, bool onTop) {
        AchieveInfo a;
        a.idAchieve = id;
        a.idGroup = group;
        page.put(std::move(a), onTop);
    };
    put(1, 10, false);
    put(2, 20, true);
    put(3, 10, true);
    put(4, 30, false);
    put(6, 20, true);
    put(2, 40, false);
    put(7, 30, true);

    using Found = std::vector<std::pair<uint32_t, std::optional<size_t>>>;
    struct Step {
        std::optional<size_t> erase;  // the row taken out before the look-ups
        std::vector<uint32_t> shown;
        Found byId, byGroup;
    };
    const std::vector<Step> steps{
        {std::nullopt,
         {7, 6, 3, 2, 1, 4, 2},
         {{2, 3}, {1, 4}, {7, 0}, {4, 5}, {9, std::nullopt}},
         {{20, 1}, {10, 2}, {30, 0}, {40, 6}, {50, std::nullopt}}},
        {1, {7, 3, 2, 1, 4, 2}, {{2, 2}, {6, std::nullopt}}, {{20, 2}, {10, 1}}},
        {2, {7, 3, 1, 4, 2}, {{2, 4}, {1, 2}}, {{20, std::nullopt}, {40, 4}, {10, 1}}},
        {3, {7, 3, 1, 2}, {{2, 3}, {4, std::nullopt}}, {{30, 0}, {40, 3}}},
        {0, {3, 1, 2}, {{1, 1}, {7, std::nullopt}}, {{30, std::nullopt}, {10, 0}}},
        {9, {3, 1, 2}, {{3, 0}, {2, 2}}, {{10, 0}, {40, 2}}},
        {0, {1, 2}, {{1, 0}, {2, 1}}, {{10, 0}, {40, 1}}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (step.erase) page.erase(*step.erase);
        ASSERT_EQ(shownIds(page), step.shown) << "step " << i;
        for (const auto& [id, row] : step.byId) EXPECT_EQ(page.rowOf(id), row) << "id " << id << ", step " << i;
        for (const auto& [group, row] : step.byGroup)
            EXPECT_EQ(page.rowOfGroup(group), row) << "group " << group << ", step " << i;
    }
    page.clear();
    EXPECT_TRUE(page.empty());
    EXPECT_EQ(page.rowOf(1), std::nullopt);
    EXPECT_EQ(page.rowOfGroup(10), std::nullopt);
}

// The page's indexes by id and by group, looked up after entries are put back where others were
// taken out or cleared, the runs as long again as they stood when last looked up (so that an index
// not told of a change reads them as they were): each id and group is found at the first row that
// shows it, scanning the page from the top, and an id is held wherever it stands.
TEST(PageEntries, IndexesStayTrueAsEntriesComeBackAfterRemovalsAndAClear) {
    AchieveEntries page;
    struct Op {
        enum { Put, Erase, Clear } kind;
        uint32_t id = 0, group = 0;
        bool onTop = false;
        size_t row = 0;
        bool lookUp = true;  // every id and group looked up after it
    };
    const auto put = [](uint32_t id, uint32_t group, bool onTop, bool lookUp = true) { return Op{Op::Put, id, group, onTop, 0, lookUp}; };
    const auto erase = [](size_t row) { return Op{Op::Erase, 0, 0, false, row, false}; };
    const std::vector<Op> ops{
        put(1, 10, false), put(2, 20, false), put(3, 30, false), put(4, 40, true), put(5, 50, true), put(6, 10, true),
        erase(1), put(7, 70, true),                               // 7 6 4 1 2 3: one on top goes, one comes there
        erase(4), put(8, 20, false),                              // 7 6 4 1 3 8: one below goes, one comes there
        erase(0), erase(4), put(9, 90, true), put(2, 30, false),  // 9 6 4 1 3 2
        Op{Op::Clear, 0, 0, false, 0, false}, put(11, 10, false, false), put(12, 20, false, false), put(13, 30, true, false),
        put(14, 60, true, false), put(15, 50, true, false), put(16, 40, false),  // 15 14 13 11 12 16
    };
    for (size_t i = 0; i < ops.size(); ++i) {
        const Op& op = ops[i];
        if (op.kind == Op::Put) {
            AchieveInfo a;
            a.idAchieve = op.id;
            a.idGroup = op.group;
            page.put(std::move(a), op.onTop);
        } else if (op.kind == Op::Erase) {
            page.erase(op.row);
        } else {
            page.clear();
        }
        if (!op.lookUp) continue;
        for (uint32_t key = 1; key <= 90; ++key) {
            std::optional<size_t> byId, byGroup;
            for (size_t row = page.size(); row-- > 0;) {
                if (page[row].idAchieve == key) byId = row;
                if (page[row].idGroup == key) byGroup = row;
            }
            ASSERT_EQ(page.rowOf(key), byId) << "id " << key << " after op " << i;
            ASSERT_EQ(page.holds(key), byId.has_value()) << "id " << key << " after op " << i;
            ASSERT_EQ(page.rowOfGroup(key), byGroup) << "group " << key << " after op " << i;
        }
    }
    EXPECT_EQ(shownIds(page), (std::vector<uint32_t>{15, 14, 13, 11, 12, 16}));
}

}  // namespace
