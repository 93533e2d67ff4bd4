// Module `rechargeActivit` (class RechargeActivit): the one handler of the event-award replies
// (_MSG_EVENTAWARD, processRechargeActivity) with its routing table, the three event requests, and
// the event reward tiers window 4422 (rewards/event_tiers.cpp). A tier list comes as parts 2 and a
// last part 3; its end hands a daily first-charge list (event type 21) to DayChargeFirst.showWnd
// and opens the window for any other, unless a window of tag 4422 stands.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/recharge/recharge.h"
#include "layer/recharge/rewards/tier_window.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What a route hands its target.
enum class EventAwardArgs : uint8_t {
    Stream,            // the stream just after the sub-action
    StreamNotLast,     // the stream and the last-part flag false
    StreamLast,        // the stream and the last-part flag true
    Record,            // the three values of the participation record, read here
    SubActionStream,   // the sub-action, then the stream
};
struct EventAwardRoute {
    uint32_t subAction;
    const char* target;  // the function called (for the record 7, the first of the two)
    EventAwardArgs args;
    void (*call)(uint32_t subAction, ZUDataTransStream& stream);
};
// The routing table of _MSG_EVENTAWARD; a sub-action not in it only closes the busy indicator.
std::span<const EventAwardRoute> eventAwardRoutes();

// An event tier: its event type, target, amount reached, description and awards.
struct stEventTier {
    int32_t nEventType = 0;
    int32_t nRecharge = 0;
    int32_t nCurRecharge = 0;
    std::string szDescription;
    std::vector<stRechargeItem> stfill;
};

class RechargeActivit : public Module {
public:
    void load() override;
    void processRechargeActivity();

    // ---- the event reward tiers
    void recvDataInfo(ZUDataTransStream& s);
    void recvDataInfoEnd(ZUDataTransStream& s);
    void Window();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndCloss();
    void onClickShowItem(int slot);
    void onPage();
    void onArrow(int tag);
    void onClose();
    void onRecharge();

    std::vector<stEventTier> stRecharge;
    size_t offset = 0;
    // The last item type above 0 read in an award, for the whole run.
    std::optional<uint32_t> m_idItemType;
    Screen m_screen{kTierWndTag};

private:
    void readPart(ZUDataTransStream& s);
    void refresh();
    bool m_stale = false;
};

// The count text of a currency award (the rule of recharge_itoa).
std::string rechargeActivit_itoa(int64_t count);
// The icon path (resolved, "" for none) and the tip of an event award.
std::string eventAwardIcon(const stRechargeItem& award);
void eventAwardTip(const stRechargeItem& award);
