// Treasure hunt: what other subsystems call. Modules TreasureHunt (the hub window 11002),
// TreasureHunt1 (its hunt page), TreasureHunt2 (its exchange page), TreasureHunt3 (the hunt bag
// 11005) and TreasureHunt4 (the honour hunt's entries).
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/exchange_shop.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct stPartnerInfo;

// One prize good of an exchange type's prize list (the show-more reply): 22 bytes, I item type,
// I item paid with, S how many, I first day, I last day (month * 100 + day in the last digits),
// I count shown beside it.
struct stMoreRewardInfo {
    uint32_t idItemtype = 0;
    uint32_t id = 0;
    uint16_t nNum = 0;
    uint32_t dwBeginTime = 0;
    uint32_t dwEndTime = 0;
    uint32_t dwMadeNum = 0;
    int nPosition = 0;  // the tag of its icon in window 14000 once drawn

    static stMoreRewardInfo initWithStream(ZUDataTransStream& s) {
        stMoreRewardInfo r;
        r.idItemtype = s.readInt();
        r.id = s.readInt();
        r.nNum = static_cast<uint16_t>(s.readShort());
        r.dwBeginTime = s.readInt();
        r.dwEndTime = s.readInt();
        r.dwMadeNum = s.readInt();
        return r;
    }
};

namespace TreasureHunt {
// Opens the treasure hunt: asks its information, whose reply opens window 11002, and the
// hunt's exchange list.
void sendHuntWndReq();
// The featured partners, from a recruit list message of page 1000: the stream stands after the
// page number (u8 per page, u8 type, u8 clan, u16 pages, u8 count, the partner records). Closes
// the busy indicator and replaces the hunt's featured list with what it reads.
void recvRoleInfo(ZUDataTransStream& s);
// The featured partners last received (empty while the module is not loaded).
const std::vector<stPartnerInfo>& getRoleInfo();
}  // namespace TreasureHunt

namespace TreasureHunt3 {
// An empty hook of the hunt bag (the login clean-up calls it); the bag's list lives for the run.
void clearDate();
// The lamps lying in the hunt bag.
uint32_t getNumberBULB();
}  // namespace TreasureHunt3
// Called by the host by name after a tidy of the hunt bag, and after a take-out from it: the bag
// window (and after a take-out the pages' lamp figures) drawn again.
void TreasureHunt3BagCleanUpCom();
void TreasureHunt3ItemGetCom();
// Called by the host by name: the free hunts in a hunt button's title.
void TreasureHunt4_resh_btn();

// Called by the host by name: shows the hero's gold on the hunt page again.
void TreasureHunt1_setEmoneyByC();

namespace TreasureHunt1 {
// The _MSG_COPYAWARD replies of the hunt, each given the stream past the sub-action; each closes
// the busy indicator. 17: the hunt's information (opens the hub unless window 11002 is open).
void recvHuntWndInfo(ZUDataTransStream& stream);
// 18: a hunt's result.
void recvHuntRltInfo(ZUDataTransStream& stream);
// 19 (a part of the hunt history) and 20 (scrolling tips), told apart by the sub-action.
void recvMsg(ZUDataTransStream& stream, uint32_t subAction);
}  // namespace TreasureHunt1

// ---- called by the exchange shops' reply handler (_MSG_EXCHANGESHOP)
namespace TreasureHunt2 {
// A complete list of shop 9, the held record itself: the goods of the hunt's exchange page while
// window 11002 stands.
void recvMsg(const std::shared_ptr<MSG_Info1>& list);
// After a purchase with gold: the exchange page's partner cost line and lamps held again.
void refreshShopInfo();
}  // namespace TreasureHunt2
namespace TreasureHunt1 {
// The partner's cost from a list (its good at position 0), or the cost kept before (null).
void setRechargeInfo(const MSG_Info1* list = nullptr);
}  // namespace TreasureHunt1
namespace TreasureHunt4 {
// The same for the honour hunt page.
void setRechargeInfo(const MSG_Info1* list = nullptr);
}  // namespace TreasureHunt4
namespace TreasureHunt {
// Reply 10, the stream past the sub-action: closes the busy indicator and reads the B shop type;
// 9 the hunt's featured prizes, 10 the boat's and 20 the vases' prize lists are handed on.
void recvMoreRewardInfo(ZUDataTransStream& stream);
}  // namespace TreasureHunt
namespace TreasureHunt1 {
// The featured partner's press (a row of a more-rewards window): opens the partner's information.
void onClikcRoleBtn(int tag);
}  // namespace TreasureHunt1

namespace TreasureHunt {
// What tells one owner's more-rewards window (14000) from another's.
struct MoreRewardsLook {
    int windowTag = 0;
    std::string titleKey;
    std::string countKey;  // before a good's count
    int rowTagBase = 0;    // the icon of row n (from 1) is tagged rowTagBase + n
    // Shows the featured partner on its icon; false when nothing shows.
    std::function<bool(ZUButton& icon)> showPartner;
    ClickHandler onPartner, onGood, onClose;
    bool pressOnlyWhenPictured = false;   // an icon whose picture is missing takes no press
    bool madePartnerNamedAsItem = false;  // a partner with a made count is named as its item
};
// Fills a more-rewards window the caller has sized: its tag, panel 190 (title, list 192 of one row
// per good, the first row's icon glowing) and close button 99. Each good keeps its icon's tag in
// nPosition.
void fillMoreRewardsWindow(ZUWindow& wnd, std::vector<stMoreRewardInfo>& goods, const MoreRewardsLook& look);
}  // namespace TreasureHunt
