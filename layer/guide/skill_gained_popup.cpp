// The skill-gained popup 12008: after the server's learn-skill guide code the battle's start waits
// for the plot dialog, which then asks for this popup; its confirm sends the new skill's icon to
// the skill's battle button in 1 s, the battle starts and the dungeon-skill guide points at the
// button.
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/guide/battle_guides.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_paths.h"
#include "layer/guide/guide_point.h"
#include "layer/guide/guide_runners.h"
#include "layer/skill/skill.h"

#include <iterator>
#include <string>

namespace gp = guide_path;

namespace {

constexpr const char* kCheckImage = "blood/new00724.png";
constexpr double kFlightSeconds = 1, kFallbackSeconds = 5;

// The key base of the professions' new skills, 1 to 5.
constexpr uint32_t kSkillBase[] = {200000u, 200003u, 200001u, 200002u, 200004u};

struct SkillKey {
    uint32_t key;
    std::string text;
};

// The learned skill's key from the hero's profession and the slot; also remembers the battle
// button of the slot. Nothing for a profession outside 1 to 5.
std::optional<SkillKey> skillKey() {
    const Hero* hero = Hero::getSingleton();
    const GuidePoint* engine = GuidePoint::get();
    const int profession = hero ? hero->getProfessionID() : 0;
    if (!engine || profession < 1 || profession > static_cast<int>(std::size(kSkillBase))) return std::nullopt;
    const uint32_t base = kSkillBase[profession - 1];
    const std::optional<int> slot = engine->m_skillPosition;
    if (!slot || *slot < 1 || *slot > static_cast<int>(std::size(gp::kBattleSkillButtonTags)))
        return SkillKey{base, std::to_string(base)};
    if (GuidePointRunners* runners = GuidePointRunners::get())
        runners->m_move_node = gp::kBattleSkillButtonTags[*slot - 1];
    return SkillKey{base * 10 + static_cast<uint32_t>(*slot), std::to_string(base) + std::to_string(*slot)};
}

// The battle starts and the guide points at the skill's button; also what happens when the
// popup or its flight cannot be made, so that the battle is never held for ever.
void releaseBattle() {
    battle_guides::startBattle();
    GuidePoint_startSkillNode();
}

}  // namespace

bool GuidePoint_send_stop_AI_for_skill() { return battle_guides::markSet(&GuidePoint::m_stopAIForSkill); }

void GuidePoint_addSkill() {
    if (!battle_guides::takeMark(&GuidePoint::m_stopAIForSkill)) return;
    NodePtr battle = guide_runners::battleNode();
    if (!battle) {
        releaseBattle();
        return;
    }
    battle->removeChildByTag(gp::kPlotFrameTag);
    const std::optional<SkillKey> key = skillKey();
    if (battle->getChildByTag(gp::kSkillPopupTag)) return;  // its confirm starts the battle
    const TableParser* table = TableParser::getSingleton();
    const FightCostRecord* cost = key && table ? table->getFightCostByKey(key->key) : nullptr;
    NodePtr popup = cost ? getskill_initControl(key->text, cost->N1, cost->N2, cost->N3, cost->N4, key->key) : nullptr;
    if (!popup) {
        releaseBattle();
        return;
    }
    popup->setAnchorPoint(ANCHOR_CENTER);
    const ZUSize size = battle->getContentSize();
    popup->setPosition(size.width / 2, size.height / 2);
    battle->addChild(popup, 0, gp::kSkillPopupTag);
}

void Gui_SkillMoveAction() {
    NodePtr battle = guide_runners::battleNode();
    if (!battle) return;
    battle->removeChildByTag(gp::kSkillPopupTag);
    if (battle->getChildByTag(gp::kSkillIconTag)) return;  // already flying: its landing starts the battle
    const std::optional<SkillKey> key = skillKey();
    if (RES(kCheckImage).empty() || !key) {
        releaseBattle();
        return;
    }
    const GuidePointRunners* runners = GuidePointRunners::get();
    NodePtr button = runners && runners->m_move_node ? battle->getChildByTag(*runners->m_move_node) : nullptr;
    const ZUPoint to = button ? button->getPosition() : ZUPoint{WIN_SIZE().width - SX(208), SY(52)};
    if (!battle_guides::flyIcon(battle, gp::kSkillIconTag, "Skill/" + key->text + ".png", AUTO_POS(150, 200), to,
                                button ? kFlightSeconds : kFallbackSeconds, releaseBattle))
        releaseBattle();
}
