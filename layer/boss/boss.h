// Bosses: what other subsystems and the host call (the summoned bosses, layer/boss/dread_lord.h;
// the boss maps' services, layer/boss/world_boss.h).
#pragma once

#include <optional>

// Removes the boss-map overlay (child 2034 of the scene's UI node) when there is one.
void closeBossNode();
// The summoned-boss window's page that was open when the player went into a fight from it (0 own
// bosses, 1 other players'), or nothing.
std::optional<int> dreadLord_getIsOpenWndFlag();
// Stores or forgets that page.
void dreadLord_setIsOpenWndFlag(std::optional<int> page);
// Opens the summoned-boss window 4321 on the page unless it is open.
void dreadLord_showDreadLordWnd(int page);
// The host: the summoned boss's fight has begun.
void dreadLord_callBossBeginBattle();
// The host: turns the boss map's automatic fight off and tells the server.
void closeAutoFighter();
// The host: one system line in the chat.
void KickBackInSitu();
// The host asks whether to show the invitation window: never.
bool WorldBoss_ShowInviteWindow();
