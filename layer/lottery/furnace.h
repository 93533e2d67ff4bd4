// The furnace (`furnace`): window 9004 with three furnace slots. Its entry answers with the
// closed-feature notice; the window opens on the server's open-menu reply alone.
//
// _MSG_MONEYTREE: the open-menu reply 17 reaches the module as the sub-message
// LuaData_MSGMONEYTREEACTION_OPENMENU (u32 count, then per slot u8 quality, u32 completeness,
// u32 reward count and that many u32 item type, u32 amount); requests 18 start, 19 collect and
// 20 speed up carry the u8 slot number 1 to 3, and each is answered by a new open-menu reply.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZUDataTransStream;

inline constexpr int kFurnaceWndTag = 9004;

struct stFurnaceReward {
    uint32_t itemtype = 0, count = 0;
};

struct stFurnaceSlot {
    uint32_t Quality = 0, Completeness = 0, RewardAmount = 0;
    std::vector<stFurnaceReward> RewardInfo;
    static stFurnaceSlot initWithStream(ZUDataTransStream& s);
};

struct stFurnaceData {
    uint32_t count = 0;
    std::vector<stFurnaceSlot> TreeInfo;
};

class FurnaceModule : public Module {
public:
    void load() override;

    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void setfurnace();

    void startfurnace1() { startfurnace(1); }
    void startfurnace2() { startfurnace(2); }
    void startfurnace3() { startfurnace(3); }
    void furnacefire1() { furnacefire(1); }
    void furnacefire2() { furnacefire(2); }
    void furnacefire3() { furnacefire(3); }
    void getfurnace1() { getfurnace(1); }
    void getfurnace2() { getfurnace(2); }
    void getfurnace3() { getfurnace(3); }
    void buzhu();
    // Reward button number 1 to 9: the tip of its item type; any other number does nothing.
    void getarticledata(int number);

    Screen m_screen{kFurnaceWndTag};
    // The slots of the last open-menu reply; kept when the window closes.
    stFurnaceData m_tmpfurnace;

private:
    void startfurnace(int slot);
    void furnacefire(int slot);
    void getfurnace(int slot);
    void refreshSlot(int slot, const stFurnaceSlot& data, uint32_t gold);
    void setShortage(int slot);
};
