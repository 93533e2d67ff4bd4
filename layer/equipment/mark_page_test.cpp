// The mark page: the cost rule, the preview, the mark request and its reply.
#include "layer/equipment/workshop_fixture.h"

#include "host/net/routing.h"
#include "layer/equipment/mark_page.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kWeaponStone = 3801100000u;

// Each test starts from tally rows 1 to 100 with a need of 5, a price of 750 and a bonus of three
// times the level, so level 2 gives 6. There is no row 101. The table is a singleton, so SetUp
// clears it before filling it, and a test changes a row by setting the same id again.
class Marks : public WorkshopTest {
protected:
    static constexpr uint32_t kWeapon = 111;
    void SetUp() override {
        WorkshopTest::SetUp();
        itemRow(kWeaponStone, "Stone", 3801001);
        TableParser::getSingleton()->tallies().clear();
        for (uint32_t level = 1; level <= 100; ++level) tallyRow(level, 5, 750, level * 3);
    }
    static void tallyRow(uint32_t level, uint32_t need, uint32_t money, uint32_t bonus) {
        TallyRecord r;
        r.id = level;
        r.nNeedExp = need;
        r.nNeedMoney = money;
        r.nAddNum = bonus;
        TableParser::getSingleton()->tallies().set(r);
    }
    void wearMarked(int markLevel, uint32_t experience, uint32_t owner = kHero, uint32_t id = kWeapon) {
        wear(id, 1, 7, owner);
        bagItem(id).markLev = markLevel;
        bagItem(id).markExp = experience;
    }
    void openMarks() {
        open();
        selectPage(2);
        forget();
    }
    std::string right(const std::string& rest) { return onPage(2, "1-3-" + rest); }
    // An absent node fails the test as well as reading as not shown, so EXPECT_FALSE(shown(...))
    // asks for a node that exists and is hidden, not for one that was not built.
    bool shown(const std::string& rest) {
        auto n = node(right(rest));
        EXPECT_TRUE(n) << "no node at " << right(rest);
        return n && n->getIsVisible();
    }
};

TEST_F(Marks, TheCostRuleUsesTheFewestOfStonesMissingExperienceAndAffordableStones) {
    struct Case {
        int64_t money, stones, experience, need, cost;
    };
    // A stone costs 150 and fills one point of experience. In the first case 10 stones are held, 5
    // - 3 = 2 points are missing and 1000 / 150 = 6 stones are affordable; the least is 2, so 300.
    // Experience 6 of 5 leaves -1 missing and the result is -150, so zero is not the lowest value
    // returned.
    const Case cases[] = {
        {1000, 10, 3, 5, 300},  // two stones are missing
        {400, 10, 0, 5, 300},   // the money allows two
        {149, 10, 0, 5, 0},     {1000, 0, 0, 5, 0}, {1000, 3, 0, 5, 450}, {1000, 10, 5, 5, 0},
        {1000, 10, 6, 5, -150},  // past the need: nothing to mark
    };
    for (const Case& c : cases)
        EXPECT_EQ(EquipmentMark::countEquipMarkMoney(c.money, c.stones, c.experience, c.need), c.cost)
            << c.money << " " << c.stones << " " << c.experience << "/" << c.need;
}

TEST_F(Marks, ThePreviewShowsTheStonesAndMoneyOfTheNextMark) {
    // Experience 3 of 5 leaves two stones to go, and both the stones and the money allow them:
    // hence the price of 300 and the 2/10, stones to use over stones carried.
    wearMarked(2, 3);
    carry(90, kWeaponStone, 10);
    hero().heroInfo().dwMoney = 1000;
    openMarks();
    EXPECT_EQ(text(right("10")), "money300");
    // ASSERT ends the test when the node is missing, because the next line dereferences it.
    ASSERT_TRUE(node(right("10")));
    EXPECT_EQ(node(right("10"))->getColor(), (ZUColor{60, 255, 0, 255}));
    EXPECT_EQ(text(right("13")), "Stone:2/10");
    ASSERT_TRUE(node(right("13")));
    EXPECT_EQ(node(right("13"))->getColor(), (ZUColor{60, 255, 0, 255}));
    EXPECT_EQ(text(right("12-9998")), "*33/5");
    EXPECT_NE(node(right("9999")), nullptr) << "the money icon";
    EXPECT_NE(node(right("9998")), nullptr) << "the stone icon";
    EXPECT_EQ(text(right("4-9999")), "*7Piece111");
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(right("14"))));
    EXPECT_FALSE(ZUTypeCast::castNodeToButton(node(right("14")))->getIsGrey());
}

TEST_F(Marks, TooLittleMoneyShowsNothingToMarkAndThePressPrompts) {
    wearMarked(2, 0);
    carry(90, kWeaponStone, 10);
    // One short of the price of a single stone, while ten stones are at hand, so money alone
    // brings the count down to 0.
    hero().heroInfo().dwMoney = 149;
    openMarks();
    EXPECT_EQ(text(right("10")), "money0");
    ASSERT_TRUE(node(right("10")));
    EXPECT_EQ(node(right("10"))->getColor(), (ZUColor{255, 0, 0, 255}));
    EXPECT_EQ(text(right("13")), "Stone:0/10");
    ASSERT_TRUE(node(right("13")));
    EXPECT_EQ(node(right("13"))->getColor(), (ZUColor{255, 0, 0, 255}));
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(right("14"))));
    EXPECT_TRUE(ZUTypeCast::castNodeToButton(node(right("14")))->getIsGrey());
    press(right("14"));
    EXPECT_EQ(pointText(), "str0354");
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(Marks, WithoutStonesTheOrdinaryMarkSaysSo) {
    wearMarked(2, 0);
    openMarks();
    EXPECT_EQ(text(right("10")), "money0");
    auto ordinary = ZUTypeCast::castNodeToButton(node(right("14")));
    EXPECT_EQ(ordinary->getButtonType(), 3);
    EXPECT_NE(ordinary->getBackgroundImage().find("img/new00068.png"), std::string::npos);
    press(right("14"));
    EXPECT_EQ(pointText(), "str0466");
    EXPECT_EQ(text("788889-2"), "str0467");
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(Marks, TheLevelLineTellsTierAndStep) {
    struct Case {
        int level;
        const char* line;
        ZUColor colour;
    };
    // A tier spans 20 levels: (level - 1) / 20 picks the text from str8140 on, and (level - 1) %
    // 20 + 1 is the step. Level 60 gives 59 / 20 = 2 and step 20, so str8142 and 20; level 61
    // begins str8143 at step 1. Level 0 stands apart, as the first tier with step 0.
    const Case cases[] = {
        {0, "str8139str81400str8145", {60, 255, 0, 255}},    {20, "str8139str814020str8145", {60, 255, 0, 255}},
        {21, "str8139str81411str8145", {0, 252, 255, 255}},  {60, "str8139str814220str8145", {228, 0, 255, 255}},
        {61, "str8139str81431str8145", {186, 155, 96, 255}}, {100, "str8139str814420str8145", {255, 132, 0, 123}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        host.bag().clear();
        wearMarked(c.level, 0);
        openMarks();
        EXPECT_EQ(text(right("19")), c.line);
        ASSERT_TRUE(node(right("19")));
        EXPECT_EQ(node(right("19"))->getColor(), c.colour);
        close();
    }
}

TEST_F(Marks, AtTheTopMarkBothButtonsRefuse) {
    wearMarked(100, 0);
    carry(90, kWeaponStone, 10);
    // With the unlock and the stones both in place, neither the unlock message nor the stone
    // prompt can stand in for the refusal at the top mark.
    map().setUnlocked(UNLOCK_TYPE_RUNE_STONE, true);
    openMarks();
    press(right("14"));
    press(right("15"));
    EXPECT_EQ(host.messagesShown(), (std::vector<std::string>{"str8137", "str8137"}));
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(Marks, ANextRowOfZerosIsTheHighestLevel) {
    // Replaces the row SetUp gave level 51, the one after the worn mark of 50. A next row of zeros
    // hides the digits listed below, shows node 20 and makes the progress read as full.
    tallyRow(51, 0, 0, 0);
    wearMarked(50, 0);
    carry(90, kWeaponStone, 10);
    openMarks();
    EXPECT_TRUE(shown("20"));
    for (const char* digit : {"16", "24", "25", "26"}) EXPECT_FALSE(shown(digit)) << digit;
    EXPECT_EQ(text(right("12-9998")), "*34000/4000");
    EXPECT_EQ(text(right("10")), "money0");
}

TEST_F(Marks, AMissingNextRowShowsNoBonusAndTheOrdinaryMarkSkipsTheMoneyTest) {
    TableParser::getSingleton()->tallies().clear();
    wearMarked(7, 0);
    carry(90, kWeaponStone, 10);
    // Without a row there is no price to hold the money against, so the press sends its request
    // even at zero, unlike the press with 149 above.
    hero().heroInfo().dwMoney = 0;
    openMarks();
    EXPECT_FALSE(shown("20"));
    EXPECT_TRUE(shown("25"));
    EXPECT_TRUE(shown("26"));
    EXPECT_EQ(text(right("12-9998")), "*34000/4000");
    press(right("14"));
    // After the leading 1 come the kind of mark (0 ordinary, 1 by ingot), the role and the item's
    // id.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_ITEM u16:ITEMACT_EQUIPMARK u8:1 u32:0 u32:1 u32:111"});
}

TEST_F(Marks, TheBonusDigitsHideWhatASmallValueNeedsNotAndStayCentred) {
    struct Case {
        uint32_t bonus;
        std::vector<bool> shown;  // hundreds, tens, units
    };
    const Case cases[] = {{7, {false, false, true}}, {45, {false, true, true}}, {120, {true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        host.bag().clear();
        // The digits show the bonus of the worn level's own row, so row 3 is replaced for an item
        // at mark 3.
        tallyRow(3, 5, 750, c.bonus);
        wearMarked(3, 0);
        openMarks();
        EXPECT_EQ(shown("9"), c.shown[0]);
        EXPECT_EQ(shown("21"), c.shown[1]);
        EXPECT_EQ(shown("22"), c.shown[2]);
        auto units = ZUTypeCast::castNodeToImage(node(right("22")));
        EXPECT_EQ(units->getRealRect().origin.x, 16.0 * (c.bonus % 10));
        const int hidden = static_cast<int>(std::count(c.shown.begin(), c.shown.end(), false));
        ASSERT_TRUE(node(right("23")));
        // Each hidden digit moves the sign by 8: it stands at 158 for 120, at 150 for 45 and at
        // 142 for 7.
        EXPECT_EQ(node(right("23"))->getPosition().x, 110 + 48 - hidden * 8) << "the sign moves in";
        close();
    }
}

TEST_F(Marks, TheIngotPriceIsTwiceTheUnlocksDataPlusOneUpToTen) {
    wearMarked(2, 0);
    // The price is 2 * (data + 1), held at 10: data 3 gives 8, data 4 gives 10, and data 20 would
    // give 42 but stays at 10.
    for (auto [data, price] : {std::pair{0u, "2str0138"}, {3u, "8str0138"}, {4u, "10str0138"}, {20u, "10str0138"}}) {
        UnlockInfo info;
        info.usType = UNLOCK_TYPE_RUNE_STONE;
        info.usData = data;
        map().setUnlockInfo(info);
        openMarks();
        EXPECT_EQ(text(right("8")), price);
        close();
    }
}

TEST_F(Marks, TheIngotMarkNeedsTheRuneStoneUnlockAndNothingElse) {
    host.text().set("str0442", "Level %d needed");
    wearMarked(2, 0);
    hero().heroInfo().dwMoney = 0;
    hero().heroInfo().dwEMoney = 0;
    openMarks();
    press(right("15"));
    EXPECT_EQ(host.messagesShown(), std::vector<std::string>{"Level 41 needed"});
    EXPECT_TRUE(takeSent().empty());
    // The page stays open between the two presses, so the unlock has to count without a reopening.
    // Money is still zero and no stone is carried, yet the request goes out.
    map().setUnlocked(UNLOCK_TYPE_RUNE_STONE, true);
    press(right("15"));
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_ITEM u16:ITEMACT_EQUIPMARK u8:1 u32:1 u32:1 u32:111"});
}

TEST_F(Marks, TheRequestCarriesTheRoleOfThePanelShownAndKeepsItOverTheClose) {
    partner(501, "Ann", 40, true);
    wearMarked(2, 0);
    wearMarked(2, 0, 501, 121);
    carry(90, kWeaponStone, 10);
    openMarks();
    press("7022-10003");
    press(onPage(2, "1-2-17-1-4-121"));
    press(right("14"));
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_ITEM u16:ITEMACT_EQUIPMARK u8:1 u32:0 u32:501 u32:121"});
    close();
    EXPECT_EQ(layer->module<EquipmentMark>()->m_idRole, 501u);
}

TEST_F(Marks, TheReplyRefreshesThePageAndPlaysItsEffects) {
    wearMarked(2, 3);
    carry(90, kWeaponStone, 10);
    openMarks();
    press(right("14"));
    bagItem(kWeapon).markExp = 4;  // the host's bag after the server's word
    // The reply holds a single number and no experience, so the page must take the 4 from the bag;
    // that is why the bag changes before the reply arrives.
    subMessage(LuaData_ITEMACT_EQUIPMARK, BodyBuilder().u32(1));
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(text(right("12-9998")), "*34/5");
    ASSERT_TRUE(node(right("4-11-99999")));
    EXPECT_EQ(node(right("4-11-99999"))->displayText(), "1023.plist");
    ASSERT_TRUE(node(right("99997")));
    EXPECT_EQ(node(right("99997"))->displayText(), "1010.plist");
    // The number picks the effect: 1 placed 1010.plist under tag 99997, and 2 places 1028.plist
    // under 99998.
    subMessage(LuaData_ITEMACT_EQUIPMARK, BodyBuilder().u32(2));
    ASSERT_TRUE(node(right("99998")));
    EXPECT_EQ(node(right("99998"))->displayText(), "1028.plist");
    tick(1.5);
    EXPECT_EQ(node(right("99998")), nullptr) << "an effect removes itself";
    EXPECT_EQ(node(right("4-11-99999")), nullptr);
}

TEST_F(Marks, AReplyCutShortOrWhileTheWorkshopIsClosedChangesNothing) {
    wearMarked(2, 3);
    openMarks();
    // One byte stands where the full replies carry a u32, so no effect may be placed from it.
    subMessage(LuaData_ITEMACT_EQUIPMARK, BodyBuilder().u8(1));
    EXPECT_EQ(node(right("99997")), nullptr);
    close();
    subMessage(LuaData_ITEMACT_EQUIPMARK, BodyBuilder().u32(2));
    EXPECT_TRUE(stackTags().empty());
}

}  // namespace
