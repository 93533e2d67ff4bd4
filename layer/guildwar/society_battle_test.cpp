// The older guild-war screens: the in-map status node 7014 the host builds by name, the windows
// 7010, 7011, 7013 and 7015 of handlers nothing subscribes or registers, and the framework's two
// hooks.
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/neighbours.h"
#include "layer/guildwar/guildwar.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Tags = std::vector<int>;

// Reaches the older handlers in the ways open to them: by name through the host, by direct call,
// or through the framework's hook. `reply` takes the normal message route instead, and the tests
// use it to show that these handlers do not answer there.
class SocietyBattleTest : public LayerTest {
protected:
    void SetUp() override { startLayer(); }
    // The host's call by name: the stream holds the action, then the record.
    bool battleInfo(const BodyBuilder& args) {
        ZUDataTransStream s(0, args.bytes());
        // True means that the entry was found, not that a record was drawn: the call without a
        // stream returns true as well.
        return host.callEntry("setSocietyBattleInfo", &s);
    }
    // The texts of both guilds of the status node: name, level, members left.
    Texts statusTexts() {
        Texts out;
        for (const char* side : {"1", "2"})
            for (const char* label : {"1", "2", "3"}) out.push_back(text(std::string("7014-") + side + "-" + label));
        return out;
    }
    // Counts direct children of the UI root, as a lookup by path could not tell one node 7014 from
    // two.
    int childrenTagged(int tag) {
        int n = 0;
        for (const NodePtr& c : runningUiRoot()->getChildren()) n += c->getTag() == tag;
        return n;
    }
    // The older handlers, which nothing but a direct call reaches.
    void war(const BodyBuilder& b) {
        // The body starts with the u16 sub-action, which `recSocietyBattleWar` reads itself.
        run([&] {
            ZUDataTransStream s(_MSG_SYNWAR, b.bytes());
            recSocietyBattleWar(s);
        });
    }
    // The body starts at the u8 count. The sub-message number 56, which `reply` has to send, must
    // be left out here or its bytes would be read as the list.
    void list(const BodyBuilder& b) {
        run([&] {
            ZUDataTransStream s(_MSG_TRIBE, b.bytes());
            recSocietyBattleList(s);
        });
    }
    void afterBattle() {
        run([] { neighbours::call(neighbours::AfterBattleReport); });
    }
    void close(int tag) {
        run([tag] { removeWindowCtrlByTag(tag); });
    }
    // Gives -1 when no list box stands at the path, which keeps a missing window apart from a list
    // without rows.
    int rows(const std::string& path) {
        auto box = ZUTypeCast::castNodeToListBox(node(path));
        return box ? box->itemCount() : -1;
    }
    static BodyBuilder twoGuilds() {
        BodyBuilder b;
        b.u8(2).u16(1).u32(77).str("Tigers").u16(3).u32(900).u8(12).u8(30);
        b.u16(2).u32(78).str("Wolves").u16(2).u32(800).u8(9).u8(30);
        return b;
    }
    static BodyBuilder report() {
        BodyBuilder b;
        b.u16(13).u8(2).str("Tigers").str("Ann").u16(7).u32(100).u32(2000).u8(1);
        b.str("Wolves").str("Dan").u16(2).u32(30).u32(500).u8(0);
        return b;
    }
};

TEST_F(SocietyBattleTest, TheStatusNodeShowsBothGuildsAndIsBuiltAfreshWhateverTheAction) {
    ASSERT_TRUE(battleInfo(BodyBuilder().u16(3).str("Tigers").u8(12).u8(30).str("Wolves").u8(9).u8(27)));
    EXPECT_EQ(statusTexts(), (Texts{"Tigers", "12", "30", "Wolves", "9", "27"}));
    EXPECT_TRUE(stackTags().empty()) << "a node on the UI root, not a window";

    battleInfo(BodyBuilder().u16(0).str("Lions").u8(4).u8(1).str("Bears").u8(5).u8(0));
    EXPECT_EQ(statusTexts(), (Texts{"Lions", "4", "1", "Bears", "5", "0"}));
    // The handler removes the old node before it adds the new one; without that step two children
    // would carry the tag.
    EXPECT_EQ(childrenTagged(7014), 1);

    // A record cut short, or no stream at all, leaves the node as it stands.
    battleInfo(BodyBuilder().u16(3).str("Owls").u8(2).u8(8).str("Foxes").u8(1));
    // The cut record lacks only the second guild's last byte. Both sides are read before the UI
    // root is touched, so the complete first side is not drawn either.
    EXPECT_EQ(statusTexts(), (Texts{"Lions", "4", "1", "Bears", "5", "0"}));
    EXPECT_TRUE(host.callEntry("setSocietyBattleInfo"));
    EXPECT_EQ(statusTexts(), (Texts{"Lions", "4", "1", "Bears", "5", "0"}));

    // Leaving the boss map takes it away.
    run([] { closeSocietyBattleNode(); });
    EXPECT_EQ(node("7014"), nullptr);
}

TEST_F(SocietyBattleTest, TheBattleNodeGoesFromTheUiRootAndNothingElse) {
    // The test keeps its own pointers so that it can still ask each node for its parent after the
    // removal. Both nodes are plain ones, so the tag alone decides which of them goes.
    auto status = ZUNode::node(), other = ZUNode::node();
    runningUiRoot()->addChild(status, 0, 7014);
    runningUiRoot()->addChild(other, 0, 7013);
    run([] { closeSocietyBattleNode(); });
    EXPECT_EQ(status->getParent(), nullptr);
    EXPECT_EQ(other->getParent(), runningUiRoot());
    run([] { closeSocietyBattleNode(); });  // no node 7014 left: nothing
    EXPECT_EQ(other->getParent(), runningUiRoot());
}

TEST_F(SocietyBattleTest, TheSignUpInfoOpensOnlyTheLiveWindowAndTheOlderOneSignsUpWithAZero) {
    reply(_MSG_TRIBE, BodyBuilder().u16(55).u16(12).u8(0).u32(9001).u8(2).str("Bo").str("Lions"));
    EXPECT_EQ(stackTags(), Tags{4230}) << "the older handler is not subscribed";

    run([] { recSocietyBattleSign(); });
    // The second call finds 7010 open and returns before binding the button again, so the stack
    // holds the window once.
    run([] { recSocietyBattleSign(); });
    EXPECT_EQ(stackTags(), (Tags{4230, 7010}));
    EXPECT_EQ(text("7010-1"), L("str3175"));
    sentNumbers();
    press("7010-1");
    // The trailing u8:0 sets this request apart from the live window's, which sends 1176 u16:16
    // alone.
    EXPECT_EQ(takeSentNumbers(), Texts{"1176 u16:16 u8:0"});
    EXPECT_TRUE(indicatorShown());
}

TEST_F(SocietyBattleTest, TheOlderListShowsEachGuildsNumberAndNameAndTakesTheLatestWholeList) {
    reply(_MSG_TRIBE, BodyBuilder().u16(56).u8(2).u16(1).u32(77).str("Tigers").u16(3).u32(900).u8(12).u8(30)
                          .u16(2).u32(78).str("Wolves").u16(2).u32(800).u8(9).u8(30));
    EXPECT_EQ(node("7011"), nullptr) << "the older handler is not subscribed";

    list(twoGuilds());
    EXPECT_EQ(stackTags(), Tags{7011});
    ASSERT_EQ(rows("7011-1"), 2);
    EXPECT_EQ((Texts{text("7011-1-0-1"), text("7011-1-0-2"), text("7011-1-1-1"), text("7011-1-1-2")}),
              (Texts{"1", "Tigers", "2", "Wolves"}));

    // The handler empties the list box before filling it, so one row must stand here; appending to
    // the two guilds before would give three.
    list(BodyBuilder().u8(1).u16(5).u32(90).str("Owls").u16(1).u32(10).u8(3).u8(30));
    EXPECT_EQ(stackTags(), Tags{7011});
    ASSERT_EQ(rows("7011-1"), 1);
    EXPECT_EQ(text("7011-1-0-2"), "Owls");

    // A list cut in its second guild changes nothing; so does one without its count.
    list(BodyBuilder().u8(2).u16(1).u32(77).str("Tigers").u16(3).u32(900).u8(12).u8(30).u16(2).u32(78));
    EXPECT_EQ(rows("7011-1"), 1);
    EXPECT_EQ(text("7011-1-0-2"), "Owls");
    // A missing count is not a count of 0: the first leaves the rows alone, while the second is a
    // whole list and would empty the window.
    list(BodyBuilder());
    EXPECT_EQ(rows("7011-1"), 1);
}

TEST_F(SocietyBattleTest, AReportDuringABattleOpensNoReportWindowAtItsEnd) {
    // The report sub-action 13: one row of guild, player, kills, reputation, money, win flag.
    reply(_MSG_SYNWAR, BodyBuilder().u16(13).u8(1).str("Tigers").str("Ann").u16(7).u32(100).u32(2000).u8(1));
    // The reply went to the handler registered for _MSG_SYNWAR and not to `recSocietyBattleWar`,
    // so no report is held and the hook returns at once.
    afterBattle();
    EXPECT_EQ(node("7015"), nullptr);
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(SocietyBattleTest, AHeldReportRisesAtTheBattlesEndAndGoesWithItsWindow) {
    war(report());
    EXPECT_TRUE(stackTags().empty()) << "held until the battle ends";
    afterBattle();
    EXPECT_EQ(stackTags(), Tags{7015});
    EXPECT_EQ(getCurentSceneNavigationController()->lastPushStyle(), NavigateStyleBottomToTop);
    ASSERT_EQ(rows("7015-1"), 2);
    Texts shown;
    for (const char* row : {"0", "1"})
        for (const char* cell : {"1", "2", "3", "4", "5"}) shown.push_back(text(std::string("7015-1-") + row + "-" + cell));
    // Each row shows five of the six fields; the win flag is read to keep the next row aligned but
    // gets no cell.
    EXPECT_EQ(shown, (Texts{"Tigers", "Ann", "7", "100", "2000", "Wolves", "Dan", "2", "30", "500"}));
    afterBattle();  // open already: no second window
    EXPECT_EQ(stackTags(), Tags{7015});

    // Closing runs `reportWndClose`, which clears the held rows, so the next hook call has nothing
    // to open.
    close(7015);
    afterBattle();
    EXPECT_TRUE(stackTags().empty()) << "the report went with its window";

    // A report without rows opens nothing; one cut short keeps the report held before it.
    war(BodyBuilder().u16(13).u8(0));
    afterBattle();
    EXPECT_TRUE(stackTags().empty());
    war(report());
    // The body stops after the kills of its only row. The held report is replaced only once a new
    // one has been read whole, so the two rows from before must still appear.
    war(BodyBuilder().u16(13).u8(1).str("Owls").str("Cy").u16(1));
    afterBattle();
    ASSERT_EQ(rows("7015-1"), 2);
    EXPECT_EQ(text("7015-1-0-1"), "Tigers");
}

TEST_F(SocietyBattleTest, APairingReplyOpensThePairingWindowWhichSaysItClosed) {
    war(BodyBuilder().u16(14).u32(600));
    war(BodyBuilder().u16(16));
    EXPECT_TRUE(stackTags().empty()) << "only 13 and 15 are read";
    war(BodyBuilder().u16(15));
    // A second 15 while 7013 stands opens nothing more, so closing it once sends a single 17.
    war(BodyBuilder().u16(15));
    EXPECT_EQ(stackTags(), Tags{7013});
    // Opening sends nothing, so the 17 checked below can only come from the closing.
    EXPECT_EQ(takeSentNumbers(), Texts{});
    close(7013);
    EXPECT_EQ(takeSentNumbers(), Texts{"1176 u16:17"});
    EXPECT_FALSE(indicatorShown());
    // The handler checks that the sub-action could be read before it compares it, so an empty body
    // ends there.
    war(BodyBuilder());  // no sub-action: nothing
    EXPECT_TRUE(stackTags().empty());
}

}  // namespace
