// The smelting page, page 1 of window 4461: energy and its orb, the silver smelting with its bar
// and countdown, the speed-up, the ingot smelting, the fire-crystal hint, and the animations that
// follow the smelting replies.
#include "layer/eliteweapon/shadow_flare.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/sys/scheduler.h"
#include "host/kit/action_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/fategrid/fategrid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/forms.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// Labels of the smelting page (layouts.h lists its paths).
constexpr TagPath kOrbPercent{"1-6-9"};
constexpr TagPath kIngotSmeltingsCaption{"1-14"};
constexpr TagPath kIngotPrice{"1-19"};
constexpr TagPath kHeroIngots{"1-24"};
constexpr TagPath kMeteorIron{"1-26"};

// These tags are shared by the code that makes a node and the code that looks it up to reuse or
// remove it, so they must stay distinct among the children of one parent.
constexpr int kFinishedTag = 519, kTimesTag = 520, kStateTag = 550, kCountTag = 551;
constexpr int kCountDownTag = 606;
constexpr int kFlyTagBase = 400;
constexpr int kSealTag = 777;
constexpr int kFirstSilverFire = 701, kFirstIngotFire = 706;
// Five fires at 200 each make 1000, the energy of one silver smelting, so all five burn exactly
// when one can be started.
constexpr uint32_t kEnergyPerFire = 200;
constexpr double kOrbSize = 35;
constexpr double kBarWidth = 106, kBarHeight = 16;
constexpr const char* kOrbFill = "2.8/bagua/new28003.png";
constexpr const char* kBarFill = "2.0/battle/new00956.png";
constexpr const char* kIronImage = "2.8/bagua/new28008.png";
// These and the fire points are design coordinates. They pass through design() once, when a node
// is placed or moved, and must not be converted beforehand.
constexpr ZUPoint kSilverFurnace{109, 129}, kIngotFurnace{360, 160};
constexpr ZUPoint kIronCounter{190, 270};

// The furnace fires 701 to 710: five over the silver furnace, five over the ingot furnace.
constexpr std::array<ZUPoint, 10> kFirePoints = {{{78, 250}, {142, 250}, {48, 220}, {172, 220}, {110, 180},
                                                  {330, 250}, {391, 250}, {300, 220}, {421, 220}, {362, 180}}};

// VIP bands of the fire-crystal hint: from this VIP level, the key, the band figure and the row of
// the band table {5, 8, 2}, {7, 2, 4}, {9, 1, 6}, {11, 40, 8}, {13, 30, 10} it shows.
struct VipBand {
    int fromVip;
    const char* key;
    int figure;
    std::array<int, 3> row;
};
// Searched from the top and the first match wins, so the levels must go down. Below the top band,
// the row shown is the one of the next band up, and the last entry accepts every level.
constexpr std::array<VipBand, 6> kVipBands = {{{13, "strtul00044", 10, {13, 30, 10}},
                                               {11, "strtul00044", 8, {13, 30, 10}},
                                               {9, "strtul00044", 6, {11, 40, 8}},
                                               {7, "strtul00046", 4, {9, 1, 6}},
                                               {5, "strtul00046", 2, {7, 2, 4}},
                                               {INT32_MIN, "strtul00046", 0, {5, 8, 2}}}};

ZUPoint design(ZUPoint p) { return AUTO_POS(p.x, p.y); }

// Active: nine-slice with an orange title; grey: a white title and a press that does nothing.
void setButtonLook(const NodePtr& n, bool active, const std::string& title, ClickHandler onPress = {}) {
    // A node that does not cast to a button is left as it is. Otherwise type, title, colour and
    // press handler are all set anew, so no handler of an earlier state stays behind.
    auto b = ZUTypeCast::castNodeToButton(n);
    if (!b) return;
    b->setButtonType(active ? ZUButton::EnumBtnType9Atlas : ZUButton::EnumBtnTypeAsh);
    b->setTitle(title);
    b->setTitleFontSize(F(12));
    b->setTitleColor(active ? color_orange : color_white);
    if (active)
        b->luaSetSelectorOnClicked(std::move(onPress));
    else
        b->luaSetSelectorOnClicked([](int) {});  // a grey button's press does nothing
}

// Starting a smelting and collecting a finished one are the same request, so both looks of the
// silver button share this handler.
ClickHandler sendsSilverSmelt() {
    return [](int) { ShadowFlare::sendMoneySmeltMsg(); };
}

void addGlow(const NodePtr& button) {
    // One glow per button: calling this again on a glowing button changes nothing. ParticleNode
    // gives null when its file is missing, and the button then stays plain.
    if (!button || button->getChildByTag(kGlowTag)) return;
    if (NodePtr glow = ShadowFlare::ParticleNode(button, kGlowFile, 1, 1)) {
        glow->setAnchorPoint(ANCHOR_CENTER);
        glow->setPosition(0, 0);
        button->addChild(glow, 0, kGlowTag);
    }
}

// A label on a parent, made once and then reused.
std::shared_ptr<ZULabel> labelOn(const NodePtr& parent, int tag, double size, ZUPoint anchor, ZUPoint point) {
    if (!parent) return nullptr;
    // On reuse the size, anchor and point passed in are ignored; only the call that makes the
    // label places it.
    if (auto l = find<ZULabel>(parent, tag)) return l;
    auto l = newLabel("", size);
    l->setAnchorPoint(anchor);
    l->setPosition(design(point));
    parent->addChild(l, 5, tag);
    return l;
}

void addFinishedCaption(const NodePtr& page) {
    // Both a redraw and the end of the countdown can come here, so the old caption goes first and
    // only one is ever on the page.
    page->removeChildByTag(kFinishedTag);
    auto caption = newLabel(L("strtul00053"), 10);
    caption->setColor(getColorGreen());
    caption->setAnchorPoint(ANCHOR_CENTER);
    caption->setPosition(design({110, 85}));
    page->addChild(caption, 5, kFinishedTag);
}

// A furnace fire (animation 1068) on a node; none when the node has one with this tag already.
void newBagua(const NodePtr& node, int tag) {
    if (!node || node->getChildByTag(tag)) return;
    auto fire = ANIMATION(1068, 1068);
    if (!fire) return;
    fire->setFPS(5);
    fire->setAnchorPoint(ANCHOR_CENTER);
    // Only tags 701 to 710 have a place in the table. A flying fire gets a tag from 1 to 5 and
    // stays at its origin, because the moving node around it carries the position.
    if (tag >= kFirstSilverFire && tag < kFirstSilverFire + 10)
        fire->setPosition(design(kFirePoints[static_cast<size_t>(tag - kFirstSilverFire)]));
    node->addChild(fire, 3, tag);
}

// The furnace seal (animation 1081); null when the pack lacks it.
NodePtr newBaguaYin() {
    auto seal = ANIMATION(1081, 1081);
    if (!seal) return nullptr;
    seal->setFPS(20);
    seal->setAnchorPoint(ANCHOR_CENTER);
    seal->setTag(kSealTag);
    return seal;
}

// The meteor-iron gain badge; null without a gain or its picture.
NodePtr addCoahuiliteNode(const std::optional<int64_t>& gain) {
    if (!gain) return nullptr;
    auto icon = ZUImage::imageWithFile(kIronImage);
    if (!icon) return nullptr;
    icon->setAnchorPoint(ANCHOR_CENTER);
    auto label = newLabel("+ " + std::to_string(*gain), 10);
    label->setColor(getColorGreen());
    label->setAnchorPoint({0, 0.5});
    label->setPosition(icon->getContentSize().width + SX(5), icon->getContentSize().height / 2);
    icon->addChild(label);
    return icon;
}

// A moving node on the page holding `content`, from `from` to `to` over `seconds`, calling `onEnd`
// on arrival and leaving the page then.
std::shared_ptr<ActionNode> fly(const NodePtr& page, const NodePtr& content, ZUPoint from, ZUPoint to, double seconds,
                                std::function<void()> onEnd, int tag = 0) {
    auto node = ActionNode::newActionNode();
    node->setPosition(design(from));
    // Without content the empty node still makes its move, so onEnd runs and the steps that wait
    // for it follow even when a picture or animation is missing.
    if (content) node->addChild(content);
    node->setAutoRemove(true);
    if (onEnd) node->luaSetSelectorOnMoveEnd(std::move(onEnd));
    page->addChild(node, 20, tag);
    node->moveTo(design(to), seconds);
    return node;
}

}  // namespace

// The first band whose level the hero reaches supplies the text. At VIP 10 the bands from 13 and
// 11 fail and the one from 9 matches: key strtul00044, figure 6 and row 11, 40, 8. Without a hero
// the level counts as 0, and without smelting info the crystals count as 0.
std::string ShadowFlare::fireCrystalHint() const {
    const Hero* hero = Hero::getSingleton();
    const int vip = hero ? hero->getVipLevel() : 0;
    for (const VipBand& band : kVipBands)
        if (vip >= band.fromVip)
            return formatTextKey(band.key, static_cast<int64_t>(m_nNearCrysta.value_or(0)), int64_t{band.figure},
                                 int64_t{band.row[0]}, int64_t{band.row[1]}, int64_t{band.row[2]});
    return {};
}

// Sets up the parts that stay fixed while the page stands: the ten fires, the ingot button, the
// price and the press on the orb. The refresh comes last because it hides those silver fires the
// energy does not cover, and they must exist by then.
void ShadowFlare::setDataToSmeltinfoWnd() {
    NodePtr page = pageNode(1);
    if (!page) return;
    for (int tag = kFirstSilverFire; tag < kFirstSilverFire + 10; ++tag) newBagua(page, tag);
    setButtonLook(at<ZUButton>(page, kIngotButton), true, L("strtul00022"), on<&ShadowFlare::onCilckEmoneyBtn>());
    // The pictures are left out when they do not resolve.
    if (NodePtr n = find(page, "1-21")) {
        n->setScale(0.5);
        n->setIsVisible(false);
    }
    if (NodePtr n = find(page, "1-23")) {
        n->setScale(0.5);
        n->setPosition(design({60, 270}));
    }
    if (NodePtr n = find(page, "1-25")) {
        n->setScale(0.9);
        n->setPosition(design({190, 270}));
    }
    if (NodePtr n = find(page, "1-18")) n->setScale(0.5);
    setLabel(page, kIngotPrice, std::to_string(kIngotSmeltPrice));
    if (auto orb = find<ZUButton>(page, "1-6-7")) {  // tagged only when its picture resolves
        orb->luaSetSelectorOnClicked(on<&ShadowFlare::openBag>());
        orb->setTouchRectScale(2.0, 2.0);
    }
    refreshSmeltinfoWnd();
}

// Redraws the page from the held state alone, so it can run after any change and any number of
// times. m_dwnFlag is 0 when idle, 1 while a smelting runs and 2 when it waits to be collected; a
// value not yet received leaves its part of the page undrawn or blank.
void ShadowFlare::refreshSmeltinfoWnd() {
    NodePtr page = pageNode(1);
    if (!page) return;
    const Hero* hero = Hero::getSingleton();
    page->removeChildByTag(kFinishedTag);
    if (m_dwnFlag == 2u) addFinishedCaption(page);

    if (auto n = at<ZULabel>(page, "1-22")) {
        setLabel(n, std::to_string(hero ? hero->getMoney() : 0));
        n->setIsVisible(false);
    }
    if (auto n = at<ZULabel>(page, "1-24")) {
        setLabel(n, std::to_string(hero ? hero->getEmoney() : 0));
        n->setPosition(design({75, 270}));
    }
    if (auto n = at<ZULabel>(page, "1-26"); n && m_ShadowFlareData) {
        setLabel(n, std::to_string(m_ShadowFlareData->dwCoahuilite));
        n->setPosition(design({205, 270}));
    }
    if (m_nNearCrysta)
        if (auto hint = at<ZUTextBox>(page, "1-13")) {
            // The parser is set before the text, so that the text is already read with it.
            hint->setParserDelegate(TextParser::getSingleton());
            hint->setText(fireCrystalHint());
        }

    const std::string orbFill = RES(kOrbFill);
    if (m_dwEnergy && !orbFill.empty()) {
        const uint32_t e = *m_dwEnergy;
        if (auto fill = find<ZUImage>(page, "1-6-7-8")) {
            fill->setImage(orbFill);
            // Below one smelting the fill is cut to a share of its height. With 250 energy f is
            // 0.25, so the rectangle starts at floor(0.75 x 35) = 26 and is floor(8.75) = 8 high.
            // From 1000 on the whole picture shows.
            if (e < kSmeltEnergy) {
                const double f = static_cast<double>(e) / kSmeltEnergy;
                fill->setRealRect({{0, SY(std::floor((1 - f) * kOrbSize))}, {SX(kOrbSize), SY(std::floor(f * kOrbSize))}});
            } else {
                fill->setRealRect({{0, 0}, {SX(kOrbSize), SY(kOrbSize)}});
            }
        }
        // 1000 energy is 100%, so dividing by ten gives the percentage. It is not capped: 1500
        // reads 150% although the orb is already full.
        setLabel(page, kOrbPercent, std::to_string(e / 10) + "%");
    }
    // Fire i burns from 200 x i energy, so 650 lights the first three. While the energy is unknown
    // all five stay dark.
    for (uint32_t i = 1; i <= 5; ++i)
        if (NodePtr fire = find(page, kFirstSilverFire - 1 + static_cast<int>(i)))  // none without its animation
            fire->setIsVisible(m_dwEnergy && *m_dwEnergy >= kEnergyPerFire * i);

    // The bar and its countdown; the time left is counted from the deadline on the clock.
    bool collect = m_dwnFlag == 2u;
    auto bar = find(page, kSmeltBar);
    if (bar && m_dwEnergy && m_dwnFlag && m_dwDownTime) {
        // Every redraw makes a new countdown, so the old one must go first or two would run on the
        // same bar.
        bar->removeChildByTag(kCountDownTag);
        auto fill = find<ZUImage>(page, "1-16-17");
        const std::string barFill = RES(kBarFill);
        auto setFill = [&](double width) {
            if (fill && !barFill.empty()) {
                fill->setImage(barFill);
                fill->setRealRect({{0, 0}, {SX(width), SY(kBarHeight)}});
            }
        };
        const uint32_t state = *m_dwnFlag;
        bar->setIsVisible(state != 0);
        if (state == 2) {
            setFill(kBarWidth);
        } else if (state == 1) {
            Host* host = Host::current();
            int64_t left = *m_dwDownTime;
            // The value from the reply ages, so the time left is taken from the deadline when
            // there is one. Rounding up keeps a started second: 3599.2 s left counts as 3600, and
            // zero is reached only when the deadline has really come.
            if (m_downDeadline && host) left = static_cast<int64_t>(std::ceil(*m_downDeadline - host->scheduler().now()));
            if (left <= 0) {
                setFill(kBarWidth);
                // Only this local flag changes; m_dwnFlag stays 1 until a reply changes it. That
                // is why the collect look is applied separately at the end.
                collect = true;
            } else if (left <= kSmeltSpan) {
                // The bar grows as time runs out. With 5400 s left, 1800 of 7200 have passed, a
                // quarter of the 106 units, so the width is floor(26.5) = 26.
                setFill(std::floor(static_cast<double>(kSmeltSpan - left) / kSmeltSpan * kBarWidth));
                auto countDown = newCountDownNode(std::nullopt, DisplayTimeType_Hour_Minute_Second);
                if (countDown) {
                    countDown->setAnchorPoint(ANCHOR_CENTER);
                    countDown->setPosition(bar->getContentSize().width / 2, bar->getContentSize().height / 2);
                    countDown->luasetSelectorOnClose(on<&ShadowFlare::timeEnd>());
                    bar->addChild(countDown, 1, kCountDownTag);
                    // The time is set last, once the countdown is on the bar and its close handler
                    // is in place.
                    countDown->setTime(static_cast<int>(left));
                }
            } else {
                // More than 7200 s left is beyond the span of the bar, so it stays empty and no
                // countdown is shown.
                setFill(0);
            }
        }
    }

    if (m_nSupCostEmoneyTimes) setLabel(page, kIngotSmeltingsCaption, L("strtul00043"));
    NodePtr root = at(page, 1);
    if (m_nSupCostEmoneyTimes)
        if (auto times = labelOn(root, kTimesTag, 10, {0, 0.5}, {395, 35})) {
            times->setString(std::to_string(*m_nSupCostEmoneyTimes));
            times->setColor(getColorGreen());
        }
    // A state not yet received is not idle: comparing an empty optional with 0 gives false, so
    // both labels below stay blank until the smelting info has arrived.
    const bool idle = m_dwnFlag == 0u;
    const bool enough = m_dwEnergy && *m_dwEnergy >= kSmeltEnergy;
    if (auto caption = labelOn(root, kStateTag, 12, ANCHOR_CENTER, {110, 85})) {
        if (idle && m_dwEnergy) {
            caption->setString(L(enough ? "strtul00035" : "strtul00047"));
            caption->setColor(enough ? getColorWhite() : getColorRed());
        } else {
            caption->setString("  ");  // a blank
        }
    }
    if (auto count = labelOn(root, kCountTag, 12, {0, 0.5}, {155, 85})) {
        if (idle && enough) {
            // Whole smeltings the energy pays for: 2300 gives 2, and the remaining 300 is not
            // counted. Below 1000 the count is blank and the caption beside it turns red.
            count->setString(std::to_string(*m_dwEnergy / kSmeltEnergy));
            count->setColor(getColorGreen());
        } else {
            count->setString("  ");  // a blank
        }
    }

    drawSilverButton(page);
    // Must follow drawSilverButton, which for state 1 greys the silver button and shows the
    // speed-up. When the time has already run out, this replaces that look with the collect look.
    if (collect && m_dwnFlag == 1u) showCollectLook(page);
}

void ShadowFlare::drawSilverButton(const NodePtr& page) {
    NodePtr silver = at<ZUButton>(page, kSilverButton);
    auto speedUp = at<ZUButton>(page, kSpeedUpButton);
    // Both buttons, the energy and the state are needed together; if one is missing, neither
    // button is touched.
    if (!silver || !speedUp || !m_dwEnergy || !m_dwnFlag) return;
    speedUp->setScale(0.7);
    speedUp->setTitleImage("");
    speedUp->setTitle(L("str21083"));
    speedUp->setTitleFontSize(F(15));
    speedUp->setTitleColor(color_orange);
    // The glow goes in every state and only state 2 puts it back, so a button that turns idle or
    // grey does not keep glowing.
    silver->removeChildByTag(kGlowTag);
    const uint32_t state = *m_dwnFlag;
    speedUp->setIsVisible(state == 1);
    if (state == 1) {
        speedUp->luaSetSelectorOnClicked([](int) { ShadowFlare::sendJiasuSmeltinfoMsg(); });
        setButtonLook(silver, false, L("strtul00068"));
    } else if (state == 2) {
        setButtonLook(silver, true, L("strtul00048"), sendsSilverSmelt());
        addGlow(silver);
    } else {
        // When idle the button is live only from 1000 energy on. Below that it keeps its title but
        // is grey, and a press sends nothing.
        setButtonLook(silver, *m_dwEnergy >= kSmeltEnergy, L("strtul00021"), sendsSilverSmelt());
    }
}

// The look of a smelting whose countdown has run out: collect it with the silver button.
void ShadowFlare::showCollectLook(const NodePtr& page) {
    if (NodePtr speedUp = at<ZUButton>(page, kSpeedUpButton)) speedUp->setIsVisible(false);
    if (NodePtr silver = at<ZUButton>(page, kSilverButton)) {
        silver->removeChildByTag(kGlowTag);
        addGlow(silver);
        setButtonLook(silver, true, L("strtul00048"), sendsSilverSmelt());
    }
    addFinishedCaption(page);
}

// Runs when the countdown closes. It changes the look only and sends nothing; the iron is asked
// for when the player presses the silver button. A redraw after this point gets the same look from
// the deadline.
void ShadowFlare::timeEnd() {
    NodePtr page = pageNode(1);
    if (!page) return;
    if (NodePtr bar = find(page, kSmeltBar)) bar->removeChildByTag(kCountDownTag);
    showCollectLook(page);
}

// Updates what iron and ingots change on both pages: the cost row, the fourth activation
// condition, the weapon button's glow and the counters. It leaves the smelting bar and the silver
// button alone, so it can run during a smelting without restarting the countdown.
void ShadowFlare::refreshEmoneyData() {
    NodePtr page0 = pageNode(0), page1 = pageNode(1);
    if (!page0 || !page1) return;
    const Hero* hero = Hero::getSingleton();
    if (m_ShadowFlareData) {
        const stShadowFlareData& r = *m_ShadowFlareData;
        if (auto costs = at<ZUListBox>(page0, kCostList))
            if (NodePtr row = find(costs, 0))
                if (auto l = at<ZULabel>(row, 3)) {
                    l->setString(std::to_string(r.dwCoahuilite) + "/" + std::to_string(r.dwCostCoahuilite));
                    l->setColor(r.dwCoahuilite >= r.dwCostCoahuilite ? getColorGreen() : getColorRed());
                }
        if (auto conditions = at<ZUListBox>(page0, kConditionList))
            if (NodePtr row = find(conditions, 3))  // the rows stand while the weapon is not active
                if (auto l = at<ZULabel>(row, 3)) {
                    l->setString(getItemText(4));
                    auto state = at<ZULabel>(row, 4);
                    if (r.dwCoahuilite >= WINGFANTASYTYPE_NUM && state) {
                        l->setColor(getColorGreen());
                        state->setString(L("strtul00052"));
                        state->setColor(getColorGreen());
                    }
                }
        // All four conditions are met at 15. A flag of 7 lacks only the bit worth 8, and 100 iron
        // in hand stands in for it: flag 7 with 120 iron is ready, with 90 it is not. The glow
        // also needs level 0, a weapon not yet activated.
        const bool ready = r.nActivateFlag == 15 || (r.nActivateFlag == 7 && r.dwCoahuilite >= WINGFANTASYTYPE_NUM);
        if (r.nEliteLev == 0 && ready) addGlow(at<ZUButton>(page0, kWeaponButton));
        setLabel(page1, kMeteorIron, std::to_string(r.dwCoahuilite));
    }
    setLabel(page1, kHeroIngots, std::to_string(hero ? hero->getEmoney() : 0));
    if (m_nSupCostEmoneyTimes)
        if (auto times = labelOn(at(page1, 1), kTimesTag, 10, {0, 0.5}, {395, 35})) {
            times->setString(std::to_string(*m_nSupCostEmoneyTimes));
            times->setColor(getColorGreen());
        }
}

void ShadowFlare::refreshMoneyData() {
    refreshEmoneyData();
    refreshSmeltinfoWnd();
}

// The five silver fires were hidden for the flight. This redraw shows again those that the energy
// left over still covers.
void ShadowFlare::usedMoneyactionMoveEnd() { refreshMoneyData(); }

void ShadowFlare::runFlyIn(const NodePtr& page, int firstFire, ZUPoint to, double seconds,
                           std::function<void()> onSecond) {
    for (int i = 1; i <= 5; ++i) {
        const int fireTag = firstFire - 1 + i;
        if (NodePtr fire = find(page, fireTag)) fire->setIsVisible(false);
        auto holder = ZUNode::node();
        // The fire is made on a throwaway parent only to reuse newBagua, and then taken off
        // without cleanup so that the moving node can adopt it.
        newBagua(holder, i);
        NodePtr content = holder->getChildByTag(i);
        if (content) content->removeFromParentAndCleanup(false);
        std::function<void()> end;
        // All five fires fly equally long, so one of them is enough to report the arrival. A
        // callback on each would run the next step five times.
        if (i == 2) end = onSecond;
        // The flight starts where the standing fire was: for the ingot furnace and i = 1 the tag
        // is 706, index 5, the point {330, 250}. The flying node takes tag 401 to 405, clear of
        // the standing fires.
        fly(page, content, kFirePoints[static_cast<size_t>(fireTag - kFirstSilverFire)], to, seconds, std::move(end),
            kFlyTagBase + i);
    }
}

void ShadowFlare::usedMoneyFun() {
    NodePtr page = pageNode(1);
    if (!page) return;
    runFlyIn(page, kFirstSilverFire, kSilverFurnace, 1.0, on<&ShadowFlare::usedMoneyactionMoveEnd>());
}

// The iron arrives either by collecting (type 2) or by the speed-up (type 1). The button that led
// here is greyed or hidden first, so it cannot be pressed again during the animation. Both then
// share one chain: the seal rises for 1 s, the badge flies to the iron counter in 0.2 s, then come
// the message and the redraw.
void ShadowFlare::usedMoneyEndFun(int type) {
    NodePtr page = pageNode(1);
    if (!page) return;
    if (type == 2) {
        if (NodePtr silver = at<ZUButton>(page, kSilverButton)) {
            silver->removeChildByTag(kGlowTag);
            setButtonLook(silver, false, L("strtul00048"));
        }
    } else if (type == 1) {
        if (NodePtr speedUp = at<ZUButton>(page, kSpeedUpButton)) speedUp->setIsVisible(false);
    }
    // A step whose node cannot be made goes straight on, so the chain always reaches its end.
    NodePtr seal = newBaguaYin();
    if (!seal) return usedMoneybaguaActionMoveEnd();
    fly(page, seal, {110, 160}, {110, 180}, 1.0, on<&ShadowFlare::usedMoneybaguaActionMoveEnd>());
}

void ShadowFlare::usedMoneybaguaActionMoveEnd() {
    NodePtr page = pageNode(1);
    // The page is looked up afresh at every step and not carried along, because the window may
    // have closed since the last one; the chain then simply ends.
    if (!page) return;
    NodePtr badge = addCoahuiliteNode(m_addCoahuiliteNum);
    if (!badge) return usedMoneyEndActionMoveEnd();
    fly(page, badge, {110, 160}, kIronCounter, 0.2, on<&ShadowFlare::usedMoneyEndActionMoveEnd>());
}

void ShadowFlare::showGain() {
    // Without a recorded gain there is no message, just as addCoahuiliteNode makes no badge.
    if (m_addCoahuiliteNum) showMessage(formatTextKey("strtul00059", *m_addCoahuiliteNum));
}

void ShadowFlare::usedMoneyEndActionMoveEnd() {
    showGain();
    refreshMoneyData();
}

// Starts the ingot chain: fires 0.2 s, seal 0.8 s, badge 0.2 s, about 1.2 s in all. The ingot
// button is grey from here until addCoahuiliteActionMoveEnd gives it back its handler, so every
// way through the chain has to end there.
void ShadowFlare::eMoneyFun() {
    NodePtr page = pageNode(1);
    if (!page) return;
    setButtonLook(at<ZUButton>(page, kIngotButton), false, L("strtul00022"));
    runFlyIn(page, kFirstIngotFire, kIngotFurnace, 0.2, on<&ShadowFlare::eMoneyactionMoveEnd>());
}

void ShadowFlare::eMoneyactionMoveEnd() {
    NodePtr page = pageNode(1);
    if (!page) return;
    NodePtr seal = newBaguaYin();
    // Without the seal animation the next step is called directly; otherwise the ingot button
    // would stay grey.
    if (!seal) return baguaActionMoveEnd();
    fly(page, seal, {360, 160}, {360, 180}, 0.8, on<&ShadowFlare::baguaActionMoveEnd>());
}

void ShadowFlare::baguaActionMoveEnd() {
    NodePtr page = pageNode(1);
    if (!page) return;
    NodePtr badge = addCoahuiliteNode(m_addCoahuiliteNum);
    if (!badge) return addCoahuiliteActionMoveEnd();
    fly(page, badge, {360, 160}, kIronCounter, 0.2, on<&ShadowFlare::addCoahuiliteActionMoveEnd>());
}

void ShadowFlare::addCoahuiliteActionMoveEnd() {
    NodePtr page = pageNode(1);
    if (!page) return;
    showGain();
    // The ingot fires do not depend on energy, so all five return, unlike the silver ones, which
    // the redraw lights by amount.
    for (int tag = kFirstIngotFire; tag < kFirstIngotFire + 5; ++tag)
        if (NodePtr fire = find(page, tag)) fire->setIsVisible(true);
    setButtonLook(at<ZUButton>(page, kIngotButton), true, L("strtul00022"), on<&ShadowFlare::onCilckEmoneyBtn>());
    // Only the iron and ingot figures have changed, so the lighter refresh is enough and a silver
    // countdown running beside it is left undisturbed.
    refreshEmoneyData();
}

void ShadowFlare::onClickUpdateTwoBtn(int tag) {
    // Only tag 1 leads to the smelting page; any other tag is ignored, and so is a press once the
    // window has no pages.
    if (tag != 1) return;
    if (auto pages = this->pages()) pages->selectPageWithIndex(1);
}

void ShadowFlare::onCilckEmoneyBtn() {
    // The checks go from the smeltings left, to the ingots, to the question, so the player is not
    // asked about a smelting that cannot happen. A count not yet received does not stop the press
    // here; only a known zero does.
    if (m_nSupCostEmoneyTimes && *m_nSupCostEmoneyTimes < 1) {
        showMessage(L("strtul00045"));
        return;
    }
    const Hero* hero = Hero::getSingleton();
    // One smelting costs 50 ingots: 49 opens the dialog, 50 goes on. With no hero the price counts
    // as not covered.
    if (!hero || hero->getEmoney() < kIngotSmeltPrice) {
        luashowConfirmationWindowPoint(L("str5174"), std::nullopt, L("str20030"), WIN_NULL,
                                       [](int b) { ShowFastLittleVip5TipOK(b); },
                                       [](int b) { ShowFastLittleVip5TipCancel(b); }, 1);
        return;
    }
    if (!m_eMoneyEnterFlag) {
        // Spent only when the question shows, so no press smelts unasked.
        m_eMoneyEnterFlag = askYesNo(L("strtul00054"), [] { ShadowFlare::sendEmoneySmeltinfoMsg(); });
        return;
    }
    // Reached once the question has been shown before. The flag outlives the window, so a new
    // opening does not ask again until freeEmoneyFlag clears it.
    sendEmoneySmeltinfoMsg();
}
