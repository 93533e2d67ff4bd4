/*
 * Drives the batch swallow window through the fixture: each test puts items in the bag by id, type
 * and place, opens the window for target 1, taps cells by tag path and checks the module's lists,
 * the pictures drawn, the messages or the requests sent. Candidates come up in the order they were
 * put in, so with the target added first, cell 1 holds the second item added.
 */
#include "layer/fategrid/fategrid_fixture.h"

namespace {

class BatchSwallow : public FateGridTest {
protected:
    // The order matters: refreshWnd returns early without a cell area, and initControl is what
    // opens the window.
    void open(uint32_t target) {
        run([&] {
            batch().initControl();
            batch().refreshWnd(target);
        });
    }
    static std::string cellPath(int k) { return "11006-1-2-" + std::to_string(30 + k); }
    std::shared_ptr<ZUButton> cellButton(int k) const { return ZUTypeCast::castNodeToButton(node(cellPath(k))); }
    // Reads the picture on the cell, not m_EatBagStatus, so a test sees what was drawn; a missing
    // cell fails the test and counts as not selected.
    bool selected(int k) const {
        auto cell = cellButton(k);
        EXPECT_TRUE(cell) << "no cell " << k;
        return cell && cell->getBackgroundImage() == RES("img/new00003.png");
    }
};

TEST_F(BatchSwallow, TheCandidatesAreTheBagsOtherItemsInBagOrderSixteenShown) {
    grid(1, 1800100000, 430);  // the target
    // Places run down from 499 to 480 while ids run up from 100 to 119, so the checks below tell
    // bag order from place order.
    for (uint32_t n = 0; n < 20; ++n) grid(100 + n, 1800100005, static_cast<int>(499 - n));
    grid(200, 1800100007, 500);  // the temporary bag: no candidate
    open(1);
    EXPECT_EQ(stackTags(), std::vector<int>{11006});
    ASSERT_EQ(batch().m_EatBagInfo.size(), 20u) << "every item at places 400 to 499 but the target";
    EXPECT_EQ(batch().m_EatBagInfo.front(), 100u);
    EXPECT_EQ(batch().m_EatBagInfo.back(), 119u);
    ASSERT_TRUE(node("11006-1"));
    // The title, the caption under the cells and the swallow button, all untagged, in that order.
    std::vector<std::string> untagged;
    for (const NodePtr& n : node("11006-1")->getChildrenByTag(0)) untagged.push_back(n->displayText());
    EXPECT_EQ(untagged, (std::vector<std::string>{"str30162", "str30163", "str30161"}));
    ASSERT_TRUE(cellButton(1));
    EXPECT_EQ(cellButton(1)->getTitleImage(), RES("item/1801005.jpg"));
    // Cell 16 is entry 15 of the list: id 100 + 15 = 115.
    press(cellPath(16));
    EXPECT_EQ(batch().m_EatBagChoice, std::vector<uint32_t>{115});
    open(1);  // from a tip again while open: no second window, the selection cleared
    EXPECT_EQ(stackTags(), std::vector<int>{11006});
    EXPECT_TRUE(batch().m_EatBagChoice.empty());
}

TEST_F(BatchSwallow, EmptyCellsShowTheEmptyPictureAndIgnoreTaps) {
    grid(1, 1800100009, 400);
    grid(2, 1800100005, 401);
    grid(3, 1800100005, 402);
    grid(4, 1800100005, 403);
    open(1);
    EXPECT_EQ(cellButton(4)->getTitleImage(), RES("img/new00002.png"));
    press(cellPath(4));
    press(cellPath(16));
    EXPECT_TRUE(batch().m_EatBagChoice.empty());
    // No message means the taps ended before levCheck, whose refusal would have shown one.
    EXPECT_EQ(takeMessages(), Texts{});
}

TEST_F(BatchSwallow, TheQualityRuleRanksZeroAboveNine) {
    // {6, 0} and {9, 0} are refused only by the test for digit 0, since 6 >= 0 holds; {1, 3} and
    // {3, 4} pass only because digits up to 4 are open to any target.
    struct Case {
        int target, candidate;
        bool allowed;
    } cases[] = {{6, 4, true},  {6, 5, true},  {6, 6, true},  {6, 7, false}, {6, 8, false},
                 {6, 9, false}, {6, 0, false}, {0, 9, true},  {0, 0, true},  {9, 0, false},
                 {1, 3, true},  {3, 4, true},  {2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " takes " + std::to_string(c.candidate));
        // Each case reuses ids 1 and 2, so the bag is emptied first; open(1) then drops the
        // selection of the case before.
        host.bag().clear();
        // The base type ends in 0, so the added number becomes the quality digit.
        grid(1, 1800100000 + static_cast<uint32_t>(c.target), 400);
        grid(2, 1800100000 + static_cast<uint32_t>(c.candidate), 401);
        EXPECT_EQ(Hunter6::levCheck(1, 2), c.allowed);
        open(1);
        press(cellPath(1));
        EXPECT_EQ(batch().m_EatBagChoice.size(), c.allowed ? 1u : 0u);
        EXPECT_EQ(takeMessages(), c.allowed ? Texts{} : Texts{L("str30164")});
    }
    EXPECT_FALSE(Hunter6::levCheck(1, 99)) << "a candidate the bag does not hold";
}

TEST_F(BatchSwallow, TheRequestFollowsTheOrderOfTheLastSelections) {
    host.text().set("str30165", "swallow into %s?");
    host.text().set("str3317", "gods into %s?");
    grid(1, 1800100000, 400).name = "Top";
    grid(2, 1800100005, 401);
    grid(3, 1800100006, 402);
    grid(4, 1800100007, 403);
    open(1);
    // Cell 2 is id 3 and cell 1 is id 2, so the choice goes 3, then 3, 2, then 2, then 2, 3.
    press(cellPath(2));
    press(cellPath(1));
    press(cellPath(2));  // off
    EXPECT_FALSE(selected(2));
    press(cellPath(2));  // on again: last
    EXPECT_TRUE(selected(2));
    EXPECT_EQ(batch().m_EatBagChoice, (std::vector<uint32_t>{2, 3}));
    run([&] { batch().onClickEatBtn(); });
    EXPECT_EQ(confirmation(), "swallow into Top?");
    answer(0);
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_TRUE(selected(1)) << "a no keeps the selection";
    run([&] { batch().onClickEatBtn(); });
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:10 u32:1 u32:2 u32:2 u32:0 u32:3 u32:0"});
    hunterReply(10, 1);
    EXPECT_FALSE(selected(1));
    EXPECT_TRUE(batch().m_EatBagChoice.empty());
    // The reply took nothing out of the bag here, so cell 3 still holds id 4.
    press(cellPath(3));
    EXPECT_EQ(batch().m_EatBagChoice, std::vector<uint32_t>{4});

    // A god chosen asks "str3317"; a chosen fate grid gone by the yes is left out of the count.
    grid(5, GOD_HUNTER_TIGER, 404);
    // Cells 1 to 4 now hold ids 2 to 5, so cell 4 is the god; its type ends in 0, which the
    // target's own digit 0 accepts.
    open(1);
    press(cellPath(4));
    press(cellPath(1));
    run([&] { batch().onClickEatBtn(); });
    EXPECT_EQ(confirmation(), "gods into Top?");
    host.bag().removeItem(5);
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:10 u32:1 u32:1 u32:2 u32:0"});
}

TEST_F(BatchSwallow, NothingChosenAsksNothingAndTheCloseClearsTheState) {
    grid(1, 1800100000, 400);
    grid(2, 1800100005, 401);
    open(1);
    run([&] { batch().onClickEatBtn(); });
    EXPECT_EQ(node("888889"), nullptr);
    // The close button leads through the screen to releaseControl, which empties the lists and
    // m_Item.
    press("11006-1-10");
    EXPECT_TRUE(stackTags().empty());
    EXPECT_FALSE(batch().m_Item.has_value());
    EXPECT_TRUE(batch().m_EatBagInfo.empty());
    hunterReply(10, 1);  // a reply with the window closed changes nothing
    EXPECT_TRUE(stackTags().empty());
    EXPECT_FALSE(batch().m_Item.has_value());
    EXPECT_TRUE(batch().m_EatBagInfo.empty()) << "the bag is not read again";
    EXPECT_TRUE(host.traceLog().empty()) << "read whole";
}

}  // namespace
