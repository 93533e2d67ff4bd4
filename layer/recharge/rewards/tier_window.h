// The frame that both reward-tier windows of tag 4422 build: the panel 10002 with its background
// 10004, title 10005 and close button 10021; the tier picture 10007; the target group 10009 (gift
// sign 10012, caption 10010, target digits 10016, unit sign 10011); the description 10022; the
// paged box 10013 with one page 10018 of twelve award slots (tags 1 to 12, three rows of four)
// per tier; the arrows 10019 and 10020 and the recharge button 10015. The modules bind the
// controls themselves, each on its own window.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/screen.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <memory>
#include <string>

inline constexpr int kTierWndTag = 4422;
inline constexpr size_t kTierSlots = 12;
inline constexpr double kTierPageWidth = 200;

inline constexpr TagPath kTierClose{"10002-10021"};
inline constexpr TagPath kTierPicture{"10002-10007"};
inline constexpr TagPath kTierTargetGroup{"10002-10009"};
inline constexpr TagPath kTierCaption{"10002-10009-10010"};
inline constexpr TagPath kTierText{"10002-10022"};
inline constexpr TagPath kTierPages{"10002-10013"};
inline constexpr TagPath kTierPrevious{"10002-10019"};
inline constexpr TagPath kTierNext{"10002-10020"};
inline constexpr TagPath kTierRecharge{"10002-10015"};
inline constexpr int kTierPreviousTag = 10019, kTierNextTag = 10020;

// Window 4422 with the panel, background, title and close button; null when the host makes none.
std::shared_ptr<ZUWindow> newTierWindow();
// The panel 10002 of such a window.
NodePtr tierPanel(const std::shared_ptr<ZUWindow>& wnd);
// "img/new00" + (463 + index) + ".jp", resolved ("" when it does not resolve).
std::string tierPicturePath(size_t index);
// Adds the picture 10007 of the tier index (nothing when it does not resolve).
void addTierPicture(ZUNode& panel, size_t index);
// Sets the picture to that of the tier index when it resolves.
void setTierPicture(ZUNode& panel, size_t index);
// Adds the target group 10009 with the caption image, the unit and gift signs.
void addTierTargetGroup(ZUNode& panel, const std::string& caption);
// Replaces the target digits 10016 in the group by those of the number.
void setTierTarget(ZUNode& panel, int64_t target);
// Adds the rich text box 10022 (font size 11, the host's text parser).
void addTierText(ZUNode& panel, const std::string& text);
void setTierText(ZUNode& panel, const std::string& text);
// Adds the paged box 10013 with `tiers` pages of twelve empty slots, shown from page `shown`.
std::shared_ptr<ZUPageScrollBox> addTierPages(ZUNode& panel, size_t tiers, size_t shown);
// Scrolls the box to the page of the tier index.
void scrollTierPages(ZUPageScrollBox& box, size_t index);
// Slot `slot` (1 to 12) of the page of the tier index; null when not there.
std::shared_ptr<ZUButton> tierSlot(ZUPageScrollBox& box, size_t index, int slot);
// Fills a slot: the icon as its title (when not ""), the count label at its lower right and the
// award glow (tag 9999).
void fillTierSlot(ZUButton& slot, const std::string& icon, const std::string& count);
// Adds the two arrows and the recharge button (the recharge button only when both of its images
// resolve).
void addTierButtons(ZUNode& panel);
// The tier in view after a press of the arrow `tag`, held to the list of `tiers`.
size_t steppedTier(size_t offset, size_t tiers, int tag);

// Fills every tier's page: award k (at most twelve) in slot k, its icon by `icon`, its count text by
// `count`, pressing it calling OnPress with the slot; an item award without an icon leaves its slot
// empty and inert.
template <auto OnPress, class Tiers, class Icon, class Count>
void fillTierPages(ZUPageScrollBox& box, const Tiers& tiers, Icon icon, Count count) {
    // Awards of one type and item share their icon, awards of one amount their text: each is made once.
    std::map<std::pair<uint16_t, uint32_t>, std::string> icons;
    std::map<std::pair<bool, int32_t>, std::string> counts;
    for (size_t t = 0; t < tiers.size(); ++t) {
        const auto& awards = tiers[t].stfill;
        for (size_t k = 0; k < awards.size() && k < kTierSlots; ++k) {
            auto slot = tierSlot(box, t, static_cast<int>(k) + 1);
            const auto key = std::make_pair(awards[k].usAwardType, awards[k].idItemType);
            auto known = icons.find(key);
            if (known == icons.end()) known = icons.emplace(key, icon(awards[k])).first;
            const std::string& path = known->second;
            if (!slot || (awards[k].usAwardType == 0 && path.empty())) continue;
            slot->luaSetSelectorOnClicked(on<OnPress>());
            const bool item = awards[k].usAwardType == 0;
            auto text = counts.find({item, awards[k].nNum});
            if (text == counts.end())
                text = counts.emplace(std::make_pair(item, awards[k].nNum), item ? std::to_string(awards[k].nNum) : count(awards[k].nNum)).first;
            fillTierSlot(*slot, path, text->second);
        }
    }
}

// Binds the close button, the arrows, the recharge button and the page box's swipes of the open
// window to the module's handlers.
template <auto OnClose, auto OnArrow, auto OnRecharge, auto OnPage>
void bindTierWindow(const Screen& screen) {
    screen.bind<OnClose>(kTierClose);
    screen.bind<OnArrow>(kTierPrevious);
    screen.bind<OnArrow>(kTierNext);
    screen.bind<OnRecharge>(kTierRecharge);
    if (auto box = screen.at<ZUPageScrollBox>(kTierPages)) {
        box->luaSetSelectorOnScrollToPrevious(on<OnPage>());
        box->luaSetSelectorOnScrollToNext(on<OnPage>());
    }
}
