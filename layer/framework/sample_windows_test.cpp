/*
 * Drives the samples as a developer would, calling them by name through the host, and then checks
 * what they left behind. Nodes are found by tag paths such as "3001-100", windows by the tags on
 * the navigation stack, and requests by the text that takeSent returns. Since takeSent also
 * empties the record, tests call it first to discard earlier traffic. Presses, drags and ticks
 * stand in for the user and for time.
 */
#include "layer/framework/sample_windows.h"

#include "host/kit/action_node.h"
#include "host/kit/bag_node.h"
#include "host/kit/item_tip.h"
#include "host/kit/message_box.h"
#include "host/kit/widgets.h"
#include "layer/framework/commands.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

class SampleWindowsTest : public LayerTest {
protected:
    SampleWindowsTest() { loadModules({"global000", "Commands", "base_Package", "SampleWindows"}); }
    ZUNode& root() { return *getRunningScene()->getUINode(); }
    std::shared_ptr<BagNode> bag() const { return std::dynamic_pointer_cast<BagNode>(node(std::to_string(kSampleBagTag))); }
    // A cell is the bag view's child whose tag is its place, so place 4 is found at "23998-4".
    std::shared_ptr<BagItemButton> cell(int place) const {
        return std::dynamic_pointer_cast<BagItemButton>(node(std::to_string(kSampleBagTag) + "-" + std::to_string(place)));
    }
    void drag(int fromPlace, ZUPoint to) {
        auto b = cell(fromPlace);
        // A failed ASSERT leaves this helper alone, not the test that called it; the test would
        // run on without the drag.
        ASSERT_TRUE(b);
        host.call([&] { b->dragTo(to.x, to.y); });
    }
};

TEST_F(SampleWindowsTest, FrameWithCountDownAndClosingButton) {
    // The two scales differ so that a mix-up of x and y would show in the size and position below.
    host.settings().uiScaleX = 2;
    host.settings().uiScaleY = 1.5;
    host.settings().screenWidth = 960;
    call("createFreWnd");
    auto frame = node("3001");
    ASSERT_TRUE(frame);
    EXPECT_DOUBLE_EQ(frame->getContentSize().width, 300);
    EXPECT_DOUBLE_EQ(frame->getContentSize().height, 225);
    // The right bottom corner stands at 960 - 25 * 2 = 910 across and 25 * 1.5 = 37.5 up.
    EXPECT_EQ(frame->getPosition(), (ZUPoint{910, 37.5}));
    // The sample looks for its count-down on the UI root, so it keeps its first time.
    auto cd = ZUTypeCast::castNodeToCountDownNode(node("3001-1"));
    ASSERT_TRUE(cd);
    EXPECT_EQ(cd->getCurTime(), 180);
    EXPECT_EQ(text("3001-100"), "2222");

    press("3001-100");
    EXPECT_FALSE(node("3001"));
}

TEST_F(SampleWindowsTest, FrameButtonAfterTheFrameHasGone) {
    call("createFreWnd");
    // This strong pointer keeps the button alive after its frame is taken off the root, so that it
    // can still be clicked.
    auto button = ZUTypeCast::castNodeToButton(node("3001-100"));
    ASSERT_TRUE(button);
    root().removeChildByTag(kSampleFrameTag);
    // An unrelated node on the root shows that the late click removes nothing else.
    auto other = ZUNode::node();
    root().addChild(other, 0, 42);
    host.call([&] { button->click(); });
    EXPECT_TRUE(node("42"));
}

TEST_F(SampleWindowsTest, ControllerSamples) {
    call("createTestWndCtrl");
    call("testWndCtrl");
    // Both windows stand under one tag, because Screen::place applies no guard against a second
    // window.
    EXPECT_EQ(stackTags(), (std::vector<int>{kSampleControllerTag, kSampleControllerTag}));
    const auto& trace = host.traceLog();
    // Two windows were pushed, but the first sample sets no event handler, so the line is traced
    // once.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "onControllerEvent:LuaControllerEventPushEnded"), 1);

    // The sample gives the box no tag, so it is found by its kind among the root's children.
    std::shared_ptr<ZUMessageBox> box;
    for (const auto& c : root().getChildren())
        if (auto b = std::dynamic_pointer_cast<ZUMessageBox>(c)) box = b;
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getZOrder(), 1000);
    EXPECT_EQ(box->getContent(), "hello drag");
    host.call([&] { box->close(); });
    ASSERT_EQ(host.messageBoxesShown().size(), 1u);
    EXPECT_EQ(host.messageBoxesShown()[0].second, "hello messagebox");
}

TEST_F(SampleWindowsTest, SquaresMoveAndGrow) {
    call("createEnd2");
    call("createEnd3");
    std::vector<std::shared_ptr<ActionNode>> squares;
    for (const auto& c : root().getChildren())
        if (auto a = std::dynamic_pointer_cast<ActionNode>(c)) squares.push_back(a);
    // The children come in the order they were added: the moving square first, the growing one
    // second.
    ASSERT_EQ(squares.size(), 2u);
    EXPECT_DOUBLE_EQ(squares[1]->getScaleX(), 0.1);
    // Long enough to finish the move but not the three-second growth, as the next two checks show.
    tick(ActionNode::kDefaultSeconds);
    EXPECT_EQ(squares[0]->getPosition(), (ZUPoint{100, 100}));
    EXPECT_TRUE(squares[1]->isScaling());
    tick(3);
    EXPECT_DOUBLE_EQ(squares[1]->getScaleX(), 1.0);
    EXPECT_DOUBLE_EQ(squares[1]->getScaleY(), 1.0);
    // Both end handlers have empty bodies, so their presence is the one thing that can be checked.
    EXPECT_TRUE(squares[0]->hasMoveEndHandler());
    EXPECT_TRUE(squares[1]->hasScaleEndHandler());
}

TEST_F(SampleWindowsTest, DraggingMovesBagItems) {
    // The sword lies at place 0 with position 2, the values that the requests below carry as u16:0
    // and u8:2.
    host.bag().addItem(BagItem{501, 3100000001u, 1, 9, 0, 2, "Sword"});
    host.bag().addItem(BagItem{502, 3100000002u, 1, 9, 1, 0, "Shield"});
    call("createBag");
    ASSERT_TRUE(bag());
    // Discards whatever opening the bag may have sent, so that the checks below see drags alone.
    takeSent();

    drag(0, bag()->placeCentre(0));  // on itself
    drag(3, bag()->placeCentre(1));  // from a place without an item
    drag(0, {-5, -5});               // off the cells
    EXPECT_TRUE(takeSent().empty());

    drag(0, bag()->placeCentre(1));
    // Place 7 is empty, so the target id is 0. The sword is still dragged from place 0, as the
    // first request did not move it on the client.
    drag(0, bag()->placeCentre(7));
    EXPECT_EQ(takeSent(), (std::vector<std::string>{
                              "_MSG_ITEM u16:ITEMACT_MOVE u32:501 u32:502 u8:2 u16:0 u16:1",
                              "_MSG_ITEM u16:ITEMACT_MOVE u32:501 u32:0 u8:2 u16:0 u16:7",
                          }));
    EXPECT_TRUE(indicatorShown());
}

TEST_F(SampleWindowsTest, BagButtonsAndItemTip) {
    host.bag().addItem(BagItem{501, 3100000001u, 1, 9, 4, 0, "Sword"});
    call("createBag");
    // The caption ends in 8 because the click handler is given the button's tag, the last step of
    // this path.
    press(std::to_string(kSampleBagTag) + "-999999-8");
    EXPECT_EQ(host.messagesShown().back(), std::string(kSampleBagButtonCaption) + "8");

    press(std::to_string(kSampleBagTag) + "-3");  // an empty place: no tip
    EXPECT_FALSE(node(std::to_string(ItemTipWindow::kTag)));
    press(std::to_string(kSampleBagTag) + "-4");
    auto tip = std::dynamic_pointer_cast<ItemTipWindow>(node(std::to_string(ItemTipWindow::kTag)));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getItemId(), 501u);
    EXPECT_EQ(tip->getTipKind(), kSampleTipKind);
    const std::string tipPath = std::to_string(ItemTipWindow::kTag);
    // Tip buttons are tagged from 0, so tag 1 is the second name. The tip stays up after a press,
    // which lets the next step press the other button.
    press(tipPath + "-1");
    EXPECT_EQ(host.messagesShown().back(), "Function 2");
    press(tipPath + "-0");
    EXPECT_EQ(host.messagesShown().back(), "Function 1");

    const size_t shown = host.messagesShown().size();
    // With the item gone the view has no selected item, so the press on the tip that still stands
    // adds no message.
    host.bag().removeItem(501);
    press(tipPath + "-0");
    EXPECT_EQ(host.messagesShown().size(), shown);
}

TEST_F(SampleWindowsTest, SendMsgCarriesItsFourValues) {
    host.reCall().setText("hi");
    // Larger than 65535, so the value would be cut if it were sent in 16 bits.
    host.reCall().setuID(70000);
    host.reCall().setnID(0x0512345);  // 16 bits 0x2345, then the byte 0x51
    call("sendMsg");
    // 0x2345 is 9029 and 0x51 is 81.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_USERINFO str:\"hi\" u32:70000 u16:9029 u8:81"});
    EXPECT_TRUE(indicatorShown());
}

TEST_F(SampleWindowsTest, NothingWithoutARunningScene) {
    host.setSceneRunning(false);
    // sendMsg is left out because it needs no scene: it would send its request here too.
    for (const char* name : {"createFreWnd", "createTestWndCtrl", "testWndCtrl", "createBag", "createEnd2", "createEnd3"})
        call(name);
    // The scene must run again before root() is used, since root() dereferences the running scene.
    host.setSceneRunning(true);
    EXPECT_EQ(root().getChildrenCount(), 0u);
}

}  // namespace
