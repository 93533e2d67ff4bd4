// The pass-through stages (module `Through`): the one handler of the _MSG_THROUGH replies, the
// pass-through controller and window 6030, and the prompts of a stage run in the battle node.
//
// _MSG_THROUGH bodies after the 16-bit sub-action:
//   0  request u8 layer (0-6), u32 kind (1 normal, 2 elite); reply stThroughInfo (also 3)
//   1  reply u32 highest stage passed (layer x 10 + position), u8 layer shown, u8 n,
//      n x {u32 group, u32 picture, str name}, u32 kind
//   2  request u32 stage index, u32 kind          3  request u32 group, u32 kind
//   6  reply u32 stages passed (to soul jade)
//   7  reply u8 win, str settlement text; request nothing (the confirmation)
//   8  reply u32 map, u16 x, u16 y (the door's cell); request nothing
//   16 reply u32 floor; request u8 11 go on / 10 stop
//   17 reply nothing; request nothing            20 reply nothing; request u8 10 leave / 11
//   10 reply the tower-rush record (yiqidq.h)
//   18, 19 reply u8 own rank, u8 n, n x {u32 id, str name, u32 points, u32 time}
//   21-25 the stage sweep (soul jade)             26 reply u32 price; request u8 1/0, u32 x, u32 y
//   27 request nothing (elite award)
//   28-31 reply u32 rank, ingots, item 1, count 1, item 2, count 2 (tower-rush rank awards)
//
// Window 6030: 6030-2 the kind pages (0 normal, 1 elite, 2 a tab that does not open), each
// holding its content under tag 3: 3-2 the stage map (3 the map picture with the layer arrows 66
// and 67, 4 the explanation, 7-11 the stage buttons with lock marks 12000, 25 the layer bar with
// its fill 26 and the layer icons 1-6 and their covers 1000 + i, 1008 the hero's figure), 3-5 the
// stage panel (12-21 name, 13-22 boss, 14-20 award text, 14-27 elite tip, 16 soul-jade bag, 300
// sweep or elite award, 17 enter, 18 buy entries, 23, 19-24 entries left).
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/stage/stage.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kThroughWndTag = 6030;
inline constexpr uint32_t NORMAL_THROUGH = 1;
inline constexpr uint32_t ELITE_THROUGH = 2;

struct stThroughInfo {
    uint32_t dwPreThroughIndex = 0;
    uint32_t dwThroughIndex = 0;
    uint32_t usLeaveEnterTimes = 0;
    uint32_t usCostTiredness = 0;
    std::string szNeedPrestige, szName, szBoss, szAward;
};

struct stGroupInfo {
    uint32_t dwGroup = 0;
    uint32_t dwPhoto = 0;
    std::string szName;
};

struct stChangMapDoor {
    uint32_t idMap = 0;
    uint32_t usPosX = 0, usPosY = 0;
};

struct styiqirankdataInfo {
    uint32_t idUser = 0;
    std::string szUser;
    uint32_t dwIkkitousenPoints = 0;
    uint32_t dwIkkitousenTime = 0;
};

struct stIkkitousenAward {
    int32_t nRank = 0, nEmoney = 0, idItemType1 = 0, nItemNum1 = 0, idItemType2 = 0, nItemNum2 = 0;
};

// Marks of the rank awards on the main-interface node, and the award kinds of their texts.
inline constexpr int WeekMainBtnTag = 185862;
inline constexpr int DayMainBtnTag = 185863;
inline constexpr int kWeekAward = 1;
inline constexpr int kDayAward = 2;

// The award text: the rank heading, the ingots and the known items, then the notice form's
// (from a mark) or the claim form's closing line.
std::string yiqidqAwardInfo(const stIkkitousenAward& award, int kind, bool notice);

// Fills the tower-rush rank window 12010 from the stage-challenge source's rows.
void yiqi_setStageRankWndInfo(const std::vector<styiqirankdataInfo>& rows, uint32_t myRank);

// The sky-reaching tower's record (window 2035).
struct BABLEINFO {
    uint32_t ucElement = 0, ucLayer = 0, ucPacksack = 0;
    uint32_t idTemplate = 0, MonsterFace = 0;
    std::string szBableName, szMonsterName;
};
// The record of the tower window shown (empty while none is); null without the module.
const BABLEINFO* TongTianTa_shownRecord();

class Through : public Module {
public:
    enum : uint32_t {
        ACT_THROUGH_OPEN = 0, ACT_THROUGH_LAYER = 1, ACT_THROUGH_ENTER = 2, ACT_THROUGH_AWARDVIEW = 3,
        ACT_THROUGH_RESET = 4, ACT_THROUGH_SWEEP = 5, ACT_THROUGH_TOLLGATESHOW = 6, ACT_THROUGH_BATTLEAWARD = 7,
        ACT_THROUGH_CHANGEMAP = 8, ACT_THROUGH_REBORN = 9, ACT_THROUGH_OPENIKKITOUSEN = 10, ACT_THROUGH_IKK_BUY = 11,
        ACT_THROUGH_IKK_ONEKEY = 12, ACT_THROUGH_ENTERIKKITOUSEN = 13, ACT_THROUGH_LEAVEIKKITOUSEN = 14,
        ACT_THROUGH_IKKITOUSENWIN = 15, ACT_THROUGH_OK = 16, ACT_THROUGH_END = 17, ACT_THROUGH_IKK_WEEKRANK = 18,
        ACT_THROUGH_IKK_WEEKRANK_END = 19, ACT_THROUGH_IKK_END = 20, ACT_THROUGH_OPEN_WIPE = 21,
        ACT_THROUGH_START_WIPE = 22, ACT_THROUGH_WIPE_AWARD = 23, ACT_THROUGH_STOP_WIPE = 24,
        ACT_THROUGH_WIPE_TIME_LEFT = 25, ACT_THROUGH_REBORN_NEW = 26, ACT_GETTHROUGH_AWARD = 27,
        ACT_IKKITOUSEN_DAYAWARD = 28, ACT_IKKITOUSEN_WEEKAWARD = 29, ACT_IKKITOUSEN_DAYAWARDINFO = 30,
        ACT_IKKITOUSEN_WEEKAWARDINFO = 31,
    };
    static constexpr uint32_t BUY_THROUGH_TIMES = 4;
    static constexpr uint32_t BUY_THROUGHRESET_TIMES = 5;

    void load() override;

    // ---- the dispatcher
    void recvThroughInfo();
    void readWeekRankPart(ZUDataTransStream& s);

    // ---- the controller
    void sendOpenWndInfo(std::optional<int> layer, std::optional<int> kind);
    void sendAwardView(std::optional<uint32_t> group);
    void onEnterBtnClick();
    void sendEnter();
    void sendBuyEnterTimes();
    void onGetAwardBtnClick();
    void onSweepBtnClick();
    void onHunyuBagBtnClick();
    void wndClose();
    uint32_t kindOrNormal() const { return m_dwThroughType.value_or(NORMAL_THROUGH); }

    // ---- window 6030
    std::shared_ptr<ZUWindow> initControl();
    std::shared_ptr<ZUWindow> buildWnd();  // initControl with the kind pages bound
    void showThroughInfo(const stThroughInfo& info);
    void refreshWithInfo(const stThroughInfo& info);
    void applyLayerInfo();
    void onPageSelected(int tag, int index);
    void onLeftArrow();
    void onRightArrow();
    void onStageButton(int tag);
    void refreshLeaveEnterTimes(std::optional<int64_t> count);
    int pageOfKind() const { return m_dwThroughType == ELITE_THROUGH ? 1 : 0; }
    std::shared_ptr<ZUMultiPage> pages() const;
    NodePtr contentOf(int page) const;
    NodePtr ensureContent(int page);
    void fillBar(int page);
    void placeFigure(int page, uint32_t preIndex);
    void setFigureLook(const NodePtr& figure, int action, bool mirrored);

    // ---- the battle prompts
    void showSettlement(const std::optional<std::string>& text);
    void placeDoor(const stChangMapDoor& door);
    void askRevive(uint32_t price);
    void askNextFloor(uint32_t floor);
    void showEnd();
    void askFailure();
    // Asks in the battle node; while its dialog slot is taken the question waits and is asked as
    // soon as the slot frees, so that every question gets its answer.
    using BattleQuestion = std::function<bool()>;
    void askInBattleNode(BattleQuestion question);
    void askWaitingQuestions();

    // ---- the tower-rush rank-award notices
    void onRankAward(uint32_t sub, const stIkkitousenAward& award);
    void showMainBtn(int tag);
    void onClickMainBtn(int tag);

    // ---- state
    std::optional<uint32_t> m_dwThroughType;
    std::optional<uint32_t> m_curLayer;
    std::optional<uint32_t> m_curIndex;
    std::vector<stGroupInfo> m_stLayerInfo;
    std::optional<uint32_t> m_curThroughIndex;
    std::optional<int> m_curPageIndex;
    std::optional<double> m_barWidth;
    bool m_bChangeDir = false;
    std::vector<stChangMapDoor> m_changeMapDoor;
    std::optional<stIkkitousenAward> tmpInfo1, tmpInfo2;
    bool g_Through_bisOpen = false;  // window 6030 asked for and not closed
    bool g_Through_bBuyTimes = false;  // an entry purchase awaits the challenge hub's reply

    std::vector<styiqirankdataInfo> m_yiqidqrank;
    uint32_t m_my_rank = 0;
    bool yiqi_jif_mark = false;

    Screen m_screen{kThroughWndTag, Screen::Guard::Own};
    std::deque<BattleQuestion> m_waiting;
    Timer m_waitTimer;
};

// The stage tip's module; its entry is Through2_showThroughTip. The tip stands in the
// confirmation slot of the UI root, which it shares with the confirmation windows.
class Through2 : public Module {
public:
    void load() override {}
    static std::shared_ptr<ZUWindow> initControl();
    std::shared_ptr<ZUWindow> buildTip(const std::string& text);

    Overlay m_tip{kConfirmSlotTag};
};

// The content of a kind page of window 6030 (layout only).
class Through1 : public Module {
public:
    void load() override {}
    static NodePtr initControl();
};
