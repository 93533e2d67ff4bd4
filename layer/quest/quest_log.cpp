// The quest log window 1000 (module Task): accepted quests on page 0, acceptable or next-level
// quests on page 1, five rows drawn at a time; give-up requests and the walks of its rows.
#include "layer/quest/task.h"

#include "host/game/state.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kTitleImage = "img/new00057.png";
constexpr const char* kAcceptedTabImage = "img/new00062.png";
constexpr const char* kAcceptableTabImage = "img/new00061.png";
constexpr double kRowInset = 30;       // the row is the window's width less this
constexpr double kRowHeight = 95;
constexpr double kPanelHeight = 85;
constexpr double kStepExtra = 12;      // a row grows by this for each step after the first, up to five
constexpr int kMostGrowingSteps = 5;
constexpr double kButtonWidth = 70, kButtonHeight = 26;
constexpr double kButtonFont = 12;
constexpr double kTitleFont = 14;
constexpr double kTextFont = 12;
constexpr double kEmptyFont = 15;
constexpr ZUPoint kEmptyLabelAt{240, 180};
// The log asks for page 1 with the longest page an 8-bit field can name, so one query fetches the
// list. Paging by five happens only when rows are drawn.
constexpr uint8_t kQueryFirstPage = 1;
constexpr uint8_t kQueryPageLength = 255;
// An action button's tag is row position * 10000 + step number, so row 3 at step 2 carries 30002.
// onRowWalk takes the step back out with the remainder; a step number must therefore stay below
// 10000.
constexpr int kActionTagStep = 10000;

// Handlers fetch the module when they fire instead of holding a pointer to it, and must check the
// result for null.
Task* module() { return layerModule<Task>(); }

// The word in brackets before a quest's name. A type not listed gives an empty string, so the
// title then starts with "[]". The tribe type has a word only on next-level rows.
std::string kindText(QuestRowKind kind, uint16_t type) {
    switch (type) {
        case QUEST_TYPE_NORMAL:
        case INSTANCE_TYPE_S_NORMAL: return L("str0274");
        case QUEST_TYPE_MAIN: return L("str0275");
        case INSTANCE_TYPE_S_SMART: return L("str5107");
        case INSTANCE_TYPE_S_CHALLENGER: return L("str3025");
        case INSTANCE_TYPE_TRIBE: return kind == QuestRowKind::NextLevel ? L("str0275") : "";
        default: return "";
    }
}

// In layout units before scaling: one step adds nothing, three steps add 12 * 2 = 24, five add 48.
// buildRow adds the same amount to row and panel, so the gap between them stays the same.
double extraHeight(const stQuestListInfo& q) {
    const auto steps = static_cast<int>(q.Briefs.size());
    return steps >= 2 && steps <= kMostGrowingSteps ? kStepExtra * (steps - 1) : 0;
}

std::string stepsText(const stQuestListInfo& q) {
    std::string text = L("str0276");
    for (size_t i = 0; i < q.Briefs.size(); ++i) {
        if (i > 0) text += "_          ";
        text += q.Briefs[i].strBrief;
    }
    return text;
}

// Sets everything but anchor and place, which the caller must add. The tag is what the click
// handler receives, so its meaning (quest id or position and step) depends on the handler passed
// in.
std::shared_ptr<ZUButton> rowButton(const std::string& titleKey, int tag, ClickHandler onClick) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setContentSize({SX(kButtonWidth), SY(kButtonHeight)});
    b->setTitle(L(titleKey));
    b->setTitleFontSize(F(kButtonFont));
    b->setTitleColor(color_yellow);
    b->setTag(tag);
    b->luaSetSelectorOnClicked(std::move(onClick));
    return b;
}

// A row's walk by the quest's id: the row may have been drawn before a removal moved the list.
ClickHandler onWalk(QuestRowKind kind, uint32_t questId) {
    return [kind, questId](int tag) {
        if (auto* m = module()) m->onRowWalk(kind, questId, tag);
    };
}

// Acceptable and next-level quests share one list, as they share page 1 of the window; filling it
// with one kind replaces what the other would read.
QuestList& listOf(Task& t, QuestRowKind kind) {
    return kind == QuestRowKind::Accepted ? t.m_TaskAlreadyAcceptPage : t.m_TaskCanAcceptPage;
}

// Builds one row from a record. The position counts from 1 and goes only into the action button's
// tag. Before scaling, a quest with three steps gets a row of 95 + 24 = 119 and a panel of 85 + 24
// = 109.
NodePtr buildRow(const stQuestListInfo& q, size_t position, QuestRowKind kind, double windowWidth) {
    const double width = windowWidth - SX(kRowInset);
    const double extra = SY(extraHeight(q));
    auto row = ZUNode::node();
    row->setContentSize({width, SY(kRowHeight) + extra});
    auto panel = ZUDragNode::node();
    panel->setFrameType(ZUDragNode::EnumFrameTypeRound);
    // The drag node serves only as a rounded frame; it must not move under the finger while the
    // list scrolls.
    panel->setDragEnabled(false);
    panel->setContentSize({width, SY(kPanelHeight) + extra});
    panel->setPosition(0, SY(5));
    row->addChild(panel, 0, kRowPanelTag);
    const ZUSize p = panel->getContentSize();

    auto title = newLabel("[" + kindText(kind, q.usQuestType) + "]" + q.szQuestName, kTitleFont);
    title->setColor(color_green);
    title->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    title->setPosition(SX(10), p.height - SY(25));
    panel->addChild(title, 0, kRowTitleTag);

    auto steps = getItemTextNode(stepsText(q), 0, F(kTextFont));
    steps->setAnchorPoint({0, 0.5});
    steps->setPosition(SX(10), p.height / 2);
    panel->addChild(steps, 0, kRowStepsTag);

    auto reward = getItemTextNode(L("str0277") + q.szAwardString, 0, F(kTextFont));
    reward->setPosition(SX(10), SY(10));
    panel->addChild(reward, 0, kRowRewardTag);

    // A quest with no current step gets step 0, for example 30000 in row 3, which onRowWalk
    // ignores.
    const int actionTag = static_cast<int>(position) * kActionTagStep + currentStepOf(q);
    const double right = p.width - SX(10);
    switch (kind) {
        case QuestRowKind::Accepted: {
            // The tag here is the quest id itself, not position and step, because onGiveUp sends
            // it as it is.
            auto giveUp = rowButton("str0279", static_cast<int>(q.idQuest), on<&Task::onGiveUp>());
            std::shared_ptr<ZUButton> action;
            if (q.ucQuestStatus == QUEST_STATUS_CAN_RETURN || q.ucQuestStatus == QUEST_STATUS_ACCEPT_NOT_FINISH) {
                action = rowButton(q.ucQuestStatus == QUEST_STATUS_CAN_RETURN ? "str0280" : "str0281", actionTag,
                                   onWalk(kind, q.idQuest));
            } else {
                // Any other status has nothing to walk to: an untitled button without a handler
                // fills the place.
                action = ZUButton::button(ZUButton::EnumBtnType9Atlas);
                action->setContentSize({SX(kButtonWidth), SY(kButtonHeight)});
                action->setTag(actionTag);
            }
            action->setAnchorPoint({1, 0.5});
            action->setPosition(right, p.height / 2);
            panel->addChild(action);
            giveUp->setAnchorPoint({1, 0.5});
            // One button width and a gap of 5 to the left of the action button, so the two never
            // overlap.
            giveUp->setPosition(right - SX(kButtonWidth) - SX(5), p.height / 2);
            panel->addChild(giveUp);
            break;
        }
        case QuestRowKind::Acceptable: {
            auto accept = rowButton("str0278", actionTag, onWalk(kind, q.idQuest));
            accept->setAnchorPoint({1, 0.5});
            accept->setPosition(right, p.height / 2);
            panel->addChild(accept);
            break;
        }
        case QuestRowKind::NextLevel: {
            const Hero* hero = Hero::getSingleton();
            // Next-level quests cannot be taken yet, so the row has a label and no button. A hero
            // of level 40 reads 41; with no hero the label reads 1.
            auto label = newLabel(std::to_string((hero ? hero->getLeval() : 0) + 1) + L("str8122"), kButtonFont);
            label->setColor(color_red);
            label->setAnchorPoint({1, 0.5});
            label->setPosition(right, p.height / 2);
            panel->addChild(label, 0, kRowNextLevelTag);
            break;
        }
    }
    return row;
}

}  // namespace

// Gives the number, from 1, of the last step that is unfinished or has no count to reach; 0 when
// there is none. It searches from the end: with steps at 3/3, 1/5 and 2/2 the third is done and
// the second is not, so the result is 2. Callers must subtract 1 before indexing Briefs.
int currentStepOf(const stQuestListInfo& quest) {
    for (size_t i = quest.Briefs.size(); i > 0; --i) {
        const stQuestBrief& b = quest.Briefs[i - 1];
        if (b.ucCondition == 0 || b.ucCurCondition < b.ucCondition) return static_cast<int>(i);
    }
    return 0;
}

bool Task::isLogOpen() const { return m_screen.isOpen(); }

std::shared_ptr<ZUListBox> Task::listBox(bool accepted) const {
    return m_screen.at<ZUListBox>(accepted ? kAcceptedList : kAcceptableList);
}

// Does nothing without a navigation controller. The event is bound only after a successful open,
// and it is needed: the first query goes out from onLogEvent, so an unbound window would stay
// empty.
void Task::createTaskWnd() {
    if (!getCurentSceneNavigationController()) return;
    if (!m_screen.open<&Task::buildLogWnd, &Task::wndClose>()) return;
    m_screen.bindEvent<&Task::onLogEvent>();
}

// The log from its layout, or null when the layout or its pictures are missing.
std::shared_ptr<ZUWindow> Task::buildLogWnd() {
    auto wnd = ZUFunction::getUiById(kQuestLogTag);
    if (!wnd) return nullptr;
    wnd->setTag(kQuestLogTag);
    wnd->setBackgroundColor(color_window_red_bg);
    // All three pictures are resolved before the first is used, so a missing one gives up the
    // window whole.
    const std::string title = RES(kTitleImage), acceptedTab = RES(kAcceptedTabImage), acceptableTab = RES(kAcceptableTabImage);
    if (title.empty() || acceptedTab.empty() || acceptableTab.empty()) return nullptr;
    wnd->setTitleWithImage(title);
    auto pages = find<ZUMultiPage>(wnd, kQuestLogPagesTag);
    if (!pages) return nullptr;
    pages->luaSetSelectorOnPageSelected(on<&Task::onPageSelected>());
    pages->setTitleAtPage(0, acceptedTab);
    pages->setTitleAtPage(1, acceptableTab);
    const ZUSize size = wnd->getContentSize();
    for (const int tag : {kAcceptedListTag, kAcceptableListTag}) {
        auto list = find<ZUListBox>(pages, tag);
        // A missing list box does not stop the log from opening; drawPage and removeRow check for
        // it and do nothing.
        if (!list) continue;
        const bool accepted = tag == kAcceptedListTag;
        list->luaSetSelectorOnScrollToEnd([accepted](int) {
            if (auto* m = module()) m->onScrollToEnd(accepted);
        });
        list->setAnchorPoint({0.5, 0});
        list->setPosition(size.width / 2, SY(10));
    }
    return wnd;
}

// The first query waits until the window has finished sliding in. Other events are ignored.
void Task::onLogEvent(int, int event) {
    if (event == LuaControllerEventPushEnded) sendQueryList(ACTQUEST_CURRENDTQUEST_QUERY_BYLABEL);
}

void Task::sendQueryList(uint32_t subAction) {
    Request(_MSG_ACTQUEST, subAction).u8(kQueryFirstPage).u8(kQueryPageLength).send();
}

void Task::onPageSelected(int, int pageIndex) {
    // Back to the first page, so the next scroll to the end asks for page 2 of the newly selected
    // list.
    m_curPage = 1;
    if (pageIndex == 0)
        sendQueryList(ACTQUEST_CURRENDTQUEST_QUERY_BYLABEL);
    else if (pageIndex == 1)
        sendQueryList(ACTQUEST_ABLERECQUEST_QUERY_BYLABEL);
}

// The counter grows even at the end of the list. That does no harm to the drawing, since a page
// past the last quest has an empty range.
void Task::onScrollToEnd(bool accepted) {
    ++m_curPage;
    drawPage(accepted ? QuestRowKind::Accepted : QuestRowKind::Acceptable, m_curPage);
}

void Task::refreshAlreadyAcceptList(int64_t page) { drawPage(QuestRowKind::Accepted, page); }

void Task::refreshCanAcceptList(int64_t page) {
    // Remembers which kind the shared list holds, since the list itself does not tell the two
    // apart.
    m_canAcceptKind = QuestRowKind::Acceptable;
    drawPage(QuestRowKind::Acceptable, page);
}

void Task::refreshNextCanAcceptList(int64_t page) {
    m_canAcceptKind = QuestRowKind::NextLevel;
    drawPage(QuestRowKind::NextLevel, page);
}

// Draws one page, counted from 1, out of the records already received. It returns early when the
// log is closed, the list box is missing or the page is below 1, so replies may call it at any
// time.
void Task::drawPage(QuestRowKind kind, int64_t page) {
    auto wnd = m_screen.window();
    auto list = listBox(kind == QuestRowKind::Accepted);
    if (!wnd || !list || page < 1) return;
    const std::vector<stQuestListInfo>& quests = listOf(*this, kind).records();
    // The empty list's label, not a row: rows are numbered by their insertion, and one of a long
    // list carries its tag.
    if (auto empty = find<ZULabel>(list, kEmptyListLabelTag)) list->removeChild(empty);
    const int64_t first = kQuestPageLen * (page - 1) + 1;
    // With pages of five and 12 quests, page 3 covers 11 to 12, and page 4 starts at 16, past the
    // end, so the loop does not run.
    const int64_t last = std::min<int64_t>(kQuestPageLen * page, static_cast<int64_t>(quests.size()));
    const double width = wnd->getContentSize().width;
    for (int64_t p = first; p <= last; ++p) {
        const int at = static_cast<int>(p - 1);
        // Replaces a row already at this index, so drawing a page again does not double its rows.
        // Going upwards keeps each insertion directly behind the rows before it.
        if (list->getItemAtIndex(at)) list->removeItemAtIndex(at);
        list->insertItemAtIndex(buildRow(quests[static_cast<size_t>(p - 1)], static_cast<size_t>(p), kind, width), at);
    }
    if (!quests.empty()) return;
    auto label = newLabel(L(kind == QuestRowKind::Accepted ? "str3039" : "str9140"), kEmptyFont);
    label->setColor(color_yellow);
    label->setAnchorPoint(ANCHOR_CENTER);
    label->setPosition(SX(kEmptyLabelAt.x), SY(kEmptyLabelAt.y));
    list->addChild(label, 0, kEmptyListLabelTag);
}

// The position counts from 0 here, unlike in buildRow. The rows that move up keep the tags they
// were drawn with, so a tag's position part can be out of date.
void Task::removeRow(bool accepted, size_t position) {
    if (auto list = listBox(accepted)) list->removeItemAtIndex(static_cast<int>(position));
}

// Only asks the server; neither the list nor the row is touched here. The cast brings back the
// quest id that buildRow put into the tag.
void Task::onGiveUp(int tag) {
    Request(_MSG_ACTQUEST, ACTQUEST_DEL).u8(0).u32(static_cast<uint32_t>(tag)).send();
}

// Finds the quest by id and takes only the step from the tag. If the quest has gone or has fewer
// steps than the tag says, nothing happens and the log stays open.
void Task::onRowWalk(QuestRowKind kind, uint32_t questId, int tag) {
    const int step = tag % kActionTagStep;
    if (step == 0) return;
    QuestList& quests = listOf(*this, kind);
    const auto at = quests.positionOf(questId);
    if (!at || static_cast<size_t>(step) > quests.records()[*at].Briefs.size()) return;
    const stQuestListInfo& quest = quests.records()[*at];
    // A copy, because closing the log clears both lists and would leave a reference dangling.
    const stQuestBrief b = quest.Briefs[static_cast<size_t>(step) - 1];
    if (kind == QuestRowKind::Accepted && quest.ucQuestStatus == QUEST_STATUS_ACCEPT_NOT_FINISH) {
        // An unfinished step in an instance of type 2 or 3 opens the instance window instead of
        // walking.
        if (b.ucCopyType == 2 || b.ucCopyType == 3) {
            GameCopyController_showGameCopyWnd(b.idMap, b.ucCopyType, b.idCopy);
            closeLog();
            return;
        }
        // An unfinished quest leads to the step's place, with no NPC to talk to but with its
        // instance id. The other walks below lead to the step's NPC and pass no instance.
        walkToMapPoint(b.idMap, b.usPosX, b.usPosY, kNoNpc, b.idCopy);
    } else {
        walkToMapPoint(b.idMap, b.usPosX, b.usPosY, b.idNpc, 0);
    }
    closeLog();
}

void Task::closeLog() { m_screen.close(); }

// The close handler given to open() in createTaskWnd. It empties both lists and resets the paging,
// so the next opening starts from a fresh query, and drops the sweep count, which is then absent
// until set again.
void Task::wndClose() {
    m_TaskAlreadyAcceptPage.clear();
    m_TaskCanAcceptPage.clear();
    m_curPage = 1;
    m_pageLen = kQuestPageLen;
    m_taskNum = 0;
    m_taskJudge = true;
    m_nCopySweepTimes.reset();
    m_screen.forget();
}
