/*
 * Registers the sample functions with the host by name and builds each sample straight onto the
 * running scene. The node samples go on the UI root, the two window samples go on the navigation
 * stack through Screen::place, and the bag sample also leaves its view in the module. Handlers
 * that fire later capture no module pointer: they look the module, the frame or the view up again
 * when they run, since it may have gone by then. The bag sample and sendMsg end in a server
 * request; the others stay on the client.
 */
#include "layer/framework/sample_windows.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/bag_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/kit/message_box.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/screen.h"

#include <iterator>
#include <string>

LAYER_MODULE(SampleWindows);

namespace {

constexpr double kFrameSide = 150;   // design units
constexpr double kFrameInset = 25;   // design units from the right and bottom edges
constexpr ZUColor kSquareColour{110, 100, 100, 255};
constexpr double kSquareSide = 100;
constexpr ZUColor kRetitleColour{255, 0, 255, 255};
constexpr const char* kPushEndedLine = "onControllerEvent:LuaControllerEventPushEnded";


// Gives back a square that has no parent yet: the caller starts its action and adds it to the UI
// root, which then keeps it alive.
std::shared_ptr<ActionNode> newSquare() {
    auto n = ActionNode::newActionNode();
    n->setContentSize({kSquareSide, kSquareSide});
    n->setBackgroundColor(kSquareColour);
    return n;
}

// The click handler holds no frame. It searches the running UI root by tag at the time of the
// click, so a press after the frame was removed, or with no scene running, does nothing.
void closeSampleFrame() {
    ZUNode* root = runningUiRoot();
    if (!root) return;
    NodePtr frame = find(root, kSampleFrameTag);
    if (frame && frame->getParent()) frame->removeFromParentAndCleanup(true);
}

}  // namespace

void SampleWindows::load() {
    struct Entry {
        const char* name;
        void (*fn)();
    };
    // These functions take no arguments, so plain function pointers are enough. sendMsg is
    // registered apart because its four values must first be read from LuaReCall.
    static constexpr Entry kEntries[] = {
        {"createFreWnd", createFreWnd}, {"createTestWndCtrl", createTestWndCtrl}, {"testWndCtrl", testWndCtrl},
        {"createBag", createBag},       {"createEnd2", createEnd2},               {"createEnd3", createEnd3},
    };
    Host* host = Host::current();
    for (const Entry& e : kEntries) host->registerEntry(e.name, e.fn);
    host->registerEntry("sendMsg", [] {
        LuaReCall* rc = LuaReCall::getSingleton();
        if (!rc) return;
        // Widened to unsigned before the shift, so a negative nID still splits by plain bit
        // positions. With nID 0x7F0102, the low 16 bits give 0x0102 (258) and the next 8 give 0x7F
        // (127); higher bits are dropped.
        const auto n = static_cast<uint64_t>(rc->getnID());
        sendMsg(rc->getszText(), rc->getuID(), n & 0xFFFFu, (n >> 16) & 0xFFu);
    });
}

void createFreWnd() {
    ZUNode* root = runningUiRoot();
    if (!root) return;
    const ZUScale scale = gUIScale();
    auto frame = FrameWindow::frameWnd();
    frame->setTag(kSampleFrameTag);
    frame->setContentSize({kFrameSide * scale.x, kFrameSide * scale.y});
    // With the anchor at the right bottom corner, the position below is where that corner stands,
    // so the inset is the gap to the screen's edges whatever the frame's size.
    frame->setAnchorPoint({1, 0});
    frame->setPosition(getScreenWidth() - kFrameInset * scale.x, kFrameInset * scale.y);

    auto countDown = CountDownNode::newCountDownNode();
    countDown->setTime(180);
    frame->addChild(countDown, 0, kSampleCountDownTag);

    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setContentSize({20, 20});
    button->setPosition(30, 0);
    button->setTitle("122");
    button->setTitleFontSize(getFontSize(12));
    button->luaSetSelectorOnClicked([](int) { closeSampleFrame(); });
    frame->addChild(button, 0, kSampleFrameButtonTag);

    root->addChild(frame);

    // The sample looks its count-down up from the UI root, not from the frame.
    if (auto cd = find<CountDownNode>(root, kSampleCountDownTag)) cd->setTime(360);
    // This lookup starts from the frame, where the button is a direct child, so it succeeds and
    // the new title and colour take effect.
    if (auto b = find<ZUButton>(frame, kSampleFrameButtonTag)) {
        b->setTitle("2222");
        b->setTitleFontSize(getFontSize(12));
        b->setTitleColor(kRetitleColour);
    }
}

void createTestWndCtrl() {
    // Tested before anything is built. Screen::place would refuse without a navigation stack, but
    // the window would have been made for nothing.
    if (!getRunningScene()) return;
    auto window = ZUWindow::window();
    window->setTag(kSampleControllerTag);
    Screen::place(ZUWindowController::controllerWithWindow(window), Screen::How::Push);
}

void testWndCtrl() {
    ZUNode* root = runningUiRoot();
    if (!root) return;
    auto window = ZUWindow::window();
    window->setContentSize({200, 200});
    window->setTag(kSampleControllerTag);
    auto ctrl = ZUWindowController::controllerWithWindow(window);
    // The handler is set before the controller is pushed, so it is in place whenever the
    // push-ended event arrives. Other events are ignored.
    ctrl->luaSetSelectorOnEvent([](int, int event) {
        if (event == LuaControllerEventPushEnded) hostTrace(kPushEndedLine);
    });
    auto box = ZUMessageBox::boxWithContent("hello drag");
    box->luasetSelectorOnClose([] { SHOW_TIP("hello messagebox"); });
    root->addChild(box, 1000);
    Screen::place(ctrl, Screen::How::Push);
}

void createBag() {
    ZUNode* root = runningUiRoot();
    // The module is needed as well as the root, because the drag and selection handlers work
    // through its m_bagView.
    auto* m = layerModule<SampleWindows>();
    if (!root || !m) return;
    auto view = BagNode::bagNode(0);
    // The view stores this handler, so a strong pointer to the view inside it would form a cycle
    // and keep the view alive. The handler gets no argument and asks the view which button is
    // being set up.
    view->luaSelectorOnBtnInit([weak = std::weak_ptr<BagNode>(view)] {
        auto v = weak.lock();
        auto btn = v ? v->getCurInitBtn() : nullptr;
        if (!btn) return;
        btn->luaSetSelectorOnDragEnd([](int tag, double x, double y) {
            if (auto* mod = layerModule<SampleWindows>()) mod->exChangePackItem(tag, x, y);
        });
    });
    view->luaSelectorBtn([] {
        if (auto* mod = layerModule<SampleWindows>()) mod->showSelectedItemTip();
    });
    view->setStartPlace(0);
    // The handlers above are set before init, so a button that init sets up already finds its drag
    // handler waiting.
    view->init(kSampleBagLayout);
    // Replaces the reference to an earlier sample's view, so drops and selections are resolved on
    // the newest one from here on.
    m->m_bagView = view;
    if (auto b = find<ZUButton>(view, kSampleBagButtonPath)) {
        b->luaSetSelectorOnClicked([](int tag) { showMessage(kSampleBagButtonCaption + std::to_string(tag)); });
    }
    root->addChild(view, 0, kSampleBagTag);
}

void SampleWindows::showSelectedItemTip() {
    auto view = m_bagView.get();
    const BagItem* item = view ? view->getCurSelectItem() : nullptr;
    if (!item) return;
    auto tip = showTipExe(*item, kSampleTipButtons, kSampleTipKind);
    if (!tip) return;
    // The tip can outlive the selection: the item may be removed while the tip is open. The view
    // and its selected item are therefore looked up again on the press, and without them no
    // message is shown.
    tip->luaSetReturnSelector([](int index) {
        auto* mod = layerModule<SampleWindows>();
        auto v = mod ? mod->m_bagView.get() : nullptr;
        if (!v || !v->getCurSelectItem()) return;
        // The index picks from kSampleFunctionChosen, which must keep the order of the names in
        // kSampleTipButtons: 0 shows "Function 1", 1 shows "Function 2", and -1 or 2 shows
        // nothing.
        if (index >= 0 && index < static_cast<int>(std::size(kSampleFunctionChosen)))
            showMessage(kSampleFunctionChosen[index]);
    });
}

// The place is the tag of the dragged button. The item there comes from ItemProcessor and the drop
// cell from the view; a missing view or item ends the call before a request is made.
void SampleWindows::exChangePackItem(int place, double x, double y) {
    auto view = m_bagView.get();
    ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* dragged = bag ? bag->getItemByPlace(place) : nullptr;
    if (!view || !dragged) return;
    const std::optional<int> targetPlace = view->getPointItemPlaceLua(x, y);
    if (!targetPlace) return;  // let go off the cells
    // Null here means an empty cell, not a miss, since the point is already known to lie on a
    // cell. The request then carries 0 as the target's id.
    const BagItem* target = view->getPointItemLua(x, y);
    if (target && target->id == dragged->id) return;
    // The order and widths of the fields are the message's layout and must not change. The bag
    // itself is not altered here.
    Request(_MSG_ITEM, ITEMACT_MOVE)
        .u32(dragged->id)
        .u32(target ? target->id : 0)
        .u8(static_cast<uint32_t>(dragged->position))
        .u16(static_cast<uint32_t>(dragged->place))
        .u16(static_cast<uint32_t>(*targetPlace))
        .send(true);
}

void createEnd2() {
    ZUNode* root = runningUiRoot();
    if (!root) return;
    auto square = newSquare();
    // Sets the square moving to the point (100, 100) before it has a parent.
    square->moveAndSpawnTo({100, 100});
    root->addChild(square);
    square->luaSetSelectorOnMoveEnd([] {});
}

void createEnd3() {
    ZUNode* root = runningUiRoot();
    if (!root) return;
    auto square = newSquare();
    square->setScaleX(0.1);
    square->setScaleY(0.1);
    // The factors multiply the present scale, so 0.1 times 10 ends at 1.0 after 3 seconds.
    // Changing the starting scale without the factor would change the final size.
    square->scale(10.0, 10.0, 3, true);
    root->addChild(square);
    square->luaSetSelectorOnScaleEnd([] {});
}

// The last two values are written as 16 and 8 bits, so a direct caller should keep them within
// 65535 and 255; the named entry masks them itself.
void sendMsg(const std::string& str, uint32_t int32, uint32_t short16, uint32_t byte8) {
    SHOW_WAIT();
    Request(_MSG_USERINFO).str(str).u32(int32).u16(short16).u8(byte8).send(false);
}
