// The instance controller's entry points: the openers, the getters, the team window's stage
// picker, the battle banner and the lost screen, the reshow rule, the token and seal panels, and
// the global functions of layer/dungeon/dungeon.h.
#include "layer/dungeon/game_copy_controller.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/game/battle_manager.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/sys/scheduler.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/hud/hud.h"
#include "layer/stage/stage.h"
#include "layer/team/team.h"

namespace {

constexpr const char* kNoIdKey = "str6182";
constexpr const char* kPrisonKey = "str20047";
constexpr const char* kEliteCaptionKey = "str21167";
constexpr const char* kTeamMemberKey = "str3325";
constexpr int kBannerParentTag = 2018;
constexpr int kBannerTag = 9006;
constexpr int kBossBannerVersion = 335;  // below it the banner also starts the boss battle
constexpr uint64_t kNoBossStartMaps = MAPTYPE_COPYMAP | MAPTYPE_NEWBIE_COPY | MAPTYPE_BOSS_MAP;
// The team window 7023 (the team module's) and its stage picker's rows, by the row's tag.
constexpr TagPath kTeamWnd{"7023"};
constexpr TagPath kTeamStageRows{"7023-70231-1"};

GameCopyController* ctl() { return copyController(); }

}  // namespace

NodePtr dungeon::battleNode() {
    MapLayer* map = MapLayer::getSingleton();
    return map ? map->getNewBattleManager() : nullptr;
}

// ---- openers

bool GameCopyController::pushCopyWindow(bool isElite) {
    // The window goes over one standing: the handle is then the new window's.
    m_screen.forget();
    if (!m_screen.open<&GameCopyController::createGameCopyControllerWnd, &GameCopyController::GameCopyControllerWndClose>(
            Screen::How::Push, isElite))
        return false;
    m_screen.bindEvent<&GameCopyController::setWindowAttribute>();
    return true;
}

void GameCopyController::setEliteCaption() {
    auto wnd = copyWindow();
    auto label = find<ZULabel>(wnd, kEliteCaptionPath);
    if (!label) return;
    label->setString(L(kEliteCaptionKey));
    if (NodePtr node = find(wnd, kEliteStageNodePath)) label->setPosition(label->getPosition().x, node->getPosition().y - SY(2));
}

// The path depends on mark. Unset: refresh a standing window, or open one. 0: select the list and
// rebuild m_GameCopyData, with no window. Another value: open a window, even over one already
// standing.
void GameCopyController::showGameCopyWnd(int kind, std::optional<int> mark) {
    // The host's node tagged with the hero's id: no overlay of this module's.
    if (Hero* h = Hero::getSingleton())
        if (ZUBaseScene* scene = getCurentScene()) scene->getUINode()->removeChildByTag(static_cast<int>(h->getID()));
    // !mark asks whether mark is unset, not whether it is 0: a mark of 0 holds a value and takes
    // the other branch.
    if (copyWindow() && !mark) {
        setCopyList(m_GopyList);
    } else {
        // The gate: while it is shut, nothing is selected or opened. setIsFirstRemoveTrue() opens
        // it, and the refresh above does not ask it.
        if (m_isFirstRemove == false) return;
        m_nGroup = dungeon::heroMapGroup();
        m_InstanceType = kind;
        m_GopyList = selectList(*m_nGroup, kind);
        if (mark == 0) {
            m_GameCopyData.clear();
            // Positions count from 1, so the first stage gets key 1, which is also the tag of its
            // row in the team picker.
            for (size_t i = 0; i < m_GopyList.vecChallengeCopy.size(); ++i)
                m_GameCopyData[static_cast<int>(i) + 1] = m_GopyList.vecChallengeCopy[i];
            return;
        }
        if (!pushCopyWindow(m_GopyList.ucInstanceType == kDemonInstance)) return;
    }
    if (getCurentSceneWindowController(kQuestLogTag)) {
        removeWindowCtrlByTag(kQuestLogTag);  // the quests' log, which this module does not own
        if (!m_screen.isOpen()) return;
        // The window's close handler runs after this call; it must not open the gate again.
        m_gateShutByClose = true;
        m_screen.close();
        // Shut after the close, so later calls that would open a window return early until the
        // gate is opened again.
        m_isFirstRemove = false;
        return;
    }
    setEliteCaption();
    wushuang_new(m_UnparaNowNum, m_UnparaNeedNum);
}

// Opens the window for a given stage without asking the gate. The result has three states: unset
// when the hero is in the prison group, false when there is no current stage or the window fails
// to open, true when it was opened.
std::optional<bool> GameCopyController::GameCopyController_showGameCopyWnd(uint32_t group, int kind, uint32_t stageId) {
    if (dungeon::heroMapGroup() == kCheatPrisonGroup) {
        showMessage(L(kPrisonKey));
        return std::nullopt;
    }
    m_GopyList = selectList(dungeon::mapGroupOf(group), kind);
    for (const StageRef& s : m_GopyList.vecChallengeCopy)
        if (s->idTemplate == stageId) m_curGameCopyId = stageId;
    if (!m_curGameCopyId) return false;
    if (!pushCopyWindow(m_GopyList.ucInstanceType == kDemonInstance)) return false;
    if (m_GopyList.ucInstanceType == kEliteInstance) setEliteCaption();
    return true;
}

void GameCopyController::GameCopyConstroller_showWnd() {
    if (Hero* h = Hero::getSingleton()) {
        // The hero's copy id overrides the current stage if it is set, and is cleared so that the
        // next opening does not use it again.
        if (h->getIDCopy() != 0) m_curGameCopyId = h->getIDCopy();
        h->clearIDCopy();
    }
    BattleTeam::setTempInstanceType(kStoryInstance);
    showGameCopyWnd(kStoryInstance, std::nullopt);
    GameCopySendUnparalleledMsg();
}

void GameCopyController::GameCopySendUnparalleledMsg() { Request(_MSG_INSTANCE, ACTION_UNPARALLELED_INFO).send(false); }

// ---- getters

StageRef GameCopyController::stageById(uint32_t stageId, int* position) const {
    // Every position built, also past a gap (a page built on its own leaves the earlier ones empty).
    for (const auto& [pos, stage] : m_GameCopyData)
        if (stage && stage->idTemplate == stageId) {
            // Written on a match and left alone otherwise, so a caller that passes position must
            // give it a start value or check the result.
            if (position) *position = pos;
            return stage;
        }
    return nullptr;
}

// ---- the team window's stage picker

void GameCopyController::GameCopyController_selectList(const std::shared_ptr<ZUListBox>& box) {
    if (!box) return;
    box->luaSetSelectorOnItemSelected(on<&GameCopyController::joinInTeam>());
    box->removeAllItems();
    for (const auto& [pos, stage] : m_GameCopyData) {
        if (!stage) continue;
        // The position becomes the row's tag, which joinInTeam gets back as itemTag and turns into
        // the stage with stageAt(). Empty positions are skipped without renumbering, so with 1 and
        // 3 filled the tags are 1 and 3.
        auto row = newListRow(250, 30, pos);
        row->setDragEnabled(false);
        addLabel(*row, stage->strName, 20, 125, 15);
        box->addItem(row);
    }
}

// Applies the picked stage according to the hero's place in the team: a leader sets it and runs
// BattleTeam3::init(), a member just gets a message, and a hero without a team sets it in
// BattleTeam alone. A missing hero is handled like the last case.
void GameCopyController::joinInTeam(int, int itemTag, int) {
    auto row = uiFind<ZUDragNode>(kTeamStageRows.then(itemTag));
    if (row) {
        row->setFrameType(ZUDragNode::EnumFrameTypeListSelect);
        Hero* h = Hero::getSingleton();
        const StageRef stage = stageAt(itemTag);
        if (h && h->iSATeamLeader()) {
            if (stage) BattleTeam::setcurGameCopyID(stage->idTemplate);
            BattleTeam::setGameCopyName();
            BattleTeam::ReplacementLevel();
            BattleTeam3::setGameCopyIndex(itemTag);
            BattleTeam::setInstanceType();
            BattleTeam3::init();
            BattleTeam::setTeamInfo();
            // Set a second time, so that the tapped position is what stands after init() and
            // setTeamInfo().
            BattleTeam3::setGameCopyIndex(itemTag);
        } else if (h && h->isATeamMember()) {
            showMessage(L(kTeamMemberKey));
        } else {
            if (stage) BattleTeam::setcurGameCopyID(stage->idTemplate);
            BattleTeam::setGameCopyName();
            BattleTeam::ReplacementLevel();
            BattleTeam::setInstanceType();
            BattleTeam::setTeamInfo();
        }
    }
    // The picker closes even if the row was not found.
    if (NodePtr team = uiFind(kTeamWnd)) team->removeChildByTag(kChapterPanelTag);
}

// ---- battle

void GameCopyController::GameCopyController_showBattleCopyName() {
    if (m_battleCopyName)
        if (NodePtr battle = dungeon::battleNode())
            if (NodePtr holder = find(battle, kBannerParentTag)) {
                auto label = ZULabel::labelWithStringFont(*m_battleCopyName, DEFAULT_FONT_NAME(), F(30));
                label->setAnchorPoint({0.5, 1});
                label->setColor({255, 255, 255, 255});
                label->setPosition(holder->getContentSize().width / 2, SCREEN_SIZE().height - SY(50));
                holder->addChild(label, 10, kBannerTag);
            }
    // Dropped even when no label could be shown, so a name serves one call at most.
    m_battleCopyName.reset();
    // The rest is for clients below 335: version 334 goes on, 335 returns. The running() test
    // keeps a second call from starting the delay anew.
    if (CLIENT_VERSION() >= kBossBannerVersion || dungeon::isKindOfMap(kNoBossStartMaps) || m_battleAi.running()) return;
    m_battleAi.start(on<&GameCopyController::onBossBattleDelay>(), kBossBattleDelay, true);
}

void GameCopyController::onBossBattleDelay() { beginBossBattle(true); }

void GameCopyController::showBattleFail() {
    if (dungeon::isKindOfMap(MAPTYPE_BATTLE_DISABLE)) return;
    Hero* h = Hero::getSingleton();
    // Teams only: a hero who is neither leader nor member gets no lost screen from here.
    if (!h || !(h->iSATeamLeader() || h->isATeamMember())) return;
    if (auto battle = getNewBattleManager(MapLayer::getSingleton())) battle->showBattleLost();
}

// ---- reshow

void GameCopyController::GameCopyController_setReshowCopyWndFlag() {
    // Computed afresh at each call, so it can also clear the flag. An unset instance type compares
    // unequal to kStoryInstance and gives false.
    m_isNeedReshowCopyWnd = m_GopyList.ucInstanceType == kStoryInstance && !m_isExistGuide;
}

void GameCopyController::GameCopyController_reShowCopyWnd() {
    // The flag alone is not enough: off a map with battles disabled the call does nothing, and the
    // flag stays set for a later one.
    if (m_isNeedReshowCopyWnd && dungeon::isKindOfMap(MAPTYPE_BATTLE_DISABLE)) GameCopyConstroller_showWnd();
}

// ---- the global functions

void GameCopyController_clearData() {
    if (auto* m = ctl()) m->m_battleCopyName.reset();
}
void GameCopyController_reShowCopyWnd() {
    if (auto* m = ctl()) m->GameCopyController_reShowCopyWnd();
}
void GameCopyController_setReshowFlag(bool reshow) {
    if (auto* m = ctl()) m->m_isNeedReshowCopyWnd = reshow;
}
void sendQueryCopyList(int listType, uint32_t id) {
    if (auto* m = ctl()) m->sendQueryCopyList(listType, id);
}
void setIsFirstRemoveTrue() {
    if (auto* m = ctl()) m->m_isFirstRemove = true;
}
void showGameCopyWnd(int kind) {
    if (auto* m = ctl()) m->showGameCopyWnd(kind, std::nullopt);
}
void showGameCopyWnd(int kind, int mark) {
    if (auto* m = ctl()) m->showGameCopyWnd(kind, mark);
}
void GameCopySendUnparalleledMsg() {
    if (auto* m = ctl()) m->GameCopySendUnparalleledMsg();
}
std::optional<bool> GameCopyController_showGameCopyWnd(uint32_t mapGroup, int copyType, uint32_t stageId) {
    auto* m = ctl();
    return m ? m->GameCopyController_showGameCopyWnd(mapGroup, copyType, stageId) : std::nullopt;
}
void GameCopyController_AutoFindLoad() {
    if (auto* m = ctl()) m->m_bIsAutoFindLoad = true;
}
void GameCopyConstroller_showWnd() {
    if (auto* m = ctl()) m->GameCopyConstroller_showWnd();
}
void GameCopyController_InGameCopyWithInstanceId(std::optional<uint32_t> copyId) {
    if (auto* m = ctl()) m->GameCopyController_InGameCopyWithInstanceId(copyId);
}
void GameCopyController_GameCopyControllerWndClose() {
    if (auto* m = ctl()) m->GameCopyControllerWndClose();
}
void GameCopyController_selectList(const std::shared_ptr<ZUListBox>& box) {
    if (auto* m = ctl()) m->GameCopyController_selectList(box);
}

// Three outcomes: a fixed text for no id, the stage's name, or an empty string when the stage is
// not in m_GameCopyData.
std::string GameCopyController_getGameName(std::optional<uint32_t> stageId) {
    if (!stageId) return L(kNoIdKey);
    auto* m = ctl();
    const StageRef s = m ? m->stageById(*stageId) : nullptr;
    return s ? s->strName : std::string();
}

// The length of the result tells the cases apart: two numbers, picture and boss photo, for a known
// stage, and a single text otherwise.
std::vector<GlobalValue> GameCopyController_getGameImgId(std::optional<uint32_t> stageId) {
    if (!stageId) return {GlobalValue(L(kNoIdKey))};
    auto* m = ctl();
    const StageRef s = m ? m->stageById(*stageId) : nullptr;
    if (!s) return {GlobalValue(std::string())};
    return {GlobalValue(static_cast<int64_t>(s->nImg)), GlobalValue(static_cast<int64_t>(s->nBossPhoto))};
}

// The kind of value carries the result: an empty value for no id, an empty string for an unknown
// stage, and a number for the position.
GlobalValue GameCopyController_getGameNameIndex(std::optional<uint32_t> stageId) {
    if (!stageId) return {};
    auto* m = ctl();
    int position = 0;
    if (!m || !m->stageById(*stageId, &position)) return std::string();
    return static_cast<int64_t>(position);
}

// The reverse lookup, from position to name. No position gives the fixed text; a position without
// a stage gives an unset result, not an empty string as in GameCopyController_getGameName.
std::optional<std::string> GameCopyController_getGameNameToIndex(std::optional<int> position) {
    if (!position) return L(kNoIdKey);
    auto* m = ctl();
    const StageRef s = m ? m->stageAt(*position) : nullptr;
    if (!s) return std::nullopt;
    return s->strName;
}

std::optional<int> GameCopyController_getLeaveUseTimes() {
    // Unset covers both a missing controller and a value that is itself unset.
    auto* m = ctl();
    return m ? m->m_frequency.usLeaveUseTimes : std::nullopt;
}
std::optional<int> GameCopyController_getFrequencyNum() {
    auto* m = ctl();
    return m ? m->m_frequencyNum : std::nullopt;
}
std::optional<int> GameCopyController_getInstanceType() {
    auto* m = ctl();
    return m ? m->m_GopyList.ucInstanceType : std::nullopt;
}
std::optional<int> GameCopyController_getBattleCopyType() {
    auto* m = ctl();
    if (!m || !m->m_battleCopyType) return std::nullopt;
    const int kind = *m->m_battleCopyType;
    // Reading takes the value away: it is copied first, then reset, so a second call returns unset
    // until a new kind is stored.
    m->m_battleCopyType.reset();
    return kind;
}

