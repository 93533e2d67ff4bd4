// The main screen's four quest buttons (module Task): captions from the quick list, the walks a
// touch starts, and the automatic walk of a hero below level 30.
//
// Entry 1 goes on the main task button 1007 ("5918-5932-1007"), entries 2 to 4 on the quick
// buttons 1005, 1006 and 1008; the guide pointer under the main task button is
// "5918-5932-1007-1000".
#include "layer/quest/task.h"

#include "host/game/state.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "layer/framework/global_define.h"
#include "layer/framework/screen.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/hud/hud.h"

#include <array>
#include <string>

namespace {

constexpr int kFirstLoginWindowTag = 4424;
constexpr int kNoticeWindowTag = 7002;
constexpr TagPath kTaskPointerPath{"5918-5932-1007-1000"};  // on the main screen's task button
constexpr size_t kShownEntries = 4;

struct QuestButton {
    int tag;
    int quickIndex;  // 0: the main task button
};
// The order matches the quick list: record i is captioned on button i, and a touched tag is turned
// back into a position from 1 to 4 by its place here.
constexpr std::array<QuestButton, kShownEntries> kButtons{{{1007, 0}, {1005, 1}, {1006, 2}, {1008, 3}}};

int heroLevel() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getLeval() : 0;
}

// Rounds the map id down to a hundred, so 1010123 gives 1010100, the form in which it is compared
// with a quest's idMap. Without map data the result is 0.
uint32_t currentMapGroup() {
    const GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    return map ? map->getMapID() / 100 * 100 : 0;
}

void hideTaskPointer() {
    if (NodePtr pointer = uiFind(kTaskPointerPath)) pointer->setIsVisible(false);
}

// Types 2 and 3 decide the prefix alone; ucQuestType counts just for the other types.
std::string kindText(const stCurQuestQuickList& e) {
    if (e.ucType == 2) return L("str9171");
    if (e.ucType == 3) return L("str9172");
    return L(e.ucQuestType == 1 ? "str9169" : "str9170");
}

// A quest in progress shows its count, so 1 of 3 gives "(1/3)"; an unknown status adds nothing.
std::string stateSuffix(const stCurQuestQuickList& e) {
    switch (e.ucQuestStatus) {
        case QUEST_STATUS_CAN_RETURN: return "(" + L("str9138") + ")";
        case QUEST_STATUS_NOT_ACCEPT: return "(" + L("str9139") + ")";
        case QUEST_STATUS_UNABLE: return "(" + L("str6237") + ")";
        case QUEST_STATUS_ACCEPT_NOT_FINISH:
            return "(" + std::to_string(e.ucCurCondition) + "/" + std::to_string(e.ucCondition) + ")";
        default: return "";
    }
}

// The NPC a walk heads for: none (a place) while the quest is in progress.
uint32_t walkNpc(const stCurQuestQuickList& e) {
    return e.ucQuestStatus == QUEST_STATUS_ACCEPT_NOT_FINISH ? kNoNpc : e.idNpc;
}

// Stops at zero: 1 of 3 leaves 2 runs, and 3 of 3 or more leaves 0 rather than a negative count.
int64_t runsStillNeeded(uint8_t done, uint8_t needed) { return done < needed ? needed - done : 0; }

}  // namespace

void walkToMapPoint(uint32_t idMap, int x, int y, uint32_t npc, uint32_t copy) {
    Hero* hero = Hero::getSingleton();
    if (!hero) return;
    // The target is set before the walk starts, because neither call below is given the point or
    // the NPC.
    hero->setAutoFindRoad(idMap, x, y, 0, npc, copy);
    if (currentMapGroup() == idMap)
        hero->doNextFindRoad();
    else
        WorldMapController_pathfinding(idMap);
}

void Task::showMainInterfaceTaskList() {
    const auto& list = m_TaskCurQuestQuickList.records();
    int quickSet = 0;
    for (size_t i = 0; i < list.size() && i < kShownEntries; ++i) {
        const stCurQuestQuickList& e = list[i];
        const std::string caption = kindText(e) + e.szQuestName + stateSuffix(e);
        const ZUColor colour = e.ucQuestStatus == QUEST_STATUS_UNABLE ? color_red : color_white;
        if (kButtons[i].quickIndex == 0) {
            MainInterface_seTaskBtn(caption, std::to_string(e.idPhoto), colour);
        } else {
            MainInterface_setQuickTaskBtn(kButtons[i].quickIndex, caption, colour);
            ++quickSet;
        }
    }
    // Buttons without an entry are reset, or they would keep old captions. With two entries
    // quickSet is 1, so buttons 2 and 3 are reset; the main button is not touched here.
    for (int index = quickSet + 1; index <= 3; ++index) MainInterface_setQuickTaskBtn(index, std::nullopt);
}

void Task::onMainInterfaceBtnClick(int tag) {
    const auto& list = m_TaskCurQuestQuickList.records();
    size_t position = 0;
    for (size_t i = 0; i < kButtons.size(); ++i)
        if (kButtons[i].tag == tag) position = i + 1;
    // Position 0 means that the tag is none of the four buttons; otherwise the list must reach as
    // far as the button.
    if (position == 0 || list.size() < position) return;
    if (tag == MAINBTN_TASK && heroLevel() < kAutoWalkLevel) hideTaskPointer();
    m_TaskFindRoadIndex = static_cast<int>(position);
    const stCurQuestQuickList* entry = &list[position - 1];
    if (entry->ucQuestStatus == QUEST_STATUS_UNABLE) {
        showMessage(entry->szMessage);
        return;
    }
    // While the hero is below the next quest's level, the first button answers with that level and
    // the others act on the entry one place earlier: position 3 takes record 1 instead of record
    // 2. An absent level means no gate.
    if (stNextQuest.nLev && heroLevel() < *stNextQuest.nLev) {
        if (position == 1) {
            showMessage(L("str6197") + std::to_string(*stNextQuest.nLev) + L("str6198"));
            return;
        }
        --position;
        m_TaskFindRoadIndex = static_cast<int>(position);
        entry = &list[position - 1];
    }
    const uint32_t npc = walkNpc(*entry);
    m_nCopySweepTimes = runsStillNeeded(entry->ucCurCondition, entry->ucCondition);
    // A quest in progress of type 2 or 3 opens the instance window instead of walking; once it can
    // be handed in it has an NPC and walks like the rest.
    if (npc == kNoNpc && (entry->ucType == 2 || entry->ucType == 3)) {
        // The instance window may change the list: take the values first.
        const uint32_t map = entry->idMap, copy = entry->idCopy;
        const int type = entry->ucType;
        GameCopyController_showGameCopyWnd(map, type, copy);
        GameCopySendUnparalleledMsg();
        return;
    }
    walkToMapPoint(entry->idMap, entry->usPosX, entry->usPosY, npc, entry->idCopy);
}

void Task::autoFindRoad() {
    if (getCurentSceneWindow(kFirstLoginWindowTag) || getCurentSceneWindow(kNoticeWindowTag)) return;
    const auto& list = m_TaskCurQuestQuickList.records();
    if (list.empty() || heroLevel() >= kAutoWalkLevel) return;
    // The pointer is hidden before the map check, so it goes even when the hero is on another map
    // and no walk starts.
    hideTaskPointer();
    const stCurQuestQuickList& e = list.front();
    // With the maps equal, walkToMapPoint moves the hero directly and does not go through the
    // world map.
    if (currentMapGroup() != e.idMap) return;
    walkToMapPoint(e.idMap, e.usPosX, e.usPosY, walkNpc(e), e.idCopy);
}

void Task::clearAutoFindRoadIndex() {
    m_TaskFindRoadIndex = 0;
    if (Hero* hero = Hero::getSingleton()) hero->setAutoWork(false);
}
