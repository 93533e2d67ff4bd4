/*
 * Turns a penalty notice from the server into the dialog 4111 and its pay button into a request.
 * recvData records the fine and the text in the module, showWnd copies them into the labels, and
 * onSendEmoneyMsg tests the recorded fine against the hero's gold. The record lives only as long
 * as the dialog: releaseControl clears it on closing. The free functions at the end forward to the
 * module and do nothing when it is not there.
 */
#include "layer/login/penalty.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/layer.h"
#include "layer/login/screen_parts.h"

LAYER_MODULE(plugin);

namespace {

constexpr const char* kFineText = "str3087";     // one placeholder: the fine
constexpr const char* kDefaultText = "str3088";
constexpr const char* kTooLittleGold = "str3089";
constexpr const char* kBoxPlaceholder = "请输入。。。";
constexpr int kBoxMaxChars = 30;

// These paths repeat the tags given in initControl: panel 2, then its children 3, 4 and 6. A tag
// changed in one place must change in the other, or the lookup finds nothing.
constexpr TagPath kFine{"2-3"};
constexpr TagPath kText{"2-4"};
constexpr TagPath kPay{"2-6"};

plugin* module() { return layerModule<plugin>(); }

// Builds the dialog with default texts; showWnd replaces them afterwards with the recorded values.
std::shared_ptr<ZUWindow> initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kPenaltyWndTag);
    wnd->setContentSize({SX(300), SY(150)});
    auto panel = newPanel(2, 300, 150, ZUDragNode::EnumFrameTypeTip2);
    wnd->addChild(panel);
    auto fine = newLabel(L(kFineText), 12);
    fine->setTag(3);
    // Anchored at its top centre, so the label grows downwards from y 140; the text label below
    // does the same from 115.
    fine->setAnchorPoint({0.5, 1});
    fine->setPosition(SX(150), SY(140));
    panel->addChild(fine);
    auto text = newLabel(L(kDefaultText), 12);
    text->setTag(4);
    text->setAnchorPoint({0.5, 1});
    text->setPosition(SX(150), SY(115));
    panel->addChild(text);
    auto box = ZUEdit::edit();
    box->setTag(5);
    box->setContentSize({SX(180), SY(20)});
    box->setPosition(SX(60), SY(55));
    box->setPlaceHolder(kBoxPlaceholder);
    box->setIsPasswordText(false);
    box->setMaxCharCount(kBoxMaxChars);
    panel->addChild(box);
    auto pay = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    pay->setTag(6);
    pay->setContentSize({SX(80), SY(30)});
    pay->setTitleImage(RES("img/new00024.png"));
    // Anchored at its bottom centre, so the button covers y 10 to 40 of the panel.
    pay->setAnchorPoint({0.5, 0});
    pay->setPosition(SX(150), SY(10));
    panel->addChild(pay);
    return wnd;
}

}  // namespace

void plugin::load() {}

void plugin::recvData(ZUDataTransStream& dt) {
    const uint32_t fine = dt.readInt();
    if (dt.isShort()) return;  // a notice cut before its fine opens nothing
    // Stored only after the length check, so a cut notice leaves an earlier fine as it was.
    punishEmoney = fine;
    ZUStringPtr text = dt.readString();
    content = text ? text->getData() : std::string(" ");
    showWnd();
}

void plugin::showWnd() {
    // The labels of a dialog standing keep what they show.
    if (!m_screen.open<initControl, &plugin::releaseControl>(Screen::How::Popup)) return;
    // Without a recorded fine the label keeps the unformatted str3087 from initControl.
    if (auto fine = m_screen.at<ZULabel>(kFine); fine && punishEmoney)
        fine->setString(formatTextKey(kFineText, *punishEmoney));
    if (auto text = m_screen.at<ZULabel>(kText); text && content) text->setString(*content);
    m_screen.bind<&plugin::onSendEmoneyMsg>(kPay);
}

void plugin::releaseControl() {
    punishEmoney.reset();
    content.reset();
}

void plugin::onSendEmoneyMsg() {
    const std::optional<uint32_t> fine = punishEmoney;  // the dialog's clean-up runs after this press
    // Closes before the gold check, so the dialog goes away on a refusal too.
    m_screen.close();
    const Hero* hero = Hero::getSingleton();
    // A fine equal to the gold can be paid: 500 against 500 passes, 500 against 499 is refused. A
    // missing fine or hero gets the same message.
    if (!fine || !hero || *fine > hero->getEmoney()) {
        showMessage(L(kTooLittleGold));
        return;
    }
    Request(_MSG_GIFTINFO, GIFTINFO_OPEN_PRISON_DIALOG).send(true);
}

void PlugIn_recvData(ZUDataTransStream& dt) {
    if (auto* m = module()) m->recvData(dt);
}

void ShowWndPlugIn() {
    if (auto* m = module()) m->showWnd();
}

void onSendEmoneyMsg() {
    if (auto* m = module()) m->onSendEmoneyMsg();
}
