// The elite weapon page, page 0 of window 4461: tier and level, the weapon and the hero, the
// attributes and their combat power, the activation conditions or the upgrade costs, and the
// activate or upgrade button with the activation veil, the success effect and the gain float.
#include "layer/eliteweapon/layouts.h"
#include "layer/eliteweapon/shadow_flare.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/kit/action_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/role.h"
#include "host/kit/widgets.h"
#include "layer/framework/attributes.h"
#include "layer/framework/base_package.h"
#include "layer/framework/digits.h"
#include "layer/framework/forms.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/hero_figure.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"

#include <array>
#include <cmath>
#include <string>

namespace {

ShadowFlare* module() { return layerModule<ShadowFlare>(); }

constexpr int kNumberTag = 321;
constexpr int kFigureTag = 808;
constexpr int kVeilTag = 1012, kVeilLeftTag = 1013, kVeilRightTag = 1014;
constexpr int kSkillAnimationTag = 9990;
constexpr int kExpLabelTag = 998;
constexpr int kSuccessEffectTag = 1532;
constexpr uint32_t kEliteDamage = 4891, kEliteResistance = 4901;
// Activation flags hold one bit per condition: 15 sets all four, 7 the first three and leaves the
// fourth, iron, unmet.
constexpr uint32_t kAllConditions = 15, kAllButIron = 7;
// The bar picture is widened by this factor, and the label on it is narrowed by the inverse.
constexpr double kExpBarStretch = 1.8;
constexpr double kExpFillWidth = 106, kExpFillHeight = 16;
// Two attributes a row make ten the most that is shown; an eleventh would need a sixth row and
// leaves the list empty.
constexpr size_t kMaxAttributeRows = 5;
// Indexed by profession minus 1. The tier and .png are appended to the base, so profession 3 at
// tier 2 uses 2.8/shenbing/new02862.png.
constexpr std::array<const char*, 5> kWeaponBases = {"2.8/shenbing/new0283", "2.8/shenbing/new0287",
                                                     "2.8/shenbing/new0286", "2.8/shenbing/new0284",
                                                     "2.8/shenbing/new0285"};
constexpr ZUColor kVeilColour{0, 0, 0, 150};

// Rows are numbered 0, 1, 2 ... in the order they are added (the row roots come tagged 1).
void addRow(const std::shared_ptr<ZUListBox>& list, const NodePtr& row) {
    row->setTag(0);
    list->addItem(row);
}


// Twenty levels make a tier, counted from 1: levels 1 to 20 give 1 and level 21 gives 2. Level 0
// is taken as 1, so a weapon not yet activated belongs to tier 1.
uint32_t tierOf(uint32_t level) { return (std::max<uint32_t>(level, 1) + 19) / 20; }
// Runs from 1 to 20: level 20 gives 20 and level 21 gives 1. Level 0 would also give 20, so call
// it only for an activated weapon, as setDataToWnd does.
uint32_t levelInTier(uint32_t level) { return (level + 19) % 20 + 1; }

int profession() {
    const Hero* hero = Hero::getSingleton();
    // Without a hero the 0 falls outside the range 1 to 5 that is checked before kWeaponBases is
    // indexed.
    return hero ? hero->getProfessionID() : 0;
}

std::string attrText(const stEliteWeaponsAttr& a) {
    return GlobalFunction_getAttributeNameByTypeIdOfHunter(a.nAttrType) + " +" + std::to_string(a.nAttrData);
}
bool special(uint32_t type) { return type == kEliteDamage || type == kEliteResistance; }

// The attribute rows of a record: two attributes a row, none at all above five rows.
void fillAttributes(const NodePtr& page, const stShadowFlareData& record, bool grey) {
    auto list = at<ZUListBox>(page, "1-3-10");
    if (!list) return;
    list->setScrollVertical(false);
    list->removeAllItems();
    const auto& attrs = record.stAttrInfo;
    // Rounded up, so five attributes take three rows and the right side of the last one has no
    // attribute.
    const size_t rows = (attrs.size() + 1) / 2;
    if (rows > kMaxAttributeRows) return;
    for (size_t i = 0; i < rows; ++i) {
        NodePtr row = ShadowFlare5::initControl();
        if (!row) continue;
        for (size_t side = 0; side < 2; ++side) {
            const size_t index = 2 * i + side;
            const stEliteWeaponsAttr* a = index < attrs.size() ? &attrs[index] : nullptr;
            // Each side has a mark label and, one tag higher, its text: 2 and 3 on the left, 4 and
            // 5 on the right.
            const int markTag = side == 0 ? 2 : 4;
            setLabel(at<ZULabel>(row, markTag), L("strtul00037"),
                     a && special(a->nAttrType) ? getColorRed() : getColorYellow());
            auto text = at<ZULabel>(row, markTag + 1);
            if (!text) continue;
            // An empty side gets an empty string so that no layout text shows through.
            text->setString(a ? attrText(*a) : "");
            // Grey wins over the special green for the text, while the mark keeps its red or
            // yellow. An ordinary attribute that is not grey keeps the colour of the layout.
            if (grey)
                text->setColor(getColorGray());
            else if (a && special(a->nAttrType))
                text->setColor(getColorGreen());
        }
        addRow(list, row);
    }
}

// Label 3 of a cost row: held / needed, green when enough.
void showIronCost(const NodePtr& row, const stShadowFlareData& record) {
    if (!row) return;
    setLabel(at<ZULabel>(row, 3), std::to_string(record.dwCoahuilite) + "/" + std::to_string(record.dwCostCoahuilite),
             record.dwCoahuilite >= record.dwCostCoahuilite ? getColorGreen() : getColorRed());
}

void setIcon(const NodePtr& row, const std::optional<std::string>& path) {
    auto icon = find<ZUImage>(row, 2);  // left out when its picture does not resolve
    if (!icon) return;
    // No path hides the icon, which the level row uses to show text alone.
    if (path)
        icon->setImage(*path);
    else
        icon->setIsVisible(false);
}

void addGlow(const NodePtr& button) {
    if (!button) return;
    // The glow is tagged so that a redraw can remove it first; otherwise repeated drawings would
    // stack glows on the button.
    if (NodePtr glow = ShadowFlare::ParticleNode(button, kGlowFile, 1, 1)) {
        glow->setAnchorPoint(ANCHOR_CENTER);
        glow->setPosition(0, 0);
        button->addChild(glow, 0, kGlowTag);
    }
}

void setOrangeTitle(const NodePtr& n, const std::string& title) {
    if (auto b = ZUTypeCast::castNodeToButton(n)) {
        b->setTitle(title);
        b->setTitleFontSize(F(12));
        b->setTitleColor(color_orange);
    }
}

// A plain dark node over a part of the weapon panel.
NodePtr veil(double w, double h, ZUPoint anchor, double x) {
    auto n = ZUNode::node();
    n->setBackgroundColor(kVeilColour);
    n->setContentSize({w, h});
    n->setAnchorPoint(anchor);
    n->setPosition(x, 0);
    return n;
}

// Covers the panel with two veils, one growing from each side edge. At half the panel width they
// meet in the middle; any narrower and a gap opens there: on a panel of 200, a width of 97 leaves
// 97 to 103 clear.
void addHalves(const NodePtr& panel, double width) {
    const ZUSize size = panel->getContentSize();
    panel->addChild(veil(width, size.height, {0, 0}, 0), 10, kVeilLeftTag);
    panel->addChild(veil(width, size.height, {1, 0}, size.width), 10, kVeilRightTag);
}

void removeVeils(const NodePtr& panel) {
    // Includes the single full veil, so the halves can take over from the one drawn at level 0.
    for (int tag : {kVeilTag, kVeilLeftTag, kVeilRightTag}) panel->removeChildByTag(tag);
}

}  // namespace

// Draws the whole page from m_ShadowFlareData and does nothing without a page or a record. Level 0
// means not activated: it shows the conditions and the veil, and hides the costs, the bar and the
// combat power. The hidden parts are still filled in, because refreshShadowFlareWnd later only
// makes them visible. Nodes added here carry tags and are removed before being added again, so the
// method can run repeatedly on the same page.
void ShadowFlare::setDataToWnd() {
    NodePtr page = pageNode(0);
    if (!page || !m_ShadowFlareData) return;
    const stShadowFlareData& record = *m_ShadowFlareData;
    const uint32_t level = record.nEliteLev;
    // Level 0 is presented as level 1 in the skill text and the weapon picture.
    const uint32_t shown = std::max<uint32_t>(level, 1);

    if (NodePtr help = find(page, "1-2-4")) help->setIsVisible(false);  // pictures may be left out

    // Combat power, beside its caption.
    page->removeChildByTag(kNumberTag);
    NodePtr caption = find(page, kPowerCaption);
    NodePtr number = getImageNumber(std::floor(getZhanli()), "2.0/weapons/new00974.png", SX(11), SY(20));
    if (number) {
        number->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        number->setPosition(AUTO_POS(110, 40));
        page->addChild(number, 0, kNumberTag);
    }
    auto levelLabel = at<ZULabel>(page, kWeaponLevel);
    // Needs all three nodes; if the digits give no number, the level text and the caption keep
    // their current state.
    if (levelLabel && caption && number) {
        if (level > 0) {
            levelLabel->setString(formatTextKey("str30285", static_cast<int64_t>(tierOf(level)),
                                                static_cast<int64_t>(levelInTier(level))));
            levelLabel->setColor(getColorOrange());
        }
        caption->setIsVisible(level > 0);
        number->setIsVisible(level > 0);
    }

    if (auto skill = at<ZUTextBox>(page, "1-3-12")) {
        skill->setScrollVertical(true);
        skill->setParserDelegate(TextParser::getSingleton());
        skill->setText(" *6" + L("strtul00038") + " *6" + L("strtul00039") + std::to_string(shown) + "_" +
                       L("strtul00032"));
    }

    const int prof = profession();
    if (auto picture = find<ZUImage>(page, "1-2-21"); picture && prof >= 1 && prof <= 5) {
        const std::string path = RES(std::string(kWeaponBases[static_cast<size_t>(prof - 1)]) +
                                     std::to_string(tierOf(shown)) + ".png");
        // An unresolved path leaves the picture already there.
        if (!path.empty()) picture->setImage(path);
    }

    NodePtr panel = at(page, kWeaponPanel);
    if (panel) {
        panel->removeChildByTag(kFigureTag);
        if (auto figure = GlobalFunction_createHero(1.2)) {
            const ZUSize size = panel->getContentSize();
            // Offsets from the panel centre that depend on the profession: 1 sits higher than the
            // rest, 5 is moved to the right.
            double dx = 0, dy = -20;
            if (prof == 1) dy = 5;
            if (prof == 5) dx = 15;
            figure->setAnchorPoint(ANCHOR_CENTER);
            figure->setPosition(size.width / 2 + SX(dx), size.height / 2 + SY(dy));
            // Drawn at 5, below the veils at 10, so an inactive weapon darkens the figure too.
            panel->addChild(figure, 5, kFigureTag);
        }
        if (level == 0) {
            panel->removeChildByTag(kVeilTag);
            const ZUSize size = panel->getContentSize();
            NodePtr full = veil(size.width, size.height, ANCHOR_CENTER, size.width / 2);
            // The veil helper puts its node at height 0, which suits the halves; this one is
            // anchored at its centre and must be moved up by half the height.
            full->setPosition(size.width / 2, size.height / 2);
            panel->addChild(full, 10, kVeilTag);
        }
    }

    if (auto icon = find<ZUImage>(page, "1-3-11-19")) {
        if (const std::string path = RES("2.8/bagua/new00282.png"); !path.empty()) {
            icon->setImage(path);
            icon->removeChildByTag(kSkillAnimationTag);
            if (auto animation = ANIMATION(1030, 1030)) {
                animation->setFPS(10);
                animation->setAnchorPoint(ANCHOR_CENTER);
                animation->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
                icon->addChild(animation, 0, kSkillAnimationTag);
            }
        }
    }

    if (level > 0)
        if (auto heading = at<ZULabel>(page, kLowerHeading)) heading->setString(L("strtul00018"));

    auto bar = find<ZUImage>(page, kExpBar);
    auto fill = find<ZUImage>(page, "1-3-16-17");
    const std::string barImage = RES("2.0/battle/new00957.png"), fillImage = RES("2.0/battle/new00956.png");
    if (bar && fill && !barImage.empty() && !fillImage.empty()) {
        bar->setImage(barImage);
        bar->setScaleX(kExpBarStretch);
        bar->setIsVisible(level > 0);
        const uint32_t cur = record.dwEliteCurExp, max = record.dwEliteMaxExp;
        // The fill is a share of 106: 50 of 200 gives floor(26.5) = 26. A maximum of 0 would
        // divide by zero, so it gives an empty bar, as does a current value above the maximum. The
        // cast comes before the division to keep the fraction.
        const double width = max > 0 && max >= cur ? std::floor(static_cast<double>(cur) / max * kExpFillWidth) : 0;
        fill->setImage(fillImage);
        fill->setRealRect({{0, 0}, {SX(width), SY(kExpFillHeight)}});
        auto expLabel = find<ZULabel>(bar, kExpLabelTag);  // made at the first drawing
        if (!expLabel) {
            expLabel = newLabel("", 10);
            expLabel->setAnchorPoint(ANCHOR_CENTER);
            expLabel->setPosition(bar->getContentSize().width / 2, bar->getContentSize().height / 2);
            // Undoes the stretch inherited from the bar, since 1.8 x 1/1.8 = 1, so the digits keep
            // their normal width.
            expLabel->setScaleX(1 / kExpBarStretch);
            bar->addChild(expLabel, 1, kExpLabelTag);
        }
        expLabel->setString(std::to_string(cur) + "/" + std::to_string(max));
    }

    fillAttributes(page, record, level == 0);

    if (auto conditions = at<ZUListBox>(page, kConditionList)) {
        conditions->setScrollVertical(false);
        conditions->setIsVisible(level == 0);
        if (level == 0) {
            conditions->removeAllItems();
            for (int r = 1; r <= 4; ++r) {
                NodePtr row = ShadowFlare6::initControl(1);
                if (!row) continue;
                // Condition r is bit r - 1: a flag of 5 marks conditions 1 and 3 as met.
                const bool met = (record.nActivateFlag >> (r - 1)) & 1u;
                setIcon(row, getItemImg(r));
                setLabel(at<ZULabel>(row, 3), getItemText(r), met ? getColorGreen() : getColorGray());
                setLabel(at<ZULabel>(row, 4), L(met ? "strtul00052" : "strtul00051"),
                         met ? getColorGreen() : getColorGray());
                addRow(conditions, row);
            }
        }
    }

    if (auto costs = at<ZUListBox>(page, kCostList)) {
        costs->setScrollVertical(false);
        // Filled at level 0 too, although hidden, so that the list is ready when activation
        // reveals it. The iron row goes in first because refreshShadowFlareWnd looks it up as row
        // 0.
        costs->removeAllItems();
        const Hero* hero = Hero::getSingleton();
        if (NodePtr iron = ShadowFlare6::initControl(2)) {
            setIcon(iron, RES("2.8/bagua/new28008.png").empty() ? std::nullopt
                                                               : std::optional(RES("2.8/bagua/new28008.png")));
            showIronCost(iron, record);
            setLabel(at<ZULabel>(iron, 4), "", getColorWhite());
            addRow(costs, iron);
        }
        if (NodePtr money = ShadowFlare6::initControl()) {
            // Without a hero there is nothing to compare, and the cost is shown green, like the
            // level below.
            const bool short_ = hero && hero->getMoney() < record.dwCostMoney;
            setLabel(at<ZULabel>(money, 3), std::to_string(record.dwCostMoney), short_ ? getColorRed() : getColorGreen());
            setLabel(at<ZULabel>(money, 4), "", getColorWhite());
            addRow(costs, money);
        }
        if (NodePtr need = ShadowFlare6::initControl()) {
            setIcon(need, std::nullopt);
            // Both sides are widened to a signed 64-bit type, so a mix of signed and unsigned
            // cannot distort the comparison.
            const bool low = hero && static_cast<int64_t>(hero->getLeval()) < static_cast<int64_t>(record.nNeedLev);
            setLabel(at<ZULabel>(need, 3), L("str3263"), getColorWhite());
            setLabel(at<ZULabel>(need, 4), std::to_string(record.nNeedLev), low ? getColorRed() : getColorGreen());
            addRow(costs, need);
        }
        costs->setIsVisible(level > 0);
    }

    if (auto button = at<ZUButton>(page, kWeaponButton)) {
        // Dropped first, since the glow belongs only to a weapon that is ready for activation; it
        // is added again below if that still holds.
        button->removeChildByTag(kGlowTag);
        button->luaSetSelectorOnClicked(on<&ShadowFlare::onClickUpdateBtn>());
        if (level > 0)
            setOrangeTitle(button, L("strtul00018"));
        else if (record.nActivateFlag == kAllConditions)
            addGlow(button);
    }
}

// Handles the button in both states and decides from the level in the record. At level 0 it
// activates, above that it upgrades. Only iron is compared here; money and hero level merely
// colour the cost rows.
void ShadowFlare::onClickUpdateBtn() {
    if (!m_ShadowFlareData) return;
    const stShadowFlareData& record = *m_ShadowFlareData;
    auto askForIron = [] {
        askYesNo(L("strtul00056"), [] {
            // The module is looked up again when the answer comes instead of capturing this,
            // because the layer may have gone while the question was open.
            if (auto* m = module()) m->onClickUpdateTwoBtn(1);
        });
    };
    if (record.nEliteLev == 0) {
        // Asks only when iron is the one condition unmet and the held amount is below the limit.
        // Any other flag, 3 for example, goes on to the activation request.
        if (record.nActivateFlag == kAllButIron && record.dwCoahuilite < WINGFANTASYTYPE_NUM)
            askForIron();
        else
            sendActivateShadowFlareMsg();
        return;
    }
    // Holding exactly the cost is enough: 10 of 10 sends the upgrade, 9 of 10 asks first.
    if (record.dwCoahuilite < record.dwCostCoahuilite)
        askForIron();
    else
        sendUpdateShadowFlareMsg();
}

// Starts the activation show: replaces the full veil with two halves that meet in the middle, then
// lets a timer narrow them through setWidthToNode until the weapon is uncovered.
void ShadowFlare::jihuoFun() {
    NodePtr page = pageNode(0);
    if (!page) return;
    if (NodePtr panel = at(page, kWeaponPanel)) {
        removeVeils(panel);
        const double half = panel->getContentSize().width / 2;
        addHalves(panel, half);
        // The width of each half, which setWidthToNode reduces from tick to tick.
        m_startValue = half;
    }
    m_screen.every<&ShadowFlare::setWidthToNode>(m_progressTimer, 0.02);
}

void ShadowFlare::setWidthToNode() {
    if (!m_startValue) {
        m_progressTimer.cancel();
        return;
    }
    NodePtr page = pageNode(0);
    NodePtr panel = at(page, kWeaponPanel);
    if (!panel) return;
    // The halves are rebuilt at the new width instead of resized, so the old pair has to go first,
    // also on the last step.
    removeVeils(panel);
    if (*m_startValue - SX(3) <= 0) {
        // Ties the message and the page change to a running timer, so a further call after the end
        // does not repeat them.
        if (m_progressTimer.running()) {
            m_progressTimer.cancel();
            showMessage(L("strtul00055"));
            refreshShadowFlareWnd();
        }
        return;
    }
    *m_startValue -= SX(3);
    addHalves(panel, *m_startValue);
}

// Turns the page from inactive to activated without a full redraw. It relies on setDataToWnd
// having run before, which left the combat power, the cost rows and the bar in place but hidden.
void ShadowFlare::refreshShadowFlareWnd() {
    NodePtr page = pageNode(0);
    if (!page || !m_ShadowFlareData) return;
    if (auto level = at<ZULabel>(page, kWeaponLevel)) {
        // Fixed at tier 1, level 1, where activation starts, and not read from the record.
        level->setString(formatTextKey("str30285", int64_t{1}, int64_t{1}));
        level->setColor(getColorOrange());
    }
    if (NodePtr caption = find(page, kPowerCaption)) caption->setIsVisible(true);
    if (NodePtr number = find(page, kNumberTag)) number->setIsVisible(true);  // none without its digits
    if (auto heading = at<ZULabel>(page, kLowerHeading)) heading->setString(L("strtul00018"));
    if (NodePtr conditions = at<ZUListBox>(page, kConditionList)) conditions->setIsVisible(false);
    if (auto costs = at<ZUListBox>(page, kCostList)) {
        costs->setIsVisible(true);
        // Only the iron row is rewritten from the record; the money and level rows stay as
        // setDataToWnd drew them.
        showIronCost(find(costs, 0), *m_ShadowFlareData);
    }
    if (NodePtr bar = find(page, kExpBar)) bar->setIsVisible(true);
    if (auto button = at<ZUButton>(page, kWeaponButton)) {
        // The weapon is no longer waiting for activation, so the glow goes and the button takes
        // the upgrade title.
        button->removeChildByTag(kGlowTag);
        setOrangeTitle(button, L("strtul00018"));
        button->luaSetSelectorOnClicked(on<&ShadowFlare::onClickUpdateBtn>());
    }
    // Built again without grey, which gives the attributes their active colours.
    fillAttributes(page, *m_ShadowFlareData, false);
}

void ShadowFlare::showSuccessEffect() {
    NodePtr page = pageNode(0);
    if (!page) return;
    // A second success while the first effect still plays replaces it instead of playing on top.
    page->removeChildByTag(kSuccessEffectTag);
    LookfaceParser* parser = LookfaceParser::getSingleton();
    auto effect = parser ? parser->getAnimationByIndex(1011, 1011) : nullptr;
    if (!effect) return;
    effect->setFPS(10);
    // The effect leaves by itself when it completes; successEffectEnd then also clears the tag
    // from the page.
    effect->setAutoremoveOnComplete(true);
    effect->luaSetSelectorOnComplete(on<&ShadowFlare::successEffectEnd>());
    effect->setAnchorPoint(ANCHOR_CENTER);
    effect->setPosition(AUTO_POS(240, 160));
    page->addChild(effect, 20, kSuccessEffectTag);
}

void ShadowFlare::successEffectEnd() {
    // The page is looked up again, since it may have been closed while the effect was playing.
    if (NodePtr page = pageNode(0)) page->removeChildByTag(kSuccessEffectTag);
}

// Floats the iron gain up the panel, from SY(70) to SY(110) in one second along its middle. The
// moving node has no tag, so several gains can be on screen together, each with its own node.
void ShadowFlare::UpLevelShow() {
    NodePtr page = pageNode(0);
    NodePtr panel = at(page, "1-3");
    if (!panel) return;
    auto node = ActionNode::newActionNode();
    // Without a recorded gain the text reads + 0.
    auto label = newLabel("+ " + std::to_string(m_addCoahuiliteNum.value_or(0)), 12);
    if (!node || !label) return;
    const double x = panel->getContentSize().width / 2;
    node->setPosition(x, SY(70));
    label->setAnchorPoint(ANCHOR_CENTER);
    label->setColor(getColorGreen());
    node->addChild(label);
    panel->addChild(node, 30);
    // Lets the node remove itself after the move; nothing else here keeps a handle to do so.
    node->setAutoRemove(true);
    node->moveTo({x, SY(110)}, 1.0);
}
