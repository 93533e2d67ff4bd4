/*
 * Keeps the mount's skill list as it arrives in sub-messages and draws it on one page of the mount
 * window, with a grid of cells on the left and the chosen skill's next level on the right. A
 * received list goes through stMagicInfo::read into m_stAllMagicInfo, then redraw rebuilds the
 * cells and selects a position. Selecting computes the target skill id, compares its costs with
 * what the player has and gives the level-up button either the sending or the refusing handler.
 * The list can arrive before the page exists, so the drawing methods look their nodes up afresh
 * and stop when there are none. Closing the page drops the list.
 */
#include "layer/mount/skill_page.h"

#include "host/game/bag.h"
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/mount/info_page.h"
#include "layer/mount/mount_window.h"

#include <algorithm>
#include <string>

LAYER_MODULE_NAMED(MountSkillPage, "Mounts4");

namespace {

constexpr int kPageIndex = kMountSkillPage;
// Tags are looked up level by level along a path, so 2 and 3 can serve both for the two panels and
// for the labels inside a cell.
constexpr int kCellsTag = 2, kRightTag = 3;
constexpr int kNameTag = 2, kStepTag = 3;
constexpr int kSelectionTag = 1250;
constexpr int kTargetIconTag = 8, kTargetLineTag = 9, kDescriptionTag = 10, kRequirementTag = 11, kBoxTag = 15;
constexpr int kRequirementBoxTag = 16, kCostTag = 20, kCostRowTag = 5000, kLevelUpTag = 14;
// The level at which updateRightInfo stops aiming at the next one and refuses the button.
constexpr uint8_t kTopLevel = 140;

MountSkillPage* module() { return layerModule<MountSkillPage>(); }

std::shared_ptr<ZUButton> newIconButton(double size) {
    auto icon = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    icon->setContentSize({SX(size), SY(size)});
    // The background is set only when the picture resolves to a path; otherwise the button stays
    // plain.
    if (const std::string back = RES(ItemBack_Normal_ImagePath); !back.empty()) icon->setBackgroundImage(back);
    return icon;
}

// A framed holder with a marked-up text box inside.
void addTextBox(ZUNode& parent, int holderTag, int boxTag, double x, double y, double w, double h) {
    auto holder = ZUNode::node();
    holder->setContentSize({SX(w), SY(h)});
    holder->setPosition(SX(x), SY(y));
    auto box = ZUTextBox::boxWithWidthHeight(SX(w), SY(h));
    box->setParserDelegate(TextParser::getSingleton());
    holder->addChild(box, 0, boxTag);
    parent.addChild(holder, 0, holderTag);
}

// The holder and box tags are the pair given to addTextBox, in the same order.
std::shared_ptr<ZUTextBox> textBoxAt(const NodePtr& right, int holderTag, int boxTag) {
    return at<ZUTextBox>(right, TagPath{holderTag, boxTag});
}

// The step and level of a study record's total mount level, as the requirement line shows them.
MountStep requiredStep(int64_t needLevel) {
    const int64_t q = needLevel - 1;
    // This division rounds down for negative numbers too. With 20 levels to a step, a need of 30
    // gives q 29, step 2 and level 10; a need of 0 gives q -1, step 0 and level 20, where plain
    // division would have given step 1.
    const int64_t step = (q >= 0 ? q / kMountLevelsPerStep : -((-q + kMountLevelsPerStep - 1) / kMountLevelsPerStep)) + 1;
    return {step, needLevel % 1000 - (step - 1) * kMountLevelsPerStep};
}

}  // namespace

// The body is a u32 owner, a count byte, then 5 bytes for each record: a u32 type and a level
// byte. Two skills therefore take 15 bytes. The caller gets the full list or nothing, so it can
// keep its old list when a body is cut.
std::optional<stMagicInfo> stMagicInfo::read(ZUDataTransStream& s) {
    stMagicInfo info;
    info.idOwner = s.readInt();
    const uint32_t n = s.readByte();
    const auto read = [](ZUDataTransStream& in) {
        stMagicInfoDetail d;
        d.nMagicType = in.readInt();
        d.ucLevel = static_cast<uint8_t>(in.readByte());
        return d;
    };
    // The header is tested before the records, so a count taken from a cut header is not used to
    // read them.
    if (s.isShort() || !readAllRecords(s, n, info.Data, read)) return std::nullopt;
    return info;
}

void MountSkillPage::load() {
    LAYER_NAME_IN(SCRIPT_MAGICTYPE_QUERY_MAGIC_HOESE, _MSG_MAGICINFO);
    LAYER_NAME_IN(SCRIPT_MAGICTYPE_LEVEL_UP_OK_HOESE, _MSG_MAGICINFO);
    LAYER_NAME_IN(SCRIPT_MAGICTYPE_UPDATE_MAGIC_HOESE, _MSG_MAGICINFO);
    LuaData* data = LuaData::getSingleton();
    // Below version 340 the names above are registered but no handler is, so no list is received
    // and the page stays empty.
    if (!data || CLIENT_VERSION() < kMountSkillSubscribeVersion) return;
    // The whole list comes in the query-end sub-message; the query sub-message is taken and ignored.
    data->luaSetSelectorOnRecvData(on<&MountSkillPage::recvSkillInfoMsg>(), LuaData_SCRIPT_MAGICTYPE_QUERY_END_MAGIC_HOESE);
    data->luaSetSelectorOnRecvData(on<&MountSkillPage::recvSkillInfoMsgEnd>(), LuaData_SCRIPT_MAGICTYPE_QUERY_MAGIC_HOESE);
    data->luaSetSelectorOnRecvData(on<&MountSkillPage::recvSkillUpdate>(), LuaData_SCRIPT_MAGICTYPE_UPDATE_MAGIC_HOESE);
}

// Sending changes nothing here; the list is replaced when its sub-message arrives.
void MountSkillPage::sendSkillReq() { Request(_MSG_MAGICINFO, SCRIPT_MAGICTYPE_QUERY_MAGIC_HOESE).u32(0).send(); }

NodePtr MountSkillPage::content() const {
    MountWindow* window = layerModule<MountWindow>();
    NodePtr page = window ? window->getPageNodeByIndex(kPageIndex) : nullptr;
    return find(page, TagPath{kMountPageContentTag});  // none before the page's first showing
}

// Builds the page without any skill data and returns it unattached. The root carries the content
// tag because content() finds it by that tag below the window's page node, so init can draw
// nothing until the caller has put the root there.
NodePtr MountSkillPage::initControl() {
    auto root = ZUNode::node();
    root->setTag(kMountPageContentTag);
    root->setContentSize({SX(480), SY(320)});
    auto cells = newPanel(kCellsTag, 240, 265, ZUDragNode::EnumFrameTypeTip2);
    cells->setPosition(SX(10), SY(10));
    root->addChild(cells, 0, kCellsTag);
    auto right = newPanel(kRightTag, 215, 265, ZUDragNode::EnumFrameTypeTip2);
    right->setPosition(SX(255), SY(10));
    root->addChild(right, 0, kRightTag);
    auto icon = newIconButton(46);
    icon->setPosition(SX(15), SY(200));
    right->addChild(icon, 0, kTargetIconTag);
    addLabel(*right, "", 14, 70, 225, std::nullopt, kTargetLineTag);
    addTextBox(*right, kDescriptionTag, kBoxTag, 10, 120, 195, 70);
    addTextBox(*right, kRequirementTag, kRequirementBoxTag, 10, 70, 195, 48);
    auto cost = newPanel(kCostTag, 195, 22, ZUDragNode::EnumFrameTypeListNormal);
    cost->setPosition(SX(10), SY(45));
    right->addChild(cost, 0, kCostTag);
    auto levelUp = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    levelUp->setTitle(L("str30322"));
    levelUp->setContentSize({SX(90), SY(32)});
    levelUp->setPosition(SX(62), SY(6));
    right->addChild(levelUp, 0, kLevelUpTag);
    return root;
}

void MountSkillPage::init() {
    // The cells come first, since selecting position 1 puts its mark on an icon that must already
    // exist.
    updateLeftInfo();
    onClickSkillBtn(1);
}

void MountSkillPage::releaseControl() {
    // With the list gone, a page built again shows no cells until the server's list has come once
    // more.
    m_stAllMagicInfo.reset();
    m_levUpSkill = 0;
    m_choiceBtn = 0;
    m_errorNum = 0;
}

// ---- the list

void MountSkillPage::recvSkillInfoMsg() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    // Without a stream the stored list stays and is drawn again. A cut body leaves before the
    // redraw, so both the list and the screen keep their earlier state.
    if (s) {
        std::optional<stMagicInfo> list = stMagicInfo::read(*s);
        if (!list) return;
        m_stAllMagicInfo = std::move(list);
    }
    // A new list may order its skills differently, so the old position is given up for the first
    // one.
    redraw(1);
}

void MountSkillPage::recvSkillInfoMsgEnd() {}

// Merges changed levels into the stored list by skill type. With types 12 at 20 and 13 at 1
// stored, an update of 14 to 5 and 13 to 2 changes type 13 alone, as type 14 is not listed.
void MountSkillPage::recvSkillUpdate() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    std::optional<stMagicInfo> update = stMagicInfo::read(*s);
    if (!update) return;
    if (m_stAllMagicInfo)
        for (const stMagicInfoDetail& changed : update->Data) {
            // The search ends at the first entry of the type, so a type listed twice has its first
            // entry changed.
            auto stored = std::find_if(m_stAllMagicInfo->Data.begin(), m_stAllMagicInfo->Data.end(),
                                       [&](const stMagicInfoDetail& d) { return d.nMagicType == changed.nMagicType; });
            if (stored != m_stAllMagicInfo->Data.end()) stored->ucLevel = changed.ucLevel;
        }
    // The player's choice is kept, and the right side moves on with the level: type 13 going from
    // 1 to 2 changes the target from 13002 to 13003.
    redraw(m_choiceBtn);
}

void MountSkillPage::redraw(int position) {
    // Rebuilding the cells destroys the selection mark with them, so the selection has to follow.
    updateLeftInfo();
    onClickSkillBtn(position);
    if (auto* window = layerModule<MountWindow>()) window->upDateSkillInfo();
}

// ---- the cells

void MountSkillPage::updateLeftInfo() {
    NodePtr cells = at(content(), kCellsTag);
    if (!cells) return;
    // The old cells go before the list is tested, so a missing list leaves the panel empty rather
    // than outdated.
    cells->removeAllChildrenWithCleanup();
    const TableParser* tables = TableParser::getSingleton();
    if (!m_stAllMagicInfo || !tables) return;
    for (size_t k = 0; k < m_stAllMagicInfo->Data.size(); ++k) {
        // The position counts skills whose item record is missing as well. Such a skill leaves a
        // gap in the grid, but a cell's tag stays its index in Data plus 1, which updateRightInfo
        // relies on.
        const int i = static_cast<int>(k) + 1;
        const uint32_t id = m_stAllMagicInfo->Data[k].skillId();
        const ItemInfoRecord* record = tables->getItemInfoByKey(id);
        if (!record) continue;
        auto cell = newPanel(i, 70, 90, ZUDragNode::EnumFrameTypeListNormal);
        // Three cells to a row, filled from the top. Position 1 lies at 11, 125; position 4 starts
        // the second row at 11, 15.
        cell->setPosition(SX(11 + ((i - 1) % 3) * 76), SY(125 - ((i - 1) / 3) * 110));
        auto icon = newIconButton(46);
        icon->setPosition(SX(12), SY(38));
        setTitleImageIfPresent(*icon, "Skill/" + std::to_string(record->icon) + ".png");
        icon->luaSetSelectorOnClicked(on<&MountSkillPage::onClickSkillBtn>());
        const int64_t level = m_stAllMagicInfo->Data[k].ucLevel;
        if (NodePtr effect = newSkillEffect(level, *icon)) icon->addChild(effect, 0, kMountEffectTag);
        // The icon's tag is the position, which the click handler receives and uses as the index.
        // It is added before the labels: in cell 2 it has the same tag as the name, in cell 3 the
        // same as the step.
        cell->addChild(icon, 0, i);
        addLabel(*cell, record->name, 12, 5, 20, getMountSkillLook(level).color, kNameTag);
        addLabel(*cell, stepLevelText(getSkillLevById(id)), 12, 5, 5, color_white, kStepTag);
        cells->addChild(cell, 0, i);
    }
}

void MountSkillPage::onClickSkillBtn(int tag) {
    // Stored before any test, so a position chosen while the page does not exist is still
    // remembered.
    m_choiceBtn = tag;
    NodePtr cells = at(content(), kCellsTag);
    if (!cells) return;
    // The mark is taken off all cells, so the earlier position need not be known.
    for (const NodePtr& cell : cells->getChildren())
        if (auto icon = find<ZUButton>(cell, cell->getTag())) icon->removeChildByTag(kSelectionTag);
    // Cell i holds icon i.
    auto icon = find<ZUButton>(cells, TagPath{tag, tag});
    // A position without a cell, such as 1 with an empty list, ends here with no mark set.
    if (!icon || tag < 1) return;
    if (auto selection = getNewAnimationNode(1036, 1036)) {
        selection->setAnchorPoint(ANCHOR_CENTER);
        selection->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
        icon->addChild(selection, 0, kSelectionTag);
    }
    // updateRightInfo can return before it sets a target. Zero then keeps onClickLevUpBtn from
    // sending the skill chosen before.
    m_levUpSkill = 0;
    updateRightInfo(tag);
}

void MountSkillPage::updateRightInfo(int index) {
    NodePtr right = at(content(), kRightTag);
    const Hero* hero = Hero::getSingleton();
    const HeroInfo* heroInfo = hero ? hero->getHeroInfo() : nullptr;
    const TableParser* tables = TableParser::getSingleton();
    // Positions run from 1 to the list's size, which also makes the index - 1 below valid.
    if (!right || !m_stAllMagicInfo || index < 1 || index > static_cast<int>(m_stAllMagicInfo->Data.size()) ||
        !heroInfo || !tables)
        return;
    const stMagicInfoDetail& entry = m_stAllMagicInfo->Data[static_cast<size_t>(index - 1)];
    const bool top = entry.ucLevel == kTopLevel;
    // The id is the type times 1000 plus the level aimed at: type 12 at 20 gives 12021, at 139
    // gives 12140, and at 140 stays 12140.
    const uint32_t target = entry.nMagicType * 1000u + (top ? kTopLevel : entry.ucLevel + 1u);
    m_levUpSkill = target;
    const ItemInfoRecord* record = tables->getItemInfoByKey(target);
    if (!record) return;
    const MagicStudyRecord* study = tables->getMagicStudyByKey(target);
    // Zero means no reason to name. It stays so at the top level and when there is no study
    // record, and onClickLevUpFail then shows nothing.
    m_errorNum = 0;

    const MountSkillLook look = getMountSkillLook(int64_t{entry.ucLevel} + 1);
    if (auto icon = at<ZUButton>(right, kTargetIconTag)) {
        setTitleImageIfPresent(*icon, "Skill/" + std::to_string(record->icon) + ".png");
        // This icon is kept from one selection to the next, unlike those in the cells, so its old
        // effect must be removed first.
        icon->removeChildByTag(kMountEffectTag);
        if (NodePtr effect = newSkillEffect(int64_t{entry.ucLevel} + 1, *icon)) icon->addChild(effect, 0, kMountEffectTag);
    }
    if (auto line = at<ZULabel>(right, kTargetLineTag)) {
        line->setString(L("str30512") + formatTextKey("str30285", getSkillLevById(target).step, getSkillLevById(target).level));
        line->setColor(look.color);
    }
    if (auto description = textBoxAt(right, kDescriptionTag, kBoxTag)) description->setText(record->description);

    const uint32_t merit = heroInfo->dwBattleHonor;
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const uint32_t pills = bag ? bag->getItemQuantityWithTypeID(kTalentPillType) : 0;
    // Stays false at the top level and without a study record, so the button refuses in both
    // cases.
    bool allowed = false;
    std::string requirements;
    if (top) {
        requirements = L("str6271");
    } else if (study) {
        const MountInfoPage* info = layerModule<MountInfoPage>();
        // Without the information page module the mount counts as level 0.
        const int64_t mountLevel = info ? info->getMountAllLev() : 0;
        // Having exactly the required amount is enough: 5 pills meet a cost of 5.
        const bool pillsShort = pills < study->money, meritShort = merit < study->godexp;
        const bool levelShort = mountLevel < study->need_level;
        // Later tests overwrite earlier ones, so with several shortfalls the refusal names the
        // last: pills and mount level both short give 3.
        if (pillsShort) m_errorNum = 1;
        if (meritShort) m_errorNum = 2;
        if (levelShort) m_errorNum = 3;
        const MountStep need = requiredStep(study->need_level);
        // A part that is short gets *2 in front, and an underscore separates the parts.
        requirements = std::string(pillsShort ? "*2" : "") + L("str30326") + std::to_string(study->money) + "_" +
                       (meritShort ? "*2" : "") + L("str9136") + std::to_string(study->godexp) + "_" +
                       (levelShort ? "*2" : "") + L("str9137") + stepLevelText(need);
        allowed = !pillsShort && !meritShort && !levelShort;
    }
    if (auto box = textBoxAt(right, kRequirementTag, kRequirementBoxTag)) box->setText(requirements);
    // Handler and button type are both set on every call, because the button may still carry those
    // of the skill selected before.
    if (auto levelUp = at<ZUButton>(right, kLevelUpTag)) {
        if (allowed) {
            levelUp->luaSetSelectorOnClicked(on<&MountSkillPage::onClickLevUpBtn>());
            levelUp->setButtonType(1);
        } else {
            levelUp->luaSetSelectorOnClicked(on<&MountSkillPage::onClickLevUpFail>());
            levelUp->setButtonType(3);
        }
    }
    NodePtr cost = at(right, kCostTag);
    if (!cost) return;
    cost->removeChildByTag(kCostRowTag);
    // Without a study record the old row has been removed and none replaces it. At the top level
    // the record of level 140 still fills the row.
    if (!study) return;
    // The mark is joined straight to the number: 1000 merit against a cost of 100 gives *3100, and
    // no pills against 5 gives *25.
    auto row = getItemTextNode("*0" + L("str30238") + " " + (merit < study->godexp ? "*2" : "*3") +
                                   std::to_string(study->godexp) + "  *0" + L("str30325") + " " +
                                   (pills < study->money ? "*2" : "*3") + std::to_string(study->money),
                               0);
    row->setAnchorPoint(ANCHOR_CENTER);
    row->setPosition(cost->getContentSize().width / 2, cost->getContentSize().height / 2);
    cost->addChild(row, 0, kCostRowTag);
}

void MountSkillPage::onClickLevUpBtn() {
    if (m_levUpSkill == 0) return;
    // The requirements were compared when updateRightInfo installed this handler. The stored level
    // does not change here but when the update sub-message arrives.
    Request(_MSG_MAGICINFO, SCRIPT_MAGICTYPE_LEVEL_UP_OK_HOESE).u32(0).u32(m_levUpSkill).send();
}

void MountSkillPage::onClickLevUpFail(int) {
    // In the order of the m_errorNum values, with 1 at index 0.
    static constexpr const char* kRefusals[] = {"str30347", "str30348", "str30349"};
    if (m_errorNum >= 1 && m_errorNum <= 3) showMessage(L(kRefusals[m_errorNum - 1]));
}

// ---- the globals

void Mounts4::sendSkillReq() {
    if (auto* m = module()) m->sendSkillReq();
}
