/*
 * Drives the award popup and the growth gift popup with hand-built 1622 replies and reads back the
 * node tree, the requests sent and the messages shown. record() writes a reply body, award()
 * delivers it under sub-action 29 and gift() under 31, and the checks then find nodes by tag path
 * below 11009-1500. The growth gift fixture extends the award fixture, so both popups are measured
 * against the same frame. Only one popup can stand at a time, so a test that shows several in turn
 * presses a closing button before the next reply.
 */
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "host/net/routing.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look_item_info.h"
#include "layer/gift/gift.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

// Writes the sub-action, then each list as a one-byte count followed by its pairs, currencies
// before items, which is the order the award reader takes them in. A list must stay within 255
// entries to fit its count.
BodyBuilder record(uint32_t sub, const Pairs& currencies, const Pairs& items) {
    BodyBuilder b;
    b.u16(sub).u8(static_cast<uint32_t>(currencies.size()));
    for (const auto& [kind, num] : currencies) b.u32(kind).u32(num);
    b.u8(static_cast<uint32_t>(items.size()));
    for (const auto& [type, num] : items) b.u32(type).u32(num);
    return b;
}

// Repeats one ordinary item n times, so that a layout check depends on the count alone; equal
// entries are not merged and each gets its own tag.
Pairs items(int n) { return Pairs(static_cast<size_t>(n), {3900000200u, 2}); }
Pairs currencies(int n) { return Pairs(static_cast<size_t>(n), {2, 500}); }

class AwardPopupTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "GuidePoint", "LookItemInfo",
                     "ChargeFirst", "NewPriceWnd", "LevGiftWnd"});
        // Icon 900 has a picture here and 901 does not, so a test that needs the second item's own
        // picture adds it itself.
        for (const char* p : {"2.0/img/new01068.png", "img/img0015.png", "img/new00002.png", "item/900.jpg",
                              "item/2005001.jpg", "img/2001001.png", "img/2001015.png"})
            host.resources().addVirtualFile(p);
        for (auto [id, name, icon] : {std::tuple{3900000200u, "Sword", 900u}, std::tuple{3481000005u, "Chest", 901u}}) {
            ItemInfoRecord r;
            r.id = id;
            r.name = name;
            r.icon = icon;
            TableParser::getSingleton()->items().set(r);
        }
        // The unit text put behind amounts from 100000 on; a short letter keeps the expected
        // strings readable.
        host.text().set("str30225", "W");
    }
    void award(const Pairs& c, const Pairs& i) { reply(1622, record(29, c, i)); }
    // A missing node gives (-1, -1), so the comparison fails with a readable value instead of
    // dereferencing null.
    ZUPoint at(const std::string& path) {
        auto n = node(path);
        return n ? n->getPosition() : ZUPoint{-1, -1};
    }
    // Counts every child with the tag, since a lookup by tag gives one node and would hide a
    // second popup.
    size_t popups() { return getRunningScene()->getUINode()->getChildrenByTag(11009).size(); }
    // The amount texts of the currency rows, row by row, first row first.
    std::vector<Texts> currencyRows() {
        std::vector<Texts> rows;
        auto inner = node("11009-1500");
        if (!inner) return rows;
        for (const NodePtr& row : inner->getChildren()) {
            // The currency rows are the plain nodes left untagged; the item container is skipped
            // because it carries tag 1000.
            if (row->getTag() != 0 || row->kind() != NodeKind::Node) continue;
            Texts amounts;
            // Only labels directly in the row are amounts. A currency's name hangs one level
            // deeper, under its icon, and so stays out of the result.
            for (const NodePtr& e : row->getChildren())
                if (auto l = ZUTypeCast::as<ZULabel>(e)) amounts.push_back(l->getString());
            rows.push_back(amounts);
        }
        return rows;
    }
};

TEST_F(AwardPopupTest, AnEmptyAwardShowsTheFrameAndOkCloses) {
    award({}, {});
    ASSERT_EQ(popups(), 1u);
    EXPECT_EQ(getRunningScene()->getUINode()->childByTag(11009)->getZOrder(), 2147483647);
    // The resting positions of the frame with no currencies and no items; the tests with five
    // currencies show how far these controls move.
    EXPECT_EQ(at("11009-1500-10"), AUTO_POS(240, 250));
    EXPECT_EQ(at("11009-1500-11"), AUTO_POS(240, 230));
    EXPECT_EQ(at("11009-1500-12"), AUTO_POS(240, 80));
    EXPECT_EQ(at("11009-1500-28"), AUTO_POS(240, 20));
    EXPECT_EQ(text("11009-1500-28"), "str30075");
    // One currency row is made even for an award without currencies; it is merely empty.
    EXPECT_TRUE(currencyRows().size() == 1 && currencyRows()[0].empty());
    press("11009-1500-28");
    EXPECT_EQ(popups(), 0u);
}

// A currency's name under its icon is the running host's text as it stands when the popup is
// built: no popup keeps one from an earlier popup or an earlier host.
TEST_F(AwardPopupTest, CurrencyNamesAreTheHostsTexts) {
    // Goes one level deeper than currencyRows(), to the labels under each icon.
    const auto names = [this] {
        Texts out;
        auto inner = node("11009-1500");
        if (!inner) return out;
        for (const NodePtr& row : inner->getChildren())
            for (const NodePtr& icon : row->getChildren())
                for (const NodePtr& e : icon->getChildren())
                    if (auto l = ZUTypeCast::as<ZULabel>(e)) out.push_back(l->getString());
        return out;
    };
    host.text().set("str0139", "Silver");
    host.text().set("strke000074", "Jade");
    award({{2, 5}, {10, 6}}, {});
    EXPECT_EQ(names(), (Texts{"Silver", "Jade"}));
    press("11009-1500-28");
    host.text().set("str0139", "Argent");
    // The text changed between the two popups, so a name cached from the first one would still
    // read "Silver" here.
    award({{2, 5}}, {});
    EXPECT_EQ(names(), Texts{"Argent"});
}

TEST_F(AwardPopupTest, ItemRowsAreCentredSeventyApart) {
    struct Case {
        int n;
        std::vector<ZUPoint> centres;
    };
    // A row is centred on x 240: five items reach 140 to either side, 100 to 380. From six items
    // on there are two rows, and an odd item goes to the lower one: seven split into three and
    // four, and the four start at 240 - 105 = 135.
    const std::vector<Case> cases = {
        {5, {{100, 120}, {170, 120}, {240, 120}, {310, 120}, {380, 120}}},
        {6, {{170, 160}, {240, 160}, {310, 160}, {170, 100}, {240, 100}, {310, 100}}},
        {7, {{170, 160}, {240, 160}, {310, 160}, {135, 100}, {205, 100}, {275, 100}, {345, 100}}},
    };
    for (const Case& c : cases) {
        award({}, items(c.n));
        // Item tags count from 1 while k counts from 0, hence the k + 1 in the path.
        for (size_t k = 0; k < c.centres.size(); ++k)
            EXPECT_EQ(at("11009-1500-1000-" + std::to_string(k + 1)), AUTO_POS(c.centres[k].x, c.centres[k].y)) << c.n << " " << k;
        press("11009-1500-28");
    }
}

TEST_F(AwardPopupTest, CurrencyRowsSplitFromFiveAndAmountsShortenFromAHundredThousand) {
    // 99999 is the last amount written out in full; 100000 / 10000 gives "10W" and 150000 gives
    // "15W".
    award({{2, 99999}, {2, 100000}, {2, 150000}, {9, 7}}, {});
    EXPECT_EQ(currencyRows(), (std::vector<Texts>{{"99999", "10W", "15W", "7"}}));
    press("11009-1500-28");
    award(currencies(5), {});
    // Five currencies split into two above three, so the odd one goes to the second row, as it
    // does with items.
    EXPECT_EQ(currencyRows(), (std::vector<Texts>{{"500", "500"}, {"500", "500", "500"}}));
    EXPECT_EQ(at("11009-1500-10"), AUTO_POS(240, 225));
    EXPECT_EQ(at("11009-1500-28"), AUTO_POS(240, 25));
    press("11009-1500-28");
    // Five currencies and six items are both in two rows, so everything moves down: the first item
    // row from y 160 to 125, the lower rule from 80 to 45 and the button to 8.
    award(currencies(5), items(6));
    EXPECT_EQ(at("11009-1500-28"), AUTO_POS(240, 8));
    EXPECT_EQ(at("11009-1500-12"), AUTO_POS(240, 45));
    EXPECT_EQ(at("11009-1500-1000-1"), AUTO_POS(170, 125));
}

TEST_F(AwardPopupTest, KindsWithoutIconShowTheirAmountAlone) {
    // Of these four kinds only 10 has an icon; the others must still keep their place in the row
    // with a bare amount.
    award({{9, 1}, {11, 2}, {20, 3}, {10, 4}}, {});
    auto inner = node("11009-1500");
    ASSERT_TRUE(inner);
    size_t icons = 0;
    for (const NodePtr& row : inner->getChildren())
        if (row->getTag() == 0 && row->kind() == NodeKind::Node)
            for (const NodePtr& e : row->getChildren()) icons += e->kind() == NodeKind::Image;
    EXPECT_EQ(icons, 1u) << "only the revival coins have an icon";
}

TEST_F(AwardPopupTest, AServerItemAsksItsNameAndAnOrdinaryItemShowsTheTip) {
    // The first type lies inside the server-described range 3481000000 to 3482000000, the second
    // outside it, so one award covers both kinds of press.
    award({}, {{3481000005u, 1}, {3900000200u, 3}});
    auto chest = node("11009-1500-1000-1");
    ASSERT_TRUE(chest);
    ASSERT_FALSE(chest->getChildren().empty());
    ASSERT_TRUE(ZUTypeCast::as<ZUImage>(chest->getChildren()[0]));
    EXPECT_EQ(ZUTypeCast::as<ZUImage>(chest->getChildren()[0])->getFile(), RES("item/2005001.jpg"));
    EXPECT_EQ(text("11009-1500-1000-1-99"), "Chest");
    // Empties the record of sent requests, so that what follows comes from the press alone.
    takeSent();
    press("11009-1500-1000-1");
    EXPECT_EQ(takeSent(), Texts{"_MSG_ITEMTYPEINFO_NEW u16:MSG_ITEMTYPEINFO_QUERY u32:3481000005"});
    // The item type stands last in the reply and tells which label to rewrite. Of the name only
    // the part before the first underscore is shown.
    reply(_MSG_ITEMTYPEINFO_NEW, BodyBuilder().u16(MSG_ITEMTYPEINFO_QUERY).str("Jade chest_x_y").str("tail").u32(5001).u32(3481000005u));
    EXPECT_EQ(text("11009-1500-1000-1-99"), "Jade chest");
    press("11009-1500-1000-2");
    EXPECT_TRUE(takeSent().empty());
    auto tip = ZUTypeCast::as<ItemTipWindow>(node("888888"));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getItemType(), 3900000200u);
}

TEST_F(AwardPopupTest, OnePopupAtATimeAndTheShownRecordStays) {
    award({}, {{3481000005u, 1}});
    // This award has two items while the popup shows one, so a node with item tag 2 would betray
    // that the shown popup was refilled.
    award({}, {{3900000200u, 1}, {3900000200u, 1}});
    EXPECT_EQ(popups(), 1u);
    EXPECT_FALSE(node("11009-1500-1000-2")) << "the popup is unchanged";
    takeSent();
    press("11009-1500-1000-1");
    EXPECT_EQ(takeSent().size(), 1u) << "the shown award's server item, not the dropped one's";
    press("11009-1500-28");
    EXPECT_EQ(popups(), 0u) << "nothing was queued";
    // The name asked before OK is forgotten: it is not written under a later popup's item.
    award({}, {{3481000005u, 1}});
    // The new popup holds the same item type but has not asked for its name, so an answer to the
    // closed popup's question must leave the table's name in place.
    reply(_MSG_ITEMTYPEINFO_NEW, BodyBuilder().u16(MSG_ITEMTYPEINFO_QUERY).str("Late_x_y").str("tail").u32(5001).u32(3481000005u));
    EXPECT_EQ(text("11009-1500-1000-1-99"), "Chest");
}

// The tenth item has tag 10, the same number as the heading. The items' own container keeps the
// two apart, so a lookup of the heading still finds an image and not an item button.
TEST_F(AwardPopupTest, TenItemsKeepTheFixedControls) {
    award({}, items(10));
    ASSERT_TRUE(node("11009-1500-10"));
    EXPECT_EQ(node("11009-1500-10")->kind(), NodeKind::Image);
    ASSERT_TRUE(node("11009-1500-1000-10"));
    EXPECT_EQ(node("11009-1500-1000-10")->kind(), NodeKind::Button);
    EXPECT_EQ(text("11009-1500-28"), "str30075");
}

TEST_F(AwardPopupTest, ReadsUnsignedIdsAndDropsACutRecord) {
    // The body starts at the currency count because initWithStream takes the stream past the
    // sub-action. The numbers lie above 2147483647, so a signed read would turn them negative.
    ZUDataTransStream s(1622, BodyBuilder().u8(1).u32(4).u32(3000000000u).u8(1).u32(3481000005u).u32(4000000000u).bytes());
    const auto r = stPriceInfo::initWithStream(s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->currencyInfo[0].Currency_Num, 3000000000u);
    EXPECT_EQ(r->itemInfo[0].Item_Id, 3481000005u);
    EXPECT_EQ(r->itemInfo[0].Item_Num, 4000000000u);
    // Three places to break off: before any count, between a currency's kind and its amount, and
    // after the first of two announced items. None may open a popup with half a record.
    for (const BodyBuilder& cut : {BodyBuilder().u16(29), BodyBuilder().u16(29).u8(1).u32(2), BodyBuilder().u16(29).u8(0).u8(2).u32(1).u32(1)}) {
        reply(1622, cut);
        EXPECT_EQ(popups(), 0u);
    }
}

// ---- the growth gift

class GrowthGiftTest : public AwardPopupTest {
protected:
    // Stores the unlock record from which the growth gift takes its level; without a call to this
    // the gift has no level condition.
    void need(int level) {
        UnlockInfo r;
        r.usType = 249;
        r.nTotal = level;
        host.mapLayerState().setUnlocked(249, true);
        host.mapLayerState().setUnlockInfo(r);
    }
    void gift(const Pairs& c, const Pairs& i) { reply(1622, record(31, c, i)); }
    // The claim button's look: 3 is grey, 0 the nine-slice look, and -1 tells that there is no
    // such button.
    int look() {
        auto b = ZUTypeCast::as<ZUButton>(node("11009-1500-28"));
        return b ? b->getButtonType() : -1;
    }
};

TEST_F(GrowthGiftTest, AsksAndShowsTheLevelLine) {
    run([] { LevGiftWnd::reqWnd(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:31"});
    EXPECT_TRUE(indicatorShown());
    host.text().set("str30515", "Level %d");
    need(30);
    host.hero().setLevel(40);
    gift({}, {});
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(text("11009-1500-350"), "Level 30") << "shown whatever the hero's level";
    EXPECT_EQ(at("11009-1500-350"), AUTO_POS(240, 49));
    EXPECT_EQ(text("11009-1500-28"), "str36527");
    EXPECT_EQ(text("11009-1500-29"), "Cancel") << "str30379";
    EXPECT_EQ(at("11009-1500-28"), AUTO_POS(190, 15));
    EXPECT_EQ(at("11009-1500-29"), AUTO_POS(300, 15));
}

TEST_F(GrowthGiftTest, TheClaimWaitsForTheLevel) {
    need(30);
    // One level short of the 30 needed, the nearest case that must still be refused.
    host.hero().setLevel(29);
    gift({}, items(1));
    EXPECT_EQ(look(), 3);
    takeSent();
    press("11009-1500-28");
    EXPECT_EQ(takeMessages(), Texts{"str30514"});
    EXPECT_TRUE(takeSent().empty());
    // A refused claim leaves the popup up, so the player can still cancel it.
    EXPECT_EQ(popups(), 1u);
    press("11009-1500-29");
    EXPECT_EQ(popups(), 0u);
    EXPECT_TRUE(takeSent().empty()) << "cancel sends nothing";

    host.hero().setLevel(30);
    gift({}, items(1));
    EXPECT_EQ(look(), 0) << "equal to the level needed: the nine-slice look, not grey";
    press("11009-1500-28");
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:32"});
    EXPECT_EQ(popups(), 0u);
}

TEST_F(GrowthGiftTest, WithoutAnUnlockRecordNothingIsGated) {
    // Even level 1 may claim here, because a missing unlock record means no condition rather than
    // an unreachable one.
    host.hero().setLevel(1);
    gift({}, {});
    EXPECT_FALSE(node("11009-1500-350"));
    press("11009-1500-28");
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:32"});
}

TEST_F(GrowthGiftTest, AClaimThatCannotBeSentKeepsThePopup) {
    gift({}, {});
    host.setSenderPresent(false);
    press("11009-1500-28");
    EXPECT_EQ(popups(), 1u);
    // No request went out, so no waiting indicator may be left up for an answer that cannot come.
    EXPECT_FALSE(indicatorShown());
    host.setSenderPresent(true);
    press("11009-1500-28");
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:32"});
    EXPECT_EQ(popups(), 0u);
}

TEST_F(GrowthGiftTest, ButtonHeightsItemsAndCurrencies) {
    // Five currencies and one to five items put the claim button at 12 while cancel goes to 20;
    // with six items below, the claim drops to 8.
    gift(currencies(5), items(3));
    EXPECT_EQ(at("11009-1500-28"), AUTO_POS(190, 12));
    EXPECT_EQ(at("11009-1500-29"), AUTO_POS(300, 20));
    press("11009-1500-29");
    gift(currencies(6), items(6));
    EXPECT_EQ(at("11009-1500-28"), AUTO_POS(190, 8));
    press("11009-1500-29");
    // The growth gift does not use the chest face for server-described items, so the item's own
    // picture has to exist.
    host.resources().addVirtualFile("item/901.jpg");
    gift({{10, 5}, {12, 6}}, {{3481000005u, 1}});
    EXPECT_EQ(currencyRows(), (std::vector<Texts>{{"5", "6"}}));
    auto chest = node("11009-1500-1000-1");
    ASSERT_TRUE(chest);
    EXPECT_FALSE(node("11009-1500-1000-1-99")) << "the name label is untagged";
    takeSent();
    press("11009-1500-1000-1");
    EXPECT_TRUE(takeSent().empty()) << "the host's tip, no request";
    EXPECT_TRUE(node("888888"));
}

TEST_F(GrowthGiftTest, AGrowthGiftBlocksTheAwardPopup) {
    gift({}, items(2));
    // The two popups belong to different modules but share the tag 11009, which is how the award
    // finds the place taken and is dropped.
    award({}, items(4));
    EXPECT_EQ(popups(), 1u);
    EXPECT_TRUE(node("11009-1500-29"));
    EXPECT_FALSE(node("11009-1500-1000-3"));
}

}  // namespace
