// The instance controller (module `GameCopyController`): the cache of stage lists, the current
// list, the instance window 2023 with its pages of stage cells, the enter flow under its 3-second
// guard, the cells' and window's buttons, the single-stage popup 5917, the openers and getters
// the rest of the client calls, the battle banner, the reshow rule and the token and seal strip.
// Its one handler, recGameCopyInfo, reads every _MSG_INSTANCE reply (copy_replies.cpp).
//
// Files: stage_lists.cpp (the cache, the selection, entering and the button handlers),
// copy_replies.cpp (the dispatcher), instance_screen.cpp (window 2023), copy_entries.cpp (the
// openers, getters, stage picker, banner and reshow), token_strip.cpp (the strip and its panels).
//
// Window 2023 (layout 2023; stage nodes of its package), tag paths from the UI root:
//   2023-1 list frame, its label 3 the stamina ("str0107" + stamina)
//   2023-4 list frame, its label 7 the group name; on an elite window 2023-4 is the buy button
//          (it stands before the frame among the window's children) and 2023-4-1 its count label
//   2023-5, 2023-6 previous and next group            2023-100, 2023-200 next and previous page
//   2023-3 elite: entries left; demon: "str3026" purchases/entries
//   2023-102, 2023-103 elite: caption, entries used    2023-999 main story: the chapter button
//   2023-2601 (elite) or 2023-2602 (main story, demon): the stage node, with
//     1 the paged box: grid g (from 0), cell c (0 to 7), the stage cell tagged with its position p
//       (from 1), holding its enter button p (first), sweep button p and team button p
//     10 clearance rewards, 11 raid, 12 demon refresh, 13 line frame; 2601-2 the elite caption,
//     2601-10752 hidden; 2601-20501 the elite token bar's count
//   2023-70231 the chapter panel: 1 its list (rows 1, 2 ...), 5 its scroll button
//   2023-2023001 to 2023-2023008 the token and seal strip    2023-12007 the open token or seal panel
// The single-stage popup 5917 stands on the UI root: the stage cell of position 1, one at a time
// (a later single-stage reply refills the one standing).
//
// The module pushes window 2023 through its Screen (over one standing, as a quest's opener may,
// the handle following the newest) and closes it there. The close reset also runs when the team
// window 7023 closes over window 2023, which stays, and the Screen with it; the lookups below
// find the newest window 2023 by its tag, from the UI root, as long as one stands.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/kit/table_box.h"
#include "host/net/stream.h"
#include "layer/dungeon/instance_records.h"
#include "layer/framework/layer.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FrameWindow;

inline constexpr int kCopyWndTag = 2023;
inline constexpr int kEliteStageNodeTag = 2601;
inline constexpr int kStageNodeTag = 2602;
inline constexpr int kStagePopupTag = 5917;
inline constexpr int kChapterPanelTag = 70231;
inline constexpr int kTokenPanelTag = 12007;
inline constexpr int kQuestLogTag = 1000;
inline constexpr int kStagesPerPage = 8;
inline constexpr double kEnterGuardSeconds = 3.0;
inline constexpr double kBossBattleDelay = 5.5;
inline constexpr uint32_t kCheatPrisonGroup = 1080400;
// Paths below window 2023.
inline constexpr TagPath kCopyStaminaPath{"1-3"};
inline constexpr TagPath kCopyEntriesPath{"3"};
inline constexpr TagPath kCopyBuyPath{"4"};
inline constexpr TagPath kCopyBuyCountPath{"4-1"};
inline constexpr TagPath kEliteStageNodePath{"2601"};
inline constexpr TagPath kEliteCaptionPath{"2601-2"};
// From the UI root: the stage node of a main-story or demon window 2023 standing, whichever.
inline constexpr TagPath kStoryStageNodePath{"2023-2602"};

// The counters of replies 29 (elite) and 32 (demon); absent until their reply.
struct stFrequency {
    std::optional<uint16_t> usLeaveBuyTimes;
    std::optional<uint16_t> usLeaveUseTimes;
    std::optional<uint16_t> used;
};

class GameCopyController : public Module {
public:
    void load() override;

    // ---- the cache and the current list (stage_lists.cpp)
    // The current list for a group and kind, built afresh from the cache: a main-story list (1)
    // holds the group's stages in arrival order, an elite or demon list every cached stage of its
    // kind sorted by sortProgressAsc. A stage id the cache holds twice is taken once, at its first
    // place, with the newer record.
    stGameCopyList selectList(uint32_t group, int kind) const;
    static bool sortProgressAsc(const StageRef& a, const StageRef& b);
    void onMsgGameCopyList(ZUDataTransStream& s);
    void undataGameCopyList(ZUDataTransStream& s);
    void onMsgSingleCopyCell(ZUDataTransStream& s);
    void sendQueryCopyList(int listType, uint32_t id);

    // ---- entering (stage_lists.cpp)
    void GameCopyController_onClickInGameCopy(int tag);
    void GameCopyController_InGameCopyWithInstanceId(std::optional<uint32_t> copyId);
    void onSureEnterThrough(int button);
    void sendInGameCopy(std::optional<uint32_t> copyId);
    void onTimeLastClick();

    // ---- the buttons (stage_lists.cpp)
    void onClickAutoPlay(int tag);
    void onClickTeam(int tag);
    void onClickDevilRefresh(int tag);
    void onClickReward(int tag);
    void onClickAutoPaly(int tag);
    void onClickBuy(int tag);
    void onClickUp(int tag);
    void onClickDown(int tag);
    void onClickUpPage(int tag);
    void onClickDownPage(int tag);
    void onSrcUpPage();
    void onSrcDownPage();
    void selectToGameMap(int tag, int itemTag, int itemIndex);
    // The builders no control invokes: the reset, a sweep-stop confirmation and the stamina buy.
    void sendResetChallengeLayer();
    void onSureStopSweep(int button);
    void sendBuyTiredness();

    // ---- the window (instance_screen.cpp)
    // Window 2023 built for the current list, not yet pushed; null when it cannot be built.
    std::shared_ptr<ZUWindow> createGameCopyControllerWnd(bool isElite);
    void setWindowAttribute(int tag, int event);
    void setCopyList(const stGameCopyList& list);
    void GameCopy_setCopyListMore();
    void setMapData(const StageRef& record, std::optional<int> mark = std::nullopt);
    void setFrequency(int tag);
    void luarefreshPower();
    void onMsgGameCopyLayer(ZUDataTransStream& s);
    void createGameChapterWnd();
    // A new stage cell for a position (its buttons follow the cell's own rule); null without one.
    std::shared_ptr<FrameWindow> newStageCell(int position);
    NodePtr newStagePopup();  // the single-stage popup's cell
    // Builds the contents of a stage cell for a position anew (what stood in it goes).
    void fillStageCell(ZUNode& cell, int position);
    void GameCopyControllerWndClose();
    void setIsFirstRemove(std::optional<bool> flag) { m_isFirstRemove = flag; }
    // The newest window 2023 standing (by its tag), the stage node and the paged box; null when
    // not there.
    std::shared_ptr<ZUWindow> copyWindow() const;
    NodePtr stageNode() const { return m_pNode.get(); }
    std::shared_ptr<ZUTableBox> tableBox() const { return m_pTableBox.get(); }

    // ---- openers, getters, picker, banner, reshow (copy_entries.cpp)
    void showGameCopyWnd(int kind, std::optional<int> mark);
    std::optional<bool> GameCopyController_showGameCopyWnd(uint32_t group, int kind, uint32_t stageId);
    void GameCopyConstroller_showWnd();
    void GameCopySendUnparalleledMsg();
    void GameCopyController_selectList(const std::shared_ptr<ZUListBox>& box);
    void joinInTeam(int tag, int itemTag, int itemIndex);
    void GameCopyController_showBattleCopyName();
    void showBattleFail();
    void GameCopyController_setReshowCopyWndFlag();
    void GameCopyController_reShowCopyWnd();
    // The stage at a position of the cells on show; null when none.
    StageRef stageAt(int position) const;
    // The stage with an id among the cells on show (and its position); null when none.
    StageRef stageById(uint32_t stageId, int* position = nullptr) const;

    // ---- the token and seal strip and panels (token_strip.cpp)
    // Adds the strip to the window being built; false when an open main-story or demon window
    // stops the build.
    bool addTokenStrip(ZUWindow& wnd);
    void fillTokenStrip(int32_t tokens, int32_t tokensNeeded, int32_t seals, int32_t sealsNeeded, uint8_t openFlag);
    void wushuang_new(std::optional<int32_t> count, std::optional<int32_t> need);
    void onClickWushuangBtn();
    void onClickguanyinBtn();
    void onClickWushuangBtn_open(const stwushuangAward& record);
    void onClickguanyinBtn_open(const stguanyin_countAward& record);
    void wushuang1_closed();
    // The host entry getguanyin_action.
    void registerTokenEntries();

    // ---- the replies (copy_replies.cpp)
    void recGameCopyInfo();

    // ---- state (the names are the module's); "reset" marks what a window close sets back
    std::vector<stGameCopyList> m_allGopyList;  // the cache, in order of arrival
    stGameCopyList m_GopyList;                  // the current list (reset)
    stGameCopyLayerList m_layerList;            // the layer list of reply 10 (reset)
    stFrequency m_frequency;                    // elite counters
    std::optional<uint16_t> m_frequencyNum;     // elite sweeps left: a copy of the entries left
    stFrequency m_frequencyDevil;               // demon counters
    std::map<int, StageRef> m_GameCopyData;     // the stages on show by cell position, from 1

    std::optional<int> m_InstanceType;  // reset
    std::optional<uint32_t> m_nGroup;   // reset
    std::optional<uint32_t> m_id;       // reset: the group on show
    std::optional<bool> m_bIsElite;     // reset: the window shows demon stages
    int m_wushuang_mowang_mark = 0;
    std::optional<uint32_t> m_curGameCopyId;
    std::optional<int> m_curIndex;
    bool m_isExistGuide = false;             // reset to false
    std::optional<int> m_Curpage, m_Allpage;  // reset
    NodeRef<ZUNode> m_pNode;                  // reset
    NodeRef<ZUTableBox> m_pTableBox;          // reset
    NodeRef<ZULabel> m_pLabelName;            // reset
    NodeRef<ZUButton> m_pBtnUp, m_pBtnDown;   // reset
    NodeRef<ZUButton> m_pBtnInGameCopy, m_pBtnAutoPlay, m_pBtnTeam;  // reset
    NodeRef<ZUImage> m_pImgNormalBg;                                // reset
    NodeRef<ZULabel> m_pLabel;                                      // reset
    std::optional<uint8_t> m_IsOpen, m_IsPass;
    std::optional<bool> m_bLock;          // reset
    std::optional<bool> m_isFirstRemove;  // reset: false blocks showGameCopyWnd
    // The quest-log rule shut the gate while closing the window: that close leaves it shut.
    bool m_gateShutByClose = false;

    std::optional<bool> m_bCanSendMsg;  // reset: entering is refused while false
    Timer m_enterGuard;                 // the enter guard
    std::optional<uint32_t> m_battleEnterCopyId;

    std::optional<std::string> m_battleCopyName;
    std::optional<uint8_t> m_battleCopyType;
    Timer m_battleAi;  // the boss battle's delayed start
    std::optional<int32_t> m_UnparaNowNum, m_UnparaNeedNum;
    bool m_bIsAutoFindLoad = false;
    bool m_isNeedReshowCopyWnd = false;

    Screen m_screen{kCopyWndTag, Screen::Guard::Own};  // window 2023 as last pushed (reset)
    Overlay m_stagePopup{kStagePopupTag};              // the single-stage popup: one at a time

private:
    void cancelGuardTimer();
    void onBossBattleDelay();
    // Asks the list of the group before (-1) or after (+1) the one on show.
    void askNeighbourGroup(int step);
    // Places one stage (its position from 1) in its page's grid cell.
    void placeStage(int position);
    // The cells of the current page, when it has none yet.
    void buildPage(int page);
    // The window that a list record opens, pushed (over one standing); false when none could be
    // pushed.
    bool pushCopyWindow(bool isElite);
    void setEliteCaption();
};

// The settlement's reading of reply 38: the score-bonus rows (the stream after the sub-action).
void BattleRewards_FinishAllScore(ZUDataTransStream& s);

// The module of the running layer; null while it is not loaded.
GameCopyController* copyController();

namespace dungeon {
// The map group of a map id: rounded down to a multiple of 100.
constexpr uint32_t mapGroupOf(uint32_t mapId) { return mapId / 100 * 100; }
// The hero's map group (the current map's).
uint32_t heroMapGroup();
// True when the current map has any of the kind bits.
bool isKindOfMap(uint64_t bits);
// The battle node of the map layer (the battle manager); null without one.
NodePtr battleNode();
}  // namespace dungeon
