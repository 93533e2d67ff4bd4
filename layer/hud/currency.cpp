// The currency bar 5936 in the upper left corner: face, money and gold, stamina, prestige, the
// recharge button with the VIP badge, the players toggle; the hero's name title and level digits.
#include "host/game/lookface.h"
#include "host/kit/main_interface.h"
#include "host/kit/widgets.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/guide/guide.h"
#include "layer/hud/dispatcher.h"
#include "layer/hud/hud_actions.h"
#include "layer/hud/main_screen.h"
#include "layer/login/login.h"
#include "layer/shop/shop.h"

#include <string>

namespace {

// Children of the currency bar and of its panels.
constexpr int kBackgroundTag = 5;
constexpr int kMoneyPanelTag = 10;
// Tags need to differ only among the children of one parent. This 10 lies inside the money panel,
// which is itself child 10 of the bar.
constexpr int kMoneyIconTag = 10;
constexpr int kMoneyLabelTag = 8;
constexpr int kEmoneyIconTag = 11;
constexpr int kEmoneyLabelTag = 7;
constexpr int kStaminaPanelTag = 20;
constexpr int kStaminaLabelTag = 12;
constexpr int kStaminaFrameTag = 13;
constexpr int kStaminaIconTag = 14;
constexpr int kStaminaButtonTag = 15;
constexpr int kPrestigePanelTag = 6;
constexpr int kPrestigeImageTag = 20;
constexpr int kPrestigeDigitsTag = 16;
constexpr int kPrestigeButtonTag = 17;
constexpr int kFaceTag = 2;
constexpr int kRechargeTag = 1;
// This 12 is a child of the recharge button; the players button's 12 is a child of the bar, so
// they don't collide.
constexpr int kVipBadgeTag = 12;
constexpr int kPlayersButtonTag = 12;
constexpr int kPlayersIconTag = 18;
constexpr int kVipRingAnimation = 1024;
constexpr int kLevelHolderTag = 40;
constexpr int kNameTitleSlot = 1;
constexpr int kDeltopGuideLevel = 27;  // above it the guide pointer leaves the task button

constexpr const char* kPanelImage = "img/new00682.png";

// One row of the table that maps a profession to its face picture.
struct FaceImage {
    int profession;
    const char* image;
};
constexpr FaceImage kFaces[] = {
    {1, "img/new00627.png"}, {2, "img/new00630.png"}, {3, "img/new00629.png"},
    {4, "img/new00628.png"}, {5, "2.0/begin/new01013.png"},
};

// Returns null for a profession outside the table, such as 6; buildFace then adds neither face nor
// hero button.
const char* faceOf(int profession) {
    for (const FaceImage& f : kFaces)
        if (f.profession == profession) return f.image;
    return nullptr;
}

// Levels 0, 13 and 14 have images outside the sequence. The others count up from 608: level 3
// gives new00611, level 12 gives new00620.
std::string vipBadgeImage(int vip) {
    if (vip == 0) return "img/new00626.png";
    if (vip == 13) return "img/new00608.png";
    if (vip == 14) return "img/new00607.png";
    return "img/new00" + std::to_string(608 + vip) + ".png";
}

// Gives null when the picture can't be loaded, so callers that use the result directly test it
// first.
NodePtr image(const char* path, double scale = 1) {
    auto img = ZUImage::imageWithFile(path);
    if (img) img->setScale(scale);
    return img;
}

// A button without an image over `over` (its size), pressed to `onPress`.
std::shared_ptr<ZUButton> coverButton(const NodePtr& over, ClickHandler onPress) {
    // `over` must not be null. Its size is copied now, so a later change of the covered node's
    // size doesn't reach the button.
    auto b = ZUButton::button();
    b->setContentSize(over->getContentSize());
    b->luaSetSelectorOnClicked(std::move(onPress));
    return b;
}

void pressPrestige(int) {
    // Automatic walking stops before the screen opens; without a hero the screen is opened all the
    // same.
    if (Hero* hero = Hero::getSingleton()) hero->stopAutoMove();
    SHOW_WAIT();
    BattleStrengthen_show();
}

// The label tagged `tag` of parent with the text, made at the point in the font when it is not there.
void putLabel(const NodePtr& parent, int tag, const std::string& text, double font, ZUPoint position) {
    // Font and position matter only when the label is first made. Later calls replace just the
    // text, which lets the callers run on every refresh.
    if (!parent) return;
    if (auto label = find<ZULabel>(parent, tag)) {
        label->setString(text);
        return;
    }
    auto label = newLabel(text, font);
    label->setAnchorPoint({0, 0.5});
    label->setPosition(position);
    parent->addChild(label, 0, tag);
}

// Panel and icons are made once, while both amounts are written again on each call.
void buildMoney(const NodePtr& bar, const HeroInfo& info) {
    NodePtr panel = hud::childOrMake(bar, kMoneyPanelTag, [] { return image(kPanelImage); });
    if (!panel) return;
    hud::childOrMake(panel, kMoneyIconTag, [] { return image("img/2001001.png", 0.4); });
    hud::childOrMake(panel, kEmoneyIconTag, [] { return image("img/2001008.png", 0.4); });
    putLabel(panel, kMoneyLabelTag, MainInterface_amountText(info.dwMoney), 11, {SX(14), SY(8)});
    putLabel(panel, kEmoneyLabelTag, MainInterface_amountText(info.dwEMoney), 11, {SX(64), SY(8)});
}

void buildStamina(const NodePtr& bar, const Hero& hero) {
    NodePtr panel = hud::childOrMake(bar, kStaminaPanelTag, [] { return image(kPanelImage); }, 1);
    if (!panel) return;
    // The added stamina counts on top and the sum isn't capped: 180 plus 40 at VIP 0 reads
    // "220/200".
    const std::string text = std::to_string(hero.getTiredness() + hero.getTirednessAdd()) + "/" +
                             std::to_string(MainInterface_staminaMax(hero.getVipLevel()));
    // The label also marks the panel as complete. Frame, icon and purchase button are added only
    // on the pass that makes the label, so returning here keeps them from being added twice.
    if (auto label = find<ZULabel>(panel, kStaminaLabelTag)) {
        label->setString(text);
        return;
    }
    putLabel(panel, kStaminaLabelTag, text, 11, {SX(14), SY(8)});
    if (NodePtr frame = image("img/new00590.png")) panel->addChild(frame, 0, kStaminaFrameTag);
    if (NodePtr icon = image("img/2001005.png", 0.4)) panel->addChild(icon, 0, kStaminaIconTag);
    panel->addChild(coverButton(panel, onClickVipBuyPower), 0, kStaminaButtonTag);
}

void buildPrestige(const NodePtr& bar, const HeroInfo& info) {
    NodePtr panel = hud::childOrMake(bar, kPrestigePanelTag, [] { return image("img/new00683.png"); });
    if (!panel) return;
    hud::childOrMake(panel, kPrestigeImageTag, [] { return image("img/new00114.png"); });
    // The digits are a node drawn for one value, not a text that can be changed, so the old ones
    // are removed and new ones added. The image and the button around them stay.
    panel->removeChildByTag(kPrestigeDigitsTag);
    if (NodePtr digits = getImageNumber(info.nPrestige, "img/new00530.png", SX(12.2), SY(18), SX(8))) {
        digits->setPosition(SX(20), 0);
        panel->addChild(digits, 0, kPrestigeDigitsTag);
    }
    hud::childOrMake(panel, kPrestigeButtonTag, [&] { return coverButton(panel, pressPrestige); });
}

void buildFace(const NodePtr& bar, const Hero& hero) {
    // A face is never exchanged once it is there, even if the profession changes. When none could
    // be made, nothing is stored and the next refresh tries again.
    if (bar->getChildByTag(kFaceTag)) return;
    const char* path = faceOf(hero.getProfessionID());
    if (!path) return;
    NodePtr face = image(path);
    if (!face) return;
    // The bar's origin lies on the window's top edge, so a negative offset of one image height
    // brings the face down into view.
    face->setPosition(0, -face->getContentSize().height);
    // The cover button carries MAINBTN_HERO as its tag, which gives it a fixed path below the
    // face.
    face->addChild(coverButton(face, [](int) { onMainBtnClick(MAINBTN_HERO); }), 0, MAINBTN_HERO);
    bar->addChild(face, 0, kFaceTag);
}

void buildRecharge(const NodePtr& bar, const Hero& hero) {
    NodePtr recharge = hud::childOrMake(
        bar, kRechargeTag,
        [] {
            auto b = ZUButton::button();
            b->setBackgroundImage("img/img7078.png");
            b->luaSetSelectorOnClicked([](int tag) { onClickVipBase(tag); });
            return b;
        },
        1);
    const std::string badgeImage = vipBadgeImage(hero.getVipLevel());
    // On a refresh only the badge's image follows the VIP level. Leaving here also keeps a second
    // ring animation from being added to the badge.
    if (auto badge = find<ZUButton>(recharge, kVipBadgeTag)) {
        badge->setBackgroundImage(badgeImage);
        return;
    }
    auto badge = ZUButton::button();
    badge->setBackgroundImage(badgeImage);
    badge->setScale(0.5);
    badge->luaSetSelectorOnClicked([](int tag) { onClickVipBase(tag); });
    recharge->addChild(badge, 0, kVipBadgeTag);
    if (LookfaceParser* parser = LookfaceParser::getSingleton())
        if (auto ring = parser->getAnimationByIndex(kVipRingAnimation, kVipRingAnimation)) badge->addChild(ring);
}

// The button is a bare touch area of 30 by 30 layout units; the visible icon is its sibling on the
// bar, not its child.
void buildPlayersToggle(const NodePtr& bar) {
    hud::childOrMake(bar, kPlayersButtonTag, [] {
        auto b = ZUButton::button();
        b->setContentSize({SX(30), SY(30)});
        b->luaSetSelectorOnClicked(AccountController_ShowOrHide);
        return b;
    });
    hud::childOrMake(bar, kPlayersIconTag, [] { return image("img/new00542.png"); });
}

// A new label is made on every call, so a changed name or name colour shows after the next
// refresh.
void setNameTitle(Hero& hero) {
    const Hero::NameColor c = hero.getNameColor();
    auto label = newLabel(hero.getName(), 12);
    label->setColor({c.r, c.g, c.b, c.a});
    hero.getMapObject()->setTitle(label, kNameTitleSlot);
}

// The level sits in the experience bar, not in the currency bar. That bar is shown first if its
// node is missing, and if the holder still can't be found nothing is drawn.
void drawLevel(int level) {
    if (!getNodeByIdlistAndParent("5941-2")) showExperienceBar();
    NodePtr holder = getNodeByIdlistAndParent("5941-2-" + std::to_string(kLevelHolderTag));
    if (!holder) return;
    // The previous level's digits must go first, or the new ones would be drawn over them.
    holder->removeAllChildrenWithCleanup();
    NodePtr digits = getImageNumber(level, "img/new00074.png", SX(10), SY(12), SX(7));
    if (!digits) return;
    // One, two and three digits sit centred in the holder.
    const double drawn = SX(7) * getNumberCount(level);
    // Each digit takes SX(7), so a two-digit level is 2 * SX(7) wide; half of the width left over
    // goes before the first digit.
    digits->setPosition((holder->getContentSize().width - drawn) / 2, 0);
    holder->addChild(digits);
}

}  // namespace

// Amounts are cut, not rounded: 99999 stays in full, 123456 becomes 12 with str0285, 99999999
// becomes 9999 with str0285, and 100000000 becomes 1 with str0284. The larger unit must be tested
// before falling through to the smaller one.
std::string MainInterface_amountText(int64_t amount) {
    if (amount < 100000) return std::to_string(amount);
    if (amount >= 100000000) return std::to_string(amount / 100000000) + L("str0284");
    return std::to_string(amount / 10000) + L("str0285");
}

// Only the step from 0 to 1 raises the cap; higher VIP levels keep 250.
int MainInterface_staminaMax(int vipLevel) { return vipLevel >= 1 ? 250 : 200; }

// Serves both as first build and as refresh: the nodes that exist are kept and their values
// rewritten. Main interface, screen data and hero information are all needed; if one is missing it
// leaves before changing anything.
void showCurrencyInfo() {
    auto mi = getMainInterface();
    MainScreen* m = MainScreen::get();
    Hero* hero = Hero::getSingleton();
    const HeroInfo* info = hero ? hero->getHeroInfo() : nullptr;
    if (!mi || !m || !info) return;
    // The comparison is strict: at level 27 the pointer stays, at 28 it is taken away.
    if (info->ucLevel > kDeltopGuideLevel) GuidePoint_DeltopGuide();

    // The sweep-time holder belongs to the main interface, not the bar. It is attached before
    // MainInterface_AddCopySweepTime runs, and that call is made only when the holder is new.
    if (!mi->getChildByTag(hud::TAG_SWEEP)) {
        NodePtr holder = ZUNode::node();
        holder->setContentSize({SX(98), SY(24)});
        holder->setAnchorPoint({0.5, 0.5});
        holder->setPosition(m->windowWidth / 2, m->windowHeight - SY(100));
        mi->addChild(holder, 0, hud::TAG_SWEEP);
        MainInterface_AddCopySweepTime();
    }
    NodePtr bar = hud::childOrMake(
        mi, hud::TAG_CURRENCY,
        [&] {
            NodePtr n = ZUNode::node();
            n->setAnchorPoint({0, 1});
            n->setPosition(0, m->windowHeight);
            return n;
        },
        10);
    hud::childOrMake(bar, kBackgroundTag, [] {
        NodePtr bg = image("img/new00684.png");
        if (bg) bg->setScaleX(0.55);
        return bg;
    });
    buildMoney(bar, *info);
    buildStamina(bar, *hero);
    buildPrestige(bar, *info);
    buildFace(bar, *hero);
    // Name title and level digits live outside the bar, on the hero's map object and in the
    // experience bar, but are renewed with it from the same hero data.
    setNameTitle(*hero);
    drawLevel(info->ucLevel);
    buildRecharge(bar, *hero);
    buildPlayersToggle(bar);
}

// An open mall shows the gold too, so it is refreshed along with the bar.
void refreshCurrencyInfo() {
    showCurrencyInfo();
    allshop_refreshEmoneyShop();
}
