// The award popups' frame and layout rules (award_popup.h).
#include "layer/gift/award_popup.h"

#include "host/game/table_parser.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"

#include <string>

namespace award_popup {

namespace {

constexpr ZUPoint kBottomCentre{0.5, 0};
// Positions and sizes are in a 480 by 320 layout and go through the AUTO_ helpers before use; 240
// is its horizontal centre.
constexpr double kItemGap = 70, kCentreX = 240, kRowHeight = 20, kEntryGap = 20, kAmountInset = 28;
constexpr double kButtonWidth = 65, kButtonHeight = 28, kItemSize = 50, kItemInset = 5;
constexpr double kIconScale = 0.6, kRuleStretch = 4;
constexpr uint8_t kVeilAlpha = 230;
constexpr uint32_t kInTenThousands = 100000;
// Half-open range: 3481000000 belongs to it, 3482000000 does not. Both values exceed a signed
// 32-bit integer, so item ids must stay unsigned.
constexpr uint32_t kServerItemFirst = 3481000000u, kServerItemEnd = 3482000000u;
constexpr const char* kChestFace = "item/2005001.jpg";
constexpr const char* kItemFrame = "img/new00002.png";

// The table is indexed by currency id minus one, so ids 9 and 11 keep empty entries to hold the
// later ones in place. A null icon leaves just the amount on the line.
struct Currency {
    const char* icon;
    const char* name;
};
// Kinds 1 to 14; 9 and 11 have none.
constexpr Currency kCurrencies[] = {
    {"img/2001002.png", "str0192"},  {"img/2001001.png", "str0139"},  {"img/2001006.png", "str5171"},
    {"img/2001008.png", "str0348"},  {"img/2001003.png", "str0193"},  {"img/2001005.png", "str5170"},
    {"jade/new00791.png", "str9294"}, {"img/2001004.png", "str8161"}, {nullptr, nullptr},
    {"img/2001015.png", "strke000074"}, {nullptr, nullptr},           {"item/2200009.jpg", "str9347"},
    {"item/2200023.jpg", "str9348"}, {"img/new00175.pn", "str3514"}};


// The image at its bottom centre, when its path resolves.
void addImage(ZUNode& parent, const char* path, int tag, double x, double y, double stretch = 1) {
    auto image = ZUImage::imageWithFile(path);
    // A picture that fails to load leaves no node under its tag, so later lookups of that tag must
    // accept null, as setImgPos does.
    if (!image) return;
    image->setAnchorPoint(kBottomCentre);
    image->setPosition(AUTO_POS(x, y));
    if (stretch != 1) image->setScaleX(stretch);
    parent.addChild(image, 0, tag);
}

// Bands pick the layout table column or row: 0 for none, 1 for a single row, 2 for two rows. The
// limits must agree with the twoRows tests in showItemInfo (6 items) and showCurrencyInfo (5
// currencies), or the frame is laid out for a different number of rows than is drawn.
int band(int count) { return count == 0 ? 0 : count <= 5 ? 1 : 2; }
int currencyBand(int count) { return count == 0 ? 0 : count <= 4 ? 1 : 2; }

}  // namespace

bool isServerItem(uint32_t type) { return type >= kServerItemFirst && type < kServerItemEnd; }

std::string amountText(uint32_t amount) {
    // 99999 is printed in full, while 100000 becomes 10 plus the suffix. The division drops the
    // remainder, so 129999 shows as 12.
    if (amount >= kInTenThousands) return std::to_string(amount / 10000) + L("str30225");
    return std::to_string(amount);
}

// Builds the tree the other functions look up by tag: a full-screen veil, the content node in its
// middle, and inside that the heading, two rules, the buttons and an empty node for the items. The
// heights given here are starting values that setImgPos and placeButton can replace.
NodePtr initControl(const std::vector<FrameButton>& buttons) {
    const ZUSize screen = SCREEN_SIZE();
    auto popup = ZUNode::node();
    auto inner = ZUNode::node();
    if (!popup || !inner) return nullptr;
    popup->setContentSize(screen);
    popup->setAnchorPoint(ANCHOR_CENTER);
    popup->setPosition(screen.width / 2, screen.height / 2);
    popup->setBackgroundColor({0, 0, 0, kVeilAlpha});
    popup->setTag(kPopupTag);
    // Takes every touch no control of the popup takes.
    auto cover = ZUButton::button();
    cover->setContentSize(screen);
    cover->setTouchForce(true);
    popup->addChild(cover);

    inner->setContentSize(AUTO_SIZE(480, 320));
    inner->setAnchorPoint(ANCHOR_CENTER);
    inner->setPosition(screen.width / 2, screen.height / 2);
    // Z order 1 keeps the content above the cover added before it, so the cover does not take the
    // touches meant for the buttons.
    popup->addChild(inner, 1, kContentTag);
    addImage(*inner, "2.0/img/new01068.png", kHeadingTag, kCentreX, 250);
    addImage(*inner, "img/img0015.png", kUpperRuleTag, kCentreX, 230, kRuleStretch);
    addImage(*inner, "img/img0015.png", kLowerRuleTag, kCentreX, 80, kRuleStretch);
    for (const FrameButton& b : buttons) {
        auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        button->setContentSize(AUTO_SIZE(kButtonWidth, kButtonHeight));
        button->setAnchorPoint(kBottomCentre);
        button->setPosition(AUTO_POS(b.x, 20));
        button->setTitle(L(b.title));
        button->luaSetSelectorOnClicked(b.onClick);
        inner->addChild(button, 1, b.tag);
    }
    // Items get a parent of their own because they are tagged 1 to n, which could otherwise clash
    // with the tags of the content's other children. It has the content's size, so the same layout
    // coordinates apply.
    auto items = ZUNode::node();
    items->setContentSize(AUTO_SIZE(480, 320));
    inner->addChild(items, 1, kItemsTag);
    return popup;
}

std::optional<stPriceInfo> readAward(ZUDataTransStream& s, const Overlay& popup) {
    // The record is read before the popup is asked whether it is blocked, so the stream has moved
    // past it even when the award is then dropped.
    std::optional<stPriceInfo> award = stPriceInfo::initWithStream(s);
    if (!award || popup.blocked()) return std::nullopt;
    return award;
}

ZUNode* openFrame(Overlay& popup, const std::vector<FrameButton>& buttons) {
    if (!popup.open<&initControl>(kTopZ, buttons)) return nullptr;
    // The raw pointer is a view into the popup's tree; use it while the popup is open and do not
    // store it.
    return popup.at(TagPath{kContentTag}).get();
}

double getXPos(bool odd, int count, int index) {
    // Centred on 240 at 70 apart: the middle one of an odd row sits on the centre.
    const double middle = odd ? (count + 1) / 2 : count / 2 + 0.5;
    return kCentreX + kItemGap * (index - middle);
}

double getYPos(int currencies, int row, bool twoRows) {
    // More currencies push the items lower. With three currencies a single row sits at 100, and
    // two rows sit at 140 and 80; row is ignored when there is one row.
    static constexpr double kOne[] = {120, 100, 85}, kFirst[] = {160, 140, 125}, kSecond[] = {100, 80, 65};
    const int b = currencyBand(currencies);
    return !twoRows ? kOne[b] : row == 1 ? kFirst[b] : kSecond[b];
}

double getYposForCurrency(int items, int row, bool twoRows) {
    // The counterpart of getYPos: the currency line rises as items fill the space below it, from
    // 120 with no items to 167 with up to five and 195 with more.
    static constexpr double kOne[] = {120, 167, 195}, kFirst[] = {145, 185, 213}, kSecond[] = {99, 145, 180};
    const int b = band(items);
    return !twoRows ? kOne[b] : row == 1 ? kFirst[b] : kSecond[b];
}

void showItemInfo(ZUNode& inner, const stPriceInfo& info, const ItemLook& look, const ClickHandler& onClickItem) {
    NodePtr items = find(&inner, kItemsTag);
    if (!items) return;
    const int n = static_cast<int>(info.itemInfo.size());
    const int c = static_cast<int>(info.currencyInfo.size());
    const bool twoRows = n >= 6;
    // An odd count puts the extra item in the second row: seven items split into 3 and 4. Item 4
    // then has k = 1 in a row of 4 and lands at x = 135.
    const int firstRow = twoRows ? n / 2 : n;
    const TableParser* tables = TableParser::getSingleton();
    for (int i = 1; i <= n; ++i) {
        const stPriceInfo::stItem& entry = info.itemInfo[static_cast<size_t>(i - 1)];
        const int row = i <= firstRow ? 1 : 2;
        const int inRow = row == 1 ? firstRow : n - firstRow;
        const int k = row == 1 ? i : i - firstRow;
        auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        button->setAnchorPoint(kBottomCentre);
        button->setContentSize(AUTO_SIZE(kItemSize, kItemSize));
        button->setBackgroundImage(RES(kItemFrame));
        button->setPosition(AUTO_POS(getXPos(inRow % 2 == 1, inRow, k), getYPos(c, row, twoRows)));
        // An item without a table record still gets its frame and amount, but no picture, name or
        // click handler.
        if (const ItemInfoRecord* record = tables ? tables->getItemInfoByKey(entry.Item_Id) : nullptr) {
            const std::string face = look.serverChest && isServerItem(entry.Item_Id)
                                         ? std::string(kChestFace)
                                         : "item/" + std::to_string(record->icon) + ".jpg";
            if (auto image = ZUImage::imageWithFile(face)) {
                image->setAnchorPoint(ANCHOR_CENTER);
                image->setPosition(AUTO_POS(kItemSize / 2, kItemSize / 2));
                button->addChild(image);
                button->luaSetSelectorOnClicked(onClickItem);
            }
            auto name = newLabel(record->name, 10);
            name->setAnchorPoint({0.5, 1});
            name->setPosition(AUTO_POS(kItemSize / 2, 0));
            // The tag lets a caller find this label later and replace the name; -1 is passed when
            // nobody needs to.
            button->addChild(name, 1, look.tagNameLabel ? kItemNameTag : -1);
        }
        auto amount = newLabel(std::to_string(entry.Item_Num), 10);
        amount->setAnchorPoint(ANCHOR_RIGHT_BOTTOM);
        amount->setPosition(AUTO_POS(kItemSize - kItemInset, kItemInset));
        button->addChild(amount, 2);
        // The tag is the item's 1-based place in itemInfo, not its id, so click handling has to
        // subtract one.
        items->addChild(button, 1, i);
    }
}

NodePtr createCurrencyLine(const stPriceInfo& info, size_t first, size_t last, int lastKind) {
    auto row = ZUNode::node();
    double width = 0;
    // first and last count from 1 and are inclusive. With no currencies the call is (1, 0), the
    // loop does not run and an empty row is returned.
    for (size_t i = first; i <= last && i <= info.currencyInfo.size(); ++i) {
        const stPriceInfo::stCurrency& entry = info.currencyInfo[i - 1];
        // Zero must be ruled out before the subtraction, since the id is unsigned. lastKind must
        // not exceed the table's length, as nothing else bounds the index.
        const bool known = entry.Currency_Id >= 1 && entry.Currency_Id <= static_cast<uint32_t>(lastKind);
        const Currency* kind = known ? &kCurrencies[entry.Currency_Id - 1] : nullptr;
        if (kind && kind->icon) {
            if (auto icon = ZUImage::imageWithFile(kind->icon)) {
                icon->setScale(kIconScale);
                icon->setAnchorPoint({0, 0.5});
                icon->setPosition(width, AUTO_H(kRowHeight / 2));
                auto name = newLabel(L(kind->name), 8);
                name->setAnchorPoint({0.5, 1});
                // Placed in the icon's own coordinates, so the label is scaled to 0.6 together
                // with the icon.
                name->setPosition(icon->getContentSize().width / 2, 0);
                icon->addChild(name);
                row->addChild(icon);
            }
        }
        auto amount = newLabel(amountText(entry.Currency_Num), 12);
        amount->setAnchorPoint({0, 0.5});
        // The inset is kept even without an icon, so amounts start at the same distance from the
        // beginning of their entry.
        amount->setPosition(width + AUTO_W(kAmountInset), AUTO_H(kRowHeight / 2));
        const double entryWidth = AUTO_W(kAmountInset) + amount->getContentSize().width;
        row->addChild(amount);
        width += entryWidth + AUTO_W(kEntryGap);
    }
    // Removes the gap after the last entry; left in, it would shift the centred line to the left.
    if (width > 0) width -= AUTO_W(kEntryGap);
    row->setContentSize({width, AUTO_H(kRowHeight)});
    return row;
}

void showCurrencyInfo(ZUNode& inner, const stPriceInfo& info, int lastKind) {
    const size_t c = info.currencyInfo.size();
    const int n = static_cast<int>(info.itemInfo.size());
    const bool twoRows = c >= 5;
    const auto place = [&](size_t first, size_t last, int row) {
        NodePtr line = createCurrencyLine(info, first, last, lastKind);
        line->setAnchorPoint(kBottomCentre);
        line->setPosition(AUTO_POS(kCentreX, getYposForCurrency(n, row, twoRows)));
        inner.addChild(line, 1);
    };
    if (!twoRows) {
        place(1, c, 1);
        return;
    }
    // Five currencies split into 1 to 2 and 3 to 5, the larger half below, as with the items.
    place(1, c / 2, 1);
    place(c / 2 + 1, c, 2);
}

void setImgPos(ZUNode& inner, int currencies, int items) {
    struct Row {
        double heading, upper, lower;
    };
    // Chosen by currency band, then item band. Three currencies with two items use row 1, column
    // 1: heading 245, upper rule 222, lower rule 68.
    static constexpr Row kRows[3][3] = {{{250, 230, 80}, {225, 205, 80}, {250, 222, 70}},
                                        {{225, 205, 80}, {245, 222, 68}, {255, 241, 53}},
                                        {{225, 205, 80}, {249, 235, 56}, {262, 255, 45}}};
    const Row& r = kRows[currencyBand(currencies)][band(items)];
    // The content's width is already scaled, so x is used as it is and only the heights pass
    // through AUTO_H.
    const double x = inner.getContentSize().width / 2;
    if (NodePtr n = find(&inner, kHeadingTag)) n->setPosition(x, AUTO_H(r.heading));
    if (NodePtr n = find(&inner, kUpperRuleTag)) n->setPosition(x, AUTO_H(r.upper));
    if (NodePtr n = find(&inner, kLowerRuleTag)) n->setPosition(x, AUTO_H(r.lower));
}

void placeButton(ZUNode& inner, int tag, double x, double y) {
    if (auto b = find<ZUButton>(&inner, tag)) b->setPosition(AUTO_POS(x, y));
}

}  // namespace award_popup
