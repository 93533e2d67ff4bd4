// The store purchase window 7032 of the store builds: one card per package the host's payment
// object offers, the player's gold at the top, and a purchase handed to the payment object.
#include "layer/recharge/pay/store_window.h"

#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/recharge/recharge.h"

#include <algorithm>
#include <cmath>

// Builds and runs the purchase window in two steps: initControl lays out an empty frame of tagged
// panels, then ControlOperating fills it from ZUPay and the edition's texts. The free functions at
// the end reach the loaded module and do nothing without one. showItunesWindow sets countryStr
// before anything is drawn, because text() builds its keys from it. Cards and texts are numbered
// from 1 while ZUPay counts packages from 0, so the code subtracts 1 wherever it passes a package
// index to ZUPay.
LAYER_MODULE_NAMED(ItunesPayWindow, "itunesPayWindow");

namespace {

// These paths must match the tags given in initControl: "8-3-5" is panel 8, its child 3, then the
// label tagged 5. A tag changed there without its path here leaves the label unfilled.
constexpr TagPath kCardArea{"1"};
constexpr TagPath kGoldLabel{"8-3-5"};
constexpr TagPath kTitleStrip{"6"};
constexpr TagPath kTitleText{"6-7"};

// Layout sizes are in design units and pass through SX and SY where they are used.
constexpr double kWidth = 480, kHeight = 320;
constexpr double kCardWidth = 130, kCardHeight = 260, kCardGap = 5;
constexpr double kRowWidth = 450, kRowHeight = 280;
constexpr ZUColor kTitleYellow{255, 255, 0, 255};

ItunesPayWindow* module() { return layerModule<ItunesPayWindow>(); }

// A price as the stores write it: whole prices without a fraction ("6"), others with up to two
// decimals ("0.99").
std::string priceText(double price) {
    // The 1e15 bound keeps the cast well inside the range of int64_t; larger whole prices take the
    // decimal path.
    if (price == std::trunc(price) && std::fabs(price) < 1e15) return std::to_string(static_cast<int64_t>(price));
    // Rounds to cents first, since std::to_string writes six decimals: 0.99 becomes "0.990000",
    // and cutting the trailing zeros leaves "0.99". In the same way 12.5 gives "12.5".
    std::string s = std::to_string(std::round(price * 100) / 100);
    s.erase(s.find_last_not_of('0') + 1);
    return s;
}

}  // namespace

// The first match wins, so the order of the tests matters: a name holding both "_APPSTORE_CN" and
// "_KAKAO" gets "strnycn0". The search is case-sensitive, and a name without any of the marks,
// even an empty one, gets "strny0".
std::string storeEditionPrefix(std::string_view appName) {
    if (appName.find("_APPSTORE_CN") != std::string_view::npos) return "strnycn0";
    if (appName.find("_APPSTORE_TW") != std::string_view::npos) return "strnytw0";
    if (appName.find("_APPSTORE_HG") != std::string_view::npos || appName.find("_KAKAO") != std::string_view::npos)
        return "";
    if (appName.find("_APPSTORE_TG") != std::string_view::npos) return "strnytg0";
    return "strny0";
}

// Integer division drops the remainder: 129999 shows as 12 followed by the "str0285" text, and
// 250000000 as 2 followed by "str0284".
std::string storeGoldText(int64_t gold) {
    if (gold < 100000) return std::to_string(gold);
    if (gold < 100000000) return std::to_string(gold / 10000) + L("str0285");
    return std::to_string(gold / 100000000) + L("str0284");
}

std::optional<int64_t> storePackageGold(double price, double numerator, double denominator) {
    // A store that gives no denominator has no gold rate to show.
    if (denominator == 0) return std::nullopt;
    // Multiplies before dividing and then cuts the fraction: price 10 at rate 10 / 3 is 33.33, so
    // 33. The finite check below must come before the cast, because converting an infinity or NaN
    // to an integer is undefined.
    const double gold = price * numerator / denominator;
    if (!std::isfinite(gold)) return std::nullopt;
    return static_cast<int64_t>(std::trunc(gold));
}

// The key is the prefix directly followed by the number: "strnycn0" and 291 give "strnycn0291". An
// empty answer and the key handed back both count as absent, which lets callers leave out a part
// of the window instead of showing a raw key.
std::optional<std::string> ItunesPayWindow::text(int number) const {
    const std::string key = countryStr + std::to_string(number);
    std::string found = L(key);
    if (found.empty() || found == key) return std::nullopt;
    return found;
}

// Registers the two calls under fixed names with the host, so changing a string here breaks
// whoever calls it by that name.
void ItunesPayWindow::load() {
    if (Host* host = Host::current()) {
        host->registerEntry("itunesPayWindow.showItunesWindow", [] { itunesPayWindow::showItunesWindow(); });
        host->registerEntry("initHeroEmoney7032", [] { initHeroEmoney7032(); });
    }
}

void ItunesPayWindow::showItunesWindow() {
    countryStr = storeEditionPrefix(getAppName());
    // An empty prefix marks the builds with their own purchase window. Control leaves here before
    // m_screen is touched, so window 7032 never opens for them.
    if (countryStr.empty()) {
        if (hgPayWindow* own = hgPayWindow::getSingleton()) own->showItunesWindow();
        return;
    }
    // When open reports false the cards are not filled. ControlOperating adds a new row on each
    // call, so running it again on an open window would stack a second set of cards.
    if (!m_screen.open<&ItunesPayWindow::initControl, &ItunesPayWindow::releaseControl>()) return;
    ControlOperating();
}

// Makes the frame with empty labels; no price, gold or edition text is read here. The last
// argument of each addChild is the tag by which the rest of the code finds that node.
std::shared_ptr<ZUWindow> ItunesPayWindow::initControl() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(kStoreWndTag);
    wnd->setContentSize({SX(kWidth), SY(kHeight)});
    const std::string title = RES("app/new00672.png");
    if (!title.empty()) wnd->setTitleWithImage(title);

    auto cards = newPanel(1, kWidth - 20, kHeight - 40, ZUDragNode::EnumFrameTypeRound);
    cards->setDragEnabled(false);
    cards->setFrameVisibled(true);
    cards->setPosition(SX(10), SY(5));
    wnd->addChild(cards, 0, 1);

    auto gold = newPanel(8, 140, 26, ZUDragNode::EnumFrameTypeNone);
    gold->setAnchorPoint({0.5, 1});
    gold->setPosition(SX(kWidth / 2), SY(kHeight - 4));
    if (auto icon = NewImageNode("img/2001008.png")) {
        icon->setPosition(SX(5), SY(3));
        gold->addChild(icon, 0, 2);
    }
    auto figure = newPanel(3, 100, 22, ZUDragNode::EnumFrameTypeListNormal);
    figure->setPosition(SX(35), SY(2));
    addLabel(*figure, "", 15, 50, 11, ZUColor{255, 255, 255, 255}, 5);
    gold->addChild(figure, 1, 3);
    wnd->addChild(gold, 1, 8);

    auto strip = newPanel(6, 200, 20, ZUDragNode::EnumFrameTypeListNormal);
    strip->setFrameVisibled(false);
    strip->setAnchorPoint({0.5, 1});
    strip->setPosition(SX(kWidth / 2), SY(kHeight - 32));
    addLabel(*strip, "", 13, 100, 10, kTitleYellow, 7);
    wnd->addChild(strip, 1, 6);
    return wnd;
}

// Fills the frame after it has opened. The row gets tag 1 inside area 1, and each card its own
// number, so card 3 stands at "7032-1-1-3". Without a payment object the count is 0 and the row
// stays empty.
void ItunesPayWindow::ControlOperating() {
    const ZUPay* pay = ZUPay::getSingleton();
    if (auto area = m_screen.at(kCardArea)) {
        auto row = ZUPageScrollBox::boxWithWidthHeight(SX(kRowWidth), SY(kRowHeight));
        row->setAnchorPoint(ANCHOR_CENTER);
        const ZUSize size = area->getContentSize();
        row->setPosition(size.width / 2, size.height / 2);
        row->setScrollVertical(false);
        const int n = pay ? pay->getMoneyAmount() : 0;
        for (int i = 1; i <= n; ++i) {
            auto card = getTemplateNode(i);
            // Cards start at 5 and advance by 135, the card width plus the gap: 5, 140, 275.
            card->setPosition(SX(kCardGap + (i - 1) * (kCardWidth + kCardGap)), SY(10));
            row->addChild(card, 0, i);
        }
        if (n > 0) row->setScrollContentSize({SX(10 + n * (kCardWidth + 10)), SY(kRowHeight)});
        area->addChild(row, 0, 1);
    }
    initHeroEmoney();
    if (auto strip = m_screen.at<ZUDragNode>(kTitleStrip)) {
        const std::optional<std::string> title = text(291);
        // The strip's frame follows the title, so an edition without text 291 shows no empty bar.
        strip->setFrameVisibled(title.has_value());
        if (title) setLabel(m_screen.at(kTitleText), *title);
    }
}

NodePtr ItunesPayWindow::getTemplateNode(int i) {
    const ZUPay* pay = ZUPay::getSingleton();
    auto card = newPanel(i, kCardWidth, kCardHeight, ZUDragNode::EnumFrameTypeTip3);
    card->setDragEnabled(false);
    const double price = pay ? pay->getMoneyByIndex(i - 1) : 0;
    // Negative indexes of getMoneyByIndex hold settings, not packages: -1000 switches the bonus on
    // when not 0, and -999 and -998 are the numerator and denominator of the gold rate.
    const bool bonusOn = pay && pay->getMoneyByIndex(-1000) != 0;

    addLabel(*card, text(260 + i).value_or(""), 15, kCardWidth / 2, kCardHeight - 15, color_green, 10);

    auto goldRow = ZUNode::node();
    goldRow->setScale(0.7);
    goldRow->setPosition(SX(20), SY(kCardHeight - 45));
    if (auto icon = NewImageNode("img/2001008.png")) goldRow->addChild(icon, 0, 1);
    // Gold per package: the price times the store's rate; without a rate no digits are drawn.
    if (const std::optional<int64_t> gold = storePackageGold(price, pay ? pay->getMoneyByIndex(-999) : 0,
                                                             pay ? pay->getMoneyByIndex(-998) : 0);
        gold && *gold >= 0) {
        if (auto digits = getImageNumber(static_cast<double>(*gold), "img/img7099.png", SX(15.9), SY(20))) {
            digits->setPosition(SX(40), 0);
            goldRow->addChild(digits, 0, 2);
        }
    }
    card->addChild(goldRow, 1, 11);

    if (const std::optional<std::string> extra = text(310 + i))
        addLabel(*card, *extra, 12, kCardWidth / 2, kCardHeight - 70, color_yellow, 12);

    // Card 1 takes new00673 and card 7 new00679; min keeps later cards on new00679.
    const std::string picture = RES("app/new00" + std::to_string(672 + std::min(i, 7)) + ".png");
    auto frame = NewImageNode("app/new00680.png");
    if (frame && !picture.empty()) {
        frame->setAnchorPoint(ANCHOR_CENTER);
        const std::optional<std::string> bonus = bonusOn ? text(270 + i) : std::nullopt;
        // A bonus line needs room below the picture, so the frame's centre moves up from 130 to
        // 150.
        frame->setPosition(SX(kCardWidth / 2), SY(bonus ? kCardHeight - 110 : kCardHeight / 2));
        card->addChild(frame, 1, 13);
        auto buy = ZUButton::button();
        buy->setBackgroundImage(picture);
        buy->setAnchorPoint(ANCHOR_CENTER);
        buy->setPosition(frame->getPosition());
        buy->luaSetSelectorOnClicked(on<&ItunesPayWindow::onClickPay>());
        card->addChild(buy, 2, i);
        if (bonus) {
            auto line = addLabel(*card, *bonus, 12, 8, kCardHeight - 165, color_green, 14);
            line->setAnchorPoint({0, 0.5});
            if (const std::optional<std::string> boxText = text(280 + i)) {
                auto box = ZUButton::button();
                const std::string image = RES("qiandao/new00745.png");
                if (!image.empty()) box->setBackgroundImage(image);
                box->setContentSize({SX(40), SY(40)});
                box->setScale(0.7);
                box->setPosition(SX(8), SY(60));
                box->luaSetSelectorOnClicked(on<&ItunesPayWindow::onClickBox>());
                card->addChild(box, 2, 15);
                // Replaces tag 15 from addChild with the card number, which onClickBox uses to
                // find the text.
                box->setTag(i);
                auto boxLabel = ZUTextBox::boxWithWidthHeight(SX(60), SY(40));
                boxLabel->setParserDelegate(TextParser::getSingleton());
                boxLabel->setFontSize(F(10));
                boxLabel->setText(*boxText);
                boxLabel->setPosition(SX(50), SY(55));
                card->addChild(boxLabel, 2, 16);
            }
        }
    }

    auto priceButton = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    priceButton->setContentSize({SX(115), SY(30)});
    priceButton->setAnchorPoint({0.5, 0});
    priceButton->setPosition(SX(kCardWidth / 2), SY(5));
    std::string caption = text(301).value_or(" ");
    caption += priceText(price) + (pay ? pay->getMoneyUnitName() : std::string{});
    priceButton->setTitle(caption);
    priceButton->setTitleFontSize(F(11));
    priceButton->luaSetSelectorOnClicked(on<&ItunesPayWindow::onClickPay>());
    card->addChild(priceButton, 2, 17);
    // As with the picture, the tag is the card number that onClickPay turns into a package index;
    // tag 17 no longer finds this button.
    priceButton->setTag(i);
    return card;
}

// Without a hero the label shows "0". It reads the gold anew at each call, so it has to be called
// again after the gold changes.
void ItunesPayWindow::initHeroEmoney() {
    const Hero* hero = Hero::getSingleton();
    if (auto label = m_screen.find<ZULabel>(kGoldLabel)) label->setString(storeGoldText(hero ? hero->getEmoney() : 0));
}

// Card 1 buys package 0. Both the picture and the price button end here.
void ItunesPayWindow::onClickPay(int i) {
    if (ZUPay* pay = ZUPay::getSingleton()) pay->DoPlatformPay(i - 1);
}

void ItunesPayWindow::onClickBox(int i) {
    if (const std::optional<std::string> boxText = text(280 + i)) showMessage(*boxText);
}

// Nothing to undo: countryStr is set again at each opening.
void ItunesPayWindow::releaseControl() {}

void itunesPayWindow::showItunesWindow() {
    if (auto* m = module()) m->showItunesWindow();
}

void initHeroEmoney7032() {
    if (auto* m = module()) m->initHeroEmoney();
}
