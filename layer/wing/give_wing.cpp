/*
 * Shows the popup that offers the wing item HoursGiveWing and lets a hero with a VIP level claim
 * it, while others are led to the payment window. The GiveWing functions are the way in from
 * outside: they look the module up, cope with its absence, and send the requests, which the
 * window's handlers use in turn. m_nTimeLeft is shared between both sides and works as a flag:
 * building the window sets it to 1 without a VIP level and to 0 with one, and a claim clears it.
 */
#include "layer/wing/give_wing.h"

#include "layer/wing/wing.h"

#include "host/game/lookface.h"
#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/role.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"

#include <string>

LAYER_MODULE_NAMED(GiveWingWindow, "GiveWing");

namespace {

constexpr int kWingAnimation = 50101;
constexpr int kNormalLook = 1, kGreyLook = 3;
constexpr int kCloseTag = 100, kTitleTag = 101, kFrameTag = 102;
// The same number as kTitleTag without a clash: the title hangs on the window itself and the claim
// button inside panel 2, where it is found as "2-101".
constexpr int kClaimTag = 101;

GiveWingWindow* module() { return layerModule<GiveWingWindow>(); }

}  // namespace

void GiveWingWindow::load() { LAYER_NAME_IN(GIFTINFO_24HOURS_GIVE_WRING, _MSG_GIFTINFO); }

NodePtr GiveWingWindow::OpenMainWnd() {
    // Sent on every call, also when the window already stands or cannot be built.
    GiveWing::SendCloseEffect();
    if (m_wnd.open<&GiveWingWindow::CreateMainWnd>()) return m_wnd.node();
    // The window standing already (none without a UI root).
    return uiFind(TagPath{kGiveWingTag});
}

NodePtr GiveWingWindow::CreateMainWnd() {
    auto window = FrameWindow::frameWnd();
    if (!window) return nullptr;
    window->setTag(kGiveWingTag);
    window->setContentSize({SX(300), SY(240)});
    window->setAnchorPoint(ANCHOR_CENTER);
    window->setPosition(WIN_CENTER());
    // The frame's own close button is hidden because the popup brings a smaller one, when its
    // pictures exist.
    window->setCloseBtnVisible(false);
    auto frame = newPanel(kFrameTag, 300, 240, ZUDragNode::EnumFrameTyperedwindowstip);
    window->addChild(frame, -1, kFrameTag);

    const std::string closeNormal = RES("kernal/close-normal.pn"), closeSelected = RES("kernal/close-selected.pn");
    const bool closable = !closeNormal.empty() && !closeSelected.empty();
    if (closable) {
        auto close = newCloseButton(kCloseTag, on<&GiveWingWindow::onCloseWnd>());
        close->setScale(0.7);
        close->setTouchRectScale(4);
        close->setAnchorPoint({1, 1});
        close->setPosition(SX(300), SY(240));
        window->addChild(close, 10, kCloseTag);
    }
    // Without the corner button the popup closes on a touch outside it, so it can always be closed.
    window->setOutSpaceClickClose(!closable);
    // The banner is added only when both pictures load, so neither an empty banner nor a loose
    // title can appear.
    if (auto top = NewImageNode("kernal/redTop.pn"))
        if (auto title = NewImageNode("img/new00703.pn")) {
            top->setAnchorPoint({0.5, 0.5});
            top->setPosition(SX(150), SY(240));
            title->setAnchorPoint(ANCHOR_CENTER);
            title->setPosition(top->getContentSize().width / 2, top->getContentSize().height / 2);
            top->addChild(title, 0, 1);
            window->addChild(top, 5, kTitleTag);
        }

    auto left = newPanel(1, 140, 220, ZUDragNode::EnumFrameTypeRound);
    left->setPosition(SX(8), SY(10));
    if (auto stand = NewImageNode("img/new00305.pn")) {
        stand->setAnchorPoint({0.5, 0});
        stand->setPosition(SX(70), SY(20));
        left->addChild(stand, 0, 1);
    }
    const Hero* hero = Hero::getSingleton();
    LookfaceParser* looks = LookfaceParser::getSingleton();
    if (hero && looks)
        if (auto figure = looks->getAnimationByLookfaceAndIndex(static_cast<int>(hero->getLookFace()), 0)) {
            figure->setPosition(SX(70), SY(40));
            // The wing is drawn as the figure's back animation. When it is missing, the hero is
            // still shown, just without it.
            if (auto wing = looks->getAnimationByIndex(kWingAnimation, kWingAnimation, 1))
                ZURole::setHeroBackAnimation(wing, figure);
            left->addChild(figure, 1, 2);
        }
    auto lines = newParsedNode("*6" + L("str20105") + "_*6" + L("str20106"), 9);
    lines->setPosition(SX(8), SY(200));
    left->addChild(lines, 2, 3);
    window->addChild(left, 0, 1);

    auto right = newPanel(2, 140, 220, ZUDragNode::EnumFrameTypeRound);
    right->setPosition(SX(152), SY(10));
    auto inner = newPanel(1, 130, 150, ZUDragNode::EnumFrameTypeRound);
    inner->setPosition(SX(5), SY(60));
    inner->addChild(newParsedNode(L("str21106"), 12), 0, 1);
    right->addChild(inner, 0, 1);
    const TableParser* tables = TableParser::getSingleton();
    // A missing table or row leaves gift null: the name falls back to a fixed text and the button
    // stays without an icon, but the popup still opens.
    const ItemInfoRecord* gift = tables ? tables->getItemInfoByKey(HoursGiveWing) : nullptr;
    auto name = newLabel(gift ? gift->name : L("str20021"), 12);
    name->setColor(color_green);
    name->setPosition(SX(10), SY(50));
    right->addChild(name, 0, 2);
    const std::string slot = RES("img/new00002.pn"), pressed = RES("img/new00003.pn");
    if (!slot.empty() && !pressed.empty()) {
        auto button = ZUButton::button();
        button->setContentSize({SX(50), SY(50)});
        button->setBackgroundImage(slot);
        button->setSelectedImage(pressed);
        if (gift)
            if (const std::string icon = RES("item/" + std::to_string(gift->icon) + ".jp"); !icon.empty())
                button->setTitleImage(icon);
        button->setPosition(SX(45), SY(100));
        button->luaSetSelectorOnClicked(on<&GiveWingWindow::onWingClick>());
        right->addChild(button, 0, 3);
    }
    // Decided once, while the window is built: this picks the look of the claim button, its
    // handler and the flag together. The grey button is not disabled, since its press leads to the
    // payment question.
    const bool vip = hero && hero->getVipLevel() > 0;
    m_nTimeLeft = vip ? 0 : 1;
    auto claim = ZUButton::button(vip ? kNormalLook : kGreyLook);
    claim->setContentSize({SX(70), SY(30)});
    claim->setTitle(L("str21200"));
    claim->setTitleFontSize(F(12));
    claim->setPosition(SX(35), SY(10));
    if (vip)
        claim->luaSetSelectorOnClicked(on<&GiveWingWindow::GetWing>());
    else
        claim->luaSetSelectorOnClicked(on<&GiveWingWindow::GetWingfalse>());
    right->addChild(claim, 0, kClaimTag);
    window->addChild(right, 0, 2);
    return window;
}

void GiveWingWindow::onCloseWnd() {
    m_wnd.close();
}

void GiveWingWindow::onWingClick() { showTip(HoursGiveWing); }

void GiveWingWindow::GetWing() {
    GiveWing::SendLoadData();
    // The button has to be looked up before the window closes. It is switched off right behind the
    // request, so that another press cannot send a second claim.
    if (auto claim = m_wnd.find<ZUButton>("2-101")) {
        claim->setIsTouchEnabled(false);
        claim->setButtonType(kGreyLook);
    }
    m_nTimeLeft = 0;
    onCloseWnd();
}

void GiveWingWindow::GetWingfalse() {
    // Only answer 1, yes, goes on to the payment window. The callback captures nothing of the
    // module or popup, so it does not matter whether they still exist when the answer comes.
    luashowConfirmationWindow(L("str21107"), WIN_YES_NO, [](int pressed) {
        if (pressed != 1) return;
        if (ZUPay* pay = ZUPay::getSingleton()) pay->ShowPlatformPayWnd();
    });
}

NodePtr GiveWing::OpenMainWnd() {
    GiveWingWindow* m = module();
    return m ? m->OpenMainWnd() : nullptr;
}

void GiveWing::SendCloseEffect() {
    Request(_MSG_USERINFO, USERINFO_PUSH_UNLOCK).u16(UNLOCK_TYPE_24HOURS_GIVE_WING).send(false);
}

void GiveWing::SendLoadData() { Request(_MSG_GIFTINFO, GIFTINFO_24HOURS_GIVE_WRING).send(false); }

// Takes no data from a stream: it clears the flag when the hero has a VIP level by now, and leaves
// an open window's button as it was built.
void GiveWing::ReadLoadData() {
    const Hero* hero = Hero::getSingleton();
    GiveWingWindow* m = module();
    if (m && hero && hero->getVipLevel() > 0) m->m_nTimeLeft = 0;
}

int GiveWing::timeLeft() {
    const GiveWingWindow* m = module();
    // 0 also stands for a module that is not loaded, so callers cannot tell that apart from a
    // cleared flag.
    return m ? m->m_nTimeLeft : 0;
}
