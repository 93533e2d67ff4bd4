// The instance controller's stage lists and requests: the cache and its updates, the selection of
// the current list, entering under the guard, the single-stage popup, the cells' and window's
// buttons and the window-close reset.
#include "layer/dungeon/game_copy_controller.h"

#include "host/game/battle_message.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/sys/scheduler.h"
#include "layer/dungeon/copymap_sweep.h"
#include "layer/dungeon/dungeon.h"
#include "layer/dungeon/raids_copy.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/forms.h"
#include "layer/framework/game_values.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/team/team.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

GameCopyController* copyController() { return layerModule<GameCopyController>(); }

// Group 0 stands for no map, when the map receiver does not exist.
uint32_t dungeon::heroMapGroup() {
    GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    return map ? mapGroupOf(map->getMapID()) : 0;
}

bool dungeon::isKindOfMap(uint64_t bits) {
    GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    return map && map->isKindOfMap(bits);
}

namespace {
constexpr const char* kLeaveTeamKey = "str3355";
constexpr const char* kNoEliteEntryKey = "str0514";
constexpr uint8_t kEliteAwardKind = 3;  // the fixed bytes of the award, reset and refresh requests
constexpr uint32_t kResetKind = 3;
constexpr int kDemonListKind = 3;       // the list kind byte of a demon window's neighbours
constexpr int kGroupListKind = 2;
// The chapter choice's walk: the point and the host's further values.
constexpr int kWalkX = 80, kWalkY = 14, kWalkMode = 2;
constexpr uint32_t kWalkNpc = 1, kWalkCopy = 0;
constexpr int kPlayerSweepVersion = 345;  // from it, the soul sweep's time counts as a running sweep
constexpr int kTellStageVersion = 329;    // from it, the battle host learns the stage entered

Hero* hero() { return Hero::getSingleton(); }
}  // namespace

// ---- the cache and the current list

bool GameCopyController::sortProgressAsc(const StageRef& a, const StageRef& b) {
    // Equal progress falls back to the template id, so the order does not depend on which part
    // arrived first.
    if (a->usProgress != b->usProgress) return a->usProgress < b->usProgress;
    return a->idTemplate < b->idTemplate;
}

// Builds one list out of the cached parts. For kind 1 and below a part must match both group and
// kind; for the kinds above 1 the group is ignored and the parts of that kind are merged. With
// kind 2, cached parts of groups 5 and 6 both end up in the result. The group, name and amount
// come from the last part that matched, so the amount need not equal the number of merged stages.
stGameCopyList GameCopyController::selectList(uint32_t group, int kind) const {
    stGameCopyList out;
    std::unordered_map<uint32_t, size_t> where;  // stage id: its place in the list
    for (const stGameCopyList& r : m_allGopyList) {
        const bool sameKind = r.ucInstanceType == kind;
        if (!((r.nGroup == group && sameKind) || (kind > 1 && sameKind))) continue;
        out.nGroup = r.nGroup;
        out.ucInstanceType = r.ucInstanceType;
        out.szGroupName = r.szGroupName;
        out.ucAmount = r.ucAmount;
        // The announced amount is held to the records present: an amount of 5 with 3 records reads
        // 3, and a missing amount reads none.
        const size_t n = std::min<size_t>(r.ucAmount.value_or(0), r.vecChallengeCopy.size());
        for (size_t i = 0; i < n; ++i) {
            const StageRef& stage = r.vecChallengeCopy[i];
            // The place stored is the one the stage takes if it is pushed next. When the id is
            // already known nothing is stored, and `it` leads to the earlier place.
            auto [it, fresh] = where.try_emplace(stage->idTemplate, out.vecChallengeCopy.size());
            if (fresh) out.vecChallengeCopy.push_back(stage);
            else out.vecChallengeCopy[it->second] = stage;  // a part received again: the newer record
        }
    }
    // Sorting has to wait until the merge is done, since `where` holds positions that it would
    // make stale. Kinds up to 1 keep the order of arrival.
    if (kind > 1) std::stable_sort(out.vecChallengeCopy.begin(), out.vecChallengeCopy.end(), sortProgressAsc);
    return out;
}

void GameCopyController::onMsgGameCopyList(ZUDataTransStream& s) {
    std::optional<stGameCopyList> part = stGameCopyList::readPart(s);
    if (!part) return;
    // The copy must come before the next line moves the part into the cache. Parts are appended
    // without looking for duplicates; selectList settles those by letting the later record win.
    m_GopyList = *part;
    m_allGopyList.push_back(std::move(*part));
}

// Applies an update to the cache, then rebuilds the list on show. The update's first stage is
// looked up by id within the parts of the same group; the first part holding it gets the new
// record in the same position. If no part holds it, or the update has no stages, the whole update
// is appended as a further part.
void GameCopyController::undataGameCopyList(ZUDataTransStream& s) {
    std::optional<stGameCopyList> update = stGameCopyList::readPart(s);
    if (!update) return;
    bool replaced = false;
    if (!update->vecChallengeCopy.empty()) {
        const StageRef& first = update->vecChallengeCopy.front();
        for (stGameCopyList& r : m_allGopyList) {
            if (r.nGroup != update->nGroup) continue;
            auto it = std::find_if(r.vecChallengeCopy.begin(), r.vecChallengeCopy.end(),
                                   [&](const StageRef& c) { return c->idTemplate == first->idTemplate; });
            if (it == r.vecChallengeCopy.end()) continue;
            *it = first;
            // The cache entry now refers to the new record, but a list built earlier still refers
            // to the old one, which is why m_GopyList is selected afresh below.
            replaced = true;
            break;
        }
    }
    if (!replaced) m_allGopyList.push_back(*update);
    // Without a window or a chosen kind the cache alone changes.
    if (!copyWindow() || !m_InstanceType) return;
    // Group 0 for a missing group matters just for kinds up to 1, as selectList ignores the group
    // for the others.
    m_GopyList = selectList(m_nGroup.value_or(0), *m_InstanceType);
    setCopyList(m_GopyList);
}

void GameCopyController::sendQueryCopyList(int listType, uint32_t id) {
    Request(_MSG_INSTANCE, ACTION_COPYLAYER_INFO).u8(static_cast<uint32_t>(listType)).u32(id).send();
}

// Button tags are used as positions in m_GameCopyData. A position without a stage gives null, so
// callers must check the result.
StageRef GameCopyController::stageAt(int position) const {
    auto it = m_GameCopyData.find(position);
    return it == m_GameCopyData.end() ? nullptr : it->second;
}

// ---- entering

void GameCopyController::GameCopyController_onClickInGameCopy(int tag) {
    GameCopyController_setReshowCopyWndFlag();
    const StageRef stage = stageAt(tag);
    Hero* h = hero();
    const bool inTeam = h && (h->iSATeamLeader() || h->isATeamMember());
    // Someone in a team is first asked to leave it before a story or elite stage, unless
    // m_wushuang_mowang_mark is 1. Other entries go straight on.
    if (inTeam && (m_InstanceType == kStoryInstance || m_InstanceType == kEliteInstance) && m_wushuang_mowang_mark != 1) {
        // The answer arrives after this call has ended, so the stage is kept here for
        // onSureEnterThrough to read.
        m_battleEnterCopyId = stage ? std::optional<uint32_t>(stage->idTemplate) : std::nullopt;
        // The answer looks the module up again and captures no pointer to it, so it does nothing
        // if the module is gone by then.
        askYesNo(formatTextKey(kLeaveTeamKey, stage ? stage->strName : std::string()), [] {
            if (auto* m = copyController()) m->onSureEnterThrough(1);
        });
        return;
    }
    GameCopyController_InGameCopyWithInstanceId(stage ? std::optional<uint32_t>(stage->idTemplate) : std::nullopt);
}

void GameCopyController::onSureEnterThrough(int button) {
    if (button != 1) return;
    Request(_MSG_TEAM, MSG_TEAM_LEAVE).send(false);  // the enter request that follows shows the indicator
    GameCopyController_InGameCopyWithInstanceId(m_battleEnterCopyId);
}

void GameCopyController::cancelGuardTimer() {
    m_enterGuard.cancel();
}

void GameCopyController::GameCopyController_InGameCopyWithInstanceId(std::optional<uint32_t> copyId) {
    // An unset flag lets the entry through; an explicit false alone blocks it. The first click
    // after a window close therefore passes, and further clicks are dropped until onTimeLastClick
    // sets the flag to true.
    if (m_bCanSendMsg == false) return;
    m_bCanSendMsg = false;
    cancelGuardTimer();
    if (m_InstanceType)
        if (Hero* h = hero()) h->setNowMapType(*m_InstanceType);
    m_enterGuard.start(on<&GameCopyController::onTimeLastClick>(), kEnterGuardSeconds, true);
    sendInGameCopy(copyId);
    // The quests' log, which this module does not own.
    if (getCurentSceneWindowController(kQuestLogTag)) removeWindowCtrlByTag(kQuestLogTag);
    m_stagePopup.close();
    showGuideStep(GUIDE_TYPE_OVER_MAINQUEST, -1);
    SHOW_WAIT();
}

void GameCopyController::sendInGameCopy(std::optional<uint32_t> copyId) {
    if (!copyId) return;
    // The battle host is given the stage id before the request goes out.
    if (CLIENT_VERSION() >= kTellStageVersion)
        if (NewBattleMessage* battle = NewBattleMessage::getSingleton()) battle->setCurMapID(*copyId);
    Request(_MSG_INSTANCE, ACTION_ENTER_CHALLENGE).u8(0).u32(*copyId).send();
}

void GameCopyController::onTimeLastClick() {
    m_bCanSendMsg = true;
    cancelGuardTimer();
}

// ---- the single-stage popup (reply 14)

void GameCopyController::onMsgSingleCopyCell(ZUDataTransStream& s) {
    std::optional<stGameCopyList> list = stGameCopyList::readSingle(s);
    if (!list) return;
    const StageRef first = list->vecChallengeCopy.empty() ? nullptr : list->vecChallengeCopy.front();
    if (first) {
        m_IsOpen = first->ucOpen;
        m_IsPass = first->ucGradeLev;
    }
    // One popup at a time: a later reply refills the one standing.
    if (const NodePtr standing = m_stagePopup.node()) fillStageCell(*standing, 1);
    else if (!m_stagePopup.open<&GameCopyController::newStagePopup>(0)) return;
    // The map is refilled with this one stage once the popup stands, so the popup's buttons
    // resolve to it through stageAt. A popup that fails to open has returned above and leaves the
    // earlier positions as they were.
    if (first) {
        m_GameCopyData.clear();
        setMapData(first);
        m_isFirstRemove = false;
    }
}

NodePtr GameCopyController::newStagePopup() {
    // Position 1 is also the one used when a later reply refills the standing popup, so both paths
    // must keep the same number.
    std::shared_ptr<FrameWindow> cell = newStageCell(1);
    if (!cell) return nullptr;
    cell->setTag(kStagePopupTag);
    cell->setIsTouchEnabled(true);
    return cell;
}

// ---- the buttons

void GameCopyController::onClickAutoPlay(int tag) {
    // The order of the checks decides the outcome: no elite entries left ends with a message, a
    // sweep already running asks for its monster names, and only after both is a new sweep opened
    // for the stage clicked.
    if (m_GopyList.ucInstanceType == kEliteInstance && m_frequency.usLeaveUseTimes == 0) {
        showMessage(L(kNoEliteEntryKey));
        return;
    }
    Hero* h = hero();
    const uint32_t running = h ? h->getSweepTeamplateID() : 0;
    const bool soulSweep = CLIENT_VERSION() >= kPlayerSweepVersion && h && h->getSoulSweepLeaveTime() > 0;
    if (running > 0 || soulSweep) {
        // If just the soul sweep's time is left, `running` is 0 and that is the id sent.
        Request(_MSG_INSTANCE, ACTION_COPY_MONSTOR_NAME).u32(running).send();
        return;
    }
    const StageRef stage = stageAt(tag);
    // While a sweep runs here the click ends in this branch even without a stage, so no second
    // sweep is opened.
    if (CopymapSweep_getIsSweeping()) {
        if (stage) Request(_MSG_INSTANCE, ACTION_COPY_MONSTOR_NAME).u32(stage->idTemplate).send();
        return;
    }
    if (!stage) return;
    if (auto* sweep = layerModule<CopymapSweep>())
        sweep->OpenCopymaoSweep(stage->idTemplate, 1, m_GopyList.ucInstanceType.value_or(0), true);
    // Closing comes last: the window-close reset empties m_GopyList, whose kind was still needed
    // in the call above.
    m_stagePopup.close();
    m_screen.close();
}

void GameCopyController::onClickTeam(int tag) {
    BattleTeam::sendOpenCopyTeam();
    // With no stage at this position the team's stage id stays as it was, while the index below is
    // set either way.
    if (const StageRef stage = stageAt(tag)) BattleTeam::setcurGameCopyID(stage->idTemplate);
    BattleTeam3::setGameCopyIndex(tag);
}

void GameCopyController::onClickDevilRefresh(int tag) {
    // The tag goes into the request as it is; unlike in the stage buttons it is not looked up
    // through stageAt.
    Request(_MSG_INSTANCE, ACTION_REFRESH_DEVIL_TIMES_AFFIRM).u8(0).u32(static_cast<uint32_t>(tag)).send();
}

void GameCopyController::onClickReward(int) {
    Request(_MSG_INSTANCE, ACTION_COPY_GROUP_AWARD).u8(kEliteAwardKind).u32(m_id.value_or(0)).send();
}

void GameCopyController::onClickAutoPaly(int) {
    // Unlike onClickAutoPlay this asks by the group on show, not by a stage.
    RaidsCopyProcessor::sendOpenRaid(kDemonInstance, m_id.value_or(0));
}

void GameCopyController::onClickBuy(int) { Request(_MSG_INSTANCE, ACTION_BUY_HERO_TIMES_AFFIRM).u8(0).send(); }

// The buttons start from the group on show: their own tags (5, 6) name no group.
void GameCopyController::askNeighbourGroup(int step) {
    const uint32_t from = m_id.value_or(0);
    uint32_t neighbour = 0;
    int kind = kGroupListKind;
    if (m_bIsElite == true) {
        kind = kDemonListKind;
        // The demon layers are walked in list order: with groups 10, 20, 30 and 20 on show, step 1
        // finds 30 and step -1 finds 10. From 30, step 1 finds nothing and `neighbour` stays 0.
        const auto& layers = m_layerList.vecGameCopyLayer;
        for (size_t i = 0; i < layers.size(); ++i) {
            const size_t other = i + static_cast<size_t>(step);  // wraps past the ends to a size_t beyond them
            if (layers[i].nGroup == from && other < layers.size()) neighbour = layers[other].nGroup;
        }
    } else {
        neighbour = step < 0 ? getCopyUpID(from) : getCopyDownID(from);
    }
    // 0 means there is no group on that side, so a click at either end sends nothing and leaves
    // m_isFirstRemove alone.
    if (neighbour == 0) return;
    sendQueryCopyList(kind, neighbour);
    m_isFirstRemove = true;
}

void GameCopyController::onClickUp(int) { askNeighbourGroup(-1); }
void GameCopyController::onClickDown(int) { askNeighbourGroup(1); }

void GameCopyController::selectToGameMap(int, int itemTag, int) {
    std::shared_ptr<ZUWindow> wnd = copyWindow();
    if (!wnd) return;
    // The chapter panel goes away whatever was chosen, even for an item that is out of range.
    wnd->removeChildByTag(kChapterPanelTag);
    const auto& areas = WorldMapController_getWorldMapData().stWorldMap;
    // Items count from 1: with 3 areas, items 1 to 3 pass and item 3 reads areas[2]. Testing for
    // values below 1 first keeps a negative tag out of the unsigned cast.
    if (itemTag < 1 || static_cast<size_t>(itemTag) > areas.size()) return;
    const uint32_t group = areas[static_cast<size_t>(itemTag) - 1].idGroup;
    // The hero is already in this group, so there is nowhere to walk and the window stays open.
    if (group == dungeon::heroMapGroup()) return;
    SHOW_WAIT();
    m_screen.close();
    // The hero gets the destination before the pathfinding to the group begins.
    if (Hero* h = hero()) h->setAutoFindRoad(group, kWalkX, kWalkY, kWalkMode, kWalkNpc, kWalkCopy);
    WorldMapController_pathfinding(group);
}

void GameCopyController::sendResetChallengeLayer() {
    // The kind is a u32 here, while the award request sends its kind as a byte, so the two
    // constants are not interchangeable.
    Request(_MSG_INSTANCE, ACTION_RESET_CHALLENGE_LAYER).u8(0).u32(kResetKind).u32(m_id.value_or(0)).send();
}

void GameCopyController::onSureStopSweep(int button) {
    // Any answer but 1 leaves the sweep running and its window open.
    if (button != 1) return;
    removeWindowCtrlByTag(5905);  // window 5905, which this module does not own
    Request(_MSG_INSTANCE, ACTION_COPY_WIPE_END).send();
}

void GameCopyController::sendBuyTiredness() { Request(_MSG_USERINFO, USERINFO_BUY_TIREDNESS).u8(0).send(); }

// ---- the window-close reset

void GameCopyController::GameCopyControllerWndClose() {
    // Returns the controller to having no list on show. Most fields become unset, not 0, and other
    // methods test for that: undataGameCopyList stops at the missing kind. m_allGopyList is not
    // touched, so stage records received so far outlast the window.
    m_GopyList = {};
    m_layerList = {};
    m_bLock.reset();
    // The exchange reads and clears m_gateShutByClose in one step, so m_isFirstRemove is spared
    // for a single close and the next one resets it again.
    if (!std::exchange(m_gateShutByClose, false)) m_isFirstRemove.reset();
    m_InstanceType.reset();
    m_nGroup.reset();
    m_id.reset();
    m_bIsElite.reset();
    m_Allpage.reset();
    m_Curpage.reset();
    m_pNode.reset();
    m_pTableBox.reset();
    m_pLabelName.reset();
    m_pBtnUp.reset();
    m_pBtnDown.reset();
    m_pBtnInGameCopy.reset();
    m_pBtnAutoPlay.reset();
    m_pBtnTeam.reset();
    m_pImgNormalBg.reset();
    m_pLabel.reset();
    // Unset counts as allowed in the entry check, so a reopened window can enter at once. The
    // timer is cancelled with it, as it would otherwise set the flag after the close.
    m_bCanSendMsg.reset();
    cancelGuardTimer();
    m_isExistGuide = false;
}
