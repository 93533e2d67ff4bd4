/*
 * Builds the four-page daily window, fills it from server replies and clears its state when it
 * closes. The free functions at the end pass the replies to the module: the quest reply replaces
 * the stored record and redraws page 0, and the finish reply stores the refresh counts and draws
 * the all-done panel. Both go through the same opening routine, which builds content just when no
 * window stands, so a later reply refreshes the page in place. Selecting a tab may send a request
 * for that page's data. The close handler resets the guards that the shortcut page raises.
 */
#include "layer/quest/daily_window.h"

#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/quest/liveness_page.h"
#include "layer/skill/skill.h"

#include <array>

LAYER_MODULE(NewTaskForDay);

namespace {

constexpr const char* kTitleImage = "2.5/interface/new01201.png";
// Indexed by page number, and its size sets how many pages initControl makes.
constexpr std::array<const char*, 4> kTabImages = {"2.5/interface/new01203.pn", "active/new00787.pn",
                                                   "2.5/interface/new01204.pn", "2.5/interface/new01200.pn"};
// Windows the daily quest's go-to may have opened; reply 45 closes them first.
constexpr int kSweepOrProfessionWindowTag = 8001;
constexpr int kWorkshopWindowTag = 7022;
constexpr int kRoleWindowTag = 2011;
constexpr int kLargeTabs = 1;
// The value of m_clientType for which the finish reply ends with a count of free refreshes.
constexpr int kTraditionalEdition = 1;

NewTaskForDay* module() { return layerModule<NewTaskForDay>(); }

}  // namespace

// The reads follow the order of the fields in the message, so a line moved here shifts each value
// after it.
stEveryDayQuestList stEveryDayQuestList::initWithStream(ZUDataTransStream* dt) {
    stEveryDayQuestList r;
    if (!dt) return r;
    ZUDataTransStream& s = *dt;
    r.ucQuestStatus = static_cast<uint8_t>(s.readByte());
    r.nQuestType = s.readInt();
    r.nQuestParm = s.readInt();
    r.dwAwardExp = s.readInt();
    s.readText(r.szQuestName);
    s.readText(r.szQuestDescribe);
    r.nCurParm = s.readInt();
    r.idCopy = s.readInt();
    r.idMap = s.readInt();
    r.ucType = static_cast<uint8_t>(s.readByte());
    r.usPosX = static_cast<uint16_t>(s.readShort());
    r.usPosY = static_cast<uint16_t>(s.readShort());
    return r;
}

// The edition is taken once; later checks use the stored copy. Only the nobility replies are
// registered with the message centre here, while the quest replies come in through the free
// functions below.
void NewTaskForDay::load() {
    m_clientType = CLIENT_TYPE();
    LAYER_NAME_IN(ACTQUEST_RAPID_EVETYDAY_QUEST, _MSG_ACTQUEST);
    LAYER_NAME_IN(ACTION_NOBILITYDATA_BEGIN, _MSG_NOBILITY);
    LAYER_NAME_IN(ACTION_NOBILITYDATA_END, _MSG_NOBILITY);
    LAYER_NAME_IN(ACTION_NOBILITYDATA_PROMOTION, _MSG_NOBILITY);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&NewTaskForDay::processChargeMsg>(), _MSG_NOBILITY);
}

// ---- the window

std::shared_ptr<ZUWindow> NewTaskForDay::window() const { return m_screen.window(); }

// Looked up by tag on each call instead of being held, so callers must expect null when the window
// is gone.
std::shared_ptr<ZUMultiPage> NewTaskForDay::pages() const { return m_screen.at<ZUMultiPage>(kDailyPages); }

NodePtr NewTaskForDay::page(int index) const {
    auto p = pages();
    return p ? p->getPageWithIndex(index) : nullptr;
}

void NewTaskForDay::closeWindow() { m_screen.close(); }

// Makes empty pages only; showNewTaskForDayWnd adds their content once the window is open.
std::shared_ptr<ZUWindow> NewTaskForDay::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kDailyWindowTag);
    wnd->setContentSize({SX(480), SY(320)});
    auto multi = ZUMultiPage::pageWithType(kLargeTabs);
    multi->setContentSize({SX(480), SY(320)});
    for (int i = 0; i < static_cast<int>(kTabImages.size()); ++i) {
        auto p = ZUNode::node();
        // The tag equals the page index, which paths such as 4409-1-0-100 depend on.
        p->setTag(i);
        multi->addPage(p);
        if (const std::string tab = RES(kTabImages[static_cast<size_t>(i)]); !tab.empty()) multi->setTitleAtPage(i, tab);
    }
    wnd->addChild(multi, 0, kDailyPagesTag);
    return wnd;
}

void NewTaskForDay::showNewTaskForDayWnd() {
    if (!getCurentSceneNavigationController()) return;
    // A window that already stands ends the call here, so its selected page and its children are
    // left as they are.
    if (!m_screen.open<&NewTaskForDay::initControl, &NewTaskForDay::releaseControl>()) return;
    auto wnd = m_screen.window();
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    if (auto multi = pages()) {
        multi->selectPageWithIndex(kDailyQuestPage);  // the first page shows, before the handler is set
        multi->luaSetSelectorOnPageSelected(on<&NewTaskForDay::multiTabAction>());
    }
    if (NodePtr questPage = page(kDailyQuestPage)) questPage->addChild(NewTaskForDay1::initControl(), 0, kDailyFrameTag);
    pagingContent();
}

void NewTaskForDay::showNewTaskForDayWndMsg(ZUDataTransStream* dt) {
    if (!dt) return;
    m_new_stEveryDayQuestList = stEveryDayQuestList::initWithStream(dt);
    // The windows of other modules that the quest's go-to may have opened.
    removeWindowCtrlByTag(kSweepOrProfessionWindowTag);
    removeWindowCtrlByTag(kWorkshopWindowTag);
    // The skill module holds nodes of the role window, so it is told to drop them right after the
    // removal, and only if that window stood.
    if (getCurentSceneWindowController(kRoleWindowTag)) {
        removeWindowCtrlByTag(kRoleWindowTag);
        SkillNode1_forgetNodes();
        SkillNode1_wndClose();
    }
    showNewTaskForDayWnd();
    refresNewTaskForDayWnd();
}

// Reads into locals first and stores afterwards, so a reply without its count byte changes no
// member and opens nothing.
void NewTaskForDay::recvNewTaskForDayFinish(ZUDataTransStream* dt) {
    if (!dt) return;
    const uint32_t left = dt->readByte();
    if (dt->isShort()) return;
    std::string refusal;
    dt->readText(refusal);
    std::optional<uint32_t> freeRefreshes;
    if (m_clientType == kTraditionalEdition) {
        const uint32_t n = dt->readInt();
        // A missing count is not an error: the earlier m_nRefreshTimes stays and the rest of the
        // reply still applies.
        if (!dt->isShort()) freeRefreshes = n;
    }
    m_isCanRefresh = left;
    m_szRefreshMsg = std::move(refusal);
    if (freeRefreshes) m_nRefreshTimes = freeRefreshes;
    showNewTaskForDayWnd();  // opens nothing over a window that stands
    refresEverydayNullTaskWnd();
}

// Ignores its arguments and asks the page control which page is selected.
void NewTaskForDay::multiTabAction(int, int) {
    auto multi = pages();
    if (!m_screen.isOpen() || !multi) return;
    switch (multi->selectedPageIndex()) {
        case kLivenessPage:
            if (!NewTaskForDay5_getNewTaskForDay5Flg()) Request(_MSG_ACTIVE, ACTION_ACTIVE_SHOW).send();
            break;
        case kNobilityPage:
            if (CLIENT_VERSION() < kNobilityPageVersion) {
                // This selection brings the handler in again for the liveness page, which sends
                // that page's request if its flag is not set.
                multi->selectPageWithIndex(kLivenessPage);
                showMessage(L("str6194"));
                return;
            }
            sendNobilityMsg();
            break;
        default:
            break;
    }
}

void NewTaskForDay::releaseControl() { wndClose(); }

// Runs as the release handler of the screen. m_nRefreshTimes and m_nowItemTag are left out on
// purpose of the reset and outlive the window.
void NewTaskForDay::wndClose() {
    m_new_stEveryDayQuestList = {};
    m_isCanRefresh.reset();
    m_szRefreshMsg.reset();
    m_bSendRefreshMsg.reset();
    m_NewTaskForDay_JuwWeiList.reset();
    m_idCurBility.reset();
    m_nTotalActive.reset();
    m_taskForDayBtnFlag = 0;
    uni_mark = 1;
    m_screen.forget();
    NewTaskForDay2::releaseControl();
    NewTaskForDay1::releaseControl();
    NewTaskForDay5_releaseControl();
}

// ---- the globals

void NewTaskForDay_showNewTaskForDayWndMsg(ZUDataTransStream* dt) {
    if (auto* m = module()) m->showNewTaskForDayWndMsg(dt);
}

void NewTaskForDay_recvNewTaskForDayFinish(ZUDataTransStream* dt) {
    if (auto* m = module()) m->recvNewTaskForDayFinish(dt);
}

void NewTaskForDay_showNewTaskForDayWnd() {
    if (auto* m = module()) m->showNewTaskForDayWnd();
}
