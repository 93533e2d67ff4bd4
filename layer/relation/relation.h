// Relationships: what other subsystems call. Until these screens are built the bodies are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include <cstdint>

namespace OnTheWine {
// Asks the drinking information and opens the drinking-with-friends window 7029.
void showWnd();
// Claims a drinking reward: 1 the popularity reward, 2 the friendliness reward.
void onClickReward(int n);
}  // namespace OnTheWine

namespace Master {
// Clears the master panel's find-teacher, find-student and reward data (its relation list stays).
void clear();
// How many entries of the relation list the module holds are the player's master (flag 3); 0
// without a list.
int getTeacherNumber();
}  // namespace Master

// The flower feature (made on the first call).
class SendFlowersProcessor {
public:
    static SendFlowersProcessor* getSingleton();
    // Asks the flower sending screen for a player: closes window 5905 when it is open, then sends
    // _MSG_FLOWER MSG_FLOWER_OPEN_SENDFLOWER with the player's id; no busy indicator.
    void SendOpenFlowerMsg(uint32_t playerId);
};

// Asks the seven-day login event; its popup opens on the reply.
void MarryLumi_ShowMarryLumiWnd();

// ---- the gift replies of the relationships, each given the stream past the sub-action
class ZUDataTransStream;
namespace MarryLumi {
// 17: the marriage event's login award (8-bit claim flag, 32-bit days); opens or refreshes popup 9101.
void ReceData(ZUDataTransStream& stream);
}  // namespace MarryLumi
// 39, 40 and 41: the invitation information, the invitation gift's state and the invitation gift.
void friendGeneralize_recvFriendGeneralize(ZUDataTransStream& stream, uint32_t subAction);
