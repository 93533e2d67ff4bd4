// The auto-fight panel 26569: after the server's auto-battle guide code, the next instance battle
// opens under a dimmed full-screen panel; a tap anywhere sends an icon flying to the battle view's
// auto-fight corner in 0.8 s, and then the battle starts.
#include "host/game/battle_manager.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/guide/battle_guides.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_paths.h"
#include "layer/guide/guide_point.h"
#include "layer/guide/guide_runners.h"

namespace gp = guide_path;

namespace {

constexpr int kDimTag = 10, kPanelTag = 2, kPictureTag = 3, kTipBoxTag = 4, kButtonBoxTag = 5;
constexpr int kIconButtonTag = 6, kPointedButtonTag = 7, kTitleTag = 8, kTextTag = 9;
constexpr int kCoverTag = 1, kCoverZ = 1000;  // the covering button, above everything
constexpr const char* kIconImage = "blood/new00724.png";
constexpr double kFlightSeconds = 0.8;

// Adds a button showing the image that takes no touches (only the covering button reacts).
NodePtr addShowButton(const NodePtr& parent, int tag, const char* image, ZUPoint at) {
    auto button = ZUButton::button();
    button->setBackgroundImage(RES(image));
    button->setIsTouchEnabled(false);
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(at);
    parent->addChild(button, 0, tag);
    return button;
}

// A framed box of the panel (design size), not draggable.
std::shared_ptr<ZUDragNode> framedBox(int frame, double w, double h) {
    auto box = ZUDragNode::node();
    box->setFrameType(frame);
    box->setDragEnabled(false);
    box->setContentSize(AUTO_SIZE(w, h));
    return box;
}

void buildPanel(const NodePtr& dim) {
    const ZUSize screen = dim->getContentSize();
    auto panel = framedBox(ZUDragNode::EnumFrameTypeLine, 360, 200);
    panel->setAnchorPoint(ANCHOR_CENTER);
    panel->setPosition(screen.width / 2, screen.height / 2);
    if (const std::string picture = RES("img/new00701.pn"); !picture.empty())
        if (auto image = ZUImage::imageWithFile(picture)) {
            image->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            image->setPosition(AUTO_POS(10, 40));
            panel->addChild(image, 0, kPictureTag);
        }
    auto tip = framedBox(ZUDragNode::EnumFrameTypeTip3, 200, 120);
    tip->setPosition(AUTO_POS(150, 70));
    auto title = ZULabel::labelWithStringFont(L("str9321"), DEFAULT_FONT_NAME(), F(15));
    title->setColor(getColorOrange());
    title->setPosition(AUTO_POS(10, 100));
    tip->addChild(title, 0, kTitleTag);
    auto text = ZUTextBox::boxWithWidthHeight(SX(180), SY(80));
    text->setParserDelegate(TextParser::getSingleton());  // "str9320" is marked up
    text->setScrollVertical(false);
    text->setText(L("str9320"));
    text->setPosition(AUTO_POS(10, 10));
    tip->addChild(text, 0, kTextTag);
    panel->addChild(tip, 0, kTipBoxTag);
    auto buttons = framedBox(ZUDragNode::EnumFrameTypeTip3, 200, 50);
    buttons->setPosition(AUTO_POS(150, 10));
    addShowButton(buttons, kIconButtonTag, kIconImage, AUTO_POS(30, 25));
    panel->addChild(buttons, 0, kButtonBoxTag);
    NodePtr pointed = addShowButton(panel, kPointedButtonTag, "img/new00024.png", AUTO_POS(60, 25));
    GuidePoint_createRightGuideNode(pointed);
    dim->addChild(panel, 0, kPanelTag);
}

// The covering button's tap.
void autoFightFlight() {
    NodePtr battle = guide_runners::battleNode();
    if (!battle) return;
    battle->removeChildByTag(gp::kAutoFightPanelTag);
    if (battle->getChildByTag(gp::kAutoFightIconTag)) return;  // already flying: its landing starts the battle
    const ZUPoint to{SX(163), WIN_SIZE().height - SY(44)};
    // Without the icon's image there is no flight; the battle starts at once all the same.
    if (!battle_guides::flyIcon(battle, gp::kAutoFightIconTag, kIconImage, AUTO_POS(320, 200), to, kFlightSeconds,
                                battle_guides::startBattle))
        battle_guides::startBattle();
}

}  // namespace

bool GuidePoint_getAutoFightGuide() { return battle_guides::markSet(&GuidePoint::m_autoFightGuide); }

int GuidePoint_autoFightGuide() {
    if (!battle_guides::takeMark(&GuidePoint::m_autoFightGuide)) return 0;
    NodePtr battle = guide_runners::battleNode();
    // No battle view to hold: the caller starts the battle itself.
    if (!battle) return 0;
    if (auto manager = std::dynamic_pointer_cast<NewBattleManager>(battle)) manager->setGoStatus(true);
    NodePtr wnd = battle->getChildByTag(gp::kAutoFightPanelTag);
    if (!wnd) {
        auto made = ZUWindow::window();
        made->setBackButtonVisibled(false);
        made->setCloseButtonVisibled(false);
        made->setFrameVisibled(false);
        made->setAutoCloseOnTouchSpace(false);
        made->setContentSize(WIN_SIZE());
        made->setAnchorPoint(ANCHOR_CENTER);
        const ZUSize size = battle->getContentSize();
        made->setPosition(size.width / 2, size.height / 2);
        battle->addChild(made, 0, gp::kAutoFightPanelTag);
        wnd = made;
    }
    // The covering button is what starts the battle: a panel found without one gets it too.
    if (!wnd->getChildByTag(kCoverTag)) {
        auto cover = ZUButton::button();
        cover->setContentSize(wnd->getContentSize());
        cover->luaSetSelectorOnClicked([](int) { autoFightFlight(); });
        wnd->addChild(cover, kCoverZ, kCoverTag);
    }
    NodePtr dim = wnd->getChildByTag(kDimTag);
    if (!dim) {
        dim = ZUNode::node();
        dim->setContentSize(WIN_SIZE());
        dim->setBackgroundColor({0, 0, 0, 220});
        wnd->addChild(dim, 0, kDimTag);
    }
    if (!dim->getChildByTag(kPanelTag)) buildPanel(dim);
    return 1;
}
