/*
 * Checks how _MSG_EXCHANGESHOP replies are gathered and handed on, and the bytes of the requests.
 * A goods list comes in parts (sub-action 2) that collect in the record of WingsShop::getInfo(),
 * and the end (sub-action 4) routes it by shop number: 6 to the wing shop's two tabs, 9 to the
 * treasure hunt. Prize lists (sub-action 10) and the purchase reply (6) take their own ways. The
 * hunt's pages can be built only once its hub is open and its featured prizes have come, so the
 * helpers set that up in order.
 */
#include "layer/shop/shop_fixture.h"

#include "layer/lottery/lottery.h"
#include "layer/treasurehunt/treasurehunt.h"

#include <functional>

namespace {

class ExchangeShop : public ShopTest {
protected:
    // Reads the record while it is still being gathered, so it shows parts no tab has yet. The
    // order is kept, so comparing it checks the arrival order too.
    std::vector<uint32_t> heldTypes() {
        std::vector<uint32_t> out;
        for (const auto& g : WingsShop::getInfo()->setExchangeGood) out.push_back(g.idGoodType);
        return out;
    }
    size_t tabGoods(bool gold) {
        // The two modules are different types, and the conditional needs one common type. The cast
        // turns the first into the base pointer, and the second then converts by itself.
        auto* tab = gold ? static_cast<WingsShopTab*>(layerModule<WingsShop2>()) : layerModule<WingsShop1>();
        return tab->m_goodsInfo.setExchangeGood.size();
    }
    // The treasure hunt's hub 11002 open, as its information reply opens it (a ring of no
    // prizes); its pages wait for the featured prizes.
    void openHub() {
        loadModules({"Clearance_reward", "TreasureHunt", "TreasureHunt1", "TreasureHunt2", "TreasureHunt3", "TreasureHunt4"});
        run([] { TreasureHunt::sendHuntWndReq(); });
        reply(_MSG_COPYAWARD, BodyBuilder().u16(17).u32(0).u32(0).u32(0).u16(0).u32(0));
        ASSERT_TRUE(node("11002-1-1000"));
        bodies();
    }
    // The hub with its featured prizes come (none): the pages can be built.
    void openHunt() {
        openHub();
        // An empty prize list for shop 9 is enough to end the wait.
        reply(_MSG_EXCHANGESHOP, BodyBuilder().u8(10).u8(9).u8(0));
    }
    // The hunt's exchange page: its goods list, and a good's card by its place in the list.
    static constexpr const char* kHuntGoods = "11002-1-1000-1-10";
    // Cards stand two to a row and both numbers count from 1. Cards 1 and 2 give row (1+1)/2 = 1
    // and (2+1)/2 = 1, card 3 gives row 2, so its path ends in -2-3.
    static std::string huntCard(int i) { return std::string(kHuntGoods) + "-" + std::to_string((i + 1) / 2) + "-" + std::to_string(i); }
};

TEST_F(ExchangeShop, PartsMergeInArrivalOrderAndOnlyTheEndRoutesThem) {
    openHunt();
    // Each good is its type, the item it costs, its place and the amount. Goods 1 and 4 cost item
    // 7 and go to the gold tab, the other four to the item tab.
    reply(_MSG_EXCHANGESHOP, exchangePart(2, 6, {{1, 7, 0, 5}, {2, 3900000001, 1, 2}, {3, 3900000001, 2, 2}}));
    reply(_MSG_EXCHANGESHOP, exchangePart(2, 6, {{4, 7, 3, 9}, {5, 3900000002, 4, 1}}));
    EXPECT_EQ(tabGoods(false) + tabGoods(true), 0u) << "parts alone route nothing";
    // The end may carry goods of its own. The amount becomes the merged total, 3 + 2 + 1 = 6, not
    // the end's 1.
    reply(_MSG_EXCHANGESHOP, exchangePart(4, 6, {{6, 3900000002, 5, 1}}));
    EXPECT_EQ(WingsShop::getInfo()->ucAmount, 6u);
    EXPECT_EQ(heldTypes(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(tabGoods(false), 4u) << "paid with items";
    EXPECT_EQ(tabGoods(true), 2u) << "paid in gold (cost item 7)";
    page("11002-1", 1);
    ASSERT_TRUE(node(kHuntGoods));
    EXPECT_FALSE(node(huntCard(1))) << "a list of shop 6 never reaches the hunt";
}

TEST_F(ExchangeShop, AnEndOfNoGoodsGivesACountOfNone) {
    reply(_MSG_EXCHANGESHOP, exchangePart(4, 6, {}));
    EXPECT_EQ(WingsShop::getInfo()->ucAmount, 0u);
    EXPECT_EQ(tabGoods(false) + tabGoods(true), 0u);
}

TEST_F(ExchangeShop, TheHuntsListReachesOnlyTheHuntAndALaterListStartsAfresh) {
    item(3901000021, "Lamp");
    item(3900000001, "Feather");
    openHunt();
    reply(_MSG_EXCHANGESHOP, exchangePart(2, 9, {{11, 3901000021, 0, 3}}));
    reply(_MSG_EXCHANGESHOP, exchangePart(4, 9, {{12, 3901000021, 1, 4}}));
    EXPECT_EQ(tabGoods(false) + tabGoods(true), 0u) << "the wing shop's tabs never take shop 9";
    // Keeps hold of the record the hunt was given, to see that the next list fills a new one and
    // leaves this one alone.
    const std::shared_ptr<MSG_Info1> hunts = WingsShop::getInfo();

    reply(_MSG_EXCHANGESHOP, exchangePart(2, 6, {{1, 3900000001, 0, 1}}));
    reply(_MSG_EXCHANGESHOP, exchangePart(4, 6, {{2, 7, 1, 1}}));
    EXPECT_EQ(heldTypes(), (std::vector<uint32_t>{1, 2})) << "the wing shop's list is its own";
    EXPECT_EQ(WingsShop::getInfo()->nType, 6u);
    ASSERT_NE(WingsShop::getInfo(), hunts);
    EXPECT_EQ(hunts->ucAmount, 2u) << "the record handed to the hunt stays the hunt's";
    EXPECT_EQ(hunts->setExchangeGood.size(), 2u);
    EXPECT_EQ(hunts->nType, 9u);
    // The hunt's exchange page shows the hunt's list: good 11 (place 0) as the partner's cost
    // line, good 12 as the one card.
    page("11002-1", 1);
    EXPECT_EQ(text("11002-1-1000-1-3-5000"), "Lamp x 3");
    EXPECT_TRUE(node(huntCard(1)));
    EXPECT_FALSE(node(huntCard(2)));
}

TEST_F(ExchangeShop, AGoldPurchaseRedrawsTheMallsGoldAndTheHuntsLamps) {
    item(3901000021, "Lamp");
    bagItems(3901000021, 6);
    openHunt();
    reply(_MSG_EXCHANGESHOP, exchangePart(4, 9, {{11, 3901000021, 1, 3}}));
    page("11002-1", 1);
    EXPECT_EQ(text("11002-1-1000-1-22"), "6");
    run([] { allshop_activity(); });
    // Changes the number without a redraw, so the 777 on screen below must come from the reply.
    hero().heroInfo().dwEMoney = 777;
    bagItems(3901000021, 9);  // nine more
    EXPECT_EQ(text("11002-1-1000-1-22"), "6") << "not drawn again by itself";
    // The reply carries nothing but its sub-action, so the new values are read from the hero and
    // the bag: 777, and 6 + 9 = 15 lamps.
    reply(_MSG_EXCHANGESHOP, BodyBuilder().u8(6));
    EXPECT_EQ(text("12014-1-1-1-6"), "777");
    EXPECT_EQ(text("11002-1-1000-1-22"), "15") << "the hunt's exchange page counts its lamps again";
}

TEST_F(ExchangeShop, PrizeListsGoToTheHuntsReaderWhichHandsThemOn) {
    loadModules({"knock"});
    run([] { knock_Click(); });
    // Stops at the hub instead of calling openHunt, which would already send the list of shop 9
    // that the loop is to test.
    openHub();
    // Shop 9 is the hunt's featured prizes (the hub's hunt page waits for them), 20 the vases'
    // prizes; the boats' module (10) is not loaded here and 33 is no one's.
    struct Case {
        uint32_t shop;
        bool huntPage, vasePages;  // shown after the list
    };
    // The pages stay once shown, so the order counts: the row of shop 20 still expects the hunt
    // page that shop 9 brought.
    const Case cases[] = {{10, false, false}, {33, false, false}, {9, true, false}, {20, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shop);
        reply(_MSG_EXCHANGESHOP, BodyBuilder().u8(10).u8(c.shop).u8(1).u32(3900000001).u32(0).u16(5).u32(0).u32(0).u32(1));
        EXPECT_EQ(node("11002-1-500-1") != nullptr, c.huntPage) << "the hub's hunt page";
        EXPECT_EQ(node("9005-10028-1-1") != nullptr, c.vasePages) << "the vase board's prize pages";
    }
}

TEST_F(ExchangeShop, CutPartsAreDroppedWholeAndOtherSubActionsIgnored) {
    reply(_MSG_EXCHANGESHOP, exchangePart(2, 6, {{1, 7, 0, 5}}));
    BodyBuilder cut;
    // Good 2 is whole, but good 3 lacks its two 16-bit fields. Kept in part, the reply would make
    // the held types {1, 2}, and as an end it would also route good 1 to the gold tab.
    cut.u8(4).u32(6).str("Shop").u8(2).u32(2).u32(7).u16(0).u16(1).u32(3).u32(7);  // the second good stops short
    reply(_MSG_EXCHANGESHOP, cut);
    EXPECT_EQ(heldTypes(), std::vector<uint32_t>{1}) << "checked at once after the cut reply";
    EXPECT_EQ(tabGoods(true), 0u);
    reply(_MSG_EXCHANGESHOP, BodyBuilder().u8(4).u32(6));  // no name and no count
    // Sub-action 8 is one of the requests below; as a reply it changes nothing.
    reply(_MSG_EXCHANGESHOP, BodyBuilder().u8(8).u8(9));
    reply(_MSG_EXCHANGESHOP, BodyBuilder());
    EXPECT_EQ(heldTypes(), std::vector<uint32_t>{1});
    EXPECT_FALSE(indicatorShown());
}

TEST_F(ExchangeShop, EveryRequestLayoutByteByByte) {
    using B = std::vector<uint8_t>;
    // Numbers go low byte first: 258 is 2, 1, 0, 0. The shop takes four bytes in sub-actions 2, 3
    // and 5 but one byte in 8 and 10. The 1, 0 after the good in 3 and 5 is a 16-bit 1.
    const std::pair<std::function<void()>, B> cases[] = {
        {[] { sendExchangeShopList(6); }, B{2, 6, 0, 0, 0}},
        {[] { sendExchangeShopList(9); }, B{2, 9, 0, 0, 0}},
        {[] { sendExchangeShopBuy(6, 1999000010); }, B{3, 6, 0, 0, 0, 0xCA, 0x51, 0x26, 0x77, 1, 0}},
        {[] { sendExchangeShopBuyEmoney(6, 1999000010); }, B{5, 6, 0, 0, 0, 0xCA, 0x51, 0x26, 0x77, 1, 0}},
        {[] { sendExchangeShopBuy(9, 258); }, B{3, 9, 0, 0, 0, 2, 1, 0, 0, 1, 0}},
        {[] { sendMallExchange(258, 7); }, B{3, 6, 0, 0, 0, 2, 1, 0, 0, 1, 0, 7, 0, 0, 0}},
        {[] { sendMallBuyEmoney(3410000001u); }, B{5, 6, 0, 0, 0, 0x81, 0x78, 0x40, 0xCB, 1, 0, 0, 0, 0, 0}},
        {[] { sendExchangeShopBuyItems(9, 258); }, B{8, 9, 2, 1, 0, 0}},
        {[] { sendExchangeShopBuyItems(10, 258); }, B{8, 10, 2, 1, 0, 0}},
        {[] { sendExchangeShopBuyItems(20, 258, 3, false); }, B{8, 20, 2, 1, 0, 0, 3}},
        {[] { sendExchangeShopShowMore(9); }, B{10, 9}},
        {[] { sendExchangeShopShowMore(10); }, B{10, 10}},
        {[] { sendExchangeShopShowMore(20, false); }, B{10, 20}},
    };
    for (const auto& [send, body] : cases) {
        run(send);
        const auto& sent = host.senderState().sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].type, 1615u);
        EXPECT_EQ(sent[0].body, body);
        // Reads as (neither 8 nor 10) ? true : shop is not 20. In 8 and 10 the second byte is the
        // whole shop number, so {10, 20} gives false and {10, 9} true.
        const bool busy = body[0] != 8 && body[0] != 10 ? true : body[1] != 20;
        EXPECT_EQ(indicatorShown(), busy) << "every sender but the vase knocking waits";
        // Empties the list of sent messages; otherwise the next case would find two where it
        // expects one.
        bodies();
    }
}

}  // namespace
