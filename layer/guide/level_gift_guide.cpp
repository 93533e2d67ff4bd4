/*
 * Puts up a full-screen guide frame and, once it is touched, leads the player either to the reward
 * button or into the general mall, where a screen-wide button buys the guide's gift. Both frames
 * go through showFrame, fed by a FrameLook with their texts, icon and touch handler. The
 * shop-money path runs from onClickBtn, which opens the mall, to
 * NewLevelGife_showVipShopGuidePoint, which needs that window open, and on to sendBuyTenGife. The
 * state kept between calls is m_purchaseWaiting, set by the send and cleared by a shop reply or by
 * the success call.
 */
#include "layer/guide/level_gift_guide.h"

#include "host/game/sound.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_nodes.h"
#include "layer/guide/guide_paths.h"
#include "layer/guide/guide_point.h"
#include "layer/guide/guide_windows.h"
#include "layer/shop/shop.h"

#include <memory>

LAYER_MODULE(NewLevelGife);

namespace {

namespace gw = guide_windows;

// The exported functions below return at once when this is null.
NewLevelGife* module() { return layerModule<NewLevelGife>(); }

constexpr const char* kLowArrowImage = "img/new00638.png";
// The arrow swings 5 units up and down: x stays at 118 while y runs between 130 and 135.
constexpr ZUPoint kMallPointerAt{118, 130}, kMallPointerTo{118, 135};  // design units
constexpr double kStrokeSeconds = 0.2;
constexpr uint8_t kFrameAlpha = 200;
constexpr const char* kFrameSound = "functionOpen.mp3";
constexpr const char* kBoughtText = "str3361";

// What differs between the two frames.
struct FrameLook {
    void (*endGuide)();
    const char* title;
    const char* text;
    const char* icon;
    void (*onTouch)(const NodeRef<ZUNode>& frame);
};

// Declared ahead of their bodies because the two FrameLook constants below store their addresses.
void onClickSureBtn(const NodeRef<ZUNode>& frame);
void onClickBtn(const NodeRef<ZUNode>& frame);

constexpr FrameLook kLevelGiftFrame{GLobalGuidePoint_Skill_Clear, "str3360", "str3359", "MainInterfaceImg/5070.png",
                                    onClickSureBtn};
constexpr FrameLook kShopMoneyFrame{GLobalGuidePoint_Strong_Clear, "str36528", "str36526",
                                    "MainInterfaceImg/5060.png", onClickBtn};

// The tags set here form the paths by which nodes are found, such as 8004-2-4-8 for the title, so
// changing one breaks those lookups. An image that cannot be found is left out and the button is
// still built.
std::shared_ptr<ZUDragNode> framePanel(const FrameLook& look, const ClickHandler& touch) {
    auto panel = newPanel(2, 300, 180, ZUDragNode::EnumFrameTypeLine);
    gw::addImage(*panel, "img/new00701.pn", 3, 60, 110);
    auto texts = newPanel(4, 180, 110, ZUDragNode::EnumFrameTypeTip3);
    texts->setPosition(SX(110), SY(50));
    panel->addChild(texts);
    auto title = newLabel(L(look.title), 14);
    title->setTag(8);
    title->setColor(color_orange);
    title->setAnchorPoint({0.5, 1});
    title->setPosition(SX(90), SY(104));
    texts->addChild(title);
    auto text = ZUTextBox::boxWithWidthHeight(SX(170), SY(80));
    text->setTag(9);
    text->setParserDelegate(TextParser::getSingleton());
    text->setScrollVertical(false);
    text->setText(L(look.text));
    text->setPosition(SX(5), SY(4));
    texts->addChild(text);
    auto iconPanel = newPanel(5, 70, 70, ZUDragNode::EnumFrameTypeTip3);
    iconPanel->setPosition(SX(25), SY(50));
    panel->addChild(iconPanel);
    auto icon = ZUButton::button();
    icon->setTag(6);
    icon->setContentSize({SX(60), SY(60)});
    if (auto image = getRealUIResourcePath("img/new00448.png")) icon->setTitleImage(image->getData());
    if (auto image = getRealUIResourcePath(look.icon)) icon->setBackgroundImage(image->getData());
    icon->setPosition(SX(5), SY(5));
    iconPanel->addChild(icon);
    auto confirm = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    confirm->setTag(7);
    confirm->setContentSize({SX(79), SY(29)});
    if (auto image = getRealUIResourcePath("img/new00024.png")) confirm->setTitleImage(image->getData());
    confirm->setIsTouchMoveClose(true);
    confirm->luaSetSelectorOnClicked(touch);
    confirm->setAnchorPoint({0.5, 0});
    confirm->setPosition(SX(150), SY(10));
    panel->addChild(confirm);
    return panel;
}

// Algorithm of both frames: the named guide ends, every window closes, the walk stops, and the
// frame comes up on its parent (when there is one) with the sound.
void showFrame(const FrameLook& look, ZUNode* parent) {
    // These steps run even when `parent` is null: the guide ends, the windows close and the hero
    // stops although no frame appears.
    look.endGuide();
    removeAllWindwoController();
    if (Hero* hero = Hero::getSingleton()) hero->stopAutoMove();
    if (parent) {
        const ZUSize screen = SCREEN_SIZE();
        auto frame = FrameWindow::frameWnd();
        frame->setTag(kGuideFrameTag);
        frame->setContentSize(screen);
        frame->setFrameVisibled(false);
        frame->setCloseBtnVisible(false);
        frame->setOutSpaceClickClose(false);
        frame->setAnchorPoint(ANCHOR_CENTER);
        frame->setPosition(parent->getContentSize().width / 2, parent->getContentSize().height / 2);
        // The touch removes its own frame: another 8004 (the function-unlock tip) may stand there too.
        NodeRef<ZUNode> self(std::static_pointer_cast<ZUNode>(frame));
        // The function pointer is copied out of `look`, and the frame is held as a NodeRef that
        // removeFrame tests before use.
        ClickHandler touch = [onTouch = look.onTouch, self](int) { onTouch(self); };
        auto panel = framePanel(look, touch);
        panel->setAnchorPoint(ANCHOR_CENTER);
        panel->setPosition(screen.width / 2, screen.height / 2 - SY(25));
        frame->addChild(panel);
        auto cover = ZUButton::button();
        cover->setTag(20);
        cover->setContentSize(screen);
        cover->setAnchorPoint(ANCHOR_CENTER);
        cover->setPosition(screen.width / 2, screen.height / 2);
        cover->setIsTouchMoveClose(true);
        cover->luaSetSelectorOnClicked(touch);
        frame->addChild(cover);  // after the panel: every touch reaches it
        frame->setBackgroundColor({0, 0, 0, kFrameAlpha});
        // Max_Int puts the frame above siblings with a lower z order.
        parent->addChild(frame, Max_Int);
    }
    // Outside the `if`, so the sound plays with or without a frame.
    playEffectMusic(kFrameSound);
}

void removeFrame(const NodeRef<ZUNode>& frame) {
    if (auto f = frame.get()) f->removeFromParentAndCleanup(true);
}

// The arrow of GuidePoint_createSetUpGuideNode, hung on `parent` as `tag` and swinging between
// two points of its own (design units).
void addLowArrow(ZUNode& parent, int tag, ZUPoint at, ZUPoint to) {
    // The holder is a throwaway parent: the shared builder hangs its pointer there, and this
    // function takes the pointer off, gives it its own swing and adds it to `parent` under a new
    // tag. When the builder leaves no pointer, `parent` stays unchanged.
    auto holder = ZUNode::node();
    GuidePoint_createSetUpGuideNode(holder);
    auto arrow = find<ActionNode>(holder, guide_path::kPointerTag);
    if (!arrow) return;
    arrow->removeFromParentAndCleanup(true);
    arrow->moveToRetuen(AUTO_POS(at.x, at.y), AUTO_POS(to.x, to.y), kStrokeSeconds);
    parent.addChild(arrow, 0, tag);
}

void onClickSureBtn(const NodeRef<ZUNode>& frame) {
    // Without a UI root the touch does nothing and the frame stays up.
    if (!runningUiRoot()) return;
    GuidePoint_DeltopGuide();
    // `frame` refers to the copy inside the handler of a button that sits in this very frame, so
    // nothing reads it after the removal.
    removeFrame(frame);
    if (Hero* hero = Hero::getSingleton()) hero->stopAutoMove();
    NodePtr reward = uiFind(guide_path::kRewardButton);
    // By now the frame is gone whatever happens here. The hasPointer test keeps a repeated guide
    // from stacking a second pointer on the button.
    if (!reward || guide_nodes::hasPointer(reward) || RES(kLowArrowImage).empty()) return;
    GuidePoint_createSetUpGuideNode(reward);  // the main screen takes it off when the button is pressed
}

// Unlike onClickSureBtn, this also needs the main screen; without it the frame stays and the mall
// is not opened.
void onClickBtn(const NodeRef<ZUNode>& frame) {
    if (!runningUiRoot() || !uiFind(guide_path::kMainScreen)) return;
    GuidePoint_DeltopGuide();
    removeFrame(frame);
    if (Hero* hero = Hero::getSingleton()) hero->stopAutoMove();
    VIPShop::SendCloseEffect();
    // Must come before the next call, which looks the mall window up and returns without adding
    // anything when it is not there.
    allshop_newLevelGife();
    NewLevelGife_showVipShopGuidePoint();
}

}  // namespace

void NewLevelGife::load() {
    // The handler looks the module up when a reply comes instead of capturing `this`, and skips
    // the reset when there is none.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand([] {
            if (auto* m = module()) m->m_purchaseWaiting = false;  // the shop has answered
            subActionNotHandled();                                 // what it answered is the shop's
        }, _MSG_VIPSHOP);
    if (Host* host = Host::current()) host->registerEntry("newLevelGifeOver", [] { ::newLevelGifeOver(); });
}

void newLevelGifeOver() {
    if (!module()) return;
    removeWindowCtrlByTag(kSpecialOfferShopTag);  // the special-offer mall's, which this module does not own
    GuidePoint* engine = GuidePoint::get();
    // The shop window is already closed at this point, so a hero without a fitting gift loses the
    // window and gets no guide. m_idtype is read only after GuidePoint_TellGifts has returned
    // true.
    if (!engine || !GuidePoint_TellGifts()) return;
    guide_point::startGuide(GUIDE_TYPE_Goods, GuidePoint_createGoods(engine->m_idtype));
}

void NewLevelGife_showLevelUpdata() {
    if (!module()) return;
    showFrame(kLevelGiftFrame, runningUiRoot());
}

void NewLevelGife_showShopMoneyGuideWnd() {
    if (!module()) return;
    // A missing main screen gives a null parent here, which showFrame accepts.
    showFrame(kShopMoneyFrame, uiFind(guide_path::kMainScreen).get());
}

void NewLevelGife_showVipShopGuidePoint() {
    if (!module()) return;
    auto mall = getCurentSceneWindow(kGeneralMallTag);
    // Without the arrow image the purchase button is not laid either, so the mall stays usable as
    // an ordinary window.
    if (!mall || RES(kLowArrowImage).empty()) return;
    // Pointer and button are tested separately by tag, so a repeated call adds just the one that
    // is absent.
    if (!mall->getChildByTag(kMallPointerTag)) addLowArrow(*mall, kMallPointerTag, kMallPointerAt, kMallPointerTo);
    if (mall->getChildByTag(kMallPurchaseButtonTag)) return;
    const ZUSize screen = SCREEN_SIZE();
    auto buy = ZUButton::button();
    buy->setContentSize(screen);
    buy->setTouchRectScale(1);  // its touch area is the whole screen
    buy->setAnchorPoint(ANCHOR_CENTER);
    // Sized to the screen but centred on the mall, so it also takes touches outside the mall's own
    // area.
    buy->setPosition(mall->getContentSize().width / 2, mall->getContentSize().height / 2);
    buy->luaSetSelectorOnClicked(on<&NewLevelGife::sendBuyTenGife>());
    mall->addChild(buy, Max_Int, kMallPurchaseButtonTag);  // above the mall's pages
}

void NewLevelGife::sendBuyTenGife() {
    if (m_purchaseWaiting) return;  // one purchase until the shop answers
    Request buy(_MSG_VIPSHOP, VIPSHOPACT_BUY);
    // Returning before the flag is set matters: a request that could not be made gets no answer,
    // and a raised flag would then block later touches.
    if (!buy) return;
    buy.u32(kGuideGiftItemType).u8(VIPSHOP_LIMIT_LEV).u32(kGuideGiftLevel).u8(kGuideGiftDayType).send(true);
    m_purchaseWaiting = true;
}

// Clears the wait itself, so it does not depend on the reply handler in load having run. The
// message comes before the mall lookup and therefore appears even when the player has closed the
// mall; the level offers are asked again only while it is open.
void NewLevelGife_showVipShopGuidePointSucceed() {
    auto* m = module();
    if (!m) return;
    m->m_purchaseWaiting = false;
    showMessage(L(kBoughtText));
    auto mall = getCurentSceneWindow(kGeneralMallTag);
    if (!mall) return;
    mall->removeChildByTag(kMallPointerTag);
    // With the button gone, touches reach the mall's pages again and cannot buy a second time.
    mall->removeChildByTag(kMallPurchaseButtonTag);
    allshop_newLevelGife_Succeed();
}
