/*
 * Drives the soul-jade shop through the nodes a player would touch and checks the texts drawn and
 * the messages sent. Goods and bag jades are put in place first, then the shop is opened and given
 * a balance, and cells are pressed by tag path. Dialogs are answered with button 1, and the
 * messages sent since the last reading are compared.
 */
#include "layer/souljade/souljade_fixture.h"

namespace {

class SoulJadeShop : public SoulJadeTest {
protected:
    void good(uint32_t row, uint32_t type, uint32_t itemType, uint32_t cost) {
        SpecialGoodsRecord r;
        r.id = row;
        r.type = type;
        r.itemtype_id = itemType;
        r.cost = cost;
        TableParser::getSingleton()->specialGoods().set(r);
    }
    // Opening sends the shop's own balance request; reading sentNumbers here drops it, so a test
    // compares just what its presses cause.
    void openShop(uint32_t balance) {
        run([] { SoulJade1_showSoulJadeShopWnd(); });
        sentNumbers();
        reply(_MSG_ITEM_SOUL, BodyBuilder().u16(5).u32(balance));
    }
    // Path to the panel of cell k (0-11) in table 0; a test appends the child tag it wants.
    static std::string exchangeCell(int k) { return "4202-2-0-1-20-1-0-" + std::to_string(k) + "-1"; }
    static std::string decomposeCell(int k) { return "4202-2-1-1-1-1-0-" + std::to_string(k) + "-1"; }
};

TEST_F(SoulJadeShop, TheBalanceShowsBesideItsIconAtHalfSize) {
    openShop(40);
    EXPECT_EQ(titlePicture(4202), "jade/new00753.png") << "the window's title";
    // The tabs: exchange and decompose.
    const char* const tabs[] = {"jade/new00754.png", "jade/new00755.png"};
    for (int i = 0; i < 2; ++i) EXPECT_EQ(tabPicture("4202-2", i), tabs[i]) << "tab " << i;

    auto icon = node("4202-1");
    ASSERT_TRUE(icon);
    EXPECT_DOUBLE_EQ(icon->getScaleX(), 0.5);
    EXPECT_EQ(text("4202-3"), "40");
}

TEST_F(SoulJadeShop, PricesByItemType) {
    // The offset in the type scales the price: 1902000005 gives (5 + 1) x 10 = 60, 1903000005
    // gives (5 + 1) x 50 = 300.
    const std::pair<uint32_t, std::optional<int64_t>> cases[] = {
        {1902000000u, 10},  {1902000005u, 60},   {1903000000u, 50},   {1903000005u, 300},
        {1910000012u, 5000}, {1910000013u, 9999}, {1910000000u, std::nullopt},
        {1901000005u, int64_t{19010000060}},  // a primary jade: (t mod 1902000000 + 1) x 10, past 32 bits
    };
    for (auto [type, price] : cases) EXPECT_EQ(soulJadeGoodPrice(type), price) << type;
}

TEST_F(SoulJadeShop, AnEqualBalanceBuysAndALowerOneOffersTheDecomposeTab) {
    good(1, 405, 1800100005, 7);  // another shop's good takes no cell
    // The cost of 77 differs on purpose from the price by type, (4 + 1) x 10 = 50: the cell shows
    // the first, the dialog and the balance check use the second.
    good(2, 450, 1902000004, 77);
    openShop(50);
    EXPECT_EQ(text(exchangeCell(0) + "-2-5"), "77") << "the cell shows the record's cost";
    press(exchangeCell(0) + "-1902000004");
    EXPECT_EQ(confirmation(), L("str3206") + "50" + L("str3207") + "*4" + L("str3212") + L("str3220"));
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1601 u16:3 u8:1 u32:450 u32:1902000004 u32:1"});
    // One below the price of 50, so the same press now leads to the decompose tab and sends
    // nothing.
    reply(_MSG_ITEM_SOUL, BodyBuilder().u16(5).u32(49));
    press(exchangeCell(0) + "-1902000004");
    EXPECT_EQ(confirmation(), L("str3111"));
    answer(1);
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("4202-2")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("4202-2"))->selectedPageIndex(), 1);
    EXPECT_EQ(sentNumbers(), Texts{});
}

TEST_F(SoulJadeShop, ADecomposeBreaksUpTheJadeItsDialogNames) {
    host.text().set("str3113", "break up %s?");
    bagJade(20, 1902000001, 550, 2);
    bagJade(21, 1902000002, 551, 1);
    wornJade(22, 1902000002, 71);            // worn: not offered
    bagJade(23, 1910000011, 575, 2);         // orange: not offered
    openShop(0);
    EXPECT_EQ(node(decomposeCell(2) + "-22"), nullptr);
    press(decomposeCell(1) + "-21");
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:4 u32:1 u32:21"}) << "one line: no dialog";
    press(decomposeCell(0) + "-20");
    EXPECT_EQ(confirmation(), "break up *4J20*0?");
    // The open dialog must keep the id it was opened with, so a change of the module's field
    // cannot redirect the answer to jade 21.
    layerModule<SoulJade1>()->SoulJade1_dropJadeId = 21;  // another tap in between
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1624 u16:4 u32:1 u32:20"});
}

// Each tab's grid takes 24 entries, the last of them in cell 11 of table 1: 24 goods of the shop
// on the exchange tab, 24 bag jades on the decompose tab.
TEST_F(SoulJadeShop, TheTwentyFourthEntryOfATabIsDrawnInItsLastCell) {
    for (uint32_t n = 1; n <= 24; ++n) {
        good(n, 450, 1902000000 + n, 100 + n);
        // Type and place are the same for all, so the button's id tells which jade a cell got.
        // Entry 13 starts table 1 at cell 0, and entry 24 is in cell 24 - 13 = 11.
        bagJade(100 + n, 1902000001, 550);
    }
    openShop(0);
    const std::string lastExchange = "4202-2-0-1-20-1-1-11-1";
    EXPECT_EQ(text(lastExchange + "-2-5"), "124");
    EXPECT_TRUE(node(lastExchange + "-1902000024")) << "its button carries the good's item type";
    EXPECT_EQ(text("4202-2-0-1-20-1-1-0-1-2-5"), "113") << "the thirteenth";
    EXPECT_TRUE(node("4202-2-1-1-1-1-1-11-1-124")) << "the 24th jade's button carries its id";
    EXPECT_TRUE(node("4202-2-1-1-1-1-1-0-1-113"));
}

TEST_F(SoulJadeShop, PreviousOnTheFirstPageStaysOnIt) {
    openShop(0);
    const std::string label = "4202-2-0-1-23-25";
    // There are two pages even without goods. Tag 5 goes back and tag 4 forward; both stop at the
    // ends instead of wrapping.
    EXPECT_EQ(text(label), "1/2");
    press("4202-2-0-1-5");
    EXPECT_EQ(text(label), "1/2");
    press("4202-2-0-1-4");
    EXPECT_EQ(text(label), "2/2");
    press("4202-2-0-1-4");
    EXPECT_EQ(text(label), "2/2");
    press("4202-2-0-1-5");
    EXPECT_EQ(text(label), "1/2");
}

TEST_F(SoulJadeShop, ClosingDropsThePendingPurchase) {
    good(1, 450, 1903000000, 50);
    // A balance of 100 covers the price of 50, so it is the close, which clears the pending item
    // type, that keeps the answer from sending.
    openShop(100);
    press(exchangeCell(0) + "-1903000000");
    removeWindowCtrlByTag(4202);
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{});
}

}  // namespace
