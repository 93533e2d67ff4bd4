/*
 * Drives the mall and its daily exchange against a test host. A test fills item and goods rows,
 * opens the window by one of its entries, chooses a tab, and then plays the server by handing in
 * reply bodies made with BodyBuilder. Results are read from three places: nodes found by tag path,
 * the module's own list, and the messages sent. A string with no text set shows its own key, so
 * captions are compared as keys and a test sets a format just where it needs one. `sentNumbers`
 * gives what was sent since its last call, so a bare call drops earlier requests before the step
 * under test.
 */
#include <algorithm>
#include "layer/shop/shop_fixture.h"

namespace {

AllShop& mall() { return *layerModule<AllShop>(); }

// Good numbers start at 1 and run on across box pages, so the page number comes from the good:
// good 8 gives (8-1)/8+1 = 1 and good 9 gives 2, hence "12014-1-0-1-2-2-9" on page 0.
std::string cell(int page, int i) {
    return "12014-1-" + std::to_string(page) + "-1-2-" + std::to_string((i - 1) / 8 + 1) + "-" + std::to_string(i);
}

struct Offer {
    uint32_t type, oldPrice, price, level, day, state, vip;
};

// Writes a special-offer reply. The order and widths of the fields are the wire layout, so they
// must change together with the reader. The name is made as "O" plus the item type, which lets a
// test tell the offer's own name from the item table's. The count is one byte, taken from the
// list's size.
BodyBuilder offers(uint32_t sub, const std::vector<Offer>& list) {
    BodyBuilder b;
    b.u8(sub).u8(static_cast<uint32_t>(list.size()));
    for (const Offer& o : list) b.u32(o.type).u32(o.oldPrice).u32(o.price).str("O" + std::to_string(o.type)).u32(o.level).u8(o.day).u8(o.state).u8(o.vip);
    return b;
}

struct Exchange {
    uint32_t type, cost, costNum, id;
};

// Writes an exchange reply: unlike the offers, a u32 of 6 and a string stand before the count. The
// u16 of 0 fills a field no test here looks at, but the fields after it would shift without it.
BodyBuilder exchanges(uint32_t sub, const std::vector<Exchange>& list) {
    BodyBuilder b;
    b.u8(sub).u32(6).str("Mall").u8(static_cast<uint32_t>(list.size()));
    for (const Exchange& e : list) b.u32(e.type).u32(e.cost).u16(0).u16(e.costNum).u32(e.id);
    return b;
}

class Mall : public ShopTest {
protected:
    // The text of the first label below a node (a card's title).
    std::string firstLabel(const std::string& path) {
        // A missing node and a node without a label both give an empty string, so a wrong path
        // fails the comparison instead of crashing. Direct children alone are searched, in child
        // order.
        if (auto n = node(path))
            for (const auto& c : n->getChildren())
                if (auto label = ZUTypeCast::castNodeToLabel(c)) return label->getString();
        return {};
    }
    // The item type of each good of the current list.
    std::vector<uint32_t> listTypes() {
        // The list may hold goods of different families at once, so each one is visited and its
        // item type taken from the member its own struct uses. The order is the drawing order.
        std::vector<uint32_t> out;
        for (const MallGood& g : mall().m_allshop_end)
            std::visit([&](const auto& good) {
                using Good = std::decay_t<decltype(good)>;
                if constexpr (std::is_same_v<Good, MallGoldGood>) out.push_back(good.id);
                else if constexpr (std::is_same_v<Good, stallshopthgoodsAttr>) out.push_back(good.idItemType);
                else out.push_back(good.idGoodType);
            }, g);
        return out;
    }
    // Presses a tab button, 50 to 53, on whichever page is current; a test that needs another page
    // sets `m_index` first.
    void tab(int button) { run([button] { mall().setonClickedMultiPage(button); }); }
};

TEST_F(Mall, OpensOnTheGoldGoodsOfGoodsTypeElevenInKeyOrderWithoutARequest) {
    item(100000105, "Sword");
    // As a signed 32-bit number this id reads 3410000001 - 4294967296 = -884967295, so the item is
    // found only if the value is taken back to unsigned.
    item(3410000001, "Big gift");  // an id above 2^31, given by the goods table as a negative number
    item(100000200, "Shield");
    goods(110001, 11, 3410000001);
    goods(110002, 12, 100000200);
    goods(110003, 11, 100000105);
    goods(110004, 11, 999);        // no such item
    goods(110047, 11, 100000200);  // past the scan
    run([] { allshop::showWnd(); });
    EXPECT_EQ(takeSentNumbers(), Texts{});
    // Of the five rows, 110002 has another goods type, 110004 names no item and 110047 lies
    // outside the scanned keys. Two remain, ordered by row key and not by item id.
    EXPECT_EQ(listTypes(), (std::vector<uint32_t>{3410000001u, 100000105}));
    EXPECT_TRUE(node(cell(0, 2) + "-402"));
    EXPECT_FALSE(node(cell(0, 3)));

    tab(51);
    EXPECT_EQ(listTypes(), std::vector<uint32_t>{100000200}) << "goods type 12 on tab 1";
    EXPECT_EQ(takeSentNumbers(), Texts{});
}

TEST_F(Mall, EachPagesTabsAndRechargeButtonCarryTheirCaptions) {
    struct Case {
        const char* path;
        const char* caption;
    };
    auto expectCaptions = [&](const std::string& frame, std::initializer_list<Case> cases) {
        for (const Case& c : cases) EXPECT_EQ(text(frame + "-" + c.path), c.caption) << frame << "-" << c.path;
        // The recharge button carries no tag of its own.
        NodePtr f = node(frame);
        // A missing frame ends the lambda here, before its children are read. The recharge button
        // is then found by kind and caption and must occur exactly once.
        ASSERT_TRUE(f) << frame;
        int recharge = 0;
        for (const NodePtr& c : f->getChildren()) recharge += c->kind() == NodeKind::Button && c->displayText() == "str21283";
        EXPECT_EQ(recharge, 1) << frame;
    };
    item(21, "Scroll");
    item(3900000001, "Token");
    for (const char* picture : {"2.5/mall/new01208.png", "2.5/mall/new01209.png", "2.5/mall/new01206.png", "2.5/mall/new01207.png"})
        host.resources().addVirtualFile(picture);
    run([] { allshop::showWnd(); });
    EXPECT_EQ(titlePicture(12014), "2.5/mall/new01208.png") << "the window's title";
    const char* const tabs[] = {"2.5/mall/new01209.png", "2.5/mall/new01206.png", "2.5/mall/new01207.png"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tabPicture("12014-1", i), tabs[i]) << "tab " << i;
    expectCaptions("12014-1-0-1", {{"50", "str21264"}, {"51", "str21265"}, {"52", "str21266"}});
    run([] {
        mall().m_index = 2;
        mall().setonClickedMultiPage(50);
    });
    sentNumbers();
    reply(_MSG_SUPERSHOP, exchanges(21, {{21, 3900000001, 4, 77}}));
    expectCaptions("12014-1-2-1", {{"50", "str21270"}, {"51", "str21265"}, {"52", "str21271"}});
    // All windows are closed first, so page 1 is reached through its own entry and not by a page
    // change in a window already open.
    run([] { removeAllWindwoController(); });
    run([] { allshop_activity(); });
    expectCaptions("12014-1-1-1", {{"8", "str21262"},
                                   {"50", "str21269"},
                                   {"51", "strke000085"},
                                   {"52", "str21267"},
                                   {"53", "str21268"}});
}

TEST_F(Mall, EightGoodsFillAPageAndTheNinthOpensTheNext) {
    // Nine goods are one more than a box page holds, the smallest number that needs a second page.
    for (uint32_t k = 0; k < 9; ++k) {
        item(100000100 + k, "I" + std::to_string(k));
        goods(110001 + k, 11, 100000100 + k);
    }
    run([] { allshop::showWnd(); });
    auto box = ZUTypeCast::castNodeToPageScrollBox(node("12014-1-0-1-2"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPageCount(), 2);
    ASSERT_TRUE(node(cell(0, 9)));
    ASSERT_TRUE(node(cell(0, 1)));
    // Cell positions count from their own page, not from the whole box: good 9 takes the first
    // place on page 2, so it has the same x and y as good 1. The scroll width then has to be two
    // page widths.
    EXPECT_EQ(node(cell(0, 9))->getPosition().x, node(cell(0, 1))->getPosition().x);
    EXPECT_EQ(node(cell(0, 9))->getPosition().y, node(cell(0, 1))->getPosition().y);
    EXPECT_EQ(box->getScrollContentSize().width, 2 * box->getPageSize().width);
}

class MallVersions : public Mall, public ::testing::WithParamInterface<int> {
protected:
    // Replaces the inherited set-up, so the layer is loaded at the version under test from the
    // start.
    void SetUp() override { loadAt(GetParam()); }
};

TEST_P(MallVersions, EachTabSendsItsShopTypesRequest) {
    const int version = GetParam();
    item(3410000001, "Big gift");
    goods(110001, 11, 3410000001);
    run([] { allshop_activity(); });  // page 1 at every version
    sentNumbers();
    struct Case {
        int page, button;
        Texts sent;
    };
    // Each row gives a page, a button and the messages expected. Page 0 asks nothing as its goods
    // come from the host's table; page 1's button 51 asks nothing either, since it only shows a
    // notice. The exchange requests carry an extra u32 of 6.
    const Case cases[] = {
        {1, 50, {"1826 u8:14"}},         {1, 51, {}},
        {1, 52, {"1826 u8:10"}},         {1, 53, {"1826 u8:12"}},
        {2, 50, {"1826 u8:20 u32:6"}},   {2, 51, {"1826 u8:22 u32:6"}},
        {2, 52, {"1826 u8:24 u32:6"}},   {0, 50, {}},
        {0, 51, {}},                     {0, 52, {}},
    };
    for (const Case& c : cases) {
        run([&c] {
            mall().m_index = c.page;
            mall().setonClickedMultiPage(c.button);
        });
        EXPECT_EQ(sentNumbers(), c.sent) << c.page << " " << c.button;
        EXPECT_EQ(mall().m_tag, c.button - 50);
    }
    // The notice raised by the second row is still up after the eight rows that follow.
    EXPECT_EQ(text("788889"), "str6301") << "the daily exchange is closed";

    page("12014-1", 0);
    EXPECT_EQ(text("888889") == "str6194", version < 355) << "below 355 the gold page only says it is closed";
    // The goods table holds one matching row, so the list has one good where the gold tabs draw
    // and none below 355.
    EXPECT_EQ(listTypes().size(), version >= 355 ? 1u : 0u) << "gold tabs from 355";
    if (version < 355) return;
    press(cell(0, 1) + "-401");
    // Three outcomes share this press: below 355 the test has already returned, from 355 to 364 a
    // message is shown and nothing sent, and from 365 the purchase goes out at once with no
    // question asked.
    if (version >= 365) {
        EXPECT_EQ(sentNumbers(), Texts{"1033 u16:1 u16:2 u32:3410000001 u32:1"});
    } else {
        EXPECT_EQ(sentNumbers(), Texts{});
        EXPECT_EQ(host.messagesShown().back(), "str9236");
    }
}

// 354/355 and 364/365 stand on either side of the two version limits; 356 and 366 check that the
// behaviour holds beyond them.
INSTANTIATE_TEST_SUITE_P(Versions, MallVersions, ::testing::Values(354, 355, 356, 364, 365, 366));

TEST_F(Mall, ListsGatherUntilAnEndAndOffersNotBoughtComeFirst) {
    for (uint32_t t : {11u, 12u, 13u, 14u}) item(t, "I" + std::to_string(t));
    run([] { allshop_activity(); });
    tab(52);
    EXPECT_EQ(sentNumbers(), (Texts{"1826 u8:14", "1826 u8:10"}));
    // Sub-action 10 brings a part and 11 an end. The part is kept but the current list stays empty
    // until the end arrives, when both are drawn together.
    reply(_MSG_SUPERSHOP, offers(10, {{11, 90, 50, 10, 0, 1, 0}}));
    EXPECT_EQ(listTypes(), std::vector<uint32_t>{}) << "parts without an end draw nothing";
    reply(_MSG_SUPERSHOP, offers(11, {{12, 90, 50, 10, 0, 2, 0}, {13, 90, 50, 10, 0, 0, 0}}));
    // The states are 1 for 11, 2 for 12 and 0 for 13. Only state 0 counts as not bought, so 13
    // moves to the front while 11 and 12 keep their order.
    EXPECT_EQ(listTypes(), (std::vector<uint32_t>{13, 11, 12})) << "not bought first, then the rest in arrival order";
    EXPECT_TRUE(node(cell(1, 2) + "-2")) << "the bought offer is darkened";

    // The date is sent once before str21261 has a format and once after; only the second result is
    // compared.
    reply(_MSG_SUPERSHOP, BodyBuilder().u8(16).u8(3).u8(7));
    host.text().set("str21261", "%d/%d");
    reply(_MSG_SUPERSHOP, BodyBuilder().u8(16).u8(3).u8(7));
    EXPECT_EQ(text("12014-1-1-1-7"), "3/7");
    reply(_MSG_SUPERSHOP, offers(11, {{14, 90, 50, 10, 0, 0, 0}}));  // a second end, no request between
    // The gathered goods survive a draw: 14 joins the earlier three and goes behind 13, the other
    // offer not yet bought, but ahead of 11 and 12.
    EXPECT_EQ(listTypes(), (std::vector<uint32_t>{13, 14, 11, 12}));
    EXPECT_EQ(text("12014-1-1-1-7"), " ") << "every redraw blanks the date";
    // Only the label is blanked by the redraw; the month received stays in the module.
    EXPECT_EQ(mall().m_month, 3u);

    tab(50);  // the daily offers keep the server's order
    sentNumbers();
    reply(_MSG_SUPERSHOP, offers(15, {{11, 90, 50, 0, 1, 1, 0}, {12, 80, 40, 0, 2, 0, 0}}));
    // Offer 11 is bought and 12 is not, yet 11 stays first. Sorting here would put the offers
    // under the wrong day's card.
    EXPECT_EQ(listTypes(), (std::vector<uint32_t>{11, 12}));
    EXPECT_EQ(firstLabel("12014-1-1-1-9985-1-1"), "str21272");
    EXPECT_EQ(firstLabel("12014-1-1-1-9985-1-3"), "str21274");
    EXPECT_TRUE(node("12014-1-1-1-9985-1-1-1")) << "yesterday's card darkened: bought";
}

TEST_F(Mall, AnOfferListShortOfItsCountDrawsTheOffersItHoldsAndIsTraced) {
    for (uint32_t t : {11u, 12u}) item(t, "I" + std::to_string(t));
    run([] { allshop_activity(); });
    tab(52);
    sentNumbers();
    BodyBuilder b;
    // The body is written by hand because `offers` always sends a true count; here it says three
    // and two offers follow.
    b.u8(11).u8(3);
    for (uint32_t t : {11u, 12u}) b.u32(t).u32(90).u32(50).str("O" + std::to_string(t)).u32(10).u8(0).u8(0).u8(0);
    host.traceLog().clear();
    reply(_MSG_SUPERSHOP, b);
    EXPECT_EQ(host.traceLog(), Texts{"reply type 1826 sub-action 11: short (50 bytes)"});
    EXPECT_EQ(listTypes(), (std::vector<uint32_t>{11, 12}));
    EXPECT_TRUE(node(cell(1, 2)));
    EXPECT_FALSE(node(cell(1, 3)));
}

TEST_F(Mall, AnEndAloneDrawsItsOwnGoodsAndReplyTwentySevenRedrawsGoldTabOne) {
    item(21, "Scroll");
    item(3900000001, "Token");
    item(100000200, "Shield");
    goods(110001, 12, 100000200);
    run([] { allshop::showWnd(); });
    run([] {
        mall().m_index = 2;
        mall().setonClickedMultiPage(50);
    });
    sentNumbers();
    reply(_MSG_SUPERSHOP, exchanges(21, {{21, 3900000001, 4, 77}}));
    EXPECT_EQ(listTypes(), std::vector<uint32_t>{21});
    host.text().set("str21278", "%s for %s?");
    press(cell(2, 1) + "-401");
    // The question joins the cost item's name, an X and the number asked, then names the good. In
    // the purchase below, the last value, 77, is the good's own id from the reply, not its item
    // type.
    EXPECT_EQ(confirmation(), "TokenX4 for Scroll?");
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1615 u8:3 u32:6 u32:21 u16:1 u32:77"});

    reply(_MSG_SUPERSHOP, offers(11, {{21, 90, 50, 10, 0, 0, 0}}));  // an offer end drawn on an exchange tab
    // Both entries have item type 21, but the first is now the offer and the second the exchange
    // good. The press on cell 1 thus meets an offer on a tab that sells exchange goods, and no
    // question opens.
    EXPECT_EQ(listTypes(), (std::vector<uint32_t>{21, 21})) << "the offer not bought first";
    press(cell(2, 1) + "-401");
    EXPECT_EQ(confirmation(), "") << "a good of another family buys nothing";

    run([] { mall().onClickedMultiPage(0, 0); });
    // Tab 0 is current when this reply comes, yet the list changes to goods type 12, so the reply
    // itself moves the mall to tab 1.
    reply(_MSG_SUPERSHOP, BodyBuilder().u8(27));
    EXPECT_EQ(listTypes(), std::vector<uint32_t>{100000200}) << "tab 1 of page 0: goods type 12";
    host.text().set("str21277", "%d gold: %s?");
    // The price is set after the cell was drawn and still appears in the question, so it is read
    // from the item row at the press.
    itemRow(100000200).emoney = 30;
    press(cell(0, 1) + "-401");
    EXPECT_EQ(confirmation(), "30 gold: Shield?") << "the gold goods of type 12 ask first";
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1615 u8:5 u32:6 u32:100000200 u16:1 u32:0"});
}

}  // namespace

namespace {

TEST_F(Mall, EachOfferTabBuysWithItsCaseAndLimit) {
    item(41, "Ring");
    host.text().set("str21277", "%d gold: %s?");
    run([] { allshop_activity(); });
    struct Case {
        int button;
        uint32_t sub;
        std::string press;
        std::string sent;
    };
    // The offer has level 30 and VIP 5. Tabs 52 and 50 send the level as the limit, with types 1
    // and 2; tab 53 sends the VIP level, with type 3. The daily offers sit on cards, so their
    // button has another path.
    const Case cases[] = {
        {52, 11, cell(1, 1) + "-401", "1508 u8:3 u32:41 u8:1 u32:30 u8:1"},
        {53, 13, cell(1, 1) + "-401", "1508 u8:3 u32:41 u8:3 u32:5 u8:1"},
        {50, 15, "12014-1-1-1-9985-1-1-401", "1508 u8:3 u32:41 u8:2 u32:30 u8:1"},
    };
    for (const Case& c : cases) {
        tab(c.button);
        sentNumbers();
        reply(_MSG_SUPERSHOP, offers(c.sub, {{41, 90, 45, 30, 1, 0, 5}}));
        if (c.button == 50) {
            EXPECT_EQ(text("12014-1-1-1-9985-1-1-401"), "str21263") << "a card to buy";
            EXPECT_EQ(text("12014-1-1-1-9985-1-2-402"), "str21263") << "the hidden card";
        }
        press(c.press);
        // The name asked about is the offer's own, O41, not the item row's "Ring".
        EXPECT_EQ(confirmation(), "45 gold: O41?") << c.button;
        answer(1);
        EXPECT_EQ(sentNumbers(), Texts{c.sent}) << c.button;
    }
    tab(50);
    sentNumbers();
    reply(_MSG_SUPERSHOP, offers(15, {{41, 90, 45, 30, 1, 1, 5}}));  // bought: the card buys nothing
    EXPECT_EQ(text("12014-1-1-1-9985-1-1-401"), "str21280") << "bought";
    press("12014-1-1-1-9985-1-1-401");
    EXPECT_EQ(confirmation(), "");
}

}  // namespace

namespace {

// Every label of a card, in the order added.
std::vector<std::string> cardLabels(const NodePtr& card) {
    std::vector<std::string> out;
    // No card gives an empty list, so a wrong path fails the checks on its texts.
    if (card)
        for (const auto& c : card->getChildren())
            if (auto label = ZUTypeCast::castNodeToLabel(c)) out.push_back(label->getString());
    return out;
}

bool holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(Mall, AnOfferOrExchangeCardWithoutItsItemAndTheHiddenCardShowTheDefaultNameAndPrices) {
    run([] { allshop_activity(); });
    tab(50);
    reply(_MSG_SUPERSHOP, offers(15, {{77, 90, 45, 30, 1, 0, 5}}));  // item 77 is in no item table
    const std::string offerCards = "12014-1-1-1-9985-1-";
    const auto withGood = cardLabels(node(offerCards + "1"));
    // With two goods the first card is titled str21272; a lone good takes str21273 instead.
    EXPECT_TRUE(holds(withGood, "str21273")) << "one good: the second title";
    EXPECT_TRUE(holds(withGood, "str21284")) << "no item record: the default name, not the offer's O77";
    EXPECT_FALSE(holds(withGood, "O77"));
    EXPECT_TRUE(holds(withGood, "90"));
    const auto hidden = cardLabels(node(offerCards + "2"));
    EXPECT_TRUE(holds(hidden, "str21274"));
    EXPECT_TRUE(holds(hidden, "str21284"));
    EXPECT_TRUE(holds(hidden, "?????")) << "the former price";
    EXPECT_TRUE(holds(hidden, "????")) << "the price now";

    tab(51);
    // Removes the closed tab's notice, which would otherwise stay over the scene.
    host.runningScene()->getUINode()->removeChildByTag(788889);
    BodyBuilder data;
    // After the sub-action come the three amounts held (currency 100, tokens 3, talent 0) and the
    // number of goods. Each good then gives its buy type, buy flag, item, cost type and cost.
    data.u8(26).u32(100).u32(3).u32(0).u8(1);
    data.u8(1).u8(1).u32(77).u32(101).u32(50);
    reply(_MSG_SUPERSHOP, data);
    const std::string exchangeCards = "12014-1-1-1-9986-1-";
    EXPECT_TRUE(holds(cardLabels(node(exchangeCards + "1")), "str21284"));
    // The good has buy type 1, yet its card bears the title that the second card has when there
    // are two goods: the title follows the number of goods, not the buy type.
    EXPECT_TRUE(holds(cardLabels(node(exchangeCards + "1")), "strke000077"));
    EXPECT_TRUE(holds(cardLabels(node(exchangeCards + "2")), "str21284"));
}

// Yesterday's daily-exchange card buys from VIP level 4; below it the card says so.
class DailyExchangeByVip : public Mall, public ::testing::WithParamInterface<std::pair<int, bool>> {};
TEST_P(DailyExchangeByVip, YesterdaysCardFromVipFour) {
    item(51, "Pill");
    // The level is set before the reply draws the card, since the button's caption is chosen while
    // drawing.
    hero().setVipLev(GetParam().first);
    run([] { allshop_activity(); });
    tab(51);
    sentNumbers();
    host.runningScene()->getUINode()->removeChildByTag(788889);
    BodyBuilder data;
    data.u8(26).u32(100).u32(3).u32(0).u8(1);
    data.u8(1).u8(1).u32(51).u32(101).u32(50);
    reply(_MSG_SUPERSHOP, data);
    const std::string card = "12014-1-1-1-9986-1-1-401";
    ASSERT_TRUE(node(card));
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(card)));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node(card))->getTitle(), GetParam().second ? "str30148" : "str21281");
}
// Levels 3 and 4 stand on either side of the limit, and 5 shows that it is a minimum.
INSTANTIATE_TEST_SUITE_P(Vips, DailyExchangeByVip, ::testing::Values(std::pair{3, false}, std::pair{4, true}, std::pair{5, true}));

TEST_F(Mall, TheDailyExchangeCardsBuyWithWhatIsHeld) {
    item(51, "Pill");
    item(52, "Horn");
    run([] { allshop_activity(); });
    tab(51);  // the closed tab: its notice, and tab 1 current
    sentNumbers();
    EXPECT_EQ(text("788889"), "str6301");
    host.runningScene()->getUINode()->removeChildByTag(788889);
    BodyBuilder data;
    data.u8(26).u32(100).u32(3).u32(0).u8(2);
    data.u8(1).u8(1).u32(51).u32(101).u32(50);         // yesterday's: war merit
    data.u8(2).u8(1).u32(52).u32(3901000031).u32(4);  // today's: tokens
    reply(_MSG_SUPERSHOP, data);
    const std::string cards = "12014-1-1-1-9986-1-";
    ASSERT_TRUE(node(cards + "3"));
    for (const auto& [card, title] : {std::pair{"1", "strke000076"}, std::pair{"2", "strke000077"}, std::pair{"3", "strke000078"}})
        EXPECT_EQ(firstLabel(cards + card), title) << "card " << card << "'s title";
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(cards + "1-401")));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node(cards + "1-401"))->getTitle(), "str21281") << "below VIP 4";
    press(cards + "1-401");
    // The button still answers below the limit, but with a message in place of a question.
    EXPECT_EQ(host.messagesShown().back(), "str21282");

    host.text().set("strke000082", "%s for %s?");
    press(cards + "2-402");
    EXPECT_EQ(text("788889"), "str21159strdov000464 for Horn?");
    press("788889-1");
    // The amount held is compared after the player confirms and before anything is sent: 3 is less
    // than 4, so the answer is a new notice under the same tag.
    EXPECT_EQ(sentNumbers(), Texts{}) << "three tokens held, four asked";
    EXPECT_EQ(text("788889"), "str30350");
    host.runningScene()->getUINode()->removeChildByTag(788889);

    data = BodyBuilder();
    // Now four tokens are held, exactly the cost, which is enough. As today's good comes alone it
    // is on card 1 with button 401, while the request still carries its buy type 2.
    data.u8(26).u32(100).u32(4).u32(0).u8(1).u8(2).u8(1).u32(52).u32(3901000031).u32(4);
    reply(_MSG_SUPERSHOP, data);
    press(cards + "1-401");
    press("788889-1");
    EXPECT_EQ(sentNumbers(), Texts{"1826 u8:27 u8:2 u32:52"}) << "only today's good: its buy type and item";
}

}  // namespace
