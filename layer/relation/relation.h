// Relationships: what other subsystems call. Until these screens are built the bodies are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

namespace OnTheWine {
// Asks the drinking information and opens the drinking-with-friends window 7029.
void showWnd();
// Claims a drinking reward: 1 the popularity reward, 2 the friendliness reward.
void onClickReward(int n);
}  // namespace OnTheWine

namespace Master {
// Clears the master panel's find-teacher, find-student and reward data (its relation list stays).
void clear();
}  // namespace Master

// Asks the seven-day login event; its popup opens on the reply.
void MarryLumi_ShowMarryLumiWnd();
