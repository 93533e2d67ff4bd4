// The warlords' contest (module `WarlordsFighter`): the one handler of _MSG_USERPVPWAR, its
// records and lists, the requests, window 6066, its battle reports, the fill of the award list
// 6067 and the warlords' copy of the rank window 4403 and player popup 4404.
//
// Window 6066: 1 background, 2 (2-3 title), 4 all-server tab, 5 personal tab, 8 report panel
// (8-20 personal, 8-22 all-server reports), 9 own status (9-6 award, 9-7 join, 9-21 status
// lines, 9-26 and 9-28 streak captions, 9-23 and 9-24 streak digits, 9-33 substitute label),
// 10 leading players (10-13 chat, 10-14 to 10-16 portraits, 10-17 to 10-19 their texts, 10-25,
// 10-27, 10-29 place digits), 11 rank, 12 explanation, 30 substitute switch (30-31 switch,
// 30-32 caption).
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/contest/contest_rank.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kWarlordsWndTag = 6066;
inline constexpr int kAwardListWndTag = 6067;

struct stPvpWarPlayerInfo {
    std::string szName;
    uint32_t nCurIntegral = 0, nMaxContinueWin = 0;
    uint8_t ucProfession = 0;
    uint32_t idPlayer = 0;
    static stPvpWarPlayerInfo initWithStream(ZUDataTransStream& s);
};
struct stPvpWarInfo {
    uint8_t ucStatus = 0;
    uint32_t dwMaxLift = 0, nIntegral = 0, nRank = 0, nContinueWin = 0, nMaxContinueWin = 0;
    uint8_t ucUseAiState = 0, ucActiveStatus = 0;
    std::vector<stPvpWarPlayerInfo> stPvpWarPlayerInfoEx;
    // Empty when the record is cut.
    static std::optional<stPvpWarInfo> initWithStream(ZUDataTransStream& s);
};
struct stPvpWarRankInfo {
    uint32_t nRank = 0;
    std::string szName;
    uint32_t nIntegral = 0, nMaxContinueWin = 0, idRole = 0;
    static stPvpWarRankInfo initWithStream(ZUDataTransStream& s);
};
struct stAwardInfo {
    uint32_t dwAwardType = 0, nNum = 0;
    static stAwardInfo initWithStream(ZUDataTransStream& s);
};
struct stPvpWarAwardInfo {
    uint8_t ucAwardFlag = 0;
    uint32_t nMinRank = 0, nMaxRank = 0;
    std::vector<stAwardInfo> stAwardInfoEx;
    static stPvpWarAwardInfo initWithStream(ZUDataTransStream& s);
};
struct stPvpBattleInfo {
    uint32_t idPlayer = 0;
    std::string szPlayerName;
    uint32_t idTarget = 0;
    std::string szTargetName;
    uint32_t idBattle = 0;
    uint8_t ucAtkWinFlag = 0;
    uint32_t nWinContinueWin = 0, nFailContinueWin = 0, nAddWinIntegral = 0, nAddFailIntegral = 0;
    static stPvpBattleInfo initWithStream(ZUDataTransStream& s);
};

// The streak line of a player (name, streak): "" without a name or below a streak of 2.
std::string getPvpStr(const std::string& name, uint32_t killTime);
// The count text of an award slot in the warlords' rows: above 10000 the whole ten-thousands and
// the unit text.
std::string warlordsCountText(uint32_t count);

class WarlordsFighter : public Module {
public:
    // Sub-actions of _MSG_USERPVPWAR (12 is not defined).
    static constexpr uint32_t PLAYER_PVPWAR_INFO = 1, PLAYER_PVPWAR_RANK_BEGIN = 2, PLAYER_PVPWAR_RANK_END = 3,
                              PLAYER_PVPWAR_AWARD_BEGIN = 4, PLAYER_PVPWAR_AWARD_END = 5, PLAYER_PVPWAR_USR_RESULT = 6,
                              PLAYER_PVPWAR_ALL_RESULT = 7, PLAYER_PVPWAR_ALL_RESULT_ADD = 8,
                              PLAYER_PVPWAR_START_PAIR = 9, PLAYER_PVPWAR_GET_AWARD = 10,
                              PLAYER_PVPWAR_START_CLOSE = 11, PLAYER_PVPWAR_CLOSE_VIEW = 13, PLAYER_PVPWAR_USEAI = 14,
                              PLAYER_PVPWAR_INFO_UPDATE = 15;
    // Report parts above this many entries are dropped unread; nine entries are shown.
    static constexpr uint32_t kReportCap = 10;
    static constexpr size_t kReportRowsShown = 9;

    void load() override;
    void recvWarlordsFighterInfo();

    // ---- window 6066
    std::shared_ptr<ZUWindow> initControl();
    void showWarlordsFighterWnd(const stPvpWarInfo& info);
    void setWarlordsFighterData(const stPvpWarInfo& info);
    void refreshFighterData(bool bShow);
    void updataWarAiBtn();
    void wndClose();
    void onClickedType(int tag);
    void onPlayerBtnClick(int tag);
    void onWarAiBtnClick();
    void showReportTab(bool all);

    // ---- reports and awards
    void set_Pvpwar_Usr_Result(ZUDataTransStream& s);
    void set_Pvpwar_All_Result(ZUDataTransStream& s, bool add);
    void drawAllReports();
    void showPvpWarAward();
    std::shared_ptr<ZUWindow> initAwardList();
    void setPvpWarAward(ZUWindow& win, bool touch);
    void showAwardTip(int tag);

    std::optional<stPvpWarInfo> m_stPvpWarInfo;
    std::vector<stPvpWarAwardInfo> m_stPvpWarAwardInfo;
    std::vector<stPvpBattleInfo> m_stPvpBattleInfoAll;
    std::vector<uint32_t> m_idPlayTable;
    std::optional<int> m_curPvpResult;  // 0 personal, 1 all-server
    // Set by the pairing reply (9), cleared by 11, 1 and the close: the join button's form.
    bool m_bPairing = false;
    // The rows (m_stPvpWarRankInfo), the selected row and the popup's player and blocked names.
    ContestRankList m_rank{ContestRankList::Kind::Warlords};

    Screen m_screen{kWarlordsWndTag};
    Screen m_awards{kAwardListWndTag};
    // The ranking and the award list the window's buttons ask for: they open over the window only.
    AnswerInFlight m_rankAsked, m_awardAsked;
};

void WarlordsFighter_sendPvpWar_Rank();
void WarlordsFighter_sendPvpWar_Award();
void WarlordsFighter_sendPvpWar_Join();
void WarlordsFighter_sendPvpWar_Get_Award();
void WarlordsFighter_sendPvpWar_CanclePvp();
void WarlordsFighter_sendPvpWar_closeWnd();
void WarlordsFighter_refreshFighterData(bool bShow);

// ---- the award list window 6067 and its row (modules WarlordsFighter1 and WarlordsFighter2)
namespace WarlordsFighter1 {
std::shared_ptr<ZUWindow> initControl();
}
namespace WarlordsFighter2 {
std::shared_ptr<ZUDragNode> initControl();
}
