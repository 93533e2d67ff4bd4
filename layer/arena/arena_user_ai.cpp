// The automatic arena fighter (module `ArenaUserAi`), both variants.
#include "layer/arena/arena_user_ai.h"

#include "host/game/battle_manager.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/sys/device.h"
#include "host/sys/scheduler.h"
#include "layer/arena/arena.h"
#include "layer/framework/game_values.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

// Runs the automatic fighters of a battle: the host asks for one fighter at a time, by the uID of
// the call, and the check attacks, walks up to a target or moves away from one that can't be hit.
// The newer variant draws a weighted row from aiData, turns it into a chain of attack ids and
// plays it step by step over later checks, while the older one picks a single attack per check.
// Cooldowns are kept per fighter, but the chain, the timers and the dodge state are shared by the
// whole module. Hence prepare has to run before the first check, and admit before anything that
// reads the cooldowns.
LAYER_MODULE(ArenaUserAi);
LAYER_MODULE(DuelTempleAi);
LAYER_MODULE(ArenaUserEx);

namespace {

constexpr int32_t INCREASE_MP = 3;
constexpr double kStandSeconds = 0.7;
constexpr double kDodgeCells = 2, kDodgeReachCells = 300;
// Edges of the fighting area in cells. They only help choose the roomier side to dodge to; whether
// a spot can be entered is tested separately.
constexpr double LEFT_CELL = 1, RIGHT_CELL = 33, UP_CELL = 18;
constexpr double kArenaDownCell = 11, kDuelDownCell = 10;  // DOWN_CELL of each hook
// After five failed dodge steps the fighter stays put until the target can be attacked again,
// which resets the count.
constexpr int kMaxDodgeFailures = 5;
constexpr int NBPropertyInvincible = 1, kPropertyCountsDown = 2;
constexpr int kStatusDown = 3, kStatusDead = 4;
// Both ends belong to the range: 1000000 and 999999999 still count as players.
constexpr uint32_t kPlayerIdFrom = 1000000, kPlayerIdTo = 999999999;
// the older variant
constexpr double SKILL_PAUSE_TIME = 3;
constexpr int32_t kOlderDrawMpFrom = 50, kOlderDrawMpTo = 100;
constexpr int64_t kOlderProbability = 80;
constexpr double kOlderNearCells = 4, kOlderSidestepCells = 4, kJumpCellsX = 15, kJumpCellsY = 1.5;
constexpr int kDownHurtStatus = 3;

// role type, x band, y band, weight, actions (pixels before scaling)
constexpr std::array<std::string_view, 67> aiData{
    "1|0|120|0|50|1|1", "1|80|240|0|50|100|101005|101006|101005|101006", "1|0|80|0|50|30|101006",
    "1|0|80|0|50|30|101007", "1|0|80|0|50|30|101008", "1|0|80|0|80|100|101009", "1|80|240|0|50|30|101005",
    "1|80|240|0|50|100|101005|101006|1|101008", "1|0|80|0|50|100|101006|1|101008",
    "1|80|240|0|50|100|101005|101006|1|101008|101007", "1|0|80|0|50|100|101006|1|101008|101007",
    "1|80|240|0|50|100|101005|101006|1|101008|101009", "1|0|80|0|50|100|101006|1|101008|101009",
    "2|0|80|0|50|1|1", "2|150|600|0|50|30|102005", "2|0|80|0|50|30|102006", "2|0|80|0|50|30|102007",
    "2|0|100|0|50|30|102008", "2|0|240|0|80|100|102009", "2|0|80|0|50|100|1|102007|102009",
    "2|0|100|0|50|100|102008|102006|102005", "2|0|80|0|50|100|102006|102005", "2|0|100|0|50|100|102008|102006",
    "2|0|80|0|50|100|1|102007|1|1|102007|1|1",
    "3|0|80|0|50|1|1|0", "3|0|80|0|50|30|103005", "3|150|600|0|50|30|103006", "3|80|240|0|50|30|103007",
    "3|120|600|0|50|30|103008", "3|0|100|0|80|100|103009", "3|80|240|0|50|100|103007|103005|1|103007|103005",
    "3|80|240|0|50|100|103007|103005|1|103009|1", "3|0|80|0|50|100|103005|1|103009|1",
    "3|120|600|0|50|100|103008|103007", "3|0|80|0|50|100|103005|1|103007|103005|1", "3|0|80|0|50|100|103009|1",
    "4|0|80|0|50|1|1", "4|0|80|0|50|30|104005", "4|0|80|0|80|100|104006", "4|150|240|0|50|30|104007",
    "4|60|160|0|50|30|104008", "4|0|80|0|50|30|104009", "4|0|80|0|50|100|1|104005|104009",
    "4|0|80|0|50|100|1|104005|104009|104006", "4|60|160|0|50|100|104008|104007|104005|104009",
    "4|60|160|0|50|100|104008|104007|104005|104009|104006", "4|150|240|0|50|100|104007|104005|104009",
    "4|150|240|0|50|100|104007|104005|104009|104006", "4|0|80|0|50|50|104005|104009",
    "4|0|80|0|50|50|104005|104009|104006",
    "5|0|80|0|50|1|1", "5|0|80|0|50|30|105005", "5|0|80|0|50|30|105006", "5|0|80|0|50|30|105007",
    "5|0|80|0|50|30|105008", "5|0|80|0|50|100|105009", "5|0|80|0|50|100|105005|105006|105007|105008",
    "5|0|80|0|50|100|105005|105006|105007", "5|0|80|0|50|100|105006|105007", "5|0|80|0|50|100|105006|105007|105008",
    "5|0|80|0|50|100|105007|105008", "5|0|80|0|50|100|105005|105007", "5|0|80|0|50|100|105007|105009",
    "5|0|80|0|50|100|105006|105009", "5|150|240|0|50|30|105005", "5|150|240|0|50|30|105006",
    "5|150|240|0|50|30|105007",
};

// The normal attacks of role types 1 to 5, in play order.
constexpr std::array<std::array<int64_t, 4>, 5> id_role_attack{{
    {101001001, 101002001, 101003001, 101004001},
    {102004001, 102003001, 102002001, 102001001},
    {103001001, 103002001, 103003001, 103004001},
    {104001001, 104002001, 104003001, 104004001},
    {105001001, 105002001, 105003001, 105004001},
}};

// The older variant's skills by type: bands (pixels) and priority; each needs 50 MP at 80 %.
struct OlderSkill {
    // Compared with the type of the magic record, not with the skill id the fighter carries.
    uint32_t type;
    double xLo, xHi, yLo, yHi;
    int priority;
};
constexpr std::array<OlderSkill, 20> id_role_skill{{
    {101005, 150, 240, 0, 50, 2}, {101006, 0, 80, 0, 50, 2}, {101007, 0, 80, 0, 50, 2}, {101008, 0, 80, 0, 50, 2},
    {101009, 0, 80, 0, 80, 3},    {102005, 150, 600, 0, 80, 2}, {102006, 0, 80, 0, 50, 2}, {102007, 0, 80, 0, 50, 3},
    {102008, 0, 100, 0, 50, 2},   {102009, 0, 240, 0, 80, 4}, {103005, 0, 80, 0, 50, 2}, {103006, 150, 600, 0, 50, 2},
    {103007, 80, 240, 0, 50, 2},  {103008, 150, 240, 0, 50, 2}, {103009, 0, 100, 0, 80, 3}, {104005, 0, 80, 0, 50, 2},
    {104006, 0, 80, 0, 80, 2},    {104007, 150, 240, 0, 50, 2}, {104008, 60, 160, 0, 50, 2}, {104009, 0, 80, 0, 50, 3},
}};
// The older variant's normal-attack bands of role types 1 to 4.
constexpr std::array<double, 4> normalAttackX{120, 80, 80, 80};
// Pixels before scaling, shared by the four role types; only the x band differs between them.
constexpr double normalAttackY = 50;

LuaReCall* reCall() { return LuaReCall::getSingleton(); }
void answer(int64_t value) {
    if (LuaReCall* rc = reCall()) rc->setnID(value);
}
uint32_t heroId() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getID() : 0;
}
NewBattleMessage* battle() { return NewBattleMessage::getSingleton(); }
BattleFighter* fighterOf(uint32_t id) {
    NewBattleMessage* b = battle();
    return b ? b->getFighterById(id) : nullptr;
}
// The range test comes before the cast, so an id above 32 bits gives no record rather than being
// cut down to another skill's key.
const MagicTypeRecord* magicOf(int64_t skill) {
    const TableParser* table = TableParser::getSingleton();
    return table && skill > 0 && skill <= UINT32_MAX ? table->getMagicTypeByKey(static_cast<uint32_t>(skill)) : nullptr;
}
// Callers use the result as a number from 1 to n. Without a host it is 1, which makes a weighted
// draw take the first row with a positive weight.
int64_t draw(int64_t n) {
    Host* host = Host::current();
    return host ? host->scheduler().random(1, n) : 1;
}
// The battle is on: a map layer with a battle manager that is not in go status.
bool battleGoes() {
    MapLayer* map = MapLayer::getSingleton();
    auto manager = getNewBattleManager(map);
    return map && manager && !manager->IsGoStatus();
}

// The older variant has no attack bands for a fifth role type, so look face 151010 yields nothing
// there. Its fighter can still use skills that match the skill table, but no normal attacks.
std::optional<int> roleTypeWithLookface(uint32_t lookface, bool older) {
    switch (lookface) {
        case 111010: return 1;
        case 121010: return 2;
        case 131010: return 3;
        case 141010: return 4;
        case 151010: return older ? std::nullopt : std::optional<int>(5);
        default: return std::nullopt;
    }
}
bool isPlayerID(uint32_t id) { return id >= kPlayerIdFrom && id <= kPlayerIdTo; }

// The fighter's first skill of the type, in list order; nothing when it has none.
std::optional<int64_t> skillOfType(BattleFighter& fighter, int64_t type) {
    // The fighter lists skill ids while the tables name skill types, so each id has to be resolved
    // through its magic record first.
    const FighterInfo* info = fighter.getInfo();
    for (int i = 0; i < info->ucMagicAmount; ++i) {
        const int64_t id = info->getMagicWithIndex(i);
        if (id <= 0) continue;
        if (const MagicTypeRecord* r = magicOf(id); r && static_cast<int64_t>(r->type) == type) return id;
    }
    return std::nullopt;
}

// Direction 0 is for an actor to the right of the target: at x 300 against 200 the difference is
// 100, so 0. To the left, or at the same x, it is 1.
void face(BattleFighter& actor, const BattleFighter& target) {
    actor.setDirection(actor.getPosition().x - target.getPosition().x > 0 ? 0 : 1);
}

// Offers the host a fighter module's three hooks by name: prefix_checkAi (its answer in nID),
// prefix_stopAi and prefix_clearData.
template <class M>
void registerHooks(const std::string& prefix, void (*clear)()) {
    // The module is looked up anew on each check instead of being captured, and a check without it
    // still writes an answer.
    Host* host = Host::current();
    if (!host) return;
    host->registerEntry(prefix + "_checkAi", [] {
        auto* m = layerModule<M>();
        answer(m ? m->checkAi() : Global1000_RetType);
    });
    host->registerEntry(prefix + "_stopAi", entry<&M::stopAi>());
    host->registerEntry(prefix + "_clearData", [clear] { clear(); });
}

}  // namespace

// ---------------------------------------------------------------- the globals

void ArenaUserAi_clearData() {
    // These globals give the hooks a plain function to call; when the module can't be found the
    // call does nothing.
    if (auto* m = layerModule<ArenaUserAi>()) m->clearData();
}
void DuelTempleAi_clearData() {
    if (auto* m = layerModule<DuelTempleAi>()) m->clearData();
}
void ArenaUserEx_clearData() {
    if (auto* m = layerModule<ArenaUserEx>()) m->clearData();
}

// ---------------------------------------------------------------- the module

void ArenaUserAi::prepare(bool older, double downCell) {
    m_older = older;
    m_downCell = downCell;
    m_scale = getContentScaleFactor();
    if (!m_older) initAiData();
}

void ArenaUserAi::load() {
    // Clients below kNewerFromVersion get the older variant; the choice is made here, at load.
    prepare(CLIENT_VERSION() < kNewerFromVersion, kArenaDownCell);
    registerHooks<ArenaUserAi>("ArenaUserAi", ArenaUserAi_clearData);
}

// The text is parsed on the first call only. Later calls, also from another module that runs
// prepare, share the same read-only map.
void ArenaUserAi::initAiData() {
    static const auto rows = [] {
        auto byRole = std::make_shared<std::map<int, std::vector<AiRow>>>();
        for (std::string_view text : aiData) {
            const std::vector<std::string> f = Split(text, "|");
            // Six leading fields and at least one action are needed. "1|0|120|0|50|1|1" splits
            // into exactly seven: role 1, x 0 to 120, y 0 to 50, weight 1, action 1.
            if (f.size() < 7) continue;
            AiRow row;
            row.role = std::stoi(f[0]);
            row.xLo = std::stod(f[1]);
            row.xHi = std::stod(f[2]);
            row.yLo = std::stod(f[3]);
            row.yHi = std::stod(f[4]);
            row.weight = std::stoll(f[5]);
            for (size_t i = 6; i < f.size(); ++i) row.actions.push_back(std::stoll(f[i]));
            (*byRole)[row.role].push_back(std::move(row));
        }
        return std::shared_ptr<const std::map<int, std::vector<AiRow>>>(std::move(byRole));
    }();
    m_roleAi = rows;
}

// Before the rows are parsed this gives an empty map, so callers can search it without a null
// test.
const std::map<int, std::vector<ArenaUserAi::AiRow>>& ArenaUserAi::roleAi() const {
    static const std::map<int, std::vector<AiRow>> none;
    return m_roleAi ? *m_roleAi : none;
}

// Forgets the cooldowns, the MP timer and the step counter. Emptying m_bStopAi also ends a stop,
// since admit reads an empty value as not stopped.
void ArenaUserAi::clearData() {
    m_roleInfos.reset();
    m_addMpTime.reset();
    m_actIndex.reset();
    m_bStopAi.reset();
    if (m_older) m_standTime.reset();
    else m_useAiData.reset();
}

int ArenaUserAi::checkAi() { return m_older ? checkOlder() : checkNewer(); }

// The bands are in unscaled pixels, so they are divided by the content scale: at scale 2 a band of
// 80 to 240 accepts distances from 40 to 120, both ends included.
bool ArenaUserAi::fits(double d, double lo, double hi) const { return lo / m_scale <= d && d <= hi / m_scale; }

// The map holds the time at which a skill is ready again. A skill without an entry is ready, and
// so is one whose time is exactly now.
bool ArenaUserAi::cooling(uint32_t fighterId, int64_t skill, double now) {
    auto& infos = m_roleInfos ? *m_roleInfos : m_roleInfos.emplace();
    const auto& cool = infos[fighterId].skillCoolTime;
    auto it = cool.find(skill);
    return it != cool.end() && it->second > now;
}

void ArenaUserAi::regenerate(BattleFighter& fighter, double now) {
    // The timer is shared by all fighters of the module, so a second check at the very same time
    // adds no MP.
    if (now <= m_addMpTime.value_or(0)) return;
    fighter.setCurMp(fighter.getCurMp() + INCREASE_MP);
    m_addMpTime = now;
}

// The local hero comes first whenever it is in the battle, then the target the fighter already
// has. Only when both fail is a new one searched for, and the result can still be null.
BattleFighter* ArenaUserAi::chooseTarget(BattleFighter& fighter) {
    if (BattleFighter* hero = fighterOf(heroId())) return hero;
    if (fighter.getAttackTarget() > 0)
        if (BattleFighter* t = fighterOf(fighter.getAttackTarget())) return t;
    fighter.FindNewTarget();
    return fighter.getAttackTarget() > 0 ? fighterOf(fighter.getAttackTarget()) : nullptr;
}

// The common gate of both variants. It returns the fighter only if it may act now, and on the way
// fills in the optional state that later code reads without testing, above all m_roleInfos.
BattleFighter* ArenaUserAi::admit(double now) {
    if (m_bStopAi.value_or(false)) return nullptr;
    const uint32_t id = reCall() ? reCall()->getuID() : 0;
    // The local hero is never driven by this module.
    if (id == 0 || id == heroId()) return nullptr;
    if (!m_addMpTime) m_addMpTime = 0;
    if (!m_standTime) m_standTime = 0;
    // The counter means different things: the older variant keeps the next normal attack, 1 to 4,
    // and the newer one the number of chain steps already played, from 0.
    if (!m_actIndex) m_actIndex = m_older ? 1 : 0;
    if (!m_roleInfos) m_roleInfos.emplace();
    // An existing entry is kept, so a fighter's cooldowns survive from check to check.
    m_roleInfos->try_emplace(id);
    if (!m_older && now <= *m_standTime) return nullptr;  // a stand step holds every fighter
    BattleFighter* fighter = fighterOf(id);
    if (!fighter) return nullptr;
    fighter->setIsUpdateMp(true);
    if (!battleGoes() || !isPlayerID(fighter->getInfo()->idRole)) return nullptr;
    return fighter;
}

// One check of the newer variant. A running chain takes precedence; otherwise a target is chosen,
// and the fighter dodges, starts a new chain or walks closer.
int ArenaUserAi::checkNewer() {
    const double now = timeForLua();
    BattleFighter* fighter = admit(now);
    if (!fighter) return Global1000_RetType;
    const FighterInfo* info = fighter->getInfo();
    regenerate(*fighter, now);
    // The chain names its own attacker and target, so it advances here whichever fighter the check
    // was made for, and no new row is drawn until it ends.
    if (m_useAiData) {
        runUserAi();
        return Global1000_RetType;
    }
    BattleFighter* target = chooseTarget(*fighter);
    if (!target) return Global1000_RetType;
    const ZUPointXY own = fighter->getPosition(), at = target->getPosition();
    // The vertical distance is measured to the target's getPosZ, not to its position's y; the walk
    // at the end aims at the same point.
    const double dx = std::abs(at.x - own.x), dy = std::abs(target->getPosZ() - own.y);
    MapLayer* map = MapLayer::getSingleton();
    const ZUSize cell = map->getCellSize();
    // A target that is dead, down or counting down can't usefully be attacked, so the fighter
    // makes room instead.
    if (target->getStatus() == kStatusDead || target->isDownNotHit() || target->getProperty() == kPropertyCountsDown) {
        if (dx <= kDodgeReachCells * cell.width && dy <= kDodgeReachCells * cell.height) {
            // The spot and the first dodge direction are fixed once per fall. Later checks keep
            // them, so the direction changes only through failed steps.
            if (!m_ptDown) {
                m_ptDown = ZUPointXY{at.x, target->getPosZ()};
                initDodgeDir();
            }
            moveToDodgeAttack(own, *fighter, map->getContentSize());
        }
        return Global1000_RetType;
    }
    // The target can be attacked again: clearing both makes its next fall start with a fresh spot
    // and no failures.
    m_failTime.reset();
    m_ptDown.reset();
    if (auto role = roleTypeWithLookface(info->nLookface, false)) {
        auto rows = roleAi().find(*role);
        if (rows != roleAi().end())
            if (const AiRow* row = selectAi(*fighter, rows->second, dx, dy, now))
                buildChain(*fighter, *role, *row, target->getInfo()->idRole);
    }
    // Plays the first step of a chain built just above within this same check; without a chain it
    // does nothing.
    runUserAi();
    // Walking up to the target is the last resort, for a fighter that neither acts nor walks
    // already.
    if (fighter->getActionCount() > 0 || fighter->getIsWalk()) return Global1000_RetType;
    fighter->moveToPosition({at.x, target->getPosZ()});
    return Global1000_RetType;
}

// Collects the rows whose bands hold the distance and whose first action can be played now, then
// draws one by weight. The pointer leads into the shared rows and is null when no row qualifies.
const ArenaUserAi::AiRow* ArenaUserAi::selectAi(BattleFighter& fighter, const std::vector<AiRow>& rows, double dx,
                                                double dy, double now) {
    const uint32_t id = fighter.getInfo()->idRole;
    std::vector<const AiRow*> eligible;
    int64_t total = 0;
    for (const AiRow& row : rows) {
        if (!fits(dx, row.xLo, row.xHi) || !fits(dy, row.yLo, row.yHi) || row.actions.empty()) continue;
        const int64_t first = row.actions.front();
        // Action 1, the normal attacks, needs neither MP nor a cooldown test here. A skill must be
        // owned, affordable and ready. Only the first action is tested, as MP and cooldowns may
        // change before the later ones are played.
        bool ok = first == 1;
        if (!ok && first != 0) {
            if (auto skill = skillOfType(fighter, first)) {
                const MagicTypeRecord* r = magicOf(*skill);
                ok = r && r->use_mp <= fighter.getCurMp() && !cooling(id, *skill, now);
            }
        }
        if (!ok) continue;
        eligible.push_back(&row);
        total += row.weight;
    }
    if (eligible.empty() || total <= 0) return nullptr;
    const int64_t r = draw(total);
    int64_t sum = 0;
    // Takes the first row whose running sum reaches the draw. With weights 1, 30 and 100 the total
    // is 131; a draw of 31 meets the sums 1 and 31 and takes the second row.
    for (const AiRow* row : eligible) {
        sum += row->weight;
        if (sum >= r) return row;
    }
    return nullptr;
}

// Turns a row into concrete attack ids. Action 1 becomes the role's four normal attacks, 0 stays
// as a stand, and a skill type the fighter lacks is left out. Thus 101006, 1, 101008 gives six
// steps if both skills are owned, five if one is missing.
void ArenaUserAi::buildChain(BattleFighter& fighter, int role, const AiRow& row, uint32_t targetId) {
    Chain chain;
    chain.attackId = fighter.getInfo()->idRole;
    chain.targetId = targetId;
    for (int64_t action : row.actions) {
        if (action == 1) {
            if (role >= 1 && role <= 5)
                for (int64_t a : id_role_attack[static_cast<size_t>(role - 1)]) chain.steps.push_back(a);
        } else if (action == 0) {
            chain.steps.push_back(0);
        } else if (auto skill = skillOfType(fighter, action)) {
            chain.steps.push_back(*skill);
        }
    }
    m_useAiData = std::move(chain);
    m_actIndex = 0;
}

// Ends the chain for good; the next check that gets through picks a new row.
void ArenaUserAi::dropChain() {
    m_useAiData.reset();
    m_actIndex = 0;
}

// Plays at most one step of the chain. It returns and keeps the chain while the actor is busy, and
// drops it when either fighter is gone, the actor is hit or the step can't be paid for.
void ArenaUserAi::runUserAi() {
    if (!m_useAiData) return;
    MapLayer* map = MapLayer::getSingleton();
    if (!map || !getNewBattleManager(map)) return;
    BattleFighter* actor = fighterOf(m_useAiData->attackId);
    BattleFighter* target = fighterOf(m_useAiData->targetId);
    if (!actor || !target) return dropChain();
    if (actor->getActionCount() > 0) return;
    if (actor->getHurtStatus() != 0 || actor->getStatus() == kStatusDown || actor->getStatus() == kStatusDead)
        return dropChain();
    const int played = m_actIndex.value_or(0);
    // After the first step the chain goes on only while the target's status is kStatusDown, so a
    // combo that did not connect is broken off. An actor with NBPropertyInvincible skips this
    // whole test and plays on.
    if (actor->getProperty() != NBPropertyInvincible &&
        (actor->isDownNotHit() || target->getStatus() == kStatusDead || (played >= 1 && target->getStatus() != kStatusDown)))
        return dropChain();
    // The counter is raised before the step is read, hence the index minus one below. With three
    // steps, calls one to three play them and the fourth finds 4 > 3 and drops the chain.
    m_actIndex = played + 1;
    if (static_cast<size_t>(*m_actIndex) > m_useAiData->steps.size()) return dropChain();
    const int64_t step = m_useAiData->steps[static_cast<size_t>(*m_actIndex - 1)];
    const double now = timeForLua();
    if (step == 0) {
        // A stand started at 10.0 makes admit refuse every fighter up to and including 10.7. The
        // chain stays, and its next step follows afterwards.
        m_standTime = now + kStandSeconds;
        return;
    }
    const uint32_t actorId = m_useAiData->attackId;
    const MagicTypeRecord* record = magicOf(step);
    // Tested again at play time, because earlier steps may have used up the MP or started this
    // skill's cooldown. An id without a record is played free of both.
    if (record && (record->use_mp > actor->getCurMp() || cooling(actorId, step, now))) return dropChain();
    face(*actor, *target);
    actor->MonsterAttack(static_cast<uint32_t>(step));
    // Both times are in milliseconds and the clock in seconds: costTime 500 and cool_down 3000 at
    // time 10 make the skill ready at 13.5.
    if (record) {
        (*m_roleInfos)[actorId].skillCoolTime[step] = now + record->costTime / 1000.0 + record->cool_down / 1000.0;
        actor->setCurMp(actor->getCurMp() - record->use_mp);
    }
}

// Picks on each axis the side with more room around the fallen target; true lowers the coordinate.
// With cells 20 wide and the target at x 400, 380 to the left beats 260 to the right, so x goes
// down. Needs m_ptDown, and a tie gives true.
void ArenaUserAi::initDodgeDir() {
    const ZUSize cell = MapLayer::getSingleton()->getCellSize();
    m_upOrDown = m_ptDown->y - m_downCell * cell.height >= UP_CELL * cell.height - m_ptDown->y;
    m_leftOrRight = m_ptDown->x - LEFT_CELL * cell.width >= RIGHT_CELL * cell.width - m_ptDown->x;
    // Copies of the first choice; updateDodgeDir derives its retries from them after the working
    // values have been changed or emptied.
    m_upOrDownT = m_upOrDown;
    m_leftOrRightT = m_leftOrRight;
}

// The first attempt is diagonal. Failures then lead to the chosen vertical side alone, the chosen
// horizontal side alone, the opposite vertical side and the opposite horizontal side. An empty
// value means no movement on that axis.
void ArenaUserAi::updateDodgeDir() {
    switch (m_failTime.value_or(0)) {
        case 1: m_upOrDown = m_upOrDownT, m_leftOrRight.reset(); break;
        case 2: m_upOrDown.reset(), m_leftOrRight = m_leftOrRightT; break;
        case 3:
            m_upOrDown = m_upOrDownT ? std::optional<bool>(!*m_upOrDownT) : std::nullopt;
            m_leftOrRight.reset();
            break;
        case 4:
            m_upOrDown.reset();
            m_leftOrRight = m_leftOrRightT ? std::optional<bool>(!*m_leftOrRightT) : std::nullopt;
            break;
        default: break;
    }
}

// Aims two cells along each axis that has a direction, strictly inside the map. A fighter already
// walking gets no new order, but the step still counts as valid and so not as a failure.
bool ArenaUserAi::dodgeMoveValid(ZUPointXY from, BattleFighter& fighter, ZUSize mapSize) {
    const ZUSize cell = MapLayer::getSingleton()->getCellSize();
    ZUPointXY to = from;
    if (m_upOrDown) to.y += (*m_upOrDown ? -kDodgeCells : kDodgeCells) * cell.height;
    if (m_leftOrRight) to.x += (*m_leftOrRight ? -kDodgeCells : kDodgeCells) * cell.width;
    const bool valid = fighter.isValidOfPosition(to) && to.x > 0 && to.x < mapSize.width && to.y > 0 && to.y < mapSize.height;
    if (valid && !fighter.getIsWalk()) fighter.moveToPosition(to);
    return valid;
}

// Tries one direction per check; after a failure the next direction is only prepared and gets its
// turn on a later check.
void ArenaUserAi::moveToDodgeAttack(ZUPointXY from, BattleFighter& fighter, ZUSize mapSize) {
    if (m_failTime.value_or(0) > kMaxDodgeFailures - 1) return;
    if (dodgeMoveValid(from, fighter, mapSize)) return;
    m_failTime = m_failTime.value_or(0) + 1;
    updateDodgeDir();
}

// ---------------------------------------------------------------- the older variant

int ArenaUserAi::checkOlder() {
    const double now = timeForLua();
    BattleFighter* fighter = admit(now);
    if (!fighter) return Global1000_RetType;
    const FighterInfo* info = fighter->getInfo();
    BattleFighter* target = chooseTarget(*fighter);
    if (!target) return Global1000_RetType;
    regenerate(*fighter, now);
    const ZUPointXY own = fighter->getPosition(), at = target->getPosition();
    const double dx = std::abs(at.x - own.x), dy = std::abs(at.y - own.y);
    const ZUSize cell = MapLayer::getSingleton()->getCellSize();
    if (target->getStatus() == kStatusDead || target->getHurtStatus() == kDownHurtStatus ||
        target->getProperty() == kPropertyCountsDown) {
        // Within four cells on both axes the fighter leaps over to the other side; farther off it
        // only sidesteps.
        if (dx <= kOlderNearCells * cell.width && dy <= kOlderNearCells * cell.height) {
            jumpAcross(*fighter, at);
            m_actIndex = 1;
        } else if (!fighter->getIsWalk()) {
            m_targetPosX = own.x;
            const double right = own.x + kOlderSidestepCells * cell.width;
            // Steps right if that widens the gap, otherwise left. With cells 20 wide and the
            // fighter at x 300, a target at 200 gives 380, since 180 > 100; a target at 400 gives
            // 220, since 20 is less than 100.
            const double x = std::abs(right - at.x) > std::abs(own.x - at.x) ? right : own.x - kOlderSidestepCells * cell.width;
            fighter->moveToPosition({x, own.y});
        }
        return Global1000_RetType;
    }
    if (fighter->getActionCount() == 0) {
        const std::optional<int> role = roleTypeWithLookface(info->nLookface, true);
        olderSkills(*fighter, *target, role.value_or(0), dx, dy, now);
    }
    // Asked again because olderSkills may just have started an attack, which a walk order must not
    // follow at once.
    if (fighter->getActionCount() > 0 || fighter->getIsWalk()) return Global1000_RetType;
    fighter->moveToPosition(at);
    // Having to walk breaks the normal combo, so it starts again from its first attack.
    m_actIndex = 1;
    return Global1000_RetType;
}

// Looks for a usable skill first and falls back to the next normal attack. A skill must be
// affordable, listed in id_role_skill, within its bands and ready.
void ArenaUserAi::olderSkills(BattleFighter& fighter, BattleFighter& target, int role, double dx, double dy, double now) {
    struct Candidate {
        int64_t id;
        int priority;
    };
    const uint32_t id = fighter.getInfo()->idRole;
    std::vector<Candidate> candidates;
    const FighterInfo* info = fighter.getInfo();
    for (int i = 0; i < info->ucMagicAmount; ++i) {
        const int64_t skill = info->getMagicWithIndex(i);
        if (skill <= 0) continue;
        const MagicTypeRecord* r = magicOf(skill);
        if (!r || r->use_mp > fighter.getCurMp()) continue;
        auto spec = std::find_if(id_role_skill.begin(), id_role_skill.end(), [r](const OlderSkill& s) { return s.type == r->type; });
        if (spec == id_role_skill.end() || !fits(dx, spec->xLo, spec->xHi) || !fits(dy, spec->yLo, spec->yHi)) continue;
        if (cooling(id, skill, now)) continue;
        const int32_t mp = fighter.getCurMp();
        // With 50 to 100 MP a draw above 80, one time in five, puts the skill on hold for three
        // seconds, so that it isn't used at every chance. Outside that range no draw is made.
        if (mp >= kOlderDrawMpFrom && mp <= kOlderDrawMpTo && draw(100) > kOlderProbability) {
            (*m_roleInfos)[id].skillCoolTime[skill] = now + SKILL_PAUSE_TIME;
            continue;
        }
        // An entry goes to the front only if it beats the one there, so the front always has the
        // highest priority found so far.
        if (candidates.empty() || spec->priority > candidates.front().priority)
            candidates.insert(candidates.begin(), {skill, spec->priority});
        else
            candidates.push_back({skill, spec->priority});
    }
    if (!candidates.empty()) {
        // Only the unbroken run of equal priorities at the front joins the draw. Priorities 3, 3,
        // 2 give a run of 2; a draw of 1 or 2, less one, picks index 0 or 1.
        size_t run = 1;
        while (run < candidates.size() && candidates[run].priority == candidates.front().priority) ++run;
        const int64_t picked = candidates[static_cast<size_t>(draw(static_cast<int64_t>(run)) - 1)].id;
        runAttack(id, target.getInfo()->idRole, picked, true);
        // Using a skill restarts the normal combo.
        m_actIndex = 1;
        return;
    }
    // Guards the two table lookups below; role 0 stands for an unknown look face.
    if (role < 1 || role > 4) return;
    if (!fits(dx, 0, normalAttackX[static_cast<size_t>(role - 1)]) || !fits(dy, 0, normalAttackY)) return;
    const int index = std::clamp(m_actIndex.value_or(1), 1, 4);
    runAttack(id, target.getInfo()->idRole, id_role_attack[static_cast<size_t>(role - 1)][static_cast<size_t>(index - 1)], false);
    // Moves on through 1, 2, 3, 4 and back to 1: index 4 gives 4 % 4 + 1 = 1.
    m_actIndex = index % 4 + 1;
}

// Looks both fighters up again by id and refuses while the actor is hurt, down or dead. Only
// skills cost MP and start a cooldown; normal attacks end at the isSkill test.
void ArenaUserAi::runAttack(uint32_t actorId, uint32_t targetId, int64_t skill, bool isSkill) {
    MapLayer* map = MapLayer::getSingleton();
    if (!map || !getNewBattleManager(map)) return;
    BattleFighter* actor = fighterOf(actorId);
    BattleFighter* target = fighterOf(targetId);
    if (!actor || !target) return;
    if (actor->getHurtStatus() != 0 || actor->getStatus() == kStatusDown || actor->getStatus() == kStatusDead) return;
    face(*actor, *target);
    actor->MonsterAttack(static_cast<uint32_t>(skill));
    if (!isSkill) return;
    if (const MagicTypeRecord* r = magicOf(skill)) {
        (*m_roleInfos)[actorId].skillCoolTime[skill] = timeForLua() + r->costTime / 1000.0 + r->cool_down / 1000.0;
        actor->setCurMp(actor->getCurMp() - r->use_mp);
    }
}

// Tries to land beyond the target, 15 cells along x and 1.5 along y. With cells 20 wide, a fighter
// at x 500 facing a target at 460 aims for x 200. If that spot is barred, y is mirrored, then both
// axes.
void ArenaUserAi::jumpAcross(BattleFighter& fighter, ZUPointXY target) {
    const ZUSize cell = MapLayer::getSingleton()->getCellSize();
    const ZUPointXY own = fighter.getPosition();
    const double sx = own.x >= target.x ? -1 : 1, sy = own.y >= target.y ? -1 : 1;
    const double jx = kJumpCellsX * cell.width, jy = kJumpCellsY * cell.height;
    const std::array<ZUPointXY, 3> tries{{{own.x + sx * jx, own.y + sy * jy}, {own.x + sx * jx, own.y - sy * jy},
                                          {own.x - sx * jx, own.y - sy * jy}}};
    for (const ZUPointXY& p : tries)
        if (fighter.isValidOfPosition(p)) {
            if (!fighter.getIsWalk()) fighter.moveToPosition(p);
            return;
        }
    // The last direction is ordered without testing the spot first.
    if (!fighter.getIsWalk()) fighter.moveToPosition({own.x - sx * jx, own.y + sy * jy});
}

// ---------------------------------------------------------------- the duel temple's fighter

void DuelTempleAi::load() {
    // Uses the newer variant whatever the client version, with a lower edge of 10 cells instead of
    // 11.
    prepare(false, kDuelDownCell);
    registerHooks<DuelTempleAi>("DuelTempleAi", DuelTempleAi_clearData);
}

// ---------------------------------------------------------------- the second arena hook

void ArenaUserEx::load() {
    // No prepare is needed, as this check reads neither the rows nor the scale.
    registerHooks<ArenaUserEx>("ArenaUserEx", ArenaUserEx_clearData);
}

// Starts no attack and only chooses the answer: S_RETCHECK without an id or for a fighter outside
// the player range, Global1000_RetType for a player or an id with no fighter.
int ArenaUserEx::checkAi() const {
    const uint32_t id = reCall() ? reCall()->getuID() : 0;
    if (id == 0) return S_RETCHECK;
    BattleFighter* fighter = fighterOf(id);
    if (!fighter) return Global1000_RetType;
    if (!isPlayerID(fighter->getInfo()->idRole)) return S_RETCHECK;
    return Global1000_RetType;  // every look face hands the player fighter back to the host
}
