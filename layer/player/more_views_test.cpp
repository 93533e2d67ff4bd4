// The views of the player view's more tab: soul jade, legion skills and wings with the fashion tip.
#include "layer/player/player_fixture.h"

#include "host/kit/item_tip.h"
#include "host/sys/resources.h"
#include "layer/framework/look.h"

namespace {

using Texts = std::vector<std::string>;

class MoreViews : public PlayerTest {
protected:
    // The setup opens the view on the player and one partner, then presses 1311, so a test starts
    // inside window 1999, where the later paths begin. The base SetUp has to come first, because
    // it loads the modules that handle the replies.
    void SetUp() override {
        PlayerTest::SetUp();
        openView(1);
        press("4421-1311");
    }
    // Raises the busy indicator before the reply and expects it down afterwards, so a test that
    // feeds a reply through here also checks that the indicator closes.
    void more(const BodyBuilder& body) {
        host.indicator().shown = true;
        reply(_MSG_PLAYERINFO, body);
        EXPECT_FALSE(indicatorShown());
    }
    std::shared_ptr<ZUButton> button(const std::string& path) { return ZUTypeCast::castNodeToButton(node(path)); }
    void item(uint32_t id, std::string name, uint32_t icon, uint32_t data1 = 0, std::string description = {},
              uint32_t price = 0) {
        ItemInfoRecord r;
        r.id = id;
        r.name = std::move(name);
        r.icon = icon;
        r.data1 = data1;
        r.description = std::move(description);
        r.price = price;
        tables().items().set(r);
    }
    // Path of a node inside the n-th list cell; n counts from 1 in the order the records were
    // written.
    static std::string cell(int n, const std::string& rest) { return "4421-1999-10016-" + std::to_string(n) + "-1-" + rest; }
};

TEST_F(MoreViews, SoulJadesListTheirAttributesTwoToALine) {
    item(1900000105, "Jade", 5001);
    BodyBuilder b;
    // The byte after the sub-action announces three jades. A jade is its item id, its type and an
    // attribute count, followed by that many pairs of attribute type and value.
    b.u16(OTHERPLAYDATA_SOUL_INFO).u8(3);
    b.u32(1).u32(1900000105).u8(3).u32(4111).u32(30).u32(4211).u32(40).u32(4923).u32(5);
    b.u32(2).u32(1900000105).u8(0);
    b.u32(3).u32(1900000999).u8(1).u32(1234).u32(8);  // a type the table lacks
    more(b);
    EXPECT_EQ(text(cell(1, "1-1")), RES("item/5001.jpg"));
    // Attribute lines carry tags from 100 up in wire order: the pair 4111, 30 becomes "str9143"
    // followed by "+30".
    EXPECT_EQ((Texts{text(cell(1, "100")), text(cell(1, "101")), text(cell(1, "102"))}),
              (Texts{"str9143+30", "str9145+40", "str8131+5"}));
    ASSERT_TRUE(node(cell(1, "100")));
    ASSERT_TRUE(node(cell(1, "101")));
    EXPECT_EQ(node(cell(1, "100"))->getPosition().y, node(cell(1, "101"))->getPosition().y);
    // Two lines share a row, the second 65 scaled units to the right. The third, 102, drops to a
    // new row and returns to the x of the first.
    EXPECT_EQ(node(cell(1, "101"))->getPosition().x - node(cell(1, "100"))->getPosition().x, SX(65));
    ASSERT_TRUE(node(cell(1, "102")));
    EXPECT_LT(node(cell(1, "102"))->getPosition().y, node(cell(1, "100"))->getPosition().y);
    EXPECT_EQ(node(cell(1, "102"))->getPosition().x, node(cell(1, "100"))->getPosition().x);
    EXPECT_EQ(node(cell(1, "100"))->getColor(), (ZUColor{255, 132, 0, 123}));
    EXPECT_EQ(node(cell(2, "100")), nullptr) << "a jade without attributes shows its icon only";
    EXPECT_NE(node(cell(2, "1-1")), nullptr);
    EXPECT_EQ(node(cell(3, "1-1")), nullptr) << "no icon for an unknown type";
    // Attribute type 1234 yields no name, so the line holds the value alone.
    EXPECT_EQ(text(cell(3, "100")), "+8");
    EXPECT_EQ(text("4421-1999-1311"), "str21225");
    // The back button brings the menu again.
    press("4421-1999-1311");
    EXPECT_NE(node("4421-1999-1991"), nullptr);
}

TEST_F(MoreViews, LegionSkillsShowLevelAndBonus) {
    // An id splits into type and level by 1000: 210004003 is type 210004 at level 3. The bonus
    // text is a string key followed directly by the number, so "str03360" is str0336 with 0. Both
    // rows of type 210003 fit level x (level + 1) x 2: 5 x 6 x 2 = 60 and 999 x 1000 x 2 =
    // 1998000. Type 999999 still shows its level, with no bonus and the same picture as type
    // 210003.
    struct Case {
        uint32_t id;
        std::string level, bonus, image;  // bonus "": no line
    } cases[] = {
        {210004003, "LV3", "str03396", "img/new00488.png"},
        {210001005, "LV5", "str0336300", "img/new00504.png"},
        {210002005, "LV5", "str033730", "img/new00500.png"},
        {210003005, "LV5", "str033860", "img/new00505.png"},
        {210001000, "LV0", "str03360", "img/new00504.png"},
        {210003999, "LV999", "str03381998000", "img/new00505.png"},
        {999999001, "LV1", "", "img/new00505.png"},
    };
    BodyBuilder b;
    // The count is taken from the table, so a row added above keeps the announced and written ids
    // equal.
    b.u16(OTHERPLAYDATA_TRIBE_MAGIC).u8(static_cast<uint32_t>(std::size(cases)));
    for (const Case& c : cases) b.u32(c.id);
    more(b);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Raised before use because cells are numbered from 1.
        ++n;
        EXPECT_EQ(text(cell(n, "2")), c.level);
        EXPECT_EQ(text(cell(n, "3")), c.bonus);
        EXPECT_EQ(text(cell(n, "1-1")), RES(c.image));
        ASSERT_TRUE(node(cell(n, "1")));
        EXPECT_EQ(node(cell(n, "1"))->getScaleX(), 0.42);
    }
}

TEST_F(MoreViews, TheWingsViewShowsWingAndFashion) {
    addFiles({"item/4100.jpg", "item/4200.jpg"});
    item(2900000105, "Phoenix", 4100);
    item(3100000009, "Robe", 4200, 150, "Soft", 88);
    press("4421-1999-1992");
    // Both ids are 501 because the selected figure is the looked-at player himself; with a partner
    // selected the second would be the partner's.
    EXPECT_EQ(takeSent(), Texts{"_MSG_PLAYERINFO u16:OTHERPLAYDATA_WING_INFO u32:501 u32:501"});
    // Field order: wing item id, wing type, no attributes, no gems, fashion type, level, then an
    // addition of 5 tenths of a percent.
    more(BodyBuilder().u16(OTHERPLAYDATA_WING_INFO).u32(7001).u32(2900000105).u8(0).u8(0).u32(3100000009).u32(5).u32(5));
    EXPECT_EQ(text("4421-1999-2101-2102"), RES("wings/new00781.jpg"));
    ASSERT_TRUE(button("4421-1999-2101-7001"));
    EXPECT_EQ(button("4421-1999-2101-7001")->getTitleImage(), RES("item/4100.jpg"));
    EXPECT_EQ(text("4421-1999-2101-2103"), "Phoenix+5");
    EXPECT_EQ(text("4421-1999-2105-2107"), "str3290");
    EXPECT_EQ(text("4421-1999-2105-2108"), "Robe");
    // The robe's own 150 tenths plus the reply's 5 make 155, shown as 15.5%.
    EXPECT_EQ(text("4421-1999-2105-2109"), "str2123115.5%");
    EXPECT_EQ(text("4421-1999-2106-1"), "str21230");
    press("4421-1999-2101-7001");
    // The wing button is tagged with the item id, and that id, not the type, is what gets looked
    // up.
    EXPECT_EQ(host.bag().lookedOtherItems(), std::vector<uint32_t>{7001});
    // The fashion's tip: its own addition alone, then its description and price.
    // Its tag is the fashion's type, beyond the signed range of tags.
    ASSERT_TRUE(node("4421-1999-2105"));
    // The cast turns 3100000009 into -1194967287. Paths join their tags with hyphens, so the child
    // is fetched by tag instead of by path.
    auto fashion = ZUTypeCast::castNodeToButton(node("4421-1999-2105")->getChildByTag(static_cast<int>(3100000009u)));
    ASSERT_NE(fashion, nullptr);
    host.call([&] { fashion->click(); });
    EXPECT_EQ(text("4421-9999-2"), "Robe");
    // Here the bonus is 15%, from the robe's 150 alone; the reply's extra 0.5% is left out. The
    // price 88 closes the text directly after str3296.
    EXPECT_EQ(text("4421-9999-3"), "*5str329515%__*3str3316_Soft_str329688");
    ASSERT_TRUE(button("4421-9999-1"));
    EXPECT_EQ(button("4421-9999-1")->getTitleImage(), RES("item/4200.jpg"));
    ASSERT_TRUE(node("4421-9999"));
    EXPECT_EQ(node("4421-9999")->kind(), NodeKind::FrameWindow);
}

TEST_F(MoreViews, NoWingsAndNoFashionLeaveEmptyCells) {
    press("4421-1999-1992");
    // Drops the request sent by the press and resets trace and indicator, so what follows starts
    // from a clean state.
    forget();
    more(BodyBuilder().u16(OTHERPLAYDATA_WING_INFO).u32(7001).u32(0).u8(0).u8(0).u32(0).u32(0).u32(0));
    auto wing = button("4421-1999-2101-7001");
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->getTitleImage(), "");
    // The cell keeps its button under the item id, but with type 0 it has neither picture nor
    // click handler.
    EXPECT_FALSE(wing->hasClickHandler());
    EXPECT_EQ(node("4421-1999-2101-2103"), nullptr);
    EXPECT_EQ(text("4421-1999-2105-2107"), "str3290");
    // The fashion button is tagged with the fashion's type, so with none worn it stands at tag 0.
    ASSERT_TRUE(button("4421-1999-2105-0"));
    EXPECT_FALSE(button("4421-1999-2105-0")->hasClickHandler());
    EXPECT_EQ(node("4421-1999-2105-2108"), nullptr);
    EXPECT_EQ(node("4421-1999-2105-2109"), nullptr);
    EXPECT_NE(node("4421-1999-2106"), nullptr);
    EXPECT_NE(node("4421-1999-1311"), nullptr);
    // With the view closed, a wings reply only closes the indicator.
    host.call([] { removeAllWindwoController(); });
    more(BodyBuilder().u16(OTHERPLAYDATA_WING_INFO).u32(7001).u32(0).u8(0).u8(0).u32(0).u32(0).u32(0));
    // An empty stack shows that the late reply did not open the view again.
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

}  // namespace
