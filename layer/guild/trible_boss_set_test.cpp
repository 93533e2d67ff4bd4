// The guild-boss weekly times window 2035.
#include "host/game/state.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Feeds the weekly times list to the module as the server would and checks window 2035 through its
// boxes, marks and save request. SetUp makes the hero a leader, rank 1, before the layer starts,
// so the save button shows unless a test changes the rank. times() builds the list, while box(),
// ticked() and markShown() read the window back by tag path.
class BossTimeTest : public LayerTest {
protected:
    void SetUp() override {
        host.hero().setIdTribe(77);
        host.hero().setRank(1);
        startLayer();
    }
    // The hub's 41: can-set flag, seven times 101 to 107 named T1 to T7, chosen as given.
    static BodyBuilder times(uint32_t canSet, const std::vector<int>& chosen, uint32_t n = 7) {
        BodyBuilder b;
        b.u16(41).u8(canSet).u8(n);
        for (uint32_t i = 1; i <= n; ++i) {
            bool c = false;
            // The order of the chosen numbers does not matter, and a number above n is ignored
            // because no record is written for it.
            for (int k : chosen) c = c || k == static_cast<int>(i);
            b.u32(100 + i).str("T" + std::to_string(i)).u8(c ? 1 : 0);
        }
        return b;
    }
    std::shared_ptr<ZUCheckBox> box(int i) const { return ZUTypeCast::castNodeToCheckBox(node("2035-" + std::to_string(i))); }
    std::vector<int> ticked() const {
        std::vector<int> v;
        // Goes up by box number, so expected lists are in box order, not in the order of the
        // presses.
        for (int i = 1; i <= 7; ++i)
            if (auto b = box(i); b && b->isSelect()) v.push_back(i);
        return v;
    }
    bool markShown(int i) const {
        // The mark's tag depends on its box: box 6 has its mark at 2035-6-62. A missing mark
        // counts as hidden.
        auto m = node("2035-" + std::to_string(i) + "-" + std::to_string(10 * i + 2));
        return m && m->getIsVisible();
    }
};

TEST_F(BossTimeTest, AThirdTickTakesTheLowestOtherTick) {
    host.resources().addVirtualFile("img/titile12.png");
    reply(_MSG_TRIBE, times(1, {2, 5}));
    ASSERT_TRUE(node("2035"));
    EXPECT_EQ(titlePicture(2035), "img/titile12.png") << "the window's title";
    EXPECT_EQ(text("2035-3-31"), "T3");
    EXPECT_EQ(ticked(), (std::vector<int>{2, 5}));
    // With 2, 5 and 6 ticked, onCheckBox unticks the first ticked box other than the pressed one,
    // here 2.
    press("2035-6");
    EXPECT_EQ(ticked(), (std::vector<int>{5, 6}));
    EXPECT_FALSE(markShown(2));
    EXPECT_TRUE(markShown(6));
    // Box 1 is now the lowest ticked, but the pressed box is passed over, so 5 goes.
    press("2035-1");
    EXPECT_EQ(ticked(), (std::vector<int>{1, 6}));
    press("2035-6");
    EXPECT_EQ(ticked(), (std::vector<int>{1}));
    EXPECT_FALSE(markShown(6));
    EXPECT_TRUE(markShown(1));
}

TEST_F(BossTimeTest, SaveSendsTheTickedTimesInBoxOrder) {
    reply(_MSG_TRIBE, times(1, {6, 3}));
    press("2035-10");
    EXPECT_EQ(takeSentNumbers(), Texts{"1613 u16:42 u8:0 u32:103 u32:106"});
    EXPECT_FALSE(indicatorShown());
    press("2035-3");
    press("2035-6");
    // With nothing ticked the save is still sent, holding only the leading u8 0.
    press("2035-10");
    EXPECT_EQ(takeSentNumbers(), Texts{"1613 u16:42 u8:0"});
}

TEST_F(BossTimeTest, EachListResetsTheBoxesAndOnlyTheLeaderSaves) {
    reply(_MSG_TRIBE, times(0, {4}));
    EXPECT_FALSE(box(1)->getIsTouchEnabled());
    EXPECT_NE(tryPress("2035-1"), "");
    // The flag that forbids changes locks the boxes but not the save button.
    press("2035-10");
    EXPECT_EQ(takeSentNumbers(), Texts{"1613 u16:42 u8:0 u32:104"}) << "the leader saves what the list chose";
    reply(_MSG_TRIBE, times(1, {2}));
    EXPECT_TRUE(box(1)->getIsTouchEnabled()) << "a later list makes the boxes touchable again";
    EXPECT_EQ(ticked(), std::vector<int>{2}) << "and unticks what it did not choose";
    EXPECT_FALSE(markShown(4));
    // The rank is read when a list arrives, so it has to change before the reply.
    host.hero().setRank(3);
    reply(_MSG_TRIBE, times(1, {}, 3));
    ASSERT_TRUE(node("2035-10"));
    EXPECT_FALSE(node("2035-10")->getIsVisible());
    EXPECT_EQ(text("2035-3-31"), "T3");
}

TEST_F(BossTimeTest, EveryBoxTakesItsBackgroundAndTickPictures) {
    reply(_MSG_TRIBE, times(1, {5}, 3));
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(box(i));
        EXPECT_EQ(box(i)->getBackgroundImage(), RES("img/new00003.png"));
        EXPECT_EQ(box(i)->getSelectImage(), RES("img/img1015.png"));
    }
    // Without this check, two empty paths would compare equal above and prove nothing.
    EXPECT_FALSE(RES("img/img1015.png").empty());
    EXPECT_EQ(box(5)->shownTick(), "") << "box 5 has no record in a list of three";
    reply(_MSG_TRIBE, times(1, {2}));
    EXPECT_EQ(box(2)->shownTick(), RES("img/img1015.png"));
    press("2035-4");
    EXPECT_EQ(box(4)->shownTick(), RES("img/img1015.png"));
    EXPECT_EQ(box(4)->getBackgroundImage(), RES("img/new00003.png")) << "a refill keeps the pictures";
}

TEST_F(BossTimeTest, TheTowersWindowIsLeftAlone) {
    auto tower = pushWindowOf(2035);
    ASSERT_TRUE(tower);
    reply(_MSG_TRIBE, times(1, {1}));
    EXPECT_EQ(tower->getChildrenCount(), 0u);
    const std::vector<int> tags = stackTags();
    EXPECT_EQ(tags, (std::vector<int>{2035, 2035}));
    // Seven records are announced, but the body ends inside the first, before its chosen flag.
    // recSetList returns before it touches a box.
    reply(_MSG_TRIBE, BodyBuilder().u16(41).u8(1).u8(7).u32(101).str("T1"));
    EXPECT_EQ(ticked(), std::vector<int>{1}) << "a cut list changes nothing";
}

}  // namespace
