/*
 * Turns some _MSG_SHOW_DIALOG replies into a yes/no dialog whose yes button leads to the bag.
 * load() registers the handler, which reads a reply whole into a stDialogStyle, keeps it in
 * tmpMsg, then filters it by style, event type and text. What passes goes to the shared
 * confirmation window with openBackpack as its callback.
 */
#include "layer/framework/new_show_msg_window.h"

#include "host/game/state.h"
#include "host/kit/main_interface.h"
#include "host/kit/dialogs.h"
#include "host/net/message_center.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/screen.h"

LAYER_MODULE(NewShowMsgWindow);

namespace {

// The main screen's node; without the main screen's module, the host's node while a map is shown.
std::shared_ptr<MainInterface> mainInterface() {
    // A neighbour that is found has the last word: a null from it is not replaced by the host's
    // node.
    if (auto fn = neighbours::find(neighbours::getMainInterface)) return fn();
    return MapLayer::getSingleton() ? GameScene::getMainInterface() : nullptr;
}

// Both markers are excluded: 1 to 6 pass, 0 and 7 do not.
bool isBagFullEvent(uint32_t eventType) {
    return eventType > EVENT_TYPE_PACKAGE_LIMIT_BEIGN && eventType < EVENT_TYPE_PACKAGE_LIMIT_END;
}

}  // namespace

void NewShowMsgWindow::load() {
    // Names for scenarios.
#define NEW_SHOW_MSG_NAME(c) {#c, c}
    static constexpr struct {
        const char* name;
        uint32_t value;
    } kNames[] = {
        NEW_SHOW_MSG_NAME(DIALOG_STYLE_YES_NO),
        NEW_SHOW_MSG_NAME(DIALOG_STYLE_OK),
        NEW_SHOW_MSG_NAME(DIALOG_STYLE_HINT),
        NEW_SHOW_MSG_NAME(EVENT_TYPE_PACKAGE_LIMIT_COPY),
        NEW_SHOW_MSG_NAME(EVENT_TYPE_PACKAGE_LIMIT_WIPE),
        NEW_SHOW_MSG_NAME(EVENT_TYPE_PACKAGE_LIMIT_VIPSHOP),
        NEW_SHOW_MSG_NAME(EVENT_TYPE_PACKAGE_LIMIT_CELADON),
        NEW_SHOW_MSG_NAME(EVENT_TYPE_PACKAGE_LIMIT_TREASURE_HUNT),
        NEW_SHOW_MSG_NAME(EVENT_TYPE_PACKAGE_LIMIT_ESHOP),
    };
#undef NEW_SHOW_MSG_NAME
    for (const auto& n : kNames) Layer::current()->names().define(n.name, n.value);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&NewShowMsgWindow::recvNewShowMsgWindow>(), _MSG_SHOW_DIALOG);
}

std::optional<stDialogStyle> stDialogStyle::initWithStream(ZUDataTransStream& s) {
    stDialogStyle r;
    r.ucDialogStyle = s.readInt();
    r.nEventType = s.readInt();
    s.readText(r.szMsgBuf);
    r.ucAmount = s.readInt();
    // A count of 200 or more skips the values, yet the record still counts as whole. With a count
    // of 5 and three values, the fourth read runs short and the record is refused below.
    if (r.ucAmount < kDialogValueCap)
        for (uint32_t i = 0; i < r.ucAmount && !s.isShort(); ++i) r.values.push_back(s.readInt());
    if (s.isShort()) return std::nullopt;
    return r;
}

void NewShowMsgWindow::recvNewShowMsgWindow() {
    // Comes before every return, so a cut or ignored reply ends the wait too.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    std::optional<stDialogStyle> msg = stDialogStyle::initWithStream(*s);
    if (!msg) return;  // a cut reply shows nothing
    // Stored before the filters, so a record that shows nothing still replaces the last one.
    tmpMsg = std::move(msg);
    if (tmpMsg->ucDialogStyle != DIALOG_STYLE_YES_NO) return;
    if (!isBagFullEvent(tmpMsg->nEventType) || !tmpMsg->szMsgBuf) return;
    luashowConfirmationWindowPoint(*tmpMsg->szMsgBuf, std::nullopt, std::string(), WIN_YES_NO, &openBackpack);
}

void NewShowMsgWindow::openBackpack(int button) {
    if (button != WIN_YES) return;  // no: the host has closed the dialog
    // Looked up at the press, since the map may have gone while the dialog stood open.
    if (auto main = mainInterface()) main->onClickHero(kOpenBagPage);
}
