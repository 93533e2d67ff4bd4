/*
 * Checks the weapon page of window 4461 by feeding it server records and reading back the nodes it
 * draws. A test sets up the hero, hands a record to info and then looks at texts, colours, sizes
 * and visibility under tag paths made with p0. Tests of the button also read the messages that a
 * press sends, and those of the veil and the floating gain move the clock with tick. Where a test
 * runs through several cases, it closes the window after each one, so that the next record starts
 * from a freshly built page.
 */
#include "layer/eliteweapon/elite_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Adds lookups for list rows to the fixture. They hand back a marker value when a node is missing,
// so that a wrong path shows up as a failed comparison and not as a null access.
class WeaponPage : public EliteTest {
protected:
    std::shared_ptr<ZUListBox> list(const std::string& path) const {
        return ZUTypeCast::castNodeToListBox(node(p0(path)));
    }
    std::string rowText(const std::string& listPath, int item, int label) const {
        auto l = list(listPath);
        NodePtr row = l ? l->getChildByTag(item) : nullptr;
        auto lab = row ? ZUTypeCast::castNodeToLabel(row->getChildByTag(label)) : nullptr;
        return lab ? lab->getString() : "<none>";
    }
    // Takes the colour from the plain node without casting it to a label. The fallback {1, 2, 3,
    // 4} matches no colour expected in these tests.
    ZUColor rowColour(const std::string& listPath, int item, int label) const {
        auto l = list(listPath);
        NodePtr row = l ? l->getChildByTag(item) : nullptr;
        NodePtr lab = row ? row->getChildByTag(label) : nullptr;
        return lab ? lab->getColor() : ZUColor{1, 2, 3, 4};
    }
    // The glow is child 321 of the button itself. The node 321 directly on the page, which other
    // tests look at, is a different one.
    bool glowOnButton() const {
        NodePtr b = node(p0("1-3-15"));
        return b && b->getChildByTag(321);
    }
};

// Twenty levels make a tier: level 41 gives (41 - 1) / 20 + 1 = 3 and (41 - 1) % 20 + 1 = 1, so
// "T3 L1". Levels 20, 21 and 40 sit on the edges, where an off-by-one would show.
TEST_F(WeaponPage, TierAndLevelTextsAndWeaponPicture) {
    struct Case {
        int profession;
        uint32_t level;
        const char* label;
        const char* picture;
    };
    // The last digit of the picture's number follows the tier and the digit before it changes with
    // the profession: profession 3 at level 41 ends in 63.
    const Case cases[] = {{1, 1, "T1 L1", "2.8/shenbing/new02831.png"},  {1, 20, "T1 L20", "2.8/shenbing/new02831.png"},
                          {1, 21, "T2 L1", "2.8/shenbing/new02832.png"}, {1, 40, "T2 L20", "2.8/shenbing/new02832.png"},
                          {3, 41, "T3 L1", "2.8/shenbing/new02863.png"}, {5, 2, "T1 L2", "2.8/shenbing/new02851.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The profession has to be set before the record comes in, since the picture chosen for
        // the record depends on it.
        hero().setProfession(c.profession);
        info({.level = c.level});
        EXPECT_EQ(text(p0("1-2-5")), c.label);
        EXPECT_EQ(colourOf(p0("1-2-5")), (ZUColor{255, 132, 0, 123}));
        auto picture = ZUTypeCast::castNodeToImage(node(p0("1-2-21")));
        ASSERT_TRUE(picture);
        // Looks for the name anywhere in the path, so a resource folder in front of it does not
        // matter.
        EXPECT_NE(picture->getFile().find(c.picture), std::string::npos) << picture->getFile();
        ASSERT_TRUE(node(p0("1-2-22")));
        EXPECT_TRUE(node(p0("1-2-22"))->getIsVisible());
        ASSERT_TRUE(node(p0("321")));
        EXPECT_TRUE(node(p0("321"))->getIsVisible());
        run([] { removeWindowCtrlByTag(4461); });
    }
}

TEST_F(WeaponPage, LevelZeroShowsTheConditionsUnderAVeil) {
    // Mask 5 and 37 iron leave the second and fourth conditions unmet, which gives both colours
    // and both state texts in one list.
    info({.mask = 5, .level = 0, .iron = 37});
    EXPECT_EQ(text(p0("1-2-5")), L("strtul00033"));
    ASSERT_TRUE(node(p0("1-2-22")));
    EXPECT_FALSE(node(p0("1-2-22"))->getIsVisible());
    ASSERT_TRUE(node(p0("321")));
    EXPECT_FALSE(node(p0("321"))->getIsVisible());
    NodePtr veil = node(p0("1-2-1012"));
    ASSERT_TRUE(veil);
    EXPECT_EQ(veil->getBackgroundColor(), (ZUColor{0, 0, 0, 150}));
    ASSERT_TRUE(node(p0("1-2")));
    // The veil must cover the whole left panel, so its size is compared with the panel's and not
    // with fixed numbers.
    EXPECT_EQ(veil->getContentSize(), node(p0("1-2"))->getContentSize());
    EXPECT_EQ(text(p0("1-3-13")), L("strtul00019"));
    EXPECT_EQ(text(p0("1-3-15")), L("strtul00027"));
    ASSERT_TRUE(node(p0("1-3-16")));
    EXPECT_FALSE(node(p0("1-3-16"))->getIsVisible()) << "no experience bar";
    ASSERT_TRUE(node(p0("1-3-18")));
    EXPECT_FALSE(node(p0("1-3-18"))->getIsVisible()) << "no costs";
    ASSERT_EQ(list("1-3-14")->itemCount(), 4);
    // Mask 5: conditions 1 and 3 met.
    const ZUColor green{60, 255, 0, 255}, grey{134, 134, 134, 255};
    // Row i stands for bit i of the mask: 5 is binary 0101, so rows 0 and 2 are met.
    const bool met[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rowColour("1-3-14", i, 3), met[i] ? green : grey);
        EXPECT_EQ(rowText("1-3-14", i, 4), L(met[i] ? "strtul00052" : "strtul00051"));
    }
    // The fourth row adds the iron owned to its text, against the fixed 100 that activation takes.
    EXPECT_EQ(rowText("1-3-14", 3, 3), L("strtul00023") + " 37/100");
    EXPECT_FALSE(glowOnButton());
    // The skill text counts level 0 as 1.
    EXPECT_EQ(text(p0("1-3-12")), " *6" + L("strtul00038") + " *6" + L("strtul00039") + "1_" + L("strtul00032"));
}

// Mask 15 sets all four condition bits. Together with the mask 5 case above, this ties the glow to
// the full set and not to single conditions.
TEST_F(WeaponPage, AllConditionsMetLightTheButton) {
    info({.mask = 15, .level = 0});
    EXPECT_TRUE(glowOnButton());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rowText("1-3-14", i, 4), L("strtul00052"));
}

TEST_F(WeaponPage, AttributeRows) {
    struct Case {
        size_t attrs;
        int rows;
    };
    // Two attributes share a row, so 3 need two rows and 10 fill five. With 11 the list is
    // expected to stay empty and not to show the first ten.
    const Case cases[] = {{0, 0}, {3, 2}, {10, 5}, {11, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        Record r{.level = 2};
        for (size_t i = 0; i < c.attrs; ++i) r.attrs.push_back({i == 0 ? 4891u : 4111u, 10});
        info(r);
        EXPECT_EQ(list("1-3-10")->itemCount(), c.rows);
        run([] { removeWindowCtrlByTag(4461); });
    }
    // The attributes fill the rows from left to right: the first two share row 0, and the third
    // starts row 1 and leaves its right half without a partner.
    info({.level = 2, .attrs = {{4891, 7}, {4111, 3}, {4901, 5}}});
    const ZUColor red{255, 0, 0, 255}, yellow{255, 252, 0, 255}, green{60, 255, 0, 255};
    EXPECT_EQ(rowText("1-3-10", 0, 2), L("strtul00037"));
    EXPECT_EQ(rowColour("1-3-10", 0, 2), red);
    EXPECT_EQ(rowText("1-3-10", 0, 3), L("strtul00020") + " +7");
    EXPECT_EQ(rowColour("1-3-10", 0, 3), green);
    EXPECT_EQ(rowColour("1-3-10", 0, 4), yellow);
    EXPECT_EQ(rowText("1-3-10", 1, 3), L("strtul00040") + " +5");
    EXPECT_EQ(rowText("1-3-10", 1, 4), L("strtul00037")) << "the right mark shows without its attribute";
    EXPECT_EQ(rowColour("1-3-10", 1, 4), yellow);
    EXPECT_EQ(rowText("1-3-10", 1, 5), "");
}

TEST_F(WeaponPage, TheAttributeListHoldsAllFiveRows) {
    info({.level = 2});
    auto rows = list("1-3-10");
    ASSERT_TRUE(rows);
    NodePtr row;
    // Builds a spare row just to measure it, so the check follows the real row height. With the
    // list at 70, five rows fit only while a row is at most 14 high.
    run([&] { row = ShadowFlare5::initControl(); });
    EXPECT_GE(rows->getContentSize().height, 5 * row->getContentSize().height);
    EXPECT_EQ(rows->getContentSize().height, 70);
}

// Labels 3 and 5 are the left and right attribute texts of a row, so both halves are checked for
// the grey.
TEST_F(WeaponPage, LevelZeroAttributesAreGrey) {
    info({.level = 0, .attrs = {{4891, 7}, {4111, 3}}});
    const ZUColor grey{134, 134, 134, 255};
    EXPECT_EQ(rowColour("1-3-10", 0, 3), grey);
    EXPECT_EQ(rowColour("1-3-10", 0, 5), grey);
}

TEST_F(WeaponPage, CombatPowerIsDrawnWhole) {
    // The power comes to 10.8, yet the number node must hold just two children, as a two-digit
    // number needs; drawing the fraction as well would add more.
    info({.level = 2, .attrs = {{4551, 27}}});  // 10.8
    ASSERT_TRUE(node(p0("321")));
    EXPECT_EQ(node(p0("321"))->getChildrenCount(), 2u);
}

TEST_F(WeaponPage, ExperienceBar) {
    info({.level = 2, .exp = 53, .maxExp = 100});
    auto fill = ZUTypeCast::castNodeToImage(node(p0("1-3-16-17")));
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->getRealRect().size.width, 56);
    EXPECT_EQ(fill->getRealRect().size.height, 16);
    EXPECT_EQ(text(p0("1-3-16-998")), "53/100");
    ASSERT_TRUE(node(p0("1-3-16")));
    EXPECT_EQ(node(p0("1-3-16"))->getScaleX(), 1.8);
    // A maximum of zero comes in twice, first on the open window and then while the page is built
    // anew after the close. Neither may divide by it, and the bar ends with width 0.
    info({.level = 2, .exp = 0, .maxExp = 0});
    run([] { removeWindowCtrlByTag(4461); });
    info({.level = 2, .exp = 0, .maxExp = 0});
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(node(p0("1-3-16-17"))));
    EXPECT_EQ(ZUTypeCast::castNodeToImage(node(p0("1-3-16-17")))->getRealRect().size.width, 0);
    EXPECT_EQ(text(p0("1-3-16-998")), "0/0");
}

TEST_F(WeaponPage, CostRows) {
    // Money, level and iron each fall short by exactly one (999 of 1000, 39 of 40, 19 of 20), so
    // every cost row must turn red at its boundary.
    hero().heroInfo().dwMoney = 999;
    hero().setLevel(39);
    info({.level = 2, .needLevel = 40, .iron = 19, .costIron = 20, .costMoney = 1000});
    ASSERT_TRUE(node(p0("1-3-18")));
    EXPECT_TRUE(node(p0("1-3-18"))->getIsVisible());
    ASSERT_TRUE(node(p0("1-3-14")));
    EXPECT_FALSE(node(p0("1-3-14"))->getIsVisible());
    const ZUColor red{255, 0, 0, 255};
    EXPECT_EQ(rowText("1-3-18", 0, 3), "19/20");
    EXPECT_EQ(rowColour("1-3-18", 0, 3), red);
    EXPECT_EQ(rowText("1-3-18", 1, 3), "1000");
    EXPECT_EQ(rowColour("1-3-18", 1, 3), red);
    // In the level row label 3 holds the caption and label 4 the number, while the iron and money
    // rows keep their amount in label 3.
    EXPECT_EQ(rowText("1-3-18", 2, 3), L("str3263"));
    EXPECT_EQ(rowText("1-3-18", 2, 4), "40");
    EXPECT_EQ(rowColour("1-3-18", 2, 4), red);
    ASSERT_TRUE(list("1-3-18")->getChildByTag(0));
    EXPECT_EQ(list("1-3-18")->getChildByTag(0)->getContentSize().height, 24);
    ASSERT_TRUE(list("1-3-18")->getChildByTag(1));
    EXPECT_EQ(list("1-3-18")->getChildByTag(1)->getContentSize().height, 16);
    EXPECT_EQ(text(p0("1-3-15")), L("strtul00018"));
}

// The level row is red below the level the next step needs, green from it.
class WeaponLevelRow : public WeaponPage, public ::testing::WithParamInterface<std::pair<int, bool>> {};
// Iron stays one short in each case, so a green level row also proves that the row is judged by
// the level alone.
TEST_P(WeaponLevelRow, GreenFromTheLevelNeeded) {
    hero().setLevel(GetParam().first);
    info({.level = 2, .needLevel = 40, .iron = 19, .costIron = 20, .costMoney = 1000});
    EXPECT_EQ(rowText("1-3-18", 2, 4), "40");
    EXPECT_EQ(rowColour("1-3-18", 2, 4), GetParam().second ? (ZUColor{60, 255, 0, 255}) : (ZUColor{255, 0, 0, 255}));
}
// One level below, exactly at and one above the 40 needed: the level itself must already count as
// enough.
INSTANTIATE_TEST_SUITE_P(Levels, WeaponLevelRow, ::testing::Values(std::pair{39, false}, std::pair{40, true}, std::pair{41, true}));

// The question appears only when iron is all that is missing. At level 0 that means mask 7 with
// less than 100 iron; with mask 3 another condition is open too, so the request goes out even with
// no iron. Above level 0 the iron is compared with costIron, and 20 of 20 is enough.
TEST_F(WeaponPage, ThePressDecision) {
    struct Case {
        Record record;
        std::optional<uint8_t> sent;  // nothing: the shortage question
    };
    const Case cases[] = {
        {{.mask = 7, .level = 0, .iron = 99}, std::nullopt},
        {{.mask = 7, .level = 0, .iron = 100}, 8},
        {{.mask = 3, .level = 0, .iron = 0}, 8},
        {{.level = 5, .iron = 20, .costIron = 20}, 9},
        {{.level = 5, .iron = 19, .costIron = 20}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.mask);
        info(c.record);
        // Drops what was sent before the press, so that the count below covers the press alone.
        takeSent();
        press(p0("1-3-15"));
        if (c.sent) {
            ASSERT_EQ(sent().size(), 1u);
            // The number goes out as two bytes, low byte first: 8 from level 0, 9 from a higher
            // level.
            EXPECT_EQ(sent()[0].body, (Bytes{*c.sent, 0}));
            EXPECT_EQ(node("888889"), nullptr);
        } else {
            EXPECT_TRUE(sent().empty());
            ASSERT_NE(node("888889"), nullptr);
            EXPECT_EQ(text("888889"), L("strtul00056"));
            // Answers no, which leaves no question box behind for the next case to find.
            answer(0);
        }
        takeSent();
        run([] { removeWindowCtrlByTag(4461); });
    }
}

TEST_F(WeaponPage, YesToTheShortageQuestionAsksForTheSmeltingPage) {
    info({.mask = 7, .level = 0, .iron = 10});
    press(p0("1-3-15"));
    answer(1);
    // Yes does not turn the page by itself: the selection is still 0 and only the request, number
    // 11, has gone out.
    EXPECT_EQ(selectedPage(), 0);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].body, (Bytes{11, 0}));
}

TEST_F(WeaponPage, ActivationVeilOpensAndThePageTurnsActive) {
    info({.mask = 15, .level = 0, .iron = 150, .costIron = 30, .attrs = {{4111, 3}}});
    // Reply 8 confirms the activation. The single veil 1012 gives way to the halves 1013 and 1014,
    // which open to the sides.
    wings(BodyBuilder().u16(8));
    ASSERT_NE(node(p0("1-2-1013")), nullptr);
    ASSERT_NE(node(p0("1-2-1014")), nullptr);
    EXPECT_EQ(node(p0("1-2-1012")), nullptr);
    ASSERT_TRUE(node(p0("1-2")));
    const double half = node(p0("1-2"))->getContentSize().width / 2;
    ASSERT_TRUE(node(p0("1-2-1013")));
    EXPECT_EQ(node(p0("1-2-1013"))->getContentSize().width, half);
    // One short step of the timer takes 3 off the width of the half. The node is fetched again
    // before it is measured.
    tick(0.02);
    ASSERT_TRUE(node(p0("1-2-1013")));
    EXPECT_EQ(node(p0("1-2-1013"))->getContentSize().width, half - 3);
    // Long enough for the halves to close up fully; only then come the message and the switch to
    // the active page.
    tick(5);
    EXPECT_EQ(messages(), Texts{L("strtul00055")});
    EXPECT_EQ(node(p0("1-2-1013")), nullptr);
    EXPECT_EQ(text(p0("1-2-5")), "T1 L1");
    EXPECT_EQ(text(p0("1-3-13")), L("strtul00018"));
    ASSERT_TRUE(node(p0("1-3-14")));
    EXPECT_FALSE(node(p0("1-3-14"))->getIsVisible());
    ASSERT_TRUE(node(p0("1-3-18")));
    EXPECT_TRUE(node(p0("1-3-18"))->getIsVisible());
    // The activation used up 100 of the 150 iron, so the cost row starts from the remaining 50
    // without a new record.
    EXPECT_EQ(rowText("1-3-18", 0, 3), "50/30");
    EXPECT_EQ(text(p0("1-3-15")), L("strtul00018"));
    EXPECT_FALSE(glowOnButton());
    EXPECT_EQ(rowColour("1-3-10", 0, 3), (ZUColor{255, 255, 255, 255})) << "no grey once active";
    EXPECT_FALSE(elite().m_progressTimer.running());
}

// The same five seconds finish the veil in the test before. Here the window is gone first, so
// neither the message nor a running timer may remain.
TEST_F(WeaponPage, ClosingDuringTheVeilStopsIt) {
    info({.mask = 15, .level = 0, .iron = 150});
    wings(BodyBuilder().u16(8));
    run([] { removeWindowCtrlByTag(4461); });
    tick(5);
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(elite().m_progressTimer.running());
}

TEST_F(WeaponPage, UpgradeFloatsTheGain) {
    info({.level = 5, .exp = 30});
    // Same level, experience from 30 to 45: the floating text must show the difference, 15, not
    // the new total.
    upgrade({.level = 5, .exp = 45});
    NodePtr panel = node(p0("1-3"));
    ASSERT_TRUE(panel);
    // The floating node is found by its type among the panel's children. Holding it here keeps it
    // alive, so its parent can still be asked for after it has left the panel.
    std::shared_ptr<ActionNode> floating;
    for (const NodePtr& c : panel->getChildren())
        if (auto a = std::dynamic_pointer_cast<ActionNode>(c)) floating = a;
    ASSERT_TRUE(floating);
    ASSERT_EQ(floating->getChildrenCount(), 1u);
    EXPECT_EQ(floating->getChildren().front()->displayText(), "+ 15");
    ASSERT_TRUE(floating->getMove());
    EXPECT_EQ(floating->getMove()->to.y, 110);
    tick(1.0);
    EXPECT_EQ(floating->getParent(), nullptr) << "it removes itself";
}

TEST_F(WeaponPage, TheHeroRidesInThePanelShiftedByProfession) {
    // The figure needs these files to exist, so they are added before the first record. None of
    // them serves profession 2, which the last check relies on.
    for (int group : {4100, 30001, 1211, 1215})
        host.resources().addVirtualFile("ani/lookface/" + std::to_string(group));
    hero().setLookFace(4100);
    struct Case {
        int profession;
        double dx, dy;
    };
    const Case cases[] = {{1, 0, 5}, {5, 15, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profession);
        hero().setProfession(c.profession);
        info({.level = 2});
        NodePtr panel = node(p0("1-2"));
        ASSERT_TRUE(panel);
        NodePtr figure = node(p0("1-2-808"));
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->getScaleX(), 1.2);
        EXPECT_EQ(figure->getPosition().x, panel->getContentSize().width / 2 + c.dx);
        EXPECT_EQ(figure->getPosition().y, panel->getContentSize().height / 2 + c.dy);
        run([] { removeWindowCtrlByTag(4461); });
    }
    // The same record as above; only the profession differs, so the missing figure comes from the
    // missing weapon file.
    hero().setProfession(2);
    info({.level = 2});
    EXPECT_EQ(node(p0("1-2-808")), nullptr) << "without the profession's weapon there is no figure";
}

}  // namespace
