/*
 * Runs the list and single-record readers over small hand-built bodies that end at different
 * points: after a whole record, before a name, inside an id, or before anything. Each case pins
 * which records are kept and how the stream is marked afterwards. The same empty body is judged
 * differently by the two tests.
 */
#include "layer/framework/list_reply.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A record whose name the server may leave out at the body's end.
struct Entry {
    uint32_t id = 0;
    std::string name;
    static Entry initWithStream(ZUDataTransStream& s) {
        Entry e;
        e.id = s.readInt();
        // A left-out name reads as "-", so the cases can tell it from one that was sent.
        readAbsentText(s, e.name, "-");
        return e;
    }
};

std::vector<uint32_t> ids(const std::vector<Entry>& list) {
    std::vector<uint32_t> out;
    for (const Entry& e : list) out.push_back(e.id);
    return out;
}

TEST(ListReply, ARecordIsThereOnceItsIdIsAndAnIdCutShortRunsTheStreamShort) {
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
        std::vector<uint32_t> ids;
        bool cut;
        bool shortOfCount;  // the body ended before the count between records: traced as short
    };
    const Case cases[] = {
        {"both whole", BodyBuilder().u32(5).str("a").u32(6).str("b").bytes(), {5, 6}, false, false},
        {"the body ends before the second", BodyBuilder().u32(5).str("a").bytes(), {5}, false, true},
        {"no body", {}, {}, false, true},
        {"the second without its name", BodyBuilder().u32(5).str("a").u32(6).bytes(), {5, 6}, false, false},
        {"the second's id cut", BodyBuilder().u32(5).str("a").u16(6).bytes(), {5}, true, false},
        {"one byte of the first id", {7}, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZUDataTransStream s(1, c.body);
        std::vector<Entry> out;
        // Asks for two records with 4 lead bytes, the size of the u32 id. With the second id cut,
        // 2 bytes are left: 2 < 4 runs the stream short, which also keeps the short-of-count mark
        // off.
        readRecordsFromLead(s, 2, 4, out);
        EXPECT_EQ(ids(out), c.ids);
        EXPECT_EQ(s.isShort(), c.cut);
        EXPECT_EQ(s.isShortOfCount(), c.shortOfCount);
    }
}

TEST(ListReply, OneRecordAloneIsNothingWhenItsIdIsCutOrMissing) {
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
        std::optional<uint32_t> id;
        // Compared only when a record is expected.
        std::string name;
    };
    const Case cases[] = {
        {"whole", BodyBuilder().u32(5).str("a").bytes(), 5, "a"},
        {"its name left out", BodyBuilder().u32(5).bytes(), 5, "-"},
        {"its id cut", BodyBuilder().u16(5).bytes(), std::nullopt, ""},
        {"no body", {}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZUDataTransStream s(1, c.body);
        const std::optional<Entry> e = readRecordFromLead<Entry>(s, 4);
        // Must stop the test on a mismatch, since *c.id below needs a value.
        ASSERT_EQ(e.has_value(), c.id.has_value());
        // An empty body only marks a list short of its count; the single reader then runs the
        // stream short itself.
        EXPECT_EQ(s.isShort(), !c.id.has_value()) << "a record that is not there is a cut reply";
        if (e) {
            EXPECT_EQ(e->id, *c.id);
            EXPECT_EQ(e->name, c.name);
        }
    }
}

}  // namespace
