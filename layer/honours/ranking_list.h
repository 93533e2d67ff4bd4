// The weekly ranking list (module `RankingList`): window 7000 lists the rankings the server offers
// (one entry each: a picture, two lines of marked-up text and a button), window 7001 shows one page
// of one ranking (rank, name, level, value and trend a row) with the ranking's award text; each
// page reply opens a window 7001 of its own, pushed bottom to top, and scrolling to the end of its
// list asks the next page. Both windows come from their layouts.
//
// _MSG_RANK, as this module reads and writes it (the rankings module reads 1 and 4 in its own
// layout; each reads them only when it asked last, rank_protocol.h):
//   1  request: u8 kind 1-6, u8 page (from 0); reply, a page (MSG_Info4): u8 kind, u16 own rank,
//      u8 n, n rows (u8 rank, u32 id, u32 value, u16 level, str name, u32 photo, u8 trend),
//      u16 award type, u8 1 when no further page follows
//   4  request: nothing; reply (MSG_Info5): u8 n, n x (u8 kind, str name, str text)
//
// Neither window keeps a second from opening: each opening of the list, and each page reply,
// stacks a window of its own.
//
// Tag paths: 7000-101-1 the entries (each node 102 of package 7000: 6 and 2 images, 5 the button);
// 7001-101-1 the rows (node 102 of package 7001: labels 3 rank, 4 name, 5 level, 6 value, image
// 2 trend; tagged with the player's id), 7001-101-2 the title, 7001-101-8 the value header,
// 7001-101-11 the award text.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Kinds of the weekly list.
inline constexpr uint32_t PLAYER_COMBATFORCES_RANK = 1;
inline constexpr uint32_t PLAYER_FLOWER_RANK = 3;
inline constexpr uint32_t PLAYER_REPUTATION_RANK = 4;
inline constexpr uint32_t PLAYER_GODEXP_RANK = 5;
inline constexpr uint32_t PLAYER_MONEY_RANK = 6;

namespace weekly {
inline constexpr int kListWindowTag = 7000;
inline constexpr int kPageWindowTag = 7001;
inline constexpr int kFramedTag = 101;
inline constexpr int kPackageNode = 102;
// Below either window.
inline constexpr TagPath kList{"101-1"};
inline constexpr TagPath kTitle{"101-2"};
inline constexpr TagPath kValueHeader{"101-8"};
inline constexpr TagPath kAward{"101-11"};
}  // namespace weekly

namespace weeklyrank {
struct stRankData {
    uint32_t ucIndex = 0;
    uint32_t idUser = 0;
    uint32_t dwData = 0;
    uint32_t ucLevel = 0;
    std::string szUserName;
    uint32_t idPhoto = 0;
    uint32_t ucType = 0;
    static stRankData initWithStream(ZUDataTransStream& s);
};
}  // namespace weeklyrank

struct MSG_Info4 {
    uint32_t nRankType = 0;
    uint32_t ucRank = 0;
    uint32_t ucAccount = 0;
    std::vector<weeklyrank::stRankData> stRankInfo;
    uint32_t AwardType = 0;
    uint32_t nType = 0;
};

struct RankData {
    uint32_t nRankType = 0;
    std::string szRankName;
    std::string szRankInfo;
    static RankData initWithStream(ZUDataTransStream& s);
};

struct MSG_Info5 {
    uint32_t ucAccount = 0;
    std::vector<RankData> stRankInfo;
};

// A page and the front page as read; nothing when the head is cut.
std::optional<MSG_Info4> readWeeklyPage(ZUDataTransStream& s);
std::optional<MSG_Info5> readWeeklyFront(ZUDataTransStream& s);
// The value column of a row, the award text's key.
std::string weeklyValueText(uint32_t kind, uint32_t value);
std::string weeklyAwardKey(uint32_t awardType);

class RankingList : public Module {
public:
    static RankingList* get();
    void load() override;

    void showRankingListWnd();
    void creatRankingList(const MSG_Info5& info);
    void onBtnRankType(int itemTag);
    void setrevRankData(MSG_Info4 page);
    void updata();
    void joinInTeam(const std::weak_ptr<ZUListBox>& list, int index);
    void unSelset(const std::weak_ptr<ZUListBox>& list, int index);
    void rankingListWndClose();
    void recvRankInfo();

    std::vector<MSG_Info4> revRankData;  // the page shown last (one at most)
    int nPage = 0;
    Screen m_listScreen{weekly::kListWindowTag, Screen::Guard::Own};  // the newest list window
    Screen m_pageScreen{weekly::kPageWindowTag, Screen::Guard::Own};  // the newest page window

private:
    std::shared_ptr<ZUWindow> creatsearchWnd();
    void searchRankingList(const MSG_Info4& page);
};
