/*
 * Checks the rank window 4403 and popup 4404 in both copies, the warlords' and the championship's.
 * Helpers feed each module one ranking row, and the tests then select that row, press the popup's
 * buttons and read the window stack, button titles, chat calls and sent requests. Because both
 * copies share their tags, much of this is about one copy, or a foreign window, standing in the
 * other's way.
 */
#include "layer/contest/contest_rank.h"

#include "host/kit/main_interface.h"
#include "layer/contest/contest_fixture.h"
#include "layer/contest/number_one.h"
#include "layer/contest/warlords.h"
#include "layer/framework/game_values.h"

namespace {

class ContestRankTest : public ContestTest {
protected:
    void pushOther(int tag) { pushWindowOf(tag); }
    void warlordsRanking(const std::string& name) {
        // The warlords' ranking opens only over its own window, so 6066 has to stand first; it
        // therefore shows up in the expected stacks.
        openWarlords();
        warlords(BodyBuilder().u16(3).u8(1).u32(1).str(name).u32(10).u32(2).u32(31));
    }
    void championshipRanking(const std::string& name) {
        BodyBuilder b;
        // One row: place 1, player id 32, name, then the two last columns. The id comes before the
        // name here, and the challenge test below looks for this 32.
        b.u8(1).u32(1).u32(32).str(name).u32(60).u32(9000);
        run([&] {
            ZUDataTransStream s(_MSG_RANK, b.bytes());
            numberOne_setRankData(&s, true);
        });
    }
    const std::vector<std::pair<std::string, bool>>& shields() { return host.chat().shieldCalls(); }
};

TEST_F(ContestRankTest, TheRankingTheWarlordsWindowAskedOpensOnlyWhileTheWindowStands) {
    // The same answer arrives once with 6066 open and once after it was closed; only the first may
    // add 4403.
    const AnswerStacks stacks = answerTwice(
        [this] {
            openWarlords();
            press("6066-11");
            EXPECT_EQ(sentNumbers(), std::vector<std::string>{"1627 u16:2"});
        },
        [this] { run([] { removeWindowCtrlByTag(6066); }); },
        [this] { warlords(BodyBuilder().u16(3).u8(1).u32(1).str("Ann").u32(10).u32(2).u32(31)); });
    EXPECT_EQ(stacks.whileOpen, (std::vector<int>{6066, 4403}));
    EXPECT_EQ(stacks.afterClose, std::vector<int>{});
}

TEST_F(ContestRankTest, AnotherWindowOfTheTagKeepsTheContestCopyClosedAndUntouched) {
    pushOther(4403);
    warlordsRanking("Ann");
    EXPECT_EQ(stackTags(), (std::vector<int>{4403, 6066})) << "no second 4403";
    EXPECT_EQ(layerModule<WarlordsFighter>()->m_rank.m_rows->size(), 1u) << "the rows wait for the next window";
    // The championship is refused by the same foreign window, though it needs no main window of
    // its own.
    championshipRanking("Bo");
    EXPECT_EQ(stackTags(), (std::vector<int>{4403, 6066}));
    run([] { removeWindowCtrlByTag(4403); });
    championshipRanking("Cy");
    ASSERT_TRUE(layerModule<numberOne>()->m_rank.rankOpen());
    // A selection with another feature's 4404 standing opens no popup and keeps the player.
    pushOther(4404);
    select("4403-10002-10012", 0);
    EXPECT_FALSE(layerModule<numberOne>()->m_rank.popupOpen());
    // The id is still unset because the check for a standing 4404 comes before the player is
    // stored.
    EXPECT_FALSE(layerModule<numberOne>()->m_rank.m_idRole.has_value());
}

TEST_F(ContestRankTest, TheBlockToggleFollowsEachCopysOwnListAndTellsTheChat) {
    warlordsRanking("Ann");
    EXPECT_EQ(titlePicture(4403), "img/new00232.png") << "the window's title";
    select("4403-10002-10012", 0);
    ASSERT_NE(node("4404"), nullptr);
    ASSERT_TRUE(button("4404-10108"));
    EXPECT_EQ(button("4404-10108")->getTitle(), "str0324");
    press("4404-10108");
    ASSERT_TRUE(button("4404-10108"));
    EXPECT_EQ(button("4404-10108")->getTitle(), "str0104");
    press("4404-10108");
    ASSERT_TRUE(button("4404-10108"));
    EXPECT_EQ(button("4404-10108")->getTitle(), "str0324");
    // The third press leaves Ann blocked in the warlords' list, which gives the championship check
    // below its meaning.
    press("4404-10108");
    EXPECT_EQ(shields(), (std::vector<std::pair<std::string, bool>>{{"Ann", true}, {"Ann", false}, {"Ann", true}}));
    // All three must go: a 4403 or 4404 left standing would keep the championship's windows from
    // opening.
    run([] {
        removeWindowCtrlByTag(4404);
        removeWindowCtrlByTag(4403);
        removeWindowCtrlByTag(6066);
    });
    // The championship keeps its own list: the same name is not blocked there.
    championshipRanking("Ann");
    select("4403-10002-10012", 0);
    ASSERT_TRUE(button("4404-10108"));
    EXPECT_EQ(button("4404-10108")->getTitle(), "str0324");
    // Drops earlier requests so that the count of one covers the challenge alone.
    takeSent();
    press("4404-10106");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].fields[1].value, 32u) << "the challenge goes to the row's player";
    run([] { ZUActivityIndicator::close(); });
    press("4404-10105");
    // Still one, the challenge from before: this press adds no request.
    EXPECT_EQ(sent().size(), 1u) << "the rival entry only tells";
}

}  // namespace
