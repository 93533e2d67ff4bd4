// The mount advance page: its request on the first selection, the advance record, the decision
// of the advance button and its tablet question, the progress climb, the combo digits, the skill
// slots, the count-down and the top level.
#include "layer/mount/advance_page.h"

#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/global_define.h"
#include "layer/mount/info_page.h"
#include "layer/mount/mount_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

class AdvancePageTest : public MountTest {
protected:
    void SetUp() override {
        MountTest::SetUp();
        // The first number is the price and the second the tablet count, so 3 tablets at 10 each
        // read "Buy for 30: 3 tablets?".
        host.text().set("str30341", "Buy for %d: %d tablets?");
        host.text().set("str30342", "%d ingots needed");
        host.text().set("str30291", "Opens at step %d level %d");
        // 3901000031 is the material the page treats as tablets, which it can offer to buy;
        // 3901000099 serves as a material it cannot.
        itemRecord(3901000031u, "Tablet");
        itemRecord(3901000099u, "Horn");
    }
    MountAdvancePage& advance() { return *layerModule<MountAdvancePage>(); }
    // Opens the window and the advance page, answers 113 with the record.
    void show(const AdvanceRecord& r = {}, uint32_t level = 30) {
        open({.level = level});
        selectPage(1);
        // The first selection has already sent request 113; dropping it here lets each test count
        // its own requests from zero.
        takeSent();
        material(advanceBody(r));
    }
    std::string panel(const std::string& rest) const { return pagePath(1) + "-2-4-" + rest; }
    std::string right(const std::string& rest) const { return pagePath(1) + "-3-" + rest; }
    // Replaces the whole bag: afterwards it holds one stack of the given type or, with an amount
    // of 0, nothing.
    void have(uint32_t type, uint32_t amount) {
        host.bag().clear();
        if (amount == 0) return;
        BagItem b;
        b.id = 500;
        b.idType = type;
        b.amount = amount;
        host.bag().addItem(b);
    }
    // Runs the clock in steps of 0.02 s, so 50 ticks make one second of animation.
    void tick02(int ticks) {
        for (int i = 0; i < ticks; ++i) tick(0.02);
    }
    // 888889 is the tag of the question dialog; the tests expect an empty string from here when no
    // question stands.
    std::string question() const { return text("888889"); }
    // Width of the part of the bar image that is drawn. A missing image gives -1, so it cannot be
    // mistaken for an empty bar, whose width is 0.
    double fillWidth() const {
        auto fill = ZUTypeCast::castNodeToImage(node(right("18-1")));
        return fill ? fill->getRealRect().size.width : -1;
    }
};

TEST_F(AdvancePageTest, TheFirstSelectionAsksTheRecordAndTheRecordFillsThePage) {
    open({.level = 30});
    selectPage(1);
    ASSERT_EQ(sent().size(), 1u);
    // The body is the sub-action 113 as a little-endian 16-bit number, followed by four zero
    // bytes.
    EXPECT_EQ(bytesSent(0), (Bytes{113, 0, 0, 0, 0, 0}));
    EXPECT_EQ(text(right("25")), "0 / 0") << "before the record";
    auto autoBuy = ZUTypeCast::castNodeToCheckBox(node(right("70")));
    ASSERT_TRUE(autoBuy);
    EXPECT_EQ(autoBuy->getDescribe(), L("str30324"));
    EXPECT_FALSE(autoBuy->isSelect()) << "unticked";
    material(advanceBody({.level = 45, .force = 777}));
    tick(0.02);
    // Total level 45 is two full steps of 20 levels plus 5, hence step 3, level 5.
    EXPECT_EQ(text(panel("31")), "3-5");
    ASSERT_TRUE(node(panel("30")));
    // The power 777 has three digits, hence the three children.
    EXPECT_EQ(node(panel("30"))->getChildrenCount(), 3u);
    // The body above sets neither number, so 30 and 120 are the defaults of the fixture's record.
    EXPECT_EQ(text(right("25")), "30 / 120");
    EXPECT_EQ(layerModule<MountInfoPage>()->getMountAllLev(), 45) << "handed to page 0";
    EXPECT_EQ(text(pagePath(0) + "-2-4-31"), "3-5") << "page 0 redrawn";
    EXPECT_FALSE(node(pagePath(1) + "-1532")) << "no effect on the first record";
    material(advanceBody({.level = 46}));
    EXPECT_TRUE(node(pagePath(1) + "-1532")) << "a later record plays the success effect";
}

// Each row sets merit, bag, premium currency and box, presses the button once and expects one
// outcome: a message, the question or request 114. The first row is short of both merit and
// tablets, yet only the merit message may come, which pins the order of the checks.
TEST_F(AdvancePageTest, TheAdvanceButtonChecksMeritBeforeMaterialAndAsksOnceForTablets) {
    struct Case {
        const char* name;
        uint32_t merit, material, have, premium;
        bool ticked;
        Strings messages;
        std::string question;
        Bytes sent;  // the body of request 114, or nothing
    };
    // The last byte is 1 when missing tablets are to be bought and 0 for a plain advance.
    const Bytes advanceOnce = {114, 0, 0, 0, 0, 0, 0}, buying = {114, 0, 0, 0, 0, 0, 1};
    // A shortage of the other material gives str30286 whether or not the box is ticked. A shortage
    // of tablets gives str30350 with the box unticked and the question with it ticked. In the last
    // row merit 50 meets a need of 50, so equality must pass.
    const Case cases[] = {
        {"merit and tablets short", 10, 3901000031u, 0, 100, true, {"str30287"}, "", {}},
        {"another material short", 100, 3901000099u, 0, 100, true, {"str30286"}, "", {}},
        {"another material short, box unticked", 100, 3901000099u, 0, 100, false, {"str30286"}, "", {}},
        {"tablets short, box unticked", 100, 3901000031u, 0, 100, false, {"str30350"}, "", {}},
        {"tablets short by 3, first time", 100, 3901000031u, 0, 100, true, {}, "Buy for 30: 3 tablets?", {}},
        {"all there", 100, 3901000031u, 3, 0, false, {}, "", advanceOnce},
        {"merit exactly the need", 50, 3901000031u, 5, 0, false, {}, "", advanceOnce},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages().clear();
        hero().heroInfo().dwBattleHonor = c.merit;
        hero().heroInfo().dwEMoney = c.premium;
        have(c.material, c.have);
        show({.merit = 50, .material = c.material, .pieces = 3});
        if (c.ticked) press(right("70"));
        press(right("17"));
        Strings expected;
        for (const std::string& key : c.messages) expected.push_back(L(key));
        EXPECT_EQ(messages(), expected);
        EXPECT_EQ(question(), c.question);
        ASSERT_EQ(sent().size(), c.sent.empty() ? 0u : 1u);
        if (!c.sent.empty()) {
            EXPECT_EQ(bytesSent(0), c.sent);
        }
        // The windows, the question on the scene and the indicator are each removed by hand; a
        // question left standing would be read again by the next row.
        run([] { removeAllWindwoController(); });
        RemoveChildByTag(getCurentScene(), 888889);
        ZUActivityIndicator::close();
    }
}

TEST_F(AdvancePageTest, AfterTheFirstYesTabletsAreBoughtWithoutAQuestionForTheRestOfTheRun) {
    hero().heroInfo().dwBattleHonor = 100;
    // Exactly the price of 3 tablets at 10 each, so the purchase passes with nothing to spare.
    hero().heroInfo().dwEMoney = 30;
    show({.pieces = 3});
    press(right("70"));
    press(right("17"));
    EXPECT_EQ(question(), "Buy for 30: 3 tablets?");
    press("888889-0");  // no: asked again next time
    EXPECT_TRUE(sent().empty());
    press(right("17"));
    press("888889-1");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(bytesSent(0), (Bytes{114, 0, 0, 0, 0, 0, 1}));
    // The yes that sends the request clears this flag, and closing the window does not set it
    // again, which is why the second opening below goes without the question.
    EXPECT_FALSE(advance().m_isFirstClick);
    // A later opening: the box starts unticked, and ticked it buys at once.
    run([] { removeWindowCtrlByTag(11011); });
    takeSent();
    show({.pieces = 3});
    EXPECT_FALSE(advance().isSelect());
    press(right("70"));
    press(right("17"));
    EXPECT_EQ(question(), "");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(bytesSent(0), (Bytes{114, 0, 0, 0, 0, 0, 1}));
    // Short of premium currency: the recharge question, nothing sent.
    ZUActivityIndicator::close();
    takeSent();
    // One below the price of 30. The currency is checked on this press too, although the first
    // question has been settled.
    hero().heroInfo().dwEMoney = 29;
    press(right("17"));
    EXPECT_EQ(question(), "30 ingots needed");
    EXPECT_TRUE(sent().empty());
}

TEST_F(AdvancePageTest, TheFirstYesWithTooLittlePremiumAsksForRechargeAndStaysFirst) {
    hero().heroInfo().dwBattleHonor = 100;
    // 10 against a price of 30: the yes cannot be carried out, so the flag must stay set and the
    // first question is still due.
    hero().heroInfo().dwEMoney = 10;
    show({.pieces = 3});
    press(right("70"));
    press(right("17"));
    press("888889-1");
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(advance().m_isFirstClick);
}

TEST_F(AdvancePageTest, ProgressClimbsTwentyPointsASecondAndFallsAtOnce) {
    show({.now = 30, .max = 120});
    tick02(1);
    EXPECT_EQ(text(right("25")), "30 / 120");
    EXPECT_EQ(fillWidth(), 26) << "floor(30 / 120 x 106)";
    // Reply 115 carries the progress, the maximum and the combo count, in this order. At 20 points
    // a second, each tick moves the bar by 0.4 points.
    material(BodyBuilder().u16(115).u32(50).u32(120).u32(2));
    // 25 ticks are half a second, about 10 of the 20 points to climb; the whole number shown at
    // that moment is 39, not 40.
    tick02(25);
    EXPECT_EQ(text(right("25")), "39 / 120") << "half way after half a second";
    // With these, 51 ticks or 1.02 s have passed, just over the second that 20 points take.
    tick02(26);
    EXPECT_EQ(text(right("25")), "50 / 120");
    EXPECT_FALSE(advance().m_progressTimer.running()) << "ended on exactly 50";
    // 500 for a progress of 50: the field counts in tenths of a point.
    EXPECT_EQ(advance().m_startValue, 500);
    // From 50 down to 4: a lower value is not animated, so a single tick must show it and leave no
    // timer running.
    material(BodyBuilder().u16(115).u32(4).u32(120).u32(1));
    tick02(1);
    EXPECT_EQ(text(right("25")), "4 / 120");
    EXPECT_FALSE(advance().m_progressTimer.running());
}

TEST_F(AdvancePageTest, AMaximumOf0DrawsNothing) {
    show({.now = 30, .max = 120});
    tick02(1);
    // The fill is progress divided by maximum, which has no value for a maximum of 0. The last
    // text must stay and no climb may start.
    material(BodyBuilder().u16(115).u32(10).u32(0).u32(1));
    tick02(3);
    EXPECT_EQ(text(right("25")), "30 / 120");
    EXPECT_FALSE(advance().m_progressTimer.running());
}

TEST_F(AdvancePageTest, TheComboShowsEveryDigitLeastSignificantOnTheRight) {
    struct Case {
        uint32_t hit;
        std::vector<double> cells;  // strip cell of each digit, left to right
    };
    // 0 must still show one digit, and 9 and 10 stand on either side of the step from one digit to
    // two.
    const Case cases[] = {{0, {0}}, {9, {9}}, {10, {1, 0}}, {12345, {1, 2, 3, 4, 5}}};
    show();
    for (const Case& c : cases) {
        material(BodyBuilder().u16(115).u32(30).u32(120).u32(c.hit));
        NodePtr combo = node(right("1100"));
        ASSERT_TRUE(combo) << c.hit;
        std::vector<std::pair<double, double>> digits;  // (x, cell)
        for (const NodePtr& d : combo->getChildren()) {
            auto img = ZUTypeCast::castNodeToImage(d);
            ASSERT_TRUE(img);
            // The digits are cut from a strip whose cells are 34 wide, so a cut that begins at 68
            // is cell 2.
            digits.emplace_back(d->getPosition().x, img->getRealRect().origin.x / 34);
        }
        // Sorting by x makes the check depend on where the digits stand and not on the order in
        // which they were added.
        std::sort(digits.begin(), digits.end());
        std::vector<double> cells;
        for (const auto& [x, cell] : digits) cells.push_back(cell);
        EXPECT_EQ(cells, c.cells) << c.hit;
        // Each digit takes 25, so 12345 is 125 wide.
        EXPECT_EQ(combo->getContentSize().width, 25.0 * static_cast<double>(c.cells.size()));
    }
}

TEST_F(AdvancePageTest, SkillSlotsOpenAtTotalLevel21) {
    // Skill 12 at level 30 is looked up as item record 12030, that is 12 x 1000 + 30, and icon 40
    // of that record names the picture file.
    skills({{12, 30}});
    itemRecord(12030, "Charge", 40);
    host.resources().addVirtualFile("Skill/40.png");
    // 20 is the last total level with locked slots. The press names level 21 as one full step of
    // 20 plus 1: step 2, level 1.
    show({.level = 20});
    EXPECT_EQ(text(panel("11")), L("str30233"));
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(panel("7"))));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node(panel("7")))->getTitleImage(), RES("img/new00259.png"));
    press(panel("7"));
    EXPECT_EQ(messages(), Strings{"Opens at step 2 level 1"});
    material(advanceBody({.level = 21}));
    EXPECT_EQ(text(panel("11")), "");
    auto first = ZUTypeCast::castNodeToButton(node(panel("7")));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getTitleImage(), RES("Skill/40.png"));
    EXPECT_TRUE(first->getChildByTag(8899)) << "level 30: the green effect";
    press(panel("7"));
    bool tip = false;
    ASSERT_TRUE(node("11011"));
    // The tip is recognised by its node kind among the children of window 11011.
    for (const NodePtr& c : node("11011")->getChildren()) tip = tip || c->kind() == NodeKind::TipWindow;
    EXPECT_TRUE(tip) << "the skill tip";
    // Slot 8 is past its level as well, but only one skill was given, so it shows a picture of its
    // own and no skill.
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(panel("8"))));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node(panel("8")))->getTitleImage(), RES("img/new00002.png"));
}

TEST_F(AdvancePageTest, TheCountDownShowsDaysAndHoursOfTheValidity) {
    // 90000 s are 25 hours: one day and one hour.
    show({.time = 90000});
    auto countDown = ZUTypeCast::castNodeToCountDownNode(node(panel("50")));
    ASSERT_TRUE(countDown);
    EXPECT_EQ(countDown->getDisplayType(), DisplayTimeType_Day_Hour);
    EXPECT_EQ(countDown->getCurTime(), 90000);
    // A validity of 0 must take the old count-down away and leave the caption empty.
    material(advanceBody({.time = 0}));
    EXPECT_FALSE(node(panel("50")));
    EXPECT_EQ(text(panel("26")), "");
}

TEST_F(AdvancePageTest, CostLinesShowTheNeedAndTheCountHeld) {
    hero().heroInfo().dwBattleHonor = 10;
    have(3901000031u, 2);
    show({.merit = 50, .pieces = 3});
    // The *0, *2 and *3 are marks inside the text and not part of the numbers: "*250" is the mark
    // *2 and then 50. In these cases *2 goes with a shortage and *3 with enough, so 2 tablets of 3
    // read "*22/3" and 2 of 2 read "*32/2".
    EXPECT_EQ(text(right("101")), "*0" + L("str30238") + " *250  ");
    EXPECT_EQ(text(right("102")), "*0Tablet *22/3");
    material(advanceBody({.merit = 0, .pieces = 2}));
    // A need of 0 merit has no line at all.
    EXPECT_EQ(text(right("101")), "");
    EXPECT_EQ(text(right("102")), "*0Tablet *32/2");
}

TEST_F(AdvancePageTest, TheTopLevelShowsQuestionMarksAndAnInertButton) {
    host.bag().setItemAttrName(4211, "Atk");
    // With no next values and a maximum of 0, needs and gains can only be shown as question marks,
    // while the current attribute is still listed.
    show({.level = 140, .now = 0, .max = 0, .current = {{4211, 50}}});
    EXPECT_EQ(text(right("101")), "*0" + L("str30238") + " *3???");
    EXPECT_EQ(text(right("102")), "*0" + L("str30239") + " *3???");
    auto gains = ZUTypeCast::castNodeToListBox(node(right("21")));
    ASSERT_TRUE(gains);
    ASSERT_EQ(gains->itemCount(), 1);
    ASSERT_TRUE(gains->getItemAtIndex(0));
    EXPECT_EQ(gains->getItemAtIndex(0)->getChildren()[0]->displayText(), "Atk+50*3(+??" "?)");
    EXPECT_EQ(text(right("25")), "0 / 0");
    // 0 and not -1: the bar image is there, with nothing of it drawn.
    EXPECT_EQ(fillWidth(), 0);
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(right("17"))));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node(right("17")))->getButtonType(), 3);
    takeSent();
    press(right("17"));
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(messages().empty());
}

TEST_F(AdvancePageTest, GainRowsShowTheCurrentValueAndTheGain) {
    host.bag().setItemAttrName(4211, "Atk");
    host.bag().setItemAttrName(4571, "Def");
    // 4211 grows from 50 to 60. 4571 is new, so its whole value 8 is the gain. 9991 is new but has
    // no name, so it gets no row yet still counts in the height. 4581 has no next value and gets
    // no row either.
    show({.current = {{4211, 50}, {4581, 3}}, .next = {{4211, 60}, {4571, 8}, {9991, 1}}});
    auto gains = ZUTypeCast::castNodeToListBox(node(right("21")));
    ASSERT_TRUE(gains);
    ASSERT_EQ(gains->itemCount(), 2);
    ASSERT_TRUE(gains->getItemAtIndex(0));
    EXPECT_EQ(gains->getItemAtIndex(0)->getChildren()[0]->displayText(), "Atk+50*3(+10)");
    ASSERT_TRUE(gains->getItemAtIndex(1));
    EXPECT_EQ(gains->getItemAtIndex(1)->getChildren()[0]->displayText(), "*3Def+8(+8)") << "a new attribute";
    EXPECT_EQ(gains->getContentSize().height, 15.0 * 3) << "every gain and new attribute counts";
}

TEST_F(AdvancePageTest, PowerAndProgressRepliesBeforeTheRecord) {
    // The window is open but no 113 reply has come, so page 1 holds no record while the two
    // smaller replies arrive.
    open({.level = 30, .force = 100});
    selectPage(1);
    material(BodyBuilder().u16(122).u32(555));
    EXPECT_FALSE(node(panel("30"))) << "page 1 has no record to hold the power";
    // The info page takes the new power even though the advance page has nowhere to keep it.
    EXPECT_EQ(layerModule<MountInfoPage>()->getFighterNum(), 555);
    material(BodyBuilder().u16(115).u32(12).u32(40).u32(3));
    tick02(1);
    EXPECT_EQ(text(right("25")), "12 / 40");
    EXPECT_TRUE(node(right("1100")));
    EXPECT_FALSE(node(right("102"))) << "the cost lines stay as they were";
}

TEST_F(AdvancePageTest, CutRepliesChangeNothing) {
    show({.now = 30, .max = 120, .force = 900});
    // A whole record for level 99, then cut at three lengths. The level must stay at the default
    // 10 each time, even with one byte missing, so a record counts only once it is read to its
    // end.
    const Bytes whole = advanceBody({.level = 99}).bytes();
    for (size_t cut : {size_t{4}, size_t{40}, whole.size() - 1}) {
        host.deliverReply(_MSG_MATERIALMADE, Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        EXPECT_EQ(advance().m_upgradeInfo.record->nHorseLev, 10u) << cut;
    }
    // This 115 ends after the progress and the 122 below has two of its four bytes; neither may
    // touch the stored 30 or 900.
    host.deliverReply(_MSG_MATERIALMADE, {115, 0, 50, 0, 0, 0});
    host.deliverReply(_MSG_MATERIALMADE, {122, 0, 1, 0});
    EXPECT_EQ(advance().m_upgradeInfo.record->nNowPlan, 30u);
    EXPECT_EQ(advance().m_upgradeInfo.record->nForce, 900u);
    EXPECT_FALSE(indicatorShown());
}

TEST_F(AdvancePageTest, TheCloseCancelsTheProgressTimerAndEmptiesTheRecord) {
    show();
    // A target of 100 against the 30 of the record starts a climb, which gives the close a running
    // timer to cancel.
    material(BodyBuilder().u16(115).u32(100).u32(120).u32(1));
    ASSERT_TRUE(advance().m_progressTimer.running());
    run([] { removeWindowCtrlByTag(11011); });
    EXPECT_EQ(host.scheduler().entryCount(), 0u) << "the progress entry is off the scheduler, with the count-down's";
    EXPECT_FALSE(advance().m_progressTimer.running());
    EXPECT_FALSE(advance().m_upgradeInfo.record);
    // This flag and m_startValue are back at their starting values, so the next opening begins
    // afresh.
    EXPECT_TRUE(advance().m_isFirstOpenWnd);
    EXPECT_EQ(advance().m_startValue, 0);
}

}  // namespace
