// Stand-ins until the event screens are built (layer/PENDING.md).
#include "layer/event/event.h"

#include "layer/pending.h"

// The stream is left unread, and the call is noted by name.
void NewActivityWnd_recvRankWingData(ZUDataTransStream&) { pending::called("NewActivityWnd_recvRankWingData"); }
// The action is passed along with the name, which tells calls for different rankings apart.
void NewActivityWnd_recvRankRechargeData(ZUDataTransStream&, int action) {
    pending::called("NewActivityWnd_recvRankRechargeData", action);
}
void NewActivityWnd_recvArmyGroupData(ZUDataTransStream&) { pending::called("NewActivityWnd_recvArmyGroupData"); }
// The rows arrive already parsed; just their number is passed on.
void NewActivityWnd_recvHorseRankData(uint32_t myRank, const std::vector<MSG_oneHorseRankInfo>& rows) {
    pending::called("NewActivityWnd_recvHorseRankData", myRank, rows.size());
}
