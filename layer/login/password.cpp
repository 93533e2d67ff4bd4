/*
 * Stands up the password change window, styles the nodes of its layout and passes the two typed
 * texts to the login service. The rest position links its handlers: onWindowEvent records it when
 * the push has ended, onBeginInput lifts the window relative to it, and onEndInput and onConfirm
 * move the window back there. Nodes are looked up by tag path and tested for null, so a layout
 * lacking one loses that part and the rest still works.
 */
#include "layer/login/password.h"

#include "host/game/login.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/sys/resources.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/global_define.h"
#include "layer/login/account.h"

LAYER_MODULE(U9501);

namespace {

// Paths below the window.
constexpr TagPath kBackground{"1"};
constexpr TagPath kInputPanel{"1-12"};
constexpr TagPath kCurrentBox{"1-12-127"};
constexpr TagPath kNewBox{"1-12-128"};
constexpr TagPath kBoxFrames[] = {"1-12-5", "1-12-6"};
constexpr TagPath kLabels[] = {"1-2", "1-3", "1-4"};
constexpr TagPath kConfirm{"1-12-130"};

// Sets both visibility flags, the frame's and the node's own, so the panel shows whatever the
// layout had set. A missing node is skipped.
void setFrame(const std::shared_ptr<ZUDragNode>& frame, int frameType) {
    if (!frame) return;
    frame->setFrameType(frameType);
    frame->setFrameVisibled(true);
    frame->setIsVisible(true);
}

// Both boxes share the same two input handlers; onBeginInput tells them apart by the tag it is
// given.
void setUpPasswordBox(const std::shared_ptr<ZUEdit>& box, const char* placeholder) {
    if (!box) return;
    box->setIsPasswordText(true);
    box->setPlaceHolder(L(placeholder));
    styleInputBox(*box);
    box->luaSetSelectorOnBeginInput(on<&U9501::onBeginInput>());
    box->luaSetSelectorOnEndInput(on<&U9501::onEndInput>());
}

}  // namespace

void openU9501() {
    if (auto* m = layerModule<U9501>()) m->open();
}

void closeU9501() {}

// Runs inside m_screen.open and returns null when the layout gives no window; open then stops
// before it styles anything.
std::shared_ptr<ZUWindow> U9501::buildWindow() {
    auto wnd = ZUFunction::getUiById(kPasswordWndTag);
    if (!wnd) return nullptr;
    wnd->setFrameVisibled(false);
    wnd->luaSetSelectorOnClose(closeU9501);
    wnd->luaSetSelectorOnTouch(on<&U9501::onTouched>());
    return wnd;
}

void U9501::open() {
    // No guard: a window already standing stays, and the Screen takes the new one.
    m_screen.forget();
    if (!m_screen.open<&U9501::buildWindow>()) return;
    // Bound right after opening, so that the end of the push is caught and the rest position gets
    // recorded.
    m_screen.bindEvent<&U9501::onWindowEvent>();

    setFrame(m_screen.at<ZUDragNode>(kBackground), ZUDragNode::EnumFrameTypeRound);
    setFrame(m_screen.at<ZUDragNode>(kInputPanel), ZUDragNode::EnumFrameTypeTip3);
    for (const TagPath& path : kBoxFrames) setFrame(m_screen.at<ZUDragNode>(path), ZUDragNode::EnumFrameTypeListGold);
    for (const TagPath& path : kLabels)
        if (auto label = m_screen.at<ZULabel>(path)) label->setColor(color_orange);
    setUpPasswordBox(m_screen.at<ZUEdit>(kCurrentBox), "strny9");
    setUpPasswordBox(m_screen.at<ZUEdit>(kNewBox), "strny10");
    if (auto confirm = m_screen.at<ZUButton>(kConfirm)) {
        confirm->setButtonType(ZUButton::EnumBtnType9Atlas);
        confirm->setContentSize(AUTO_SIZE(95, 30));
        if (auto image = getRealUIResourcePath("img/new00661.png")) confirm->setTitleImage(image->getData());
        confirm->luaSetSelectorOnClicked(on<&U9501::onConfirm>());
    }
}

// Only the end of the push counts, because a position read at any other event need not be the one
// where the window comes to rest.
void U9501::onWindowEvent(int, int event) {
    auto w = m_screen.window();
    if (event != LuaControllerEventPushEnded || !w) return;
    pointX = w->getPosition().x;
    pointY = w->getPosition().y;
}

void U9501::onConfirm() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // Moves back before the checks, so a refused confirm also leaves the window at rest and not
    // lifted for the keyboard.
    moveWindowToRest(wnd, {pointX, pointY});
    auto current = m_screen.at<ZUEdit>(kCurrentBox);
    auto changed = m_screen.at<ZUEdit>(kNewBox);
    // The current password is tested first: with both boxes empty the player sees only strny9,
    // which is also that box's placeholder. A refusal returns before the close, so the window and
    // the typed texts stay.
    if (!current || current->getContentText().empty()) return showMessage(L("strny9"));
    if (!changed || changed->getContentText().empty()) return showMessage(L("strny12"));
    if (auto* login = LoginLogic::getSingleton()) login->chargePassword(current->getContentText(), changed->getContentText());
    m_screen.close();
}

// Only a box that is taking input gives up the keyboard; with neither in use a touch does nothing.
void U9501::onTouched() {
    for (const TagPath& path : {kCurrentBox, kNewBox})
        if (auto box = m_screen.at<ZUEdit>(path); box && box->getIsInputing()) box->detachWithIME();
}

// The box is searched below the input panel, since boxTag is a bare tag and not a path from the
// window.
void U9501::onBeginInput(int boxTag) {
    auto panel = m_screen.at(kInputPanel);
    liftWindowForBox(m_screen.window(), find(panel, boxTag), {pointX, pointY});
}

void U9501::onEndInput() { moveWindowToRest(m_screen.window(), {pointX, pointY}); }
