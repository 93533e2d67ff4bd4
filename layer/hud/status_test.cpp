#include "layer/hud/main_screen_fixture.h"

namespace {

class Status : public MainScreenTest {
protected:
    static BodyBuilder& record(BodyBuilder& b, uint32_t id, uint8_t del, uint32_t photo, const char* name) {
        return b.u32(id).u8(del).u32(photo).u8(2).str(name).str("desc").str("param").u32(60);
    }
    std::vector<uint32_t> ids() {
        std::vector<uint32_t> out;
        for (const auto& s : MainInterface_getShowStatus()) out.push_back(s.nStatus);
        return out;
    }
};

TEST_F(Status, RecordsAreAddedReplacedInPlaceAndRemoved) {
    BodyBuilder b;
    b.u32(1).u8(3);
    record(b, 7, 0, 100, "a");
    record(b, 8, 0, 101, "b");
    record(b, 7, 0, 102, "c");  // the same id again: replaces the first in place
    reply(_MSG_SHOWSTATUS, b);
    EXPECT_EQ(ids(), (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(MainInterface_getShowStatus()[0].szName, "c");
    EXPECT_EQ(MainInterface_getShowStatus()[0].nPhoto, 102u);

    BodyBuilder del;
    del.u32(1).u8(2);
    record(del, 7, 1, 0, "");
    record(del, 99, 1, 0, "");  // not listed: nothing
    reply(_MSG_SHOWSTATUS, del);
    EXPECT_EQ(ids(), (std::vector<uint32_t>{8}));

    run([] { freeMainScreenData(); });
    EXPECT_TRUE(MainInterface_getShowStatus().empty());
}

TEST_F(Status, AbsentStringsReadAsEmptyAndAShortRecordIsNotKept) {
    // One whole record whose strings are absent (a reader past the end gives nothing), then a
    // record cut short: the reply promises 2 but holds 1.
    EXPECT_EQ(stShowStatus::initWithStream(nullptr), stShowStatus{});
    BodyBuilder b;
    b.u32(1).u8(2);
    record(b, 5, 0, 9, "x");
    b.u32(6).u8(0);
    reply(_MSG_SHOWSTATUS, b);
    EXPECT_EQ(ids(), (std::vector<uint32_t>{5}));
    reply(_MSG_SHOWSTATUS, BodyBuilder());
    reply(_MSG_SHOWSTATUS, BodyBuilder().u32(1).u8(255));
    EXPECT_EQ(ids(), (std::vector<uint32_t>{5}));
}

}  // namespace
