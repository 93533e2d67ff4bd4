// The world-cup quiz: the stage window 11020 (module `WorldCup`) and the champion window 11021
// (module `WorldCupWiner`), their records of _MSG_EVENTAWARD 8-14, the bet popup 885566 and the
// support list 3200 both windows share, and the stage window's pick history 3300.
//
// Window 11020 / 11021: panel 2 holding 215 background, 203 heading, 204 close, 205 title, 206
// stage line (11021: the bet line), 207 support, 208 champion, 209 history, 210 rules (11020
// only) and the team buttons tagged by team id (1 to 16). Bet popup 885566: panel 1 holding 2-5
// captions, team name and amount, 6-9 the amounts, 10 note, 11 confirm, 12 cancel. Support list
// 3200 and history 3300: list 100 in a framed panel.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/drill/drill.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kWorldCupWndTag = 11020;
inline constexpr int kWorldCupWinerWndTag = 11021;
inline constexpr int kQuizBetPopupTag = 885566;
inline constexpr int kQuizSupportTag = 3200;
inline constexpr int kQuizHistoryTag = 3300;
inline constexpr uint32_t WORLDCUPLQUIZ_WINBET = 6;
// Match rows by stage 1 to 5.
inline constexpr int MATCH_TO_TEAM_COUNT[] = {4, 2, 2, 1, 1};

struct teamSingleInfo {
    uint32_t nSupport = 0, idTeam = 0;
    std::string szTeamName;
    uint8_t ucBet = 0, ucFlag = 0;
};
struct WorldCupMatch {
    uint32_t nIndex = 0, nWinTeam = 0;
    teamSingleInfo teams[2];
};
struct stWorldInfo {
    uint32_t nType = 0;
    uint8_t ucAmount = 0;
    std::vector<WorldCupMatch> matches;
};
struct teamInfo {
    uint32_t nSupport = 0, idTeam = 0;
    std::string szTeamName;
};
struct stWorldWinerInfo {
    uint8_t ucFlag = 0, ucTimeOut = 0;
    uint32_t idTeam = 0;
    std::vector<teamInfo> teams;
};
struct stHistoryEntry {
    uint32_t nType = 0;
    uint8_t ucFlag = 0;
    std::string szTeamName;
};
struct stHistory {
    uint32_t ucAmount = 0;
    std::vector<stHistoryEntry> info;
};
struct stWorldBetEntry {
    uint32_t nSupport = 0;
    std::string szTeamName;
};
struct stWorldBet {
    uint32_t nType = 0;
    std::vector<stWorldBetEntry> info;
};

// The amount text of a level 1 to 4 ("100W" ... "1000W"); nothing for another.
std::optional<std::string> worldCupAmountText(uint32_t level);
// Support entries by count, most first; among equal counts the later arrival first.
std::vector<stWorldBetEntry> worldCupSupportOrder(const std::vector<stWorldBetEntry>& entries);

// What the two windows share: the bet popup and the support list.
class WorldCupScreens : public Module {
public:
    void load() override {}
    void onClickBet(int tag);
    void onClickSureBetBtn();
    void onClickCancelBetBtn();
    void tipWndClose();

    uint32_t m_ChoiceTeam = 0, m_ChoiceMoney = 0;
    Screen m_screen;

protected:
    explicit WorldCupScreens(int tag) : m_screen(tag) {}
    virtual std::string teamName(uint32_t id) const = 0;
    virtual std::string heldAmount(uint32_t id) const = 0;
    virtual std::function<void(int)> answerHandler() const = 0;
    virtual ClickHandler betPress() const = 0;
    virtual ClickHandler surePress() const = 0;
    virtual ClickHandler cancelPress() const = 0;
    virtual std::function<void()> popupClosed() const = 0;
    std::shared_ptr<ZUWindow> newQuizWindow(int tag, ClickHandler onClose, ClickHandler onSupport);
    void showBetPopup(uint32_t team);
    void removePopup(int tag);
    void showSupportList(const std::vector<stWorldBetEntry>& entries);
};

class WorldCupModule : public WorldCupScreens {
public:
    WorldCupModule() : WorldCupScreens(kWorldCupWndTag) {}
    void load() override;
    void recvMsg(uint32_t action, ZUDataTransStream& dt);
    std::shared_ptr<ZUWindow> initControl();
    void showWorldCupWnd();
    void updateFightName();
    void updateFightWnd();
    void setBetHint(uint32_t id, uint32_t ucFlag, bool isShow);
    void updateWorldBetInfo();
    void updateHistoryInfo();
    void resetWorldInfo(uint32_t nGroup, uint32_t nTeamId, uint32_t cMoneyIndex);
    void onClickTeamBtn(int tag);
    void onCloseBtnClick();
    void onClickWorldBetInfo();
    void onClickWorldWinerBetBtn();
    void onClickHistoryBtn();
    void onClickHint();
    void onClickSureByBetBtn(int answer);
    void releaseControl();
    std::string getTeamName(uint32_t id) const;
    std::string getTeamMoney(uint32_t id) const;
    std::optional<uint32_t> getTeamPlayNum(uint32_t id) const;
    bool isBetEnable(uint32_t id) const;

    std::optional<stWorldInfo> m_worldCupInfo;
    std::optional<stWorldBet> m_worldBetInfo;
    std::optional<stHistory> m_history;

protected:
    std::string teamName(uint32_t id) const override { return getTeamName(id); }
    std::string heldAmount(uint32_t id) const override { return getTeamMoney(id); }
    std::function<void(int)> answerHandler() const override;
    ClickHandler betPress() const override;
    ClickHandler surePress() const override;
    ClickHandler cancelPress() const override;
    std::function<void()> popupClosed() const override;

private:
    const teamSingleInfo* findTeam(uint32_t id, const WorldCupMatch** match = nullptr) const;
};

class WorldCupWinerModule : public WorldCupScreens {
public:
    WorldCupWinerModule() : WorldCupScreens(kWorldCupWinerWndTag) {}
    void recvMsg(uint32_t action, ZUDataTransStream& dt);
    std::shared_ptr<ZUWindow> initControl();
    void showWorldCupWnd();
    void updateFightName();
    void updateFightWnd();
    void updateWorldBetInfo(const stWorldBet& tmp);
    void resetWorldInfo(uint32_t nGroup, uint32_t nTeamId, uint32_t cMoneyIndex);
    void onClickTeamBtn(int tag);
    void onCloseBtnClick();
    void onClickWorldBetInfo();
    void onClickSureByBetBtn(int answer);
    void releaseControl();
    std::string getTeamName(uint32_t id) const;
    bool isBetEnable(uint32_t id) const;

    std::optional<stWorldWinerInfo> m_worldCupWinerInfo;
    AnswerInFlight m_infoAsked;  // the standing the quiz window's button asks for

protected:
    std::string teamName(uint32_t id) const override { return getTeamName(id); }
    std::string heldAmount(uint32_t) const override { return " "; }
    std::function<void(int)> answerHandler() const override;
    ClickHandler betPress() const override;
    ClickHandler surePress() const override;
    ClickHandler cancelPress() const override;
    std::function<void()> popupClosed() const override;
};
