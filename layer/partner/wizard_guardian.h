// The guardian spirit (module `WizardGuardian`, window 5904 from layout 5904): its level and
// experience column, the attribute bonuses it gives now and from the next level, the trainings
// left and the two trainings' costs. The server opens the window with the guardian record; each
// training reply floats the gain over the window and may play a critical burst.
//
// Request: _MSG_USERINFO USERINFO_ELF_GUARD_TRAIN  u8 0, u32 mode (0 money, 1 gold); no busy
// indicator.
// Replies, as sub-messages: USERINFO_ELF_GUARD_OPEN (stElfGuardInfo), USERINFO_ELF_GUARD_TRAIN
// (u32 experience gained, u8 trainings left, u8 critical kind).
// Host entry: getWizardKing, the guardian kind of the level in LuaReCall nID, answered in nID.
//
// Tag paths from the UI root (the layout's controls below the window, then what is added):
//   5904-2 name   5904-3 experience and state   5904-5 description   5904-11 portrait
//   5904-12 trainings left   5904-0 / 5904-1 money / gold training   5904-60 / 5904-61 costs
//   5904-58 / 5904-59 their frames   5904-204 ... 5904-210 the attribute buttons of slots 4 to 10
//   (1 the dim cover of a slot that gives nothing yet)   5904-6007 frame animation
//   5904-6004 experience column   5904-6005 its surface   5904-6003 / 5904-6006 critical bursts
//   5904-100 ... 5904-110 floating gains
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

inline constexpr int kGuardianWndTag = 5904;

// The guardian record. The bonuses are tenths of a percent, by slot 4 to 10.
struct stElfGuardInfo {
    static constexpr int kFirstSlot = 4;
    static constexpr int kSlots = 7;

    std::string name;
    int16_t level = 0;
    uint32_t currExp = 0;
    uint32_t needExp = 0;
    std::string state;  // a line under the experience; none when empty
    uint8_t remain = 0;
    uint32_t needMoney = 0;
    uint32_t needEMoney = 0;
    std::string descroption;  // the description tip; its button hides when empty
    std::array<uint16_t, kSlots> current{};
    std::array<uint16_t, kSlots> next{};

    static stElfGuardInfo initWithStream(ZUDataTransStream& s);
};

// The kind of a guardian of that level: 0 for 0, then 1 to 6 for the bands up to 20, 40, 60, 70,
// 80 and 90, and 7 for every other level.
int GuardianKinds(int64_t level);

class WizardGuardian : public Module {
public:
    static constexpr int kMoneyTrainTag = 0;
    static constexpr int kGoldTrainTag = 1;
    static constexpr int kAttrButtonBase = 200;
    static constexpr int kDimTag = 1;
    static constexpr int kFrameAniTag = 6007;
    static constexpr int kColumnTag = 6004;
    static constexpr int kSurfaceTag = 6005;
    static constexpr int kBurstTag = 6003;
    static constexpr int kSecondBurstTag = 6006;
    static constexpr int kFirstFloatTag = 100;
    static constexpr int kLastFloatTag = 110;

    void load() override;

    void processElfGuard();
    void processElfTrain();
    void showElfWnd();
    std::shared_ptr<ZUWindow> initElfWnd();
    void refreshElfInfo();
    void showMoveExp(uint32_t gain, int critical);
    void baojiEnd();
    void moveEndback(int tag);
    void showDescroption();
    void onClickAtriBtn(int slot);
    void onClickStartTrain(int mode);
    void ctrlEvent(int tag, int event);
    void onCloseWnd();
    const std::optional<stElfGuardInfo>& getElfGuardInfo() const { return elfGuardInfo; }

    std::optional<stElfGuardInfo> elfGuardInfo;
    Screen m_screen{kGuardianWndTag};

private:
    void setTexts(ZUWindow& wnd);
    void setDescription(ZUWindow& wnd);
    // Lays the attribute row out again from (35, 110); new buttons stand at `z`.
    void layAttributeRow(ZUWindow& wnd, int z);
    void placeColumn(ZUWindow& wnd);
};
