// Module `VIPBase` (class VIPBase): the VIP levels' fixed data (thresholds, privilege texts, gift
// bags), the hero's claim state read from the host's award-flag word, and the level gift's claim.
// Levels run 1 to 13 on the screen; a level above 13 is looked up as 13.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr int kVipTopLevel = 13;

// The kinds of a gift-bag entry.
enum class VipGiftKind : uint8_t { None, Money, Stamina, WarMerit, Item };

struct VipGiftEntry {
    VipGiftKind kind = VipGiftKind::None;
    uint32_t itemType = 0;  // an item entry's item type
    uint32_t count = 0;     // the amount or count shown
};

// The twelve slots of a bag, slot tags 2 to 13 at indexes 0 to 11.
using VipGiftBag = std::array<VipGiftEntry, 12>;

// A level held to 1 to 13 (none counts as 1).
int vipPageLevel(std::optional<int> level);
// The experience at which a level begins (levels held to 0 to 13).
uint32_t vipThreshold(int level);
// The privilege text key of a level ("str6129" for level 1 to "str6141" for 13).
std::string vipPrivilegeKey(int level);
// The gift bag of a level (held to 1 to 13).
const VipGiftBag& vipGiftBag(int level);
// The amount a bag entry's currency tip shows on a page: money page x 500000 (10000000 on page 13),
// stamina 20 (100 on page 13), war merit 50000 on pages 1 to 4, 200000 on 13, else 100000.
uint32_t vipGiftTipAmount(VipGiftKind kind, int page);

// The lowest level from 1 to the hero's whose gift is unclaimed; none when all are or at level 0.
std::optional<int> getRewardIndex();
// 1 when the level's gift is unclaimed; none when claimed or without a level.
std::optional<int> getStateByIndex(std::optional<int> level);

inline constexpr int kVipWndTag = 7019;

class VIPBase : public Module {
public:
    // Subscribes the VIP information sub-message and the screen's host entries.
    void load() override;
    // Keeps the last VIP information's experience, lowered to the next level's threshold.
    void keepExp(uint32_t dwExp, uint32_t dwMaxExp);
    // The experience still needed for a level above the hero's: for the next level the reply's
    // threshold minus the experience, for higher levels the level's own threshold minus it.
    int64_t neededExp(int level) const;
    bool isReceive() const;
    void onReceive(int tag);
    // The claim of a level's gift (_MSG_USERINFO USERINFO_VIPGIFT_AWARD, no busy indicator);
    // false, and nothing sent, without a connection.
    static bool sendClaim(int level);

    // ---- the VIP screen 7019, opened by every VIP information reply
    // Reads the reply body (u16 level, u32 experience, u32 next threshold, text, u32) and opens.
    void recvVipBaseData();
    std::shared_ptr<ZUWindow> initControl();
    // The page refresh for a level (none counts as 1, above 13 as 13).
    void SetVipExpDiff(std::optional<int> level);
    void setVIPGiftBag(int level);
    void onClickedReceive();
    void onPage();
    void onVipPageScroll(int tag);
    void onPrepaid();
    void onClickeClose();
    void onClickedGift(int tag);
    void releaseControl();
    // The page shown, 1 to 13; none while the screen is closed.
    std::optional<int> currentPage() const;

    int64_t m_curVipExp = 0;
    int64_t m_maxVipExp = 0;

private:
    void scrollTo(int page);
    Screen m_screen{kVipWndTag, Screen::Guard::None};
    int m_page = 1;
    int m_bagPage = 1;  // the page whose bag the slots show
};
