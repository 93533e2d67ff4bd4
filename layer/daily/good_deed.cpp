// Good deeds (`GoodDeed`), window 4401: three deeds for money or gold, opened by the first state.
//
// _MSG_USERINFO 96: request, nothing after it; the state reply comes under
// LuaData_USERINFO_GOODNESS: u8 ucType (deed k is open from ucType k). 97: a deed, u8 0, u32 1..3.
#include "layer/daily/daily.h"

#include "host/game/state.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/kit/widgets.h"
#include "layer/fategrid/fategrid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/skill/skill.h"

#include <optional>

namespace {

constexpr int kGoodDeedWndTag = 4401;
constexpr int kStateTag = 10020;
constexpr int kFrameTag = 2, kTitleTag = 10007;
constexpr ZUSize kWindow{470, 190};
// The same figure gates the first deed's picture at the build and its press in GoodDeed_sendData.
constexpr uint32_t kMoneyCost = 10000;

// One row for each deed. The row's place carries meaning: row k opens from ucType k + 1 and goes
// to the server as number k + 1, so rows can't be reordered without changing the protocol.
struct Deed {
    int button, pictureTag, rewardTag, costTag;
    const char* picture;
    const char* openImage;
    const char* closedImage;
    const char* rewardText;
    const char* costText;
    uint32_t cost;  // money for the first, gold for the others
    uint32_t vip;   // 0: none needed
    const char* vipText;
};
// The third row, for example, needs ucType 3, costs 88 gold, asks for VIP 6 and is sent as number
// 3. A null vipText is fine only beside vip 0, since the text is read just when a level is needed.
constexpr Deed kDeeds[] = {
    {10004, 10001, 10008, 10011, "img/new00293.jp", "img/new00291.pn", "img/new00292.pn", "str0332", "str0331", kMoneyCost, 0, nullptr},
    {10005, 10002, 10009, 10012, "img/new00288.jp", "img/new00289.pn", "img/new00290.pn", "str0333", "str0326", 8, 4, "str3248"},
    {10006, 10003, 10010, 10013, "img/new00297.jp", "img/new00295.pn", "img/new00296.pn", "str0334", "str0327", 88, 6, "str3249"},
};
// Has to follow the button column of kDeeds in the same order, as recvData uses one index for
// both.
constexpr TagPath kDeedButtons[] = {{"10004"}, {"10005"}, {"10006"}};

// Returns a pointer into kDeeds itself, not a copy: GoodDeed_sendData compares it with the first
// row and subtracts the table's start to get the deed's number. The state tag 10020 gives nullptr
// like any other tag outside the table.
const Deed* deedOf(int tag) {
    for (const Deed& d : kDeeds)
        if (d.button == tag) return &d;
    return nullptr;
}

// Without a hero the three readers give 0, which keeps every deed with a cost closed instead of
// failing.
uint32_t heroMoney() {
    const Hero* hero = Hero::getSingleton();
    return hero ? static_cast<uint32_t>(hero->getMoney()) : 0;
}
uint32_t heroGold() {
    const Hero* hero = Hero::getSingleton();
    return hero ? static_cast<uint32_t>(hero->getEmoney()) : 0;
}
int heroVip() {
    const Hero* hero = Hero::getSingleton();
    return hero ? static_cast<int>(hero->getVipLevel()) : 0;
}

// Holds the last state and the window it opens. The gates of a press are not here but in
// GoodDeed_sendData, which tests the purse again, since the pictures may be older than the hero's
// money.
class GoodDeed : public Module {
public:
    void load() override;
    void recvData();
    void wndCloss();
    std::shared_ptr<ZUWindow> initControl();

    uint32_t ucType = 0;
    // Follows the window: set once it has opened and cleared by wndCloss. It decides whether a
    // state builds the window or only changes the pictures.
    bool isOpen = false;

private:
    // Deed k (from 0) open for the state and the hero's purse; money counts only at the build.
    bool deedOpen(size_t k, bool withMoney) const;
    void image(ZUButton& button, size_t k, bool open) const;
    Screen m_screen{kGoodDeedWndTag};
};

}  // namespace

LAYER_MODULE(GoodDeed);

// With ucType 2 and 8 gold, k = 1 is open and k = 2 is not, whatever the gold. The VIP level plays
// no part in the picture; it is tested at the press.
bool GoodDeed::deedOpen(size_t k, bool withMoney) const {
    if (ucType < k + 1) return false;
    if (k == 0) return !withMoney || heroMoney() >= kDeeds[0].cost;
    return heroGold() >= kDeeds[k].cost;
}

void GoodDeed::image(ZUButton& button, size_t k, bool open) const {
    if (const std::string& path = RES(open ? kDeeds[k].openImage : kDeeds[k].closedImage); !path.empty())
        button.setBackgroundImage(path);
    // Touch is only ever switched off here. A deed drawn closed once stays untouchable until the
    // window is built again, even if a later state gives it the open picture.
    if (!open) button.setTouchForce(false);
}

void GoodDeed::load() {
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&GoodDeed::recvData>(), LuaData_USERINFO_GOODNESS);
}

// The wait indicator goes first, so that an empty or short reply can't leave it up. A short reply
// keeps the old ucType.
void GoodDeed::recvData() {
    CLOSE_WAIT();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    const uint32_t type = s->readByte();
    if (s->isShort()) return;
    // Has to be set before the window opens, because initControl picks the pictures from it.
    ucType = type;
    if (!isOpen) {
        // If the window can't be opened, isOpen stays false and the next state tries again.
        if (!m_screen.open<&GoodDeed::initControl, &GoodDeed::wndCloss>()) return;
        auto wnd = m_screen.window();
        wnd->setBackButtonVisibled(false);
        wnd->setFrameVisibled(false);
        wnd->setAutoCloseOnTouchSpace(true);
        isOpen = true;
        return;
    }
    for (size_t k = 0; k < 3; ++k)
        if (auto button = m_screen.at<ZUButton>(kDeedButtons[k])) image(*button, k, deedOpen(k, false));
}

// Without this reset a state arriving after the close would look for buttons in a window that is
// gone and never open a new one.
void GoodDeed::wndCloss() {
    ucType = 0;
    isOpen = false;
}

std::shared_ptr<ZUWindow> GoodDeed::initControl() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(kGoodDeedWndTag);
    wnd->setContentSize({SX(kWindow.width), SY(kWindow.height)});
    wnd->setAnchorPoint({0.5, 0});
    wnd->setPosition(WIN_CENTER().x, SY(60));
    const ZUSize size = wnd->getContentSize();
    if (const std::string& title = RES("img/new00294.pn"); !title.empty()) {
        wnd->setTitleWithImage(title);
        auto image = ZUImage::imageWithFile(title);
        image->setAnchorPoint({0.5, 1});
        image->setPosition(size.width / 2, size.height);
        wnd->addChild(image, 1, kTitleTag);
    }
    wnd->addChild(newPanel(kFrameTag, kWindow.width, kWindow.height, ZUDragNode::EnumFrameTypeLine), 0, kFrameTag);
    for (size_t k = 0; k < 3; ++k) {
        const Deed& d = kDeeds[k];
        // Centres the three columns at one, three and five sixths of the width, so each deed sits
        // in the middle of its third.
        const double x = SX(kWindow.width / 6 * static_cast<double>(2 * k + 1));
        if (const std::string& picture = RES(d.picture); !picture.empty()) {
            auto image = ZUImage::imageWithFile(picture);
            image->setAnchorPoint(ANCHOR_CENTER);
            image->setPosition(x, SY(115));
            wnd->addChild(image, 1, d.pictureTag);
        }
        auto reward = newLabel(L(d.rewardText), 12);
        reward->setAnchorPoint(ANCHOR_CENTER);
        reward->setPosition(x, SY(70));
        wnd->addChild(reward, 1, d.rewardTag);
        auto cost = newLabel(L(d.costText), 8);
        cost->setAnchorPoint(ANCHOR_CENTER);
        cost->setPosition(x, SY(55));
        wnd->addChild(cost, 1, d.costTag);
        auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        button->setContentSize({SX(90), SY(30)});
        button->setAnchorPoint(ANCHOR_CENTER);
        button->setPosition(x, SY(28));
        button->luaSetSelectorOnClicked([](int tag) { GoodDeed_sendData(tag); });
        // The build is the one place where the money counts: with less than 10000 the first deed
        // starts out closed.
        image(*button, k, deedOpen(k, true));
        wnd->addChild(button, 2, d.button);
    }
    return wnd;
}

// Without a tag, or with 10020, this asks for the state; a deed's button tag asks for the deed.
// The gates run in a fixed order, VIP level before purse, so a player short of both sees the VIP
// prompt. Each gate that fails shows its own prompt and sends nothing.
void GoodDeed_sendData(std::optional<int> tag) {
    if (!layerModule<GoodDeed>()) return;
    const int t = tag.value_or(kStateTag);
    const Deed* deed = deedOf(t);
    if (!deed && t != kStateTag) return;
    if (deed && deed->vip && heroVip() < static_cast<int>(deed->vip)) {
        luashowConfirmationWindowPoint(L(deed->vipText), std::nullopt, L("str20030"), WIN_NULL, ShowFastLittleVip5TipOK,
                                       ShowFastLittleVip5TipCancel, 1);
        return;
    }
    // Building the request sends nothing yet: a return at the purse gates below simply drops it.
    Request request(_MSG_USERINFO, deed ? USERINFO_GOODNESS_OK : USERINFO_GOODNESS);
    if (!request) return;
    if (deed == &kDeeds[0] && heroMoney() < deed->cost) {
        GuidePoint_shopBuyTip();
        return;
    }
    if (deed && deed != &kDeeds[0] && heroGold() < deed->cost) {
        GuidePoint_shoprechange();  // "str0439": yes opens the recharge entry
        return;
    }
    // The place in the table becomes the number on the wire: button 10006 is row 2 and goes out as
    // 3. The state request has no body after its sub-action.
    if (deed) request.u8(0).u32(static_cast<uint32_t>(deed - kDeeds) + 1);
    request.send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
}
