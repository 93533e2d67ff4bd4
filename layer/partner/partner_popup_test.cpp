// The partner info popup 6002: its shortened layout, one popup at a time, and the shortening
// going back to 0.
#include "layer/partner/partner_fixture.h"

#include "layer/framework/dialogs.h"

#include <gtest/gtest.h>

namespace {

class PartnerPopup : public PartnerTest {};

TEST_F(PartnerPopup, TheShorteningTakesFromTheWindowThePanelAndTheTextBox) {
    struct Case {
        double e;
        ZUSize window, panel, text;
        double textY;
    };
    // Row two traced: 20 off the heights 220 and 210 gives 200 and 190, the text box loses 0.6 x
    // 20 = 12 and ends at 138, and its lower edge drops by 0.4 x 20 = 8 to 34.
    const Case cases[] = {
        {0, {160, 220}, {150, 210}, {125, 150}, 42},
        {20, {160, 200}, {150, 190}, {125, 138}, 34},
        {10, {160, 210}, {150, 200}, {125, 144}, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e);
        bool shown = false;
        run([&] { shown = showPartnerInfoPopup("*6Lu Bu", c.e); });
        ASSERT_TRUE(shown);
        ASSERT_TRUE(node("6002"));
        EXPECT_EQ(node("6002")->getContentSize(), c.window);
        EXPECT_EQ(node("6002")->getPosition(), (ZUPoint{130, 49}));
        ASSERT_TRUE(node("6002-1"));
        EXPECT_EQ(node("6002-1")->getContentSize(), c.panel);
        ASSERT_TRUE(node("6002-1-3"));
        EXPECT_EQ(node("6002-1-3")->getContentSize(), c.text);
        EXPECT_EQ(node("6002-1-3")->getPosition().y, c.textY);
        EXPECT_EQ(BlowRecruit6_getExtraHeight(), 0);  // the build set it back
        ASSERT_TRUE(ZUTypeCast::castNodeToWindow(node("6002")));
        EXPECT_TRUE(ZUTypeCast::castNodeToWindow(node("6002"))->getAutoCloseOnTouchSpace());
        // The popup has to go before the next case, which would otherwise be refused while a node
        // tagged 6002 stands.
        run([] { getRunningScene()->getUINode()->removeChildByTag(6002); });
    }
}

TEST_F(PartnerPopup, WhileAny6002IsUpANewPopupIsRefused) {
    run([] { showPartnerInfoPopup("first", 0); });
    // Starts as true, so the check below fails unless the call really returns false.
    bool shown = true;
    run([&] { shown = showPartnerInfoPopup("second", 20); });
    EXPECT_FALSE(shown);
    EXPECT_EQ(text("6002-1-3"), "first");
    // The refused call asked for 20, and none of it may remain for a later build.
    EXPECT_EQ(BlowRecruit6_getExtraHeight(), 0);

    run([] {
        getRunningScene()->getUINode()->removeChildByTag(6002);
        // A bare node, not a window, shows that the tag alone decides.
        auto other = ZUNode::node();
        addToTopSlot(*runningUiRoot(), other, 6002);  // another owner's node of the tag
    });
    run([&] { shown = showPartnerInfoPopup("third", 0); });
    EXPECT_FALSE(shown);
}

TEST_F(PartnerPopup, TheButtonShowsOnlyForAnExchangeAndTheCloseResetsTheShortening) {
    int exchanged = 0;
    run([&] { showPartnerInfoPopup("hunt", 10, [&](int) { ++exchanged; }); });
    auto button = ZUTypeCast::castNodeToButton(node("6002-1-2"));
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->getIsVisible());
    EXPECT_EQ(button->getTitle(), L("str30148"));
    press("6002-1-2");
    EXPECT_EQ(exchanged, 1);
    run([] {
        // Set while the popup stands, after its build has already cleared the 10, so the 0 checked
        // below can only come from the close callback.
        BlowRecruit6_setExtraHeight(15);
        getRunningScene()->getUINode()->removeChildByTag(6002);
    });
    EXPECT_EQ(BlowRecruit6_getExtraHeight(), 0);
}

TEST_F(PartnerPopup, TheBuilderReadsAndClearsTheShortening) {
    std::shared_ptr<ZUWindow> wnd;
    run([&] {
        // Goes through the free functions alone: the window is made but never put on the UI root,
        // and 220 - 10 gives its height of 210.
        BlowRecruit6_setExtraHeight(10);
        wnd = BlowRecruit6_initControl();
    });
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->getTag(), 6002);
    EXPECT_EQ(wnd->getContentSize(), (ZUSize{160, 210}));
    EXPECT_EQ(BlowRecruit6_getExtraHeight(), 0);
}

}  // namespace
