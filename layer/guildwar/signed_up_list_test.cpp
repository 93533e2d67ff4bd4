// The list of guilds signed up for the guild war (window 4222): ten rows at a time, the own-guild
// line and the row menu.
#include "host/game/state.h"
#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/guildwar/guildwar.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class SignedUpListTest : public LayerTest {
protected:
    void SetUp() override {
        // Guild ids in `listOf` are 500 plus the number, so the own guild is number 7, and the
        // foot line must end in "7".
        host.hero().setIdTribe(507);
        startLayer();
    }
    // Sends numbers `first` to `first + count - 1`; a count of 0 sends a valid empty list, not a
    // cut one.
    void listOf(uint32_t first, uint32_t count) {
        BodyBuilder b;
        b.u16(56).u8(count);
        for (uint32_t i = first; i < first + count; ++i)
            b.u16(i).u32(500 + i).str("Guild " + std::to_string(i)).u16(3).u32(900 + i).u8(12).u8(30);
        reply(_MSG_TRIBE, b);
    }
    // Gives -1 when there is no list box, so a missing window is not mistaken for an empty list.
    int rows() {
        auto list = ZUTypeCast::castNodeToListBox(node("4222-1"));
        return list ? list->itemCount() : -1;
    }
    void scroll() {
        ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("4222-1")));
        run([this] { ZUTypeCast::castNodeToListBox(node("4222-1"))->scrollToEnd(); });
    }
};

TEST_F(SignedUpListTest, TenRowsAtATimeTheOwnGuildLineAndTheMenu) {
    run([] { armyGroupFight2_showArmyGroupFight2Wnd(); });
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:56"});
    run([] { armyGroupFight2_showArmyGroupFight2Wnd(); });  // open already: nothing
    EXPECT_EQ(sentNumbers(), Texts{});
    listOf(1, 25);
    EXPECT_EQ(titlePicture(4222), "tribe/new00824.png") << "the window's title";
    EXPECT_EQ(rows(), 10);
    EXPECT_EQ(text("4222-8"), L("str3303") + "7");
    EXPECT_EQ(text("4222-1-501-4"), "12/30");
    EXPECT_EQ(text("4222-1-501-5"), "901");
    scroll();
    EXPECT_EQ(rows(), 20);
    listOf(26, 3);  // while rows stand: kept for the scrolls
    EXPECT_EQ(rows(), 20);
    scroll();
    // One scroll already brings the last 8 of the 28 records; this one checks that scrolling past
    // the end adds no row.
    scroll();
    EXPECT_EQ(rows(), 28);
    scroll();
    EXPECT_EQ(rows(), 28);

    // Index 2 is the third record, guild 503, which both requests must carry.
    select("4222-1", 2);
    EXPECT_EQ(text("9990-1"), L("str6096"));
    press("9990-1");
    EXPECT_EQ(takeSentNumbers(), (Texts{"1613 u16:57 u32:503", "1613 u16:58 u32:503"}));
    EXPECT_TRUE(indicatorShown());
    run([] { CloseWaitWnd(); });
    select("4222-1", 0);
    press("9990-0");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:9 u32:501"});
}

TEST_F(SignedUpListTest, AnEmptyListSaysTheOwnGuildIsNotInIt) {
    run([] { armyGroupFight2_showArmyGroupFight2Wnd(); });
    sentNumbers();
    listOf(1, 0);
    // A result of 0 and not -1 shows that the window stands with its list box, so the foot line
    // below was set by the empty reply.
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(text("4222-8"), L("str3304"));
}

}  // namespace
