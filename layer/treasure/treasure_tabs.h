// How the three treasure boards stand in for each other as tabs: the treasure-making board 7021,
// the secret treasure 11007 and the heavenly board 14070. Each has a guard, true while a tab may
// open it; an opener clears its own and sets the other two, and a tab does nothing while the guard
// of the board it opens is false and clears that guard before it acts, so that a second press
// during the swap is ignored.
//
// Also the two globals that several treasure modules define: the close body that the making
// boards share, and the redraw after a purchase.
#pragma once

#include <functional>

class Screen;

// The guards, null while that board's module is not loaded.
bool* treasureGuard();
bool* mysticalGuard();
bool* tianBaoGuard();
// Sets the guards of the two other boards true once an opener has cleared its own (null: none).
void setOtherGuards(bool* own);

// A tab that takes its own board (`own`) off the stack and opens another: nothing while the
// target's guard is false; else the guard is cleared, the board closed, the guard set again and
// the opener called.
void swapBoard(Screen& own, bool* guard, const std::function<void()>& opener);
// A tab to the heavenly board, whose opener pops the top window itself once its gates pass: nothing
// while its guard is false; else the guard is cleared and the opener called.
void openOverBoard(bool* guard, const std::function<void()>& opener);

// The close button of each board: its own window closes and the secret treasure's guard is set true.
void closeBoard(Screen& own);
// The global onClickClose of the two making boards, for the windows that close through it: the
// top window is popped and the secret treasure's guard set true.
void closeMakingBoard();
// After a purchase: the treasure-making board and the secret treasure, those that are open, are
// redrawn. Both modules define the global treasure_refreshWndAfterBuy with this body.
void refreshBoardsAfterBuy();
