// Module `TribeWarTrophie`: the sharing of the guild war's spoils (trophie.cpp, window 7016) and
// the older guild-war screens beside it (society_battle.cpp: the in-map status node 7014, the
// sign-up window 7010, the signed-up list 7011, the pairing window 7013 and the battle report 7015),
// with the framework's two hooks `AfterBattleReport` and `closeSocietyBattleNode`. Each source's
// header comment gives its requests, replies and tag paths.
#pragma once

#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct stTribeWarGiftMember {
    uint32_t idMember = 0;
    std::string szName;
};

// One row of the older screens' battle report (_MSG_SYNWAR 13).
struct stTribeWarReportRow {
    std::string szTribe, szName;
    uint32_t usKill = 0, dwReputation = 0, dwMoney = 0;
    uint32_t ucWin = 0;  // 1 the winning side
};

// One guild of the in-map status node.
struct stSocietyBattleSide {
    std::string szName;
    uint32_t ucLevel = 0, ucRemain = 0;
};

class TribeWarTrophie : public Module {
public:
    static constexpr int kTrophieWndTag = 7016;
    static constexpr int kSignUpWndTag = 7010, kSignedUpWndTag = 7011, kPairingWndTag = 7013, kReportWndTag = 7015;
    static constexpr int kBattleNodeTag = 7014;
    static constexpr int kAwards = 3;

    void load() override;

    // ---- the spoils (trophie.cpp)
    // 43 the gift list, 44 the participants; the stream stands after the sub-action.
    void receive(int action, ZUDataTransStream& dt);
    void showTrophieWnd();
    static std::shared_ptr<ZUWindow> trophieWindow();
    void createTrophieWnd();
    void setTrophieWndData();
    void onClickChoose(int tag);
    void joinInTeam(int itemTag, int index);
    void OnClickTrophie();
    void onClickedDelete(int button);
    void sendChoice(const std::vector<uint32_t>& ids);
    void TrophieWndClose();

    // ---- the older screens (society_battle.cpp). Nothing subscribes or registers their three
    // handlers; the status node's builder is a host entry.
    // Builds the status node 7014 on the UI root, or refills it, from two guilds' records.
    void setSocietyBattleInfo(int action, ZUDataTransStream& dt);
    // The guild hub's sign-up info sub-message, its body not read: opens window 7010.
    void recSocietyBattleSign();
    // The guild hub's signed-up list sub-message: opens window 7011, or refills it.
    void recSocietyBattleList(ZUDataTransStream& dt);
    // A _MSG_SYNWAR reply from its sub-action on: 13 holds the battle report, 15 opens window 7013.
    void recSocietyBattleWar(ZUDataTransStream& dt);
    // At a battle's end: opens window 7015 on a held report with rows.
    void AfterBattleReport();
    void onClickSignUp();
    void pairingWndClose();
    void reportWndClose();
    std::shared_ptr<ZUWindow> initSignUpWnd();
    std::shared_ptr<ZUWindow> initReportWnd();

private:
    Screen m_screen{kTrophieWndTag};
    std::vector<std::string> m_trophieInfo;
    std::vector<stTribeWarGiftMember> m_joinPlayerInfo;
    std::array<std::optional<uint32_t>, kAwards> m_picked{};
    std::optional<int> m_chooseMark;
    std::optional<std::vector<uint32_t>> m_issueTable;

    Screen m_signUp{kSignUpWndTag};
    Screen m_signedUp{kSignedUpWndTag};
    Screen m_pairing{kPairingWndTag};
    Screen m_report{kReportWndTag};
    // The battle report held from its reply until window 7015 closes.
    std::vector<stTribeWarReportRow> m_warReport;
};
