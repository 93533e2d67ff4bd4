// The soul-jade protocol's senders and its reply dispatcher (soul_jade_replies.cpp): the requests
// every soul-jade window sends, and SoulJade::recvSoulJadeInfo, the one handler of _MSG_ITEM_SOUL
// replies, which reads each record whole (soul_jade_protocol.h) and hands it to the window it
// opens or redraws: 1 and 3 the wash-and-save window 12001, 5 the shop 4202, 8 the multi-result
// wash 12002, 11 and 12 the batch wash 12013. The other sub-actions are read by nothing.
#pragma once

#include "layer/souljade/soul_jade_protocol.h"

#include <cstdint>

// The senders; each shows the busy indicator, and sends nothing without a stream.
void SoulJade_sendSoulJadeOpen(uint32_t idItem);
struct SoulJadeActivateMsg {
    uint32_t ucFlag = 0;
    uint32_t nIndex = 0;
    uint32_t idItem = 0;
};
void SoulJade_sendSoulJadeActivate(const SoulJadeActivateMsg& msg);
struct SoulJadeWashMsg {
    uint32_t ucFlag = 0;
    uint32_t idItem = 0;
    LockFlags flags{1, 1, 1, 1};
    uint32_t nCostType = 0;
};
void SoulJade_sendSoulJadeWash(const SoulJadeWashMsg& msg);
void SoulJade_sendSoulJadeSplit(uint32_t idItem);
void SoulJade_sendSoulJadeNum();
void SoulJade_sendClearOrangeJadeBag();
// The lock flags the last reply 1, 3 or 8 carried (1 each at load).
LockFlags soulJade_send_mark();
