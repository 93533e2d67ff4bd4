/*
 * Exercises the wing shop from the outside: replies go in as exchange-shop parts, cells are
 * pressed by tag path, and the labels, sent requests, confirmations and tips are read back. Most
 * tests open the window first and then deliver a list, because the goods reach the tabs only
 * through a reply. Cell numbers count within a tab, not within the delivered list, so each
 * expectation depends on how the goods were split by what they cost.
 */
#include "layer/shop/shop_fixture.h"

namespace {

class WingShopWindow : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        for (const char* p : {"img/new00002.png", "img/new00003.png", "item/1.jpg"}) host.resources().addVirtualFile(p);
        item(3900000001, "Feather");
        item(3900000002, "Quill");
    }
    // Takes the opening request out of the record as it checks it, so a later comparison with an
    // empty list speaks of purchases alone.
    void open() {
        run([] { WingsShop::showTreasureHuntWnd(); });
        EXPECT_EQ(takeSentNumbers(), Texts{"1615 u8:2 u32:6"});
        run([] { CLOSE_WAIT(); });
    }
    // Names every good "G" plus its type before the reply arrives, which is where the "G101" of a
    // confirmation comes from. The whole list travels as one end part of shop 6, so both tabs are
    // filled by a single call.
    void deliver(const std::vector<Good>& goods) {
        for (const Good& g : goods) item(g.type, "G" + std::to_string(g.type));
        reply(_MSG_EXCHANGESHOP, exchangePart(4, 6, goods));
    }
    // Good i's cell on the tab (0 exchange, 1 gold).
    static std::string cell(int tab, int i) {
        // The index is one-based and runs on across pages: good 8 gives (8 - 1) / 8 + 1 = page 1,
        // good 9 gives page 2 and the path 11004-1-0-1-2-2-9 on the exchange tab.
        return "11004-1-" + std::to_string(tab) + "-1-2-" + std::to_string((i - 1) / 8 + 1) + "-" + std::to_string(i);
    }
    // A missing label yields a value-initialised colour, so the comparison fails instead of
    // dereferencing null.
    ZUColor priceColour(int tab, int i) {
        auto label = ZUTypeCast::castNodeToLabel(node(cell(tab, i) + "-5000"));
        return label ? label->getColor() : ZUColor{};
    }
    static constexpr ZUColor kGreen{60, 255, 0, 255}, kRed{255, 0, 0, 255};
};

TEST_F(WingShopWindow, EachTabTakesItsKindAndAnEqualAmountIsEnough) {
    bagItems(3900000001, 5);
    hero().heroInfo().dwEMoney = 100;
    for (const char* picture : {"1.6/wenzi/new00891.png", "1.6/wenzi/new00892.png", "1.6/wenzi/new00893.png"})
        host.resources().addVirtualFile(picture);
    open();
    // Each tab gets one good at exactly what is held and one just above it: 5 and 6 feathers
    // against 5, 100 and 101 gold against 100.
    deliver({{101, 3900000001, 0, 5}, {102, 7, 1, 100}, {103, 3900000001, 2, 6}, {104, 7, 2, 101}});
    EXPECT_EQ(titlePicture(11004), "1.6/wenzi/new00891.png") << "the window's title";
    EXPECT_EQ(tabPicture("11004-1", 0), "1.6/wenzi/new00892.png") << "the exchange tab";
    EXPECT_EQ(tabPicture("11004-1", 1), "1.6/wenzi/new00893.png") << "the gold tab";
    EXPECT_EQ(text(cell(0, 1) + "-5000"), "Feather x 5");
    EXPECT_EQ(priceColour(0, 1), kGreen) << "five held, five asked";
    EXPECT_EQ(priceColour(0, 2), kRed);
    EXPECT_EQ(text(cell(1, 1) + "-5000"), "str0138 x 100");
    EXPECT_EQ(priceColour(1, 1), kGreen);
    EXPECT_EQ(priceColour(1, 2), kRed);
    EXPECT_FALSE(node(cell(0, 3))) << "two goods a tab";

    // This first press happens before the notice has a format; the check for no requests at the
    // end covers both presses.
    press(cell(0, 2) + "-2");  // not enough: the notice names the cost item
    host.text().set("str6296", "Not enough %s");
    press(cell(0, 2) + "-2");
    EXPECT_EQ(host.messagesShown().back(), "Not enough Feather");
    EXPECT_EQ(takeSentNumbers(), Texts{});
}

TEST_F(WingShopWindow, ConfirmingRemarksTheCellsAgainstWhatIsLeft) {
    bagItems(3900000001, 5);
    bagItems(3900000002, 1);
    hero().heroInfo().dwEMoney = 100;
    open();
    // Goods 101 and 102 share a cost item and 103 has its own, so the test can tell a recount per
    // cost item from one applied to the whole tab.
    deliver({{101, 3900000001, 0, 5}, {102, 3900000001, 1, 3}, {103, 3900000002, 2, 1}, {201, 7, 3, 100}, {202, 7, 4, 60}});
    host.text().set("str6274", "%d %s for %s?");
    press(cell(0, 1) + "-1");
    EXPECT_EQ(confirmation(), "5 Feather for G101?");
    // No reply follows the answer, so the colours must change on the confirmation alone: 5 - 5
    // leaves 0 feathers, while the single quill is untouched.
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1615 u8:3 u32:6 u32:101 u16:1"});
    EXPECT_EQ(priceColour(0, 2), kRed) << "five less five leaves less than three";
    EXPECT_EQ(priceColour(0, 3), kGreen) << "another cost item keeps its own count";

    host.text().set("str6297", "%d gold for %s?");
    // Cell 2 of the gold tab is good 202, fifth in the list. Paying 60 of 100 leaves 40, below
    // both gold prices.
    press(cell(1, 2) + "-2");
    EXPECT_EQ(confirmation(), "60 gold for G202?");
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1615 u8:5 u32:6 u32:202 u16:1"});
    EXPECT_EQ(priceColour(1, 1), kRed) << "every gold cell against the gold less the price";
    EXPECT_EQ(priceColour(1, 2), kRed);
}

TEST_F(WingShopWindow, EightCellsAPageAndASecondListReplacesThePages) {
    open();
    std::vector<Good> goods;
    for (uint32_t i = 1; i <= 9; ++i) goods.push_back({300 + i, 3900000001, static_cast<uint32_t>(i), 1});
    deliver(goods);
    auto box = ZUTypeCast::castNodeToPageScrollBox(node("11004-1-0-1-2"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPageCount(), 2);
    auto ninth = node(cell(0, 9));
    ASSERT_TRUE(ninth) << "page 2";
    auto first = node(cell(0, 1));
    ASSERT_TRUE(first);
    EXPECT_EQ(ninth->getPosition().x, first->getPosition().x) << "the first column";
    EXPECT_EQ(ninth->getPosition().y, first->getPosition().y) << "of the upper row";
    EXPECT_FALSE(node("11004-1-1-1-2-1")) << "no gold goods: no gold pages";

    // The box fetched earlier is asked again, so this also shows that the same node is refilled
    // rather than replaced.
    reply(_MSG_EXCHANGESHOP, exchangePart(4, 6, {{301, 3900000001, 0, 1}}));  // a new list after the end
    EXPECT_EQ(box->getPageCount(), 1) << "the tab is emptied before it is filled";
    EXPECT_FALSE(node(cell(0, 2)));
}

TEST_F(WingShopWindow, TipsOfWingsAndOfAttributes) {
    open();
    item(1999000010, "Wing");
    itemRow(1999000010).description = "Light";
    itemRow(1999000010).price = 403;
    item(1999000091, "Cloak", 1);
    ItemInfoRecord& cloak = itemRow(1999000091);
    cloak.effect_type_1 = 4110;  // attribute 411
    cloak.effect_param_1 = 30;
    cloak.effect_type_2 = 9990;  // no name for 999
    cloak.effect_param_2 = 7;
    cloak.description = "Warm";
    cloak.price = 80;
    // The expected texts show a quarter of the price with the fraction dropped: 403 reads as 100,
    // and the 80 of the cloak ends its text as 20.
    reply(_MSG_EXCHANGESHOP, exchangePart(4, 6, {{1999000010, 3900000001, 0, 1}, {1999000091, 3900000001, 1, 1}}));
    host.text().set("str6276", "%s worth %d");
    run([] { layerModule<WingsShop1>()->onClickShowTip(1); });
    auto tip = std::dynamic_pointer_cast<ItemTipWindow>(node("888888"));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getText(), "Light worth 100");
    EXPECT_EQ(tip->getTitle(), "Wing");
    EXPECT_EQ(tip->getItemType(), 1999000010u);

    // The second tip takes the same slot, so the node has to be fetched again; the earlier pointer
    // would still name the first tip.
    run([] { layerModule<WingsShop1>()->onClickShowTip(2); });
    tip = std::dynamic_pointer_cast<ItemTipWindow>(node("888888"));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getText(), "*5str5074 +30*5 +7_*0Warm_ _str812120");
    EXPECT_EQ(tip->getTitle(), "*4Cloak") << "a plain quality mark reads *4";

    run([tip] { tip->returnWith(0); });  // the tip's button leads to the purchase
    EXPECT_FALSE(node("888888"));
    EXPECT_EQ(confirmation(), "") << "one feather held, none asked of the bag: not enough";
}

TEST_F(WingShopWindow, TheCloseEmptiesTheHeldListAndBothTabs) {
    open();
    deliver({{101, 3900000001, 0, 1}, {102, 7, 1, 1}});
    run([] { removeWindowCtrlByTag(kWingsShopWndTag); });
    EXPECT_FALSE(WingsShop::getInfo()->ucAmount);
    EXPECT_TRUE(layerModule<WingsShop1>()->m_goodsInfo.setExchangeGood.empty());
    EXPECT_TRUE(layerModule<WingsShop2>()->m_goodsInfo.setExchangeGood.empty());
    // The tip can outlive the window's goods, so its answer has to cope with a tab that is already
    // empty.
    run([] { layerModule<WingsShop1>()->luaTipBuyReturn(0); });
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "a tip answered after the close sends nothing";
}

}  // namespace
