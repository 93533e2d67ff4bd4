/*
 * Puts the host's message windows under fixed tags of a parent node. The child standing under a
 * slot's tag is the only record that a dialog is open, so removing it, by whatever path, frees the
 * slot with no other bookkeeping. Confirmations and point dialogs get their window and handler
 * through makeMessageWindow, and the point functions share showPointDialog. The money prompt adds
 * the one piece of lasting state, a mark in the SharedDialogs module, while battle messages leave
 * placing to the host.
 */
#include "layer/framework/dialogs.h"

#include "host/game/state.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"

LAYER_MODULE(SharedDialogs);

// Loading the module again arms the money prompt too, whatever state the mark was in.
void SharedDialogs::load() { m_getmoney_mark = true; }

void NullHandler(int) {}

ZUNode* runningUiRoot() {
    auto* scene = getRunningScene();
    return scene ? scene->getUINode() : nullptr;
}

void addToTopSlot(ZUNode& parent, const NodePtr& node, int tag) { parent.addChild(node, Max_Int, tag); }

bool pointDialogShown() {
    ZUNode* root = runningUiRoot();
    return root && root->getChildByTag(kPointSlotTag);
}

void closePointDialog() {
    if (ZUNode* root = runningUiRoot()) root->removeChildByTag(kPointSlotTag, true);
}

bool confirmationShown() {
    ZUNode* root = runningUiRoot();
    return root && root->getChildByTag(kConfirmSlotTag);
}

namespace {

// The host's message window of (text, kind) with the handler set; null when the host makes none.
std::shared_ptr<MessageWindow> makeMessageWindow(const std::string& text, int kind, YesNoHandler handler) {
    auto wnd = MessageWindow::windowWithContentType(text, kind);
    if (!wnd) return nullptr;
    // Calling an empty std::function throws, so a missing handler is left unset instead of being
    // given to the window.
    if (handler) wnd->luaSetYesOrNoClicked(std::move(handler));
    return wnd;
}

bool showInConfirmSlot(const std::string& text, int kind, YesNoHandler handler) {
    ZUNode* root = runningUiRoot();
    // The slot is checked before a window is made, so a dropped request creates nothing and its
    // handler is simply destroyed with the call.
    if (!root || root->getChildByTag(kConfirmSlotTag)) return false;
    auto wnd = makeMessageWindow(text, kind, std::move(handler));
    if (!wnd) return false;
    addToTopSlot(*root, wnd, kConfirmSlotTag);
    return true;
}

// One of the point dialog's own buttons: pressed, it hands its tag to its handler.
void addPointButton(ZUNode& wnd, int tag, double x, const std::string& title, const YesNoHandler& handler) {
    auto btn = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    btn->setContentSize({SX(60), SY(30)});
    // Anchored at the middle of its bottom edge, so x is the centre of the button.
    btn->setAnchorPoint({0.5, 0});
    btn->setPosition(x, SY(15));
    btn->setTitle(title);
    btn->setTitleFontSize(F(13));
    btn->setTitleColor(color_yellow);
    // The handler is captured by copy: the press comes after this function has returned, when the
    // reference parameter may no longer be valid.
    if (handler) btn->luaSetSelectorOnClicked([handler](int pressed) { handler(pressed); });
    wnd.addChild(btn, 1, tag);
}

// Builds a point dialog and puts it in slot 788889 of root.
bool showPointDialog(ZUNode& root, const std::string& text, const std::optional<std::string>& pointText,
                     const std::string& sureTitle, int kind, YesNoHandler handler, YesNoHandler closeHandler,
                     int type) {
    // Passed as a copy, not moved, because the sure button of type 1 needs the same handler
    // further down.
    auto wnd = makeMessageWindow(text, kind, handler);
    if (!wnd) return false;
    const ZUSize size = wnd->getContentSize();

    auto box = ZUTextBox::boxWithWidthHeight(SX(295), SY(33));
    box->setParserDelegate(TextParser::getSingleton());  // the point text is marked up
    if (pointText) box->setText(*pointText);
    box->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    // The bottom of the box sits 27 units below the middle of the window: at scale 1 and a height
    // of 160 it starts at 53 and, being 33 high, reaches 86.
    box->setPosition(SX(30), size.height / 2 - SY(27));
    wnd->addChild(box, 1, kPointTextTag);

    if (type == 1) {
        addPointButton(*wnd, kPointSureButtonTag, size.width / 2 - SX(80), sureTitle, handler);
        addPointButton(*wnd, kPointCloseButtonTag, size.width / 2 + SX(80), L("str0237"), closeHandler);
    }
    // Added last, when the text and buttons are in place, so an incomplete dialog never stands in
    // the slot.
    addToTopSlot(root, wnd, kPointSlotTag);
    return true;
}

}  // namespace

bool luashowConfirmationWindow(const std::string& text, int kind, YesNoHandler handler) {
    return showInConfirmSlot(text, kind, std::move(handler));
}

bool luashowConfirmationWindowforguanyin(const std::string& text, int kind, YesNoHandler handler) {
    return showInConfirmSlot(text, kind, std::move(handler));
}

std::shared_ptr<MessageWindow> luashowConfirmationWindowforyiqidq(const std::string& text, int kind,
                                                                  YesNoHandler handler) {
    MapLayer* map = MapLayer::getSingleton();
    NodePtr battle = map ? map->getNewBattleManager() : nullptr;
    // The slot looked at is the battle node's own, so a confirmation standing on the UI root does
    // not block this one.
    if (!battle || battle->getChildByTag(kConfirmSlotTag)) return nullptr;
    auto wnd = makeMessageWindow(text, kind, std::move(handler));
    if (!wnd) return nullptr;
    const ZUSize size = battle->getContentSize();
    // Centred explicitly, unlike the dialogs on the UI root, which keep the position their window
    // came with. A battle node of 480 by 320 puts it at 240, 160.
    wnd->setAnchorPoint(ANCHOR_CENTER);
    wnd->setPosition(size.width / 2, size.height / 2);
    addToTopSlot(*battle, wnd, kConfirmSlotTag);
    return wnd;
}

bool luashowConfirmationWindowPoint(const std::string& text, const std::optional<std::string>& pointText,
                                    const std::string& sureTitle, int kind, YesNoHandler handler,
                                    YesNoHandler closeHandler, int type) {
    ZUNode* root = runningUiRoot();
    if (!root || root->getChildByTag(kPointSlotTag)) return false;
    return showPointDialog(*root, text, pointText, sureTitle, kind, std::move(handler), std::move(closeHandler), type);
}

bool luashowConfirmationWindowPointforqh(const std::string& text, const std::optional<std::string>& pointText,
                                         const std::string& sureTitle, int kind, YesNoHandler handler,
                                         YesNoHandler closeHandler, int type) {
    auto* dialogs = layerModule<SharedDialogs>();
    // Here the mark, not the slot, limits the prompt to one showing. Without the module loaded
    // there is no mark to consult, and nothing shows.
    if (!dialogs || !dialogs->m_getmoney_mark) return false;
    // Cleared before the scene is looked up, so a call that finds no scene uses up the prompt as
    // well.
    dialogs->m_getmoney_mark = false;
    ZUNode* root = runningUiRoot();
    if (!root) return false;
    return showPointDialog(*root, text, pointText, sureTitle, kind, std::move(handler), std::move(closeHandler), type);
}

void Globalfunc_m_getmoney_mark() {
    if (auto* dialogs = layerModule<SharedDialogs>()) dialogs->m_getmoney_mark = true;
}

std::shared_ptr<MessageWindow> luaShowBattleMessage(const std::string& text, int kind, YesNoHandler handler) {
    auto wnd = luaShowMessage(text, kind);
    if (!wnd || !handler) return nullptr;
    wnd->luaSetYesOrNoClicked(std::move(handler));
    return wnd;
}
