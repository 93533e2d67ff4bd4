/*
 * Builds the login and registration panels inside the settings window and turns their button
 * presses into calls on the host's login service. Each builder wires its controls once, when the
 * panel is first added to its tab. The button handlers keep no pointers to those controls: on a
 * press they look the boxes up again through the screen of `AccountController`, check them and
 * hand the texts over. Where a login is saved, that comes before the login scene starts, and the
 * game connection is stopped before the account server gets its message.
 */
#include "layer/login/account.h"

#include "layer/dungeon/dungeon.h"

#include "host/game/login.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/motion.h"
#include "host/net/transport.h"
#include "host/sys/resources.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/login/password.h"
#include "layer/login/settings_files.h"
#include "layer/login/settings_window.h"
#include "layer/login/welcome.h"

#include <string>

namespace {

constexpr double kLiftSeconds = 0.2;
constexpr double kLiftHeight = 200;  // design units above the rest position
constexpr const char* kQuickRegisterImage = "img/new00538.png";

// A node's frame: the rounded frame, shown.
void showRoundFrame(const NodePtr& node) {
    if (auto frame = ZUTypeCast::castNodeToDragNode(node)) {
        frame->setFrameType(ZUDragNode::EnumFrameTypeRound);
        frame->setFrameVisibled(true);
    }
}

// The title image of a button, when the image resolves; otherwise the layout's title stays.
void setButtonTitleImage(ZUButton& button, const std::string& image) {
    if (auto path = getRealUIResourcePath(image)) button.setTitleImage(path->getData());
}

// True while the host has a login record of a quick account: then every account-page button but
// switch server opens the quick registration instead.
bool quickAccountWithLogin(const LoginLogic& login) {
    // Both parts are needed: in the quick state but without a login record, the buttons keep their
    // normal actions.
    return login.getLoginInfo() && login.returnAccountStateFlag() == kAccountStateQuick;
}

// The window and the lift of a password box on the settings window.
void wireAccountLift(const std::shared_ptr<ZUEdit>& box) {
    box->luaSetSelectorOnBeginInput(on<&AccountController::liftForBox>());
    box->luaSetSelectorOnEndInput(on<&AccountController::dropToRest>());
}

void showText(const char* key) { showMessage(L(key)); }

// Without a transport singleton there is no sender to stop, and the switch simply goes on.
void stopGameConnection() {
    if (auto* sender = ZUDataTransThread::getSingleton()) sender->stop();
}

// A refused press still ends the instance sweep, because the flag is cleared before the boxes are
// checked. Nothing else changes until both boxes hold text.
void switchAccount(LoginLogic& login, const ZUEdit& accountBox, const ZUEdit& passwordBox) {
    CopymapSweep_setIsSweeping(false);
    if (accountBox.getContentText().empty()) return showText("str0005");
    if (passwordBox.getContentText().empty()) return showText("str0006");
    login.luasaveUserLoginInfo(accountBox.getContentText(), passwordBox.getContentText());
    login.startLoginScene();
    stopGameConnection();
    login.sendMsgToAccountServer(OperationStartGame);
    // Guide timer, icon and guide flag state belong to the account being left, so they are reset
    // here; a switch of server leaves them alone.
    GuidePoint_CloseTimer();
    InitshowIconStatus();
    GuidePoint_InitFlag();
}

// Unlike the account switch, this one never refuses: empty boxes only skip the save, and the login
// scene still starts.
void switchServer(LoginLogic& login, const ZUEdit& accountBox, const ZUEdit& passwordBox) {
    // Empty boxes would overwrite the saved login with nothing: the saved login then stays.
    const bool filled = !accountBox.getContentText().empty() && !passwordBox.getContentText().empty();
    if (!quickAccountWithLogin(login) && filled)
        login.luasaveUserLoginInfo(accountBox.getContentText(), passwordBox.getContentText());
    CopymapSweep_setIsSweeping(false);
    FirstLoginVeiw_setIsClose(false);
    login.startLoginScene();
    stopGameConnection();
    login.sendMsgToAccountServer(OperationSwitchServer);
}

}  // namespace

void styleInputBox(ZUEdit& box) {
    box.setBottomColor(color_transparent);
    box.setFontColor(color_white);
}

// The target is computed from `rest`, not from where the window is now, so a second lift during or
// after the first ends at the right place. With scale 1 and a box 120 units up, the window goes to
// rest.y + 200 - 120, 80 above rest. A box higher than 200 units moves the window down instead.
void liftWindowForBox(const std::shared_ptr<ZUWindow>& window, const NodePtr& box, ZUPoint rest) {
    if (!window || !box) return;
    double height = 0;
    // Positions are relative to the parent, so they are summed up the tree. The walk ends at the
    // window's tag, so no node between box and window may share that tag.
    for (const ZUNode* n = box.get(); n && n->getTag() != window->getTag(); n = n->getParent())
        height += n->getPosition().y - n->getAnchorPoint().y * n->getContentSize().height;
    runMoveTo(window, {rest.x, rest.y + kLiftHeight * UI_SCALE().y - height}, kLiftSeconds);
}

void moveWindowToRest(const std::shared_ptr<ZUWindow>& window, ZUPoint rest) {
    if (window) runMoveTo(window, rest, kLiftSeconds);
}

// The panel's presence on the page is the sole record that it was built. `built` is reset first,
// so it stays false both for a panel found there and for a failure.
NodePtr buildPanelOnce(const NodePtr& page, int panelTag, bool* built) {
    if (built) *built = false;
    if (!page) return nullptr;
    if (auto existing = find(page, panelTag)) return existing;
    NodePtr panel = ZUFunction::getUiByZipAndId(kAccountWndTag, panelTag);
    if (!panel) return nullptr;
    page->addChild(panel);
    if (built) *built = true;
    return panel;
}

NodePtr buildAccountPage(const NodePtr& tab) {
    bool built = false;
    NodePtr panel = buildPanelOnce(tab, kAccountPanelTag, &built);
    // Covers both the null panel and the one already there. Returning here keeps what the player
    // has typed and avoids wiring the controls twice.
    if (!built) return panel;

    // The saved login fills the boxes and is not kept: the password goes only into the masked box.
    const std::optional<SavedLogin> saved = getUserLoginInfoIndex(0);
    if (auto box = find<ZUEdit>(panel, kAccountBoxTag)) {
        box->setContentText(saved ? saved->strAccName : std::string());
        styleInputBox(*box);
    }
    if (auto box = find<ZUEdit>(panel, kPasswordBoxTag)) {
        // Masking is switched on before the text goes in, so the password is never held by an
        // unmasked box.
        box->setIsPasswordText(true);
        box->setContentText(saved ? saved->strPwd : std::string());
        styleInputBox(*box);
        wireAccountLift(box);
    }
    LoginLogic* login = LoginLogic::getSingleton();
    if (auto label = find<ZULabel>(panel, kServerLabelTag); label && login && login->getServerName()) {
        label->setString(accountServerText());
        label->setColor(color_yellow);
    }
    // Relies on the four button tags being consecutive. The title image number is the tag less 4:
    // 9 gives img8035 and 12 gives img8038.
    for (int tag = kSwitchAccountButtonTag; tag <= kChangePasswordButtonTag; ++tag) {
        auto button = find<ZUButton>(panel, tag);
        if (!button) continue;
        setButtonTitleImage(*button, "img/img803" + std::to_string(tag - 4) + ".png");
        // Runs after the normal title is set, so it replaces that title; if the quick image does
        // not resolve, the normal look stays.
        if (tag == kRegisterButtonTag && login && quickAccountWithLogin(*login)) {
            if (auto path = getRealUIResourcePath(kQuickRegisterImage)) {
                button->setBackgroundImage(path->getData());
                button->setSelectedImage(path->getData());
                button->setTitleImage(path->getData());
            }
        }
        button->luaSetSelectorOnClicked(onAccountPageButton);
    }
    for (int tag : {20, 21}) showRoundFrame(find(panel, tag));
    return panel;
}

NodePtr buildRegisterPage(const NodePtr& tab) {
    bool built = false;
    NodePtr panel = buildPanelOnce(tab, kRegisterPanelTag, &built);
    if (!built) return panel;
    // Box tags 7 to 10 must stay consecutive. The account box, the first, leaves the loop early:
    // it stays readable and does not lift the window.
    for (int tag = kRegAccountBoxTag; tag <= kRegSuperBoxTag; ++tag) {
        auto box = find<ZUEdit>(panel, tag);
        if (!box) continue;
        styleInputBox(*box);
        if (tag == kRegAccountBoxTag) continue;
        box->setIsPasswordText(true);
        wireAccountLift(box);
    }
    for (int tag : {kRegConfirmButtonTag, kRegBackButtonTag}) {
        auto button = find<ZUButton>(panel, tag);
        if (!button) continue;
        setButtonTitleImage(*button, "img/img00" + std::to_string(tag) + ".png");
        button->luaSetSelectorOnClicked(onRegisterPageButton);
    }
    for (int tag = 11; tag <= 14; ++tag) showRoundFrame(find(panel, tag));
    return panel;
}

void onAccountPageButton(int tag) {
    auto* m = layerModule<AccountController>();
    if (!m) return;
    const Screen& screen = m->m_screen;
    auto accountBox = screen.at<ZUEdit>(kAccountPanelPath.then(kAccountBoxTag));
    auto passwordBox = screen.at<ZUEdit>(kAccountPanelPath.then(kPasswordBoxTag));
    LoginLogic* login = LoginLogic::getSingleton();
    // Every button needs both boxes, even those that do not read them.
    if (!accountBox || !passwordBox || !login) return;
    if (quickAccountWithLogin(*login) && tag != kSwitchServerButtonTag) return login->showFastRegitsterWin();
    switch (tag) {
        case kSwitchAccountButtonTag: return switchAccount(*login, *accountBox, *passwordBox);
        case kSwitchServerButtonTag: return switchServer(*login, *accountBox, *passwordBox);
        case kRegisterButtonTag: return login->showFastRegitsterWin();
        case kChangePasswordButtonTag: return openU9501();
        default: return;
    }
}

void onRegisterPageButton(int tag) {
    LoginLogic* login = LoginLogic::getSingleton();
    if (!login) return;
    // Going back needs just the login service, so it is answered before the controller and the
    // boxes are required.
    if (tag == kRegBackButtonTag) return login->startLoginScene();
    auto* m = layerModule<AccountController>();
    if (tag != kRegConfirmButtonTag || !m) return;
    const Screen& screen = m->m_screen;
    auto account = screen.at<ZUEdit>(kRegisterPanelPath.then(kRegAccountBoxTag));
    auto password = screen.at<ZUEdit>(kRegisterPanelPath.then(kRegPasswordBoxTag));
    auto repeated = screen.at<ZUEdit>(kRegisterPanelPath.then(kRegRepeatBoxTag));
    auto super = screen.at<ZUEdit>(kRegisterPanelPath.then(kRegSuperBoxTag));
    if (!account || !password || !repeated || !super) return;
    // The first failed check decides the message, so two different passwords are reported ahead of
    // a missing super password.
    if (account->getContentText().empty()) return showText("str0005");
    if (password->getContentText().empty() || repeated->getContentText().empty()) return showText("str0006");
    if (password->getContentText() != repeated->getContentText()) return showText("str0008");
    if (super->getContentText().empty()) return showText("str0009");
    // The super password travels in this call alone; the registration that follows takes account
    // and password.
    login->luasaveResterData(account->getContentText(), password->getContentText(), super->getContentText());
    login->processMACRegister(account->getContentText(), password->getContentText());
}

int AccountController_getShowPlayerNum() { return readDisplayCount().value_or(kDefaultDisplayCount); }
