// Guild campaigns and the activity window, morale training, the guild skills and the digit strip.
#include "host/game/state.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/guild/guild.h"
#include "layer/guild/society_main_layer.h"
#include "tests/support/harness.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// One record of the campaign list. `takePart` defaults to 1, so a case such as `{3, 12}` means
// type 3 with 12 attempts, and only cases that need another value spell it out.
struct Campaign {
    uint32_t type, attempts, takePart = 1;
};

// Builds the reply as the hub expects it: the sub-action 30 first, then a one-byte count, then the
// records in reading order. The count byte limits a list to 255 records.
BodyBuilder campaigns(const std::vector<Campaign>& list) {
    BodyBuilder b;
    b.u16(30).u8(static_cast<uint32_t>(list.size()));
    for (const Campaign& c : list) b.u16(c.type).str("about").u8(c.attempts).u8(c.takePart);
    return b;
}

class CampaignTest : public LayerTest {
protected:
    // The setting holds the version plus 175, so 400 is stored as 575. The hero is a guild member
    // of rank 4; a test that needs the leader changes the rank afterwards.
    void start(int version = 400) {
        host.settings().loadAni = 175 + version;
        host.hero().setID(500);
        host.hero().setIdTribe(77);
        host.hero().setRank(4);
        startLayer();
        // The gates are opened up front, so the tests can vary the records, the attempts, the team
        // and the version on their own.
        for (int64_t type : {UNLOCK_TYPE_MORALE_TRAIN, UNLOCK_TYPE_TRIBE_CAMPAIGN_RAPPZLE,
                             UNLOCK_TYPE_TRIBE_CAMPAIGN_TRIBE_BOSS, UNLOCK_TYPE_TRIBE_BOSS_MS,
                             UNLOCK_TYPE_TRIBE_CAMPAIGN_FATTY, UNLOCK_TYPE_DAYBREAK})
            host.mapLayerState().setUnlocked(static_cast<uint32_t>(type), true);
    }
    // Asks and answers as the game would. `sentNumbers` hands over what was sent and forgets it,
    // so the caller's next check starts after the request for the list. The `ASSERT_TRUE` leaves
    // only this helper, not the test that called it.
    void showList(const std::vector<Campaign>& list) {
        run([] { SocietyMainLayer_activityButtonAction(); });
        EXPECT_EQ(sentNumbers(), Texts{"1613 u16:30"});
        reply(_MSG_TRIBE, campaigns(list));
        ASSERT_TRUE(node("4421"));
    }
    // The card's button (page 1 or 2, the card's button tag).
    static std::string card(int page, int button) {
        // The card node is tagged 100 plus its button: `card(1, 3)` gives "4421-10-1-103-3".
        return "4421-10-" + std::to_string(page) + "-" + std::to_string(100 + button) + "-" + std::to_string(button);
    }
};

// Types 2 and 5 have no attempts left, and the 12 of type 3 needs both digit cells.
const std::vector<Campaign> kFive{{1, 7}, {2, 0}, {3, 12}, {4, 3}, {5, 0}};

TEST_F(CampaignTest, TheListTheGuildWindowAskedOpensNothingOnceTheGuildWindowHasClosed) {
    start();
    // The same request is answered once with the guild window still open and once after it was
    // removed; the two stacks are compared below.
    const AnswerStacks stacks = answerTwice(
        [this] {
            // This window lies under the asking one and must survive both runs, which shows that a
            // late answer does not pop whatever is on top.
            pushWindowOf(4000);
            pushWindowOf(8012);
            run([] { SocietyMainLayer_activityButtonAction(); });
            EXPECT_EQ(sentNumbers(), Texts{"1613 u16:30"});
        },
        [this] { run([] { REMOVE_CTRL_BY_TAG(8012); }); }, [this] { reply(_MSG_TRIBE, campaigns(kFive)); });
    EXPECT_EQ(stacks.whileOpen, (std::vector<int>{4000, 4421})) << "the guild window gives way to the list";
    EXPECT_EQ(stacks.afterClose, std::vector<int>{4000}) << "nothing opens, nothing else goes";
}

TEST_F(CampaignTest, CardsShowGatesAndAttempts) {
    start();
    showList(kFive);
    // Attempts left as two digit cells: 7 is 0 and 7, 12 is 1 and 2.
    for (auto [place, tens, units] : {std::tuple{1, 0, 7}, std::tuple{3, 1, 2}}) {
        auto t = ZUTypeCast::as<ZUImage>(node("4421-10-1-10" + std::to_string(place) + "-17"));
        auto u = ZUTypeCast::as<ZUImage>(node("4421-10-1-10" + std::to_string(place) + "-18"));
        ASSERT_TRUE(t && u) << place;
        // The cut moves 11.8 units per digit. For 12 the tens cell starts at 11.8 and the units
        // cell at 23.6, before `SX` scales them.
        EXPECT_DOUBLE_EQ(t->getRealRect().origin.x, SX(11.8 * tens));
        EXPECT_DOUBLE_EQ(u->getRealRect().origin.x, SX(11.8 * units));
    }
    press(card(1, 1));  // morale: take part in campaign 1, the window goes
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:35 u16:1"});
    EXPECT_FALSE(node("4421"));

    // The joined campaign took the window away, so another reply is needed to bring the cards
    // back.
    reply(_MSG_TRIBE, campaigns(kFive));
    press(card(1, 2));  // the sworn oath opens with no attempts left
    EXPECT_TRUE(node("7028"));
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:35 u16:2"});
    // A single record with no attempts tells the two refusals apart: card 1 has a record but is
    // used up (str3022), card 3 has no record at all (str3023).
    reply(_MSG_TRIBE, campaigns({{1, 0}}));
    press(card(1, 1));
    EXPECT_EQ(takeMessages(), Texts{"str3022"});
    press(card(1, 3));  // the abyss treasure has no record in this list: locked
    EXPECT_EQ(takeMessages(), Texts{"str3023"});
    EXPECT_EQ(sentNumbers(), Texts{});
}

TEST_F(CampaignTest, AnEmptyListLocksTheListedCardsButTheGuildWar) {
    start();
    showList({});
    // With the gates open, the missing record alone is enough to lock these cards.
    for (int button : {1, 2, 3, 7}) {
        press(card(1, button));
        EXPECT_EQ(takeMessages(), Texts{"str3023"}) << button;
    }
    press(card(2, 4));  // open by its gate, but no record: nothing
    EXPECT_EQ(takeMessages(), Texts{});
    EXPECT_EQ(sentNumbers(), Texts{});
    // The guild war does not depend on a campaign record, so its request goes out even with an
    // empty list.
    press(card(1, 6));
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:55"});
}

// The parameters are the client version, what the guild war card sends and what the expedition
// card sends. An empty list means that the card sends nothing.
class CampaignAtVersion : public CampaignTest, public ::testing::WithParamInterface<std::tuple<int, Texts, Texts>> {};

TEST_P(CampaignAtVersion, GuildWarAndExpeditionByClientVersion) {
    const auto& [version, warSent, expedition] = GetParam();
    start(version);
    showList(kFive);
    press(card(1, 6));
    EXPECT_EQ(sentNumbers(), warSent);
    press(card(1, 7));
    EXPECT_EQ(sentNumbers(), expedition);
    // The message is checked after both presses, so a guild war card that sends nothing must also
    // stay silent; only the refused expedition gives str9236.
    EXPECT_EQ(takeMessages(), expedition.empty() ? Texts{"str9236"} : Texts{});
}

// The values sit on both sides of each limit: the guild war starts at 328 and the expedition at
// 360.
INSTANTIATE_TEST_SUITE_P(Versions, CampaignAtVersion,
                         ::testing::Values(std::tuple{327, Texts{}, Texts{}},
                                           std::tuple{328, Texts{"1613 u16:55"}, Texts{}},
                                           std::tuple{359, Texts{"1613 u16:55"}, Texts{}},
                                           std::tuple{360, Texts{"1613 u16:55"},
                                                      Texts{"1613 u16:87"}}));

TEST_F(CampaignTest, InATeamTheAttemptCardsRefuseButTheLeadersConfirmationDoesNot) {
    start();
    host.hero().setTeamMember(true);
    // Every record has attempts left, so the refusals below come from the team and not from a
    // used-up campaign.
    showList({{1, 7}, {2, 1}, {3, 2, 5}, {4, 3}, {5, 2}});
    for (auto [page, button] : {std::pair{1, 1}, std::pair{1, 3}, std::pair{2, 4}, std::pair{2, 5}}) {
        press(card(page, button));
        EXPECT_EQ(takeMessages(), Texts{"str21211"}) << button;
    }
    EXPECT_EQ(sentNumbers(), Texts{});
    // The rank changes while the window is already open, so the card has to read it at the press.
    // As leader the hero gets the confirmation 888889, and its button 1 joins despite the team.
    host.hero().setRank(1);
    press(card(1, 3));
    ASSERT_TRUE(node("888889"));
    press("888889-1");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:35 u16:3"});
}

TEST_F(CampaignTest, ThePopFlagIsUsedOnce) {
    start();
    run([] { open_SocietyScreen(); });
    // Drops the requests made by opening the window, so that the next check sees only what the
    // activities tab sends.
    sentNumbers();
    page("8012-801201", 1);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:30"});
    reply(_MSG_TRIBE, campaigns(kFive));
    EXPECT_EQ(stackTags(), std::vector<int>{4421}) << "the guild window gave way to the activity window";
    press("4421-1-3");
    // The first reply has used up the flag set by the tab. This guild window did not ask for the
    // list, so the second reply must open over it without replacing it.
    run([] { open_SocietyScreen(); });
    sentNumbers();
    reply(_MSG_TRIBE, campaigns(kFive));  // asked by another window
    EXPECT_EQ(stackTags(), (std::vector<int>{8012, 4421}));
}

// The activity window goes by its close button, a joined campaign, the sworn-oath card and the
// leader's confirmation, also when another window was pushed over it meanwhile (that one stays).
struct ActivityClose {
    // Used only in the printed description of a case, not in the checks.
    const char* what;
    std::vector<Campaign> list;
    int rank;
    std::vector<std::string> touches;  // the last one takes the window away
    // Everything sent over all touches together; the request for the list has already been taken
    // by `showList`.
    Texts sent;
    std::vector<int> opened;  // over the window below it, besides the one pushed over
    bool over;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `ActivityClose`. Without it a failing case would be printed as raw bytes.
void PrintTo(const ActivityClose& c, std::ostream* os) { *os << c.what << (c.over ? ", a window over it" : ""); }

class ActivityWindowCloses : public CampaignTest, public ::testing::WithParamInterface<ActivityClose> {};

TEST_P(ActivityWindowCloses, ItselfWhateverStandsOverIt) {
    const ActivityClose& c = GetParam();
    start();
    host.hero().setRank(c.rank);
    pushWindowOf(3000);
    pushWindowOf(4000);  // the asking window, which the list replaces
    showList(c.list);
    ASSERT_EQ(stackTags(), (std::vector<int>{3000, 4421}));
    // Leaves out the last touch. Writing `i + 1 <` rather than subtracting from the unsigned size
    // avoids a wrap, but `back()` below still needs at least one touch.
    for (size_t i = 0; i + 1 < c.touches.size(); ++i) press(c.touches[i]);
    // Pushed right before the closing touch, so a close that simply popped the top window would
    // take 5000 and fail the check.
    if (c.over) pushWindowOf(5000);
    press(c.touches.back());
    EXPECT_EQ(sentNumbers(), c.sent);
    // The expected stack from bottom to top. For the sworn oath with a window over it, this is
    // 3000, 5000, 7028.
    std::vector<int> stack{3000};
    if (c.over) stack.push_back(5000);
    stack.insert(stack.end(), c.opened.begin(), c.opened.end());
    EXPECT_EQ(stackTags(), stack);
}

std::vector<ActivityClose> activityCloses() {
    const std::vector<ActivityClose> cases{
        {"the close button", kFive, 4, {"4421-1-3"}, {}, {}, false},
        {"morale training", kFive, 4, {"4421-10-1-101-1"}, {"1613 u16:35 u16:1"}, {}, false},
        {"the sworn oath", kFive, 4, {"4421-10-1-102-2"}, {"1613 u16:35 u16:2"}, {7028}, false},
        {"the leader's abyss treasure", {{1, 7}, {2, 1}, {3, 2, 5}}, 1, {"4421-10-1-103-3", "888889-1"},
         {"1613 u16:35 u16:3"}, {}, false},
    };
    std::vector<ActivityClose> all = cases;
    // Taken by value, because `cases` is const and each case is added a second time with `over`
    // set. Four cases become eight, the plain ones first.
    for (ActivityClose c : cases) {
        c.over = true;
        all.push_back(c);
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Ways, ActivityWindowCloses, ::testing::ValuesIn(activityCloses()),
                         [](const ::testing::TestParamInfo<ActivityClose>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants them unique, so the index is used and not the text
                             // of `what`. Morale training is "1" and "5_over".
                             std::string name = std::to_string(info.index) + (info.param.over ? "_over" : "");
                             return name;
                         });

// Joining the abyss treasure from elsewhere (the world events) closes the top window, whichever it is.
TEST_F(CampaignTest, JoiningFromElsewhereClosesTheTopWindow) {
    start();
    pushWindowOf(3000);
    pushWindowOf(5000);
    // No activity window is open here, so the top window 5000 goes in its place while 3000 stays.
    run([] { clickto_onClickActivityBtnTwo(); });
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:35 u16:3"});
    EXPECT_EQ(stackTags(), std::vector<int>{3000});
}

TEST_F(CampaignTest, APlayerViewOfTheSameTagKeepsTheWindowFromOpening) {
    start();
    run([] {
        auto view = ZUWindow::window();
        // An unrelated window that happens to carry the activity window's tag; the list must
        // neither open a second one nor fill this one.
        view->setTag(4421);
        PUSH_CTRL(ZUWindowController::controllerWithWindow(view));
    });
    reply(_MSG_TRIBE, campaigns(kFive));  // a list nobody asked from the guild: no pop
    EXPECT_EQ(stackTags(), std::vector<int>{4421});
    EXPECT_FALSE(node("4421-10")) << "the view stands alone";
}

// ---- morale training

class MoraleTest : public CampaignTest {
protected:
    void SetUp() override { start(); }
    // Sub-action 71, which the hub routes to the training window: one byte of mode bits, then the
    // trainings left as 32 bits.
    void record(uint32_t mask, uint32_t count) { reply(_MSG_TRIBE, BodyBuilder().u16(71).u8(mask).u32(count)); }
    // Gives -1 when the node is missing or is no button, so the comparison fails with a readable
    // value instead of a null access.
    int buttonType(int tag) {
        auto b = ZUTypeCast::castNodeToButton(node("4413-10001-" + std::to_string(tag)));
        return b ? b->getButtonType() : -1;
    }
};

TEST_F(MoraleTest, ModesFollowTheMaskAndAGreyedModeStaysGreyed) {
    run([] { ArmyTraining_sendData(); });
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:71"});
    // Mask 5 is binary 101: the first and third modes are offered, and the middle one, 10006, is
    // greyed (type 1).
    record(5, 3);
    ASSERT_TRUE(node("4413"));
    EXPECT_EQ(buttonType(10005), 0);
    EXPECT_EQ(buttonType(10006), 1);
    EXPECT_EQ(buttonType(10007), 0);
    EXPECT_TRUE(node("4413-10001-10012"));
    // Each mode's cost and gain, under its button.
    const std::pair<std::string, std::string> costs[] = {{"10008", "str0325"}, {"10009", "str0326"}, {"10010", "str0327"},
                                                         {"10014", "str0328"}, {"10015", "str0329"}, {"10016", "str0330"}};
    for (const auto& [tag, key] : costs) EXPECT_EQ(text("4413-10001-" + tag), L(key)) << tag;
    // Mask 7 allows all three modes, yet the button greyed by the earlier record stays greyed
    // while the window is open.
    record(7, 2);
    EXPECT_EQ(buttonType(10006), 1);
}

TEST_F(MoraleTest, MoneyAndIngotsAreCheckedBeforeTraining) {
    record(7, 3);
    struct Case {
        int tag;
        uint32_t money, ingots;
        Texts sent;
    };
    // Each mode is tried one below its price and exactly at it: 10000 money, 8 ingots, 88 ingots.
    // The last number sent is the mode, counted from 0.
    const std::vector<Case> cases{
        {10005, 9999, 0, {}},
        {10005, 10000, 0, {"1613 u16:72 u8:0 u32:0"}},
        {10006, 0, 7, {}},
        {10006, 0, 8, {"1613 u16:72 u8:0 u32:1"}},
        {10007, 0, 87, {}},
        {10007, 0, 88, {"1613 u16:72 u8:0 u32:2"}},
    };
    for (const Case& c : cases) {
        host.hero().heroInfo().dwMoney = c.money;
        host.hero().heroInfo().dwEMoney = c.ingots;
        press("4413-10001-" + std::to_string(c.tag));
        EXPECT_EQ(sentNumbers(), c.sent) << c.tag << " " << c.money << " " << c.ingots;
    }
}

TEST_F(MoraleTest, NoTrainingLeftRefusesUntilTheWindowGoes) {
    record(7, 0);
    host.hero().heroInfo().dwMoney = 50000;
    press("4413-10001-10005");
    // The record already held says that none are left, so this refuses by itself and asks nothing;
    // together with the button that makes two messages.
    run([] { ArmyTraining_sendData(); });
    EXPECT_EQ(takeMessages(), (Texts{"str0462", "str0462"}));
    EXPECT_EQ(sentNumbers(), Texts{});
    press("4413-10001-10013");
    EXPECT_FALSE(node("4413"));
    // Closing the window drops the held count, so the request goes out again.
    run([] { ArmyTraining_sendData(); });
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:71"});

    // The close button closes the training window, also under a window pushed over it.
    record(7, 0);
    pushWindowOf(5000);
    press("4413-10001-10013");
    EXPECT_EQ(stackTags(), std::vector<int>{5000});
    run([] { ArmyTraining_sendData(); });  // the top window goes, the record is asked again
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:71"});
    EXPECT_EQ(stackTags(), std::vector<int>{});

    // Taken away by another window's pop: the count goes all the same.
    record(7, 0);
    // The window goes without its own close button here, so the count must be cleared by the
    // window's going and not by the button's handler.
    run([] { POP_TOP_CTRL(); });
    run([] { ArmyTraining_sendData(); });
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:71"});
}

// ---- guild skills

TEST_F(CampaignTest, SkillBonusAndCostByLevel) {
    struct Case {
        int level;
        int64_t life, skill, physical, armour, cost;
    };
    // For level n the life bonus is 10·n·(n+1) and the others are 1, 2 and one half times n·(n+1);
    // the cost is 100·(n+2)·(n+3). At 99 that gives 99000 life and a cost of 100·101·102 =
    // 1030200.
    for (const Case& c : {Case{0, 0, 0, 0, 0, 600}, Case{1, 20, 2, 4, 1, 1200}, Case{99, 99000, 9900, 19800, 4950, 1030200},
                          Case{100, 101000, 10100, 20200, 5050, 1050600}}) {
        EXPECT_EQ(guildSkillBonus(0, c.level), c.life) << c.level;
        EXPECT_EQ(guildSkillBonus(1, c.level), c.skill) << c.level;
        EXPECT_EQ(guildSkillBonus(2, c.level), c.physical) << c.level;
        EXPECT_EQ(guildSkillBonus(3, c.level), c.armour) << c.level;
        EXPECT_EQ(guildSkillCost(c.level), c.cost) << c.level;
    }
}

TEST_F(CampaignTest, SkillsShowAndLevelUpWithinTheirTop) {
    start();
    run([] { open_SocietyScreen(); });
    sentNumbers();
    press("8012-801201-0-4");
    EXPECT_EQ(sentNumbers(), Texts{"1818 u16:65 u32:500"});
    // After a leading number and a count, each record is a skill id and its level. The rows appear
    // only when 2203 brings the last part.
    subMessage(2202, BodyBuilder().u32(10).u8(2).u32(210001).u8(0).u32(210002).u8(99));
    EXPECT_FALSE(node("8012-801201-0-2-1")) << "a part is only held";
    subMessage(2203, BodyBuilder().u32(900).u8(2).u32(210003).u8(100).u32(210004).u8(2));
    // The label key is followed by its value: str0336 and a life bonus of 0 at level 0. In the
    // same way the armour bonus of skill 4 at level 2 is 2·3/2 = 3.
    EXPECT_EQ(text("8012-801201-0-2-1-10022"), "str03360");
    EXPECT_EQ(text("8012-801201-0-2-2-10029"), "str03351030200");
    EXPECT_EQ(text("8012-801201-0-2-4-10037"), "str03393");
    ASSERT_TRUE(node("8012-801201-0-2-3-10034"));
    EXPECT_FALSE(node("8012-801201-0-2-3-10034")->getIsVisible()) << "no next level at 100";
    press("8012-801201-0-2-2-10030");
    // The last number is the skill id followed by the level asked for: 210002 and 99 + 1 = 100.
    EXPECT_EQ(sentNumbers(), Texts{"1818 u16:68 u32:500 u32:210002100"});
    press("8012-801201-0-2-3-10035");
    EXPECT_EQ(takeMessages(), Texts{"str3063"});
    EXPECT_EQ(sentNumbers(), Texts{});

    // Shows the waiting indicator first, so the check below proves that the level-up reply takes
    // it down.
    run([] { openWaitWnd(); });
    subMessage(2204, BodyBuilder().u32(800).u8(1).u32(210001).u8(1));
    EXPECT_EQ(text("8012-801201-0-2-1-10022"), "str033620");
    EXPECT_FALSE(indicatorShown());
    // The id 123 belongs to no listed skill, so the update must leave the shown row as it was.
    subMessage(2204, BodyBuilder().u32(700).u8(1).u32(123).u8(5));
    EXPECT_EQ(text("8012-801201-0-2-1-10022"), "str033620");
}

// ---- the digit strip

TEST_F(CampaignTest, DigitStripCutsOneCellADigit) {
    start();
    // Turns the strip into pairs that can be compared. A number that yields no node gives an empty
    // list, the same as a strip without images.
    const auto cells = [](std::optional<double> n) {
        std::vector<std::pair<double, double>> out;  // (cut x, placed x)
        NodePtr node = getIamgeNum(n, "img/new00487.png", 17, 10, 18);
        if (!node) return out;
        for (const NodePtr& c : node->getChildren())
            if (auto image = ZUTypeCast::as<ZUImage>(c)) out.emplace_back(image->getRealRect().origin.x, c->getPosition().x);
        return out;
    };
    using Cells = std::vector<std::pair<double, double>>;
    EXPECT_EQ(cells(0), (Cells{{0, 0}}));
    // Each digit is cut at 17 times its value and placed 10 further right: 1 is cut at 17, 0 at 0
    // and 5 at 85.
    EXPECT_EQ(cells(105), (Cells{{17, 0}, {0, 10}, {85, 20}}));
    // A negative or absent number gives no cells, whereas 0 still shows one digit.
    EXPECT_EQ(cells(-1), Cells{});
    EXPECT_EQ(cells(std::nullopt), Cells{});
}

}  // namespace
