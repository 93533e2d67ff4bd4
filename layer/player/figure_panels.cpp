// The right-hand panels of the player view, one of each kind per figure (at most four), all in one
// rectangle: the attribute panels of the base tab, the skill panels and the warrior-soul panels.
// They are built with the window and afterwards only shown and hidden.
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/attributes.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/player/view_parts.h"
#include "layer/player/view_play_info.h"

#include <string>

namespace {

// ---- attribute panels

constexpr const char* kPartnerProfessionKey = "str3032";
// The reputation and capability lines are built for the first figure only; a partner's identity
// box leaves both out.
constexpr const char* kReputationKey = "str0397";
constexpr const char* kCapabilityKey = "str21228";
// The head stands above the rows: it spans 200 to 270 while the first row starts at 178, with y
// growing upwards.
constexpr double kHeadY = 200, kHeadHeight = 70;
constexpr double kIdentityX = 60, kIdentityWidth = 136, kIdentityHeight = 66;
// Ten rows go down from 178 in steps of 19.5, so the last one lands at 178 - 9 * 19.5 = 2.5. An
// eleventh row would start at -17, below the panel's origin, unless the step or the top changes
// with it.
constexpr double kRowHeight = 19.5, kRowsTop = 178, kCellWidth = 97, kCellHeight = 18;

// Ties a profession code to what the first figure shows for it. The key is not used for partners,
// who get one common text instead.
struct Profession {
    uint8_t code;
    const char* face;  // the player's fixed face
    const char* key;   // the profession text of the first figure
};
// Looked up by code and not by index, so the order of the entries is free, but each code must stay
// unique because the first match wins.
constexpr Profession kProfessions[] = {
    {1, "faceicon/311004.jp", "str0392"}, {2, "faceicon/311003.jp", "str0395"}, {3, "faceicon/311001.jp", "str0393"},
    {4, "faceicon/311002.jp", "str0394"}, {5, "faceicon/311005.jp", "str21115"},
};

// Returns a pointer into the constant table, or null for a code outside 1 to 5. Both callers test
// for null and then leave the face or the text empty.
const Profession* professionOf(uint8_t code) {
    for (const Profession& p : kProfessions)
        if (p.code == code) return &p;
    return nullptr;
}

// One cell of an attribute row: the label's text, a blank when the table says so, the value.
struct AttributeCell {
    const char* key;
    bool blank;
    // A pointer to member lets one constant table serve every figure: cellText applies it to the
    // figure at hand. Only uint32_t members fit the type; the level is reached through null.
    uint32_t stViewOtherAll::*value;  // null: the level
};
// The tag goes to the row's node, below which the two cells carry the same tags in every row.
struct AttributeRow {
    int tag;
    AttributeCell left, right;
};
// Listed from top to bottom as drawn. The tags are part of the node paths by which a row is found,
// so a row can move in the table but should keep its tag.
constexpr AttributeRow kAttributeRows[] = {
    {10026, {"str0398", false, nullptr}, {"str0399", false, &stViewOtherAll::dwLife}},
    {10027, {"str0388", false, &stViewOtherAll::dwPhyAtk}, {"str0389", false, &stViewOtherAll::dwPhyDef}},
    {10028, {"str0390", false, &stViewOtherAll::dwSkillAtk}, {"str0391", false, &stViewOtherAll::dwSkillDef}},
    {11128, {"str9314", true, &stViewOtherAll::nAttackStrength}, {"str9315", true, &stViewOtherAll::nSkillStrength}},
    {10029, {"str0400", false, &stViewOtherAll::dwStrength}, {"str0401", false, &stViewOtherAll::dwIntellect}},
    {10030, {"str0402", false, &stViewOtherAll::dwAtkDamage}, {"str0403", false, &stViewOtherAll::dwDefDamage}},
    {10031, {"str0404", false, &stViewOtherAll::dwCritRate}, {"str0405", false, &stViewOtherAll::dwResilienceRate}},
    {10032, {"str0406", false, &stViewOtherAll::dwCritDmgRate}, {"str9313", true, &stViewOtherAll::nCritResistance}},
    {12232, {"str9316", true, &stViewOtherAll::nWithStand}, {"str9317", true, &stViewOtherAll::nAccurate}},
    {13332, {"str9318", true, &stViewOtherAll::nBlock}, {"str9319", true, &stViewOtherAll::nSabotage}},
};

// "label[ ]*9value*0", the value as received.
std::string cellText(const AttributeCell& c, const stViewOtherAll& f) {
    // The digits follow the marker directly: level 50 under str0398 gives "str0398*950*0", where
    // the first 9 belongs to the marker and 50 is the value.
    const uint32_t value = c.value ? f.*c.value : f.usLev;
    return L(c.key) + (c.blank ? " " : "") + "*9" + std::to_string(value) + "*0";
}

// "label*5value*0".
std::string headLine(const char* key, uint32_t value) { return L(key) + "*5" + std::to_string(value) + "*0"; }

// The fixed face of the player's profession, a partner's own face; none for another profession.
std::string faceOf(const stViewOtherAll& f) {
    const Profession* p = professionOf(f.ucProfession);
    // The profession is tested before the kind of figure, so a partner with an unknown code gets
    // no face either, even when his own face number is set.
    if (!p) return {};
    // Object type 1 marks the player here, independently of the figure's place in the list.
    if (f.ucObjType == 1) return p->face;
    return "faceicon/" + std::to_string(f.dwLowLookFace) + ".jp";
}

// Builds the head (face and identity box) and then the attribute rows below it. The index k is
// both the panel's tag and the test for the first figure, whose panel starts visible while the
// others start hidden.
std::shared_ptr<ZUDragNode> attributePanel(const stViewOtherAll& f, int k) {
    auto panel = newRightPanel(k);
    panel->setIsVisible(k == 0);
    auto head = ZUNode::node();
    head->setPosition(0, SY(kHeadY));
    head->setContentSize({SX(kPageWidth), SY(kHeadHeight)});
    // With no face name, or an image that cannot be made, the head simply lacks the kFaceTag
    // child; the identity box keeps its place because its position is fixed.
    if (const std::string face = faceOf(f); !face.empty())
        if (auto image = ZUImage::imageWithFile(face)) {
            image->setPosition(SX(6), SY(6));
            head->addChild(image, 0, kFaceTag);
        }
    auto identity = newPanel(kIdentityTag, kIdentityWidth, kIdentityHeight, ZUDragNode::EnumFrameTypeRound);
    identity->setPosition(SX(kIdentityX), SY(2));
    // The four texts of the box stand 16 apart, at 50, 34, 18 and 2 from its bottom edge, so a
    // change to one height has to respect its neighbours.
    addLabel(*identity, f.szName, 12, 6, 50, nameColourOf(Hero::getSingleton(), f.usLev), kIdentityNameTag);
    std::string profession;
    // The text goes by position, unlike the face, which goes by object type: any figure after the
    // first reads as a partner.
    if (k > 0) profession = L(kPartnerProfessionKey);
    else if (const Profession* p = professionOf(f.ucProfession)) profession = L(p->key);
    // Adds one line of marked-up text to the identity box; the boxes are 8 narrower than the
    // frame, leaving 4 on either side.
    auto addLine = [&](const std::string& text, double y, int tag) {
        auto box = newMarkedUpBox(text, kIdentityWidth - 8, 14);
        box->setPosition(SX(4), SY(y));
        identity->addChild(box, 0, tag);
    };
    // Added even when the text is empty, as for an unknown profession of the first figure, so the
    // node with this tag is there in every panel.
    addLine(profession, 34, kIdentityProfessionTag);
    if (k == 0) {
        addLine(headLine(kReputationKey, f.dwReputation), 18, kIdentityReputationTag);
        addLine(headLine(kCapabilityKey, f.nCapability), 2, 0);
    }
    head->addChild(identity, 0, kIdentityTag);
    panel->addChild(head, 0, kHeadTag);

    // Rows are placed by a running y and not by their tags, which are not consecutive.
    double y = kRowsTop;
    for (const AttributeRow& r : kAttributeRows) {
        auto row = ZUNode::node();
        row->setPosition(SX(4), SY(y));
        // Builds a framed cell inside the current row. Its x is relative to the row, so the right
        // cell starts at 97, exactly where the left one ends.
        auto addCell = [&](int tag, const AttributeCell& cell, double x) {
            auto frame = newListRow(kCellWidth, kCellHeight, tag);
            frame->setPosition(SX(x), 0);
            frame->addChild(newMarkedUpBox(cellText(cell, f), kCellWidth - 4, kCellHeight), 0, kCellTextTag);
            row->addChild(frame);
        };
        addCell(kCellLeftTag, r.left, 0);
        addCell(kCellRightTag, r.right, kCellWidth);
        panel->addChild(row, 0, r.tag);
        y -= kRowHeight;
    }
    return panel;
}

// ---- skill panels

constexpr const char* kCellImage = "img/new00002.png";
constexpr const char* kStageKey = "str0430";
constexpr const char* kLevelKey = "str0407";
// The step of 52 leaves a gap of 4 between rows 48 high. Slots 0 to 4 stand at 214, 162, 110, 58
// and 6, so five is as many as fit above the panel's origin.
constexpr double kSkillRowTop = 214, kSkillRowStep = 52, kSkillRowWidth = 190, kSkillRowHeight = 48;
constexpr double kSkillFps = 10;

// A button showing the picture on the cell image, pressed or not, with no action; null when
// either image is missing.
std::shared_ptr<ZUButton> cellButton(const std::string& picture) {
    // An empty result from RES is taken as a missing file. Both names are resolved before the
    // button is created, so no half-dressed button reaches a row.
    const std::string title = RES(picture), cell = RES(kCellImage);
    if (title.empty() || cell.empty()) return nullptr;
    auto button = ZUButton::button();
    button->setTitleImage(title);
    button->setBackgroundImage(cell);
    button->setSelectedImage(cell);
    // 40 plus a margin of 4 on each side fills the 48 of a skill row and of a soul cell.
    button->setContentSize({SX(40), SY(40)});
    button->setPosition(SX(4), SY(4));
    return button;
}

// A skill level as its stage of twenty levels (from 1) and the level within it (1 to 20).
struct SkillStage {
    int stage;
    int level;
};
// Level 20 gives (20 + 19) / 20 = 1 and level 21 gives 40 / 20 = 2, so a stage changes just after
// a multiple of twenty.
SkillStage skillStageOf(int level) {
    const int stage = level > 0 ? (level + 19) / 20 : 1;
    // A plain remainder would turn the last level of a stage into 0: level 200 has to read as
    // stage 10, level 20.
    const int within = level % 20 == 0 ? 20 : level % 20;
    return {stage, within};
}

// Draws one learned skill in the place its slot gives. The slot is also the row's tag, so rows are
// found by slot even when others are missing.
std::shared_ptr<ZUDragNode> skillRow(uint32_t skillId, int slot) {
    auto row = newPanel(slot, kSkillRowWidth, kSkillRowHeight, ZUDragNode::EnumFrameTypeRound);
    row->setPosition(SX(6), SY(kSkillRowTop - kSkillRowStep * slot));
    const TableParser* tables = TableParser::getSingleton();
    const MagicTypeRecord* skill = tables ? tables->getMagicTypeByKey(skillId) : nullptr;
    if (!skill) return row;  // an unknown skill keeps its place as an empty frame
    // Gives the colour for both texts and, for some levels, an animation laid over the button.
    const SkillLevelMsg look = GlobalFunction_getSkillLevelMsg(skill->level);
    if (auto button = cellButton("Skill/" + std::to_string(skill->faction_photo) + ".png")) {
        if (look.animation) {
            look.animation->setFPS(kSkillFps);
            look.animation->setAnchorPoint(ANCHOR_CENTER);
            // The middle of the 40 by 40 button, matching the centred anchor.
            look.animation->setPosition(SX(20), SY(20));
            button->addChild(look.animation);
        }
        // Without its pictures the row still shows name and level; only the button is left out.
        row->addChild(button, 0, kSkillButtonTag);
    }
    const SkillStage s = skillStageOf(skill->level);
    addLabel(*row, skill->name, 15, 52, 26, look.color, kSkillNameTag);
    addLabel(*row, std::to_string(s.stage) + L(kStageKey) + std::to_string(s.level) + L(kLevelKey), 11, 52, 8, look.color,
             kSkillLevelTag);
    return row;
}

std::shared_ptr<ZUDragNode> skillPanel(const stViewOtherAll& f, int k) {
    auto panel = newRightPanel(kSkillPanelBase + k);
    panel->setIsVisible(false);
    // An id of 0 is an empty slot: it adds no row and the later ones do not move up, because each
    // position comes from the slot number.
    for (int slot = 0; slot < 5; ++slot)
        if (const uint32_t id = f.idMagicTypeSet[slot]; id != 0) panel->addChild(skillRow(id, slot));
    return panel;
}

// ---- warrior-soul panels

constexpr uint32_t GOD_HUNTER_BEGIN = 1811010000u;
// The range includes both ends.
constexpr uint32_t GOD_HUNTER_END = 1861010010u;
constexpr const char* kNoMatchKey = "str3319";
// The list shows 260 / 52 = 5 rows at a time.
constexpr double kSoulListWidth = 190, kSoulListHeight = 260, kSoulRowHeight = 52;
// Indexed by the last digit of the soul's type id, so all ten entries are needed: 3 gives white, 9
// gives orange.
constexpr ZUColor kQualityColours[10] = {
    color_orange, color_white,   color_white,  color_white,  color_white,
    color_green,  color_skyBlue, color_purple, color_yellow, color_orange,
};

// By default an empty line in orange, which is what a soul without that attribute shows.
struct AttributeLine {
    std::string text;
    ZUColor colour = color_orange;
};

// The two attribute lines of a soul.
std::pair<AttributeLine, AttributeLine> soulLines(const stSoul_Info& soul, const ItemInfoRecord* item) {
    // Decided by the id alone, so a god-hunter soul missing from the item table still gets two
    // lines.
    const bool god = soul.idType >= GOD_HUNTER_BEGIN && soul.idType <= GOD_HUNTER_END;
    // Kept as a double so that the half steps of god-hunter souls survive the division.
    const double level = soul.ucLevel;
    // Without the test for the item, the 0 that stands in for a missing record's effect would
    // match a soul carrying 0.
    auto matches = [&](uint32_t effect, uint32_t carried) { return item && effect == carried; };
    auto named = [](uint32_t effect, double value) {
        return GlobalFunction_getAttributeNameByTypeIdOfHunter(effect) + "+" + numberText(value);
    };
    // An ordinary soul has one line, its parameter times its level: 40 at level 3 gives +120. A
    // mismatch leaves it empty and shows no notice.
    if (!god) {
        AttributeLine first;
        if (matches(item ? item->effect_type_1 : 0, soul.idMagicType1))
            first.text = named(item->effect_type_1, level * item->effect_param_1);
        return {first, AttributeLine{}};
    }
    // A god-hunter soul's value grows by half its base for each level above the first.
    auto godLine = [&](uint32_t effect, uint32_t param, uint32_t carried) {
        if (!matches(effect, carried)) return AttributeLine{L(kNoMatchKey), color_gray};
        const double p = param;
        // Parameter 25 at level 4 gives 25 + 3 * 25 / 2 = 62.5; level 1 gives the bare 25.
        return AttributeLine{named(effect, p + (level - 1) * p / 2), color_orange};
    };
    return {godLine(item ? item->effect_type_1 : 0, item ? item->effect_param_1 : 0, soul.idMagicType1),
            godLine(item ? item->effect_type_2 : 0, item ? item->effect_param_2 : 0, soul.idMagicType2)};
}

// Builds one list entry: a row that carries the number n as its tag and a framed cell centred in
// it with button, name, level and lines.
NodePtr soulRow(const stSoul_Info& soul, int n) {
    auto row = ZUNode::node();
    row->setTag(n);
    row->setContentSize({SX(kSoulListWidth), SY(kSoulRowHeight)});
    auto cell = newPanel(kSoulCellTag, kSoulListWidth - 6, kSoulRowHeight - 4, ZUDragNode::EnumFrameTypeRound);
    cell->setAnchorPoint(ANCHOR_CENTER);
    cell->setPosition(SX(kSoulListWidth / 2), SY(kSoulRowHeight / 2));
    if (auto button = cellButton("item/" + std::to_string(soul.IdHuntPhoto) + ".jp"))
        cell->addChild(button, 0, kSoulButtonTag);
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* item = tables ? tables->getItemInfoByKey(soul.idType) : nullptr;
    // Taken from the id and not from the table record, so the colour is right even when the name
    // is unknown and its label empty.
    const ZUColor quality = kQualityColours[soul.idType % 10];
    addLabel(*cell, item ? item->name : std::string(), 11, 50, 30, quality, kSoulNameTag);
    addLabel(*cell, "LV." + std::to_string(soul.ucLevel), 11, 130, 30, quality, kSoulLevelTag);
    const auto [first, second] = soulLines(soul, item);
    addLabel(*cell, first.text, 11, 50, 16, first.colour, kSoulFirstLineTag);
    addLabel(*cell, second.text, 11, 50, 2, second.colour, kSoulSecondLineTag);
    row->addChild(cell);
    return row;
}

std::shared_ptr<ZUDragNode> soulPanel(const stViewOtherAll& f, int k) {
    auto panel = newRightPanel(kSoulPanelBase + k);
    panel->setIsVisible(false);
    auto list = ZUListBox::boxWithWidthHeight(SX(kSoulListWidth), SY(kSoulListHeight));
    list->setAnchorPoint(ANCHOR_CENTER);
    list->setPosition(SX(kPageWidth / 2), SY(kPageHeight / 2));
    int n = 0;
    // Numbers the rows from 1 in the order received, with no limit on their count; the list's
    // height bounds only what is visible at once.
    for (const stSoul_Info& soul : f.stSoulInfo) list->addItem(soulRow(soul, ++n));
    panel->addChild(list, 0, kSoulListTag);
    return panel;
}

}  // namespace

// Panel k belongs to m_figures[k], so that container must hold at least figureCount() figures when
// the three builders run.
void PlayerView::RightView(ZUWindow& wnd) {
    for (int k = 0; k < figureCount(); ++k) wnd.addChild(attributePanel(m_figures[static_cast<size_t>(k)], k));
}

// These panels are tagged from their own base, as the soul panels are, so that the three kinds for
// one figure can be told apart under the same window.
void PlayerView::SkillView(ZUWindow& wnd) {
    for (int k = 0; k < figureCount(); ++k) wnd.addChild(skillPanel(m_figures[static_cast<size_t>(k)], k));
}

void PlayerView::Soul(ZUWindow& wnd) {
    for (int k = 0; k < figureCount(); ++k) wnd.addChild(soulPanel(m_figures[static_cast<size_t>(k)], k));
}
