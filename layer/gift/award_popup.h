// The award popup's frame, shared by the award popup (NewPriceWnd) and the growth gift popup
// (LevGiftWnd): node 11009 on the running scene's UI node (veil, touch cover, content node 1500
// with the heading 10, the rules 11 and 12, the buttons 28 and 29), the items in rows of their own
// container and the currency rows. Positions are design units of the 480 x 320 content node.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/screen.h"
#include "layer/gift/gift.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace award_popup {

inline constexpr int kPopupTag = 11009, kContentTag = 1500;
inline constexpr int kHeadingTag = 10, kUpperRuleTag = 11, kLowerRuleTag = 12;
inline constexpr int kFirstButtonTag = 28, kSecondButtonTag = 29;
// The items' own container: its tag lies above every item index (1 to 255).
inline constexpr int kItemsTag = 1000;
inline constexpr int kItemNameTag = 99;
inline constexpr int kTopZ = 2147483647;

// A button of the frame: tag, title key, x, and what a press does.
struct FrameButton {
    int tag;
    const char* title;
    double x;
    ClickHandler onClick;
};

// How the items show (the two popups differ).
struct ItemLook {
    bool serverChest;    // server-described item types get the chest face
    bool tagNameLabel;   // the name label is tagged 99
};

// Server-described item types (3481000000 up to 3482000000): the server gives their tip.
bool isServerItem(uint32_t type);

// Each popup module holds its frame as an overlay of tag 11009: one popup of either module at a
// time stands on the UI root.
//     Overlay m_popup{award_popup::kPopupTag};

// Builds the frame with its buttons placed at y 20; null when a node cannot be made.
NodePtr initControl(const std::vector<FrameButton>& buttons);
// The award of a reply, when it is whole and no popup is up (an award that comes while one is
// up is dropped, and the popup keeps its own record).
std::optional<stPriceInfo> readAward(ZUDataTransStream& s, const Overlay& popup);
// Puts the frame on the UI root at the top z-order, unless there is no root or a popup is up;
// gives its content node.
ZUNode* openFrame(Overlay& popup, const std::vector<FrameButton>& buttons);

// The layout rules; c currencies, n items.
double getXPos(bool odd, int count, int index);
double getYPos(int currencies, int row, bool twoRows);
double getYposForCurrency(int items, int row, bool twoRows);
void showItemInfo(ZUNode& content, const stPriceInfo& info, const ItemLook& look, const ClickHandler& onClickItem);
// Currencies whose kind lies in 1 to lastKind show their icon and name.
void showCurrencyInfo(ZUNode& content, const stPriceInfo& info, int lastKind);
NodePtr createCurrencyLine(const stPriceInfo& info, size_t first, size_t last, int lastKind);
void setImgPos(ZUNode& content, int currencies, int items);
// Places the button at (x, y), bottom centre.
void placeButton(ZUNode& content, int tag, double x, double y);
// The amount as the popups show it: from 100000 on in ten thousands and "str30225".
std::string amountText(uint32_t amount);

}  // namespace award_popup
