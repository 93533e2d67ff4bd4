// The experience cards: window 3100 with a page for each partner, and the use request 191.
#include "layer/partner/partner_fixture.h"

#include "host/kit/dialogs.h"
#include "host/kit/progress_bar.h"
#include "layer/partner/exp_card.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Feeds card messages to the layer through the fixture, then reads back the nodes of window 3100
// and the requests sent, so a test covers the whole path from reply to click.
class ExpCards : public PartnerTest {
protected:
    void card(uint32_t item, uint32_t exp, uint32_t count = 0) {
        subMessage(LuaData_ITEMACT_SEND_EUDEMONADDEXP, BodyBuilder().u32(item).u32(exp).u32(count));
    }
    std::shared_ptr<ZUPageScrollBox> box() { return ZUTypeCast::castNodeToPageScrollBox(node("3100-102")); }
    // Positions count from 0. Null stands for a missing box, so tests assert on the row before
    // they use its children.
    NodePtr row(int position) {
        auto pages = box();
        return pages ? pages->getPage(position) : nullptr;
    }
    // The blue bar's value on a page; -1 when the page or its bar is missing.
    double blue(int position) {
        // Each step down is checked, and -1 can't be mistaken for an empty bar, whose value would
        // be 0.
        NodePtr page = row(position);
        NodePtr bars = page ? page->getChildByTag(2) : nullptr;
        auto bar = bars ? std::dynamic_pointer_cast<ZUProgressBar>(bars->getChildByTag(202)) : nullptr;
        return bar ? bar->getValue() : -1;
    }
    ExpCard& cards() { return *layer->module<ExpCard>(); }
};

// Two scrolls from the first of three pages reach partner 1003. Button 31 sends a last field of 0
// and button 32 sends 1; both act on the partner whose page is shown.
TEST_F(ExpCards, ConfirmAndBatchUseTheCardOnThePartnerOfThePageShown) {
    for (uint32_t id : {1001u, 1002u, 1003u}) addPartner(id, "P" + std::to_string(id));
    card(3900000001u, 500);
    EXPECT_EQ(stackTags(), std::vector<int>{3100});
    ASSERT_EQ(box()->getPageCount(), 3);
    box()->scroll(1);
    box()->scroll(1);
    press("3100-101-31");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1009);
    // Little-endian fields: 191 as 16 bits, item 3900000001 (0xE8754701) as 01 47 75 E8, partner
    // 1003 (0x3EB) as EB 03 00 00, then a 32-bit 0. The item id is above the signed 32-bit range,
    // so a signed conversion would show here.
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{191, 0, 0x01, 0x47, 0x75, 0xE8, 0xEB, 0x03, 0, 0, 0, 0, 0, 0}));
    // Empties the recorded requests, so that the check after the second card sees just that card's
    // request.
    takeSent();
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_EQ(cards().tmpIdItem, std::nullopt);

    card(3900000001u, 500);
    box()->scroll(1);
    press("3100-101-32");
    EXPECT_EQ(takeSent(), Texts{"_MSG_ITEM u16:MSG_ITEMACT_EUDEMONUSE_ADDEXPCARD u32:3900000001 u32:1002 u32:1"});
}

// The window still opens with no pages. The press then closes it and leaves the tip, window
// 888888, in place of a request.
TEST_F(ExpCards, WithoutPartnersTheTipShowsAndNothingIsSent) {
    card(7, 500);
    EXPECT_EQ(box()->getPageCount(), 0);
    press("3100-101-32");
    EXPECT_EQ(takeSent(), Texts{});
    auto tip = ZUTypeCast::castNodeToWindow(node("888888"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->displayText(), L("str8123"));
    EXPECT_EQ(tip->getTitle(), "*6--" + L("str8124") + "--");
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(ExpCards, EachRowShowsItsPartnerAndTheCardsExperience) {
    PartnerInfo& a = addPartner(1001, "Guan Yu", 31);
    a.dwExp = 30;
    a.dwMaxExp = 120;
    PartnerInfo& b = addPartner(1002, "Zhang Fei", 32);
    b.dwExp = 200;
    b.dwMaxExp = 120;
    addPartner(1003, "Zhao Yun", 33);  // 0 of 0
    card(7, 450, 9);  // the count is not used
    // The bar is 140 wide: 30 of 120 gives 140 * 30 / 120 = 35. The second partner's 200 of 120 is
    // held at 140, and 0 of 0 counts as full, so no division by zero may reach the bar.
    EXPECT_DOUBLE_EQ(blue(0), 35);
    EXPECT_DOUBLE_EQ(blue(1), 140);
    EXPECT_DOUBLE_EQ(blue(2), 140);
    ASSERT_TRUE(row(0));
    ASSERT_TRUE(row(0)->getChildByTag(2));
    auto black = std::dynamic_pointer_cast<ZUProgressBar>(row(0)->getChildByTag(2)->getChildByTag(201));
    ASSERT_TRUE(black);
    EXPECT_EQ(black->getValue(), 140);
    EXPECT_EQ(black->getMaxValue(), 480);
    ASSERT_TRUE(row(0));
    ASSERT_TRUE(row(0)->getChildByTag(22));
    EXPECT_EQ(row(0)->getChildByTag(22)->displayText(), "30/120");
    ASSERT_TRUE(row(1));
    ASSERT_TRUE(row(1)->getChildByTag(3));
    EXPECT_EQ(row(1)->getChildByTag(3)->displayText(), "Zhang Fei");
    ASSERT_TRUE(row(1)->getChildByTag(5));
    EXPECT_EQ(row(1)->getChildByTag(5)->displayText(), "32");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(row(i));
        ASSERT_TRUE(row(i)->getChildByTag(9));
        EXPECT_EQ(row(i)->getChildByTag(9)->displayText(), "+450");
        EXPECT_EQ(row(i)->getChildByTag(9)->getColor(), (ZUColor{255, 252, 0, 255}));
    }
    ASSERT_TRUE(row(2));
    // Rows are 210 apart with a margin of 10, so the third starts at 2 * 210 + 10, and three rows
    // make a content width of 630.
    EXPECT_EQ(row(2)->getPosition(), (ZUPoint{10 + 420, 10}));
    EXPECT_EQ(box()->getScrollContentSize(), (ZUSize{630, 120}));
    ASSERT_TRUE(row(0));
    ASSERT_TRUE(row(0)->getChildByTag(1));
    EXPECT_NE(row(0)->getChildByTag(1)->getChildByTag(1), nullptr);  // faceicon/402001.png
}

// The window must not stack twice: one 3100 stays open, and the press sends item 8, not 7.
TEST_F(ExpCards, ASecondCardWhileOpenReplacesTheHeldOne) {
    addPartner(1001, "Guan Yu");
    card(7, 450);
    card(8, 600);
    EXPECT_EQ(stackTags(), std::vector<int>{3100});
    EXPECT_EQ(cards().tmpIdItem, 8u);
    press("3100-101-31");
    EXPECT_EQ(takeSent(), Texts{"_MSG_ITEM u16:MSG_ITEMACT_EUDEMONUSE_ADDEXPCARD u32:8 u32:1001 u32:0"});
}

TEST_F(ExpCards, ACardCutShortOpensNothing) {
    // Only 6 bytes arrive where the item, the experience and the count take 12, so neither the
    // window nor the held item may change.
    subMessage(LuaData_ITEMACT_SEND_EUDEMONADDEXP, BodyBuilder().u32(7).u16(1));
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_EQ(cards().tmpIdItem, std::nullopt);
}

}  // namespace
