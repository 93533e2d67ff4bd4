// Master and apprentice rewards: window 11031 (module `MasterPrice`), opened and refilled by reply
// 10 of _MSG_TEACHER_STUDENT (relation::stPriceInfo); a row's claim button sends 11 with the
// partner's id.
//
// Tags of the window: 2-5 header images, 26-29 header labels, 6-9 the row panels (labels 1 name,
// 2 relation, 3 reward, 4 claimed), 30-33 the claim buttons (tagged with the partner's id once
// filled; tag 0 and hidden for a row without an entry), 34 the explanation text box.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/relation/relation_reply.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace relation {

inline constexpr int kMasterPriceWndTag = 11031;
inline constexpr int kPriceRows = 4;

// One relation's reward (the gift windows' record of the same name is another).
struct stPriceEntry {
    uint32_t idTarget = 0;
    uint8_t ucFlag = 0;  // 3 master, 4 apprentice
    uint8_t ucRelationExpLevel = 0;
    uint16_t ucRelationExp = 0;
    uint16_t usMaxRelationExp = 0;
    // master
    uint32_t idGiftType = 0;
    uint8_t ucReceiveGiftNum = 0;
    uint8_t ucGainGiftNum = 0;
    uint8_t usMaxReceiveGiftNum = 0;
    bool hasMaxGift = true;  // false for an entry of another flag, read as a master's without the maximum
    // apprentice
    uint16_t usReceiveTired = 0;
    uint16_t usGainTired = 0;
    uint16_t usMaxReceiveTired = 0;
    std::string szName;

    static stPriceEntry initWithStream(ZUDataTransStream& s);
};

// A 16-bit count and that many entries; the window shows the first four.
using stPriceInfo = CountedList<stPriceEntry>;

class MasterPrice : public Module {
public:
    void load() override {}
    void recvMsg(ZUDataTransStream& s, uint32_t action);
    void clear() { m_PriceInfo = {}; }
    void showWnd();
    std::shared_ptr<ZUWindow> initControl();
    void setDate();
    void onClickGetPriceBtn(int tag);
    void sendGetPriceMsg(uint32_t id);
    void releaseControl() {}

    const stPriceInfo& info() const { return m_PriceInfo; }

private:
    stPriceInfo m_PriceInfo;
    std::weak_ptr<ZUButton> m_claims[kPriceRows];
    Screen m_screen{kMasterPriceWndTag};
};

}  // namespace relation
