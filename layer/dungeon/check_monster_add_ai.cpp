// The monsters' add-on behaviour and the damage formula, which the host polls during battles.
#include "layer/dungeon/check_monster_add_ai.h"

#include "host/game/battle_manager.h"
#include "host/game/battle_message.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/sys/scheduler.h"
#include "layer/arena/arena.h"
#include "layer/dungeon/game_copy_controller.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/text_functions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// Runs the add-on events of monsters and eudemons in a battle, and works out the damage of a
// single hit. The names registered in load take their arguments from LuaReCall and leave their
// answers there. A poll creates the fighter's entry in m_monsterInfos, tests its events against
// life and time, carries out the actions that are due and reports successes to triggerSuc, which
// marks once-only events as spent. The accessors and triggerSuc work on state that a poll has made
// and create none themselves; clearData drops all of it. The damage formula stands apart from that
// state.
LAYER_MODULE(CheckMonsterAddAi);

namespace {

constexpr int kMaxEvents = 20;       // events examined per poll
constexpr int kMaxAttacks = 10;      // attacks of one skill-attack action
constexpr int kMaxComboCount = 8;    // a longer combo counts as one skill
constexpr int kSingleTreeVersion = 340;
constexpr int kSkillKindVersion = 335;
// Values of two different fields: the first is compared with getStatus, the second with
// getHurtStatus.
constexpr int kDeadStatus = 4, kDownHurtStatus = 3;
constexpr double kDefenceBase = 4000, kLevelStep = 100, kLevelFrom = 100, kRateCap = 0.85;
constexpr int64_t kCritDraws = 10000;
constexpr int64_t kNoDamage = 10;  // damage 1, no critical hit
// A bound far above any damage, so that the whole part always fits the answer.
constexpr double kDamageCeiling = 1e15;

LuaReCall* reCall() { return LuaReCall::getSingleton(); }
// An explicit id wins, so C++ callers and the host's calls by name share the same methods. Without
// LuaReCall the id is 0, for which a poll never makes state.
uint32_t argId(std::optional<uint32_t> v) {
    if (v) return *v;
    LuaReCall* rc = reCall();
    return rc ? rc->getuID() : 0;
}
int64_t argValue(std::optional<int64_t> v) {
    if (v) return *v;
    LuaReCall* rc = reCall();
    return rc ? rc->getnID() : 0;
}
void answer(int64_t value) {
    if (LuaReCall* rc = reCall()) rc->setnID(value);
}

BattleFighter* fighterOf(uint32_t id) {
    NewBattleMessage* battle = NewBattleMessage::getSingleton();
    return battle ? battle->getFighterById(id) : nullptr;
}
// The record is found by the fighter's dwMonsterEvent, not by its role or fighter id, so several
// fighters can share one record while each has its own trigger state.
const MonsterAddAi* addAiOf(BattleFighter& fighter) {
    CMonsterAi* ai = CMonsterAi::getSingleton();
    FighterInfo* info = fighter.getInfo();
    return ai && info ? ai->GetMonsterAddAi(info->dwMonsterEvent) : nullptr;
}

// The cast time of a skill in seconds; a skill without a record casts in no time.
double costSeconds(uint32_t skill) {
    const TableParser* table = TableParser::getSingleton();
    const MagicTypeRecord* record = table ? table->getMagicTypeByKey(skill) : nullptr;
    return record ? record->costTime / 1000.0 : 0;
}

// The defence rate of a defence against a target of a level; a denominator of 0 gives no rate.
double defenceRate(double defence, double level) {
    // A defence of 3000 at level 120 gives 3000 / (3000 + 4000 + 20 * 100), a third; up to level
    // 100 the level adds nothing.
    double denominator = defence + kDefenceBase;
    if (level > kLevelFrom) denominator += (level - kLevelFrom) * kLevelStep;
    // A negative defence can reach this: -4000 up to level 100, or -6000 at level 120.
    if (denominator == 0) return 0;
    const double rate = defence / denominator;
    // Only the upper end is bounded, so a defence of -2000 at level 50 gives a rate of -1 and
    // doubles the part it applies to.
    return rate > kRateCap ? kRateCap : rate;
}
double atLeastOne(double v) { return v > 1 ? v : 1; }

// The whole text must be one decimal number that fits 32 bits. Signs, blanks, trailing characters
// and overflow give no id, so a malformed text never names a fighter by its leading digits.
std::optional<uint32_t> fighterIdOf(const std::string& text) {
    uint32_t id = 0;
    const char* end = text.data() + text.size();
    auto [at, err] = std::from_chars(text.data(), end, id);
    if (err != std::errc() || at != end) return std::nullopt;
    return id;
}

}  // namespace

CheckMonsterAddAi* CheckMonsterAddAi::get() { return layerModule<CheckMonsterAddAi>(); }

void CheckMonsterAddAi::load() {
    Host* host = Host::current();
    if (!host) return;
    host->registerEntry("CheckMonsterAddAi_checkMonsterAddAi", entry<&CheckMonsterAddAi::answerCheckMonsterAddAi>());
    host->registerEntry("CheckMonsterAddAi_clearData", entry<&CheckMonsterAddAi::clearData>());
    host->registerEntry("CheckMonsterAddAi_getPlayTime", entry<&CheckMonsterAddAi::answerPlayTime>());
    host->registerEntry("CheckMonsterAddAi_setPlayTime", entry<&CheckMonsterAddAi::takePlayTime>());
    host->registerEntry("CheckMonsterAddAi_getLifeTriggerNum", entry<&CheckMonsterAddAi::answerLifeTriggerNum>());
    host->registerEntry("CheckMonsterAddAi_setLifeTriggerNum", entry<&CheckMonsterAddAi::takeLifeTriggerNum>());
    host->registerEntry("CheckMonsterAddAi_getCycleTriggerNum", entry<&CheckMonsterAddAi::answerCycleTriggerNum>());
    host->registerEntry("CheckMonsterAddAi_setCycleTriggerNum", entry<&CheckMonsterAddAi::takeCycleTriggerNum>());
    // These names get an empty entry: LuaReCall stays as the caller left it, so nID holds no
    // answer afterwards.
    for (const char* idle : {"CheckMonsterAddAi_getLastTriggerTime", "CheckMonsterAddAi_setLastTriggerTime",
                             "CheckMonsterAddAi_triggerReady"})
        host->registerEntry(idle, [] {});
    host->registerEntry("CheckMonsterAddAi_triggerSuc", entry<&CheckMonsterAddAi::takeTriggerSuc>());
    // Here uID is tested as a role id; the other entries take it as the id of a fighter in the
    // battle.
    host->registerEntry("CheckMonsterAddAi_isMonsterID", [] { answer(isMonsterID(argId(std::nullopt)) ? 1 : 0); });
    host->registerEntry("CheckMonsterAddAi_isEudemonID", [] { answer(isEudemonID(argId(std::nullopt)) ? 1 : 0); });
    host->registerEntry("CheckMonsterAddAi_getDamageValue", [] { answer(getDamageValue()); });
}

// ---- the host's calls by name: their arguments and answers in LuaReCall

void CheckMonsterAddAi::answerCheckMonsterAddAi() { answer(checkMonsterAddAi()); }

// nID can carry whole seconds only, so a play time of 3.5 answers 3 there and 3.5 in the number.
void CheckMonsterAddAi::answerPlayTime() {
    const double t = getPlayTime();
    answer(static_cast<int64_t>(t));
    if (LuaReCall* rc = reCall()) rc->setNumber(t);
}

// The value comes from nID, so a call by name sets whole seconds.
void CheckMonsterAddAi::takePlayTime() { setPlayTime(); }
void CheckMonsterAddAi::answerLifeTriggerNum() { answer(getLifeTriggerNum()); }
void CheckMonsterAddAi::takeLifeTriggerNum() { setLifeTriggerNum(); }
void CheckMonsterAddAi::answerCycleTriggerNum() { answer(getCycleTriggerNum()); }
void CheckMonsterAddAi::takeCycleTriggerNum() { setCycleTriggerNum(); }
void CheckMonsterAddAi::takeTriggerSuc() { triggerSuc(); }

// Looks up and never inserts; null before the fighter's first poll and after clearData.
CheckMonsterAddAi::MonsterInfo* CheckMonsterAddAi::infoOf(uint32_t roleId) {
    if (!m_monsterInfos) return nullptr;
    auto it = m_monsterInfos->find(roleId);
    return it == m_monsterInfos->end() ? nullptr : &it->second;
}
const CheckMonsterAddAi::MonsterInfo* CheckMonsterAddAi::infoOf(uint32_t roleId) const {
    // The cast is sound because the other overload changes nothing, and the return type makes the
    // result const again.
    return const_cast<CheckMonsterAddAi*>(this)->infoOf(roleId);
}

// Every way out gives the same value, so the answer does not tell whether an event fired. The
// order of the checks matters: state is made before the tests for life and battle status, so a
// fighter's entry time is that of its first poll even if it could not act then.
int CheckMonsterAddAi::checkMonsterAddAi() {
    // Leaves before any state is made, unlike the later stops.
    if (CLIENT_VERSION() >= kSingleTreeVersion && dungeon::isKindOfMap(MAPTYPE_SINGLE_TREE_MAP)) return Global1000_RetType;
    const uint32_t id = argId(std::nullopt);
    if (id == 0) return Global1000_RetType;
    BattleFighter* fighter = fighterOf(id);
    if (!fighter) return Global1000_RetType;
    if (!m_monsterInfos) m_monsterInfos.emplace();
    // try_emplace keeps an existing entry, so the entry time is set once. The reference stays
    // valid through the loop because std::map does not move its elements on insertion; clearData
    // would end it.
    MonsterInfo& state = m_monsterInfos->try_emplace(id, MonsterInfo{.nPlayingTime = timeForLua()}).first->second;
    const double now = timeForLua();

    FighterInfo* info = fighter->getInfo();
    const MonsterAddAi* addAi = addAiOf(*fighter);
    if (!info || !addAi) return Global1000_RetType;
    if (fighter->getCurLife() <= 0) return Global1000_RetType;
    MapLayer* map = MapLayer::getSingleton();
    std::shared_ptr<NewBattleManager> battle = map ? getNewBattleManager(map) : nullptr;
    // A battle in go status holds all events back, but time counted from the entry runs on.
    if (!battle || battle->IsGoStatus()) return Global1000_RetType;
    if (!isMonsterID(info->idRole) && !isEudemonID(info->idRole)) return Global1000_RetType;

    BattleFighter* target = fighter->getAttackTarget() > 0 ? fighterOf(fighter->getAttackTarget()) : nullptr;
    // A missing, dead or downed target starts a search. If the search finds nobody, a dead or
    // downed target is kept and the events still run; only a fighter without any target stops.
    if (!target || target->getStatus() == kDeadStatus || target->getHurtStatus() == kDownHurtStatus) {
        fighter->FindNewTarget();
        if (fighter->getAttackTarget() > 0)
            if (BattleFighter* found = fighterOf(fighter->getAttackTarget())) target = found;
    }
    if (!target) return Global1000_RetType;
    const double targetX = target->getPosition().x, ownX = fighter->getPosition().x;

    const int amount = std::min<int>(addAi->ucEventAmount, kMaxEvents);
    for (int i = 0; i < amount; ++i) {
        const MonsterAddAiEvent* event = addAi->getAddAiWithIndex(i);
        // ucEventAmount may exceed the events really present, so an index can give null.
        if (!event) continue;
        // The entries are made before any trigger is tested. The period of an event therefore
        // starts at its first examination, and its first firing comes one whole period later.
        state.nLifeTriggerTimes.try_emplace(i, 0);
        state.bUserSkill.try_emplace(i, 0);
        state.nLastTriggerTime.try_emplace(i, now);

        bool ready = false;
        switch (event->nTriggerType) {
            case TRIGGER_TYPE1: {
                // A maximum life of 0 or less counts as 1, which avoids dividing by zero.
                const double maxLife = info->getnMaxLife() > 0 ? info->getnMaxLife() : 1;
                const double percent = fighter->getCurLife() * 100.0 / maxLife;
                // Both edges belong to the band: with parameters 500 and 300 and a maximum life of
                // 1000 it holds from life 300 to 500. An event that triggerSuc does not mark as
                // spent is ready again at each poll within the band.
                ready = state.nLifeTriggerTimes[i] == 0 && event->nTypeParam2 / 10.0 <= percent &&
                        percent <= event->nTypeParam1 / 10.0;
                break;
            }
            case TRIGGER_TYPE2:
                // An entry time of 0 switches these events off, which is how setPlayTime can stop
                // them.
                ready = state.bUserSkill[i] == 0 && state.nPlayingTime > 0 && now - state.nPlayingTime >= event->nTypeParam1;
                // Spent before the action is tried, so an event whose action is held back below is
                // lost, not postponed.
                if (ready) state.bUserSkill[i] = 1;
                break;
            case TRIGGER_TYPE3:
                // One switch stops the period events of the whole fighter. The start times stand
                // still meanwhile, so an overdue event fires at the first poll after the switch
                // returns to 0.
                ready = state.nCycleTriggerNum == 0 && now - state.nLastTriggerTime[i] >= event->nTypeParam1;
                // The new period runs from now, not from when the old one ended, so late polls
                // never cause a burst of firings.
                if (ready) state.nLastTriggerTime[i] = now;
                break;
            default:
                break;
        }
        if (!ready) continue;

        // Events that share a property slot or a skill share the hold. It ends exactly at the
        // stored time: a poll at that moment goes through.
        auto heldBack = [&](int64_t slot) {
            auto it = state.mapStatusCoolTime.find(slot);
            return it != state.mapStatusCoolTime.end() && now < it->second;
        };
        switch (event->nEventType) {
            case 1:
            case 2: {
                const int slot = event->nEventType;
                if (heldBack(slot)) break;
                fighter->setProperty(slot, event->nEventParam1 / 1000.0);
                // Parameters 2000 and 8000 at second 1 set the property for 2 s and hold the slot
                // until second 11, so the pause follows the effect.
                state.mapStatusCoolTime[slot] = now + event->nEventParam1 / 1000.0 + event->nEventParam2 / 1000.0;
                triggerSuc(id, i);
                break;
            }
            case 3: {
                const uint32_t skill = static_cast<uint32_t>(event->nEventParam1);
                if (heldBack(event->nEventParam1)) break;
                // A target at the same x counts as standing on the side of direction 1.
                fighter->setDirection(ownX - targetX > 0 ? 0 : 1);
                // With 0 attacks the fighter still turns, and the skill is still held for the
                // extra second.
                const int attacks = std::clamp(event->nEventParam2, 0, kMaxAttacks);
                for (int k = 0; k < attacks; ++k) fighter->MonsterAttack(skill);
                // Ten attacks of 0.5 s give 5 + 1 = 6 s. A period event has just restarted at now,
                // so with a period of 10 s it is next due after 16 s.
                const double span = costSeconds(skill) * attacks + 1;
                // Every examined event already has a period start, so the span pushes it back.
                state.nLastTriggerTime[i] += span;
                state.mapStatusCoolTime[event->nEventParam1] = now + span;
                triggerSuc(id, i);
                break;
            }
            case 4: {
                auto it = state.mapStatusNums.find(event->nEventParam1);
                // The limit belongs to the attribute group and is shared by all events naming it.
                // It is tested only once the group has an entry, so a limit of 0 still lets the
                // first firing through.
                if (it != state.mapStatusNums.end() && it->second >= event->nEventParam2) break;
                if (it == state.mapStatusNums.end())
                    state.mapStatusNums[event->nEventParam1] = 1;
                else
                    ++it->second;
                fighter->addStatusAttribute(event->nEffectType1, event->nEffectValue1);
                fighter->addStatusAttribute(event->nEffectType2, event->nEffectValue2);
                fighter->addStatusAttribute(event->nEffectType3, event->nEffectValue3);
                triggerSuc(id, i);
                break;
            }
            // Combos neither look at a hold nor call triggerSuc, so a life event with this action
            // is never spent and casts at each poll while its band holds.
            case 5: {
                if (event->nEventParam1 <= 0) break;
                const TableParser* table = TableParser::getSingleton();
                const MonsterComboMagicRecord* combo =
                    table ? table->getMonsterComboMagic(static_cast<uint32_t>(event->nEventParam1)) : nullptr;
                if (!combo || combo->id == 0) break;
                // A count of 9 casts one skill; counts from 4 to 8 are cut to the three skills of
                // the record below.
                const int count = combo->count > kMaxComboCount ? 1 : combo->count;
                const uint32_t skills[] = {combo->magic1, combo->magic2, combo->magic3};
                for (int k = 0; k < std::min(count, 3); ++k) {
                    // An empty place ends the combo, so skills behind it are not cast.
                    if (skills[k] == 0) break;
                    fighter->runSkill(skills[k]);
                }
                break;
            }
            default:
                break;
        }
    }
    return Global1000_RetType;
}

// The poll passes both arguments after an action has gone through; a call by name gives the event
// index in nID. The event is looked up again, since the caller hands over only its index.
void CheckMonsterAddAi::triggerSuc(std::optional<uint32_t> roleId, std::optional<int> checkIndex) {
    const uint32_t id = argId(roleId);
    const int index = checkIndex ? *checkIndex : static_cast<int>(argValue(std::nullopt));
    if (id == 0) return;
    BattleFighter* fighter = fighterOf(id);
    const MonsterAddAi* addAi = fighter ? addAiOf(*fighter) : nullptr;
    const MonsterAddAiEvent* event = addAi ? addAi->getAddAiWithIndex(index) : nullptr;
    if (!event) return;
    auto countAttack = [&] {
        if (event->nEventType == 3) setLifeTriggerNum(id, getLifeTriggerNum(id) + 1);
    };
    if (event->nTriggerType == TRIGGER_TYPE1) {
        // Only data 1 makes a life event once-only; its mark is what the band test in the poll
        // reads.
        if (MonsterInfo* state = infoOf(id); state && event->nEventData == 1) {
            auto it = state->nLifeTriggerTimes.find(index);
            if (it != state->nLifeTriggerTimes.end()) it->second = 1;
        }
        // nLifeTriggerNum thus counts skill-attack actions set off by life or entry time, one per
        // action however many attacks it held; period events do not count.
        countAttack();
    } else if (event->nTriggerType == TRIGGER_TYPE2) {
        countAttack();
    }
}

void CheckMonsterAddAi::clearData() {
    // Back to absent, not merely empty. The next poll gives each fighter a new entry time and arms
    // its events again.
    m_monsterInfos.reset();
    ArenaUserAi_clearData();
    DuelTempleAi_clearData();
    ArenaUserEx_clearData();
}

double CheckMonsterAddAi::getPlayTime(std::optional<uint32_t> roleId) const {
    const MonsterInfo* state = infoOf(argId(roleId));
    return state ? state->nPlayingTime : 0;
}
void CheckMonsterAddAi::setPlayTime(std::optional<uint32_t> roleId, std::optional<double> value) {
    // Without state the value is dropped. An entry made here would keep its default entry time of
    // 0 through the poll's try_emplace, and the time-after-entry events would not fire.
    if (MonsterInfo* state = infoOf(argId(roleId)))
        state->nPlayingTime = value ? *value : static_cast<double>(argValue(std::nullopt));
}
int64_t CheckMonsterAddAi::getLifeTriggerNum(std::optional<uint32_t> roleId) const {
    const MonsterInfo* state = infoOf(argId(roleId));
    return state ? state->nLifeTriggerNum : 0;
}
void CheckMonsterAddAi::setLifeTriggerNum(std::optional<uint32_t> roleId, std::optional<int64_t> value) {
    if (MonsterInfo* state = infoOf(argId(roleId))) state->nLifeTriggerNum = argValue(value);
}
int64_t CheckMonsterAddAi::getCycleTriggerNum(std::optional<uint32_t> roleId) const {
    const MonsterInfo* state = infoOf(argId(roleId));
    return state ? state->nCycleTriggerNum : 0;
}
void CheckMonsterAddAi::setCycleTriggerNum(std::optional<uint32_t> roleId, std::optional<int64_t> value) {
    if (MonsterInfo* state = infoOf(argId(roleId))) state->nCycleTriggerNum = argValue(value);
}

int64_t CheckMonsterAddAi::getDamageValue() {
    LuaReCall* rc = reCall();
    if (!rc) return kNoDamage;
    const std::vector<std::string> parts = Split(rc->getText(), "_");
    if (parts.size() != 2) return kNoDamage;
    const std::optional<uint32_t> attackerId = fighterIdOf(parts[0]), targetId = fighterIdOf(parts[1]);
    BattleFighter* attacker = attackerId ? fighterOf(*attackerId) : nullptr;
    BattleFighter* target = targetId ? fighterOf(*targetId) : nullptr;
    if (!attacker || !target) return kNoDamage;
    const FighterInfo* a = attacker->getInfo();
    const FighterInfo* t = target->getInfo();
    const FighterSkill* skill = attacker->getSkill();
    NewBattleMessage* battle = NewBattleMessage::getSingleton();
    if (!a || !t || !skill || !battle) return kNoDamage;

    // The field is widened to double before the addition, so the sum cannot overflow 32 bits.
    auto plus = [](double field, BattleFighter& f, int32_t attribute) { return field + f.getStatusAttributeAdd(attribute); };
    const double attack = plus(a->nAtk, *attacker, 411), skillAttack = plus(a->nSkillAtk, *attacker, 457);
    const double bonus = plus(a->nDamage, *attacker, 498), critRate = plus(a->nBaojiRate, *attacker, 492);
    const double critDamage = plus(a->nBaojiDmg, *attacker, 497);
    const double defence = plus(t->nDef, *target, 421), skillDefence = plus(t->nSkillDef, *target, 428);
    const double reduction = plus(t->nDefDamage, *target, 481), critResist = plus(t->nDefBaojiRate, *target, 496);
    const double level = t->ucLevel;

    // Leaves before the critical draw, so such a hit does not advance the random generator.
    if (target->getProperty() == NBPropertyInvincibleDownOne) return kNoDamage;

    enum class Kind { Basic, Skill, Mixed } kind;
    const int answerKind = battle->isBaseSkillAttack(skill->id);
    // Below this version the battle answers yes or no, and all but 1 means a skill. From it on the
    // answer names a kind, and a value that is neither of the two is mixed, 0 included.
    if (CLIENT_VERSION() < kSkillKindVersion)
        kind = answerKind == 1 ? Kind::Basic : Kind::Skill;
    else
        kind = answerKind == BaseSkillType_Attack ? Kind::Basic : answerKind == BaseSkillType_Skill ? Kind::Skill : Kind::Mixed;

    const double power = skill->power / 1000.0;
    const double basicPart = attack * power * (1 - defenceRate(defence, level));
    const double skillPart = skillAttack * power * (1 - defenceRate(skillDefence, level));
    double damage = 0;
    switch (kind) {
        case Kind::Basic:
            // The reduction is taken inside the bound, so the skill's own damage and the bonus
            // always come on top: 24 - 10 = 14, plus 5 and 2, gives 21.
            damage = atLeastOne(basicPart - reduction) + skill->damage + bonus;
            break;
        case Kind::Skill:
            // Here the reduction comes after the bound and can push the sum below 1, which the
            // final bound catches.
            damage = atLeastOne(skillPart) + skill->damage + bonus - reduction;
            break;
        case Kind::Mixed:
            damage = atLeastOne(basicPart) + atLeastOne(skillPart) + skill->damage + bonus - reduction;
            break;
    }
    int flag = 0;
    // A chance of 0 or less draws nothing, which leaves the random sequence as it was.
    if (const double chance = critRate - critResist; chance > 0) {
        Host* host = Host::current();
        // Without a host the highest draw is assumed, so only a chance above 10000 is critical.
        const double r = host ? static_cast<double>(host->scheduler().random(1, kCritDraws)) : static_cast<double>(kCritDraws);
        // Strictly greater: a chance of 1 cannot beat the lowest draw, and 10001 beats all of
        // them.
        if (chance > r) {
            // A critical damage of 500 makes the factor 2.5, so 21 becomes 52.5.
            damage *= 2 + critDamage / 1000.0;
            flag = 1;
        }
    }
    // The bounds must precede the cast, since converting a double beyond the range of int64_t is
    // undefined.
    damage = std::min(atLeastOne(damage), kDamageCeiling);
    // Truncated before the shift, so the last digit carries the flag alone: 57.9 gives 570, not
    // 579.
    return static_cast<int64_t>(std::trunc(damage)) * 10 + flag;
}
