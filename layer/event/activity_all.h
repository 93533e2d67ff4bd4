// The operating events (module `ActivityAll`): the table of the events running on the server, the
// event detail window 9105, its go-to table and the ranking and progress rows its replies add.
//
// The table holds one entry per event key 10000-10099 (an event of kind k stands under 10000 + k).
// It is filled by the main screen's refresh from the host's unlock records and by records the
// server pushes (_MSG_USERINFO USERINFO_OPERATING_ACTIVITIES, after the sub-action):
//   u16 key, u16 line id, u32 icon, u8 kind, str name, u32 countdown, str time text, str line text
// Today's events come in parts (_MSG_EVENTAWARD 4, last part 5, after the sub-action):
//   u8 n, n x (u32 kind, str name, str time text, str description)
// and go to the timed-event list when the last part is in.
//
// Window 9105 is the operating-events layout (480 x 320): panel 1 (472 x 280, red frame) with the
// close button 2, the title bar 3 and the title 10; the detail list 9105-4 (427 x 201 at 21, 58);
// the go-to and claim buttons on the window, tagged with the event key, 28 units above its bottom.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/event/event.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kActivityDetailWndTag = 9105;
inline constexpr int kActivityLayoutTag = 4101;
inline constexpr int64_t ACTIVITY_START = 10000;
inline constexpr int64_t ACTIVITY_END = 10099;
// The key whose event is the mount-level ranking: its query carries 48 whatever its kind.
inline constexpr int64_t kHorseRankingKey = 10048;
// The key that always leads to the general mall.
inline constexpr int64_t kGeneralMallKey = 10030;

// A description line of an operating event.
struct ActivityTipLine {
    uint32_t usData = 0;
    std::string szTip;
};

// What the table keeps of an event beside its unlock record: the time text (none until a refresh
// or a record carries one) and the description lines in arrival order.
struct ActivityTipText {
    std::optional<std::string> szTime;
    std::vector<ActivityTipLine> lines;
};

// One of today's events, merged from the records of its kind.
struct ActivityData {
    uint32_t nEventType = 0;
    std::string szName, szTime;
    std::vector<std::string> descriptions;  // szDescription of each record, in arrival order
};
using ActivityDataList = std::vector<ActivityData>;

// The remaining-times record (USERINFO_LEVEL_SURPLUS).
struct ActivitySurplus {
    uint32_t nSurTimes1 = 0, nSurTimes2 = 0, nSurTimes3 = 0, nSurTimes4 = 0, nSurTimes5 = 0, nSurTimes6 = 0;
};

class ActivityAll : public Module {
public:
    void load() override;

    // ---- the table
    void updateTipData();
    void delUpdateTipDataWithType(int64_t key);
    void clearData();
    bool isUnlock(int64_t kind) const;
    std::optional<int> getActivetyType(int64_t key) const;
    const ActivityTipText* tipText(int64_t key) const;
    void recvUpdateTipData();
    void recvQueryData(ZUDataTransStream* dt, bool isEnd);

    // ---- the detail window
    void showActivityDetailWndWithUnlockType(int64_t key);
    std::shared_ptr<ZUWindow> initControl();
    std::shared_ptr<ZUWindow> initDetailWnd(int64_t key);
    void releaseControl();
    void fillActivityDetailWndWithUnlockType(int64_t key);
    void addButtons(ZUWindow& wnd, int64_t key);
    void onCloseActivityBtnClick();
    void onClickGoTo(int key);
    void onClickgetGift(int key);
    void onFirstRechargeGift(int key);
    void sendLookHorseTopMsg(uint32_t byte);
    void recvData();
    void worldBossRecv();

    // ---- rows the replies add to the detail list
    void recvRankWingData(ZUDataTransStream& dt);
    void recvRankRechargeData(ZUDataTransStream& dt, int action);
    void recvArmyGroupData(ZUDataTransStream& dt);
    void recvQueryDataUserInfo(uint32_t nEventType, uint32_t nUserData, uint32_t nData);

    ActivityTipTable m_updateTip;
    std::map<int64_t, ActivityTipText> m_tipText;
    PartedList<ActivityData, &ActivityData::nEventType> m_queryDaga;  // today's events of the parts so far
    std::optional<ActivitySurplus> m_Info;
    std::weak_ptr<ZUButton> m_closeBtn;
    Screen m_screen{kActivityDetailWndTag};
};

// The operating-events layout (window 4101), which the detail window and the notices are built on:
// panel 1 (472 x 280, red frame) with the close button 2, the title bar 3 and the title 10 (an image
// that does not resolve is left out).
std::shared_ptr<ZUWindow> newOperatingEventsLayout();
// After the push: the window's own back button, close button and frame hidden, since the layout's
// serve instead; its close button "1-2" gets the close sound, the handler and a touch area x4.
void dressOperatingEventsWindow(const Screen& screen, ClickHandler onClose);

// The go-to actions the operating events and the timed-event list share.
namespace activity_goto {
// The payment window of the build.
void payment();
// The vase knocking: "str6291" while locked; else the window and its free count.
void onClickgotoknock();
// The treasure hunt: "str6291" while locked; else the highlight report, and from client 335 the
// hunt and its free count ("str9236" below).
void onClickgotomojin();
// The morale training's campaign request.
void onClickArmyTraining();
// The hero-copy challenge: refused on the prison map; with the guide advance and the walk stopped
// when `guided`, refused on a guild campaign war map when `outsideCampaignWar`.
void heroCopyChallenge(bool guided, bool outsideCampaignWar);
// The money tree (with the guide advance and the walk stopped).
void moneyTree();
// True on the prison map.
bool onPrisonMap();
}  // namespace activity_goto
