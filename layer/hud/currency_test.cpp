/*
 * Sets the hero's values, builds or refreshes the main screen and reads the resulting labels,
 * images and nodes back by tag path. Amount texts and stamina caps are also checked directly,
 * without going through the screen. Further cases follow the shop's gold label, the guide
 * pointer's removal by level, the face and VIP badge, the missing hero information and the name
 * title.
 */
#include "layer/shop/shop.h"
#include "layer/hud/main_screen_fixture.h"

namespace {

class Currency : public MainScreenTest {};

// The cases sit on both sides of each threshold. The last is the largest unsigned 32-bit value:
// divided by 100000000 it leaves 42, with the remainder dropped. Texts appear here as their keys.
TEST_F(Currency, AmountsAtTheirThresholds) {
    struct Case {
        int64_t amount;
        std::string text;
    } cases[] = {
        {0, "0"},
        {99999, "99999"},
        {100000, "10str0285"},
        {123456, "12str0285"},
        {99999999, "9999str0285"},
        {100000000, "1str0284"},
        {4294967295, "42str0284"},
    };
    for (const Case& c : cases) EXPECT_EQ(MainInterface_amountText(c.amount), c.text) << c.amount;
}

TEST_F(Currency, MoneyAndIngotLabelsFollowTheHero) {
    hero().heroInfo().dwMoney = 99999;
    hero().heroInfo().dwEMoney = 100000000;
    build();
    EXPECT_EQ(text("5918-5936-10-8"), "99999");
    EXPECT_EQ(text("5918-5936-10-7"), "1str0284");
    loadModules({"allshop"});
    // The mall must be open before the refresh, since its gold label is checked afterwards.
    run([] { allshop_activity(); });  // the mall on its special offers, page 1 drawn at once
    // 100000 is the first amount to be shortened, to 10 with str0285, while 4321 stays in full.
    hero().heroInfo().dwMoney = 100000;
    hero().heroInfo().dwEMoney = 4321;
    run([] { refreshCurrencyInfo(); });
    EXPECT_EQ(text("5918-5936-10-8"), "10str0285");
    EXPECT_EQ(text("12014-1-1-1-6"), "4321") << "the open mall's gold follows";
}

TEST_F(Currency, StaminaCapRisesWithTheFirstVipLevel) {
    struct Case {
        int vip;
        int stamina;
        int added;
        std::string text;
    } cases[] = {{0, 199, 0, "199/200"}, {0, 180, 40, "220/200"}, {1, 200, 0, "200/250"}, {12, 250, 5, "255/250"}};
    // Current and added stamina are summed before the slash, and the sum may pass the cap: 250
    // plus 5 at VIP 12 reads "255/250".
    for (const Case& c : cases) {
        hero().setVipLev(c.vip);
        hero().setStamina(c.stamina);
        hero().setTirednessAdd(c.added);
        build();
        EXPECT_EQ(text("5918-5936-20-12"), c.text) << c.vip;
    }
    EXPECT_EQ(MainInterface_staminaMax(0), 200);
    EXPECT_EQ(MainInterface_staminaMax(1), 250);
    EXPECT_NE(node("5918-5936-20-15"), nullptr);  // the stamina purchase button the guides point at
}

// Above level 27 the currency bar's refresh takes the guide pointer and its frame off the task button.
class CurrencyGuidePointer : public Currency, public ::testing::WithParamInterface<std::pair<int, bool>> {};
TEST_P(CurrencyGuidePointer, LeavesTheTaskButtonAboveLevel27) {
    // Building at level 1 keeps the task button's pointer from being cleared early; the tested
    // level is set only after the two nodes are attached.
    hero().setLevel(1);
    build();
    NodePtr task = node("5918-5932-1007");
    ASSERT_NE(task, nullptr);
    // Plain nodes under tags 1000 and 2000 take the place of the pointer and its frame, so no
    // guide has to run.
    task->addChild(ZUNode::node(), 0, 1000);
    task->addChild(ZUNode::node(), 0, 2000);
    hero().setLevel(GetParam().first);
    run([] { refreshCurrencyInfo(); });
    // Both nodes must share one fate: kept at 27, gone at 28 and 29.
    EXPECT_EQ(task->getChildByTag(1000) != nullptr, GetParam().second);
    EXPECT_EQ(task->getChildByTag(2000) != nullptr, GetParam().second);
}
INSTANTIATE_TEST_SUITE_P(Levels, CurrencyGuidePointer,
                         ::testing::Values(std::pair{27, true}, std::pair{28, false}, std::pair{29, false}));

TEST_F(Currency, FaceByProfessionAndVipBadgeByLevel) {
    // Profession 6 has no row in the face table, so the whole face node is left out.
    hero().setProfession(6);
    build();
    EXPECT_EQ(node("5918-5936-2"), nullptr);  // no face and no hero button for profession 6
    hero().setProfession(5);
    // Level 14 has its own image, new00607, while level 3 below follows the sequence: 608 + 3 =
    // 611.
    hero().setVipLev(14);
    build();
    EXPECT_TRUE(text("5918-5936-2").ends_with("2.0/begin/new01013.png"));
    EXPECT_NE(node("5918-5936-2-1001"), nullptr);
    ASSERT_TRUE(castNodeToButton(node("5918-5936-1-12")));
    EXPECT_EQ(castNodeToButton(node("5918-5936-1-12"))->getBackgroundImage(), "img/new00607.png");
    hero().setVipLev(3);
    build();
    ASSERT_TRUE(castNodeToButton(node("5918-5936-1-12")));
    EXPECT_EQ(castNodeToButton(node("5918-5936-1-12"))->getBackgroundImage(), "img/new00611.png");
    EXPECT_TRUE(text("5918-5936-18").ends_with("img/new00542.png"));
}

TEST_F(Currency, WithoutHeroInformationNothingIsDrawn) {
    // Without the information the refresh returns before its first node, so the experience bar,
    // which drawing the level would have brought up, is missing as well.
    hero().setHeroInfoPresent(false);
    build();
    EXPECT_EQ(node("5918-5936"), nullptr);
    EXPECT_EQ(node("5918-5941"), nullptr);
}

TEST_F(Currency, TheHeroCarriesItsNameAsTitle) {
    hero().setName("Zhao");
    build();
    // Slot 1 is where setNameTitle puts the label.
    auto title = castNodeToLabel(hero().getMapObject()->getTitle(1));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Zhao");
}

}  // namespace
