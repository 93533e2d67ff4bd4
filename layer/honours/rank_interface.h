// The rankings (module `RankInterface`): the rankings window 4402 (seven cards on two pages, each
// with the first three names of its ranking), the single-ranking window 4403 (one ranking, its
// columns by kind, the player's own rank), the player popup 4404, the army-group menu, and the
// _MSG_RANK reply handler, which also hands the event, tower-rush, mount and cross-server
// rankings to the features that show them.
//
// _MSG_RANK (8-bit sub-action), as this module reads and writes it:
//   1  ACT_QUERY_RANK    request: u8 kind [u8 fixed byte]; reply: a player-ranking part
//                        u32 own rank, u8 kind, u32 count, u32 rows here, rows stRankData
//   4  ACT_OPEN_RANK     request: nothing; reply: the front page u32 n, n x (u32 kind, u32 m, m names)
//   5  ACT_QUERY_RANK_END                    reply: ends a player ranking
//   6  ACT_QUERY_RANK_EUD       request: u8 100; 7/8 replies: u32 own rank, u8 n, n stEudRankData
//   9  ACT_QUERY_RANK_ARMYGROUP request: u8 200; 10/11 replies: u32 own rank, u8 n, n stArmyGroupRankData
//   12-15, 18, 20  event rankings (the event hub reads them)
//   16/17 tower-rush parts: u8 own rank, u8 n, n rows (the stage challenges show them)
//   19    a mount ranking: u8 own rank, u8 n, n rows (the event hub shows it)
//   21/22 cross-server power-ranking parts (the contests read them)
// Replies 1 and 4 have a second reader, the weekly list (ranking_list.h), in another layout: each
// module reads them only when it sent the last request of that sub-action (rank_protocol.h).
//
// Tag paths:
//   4402-1                 the page box; 4402-1-<page 1|2>-<card>: a card (its tags below)
//   4402-501, 4402-502     previous and next page; 4402-500-1 the page label ("1/2")
//   4403-10002-10012       the rows (each tagged 10021): 10023 background, 10024-10027 columns,
//                          10030 trend; 4403-10002-10007..10011 the headers
//   4403-10090 / 10091     the own-rank line (ranked / not ranked); 4403-10003 the kind's title
//   4404-10101..10108      the popup's buttons; 4404-10109 the name
// 4403 is also the contest's rank window and 4404 the tower-rush ranking's popup: any window of
// the tag keeps the rankings' own from opening, and the rankings read and close only their own.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/event/event.h"
#include "layer/stage/stage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr uint32_t ACT_QUERY_RANK = 1;
inline constexpr uint32_t ACT_OPEN_RANK = 4;
inline constexpr uint32_t ACT_QUERY_RANK_END = 5;
inline constexpr uint32_t ACT_QUERY_RANK_EUD = 6;
inline constexpr uint32_t ACT_SEND_RANK_EUD_BEGIN = 7;
inline constexpr uint32_t ACT_SEND_RANK_EUD_END = 8;
inline constexpr uint32_t ACT_QUERY_RANK_ARMYGROUP = 9;
inline constexpr uint32_t ACT_SEND_RANK_ARMYGROUP_BEGIN = 10;
inline constexpr uint32_t ACT_SEND_RANK_ARMYGROUP_END = 11;
inline constexpr uint32_t ACT_SEND_RANK_WING = 12;
inline constexpr uint32_t ACT_OPEN_IKKIOUTSEN_RANK = 16;
inline constexpr uint32_t ACT_OPEN_IKKIOUTSEN_RANK_END = 17;
inline constexpr uint32_t ACT_SEND_HORSE_RANK_END = 19;
inline constexpr uint32_t ACT_OPEN_ARMY_GROUP = 20;

// Rank kinds.
inline constexpr uint32_t PLAYER_WAR_RANK = 1;
inline constexpr uint32_t PLAYER_ARENA_RANK = 2;
inline constexpr uint32_t PLAYER_HONOUR_RANK = 7;
inline constexpr uint32_t PLAYER_LEVEL_RANK = 8;
inline constexpr uint32_t PLAYER_TOTAL_MONEY = 9;
inline constexpr uint32_t PLAYER_IKKITOUSEN_RANK = 10;
inline constexpr uint32_t PLAYER_IKKITOUSEN_LEV = 11;
inline constexpr uint32_t PLAYER_HORSE_RANK = 48;
inline constexpr uint32_t EUDEMON_RANK_STRENGTH = 100;
inline constexpr uint32_t ARMYGROUP_RANK_STRENGTH = 200;

namespace rank {
inline constexpr int kFrontTag = 4402;
inline constexpr int kListTag = 4403;
inline constexpr int kPopupTag = 4404;
inline constexpr int kPageBoxTag = 1;
inline constexpr int kPrevTag = 501;
inline constexpr int kNextTag = 502;
inline constexpr int kPageLabelImageTag = 500;
inline constexpr int kPageLabelTag = 1;
inline constexpr int kCardSlots = 7;
// Card children.
inline constexpr int kCardBackTag = 2;
inline constexpr int kCardTitleTag = 3;
inline constexpr int kCardFirstNameTag = 7;
inline constexpr int kCardButtonTag = 10;
// Window 4403.
inline constexpr int kFrameTag = 10002;
inline constexpr int kKindTitleTag = 10003;
inline constexpr int kFirstHeaderTag = 10007;
inline constexpr int kRankedLineTag = 10090;
inline constexpr int kUnrankedLineTag = 10091;
inline constexpr int kRowsTag = 10012;
inline constexpr int kRowTag = 10021;
inline constexpr int kDividerTag = 10022;
inline constexpr int kRowBackTag = 10023;
inline constexpr int kFirstColumnTag = 10024;
inline constexpr int kTrendTag = 10030;
// The popup.
inline constexpr int kPopupFrameTag = 2;
inline constexpr int kViewTag = 10101;
inline constexpr int kShieldTag = 10108;
inline constexpr int kNameTag = 10109;
// Below window 4402 and below the popup.
inline constexpr TagPath kPageBox{"1"};
inline constexpr TagPath kPageLabel{"500-1"};
inline constexpr TagPath kShieldButton{"10108"};
}  // namespace rank

// One row of a player ranking.
struct stRankData {
    uint32_t index = 0;
    uint32_t idUser = 0;
    uint32_t dwData = 0;
    uint32_t ucLevel = 0;
    std::string szUserName = " ";
    uint32_t idPhoto = 0;
    uint32_t ucType = 0;
    static stRankData initWithStream(ZUDataTransStream& s);
};

// A part of a player ranking.
struct RankContent {
    uint32_t userrank = 0;
    uint32_t Type = 0;
    uint32_t count = 0;
    uint32_t currentsend = 0;
    std::vector<stRankData> stRankdata;
};

// The summary of one category of the front page: its kind and its names (the first three start
// as single blanks).
struct SubRankInfo {
    uint32_t nType = 0;
    uint32_t count = 0;
    std::vector<std::string> szname = {" ", " ", " "};
};

struct OpenRankInfo {
    uint32_t count = 0;
    std::vector<SubRankInfo> Rank_Info;
};

struct stEudRankData {
    uint32_t ucIndex = 0;
    std::string szEudName = " ";
    std::string szUserName = " ";
    uint32_t dwData = 0;
    uint32_t ucType = 0;
    uint32_t idEudemon = 0;
    uint32_t idKeepPlayer = 0;
    static stEudRankData initWithStream(ZUDataTransStream& s);
};

struct stArmyGroupRankData {
    uint32_t ucIndex = 0;
    std::string szArmyGroupName = " ";
    std::string szLeaderName = " ";
    uint32_t ucArmyGrouplev = 0;
    uint32_t ucType = 0;
    uint32_t idTribe = 0;
    static stArmyGroupRankData initWithStream(ZUDataTransStream& s);
};

// A tower-rush row (MSG_yiqidqrankInfo) and a mount row (MSG_oneHorseRankInfo) share the player
// row's layout and field names.
template <class Row>
Row readRankRow(ZUDataTransStream& s);

// The front page as read; nothing when its leading count is cut.
std::optional<OpenRankInfo> readOpenRankInfo(ZUDataTransStream& s);
// A player-ranking part as read; nothing when its head is cut.
std::optional<RankContent> readRankContent(ZUDataTransStream& s);

class RankInterfaceModule : public Module {
public:
    static RankInterfaceModule* get();
    void load() override;

    // ---- requests
    void sendPlayerRanking(uint32_t kind, std::optional<uint32_t> fixedByte);
    void sendPowData(std::optional<int> mark);
    void sendGroupData();
    void sendEudemonData();
    void setHonView(std::optional<int> view) { HonView = view; }

    // ---- the windows
    void Window();
    void stWindow();
    void setRankInterWindow();
    void setinitstWindow();
    void onCard(int slot);
    void onPageButton(int tag);
    void showPageLabel();
    // The row list's item handlers (list, row tag, row index).
    void start(int listTag, int item, int index);
    void stop(int listTag, int item, int index);
    void wndCloss();
    void wndstCloss();
    // The controller events of windows 4402 and 4403: their content is built when the push ends.
    void onRankWindowEvent(int tag, int event);

    // ---- the popup and the army-group menu
    void dailWindow(uint32_t id, const std::string& name);
    std::shared_ptr<ZUWindow> playerPopup(const std::string& name);
    void OnSelectButton(int tag);
    void onArmyGroupMenu(int entry);
    void wndDailCloss();

    // ---- replies
    void recvData();

    // The front page and its card slots.
    OpenRankInfo RankInfo;
    std::vector<std::optional<SubRankInfo>> RankInfoScreen = std::vector<std::optional<SubRankInfo>>(rank::kCardSlots);
    // The ranking being assembled or shown.
    RankContent RankIntface;
    std::vector<stEudRankData> RankIntforGeneral;
    std::vector<stArmyGroupRankData> RankIntforArmy;
    std::optional<int> times;
    std::optional<int> HonView;
    std::optional<uint32_t> RoleId;
    std::optional<std::string> RoleName;
    std::string selectedRowImage;
    // The popup's shield list (kept for the whole run).
    std::vector<std::string> m_bShield;
    // Tower-rush and mount rankings.
    std::vector<MSG_yiqidqrankInfo> m_yiqidqrank;
    uint32_t m_my_rank = 0;
    bool yiqi_chuangg_mark = false;
    std::optional<std::vector<MSG_oneHorseRankInfo>> m_all_horse_rank;
    std::optional<uint32_t> m_my_horse_rank;

private:
    void screenData();
    NodePtr newCard(int slot);
    void addRows(ZUListBox& list);
    // The number of rows window 4403 shows and the texts of row k (from 0) in the column set.
    size_t rowCount() const;
    std::vector<std::string> rowTexts(size_t k) const;
    void rowTexts(size_t k, std::array<std::string, 4>& out) const;
    uint32_t rowTrend(size_t k) const;
    std::shared_ptr<ZUListBox> rowList() const;
    std::weak_ptr<ZUListBox> m_list;
    Screen m_frontScreen{rank::kFrontTag};
    Screen m_listScreen{rank::kListTag};
    Screen m_popupScreen{rank::kPopupTag};
};
