// The sworn oath (module `TaoyuanSworn`): window 7028 with three portrait frames and one invite
// button. The guild activity list opens it (taking part in campaign 2); every sworn-oath record
// (77, 78) is kept and drawn, opening the window when it is not open, and the third member closes
// it; the slots beyond a record's count are emptied. The invite (79) calls the guild once every 20
// seconds; the cool-down belongs to the module and outlives the window.
//
// Tag 7028 is also the team rooms' invite window, so the window is held by its own handle and its
// slots are found below it.
//
// Window 7028: 1 the background, 2 the invite button, 3 to 5 the portrait frames of slots 1 to 3
// (each holding the member's face), 6 to 8 their names.
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/face_image.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/guild/society.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr int kWndTag = 7028, kBackTag = 1, kInviteTag = 2, kSlots = 3;
constexpr uint32_t TRIBE_CAMPAIGN_RAPPZLE = 2;
constexpr double kCoolDownSeconds = 20;
constexpr TagPath kInvite{"2"};

class TaoyuanSwornModule : public Module {
public:
    void load() override {
        if (Host* host = Host::current()) host->registerEntry("TaoyuanSworn.showWnd", [] { TaoyuanSworn::showWnd(); });
    }

    void showWnd();
    void setTaoyuanSwornData(const stRapplezinfo* record);
    void onInvite();
    void releaseControl() { wndCloss(); }

private:
    bool pushWnd();
    std::shared_ptr<ZUWindow> initControl() const;
    void wndCloss() { m_joinInInfo.reset(); }

    Screen m_wnd{kWndTag, Screen::Guard::Own};
    AnswerInFlight m_joinAsked;  // the oath list the window asks for as it opens
    std::optional<stRapplezinfo> m_joinInInfo;
    Timer m_coolDown;  // the invitation's cool-down: running until it fires once
};

TaoyuanSwornModule* module() { return layerModule<TaoyuanSwornModule>(); }

std::shared_ptr<ZUWindow> TaoyuanSwornModule::initControl() const {
    auto wnd = ZUWindow::window();
    wnd->setTag(kWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    if (const std::string& title = RES("img/new00360.png"); !title.empty()) wnd->setTitleWithImage(title);
    addImageAt(*wnd, "img/new00361.png", kBackTag, {20, 20}, {440, 260});
    auto invite = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    invite->setContentSize({SX(94), SY(34)});
    invite->setPosition(SX(193), SY(30));
    if (const std::string& face = RES("img/new00364.png"); !face.empty()) invite->setTitleImage(face);
    wnd->addChild(invite, 1, kInviteTag);
    for (int i = 1; i <= kSlots; ++i) {
        addImageAt(*wnd, "img/new00363.png", 2 + i, {60.0 + 130 * (i - 1), 130}, {100, 120});
        auto name = addLabel(*wnd, "", 12, 110 + 130 * (i - 1), 110, std::nullopt, 5 + i);
        name->setAnchorPoint({0.5, 0});
    }
    return wnd;
}

bool TaoyuanSwornModule::pushWnd() {
    if (!m_wnd.open<&TaoyuanSwornModule::initControl, &TaoyuanSwornModule::releaseControl>(Screen::How::Push)) return false;
    m_wnd.bind<&TaoyuanSwornModule::onInvite>(kInvite);
    return true;
}

void TaoyuanSwornModule::showWnd() {
    if (!m_wnd.isOpen() && !pushWnd()) return;
    m_joinAsked.sent(m_wnd);
    Request(_MSG_TRIBE, MSG_SOCIATY_TAKE_PART_CAMPAIGN).u16(TRIBE_CAMPAIGN_RAPPZLE).send();
    setTaoyuanSwornData(nullptr);
}

void TaoyuanSwornModule::setTaoyuanSwornData(const stRapplezinfo* record) {
    // An answer to the window that asked, closed since, does not open it again (one unasked does).
    const bool mayOpen = !record || m_joinAsked.answerMayOpen();
    if (record) m_joinInInfo = *record;
    if (!m_joinInInfo) return;
    if (!m_wnd.isOpen() && (!mayOpen || !pushWnd())) return;
    auto wnd = m_wnd.window();
    const size_t shown = std::min<size_t>({m_joinInInfo->usNum, m_joinInInfo->stJoin.size(), kSlots});
    // Slots beyond the count are emptied: a shorter record leaves no earlier member showing.
    for (size_t k = 0; k < kSlots; ++k) {
        const stJoininfo* member = k < shown ? &m_joinInInfo->stJoin[k] : nullptr;
        const int i = static_cast<int>(k) + 1;
        setLabel(find(wnd, 5 + i), member ? member->szName : std::string());
        if (NodePtr frame = find(wnd, 2 + i)) {
            frame->removeAllChildrenWithCleanup();
            if (auto face = member ? getFaceImg(member->nFacePhoto) : nullptr) {
                face->setAnchorPoint({0.5, 0.5});
                const ZUSize size = frame->getContentSize();
                face->setPosition(size.width / 2, size.height / 2);
                frame->addChild(face);
            }
        }
    }
    if (m_joinInInfo->usNum == kSlots) m_wnd.close();
}

void TaoyuanSwornModule::onInvite() {
    if (m_coolDown.running()) {
        showMessage(L("str3037"));
        return;
    }
    if (!Host::current()) return;
    m_coolDown.start({}, kCoolDownSeconds, true);
    Request(_MSG_TRIBE, MSG_SOCIATY_RAPPELZ_MEMBER).send();
}

}  // namespace

void TaoyuanSworn::setTaoyuanSwornData(const stRapplezinfo& record) {
    if (auto* m = module()) m->setTaoyuanSwornData(&record);
}
void TaoyuanSworn::showWnd() {
    if (auto* m = module()) m->showWnd();
}

LAYER_MODULE(TaoyuanSwornModule);
