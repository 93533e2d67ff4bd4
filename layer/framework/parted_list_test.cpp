#include "layer/framework/parted_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Row {
    uint32_t id = 0;
    std::string name;
    static Row initWithStream(ZUDataTransStream& s) { return {s.readInt(), s.readText()}; }
    bool operator==(const Row&) const = default;
};

// A part: the count, then `n` rows numbered from `first`.
ZUDataTransStream part(uint32_t count, uint32_t n, uint32_t first = 0, uint8_t countBytes = 1) {
    BodyBuilder b;
    if (countBytes == 1) b.u8(count);
    else if (countBytes == 2) b.u16(count);
    else b.u32(count);
    for (uint32_t i = 0; i < n; ++i) b.u32(first + i).str("r" + std::to_string(first + i));
    return ZUDataTransStream(1, b.bytes());
}

std::vector<uint32_t> ids(const std::vector<Row>& rows) {
    std::vector<uint32_t> out;
    for (const auto& r : rows) out.push_back(r.id);
    return out;
}

std::vector<std::string> names(const std::vector<Row>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.name);
    return out;
}

TEST(PartedList, GathersEveryPartAndHandsTheListOverAtTheEnd) {
    PartedList<Row> list;
    auto p1 = part(2, 2, 0);
    auto p2 = part(1, 1, 2);
    auto last = part(1, 1, 3);
    EXPECT_EQ(list.begin(p1), 2u);
    EXPECT_EQ(list.part(p2), 1u);
    const std::vector<Row> all = list.end(last);
    EXPECT_EQ(ids(all), (std::vector<uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(all[3].name, "r3");
    EXPECT_TRUE(list.empty());  // handed over: the next list starts empty
}

TEST(PartedList, AnOpeningPartClearsOnlyWhenThePolicySaysSo) {
    for (bool clear : {false, true}) {
        PartedList<Row> list({.clearOnBegin = clear});
        auto first = part(2, 2, 0);
        auto again = part(1, 1, 10);
        list.begin(first);
        list.begin(again);
        const std::vector<uint32_t> want = clear ? std::vector<uint32_t>{10} : std::vector<uint32_t>{0, 1, 10};
        EXPECT_EQ(ids(list.records()), want);
    }
}

TEST(PartedList, WideCountsAndACustomReader) {
    PartedList<Row> list({.countBytes = 2});
    auto s = part(260, 260, 0, 2);
    EXPECT_EQ(list.part(s), 260u);

    PartedList<uint32_t> plain({.countBytes = 4});
    auto q = ZUDataTransStream(1, BodyBuilder().u32(3).u32(7).u32(8).u32(9).bytes());
    EXPECT_EQ(plain.part(q, [](ZUDataTransStream& in) { return in.readInt(); }), 3u);
    EXPECT_EQ(plain.end(), (std::vector<uint32_t>{7, 8, 9}));
}

TEST(PartedList, AShortPartKeepsTheWholeRecordsOnly) {
    // Claims 100 rows but holds two and a half; a huge 32-bit count is bounded by the body.
    PartedList<Row> list;
    BodyBuilder b;
    b.u8(100).u32(1).str("a").u32(2).str("b").u32(3);
    auto s = ZUDataTransStream(1, b.bytes());
    EXPECT_EQ(list.part(s), 2u);
    EXPECT_TRUE(s.isShort());

    PartedList<Row> huge({.countBytes = 4});
    auto h = part(0xFFFFFFFFu, 1, 0, 4);
    EXPECT_EQ(huge.part(h), 1u);
    EXPECT_FALSE(h.isShort()) << "nothing cut";
    EXPECT_TRUE(h.isShortOfCount()) << "but short of the count: traced as short";
}

TEST(PartedList, ALastStringTheBodyEndsBeforeIsAbsentAndOneCutInsideDropsItsRecord) {
    const auto readRow = [](ZUDataTransStream& in) {
        Row r{in.readInt(), {}};
        readAbsentText(in, r.name, "-");
        return r;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> second;  // the bytes after the whole first row
        std::vector<Row> kept;
        bool cut;
        bool shortOfCount;  // ended between rows before the count: kept, and traced as short
    };
    const Case cases[] = {
        {"ends where the name begins", {2, 0, 0, 0}, {{1, "a"}, {2, "-"}}, false, false},
        {"ends inside the name's length", {2, 0, 0, 0, 1}, {{1, "a"}}, true, false},
        {"ends inside the name's text", {2, 0, 0, 0, 2, 0, 'b'}, {{1, "a"}}, true, false},
        {"ends inside the id", {2, 0}, {{1, "a"}}, true, false},
        {"ends where the second row begins", {}, {{1, "a"}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> body{1, 0, 0, 0, 1, 0, 'a'};
        body.insert(body.end(), c.second.begin(), c.second.end());
        ZUDataTransStream s(1, body);
        std::vector<Row> rows;
        EXPECT_EQ(readRecords(s, 2, rows, readRow), c.kept.size());
        EXPECT_EQ(rows, c.kept);
        EXPECT_EQ(s.isShort(), c.cut);
        EXPECT_EQ(s.isShortOfCount(), c.shortOfCount);
    }
}

// A list whose policy names its records' lead keeps a record once its id is in the body, what
// follows the body's end read as absent; one whose id is cut is not kept.
TEST(PartedList, ARecordWhoseLeadCameIsKeptWhenThePolicyNamesIt) {
    struct Case {
        const char* what;
        std::vector<uint8_t> second;  // the bytes after the whole first row
        std::vector<Row> kept;
        bool cut;
        bool shortOfCount;
    };
    const Case cases[] = {
        {"ends inside the name's text", {2, 0, 0, 0, 2, 0, 'b'}, {{1, "a"}, {2, ""}}, true, false},
        {"ends where the name begins", {2, 0, 0, 0}, {{1, "a"}, {2, ""}}, true, false},
        {"ends inside the id", {2, 0}, {{1, "a"}}, true, false},
        {"ends where the second row begins", {}, {{1, "a"}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> body{3, 1, 0, 0, 0, 1, 0, 'a'};
        body.insert(body.end(), c.second.begin(), c.second.end());
        ZUDataTransStream s(1, body);
        PartedList<Row, &Row::id> list({.leadBytes = 4});
        EXPECT_EQ(list.part(s), c.kept.size());
        EXPECT_EQ(list.records(), c.kept);
        EXPECT_EQ(s.isShort(), c.cut);
        EXPECT_EQ(s.isShortOfCount(), c.shortOfCount);
    }
}

TEST(PartedList, AWholeListIsTheWholeCountOrNothing) {
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
        uint32_t cap;
        std::optional<std::vector<uint32_t>> ids;
        bool cut;  // the stream ran short: the reply is traced as cut
    } cases[] = {
        {"whole", BodyBuilder().u8(2).u32(5).str("a").u32(6).str("b").bytes(), 10, std::vector<uint32_t>{5, 6}, false},
        {"empty", BodyBuilder().u8(0).bytes(), 10, std::vector<uint32_t>{}, false},
        {"no count", {}, 10, std::nullopt, true},
        {"the second record cut", BodyBuilder().u8(2).u32(5).str("a").u16(6).bytes(), 10, std::nullopt, true},
        {"a count above the records", BodyBuilder().u8(3).u32(5).str("a").bytes(), 10, std::nullopt, true},
        {"a count above the cap", BodyBuilder().u8(2).u32(5).str("a").u32(6).str("b").bytes(), 1, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZUDataTransStream s(1, c.body);
        const auto list = readWholeList<Row>(s, c.cap);
        EXPECT_EQ(s.isShort(), c.cut);
        ASSERT_EQ(list.has_value(), c.ids.has_value());
        if (list) {
            EXPECT_EQ(ids(*list), *c.ids);
        }
    }
}

TEST(PartedList, APartSentAgainTakesThePlacesOfTheRecordsItNames) {
    PartedList<Row, &Row::id> list;
    auto first = part(3, 3, 1);  // 1, 2, 3
    list.part(first);
    ZUDataTransStream again(1, BodyBuilder().u8(3).u32(2).str("two").u32(4).str("r4").u32(2).str("twice").bytes());
    const size_t before = list.size();
    list.part(again);
    list.replaceEarlier(before);
    EXPECT_EQ(ids(list.records()), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(list.records()[1].name, "twice") << "the part's last record of the key stands";
}

TEST(PartedList, AKeyTwiceInOnePartComesOnceWithItsLastRecordWhereItFirstCame) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, std::string>> held;  // merged before, as one part
        std::vector<std::pair<uint32_t, std::string>> part;
        std::vector<uint32_t> ids;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"the list's first part", {}, {{7, "a"}, {8, "b"}, {7, "c"}}, {7, 8}, {"c", "b"}},
        {"a key new to the list", {{1, "a"}}, {{7, "b"}, {2, "c"}, {7, "d"}}, {1, 7, 2}, {"a", "d", "c"}},
        {"a key the list holds", {{1, "a"}, {7, "b"}}, {{7, "c"}, {7, "d"}}, {1, 7}, {"a", "d"}},
        {"three times, two keys", {}, {{5, "a"}, {6, "b"}, {5, "c"}, {6, "d"}, {5, "e"}}, {5, 6}, {"e", "d"}},
    };
    const auto body = [](const std::vector<std::pair<uint32_t, std::string>>& records) {
        BodyBuilder b;
        b.u8(static_cast<uint32_t>(records.size()));
        for (const auto& [id, name] : records) b.u32(id).str(name);
        return ZUDataTransStream(1, b.bytes());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartedList<Row, &Row::id> list;
        auto held = body(c.held);
        list.part(held);
        list.replaceEarlier(0);
        const size_t before = list.size();
        auto s = body(c.part);
        EXPECT_EQ(list.part(s), c.part.size()) << "every record is read";
        list.replaceEarlier(before);
        EXPECT_EQ(ids(list.records()), c.ids);
        std::vector<std::string> got;
        for (const Row& r : list.records()) got.push_back(r.name);
        EXPECT_EQ(got, c.names);
        // The same parts read elsewhere and merged as they come.
        const auto records = [](const std::vector<std::pair<uint32_t, std::string>>& pairs) {
            std::vector<Row> out;
            for (const auto& [id, name] : pairs) out.push_back({id, name});
            return out;
        };
        PartedList<Row, &Row::id> merged;
        merged.merge(records(c.held));
        merged.merge(records(c.part));
        EXPECT_EQ(ids(merged.records()), c.ids);
        EXPECT_EQ(names(merged.records()), c.names);
        EXPECT_EQ(merged.positionOf(c.ids.back()), c.ids.size() - 1);
    }
}

TEST(PartedList, AKeysFirstRecordKeepsItsPlaceAndTheMergeSaysWhatTheLaterOnesBring) {
    using Records = std::vector<Row>;
    struct Case {
        const char* what;
        Records held, part;
        std::vector<uint32_t> ids;
        std::vector<std::string> kept, folded;  // the names keepEarlier leaves, and a fold that joins them
    };
    const Case cases[] = {
        {"the list's first part", {}, {{7, "a"}, {8, "b"}, {7, "c"}}, {7, 8}, {"a", "b"}, {"a+c", "b"}},
        {"keys the list holds", {{1, "a"}, {7, "b"}}, {{7, "c"}, {2, "d"}, {7, "e"}, {1, "f"}}, {1, 7, 2}, {"a", "b", "d"},
         {"a+f", "b+c+e", "d"}},
        {"no key twice", {{1, "a"}}, {{2, "b"}}, {1, 2}, {"a", "b"}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartedList<Row, &Row::id> kept, folded;
        for (auto* list : {&kept, &folded}) {
            list->part(Records(c.held));
            list->part(Records(c.part));
        }
        kept.keepEarlier(c.held.size());
        folded.mergeEarlier(c.held.size(), [](Row& held, Row& later) { held.name += "+" + later.name; });
        EXPECT_EQ(ids(kept.records()), c.ids);
        EXPECT_EQ(ids(folded.records()), c.ids);
        EXPECT_EQ(names(kept.records()), c.kept);
        EXPECT_EQ(names(folded.records()), c.folded);
        EXPECT_EQ(kept.positionOf(c.ids.back()), c.ids.size() - 1) << "the index holds the merged places";
    }
}

// A walk of a list that grows by parts, as a window that draws the records as they come: each
// visit names the record it reached.
TEST(PartedList, AWalkReachesEachRecordOnceWhateverTheListTakesOut) {
    PartedList<Row, &Row::id> list;
    std::vector<uint32_t> again;  // the ids whose visit asks for another
    const auto walk = [&] {
        std::vector<uint32_t> seen;
        list.walk([&](size_t at) {
            seen.push_back(list[at].id);
            return std::find(again.begin(), again.end(), list[at].id) == again.end();
        });
        return seen;
    };
    using Ids = std::vector<uint32_t>;
    list.part(std::vector<Row>{{1, "a"}, {2, "b"}, {3, "c"}});
    again = {3};
    EXPECT_EQ(walk(), (Ids{1, 2, 3}));
    again = {};
    EXPECT_EQ(walk(), Ids{3}) << "the visit that asked for another";
    EXPECT_EQ(walk(), Ids{});
    list.erase(0);
    list.part(std::vector<Row>{{4, "d"}});
    EXPECT_EQ(walk(), Ids{4}) << "after a record went out, the record that came since";
    list.revisit(*list.positionOf(3));
    EXPECT_EQ(walk(), Ids{3});
    // A part walked before it was merged: the record the merge drops leaves the walk too.
    list.part(std::vector<Row>{{5, "e"}, {2, "B"}, {6, "f"}});
    EXPECT_EQ(walk(), (Ids{5, 2, 6}));
    list.replaceEarlier(3);
    EXPECT_EQ(ids(list.records()), (Ids{2, 3, 4, 5, 6}));
    list.part(std::vector<Row>{{7, "g"}});
    EXPECT_EQ(walk(), Ids{7});
    list.forgetWalk();
    EXPECT_EQ(walk(), (Ids{2, 3, 4, 5, 6, 7})) << "a walk begun again reaches every record";
    // A list handed over or cleared is walked from its start, however long the next one grows.
    list.end();
    list.part(std::vector<Row>{{11, "k"}, {12, "l"}, {13, "m"}, {14, "n"}, {15, "o"}, {16, "p"}, {17, "q"}});
    EXPECT_EQ(walk(), (Ids{11, 12, 13, 14, 15, 16, 17}));
    list.clear();
    list.part(std::vector<Row>{{21, "u"}, {22, "v"}, {23, "w"}, {24, "x"}, {25, "y"}, {26, "z"}, {27, "!"}, {28, "?"}});
    EXPECT_EQ(walk(), (Ids{21, 22, 23, 24, 25, 26, 27, 28}));
}

TEST(PartedList, RecordsByKeyAreFoundReplacedAndTakenOut) {
    PartedList<Row, &Row::id> list;
    EXPECT_EQ(list.positionOf(1), std::nullopt) << "an empty list holds nothing";
    EXPECT_EQ(list.part(std::vector<Row>{{1, "a"}, {2, "b"}, {3, "c"}}), 3u);
    list.replaceEarlier(0);
    EXPECT_EQ(list.positionOf(3), 2u);
    EXPECT_TRUE(list.replace({2, "B"}));
    EXPECT_FALSE(list.replace({9, "Z"})) << "a key the list lacks is not added";
    EXPECT_EQ(ids(list.records()), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(list.records()[1].name, "B");
    list.erase(0);
    list.erase(7);  // beyond the end: nothing
    EXPECT_EQ(ids(list.records()), (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(list.positionOf(3), 1u) << "the records after it moved up";
    EXPECT_EQ(list.positionOf(1), std::nullopt);
    // A part merged after a record went out finds the others where they stand now.
    list.part(std::vector<Row>{{3, "C"}, {1, "A"}});
    list.replaceEarlier(2);
    EXPECT_EQ(ids(list.records()), (std::vector<uint32_t>{2, 3, 1}));
    EXPECT_EQ(list.records()[1].name, "C");
    // Records read but not merged yet are found too.
    list.part(std::vector<Row>{{4, "d"}});
    EXPECT_EQ(list.positionOf(4), 3u);
    EXPECT_EQ(list.lastCount(), 1u);
}

// A part of rows given as (id, name) pairs.
ZUDataTransStream rows(std::initializer_list<std::pair<uint32_t, const char*>> records) {
    BodyBuilder b;
    b.u8(static_cast<uint32_t>(records.size()));
    for (const auto& [id, name] : records) b.u32(id).str(name);
    return ZUDataTransStream(1, b.bytes());
}

// Reads a part and lets it take the places of the earlier records it names, as a list merged by
// key does at every part.
void mergePart(PartedList<Row, &Row::id>& list, ZUDataTransStream s) {
    const size_t before = list.size();
    list.part(s);
    list.replaceEarlier(before);
}

// A list handed over at its closing part keeps none of the places of the records that went: the
// next list's first part, as long as the list handed over and read without a merge, finds its own
// records where they stand and none of those.
TEST(PartedList, AKeyLookedUpAfterTheClosingPartFindsNoneOfTheRecordsThatWent) {
    PartedList<Row, &Row::id> list;
    auto first = rows({{1, "a"}, {2, "b"}});
    list.part(first);
    ASSERT_EQ(list.positionOf(2), 1u);  // the index has read the part
    auto closing = rows({{3, "c"}});
    EXPECT_EQ(ids(list.end(closing)), (std::vector<uint32_t>{1, 2, 3}));
    auto next = rows({{4, "d"}, {5, "e"}, {6, "f"}});
    ASSERT_EQ(list.part(next), 3u);
    for (uint32_t gone : {1u, 2u, 3u}) {
        EXPECT_EQ(list.positionOf(gone), std::nullopt) << gone;
        EXPECT_EQ(list.placesOf(gone), std::vector<size_t>{}) << gone;
    }
    for (uint32_t id : {4u, 5u, 6u}) EXPECT_EQ(list.positionOf(id), id - 4) << id;
}

TEST(PartedList, ThousandsOfOneRecordPartsMergeByKeyAsEachPartAlone) {
    PartedList<Row, &Row::id> list({.clearOnBegin = true});
    list.begin();
    mergePart(list, rows({{5, "a"}, {5, "b"}, {6, "c"}}));  // 5 twice in the first part: once, its last record
    // 3,000 one-record parts naming 100 ids in turn, 10 to 109: the first round appends them, the
    // two later rounds replace them where they stand.
    for (uint32_t i = 0; i < 3000; ++i) {
        const std::string name = "p" + std::to_string(i);
        mergePart(list, rows({{10 + i % 100, name.c_str()}}));
    }
    ASSERT_EQ(list.size(), 102u);
    EXPECT_EQ(ids(list.records())[0], 5u);
    EXPECT_EQ(ids(list.records())[1], 6u);
    for (uint32_t k = 0; k < 100; ++k) {
        EXPECT_EQ(list.records()[2 + k].id, 10 + k);
        EXPECT_EQ(list.records()[2 + k].name, "p" + std::to_string(2900 + k));
    }
    // A later part naming 5 takes its place; a part naming a new id twice holds it once, with its
    // last record, and a part after it replaces that one.
    mergePart(list, rows({{5, "x"}}));
    mergePart(list, rows({{200, "n1"}, {201, "m"}, {200, "n2"}}));
    EXPECT_EQ(ids(list.records()).size(), 104u);
    EXPECT_EQ(list.records()[102].name, "n2");
    EXPECT_EQ(list.records()[103].name, "m");
    mergePart(list, rows({{200, "n3"}, {6, "y"}, {6, "z"}}));
    EXPECT_EQ(ids(list.records()).size(), 104u);
    EXPECT_EQ(names(list.records()).front(), "x");
    EXPECT_EQ(list.records()[1].name, "z") << "the part's last record of the key stands";
    EXPECT_EQ(list.records()[102].name, "n3");
    EXPECT_EQ(list.records()[103].name, "m");

    // An opening part starts a new list: the ids of the old one are new again and go in order.
    list.begin();
    mergePart(list, rows({{109, "q"}}));
    mergePart(list, rows({{5, "r"}}));
    mergePart(list, rows({{109, "s"}, {7, "t"}}));
    EXPECT_EQ(ids(list.records()), (std::vector<uint32_t>{109, 5, 7}));
    EXPECT_EQ(names(list.records()), (std::vector<std::string>{"s", "r", "t"}));
    // So does a list handed over at its end, and one cleared.
    EXPECT_EQ(names(list.end()), (std::vector<std::string>{"s", "r", "t"}));
    mergePart(list, rows({{7, "u"}}));
    mergePart(list, rows({{5, "v"}}));
    EXPECT_EQ(ids(list.records()), (std::vector<uint32_t>{7, 5}));
    // The cleared list's first part is as long as the list was and is looked up before its merge:
    // the places of the records that went are not taken for its own.
    list.clear();
    auto afterClear = rows({{5, "w"}, {7, "x"}});
    list.part(afterClear);
    EXPECT_EQ(list.positionOf(7), 1u);
    list.replaceEarlier(0);
    EXPECT_EQ(ids(list.records()), (std::vector<uint32_t>{5, 7}));
    EXPECT_EQ(names(list.records()), (std::vector<std::string>{"w", "x"}));
}

TEST(PartedList, AnOpeningPartThatKeepsTheListKeepsMergingIntoIt) {
    PartedList<Row, &Row::id> list;  // an opening part drops nothing
    mergePart(list, rows({{1, "a"}, {2, "b"}}));
    list.begin();
    mergePart(list, rows({{2, "c"}}));
    mergePart(list, rows({{3, "d"}}));
    list.begin();
    mergePart(list, rows({{3, "e"}, {1, "f"}}));
    EXPECT_EQ(ids(list.records()), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(names(list.records()), (std::vector<std::string>{"f", "c", "e"}));
    // Parts read one after the other and merged at once are merged as one part: the second part's
    // 4 takes the place of the first part's.
    const size_t before = list.size();
    auto p1 = rows({{4, "g"}});
    auto p2 = rows({{4, "h"}, {1, "i"}});
    list.part(p1);
    list.part(p2);
    list.replaceEarlier(before);
    EXPECT_EQ(ids(list.records()), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(names(list.records()), (std::vector<std::string>{"i", "c", "e", "h"}));
    list.replaceEarlier(before);  // again: nothing left to merge
    EXPECT_EQ(names(list.records()), (std::vector<std::string>{"i", "c", "e", "h"}));
    // A part merged alone, then again together with the parts before it since `before`.
    const size_t second = list.size();
    auto p3 = rows({{4, "j"}, {5, "k"}});
    list.part(p3);
    list.replaceEarlier(second);
    list.replaceEarlier(before);
    EXPECT_EQ(names(list.records()), (std::vector<std::string>{"i", "c", "e", "j", "k"}));
    // A part read and not merged is earlier to the next part merged: its records stand as read,
    // and the first of its 6s is replaced.
    auto unmerged = rows({{6, "l"}, {6, "m"}});
    list.part(unmerged);
    mergePart(list, rows({{6, "n"}, {2, "o"}}));
    EXPECT_EQ(names(list.records()), (std::vector<std::string>{"i", "o", "e", "j", "k", "n", "m"}));
}

}  // namespace
