// The hero's profession change: the columns by the hero's profession, the choice, the slide and
// the confirmation with the host's answer.
#include "layer/partner/partner_fixture.h"

#include "host/kit/action_node.h"
#include "layer/partner/career_transition.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Opens the window through the server's sub-message and reads it back by tag path, so the tests
// cover the binding as well as the drawing; career() gives access to the module's own list and
// selection.
class Profession : public PartnerTest {
protected:
    void openWindow() { subMessage(LuaData_USERINFO_SHOW_CHG_PRO_WND); }
    std::shared_ptr<ZUButton> column(int tag) { return ZUTypeCast::castNodeToButton(node("4425-" + std::to_string(tag))); }
    // The display index a column shows as a slice of the strip; 0 when it shows no slice.
    int sliceOf(int tag) {
        auto b = column(tag);
        if (!b || !b->getBackgroundRect() || b->getBackgroundImage().find("new00941.png") == std::string::npos) return 0;
        // Reverses the strip arithmetic: an origin of 120 gives 3 + 1 = 4. This counts on layout
        // units being unscaled in the test, as do the positions and sizes expected below.
        return static_cast<int>(b->getBackgroundRect()->origin.x / 40) + 1;
    }
    bool shows(int tag, const std::string& picture) { return column(tag)->getBackgroundImage().find(picture) != std::string::npos; }
    CareerTransition& career() { return *layer->module<CareerTransition>(); }
};

TEST_F(Profession, TheColumnsFollowTheHerosProfession) {
    struct Case {
        int profession;
        int present;               // the present display index, column 2's slice
        std::vector<int> others;   // m_pHeroId
        const char* selected;      // column 3's picture
        uint32_t confirmed;        // the profession a confirmation sends at once
    };
    // In the row for profession 3 the hero stands at display index 4, the others are 1, 2, 3 and
    // 5, and the preselected index 1 carries id 1.
    const Case cases[] = {
        {1, 1, {2, 3, 4, 5}, "2.0/begin/new00935.png", 4},
        {2, 5, {1, 2, 3, 4}, "2.0/begin/new00934.png", 1},
        {3, 4, {1, 2, 3, 5}, "2.0/begin/new00934.png", 1},
        {4, 2, {1, 3, 4, 5}, "2.0/begin/new00934.png", 1},
        {5, 3, {1, 2, 4, 5}, "2.0/begin/new00934.png", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("profession " + std::to_string(c.profession));
        // Each case needs a closed window first, because opening one that already stands would not
        // fill it again.
        run([] { removeAllWindwoController(); });
        hero().setProfession(c.profession);
        openWindow();
        EXPECT_EQ(career().m_pHeroId, c.others);
        EXPECT_EQ(sliceOf(2), c.present);
        EXPECT_EQ(text("4425-2-12"), L("str5026"));
        ASSERT_TRUE(node("4425-2-10"));
        EXPECT_EQ(node("4425-2-10")->getBackgroundColor(), (ZUColor{0, 0, 0, 150}));
        // The hero's present profession can't be chosen.
        EXPECT_FALSE(column(2)->hasClickHandler());
        EXPECT_TRUE(shows(3, c.selected));
        // Starts at 1 because column 3 is preselected and shows its own portrait instead of a
        // slice.
        for (int k = 1; k < 4; ++k) EXPECT_EQ(sliceOf(3 + k), c.others[size_t(k)]) << "column " << 3 + k;
        EXPECT_EQ(text("4425-12"), L("str3528"));
        // Confirms without a tap, so the request carries the preselected profession.
        press("4425-9");
        EXPECT_EQ(takeSent(), Texts{"_MSG_USERINFO u16:USERINFO_CHG_PROFESSION u8:0 u32:" + std::to_string(c.confirmed)});
    }
}

TEST_F(Profession, ATapChoosesItsColumnAndSlidesTheBigPortraitIn) {
    hero().setProfession(1);
    openWindow();
    press("4425-5");
    // With profession 1 the list is 2, 3, 4, 5; tag 5 is its third entry, display index 4.
    EXPECT_EQ(career().m_professionTag, 4);
    EXPECT_TRUE(shows(5, "2.0/begin/new00937.png"));
    // The column preselected before goes back to its slice, index 2.
    EXPECT_EQ(sliceOf(3), 2);
    EXPECT_NE(text("4425-7").find("img/img7090.png"), std::string::npos);
    EXPECT_NE(text("4425-8").find("2.0/begin/new00932.png"), std::string::npos);
    ASSERT_TRUE(node("4425-8"));
    // The portrait already has its new picture but is hidden while the copy slides.
    EXPECT_FALSE(node("4425-8")->getIsVisible());
    auto slide = std::dynamic_pointer_cast<ActionNode>(node("4425-3000"));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->getPosition(), (ZUPoint{256, 42}));
    EXPECT_EQ(slide->getMove()->to, (ZUPoint{-20, 42}));
    EXPECT_EQ(slide->getMove()->seconds, 0.6);
    // A tap while it slides starts a new slide; the portrait waits for that one.
    tick(0.3);
    press("4425-6");
    ASSERT_TRUE(getRunningScene()->getUINode()->getChildByTag(4425));
    // The second tap replaced the first slide instead of adding another beside it.
    EXPECT_EQ(getRunningScene()->getUINode()->getChildByTag(4425)->getChildrenByTag(3000).size(), 1u);
    // 0.7 seconds after the first tap its slide would have ended, but the second has run just 0.4
    // of its 0.6 seconds, so the portrait must still be hidden.
    tick(0.4);
    ASSERT_TRUE(node("4425-8"));
    EXPECT_FALSE(node("4425-8")->getIsVisible());
    // Brings the second slide to 0.7 seconds, past its end.
    tick(0.3);
    ASSERT_TRUE(node("4425-8"));
    EXPECT_TRUE(node("4425-8")->getIsVisible());
    EXPECT_EQ(node("4425-3000"), nullptr);
    // Empties the record of sent requests, so the next check sees the confirmation alone.
    takeSent();
    press("4425-9");
    // Tag 6 is display index 5, whose id is 2.
    EXPECT_EQ(takeSent(), Texts{"_MSG_USERINFO u16:USERINFO_CHG_PROFESSION u8:0 u32:2"});
}

TEST_F(Profession, TheHostAnswersTheChangeAndTheWindowStays) {
    hero().setProfession(1);
    openWindow();
    press("4425-9");
    EXPECT_EQ(takeSent(), Texts{"_MSG_USERINFO u16:USERINFO_CHG_PROFESSION u8:0 u32:4"});
    EXPECT_FALSE(indicatorShown());
    // The test host applies the change to the hero, yet the open window is not filled again.
    EXPECT_EQ(hero().getProfessionID(), 4);
    EXPECT_EQ(stackTags(), std::vector<int>{4425});
    // A second opening while it is open changes nothing; after a close it fills afresh.
    openWindow();
    // Still the index chosen for profession 1; a new filling for profession 4 would have made it
    // 1.
    EXPECT_EQ(career().m_professionTag, 2);
    run([] { removeAllWindwoController(); });
    EXPECT_TRUE(career().m_pHeroId.empty());
    EXPECT_EQ(career().m_professionTag, std::nullopt);
    openWindow();
    // Profession 4 is display index 2, so 2 is the index missing from the list.
    EXPECT_EQ(career().m_pHeroId, (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(career().m_professionTag, 1);
}

// An id without a table entry: the present column falls back to index 1, the others keep their
// first pictures without handlers, and confirm sends nothing because no index is selected.
TEST_F(Profession, AnUnknownProfessionOffersNothing) {
    hero().setProfession(9);
    openWindow();
    EXPECT_TRUE(career().m_pHeroId.empty());
    EXPECT_EQ(sliceOf(2), 1);
    EXPECT_TRUE(shows(3, "2.0/begin/new00935.png"));
    EXPECT_FALSE(column(3)->hasClickHandler());
    press("4425-9");
    EXPECT_EQ(takeSent(), Texts{});
}

TEST_F(Profession, TheExplanationOpensOverTheWindow) {
    openWindow();
    // Compared with the key itself and not with L(), since these two buttons are given the key as
    // their title.
    EXPECT_EQ(text("4425-9"), "str3524") << "the confirm button";
    EXPECT_EQ(text("4425-11"), "str3526") << "the explanation button";
    press("4425-11");
    auto tip = ZUTypeCast::castNodeToWindow(node("4425-1000"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getContentSize(), (ZUSize{300, 160}));
    EXPECT_TRUE(tip->getAutoCloseOnTouchSpace());
    EXPECT_EQ(text("4425-1000-1"), L("str3525"));
    // The pop-up has to lie above the slide, which is added at order 1.
    EXPECT_EQ(tip->getZOrder(), 1112);
}

}  // namespace
