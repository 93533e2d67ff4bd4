// Module `Wings1`: the content of the wing window's refine tab (0) and advance tab (1), one
// builder for both copies, and their shared state: the wing page shown, the readiness of each tab,
// the money-short mark and the strengthen state.
//
// Tag paths from a content root (tag 1, 480 x 320):
//   2       left panel;  2-3 the paged scroll box of role panels (Wings3);  2-8 next, 2-10 previous
//   9       right panel
//   9-11    first slot: image 9-11-12 "img/new00002.png", label 9-11-13 (the wing shown)
//   9-14    second slot: image 9-14-15 "img/new00002.png", label 9-14-16 (talisman or advanced wing)
//   9-7     arrow "img/new00047.png";  9-17 the attribute lines' holder "str6260"
//   9-18, 9-4  dividers "img/img0015.png" stretched 2.7 times;  9-5 money icon "img/2001001.png",
//   9-6 material icon "img/new00794.png", both half size;  9-19 the action button "str6261"
//
// Requests on _MSG_MATERIALMADE with the busy indicator:
//   101 refine:  u32 wing id, u32 0, u32 talisman id (0 none), u8 talisman auto-buy, u8 purchase
//   102 advance: u32 wing id, u32 data1 of the wing's item-type record
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <array>
#include <cstdint>
#include <optional>

// The right panel's paths above.
inline constexpr TagPath kRightPanel{"9"}, kFirstSlot{"9-11"}, kFirstSlotImage{"9-11-12"}, kFirstSlotLabel{"9-11-13"},
    kSecondSlot{"9-14"}, kSecondSlotImage{"9-14-15"}, kSecondSlotLabel{"9-14-16"}, kAttributeLines{"9-17"},
    kUpperDivider{"9-18"}, kLowerDivider{"9-4"}, kMoneyIcon{"9-5"}, kMaterialIcon{"9-6"}, kActionButton{"9-19"};

inline constexpr uint32_t EQUIPMADE_WINGSTRENGTHEN = 101;
inline constexpr uint32_t EQUIPMADE_WINGTRANSFORM = 102;

// Readiness of a tab as the right panel marks it.
inline constexpr int kMaterialShort = 1, kNotPossible = 2, kMoneyShort = 3;
inline constexpr int kMoneyShortMark = 5;

class Wings1 : public Module {
public:
    void load() override;
    NodePtr initControl();
    void init(const NodePtr& root);
    void releaseControl();

    void setIsCanStrengthen(int flag) { m_bCanStrengthen = flag; }
    void setCurIndex(std::optional<int> index) { m_curIndex = index; }
    std::optional<int> getCurIndex() const { return m_curIndex; }
    void setSsEnough(std::optional<int> value);
    std::optional<int> isEnough(int tab) const;
    void moneycol(std::optional<int> value) { m_moneycol_count = value; }
    std::optional<int> moneyMark() const { return m_moneycol_count; }
    int level() const { return m_wing_level; }
    int strengthenState() const { return m_bCanStrengthen; }
    int sendFlag() const { return m_wing_sendFlag; }
    std::optional<uint32_t> curItemType() const { return m_curItemType; }

    void onClickedBtn();
    void onWingLevelUpClick(int pressed);
    void tianjinTIP();
    void onPageDown();
    void onPageUp();
    void onSlidePageNext();
    void onSlidePagePrevious();

private:
    void sendRefine(uint32_t wingId);
    void onSlide();
    void pageBy(int step);

    std::optional<int> m_curIndex;
    std::optional<uint32_t> m_curItemType;
    std::array<std::optional<int>, 2> m_isEnough{};
    std::optional<int> m_moneycol_count;
    int m_bCanStrengthen = 2;
    int m_wing_level = 0;
    int m_wing_sendFlag = 0;
};

// ---- by their own names
void Wings1_setIsCanStrengthen(int flag);
int wings1_level();
void wings1_emoney_buy_success();
void wing1_onWingLevelUpClick(int pressed);
void wing_tianjinTIP();
