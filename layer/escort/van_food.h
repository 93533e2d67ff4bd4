// The provisions escort (module `VanFood`): a player sends a convoy of one of five grades across
// a shared map; others rob moving convoys (twice each at most) and robbed players rob back.
// Every outcome is the server's; the module keeps what it last received and sends the choices.
//
// _MSG_ESCORTTYPE (1626), 16-bit sub-action first, requests and replies alike:
//   1 request nothing; reply u8 refresh kind, u16 selected grade, u8 n, n stEscortEnvoyInfo
//   2 reply u8 refresh kind, u16 selected grade
//   3 request nothing; reply u32 escorts left, u32 robs left, u32 rob cool-down, u8 n,
//     n struEnemyUserInfo
//   4, 5 request (4) nothing; reply u8 n, n EscortUserInfo (5 is the last part)
//   6 reply u8 n, n EscortUserInfo; 7 reply u32 player id; 8 reply u32 player id, u32 robs left
//   9 reply nothing read (the event is over); 18 reply nothing read (the hero was robbed)
//   10, 11, 12, 17 request nothing; 13, 16 request u8 0; 14, 15 request u32 player id
//
// Windows (tag paths from the scene's UI root; <id> is a player id):
//   9110 main window: 101-104 top buttons, 11 and 12 the counts, 51 the enemy row (51-<id> photo,
//     -1 rob-back count-down, -11 state label, -3300 badge), 1 the convoy map (1-<id> convoy with
//     button 1-<id>-<id> and hidden count-down 1-<id>-1; 1-8888 and 1-8889 the own markers),
//     21-26 the bottom bar, 121 the start button, 1000 the description frame
//   9111 grade window: 1-k grade cell, 1-k-k grade button, 1-205 best grade, 3-11/12/13 time and
//     rewards, 3-51 item icon, 3-52 item name, 4-102 refresh (4-102-1/2 price badge, 4-102-1000
//     guide pointer), 4-103 start, 71 gold
//   9112 rob window: 1 information rows, 101 rob, 102 information
//   9113 rob list: 1 paged box, 1-p page, 1-p-i cell with rob button i
//   9114 press blocker; 9115 robbed notice button (on the UI node); 9116 information window
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CountDownNode;
class ZUWindow;

inline constexpr uint32_t ESCORT_ESCORT_INFO = 1;
inline constexpr uint32_t ESCORT_ESCORT_USERCUR_INFO = 2;
inline constexpr uint32_t ESCORT_ESCORT_OPENINFO = 3;
inline constexpr uint32_t ESCORT_ESCORT_INFO_ALL = 4;
inline constexpr uint32_t ESCORT_ESCORT_INFO_ALL_END = 5;
inline constexpr uint32_t ESCORT_ESCORT_INFO_ADD = 6;
inline constexpr uint32_t ESCORT_ESCORT_INFO_DEL = 7;
inline constexpr uint32_t ESCORT_ESCORT_INFO_UPDATE = 8;
inline constexpr uint32_t ESCORT_ESCORT_INFO_CLEAR = 9;
inline constexpr uint32_t ESCORT_ESCORT_INFO_REFRESH = 10;
inline constexpr uint32_t ESCORT_ESCORT_REFRESH_MAX = 11;
inline constexpr uint32_t ESCORT_ESCORT_START = 12;
inline constexpr uint32_t ESCORT_ESCORT_SPEED_UP = 13;
inline constexpr uint32_t ESCORT_ESCORT_LOOT = 14;
inline constexpr uint32_t ESCORT_ESCORT_RETACK = 15;
inline constexpr uint32_t ESCORT_ESCORT_LOOT_SPEED_UP = 16;
inline constexpr uint32_t ESCORT_ESCORT_CLOSE = 17;
inline constexpr uint32_t ESCORT_ESCORT_LOOTED_MESG = 18;

inline constexpr int kVanFoodWndTag = 9110;
inline constexpr int kEscortGradeWndTag = 9111;
inline constexpr int kRobFoodWndTag = 9112;
inline constexpr int kRobListWndTag = 9113;
inline constexpr int kUnClickLayerTag = 9114;
inline constexpr int kMailTipTag = 9115;
inline constexpr int kEnemyInfoWndTag = 9116;
// Below 9110: the convoy map and the enemy row, each holding nodes tagged by player id.
inline constexpr TagPath kConvoyMap{1};
// The hero's own convoy's pedestal and arrow on the convoy map.
inline constexpr int kPedestalTag = 8888, kArrowTag = 8889;
inline constexpr TagPath kEnemyRow{51};

inline constexpr int kEscortGuideType = 20;  // the escort guide's type for GuidePoint_LuaAddCount
inline constexpr int kMaxRobbed = 2;          // robs a convoy can suffer

// A player who robbed the hero's convoy (reply 3).
struct struEnemyUserInfo {
    uint32_t idPlayer = 0;
    std::string szName;
    int32_t nPlayerLev = 0;
    std::string szTribe;
    int32_t nEnemyMoney = 0, nEnemyReputation = 0;
    int32_t nEnemyTime = 0;  // seconds left to rob back
    uint32_t ucClan = 0;     // profession 1-5
    static struEnemyUserInfo initStream(ZUDataTransStream& s);
};

// A travelling convoy (replies 4, 5 and 6).
struct EscortUserInfo {
    uint32_t idPlayer = 0;
    std::string szName;
    int32_t nUserLev = 0;
    uint32_t usEscortType = 0;  // grade 1-5
    int32_t nSupLootTimes = 0;  // times robbed, 0-2
    int32_t nSupTime = 0;       // seconds still travelling
    int32_t nEnemyMoney = 0, nEnemyReputation = 0;
    static EscortUserInfo initStream(ZUDataTransStream& s);
};

// One offered grade (reply 1), grade k at position k.
struct stEscortEnvoyInfo {
    uint32_t usEscortType = 0;
    int32_t nNeedTimes = 0;
    int32_t nAwardReputation = 0;
    int32_t nMoneyBase = 0;
    int32_t nCoefficient = 0;  // thousandths a level
    uint32_t idAwardItemtype = 0;
    static stEscortEnvoyInfo initStream(ZUDataTransStream& s);
};

// The grade table: name key, colour mark, convoy image, plain image, own-marker offset and
// default reward item (0: none).
struct EscortGrade {
    const char* nameKey;
    const char* colour;
    const char* convoyImage;
    const char* plainImage;
    int markerOffset;
    uint32_t defaultItem;
};
inline constexpr std::array<EscortGrade, 5> kEscortGrades{{
    {"str20118", "*0", "escort/new00838.pn", "escort/new00848.pn", -10, 0},
    {"str20119", "*3", "escort/new00837.pn", "escort/new00847.pn", -15, 0},
    {"str20120", "*8", "escort/new00836.pn", "escort/new00846.pn", -8, 3461000306u},
    {"str20121", "*7", "escort/new00835.pn", "escort/new00845.pn", -15, 3461000307u},
    {"str20122", "*6", "escort/new00840.pn", "escort/new00849.pn", -5, 3461000308u},
}};
// The grade's row, or null outside 1 to 5.
const EscortGrade* escortGrade(int64_t grade);

// War merit of a grade for a hero level: base + level x floor(coefficient / 1000).
int64_t escortMeritReward(const stEscortEnvoyInfo& grade, int heroLevel);
// What a rob takes: a tenth, floored.
inline int64_t robShare(int64_t x) { return x / 10; }
// What the owner still carries after `robbed` robs.
inline int64_t stillCarried(int64_t x, int64_t robbed) { return x - x / 10 * robbed; }

class VanFood : public Module {
public:
    void load() override;

    // ---- wire (van_food.cpp)
    void ReadData();
    void RecvEnvoyInfo(ZUDataTransStream& dt);
    void RecvCurrentGrade(ZUDataTransStream& dt);
    void RecvEnemyUserInfo(ZUDataTransStream& dt);
    void RecvPlayerInfo(ZUDataTransStream& dt, uint32_t action);
    void RecvUpdateData(ZUDataTransStream& dt, uint32_t action);
    void ClearData();
    void SendOpenWnd();
    void SendOpenMainWnd();
    void SendInitData();
    void SendRefresh();
    void SendRefreshMax();
    void SendStartEscort();
    void SendUpSpeed(uint32_t type);
    void SendRobFood(uint32_t idPlayer);
    void SendRobBack(std::optional<uint32_t> id);
    void SendLootUpSpeed(uint32_t type);
    void SendCloseWnd();
    std::optional<int64_t> GetEnemyIdWithPos(int pos) const;
    bool GetIsEnemy(uint32_t idPlayer) const;
    std::vector<EscortUserInfo> GetRandomEnemyList() const;

    // ---- main window (escort_main_window.cpp)
    void OpenMainWnd();
    std::shared_ptr<ZUWindow> CreateWnd();
    void UpdateWindow();
    void UpdateBottomTime();
    void UpdateEscortAction();
    void AddItemAction(const EscortUserInfo& rec);
    void AddToTable(uint32_t id, double x, double y, int z);
    void AddTimeExtra();
    // The move end of the convoy of player `id`: its node leaves the map right after.
    void ActionMoveEnd(uint32_t id);
    void robTimeEnd();
    void EscortTimeEnd();
    void onMainEscortClick(int id);
    void onBtnClick(int tag);
    NodePtr CreateTipWnd();
    void OpenUnClickLayer();
    std::shared_ptr<ZUWindow> CreateUnClickLayer();
    void CloseUnClickLayer();
    void OpenEscortWndEnable();
    void onCloseWnd();
    // ---- enemy row, information window, robbed notice (escort_enemies.cpp)
    NodePtr CreatePhotoBtn(size_t index);
    void onBtnEnemy(int id);
    void EnemyTimeEnd();
    void OpenEnemyInfoWnd(const struEnemyUserInfo* enemy, const EscortUserInfo* own);
    std::shared_ptr<ZUWindow> CreateEnemyInfoWnd(const struEnemyUserInfo* enemy, const EscortUserInfo* own);
    void EnemyBtnClick(int id);
    void OpenMailTip();
    void onMailTipClick(int tag);
    void onOpenWnd(int tag);

    // ---- grade window (escort_grade_window.cpp)
    void OpenEscortInfoWnd();
    std::shared_ptr<ZUWindow> CreateEscortWnd();
    void GradeUpdateWindow();
    void SetButtonType(std::optional<int> type = std::nullopt);
    void ShowFoodEffect(int index, int curSel);
    void SetBottomContent(int index);
    void GradeOnBtnClick(int tag);
    void onBtnFood(int tag);
    std::shared_ptr<ZUWindow> CreateGradeTip(int tag);
    void onItemTip(int tag);
    void SelectFoodType();
    void returnRefreshEscort(int tag);
    void GradeOnCloseWnd();

    // ---- rob window and rob list (rob_windows.cpp)
    void RobOpenMainWnd(const EscortUserInfo* convoy, const struEnemyUserInfo* enemy, bool bReback, bool bEnemy);
    std::shared_ptr<ZUWindow> CreateRobWnd();
    void RobUpdateWindow();
    void RobOnBtnClick(int tag);
    void RobOnBtnSpeedUp(int tag);
    void RobOnCloseWnd();
    void RobListOpenMainWnd();
    std::shared_ptr<ZUWindow> CreateRobListWnd();
    void RobListUpdateWindow();
    void RobListOnBtnClick(int tag);
    void RobListOnCloseWnd();

    // ---- state shared by the windows
    std::vector<struEnemyUserInfo> m_stEnemyList;
    // The convoys as their records come and go, so that a reply costs its own convoys; the convoy
    // map's walks draw the records that came since and those whose node left the map.
    PartedList<EscortUserInfo, &EscortUserInfo::idPlayer> m_stPlayerList;
    std::vector<stEscortEnvoyInfo> m_stEscortList;
    struct LanePos {
        double x = 0, y = 0;
        int z = 0;
    };
    std::map<uint32_t, LanePos> m_ptPlayerPos;
    std::optional<int64_t> m_nSupEscortTimes, m_nSupLootTimes, m_nLootCD;
    bool m_bRobTimeUpdate = false;
    bool m_bFirstOpenMainWnd = false;
    bool m_bOpenWithMail = false;
    bool m_bStreamEnd = false;
    bool m_bHideFood = false;
    bool m_bRobTime = false, m_bVanTime = false;
    std::optional<uint32_t> m_ucRefreshType;
    std::optional<int> m_nSelFoodIndex, m_nCurFoodIndex;
    // grade window's spin
    std::optional<int> m_nCurTurn;
    std::optional<double> m_fSpeed;
    Timer m_spinTimer;  // owned by the grade window
    std::optional<int> m_nReturnType;
    // rob window: the record it shows (a convoy, or an enemy in rob-back mode)
    std::optional<EscortUserInfo> m_stPlayerSel;
    std::optional<struEnemyUserInfo> m_stEnemySel;
    bool m_bRobBack = false, m_bEnemySel = false;
    std::optional<std::vector<EscortUserInfo>> m_stRanRobList;

    Screen m_main{kVanFoodWndTag};
    Screen m_grade{kEscortGradeWndTag};
    AnswerInFlight m_gradesAsked;  // the grade list the main window asks for
    Screen m_rob{kRobFoodWndTag};
    Screen m_robList{kRobListWndTag};
    Screen m_blocker{kUnClickLayerTag};
    Screen m_info{kEnemyInfoWndTag};
    // The pop-up of a grade cell's rewards: untagged, one over another at each press.
    Screen m_gradeTip{0, Screen::Guard::None};
    // The robbed notice on the UI root: each notice adds one, whatever stands.
    Overlay m_mailTip{kMailTipTag, Screen::Guard::None};

private:
    // The player ids whose records the next remaining-time refresh must read, those drawn or
    // looked at since and those whose node left (every other record's node stands with its
    // count-down running, which the refresh would leave standing: its time is read when its node
    // leaves).
    std::vector<uint32_t> m_timesOwed;
    void forgetConvoys();
    // The remaining-time refresh of the records of one player: they take the time of the
    // count-down below the map's node of that id, and go when it is gone or reads 0.
    void refreshConvoyTimes(ZUNode& map, uint32_t id);
    // The map's node of tag `tag` has left it: the records of that id are read again.
    void convoyNodeLeft(uint32_t tag);
    bool robMayAct() const;
    void startSpinTimer();
    void stopSpinTimer();
    void endSpin(bool prompt);
    uint32_t heroId() const;
};

VanFood* vanFood();
// A full-screen escort window: the escort background and the title image at the top left.
std::shared_ptr<ZUWindow> newEscortWindow(int tag);
bool VanFood_GetIsEnemy(uint32_t idPlayer);
std::vector<EscortUserInfo> VanFood_GetRandomEnemyList();
