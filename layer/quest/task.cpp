/*
 * Reads the incoming quest messages into the lists behind the quest log and the main screen's
 * quest buttons, and has the matching display redrawn. load registers recvTaskData for
 * _MSG_ACTQUEST; that hub takes the sub action off the stream and hands the same stream to a
 * reader, which must therefore take its fields in the order they were sent. Parts of a log list
 * are merged as they come, while drawing waits for the end part. The page drawn last stays in
 * m_curPage, which a later removal uses to redraw. The free functions at the end pass calls on to
 * the module and do nothing, or return an empty value, when it is not there.
 */
#include "layer/quest/task.h"

#include "host/game/quest_manager.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "layer/framework/global_define.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/hud/hud.h"
#include "layer/quest/daily_window.h"


LAYER_MODULE(Task);

namespace {

constexpr int kAcceptEffect = 1007;
constexpr int kHandInEffect = 1008;
constexpr double kEffectRaise = 90;  // times the vertical UI scale, above the screen's middle
constexpr int kFlagParams = 10;      // a flag group always carries ten parameters

// Can be null, so the callers below test the result before using it.
Task* module() { return layerModule<Task>(); }

}  // namespace

// The reads follow the order of the message; moving one would shift the fields after it.
stQuestBrief stQuestBrief::initWithStream(ZUDataTransStream& s) {
    stQuestBrief b;
    s.readText(b.strBrief);
    b.idMap = s.readInt();
    b.usPosX = static_cast<uint16_t>(s.readShort());
    b.usPosY = static_cast<uint16_t>(s.readShort());
    b.ucCurCondition = static_cast<uint8_t>(s.readByte());
    b.ucCondition = static_cast<uint8_t>(s.readByte());
    b.idCopy = s.readInt();
    b.idNpc = s.readInt();
    b.ucCopyType = static_cast<uint8_t>(s.readByte());
    return b;
}

stQuestListInfo stQuestListInfo::initWithStream(ZUDataTransStream& s) {
    stQuestListInfo q;
    q.idQuest = s.readInt();
    s.readText(q.szQuestName, " ");
    q.usQuestType = static_cast<uint16_t>(s.readShort());
    q.ucQuestStatus = static_cast<uint8_t>(s.readByte());
    s.readText(q.szAwardString, " ");
    // The count is a single byte, so one quest carries at most 255 steps.
    const uint32_t steps = s.readByte();
    readRecords(s, steps, q.Briefs);
    return q;
}

// The notice has to be read last, since the end of the body is the one place where a field may be
// missing.
stCurQuestQuickList readQuickEntry(ZUDataTransStream& s) {
    stCurQuestQuickList e;
    e.idQuest = s.readInt();
    e.usLevel = static_cast<uint16_t>(s.readShort());
    e.ucQuestStatus = static_cast<uint8_t>(s.readByte());
    e.ucQuestType = static_cast<uint8_t>(s.readByte());
    e.ucType = static_cast<uint8_t>(s.readByte());
    e.ucCurCondition = static_cast<uint8_t>(s.readByte());
    e.ucCondition = static_cast<uint8_t>(s.readByte());
    e.idMap = s.readInt();
    e.usPosX = static_cast<uint16_t>(s.readShort());
    e.usPosY = static_cast<uint16_t>(s.readShort());
    e.idCopy = s.readInt();
    e.idNpc = s.readInt();
    s.readText(e.szQuestName);
    e.idPhoto = s.readInt();
    readAbsentText(s, e.szMessage);  // the body may end before the last entry's notice: empty
    return e;
}

void Task::load() {
    LAYER_NAME_IN(ACTQUEST_DEL, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_ABLERECQUEST_QUERY_BYLABEL, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_CURRENDTQUEST_QUERY_BYLABEL, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_CUR_QUEST_GUIDE_ADD, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_CUR_QUEST_GUIDE_DEL, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_ADD_ABLELIST_2, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_QUEST_RETROCEDE_2, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_ABLE_RECEVIE_DEL, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_QUEST_ACTION_RECEIVE, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_QUEST_ACTION_RETROCEDE, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_ABLERECQUEST_QUERY_BYLABELEND, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_CURRENDTQUEST_QUERY_BYLABELEND, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_OVER_QUEST_TIP, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_CUR_MAIN_QUEST_GUIDE, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_ABLERECQUEST_QUERY_NEXTLEV, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_ABLERECQUEST_QUERY_NEXTLEVEND, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_QUICK_QUEST_BYLABEL, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_QUICK_QUEST_BYLABEL_END, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_QUICK_QUEST_UPDATA, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_SEND_EVERYDAY_QUEST_INFO, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_SEND_EVERYDAY_FINISH, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_SEND_REFRSH_EVETYDAY, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_SEND_EVERYDAY_ACCEPT, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_SEND_EVERYDAY_GAVE_UP, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_QUEST_NEXT_LEV, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_QUEST_OVERFLAG_INIT, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_QUEST_STATUS_SHOW, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTQUEST_QUEST_OVERFLAG_SHOW, _MSG_ACTQUEST);
    // This replaces the list object together with whatever it holds, so it stands before the
    // registration that lets messages in.
    m_TaskCurQuestQuickList = decltype(m_TaskCurQuestQuickList)(PartedListPolicy{.clearOnBegin = true});
    // Without a message centre the module still loads, but its hub is not registered and receives
    // nothing.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&Task::recvTaskData>(), _MSG_ACTQUEST);
    if (Host* host = Host::current())
        host->registerEntry("Task_clearAutoFindRoadIndex", entry<&Task::clearAutoFindRoadIndex>());
}

// ---- the hub

void Task::recvTaskData() {
    // The wait ends before the checks below, so an absent or cut body does not leave the player
    // waiting.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    // A body too short for its sub action is dropped here, before a number that was not fully read
    // can choose a case.
    if (s->isShort()) return;
    switch (sub) {
        case ACTQUEST_ABLERECQUEST_QUERY_BYLABEL:
        case ACTQUEST_ABLERECQUEST_QUERY_NEXTLEV:
            mergeListPart(*s, m_TaskCanAcceptPage);
            break;
        case ACTQUEST_ABLERECQUEST_QUERY_BYLABELEND:
        case ACTQUEST_ABLERECQUEST_QUERY_NEXTLEVEND:
            mergeListPart(*s, m_TaskCanAcceptPage);
            // Set outside the list box check, so the page starts from 1 even when there is no list
            // box to draw in; the merged records are kept as well.
            m_curPage = 1;
            if (auto list = listBox(false)) {
                // The old rows go first, because the merge may have changed records that are
                // already drawn.
                list->removeAllItems();
                if (sub == ACTQUEST_ABLERECQUEST_QUERY_BYLABELEND)
                    refreshCanAcceptList(1);
                else
                    refreshNextCanAcceptList(1);
            }
            break;
        case ACTQUEST_CURRENDTQUEST_QUERY_BYLABEL: {
            // Starts at 0 because mergeListPart does not write the count when the part's head is
            // cut short.
            size_t n = 0;
            mergeListPart(*s, m_TaskAlreadyAcceptPage, &n);
            m_taskNum = static_cast<int64_t>(n);
            break;
        }
        case ACTQUEST_CURRENDTQUEST_QUERY_BYLABELEND: {
            size_t n = 0;
            mergeListPart(*s, m_TaskAlreadyAcceptPage, &n);
            m_taskNum = static_cast<int64_t>(n);
            m_curPage = 1;
            if (auto list = listBox(true)) {
                if (m_taskNum == 0 && m_taskJudge) {
                    // Cleared as the switch is made, so another empty end part leaves the player
                    // on the page they chose until the flag is set again.
                    m_taskJudge = false;
                    if (auto pages = m_screen.at<ZUMultiPage>(kQuestLogPages))
                        pages->selectPageWithIndex(1);
                }
                list->removeAllItems();
                refreshAlreadyAcceptList(1);
            }
            break;
        }
        // Both removals share one reader; the flag picks the accepted or the acceptable list.
        case ACTQUEST_DEL: removeQuest(*s, true); break;
        case ACTQUEST_ABLE_RECEVIE_DEL: removeQuest(*s, false); break;
        case ACTQUEST_QUEST_ACTION_RECEIVE: playEffect(kAcceptEffect); break;
        case ACTQUEST_QUEST_ACTION_RETROCEDE: playEffect(kHandInEffect); break;
        case ACTQUEST_CUR_MAIN_QUEST_GUIDE:
            // The stream is handed over just behind the sub action, with the rest of the body
            // still to be read.
            if (LuaData* data = LuaData::getSingleton()) data->setDataTransStream(LuaData_ACTQUEST_CUR_MAIN_QUEST_GUIDE, s);
            break;
        case ACTQUEST_QUICK_QUEST_UPDATA: m_TaskCurQuestQuickList.begin(); break;
        case ACTQUEST_QUICK_QUEST_BYLABEL:
            readQuickPart(*s);
            // The walk needs just the first entry, so it is tried after each part; the captions
            // wait for the end part, when the list is complete.
            autoFindRoad();
            break;
        case ACTQUEST_QUICK_QUEST_BYLABEL_END:
            readQuickPart(*s);
            autoFindRoad();
            showMainInterfaceTaskList();
            break;
        case ACTQUEST_SEND_EVERYDAY_QUEST_INFO: NewTaskForDay_showNewTaskForDayWndMsg(s); break;
        case ACTQUEST_SEND_EVERYDAY_FINISH: NewTaskForDay_recvNewTaskForDayFinish(s); break;
        case ACTQUEST_QUEST_NEXT_LEV: readNextQuest(*s); break;
        case ACTQUEST_QUEST_OVERFLAG_INIT: readOverFlags(*s, true); break;
        case ACTQUEST_QUEST_OVERFLAG_SHOW: readOverFlags(*s, false); break;
        case ACTQUEST_QUEST_STATUS_SHOW: readQuestStates(*s); break;
        default: subActionNotHandled(); break;
    }
}

// Adds one part of a log list to the records held. count receives the number for this part, not
// the size of the whole list, and callers that do not need it leave it out.
void Task::mergeListPart(ZUDataTransStream& s, QuestList& into, size_t* count) {
    s.readByte();  // this part's page, not used
    s.readByte();  // the number of pages, not used
    if (s.isShort()) return;
    // The old size marks where this part begins. If the list holds quests 5 and 8 and the part
    // brings 8 and 9, before is 2, and the result is 5, the new 8, then 9.
    const size_t before = into.size();
    const size_t read = into.part(s);
    if (count) *count = read;
    // A quest the list holds takes its new record in its place; the others are appended.
    into.replaceEarlier(before);
}

void Task::readQuickPart(ZUDataTransStream& s) {
    const size_t before = m_TaskCurQuestQuickList.size();
    m_TaskCurQuestQuickList.part(s, readQuickEntry);
    const auto& entries = m_TaskCurQuestQuickList.records();
    // Looks through the new entries for the quest that readQuestStates noted last. This must come
    // before replaceEarlier, which can move a new entry out of the range that starts at before.
    // The first match clears the note and so ends the loop.
    for (size_t i = before; i < entries.size() && m_nTempQuest; ++i) {
        const stCurQuestQuickList& e = entries[i];
        if (e.idQuest != *m_nTempQuest) continue;
        // The runs still to do: 1 of 3 gives 2, and a count already reached gives 0.
        m_nCopySweepTimes = e.ucCurCondition < e.ucCondition ? e.ucCondition - e.ucCurCondition : 0;
        m_nTempQuest.reset();
    }
    // A quest comes once in the list, however often a part naming it comes.
    m_TaskCurQuestQuickList.replaceEarlier(before);
}

void Task::readNextQuest(ZUDataTransStream& s) {
    // An absent name leaves the two texts alone; a level that is not there is no level gate.
    stNextQuestInfo next;
    s.readText(next.szQuestName);
    const uint32_t level = s.readInt();
    // The check belongs directly after the level is read. After the next read, a missing picture
    // id would make the stream short too and discard a level that did arrive.
    if (!s.isShort()) next.nLev = level;
    next.idPhoto = s.readInt();
    // The whole record is replaced, so a message without a level also removes the gate an earlier
    // one had set.
    stNextQuest = std::move(next);
    MainInterface_seTaskBtn(L("str9169") + stNextQuest.szQuestName + L("str6196"), std::to_string(stNextQuest.idPhoto),
                            color_red);
}

// Reads the flag groups and passes them to the quest manager; init tells the manager whether they
// came with the INIT message or the SHOW message.
void Task::readOverFlags(ZUDataTransStream& s, bool init) {
    struct FlagGroup {
        uint32_t type = 0, group = 0;
        uint32_t params[kFlagParams] = {};
    };
    const uint32_t n = s.readByte();
    std::vector<FlagGroup> groups;
    readRecords(s, n, groups, [](ZUDataTransStream& in) {
        FlagGroup g;
        g.type = in.readInt();
        g.group = in.readInt();
        // All ten parameters are read for each group, used or not, so that the next group starts
        // at the right place.
        for (uint32_t& p : g.params) p = in.readInt();
        return g;
    });
    CActQuestMgr* mgr = CActQuestMgr::getSingleton();
    if (!mgr) return;
    // The manager numbers parameters from 1, so params[0] goes in as number 1 and params[9] as
    // number 10.
    for (const FlagGroup& g : groups)
        for (int i = 0; i < kFlagParams; ++i) mgr->AddQverFlag(g.type, g.group, i + 1, g.params[i], init);
}

void Task::readQuestStates(ZUDataTransStream& s) {
    struct QuestState {
        uint32_t id = 0;
        uint32_t status = 0;
    };
    const uint32_t n = s.readByte();
    std::vector<QuestState> states;
    readRecords(s, n, states, [](ZUDataTransStream& in) {
        QuestState q;
        q.id = in.readInt();
        q.status = in.readByte();
        return q;
    });
    CActQuestMgr* mgr = CActQuestMgr::getSingleton();
    for (const QuestState& q : states) {
        if (mgr) mgr->AddQuestStatus(q.id, q.status);
        // Each state overwrites the note, so states for quests 5 and 7 leave 7 for readQuickPart
        // to look for. It is noted even when there is no manager.
        m_nTempQuest = q.id;
    }
}

void Task::playEffect(int effect) {
    const double x = getScreenWidth() / 2.0;
    // The raise grows with the interface: at a vertical scale of 2 the effect stands 180 above the
    // middle.
    const double y = getScreenHeight() / 2.0 + kEffectRaise * gUIScale().y;
    triggerEffect::createShowedEffect(effect, effect, {x, y});
}

void Task::removeQuest(ZUDataTransStream& s, bool accepted) {
    const uint32_t id = s.readInt();
    if (s.isShort()) return;
    QuestList& list = accepted ? m_TaskAlreadyAcceptPage : m_TaskCanAcceptPage;
    // The row goes before the record, while the position found still fits both. An id that is not
    // in the list removes nothing.
    if (const auto at = list.positionOf(id)) {
        removeRow(accepted, *at);
        list.erase(*at);
    }
    // The redraw runs even if nothing was removed, and covers the page drawn last: with seven
    // quests and page 2 drawn, a removal redraws that page and not the first five rows.
    if (accepted)
        refreshAlreadyAcceptList(m_curPage);
    else
        refreshCanAcceptList(m_curPage);
}

// ---- the globals

const QuickQuestList* Task_getM_TaskCurQuestQuickListFun() {
    Task* m = module();
    return m ? &m->m_TaskCurQuestQuickList.records() : nullptr;
}

void showMainInterfaceTaskList() {
    if (auto* m = module()) m->showMainInterfaceTaskList();
}

void Task_onMainInterfaceBtnClick(int tag) {
    if (auto* m = module()) m->onMainInterfaceBtnClick(tag);
}

void Task_autoFindRoad() {
    if (auto* m = module()) m->autoFindRoad();
}

// An absent result means either that no count is set or that there is no module; a count of 0 is a
// value of its own, for a quest whose runs are done.
std::optional<int64_t> CopyQuest_getNeedCopySweepInfo() {
    Task* m = module();
    return m ? m->m_nCopySweepTimes : std::nullopt;
}

// Passing nullopt clears the count; without the module the value is dropped.
void CopyQuest_setNeedCopySweepInfo(std::optional<int64_t> count) {
    if (auto* m = module()) m->m_nCopySweepTimes = count;
}

void createTaskWnd() {
    if (auto* m = module()) m->createTaskWnd();
}
