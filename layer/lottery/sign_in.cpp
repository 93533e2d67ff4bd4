/*
 * Requests the sign-in, gathers the random-gift records of its replies, and builds the old wheel
 * window. The free functions are the way in for other code and pass each call to the module, with
 * a flag that tells the last part of a list from the others. The records pile up in the module's
 * list until a last part has come; the part after that begins afresh. The wheel does not read this
 * list: its window has its own open, start and close path, which ends at the sign-in window.
 */
#include "layer/lottery/sign_in.h"

#include "host/host.h"
#include "host/kit/navigation.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/gift/gift.h"
#include "layer/guide/guide.h"
#include "layer/lottery/lottery.h"

#include <cmath>
#include <numbers>

LAYER_MODULE_NAMED(TurnTableModule, "TurnTable");

namespace {

// Null while the module is not loaded; the functions below then do nothing.
TurnTableModule* signIn() { return layerModule<TurnTableModule>(); }

constexpr int kSignInWndTag = 4440;
// Tags 1 to 8 under the panel belong to the prizes, so the other children start at 10. A count of
// 10 or more would run into the dial's tag.
constexpr int kPanelTag = 3, kPrizeCount = 8, kDialTag = 10, kStartTag = 11, kCloseTag = 12;
// The dial's centre and the ring of prizes around it, in design units.
constexpr double kDialX = 240, kDialY = 150, kDialSize = 120, kRingRadius = 110, kPrizeSize = 46;

}  // namespace

void TurnTable_sendData() {
    if (auto* m = signIn()) m->sendData();
}
void TurnTable_RecvDataBegin(ZUDataTransStream& stream) {
    if (auto* m = signIn()) m->RecvData(stream, false);
}
void TurnTable_RecvDataStop(ZUDataTransStream& stream) {
    if (auto* m = signIn()) m->RecvData(stream, true);
}

void TurnTableModule::load() {
    Host* host = Host::current();
    if (!host) return;
    host->registerEntry("TurnTable_sendData", entry<&TurnTableModule::sendData>());
    host->registerEntry("TurnTable.Window", entry<&TurnTableModule::Window>());
}

void TurnTableModule::sendData() {
    Request(_MSG_GIFTINFO, GIFTINFO_RAND_GIFT_INFO_BEGIN).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
}

// Takes a part whole or not at all. A cut part returns before the end flag is touched, so a cut
// last part does not finish the list and the next part is still appended.
void TurnTableModule::RecvData(ZUDataTransStream& s, bool last) {
    auto part = readWholeList<stRechargeItem>(s);
    if (!part) return;
    // Each new list starts empty, so the list does not grow for the whole run.
    if (m_bEnd) {
        m_stInfo.clear();
        m_bEnd = false;
    }
    m_stInfo.insert(m_stInfo.end(), part->begin(), part->end());
    // Set after the clearing above, so a last part that also begins a new list leaves the flag
    // raised for the one after it.
    if (last) m_bEnd = true;
}

// ---- the old wheel

void TurnTableModule::Window() {
    m_screen.open<&TurnTableModule::initControl>(Screen::How::Frameless);
}

std::shared_ptr<ZUWindow> TurnTableModule::initControl() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(kOldWheelWndTag);
    wnd->setContentSize(AUTO_SIZE(480, 320));
    auto panel = newPanel(kPanelTag, 480, 320, ZUDragNode::EnumFrameTyperedwindowstip);
    wnd->addChild(panel, 0, kPanelTag);
    auto dial = ZUNode::node();
    dial->setContentSize(AUTO_SIZE(kDialSize, kDialSize));
    dial->setAnchorPoint(ANCHOR_CENTER);
    dial->setPosition(AUTO_POS(kDialX, kDialY));
    panel->addChild(dial, 0, kDialTag);
    // The prizes clockwise from the top of the dial.
    for (int i = 0; i < kPrizeCount; ++i) {
        // The angle starts at 90 degrees and falls by 45 per prize. Prize 1 sits at (240, 260),
        // prize 2 near (317.8, 227.8), prize 3 at (350, 150).
        const double angle = std::numbers::pi / 2 - i * (2 * std::numbers::pi / kPrizeCount);
        auto prize = ZUButton::button();
        prize->setContentSize(AUTO_SIZE(kPrizeSize, kPrizeSize));
        prize->setAnchorPoint(ANCHOR_CENTER);
        prize->setPosition(AUTO_POS(kDialX + kRingRadius * std::cos(angle), kDialY + kRingRadius * std::sin(angle)));
        // The prizes hang on the panel, not on the dial, so their positions are in panel units and
        // turning the dial would not move them.
        panel->addChild(prize, 1, i + 1);
    }
    auto start = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    start->setContentSize(AUTO_SIZE(60, 60));
    start->setAnchorPoint(ANCHOR_CENTER);
    start->setPosition(AUTO_POS(kDialX, kDialY));
    start->luaSetSelectorOnClicked(on<&TurnTableModule::onClickStart>());
    panel->addChild(start, 2, kStartTag);
    auto close = newCloseButton(kCloseTag, on<&TurnTableModule::onClickClose>());
    close->setPosition(AUTO_POS(450, 290));
    panel->addChild(close, 2, kCloseTag);
    return wnd;
}

void TurnTableModule::onClickStart() { Request(_MSG_GIFTINFO, GIFTINFO_GET_RAND_GIFT_AWARD).send(); }

void TurnTableModule::onClickClose() {
    // Closes through the wheel's own handle, so another window with tag 4438 stays open.
    m_screen.close();
    // Back to the sign-in window: it stands below, or its list is asked, whose reply opens it.
    if (!getCurentSceneWindowController(kSignInWndTag)) DailyAttend_sendData();
}
