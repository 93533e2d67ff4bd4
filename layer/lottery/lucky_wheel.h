// The clearance lucky wheel (`LuckyWheel`): window 5940 from the host layout of that id.
//
// _MSG_COPYAWARD (16-bit): reply 3 the wheel record (opens the wheel), request 4 u8 start (0 when the
// record's usTimes is 1000, else 1), reply 4 the spin's result, request 5 the wheel has stopped.
// Nodes: 1 the wheel's back image, 1-11..1-18 the highlights of slots 1 to 8, 1-20 start, 2 close;
// the prize buttons 1..8 are added to node 1. Tag 5940 is also the main screen's sweep holder: the
// wheel is held by its own controller handle.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/timer.h"
#include "layer/framework/screen.h"
#include "layer/lottery/lottery_parts.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

inline constexpr int kLuckyWheelWndTag = 5940;

struct stWheelAwardItem {
    int32_t nId = 0;
    std::string szName;
    int32_t nNum = 0;
    uint32_t nItemType = 0;
    int32_t nPhoto = 0;
    int32_t nOdd = 0;
    std::optional<std::string> szDescribe;
    static stWheelAwardItem initWithStream(ZUDataTransStream& s);
};

struct stWheelInfo {
    uint16_t usTimes = 0;
    int32_t nContribution = 0, nCost = 0;
    std::vector<stWheelAwardItem> prizes;
    // None when the record is cut.
    static std::optional<stWheelInfo> read(ZUDataTransStream& s);
};

struct stStartWheelInfo {
    int32_t nId = 0;
    uint16_t usTimes = 0;
    int32_t nContribution = 0, nCost = 0;
    std::optional<std::string> szAward;
    static std::optional<stStartWheelInfo> read(ZUDataTransStream& s);
};

class LuckyWheelModule : public Module {
public:
    static constexpr double TIMER_TIME = 0.1, FAST_ROUND_TIME = 4, START_SPIN_TIME = 0.1, END_SPIN_TIME = 0.3;

    void load() override;
    void showLuckyWheelWindow(ZUDataTransStream& s);
    void startPlay(ZUDataTransStream& s);
    void onClickStart();
    void onClickClose();
    void onClickPrize(int tag);
    void releaseControl();
    void tick();
    // The prizes in a new order: draws positions 1 to n at random, again while taken.
    void shuffle(std::vector<stWheelAwardItem>& prizes);

    Screen m_screen{kLuckyWheelWndTag, Screen::Guard::Own};
    std::optional<stWheelInfo> m_wheelItemInfo;
    std::optional<stStartWheelInfo> m_startWheelInfo;
    int m_spinTurn = 1;
    double m_spinGapTime = START_SPIN_TIME, m_spinNowTime = 0, m_spinLastTime = 0;
    Timer m_spin;  // the spin's steps, owned by the window
    // Slow steps made without meeting the won prize.
    int m_slowSteps = 0;
    // The shuffle's own generator, seeded with the clock's whole second at each record.
    std::mt19937 m_rng;

private:
    std::shared_ptr<ZUWindow> buildWheel();
    void fillSlots();
    void stop(bool award);
    void setStartEnabled(bool on);
};
