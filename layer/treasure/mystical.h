// The secret treasure (module `Mystical`, window 11007), its messages and its state, the fragment
// bag (window 11008) and the battle reports (popup 1500 of window 11007, mark 260).
//
// A layer has twelve slots made from fragments of the layer, four layers one above the other; the
// made record gives the layer being made and the made slots of it (those below are complete).
//
// _MSG_MIBAO (16-bit sub-action), Mystical.recvInfo its one handler. Requests:
//   ACTION_MIBAO_MAKE u8 layer, u8 position (1-12)     ACTION_MIBAO_STEAL u8 layer, u32 player id
//   ACTION_REFRESH_EQUAL u8 layer, u8 flag (0 the rob window opens, 1 its refresh button)
//   ACTION_REPORT_STEAL, ACTION_MIBAO_CHIP_SELL, ACTION_MIBAO_REPORT_CLOSE_VIEW,
//   ACTION_MIBAO_FLUSH_TIME nothing more
// Replies: SHOW u8 layer, u32 made-slot flags; REFRESH_EQUAL stRobInfo; REPORT_STEAL and
// REPORT_VIEW_UPDATE stHistoryInfo; CHIP_SHOW stChipInfo; CHIP_CHANGE stChipUpdateInfo; CHIP_SELL
// and MAKE nothing; REPORT_SEND_HINT u8 (1 new reports); FLUSH_TIME u32 seconds of the
// opponent-refresh cooldown. A reply cut short is dropped whole, but a report whose name or time is
// missing at the end of the body keeps them as " ".
//
// Tag paths of window 11007 (its tag first, "11007-52"): those of layer/treasure/layered_board.h,
// with 513 the fragment bag, 525 the rob attempts, 530 the battle reports, 260 the new-report mark,
// 1500 the report popup (1500-100-100 its list, a row per report); on a slot button, 1 the fragment
// count and 170 its animation. The fragment bag: layer/treasure/bag_window.h under 11008.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/treasure/layered_board.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

inline constexpr uint32_t ACTION_MIBAO_SHOW = 0;
inline constexpr uint32_t ACTION_MIBAO_MAKE = 1;
inline constexpr uint32_t ACTION_MIBAO_STEAL = 2;
inline constexpr uint32_t ACTION_REFRESH_EQUAL = 4;
inline constexpr uint32_t ACTION_REPORT_STEAL = 5;
inline constexpr uint32_t ACTION_MIBAO_CHIP_SHOW = 6;
inline constexpr uint32_t ACTION_MIBAO_CHIP_CHANGE = 7;
inline constexpr uint32_t ACTION_MIBAO_CHIP_SELL = 8;
inline constexpr uint32_t ACTION_MIBAO_REPORT_CLOSE_VIEW = 10;
inline constexpr uint32_t ACTION_MIBAO_REPORT_SEND_HINT = 11;
inline constexpr uint32_t ACTION_MIBAO_REPORT_VIEW_UPDATE = 12;
inline constexpr uint32_t ACTION_MIBAO_FLUSH_TIME = 13;

inline constexpr int kMysticalWndTag = 11007;
inline constexpr int kMysticalBagTag = 11008;
inline constexpr int kRobTimesTag = 525;
inline constexpr int kReportButtonTag = 530;
inline constexpr int kNewReportMarkTag = 260;
inline constexpr int kReportPopupTag = 1500;
inline constexpr int kReportPanelTag = 100;  // in the popup; the list box has the same tag in it
inline constexpr int kReportListTag = 100;
inline constexpr int kSlotCountTag = 1;       // on a slot button
inline constexpr int kSlotAnimationTag = 170; // on a slot button
inline constexpr int kMysticalTopLayer = 4;
inline constexpr uint32_t kAllSlotsMade = 4095;
inline constexpr uint32_t kFragmentTypeBase = 3904000000;  // + layer: the layer's fragment

// ---- records

// The made record: the layer being made and its made-slot flags (bit n - 1: slot n).
struct stMysticalMade {
    uint32_t ucLayer = 0;
    uint32_t dwFlag = 0;
};

// One opponent the server matched.
struct stRobEntry {
    uint32_t id = 0;
    uint32_t status = 0;  // 0 white name, else red
    std::string szName;   // "" when absent
    uint32_t unClanType = 0;
    uint32_t unFightCapcity = 0;
    static stRobEntry initWithStream(ZUDataTransStream& s);
};
struct stRobInfo {
    uint32_t ucLayer = 0;
    std::vector<stRobEntry> info;
    // Nothing for a reply cut short (or no stream).
    static std::optional<stRobInfo> initWithStream(ZUDataTransStream* s);
};

// One battle report.
struct stHistoryRecord {
    uint32_t ucLayer = 0;
    uint32_t ucStealSucc = 0;    // 1 the robbery succeeded, 0 it failed, 2 the robbing side lost
    uint32_t ucIsUserSteal = 0;  // 1 the player robbed, 0 the player was robbed
    uint32_t idTarget = 0;
    std::string szTargerName = " ";
    std::string szTime = " ";
};
struct stHistoryInfo {
    std::vector<stHistoryRecord> info;
    size_t ucAmount() const { return info.size(); }
    // Nothing for a reply whose count or a report's numbers are cut short (or no stream).
    static std::optional<stHistoryInfo> initWithStream(ZUDataTransStream* s);
};

// The fragment counts by layer.
struct stChipInfo {
    std::map<uint32_t, int64_t> chip;
    static std::optional<stChipInfo> initWithStream(ZUDataTransStream* s);
};
struct stChipUpdateInfo {
    uint32_t ucLayer = 0;
    uint32_t ucAddFlag = 0;  // 1 more, 0 fewer, any other no change
    int64_t nAddCount = 0;
    static std::optional<stChipUpdateInfo> initWithStream(ZUDataTransStream* s);
};
// A fragment change applied to the counts: a layer without an entry starts at 0 (an increase sets
// it to the amount), and no count falls below 0.
void applyChipChange(stChipInfo& chips, const stChipUpdateInfo& change);
// The report list after an update: the last report goes and the update's first comes in front;
// an empty list, or none, stays as it is.
void rotateHistory(std::optional<stHistoryInfo>& history, const stHistoryInfo& update);
// A report's text: its time and a comma, then who robbed whom and how it ended (nothing more when
// the layer's fragment has no name).
std::string historyText(const stHistoryRecord& record);

// An entry of the fragment bag.
struct MysticalBagEntry {
    uint32_t id = 0;  // the fragment's item type
    int64_t num = 0;
};

class MysticalBoard : public Module {
public:
    void load() override;

    // ---- state, kept for the whole run (the report and bag lists until the window closes)
    bool IS_SHOW_WND = true;
    std::optional<stMysticalMade> m_stMysticalMade;
    std::optional<stChipInfo> m_chipInfo;
    std::optional<stHistoryInfo> m_history;
    bool m_isNewHistory = false;
    std::optional<uint32_t> m_curLayer;
    std::vector<MysticalBagEntry> m_MysticalBagInfo;

    // ---- the protocol
    void recvInfo();

    // ---- the window
    void showTreasureWnd();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndCloss();
    // Binds the layer buttons and draws the made layer (opening and the SHOW reply).
    void drawMadeLayer();
    void refreshRobTimes();
    void treasure_refreshWndAfterBuy();
    // (held, needed) of a slot: the layer's fragments and the formula type's first material count.
    std::pair<int64_t, int64_t> getMakeNum(std::optional<uint32_t> id, std::optional<uint32_t> layer,
                                           std::optional<uint32_t> pos) const;
    bool getBright(int bit) const;
    bool isBright(int line) const;
    int64_t getItemSize(uint32_t idMaterialType) const;
    void setPliesNum(int64_t num);
    void setBright(bool mark);
    void setBtnImg(bool mark);
    void setBtnName();
    void setHp(bool mark);
    void setLineImg(bool mark);
    void setRobTime();
    void onClickTreasure(int tag);
    void onClickImg(int tag);
    void onClickTreasureBtn();
    void onClickTianBaoBtn();
    void onClickClose();
    static void nilFun(int) {}

    // ---- the fragment bag and the reports (mystical_bag.cpp)
    void onClickBag();
    NodePtr createBagFrame(double width, double height, int page);
    NodePtr createBagNode(int index);
    void onClickBagBtn(int tag);
    void onClickClearBag();
    void onClickMysticalBagClose();
    void onClickHistoryBtn();
    void showHistory();
    void showHistoryStatus();
    void sendCloseHistoryMsg();

    // The board stacks as often as it is opened (the opener looks for no board standing); the bag
    // is refilled while it stands.
    Screen m_screen{kMysticalWndTag, Screen::Guard::Own};
    Screen m_bagScreen{kMysticalBagTag, Screen::Guard::Own};

private:
    // The made layer's flags; 0 before the first SHOW.
    uint32_t madeFlags() const { return m_stMysticalMade ? m_stMysticalMade->dwFlag : 0; }
    uint32_t madeLayer() const { return m_stMysticalMade ? m_stMysticalMade->ucLayer : 0; }
    // Full mode: a layer below the made one is drawn complete.
    bool fullMode() const { return m_curLayer && *m_curLayer < madeLayer(); }
};
