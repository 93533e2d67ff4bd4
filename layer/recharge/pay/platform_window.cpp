// The platform recharge window 7033: the channel's purchase options from the host's payment
// object, a confirmation handed to it by option, and the channel's own recharge or the notes.
#include "layer/recharge/pay/platform_window.h"

#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/recharge/pay/official_window.h"
#include "layer/recharge/recharge.h"

#include <string>

LAYER_MODULE_NAMED(PlatformPrepaid, "PlatformPrepaid");

namespace {

constexpr int kPackage = 7033;
constexpr int kNewTextsVersion = 326;
constexpr int kMaxOptions = 9;

constexpr TagPath kPageArea{"1"};
constexpr TagPath kOptions{"1-100-6"};

PlatformPrepaid* module() { return layerModule<PlatformPrepaid>(); }

bool has(const std::string& text, const char* marker) { return text.find(marker) != std::string::npos; }

std::string menuText(int id) {
    const ZUPay* pay = ZUPay::getSingleton();
    return pay ? pay->getUserCenterMenuMSG(id) : std::string{};
}

}  // namespace

void PlatformPrepaid::load() {
    if (Host* host = Host::current()) host->registerEntry("OpenPlatformPrepaidWindow", [] { OpenPlatformPrepaidWindow(); });
}

void PlatformPrepaid::open() {
    const ZUPay* pay = ZUPay::getSingleton();
    moneyTypeName = pay ? pay->getMoneyTypeName() : std::string{};
    moneyUnit = pay ? pay->getMoneyUnitName() : std::string{};
    moneyAmount = pay ? pay->getMoneyAmount() : 0;
    moneyTag = 0;
    appName = getAppName();
    if (!m_screen.open<&PlatformPrepaid::initControl, &PlatformPrepaid::PlatformPrepaidWndClose>()) return;
    m_screen.bindEvent<&PlatformPrepaid::platformPrepaidWindowOnEvent>();
}

std::shared_ptr<ZUWindow> PlatformPrepaid::initControl() {
    std::shared_ptr<ZUWindow> wnd = ZUFunction::getUiById(kPlatformPrepaidWndTag);
    if (!wnd) return nullptr;
    if (const std::string title = RES("app/new00672.png"); !title.empty()) wnd->setTitleWithImage(title);
    if (auto area = at<ZUDragNode>(wnd, 1)) {
        area->setFrameType(ZUDragNode::EnumFrameTypeRound);
        area->setFrameVisibled(true);
    }
    wnd->setBackgroundColor(colorWindowRedBG());
    return wnd;
}

void PlatformPrepaid::platformPrepaidWindowOnEvent(int, int event) {
    if (event == LuaControllerEventPushEnded) initPlatformPrepaid();
}

std::string PlatformPrepaid::exchangeLine() const {
    if (CLIENT_VERSION() >= kNewTextsVersion) {
        const std::string line = menuText(100);
        return line.empty() ? L("strny006") : line;
    }
    if (has(appName, "_91") || has(appName, "_XIAOMI")) return "1" + moneyTypeName + "=" + L("strny006");
    if (has(appName, "_NEARME")) return "100" + moneyTypeName + "=" + L("strny006");
    return L("strny006");
}

void PlatformPrepaid::initPlatformPrepaid() {
    auto area = m_screen.at(kPageArea);
    NodePtr page = ZUFunction::getUiByZipAndId(kPackage, 100);
    if (!area || !page) return;
    area->removeAllChildrenWithCleanup();
    const Hero* hero = Hero::getSingleton();
    setLabel(page, 2, hero ? hero->getName() : std::string{}, color_green);
    setLabel(page, 4, moneyTypeName);
    setLabel(page, 5, L("strny004") + moneyTypeName + L("strny005"));
    setLabel(page, 19, exchangeLine());
    if (auto box = at<ZUTextBox>(page, 7)) {
        box->setParserDelegate(TextParser::getSingleton());
        box->setText("*2" + L("strny007") + moneyTypeName + L("strny008") + moneyTypeName + L("strny009"));
    }
    const ZUPay* pay = ZUPay::getSingleton();
    if (auto options = at<ZURadioGroup>(page, 6); options && moneyAmount >= 0 && moneyAmount < 10) {
        options->luaSetSelectorOnItemSelected([](int, int index) {
            if (auto* m = module()) m->OnClickMoney(index);
        });
        for (int i = 0; i < kMaxOptions; ++i) {
            auto item = options->getItem(i);
            if (!item) continue;
            if (i >= moneyAmount) item->setIsVisible(false);
            else {
                const double price = pay ? pay->getMoneyByIndex(i) : 0;
                const std::string priceText = price == static_cast<double>(static_cast<int64_t>(price))
                                                  ? std::to_string(static_cast<int64_t>(price))
                                                  : std::to_string(price);
                item->setDescribe(priceText + moneyUnit, "", F(12), color_skyBlue);
            }
        }
    }
    for (int tag = 10; tag <= 18; ++tag)
        if (auto button = at<ZUButton>(page, tag)) {
            if (tag < 10 + moneyAmount) button->luaSetSelectorOnClicked(on<&PlatformPrepaid::OnClickBtnMoney>());
            else button->setIsVisible(false);
        }
    auto confirm = at<ZUButton>(page, 9);
    if (confirm) confirm->luaSetSelectorOnClicked(on<&PlatformPrepaid::onClickPlatformAlipay>());
    if (auto channel = at<ZUButton>(page, 8)) {
        const bool own = pay && pay->BePlatformRecharge();
        if (CLIENT_VERSION() < kNewTextsVersion) {
            if (own && has(appName, "_91")) {
                channel->setTitle(L("strny011"));
                channel->setTitleFontSize(F(12));
            }
        } else if (own) {
            if (const std::string title = menuText(101); !title.empty()) {
                channel->setTitle(title);
                channel->setTitleFontSize(F(12));
            }
        } else {
            channel->setIsVisible(false);
            if (confirm)
                confirm->setPosition((page->getContentSize().width - confirm->getContentSize().width) / 2,
                                     confirm->getPosition().y);
        }
        channel->luaSetSelectorOnClicked(on<&PlatformPrepaid::OnClickCarkRechargeable>());
    }
    area->addChild(page, 0, 100);
}

void PlatformPrepaid::OnClickMoney(int index) { moneyTag = index; }

void PlatformPrepaid::OnClickBtnMoney(int tag) {
    moneyTag = tag - 10;
    if (auto options = m_screen.find<ZURadioGroup>(kOptions)) options->setSelectIndex(moneyTag);
}

void PlatformPrepaid::onClickPlatformAlipay() {
    if (ZUPay* pay = ZUPay::getSingleton()) pay->DoPlatformPay(moneyTag);
}

void PlatformPrepaid::OnClickCarkRechargeable() {
    ZUPay* pay = ZUPay::getSingleton();
    if (pay && pay->BePlatformRecharge()) pay->DoPlatformRecharge();
    else showRechargeNotes(m_screen.window());
}

void PlatformPrepaid::PlatformPrepaidWndClose() {
    moneyTypeName.clear();
    moneyUnit.clear();
    appName.clear();
    moneyAmount = 0;
    moneyTag = 0;
}

void OpenPlatformPrepaidWindow() {
    if (getAppName().find("APPSTORE") != std::string::npos) {
        itunesPayWindow::showItunesWindow();
        return;
    }
    if (auto* m = module()) m->open();
}
