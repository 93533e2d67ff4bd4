#include "layer/framework/list_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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

// A list changed behind the index's back, as long as what was read: forget() reads it again; a
// list found shorter than what was read is read again as well.
TEST(ListIndex, AListChangedBehindTheIndexIsReadAgain) {
    std::vector<Row> held{{1, "a"}, {2, "b"}, {3, "c"}};
    ListIndex<&Row::id> index;
    EXPECT_EQ(index.find(held, 3), 2u);
    held = {{2, "b"}, {3, "c"}, {4, "d"}};
    index.forget();
    EXPECT_EQ(index.find(held, 3), 1u);
    EXPECT_EQ(index.find(held, 4), 2u);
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

namespace {

using Table = list_index_detail::FlatTable<uint32_t, uint32_t>;

// The first `count` ids from 1 on whose look-ups start on one slot (that of the first of them) in a
// table of `salt` once `entries` entries stand in it: ids a sender who knows the salt would choose.
// Such ids fall on one slot in every smaller table too, as the table grows to hold them.
std::vector<uint32_t> idsOfOneHome(uint64_t salt, size_t entries, size_t count) {
    Table probe(salt);
    probe.reserve(entries);
    std::vector<uint32_t> ids;
    for (uint32_t id = 1; ids.size() < count; ++id)
        if (ids.empty() || probe.homeOf(id) == probe.homeOf(ids.front())) ids.push_back(id);
    return ids;
}

// Ids chosen to share one slot, against the fixed scramble and against tables salted with keys a
// sender might know: as they go in, no entry stands 128 slots or more past where its look-up starts,
// nor the entries 8 slots past on the whole, and every one is found with its value, before and after
// every other one is taken out. A list index over the same ids finds each at its place.
TEST(ListIndexTable, IdsThatShareASlotUnderAnyOneKeyKeepProbesShort) {
    for (const uint64_t salt : {uint64_t{0}, uint64_t{1}, uint64_t{0x0123456789ABCDEF}, ~uint64_t{0}}) {
        const std::vector<uint32_t> ids = idsOfOneHome(salt, 400, 400);
        Table table(salt);
        for (size_t i = 0; i < ids.size(); ++i) {
            ASSERT_TRUE(table.tryEmplace(ids[i], static_cast<uint32_t>(i)).second);
            const Table::Probes p = table.probes();
            ASSERT_LT(p.longest, 128u) << "salt " << salt << ", " << i + 1 << " ids in";
            ASSERT_LE(p.total, 128 + 8 * (i + 1)) << "salt " << salt << ", " << i + 1 << " ids in";
        }
        for (size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(*table.find(ids[i]), i) << "salt " << salt;
        for (size_t i = 0; i < ids.size(); i += 2) table.erase(ids[i]);
        for (size_t i = 0; i < ids.size(); ++i) {
            const uint32_t* found = table.find(ids[i]);
            if (i % 2 == 0) ASSERT_EQ(found, nullptr) << "salt " << salt << ": id " << ids[i] << " was taken out";
            else ASSERT_TRUE(found && *found == i) << "salt " << salt << ": id " << ids[i];
        }
        EXPECT_LT(table.probes().longest, 128u) << "salt " << salt;
    }
    // The index of a list starts with the fixed scramble. The list grows a record at a time, each
    // looked up as it comes, so that the index reads it record by record.
    const std::vector<uint32_t> ids = idsOfOneHome(0, 2000, 2000);
    std::vector<Row> held;
    ListIndex<&Row::id> index;
    for (uint32_t id : ids) {
        ASSERT_FALSE(index.holds(held, id));
        held.push_back({id, ""});
        ASSERT_EQ(index.find(held, id), held.size() - 1);
    }
    for (size_t at = 0; at < ids.size(); ++at) ASSERT_EQ(index.find(held, ids[at]), at);
    index.erase(held, 0);
    index.erase(held, 1000);
    ASSERT_EQ(held.size(), 1998u);
    for (size_t at = 0; at < held.size(); ++at) ASSERT_EQ(index.find(held, held[at].id), at);
    EXPECT_FALSE(index.holds(held, ids[0]));
    EXPECT_FALSE(index.holds(held, ids[1001]));
}

// Ids whose homes are the `count` slots from id 1's home on, one each, by their homes' distance
// past it, in a table of 512 slots (reserved here), which they leave as large as it is.
std::vector<uint32_t> idsFromTheHomeOfId1(Table& table, size_t count) {
    table.reserve(200);
    const size_t home = table.homeOf(1);
    std::vector<uint32_t> others(count, 0);
    for (uint32_t id = 2, found = 0; found < count; ++id) {
        const size_t d = (table.homeOf(id) - home) % 512;
        if (d < count && others[d] == 0) {
            others[d] = id;
            ++found;
        }
    }
    return others;
}

// An entry put as far past its home as a table lets one stand, 127 slots, every slot from its home
// on taken by an entry standing at its own: it stays there (the scramble is kept), is found and is
// taken out. Put one slot further, it sets off a new scramble, under which it is found as well.
TEST(ListIndexTable, AnEntryAsFarFromItsHomeAsTheTableAllowsIsFoundAndTakenOut) {
    for (const size_t before : {size_t{127}, size_t{128}}) {
        SCOPED_TRACE(std::to_string(before) + " entries before it");
        Table table;
        const std::vector<uint32_t> others = idsFromTheHomeOfId1(table, before);
        for (uint32_t id : others) ASSERT_TRUE(table.tryEmplace(id, uint32_t{id}).second);
        const size_t home = table.homeOf(1);
        ASSERT_EQ(table.probes().longest, 0u) << "each of the others at its own home";
        ASSERT_TRUE(table.tryEmplace(1, 7).second);
        if (before == 127) {
            EXPECT_EQ(table.farthest(), 127u);
            EXPECT_EQ(table.probes().longest, 127u) << "it stands 127 slots past its home";
            EXPECT_EQ(table.homeOf(1), home) << "the scramble is kept";
        } else {
            EXPECT_LE(table.probes().longest, 127u) << "scrambled anew";
        }
        const uint32_t* found = table.find(1);
        ASSERT_TRUE(found && *found == 7);
        table.erase(1);
        EXPECT_EQ(table.find(1), nullptr);
        for (uint32_t id : others) {
            const uint32_t* other = table.find(id);
            ASSERT_TRUE(other && *other == id) << "id " << id;
        }
        if (before == 127) {
            EXPECT_EQ(table.probes().total, 0u) << "what stays stands at its home";
        }
    }
}

// An entry 127 slots past its home, the farthest a table lets one stand: a removal in front of it,
// at its home, in between or just before it, moves it back into the slot that was freed, where it
// is found, and leaves every other entry where it stands.
TEST(ListIndexTable, ARemovalInFrontOfAnEntryAsFarFromItsHomeAsAllowedMovesItBack) {
    for (const size_t freed : {size_t{0}, size_t{60}, size_t{126}}) {
        SCOPED_TRACE("the entry " + std::to_string(freed) + " slots past its home taken out");
        Table table;
        const std::vector<uint32_t> others = idsFromTheHomeOfId1(table, 127);
        for (uint32_t id : others) ASSERT_TRUE(table.tryEmplace(id, uint32_t{id}).second);
        const size_t home = table.homeOf(1);
        ASSERT_TRUE(table.tryEmplace(1, 7).second);
        ASSERT_EQ(table.probes().longest, 127u);
        ASSERT_EQ(table.homeOf(1), home) << "the scramble is kept";
        table.erase(others[freed]);
        EXPECT_EQ(table.probes().longest, freed) << "moved back into the freed slot";
        EXPECT_EQ(table.probes().total, freed);
        const uint32_t* found = table.find(1);
        ASSERT_TRUE(found && *found == 7);
        EXPECT_EQ(table.find(others[freed]), nullptr);
        for (size_t d = 0; d < others.size(); ++d) {
            if (d == freed) continue;
            const uint32_t* other = table.find(others[d]);
            ASSERT_TRUE(other && *other == others[d]) << "id " << others[d];
        }
    }
}

// A table of 16 slots whose entries run past its last slot onto its first: three keys whose look-ups
// start at the last slot (they stand at 15, 0 and 1), two at the first (2, 3), one at the second (4)
// and one at the one before the last (14). Taken out one at a time, in several orders, each removal
// moves back what it must across the table's end: every key left is found with its value at once,
// none stands further from its home than it must, and the one taken out is gone.
TEST(ListIndexTable, RemovalsWrapRoundTheTableEnd) {
    Table probe;
    probe.reserve(8);  // 16 slots, as the tables below
    std::vector<uint32_t> keys;
    for (const auto& [slot, n] : std::vector<std::pair<size_t, size_t>>{{15, 3}, {0, 2}, {1, 1}, {14, 1}}) {
        size_t found = 0;
        for (uint32_t id = 1; found < n; ++id)
            if (probe.homeOf(id) == slot) {
                keys.push_back(id);
                ++found;
            }
    }
    struct Case {
        std::vector<size_t> order;         // which keys go, by their place in `keys`
        std::vector<size_t> displacements;  // the distances summed after each removal
    };
    const std::vector<Case> cases{
        {{0, 1, 2, 3, 4, 5, 6}, {6, 2, 2, 0, 0, 0, 0}},
        {{2, 1, 0, 6, 5, 4, 3}, {6, 2, 2, 2, 1, 0, 0}},
        {{3, 0, 5, 6, 1, 4, 2}, {7, 3, 2, 2, 0, 0, 0}},
        {{6, 5, 4, 3, 2, 1, 0}, {11, 8, 5, 3, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        Table table;
        table.reserve(8);
        for (size_t i = 0; i < keys.size(); ++i) table.tryEmplace(keys[i], static_cast<uint32_t>(i));
        ASSERT_EQ(table.probes().total, 11u) << "they stand at 15, 0, 1, 2, 3, 4 and 14";
        std::vector<bool> gone(keys.size());
        for (size_t step = 0; step < c.order.size(); ++step) {
            table.erase(keys[c.order[step]]);
            gone[c.order[step]] = true;
            for (size_t i = 0; i < keys.size(); ++i) {
                const uint32_t* found = table.find(keys[i]);
                if (gone[i]) ASSERT_EQ(found, nullptr) << "key " << i << " after step " << step;
                else ASSERT_TRUE(found && *found == i) << "key " << i << " after step " << step;
            }
            EXPECT_EQ(table.probes().total, c.displacements[step]) << "after step " << step;
        }
    }
}

// Ids one after another stand side by side in the fixed scramble, each run of eight on slots in a
// row. The table keeps that scramble through rounds of scattered ids put in and taken out one by
// one (in the order they came, or the last first), then through rounds of them put in and cleared:
// ids a server numbers never crowd it, however long it lives.
TEST(ListIndexTable, EverydayIdsKeepTheFixedScramble) {
    Table inTurn;
    for (uint32_t id = 0; id < 1000; ++id) inTurn.tryEmplace(id, uint32_t{id});
    EXPECT_EQ(inTurn.probes().longest, 0u) << "ids one after another each stand where their look-ups start";
    for (uint32_t id = 0; id < 1000; ++id) ASSERT_EQ(inTurn.homeOf(id), (inTurn.homeOf(id & ~7u) + (id & 7)) % 2048) << id;

    Table table, fixed;
    fixed.reserve(1000);
    uint32_t x = 12345;
    const auto scattered = [&] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    enum class Out { InTheirOrder, LastFirst, Cleared };
    for (const Out out : {Out::InTheirOrder, Out::LastFirst, Out::Cleared}) {
        for (int round = 0; round < 60; ++round) {
            std::vector<uint32_t> ids;
            for (int i = 0; i < 1000; ++i) {
                ids.push_back(scattered());
                table.tryEmplace(ids.back(), 0);
            }
            if (out == Out::LastFirst) std::reverse(ids.begin(), ids.end());
            if (out == Out::Cleared) table.clear();
            else
                for (uint32_t id : ids) table.erase(id);
            ASSERT_EQ(table.probes().total, 0u) << "round " << round << ": the table is empty";
        }
    }
    for (uint32_t id : {0u, 1u, 77u, 4096u, 123456789u, 4294967295u})
        EXPECT_EQ(table.homeOf(id), fixed.homeOf(id)) << "id " << id << ": the table took a salt";
}

// Removals in every way a list meets them (from the front, the back, the middle, next to either end,
// scattered, told after the list changed, with records appended between), each followed at once by
// every id's places against a walk of the list. Ids stand up to three times, so that a key's later
// records take its first place as it goes.
TEST(ListIndex, EveryRemovalLeavesEveryPlaceTrue) {
    struct Pattern {
        const char* name;
        size_t (*at)(size_t size, size_t step);
        bool appends = false;  // a record appended after every third removal
        bool told = false;     // taken out of the list first, then told to the index (erased)
    };
    const std::vector<Pattern> patterns{
        {"front", [](size_t, size_t) -> size_t { return 0; }},
        {"back", [](size_t size, size_t) { return size - 1; }},
        {"middle", [](size_t size, size_t) { return size / 2; }},
        {"second", [](size_t size, size_t) -> size_t { return size > 1 ? 1 : 0; }},
        {"before the last", [](size_t size, size_t) -> size_t { return size > 1 ? size - 2 : 0; }},
        {"scattered", [](size_t size, size_t step) { return step * 7919 % size; }},
        {"scattered, appended between", [](size_t size, size_t step) { return step * 104729 % size; }, true},
        {"front and back by turns, appended between", [](size_t size, size_t step) { return step % 2 ? size - 1 : 0; }, true},
        {"middle, told", [](size_t size, size_t) { return size / 2; }, false, true},
        {"scattered, told, appended between", [](size_t size, size_t step) { return step * 31 % size; }, true, true},
    };
    for (const Pattern& pattern : patterns) {
        std::vector<Row> held;
        for (uint32_t i = 0; i < 240; ++i) held.push_back({i * 7 % 97, ""});  // ids 0 to 96, most held more than once
        KeyIndex<uint32_t> index;
        const auto check = [&](size_t step) {
            std::vector<std::vector<size_t>> expected(97);
            for (size_t at = 0; at < held.size(); ++at) expected[held[at].id].push_back(at);
            for (uint32_t id = 0; id < 97; ++id) {
                ASSERT_EQ(index.placesOf(held, id, &Row::id), expected[id]) << pattern.name << ", step " << step << ": id " << id;
                ASSERT_EQ(index.find(held, id, &Row::id), expected[id].empty() ? std::nullopt : std::optional(expected[id][0]))
                    << pattern.name << ", step " << step << ": id " << id;
            }
        };
        check(0);
        for (size_t step = 1; !held.empty(); ++step) {
            const size_t at = pattern.at(held.size(), step);
            if (pattern.told) {
                held.erase(held.begin() + static_cast<std::ptrdiff_t>(at));
                index.erased(held, at);
            } else {
                index.erase(held, at);
            }
            if (pattern.appends && step % 3 == 0 && step < 300) held.push_back({static_cast<uint32_t>(step * 13 % 97), ""});
            check(step);
            if (HasFatalFailure()) return;
        }
    }
}

// A merge's steps, one record after another, on a list read in part, with records taken out at its
// front and between: a key held gives the place of its first record, a new key the place after the
// list, which the list then holds it at.
TEST(KeyIndex, AMergeStepGivesTheFirstPlaceOfItsKey) {
    std::vector<uint32_t> list{5, 6, 5, 7, 8, 9, 6};
    KeyIndex<uint32_t> index;
    index.readUpTo(list, 3, std::identity{});  // 5, 6, 5
    using Step = std::pair<size_t, bool>;
    EXPECT_EQ(index.add(7), (Step{3, true}));
    EXPECT_EQ(index.add(5), (Step{0, false}));
    EXPECT_EQ(index.add(6), (Step{1, false}));
    list = {5, 6, 5, 7};
    index.erase(list, 0);  // 6, 5, 7
    EXPECT_EQ(index.add(5), (Step{1, false})) << "the key's next record is its first now";
    EXPECT_EQ(index.add(8), (Step{3, true}));
    list.push_back(8);
    index.erase(list, 1);  // 6, 7, 8: a record taken out between others
    EXPECT_EQ(index.add(5), (Step{3, true}));
    list.push_back(5);
    EXPECT_EQ(index.add(8), (Step{2, false}));
    EXPECT_EQ(index.add(7), (Step{1, false}));
    EXPECT_EQ(index.add(5), (Step{3, false}));
    EXPECT_EQ(index.add(6), (Step{0, false}));
    EXPECT_EQ(index.placesOf(list, 5, std::identity{}), std::vector<size_t>{3});
}

// A walk over a list that grows and loses records: each walk visits, in list order, what it was
// told to visit again and then the records it has not walked; a record whose visit gives false is
// visited at the next walk; places move up with a record taken out; a list found shorter than what
// was walked is walked again from its start.
TEST(ListWalk, VisitsWhatItHasNotWalkedAndWhatItWasToldToVisitAgain) {
    ListWalk walk;
    struct Step {
        std::function<void()> before;   // revisits and removals told first
        size_t size;                    // the list's length at the walk
        std::vector<size_t> unfinished;  // places whose visit gives false
        std::vector<size_t> visited;
    };
    const std::vector<Step> steps{
        {[] {}, 5, {1, 3}, {0, 1, 2, 3, 4}},
        {[] {}, 7, {}, {1, 3, 5, 6}},
        {[] {}, 7, {}, {}},
        {[&] { walk.revisit(4), walk.revisit(2), walk.revisit(4), walk.revisit(9); }, 7, {}, {2, 4}},
        {[&] { walk.revisit(5); }, 7, {5}, {5}},
        {[&] { walk.erase(0); }, 6, {}, {4}},  // the record at 5 stands at 4 now
        {[&] { walk.revisit(3), walk.revisit(5), walk.erase(4); }, 5, {}, {3, 4}},
        {[&] { walk.revisit(1), walk.revisit(2), walk.erase(1); }, 4, {}, {1}},  // the revisit of 1 went with it
        {[] {}, 3, {}, {0, 1, 2}},
        {[&] { walk.revisit(1), walk.forget(); }, 4, {}, {0, 1, 2, 3}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].before();
        std::vector<size_t> visited;
        walk.walk(steps[i].size, [&](size_t at) {
            visited.push_back(at);
            return std::find(steps[i].unfinished.begin(), steps[i].unfinished.end(), at) == steps[i].unfinished.end();
        });
        EXPECT_EQ(visited, steps[i].visited) << "walk " << i;
    }
}

}  // namespace
