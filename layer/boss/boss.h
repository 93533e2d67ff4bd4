// Bosses: what other subsystems call. Until the boss screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include <optional>

// Removes the world-boss overlay (child 2034 of the scene's UI root) and stops its count-down.
void closeBossNode();
// The invading-boss window's page that was open when the player went into a fight from it (0 own
// bosses, 1 other players'), or nothing.
std::optional<int> dreadLord_getIsOpenWndFlag();
// Stores or forgets that page.
void dreadLord_setIsOpenWndFlag(std::optional<int> page);
// Opens the invading-boss window 4321 on the page unless it is open.
void dreadLord_showDreadLordWnd(int page);
