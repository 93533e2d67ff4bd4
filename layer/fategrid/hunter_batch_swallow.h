// The batch swallow window (module `Hunter6`, window 11006): the fate grids of the fate-grid bag
// (places 400 to 499) that one target fate grid swallows in a single request.
//
// Request: _MSG_HUNTER ACTION_HUNT_BATCH_SWALLOW u32 target, u32 n, then n x (u32 item id, u32 worn
// position), in the order the fate grids were chosen. Its reply (module Hunter reads it) redraws
// the window.
//
// Opened without its frame and close button (the panel has its own close button).
//
// Tag paths from the UI root (below the window, the same without "11006-"):
//   11006-1                   the panel; 10 its close button
//   11006-1-2                 the cell area
//   11006-1-2-(30+K)          cell K (1 to 16, four rows of four from the top left): the
//                             candidate's icon as its title, its selection as its background
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

inline constexpr int kHunterEatWndTag = 11006;
inline constexpr int kHunterEatPanelTag = 1;
inline constexpr int kHunterEatCloseTag = 10;
inline constexpr int kHunterEatAreaTag = 2;
inline constexpr int kHunterEatCellBase = 30;  // + k: cell k
inline constexpr int kHunterEatCells = 16;

class Hunter6 : public Module {
public:
    void load() override {}

    void initControl();
    std::shared_ptr<ZUWindow> buildWnd();
    void refreshWnd(std::optional<uint32_t> target);
    void releaseControl();
    void statusInit();
    static bool levCheck(std::optional<uint32_t> target, std::optional<uint32_t> candidate);
    void onClickBagNode(int tag);
    void onClickEatBtn();
    void onClickEatChoice(int button);
    void sendEatBtnMsg();
    void onClickEatWndClose();

    std::optional<uint32_t> m_Item;
    std::vector<uint32_t> m_EatBagInfo;
    std::map<int, bool> m_EatBagStatus;
    std::vector<uint32_t> m_EatBagChoice;

    Screen m_screen{kHunterEatWndTag};

private:
    NodePtr cellArea() const;
};
