/*
 * Builds the advance page as a tree of tagged nodes and keeps it in step with the server's
 * replies. Methods keep no node pointers: they look nodes up by tag under the current page and
 * return without drawing when the page, the panel or the record they need is missing. Replies are
 * stored in m_upgradeInfo first and the drawing methods then read it, so storing has to precede
 * redrawing. The progress bar runs apart from this: a timer moves m_startValue towards the stored
 * progress. The advance button checks the costs and sends a request; what it changes shows up with
 * the next reply.
 */
#include "layer/mount/advance_page.h"

#include "host/game/bag.h"
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/mount/equipment_page.h"
#include "layer/mount/mount_panel.h"
#include "layer/mount/mount_window.h"
#include "layer/mount/skill_page.h"
#include "layer/skill/skill.h"

#include <algorithm>
#include <string>

LAYER_MODULE_NAMED(MountAdvancePage, "Mounts2");

namespace {

constexpr int kPageIndex = 1;
// Tags are the only link between the nodes built in initControl and the methods that later find,
// replace or remove them. A new child needs a number not yet used under the same parent, or a
// lookup may hit the wrong node.
constexpr int kStepImageTag = 60, kCaptionTag = 61;
constexpr int kFirstSlotTag = 7, kSlots = 4;
constexpr int kSkillHintTag = 11;
constexpr int kCountDownTag = 50, kCountDownCaptionTag = 26;
constexpr int kGainListTag = 21, kComboCaptionTag = 24, kProgressBarTag = 18, kProgressFillTag = 1;
constexpr int kProgressLabelTag = 25, kAutoBuyTag = 70, kAdvanceButtonTag = 17;
constexpr int kMeritLineTag = 101, kMaterialLineTag = 102, kComboTag = 1100, kSuccessEffectTag = 1532;
constexpr int kMountGuide = 21;
constexpr uint32_t kTopLevel = 140;
// Size of the completely filled bar before screen scaling. setProgressVal cuts the fill picture to
// a share of this width.
constexpr int kProgressWidth = 106, kProgressHeight = 18;
constexpr const char* kComboStrip = "img/new00534.png";
// Digit cells are 34 wide in the strip but are set 25 apart, so neighbouring digits overlap by 9.
constexpr double kComboCellWidth = 34, kComboCellHeight = 40, kComboStep = 25;
constexpr const char* kProgressFill = "2.0/battle/new00956.png";
constexpr ZUPoint kStepLabelFallback{140, 212};

MountAdvancePage* module() { return layerModule<MountAdvancePage>(); }

// Stands in for the advance handler at the top level, so a click there sends nothing.
void nilFun(int) {}

// Without a hero or its info this gives 0, which counts as too little merit for a cost above 0.
uint32_t warMerit() {
    const Hero* hero = Hero::getSingleton();
    const HeroInfo* info = hero ? hero->getHeroInfo() : nullptr;
    return info ? info->dwBattleHonor : 0;
}

uint32_t bagCount(uint32_t type) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return bag ? bag->getItemQuantityWithTypeID(type) : 0;
}

uint32_t premiumCurrency() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getEmoney() : 0;
}

std::string attrName(uint32_t type) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return bag ? bag->getItemAttrName(type).value_or(std::string()) : std::string();
}

// Tests for the presence of a name, not for its text. Rows are built only after this check,
// because attrName turns a missing name into an empty string.
bool hasAttrName(uint32_t type) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return bag && bag->getItemAttrName(type);
}

// A 15-unit row of the gain list holding a marked-up text box.
NodePtr gainRow(const std::string& text) {
    auto row = ZUNode::node();
    row->setContentSize({SX(150), SY(15)});
    auto box = ZUTextBox::boxWithWidthHeight(SX(150), SY(15));
    box->setParserDelegate(TextParser::getSingleton());
    box->setText(text);
    row->addChild(box);
    return row;
}

}  // namespace

// The reads follow the field order of the reply, so a line moved here shifts the values after it.
std::optional<stWeaponsUpgrade> stWeaponsUpgrade::read(ZUDataTransStream& s) {
    stWeaponsUpgrade r;
    r.idItem = s.readInt();
    // Read as signed so that a negative time stays negative and setTimer can treat it as no
    // count-down.
    r.dwTime = s.readSignedInt();
    r.nHit = s.readInt();
    r.nHorseLev = s.readInt();
    r.nNowPlan = s.readInt();
    r.nMaxPlan = s.readInt();
    r.nNeedGodExp = s.readInt();
    r.dwNeedItemType = s.readInt();
    r.nNeedMateralNum = s.readInt();
    const uint32_t current = s.readShort();
    r.nForce = s.readInt();
    // The short check comes first in the chain, so a count taken from a cut body is never used to
    // read the lists. The two lists then have to succeed in this order.
    if (s.isShort() || !readAllRecords(s, current, r.attrCur) || !readMountAttrs(s, r.attrNext)) return std::nullopt;
    return r;
}

void MountAdvancePage::load() {}

// Looked up anew on each call, since the window and its pages come and go. The result may be null.
NodePtr MountAdvancePage::page() const {
    MountWindow* window = layerModule<MountWindow>();
    return window ? window->getPageNodeByIndex(kPageIndex) : nullptr;
}

NodePtr MountAdvancePage::rightPanel() const { return mount_panel::rightOf(page()); }

// Builds nodes only, with the left part under the panel and the rest under the right half. The
// button handlers are attached in init, which finds the buttons through the window and so needs
// the returned content to be in place there.
NodePtr MountAdvancePage::initControl() {
    mount_panel::PageFrame f = mount_panel::buildPageFrame(kStepImageTag, kCaptionTag);
    ZUNode& panel = *f.panel;
    for (int i = 0; i < kSlots; ++i) {
        auto slot = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        slot->setContentSize({SX(46), SY(46)});
        slot->setPosition(SX(8 + i * 52), SY(5));
        if (const std::string back = RES(ItemBack_Normal_ImagePath); !back.empty()) slot->setBackgroundImage(back);
        // The slots get tags 7 to 10 from left to right, at x 8, 60, 112 and 164 before scaling.
        // onClickSkillBtn works back from the tag to the skill, so the tags have to stay
        // consecutive.
        panel.addChild(slot, mount_panel::kAbove, kFirstSlotTag + i);
    }
    addLabel(panel, L("str30233"), 11, 10, 55, color_green, kSkillHintTag);
    addLabel(panel, L("str30236"), 11, 10, 200, color_red, kCountDownCaptionTag);

    ZUNode& right = *f.right;
    if (auto line = ZUImage::imageWithFile("img/img0015.png")) {
        line->setScaleX(2.2);
        line->setPosition(SX(10), SY(170));
        right.addChild(line, 0, 6);
    }
    // An empty placeholder. setAttrInfo replaces it under the same tag with a list sized to its
    // rows.
    auto gains = ZUListBox::boxWithWidthHeight(SX(150), SY(60));
    gains->setPosition(SX(40), SY(180));
    right.addChild(gains, 0, kGainListTag);
    if (auto caption = ZUImage::imageWithFile("img/new00533.png")) {
        caption->setAnchorPoint(ANCHOR_CENTER);
        caption->setPosition(SX(180), SY(150));
        right.addChild(caption, 0, kComboCaptionTag);
    }
    addLabel(right, L("str30240"), 11, 20, 120, color_red, 23);
    if (auto bar = ZUImage::imageWithFile("2.0/battle/new00957.png")) {
        bar->setScaleX(1.8);
        bar->setPosition(SX(20), SY(95));
        if (auto fill = ZUImage::imageWithFile(kProgressFill)) {
            // Starts at zero width, so the bar looks empty until the first progress tick.
            fill->setRealRect({{0, 0}, {0, SY(kProgressHeight)}});
            bar->addChild(fill, 0, kProgressFillTag);
        }
        right.addChild(bar, 0, kProgressBarTag);
    }
    addLabel(right, "0 / 0", 11, 100, 98, std::nullopt, kProgressLabelTag);
    auto autoBuy = ZUCheckBox::box();
    autoBuy->setDescribe(L("str30324"));
    autoBuy->setColor(color_orange);
    autoBuy->setPosition(SX(20), SY(40));
    right.addChild(autoBuy, 0, kAutoBuyTag);
    auto advance = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    advance->setTitle(L("str30237"));
    advance->setContentSize({SX(90), SY(32)});
    advance->setPosition(SX(70), SY(5));
    right.addChild(advance, 0, kAdvanceButtonTag);
    return f.content;
}

// Works only once the built page can be found through the window. If either half is missing, no
// handler is attached and no rider is drawn.
void MountAdvancePage::init() {
    NodePtr right = rightPanel();
    NodePtr panel = mount_panel::panelOf(page());
    if (!right || !panel) return;
    if (auto advance = at<ZUButton>(right, kAdvanceButtonTag))
        advance->luaSetSelectorOnClicked(on<&MountAdvancePage::onClickedlevUpBtn>());
    if (auto help = at<ZUButton>(panel, mount_panel::kHelpTag))
        help->luaSetSelectorOnClicked(on<&MountAdvancePage::onClickHelpBtn>());
    showHorse();
}

void MountAdvancePage::reqMsg() { Request(_MSG_MATERIALMADE, EQUIPMADE_HORSE_ADVANCE_INFO).u32(0).send(); }

// Puts the page back to its state before the first reply: the next record then sets the bar
// straight to its value and plays no success effect. m_isFirstClick is left alone, so an auto-buy
// question already answered with yes is not asked again after reopening.
void MountAdvancePage::releaseControl() {
    m_startValue = 0;
    m_isFirstOpenWnd = true;
    m_upgradeInfo = {};
}

void MountAdvancePage::cancelProgressTimer() { m_progressTimer.cancel(); }

// ---- replies

void MountAdvancePage::recvMsg(ZUDataTransStream& stream, uint32_t subAction) {
    MountInfoPage* info = layerModule<MountInfoPage>();
    MountWindow* window = layerModule<MountWindow>();
    if (subAction == EQUIPMADE_HORSE_ADVANCE_INFO) {
        std::optional<stWeaponsUpgrade> record = stWeaponsUpgrade::read(stream);
        if (!record) return;
        // Replaces the whole state, so progress values kept from before the record are dropped and
        // the record's own fields count from here on.
        m_upgradeInfo = MountUpgradeInfo{std::move(record), {}, {}, {}};
        if (info) info->resetValue(*m_upgradeInfo.record);
        setRightInfo();
        showFightNum();
        showMountStepLev();
        if (info) info->init();
        if (window) window->upDateLevFighter();
        // An info reply after the first one is taken as a finished advance and gets the effect.
        // The flag may be cleared only after setRightInfo, because progressTimerBegin reads it
        // there to decide whether the bar jumps or climbs.
        if (!m_isFirstOpenWnd) showSuccessEffect();
        m_isFirstOpenWnd = false;
        if (window) window->showHorse();
    } else if (subAction == EQUIPMADE_HORSE_ADVANCE_SUCCESS) {
        // The three initialisers run from left to right, so they match the order of the values in
        // the stream.
        const uint32_t now = stream.readInt(), max = stream.readInt(), hit = stream.readInt();
        if (stream.isShort()) return;
        // Before the record has come, the values go to the loose fields. setAttackNum and
        // progressTimerBegin fall back to those, while setCost needs the record and does nothing.
        if (stWeaponsUpgrade* r = m_upgradeInfo.record ? &*m_upgradeInfo.record : nullptr) {
            r->nNowPlan = now;
            r->nMaxPlan = max;
            r->nHit = hit;
        } else {
            m_upgradeInfo.nNowPlan = now;
            m_upgradeInfo.nMaxPlan = max;
            m_upgradeInfo.nHit = hit;
        }
        // The one place that asks for the pulse; a redraw from setRightInfo shows the number at
        // rest.
        setAttackNum(true);
        progressTimerBegin();
        setCost();
    } else if (subAction == EQUIPMADE_HORSE_SHOW_FORCE) {
        const uint32_t force = stream.readInt();
        if (stream.isShort()) return;
        // A power that arrives before the record is not kept here, and this page's showFightNum
        // then draws nothing. The info page is given the value directly.
        if (m_upgradeInfo.record) m_upgradeInfo.record->nForce = force;
        if (info) {
            info->resetForceValue(force);
            info->showFightNum();
        }
        showFightNum();
        if (auto* equipment = layerModule<MountEquipmentPage>()) equipment->showFightNum();
    }
}

// ---- the right side

void MountAdvancePage::setRightInfo() {
    setAttrInfo();
    setHint();
    updateSkillInfo();
    setCost();
    setTimer();
    setAttackNum(false);
    progressTimerBegin();
    // Has to stay last: it overwrites the gain list, the cost lines and the button handler that
    // the steps above and initControl have set.
    if (m_upgradeInfo.record && m_upgradeInfo.record->nHorseLev == kTopLevel) showMaxlev();
}

// Matches attributes by type, not by position. The list follows attrNext, so a type found only in
// attrCur gets no row.
void MountAdvancePage::setAttrInfo() {
    NodePtr right = rightPanel();
    const stWeaponsUpgrade* r = m_upgradeInfo.record ? &*m_upgradeInfo.record : nullptr;
    if (!right || !r) return;
    struct Gain {
        uint32_t type;
        // Signed and 64 bits wide, so a next value below the current one gives a negative gain
        // instead of wrapping. With 120 now and 150 next the row reads +120 and (+30).
        int64_t current, gain;
    };
    std::vector<Gain> gains;
    std::vector<stMountAttr> added;
    for (const stMountAttr& next : r->attrNext) {
        auto cur = std::find_if(r->attrCur.begin(), r->attrCur.end(),
                                [&](const stMountAttr& a) { return a.nAttrType == next.nAttrType; });
        if (cur != r->attrCur.end())
            gains.push_back({next.nAttrType, cur->nAttrData, int64_t{next.nAttrData} - cur->nAttrData});
        else
            added.push_back(next);
    }
    right->removeChildByTag(kGainListTag);
    // Allows 15 units a row, so three shared attributes and one new one give 60. Attributes
    // without a name count towards the height although their rows are skipped below.
    auto list = ZUListBox::boxWithWidthHeight(SX(150), SY(15.0 * static_cast<double>(gains.size() + added.size())));
    list->setPosition(SX(40), SY(180));
    right->addChild(list, 0, kGainListTag);
    for (const Gain& g : gains) {
        if (!hasAttrName(g.type)) continue;
        list->addItem(gainRow(attrName(g.type) + "+" + std::to_string(g.current) + "*3(+" + std::to_string(g.gain) + ")"));
    }
    // A new attribute: all of its next value is the gain.
    for (const stMountAttr& a : added) {
        if (!hasAttrName(a.nAttrType)) continue;
        const std::string value = std::to_string(a.nAttrData);
        list->addItem(gainRow("*3" + attrName(a.nAttrType) + "+" + value + "(+" + value + ")"));
    }
}

void MountAdvancePage::setHint() {
    NodePtr panel = mount_panel::panelOf(page());
    // Below the skill level the label keeps the text it was built with. From that level on it is
    // emptied, and nothing here writes it back.
    if (!panel || !m_upgradeInfo.record || m_upgradeInfo.record->nHorseLev < kMountSkillPageLevel) return;
    if (auto hint = at<ZULabel>(panel, kSkillHintTag)) hint->setString("");
}

// Works in two passes: the first gives every slot the locked or the empty look, the second puts
// skills on top of it. This lets the method run again at any time without leaving old effects
// behind.
void MountAdvancePage::updateSkillInfo() {
    NodePtr panel = mount_panel::panelOf(page());
    if (!panel || !m_upgradeInfo.record) return;
    const bool unlocked = m_upgradeInfo.record->nHorseLev >= kMountSkillPageLevel;
    for (int i = 0; i < kSlots; ++i) {
        auto slot = at<ZUButton>(panel, kFirstSlotTag + i);
        if (!slot) continue;
        // Drops the effect node added by an earlier call, which would otherwise pile up under the
        // same tag.
        slot->removeAllChildrenWithCleanup();
        if (unlocked) {
            setTitleImageIfPresent(*slot, ItemBack_Normal_ImagePath);
        } else {
            setTitleImageIfPresent(*slot, "img/new00259.png");
            slot->luaSetSelectorOnClicked(on<&MountAdvancePage::onClickBanBtn>());
        }
    }
    const MountSkillPage* skills = layerModule<MountSkillPage>();
    const TableParser* tables = TableParser::getSingleton();
    // Until the skill page holds its list, unlocked slots keep the empty look, and a later call
    // has to fill them.
    if (!unlocked || !skills || !skills->m_stAllMagicInfo || !tables) return;
    const std::vector<stMagicInfoDetail>& data = skills->m_stAllMagicInfo->Data;
    // Slot i shows entry i of the skill list. Entries past the fourth have no slot, and slots past
    // the end of the list stay empty.
    for (int i = 0; i < kSlots && i < static_cast<int>(data.size()); ++i) {
        auto slot = at<ZUButton>(panel, kFirstSlotTag + i);
        const ItemInfoRecord* record = tables->getItemInfoByKey(data[static_cast<size_t>(i)].skillId());
        if (!slot || !record) continue;
        // The tip handler comes with the picture, so a skill whose picture could not be set does
        // not get it.
        if (setTitleImageIfPresent(*slot, "Skill/" + std::to_string(record->icon) + ".png"))
            slot->luaSetSelectorOnClicked(on<&MountAdvancePage::onClickSkillBtn>());
        // The effect is chosen by the last three decimal digits of the record's id: an id ending
        // in 042 gives 42.
        if (NodePtr effect = newSkillEffect(record->id % 1000, *slot)) slot->addChild(effect, 0, kMountEffectTag);
    }
}

void MountAdvancePage::onClickBanBtn() { showMessage(formatTextKey("str30291", 2, 1)); }

void MountAdvancePage::onClickSkillBtn(int tag) {
    const MountSkillPage* skills = layerModule<MountSkillPage>();
    MountWindow* window = layerModule<MountWindow>();
    // Turns the slot tag into an entry counted from 1: tag 7 gives 1 and reads Data[0], tag 10
    // gives 4 and reads Data[3]. The range check covers a list that is shorter than the row of
    // slots.
    const int entry = tag - 6;
    if (!skills || !skills->m_stAllMagicInfo || !window || entry < 1 ||
        entry > static_cast<int>(skills->m_stAllMagicInfo->Data.size()))
        return;
    window->showTip(skills->m_stAllMagicInfo->Data[static_cast<size_t>(entry - 1)].skillId());
}

void MountAdvancePage::setCost() {
    NodePtr right = rightPanel();
    const stWeaponsUpgrade* r = m_upgradeInfo.record ? &*m_upgradeInfo.record : nullptr;
    if (!right || !r) return;
    // Both old lines go first, so repeated calls replace the lines instead of stacking them.
    right->removeChildByTag(kMeritLineTag);
    right->removeChildByTag(kMaterialLineTag);
    // The merit line shows the amount needed, not the amount owned; being short only changes the
    // mark from *3 to *2. With no merit needed the text is empty, but the node is still added
    // under its tag.
    const std::string merit =
        r->nNeedGodExp > 0 ? "*0" + L("str30238") + (warMerit() < r->nNeedGodExp ? " *2" : " *3") +
                                 std::to_string(r->nNeedGodExp) + "  "
                           : std::string();
    auto meritLine = getItemTextNode(merit, 0);
    meritLine->setPosition(SX(20), SY(75));
    right->addChild(meritLine, 0, kMeritLineTag);
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* material = tables ? tables->getItemInfoByKey(r->dwNeedItemType) : nullptr;
    // A material missing from the item table leaves only the merit line.
    if (!material) return;
    // Unlike the merit line, this one shows owned over needed: 3 owned of 5 needed gives 3/5 with
    // the mark *2.
    const uint32_t have = bagCount(r->dwNeedItemType);
    auto materialLine = getItemTextNode("*0" + material->name + (have < r->nNeedMateralNum ? " *2" : " *3") +
                                            std::to_string(have) + "/" + std::to_string(r->nNeedMateralNum),
                                        0);
    materialLine->setPosition(SX(20), SY(60));
    right->addChild(materialLine, 0, kMaterialLineTag);
}

void MountAdvancePage::setTimer() {
    NodePtr panel = mount_panel::panelOf(page());
    if (!panel || !m_upgradeInfo.record) return;
    // Removed before the time is tested, so a record without validity also clears a count-down
    // left by an earlier one.
    panel->removeChildByTag(kCountDownTag);
    auto caption = at<ZULabel>(panel, kCountDownCaptionTag);
    if (m_upgradeInfo.record->dwTime <= 0) {
        if (caption) caption->setString("");
        return;
    }
    auto countDown = CountDownNode::newCountDownNode(DisplayTimeType_Day_Hour, F(11));
    countDown->setTime(m_upgradeInfo.record->dwTime);
    countDown->setColor(color_red);
    // Sits 60 to the right of the caption. The fixed place used without a caption comes from the
    // caption's own 10 and 200 in initControl: 10 + 60 = 70.
    countDown->setPosition(caption ? caption->getPosition().x + SX(60) : SX(70), caption ? caption->getPosition().y : SY(200));
    panel->addChild(countDown, mount_panel::kAbove, kCountDownTag);
}

void MountAdvancePage::setAttackNum(bool pulse) {
    NodePtr right = rightPanel();
    if (!page() || !right) return;
    // Removed before the checks below, so when there is no combo count to show, the old number
    // does not linger.
    right->removeChildByTag(kComboTag);
    const std::string strip = RES(kComboStrip);
    const std::optional<uint32_t> hit = m_upgradeInfo.record ? std::optional(m_upgradeInfo.record->nHit) : m_upgradeInfo.nHit;
    if (strip.empty() || !hit) return;
    int digits = 1;
    // Counts decimal digits, starting at 1 so that 0 still draws one digit. For 345 the limits 10
    // and 100 pass and 1000 stops the loop at 3. The 64-bit k is needed because ten-digit counts
    // take it to 10000000000, beyond 32 bits.
    for (uint64_t k = 10; k <= *hit && digits <= 10; k *= 10) ++digits;
    auto number = ActionNode::newActionNode();
    number->setContentSize({SX(kComboStep * digits), SY(kComboCellHeight)});
    number->setAnchorPoint({1, 0.5});
    NodePtr caption = find(right, kComboCaptionTag);  // left out when its picture does not resolve
    // The caption is anchored at its centre, so half its width less gives its left edge. The
    // number is anchored at its right end, so it stops there and grows to the left with more
    // digits.
    if (caption)
        number->setPosition(caption->getPosition().x - caption->getContentSize().width / 2, caption->getPosition().y);
    uint64_t rest = *hit;
    // Places digits from the right, lowest first. For 345 the 5 ends at x 75, the 4 at 50 and the
    // 3 at 25. The division sits in the loop head, so a digit picture that fails to load leaves a
    // gap without shifting the others.
    for (int i = 1; i <= digits; ++i, rest /= 10) {
        auto digit = ZUImage::imageWithFile(kComboStrip);
        if (!digit) continue;
        // Cuts one digit out of the strip: a 7 starts at 7 * 34 = 238.
        digit->setRealRect({{SX(kComboCellWidth * static_cast<double>(rest % 10)), 0}, {SX(kComboCellWidth), SY(kComboCellHeight)}});
        digit->setAnchorPoint({1, 0});
        digit->setPosition(SX(kComboStep * (digits - i + 1)), 0);
        number->addChild(digit);
    }
    number->setScale(0.8);
    right->addChild(number, 0, kComboTag);
    if (!pulse) return;
    // Second half of the pulse. The weak pointer keeps the node from owning itself through its own
    // handler, and a number already replaced is skipped. The handler is cleared before shrinking,
    // or the end of that scaling would start another one.
    number->luaSetSelectorOnScaleEnd([weak = std::weak_ptr<ActionNode>(number)] {
        if (auto n = weak.lock()) {
            n->luaSetSelectorOnScaleEnd({});
            n->scale(0.8 / 1.2, 0.8 / 1.2, 0.05);
        }
    });
    // The factor 1.5 takes the number from 0.8 to 1.2, and the handler above undoes it with its
    // inverse, so the number ends at 0.8 again.
    number->scale(1.2 / 0.8, 1.2 / 0.8, 0.05);
}

void MountAdvancePage::progressTimerBegin() {
    // Ends a climb still running before a new one is set up for the same timer.
    cancelProgressTimer();
    const stWeaponsUpgrade* r = m_upgradeInfo.record ? &*m_upgradeInfo.record : nullptr;
    const std::optional<uint32_t> now = r ? std::optional(r->nNowPlan) : m_upgradeInfo.nNowPlan;
    const std::optional<uint32_t> max = r ? std::optional(r->nMaxPlan) : m_upgradeInfo.nMaxPlan;
    if (!now || !max || !Host::current()) return;
    // On the first showing the bar starts at its target. Later it climbs on from the value on
    // display, which is why m_startValue is otherwise kept.
    if (m_isFirstOpenWnd) m_startValue = int64_t{*now} * 10;
    // The animation is the mount window's: its close cancels it.
    if (MountWindow* window = layerModule<MountWindow>())
        window->m_screen.every<&MountAdvancePage::setProgressVal>(m_progressTimer, kProgressTick);
}

void MountAdvancePage::setProgressVal() {
    NodePtr right = rightPanel();
    if (!page() || !right) return;
    const stWeaponsUpgrade* r = m_upgradeInfo.record ? &*m_upgradeInfo.record : nullptr;
    const std::optional<uint32_t> now = r ? std::optional(r->nNowPlan) : m_upgradeInfo.nNowPlan;
    const std::optional<uint32_t> max = r ? std::optional(r->nMaxPlan) : m_upgradeInfo.nMaxPlan;
    // A needed progress of 0 would divide by zero below. The timer stops and the bar and figures
    // stay as they are.
    if (!now || !max || *max == 0) {
        cancelProgressTimer();
        return;
    }
    const int64_t nowTenths = int64_t{*now} * 10, maxTenths = int64_t{*max} * 10;
    // The smallest of the three is drawn, so neither a step past the target nor progress above the
    // maximum overfills the bar. When the stored progress has fallen, say from 90 to 5, the first
    // tick shows 5 at once.
    const int64_t shown = std::min({m_startValue, nowTenths, maxTenths});
    // The bar and its fill are left out when their pictures do not resolve.
    if (auto fill = find<ZUImage>(right, TagPath{kProgressBarTag, kProgressFillTag})) {
        // Whole units, rounded down: progress 30 of 120 gives 300 * 106 / 1200 = 26. The product
        // is formed in 64 bits before dividing.
        const int64_t width = shown * kProgressWidth / maxTenths;
        fill->setRealRect({{0, 0}, {SX(static_cast<double>(width)), SY(kProgressHeight)}});
    }
    if (auto label = at<ZULabel>(right, kProgressLabelTag))
        label->setString(std::to_string(shown / 10) + " / " + std::to_string(*max));
    // Tested after drawing, so the last tick still shows the target. Steps of 4 can pass it: with
    // a target of 300, 298 becomes 302, is drawn as 300 and is set back to 300 here, so the next
    // climb starts from the exact value.
    if (m_startValue >= nowTenths) {
        m_startValue = nowTenths;
        cancelProgressTimer();
        return;
    }
    m_startValue += kProgressStep;
}

void MountAdvancePage::showMaxlev() {
    NodePtr right = rightPanel();
    if (!right) return;
    if (auto advance = at<ZUButton>(right, kAdvanceButtonTag)) {
        advance->luaSetSelectorOnClicked(nilFun);
        advance->setButtonType(3);
    }
    // Uses the tags and heights of setCost, so the placeholders take the place of the real cost
    // lines and a later redraw can remove them.
    for (auto [tag, key] : {std::pair{kMeritLineTag, "str30238"}, std::pair{kMaterialLineTag, "str30239"}}) {
        right->removeChildByTag(tag);
        auto line = getItemTextNode("*0" + L(key) + " *3???", 0);
        line->setPosition(SX(20), SY(tag == kMeritLineTag ? 75 : 60));
        right->addChild(line, 0, tag);
    }
    const stWeaponsUpgrade* r = m_upgradeInfo.record ? &*m_upgradeInfo.record : nullptr;
    if (auto list = at<ZUListBox>(right, kGainListTag); list && r) {
        list->removeAllItems();
        // Lists the current attributes, with question marks for the gain. The literal is split
        // because two question marks followed by a closing bracket form a trigraph, which a
        // compiler that honours trigraphs would turn into another character.
        for (const stMountAttr& a : r->attrCur)
            if (hasAttrName(a.nAttrType))
                list->addItem(gainRow(attrName(a.nAttrType) + "+" + std::to_string(a.nAttrData) + "*3(+??" "?)"));
    }
    if (auto fill = find<ZUImage>(right, TagPath{kProgressBarTag, kProgressFillTag}))
        fill->setRealRect({{0, 0}, {0, SY(kProgressHeight)}});
    if (r)
        if (auto label = at<ZULabel>(right, kProgressLabelTag)) label->setString("0 / 0");
}

void MountAdvancePage::showFightNum() {
    NodePtr panel = mount_panel::panelOf(page());
    if (!panel || !m_upgradeInfo.record) return;
    mount_panel::drawPower(*panel, kCaptionTag, m_upgradeInfo.record->nForce);
}

void MountAdvancePage::showMountStepLev() {
    NodePtr panel = mount_panel::panelOf(page());
    if (!panel || !m_upgradeInfo.record) return;
    mount_panel::drawStep(*panel, kStepImageTag, m_upgradeInfo.record->nHorseLev, kStepLabelFallback);
}

// Needs no record, so init can draw the rider before the first reply.
void MountAdvancePage::showHorse() {
    if (NodePtr panel = mount_panel::panelOf(page())) mount_panel::drawRider(*panel);
}

void MountAdvancePage::showSuccessEffect() {
    NodePtr root = find(page(), TagPath{kMountPageContentTag});
    if (!root) return;
    // An effect still playing from the previous advance is removed, so two never overlap.
    root->removeChildByTag(kSuccessEffectTag);
    auto effect = getNewAnimationNode(1011, 1011);
    if (!effect) return;
    effect->setFPS(10);
    effect->setAutoremoveOnComplete(true);
    // Finds the page again instead of holding the node, since the window may have closed by the
    // time the animation ends.
    effect->luaSetSelectorOnComplete([] {
        auto* m = module();
        if (NodePtr content = m ? find(m->page(), TagPath{kMountPageContentTag}) : nullptr)
            content->removeChildByTag(kSuccessEffectTag);
    });
    effect->setAnchorPoint(ANCHOR_CENTER);
    effect->setPosition(root->getContentSize().width / 2, root->getContentSize().height / 2);
    root->addChild(effect, 0, kSuccessEffectTag);
}

void MountAdvancePage::onClickHelpBtn() { mount_panel::showHelp(395, 120, "str30294"); }

// A missing box counts as not ticked, so nothing is bought without a visible tick.
bool MountAdvancePage::isSelect() const {
    NodePtr right = rightPanel();
    auto box = at<ZUCheckBox>(right, kAutoBuyTag);
    return box && box->isSelect();
}

void MountAdvancePage::sendLevUpMsg(int autoBuy) {
    // The flag travels as a single byte: 1 lets the missing tablets be bought, 0 pays from the bag
    // alone.
    Request(_MSG_MATERIALMADE, EQUIPMADE_HORSE_ADVANCE).u32(0).u8(static_cast<uint32_t>(autoBuy)).send();
}

// ---- the advance button and its question

void MountAdvancePage::onClickedlevUpBtn() {
    // The guide is told of the click before any check, so a click that leads to no request counts
    // as well.
    GuidePoint_LuaAddCount(kMountGuide, 2);
    GuidePoint_Horse();
    const stWeaponsUpgrade* r = m_upgradeInfo.record ? &*m_upgradeInfo.record : nullptr;
    if (!r) return;
    const uint32_t have = bagCount(r->dwNeedItemType);
    if (warMerit() < r->nNeedGodExp) {
        showMessage(L("str30287"));
        return;
    }
    if (have < r->nNeedMateralNum) {
        // Only the command tablet can be bought on the spot; a shortage of another material ends
        // with a message.
        if (r->dwNeedItemType != kCommandTabletType) {
            showMessage(L("str30286"));
        } else if (!isSelect()) {
            showMessage(L("str30350"));
        } else {
            // The check above ensures that have is below the need, so the subtraction cannot wrap.
            // Needing 8 with 3 owned leaves 5 missing, at a price of 50.
            const uint64_t missing = r->nNeedMateralNum - have;
            const uint64_t price = missing * kTabletPrice;
            // Until the question has once been answered with yes, it comes before the balance
            // check, which onClickAutoBuyWnd then makes.
            if (m_isFirstClick) {
                luashowConfirmationWindow(formatTextKey("str30341", price, missing), WIN_YES_NO,
                                          on<&MountAdvancePage::onClickAutoBuyWnd>());
            } else if (price > premiumCurrency()) {
                luashowConfirmationWindow(formatTextKey("str30342", price), WIN_YES_NO, Open_rechange_by_close);
            } else {
                sendLevUpMsg(1);
            }
        }
        return;
    }
    // The material suffices here, so the flag is 0 even when the box is ticked.
    sendLevUpMsg(0);
}

void MountAdvancePage::onClickAutoBuyWnd(int button) {
    // Any other answer sends nothing and leaves m_isFirstClick set, so the next attempt asks
    // again.
    if (button != 1) return;
    if (const stWeaponsUpgrade* r = m_upgradeInfo.record ? &*m_upgradeInfo.record : nullptr) {
        // Counted anew, because the bag may have changed while the question was open. If it now
        // holds enough, the missing amount and the price are 0.
        const uint32_t have = bagCount(r->dwNeedItemType);
        const uint64_t price = uint64_t{have < r->nNeedMateralNum ? r->nNeedMateralNum - have : 0} * kTabletPrice;
        if (price > premiumCurrency()) {
            luashowConfirmationWindow(formatTextKey("str30342", price), WIN_YES_NO, Open_rechange_by_close);
            return;
        }
    }
    sendLevUpMsg(1);
    // Cleared only after the request is sent. Leaving above for lack of currency therefore keeps
    // the question for the next click.
    m_isFirstClick = false;
}

// ---- the globals

void Mounts2::recvMsg(ZUDataTransStream& stream, uint32_t subAction) {
    // A reply that comes while the module does not exist is dropped.
    if (auto* m = module()) m->recvMsg(stream, subAction);
}
