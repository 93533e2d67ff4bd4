// The instance sweep (module `CopymapSweep`): window 8001, which repeats a stage without a fight
// for a number of runs, with the stamina and time they take, the output of one run and the log of
// the runs done; and the sweeping flag, kept while a timed sweep runs on the server.
//
// Window 8001 (the shared sweep window, layer/framework/sweep_window.h), tag paths:
//   8001-1 award panel: 4 caption, 40 the stars, 5 the award text (rich text)
//   8001-2 run log: 6 the list of finished runs
//   8001-3 controls: 7, 8 captions, 10 the run field's background, 9 the run field, 11 the
//     stamina cost, 12 13 14 quick picks of 5, 10 and 20 runs, 15 the most runs, 16 the waiting
//     note, 17 the time caption, 18 the count-down holder (its count-down tagged 999), 20 the
//     expected time, 19 start and stop
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/dungeon/instance_records.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kSweepWndTag = 8001;

// stCopyItemInfo: an item of the output (the id is unsigned: ids exceed 2^31).
struct stCopyItemInfo {
    uint32_t nId = 0;
    uint16_t usAmount = 0;
};

// stCurrAward: a currency award, kinds 1 to 5.
struct stCurrAward {
    uint8_t ucType = 0;
    uint32_t dwAwardValue = 0;
};

// stCopyOutInfo: what one run yields.
struct stCopyOutInfo {
    uint8_t ucItemAmount = 0;
    std::vector<stCopyItemInfo> ItemInfo;
    uint32_t BonusExp = 0, BonusMoney = 0, BonusEmoney = 0, BonusGodExp = 0, BonusProffer = 0;
    uint32_t nBonusReputation = 0, nBonusSynMoney = 0, nBonusSynContribute = 0, nBonusTired = 0;
    uint8_t ucOtherAmount = 0;
    std::vector<stCurrAward> CurrInfo;
    // Nothing when the body is cut short (a count above what follows included).
    static std::optional<stCopyOutInfo> initWithStream(ZUDataTransStream& s);
};

// The whole output reply: I stage, B instance type, I runs, I seconds left, the output, I stars.
struct stCopyPutOut {
    uint32_t idTemplate = 0;
    uint8_t ucType = 0;
    uint32_t nTimes = 0;
    uint32_t nLeaveTime = 0;
    stCopyOutInfo out;
    uint32_t nStars = 0;
    static std::optional<stCopyPutOut> initWithStream(ZUDataTransStream& s);
};

struct CutWillTable {
    int64_t nAddExp = 0, nAddMoney = 0, nTimes = 0;
    std::string strName;
};

class CopymapSweep : public Module {
public:
    void load() override;

    // ---- entry points
    // Opens window 8001 on a stage for runs of an instance type; bQuery asks the stage's output
    // at once, else the window opens running; isStart false stops after the controls are set.
    void OpenCopymaoSweep(uint32_t idTemplate, std::optional<double> nTimes, int nType, bool bQuery,
                          std::optional<bool> isStart = std::nullopt);
    // _MSG_COPYAWARD 7 (the stream after the sub-action).
    void recCopyPutout(ZUDataTransStream& s);
    // _MSG_INSTANCE 34: a run has finished (the stream after the sub-action).
    void recCopyTimsShow(ZUDataTransStream& s);
    // _MSG_INSTANCE 44: the sweep has started.
    void beginSweep();
    // Keeps the stage and asks its output; the output reply then opens the window on it.
    void sendOpenWnd(const stChallengeCopy& stage);
    void initCutWillTable();
    void saveCutWillTable();

    // ---- the window
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndClose();
    void CloseWnd();
    // The run count rule; bSys marks a run reply.
    void EditValueShowLabel(std::optional<double> turns, bool bSys = false);
    // The seconds the runs will take.
    int64_t GetSweepWaitTime() const;
    // The award box text and the run-line text of the kept output; the elite note only for a
    // reply of an elite stage.
    void getAwardString(bool eliteNote = false);
    void onClickTurnsCheck(int tag);
    void onEditEndInput(int tag);
    void onClickStart(int tag);
    void showTip(int tag);
    void showTipType1();
    void showTipCallBack(int button);
    void onSureBuyTired(int button);

    // ---- state
    bool m_bSweeping = false;
    bool m_bStart = false;
    std::optional<double> m_turns;
    std::optional<uint32_t> m_idTemplate;
    std::optional<int> m_Type;
    std::optional<std::string> m_strAward;
    stCopyOutInfo m_stOutInfo;
    std::optional<stChallengeCopy> m_stInstance;
    CutWillTable m_CutWillTable;
    NodeRef<ZUDragNode> m_DragNode1, m_DragNode2, m_DragNode3;
    Screen m_screen{kSweepWndTag};

private:
    void stopToIdle();
};
