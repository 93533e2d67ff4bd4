/*
 * Turns guide codes and guide messages from the server into pointer guides. A record is read from
 * its stream field by field and dropped if the stream ran short; a guide code is then looked up in
 * a table of rows, and the row's action checks its conditions, builds a step list and hands it to
 * guide_point::startGuide. The battle marks, the skill position and the envelope are kept in the
 * shared GuidePoint object. Where a guide must run alone, the clearing comes before the start,
 * since the other order would drop the new guide too.
 */
#include "layer/guide/guide_start.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "host/net/stream.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_nodes.h"
#include "layer/guide/guide_paths.h"
#include "layer/guide/guide_point.h"
#include "layer/guide/guide_steps.h"
#include "layer/guide/level_gift_guide.h"
#include "layer/hud/hud.h"

#include <algorithm>
#include <iterator>

namespace gc = guide_code;

namespace {

// The first skills of the five professions: learning one starts the skill level-up guide.
constexpr uint32_t kFirstSkills[] = {101005001u, 104007001u, 102005001u, 103007001u, 105006001u};
// The starting weapon by profession, 1 to 5.
constexpr uint32_t kStartingWeapons[] = {100000105u, 100000205u, 100000305u, 100000405u, 100000505u};
constexpr int kSalaryUnlockType = UNLOCK_TYPE_TYPE1;
constexpr int64_t kArenaFunction = 1000;
constexpr int kStoryInstances = 1;
constexpr const char* kEnvelopeImage = "img/new00641.pn";
// Both pass through SX and SY before they become a position.
constexpr double kEnvelopeX = 240, kEnvelopeY = 110;

// Code 2000: the battle skill button of the learned skill, by its slot.
void startDungeonSkillGuide(uint32_t skillKey) {
    GuidePoint* gp = GuidePoint::get();
    if (!gp) return;
    // The mark and the reset come before the table lookup, so an unknown skill still sets the mark
    // and can't keep the slot of an earlier skill.
    gp->m_stopAIForSkill = true;
    gp->m_skillPosition.reset();
    guide_point::GuideStep step;
    const TableParser* table = TableParser::getSingleton();
    const MagicTypeRecord* skill = table ? table->getMagicTypeByKey(skillKey) : nullptr;
    if (skill && skill->id != 0) {
        // Positions count one ahead of the slots: position 2 gives slot 1 and the first button
        // path, position 6 gives slot 5 and the fifth.
        const int slot = skill->position - 1;
        gp->m_skillPosition = slot;
        // Slots outside the button list stay stored but give the step no path. Position 1 is such
        // a case, with slot 0; the guide below starts all the same.
        if (slot >= 1 && slot <= static_cast<int>(std::size(guide_path::kBattleSkillButtons)))
            step.strlist = std::string(guide_path::kBattleSkillButtons[slot - 1]);
    }
    guide_point::startGuide(GUIDE_TYPE_CSkill, {step});
}

// Code 2007: every other guide goes first.
void startPartnerGuide() {
    // Must stay ahead of startGuide, or it would free the recruit guide with the rest.
    GuidePoint_FreeAllData();
    guide_point::startGuide(GUIDE_TYPE_BlowRecruit, GuidePoint_createBlowRecruit());
    MainInterface_ShowBtn();
    guide_nodes::takePointerOff(guide_path::kRoleWindow);
}

// Code 2011: only with the starting weapon worn and the ruby in the bag.
void startInlayGuide() {
    // The lookup also finds a weapon that is not worn; a position above 0 is what tells a worn one
    // apart.
    const BagItem* weapon = GuidePoint_EquipWeapon();
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!weapon || weapon->position <= 0 || !bag || !bag->getItemByTypeID(kRuby)) return;
    // Tested before the inlay guide starts, so that guide can't count as one already running. With
    // another guide under way the bar stays as it is.
    if (GuidePoint* gp = GuidePoint::get(); gp && gp->m_Value.empty()) MainInterface_ShowBtn();
    guide_point::startGuide(GUIDE_TYPE_Inlay, GuidePoint_createInlay1());
}

// Code 2013: only with a rune stone in the bag.
void startMarkGuide() {
    if (!GuidePoint_findRuneStone()) return;
    guide_point::startGuide(GUIDE_TYPE_Mark, GuidePoint_createMark());
}

// Code 2017: from client version 328, with the escort's 300 s limit.
void startEscortGuide() {
    // Returns ahead of the time limit as well: version 327 gets neither limit nor guide, 328 gets
    // both.
    if (CLIENT_VERSION() < kEscortGuideVersion) return;
    Escort_StartGuideTimeDown();
    guide_point::startGuide(GUIDE_TYPE_Escort, GuidePoint_CreateEscort());
}

// Codes 2024 to 2028: the guide runs alone.
void startExclusive(int type, guide_point::GuideStepList (*build)()) {
    // Clears on behalf of whichever type is passed, not of one guide only. The step list is built
    // after it, once the old guides are gone.
    GuidePoint_Initmojiang();
    guide_point::startGuide(type, build());
}

// Code 2022: the official-seal envelope on the UI root. Its press shows what it brings; the
// answer opens the story instances and asks for the seal's panel.
void onOfficialSealEnvelope(int) {
    // Closed before the dialog is asked for, so one press uses the envelope up even when the
    // dialog doesn't appear.
    if (GuidePoint* gp = GuidePoint::get()) gp->m_envelope.close();
    luashowConfirmationWindowforguanyin(L("str21166"), WIN_YES, [](int) {
        // The window is opened before the request goes out and so doesn't wait for its reply.
        showGameCopyWnd(kStoryInstances);
        Request(_MSG_INSTANCE, ACTION_OPEN_CHOP).send();
    });
}

std::shared_ptr<ZUButton> newOfficialSealEnvelope() {
    const std::string image = RES(kEnvelopeImage);
    // With no image path there is no button at all, rather than one without a picture.
    if (image.empty()) return nullptr;
    auto envelope = ZUButton::button();
    envelope->setBackgroundImage(image);
    // With a centre anchor the position below names the middle of the picture, not a corner.
    envelope->setAnchorPoint(ANCHOR_CENTER);
    envelope->setPosition(SX(kEnvelopeX), SY(kEnvelopeY));
    envelope->luaSetSelectorOnClicked(onOfficialSealEnvelope);
    return envelope;
}

void showOfficialSealEnvelope() {
    GuidePoint* gp = GuidePoint::get();
    if (!gp) return;
    const Hero* hero = Hero::getSingleton();
    // The argument is the drawing order: -1 in battle puts the envelope behind the battle's nodes,
    // 0 is used otherwise, also when there is no hero.
    gp->m_envelope.open<&newOfficialSealEnvelope>(hero && hero->getBatter() ? -1 : 0);
}

using CodeAction = void (*)(uint32_t id);

// One row of the code table. The action is a plain function pointer, so a lambda in a row can't
// capture anything; what it needs comes from the id or from singletons.
struct CodeRow {
    int code;
    CodeAction action;
};

// Type and builder are template arguments, so each pair becomes a function of its own that fits
// CodeAction without stored state. The id is ignored.
template <int Type, guide_point::GuideStepList (*Build)()>
void start(uint32_t) {
    guide_point::startGuide(Type, Build());
}

// The same adapter for guides that clear the others first.
template <int Type, guide_point::GuideStepList (*Build)()>
void startAlone(uint32_t) {
    startExclusive(Type, Build);
}

// The codes that do something; the others (2004, 2005, 2006, 2009, 2012, 2015, 2016, 2018 and any
// outside the table) do nothing.
constexpr CodeRow kCodes[] = {
    {gc::GUIDE_TYPE_LEARN_SKILL, [](uint32_t id) { startDungeonSkillGuide(id); }},
    {gc::GUIDE_TYPE_CHALLENGE_COPY, start<GUIDE_TYPE_Award, GuidePoint_createAward>},
    {gc::GUIDE_TYPE_BUY_POWER, start<GUIDE_TYPE_Strength, GuidePoint_creaInlayrength>},
    {gc::GUIDE_TYPE_AREAN, start<GUIDE_TYPE_Challenge, GuidePoint_createChallenge>},
    {gc::GUIDE_TYPE_RECRUITPARTNER, [](uint32_t) { startPartnerGuide(); }},
    {gc::GUIDE_TYPE_MONEY_TREE, start<GUIDE_TYPE_Tree, GuidePoint_createTree>},
    {gc::GUIDE_TYPE_AREAN_AWARD, start<GUIDE_TYPE_Sports, GuidePoint_createSports>},
    {gc::GUIDE_TYPE_GEM_INLAY, [](uint32_t) { startInlayGuide(); }},
    {gc::GUIDE_TYPE_RUNE_STONE, [](uint32_t) { startMarkGuide(); }},
    {gc::GUIDE_TYPE_EQUIP_STRENGTHEN, start<GUIDE_TYPE_Strong, GuidePoint_creaInlayrong>},
    {gc::GUIDE_TYPE_LOOT_ESCORT, [](uint32_t) { startEscortGuide(); }},
    {gc::GUIDE_TYPE_AUTO_BATTLE,
     [](uint32_t) {
         if (GuidePoint* gp = GuidePoint::get()) gp->m_autoFightGuide = true;
     }},
    {gc::GUIDE_TYPE_BUY_GIFT, [](uint32_t) { NewLevelGife_showLevelUpdata(); }},
    {gc::GUIDE_TYPE_HORSE_SYS,
     [](uint32_t) {
         // This call only clears and queues, so the loop has to be set going separately; without
         // ensureLoop the mount guide could wait in the queue.
         GuidePoint_InitHorse();
         guide_point::ensureLoop();
     }},
    {gc::GUIDE_TYPE_guanyin, [](uint32_t) { showOfficialSealEnvelope(); }},
    {gc::GUIDE_TYPE_VIP_SHOP, [](uint32_t) { NewLevelGife_showShopMoneyGuideWnd(); }},
    {gc::GUIDE_TYPE_CALLBOSS, startAlone<GUIDE_TYPE_Mojiang, GuidePoint_createmojiang>},
    {gc::GUIDE_TYPE_ACHIEVE,
     [](uint32_t) {
         // Written out instead of using startAlone because the automatic walk is stopped between
         // the clearing and the start. With no hero the guide still starts.
         GuidePoint_Initmojiang();
         if (Hero* hero = Hero::getSingleton()) hero->stopAutoMove();
         guide_point::startGuide(GUIDE_TYPE_Title, GuidePoint_createchengh());
     }},
    {gc::GUIDE_TYPE_CHIBI_TREASURE, startAlone<GUIDE_TYPE_Hunt, GuidePoint_createHunt>},
    {gc::GUIDE_TYPE_CELADON_EX, startAlone<GUIDE_TYPE_Knock, GuidePoint_createKnock>},
    {gc::GUIDE_TYPE_BORROW_ARROW_EX, startAlone<GUIDE_TYPE_Ship, GuidePoint_createShip>},
    {gc::GUIDE_TYPE_CUTWILL, start<GUIDE_TYPE_Cut, GuidePoint_createCut>},
};

}  // namespace

// Takes the first row with the code. A code without a row, such as 1999 or -1, runs off the end
// and changes nothing.
void GuidePoint_startByCode(int code, uint32_t id) {
    for (const CodeRow& row : kCodes) {
        if (row.code != code) continue;
        row.action(id);
        return;
    }
}

void GuidePoint_setSeverInfo() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* stream = data ? data->getDataTransStream() : nullptr;
    if (!stream) return;
    // The reads follow the order of the record, code first and then id; swapping them would start
    // a guide by the id.
    const int code = static_cast<int>(stream->readInt());
    const uint32_t id = stream->readInt();
    if (stream->isShort()) return;  // a cut record starts nothing
    GuidePoint_startByCode(code, id);
}

void GuidePoint_setStepInfo(ZUDataTransStream* stream) {
    if (!stream) return;
    const int flag = stream->readByte();
    stream->readShort();  // the gift's bag place: the list finds the gift itself
    // The skipped short matters here: a record holding only the flag byte is found cut because
    // that read was tried.
    if (stream->isShort() || flag != OPEN_GIFTBOX) return;
    guide_point::startGuide(GUIDE_TYPE_NewPlayer, GuidePoint_createNewPlayer());
}

void GuidePoint_setStepSkillInfo(ZUDataTransStream* stream) {
    if (!stream) return;
    // The short check comes before the search, so a cut value is never compared. 103007001 starts
    // the guide, 103007002 does not.
    const uint32_t skill = stream->readInt();
    if (stream->isShort() || std::find(std::begin(kFirstSkills), std::end(kFirstSkills), skill) == std::end(kFirstSkills))
        return;
    guide_point::startGuide(GUIDE_TYPE_Skill, GuidePoint_createSkill());
}

// Other unlock types are ignored. Type 1000 starts the same arena guide as the arena code in the
// table.
void GuidePoint_setAutoInfo(int64_t unlockType) {
    if (unlockType == kSalaryUnlockType)
        guide_point::startGuide(GUIDE_TYPE_Salary, GuidePoint_createSalary());
    else if (unlockType == kArenaFunction)
        guide_point::startGuide(GUIDE_TYPE_Challenge, GuidePoint_createChallenge());
}

const BagItem* GuidePoint_EquipWeapon() {
    const Hero* hero = Hero::getSingleton();
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!hero || !bag) return nullptr;
    const int profession = hero->getProfessionID();
    // Guards the index below: professions 1 to 5 map to entries 0 to 4, so profession 2 looks for
    // 100000205. Anything else has no weapon.
    if (profession < 1 || profession > static_cast<int>(std::size(kStartingWeapons))) return nullptr;
    return bag->getItemByTypeID(kStartingWeapons[profession - 1]);
}

void GuidePoint_InitHorse() {
    // Clearing first also means that a second call leaves one mount guide, not two. The caller
    // sees to the loop.
    guide_point::clearForExclusiveGuide();
    guide_point::queueGuide(GUIDE_TYPE_Horse, GuidePoint_createHorse());
}

void GuidePoint_Initmojiang() { guide_point::clearForExclusiveGuide(); }
