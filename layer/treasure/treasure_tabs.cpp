/*
 * Switches between the three treasure boards through the IS_SHOW_WND flag each board's module
 * holds. The guard functions hand out pointers to those flags, so a write here changes the
 * module's own state.
 */
#include "layer/treasure/treasure_tabs.h"

#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/screen.h"
#include "layer/treasure/mystical.h"
#include "layer/treasure/tian_bao.h"
#include "layer/treasure/treasure_board.h"

bool* treasureGuard() {
    auto* m = layerModule<TreasureBoard>();
    return m ? &m->IS_SHOW_WND : nullptr;
}

bool* mysticalGuard() {
    auto* m = layerModule<MysticalBoard>();
    return m ? &m->IS_SHOW_WND : nullptr;
}

bool* tianBaoGuard() {
    auto* m = layerModule<TianBaoBoard>();
    return m ? &m->IS_SHOW_WND : nullptr;
}

// An unloaded module's null guard is skipped; with `own` null, every loaded board's guard becomes
// true.
void setOtherGuards(bool* own) {
    for (bool* guard : {treasureGuard(), mysticalGuard(), tianBaoGuard()})
        if (guard && guard != own) *guard = true;
}

// A null or false guard returns before the close, so the current board stays up.
void swapBoard(Screen& own, bool* guard, const std::function<void()>& opener) {
    if (!guard || !*guard) return;
    *guard = false;
    own.close();
    *guard = true;
    // The guard is true again here, so the opener starts with its board marked openable.
    opener();
}

void openOverBoard(bool* guard, const std::function<void()>& opener) {
    if (!guard || !*guard) return;
    *guard = false;
    // Unlike in swapBoard, the guard is still false when the opener starts.
    opener();
}

void closeBoard(Screen& own) {
    own.close();
    if (bool* guard = mysticalGuard()) *guard = true;
}

void closeMakingBoard() {
    // The top window, whichever it is: the global's body, which windows of other modules call
    // from their own close.
    POP_TOP_CTRL();
    if (bool* guard = mysticalGuard()) *guard = true;
}

void refreshBoardsAfterBuy() {
    if (auto* board = layerModule<TreasureBoard>()) board->refreshWndAfterBuy();
    if (auto* mystical = layerModule<MysticalBoard>()) mystical->treasure_refreshWndAfterBuy();
}
