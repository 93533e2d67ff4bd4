// The guild skills page of the main page's right-hand area: four camps (life, skill attack,
// physical attack, armour break) with their level, bonus, next cost and a level-up button, the
// hero's morale below them and the way to morale training.
//
// The host decodes the skills' replies (_MSG_MAGICINFO) and posts the body after the sub-action:
//   65 a part, 66 the last part: u32 morale, u8 n, n x (u32 type, u8 level)
//   67 one skill changed: u32 morale, u8 count (not used), u32 type, u8 new level
// Below the right-hand area: panels 1 to 4 (3 the flag, 4 the banner, 5 the level mark, and the
// tags of kPanels), 10006 the morale icon, 10041 the morale digits, 10016 the training button.
#include "layer/guild/society_main_layer.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/guild/guild.h"

#include <array>

namespace {

SocietyMainLayer* module() { return layerModule<SocietyMainLayer>(); }

constexpr int kTopLevel = 99;  // a level above it cannot be raised
constexpr const char* kMoraleStrip = "img/new00487.png";
// Height of the upper row of panels; the lower row is 92 beneath it.
constexpr double kPanelsTop = 130;

// Ties a skill's type number to its picture, its bonus caption and the tags of the nodes in its
// panel.
struct SkillPanel {
    uint32_t type;
    const char* banner;
    int bonusTag;
    const char* bonusKey;
    int digitsTag, buttonTag, costTag;
};

// The position in this table counts as much as the type. Index k picks the record in TrainTable,
// the formula in guildSkillBonus and the panel with tag k + 1, so reordering the rows changes all
// three.
constexpr std::array<SkillPanel, 4> kPanels{{
    {210001, "img/new00504.png", 10022, "str0336", 10042, 10025, 10024},
    {210002, "img/new00500.png", 10027, "str0337", 10043, 10030, 10029},
    {210003, "img/new00505.png", 10032, "str0338", 10044, 10035, 10034},
    {210004, "img/new00488.png", 10037, "str0339", 10045, 10040, 10039},
}};

}  // namespace

// The bonus a level gives, by panel (0 to 3).
int64_t guildSkillBonus(size_t panel, int64_t level) {
    // One of two neighbouring numbers is even, so halving the product loses nothing. At level 5 it
    // is 30, which gives bonuses of 300, 30, 60 and 15 for panels 0 to 3.
    const int64_t base = level * (level + 1);
    switch (panel) {
        case 0: return 10 * base;
        case 2: return 2 * base;
        case 3: return base / 2;
        default: return base;
    }
}

// The morale the next level costs.
int64_t guildSkillCost(int64_t level) { return 100 * (level + 1) * (level + 1) + 300 * (level + 1) + 200; }

namespace {

NodePtr levelDigits(int level) {
    // Three digits fit the place of two.
    if (level >= 100) return getImageNumber(level, "img/new00530.png", SX(12.2), SY(18), SX(9));
    return getImageNumber(level, "img/new00530.pn", SX(12.2), SY(18));
}

// While the morale is not known there is no node, and place() skips it. A morale of 0 is a known
// value and does get one.
NodePtr moraleDigits(std::optional<uint32_t> morale) {
    if (!morale) return nullptr;
    return getIamgeNum(static_cast<double>(*morale), kMoraleStrip, SX(17), SX(10), SY(18));
}

void place(ZUNode& parent, const NodePtr& node, int tag, double x, double y) {
    if (!node) return;
    node->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    node->setPosition(SX(x), SY(y));
    parent.addChild(node, 0, tag);
}

// Used for the first drawing and after a level-up, so both show the same figures. The two labels
// must already be in the panel.
void setSkillLabels(ZUNode& panel, size_t k, int level) {
    const SkillPanel& p = kPanels[k];
    setLabel(panel, p.bonusTag, L(p.bonusKey) + std::to_string(guildSkillBonus(k, level)));
    // At level 4 the next level costs 100 * 25 + 300 * 5 + 200 = 4200.
    setLabel(panel, p.costTag, L("str0335") + std::to_string(guildSkillCost(level)));
    // Level 99 can still be raised, so its cost shows; at level 100 there is nothing left to buy
    // and the label is hidden.
    if (NodePtr cost = find(&panel, p.costTag)) cost->setIsVisible(level <= kTopLevel);
}

}  // namespace

// Serves two kinds of click: tag 4 asks for the whole skill list, and a panel's button tag asks
// for one more level of that skill.
void SocietyMainLayer::logButtonAction(int tag) {
    if (tag == 4) {
        // Old records and morale go before the question is sent, because processLog itself clears
        // nothing before it reads a part.
        TrainTable.clear();
        nClanProffer.reset();
        Request(_MSG_MAGICINFO, SCRIPT_ARMYGROUP_QUERY_MAGIC).u32(Hero::getSingleton() ? Hero::getSingleton()->getID() : 0).send();
        return;
    }
    for (size_t k = 0; k < kPanels.size(); ++k) {
        if (kPanels[k].buttonTag != tag) continue;
        // A button whose record has not arrived has no level to raise, so the click is dropped.
        if (k >= TrainTable.size()) return;
        const SetMagicInfo& r = TrainTable[k];
        if (r.ucLevel > kTopLevel) {
            showMessage(L("str3063"));
            return;
        }
        Request(_MSG_MAGICINFO, SCRIPT_ARMYGROUP_LEVEL_UP_OK)
            .u32(Hero::getSingleton() ? Hero::getSingleton()->getID() : 0)
            .u32(r.nMagicType * 1000 + r.ucLevel + 1)
            .send();
        return;
    }
}

// Takes one part of the list from the body the host has posted. Morale and records are stored with
// each part, but the page is drawn only when end is set.
void SocietyMainLayer::processLog(bool end) {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* body = data ? data->getDataTransStream() : nullptr;
    if (!body) return;
    const uint32_t morale = body->readInt();
    const uint32_t n = body->readByte();
    // Checked before anything is stored, so a body too short for its head leaves the morale and
    // the table alone.
    if (body->isShort()) return;
    nClanProffer = morale;
    readRecords(*body, n, TrainTable, [](ZUDataTransStream& s) {
        SetMagicInfo r;
        r.nMagicType = s.readInt();
        r.ucLevel = static_cast<uint8_t>(s.readByte());
        return r;
    });
    if (end) showSocietyLog();
    CloseWaitWnd();
}

// Replaces whatever the right-hand area held with this page. It reads only TrainTable and
// nClanProffer, so both must be filled first.
void SocietyMainLayer::showSocietyLog() {
    NodePtr area = rightArea();
    if (!area) return;
    area->removeAllChildrenWithCleanup(true);
    for (size_t k = 0; k < kPanels.size(); ++k) {
        auto panel = newPanel(static_cast<int>(k) + 1, 140, 88, ZUDragNode::EnumFrameTypeTip2);
        panel->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        // Two columns and two rows: k = 0 to 3 land at (5, 130), (150, 130), (5, 38) and (150,
        // 38).
        panel->setPosition(SX(5 + 145 * static_cast<double>(k % 2)), SY(kPanelsTop - 92 * static_cast<double>(k / 2)));
        area->addChild(panel, 0, static_cast<int>(k) + 1);
        fillSkillPanel(*panel, k);
    }
    addImageAt(*area, "img/new00502.png", 10006, {30, 16}, {24, 24});
    place(*area, moraleDigits(nClanProffer), kSkillMoraleTag, 50, 7);
    auto train = newImageTitledButton("img/new00503.png", [](int tag) { ArmyTraining_sendData(tag); }, kSkillTrainingTag);
    train->setPosition(SX(240), SY(16));
    area->addChild(train, 0, kSkillTrainingTag);
}

void SocietyMainLayer::fillSkillPanel(ZUNode& panel, size_t k) {
    // With fewer records than panels, the remaining panels stay empty frames without a button.
    if (k >= TrainTable.size()) return;
    const SkillPanel& p = kPanels[k];
    const int level = TrainTable[k].ucLevel;
    if (auto flag = addImageAt(panel, "img/new00496.pn", 10003, {20, 60}, {30, 40})) flag->setScale(0.9);
    if (auto banner = addImageAt(panel, p.banner, 10004, {20, 60}, {30, 40})) banner->setScale(0.9);
    addImageAt(panel, "img/new00486.pn", 10005, {55, 72}, {20, 16});
    place(panel, levelDigits(level), p.digitsTag, 68, 64);
    // Both labels are created blank; setSkillLabels finds them by tag and writes the text, so it
    // has to come after them.
    addLabel(panel, "", 10, 90, 48, std::nullopt, p.bonusTag);
    addLabel(panel, "", 10, 90, 32, std::nullopt, p.costTag);
    setSkillLabels(panel, k, level);
    auto up = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    up->setBackgroundImage(RES("img/new00194.png"));
    setTitleImageIfPresent(*up, "img/new00501.png");
    up->setContentSize({SX(50), SY(22)});
    up->setPosition(SX(100), SY(14));
    up->luaSetSelectorOnClicked(on<&SocietyMainLayer::logButtonAction>());
    panel.addChild(up, 0, p.buttonTag);
}

// Applies one changed level without drawing the page again. The wait window closes on each way out
// once there is a body, even for a short one or an unknown type.
void SocietyMainLayer::processLogUp() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* body = data ? data->getDataTransStream() : nullptr;
    if (!body) return;
    const uint32_t morale = body->readInt();
    // The value is not needed, but the byte must be read or the type after it would be taken from
    // the wrong place.
    body->readByte();
    const uint32_t type = body->readInt();
    const int level = static_cast<int>(body->readByte());
    if (body->isShort()) {
        CloseWaitWnd();
        return;
    }
    // Looks up the panel by type: 210003 gives k = 2. An unknown type runs to the end of the table
    // and changes nothing, not even the morale.
    size_t k = 0;
    while (k < kPanels.size() && kPanels[k].type != type) ++k;
    if (k < kPanels.size()) {
        nClanProffer = morale;
        // The next click computes the wanted level from this record, so it is updated even when
        // the page is not showing.
        if (k < TrainTable.size()) TrainTable[k].ucLevel = static_cast<uint8_t>(level);
        NodePtr area = rightArea();
        // Panels carry the small tags 1 to 4, which alone do not prove that this page is up. The
        // training button, added by showSocietyLog, serves as the proof.
        NodePtr panel = find(area, static_cast<int>(k) + 1);
        // Only while the skills page is shown.
        if (panel && !find(area, kSkillTrainingTag)) panel = nullptr;
        if (panel) {
            setSkillLabels(*panel, k, level);
            // The digits are nodes made for one number, so the old ones are removed and new ones
            // placed under the same tag, at the same spot as in fillSkillPanel. The morale below
            // is treated alike.
            panel->removeChildByTag(kPanels[k].digitsTag);
            place(*panel, levelDigits(level), kPanels[k].digitsTag, 68, 64);
            area->removeChildByTag(kSkillMoraleTag);
            place(*area, moraleDigits(nClanProffer), kSkillMoraleTag, 50, 7);
        }
    }
    CloseWaitWnd();
}

// The free functions from here on pass their call to the module and do nothing if it is not there.
void SocietyMainLayer_logButtonAction(int tag) {
    if (auto* m = module()) m->logButtonAction(tag);
}
void processLog_societyMain() {
    if (auto* m = module()) m->processLog(false);
}
void processLog_societyMainEnd() {
    if (auto* m = module()) m->processLog(true);
}
void processLog_societyMainup() {
    if (auto* m = module()) m->processLogUp();
}
