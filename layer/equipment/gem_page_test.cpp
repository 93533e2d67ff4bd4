// The gem page: the three holes, their next gems and costs, the two inlay requests and the reply.
#include "host/game/pay.h"
#include "layer/equipment/workshop_fixture.h"
#include "tests/support/case_version.h"

#include "host/kit/item_tip.h"
#include "host/net/routing.h"
#include "layer/equipment/gem_page.h"

#include <gtest/gtest.h>

namespace {

// The last digits are the gem's level, so base + n is level n + 1: kRuby1 + 2 is a ruby of level 3
// and kRuby1 + 10 one of level 11, the highest the tests use.
constexpr uint32_t kRuby1 = 3900110001u, kTopaz1 = 3900120001u, kAmethyst1 = 3900130001u;

// Fixture with item rows and icons for three gem kinds at eleven levels. A test puts the equipment
// and gems into the bag first and calls openGems() last, because the page reads the bag when it
// draws.
class Gems : public WorkshopTest {
protected:
    static constexpr uint32_t kWeapon = 11;
    void SetUp() override {
        WorkshopTest::SetUp();
        for (uint32_t base : {kRuby1, kTopaz1, kAmethyst1})
            for (uint32_t level = 0; level < 11; ++level) {
                // The kind in the name is cut from the id: 3900110001 % 1000000 / 10000 = 11, so
                // kRuby1 + 3 is named "Gem11-4". The icon depends on the level alone and is shared
                // by the kinds.
                itemRow(base + level, "Gem" + std::to_string(base % 1000000 / 10000) + "-" + std::to_string(level + 1), 7000 + level);
                host.resources().addVirtualFile("item/" + std::to_string(7000 + level) + ".jpg");
            }
    }
    // Replaces all three holes at once; a hole left out becomes 0, which is an empty hole.
    void setGems(uint32_t item, uint32_t hole1, uint32_t hole2 = 0, uint32_t hole3 = 0) {
        bagItem(item).gems = {GemRecord{hole1}, GemRecord{hole2}, GemRecord{hole3}};
    }
    void openGems() {
        open();
        selectPage(1);
        forget();
    }
    std::string right(const std::string& rest) { return onPage(1, "1-3-" + rest); }
    // A missing button is recorded as a failure and yields an empty string, so the test goes on
    // instead of dereferencing null.
    std::string inlayLook(int tag) {
        auto button = ZUTypeCast::castNodeToButton(node(right(std::to_string(tag))));
        EXPECT_TRUE(button) << "no inlay button " << tag;
        return button ? button->getTitleImage() : std::string();
    }
    EquipmentGemPlug& page() { return *layer->module<EquipmentGemPlug>(); }
    // The tip of the first hole's gem (a ruby of level 3) of the worn weapon.
    std::shared_ptr<ItemTipWindow> firstHoleTip() {
        // The weapon must be worn and its gem set before the page opens. Tag 4 is the held gem of
        // hole 1. The result is null if the node under the tip's tag is no ItemTipWindow, so
        // callers assert it first.
        wear(kWeapon, 1, 5);
        setGems(kWeapon, kRuby1 + 2);
        openGems();
        press(right("4"));
        return std::dynamic_pointer_cast<ItemTipWindow>(node(std::to_string(ItemTipWindow::kTag)));
    }
};

TEST_F(Gems, AnEmptyHoleOffersTheFirstGemOfItsKindFreeAndSendsTheInlayThatFits) {
    // The weapon's holes are empty, so the next gem of hole 1 is the level-1 ruby, and the single
    // one carried is enough.
    wear(kWeapon, 1, 5);
    carry(90, kRuby1);
    openGems();
    EXPECT_EQ(text(right("5-2")), "Lv.1");
    ASSERT_TRUE(node(right("10")));
    EXPECT_FALSE(node(right("10"))->getIsVisible()) << "no cost line";
    EXPECT_NE(inlayLook(11).find("img/new00201.png"), std::string::npos);
    EXPECT_EQ(text(right("9")), "str8146");
    EXPECT_EQ(text(right("9-1")), "Gem11-1");
    ASSERT_TRUE(node(right("9-1")));
    EXPECT_EQ(node(right("9-1"))->getColor(), (ZUColor{255, 0, 0, 255}));
    EXPECT_NE(node(right("5-4")), nullptr) << "the glow of a gem in the bag";
    // Bit 0 stands for hole 1. Holes 2 and 3 stay unset because the bag has no gem for them.
    EXPECT_EQ(page().m_nGemPlugFlag, 1);
    press(right("11"));
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_ITEM u16:ITEMACT_PLUGGEM u32:1 u32:11 u8:1"});
    EXPECT_TRUE(indicatorShown());
}

TEST_F(Gems, AHoleWhoseNextGemIsMissingIsOfferedTheFastInlay) {
    partner(501, "Ann", 40, true);
    // The armour belongs to partner 501, so the request must name 501 as the owner and not the
    // hero.
    wear(21, 3, 5, 501);
    openGems();
    EXPECT_NE(inlayLook(21).find("img/new00202.png"), std::string::npos);
    EXPECT_NE(node(right("13-3")), nullptr) << "the veil of a gem not in the bag";
    ASSERT_TRUE(node(right("19")));
    EXPECT_EQ(node(right("19"))->getColor(), (ZUColor{134, 134, 134, 255}));
    press(right("21"));
    // The fast request starts with a zero byte and sends the hole as u32, while the plain inlay
    // sends it as u8; the strings pin both layouts.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_ITEM u16:ITEMACT_PLUGGEM_FAST u8:0 u32:501 u32:21 u32:2"});
}

TEST_F(Gems, TheCostOfTheNextLevelInMoneyThenIngots) {
    struct Case {
        int level;
        const char* line;
        bool ingots;
        uint32_t price;
    };
    // The level is that of the gem already held, and the price is for going one level up. Money
    // pays up to level 4 and ingots from level 5. Texts that are not set come out as their keys,
    // so the line is key, number, unit key.
    const Case cases[] = {
        {1, "str814850000str0139", false, 50000},   {2, "str8148150000str0139", false, 150000},
        {4, "str8148450000str0139", false, 450000}, {5, "str814820str0138", true, 20},
        {10, "str8148120str0138", true, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The value is the shortfall: for level 1 the hero has 50000 and then 49999, which pins
        // that the exact price is enough.
        for (int paid : {0, 1}) {  // exactly the price, then one less
            // Both loops reuse the same item ids, so the bag is emptied before each pass.
            host.bag().clear();
            wear(kWeapon, 1, 5);
            // For level 5 the held gem is kRuby1 + 4 and the carried one kRuby1 + 5, so money or
            // ingots alone decide the outcome.
            setGems(kWeapon, kRuby1 - 1 + static_cast<uint32_t>(c.level));
            carry(90, kRuby1 + static_cast<uint32_t>(c.level));
            (c.ingots ? hero().heroInfo().dwEMoney : hero().heroInfo().dwMoney) = c.price - static_cast<uint32_t>(paid);
            openGems();
            EXPECT_EQ(text(right("10")), c.line);
            ASSERT_TRUE(node(right("10")));
            EXPECT_EQ(node(right("10"))->getColor(), (paid ? ZUColor{134, 134, 134, 255} : ZUColor{255, 255, 255, 255}));
            // Without the money the flag holds 0; it is not empty, so the preview did run and
            // found no hole ready.
            EXPECT_EQ(page().m_nGemPlugFlag, paid ? 0 : 1);
            EXPECT_NE(inlayLook(11).find(paid ? "img/new00199.png" : "img/new00198.png"), std::string::npos);
            ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(right("11"))));
            // The button type is 1 even when the price can't be paid, so a press still gets
            // through and can be answered with a prompt.
            EXPECT_EQ(ZUTypeCast::castNodeToButton(node(right("11")))->getButtonType(), 1);
            close();
        }
    }
}

TEST_F(Gems, AFullHoleShowsItsNoticeAndNothingToBuy) {
    wear(kWeapon, 1, 5);
    // Level 11 has no next gem: cost line, inlay button, arrow and next gem are hidden, and the
    // name line carries the notice instead.
    setGems(kWeapon, kRuby1 + 10);
    openGems();
    EXPECT_EQ(text(right("9")), "str0169");
    ASSERT_TRUE(node(right("9")));
    EXPECT_EQ(node(right("9"))->getColor(), (ZUColor{255, 132, 0, 123}));
    for (const char* tag : {"10", "11", "6", "5"}) {
        ASSERT_TRUE(node(right(tag))) << tag;
        EXPECT_FALSE(node(right(tag))->getIsVisible()) << tag;
    }
    EXPECT_EQ(text(right("4-2")), "Lv.11");
}

TEST_F(Gems, HolesAtNineAndTenGetNoFastInlay) {
    // These are the held levels on both sides of the step to 10, with the next gem absent from the
    // bag. The press must give the message and send nothing.
    for (uint32_t level : {9u, 10u}) {
        SCOPED_TRACE(level);
        host.bag().clear();
        wear(kWeapon, 1, 5);
        setGems(kWeapon, kRuby1 - 1 + level);
        openGems();
        press(right("11"));
        EXPECT_EQ(host.messagesShown(), std::vector<std::string>{"str21092"});
        EXPECT_TRUE(takeSent().empty());
        close();
        forget();
    }
}

TEST_F(Gems, OnlyGemsLyingInTheBagCountAndAStackCountsItsAmount) {
    // The stack gives 4 and the single piece 1, which makes 5; the worn piece of the same type
    // adds nothing.
    carry(90, kRuby1, 4);
    carry(91, kRuby1);
    wear(92, 2, 5);
    bagItem(92).idType = kRuby1;  // a gem worn in a slot: not in the bag
    EXPECT_EQ(EquipmentGemPlug::getGridItemTypeAmount(kRuby1), 5u);
    bagItem(91).pileAble = false;
    // The amount of 7 is ignored once the piece can't be stacked, so the sum stays 4 + 1 = 5.
    bagItem(91).amount = 7;
    EXPECT_EQ(EquipmentGemPlug::getGridItemTypeAmount(kRuby1), 5u) << "an unstackable piece counts 1";
}

TEST_F(Gems, AGemOfAnotherKindIsShownAndPricedAsTheHolesOwn) {
    host.text().set("str8148", "");
    wear(kWeapon, 1, 5);
    setGems(kWeapon, kTopaz1 + 2);  // a level-3 topaz in the weapon's ruby hole
    openGems();
    // The page keeps the level but takes the kind from the hole: topaz level 3 is handled as ruby
    // level 3, its next gem is ruby level 4, and the price is that of level 3.
    EXPECT_EQ(page().m_GemTypeID[1], kRuby1 + 2);
    EXPECT_EQ(page().m_GemTypeID[2], kRuby1 + 3);
    EXPECT_EQ(text(right("9-1")), "Gem11-4");
    EXPECT_EQ(text(right("10")), "300000str0139");
}

TEST_F(Gems, TheHoleTableGivesEachSlotsKinds) {
    wear(kWeapon, 2, 5);  // the helmet: amethyst, topaz, ruby
    openGems();
    // Odd indexes are held gems and even ones next gems, so hole h has its next gem at 2h: 2, 4
    // and 6 for the three holes.
    EXPECT_EQ(page().m_GemTypeID[2], kAmethyst1);
    EXPECT_EQ(page().m_GemTypeID[4], kTopaz1);
    EXPECT_EQ(page().m_GemTypeID[6], kRuby1);
    ASSERT_TRUE(node(right("27-1")));
    // The name's colour goes with the gem's kind and not with the hole: the ruby is red here in
    // hole 3 as it is in the weapon's hole 1.
    EXPECT_EQ(node(right("27-1"))->getColor(), (ZUColor{255, 0, 0, 255}));
    ASSERT_TRUE(node(right("9-1")));
    EXPECT_EQ(node(right("9-1"))->getColor(), (ZUColor{228, 0, 255, 255}));
    EXPECT_EQ(page().m_nItemPos, 2);
}

TEST_F(Gems, ASeenGemGoneShortOfMoneyPromptsUntilTheCloseForgetsIt) {
    wear(kWeapon, 1, 5);
    wear(112, 3, 5);
    setGems(112, 0, kTopaz1 + 1);  // armour hole 2: a level-2 topaz; its next gem is missing
    carry(90, kTopaz1);           // the weapon's hole 2 wants this one: seen
    hero().heroInfo().dwMoney = 100;
    openGems();
    // The weapon is previewed first and marks hole 2 as seen. The mark is kept per hole, not per
    // item, so it still holds when the armour is chosen next.
    EXPECT_TRUE(page().m_isExist[2]);
    press(onPage(1, "1-2-17-0-6-112"));
    press(right("21"));
    EXPECT_EQ(pointText(), "str0354") << "the money prompt, not the fast inlay";
    EXPECT_TRUE(takeSent().empty());
    press("788889-0");
    close();
    EXPECT_FALSE(page().m_isExist[2]);
    EXPECT_EQ(page().m_nItemPos, 3) << "kept over the close";
    call("Equipmentstrengthen_Value3");
    openGems();
    press(right("21"));
    // With the mark gone, the same press on the same armour becomes a fast inlay, although the
    // money is still 100.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_ITEM u16:ITEMACT_PLUGGEM_FAST u8:0 u32:1 u32:112 u32:2"});
}

TEST_F(Gems, ASeenGemGoneShortOfIngotsAsksToRecharge) {
    wear(kWeapon, 1, 5);
    // A level-6 ruby is held and the level-7 one is in the bag, so only the 39 ingots stand in the
    // way.
    setGems(kWeapon, kRuby1 + 5);
    carry(90, kRuby1 + 6);
    hero().heroInfo().dwEMoney = 39;
    openGems();
    press(right("11"));
    EXPECT_EQ(text("888889"), "str0439");
    press("888889-1");
    EXPECT_EQ(ZUPay::getSingleton()->calls(), std::vector<std::string>{"ShowPlatformPayWnd"});
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(Gems, AGemButtonShowsTheGemsTipByItsSlotHoleAndLevel) {
    auto tip = firstHoleTip();
    ASSERT_NE(tip, nullptr);
    // The text is slot 1, hole 1 and level 03; the next gem in the same hole gives level 04.
    EXPECT_EQ(tip->getText(), "1103");
    press(right("5"));
    EXPECT_EQ(std::dynamic_pointer_cast<ItemTipWindow>(node(std::to_string(ItemTipWindow::kTag)))->getText(), "1104");
}

using Gems328 = WorkshopAt<328>;

TEST_F(Gems328, OlderClientsTipTheGemType) {
    wear(11, 1, 5);
    // This fixture has no setGems(), so the gem is written straight into the first hole.
    bagItem(11).gems[0].idType = kRuby1 + 2;
    open();
    selectPage(1);
    press(onPage(1, "1-3-4"));
    auto tip = std::dynamic_pointer_cast<ItemTipWindow>(node(std::to_string(ItemTipWindow::kTag)));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getItemType(), kRuby1 + 2);
}

// Above client version 328 a gem button shows the tip of its slot, hole and level; up to 328 the
// tip of the gem's item type.
using GemsAtVersion = AtCaseVersion<Gems, VersionGateCase>;
TEST_P(GemsAtVersion, TheGemTipByTypeUpToVersion328) {
    auto tip = firstHoleTip();
    ASSERT_NE(tip, nullptr);
    // The cases lie on both sides of the limit: 327 and 328 still give the tip by type, 329 is the
    // first with the tip by slot.
    if (GetParam().open) {
        EXPECT_EQ(tip->getText(), "1103");
    } else {
        EXPECT_EQ(tip->getItemType(), kRuby1 + 2);
    }
}
INSTANTIATE_TEST_SUITE_P(Versions, GemsAtVersion,
                         ::testing::Values(VersionGateCase{327, false}, VersionGateCase{328, false}, VersionGateCase{329, true}));

TEST_F(Gems, TheConfirmationRedrawsTheChosenEquipmentAndTheWingGemPage) {
    wear(kWeapon, 1, 5);
    carry(90, kRuby1);
    openGems();
    press(right("11"));
    // The reply has no body, so the redraw can only show what the bag holds. The bag must
    // therefore change before the message arrives.
    setGems(kWeapon, kRuby1);  // the host's bag after the server's word
    host.bag().removeItem(90);
    subMessage(LuaData_ITEMACT_GEMPLUG);
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(text(right("4-2")), "Lv.1");
    EXPECT_EQ(text(right("5-2")), "Lv.2");
    // The wing window is not open: its gem page's redraw (layer/wing/wing_tabs_test.cpp) does nothing.
    EXPECT_FALSE(node("7034"));
    close();
    forget();
    subMessage(LuaData_ITEMACT_GEMPLUG);
    EXPECT_TRUE(stackTags().empty()) << "closed: nothing to redraw";
}

TEST_F(Gems, ARowWithAMissingControlEndsThePreviewThere) {
    wear(kWeapon, 1, 5);
    openGems();
    ASSERT_TRUE(node(right("13")));
    // The control is removed after the first preview, so the second one, started by choosing the
    // item again, meets the gap in row 2.
    node(right("13"))->removeFromParentAndCleanup();
    setGems(kWeapon, kRuby1 + 1, 0, kAmethyst1 + 4);
    press(onPage(1, "1-2-17-0-4-11"));
    EXPECT_EQ(text(right("4-2")), "Lv.2") << "the rows above are drawn";
    EXPECT_EQ(node(right("22-2")), nullptr) << "the rows below are not";
    // The 0 is left from the first preview, when hole 3 was empty; had row 3 been reached, it
    // would hold level 5.
    EXPECT_EQ(page().nLev[3], 0);
}

}  // namespace
