// The official recharge window 7017: prepaid phone cards sent to the game server, and the account
// website, bank, payment platform and phone bill handed to the host.
#include "layer/recharge/pay/official_window.h"

#include "host/game/login.h"
#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/motion.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

#include <array>
#include <string>

// Drives a tabbed window in which each tab puts its own page into one shared area. OnClickCard
// receives the tab choice and showCarkType empties the area, loads or builds the new page and
// connects its buttons. Tabs 0 to 2 use the card page, whose two fields end up in a server
// request, while the others call the pay or login object of the host. The module keeps the current
// tab, the two input fields and the window's resting position; the fields are valid only while a
// card page is shown, and closing the window clears all of them.
LAYER_MODULE_NAMED(OfficialRecharge, "OfficialRecharge");

namespace {

constexpr int kPackage = 7017;
// Tags of the pages inside the page area. Bank, platform and phone share one layout, so these tags
// are what tells their amount groups apart in the paths below.
constexpr int kCardPage = 100, kPhonePage = 102, kPlatformPage = 103, kBankPage = 104;
constexpr int kTabWebsite = 3, kTabBank = 4, kTabPlatform = 5, kTabPhone = 6;
constexpr int kNumberTag = 10, kPasswordTag = 11;

constexpr TagPath kTabs{"1"};
constexpr TagPath kPageArea{"2"};
constexpr TagPath kCardAmounts{"2-100-18"};
constexpr TagPath kPhoneAmounts{"2-102-18"};
constexpr TagPath kPlatformAmounts{"2-103-18"};
constexpr TagPath kBankAmounts{"2-104-18"};
constexpr TagPath kNumberFrame{"2-100-8"};
constexpr TagPath kPasswordFrame{"2-100-9"};

constexpr std::array<int, 6> kFaceValues{10, 20, 30, 50, 100, 500};

OfficialRecharge* module() { return layerModule<OfficialRecharge>(); }

// Appends the digit to "str610", so tab 2 gives "str6102". Tab 5 has a key outside that run. This
// works for single digits only.
std::string tabLabelKey(int tab) { return tab == kTabPlatform ? "str6227" : "str610" + std::to_string(tab); }

// The bottom edge of a node inside its parent.
double bottomOf(const ZUNode& n) { return n.getPosition().y - n.getAnchorPoint().y * n.getContentSize().height; }

}  // namespace

// Turns an option index into an amount: 0 gives 10, 3 gives 50, 5 gives 500. An empty, negative or
// too large index falls back to 10, the smallest amount.
int getRealMoneyByIndex(std::optional<int> option) {
    if (!option || *option < 0 || *option >= static_cast<int>(kFaceValues.size())) return 10;
    return kFaceValues[static_cast<size_t>(*option)];
}

void OfficialRecharge::load() {
    if (Host* host = Host::current()) host->registerEntry("OpenOfficialRechargeWnd", [] { OpenOfficialRechargeWnd(); });
}

// Page 0 is shown by a direct call, because OnClickCard would ignore it: with no tab stored yet,
// it treats 0 as the current one.
void OfficialRecharge::open() {
    if (!m_screen.open<&OfficialRecharge::initControl, &OfficialRecharge::VIPrechargeableWndClose>()) return;
    m_screen.bindEvent<&OfficialRecharge::setWindowAttribute>();
    showCarkType(0);
}

// Takes the window from a stored layout and adds titles, colours and handlers. Returns null when
// the layout gives no window; other missing parts are skipped one by one.
std::shared_ptr<ZUWindow> OfficialRecharge::initControl() {
    std::shared_ptr<ZUWindow> wnd = ZUFunction::getUiById(kOfficialRechargeWndTag);
    if (!wnd) return nullptr;
    if (const std::string title = RES("app/new00672.png"); !title.empty()) wnd->setTitleWithImage(title);
    wnd->luaSetSelectorOnTouch(on<&OfficialRecharge::onWindowTouched>());
    if (auto area = at<ZUDragNode>(wnd, 2)) {
        area->setFrameType(ZUDragNode::EnumFrameTypeRound);
        area->setFrameVisibled(true);
    }
    ZUPay* pay = ZUPay::getSingleton();
    const int mobile = pay ? pay->isMobile() : 0;
    if (auto tabs = at<ZURadioGroup>(wnd, 1)) {
        // Both items are hidden first, and the phone item is shown again below only if the host
        // reports a mobile payment kind other than 0.
        for (int hidden : {7, 6})
            if (auto item = tabs->getItem(hidden)) item->setIsVisible(false);
        tabs->luaSetSelectorOnItemSelected([](int, int index) {
            if (auto* m = module()) m->OnClickCard(index);
        });
        for (int tab = 0; tab <= 5; ++tab)
            if (auto item = tabs->getItem(tab)) item->setDescribe(L(tabLabelKey(tab)), "", F(12), color_orange);
        if (mobile != 0)
            if (auto item = tabs->getItem(kTabPhone)) {
                item->setIsVisible(true);
                item->setDescribe(L("str6228"), "", F(12), color_orange);
            }
    }
    // Buttons 3 to 8 stand for tabs 0 to 5. Button 9 would be tab 6, but it is hidden and gets no
    // handler.
    for (int tag = 3; tag <= 9; ++tag) {
        auto button = at<ZUButton>(wnd, tag);
        if (!button) continue;
        if (tag == 9) button->setIsVisible(false);
        else button->luaSetSelectorOnClicked(on<&OfficialRecharge::OnClickBtnCard>());
    }
    wnd->setBackgroundColor(colorWindowRedBG());
    return wnd;
}

void OfficialRecharge::setWindowAttribute(int, int event) {
    // The position is read only once the opening movement has ended; a value taken earlier could
    // be a point on the way, and the window would later return to the wrong place.
    if (event != LuaControllerEventPushEnded) return;
    const std::shared_ptr<ZUWindow> wnd = m_screen.window();
    m_initPoint = wnd ? wnd->getPosition() : ZUPoint{};
}

void OfficialRecharge::OnClickCard(int tab) {
    // Choosing the current tab again does nothing, so numbers already typed are not lost to a
    // rebuilt page. An empty mark counts as tab 0.
    if (tab == m_carkMark.value_or(0)) return;
    m_carkMark = tab;
    showCarkType(tab);
}

void OfficialRecharge::OnClickBtnCard(int tag) {
    // The button tags start at 3, so button 7 selects tab 4, the bank.
    if (auto tabs = m_screen.at<ZURadioGroup>(kTabs)) tabs->setSelectIndex(tag - 3);
}

// Replaces the page for the given tab. The old page goes first and the stored fields with it,
// since they belong to that page and must not be read afterwards. If a layout is missing the area
// stays empty.
void OfficialRecharge::showCarkType(int tab) {
    auto area = m_screen.at(kPageArea);
    if (!area) return;
    area->removeAllChildrenWithCleanup();
    m_editCarkID.reset();
    m_editCarkPwd.reset();
    if (tab == kTabPlatform || tab == kTabPhone || tab == kTabBank) {
        const int pageTag = tab == kTabPlatform ? kPlatformPage : tab == kTabPhone ? kPhonePage : kBankPage;
        // The same layout, 102, serves all three tabs. It gets its own tag before use, because
        // selectedOption finds the amounts by a path through that tag.
        NodePtr page = ZUFunction::getUiByZipAndId(kPackage, 102);
        if (!page) return;
        page->setTag(pageTag);
        fillAmountPage(*page);
        auto action = at<ZUButton>(page, 7);
        // Button 7 is the action button, and its handler depends on the tab. Button 6, the notes,
        // is connected in fillAmountPage.
        if (action)
            action->luaSetSelectorOnClicked(tab == kTabPlatform ? ClickHandler(on<&OfficialRecharge::onClickAlipay>())
                                            : tab == kTabPhone  ? ClickHandler(on<&OfficialRecharge::OnClickPhone>())
                                                                : on<&OfficialRecharge::OnClickBankRechargeable>());
        area->addChild(page, 0, pageTag);
        return;
    }
    // This page has no layout: a touch area of 90 by 20 is placed over the page area, and the text
    // hangs from the top left corner with a margin of 5.
    if (tab == kTabWebsite) {
        auto touch = newTouchArea(90, 20, 1, on<&OfficialRecharge::OnClickWebsite>());
        touch->setPosition(SX(42), SY(165));
        area->addChild(touch, 1, 1);
        if (auto text = getItemTextNode(L("str6111"), 0)) {
            text->setAnchorPoint({0, 1});
            text->setPosition(SX(5), area->getContentSize().height - SY(5));
            area->addChild(text, 0, 2);
        }
        return;
    }
    // Reached by the card tabs, which share one page and differ only in the carrier name and in
    // the action number sent.
    NodePtr page = ZUFunction::getUiByZipAndId(kPackage, kCardPage);
    if (!page) return;
    page->setTag(kCardPage);
    for (int frameTag : {8, 9})
        if (auto frame = at<ZUDragNode>(page, frameTag)) {
            frame->setFrameType(ZUDragNode::EnumFrameTypeListInput);
            frame->setFrameVisibled(true);
        }
    auto number = at<ZUEdit>(page, "8-10");
    auto password = at<ZUEdit>(page, "9-11");
    // The fields are stored only as a pair; if one is missing neither is kept, and
    // OnClickCarkRechargeable then refuses to send.
    if (number && password) {
        for (const auto& edit : {number, password}) {
            edit->setMaxCharCount(100);
            edit->setBottomColor(color_transparent);
            edit->setFontColor(color_white);
            edit->luaSetSelectorOnBeginInput(on<&OfficialRecharge::onEditBeginInput>());
            edit->luaSetSelectorOnEndInput(on<&OfficialRecharge::onEditEndInput>());
        }
        // The card password is typed masked and never shown.
        password->setIsPasswordText(true);
        m_editCarkID = number;
        m_editCarkPwd = password;
    }
    fillAmountPage(*page);
    // The carrier's name follows the tab: tab 1 takes "str6101". It is set between the common
    // opening text and the ending that belongs to the label.
    const std::string carrier = "*6" + L("str" + std::to_string(6100 + tab)) + "*0";
    for (auto [tag, last] : {std::pair{4, "str6098"}, std::pair{5, "str6099"}}) {
        NodePtr label = at(page, tag);
        if (!label) continue;
        label->removeAllChildrenWithCleanup();
        if (auto text = getItemTextNode(L("str6097") + carrier + L(last), 0)) {
            text->setAnchorPoint({1, 0});
            label->addChild(text, 0, 1);
        }
    }
    // Both buttons share a handler that tells them apart by tag: 6 opens the notes, 7 sends the
    // card.
    for (int tag : {6, 7})
        if (auto button = at<ZUButton>(page, tag))
            button->luaSetSelectorOnClicked(on<&OfficialRecharge::OnClickCarkRechargeable>());
    area->addChild(page, 0, kCardPage);
}

// Fills the parts that the card layout and the shared layout have in common: the amounts at 18,
// the caption at 3, the player's name at 2 and the notes button at 6.
void OfficialRecharge::fillAmountPage(ZUNode& page) {
    if (auto amounts = at<ZURadioGroup>(&page, 18)) {
        amounts->luaSetSelectorOnItemSelected([](int, int) {});  // choosing only marks the option
        // The label keys run from "str6105", so option 3 shows "str6108".
        for (int i = 0; i <= 6; ++i)
            if (auto item = amounts->getItem(i)) item->setDescribe(L("str" + std::to_string(6105 + i)), "", F(12), color_skyBlue);
        for (int tag = 12; tag <= 17; ++tag)
            if (auto button = at<ZUButton>(&page, tag)) {
                // Buttons 12 to 17 select options 0 to 5, so tag 14 picks option 2. The handler
                // holds the group weakly, so it does not keep it alive after the page is removed,
                // and a late click does nothing.
                const std::weak_ptr<ZURadioGroup> group = amounts;
                button->luaSetSelectorOnClicked([group](int t) {
                    if (auto g = group.lock()) g->setSelectIndex(t - 12);
                });
            }
    }
    if (auto caption = at<ZULabel>(&page, 3)) caption->setColor(color_skyBlue);
    const Hero* hero = Hero::getSingleton();
    setLabel(page, 2, hero ? hero->getName() : std::string{}, color_green);
    if (auto notes = at<ZUButton>(&page, 6))
        notes->luaSetSelectorOnClicked(on<&OfficialRecharge::OnClickCarkRechargeable>());
}

// An absent group and a negative index both come back as empty, which leaves the choice of a
// default to the caller.
std::optional<int> OfficialRecharge::selectedOption(const TagPath& group) const {
    auto amounts = m_screen.find<ZURadioGroup>(group);
    if (!amounts) return std::nullopt;
    const int index = amounts->getSelectIndex();
    return index < 0 ? std::nullopt : std::optional<int>{index};
}

void OfficialRecharge::OnClickCarkRechargeable(int tag) {
    if (tag == 6) {
        showRechargeNotes(m_screen.window());
        return;
    }
    // The selected tab plus one becomes the action of the request: tab 2 sends 3, and a negative
    // index is raised to 0 and sends 1. The amount comes from the chosen option, or 10 without
    // one.
    auto tabs = m_screen.at<ZURadioGroup>(kTabs);
    if (!tabs || !m_editCarkID || !m_editCarkPwd) return;
    const int faceValue = getRealMoneyByIndex(selectedOption(kCardAmounts));
    const std::string& number = m_editCarkID->getContentText();
    const std::string& password = m_editCarkPwd->getContentText();
    // Only emptiness is checked here, the number before the password, so with both fields empty
    // just the message about the number appears.
    if (number.empty()) {
        showMessage(L("str6115"));
        return;
    }
    if (password.empty()) {
        showMessage(L("str6116"));
        return;
    }
    // The card number and the password (fields 3 and 4) are secrets: they go into the request and
    // nowhere else; every trace of the request shows them redacted.
    Request(_MSG_REMITRMB, static_cast<uint32_t>(std::max(tabs->getSelectIndex(), 0) + 1))
        .u32(static_cast<uint32_t>(faceValue))
        .str(number)
        .secret()
        .str(password)
        .secret()
        .send(false);
}

// Sizes the panel from its text: 200 by 100 gives 220 by 150 before scaling. Without a text the
// panel has just the margins. It is centred in the window and drawn above its content.
void showRechargeNotes(const std::shared_ptr<ZUWindow>& wnd) {
    auto panel = FrameWindow::frameWnd();
    if (!wnd || !panel) return;
    auto text = getItemTextNode(L("str6229"), 0);
    const ZUSize textSize = text ? text->getContentSize() : ZUSize{};
    if (text) {
        text->setPosition(SX(10), SY(25));
        panel->addChild(text, 0, 1);
    }
    panel->setContentSize({textSize.width + SX(20), textSize.height + SY(50)});
    panel->setCloseBtnVisible(false);
    panel->setAnchorPoint(ANCHOR_CENTER);
    const ZUSize size = wnd->getContentSize();
    panel->setPosition(size.width / 2, size.height / 2);
    wnd->addChild(panel, 10, 0);
}

// No selection counts as option 0, which getRealMoneyByIndex turns into 10.
int OfficialRecharge::option(const TagPath& group) const { return selectedOption(group).value_or(0); }

// Hands over the option index itself, not an amount. The kind reported by the host picks the call:
// 1 or 2; with other values nothing happens.
void OfficialRecharge::OnClickPhone() {
    ZUPay* pay = ZUPay::getSingleton();
    if (!pay) return;
    auto amounts = m_screen.find<ZURadioGroup>(kPhoneAmounts);
    const int index = amounts ? amounts->getSelectIndex() : 0;
    if (pay->isMobile() == 1) pay->ZuMobilePay(index);
    else if (pay->isMobile() == 2) pay->ZuMMBilingDoPay(index);
}

// Passes the amount rather than the index, so option 4 hands over 100.
void OfficialRecharge::onClickAlipay() {
    if (ZUPay* pay = ZUPay::getSingleton()) pay->ZuMobilePay(getRealMoneyByIndex(option(kPlatformAmounts)));
}

void OfficialRecharge::OnClickBankRechargeable() {
    if (ZUPay* pay = ZUPay::getSingleton()) pay->BankCharge(getRealMoneyByIndex(option(kBankAmounts)));
}

void OfficialRecharge::OnClickWebsite() {
    if (LoginLogic* login = LoginLogic::getSingleton()) login->showAccountManagement(0);
}

// Moves the window so that the field being edited ends up at a fixed height, leaving the space
// below it for the keyboard. If a part of the path is missing the window stays where it is.
void OfficialRecharge::onEditBeginInput(int tag) {
    const std::shared_ptr<ZUWindow> wnd = m_screen.window();
    if (!wnd) return;
    auto area = m_screen.find(kPageArea);
    auto frame = m_screen.find(tag == kNumberTag ? kNumberFrame : kPasswordFrame);
    NodePtr edit = frame ? at(frame, tag == kNumberTag ? kNumberTag : kPasswordTag) : nullptr;
    if (!area || !frame || !edit) return;
    // Adds the bottom edges of area, frame and field to get the height of the field above the
    // window's own bottom edge.
    const double h = bottomOf(*area) + bottomOf(*frame) + bottomOf(*edit);
    // Starts from the resting position, not the current one, so going from one field to the other
    // does not add up shifts. At scale 1 a field at height 60 raises the window by 140, and one at
    // 250 lowers it by 50.
    runMoveTo(wnd, {m_initPoint.x, m_initPoint.y + 200 * gUIScale().y - h}, 0.2);
}

void OfficialRecharge::onEditEndInput(int) {
    if (const std::shared_ptr<ZUWindow> wnd = m_screen.window()) runMoveTo(wnd, m_initPoint, 0.2);
}

// A touch on the window ends text input in both fields. On pages without fields the pointers are
// empty and are skipped.
void OfficialRecharge::onWindowTouched() {
    for (const auto& edit : {m_editCarkID, m_editCarkPwd})
        if (edit) edit->detachWithIME();
}

// Clearing the mark matters for the next opening: open shows page 0, and an old mark would make
// OnClickCard ignore the tab that was last used.
void OfficialRecharge::VIPrechargeableWndClose() {
    m_editCarkID.reset();
    m_editCarkPwd.reset();
    m_initPoint = {};
    m_carkMark.reset();
}

void OpenOfficialRechargeWnd() {
    if (auto* m = module()) m->open();
}
