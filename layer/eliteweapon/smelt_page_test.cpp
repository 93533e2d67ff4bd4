/*
 * Drives page 1 of window 4461 through openings, answers, button presses and passing time, then
 * checks what the page shows and which requests leave. A test opens the page with chosen numbers
 * through openSmelting, feeds answers with one(sub, value), moves time on with tick, and reads
 * nodes back by their tag paths. Requests pile up in sent() until expectSent checks and takes
 * them, so a test that presses twice must account for the first request before the second. Tests
 * that loop over cases close the window after each one, so nothing drawn carries over.
 */
#include "layer/eliteweapon/elite_fixture.h"
#include "layer/framework/dialogs.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SmeltPage : public EliteTest {
protected:
    // Counts the visible nodes among the five tags starting at first: 701 to 705 for the silver
    // fires, 706 to 710 for the ingot furnace. A missing page or node counts as unlit, so 0 can
    // also mean that nothing is open.
    int firesLit(int first) const {
        int n = 0;
        NodePtr page = node("4461-1-1");
        for (int tag = first; tag < first + 5; ++tag)
            if (NodePtr f = page ? page->getChildByTag(tag) : nullptr; f && f->getIsVisible()) ++n;
        return n;
    }
    void expectSent(uint8_t sub) {
        // A failed ASSERT leaves only this helper; the calling test runs on with the request still
        // queued.
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].body, (Bytes{sub, 0}));
        // Taken so that a later press in the same test again finds exactly one request.
        takeSent();
    }
    std::shared_ptr<ZUImage> image(const std::string& path) const { return ZUTypeCast::castNodeToImage(node(path)); }
};

TEST_F(SmeltPage, EnergyAgainstFiresOrbLabelsAndButton) {
    struct Case {
        uint32_t energy;
        int fires;
        double orbHeight;
        const char* percent;
        const char* caption;
        ZUColor captionColour;
        const char* count;
        bool active;
    };
    const ZUColor red{255, 0, 0, 255}, white{255, 255, 255, 255};
    // A fire stands for 200 energy and 1000 is full: 999 gives 4 fires, floor(0.999 x 35) = 34 orb
    // height and 99%, all rounded down. Past 1000 the fires and the orb stay full while the
    // percentage grows, and the count is the whole thousands, so 2500 shows 250% and 2.
    const Case cases[] = {{0, 0, 0, "0%", "strtul00047", red, "  ", false},
                          {999, 4, 34, "99%", "strtul00047", red, "  ", false},
                          {1000, 5, 35, "100%", "strtul00035", white, "1", true},
                          {2500, 5, 35, "250%", "strtul00035", white, "2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        openSmelting({.energy = c.energy});
        EXPECT_EQ(firesLit(701), c.fires);
        // These fires do not depend on the silver energy, so they are full even in the case with
        // 0.
        EXPECT_EQ(firesLit(706), 5) << "the ingot furnace burns";
        auto orb = image(p1("1-6-7-8"));
        ASSERT_TRUE(orb);
        EXPECT_EQ(orb->getRealRect().size.height, c.orbHeight);
        EXPECT_EQ(orb->getRealRect().size.width, 35);
        EXPECT_EQ(text(p1("1-6-9")), c.percent);
        EXPECT_EQ(text(p1("1-550")), L(c.caption));
        EXPECT_EQ(colourOf(p1("1-550")), c.captionColour);
        EXPECT_EQ(text(p1("1-551")), c.count);
        auto silver = button(p1("1-11"));
        ASSERT_TRUE(silver);
        EXPECT_EQ(silver->getTitle(), L("strtul00021"));
        EXPECT_EQ(silver->getButtonType(), c.active ? ZUButton::EnumBtnType9Atlas : ZUButton::EnumBtnTypeAsh);
        // The ash button is pressed as well, to prove that it sends nothing and does not just look
        // inactive.
        press(p1("1-11"));
        if (c.active)
            expectSent(12);
        else
            EXPECT_TRUE(sent().empty());
        ASSERT_TRUE(node(p1("1-27")));
        EXPECT_FALSE(node(p1("1-27"))->getIsVisible());
        run([] { removeWindowCtrlByTag(4461); });
    }
}

TEST_F(SmeltPage, OrbFillsFromBelow) {
    // A quarter of the orb: 0.25 x 35 = 8.75, cut to a height of 8, with the top edge at 26.25 cut
    // to 26.
    openSmelting({.energy = 250});
    auto orb = image(p1("1-6-7-8"));
    EXPECT_EQ(orb->getRealRect().origin.y, 26);  // floor(0.75 x 35) below the top
    EXPECT_EQ(orb->getRealRect().size.height, 8);
    for (auto [path, caption] : {std::pair{"1-10", "strtul00030"}, {"1-11", "strtul00021"}, {"1-12", "strtul00022"}})
        EXPECT_EQ(text(p1(path)), caption) << path;
}

TEST_F(SmeltPage, TheBarSpansTwoHours) {
    struct Case {
        uint32_t downTime;
        double fill;
        std::optional<int> countDown;
    };
    // The fill is the elapsed share of 7200 seconds over a width of 106, so 3600 left gives 53.
    // With 7300 left, more than the whole span, the bar stays empty and no countdown is made, but
    // the page still counts as running.
    const Case cases[] = {{7200, 0, 7200}, {3600, 53, 3600}, {7300, 0, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.downTime);
        openSmelting({.energy = 0, .downTime = c.downTime, .state = 1});
        ASSERT_TRUE(node(p1("1-16")));
        EXPECT_TRUE(node(p1("1-16"))->getIsVisible());
        EXPECT_EQ(image(p1("1-16-17"))->getRealRect().size.width, c.fill);
        auto countDown = ZUTypeCast::castNodeToCountDownNode(node(p1("1-16-606")));
        if (c.countDown) {
            ASSERT_TRUE(countDown);
            EXPECT_EQ(countDown->getCurTime(), *c.countDown);
        } else {
            EXPECT_FALSE(countDown);
        }
        ASSERT_TRUE(node(p1("1-27")));
        EXPECT_TRUE(node(p1("1-27"))->getIsVisible());
        ASSERT_TRUE(button(p1("1-11")));
        EXPECT_EQ(button(p1("1-11"))->getTitle(), L("strtul00068"));
        EXPECT_EQ(button(p1("1-11"))->getButtonType(), ZUButton::EnumBtnTypeAsh);
        // While smelting runs the silver button is ash, and 1-27 is the one that sends, with sub
        // 14.
        press(p1("1-27"));
        expectSent(14);
        run([] { removeWindowCtrlByTag(4461); });
    }
}

TEST_F(SmeltPage, StateZeroHidesTheBarAndStateTwoOffersCollecting) {
    openSmelting({.state = 0});
    ASSERT_TRUE(node(p1("1-16")));
    EXPECT_FALSE(node(p1("1-16"))->getIsVisible());
    run([] { removeWindowCtrlByTag(4461); });
    openSmelting({.energy = 0, .state = 2});
    ASSERT_TRUE(node(p1("1-16")));
    EXPECT_TRUE(node(p1("1-16"))->getIsVisible());
    // Full width, because state 2 means the smelting is over and waits to be collected.
    EXPECT_EQ(image(p1("1-16-17"))->getRealRect().size.width, 106);
    EXPECT_EQ(text(p1("519")), L("strtul00053"));
    ASSERT_TRUE(button(p1("1-11")));
    EXPECT_EQ(button(p1("1-11"))->getTitle(), L("strtul00048"));
    EXPECT_NE(node(p1("1-11-321")), nullptr) << "the glow";
    ASSERT_TRUE(node(p1("1-27")));
    EXPECT_FALSE(node(p1("1-27"))->getIsVisible());
    press(p1("1-11"));
    // Collecting uses the same sub 12 as starting; only the state tells them apart.
    expectSent(12);
}

TEST_F(SmeltPage, FireCrystalHintByVipBand) {
    struct Case {
        int vip;
        const char* hint;
    };
    // The first number is the 3 crystals passed to openSmelting; the others change with the band.
    // The wording goes from low to high at VIP 9.
    const Case cases[] = {{4, "low 3 0 5 8 2"},     {5, "low 3 2 7 2 4"},     {8, "low 3 4 9 1 6"},
                          {12, "high 3 8 13 30 10"}, {13, "high 3 10 13 30 10"}, {15, "high 3 10 13 30 10"},
                          // each band at its first VIP level and the level before: 5, 7, 9, 11, 13
                          {6, "low 3 2 7 2 4"},      {7, "low 3 4 9 1 6"},     {9, "high 3 6 11 40 8"},
                          {10, "high 3 6 11 40 8"},  {11, "high 3 8 13 30 10"}, {0, "low 3 0 5 8 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        hero().setVipLev(c.vip);
        openSmelting({.crystals = 3});
        EXPECT_EQ(text(p1("1-13")), c.hint);
        run([] { removeWindowCtrlByTag(4461); });
    }
}

TEST_F(SmeltPage, TheIngotPressInOrder) {
    openSmelting({.times = 0});
    // Too little for the price of 50 as well, so this shows that the used-up times are checked
    // before the money.
    hero().heroInfo().dwEMoney = 30;
    press(p1("1-12"));
    EXPECT_EQ(messages(), Texts{L("strtul00045")});
    EXPECT_EQ(node("788889"), nullptr) << "no recharge prompt";
    EXPECT_TRUE(sent().empty());
    run([] { removeWindowCtrlByTag(4461); });

    openSmelting({.times = 5});
    // One below the price, against exactly 50 further down, which is enough.
    hero().heroInfo().dwEMoney = 49;
    press(p1("1-12"));
    EXPECT_NE(node("788889"), nullptr) << "the recharge prompt";
    EXPECT_TRUE(sent().empty());
    press("788889-0");
    EXPECT_EQ(node("788889"), nullptr);

    hero().heroInfo().dwEMoney = 50;
    press(p1("1-12"));
    EXPECT_EQ(text("888889"), L("strtul00054"));
    EXPECT_TRUE(sent().empty()) << "the request waits for yes";
    answer(0);
    EXPECT_TRUE(sent().empty());
    // The question is asked once: even after a no, the next press sends straight away.
    press(p1("1-12"));
    expectSent(13);
}

TEST_F(SmeltPage, TheIngotQuestionIsSpentOnlyWhenItShows) {
    openSmelting({.times = 5});
    // Another question already holds the confirmation window, so the page cannot show its own.
    run([] { luashowConfirmationWindow("busy", WIN_YES_NO); });
    press(p1("1-12"));
    EXPECT_TRUE(sent().empty()) << "no ingots spent unasked";
    // The flag must stay false here, or the next press would spend ingots without having asked.
    EXPECT_FALSE(elite().m_eMoneyEnterFlag);
    answer(0);
    press(p1("1-12"));
    EXPECT_EQ(text("888889"), L("strtul00054"));
    answer(1);
    expectSent(13);
}

TEST_F(SmeltPage, SilverSmeltingStartFliesTheFiresInThenRuns) {
    openSmelting({.energy = 1200});
    // Starting costs 1000 energy, so 1200 leaves 200, which is the single fire lit once the flight
    // is over.
    one(12, 7200);
    EXPECT_EQ(elite().m_dwEnergy, 200u);
    EXPECT_EQ(firesLit(701), 0) << "the fires fly to the furnace";
    EXPECT_NE(node(p1("401")), nullptr);
    // The flying node 401 lasts up to a second; the fires and the running state are checked only
    // after it is gone.
    tick(1.0);
    EXPECT_EQ(node(p1("401")), nullptr);
    EXPECT_EQ(firesLit(701), 1);
    ASSERT_TRUE(node(p1("1-27")));
    EXPECT_TRUE(node(p1("1-27"))->getIsVisible());
    ASSERT_TRUE(button(p1("1-11")));
    EXPECT_EQ(button(p1("1-11"))->getTitle(), L("strtul00068"));
    EXPECT_NE(node(p1("1-16-606")), nullptr);
}

TEST_F(SmeltPage, CountdownEndOffersCollectingAndARefreshKeepsIt) {
    openSmelting({.energy = 0, .downTime = 100, .state = 1});
    tick(40);
    one(10, 300);  // a put-in redraws the page: 60 seconds are left, not 100
    auto countDown = ZUTypeCast::castNodeToCountDownNode(node(p1("1-16-606")));
    ASSERT_TRUE(countDown);
    EXPECT_EQ(countDown->getCurTime(), 60);
    // One second more than the 60 left, so the countdown surely ends.
    tick(61);
    EXPECT_EQ(node(p1("1-16-606")), nullptr);
    ASSERT_TRUE(button(p1("1-11")));
    EXPECT_EQ(button(p1("1-11"))->getTitle(), L("strtul00048"));
    ASSERT_TRUE(node(p1("1-27")));
    EXPECT_FALSE(node(p1("1-27"))->getIsVisible());
    EXPECT_NE(node(p1("519")), nullptr);
    // The second put-in comes after the end, and the redraw must keep the collecting state reached
    // by the countdown.
    one(10, 400);
    EXPECT_EQ(node(p1("1-16-606")), nullptr) << "no fresh countdown from stale seconds";
    ASSERT_TRUE(button(p1("1-11")));
    EXPECT_EQ(button(p1("1-11"))->getTitle(), L("strtul00048"));
    EXPECT_EQ(button(p1("1-11"))->getButtonType(), ZUButton::EnumBtnType9Atlas);
    ASSERT_TRUE(node(p1("1-27")));
    EXPECT_FALSE(node(p1("1-27"))->getIsVisible());
    press(p1("1-11"));
    expectSent(12);
}

TEST_F(SmeltPage, SmeltingEndShowsTheGainAndState0) {
    host.resources().addVirtualFile("ani/1081.plist");
    openSmelting({.energy = 1500, .downTime = 0, .state = 2}, {.iron = 100});
    // The answer carries the new iron total, not the gain: 130 against 100 held gives 30.
    one(15, 130);
    ASSERT_TRUE(button(p1("1-11")));
    EXPECT_EQ(button(p1("1-11"))->getButtonType(), ZUButton::EnumBtnTypeAsh);
    EXPECT_EQ(button(p1("1-11"))->getTitle(), L("strtul00048"));
    // The gain must wait for the animation: nothing yet after 1.0 seconds, the message by 1.2.
    // Until then the button is ash and keeps its collecting title.
    tick(1.0);
    EXPECT_TRUE(messages().empty());
    tick(0.2);
    EXPECT_EQ(messages(), Texts{"gain 30"});
    ASSERT_TRUE(button(p1("1-11")));
    EXPECT_EQ(button(p1("1-11"))->getTitle(), L("strtul00021"));
    // Active at once, because the 1500 energy still covers the 1000 for another smelting.
    EXPECT_EQ(button(p1("1-11"))->getButtonType(), ZUButton::EnumBtnType9Atlas);
    EXPECT_EQ(text(p1("1-26")), "130");
}

TEST_F(SmeltPage, AChainWithoutItsSealStillEnds) {
    // The pack has no furnace seal: the ingot chain goes straight to the badge and its end.
    openSmelting({.times = 5}, {.iron = 100});
    // Marks the question as already asked, so the press sends directly.
    elite().m_eMoneyEnterFlag = true;
    press(p1("1-12"));
    expectSent(13);
    one(13, 120);
    ASSERT_TRUE(button(p1("1-12")));
    EXPECT_EQ(button(p1("1-12"))->getButtonType(), ZUButton::EnumBtnTypeAsh);
    EXPECT_EQ(firesLit(706), 0);
    // Two short ticks are enough for the chain to end, relight the fires and free the button.
    tick(0.2);
    tick(0.2);
    EXPECT_EQ(messages(), Texts{"gain 20"});
    EXPECT_EQ(firesLit(706), 5);
    ASSERT_TRUE(button(p1("1-12")));
    EXPECT_EQ(button(p1("1-12"))->getButtonType(), ZUButton::EnumBtnType9Atlas);
    // The answer uses up one of the 5 times.
    EXPECT_EQ(text(p1("1-520")), "4");
    press(p1("1-12"));
    expectSent(13);
}

TEST_F(SmeltPage, IngotSmeltingDuringASilverSmeltingLeavesTheBar) {
    openSmelting({.times = 5, .energy = 0, .downTime = 3600, .state = 1}, {.iron = 100});
    one(13, 110);
    // Long enough for the ingot chain to act, so a redraw that dropped the silver countdown would
    // show here.
    tick(0.5);
    EXPECT_NE(node(p1("1-16-606")), nullptr);
    ASSERT_TRUE(button(p1("1-11")));
    EXPECT_EQ(button(p1("1-11"))->getTitle(), L("strtul00068"));
}

TEST_F(SmeltPage, TopBarAndCounters) {
    hero().heroInfo().dwEMoney = 321;
    openSmelting({.times = 7}, {.iron = 55});
    EXPECT_EQ(text(p1("1-24")), "321");
    EXPECT_EQ(text(p1("1-26")), "55");
    // The ingot price, the same 50 that the press test checks at its edge.
    EXPECT_EQ(text(p1("1-19")), "50");
    EXPECT_EQ(text(p1("1-14")), L("strtul00043"));
    EXPECT_EQ(text(p1("1-520")), "7");
    ASSERT_TRUE(node(p1("1-21")));
    EXPECT_FALSE(node(p1("1-21"))->getIsVisible());
    ASSERT_TRUE(node(p1("1-22")));
    EXPECT_FALSE(node(p1("1-22"))->getIsVisible());
    ASSERT_TRUE(button(p1("1-27")));
    EXPECT_EQ(button(p1("1-27"))->getTitle(), L("str21083"));
    EXPECT_EQ(button(p1("1-27"))->getScaleX(), 0.7);
}

}  // namespace
