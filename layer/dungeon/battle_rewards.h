// The stage settlement 7025 (module BattleRewards) and its chest window 7026 (module
// BattleRewards1), children of the battle node; and the treasure records of a cleared stage.
//
// Window 7025 on the battle node: 1 background, 2 banner, 3 picture, 4 portrait, 5 star-row
// picture, 6 rating (marks 1 to 3 inside), 7 kill row, 8 time row, 9 life row, 12 reward text,
// 14 title, 999 tap area; after the first tap 2000 overlay, 1000 chest button (its hint 1000),
// 1001 the falling chest; 70251 a burst while it plays; 7026 the chest window.
// Window 7026: 1 chest panel, 2 confirm, 3 money line, 4 item line, 888 tap area.
// Without a map layer the settlement is pushed on the navigation stack instead (over one standing).
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/dungeon/instance_records.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

inline constexpr int kSettlementTag = 7025;
inline constexpr int kChestWndTag = 7026;

// stItemAward4: an item of a treasure reward.
struct stItemAward4 {
    uint32_t idItemType = 0;
    uint16_t usNum = 0;
    bool operator==(const stItemAward4&) const = default;
};

// stCopyTreasure: the treasure reward of one cleared stage.
struct stCopyTreasure {
    uint8_t ucItemAmount = 0;
    std::vector<stItemAward4> itemAward;
    int32_t BonusExp = 0, BonusMoney = 0, BonusEmoney = 0, BonusGodExp = 0, BonusProffer = 0;
    int32_t nBonusReputation = 0, nBonusSynMoney = 0, nBonusSynContribute = 0, nBonusTired = 0;
    uint8_t ucAmount = 0;
    std::vector<stCurrencyAward> stAwardCurr;
    // Nothing when the body is cut before the record's end.
    static std::optional<stCopyTreasure> read(ZUDataTransStream& s);
    bool operator==(const stCopyTreasure&) const = default;
};

// stScoreBonus: one row of a stage's reward table (reply 38), nine signed 32-bit fields.
struct stScoreBonus {
    int32_t BonusExp = 0, BonusMoney = 0, BonusEmoney = 0, BonusGodExp = 0, BonusProffer = 0;
    int32_t nBonusReputation = 0, nBonusSynMoney = 0, nBonusSynContribute = 0, nBonusBattleHonor = 0;
    static stScoreBonus initWithStream(ZUDataTransStream& s);
};

class BattleRewards1 : public Module {
public:
    void load() override {}
    void setCopyTreasure(const stCopyTreasure& record) { m_allCopyTreasure.push_back(record); }
    // The current chest: record `mark` from 1; none when the list is shorter.
    void setCurCopyTreasure(int mark);
    // The chest window, built and filled; the caller places it. Null when it cannot be built.
    std::shared_ptr<ZUWindow> showBattleRewardsWnd();
    void wndCloss();

    std::vector<stCopyTreasure> m_allCopyTreasure;
    std::optional<stCopyTreasure> copyTreasure;
    NodeRef<ZUWindow> m_wnd;

private:
    void ControlOperating(ZUWindow& wnd);
};

class BattleRewards : public Module {
public:
    void load() override {}
    void FinishAllScore(ZUDataTransStream& s);
    // The stars of the fight as the report counts them: kill 10000, time 10000, life 90 %.
    static int reportStars();
    void sendBattleRewardsMsg();
    void showBattleRewardsWnd();
    void onClickBattleRewards();
    void onClickBox();
    void wndCloss();

    std::vector<stScoreBonus> m_struScore;
    NodeRef<ZUWindow> m_wnd;  // on the battle node or pushed
    Screen m_screen{kSettlementTag, Screen::Guard::Own};  // the pushed settlement
    Timer m_show, m_fall;  // the rating's shrink, the chest's fall
    std::optional<double> m_posX, m_posY, m_pos;

private:
    std::shared_ptr<ZUWindow> initControl();
    void ControlOperating(ZUWindow& wnd);
    void actionMoveEnd();
    void updateShow();
    void addBurstAt(int rowTag);
    void actionEnd();
    void updateTime();
    void moveEnd();
    void cancelTimers();
};
