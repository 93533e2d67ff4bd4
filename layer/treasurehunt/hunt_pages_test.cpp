// The hunt history and ticker, the hunt bag, the exchange page, the lamp gift bags and the honour
// hunt's entries.
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "layer/treasurehunt/hunt_fixture.h"

namespace {

// Plays the server's side of the hunt's pages: the helpers build reply bodies field by field, and
// the tests feed them in, press nodes by tag path, then check the requests sent, the texts shown
// and the lists the modules hold. Field widths and order in the helpers must match what the
// modules read, since a body that ends early is itself a tested case. Texts that no test sets read
// as their own key, which is why many expectations are plain "str..." names.
class HuntPages : public HuntTest {
protected:
    void SetUp() override {
        HuntTest::SetUp();
        // Set after the base set-up, which prepares the host; the two places take the finder and
        // the item, so a find of ("A", "a") reads "A found a" in both the history and the ticker.
        host.text().set("str30179", "%s found %s");
    }
    // Reply 19 or 20: the finds of a part.
    static BodyBuilder news(uint32_t sub, const std::vector<std::pair<std::string, std::string>>& finds) {
        // An empty list still writes its count of 0, and that is the part that closes a history.
        BodyBuilder b;
        b.u16(sub).u16(static_cast<uint32_t>(finds.size()));
        for (const auto& [who, what] : finds) b.str(who).str(what);
        return b;
    }
    std::vector<std::string> lines(const std::string& path) {
        auto list = ZUTypeCast::as<ZUListBox>(node(path));
        std::vector<std::string> out;
        // A path that leads to no list also gives an empty result, so comparing with Texts{} does
        // not tell an empty list from an absent one.
        if (!list) return out;
        for (int i = 0; i < list->itemCount(); ++i)
            if (auto box = ZUTypeCast::as<ZUTextBox>(list->getItemAtIndex(i))) out.push_back(box->getText());
        return out;
    }
    static constexpr const char* kTicker = "11002-1-500-1-350";

    // One hunt-bag item record: id, type, amount and place.
    static void itemRecord(BodyBuilder& b, uint32_t id, uint32_t type, uint32_t amount, uint32_t place) {
        // A full record is 41 bytes; the fields beyond the four parameters are fixed filler, but
        // they must stay, as the next record in the same push starts right after them.
        b.u32(id).u32(type).u32(1).u16(amount).u8(0).u16(place).u32(0).u16(0).u8(0).u32(0).u32(0).u32(0).u32(0).u8(0);
    }
    void addItems(const std::vector<std::array<uint32_t, 4>>& items) {
        BodyBuilder b;
        // Sub-number 1 adds items. The count is a single byte, so one push can carry at most 255
        // records.
        b.u16(1).u8(static_cast<uint32_t>(items.size()));
        for (const auto& i : items) itemRecord(b, i[0], i[1], i[2], i[3]);
        reply(_MSG_CHIBI_ITEMINFO, b);
    }
    TreasureHunt3Module& bag() { return *layerModule<TreasureHunt3Module>(); }
    TreasureHunt2Module& exchange() { return *layerModule<TreasureHunt2Module>(); }

    // The hunt's shop list: goods of (type, cost item, position, cost).
    void shopList(const std::vector<std::array<uint32_t, 4>>& goods) {
        BodyBuilder b;
        // The 9 is the shop's id and comes back in the exchange requests as "u32:9". Goods are
        // written in the order given, and that order, not the position field, decides which card a
        // good lands on in the tests below.
        b.u8(4).u32(9).str("Hunt").u8(static_cast<uint32_t>(goods.size()));
        for (const auto& g : goods) b.u32(g[0]).u32(g[1]).u16(g[2]).u16(g[3]);
        reply(_MSG_EXCHANGESHOP, b);
    }
};

TEST_F(HuntPages, HistoryOfThreeAndTwoShowsOneBoxLastReceivedFirst) {
    open();
    press("11002-1-500-1-80");
    EXPECT_EQ(takeSentNumbers(), Texts{"1182 u16:19"});
    EXPECT_TRUE(indicatorShown());
    // The wait indicator goes with the first part that arrives, while the box has to wait for the
    // empty closing part.
    reply(_MSG_COPYAWARD, news(19, {{"A", "a"}, {"B", "b"}, {"C", "c"}}));
    EXPECT_FALSE(indicatorShown());
    reply(_MSG_COPYAWARD, news(19, {{"D", "d"}, {"E", "e"}}));
    EXPECT_FALSE(node("11002-555")) << "shown only on the closing part";
    reply(_MSG_COPYAWARD, news(19, {}));
    ASSERT_TRUE(node("11002-555"));
    EXPECT_EQ(lines("11002-555-1-2"), (Texts{"E found e", "D found d", "C found c", "B found b", "A found a"}));

    NodePtr box = node("11002-555");
    press("11002-1-500-1-80");
    EXPECT_EQ(takeSentNumbers(), Texts{"1182 u16:19"}) << "asked again";
    // The box from the first round is still open here. After a sixth find the line count is still
    // 5; the check looks at the number of lines and not at which finds they show.
    reply(_MSG_COPYAWARD, news(19, {{"F", "f"}}));
    reply(_MSG_COPYAWARD, news(19, {}));
    EXPECT_EQ(node("11002-555"), box) << "no second box";
    EXPECT_EQ(lines("11002-555-1-2").size(), 5u);
}

TEST_F(HuntPages, HistoryWhoseFirstPartIsEmptyShowsNothingAndCutPartsAreDropped) {
    open();
    press("11002-1-500-1-80");
    reply(_MSG_COPYAWARD, news(19, {}));
    EXPECT_FALSE(node("11002-555"));
    // The item name announces 5 bytes and one follows, so the body ends inside the name and even
    // the bytes read so far yield no entry. The next body ends before the item name begins, and
    // that find is kept.
    reply(_MSG_COPYAWARD, BodyBuilder().u16(19).u16(2).str("A").u16(5).u8('b'));
    EXPECT_TRUE(hunt().m_worldInfo.empty()) << "a part cut inside a name is dropped";
    reply(_MSG_COPYAWARD, BodyBuilder().u16(19).u16(1).str("A"));
    ASSERT_EQ(hunt().m_worldInfo.size(), 1u) << "an absent item name reads as empty";
    EXPECT_EQ(hunt().m_worldInfo[0].szItemName, "");
}

TEST_F(HuntPages, TickerShowsTwoAtOnceThenOneEveryTwoSecondsThenEmpties) {
    open();
    reply(_MSG_COPYAWARD, news(20, {{"A", "a"}, {"B", "b"}, {"C", "c"}}));
    EXPECT_EQ(lines(kTicker), (Texts{"A found a", "B found b"}));
    // Stops just short of the two-second step, so the next 0.1 proves that C comes at 2.0 seconds
    // and not earlier.
    tick(1.9);
    EXPECT_EQ(lines(kTicker).size(), 2u);
    tick(0.1);
    EXPECT_EQ(lines(kTicker), (Texts{"A found a", "B found b", "C found c"}));
    auto list = ZUTypeCast::as<ZUListBox>(node(kTicker));
    ASSERT_TRUE(list);
    // Three lines with the last two in view leave one line scrolled out above, which is the offset
    // of 14 in design units.
    EXPECT_DOUBLE_EQ(list->getOffset().y, AUTO_H(14)) << "scrolled to its last two lines";
    tick(2);
    EXPECT_EQ(lines(kTicker), Texts{}) << "empty two seconds after the last";
    tick(10);
    EXPECT_EQ(lines(kTicker), Texts{});
}

TEST_F(HuntPages, TheTickersTimerGoesWithTheHub) {
    open();
    // Counted with the hub already open, so the hub's own entries are in the baseline and the
    // difference of 1 is the ticker's timer.
    const size_t idle = host.scheduler().entryCount();
    // Four finds are needed to have some waiting: A and B show at once, C and D keep the timer
    // running.
    reply(_MSG_COPYAWARD, news(20, {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}}));
    ASSERT_EQ(host.scheduler().entryCount(), idle + 1);
    close();
    EXPECT_EQ(host.scheduler().entryCount(), idle);
    open();
    // At one find every two seconds, leftovers C and D would appear at 2 and 4 seconds and the
    // list would empty at 6, so 5 seconds is a moment at which they would be seen.
    tick(5);
    EXPECT_EQ(lines(kTicker), Texts{}) << "the closed window's finds do not come back";
}

TEST_F(HuntPages, TickerTakesAtMostTwentyFiveWaiting) {
    open();
    std::vector<std::pair<std::string, std::string>> twenty;
    for (int i = 0; i < 22; ++i) twenty.push_back({"P" + std::to_string(i), "x"});
    reply(_MSG_COPYAWARD, news(20, twenty));  // two show, twenty wait
    ASSERT_EQ(hunt().m_scrollInfo.size(), 20u);
    // No time passes in this test, so nothing leaves the queue between parts. The limit is checked
    // against the whole part: 20 + 6 = 26 is over 25 and none of the six enter, while 20 + 5 = 25
    // just fits.
    reply(_MSG_COPYAWARD, news(20, {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}, {"6", ""}}));
    EXPECT_EQ(hunt().m_scrollInfo.size(), 20u) << "a part of 6 is dropped whole";
    reply(_MSG_COPYAWARD, news(20, {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}}));
    EXPECT_EQ(hunt().m_scrollInfo.size(), 25u) << "a part of 5 is taken";
    close();
    EXPECT_TRUE(hunt().m_scrollInfo.empty()) << "the close empties the queue";
}

TEST_F(HuntPages, BagListFollowsThePushes) {
    // Id 11 comes twice in one push. The second record replaces the amount rather than adding to
    // it, so the lamps count 6 and not 10, and its place 705 is ignored in favour of the first,
    // 700.
    addItems({{11, 3901000021, 4, 700}, {12, prizeType(2), 1, 701}, {11, 3901000021, 6, 705}});
    ASSERT_EQ(bag().m_treasureHuntBagInfo.size(), 2u) << "one entry per item id";
    EXPECT_EQ(bag().m_treasureHuntBagInfo[0].itemInfo.usAmount, 6) << "the last amount received";
    EXPECT_EQ(bag().m_treasureHuntBagInfo[0].itemInfo.usPlace, 700) << "its place stays";
    EXPECT_EQ(TreasureHunt3::getNumberBULB(), 6u);

    // Sub-number 20 moves the item with the given id to a new place, and 19 removes the item with
    // the given id. An id the bag does not hold, 99 below, leaves the list as it was.
    reply(_MSG_CHIBI_ITEMINFO, BodyBuilder().u16(20).u32(12).u16(710));
    EXPECT_EQ(bag().m_treasureHuntBagInfo[1].itemInfo.usPlace, 710);
    reply(_MSG_CHIBI_ITEMINFO, BodyBuilder().u16(19).u32(11));
    EXPECT_EQ(bag().m_treasureHuntBagInfo.size(), 1u);
    EXPECT_EQ(TreasureHunt3::getNumberBULB(), 0u) << "a lamp drop lowers the lamps";
    reply(_MSG_CHIBI_ITEMINFO, BodyBuilder().u16(19).u32(99));
    EXPECT_EQ(bag().m_treasureHuntBagInfo.size(), 1u);

    TreasureHunt3::clearDate();
    close();
    EXPECT_EQ(bag().m_treasureHuntBagInfo.size(), 1u) << "neither the clean-up hook nor a close empties it";
    // Puts a lamp stack beside item 12 again, so that the emptying push, sub-number 21, has both
    // an entry and a lamp count to bring to zero.
    addItems({{13, 3901000021, 2, 702}});
    reply(_MSG_CHIBI_ITEMINFO, BodyBuilder().u16(21));
    EXPECT_TRUE(bag().m_treasureHuntBagInfo.empty());
    EXPECT_EQ(TreasureHunt3::getNumberBULB(), 0u);
}

// Items found by id after a drop from the front of the bag and after the bag was emptied, and the
// lamps counted as amounts change.
TEST_F(HuntPages, BagItemsAreFoundByIdWhereTheyStandAfterDrops) {
    addItems({{11, 3901000021, 4, 700}, {12, prizeType(2), 1, 701}, {13, 3901000021, 2, 702}});
    EXPECT_EQ(TreasureHunt3::getNumberBULB(), 6u);
    // With 11 gone, 12 and 13 stand at indexes 0 and 1. The move of 13 must land on index 1, which
    // fails if an index remembered from before the drop is used. The lamps go from 4 + 2 to 2.
    reply(_MSG_CHIBI_ITEMINFO, BodyBuilder().u16(19).u32(11));
    reply(_MSG_CHIBI_ITEMINFO, BodyBuilder().u16(20).u32(13).u16(720));
    ASSERT_EQ(bag().m_treasureHuntBagInfo.size(), 2u);
    EXPECT_EQ(bag().m_treasureHuntBagInfo[1].itemInfo.id, 13u);
    EXPECT_EQ(bag().m_treasureHuntBagInfo[1].itemInfo.usPlace, 720);
    EXPECT_EQ(TreasureHunt3::getNumberBULB(), 2u);
    // Item 13 is updated in place from 2 to 9 and 14 is new, so the list grows by one and the
    // lamps are 9 + 1 = 10.
    addItems({{13, 3901000021, 9, 703}, {14, 3901000021, 1, 704}});
    EXPECT_EQ(bag().m_treasureHuntBagInfo.size(), 3u);
    EXPECT_EQ(bag().m_treasureHuntBagInfo[1].itemInfo.usAmount, 9);
    EXPECT_EQ(TreasureHunt3::getNumberBULB(), 10u);
    reply(_MSG_CHIBI_ITEMINFO, BodyBuilder().u16(21));
    // Id 13 was known before the bag was emptied; it must come in as a new entry, not as an update
    // of a remembered one.
    addItems({{13, 3901000021, 3, 705}});
    ASSERT_EQ(bag().m_treasureHuntBagInfo.size(), 1u) << "an emptied bag lists nothing of before";
    EXPECT_EQ(TreasureHunt3::getNumberBULB(), 3u);
}

TEST_F(HuntPages, BagReadsTheEmptyRecordAsFourBytesAndDropsACutPush) {
    BodyBuilder b;
    // The count of 3 includes the empty record. An id of 0 ends its record after those four bytes,
    // so item 22 starts right behind it; skipping a full record's length there would lose it.
    b.u16(1).u8(3);
    itemRecord(b, 21, prizeType(1), 1, 700);
    b.u32(0);
    itemRecord(b, 22, prizeType(2), 2, 701);
    reply(_MSG_CHIBI_ITEMINFO, b);
    ASSERT_EQ(bag().m_treasureHuntBagInfo.size(), 2u);
    EXPECT_EQ(bag().m_treasureHuntBagInfo[1].itemInfo.id, 22u);

    BodyBuilder cut;
    cut.u16(1).u8(2);
    // Item 23 is complete and still must not enter the bag, because the record after it is cut: a
    // push is applied whole or not at all.
    itemRecord(cut, 23, prizeType(3), 1, 702);
    cut.u32(24).u32(prizeType(4));
    reply(_MSG_CHIBI_ITEMINFO, cut);
    EXPECT_EQ(bag().m_treasureHuntBagInfo.size(), 2u) << "a cut push changes nothing";
    // The move names item 21 but ends before the new place, so the old place 700 has to stay.
    reply(_MSG_CHIBI_ITEMINFO, BodyBuilder().u16(20).u32(21));
    EXPECT_EQ(bag().m_treasureHuntBagInfo[0].itemInfo.usPlace, 700);
}

TEST_F(HuntPages, BagWindowShowsSlotsCountsAndTakesOut) {
    open();
    std::vector<std::array<uint32_t, 4>> items;
    // Ids run from 100 and types cycle through ten prizes. The second slot therefore holds id 101
    // of prizeType(2), which explains both the 502 icon and the "u32:101" in the take-out request
    // below.
    for (uint32_t n = 0; n < 32; ++n) items.push_back({100 + n, prizeType(1 + n % 10), 1, 700 + n});
    addItems(items);
    press("11002-1-500-1-55");
    EXPECT_EQ(stackTags(), (std::vector<int>{11002, 11005}));
    EXPECT_EQ(text("11005-2-17"), "str30141 32 / 32");
    EXPECT_EQ(text("11005-2-15"), "str30131");
    EXPECT_EQ(text("11005-2-16"), "str30132");
    auto slot = ZUTypeCast::as<ZUButton>(node("11005-2-3-2"));
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->getTitleImage(), RES("item/502.jpg"));

    press("11005-2-3-2");
    auto tip = ZUTypeCast::as<ItemTipWindow>(node("888888"));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getItemType(), prizeType(2));
    EXPECT_EQ(text("888888-0"), "str30139") << "the take-out button";
    tip->returnWith(0);
    EXPECT_EQ(takeSentNumbers(), Texts{"1009 u16:199 u32:101"});
    // Each of the take-out and the first button's request is answered before the next press. The
    // buttons 15 and 16 send sub-numbers 200 and 198 without an item id.
    reply(_MSG_CHIBI_ITEMINFO, BodyBuilder().u16(199));
    press("11005-2-15");
    reply(_MSG_CHIBI_ITEMINFO, BodyBuilder().u16(199));
    press("11005-2-16");
    EXPECT_EQ(takeSentNumbers(), (Texts{"1009 u16:200", "1009 u16:198"}));
    // Emptying the bag and redrawing its window are separate: 21 changes the list, and the count
    // on screen follows when the answer 198 arrives.
    reply(_MSG_CHIBI_ITEMINFO, BodyBuilder().u16(21));
    EXPECT_EQ(text("11005-2-17"), "str30141 32 / 32") << "a clear redraws nothing";
    reply(_MSG_CHIBI_ITEMINFO, BodyBuilder().u16(198));
    EXPECT_EQ(text("11005-2-17"), "str30141 0 / 32");
}

TEST_F(HuntPages, WarriorSoulPacksStayWhileTheFeatureIsLocked) {
    item(3461000261, "Soul pack", 700);
    addItems({{31, 3461000261, 1, 700}, {32, prizeType(1), 1, 704}});
    open();
    press("11002-1-500-1-55");
    press("11005-2-3-5");
    // The last slot pressed is the one that counts, so the take-out below concerns item 31, the
    // soul pack.
    press("11005-2-3-1");
    ASSERT_TRUE(ZUTypeCast::as<ItemTipWindow>(node("888888")));
    ZUTypeCast::as<ItemTipWindow>(node("888888"))->returnWith(0);
    EXPECT_EQ(takeMessages(), Texts{"str30143"});
    EXPECT_EQ(takeSentNumbers(), Texts{});
    EXPECT_EQ(bag().m_curClick, 31u) << "the selection stays";
    // The refused take-out left the tip open and item 31 selected, so after the unlock the same
    // button sends the request without the slot being pressed again.
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_TYPE4, true);
    ASSERT_TRUE(ZUTypeCast::as<ItemTipWindow>(node("888888")));
    ZUTypeCast::as<ItemTipWindow>(node("888888"))->returnWith(0);
    EXPECT_EQ(takeSentNumbers(), Texts{"1009 u16:199 u32:31"});
}

TEST_F(HuntPages, CloseShowsTheBagNoticeOnlyWithANonEmptyBag) {
    // The item arrives before the hub opens and the bag window is never shown; the notice on
    // closing depends on the list the module holds.
    addItems({{41, prizeType(1), 1, 700}});
    open();
    close();
    EXPECT_EQ(takeMessages(), Texts{"str9290"});
}

TEST_F(HuntPages, LampsOfBothBagsCountOnThePagesButGoodsCountTheBagAlone) {
    host.text().set("str30146", "Short of %s");
    // 6 lamps in the player's bag and 4 in the hunt bag: the page shows 6 + 4 = 10, but a good
    // costing 10 is measured against the 6 alone and refused. The second good costs 1 and goes
    // through to the confirmation.
    bagItems(3901000021, 6);
    addItems({{51, 3901000021, 4, 700}});
    open();
    shopList({{prizeType(3), 3901000021, 1, 10}, {prizeType(4), 3901000021, 2, 1}, {prizeType(5), 3901000021, 3, 1},
              {prizeType(6), 3901000021, 4, 1}, {prizeType(7), 3901000021, 5, 1}});
    page("11002-1", 1);
    EXPECT_EQ(text("11002-1-1000-1-22"), "10");
    // Cards are tagged by row and then by running number, two to a row, so five goods fill rows 1
    // to 3 and there is no row 4.
    for (const char* card : {"1-1", "2-3", "3-5"}) EXPECT_TRUE(node(std::string("11002-1-1000-1-10-") + card)) << card;
    for (const char* card : {"1-2", "2-4"}) EXPECT_TRUE(node(std::string("11002-1-1000-1-10-") + card)) << card;
    EXPECT_FALSE(node("11002-1-1000-1-10-4"));
    press("11002-1-1000-1-10-1-1-1");
    EXPECT_EQ(takeMessages(), Texts{"Short of Lamp"}) << "6 in the bag is short of 10";
    press("11002-1-1000-1-10-1-2-2");
    EXPECT_EQ(confirmation(), "str30145");
    press("888889-1");
    EXPECT_EQ(takeSentNumbers(), Texts{"1615 u8:3 u32:9 u32:3902000004 u16:1"});
}

TEST_F(HuntPages, PartnerGoodLeavesTheListAndThePartnerExchangeAsksEight) {
    bagItems(3901000021, 40);
    open();
    // The entry of type 1001301 at position 0 is taken out of the goods as the partner, and its
    // cost of 30 becomes the "Lamp x 30" text. The four left close up, so prizeType(5), fourth in
    // this push, is card 3, and prizeType(6) is card 4.
    shopList({{prizeType(3), 3901000021, 1, 1}, {prizeType(4), 3901000021, 2, 1}, {1001301, 3901000021, 0, 30},
              {prizeType(5), 3901000021, 3, 1}, {prizeType(6), 3901000021, 0, 1}});
    page("11002-1", 1);
    EXPECT_EQ(exchange().m_RoleShopInfo.size(), 1u);
    EXPECT_EQ(exchange().m_ShopInfo->setExchangeGood.size(), 4u);
    EXPECT_EQ(WingsShop::getInfo()->ucAmount, 4u) << "the shops' record loses the entry too";
    EXPECT_TRUE(node("11002-1-1000-1-10-2-4")) << "a second position 0 stays a good";
    EXPECT_EQ(text("11002-1-1000-1-3-5000"), "Lamp x 30");

    press("11002-1-1000-1-10-2-3-3");
    press("888889-1");
    EXPECT_EQ(takeSentNumbers(), Texts{"1615 u8:3 u32:9 u32:3902000005 u16:1"}) << "card 3 is the list's fourth";
    reply(_MSG_EXCHANGESHOP, BodyBuilder().u8(8));

    // Record 2 is the featured partner (8 lamps): its exchange asks 8 for the first partner.
    layerModule<TreasureHuntModule>()->m_roleInfo.push_back(stPartnerInfo{});
    layerModule<TreasureHuntModule>()->m_roleInfo.back().idPartnerType = 777;
    press("11002-1-1000-1-4-28");
    press("888889-1");
    EXPECT_EQ(takeSentNumbers(), Texts{"1615 u8:8 u8:9 u32:777"});
    reply(_MSG_EXCHANGESHOP, BodyBuilder().u8(8));
    layerModule<TreasureHuntModule>()->m_roleInfo.clear();
    press("11002-1-1000-1-4-28");
    press("888889-1");
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "no partner record, nothing sent";
}

TEST_F(HuntPages, PrizeItemExchangeAndShortLamps) {
    open();
    page("11002-1", 1);
    press("11002-1-1000-1-3-26");
    EXPECT_EQ(takeMessages(), Texts{"strdov00019"}) << "no lamps: the greyed button explains";
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("11002-1-1000-1-3-26")));
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("11002-1-1000-1-3-26"))->getButtonType(), 3);
    bagItems(3901000021, 5);
    // Leaving the page and coming back makes it read the lamps again, so the button turns from
    // type 3, greyed, to type 1.
    page("11002-1", 0);
    page("11002-1", 1);
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("11002-1-1000-1-3-26")));
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("11002-1-1000-1-3-26"))->getButtonType(), 1);
    EXPECT_TRUE(node("11002-1-1000-1-3-27")) << "record 1 is an item";
    press("11002-1-1000-1-3-26");
    EXPECT_EQ(text("788889-1"), "str2009") << "the exchange button";
    press("788889-1");
    EXPECT_EQ(sentNumbers(), Texts{"1615 u8:8 u8:9 u32:3902000001"});
    EXPECT_FALSE(node("788889"));
    press("11002-1-1000-1-3-26");
    press("788889-0");
    EXPECT_FALSE(node("788889")) << "its other button takes it away too";
    EXPECT_EQ(takeSentNumbers(), Texts{});
}

TEST_F(HuntPages, PeriodLineAndTheGoodsTip) {
    run([] { TreasureHunt::sendHuntWndReq(); });
    reply(_MSG_COPYAWARD, huntRecord(17, ring()));
    // The dates are written as yyyymmdd and shown as month and day without the year or leading
    // zeros: 20270307 gives 3 and 7, 20270313 gives 3 and 13, with strdov00010 between month and
    // day and strdov00011 between the two dates.
    reply(_MSG_EXCHANGESHOP, showMore(9, {{prizeType(1), 3901000021, 5, 20270307, 20270313, 0, 0}}));
    ItemInfoRecord r;
    r.id = prizeType(2);
    r.name = "Charm";
    r.icon = 502;
    r.description = "Shiny";
    r.price = 10;
    r.effect_type_1 = 4571;
    r.effect_param_1 = 5;
    r.effect_type_2 = 4581;
    r.effect_param_2 = 7;
    TableParser::getSingleton()->items().set(r);
    // Effect type 4571 takes its word from str9175 and 4581 from str9178, each followed by its
    // parameter, which gives "Hit +5" and "Dodge +7" ahead of the description in the tip.
    host.text().set("str9175", "Hit");
    host.text().set("str9178", "Dodge");
    shopList({{prizeType(2), 3901000021, 1, 1}});
    page("11002-1", 1);
    EXPECT_EQ(text("11002-1-1000-1-3-33"), "3strdov000107strdov000113strdov0001013");
    // The card holds its card-sized button and, over it, the icon button, both tagged 1.
    ASSERT_TRUE(node("11002-1-1000-1-10-1-1"));
    // A tag path ends at one of the two buttons, so the icon button is picked by its index among
    // the children. It opens the tip, where the card's own button goes straight to the exchange.
    const std::vector<NodePtr> buttons = node("11002-1-1000-1-10-1-1")->getChildrenByTag(1);
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(buttons[1]));
    run([&] { ZUTypeCast::as<ZUButton>(buttons[1])->click(); });
    auto tip = ZUTypeCast::as<ItemTipWindow>(node("888888"));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getText(), "*5Hit +5*5Dodge +7_*0Shiny_ _str81212");
    run([&] { tip->returnWith(0); });
    EXPECT_FALSE(node("888888")) << "its exchange button takes the tip away";
    EXPECT_EQ(takeMessages(), Texts{"str30146"}) << "and tries the exchange: no lamps";
}

TEST_F(HuntPages, LampGiftBagRowTwoBuysItsBagAndASecondPressOpensNothing) {
    open();
    press("11002-1-500-1-3-27");
    ASSERT_EQ(stackTags(), (std::vector<int>{11002, 14033}));
    // The last tag is 6 plus the row number, so the press on 8 below is row 2's button.
    for (const char* row : {"14033-190-192-1-7", "14033-190-192-2-8", "14033-190-192-3-9"})
        EXPECT_EQ(text(row), "str0235") << row << ": the buy button";
    press("11002-1-500-1-3-27");
    EXPECT_EQ(stackTags(), (std::vector<int>{11002, 14033}));
    press("14033-190-192-2-8");
    EXPECT_EQ(takeSentNumbers(), Texts{"1033 u16:1 u16:2 u32:3461311115 u32:1"});
    EXPECT_EQ(stackTags(), (std::vector<int>{11002, 14033})) << "the window stays";
}

TEST_F(HuntPages, HonourHuntEntriesChangeNoTitle) {
    // Called once before the hub exists, to show that the entry copes with no window, and again
    // further down with the hub open, where the title must read the same before and after.
    call("TreasureHunt4_resh_btn");
    open();
    reply(_MSG_COPYAWARD, BodyBuilder().u16(26).u8(2));
    const std::string before = text("11002-1-500-1-15");
    call("TreasureHunt4_resh_btn");
    EXPECT_EQ(text("11002-1-500-1-15"), before);
    TreasureHunt4::setRechargeInfo();
    EXPECT_EQ(layerModule<TreasureHunt4Module>()->m_RechargeCost, 0u);
}

}  // namespace
