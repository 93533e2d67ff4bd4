/*
 * Runs the mount window from request to close and supplies the level, colour and rider helpers
 * that its pages share. Sending the requests and building the window are separate steps: showWnd
 * creates the frame through m_screen, then init fills page 0 and installs the tab handler, which
 * fills the other pages when they are selected. Page content lives in separate modules reached
 * through layerModule, so calls to them check for a null module first. m_selectIndex holds the
 * last accepted tab and is what a refused tab falls back to. The free functions below the class
 * turn ids into steps, colours and effects and keep no state.
 */
#include "layer/mount/mount_window.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/animation.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/role.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/mount/advance_page.h"
#include "layer/mount/equipment_page.h"
#include "layer/mount/info_page.h"
#include "layer/mount/skill_page.h"
#include "layer/mount/wash_window.h"

#include <array>
#include <climits>

LAYER_MODULE_NAMED(MountWindow, "Mounts");

namespace {

constexpr const char* kTitleImage = "2.0/horse/new01047.png";
// The position in this array is the page index: it must agree with the switch in
// onClickedMultiPage and with kMountSkillPage, and its size sets how many pages the box gets.
constexpr std::array<const char*, 4> kTabImages = {"img/new00010.png", "2.0/horse/new01049.png",
                                                   "2.0/horse/new01050.png", "2.0/horse/new01048.png"};
constexpr int kMountGuide = 21;
constexpr int kRiderAction = 130;
// Used when the hero's horse photo id is 0, where the usual id-based numbers would come out as
// group 0, index 1.
constexpr int kPlainHorseGroup = 30001, kPlainHorseAnimation = 300011;
constexpr int kSuperWeaponVersion = 370;
constexpr double kRiderScale = 1.25;
constexpr const char* kSkillIconBack = "img/new00002.png";

// Level buckets of the attribute ranges, highest first; levels 11 to 20 take 10.
constexpr std::array<int64_t, 13> kRangeBuckets = {100, 90, 81, 80, 70, 61, 60, 50, 41, 40, 30, 21, 10};

// A level split into steps of 20 (floor division, so 0 gives step 0, level 20).
MountStep split(int64_t n) {
    // Division in C++ truncates toward zero, so a negative q needs its own branch. For n = 0, q is
    // -1 and the step is -(20 / 20) + 1 = 0, leaving level 20; for n = 21, q is 20, giving step 2,
    // level 1.
    const int64_t q = n - 1;
    const int64_t step = (q >= 0 ? q / kMountLevelsPerStep : -((-q + kMountLevelsPerStep - 1) / kMountLevelsPerStep)) + 1;
    return {step, n - (step - 1) * kMountLevelsPerStep};
}

// A host animation by group and index computed from ids; null when an id leaves the host's range.
std::shared_ptr<ZUAnimationNode> lookfaceAnimation(LookfaceParser& parser, int64_t group, int64_t index) {
    // Checked before the casts, which would otherwise change the value. The index outgrows int
    // before the group does: horse 214748365 still fits, but its index 2147483651 does not.
    if (group > INT_MAX || index > INT_MAX) return nullptr;
    return parser.getAnimationByIndex(static_cast<int>(group), static_cast<int>(index), 1);
}

}  // namespace

void MountWindow::load() {
    LAYER_NAME_IN(EQUIPMADE_HORSE_INFO, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_HORSE_ADVANCE_INFO, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_HORSE_ADVANCE, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_HORSE_ADVANCE_SUCCESS, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_HORSE_WASH, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_HORSE_CANCEL_WASH, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_HORSE_EXCHANGE, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_HORSE_OPEN_WASH_VIEW, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_HORSE_OPEN_EXCHANGE_VIEW, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_HORSE_AWARD_MAGIC, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_HORSE_SHOW_FORCE, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_HORSE_ATTR_INFO, _MSG_MATERIALMADE);
}

// ---- opening and the window

void MountWindow::reqWndMsg() {
    Mounts4::sendSkillReq();
    Request(_MSG_MATERIALMADE, EQUIPMADE_HORSE_ATTR_INFO).u32(0).send();
}

void MountWindow::showWnd() {
    // A false result ends the call, so init runs once per built window; a later attribute reply
    // neither adds a second page 0 nor redraws the first.
    if (!m_screen.open<&MountWindow::initControl, &MountWindow::releaseControl>()) return;
    init();
}

std::shared_ptr<ZUWindow> MountWindow::initControl() {
    auto window = ZUWindow::window();
    window->setTag(kMountWindowTag);
    window->setContentSize({SX(480), SY(320)});
    window->setAnchorPoint({0.5, 0});
    window->setPosition(getScreenWidth() / 2.0, 0);
    if (const std::string title = RES(kTitleImage); !title.empty()) window->setTitleWithImage(title);

    auto pages = ZUMultiPage::pageWithType(1);  // the large tab style
    pages->setContentSize({SX(480), SY(320)});
    for (int i = 0; i < static_cast<int>(kTabImages.size()); ++i) {
        // Each page starts as an empty container. Its content comes later as the child tagged
        // kMountPageContentTag, and the absence of that child is what marks a page as not yet
        // built.
        auto page = ZUNode::node();
        page->setContentSize({SX(480), SY(320)});
        pages->addPage(page);
        // The page is added first because the title is set by page index; a missing image leaves
        // the tab without a picture but keeps the indexes in step.
        if (const std::string image = RES(kTabImages[static_cast<size_t>(i)]); !image.empty())
            pages->setTitleAtPage(i, image);
    }
    window->addChild(pages, 0, kMountPagesTag);

    auto guidePoint = ZUNode::node();
    guidePoint->setContentSize({SX(70), SY(25)});
    guidePoint->setAnchorPoint(ANCHOR_CENTER);
    guidePoint->setPosition(SX(243), SY(298));
    // Attached to the window and not to a page, so it stays in place whichever tab is selected;
    // order 100000 puts it above the page box at 0.
    window->addChild(guidePoint, 100000, kMountGuidePointTag);
    return window;
}

void MountWindow::init() {
    auto pages = m_screen.at<ZUMultiPage>(kMountPages);
    if (!pages) return;
    pages->selectPageWithIndex(0);  // before the handler: page 0 shows first
    pages->luaSetSelectorOnPageSelected(on<&MountWindow::onClickedMultiPage>());
    MountInfoPage* info = layerModule<MountInfoPage>();
    NodePtr page = pages->getPageWithIndex(0);
    if (!info || !page) return;
    // Page 0 is filled here because the tab handler has no case for it. Once the content is
    // attached, later selections of tab 0 stop at the handler's content check.
    if (NodePtr content = info->initControl()) {
        content->setPosition(0, 0);
        page->addChild(content, 0, kMountPageContentTag);
    }
    info->init();
    info->showHorse();
}

// Each loaded page module is released, including those whose tab was not selected during this
// opening, so a page's releaseControl has to cope with content that was never built.
void MountWindow::releaseControl() {
    GuidePoint_Horse();
    if (auto* m = layerModule<MountInfoPage>()) m->releaseControl();
    if (auto* m = layerModule<MountAdvancePage>()) m->releaseControl();
    if (auto* m = layerModule<MountEquipmentPage>()) m->releaseControl();
    if (auto* m = layerModule<MountSkillPage>()) m->releaseControl();
    if (auto* m = layerModule<MountWashWindow>()) m->releaseControl();
    // Without this, a refused skill tab in the next opening would jump to the page last used in
    // this one.
    m_selectIndex = 0;
}

namespace {

// Builds a page's content once: the module's initControl, added at the page's origin, then init.
template <class Page>
Page* buildPage(const NodePtr& page) {
    Page* m = layerModule<Page>();
    if (!m) return nullptr;
    // The content is already in the tree when init runs, so lookups that start from the page node
    // can find it.
    if (NodePtr content = m->initControl()) {
        content->setPosition(0, 0);
        page->addChild(content, 0, kMountPageContentTag);
        m->init();
    }
    // Non-null means only that the module is loaded; the content may still be absent, so a caller
    // that depends on it must look for the content tag.
    return m;
}

}  // namespace

void MountWindow::onClickedMultiPage(int, int index) {
    auto pages = m_screen.at<ZUMultiPage>(kMountPages);
    if (!pages) return;
    // The box has already switched when this runs, so a refusal has to select the earlier page
    // again. m_selectIndex is not yet updated here: coming from page 2, it still holds 2.
    if (index == kMountSkillPage && !isOpenSkill()) {
        pages->selectPageWithIndex(m_selectIndex);
        showMessage(L("str30327"));
        return;
    }
    // Stored before the content check below, so that returning to a page that is already built
    // also counts as the last accepted tab.
    m_selectIndex = index;
    NodePtr page = pages->getPageWithIndex(index);
    // The content tag doubles as the "already built" flag; it keeps revisits from building twice,
    // from repeating the advance request and from raising the guide count again.
    if (!page || page->getChildByTag(kMountPageContentTag)) return;
    switch (index) {
        case 1:
            // The request goes out only when the content is really attached, since buildPage
            // returns the module even if initControl gave nothing.
            if (MountAdvancePage* advance = buildPage<MountAdvancePage>(page);
                advance && page->getChildByTag(kMountPageContentTag))
                advance->reqMsg();
            GuidePoint_LuaAddCount(kMountGuide, 1);
            GuidePoint_Horse();
            break;
        case 2:
            buildPage<MountEquipmentPage>(page);
            break;
        case kMountSkillPage:
            buildPage<MountSkillPage>(page);
            break;
        default:
            break;
    }
}

NodePtr MountWindow::getPageNodeByIndex(int index) const {
    auto pages = m_screen.at<ZUMultiPage>(kMountPages);
    return pages ? pages->getPageWithIndex(index) : nullptr;
}

bool MountWindow::isOpenSkill() const {
    const MountInfoPage* info = layerModule<MountInfoPage>();
    // A missing info module counts as locked. The total level is read afresh at each call, so a
    // new attribute record can open the page while the window stays up.
    return info && info->getMountAllLev() >= kMountSkillPageLevel;
}

// ---- the pages' shared refreshes

void MountWindow::upDateLevFighter() {
    // The information page refreshes just its force figure here, while the advance and equipment
    // pages also redraw step and level. The checks cover an unloaded module, not a page that is
    // still unbuilt.
    if (auto* m = layerModule<MountInfoPage>()) m->showFightNum();
    if (auto* m = layerModule<MountAdvancePage>()) {
        m->showFightNum();
        m->showMountStepLev();
    }
    if (auto* m = layerModule<MountEquipmentPage>()) {
        m->showFightNum();
        m->showMountStepLev();
    }
}

void MountWindow::upDateSkillInfo() {
    if (auto* m = layerModule<MountAdvancePage>()) m->updateSkillInfo();
}

void MountWindow::showHorse() {
    if (auto* m = layerModule<MountInfoPage>()) m->showHorse();
    if (auto* m = layerModule<MountAdvancePage>()) m->showHorse();
    if (auto* m = layerModule<MountEquipmentPage>()) m->showHorse();
}

std::shared_ptr<ZURoleNode> MountWindow::createRole() const {
    auto node = ZURoleNode::node();
    Hero* hero = Hero::getSingleton();
    LookfaceParser* parser = LookfaceParser::getSingleton();
    // The look is cast to int below, so a larger value ends in no figure instead of a wrong one.
    if (!node || !hero || !parser || hero->getLookFace() > INT_MAX) return nullptr;
    auto role = ZURole::roleWithAnimation(
        parser->getAnimationByLookfaceAndIndex(static_cast<int>(hero->getLookFace()), kRiderAction));
    if (!role) return nullptr;
    // Horse 7 gives group 7, index 71; 0 selects the plain horse pair.
    const int64_t horse = hero->getHorsePhotoId();
    auto horseAnimation = horse == 0 ? parser->getAnimationByIndex(kPlainHorseGroup, kPlainHorseAnimation, 1)
                                     : lookfaceAnimation(*parser, horse, horse * 10 + 1);
    // The horse is required and its absence cancels the whole figure, whereas a super weapon
    // without an animation is simply left off below.
    if (!horseAnimation) return nullptr;
    role->setHorseAnimation(horseAnimation);
    // Weapon 12 gives group 12, index 1201, and is used from client version 370 on.
    const int64_t weapon = hero->getSuperWeaponId();
    if (CLIENT_VERSION() >= kSuperWeaponVersion && weapon > 0)
        if (auto weaponAnimation = lookfaceAnimation(*parser, weapon, weapon * 100 + 1))
            role->setSuperWeaponAnimation(weaponAnimation);
    node->setRole(role);
    node->setScale(kRiderScale);
    return node;
}

void MountWindow::showTip(uint32_t idtype) {
    auto window = m_screen.window();
    if (!window) return;
    auto tip = TipWindow::newWindow();
    tip->setContentSize({SX(240), SY(128)});
    tip->setAnchorPoint(ANCHOR_CENTER);
    tip->setPosition(SX(240), SY(160));
    // Attached before the item record is looked up, so an id without a record leaves an empty tip
    // on the window.
    window->addChild(tip);
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* record = tables ? tables->getItemInfoByKey(idtype) : nullptr;
    if (!record) return;
    // The last three digits are the level: 12081 gives 81, which makes the name yellow and selects
    // effect 1015.
    const int64_t level = idtype % 1000;
    auto name = newLabel(record->name, 13);
    name->setColor(getMountSkillLook(level).color);
    name->setPosition(SX(70), SY(105));
    tip->addChild(name);
    auto icon = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    // The size must be set before newSkillEffect, which centres the animation by the button's
    // content size.
    icon->setContentSize({SX(46), SY(46)});
    icon->setPosition(SX(12), SY(70));
    if (const std::string back = RES(kSkillIconBack); !back.empty()) icon->setBackgroundImage(back);
    setTitleImageIfPresent(*icon, "Skill/" + std::to_string(record->icon) + ".png");
    if (NodePtr effect = newSkillEffect(level, *icon)) icon->addChild(effect, 0, kMountEffectTag);
    tip->addChild(icon);
    const MountStep step = getSkillLevById(idtype);
    auto line = newLabel(L("str30328") + formatTextKey("str30285", step.step, step.level), 12);
    line->setPosition(SX(70), SY(85));
    tip->addChild(line);
    auto caption = newLabel(L("str30329"), 12);
    caption->setPosition(SX(12), SY(55));
    tip->addChild(caption);
    auto description = getItemTextNode(record->description, 0);
    description->setPosition(SX(12), SY(10));
    tip->addChild(description);
}

// ---- the rules

MountStep getMountLevById(std::optional<int64_t> levAll) {
    // No value gives the default step, while a real 0 goes through split and becomes step 0, level
    // 20.
    if (!levAll) return {};
    return split(*levAll);
}

MountStep getEquipLevById(std::optional<uint32_t> id) {
    if (!id || *id == 0) return {};
    // The level sits in the three digits above the last one: 2530200214 / 10 % 1000 = 21, which is
    // step 2, level 1.
    return split(*id / 10 % 1000);
}

MountStep getSkillLevById(std::optional<int64_t> id) {
    if (!id || *id == 0) return {};
    const int64_t level = *id % 1000;
    // A remainder takes the sign of the dividend, so a negative one is moved into 0 to 999: -1
    // becomes 999.
    return split(level < 0 ? level + 1000 : level);
}

ZUColor getAttrColor(uint32_t lev, uint32_t id, int64_t num) {
    const int64_t level = lev / 10 % 1000;
    std::optional<int64_t> bucket;
    // The buckets run downward, so the first hit is the largest one not above the level: 85 takes
    // 81, 140 takes 100, and 9 finds none and stays white.
    for (int64_t b : kRangeBuckets)
        if (level >= b) {
            bucket = b;
            break;
        }
    const TableParser* tables = TableParser::getSingleton();
    if (!bucket || !tables) return color_white;
    // Bucket 21 with attribute 4111 looks up key 214111. Attribute codes must stay below 10000, or
    // they would spill into the bucket's digits.
    const MountsAttrRangeRecord* range = tables->getMountsAttrRangeByKey(static_cast<uint32_t>(*bucket * 10000 + id));
    if (!range) return color_white;
    // Minimums are inclusive and tried from the best grade down, so a value that meets several
    // takes the highest colour.
    if (num >= range->yellow_min) return color_yellow;
    if (num >= range->purple_min) return color_purple;
    if (num >= range->blue_min) return color_skyBlue;
    if (num >= range->green_min) return color_green;
    return color_white;
}

MountSkillLook getMountSkillLook(int64_t level) {
    // The limits are exclusive and fall on step edges: 80 is still purple as the end of step 4,
    // and 81 opens step 5 in yellow.
    if (level > 80) return {color_yellow, 1015};
    if (level > 60) return {color_purple, 1014};
    if (level > 40) return {color_skyBlue, 1013};
    if (level > 20) return {color_green, 1012};
    return {color_white, std::nullopt};
}

NodePtr newSkillEffect(int64_t level, const ZUNode& button) {
    const std::optional<int> effect = getMountSkillLook(level).effect;
    if (!effect) return nullptr;
    auto animation = ANIMATION(*effect, *effect);
    if (!animation) return nullptr;
    animation->setFPS(10);
    animation->setAnchorPoint(ANCHOR_CENTER);
    // Uses the button's size at the time of the call; resizing the button afterwards does not move
    // the effect.
    animation->setPosition(button.getContentSize().width / 2, button.getContentSize().height / 2);
    animation->setTag(kMountEffectTag);
    return animation;
}

std::string stepLevelText(const MountStep& s) { return formatTextKey("str30284", s.step, s.level); }

// ---- the globals

std::shared_ptr<ZUWindow> shownMountWindow() {
    const MountWindow* m = layerModule<MountWindow>();
    return m ? m->m_screen.window() : nullptr;
}

void Mounts::reqWndMsg() {
    if (auto* m = layerModule<MountWindow>()) m->reqWndMsg();
}

// The leading :: is essential: without it the name would resolve to this member, which would call
// itself endlessly.
MountStep Mounts::getSkillLevById(std::optional<int64_t> id) { return ::getSkillLevById(id); }
