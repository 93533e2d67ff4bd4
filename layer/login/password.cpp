#include "layer/login/password.h"

#include "host/game/login.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/sys/resources.h"
#include "layer/framework/global000.h"
#include "layer/framework/layer.h"
#include "layer/framework/global_define.h"
#include "layer/login/account.h"

LAYER_MODULE(U9501);

namespace {

constexpr const char* kInputPanelPath = "9501-1-12";
constexpr const char* kCurrentBoxPath = "9501-1-12-127";
constexpr const char* kNewBoxPath = "9501-1-12-128";

std::shared_ptr<ZUEdit> edit(const char* path) { return ZUTypeCast::castNodeToEdit(ZUFunction::getUiNodeByIdlist(path)); }

void setFrame(const char* path, int frameType) {
    if (auto frame = ZUTypeCast::castNodeToDragNode(ZUFunction::getUiNodeByIdlist(path))) {
        frame->setFrameType(frameType);
        frame->setFrameVisibled(true);
        frame->setIsVisible(true);
    }
}

void setUpPasswordBox(const char* path, const char* placeholder) {
    auto box = edit(path);
    if (!box) return;
    box->setIsPasswordText(true);
    box->setPlaceHolder(L(placeholder));
    styleInputBox(*box);
    box->luaSetSelectorOnBeginInput([](int tag) {
        if (auto* m = layerModule<U9501>()) m->onBeginInput(tag);
    });
    box->luaSetSelectorOnEndInput([](int) {
        if (auto* m = layerModule<U9501>()) m->onEndInput();
    });
}

}  // namespace

void openU9501() {
    if (auto* m = layerModule<U9501>()) m->open();
}

void closeU9501() {}

void U9501::open() {
    auto wnd = ZUFunction::getUiById(kPasswordWndTag);
    if (!wnd) return;
    windowU9501 = wnd;
    wnd->setFrameVisibled(false);
    wnd->luaSetSelectorOnClose(closeU9501);
    auto ctrl = ZUWindowController::controllerWithWindow(wnd);
    PUSH_CTRL(ctrl);
    wnd->luaSetSelectorOnTouch([] {
        if (auto* m = layerModule<U9501>()) m->onTouched();
    });
    if (ctrl) {
        ctrl->luaSetSelectorOnEvent([](int, int event) {
            auto* m = layerModule<U9501>();
            auto w = m ? m->windowU9501.get() : nullptr;
            if (event != LuaControllerEventPushEnded || !w) return;
            m->pointX = w->getPosition().x;
            m->pointY = w->getPosition().y;
        });
    }

    setFrame("9501-1", ZUDragNode::EnumFrameTypeRound);
    setFrame(kInputPanelPath, ZUDragNode::EnumFrameTypeTip3);
    setFrame("9501-1-12-5", ZUDragNode::EnumFrameTypeListGold);
    setFrame("9501-1-12-6", ZUDragNode::EnumFrameTypeListGold);
    for (const char* path : {"9501-1-2", "9501-1-3", "9501-1-4"})
        if (auto label = ZUTypeCast::castNodeToLabel(ZUFunction::getUiNodeByIdlist(path))) label->setColor(color_orange);
    setUpPasswordBox(kCurrentBoxPath, "strny9");
    setUpPasswordBox(kNewBoxPath, "strny10");
    if (auto confirm = ZUTypeCast::castNodeToButton(ZUFunction::getUiNodeByIdlist("9501-1-12-130"))) {
        confirm->setButtonType(ZUButton::EnumBtnType9Atlas);
        confirm->setContentSize(AUTO_SIZE(95, 30));
        if (auto image = getRealUIResourcePath("img/new00661.png")) confirm->setTitleImage(image->getData());
        confirm->luaSetSelectorOnClicked([](int) {
            if (auto* m = layerModule<U9501>()) m->onConfirm();
        });
    }
}

void U9501::onConfirm() {
    auto wnd = windowU9501.get();
    if (!wnd) return;
    moveWindowToRest(wnd, {pointX, pointY});
    auto current = edit(kCurrentBoxPath);
    auto changed = edit(kNewBoxPath);
    if (!current || current->getContentText().empty()) return showMessage(L("strny9"));
    if (!changed || changed->getContentText().empty()) return showMessage(L("strny12"));
    if (auto* login = LoginLogic::getSingleton()) login->chargePassword(current->getContentText(), changed->getContentText());
    REMOVE_CTRL_BY_TAG(kPasswordWndTag);
}

void U9501::onTouched() {
    for (const char* path : {kCurrentBoxPath, kNewBoxPath})
        if (auto box = edit(path); box && box->getIsInputing()) box->detachWithIME();
}

void U9501::onBeginInput(int boxTag) {
    auto panel = ZUFunction::getUiNodeByIdlist(kInputPanelPath);
    liftWindowForBox(windowU9501.get(), panel ? panel->getChildByTag(boxTag) : nullptr, {pointX, pointY});
}

void U9501::onEndInput() { moveWindowToRest(windowU9501.get(), {pointX, pointY}); }
