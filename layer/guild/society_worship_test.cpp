// The guild altar: window 1001 opened by the statue and guild-level replies, its kind rows and
// records, and the worship and donation requests.
#include "host/kit/node.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "tests/support/harness.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Each helper below builds one reply body or counts what stands on the screen. The counting
// helpers return -1 when there is no scene, window or panel to look at, so an expected count of 0
// cannot pass just because the window is missing.
class AltarTest : public LayerTest {
protected:
    void SetUp() override { startLayer(); }
    // Level 12, figures 300 of 900. With photo 0 the handler leaves the picture alone, since it
    // sets one only for a number above 0.
    static BodyBuilder statue(uint32_t sub, uint32_t photo = 0) {
        return BodyBuilder().u16(sub).u16(12).u32(300).u32(900).u32(photo);
    }
    // n incense kinds (sub 1 or 5) of types 7, 8, 9; the second inactive.
    static BodyBuilder incense(uint32_t sub, uint32_t n) {
        BodyBuilder b;
        b.u16(sub).u8(n);
        // The order must match readIncense: type, name, award, condition, a skipped number, then
        // the active flag, where only 1 means active.
        for (uint32_t k = 0; k < n; ++k) b.u8(7 + k).str("Kind" + std::to_string(k)).str("Award").str("Cost").u32(1).u8(k == 1 ? 0 : 1);
        return b;
    }
    static BodyBuilder donations(uint32_t n) {
        BodyBuilder b;
        b.u16(11).u8(n);
        // Donation kinds carry four texts and no active flag, so this body cannot be shared with
        // the incense one. Types start at 20, apart from the incense types 7 to 9.
        for (uint32_t k = 0; k < n; ++k) b.u8(20 + k).str("Gift").str("Devote").str("Fame").str("Cost").u32(1);
        return b;
    }
    static BodyBuilder records(uint32_t sub, const std::string& who) {
        // The 5 is the player's id, which is read past. The handler joins time, name and words
        // without separators, hence the leading space in the words.
        return BodyBuilder().u16(sub).u8(1).u32(5).str(who).str(" burnt incense").str("[10:00]");
    }
    int windows() const {
        ZUBaseScene* scene = getCurentScene();
        return scene ? static_cast<int>(scene->getUINode()->getChildrenByTag(1001).size()) : -1;
    }
    int rowsTagged(int tag) const {
        auto wnd = node("1001");
        return wnd ? static_cast<int>(wnd->getChildrenByTag(tag).size()) : -1;
    }
    int frameOf(const std::string& path) const {
        auto panel = ZUTypeCast::as<ZUDragNode>(node(path));
        return panel ? panel->getFrameType() : -1;
    }
};

TEST_F(AltarTest, IncenseButtonsSendTheSubActionOfTheLastStatue) {
    // Kinds are dropped while no window stands, so something must open it first. This reply does
    // so without touching send_oktype, which keeps its initial 3.
    reply(_MSG_ALTAR, BodyBuilder().u16(14).u32(3).u32(50).u32(100));
    reply(_MSG_ALTAR, incense(1, 2));
    // 101 is the first row (100 + 1). Its button has traded layout tag 1 for the kind's type, 7.
    press("1001-101-7");
    EXPECT_EQ(sentNumbers(), Texts{"1620 u16:3 u8:0 u32:7"}) << "before any statue reply";
    // The rows are not rebuilt here: the click handler reads send_oktype when pressed, so the same
    // button now sends 7.
    reply(_MSG_ALTAR, statue(8));
    press("1001-101-7");
    EXPECT_EQ(sentNumbers(), Texts{"1620 u16:7 u8:0 u32:7"});
    reply(_MSG_ALTAR, incense(5, 2));
    press("1001-102-8");
    EXPECT_EQ(sentNumbers(), Texts{"1620 u16:7 u8:0 u32:8"}) << "an inactive kind still asks";
    reply(_MSG_ALTAR, statue(4));
    press("1001-101-7");
    EXPECT_EQ(sentNumbers(), Texts{"1620 u16:3 u8:0 u32:7"});
    EXPECT_FALSE(indicatorShown());
    // Donation buttons get their own handler, which sends 13 whatever the last statue was.
    reply(_MSG_ALTAR, donations(1));
    press("1001-101-20");
    EXPECT_EQ(sentNumbers(), Texts{"1620 u16:13 u8:0 u32:20"});
}

TEST_F(AltarTest, StatueAndGuildLevelRepliesShareOneCentredWindow) {
    reply(_MSG_ALTAR, statue(4, 0));
    auto wnd = node("1001");
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->getPosition().x, getScreenWidth() / 2.0);
    EXPECT_EQ(wnd->getPosition().y, getScreenHeight() / 2.0);
    EXPECT_EQ(wnd->getAnchorPoint().x, 0.5);
    // Only the number is compared, because the label goes on with a unit text.
    EXPECT_EQ(text("1001-1-5-6").substr(0, 2), "12");
    EXPECT_EQ(text("1001-1-8-9"), "300/900");
    EXPECT_EQ(frameOf("1001-1-5"), ZUDragNode::EnumFrameTypeListNormal);
    ASSERT_TRUE(ZUTypeCast::as<ZUImage>(node("1001-1-2")));
    const std::string picture = ZUTypeCast::as<ZUImage>(node("1001-1-2"))->getFile();
    reply(_MSG_ALTAR, statue(8, 0));
    ASSERT_TRUE(ZUTypeCast::as<ZUImage>(node("1001-1-2")));
    EXPECT_EQ(ZUTypeCast::as<ZUImage>(node("1001-1-2"))->getFile(), picture) << "picture 0 keeps the picture";
    reply(_MSG_ALTAR, BodyBuilder().u16(14).u32(3).u32(50).u32(100));
    EXPECT_EQ(windows(), 1);
    EXPECT_EQ(text("1001-1-8-9"), "50/100");
    EXPECT_EQ(text("1001-1-4"), "str8054");
    ASSERT_TRUE(node("1001-1-7"));
    EXPECT_FALSE(node("1001-1-7")->getIsVisible());
    // 3, 7 and 13 are the numbers the requests carry. As replies, none of the six may alter the
    // figures or add a window.
    for (uint32_t sub : {3u, 7u, 9u, 10u, 13u, 15u}) reply(_MSG_ALTAR, BodyBuilder().u16(sub).u16(1).u32(2).u32(3).u32(4));
    EXPECT_EQ(text("1001-1-8-9"), "50/100");
    EXPECT_EQ(windows(), 1);
}

TEST_F(AltarTest, RepliesWithoutTheWindowOrCutShortChangeNothing) {
    reply(_MSG_ALTAR, incense(1, 2));
    reply(_MSG_ALTAR, records(2, "Ann"));
    EXPECT_EQ(windows(), 0);
    // The body ends before the maximum and the picture. The handler checks for a short read before
    // it opens the window.
    reply(_MSG_ALTAR, BodyBuilder().u16(4).u16(12).u32(300));
    EXPECT_EQ(windows(), 0) << "a cut statue reply";
    reply(_MSG_ALTAR, BodyBuilder().u16(14).u32(3).u32(50));
    EXPECT_EQ(windows(), 0) << "a cut guild-level reply";
    reply(_MSG_ALTAR, statue(4));
    // Two kinds are announced but the data ends inside the first, so the whole list is refused,
    // not shown in part.
    reply(_MSG_ALTAR, BodyBuilder().u16(1).u8(2).u8(7).str("Only one"));
    EXPECT_EQ(rowsTagged(101), 0) << "a cut kinds reply";
}

TEST_F(AltarTest, RecordsAppendAndKindRowsAreReplaced) {
    reply(_MSG_ALTAR, statue(4));
    reply(_MSG_ALTAR, records(2, "Ann"));
    // Records are appended whichever statue they belong to, with "_" between entries.
    reply(_MSG_ALTAR, records(6, "Bob"));
    EXPECT_EQ(text("1001-1-3"), "[10:00]Ann burnt incense_[10:00]Bob burnt incense");
    EXPECT_EQ(frameOf("1001-102"), ZUDragNode::EnumFrameTypeRound);
    reply(_MSG_ALTAR, incense(1, 3));
    // Going from three kinds to two shows that the old rows are removed: tag 103 must be gone, not
    // left from the first reply.
    reply(_MSG_ALTAR, incense(1, 2));
    EXPECT_EQ(rowsTagged(101), 1);
    EXPECT_EQ(rowsTagged(102), 2) << "the record frame and one row";
    EXPECT_EQ(rowsTagged(103), 0);
    EXPECT_EQ(frameOf("1001-101"), ZUDragNode::EnumFrameTypeLine);
    ASSERT_TRUE(ZUTypeCast::as<ParsedNode>(node("1001-101-4")));
    EXPECT_EQ(ZUTypeCast::as<ParsedNode>(node("1001-101-4"))->getText(), "Kind0");
    // The second row also carries tag 102, so the handler has to skip its own rows to find the
    // record frame.
    reply(_MSG_ALTAR, records(12, "Cy"));
    EXPECT_EQ(frameOf("1001-102"), ZUDragNode::EnumFrameTypeRound) << "the record frame, not the second row";
}

// A pack whose layout 1001 has no kind row: the kinds are read and no row stands.
TEST_F(AltarTest, KindsWhoseRowCannotBeBuiltAreStillRead) {
    // The process id keeps test runs at the same time out of each other's directory.
    const auto pack = std::filesystem::temp_directory_path() / ("altar-pack-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pack / "layouts");
    std::ofstream(pack / "layouts" / "1001.json")
        << R"({"window": {"kind": "window", "size": [400, 280], "children": [{"kind": "dragnode", "tag": 1, "size": [400, 280], "children": [{"kind": "textbox", "tag": 3, "size": [200, 100]}]}]}, "package": []})";
    // The root must change before the statue reply, which builds the window from this layout.
    ASSERT_TRUE(host.resources().setRoot(pack.string()));
    reply(_MSG_ALTAR, statue(4));
    ASSERT_EQ(windows(), 1);
    reply(_MSG_ALTAR, incense(1, 3));
    EXPECT_EQ(rowsTagged(101), 0);
    // This layout has no record frame either, and the text must still be added.
    reply(_MSG_ALTAR, records(2, "Ann"));
    EXPECT_EQ(text("1001-1-3"), "[10:00]Ann burnt incense");
    std::filesystem::remove_all(pack);
}

}  // namespace
