// The arena (module `ArenaController`): the one receiver of _MSG_ARENA (recvArenaInfo), which
// stores or routes every reply of the family by its sub-action, and the arena window 1012.
//
// Window 1012 (layout 1012): 1 background, 2 NPC picture, 3 rank area (3-1 streak, 3-4 rank,
// 3-5 prestige, 3-6 hero ranking, 3-21 the opponent cards, 3-302 its background), 7 counters
// (7-9 clear the cool-down, 7-10 attempts left, 7-11 buy attempts, 7-15-1 the cool-down
// count-down), 20 the rank's award text (window child 999 its count-down), 30 the last fights.
// Package 1012: node 101 an opponent card (2 information button, 3 name, 4 level, 5 rank; the
// figure and an invisible challenge button over it are added), node 102 a fight row (3 background,
// 2 the label whose place the row's text takes).
#pragma once

#include "host/net/stream.h"
#include "layer/drill/drill.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Reply 12: the player's own standing.
struct ArenaRankInfo {
    uint32_t nRank = 0;
    uint32_t ucParticipantTimes = 0;  // challenges left today
    uint32_t dwCoolTime = 0;          // seconds before the next challenge
    uint32_t nContinueTimes = 0;      // winning streak
    std::string szAwardMsg;
    uint32_t dwTime = 0;  // seconds until the rank award (0: none)
    uint32_t idPhoto = 0;
    uint32_t nPowerTime = 0;
    static std::optional<ArenaRankInfo> initWithStream(ZUDataTransStream& s);
};

struct stArenaPlayer {
    uint32_t idPlayer = 0;
    std::string szName;
    uint16_t usLevel = 0;
    uint32_t nRank = 0;
    std::string szAward;
    uint32_t nPhoto = 0;
    static stArenaPlayer initWithStream(ZUDataTransStream& s);
};

// Reply 13: the opponents ranked above the player.
struct AllArenaPlayer {
    std::vector<stArenaPlayer> vecArenaPlayer;
    static std::optional<AllArenaPlayer> initWithStream(ZUDataTransStream& s);
};

// One fight of the arena's history: the same record as the drill ground's recent fight.
using vecArenaHistory = styanwu1newsInfo;
vecArenaHistory readFightRecord(ZUDataTransStream& s);

// Reply 14: the last fights.
struct NearestArenaHistory {
    std::vector<vecArenaHistory> list;
    static std::optional<NearestArenaHistory> initWithStream(ZUDataTransStream& s);
};

class ArenaController : public Module {
public:
    static constexpr size_t kShownFights = 4;

    void load() override;
    void recvArenaInfo();

    // ---- window 1012
    void showArenaWnd();
    std::shared_ptr<ZUWindow> initControl();
    void onEvent(int tag, int event);
    void ArenaWndClose();
    void fillRankInfo(const std::optional<ArenaRankInfo>& info);
    void fillOtherPlayerInfo(const std::optional<AllArenaPlayer>& players);
    void fillArenaHistory(const std::optional<NearestArenaHistory>& history);
    void refreshHufuTimes(uint32_t count);
    const stArenaPlayer* getArenaPlayer(int index) const;

    // ---- the drill ground's replies and requests
    void recvDrill(uint32_t sub, ZUDataTransStream& s);
    void chooseField(int tag);
    void seizeOrChallenge(int tag);
    void takeSeat();
    void showOccupant(int tag);

    void onViewPlayer(int tag);
    void onChallenge(int tag);
    void onLeaveTeam(int button);
    void onClearCd();
    void onBuyTimes();
    void onHeroRanking();

    Screen m_screen{kArenaWindowTag};
    AnswerInFlight m_fieldAsked;  // the drill field the drill summary's grade buttons ask for
    std::optional<ArenaRankInfo> m_RankInfo;
    std::optional<AllArenaPlayer> m_OtherPlayerInfo;
    std::optional<NearestArenaHistory> m_ArenaHistory;
    // The opponents shown, in card order: card index i (from 1) is entry i - 1 (none for a card
    // left out).
    std::vector<std::optional<stArenaPlayer>> m_ArenaPlayer;
    // The fights shown, the latest first; never more than the window shows.
    std::vector<vecArenaHistory> m_listArenaHistory;
    int m_tmpTag = 0;
    // The held field list (replies 61 and 62; the field window changes its rows in place) and the
    // open field's grade mark (field kind + 2; 0 before any choice).
    styanwu1Info yanwu_mark;
    int xingji_mark = 0;

private:
    static constexpr int kArenaWindowTag = 1012;
    void challenge(int index);
};

// The opponent popup 7009 (module `ArenaSelectedController`), offered by name as
// showArenaSelectedWnd(index): one opponent of the arena window with a view and a challenge button.
// Layout 7009: 1 view, 2 challenge, 3 framed node (3-4 picture, 3-5 name, 3-6 level and rank).
// The row at the index of the held field list when the list has rows, else the grade mark.
std::variant<styanwu1Attr, int> send_yanwumark(int tag);

class ArenaSelectedController : public Module {
public:
    void load() override;
    void show(int index);
    std::shared_ptr<ZUWindow> initControl();
    void onEvent(int tag, int event);
    void onClose();
    void onPress(int tag);

    Screen m_screen{kSelectedWndTag, Screen::Guard::None};
    int m_mark = 0;
    std::optional<uint32_t> m_curIdPlayer;

private:
    static constexpr int kSelectedWndTag = 7009;
};
