// Module `BattleStrengthen` (class BattleStrengthenModule): the fight-power change effect and the grow-stronger window 1040; the
// two share nothing but the module. Module `BattleStrengthen1` builds the window's feature cells.
//
// The effect, on the running scene's UI root while the game scene (tag 2) runs: 90000 the
// animation 1062, 90002 the rise or fall caption, 90001 the size of the change in image digits,
// counted up on a 0.02 s tick and removed 40 ticks after the count ends. Host entries by name:
// BattleStrengthen_saveCurPrestige, BattleStrengthen_getNumberAction, BattleStrengthen_AnimationEnd.
//
// Window 1040: 1 background, 2 explanation, 3 back to the lists, 8 close, 6 and 7 the left and
// right lists (three cells each), 4 next page, 5 previous page, 9 the explanation text. A cell
// (an item of list 6 or 7, tagged with its row): 1 background, 1-2 icon, 1-3 name plate, 1-3-4
// state label.
// Requests: _MSG_USERINFO USERINFO_SEND_UNLOCK_TIP (109) with the 16-bit unlock type of a locked
// feature, answered through the sub-message LuaData_USERINFO_SEND_UNLOCK_TIP (one string);
// _MSG_HELP_MANUAL HELP_FIGHT_GUIDE (BattleStrengthen_sendFightGuide, by name), whose reply the
// help library hands to BattleStrengthen_process.
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kGrowStrongerTag = 1040;
inline constexpr uint32_t USERINFO_SEND_UNLOCK_TIP = 109;
inline constexpr int kFightEffectAnimTag = 90000, kFightEffectDigitsTag = 90001, kFightEffectCaptionTag = 90002;
// Window 1040's paths, and a cell's.
inline constexpr TagPath kGrowExplain{"2"}, kGrowBack{"3"}, kGrowNextPage{"4"}, kGrowPreviousPage{"5"};
inline constexpr int kRightListTag = 7;
inline constexpr TagPath kGrowLeftList{"6"}, kGrowRightList{"7"}, kGrowClose{"8"}, kGrowText{"9"};
inline constexpr TagPath kGrowCellIcon{"1-2"}, kGrowCellPlate{"1-3"}, kGrowCellState{"1-3-4"};

// stFunctionInfo: one entry of the fight guide.
struct stFunctionInfo {
    uint8_t flag = 0;
    uint32_t idName = 0;
    std::string strDescribe;
    uint32_t idphoto = 0;
    static stFunctionInfo initWithStream(ZUDataTransStream& s);
};

class BattleStrengthenModule : public Module {
public:
    static BattleStrengthenModule* get();
    void load() override;

    // ---- the fight-power change effect
    void runNumberAction(std::optional<int64_t> curNumber, std::optional<int64_t> lastNumber);
    void FightNumInc();
    void saveCurPrestige();
    void getNumberAction();
    void AnimationEnd();

    bool m_FightEffectShowEnable = false;
    std::optional<int64_t> m_curNumber, m_lastNumber;
    int64_t m_curFightNum = 0, m_endFightNum = 0;
    int m_FightStopNum = 0;
    Timer m_fightNumTimer;
    // On the UI root: the effect animation, the count's digits, the rise or fall caption.
    Overlay m_effect{kFightEffectAnimTag}, m_digits{kFightEffectDigitsTag}, m_caption{kFightEffectCaptionTag};

    // ---- the grow-stronger window
    void show();
    void process(ZUDataTransStream* stream);
    void sendFightGuide();
    void clickSendFightGuide(int unlockType);
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();

    int m_curPage = 1;
    std::vector<stFunctionInfo> m_functionInfos;
    Screen m_screen{kGrowStrongerTag};

private:
    void onEvent(int tag, int event);
    void fillBattleStrengthenWndData();
    // A row of the left or the right list (by the list's tag) chosen.
    void onListSelected(int list, int row);
    void goTo(int feature);
    void onNextPageBtnClick();
    void onPreviousPageBtnClick();
    void onDescribeBtnClick();
    void onReturnBtnClick();
    void onCloseBtnClick();
    void onUnlockTip();
    void stopTick();
    // The effect animation, shifted right `offset` steps for a longer count (the stale effect removed first).
    NodePtr newEffect(int offset);
};

class BattleStrengthen1 : public Module {
public:
    void load() override {}
    // The cell of feature n (1 to 9); null for another number.
    static std::shared_ptr<ZUDragNode> initControl(int n);
};
