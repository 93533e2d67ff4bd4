// The mount advance page (module `Mounts2`, page 1 of window 11011): the advance record, the
// progress towards the next level, the combo of the last advance, the costs, the next level's
// gains, the four skill slots and the advance button.
//
// Requests (_MSG_MATERIALMADE, busy indicator after sending):
//   EQUIPMADE_HORSE_ADVANCE_INFO 113   u32 0                         when the page is first built
//   EQUIPMADE_HORSE_ADVANCE 114        u32 0, u8 auto-buy flag       the advance button
// Replies (through recWinsInfo, the stream after the sub-action):
//   113  stWeaponsUpgrade (a cut record is dropped whole)
//   115  u32 progress reached, u32 progress needed, u32 combo count
//   122  u32 mount power
//
// An advance costs war merit and pieces of one material; the command tablet (3901000031) may be
// bought at 10 premium currency a piece when box "1-3-70" is ticked, after one question in the
// whole run. War merit is checked before the material.
//
// Tag paths below page node 1 (content 1, where the success effect 1532 plays):
//   1-2-4            the mount panel (mount_panel.h: 60 step-name image, 61 power caption, 23 help,
//                    50 the validity count-down, 26 its caption "str30236"), 7 to 10 the skill
//                    slots, 11 the skill hint "str30233"
//   1-3              the right half: 21 the gains (list box), 24 the combo caption with the combo
//                    number 1100 left of it, 23 the notice "str30240", 18 the progress bar (1 its
//                    fill), 25 the progress figures, 70 the auto-buy box, 17 the advance button,
//                    101 and 102 the cost lines
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/timer.h"
#include "layer/mount/info_page.h"

#include <cstdint>
#include <optional>
#include <vector>

// The advance record (reply 113). Its power stands between the count of the current attributes
// and their list.
struct stWeaponsUpgrade {
    uint32_t idItem = 0;
    int32_t dwTime = 0;  // validity in seconds; at most 0: no count-down
    uint32_t nHit = 0;   // combo count of the last advance
    uint32_t nHorseLev = 0;
    uint32_t nNowPlan = 0;
    uint32_t nMaxPlan = 0;  // 0: no progress display
    uint32_t nNeedGodExp = 0;
    uint32_t dwNeedItemType = 0;
    uint32_t nNeedMateralNum = 0;
    uint32_t nForce = 0;
    std::vector<stMountAttr> attrCur;
    std::vector<stMountAttr> attrNext;
    uint32_t nMagicNum = 0;  // not in the reply; always 0
    // Nothing when the body is cut.
    static std::optional<stWeaponsUpgrade> read(ZUDataTransStream& s);
};

// What the page holds of the record: the advance record once reply 113 came, or only the fields
// that replies 115 and 122 set on an empty record.
struct MountUpgradeInfo {
    std::optional<stWeaponsUpgrade> record;  // reply 113
    std::optional<uint32_t> nNowPlan, nMaxPlan, nHit;  // the progress fields, also before 113
};

class MountAdvancePage : public Module {
public:
    static constexpr uint32_t kTabletPrice = 10;  // premium currency a command tablet costs
    static constexpr double kProgressTick = 0.02;
    static constexpr int kProgressStep = 4;  // tenths of a point a tick: 20 points a second

    void load() override;

    NodePtr initControl();
    void init();
    void reqMsg();
    void releaseControl();
    void recvMsg(ZUDataTransStream& stream, uint32_t subAction);

    void setCost();
    void showFightNum();
    void showMountStepLev();
    void updateSkillInfo();
    void showHorse();
    bool isSelect() const;
    void sendLevUpMsg(int autoBuy);

    // ---- touch handlers
    void onClickedlevUpBtn();
    void onClickAutoBuyWnd(int button);
    void onClickSkillBtn(int tag);
    void onClickBanBtn();
    void onClickHelpBtn();

    // ---- the page's own steps
    void setRightInfo();
    void setAttrInfo();
    void setHint();
    void setTimer();
    void setAttackNum(bool pulse);
    void progressTimerBegin();
    void setProgressVal();
    void showMaxlev();
    void showSuccessEffect();

    MountUpgradeInfo m_upgradeInfo;
    // The progress on display, in tenths of a point (it climbs by whole tenths, so it lands on its
    // target exactly).
    int64_t m_startValue = 0;
    Timer m_progressTimer;  // the bar's climb, owned by the mount window
    bool m_isFirstOpenWnd = true;
    bool m_isFirstClick = true;

private:
    NodePtr page() const;
    NodePtr rightPanel() const;
    void cancelProgressTimer();
};
