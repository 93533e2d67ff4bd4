// The money tree (module `MoneyTree`): its node 6003 in the coin window's left panel 9002-10022,
// the _MSG_MONEYTREE requests and the three sub-messages that answer them, and the golden-guard
// window 14020 where the player picks one of the six difficulties.
//
// Requests (u16 sub-action, busy indicator): 21 the record, 22 u8 beat flag (the host's), 23 u8 0
// enter the single instance (below client version 355) or u8 1, u8 difficulty 0-5, 25 the
// golden-guard list. Replies come as sub-messages: the record (u32 entries left, u32 cooldown,
// u32 money, u8 flag), from version 355 the golden-guard list (u8 n, n x {u32 guard type, u32
// reward money}, u32 cooldown) and the settlement (u32 money won, u32 seconds taken).
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

inline constexpr int kMoneyTreeNodeTag = 6003;
inline constexpr int kGoldenGuardWndTag = 14020;
inline constexpr int kMoneyTreeFirstVersion = 355;  // golden guards from this client version on

// The money-tree record; a field is absent until the reply that sets it has arrived.
struct stMoneyTree {
    std::optional<int32_t> ntime, ncooltime, getMoney;
    std::optional<uint32_t> ucFlag;
    std::optional<int32_t> cooltime;
};
struct stMoneyInfo {
    uint32_t nGoldGuardType = 0, dwArardMoney = 0;
};
struct stRewardInfo {
    std::optional<uint32_t> dwAwardMoney, dwTotalTime;
};

class MoneyTreeModule : public Module {
public:
    void load() override;

    // ---- the node
    void showMoneyTreeNode();
    void sendRequestMoneyTreeInfo();
    void setEnterBtnClick();
    void sendBeatMoneyTree(uint32_t flag);
    std::shared_ptr<ZUNode> initControl();
    void releaseControl();
    void wndCloss();
    void sendMoneyTreeINFO();
    void recvMoneyTreeInfo();
    void recvMoneyTreeInfo2();
    void recvMoneyTreeRewardInfo();
    void refreshMoneyTreeNode();
    void onTimerOut();

    // ---- the golden-guard window
    void initControl2();
    void onEnterBtnClick(int tag);
    void onCloseBtnClick();
    void onGuardWndClosed();

    stMoneyTree m_moneyTree;
    std::vector<stMoneyInfo> m_MoneyINFO;
    stRewardInfo m_RewardINFO;
    std::weak_ptr<ZUButton> m_pButton3;
    std::weak_ptr<ZULabel> m_pLabel4, m_pLabel5;
    Screen m_guard{kGoldenGuardWndTag};
    AnswerInFlight m_guardsAsked;  // the guard list the coin window's enter button asks for

private:
    std::shared_ptr<ZUWindow> buildGuardWindow(int level);
    void buildDifficulty(ZUNode& panel, int index, bool open);
};
