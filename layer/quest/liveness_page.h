// The liveness page, page 1 of the daily window 4409 (module `NewTaskForDay5`): the day's
// liveness points, the activities that earn them with shortcuts into them, and eight chests.
//
// _MSG_ACTIVE (16-bit sub-action), this module's handler NewTaskForDay5_recvDayKitData (the event
// hub registers a second one that only closes the busy indicator):
//   request 0 (ACTION_ACTIVE_SHOW) no fields, sent by the daily window; 2 (ACTION_ACTIVE_GETAWARD)
//   u8 chest 1 to 8
//   replies 0 and 1: u32 liveness today, u32 claimed-chest bits (chest n is bit n-1), u8 n (at most
//   100, else none is read), n activity records; 1 draws the page. 2: u32 the claimed chest.
// Paths from page 1 ("4409-1" page 1):
//   1                 the content root
//   1-2               activity panel: 4 arrow up, 5 arrow down, 6 the list (rows of two cells)
//   1-3               chest panel: 7 caption, 8 the liveness digits, 10 the chest list (row n-1 for
//                     chest n)
//   activity cell i   1 its root (tag i), 2 the icon button, 10000-3 name, 10000-4 counts
//   chest row n       5 background, slot buttons 10n+1 ... 10n+3 (labels 7, 8, 9 inside), 6 or
//                     1000+n the claim button, 100 and 101 the out-of-reach caption and threshold
#pragma once

#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr uint32_t kMostActivitiesInAPart = 100;
inline constexpr int kChests = 8;

// One activity of the day.
struct stLivenessActivity {
    uint32_t idActive = 0;  // the unlock type of the activity's feature
    std::string szActiveName;
    int32_t nActiveNum = 0;
    int32_t nCurTimes = 0;
    int32_t nMaxTimes = 0;
    uint8_t ucUnLock = 0;  // 0 still locked
    uint16_t usUnLockLev = 0;

    static stLivenessActivity initWithStream(ZUDataTransStream& s);
};

class NewTaskForDay5 : public Module {
public:
    void load() override;

    void recvDayKitData();
    void drawPage();
    void onGetRewardsClick(int tag);
    void onTip(int tag);
    void onScroll(int step);
    void onShortcut(int index);
    bool getFlg() const { return m_NewTaskForDay5_dayKitList.has_value(); }
    void releaseControl() { wndClose(); }
    void wndClose();

    std::optional<std::vector<stLivenessActivity>> m_NewTaskForDay5_dayKitList;
    std::optional<uint32_t> m_dwTodayActive;
    std::optional<uint32_t> m_dwAwardFlag;
    std::optional<int> Value;  // the activity list's scroll step, 0 to 7
    int m_ClickBtnFlg = 0;
};

// True while the activity list is held (also an empty one).
bool NewTaskForDay5_getNewTaskForDay5Flg();
// The page's reset, from the daily window's close.
void NewTaskForDay5_releaseControl();
// The threshold of chest n (1 to 8); nothing for another number.
std::optional<int> livenessChestThreshold(int chest);
