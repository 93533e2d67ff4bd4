// The guild list page: ten rows at a time, the row menu's requests, and the update reply.
#include "host/game/state.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/guild/guild.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// One guild as the tests write it into a reply. The flag is the record's last byte: the row menu's
// first entry reads str0238 for 0 and str8084 for 1.
struct Guild {
    uint32_t id;
    std::string name;
    uint32_t flag = 0;
};

// Drives the page through its window and the requests it sends. The helpers build reply bodies
// byte by byte, and the list box is looked up afresh on each call, so no test holds on to a box
// whose window has closed.
class GuildListTest : public LayerTest {
protected:
    void SetUp() override {
        host.hero().setID(500);
        startLayer();
    }
    void openWithoutGuild() {
        host.hero().setRank(0);
        run([] { open_SocietyScreen(); });
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(sentNumbers(), Texts{"1613 u16:6"});
    }
    // Appends one record in wire order. The leader's name comes from the id, and the maximum is
    // fixed at 30, so the default 12 members are drawn as "12/30".
    static void add(BodyBuilder& b, const Guild& g, uint32_t members = 12) {
        b.u32(g.id).u16(g.id % 1000).str(g.name).str("Lead" + std::to_string(g.id)).u16(7).u16(members).u16(30).u8(g.flag);
    }
    // A list reply (sub-action 6) with consecutive ids: list(100, 8) holds guilds 100 to 107. The
    // count is one byte, so it must stay below 256.
    static BodyBuilder list(uint32_t first, uint32_t count) {
        BodyBuilder b;
        b.u16(6).u8(count);
        for (uint32_t k = 0; k < count; ++k) add(b, {first + k, "G" + std::to_string(first + k)});
        return b;
    }
    // An update reply (sub-action 28). The count is written as given while exactly one record
    // follows, which lets a test send a count of 0 with a record behind it, or append a second
    // record itself.
    static BodyBuilder update(uint32_t count, const Guild& g, uint32_t members = 12) {
        BodyBuilder b;
        b.u16(28).u8(count);
        add(b, g, members);
        return b;
    }
    std::shared_ptr<ZUListBox> rows() const { return ZUTypeCast::castNodeToListBox(node("8012-801201-0-1")); }
    // Gives -1 when there is no list box, which keeps a missing page apart from an empty list (0).
    int shown() const {
        auto l = rows();
        return l ? l->itemCount() : -1;
    }
    void closeWindow() {
        run([] { REMOVE_CTRL_BY_TAG(8012); });
        // Reading the requests also empties the record, so the next opening is checked against its
        // own request alone.
        sentNumbers();
    }
    void scroll() {
        host.call([this] { rows()->scrollToEnd(); });
    }
    // The row is counted from 0, while the cell is a child tag. A missing list, row or label gives
    // "?", so the comparison fails instead of a null pointer being followed.
    std::string rowText(int index, int cell) const {
        auto l = rows();
        NodePtr row = l ? l->getItemAtIndex(index) : nullptr;
        auto label = row ? ZUTypeCast::castNodeToLabel(row->getChildByTag(cell)) : nullptr;
        return label ? label->getString() : "?";
    }
};

TEST_F(GuildListTest, TheFirstReplyFillsTenRowsAndEachScrollTenMore) {
    openWithoutGuild();
    EXPECT_EQ(titlePicture(8012), "img/new00428.png") << "the window's title";
    EXPECT_EQ(text("8012-801201-0-11"), "str8044");
    EXPECT_EQ(text("8012-801201-0-15"), L("str8048"));
    ASSERT_TRUE(node("8012-801201-0-20")) << "the quick application of a player without a guild";
    reply(_MSG_TRIBE, list(1, 25));
    EXPECT_EQ(shown(), 10);
    ASSERT_TRUE(rows()->getItemAtIndex(0));
    EXPECT_EQ(rows()->getItemAtIndex(0)->getTag(), 1) << "a row is tagged with its guild id";
    EXPECT_EQ(rowText(0, 2), "G1");
    EXPECT_EQ(rowText(0, 3), "Lead1");
    EXPECT_EQ(rowText(0, 5), "12/30");
    scroll();
    EXPECT_EQ(shown(), 20);
    scroll();
    EXPECT_EQ(shown(), 25);
    scroll();
    EXPECT_EQ(shown(), 25);
    reply(_MSG_TRIBE, list(100, 8));
    EXPECT_EQ(shown(), 25) << "a later reply is only stored";
    scroll();
    EXPECT_EQ(shown(), 33);

    press("8012-801201-0-20");
    EXPECT_EQ(takeSentNumbers(), Texts{"1613 u16:20"});
    EXPECT_FALSE(indicatorShown());
}

TEST_F(GuildListTest, AnEmptyListAndAbsentNames) {
    openWithoutGuild();
    reply(_MSG_TRIBE, BodyBuilder().u16(6).u8(0));
    EXPECT_EQ(shown(), 0);
    scroll();
    EXPECT_EQ(shown(), 0);
    BodyBuilder b;
    // The two 0xFFFF stand where the guild's and the leader's names would be and mark them as
    // absent.
    b.u16(6).u8(1).u32(9).u16(1).u16(0xFFFF).u16(0xFFFF).u16(1).u16(2).u16(3).u8(0);
    reply(_MSG_TRIBE, b);
    EXPECT_EQ(shown(), 0) << "a list box that was empty after the first reply takes no rows but by scrolling";
}

TEST_F(GuildListTest, TheRowMenuAppliesWithdrawsAndViews) {
    openWithoutGuild();
    BodyBuilder b;
    b.u16(6).u8(2);
    add(b, {41, "Wolves", 0});
    add(b, {42, "Bears", 1});
    reply(_MSG_TRIBE, b);
    select("8012-801201-0-1", 0);
    EXPECT_EQ(text("9990-0"), L("str0238"));
    EXPECT_EQ(text("9990-1"), "str6096");
    press("9990-0");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:9 u32:41"});
    select("8012-801201-0-1", 1);
    EXPECT_EQ(text("9990-0"), "str8084");
    press("9990-0");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:10 u32:42"});
    select("8012-801201-0-1", 1);
    press("9990-1");
    // Viewing sends two requests for the same guild, 57 before 58. The extra parentheses keep the
    // macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(sentNumbers(), (Texts{"1613 u16:57 u32:42", "1613 u16:58 u32:42"}));

    reply(_MSG_TRIBE, update(1, {41, "Wolves", 1}));
    select("8012-801201-0-1", 0);
    EXPECT_EQ(text("9990-0"), "str8084") << "the application answered";
    reply(_MSG_TRIBE, update(1, {41, "Wolves", 0}));
    select("8012-801201-0-1", 0);
    EXPECT_EQ(text("9990-0"), L("str0238")) << "the withdrawal answered";
}

TEST_F(GuildListTest, AnUpdateReplacesAShownRowAddsTheNextAndStoresAFarOne) {
    openWithoutGuild();
    reply(_MSG_TRIBE, list(1, 25));
    // An offset away from the start, so that a list rebuilt or scrolled by the update would show
    // as a changed value.
    host.call([this] { rows()->setOffset({0, 37}); });
    reply(_MSG_TRIBE, update(1, {3, "G3"}, 20));
    EXPECT_EQ(shown(), 10);
    EXPECT_EQ(rowText(2, 5), "20/30") << "the shown row replaced in place";
    ASSERT_TRUE(rows()->getItemAtIndex(2));
    EXPECT_EQ(rows()->getItemAtIndex(2)->getTag(), 3);
    EXPECT_EQ(rows()->getOffset().y, 37) << "the list does not jump";
    // Ten rows are shown, so guild 11 belongs at index 10, the very next place; guild 15 below
    // belongs at index 14 and leaves a gap.
    reply(_MSG_TRIBE, update(1, {11, "G11"}, 21));
    EXPECT_EQ(shown(), 11) << "the guild just after the last shown row gains its row";
    EXPECT_EQ(rowText(10, 5), "21/30");
    reply(_MSG_TRIBE, update(1, {15, "G15"}, 22));
    EXPECT_EQ(shown(), 11);
    reply(_MSG_TRIBE, update(0, {4, "G4"}, 23));
    EXPECT_EQ(rowText(3, 5), "12/30") << "a count of 0 changes nothing";
    BodyBuilder two = update(2, {5, "G5"}, 24);
    add(two, {6, "G6"}, 25);
    reply(_MSG_TRIBE, two);
    EXPECT_EQ(rowText(4, 5), "24/30");
    EXPECT_EQ(rowText(5, 5), "12/30") << "only the first record is read";
    reply(_MSG_TRIBE, update(1, {999, "Gone"}, 26));
    EXPECT_EQ(shown(), 11) << "an unknown guild";
    scroll();
    EXPECT_EQ(rowText(14, 5), "22/30") << "the stored update shows when scrolled to";
}

TEST_F(GuildListTest, CutRepliesKeepOnlyWholeRecords) {
    const std::vector<uint8_t> bytes = list(1, 3).bytes();
    int last = 0;
    // The loop stops one byte short of the full body, so the third record is never whole and two
    // rows are the most that can appear. Cut 0 delivers an empty body.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        // Each cut needs a new window, because only the first reply fills rows at once; a later
        // one would be stored and the row count would not tell what was read.
        openWithoutGuild();
        host.deliverReply(_MSG_TRIBE, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
        ASSERT_GE(shown(), last) << "rows only grow with the bytes";
        ASSERT_LE(shown(), 2);
        for (int i = 0; i < shown(); ++i) EXPECT_EQ(rowText(i, 5), "12/30");
        last = shown();
        closeWindow();
    }
    EXPECT_EQ(last, 2);
    openWithoutGuild();
    reply(_MSG_TRIBE, list(1, 3));
    // Guild 2 stands at index 1 with 12 members. Any cut update that got through would turn its
    // cell into "29/30".
    const std::vector<uint8_t> up = update(1, {2, "G2"}, 29).bytes();
    for (size_t cut = 0; cut < up.size(); ++cut)
        host.deliverReply(_MSG_TRIBE, std::vector<uint8_t>(up.begin(), up.begin() + static_cast<long>(cut)));
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(rowText(1, 5), "12/30") << "no cut update is drawn";
}

TEST_F(GuildListTest, AnUpdateWithNoPageChangesNothing) {
    reply(_MSG_TRIBE, update(1, {1, "G1"}));
    // An update that arrives while the page is closed must not open a window either.
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

}  // namespace
