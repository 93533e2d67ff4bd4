// The stage sweep (module `SoulSweep`, window 11025): the server clears a pass-through stage a
// chosen number of times; each run costs stamina, war merit and time. A countdown button in the
// main screen's node 5940 shows a running sweep and reopens the window.
//
// _MSG_THROUGH sweep bodies after the 16-bit sub-action:
//   21 request u8 layer, u8 stage, u32 kind; reply stSweepInfo
//   22 request u8 layer, u8 stage, u32 runs, u32 kind; reply nothing read
//   23 reply stSweepPriceInfo
//   24 request nothing; reply nothing read
//   25 reply u8 layer, u8 stage, u32 seconds left
// and the stamina purchase _MSG_USERINFO 43: u8 0.
//
// The window is the shared sweep window (layer/framework/sweep_window.h). Tag paths: 11025-1 (40
// stage name, 4, 5 award text), 11025-2-6 the run list, 11025-3 the controls (9 run count edit
// over image 10, 11, 30 cost line, 12-15 run buttons, 18 time image with countdown 999, 20
// estimated time, 16, 19 start and stop).
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/sweep_window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kSoulSweepWndTag = 11025;
inline constexpr uint32_t ACT_THROUGH_OPEN_WIPE = 21;
inline constexpr uint32_t ACT_THROUGH_START_WIPE = 22;
inline constexpr uint32_t ACT_THROUGH_WIPE_AWARD = 23;
inline constexpr uint32_t ACT_THROUGH_STOP_WIPE = 24;
inline constexpr uint32_t ACT_THROUGH_WIPE_TIME_LEFT = 25;

struct stSweepInfo {
    uint32_t ucLayer = 0, ucPos = 0;
    int64_t dwPerCostTime = 0, dwPerCostTiredness = 0, dwPerCostGodExp = 0;
    int64_t dwTimes = 0, dwCurTimes = 0;
    std::string szThroughName, szAward;
};

struct stSweepPrice_thingsInfo {
    uint32_t idItemType = 0;
    uint32_t nNum = 0;
};

struct stSweepPriceInfo {
    uint32_t ucLayer = 0, ucPos = 0;
    int64_t dwTimes = 0, dwCurTimes = 0, dwAwardExp = 0, dwAwardCurrency = 0;
    std::vector<stSweepPrice_thingsInfo> SweepPrice_things;
};

class SoulSweep : public Module {
public:
    void load() override {}

    void reqWndMsg(int64_t index);
    void recSweepinfo(ZUDataTransStream& s, uint32_t sub);
    void showSweepWnd();
    std::shared_ptr<ZUWindow> initControl();
    void init();
    void upDateAwardInfo();
    void updateEditValue(int64_t n);
    void onClickTurnsCheck(int tag);
    void onEditEndInput(int tag);
    void onSureBuyTired(int button);
    void onClickStart(int tag);
    void beginSweep();
    void stopSweep();
    void updatePrice();
    void showMainTimer();
    void endMainTimer();
    void releaseControl();
    void askToBuyStamina();
    int64_t staminaAvailable() const;

    std::optional<stSweepInfo> mSweepInfo;
    std::optional<stSweepPriceInfo> mSweepUpdateInfo;
    bool m_bStart = false;
    int64_t m_count = 0;
    int64_t m_times = 0;
    uint32_t m_layer = 0, m_pos = 0;
    Screen m_screen{kSoulSweepWndTag};
};
