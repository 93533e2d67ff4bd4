/*
 * Feeds hand-built _MSG_VIPSHOP replies to the shop's reading handler and checks what comes of
 * them. A test builds a body with `vipList`, delivers it with `reply`, then reads the module's
 * lists through `vip()` or walks the window's nodes by tag path. Reading the sent requests also
 * empties their record, so a bare `sentNumbers()` call discards what earlier steps sent, and an
 * empty result means nothing went out since the last look. The last tests compare whole windows as
 * text, to prove that a refilled row equals a fresh one.
 */
#include <algorithm>
#include "layer/shop/shop_fixture.h"

#include "layer/guide/guide.h"

namespace {

// The module outlives its window, so lists and flags can be read here whether the window stands or
// not.
VIPShopModule& vip() { return *layerModule<VIPShopModule>(); }

// One good of a reply, reduced to what the tests vary; `vipList` derives its former price and its
// name.
struct VipGood {
    uint32_t type, price, level, day, state, vipLevel;
};

// Writes the fields in the order the reader takes them, so a change in the wire layout must be
// made here too. The former price is twice the present one and the name is "V" and the type: {11,
// 50, 30, 0, 0, 0} goes out as type 11, prices 100 and 50, name "V11", level 30. Sub-action 1
// makes a part with more to follow, 5 the last part. The count is one byte.
BodyBuilder vipList(uint32_t sub, uint32_t ucType, const std::vector<VipGood>& goods) {
    BodyBuilder b;
    b.u8(sub).u8(ucType).u8(static_cast<uint32_t>(goods.size()));
    for (const VipGood& g : goods)
        b.u32(g.type).u32(g.price * 2).u32(g.price).str("V" + std::to_string(g.type)).u32(g.level).u8(g.day).u8(g.state).u8(g.vipLevel);
    return b;
}

class SpecialOffers : public ShopTest {
protected:
    // Keeps the stored order, so a comparison checks sorting and slots as well as content.
    std::vector<uint32_t> types(const std::vector<stVipGoods>& list) {
        std::vector<uint32_t> out;
        for (const auto& g : list) out.push_back(g.idItemType);
        return out;
    }
    // Pages count from 0 and cells from 1: cell(0, 2) is "9100-1-0-1-1-2". The background button
    // carries its cell's own number as tag, so the button of cell 2 is cell(0, 2) + "-2", not
    // "-1".
    static std::string cell(int page, int i) { return "9100-1-" + std::to_string(page) + "-1-1-" + std::to_string(i); }
};

// State 0 forms the front group and everything else the back group, each ordered by limit. The
// states 1 and 2 do not rank against each other: 10 with state 2 stands before 30 with state 1
// because its limit is lower.
TEST_F(SpecialOffers, TheLevelListSortsByLimitAndPutsGoodsThatCanBeBoughtFirst) {
    std::vector<stVipGoods> goods(4);
    const std::pair<uint32_t, uint32_t> limitsAndStates[] = {{30, 1}, {20, 0}, {40, 0}, {10, 2}};
    for (size_t i = 0; i < goods.size(); ++i) {
        // The type repeats the limit, so the expected order can be read as limits.
        goods[i].idItemType = limitsAndStates[i].first;
        goods[i].nLimitLev = limitsAndStates[i].first;
        goods[i].ucState = limitsAndStates[i].second;
    }
    VIPShopModule::SortLevGoods(goods);
    EXPECT_EQ(types(goods), (std::vector<uint32_t>{20, 40, 10, 30}));
}

TEST_F(SpecialOffers, PartsGatherTheLastOpensTheWindowAndANewListStartsEmpty) {
    reply(_MSG_VIPSHOP, vipList(1, 1, {{11, 50, 30, 0, 0, 0}}));
    EXPECT_FALSE(getCurentSceneWindow(kVipShopWndTag));
    // The last part's good has level 20 and the first part's level 30, so 12 standing before 11
    // shows that the sort runs over the gathered list and not over each part.
    reply(_MSG_VIPSHOP, vipList(5, 1, {{12, 50, 20, 0, 0, 0}}));
    EXPECT_EQ(types(vip().m_stLevGoods), (std::vector<uint32_t>{12, 11}));
    ASSERT_TRUE(getCurentSceneWindow(kVipShopWndTag)) << "the last part opens the window";
    EXPECT_EQ(takeSentNumbers(), Texts{"1508 u8:1 u8:1"}) << "tab 0 asks the level goods again";
    EXPECT_TRUE(node(cell(0, 2)));
    EXPECT_FALSE(indicatorShown()) << "every reply closes the indicator";

    // The VIP goods share `m_stLevGoods` with the level goods. The list before was ended by its
    // last part, so this one starts empty, and the goods sort by VIP level: 2 before 6.
    reply(_MSG_VIPSHOP, vipList(5, 3, {{21, 50, 0, 0, 0, 6}, {22, 50, 0, 0, 0, 2}}));
    EXPECT_EQ(types(vip().m_stLevGoods), (std::vector<uint32_t>{22, 21})) << "VIP goods replace the level goods";
    EXPECT_EQ(vip().m_stLevGoods[0].nLimitLev, 2u) << "the VIP level stands in the limit";
}

TEST_F(SpecialOffers, ATabsGoodsAskedByAWindowClosedSinceDoNotOpenItAgain) {
    reply(_MSG_VIPSHOP, vipList(5, 1, {{12, 50, 20, 0, 0, 0}}));
    ASSERT_TRUE(getCurentSceneWindow(kVipShopWndTag));
    EXPECT_EQ(sentNumbers(), Texts{"1508 u8:1 u8:1"}) << "tab 0 asks the level goods again";
    run([] { REMOVE_CTRL_BY_TAG(kVipShopWndTag); });
    // This list answers the request the tab sent while the window stood. It uses up that pending
    // request, which is why the next list counts as unasked and does open the window.
    reply(_MSG_VIPSHOP, vipList(5, 1, {{12, 50, 20, 0, 0, 0}}));
    EXPECT_FALSE(getCurentSceneWindow(kVipShopWndTag)) << "the player closed it before the tab's goods came";
    EXPECT_EQ(types(vip().m_stLevGoods), std::vector<uint32_t>{12}) << "the goods are kept";
    reply(_MSG_VIPSHOP, vipList(5, 1, {{13, 50, 20, 0, 0, 0}}));
    EXPECT_TRUE(getCurentSceneWindow(kVipShopWndTag)) << "goods the server sends unasked open it";
}

TEST_F(SpecialOffers, TheDailyListIsFilledUpToThreeSlots) {
    // Each row pairs the goods sent with the types expected in the three slots. A good of day 2 is
    // expected in the second slot even when it comes alone, and type 0 marks a slot filled by a
    // placeholder.
    const std::pair<std::vector<VipGood>, std::vector<uint32_t>> cases[] = {
        {{}, {0, 0, 0}},
        {{{31, 5, 0, 2, 0, 0}}, {0, 31, 0}},
        {{{31, 5, 0, 1, 0, 0}, {32, 5, 0, 2, 0, 0}}, {31, 32, 0}},
        {{{31, 5, 0, 1, 0, 0}, {32, 5, 0, 2, 0, 0}, {33, 5, 0, 3, 0, 0}}, {31, 32, 33}},
    };
    for (const auto& [goods, expected] : cases) {
        reply(_MSG_VIPSHOP, vipList(5, 2, goods));
        EXPECT_EQ(types(vip().m_stDayGoods), expected) << goods.size();
    }
    reply(_MSG_VIPSHOP, vipList(5, 2, {}));
    // A placeholder carries ready texts in place of its two prices, and state 3.
    EXPECT_EQ(vip().m_stDayGoods[0].oldText, std::optional<std::string>("????"));
    EXPECT_EQ(vip().m_stDayGoods[0].newText, std::optional<std::string>("???"));
    EXPECT_EQ(vip().m_stDayGoods[0].szName, "str20059");
    EXPECT_EQ(vip().m_stDayGoods[0].ucState, 3u);
}

TEST_F(SpecialOffers, EachTabBuysWithItsCaseAndGoldMustCoverThePrice) {
    // The gold equals the first price and is one less than the second, so both sides of the limit
    // are tried. The requests here get no result reply, so the 50 gold still covers the later
    // goods at 40.
    hero().heroInfo().dwEMoney = 50;
    hero().setVipLev(4);
    // Level 10 sorts before 20, so the good at 50 lies in cell 1 and the one at 51 in cell 2.
    reply(_MSG_VIPSHOP, vipList(5, 1, {{3461800104, 50, 10, 0, 0, 0}, {12, 51, 20, 0, 0, 0}}));
    sentNumbers();
    // The text gets real placeholders so that the question shows which values were put in: the
    // present price 50, not the former 100.
    host.text().set("str20040", "%d for %s?");
    press(cell(0, 1) + "-1");
    EXPECT_EQ(confirmation(), "50 for V3461800104?");
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1508 u8:3 u32:3461800104 u8:1 u32:10 u8:0"}) << "equal gold buys";
    press(cell(0, 2) + "-2");
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{}) << "one short";
    EXPECT_EQ(text("788889"), "str20103");
    // The message is taken off by hand, so the steps after it start without it.
    host.runningScene()->getUINode()->removeChildByTag(788889);

    ASSERT_TRUE(getCurentSceneWindow(kVipShopWndTag));
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(getCurentSceneWindow(kVipShopWndTag)->getChildByTag(1)));
    ASSERT_TRUE(getCurentSceneWindow(kVipShopWndTag));
    // Choosing a page sends its list request. The list must then be delivered before a cell of
    // that page can be pressed.
    run([] { ZUTypeCast::castNodeToMultiPage(getCurentSceneWindow(kVipShopWndTag)->getChildByTag(1))->selectPageWithIndex(2); });
    EXPECT_EQ(sentNumbers(), Texts{"1508 u8:1 u8:3"});
    reply(_MSG_VIPSHOP, vipList(5, 3, {{21, 40, 0, 0, 0, 3}}));
    press(cell(2, 1) + "-1");
    answer(1);
    EXPECT_EQ(sentNumbers(), (Texts{"1508 u8:3 u32:21 u8:3 u32:3 u8:0"})) << "the VIP level as the limit";

    ASSERT_TRUE(getCurentSceneWindow(kVipShopWndTag));
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(getCurentSceneWindow(kVipShopWndTag)->getChildByTag(1)));
    ASSERT_TRUE(getCurentSceneWindow(kVipShopWndTag));
    run([] { ZUTypeCast::castNodeToMultiPage(getCurentSceneWindow(kVipShopWndTag)->getChildByTag(1))->selectPageWithIndex(1); });
    // Drops the daily page's own list request, so that only the purchase is compared below.
    sentNumbers();
    reply(_MSG_VIPSHOP, vipList(5, 2, {{31, 40, 15, 1, 0, 0}, {32, 40, 15, 2, 0, 0}}));
    press(cell(1, 2) + "-2");
    answer(1);
    // The second daily good sends case 2, its level 15 as the limit and its day 2. The other two
    // cases send 0 as the day.
    EXPECT_EQ(sentNumbers(), (Texts{"1508 u8:3 u32:32 u8:2 u32:15 u8:2"}));
}

TEST_F(SpecialOffers, YesterdaysGoodWantsVipFour) {
    hero().heroInfo().dwEMoney = 100;
    // The pictures are made known before the window is built, so that their names resolve when the
    // title and tabs ask for them.
    for (const char* picture : {"shop/new00725.png", "shop/new00726.png", "shop/new00729.png", "shop/new00728.png"})
        host.resources().addVirtualFile(picture);
    // An empty level list is still a complete one and opens the window.
    reply(_MSG_VIPSHOP, vipList(5, 1, {}));
    ASSERT_TRUE(getCurentSceneWindow(kVipShopWndTag));
    EXPECT_EQ(titlePicture(9100), "shop/new00725.png") << "the window's title";
    // The names follow the page order, level, daily, VIP, and do not rise by number.
    const char* const tabs[] = {"shop/new00726.png", "shop/new00729.png", "shop/new00728.png"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tabPicture("9100-1", i), tabs[i]) << "tab " << i;
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(getCurentSceneWindow(kVipShopWndTag)->getChildByTag(1)));
    ASSERT_TRUE(getCurentSceneWindow(kVipShopWndTag));
    run([] { ZUTypeCast::castNodeToMultiPage(getCurentSceneWindow(kVipShopWndTag)->getChildByTag(1))->selectPageWithIndex(1); });
    reply(_MSG_VIPSHOP, vipList(5, 2, {{31, 40, 15, 1, 0, 0}, {32, 40, 15, 2, 0, 0}}));
    sentNumbers();
    const char* const days[] = {"str20056", "str20057", "str20058"};
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(text(cell(1, i) + "-201"), days[i - 1]) << "card " << i << "'s day";
    EXPECT_EQ(text("9100-1-1-2"), "str20005") << "the page's note";
    EXPECT_TRUE(node(cell(1, 1) + "-666")) << "darkened below VIP 4";
    // The darkening takes the press in place of the button beneath it: the player gets a message
    // and no question.
    press(cell(1, 1) + "-666");
    EXPECT_EQ(text("788889"), "str20104");
    EXPECT_EQ(confirmation(), "");
    host.runningScene()->getUINode()->removeChildByTag(788889);

    // The level is raised before the list comes again, because the check looks at the row this
    // second list draws.
    hero().setVipLev(4);
    reply(_MSG_VIPSHOP, vipList(5, 2, {{31, 40, 15, 1, 0, 0}, {32, 40, 15, 2, 0, 0}}));
    EXPECT_FALSE(node(cell(1, 1) + "-666"));
    press(cell(1, 1) + "-1");
    EXPECT_NE(confirmation(), "");
    EXPECT_TRUE(node(cell(1, 3) + "-666")) << "tomorrow's slot is a darkened placeholder";
}

// Yesterday's good is darkened below VIP level 4.
class YesterdayByVip : public SpecialOffers, public ::testing::WithParamInterface<std::pair<int, bool>> {};
// The pair holds the VIP level and whether the good is open to it, so the darkening is expected
// exactly when the second value is false.
TEST_P(YesterdayByVip, YesterdaysGoodFromVipFour) {
    hero().heroInfo().dwEMoney = 100;
    hero().setVipLev(GetParam().first);
    reply(_MSG_VIPSHOP, vipList(5, 1, {}));
    ASSERT_TRUE(getCurentSceneWindow(kVipShopWndTag));
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(getCurentSceneWindow(kVipShopWndTag)->getChildByTag(1)));
    ASSERT_TRUE(getCurentSceneWindow(kVipShopWndTag));
    run([] { ZUTypeCast::castNodeToMultiPage(getCurentSceneWindow(kVipShopWndTag)->getChildByTag(1))->selectPageWithIndex(1); });
    reply(_MSG_VIPSHOP, vipList(5, 2, {{31, 40, 15, 1, 0, 0}, {32, 40, 15, 2, 0, 0}}));
    EXPECT_EQ(static_cast<bool>(node(cell(1, 1) + "-666")), !GetParam().second);
}
// Levels 3 and 4 stand on the two sides of the limit; 5 shows that higher levels stay open.
INSTANTIATE_TEST_SUITE_P(Vips, YesterdayByVip, ::testing::Values(std::pair{3, false}, std::pair{4, true}, std::pair{5, true}));

TEST_F(SpecialOffers, ResultsReachTheMallAndBothHandlersSeeEveryReply) {
    item(13, "Gem");
    run([] { allshop_activity(); });
    // The mall has to show this page with its offers loaded, as the purchase result further down
    // is looked up in that list.
    run([] { layerModule<AllShop>()->setonClickedMultiPage(52); });
    sentNumbers();
    BodyBuilder end;
    end.u8(11).u8(2);
    for (uint32_t t : {13u, 14u}) end.u32(t).u32(90).u32(50).str("O").u32(10).u8(0).u8(0).u8(0);
    reply(_MSG_SUPERSHOP, end);
    host.text().set("str9355", "Bought %s");
    // A successful result for type 13 sets that offer's state to 1 and moves it behind 14, though
    // it was listed first.
    reply(_MSG_VIPSHOP, BodyBuilder().u8(4).u8(1).u32(13).u32(10).u8(0).u8(1));
    EXPECT_EQ(host.messagesShown().back(), "Bought Gem");
    const auto& list = layerModule<AllShop>()->m_allshop_end;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(std::get<stallshopthgoodsAttr>(list[0]).idItemType, 14u) << "the bought offer goes after";
    EXPECT_EQ(std::get<stallshopthgoodsAttr>(list[1]).ucState, 1u);
    // The count is taken first because a repeated text would look the same at the back of the
    // list.
    const size_t shown = host.messagesShown().size();
    reply(_MSG_VIPSHOP, BodyBuilder().u8(4).u8(0).u32(13).u32(10).u8(0).u8(1));
    EXPECT_EQ(host.messagesShown().size(), shown) << "case 0: no text";

    // The guide's listener ends its wait on any reply; the shop's reader keeps the date.
    host.resources().addVirtualFile("img/new00638.png");
    run([] { NewLevelGife_showVipShopGuidePoint(); });
    const std::string guideBuy = "12014-37777";
    press(guideBuy);
    EXPECT_EQ(sentNumbers(), Texts{"1508 u8:3 u32:3461800104 u8:1 u32:10 u8:0"});
    // A second press before any reply must send nothing, or one wish could buy twice.
    press(guideBuy);
    EXPECT_EQ(sentNumbers(), Texts{}) << "the guide waits for the shop";
    // The date reply is no purchase result, and yet it has to end the guide's wait while the
    // shop's reader stores 5 and 9.
    reply(_MSG_VIPSHOP, BodyBuilder().u8(7).u8(5).u8(9));
    EXPECT_EQ(VIPShop_sendDay(), (std::pair<std::optional<uint32_t>, std::optional<uint32_t>>{5, 9}));
    press(guideBuy);
    EXPECT_EQ(sentNumbers().size(), 1u) << "the same reply ended the guide's wait";
    reply(_MSG_VIPSHOP, BodyBuilder().u8(5).u8(2));  // a cut part: nothing read, the indicator closes
    EXPECT_FALSE(indicatorShown());
}

TEST_F(SpecialOffers, TheEntryEndsTheMarkAndAsksTheLevelGoods) {
    run([] { VIPShop_ShowVIPShop(); });
    // The order counts as well: the mark's request goes out before the list request.
    EXPECT_EQ(takeSentNumbers(), (Texts{"1006 u16:1001 u16:202", "1508 u8:1 u8:1"}));
    EXPECT_FALSE(getCurentSceneWindow(kVipShopWndTag)) << "the window waits for the list";
}

}  // namespace

namespace {

// Everything a node shows or answers with, and the same of its children.
void describeDeep(std::string& out, const ZUNode& n, int depth) {
    // Writes one line a node, indented by its depth, and then its children in their stored order.
    // No pointer goes into the text, so two trees built separately compare equal when they show
    // the same.
    out += std::string(static_cast<size_t>(depth), ' ') + std::to_string(n.getTag()) + " " + nodeKindName(n.kind()) + " '" +
           n.displayText() + "' z" + std::to_string(n.getZOrder()) + (n.getIsVisible() ? "" : " hidden");
    for (double v : {n.getPosition().x, n.getPosition().y, n.getAnchorPoint().x, n.getAnchorPoint().y, n.getContentSize().width,
                     n.getContentSize().height, n.getScaleX(), n.getScaleY()})
        out += " " + std::to_string(v);
    const ZUColor c = n.getColor(), b = n.getBackgroundColor();
    // The element type is spelled out because a bare braced list in a range loop needs all its
    // elements to have one type.
    for (int v : std::initializer_list<int>{c.r, c.g, c.b, c.a, b.r, b.g, b.b, b.a, n.hasBackgroundColor() ? 1 : 0}) out += " " + std::to_string(v);
    // From a const node `shared_from_this` yields a pointer to const, while the cast helper wants
    // a plain one. Only getters are called on the result.
    if (auto button = ZUTypeCast::castNodeToButton(std::const_pointer_cast<ZUNode>(n.shared_from_this())))
        out += " [" + button->getTitleImage() + "|" + button->getBackgroundImage() + "|" + button->getSelectedImage() + "] touch" +
               std::to_string(button->getIsTouchEnabled()) + " press" + std::to_string(button->hasClickHandler());
    // The kind is checked first, since the static_cast below does not check it.
    if (n.kind() == NodeKind::Image) {
        const auto& image = static_cast<const ZUImage&>(n);
        const ZURect r = image.getRealRect();
        out += " rect" + std::to_string(image.hasRealRect()) + " " + std::to_string(r.origin.x) + " " + std::to_string(r.size.width);
    }
    out += "\n";
    for (const auto& child : n.getChildren()) describeDeep(out, *child, depth + 1);
}

// A level list of the same shape refills the cells drawn before: the window then is as one
// drawn afresh.
TEST_F(SpecialOffers, ACellCaptionsItsFormerAndItsPresentPrice) {
    item(11, "Sword", 7);
    reply(_MSG_VIPSHOP, vipList(5, 1, {{11, 50, 30, 0, 0, 0}}));
    NodePtr c = node(cell(0, 1));
    ASSERT_TRUE(c);
    std::vector<std::string> labels;
    // The labels are gathered in child order, which lets the test require that the present price's
    // caption comes directly after the former one's.
    for (const auto& child : c->getChildren())
        if (auto label = ZUTypeCast::castNodeToLabel(child)) labels.push_back(label->getString());
    ASSERT_GE(labels.size(), 2u);
    const auto former = std::find(labels.begin(), labels.end(), "str20000");
    ASSERT_NE(former, labels.end()) << "the former price's caption";
    // Makes sure there is a next label before it is read.
    ASSERT_NE(former + 1, labels.end());
    EXPECT_EQ(*(former + 1), "str20001") << "then the present price's caption";
    EXPECT_NE(std::find(labels.begin(), labels.end(), "str20002"), labels.end()) << "a good that can be bought";
}

TEST_F(SpecialOffers, ARefilledLevelRowShowsWhatAFreshRowShows) {
    item(11, "Sword", 7);
    item(12, "Shield", 0);
    item(3481000005, "Asked", 9);
    // Both lists must draw the same shape though the goods change places. Sorted, cell 1 goes from
    // level 30 at 100 and 50 to level 10 at 120 and 60, and cell 2 from level 5 at 20 and 10 to
    // level 2 at 40 and 20: the same numbers of digits. The states keep the order 0, 2, 1, 3 as
    // well. A price or level with another number of digits would force a new row and defeat the
    // test.
    const std::vector<VipGood> first{{11, 50, 30, 0, 0, 0}, {12, 70, 20, 0, 1, 0}, {13, 10, 5, 0, 2, 0}, {3481000005, 90, 40, 0, 3, 0}};
    const std::vector<VipGood> second{{3481000005, 60, 10, 0, 0, 0}, {13, 20, 2, 0, 2, 0}, {11, 80, 40, 0, 1, 0}, {12, 60, 90, 0, 3, 0}};
    auto window = [] {
        std::string out;
        describeDeep(out, *getCurentSceneWindow(kVipShopWndTag), 0);
        return out;
    };
    reply(_MSG_VIPSHOP, vipList(5, 1, first));
    // Holding the pointer keeps the old cell's memory in use, so the fresh cell compared later
    // cannot turn up at the same address.
    const NodePtr drawn = node(cell(0, 1));
    reply(_MSG_VIPSHOP, vipList(5, 1, second));
    ASSERT_TRUE(drawn);
    EXPECT_EQ(node(cell(0, 1)), drawn) << "the cells are refilled, not made again";
    // Taken before the window closes, as the text can only be read from standing nodes.
    const std::string refilled = window();
    run([] { POP_TOP_CTRL(); });
    tick(0.1);
    ASSERT_FALSE(getCurentSceneWindow(kVipShopWndTag));
    // The second list already answered the request of the first window, so this third one counts
    // as unasked and opens a fresh window.
    reply(_MSG_VIPSHOP, vipList(5, 1, second));
    EXPECT_NE(node(cell(0, 1)), drawn);
    EXPECT_EQ(window(), refilled);
}

}  // namespace
