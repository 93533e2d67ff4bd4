/*
 * Builds the channel's menu window with six empty buttons and fills them only when the window's
 * push has ended, from the channel service or, on old clients, from a fixed list. A button's tag
 * is the entry id, so the press handler receives what it must pass on to the channel. The app name
 * is taken when the window is built and cleared when it is released; it decides who gets the fixed
 * menu and how a switch of account or server ends.
 */
#include "layer/login/user_centre.h"

#include "layer/dungeon/dungeon.h"

#include "host/game/login.h"
#include "host/game/pay.h"
#include "host/kit/colors.h"
#include "host/kit/navigation.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/login/account.h"
#include "layer/login/welcome.h"

LAYER_MODULE_NAMED(UserCentre, "userCentre");

namespace {

constexpr const char* kTitleImage = "img/new00649.png";
constexpr int kButtonCount = 6;
constexpr double kMenuFontSize = 12;
// The fixed menu's titles for buttons 1 to 5 (the "_360" channel below version 326).
constexpr const char* kFixedMenu[] = {"strny016", "strny017", "strny018", "strny019", "strny020"};

// A plain substring test, so a short marker also matches longer names: "_PP" is found in "_PPTV".
bool has(const std::string& text, const char* marker) { return text.find(marker) != std::string::npos; }

template <auto OnPress>
void showEntry(ZUButton& button, const std::string& title, int id) {
    // The tag becomes the entry id and is what the handler gets on a press. From here on the
    // button is found under this id, no longer under its slot.
    button.setTag(id);
    button.setTitle(title);
    button.setTitleFontSize(F(kMenuFontSize));
    button.luaSetSelectorOnClicked(on<OnPress>());
}

// Back to the login screen after the channel's own switch.
void leaveForLogin(LoginLogic& login, bool first, bool second) {
    login.setIsSwitchAccount(first, second);
    returnLoginScreen();
    CopymapSweep_setIsSweeping(false);
    FirstLoginVeiw_setIsClose(false);
}

}  // namespace

void OpenUserCentre6021() {
    if (auto* m = layerModule<UserCentre>()) m->open();
}

std::shared_ptr<ZUWindow> UserCentre::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kUserCentreWndTag);
    wnd->setContentSize(AUTO_SIZE(230, 180));
    wnd->setFrameVisibled(false);
    auto panel = ZUDragNode::node();
    panel->setContentSize(AUTO_SIZE(240, 190));
    panel->setFrameType(ZUDragNode::EnumFrameTypeLine);
    wnd->addChild(panel, 0, kUserCentrePanelTag);
    if (auto image = ZUImage::imageWithFile(kTitleImage)) panel->addChild(image, 0, 1);
    for (int tag = 1; tag <= kButtonCount; ++tag) {
        auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        button->setContentSize(AUTO_SIZE(100, 26));
        // Two columns, three rows: tag 1 lands at (10, 110), tag 2 at (125, 110) and tag 6 at
        // (125, 30), before scaling.
        const int row = (tag - 1) / 2, column = (tag - 1) % 2;
        button->setPosition(AUTO_POS(10 + column * 115, 110 - row * 40));
        wnd->addChild(button, 1, tag);
    }
    return wnd;
}

std::shared_ptr<ZUWindow> UserCentre::userCentreWindow() {
    auto wnd = initControl();
    if (!wnd) return nullptr;
    if (auto image = getRealUIResourcePath(kTitleImage)) wnd->setTitleWithImage(image->getData());
    wnd->setBackgroundColor(colorWindowRedBG());
    appName = getAppName();
    return wnd;
}

void UserCentre::open() {
    // No guard: a window already standing stays, and the Screen takes the new one.
    m_screen.forget();
    if (!m_screen.open<&UserCentre::userCentreWindow, &UserCentre::releaseControl>()) return;
    m_screen.bindEvent<&UserCentre::onWindowEvent>();
}

void UserCentre::onWindowEvent(int, int event) {
    if (event != LuaControllerEventPushEnded) return;
    if (CLIENT_VERSION() < kUserCentreNewMenuVersion) initUserCentre6021();
    else initUserCentre6021_NEW();
}

void UserCentre::releaseControl() {
    appName.clear();
    m_screen.forget();
}

void UserCentre::initUserCentre6021_NEW() {
    ZUPay* pay = ZUPay::getSingleton();
    if (!m_screen.isOpen() || !pay) return;
    for (int slot = 1; slot <= kButtonCount; ++slot) {
        // The buttons stand on the window beside the panel (the panel's image is tagged 1 too).
        auto button = m_screen.at<ZUButton>(TagPath{slot});
        if (!button) continue;
        int id = slot;
        std::string title = pay->getUserCenterMenuMSG(slot);
        if (title.empty() && (slot == kUserCentreSwitchAccount || slot == kUserCentreSwitchServer)) {
            id = slot == kUserCentreSwitchAccount ? kUserCentreAltFirst : kUserCentreAltSecond;
            title = pay->getUserCenterMenuMSG(id);
        }
        if (title.empty()) {
            button->setIsVisible(false);
            continue;
        }
        showEntry<&UserCentre::OnClickUserCentre6021_NEW>(*button, title, id);
    }
}

void UserCentre::OnClickUserCentre6021_NEW(int tag) {
    const std::string app = appName;  // the window's close drops it
    m_screen.close();
    ZUPay* pay = ZUPay::getSingleton();
    LoginLogic* login = LoginLogic::getSingleton();
    if (!pay || !login) return;
    pay->zuClickUserCenter(tag);
    if (tag == kUserCentreSwitchAccount) {
        if (!has(app, "_LENOVO")) leaveForLogin(*login, true, false);
    } else if (tag == kUserCentreSwitchServer) {
        // "_PPTV" has to be ruled out by name because it contains "_PP". So "AND_PP" and
        // "AND_MOMO" pass true for both flags, while "AND_PPTV" and "AND_UC" pass false and true.
        const bool bothFlags = (has(app, "_PP") && !has(app, "_PPTV")) || has(app, "_MOMO");
        leaveForLogin(*login, bothFlags, true);
    }
}

void UserCentre::initUserCentre6021() {
    // For other app names the six buttons stay visible, but with no title and no handler.
    if (!m_screen.isOpen() || !has(appName, "_360")) return;
    for (int tag = 1; tag <= kButtonCount; ++tag) {
        auto button = m_screen.at<ZUButton>(TagPath{tag});
        if (!button) continue;
        // There are five titles, so tag 6 is hidden before it could index past the end of
        // kFixedMenu.
        if (tag > static_cast<int>(std::size(kFixedMenu))) {
            button->setIsVisible(false);
            continue;
        }
        showEntry<&UserCentre::OnClickUserCentre6021>(*button, L(kFixedMenu[tag - 1]), tag);
    }
}

void UserCentre::OnClickUserCentre6021(int tag) {
    // In the fixed menu every entry, 1 and 2 included, goes to the channel alone; this handler
    // does not lead back to the login screen.
    if (ZUPay* pay = ZUPay::getSingleton()) pay->zuClickUserCenter(tag);
    m_screen.close();
}
