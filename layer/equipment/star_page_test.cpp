// The star page: the next star's displays, the advance and its reply, suit stars and the suit
// button.
#include "layer/equipment/workshop_fixture.h"

#include "host/net/routing.h"
#include "host/sys/scheduler.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the star page: it adds the star stone and the formatted texts to the workshop's
// setup and offers short ways to write table rows and to read the page's nodes.
class Stars : public WorkshopTest {
protected:
    static constexpr uint32_t kItem = 11;
    static constexpr uint32_t kStone = 3810000001u;

    std::vector<std::string> modules() const override {
        std::vector<std::string> m = WorkshopTest::modules();
        m.push_back("SocietyMainLayer");  // the guild's activities
        m.push_back("MoneyTree");         // the golden-guard window of a money shortage
        return m;
    }
    void SetUp() override {
        WorkshopTest::SetUp();
        // These texts get a %d so that the tests can see the number put in. Texts that are not set
        // appear as their own keys, which is why many expectations below are names such as
        // "strke000003".
        host.text().set("strke000005", "Lv%d");
        host.text().set("strke000034", "Suit*%d");
        host.text().set("strke000048", "Suit %d reached");
        itemRow(kStone, "Star", 3810001);
        host.resources().addVirtualFile("item/3810001.jpg");
    }
    // Writes one row of the star table. The slot is the key's last digit, so 20012, the quality 10
    // row of slot 2, still gives slot 2.
    static void starRow(uint32_t key, uint32_t star, uint32_t quality, uint32_t level, uint32_t money, uint32_t num,
                        int32_t gain1, int32_t gain2) {
        EquipmentStarRecord r;
        r.id = key;
        r.star = star;
        r.parts = key % 10;
        r.leveltype = quality;
        r.level = level;
        r.money = money;
        r.itemtypeid = kStone;
        r.num = num;
        r.attrdata_1 = gain1;
        r.attrdata_2 = gain2;
        TableParser::getSingleton()->stars().set(r);
    }
    void openStars() {
        open();
        // Index 3 is the star page; the paths built by right() look into the same page.
        selectPage(3);
        forget();
    }
    std::string right(const std::string& rest) { return onPage(3, "1-3-" + rest); }
    // AddStar hangs one child on the label for each star, so the number of children is the number
    // of stars. A missing node fails the test and counts as 0.
    size_t starsIn(const std::string& label) {
        auto n = node(right(label));
        EXPECT_TRUE(n) << "no node at " << right(label);
        return n ? n->getChildrenCount() : 0;
    }
    // Plays the server's reply only. The handler reads the bag, so a test has to change the item's
    // star there first.
    void advanceReply() { subMessage(LuaData_ITEMACT_EQUIP_STAR_ADVANCE); }
    bool blinking() { return workshop().m_twinkle.running(); }
};

TEST_F(Stars, AnItemAtTwoStarsShowsThreeBlinkingWithTheGainsAndRequirements) {
    // Row 20001 is what the item in slot 1 has at two stars, row 30001 what it would have at
    // three.
    starRow(20001, 2, 9, 120, 100000, 2, 3000, 2000);
    starRow(30001, 3, 9, 130, 150000, 2, 4500, 3000);
    wear(kItem, 1, 9, kHero, 140, 2);
    carry(90, kStone, 2);
    openStars();
    EXPECT_EQ(starsIn("4-15"), 2u);
    EXPECT_EQ(starsIn("5-16"), 3u);
    // Row 20001 gives 3000 of the 3995; the remaining 995 come from the item's base and level. For
    // the defence it is 2000 and 756.
    EXPECT_EQ(text(right("19-10001")), "Attack 3995");
    EXPECT_EQ(text(right("19-10002")), "Defence 2756");
    // The difference between the rows: 4500 - 3000, and 3000 - 2000 for the other line.
    EXPECT_EQ(text(right("19-100-111")), "+ 1500");
    EXPECT_EQ(text(right("19-100-110")), "+ 1000");
    EXPECT_EQ(text(right("21")), "strke000003");
    EXPECT_EQ(text(right("20-1")), "Lv130");
    // 150000 divided by ten thousand.
    EXPECT_EQ(text(right("10-1")), "15 x10000");
    EXPECT_EQ(text(right("1001")), "Star");
    EXPECT_EQ(text(right("1001-1771")), "2");
    EXPECT_EQ(text(right("1001-1772")), "/2");
    EXPECT_EQ(node(right("5-1211")), nullptr) << "every requirement is met";
    EXPECT_EQ(text(right("9")), "strke000002");
    ASSERT_TRUE(blinking());
    // The first tick is odd: the coming stars are hidden and the gains turn grey. The second,
    // below, brings both back.
    tick(0.5);
    ASSERT_TRUE(node(right("5-16")));
    EXPECT_FALSE(node(right("5-16"))->getIsVisible());
    ASSERT_TRUE(node(right("19-100-111")));
    EXPECT_EQ(node(right("19-100-111"))->getColor(), (ZUColor{134, 134, 134, 255}));
    tick(0.5);
    ASSERT_TRUE(node(right("5-16")));
    EXPECT_TRUE(node(right("5-16"))->getIsVisible());
    ASSERT_TRUE(node(right("19-100-110")));
    EXPECT_EQ(node(right("19-100-110"))->getColor(), (ZUColor{60, 255, 0, 255}));
}

TEST_F(Stars, TheAdvanceAsksTheServerAndItsReplyRedrawsThePageAtThreeStars) {
    starRow(20001, 2, 9, 120, 100000, 2, 3000, 2000);
    starRow(30001, 3, 9, 130, 150000, 2, 4500, 3000);
    wear(kItem, 1, 9, kHero, 140, 2);
    carry(90, kStone, 2);
    openStars();
    press(right("9"));
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_ITEM u16:ITEMACT_EQUIP_STAR_ADVANCE u32:11"});
    // The bag changes before the reply is played, as the redraw takes the stars from it.
    bagItem(kItem).starLevel = 3;  // the host's bag after the server's word
    advanceReply();
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(starsIn("4-15"), 3u);
    // At the top the label of the coming stars carries a text. The blinking might have left it
    // hidden, so its visibility is checked too.
    EXPECT_EQ(text(right("5-16")), "strke000049");
    ASSERT_TRUE(node(right("5-16")));
    EXPECT_TRUE(node(right("5-16"))->getIsVisible());
    EXPECT_EQ(text(right("20-1")), "str0529");
    EXPECT_EQ(text(right("19-100-111")), "+ str0529");
    EXPECT_EQ(text(right("19-100-110")), "+ str0529");
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(right("9"))));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node(right("9")))->getButtonType(), ZUButton::EnumBtnTypeAsh);
    // Drawing the item at the top star stops the timer at once, without waiting for a tick.
    EXPECT_FALSE(blinking());
    ASSERT_NE(node("70221"), nullptr);
    EXPECT_EQ(node("70221")->displayText(), "lookface/1064");
    // The grey button still answers, but with a notice and no request.
    press(right("9"));
    EXPECT_EQ(pointText(), "strke000006");
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(Stars, AQuality10ItemReadsItsNextRowTenAboveAndItsBonusesAtItsOwnKey) {
    starRow(10002, 1, 10, 100, 10000, 1, 800, 600);
    // The next row's key is 2 * 10000 + 2 + 10 = 20012, while the bonus held now is read at 10002,
    // without the 10. The gains are 2000 - 800 and 1500 - 600.
    starRow(20012, 2, 10, 100, 15000, 1, 2000, 1500);
    wear(kItem, 2, 10, kHero, 140, 1);
    carry(90, kStone, 1);
    openStars();
    EXPECT_EQ(text(right("10-1")), "1.5 x10000");
    EXPECT_EQ(text(right("19-100-111")), "+ 1200");
    EXPECT_EQ(text(right("19-100-110")), "+ 900");
}

TEST_F(Stars, TheAdvanceRefusesInItsOrder) {
    host.text().set("strke000007", "Need ");
    struct Case {
        const char* what;
        int quality, level, star;
        uint32_t money, owned;
        const char* shown;  // the pointer prompt, or the confirmation with "?"
    };
    // Each case breaks one requirement of the row for two stars (quality 9, level 110, price
    // 50000), except the first, which is short of money as well and so proves that the top star is
    // tested first.
    const Case cases[] = {
        {"three stars, before the money", 9, 140, 3, 1, 2, "strke000006"},
        {"another quality", 8, 140, 1, 10000000, 2, "Need str8180110str0266!"},
        {"the level below", 9, 100, 1, 10000000, 2, "Need str8180110str0266!"},
        {"no material", 9, 140, 1, 10000000, 0, "?strke000009"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bag is emptied because the cases reuse the same item ids with other values.
        host.bag().clear();
        starRow(20001, 2, 9, 110, 50000, 2, 3000, 2000);
        hero().heroInfo().dwMoney = c.money;
        wear(kItem, 1, c.quality, kHero, c.level, c.star);
        if (c.owned) carry(90, kStone, c.owned);
        openStars();
        press(right("9"));
        // The question mark is the table's own sign for the confirmation window and is skipped
        // before comparing.
        if (c.shown[0] == '?') {
            EXPECT_EQ(text("888889"), c.shown + 1);
        } else {
            EXPECT_EQ(pointText(), c.shown);
        }
        EXPECT_TRUE(takeSent().empty());
        close();
        // The prompts hang on the running scene and not on the workshop, so closing the workshop
        // would leave them for the next case.
        run([] { getRunningScene()->getUINode()->removeAllChildrenWithCleanup(); });
    }
}

TEST_F(Stars, TooLittleMoneyOpensTheGoldenGuardWindowWithTheQuestion) {
    starRow(20001, 2, 9, 110, 50000, 2, 3000, 2000);
    // One short of the price, to test the border; 50000 exactly is enough further down.
    hero().heroInfo().dwMoney = 49999;
    wear(kItem, 1, 9, kHero, 140, 1);
    openStars();
    EXPECT_EQ(text(right("9")), "str6159") << "the button leads to the money prompt";
    // The page was drawn with too little money, so this press goes to the money prompt and not to
    // the advance.
    press(right("9"));
    EXPECT_EQ(pointText(), "str0354");
    EXPECT_FALSE(node("14020"));
    close();
    run([] { getRunningScene()->getUINode()->removeAllChildrenWithCleanup(); });
    // The money is spent after the page was drawn: the advance itself finds it short.
    hero().heroInfo().dwMoney = 50000;
    openStars();
    EXPECT_EQ(text(right("9")), "strke000002");
    // The page is not redrawn after this change, so the button still carries the advance and
    // onClickRefine has to notice the shortage itself.
    hero().heroInfo().dwMoney = 49999;
    press(right("9"));
    EXPECT_TRUE(takeSent().empty());
    EXPECT_NE(node("14020"), nullptr) << "the golden-guard window, with no list held";
    EXPECT_NE(node("14020-2-11"), nullptr);
    auto question = std::dynamic_pointer_cast<MessageWindow>(node("788889"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getText(), "strke000008");
    EXPECT_EQ(question->getContentType(), WIN_YES_NO);
}

TEST_F(Stars, WithoutMaterialTheYesLeadsToTheGuildsActivitiesAndClosesTheWorkshop) {
    starRow(20001, 2, 9, 110, 50000, 2, 3000, 2000);
    // No stone is put in the bag, so the refusal for missing material is the one reached.
    wear(kItem, 1, 9, kHero, 140, 1);
    openStars();
    press(right("9"));
    press("888889-1");
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1613 u16:30"}) << "the guild's campaign list is asked";
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(Stars, OneMaterialOfTwoShowsRedAndNotReadyButStillAsks) {
    starRow(20001, 2, 9, 110, 50000, 2, 3000, 2000);
    wear(kItem, 1, 9, kHero, 140, 1);
    // One stone where the row asks for two: the display marks the shortfall, yet the press sends,
    // because only a count of 0 is refused.
    carry(90, kStone, 1);
    openStars();
    EXPECT_EQ(text(right("1001-1771")), "1");
    ASSERT_TRUE(node(right("1001-1771")));
    EXPECT_EQ(node(right("1001-1771"))->getColor(), (ZUColor{255, 0, 0, 255}));
    EXPECT_NE(node(right("5-1211")), nullptr);
    press(right("9"));
    EXPECT_EQ(takeSent().size(), 1u);
}

TEST_F(Stars, WithoutARowForTheNextStarThePageStaysEmptyAndThePressSendsNothing) {
    // The table is emptied in case an earlier row would be found under the next star's key.
    TableParser::getSingleton()->stars().clear();
    wear(kItem, 1, 9, kHero, 140, 1);
    openStars();
    EXPECT_EQ(text(right("21")), "");
    EXPECT_EQ(node(right("10-1")), nullptr);
    ASSERT_TRUE(node(right("19")));
    EXPECT_FALSE(node(right("19"))->getIsVisible());
    // onClickRefine returns without a word when no row is kept, so neither a request nor a prompt
    // is expected.
    press(right("9"));
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(pointText(), "");
}

TEST_F(Stars, TheSixthPieceAtTwoStarsAnnouncesTheSuitAndTheNextAdvanceNothing) {
    starRow(20001, 2, 9, 110, 50000, 2, 3000, 2000);
    // The other five pieces get rows for their third star, which the second advance in this test
    // needs.
    for (int slot = 2; slot <= 6; ++slot) starRow(30000u + static_cast<uint32_t>(slot), 3, 9, 110, 50000, 2, 4500, 3000);
    wear(kItem, 1, 9, kHero, 140, 1);
    for (int slot = 2; slot <= 6; ++slot) wear(10u + static_cast<uint32_t>(slot), slot, 9, kHero, 140, 2);
    carry(90, kStone, 20);
    openStars();
    // Five pieces have two stars, but the sixth has one, so the suit stands at 1.
    EXPECT_EQ(text("7022-120-121"), "Suit*1");
    press(right("9"));
    // Now all six have two stars and the suit rises from 1 to 2.
    bagItem(kItem).starLevel = 2;
    advanceReply();
    EXPECT_EQ(text("888889"), "Suit 2 reached");
    EXPECT_EQ(text("7022-120-121"), "Suit*2");
    press("888889-1");
    EXPECT_EQ(stackTags(), (std::vector<int>{7022, 9204}));
    ASSERT_TRUE(node("7022-1311"));
    EXPECT_TRUE(node("7022-1311")->getIsVisible());
    press("9204-1-2");
    ASSERT_TRUE(node("7022-1311"));
    EXPECT_FALSE(node("7022-1311")->getIsVisible());

    // Selects the piece in slot 2: its cell has the tag 3 + 2 = 5, and the item inside carries its
    // id, 10 + 2 = 12, as its tag.
    press(onPage(3, "1-2-17-0-5-12"));
    press(right("9"));
    // One piece at three stars leaves the suit at 2, equal to the star remembered, so no message
    // may come.
    bagItem(12).starLevel = 3;
    advanceReply();
    EXPECT_EQ(node("888889"), nullptr) << "the suit stays at two stars";
}

TEST_F(Stars, TheSuitStarCountsTheRolesWornPieces) {
    struct Case {
        std::vector<int> stars;  // of the worn pieces, slots 1 on
        SuitStar expected;
    };
    // Expected are the suit star and the number of pieces that have the star after it. Five pieces
    // at one star give 0 and 5. A sixth piece without stars holds back five others at two, again 0
    // and 5. A finished top suit counts 0.
    const Case cases[] = {
        {{1, 1, 1, 1, 1}, {0, 5}},
        {{1, 1, 1, 1, 1, 1}, {1, 0}},
        {{2, 2, 3, 3, 3, 3}, {2, 4}},
        {{3, 3, 3, 3, 3, 3}, {3, 0}},
        {{0, 2, 2, 2, 2, 2}, {0, 5}},
    };
    for (const Case& c : cases) {
        host.bag().clear();
        for (size_t i = 0; i < c.stars.size(); ++i) wear(static_cast<uint32_t>(20 + i), static_cast<int>(i) + 1, 9, kHero, 140, c.stars[i]);
        open();
        const SuitStar got = *Equipmentstrengthen_getSuitStar(kHero);
        EXPECT_EQ(got.star, c.expected.star);
        EXPECT_EQ(got.count, c.expected.count);
        close();
    }
    // No role must give no value, unlike a role whose suit star is 0.
    EXPECT_FALSE(Equipmentstrengthen_getSuitStar(std::nullopt).has_value());
    EXPECT_EQ(Equipmentstrengthen_getMaxStar(), 3);
}

TEST_F(Stars, TheSuitTitleFollowsTheRoleOfTheListPageShownEvenPastAPartnerWearingNothing) {
    wear(kItem, 1, 9);
    // Ann gets no page of her own in the list, so page 1 belongs to Bo. A title taken from the
    // partner's position in the team would show the wrong role here.
    partner(501, "Ann", 40, true);  // fights, wears nothing: no panel
    partner(502, "Bo", 40, true);
    // Six pieces for Bo at one star each, ids 31 to 36, make the suit star 1 expected below.
    for (int slot = 1; slot <= 6; ++slot) wear(30u + static_cast<uint32_t>(slot), slot, 9, 502, 140, 1);
    openStars();
    EXPECT_EQ(text("7022-120-121"), "strke000033");
    press("7022-10003");
    EXPECT_EQ(text("7022-120-121"), "Suit*1") << "page 1 is Bo's";
    // Scrolls the list itself instead of pressing an arrow, so the title has to follow the page on
    // this way too.
    run([this] { listOf(3)->scroll(-1); });
    EXPECT_EQ(text("7022-120-121"), "strke000033");
    run([this] { listOf(3)->scroll(1); });
    EXPECT_EQ(text("7022-120-121"), "Suit*1");
}

TEST_F(Stars, LeavingThePageStopsTheBlinkingAtTheNextTickAndComingBackStartsIt) {
    starRow(20001, 2, 9, 110, 50000, 2, 3000, 2000);
    wear(kItem, 1, 9, kHero, 140, 1);
    openStars();
    ASSERT_TRUE(blinking());
    selectPage(0);
    // The timer outlives the change of page by up to half a second; this tick is the one that
    // notices and cancels it.
    tick(0.5);
    EXPECT_FALSE(blinking());
    EXPECT_EQ(workshop().m_UpdateCount, 0);
    selectPage(3);
    EXPECT_TRUE(blinking());
    // Closing stops the blinking without a further tick.
    close();
    EXPECT_FALSE(blinking());
}

}  // namespace
