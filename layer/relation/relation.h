// Relationships: what other subsystems and the host call of master and apprentice, flowers,
// drinking with friends, invitation codes and the seven-day login popup.
#pragma once

#include "host/net/stream.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace OnTheWine {
// Sends the drinking information request and opens the drinking-with-friends window 7029 (an
// open one is refreshed instead).
void showWnd();
// Claims a drinking reward: 1 the popularity reward, 2 the friendliness reward (_MSG_FLOWER
// MSG_DRINK_GETREWARD with the byte 2 - n).
void onClickReward(int n);
// Sends the drink request for one friend (0: with all); changes no entry.
void sendWine(uint32_t friendId);
}  // namespace OnTheWine

// The number of drinking entries that can still be drunk with.
int getOnTheWineStateCount();
// A friend's online flag changed: {id, ucOnlineFlag} records.
struct FriendOnlineFlag {
    uint32_t id = 0;
    uint8_t ucOnlineFlag = 0;
};
void OntheWind_FriendOnlineNotify(const std::vector<FriendOnlineFlag>& friendData);

namespace Master {
// Clears the find pages' and the rewards window's data and the pending id (the relation list and
// the request list stay).
void clear();
// How many entries of the last relation list are the player's master (kind 3); 0 without a list.
int getTeacherNumber();
// How many are the player's apprentices (kind 4); 0 without a list.
int getStudentNumber();
}  // namespace Master

// The flower feature: made on the first getSingleton of a layer, which registers its receiver of
// _MSG_FLOWER; null while the flower module is not loaded.
class SendFlowersProcessor {
public:
    static SendFlowersProcessor* getSingleton();
    // Closes window 5905 when it is open, then sends _MSG_FLOWER MSG_FLOWER_OPEN_SENDFLOWER with
    // the player's id; no busy indicator.
    void SendOpenFlowerMsg(uint32_t id);
    // _MSG_FLOWER MSG_FLOWER_SEND_FLOWER: u8 0, u32 target, u32 number of flowers.
    void SendFlowerTo(uint32_t id, uint32_t flowerNum);
    // The sent animation (node 5703): on its end window 5905 closes.
    void showSendFlowSucAni();
    // The ninety-nine-flower effect (nodes 5704 and 5705).
    void show99FlowAni();

    void setPlayerId(uint32_t id) { m_id = id; }
    uint32_t getPlayerId() const { return m_id; }
    void setSendTimeFlag(bool flag) { m_sendEndFlag = flag; }
    bool getSendTimeFlag() const { return m_sendEndFlag; }

private:
    uint32_t m_id = 0;           // the player of the last summary
    bool m_sendEndFlag = true;   // the next record page starts a new list
};

// Host entries by name of the flower feature.
void luaSendFlowersTo(uint32_t sendToId);
void LookSelfFlowersInfo();
void showSendFlowSuccessAnimation();

// Asks the seven-day login event (_MSG_GIFTINFO 17); its popup 9101 opens on the reply.
void MarryLumi_ShowMarryLumiWnd();
namespace MarryLumi {
// Reply 17 of the gift-info dispatcher, the stream after the sub-action.
void ReceData(ZUDataTransStream& stream);
}  // namespace MarryLumi

// The invitation window 4405: asks the invitation record (_MSG_GIFTINFO 39).
void friendGeneralize_requestFriendGeneralizeWndMsg();
// Replies 39, 40 and 41 of the gift-info dispatcher, the stream after the sub-action.
void friendGeneralize_recvFriendGeneralize(ZUDataTransStream& stream, std::optional<uint32_t> subAction);
