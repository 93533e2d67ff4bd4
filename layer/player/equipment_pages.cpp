// The equipment pages of the player view: page box 10000 with one page per figure (202 design
// units a page), the player's built with the window, the partners' at the first change of figure.
#include "host/game/state.h"
#include "host/kit/animation.h"
#include "host/kit/quality.h"
#include "host/kit/role.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/player/view_parts.h"
#include "layer/player/view_play_info.h"

#include <algorithm>
#include <string>

namespace {

constexpr double kBoxX = 66, kBoxY = 7;
constexpr const char* kBackdropImage = "img/new00012.png";
constexpr double kBackdropSize = 128;
constexpr double kBodyY = 155;  // the body's centre above the page's bottom edge
constexpr double kWingDrop = 10;
constexpr double kLabelSize = 11;
constexpr double kGuildY = 252, kNameY = 238, kLevelY = 224;
constexpr double kVipScale = 0.4;
constexpr uint32_t kVipImageBase = 608;  // "2.8/VIP/new00" + (608 + VIP level) + ".png"
constexpr const char* kCellImage = "img/new00002.png";
constexpr double kCellSize = 46;
// On a page 202 units wide the right column starts at 150, leaving the same 6 units to the edge as
// the left one.
constexpr double kLeftColumnX = 6, kRightColumnX = kPageWidth - 6 - kCellSize;
constexpr double kCellRowY[3] = {176, 122, 68};  // top, middle, bottom
constexpr int kQualityLow = 5;                   // the mark whose frame sits low in the cell

// The experience bar: a black track and a blue fill of three pieces each.
constexpr double kBarX = 15, kBarY = 50, kBarHeight = 14;
// Two caps and the middle make 172 units, so with kBarX 15 the bar is centred on a page of 202.
constexpr double kCapWidth = 6, kMiddleWidth = 160;
constexpr const char* kTrackImages[3] = {"kernal/black-left.pn", "kernal/black-mid.pn", "kernal/black-right.pn"};
constexpr const char* kFillImages[3] = {"kernal/blue-left.pn", "kernal/blue-mid.pn", "kernal/blue-right.pn"};
constexpr double kExpLabelSize = 13;

// The attribute boxes: three rows of two.
constexpr double kBoxWidth = 89, kBoxHeight = 16, kBoxLeftX = 8, kBoxRightX = 105;
constexpr double kAttributeRowY[3] = {32, 16, 0};
constexpr const char* kPartnerProfessionKey = "str3031";
struct ProfessionText {
    uint8_t profession;
    const char* key;
};
constexpr ProfessionText kProfessionTexts[] = {
    {1, "str0383"}, {2, "str0386"}, {3, "str0384"}, {4, "str0385"}, {5, "str21115"},
};

// "label*6value*0": the value in colour 6.
std::string valueLine(const char* key, uint32_t value) { return L(key) + "*6" + std::to_string(value) + "*0"; }

// The widths of the fill's pieces for the share f of the bar (0 to 1).
struct FillWidths {
    double left = 0, middle = 0, right = 0;
};
// Each cap stands for 5% of the bar, and 120 x 0.05 is its full width of 6. The middle covers the
// shares from 0.05 to 0.95: half a bar gives 6, 160 x 0.45 x 1.1 = 79.2 and 0. The caller keeps f
// within 0 and 1, so the right piece stays at 6 or below.
FillWidths fillWidths(double f) {
    if (f <= 0.05) return {120 * f, 0, 0};
    if (f <= 0.95) return {kCapWidth, kMiddleWidth * (f - 0.05) * 1.1, 0};
    return {kCapWidth, kMiddleWidth, 120 * (f - 0.95)};
}

// The share of the bar: 1 above 1 (or with experience against nothing), 0 for 0 of 0.
double expShare(uint32_t current, uint32_t needed) {
    if (needed == 0) return current > 0 ? 1 : 0;
    // The cast comes before the division, which would otherwise drop the fraction: 50 of 200 is
    // 0.25. The cap at 1 keeps the fill within the track when current is above needed.
    return std::min(1.0, static_cast<double>(current) / needed);
}

NodePtr expBar(uint32_t current, uint32_t needed) {
    auto bar = ZUNode::node();
    bar->setPosition(SX(kBarX), SY(kBarY));
    bar->setContentSize({SX(2 * kCapWidth + kMiddleWidth), SY(kBarHeight)});
    const double x[3] = {0, kCapWidth, kCapWidth + kMiddleWidth};
    const double full[3] = {kCapWidth, kMiddleWidth, kCapWidth};
    const FillWidths w = fillWidths(expShare(current, needed));
    const double shown[3] = {w.left, w.middle, w.right};
    auto track = ZUNode::node();
    auto fill = ZUNode::node();
    for (int i = 0; i < 3; ++i) {
        if (auto piece = ZUImage::imageWithFile(kTrackImages[i])) {
            piece->setContentSize({SX(full[i]), SY(kBarHeight)});
            piece->setPosition(SX(x[i]), 0);
            track->addChild(piece, 0, kExpLeftTag + i);
        }
        // The track piece is already in place here, so an empty share shows the black track
        // without a blue piece over it.
        if (shown[i] <= 0) continue;
        if (auto piece = ZUImage::imageWithFile(kFillImages[i])) {
            piece->setRealRect({{0, 0}, {SX(shown[i]), SY(kBarHeight)}});  // the leftmost part only
            piece->setPosition(SX(x[i]), 0);
            fill->addChild(piece, 0, kExpLeftTag + i);
        }
    }
    bar->addChild(track, 0, kExpTrackTag);
    bar->addChild(fill, 1, kExpFillTag);
    // The label shows the raw numbers, not the capped share, so it can read 300/200 over a full
    // bar.
    auto label = newLabel(std::to_string(current) + "/" + std::to_string(needed), kExpLabelSize);
    label->setAnchorPoint(ANCHOR_CENTER);
    label->setPosition(SX(kCapWidth + kMiddleWidth / 2), SY(kBarHeight / 2));
    bar->addChild(label, 2, kExpLabelTag);
    return bar;
}

// The six cells, each in its place node (tag 1 to 6), empty.
NodePtr emptyCells() {
    auto cells = ZUNode::node();
    const std::string image = RES(kCellImage);
    for (int pos = 1; pos <= 6; ++pos) {
        auto place = ZUNode::node();
        // Positions 1 to 3 run down the left column and 4 to 6 down the right: position 5 gives
        // row (5 - 1) % 3 = 1, so the right column at y 122.
        place->setPosition(SX(pos <= 3 ? kLeftColumnX : kRightColumnX), SY(kCellRowY[(pos - 1) % 3]));
        auto cell = ZUButton::button();
        cell->setContentSize({SX(kCellSize), SY(kCellSize)});
        cell->setBackgroundImage(image);
        cell->setSelectedImage(image);
        // The cell has tag 0 only until a piece gives it the item's id, so placeEquipment finds it
        // as the place's first child and not by tag.
        place->addChild(cell, 0, 0);
        cells->addChild(place, 0, pos);
    }
    return cells;
}

void placeEquipment(const ZUNode& cells, const stEquip_Info& e) {
    NodePtr place = find(&cells, e.ucPos);
    if (e.ucPos < 1 || e.ucPos > 6 || !place || place->getChildren().empty()) return;
    auto cell = ZUTypeCast::castNodeToButton(place->getChildren().front());
    if (!cell) return;
    cell->setTag(static_cast<int>(e.IdEquip));
    if (const std::string icon = RES("item/" + std::to_string(e.IdEquipPhoto) + ".jp"); !icon.empty())
        cell->setTitleImage(icon);
    // The last two digits of the type less 5, formed as a signed number because an ending below 05
    // goes negative. An ending of 10 gives mark 5, whose frame is centred 46 / 4 - 2 = 9.5 units
    // up the cell instead of 23.
    const int mark = static_cast<int>(e.ItemTypeId % 100) - 5;
    if (auto frame = getQualityNode(mark)) {
        cell->removeAllChildrenWithCleanup();
        const ZUSize size = cell->getContentSize();
        frame->setAnchorPoint(ANCHOR_CENTER);
        frame->setPosition(size.width / 2, mark == kQualityLow ? size.height / 4 - SY(2) : size.height / 2);
        cell->addChild(frame);
    }
    // Set for each piece placed, even without an icon or a frame; cells left empty get no handler.
    cell->luaSetSelectorOnClicked(on<&PlayerView::ViewResName>());
}

std::string professionText(const stViewOtherAll& f, bool playersPage) {
    if (!playersPage) return L(kPartnerProfessionKey);
    // A profession outside the table gives an empty text, and its attribute box is still built.
    for (const ProfessionText& p : kProfessionTexts)
        if (p.profession == f.ucProfession) return L(p.key);
    return {};
}

}  // namespace

void PlayerView::LeftView(ZUWindow& wnd) {
    if (m_figures.empty()) return;
    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(kPageWidth), SY(kPageHeight));
    box->setPosition(SX(kBoxX), SY(kBoxY));
    // The scroll width has room for each figure from the start, though only the first page is
    // built here; addBoss adds the others later without touching the box's size.
    box->setScrollContentSize({SX(kPageWidth * figureCount()), SY(kPageHeight)});
    box->setPageSize({SX(kPageWidth), SY(kPageHeight)});
    box->setScrollHorizontal(true);
    box->setScrollVertical(false);
    box->luaSetSelectorOnScrollToPrevious(on<&PlayerView::PageBoxLeftCheck>());
    box->luaSetSelectorOnScrollToNext(on<&PlayerView::PageBoxLeftCheck>());
    wnd.addChild(box, 0, kPageBoxTag);
    buildPage(*box, m_figures.front(), 1);
}

void PlayerView::addBoss() {
    NodePtr box = m_screen.at(kViewPageBox);
    if (!box) return;
    // Figures count from 0 and pages from 1, so page 2 shows m_figures[1], and figureCount() must
    // not exceed the number of figures. Each call adds the pages anew, so it should run once for a
    // page box.
    for (int j = 2; j <= figureCount(); ++j) buildPage(*box, m_figures[static_cast<size_t>(j - 1)], j);
}

void PlayerView::buildPage(ZUNode& box, const stViewOtherAll& f, int j) {
    const bool playersPage = j == 1;
    auto page = newTipFramePanel(j, kPageWidth, kPageHeight);
    page->setPosition(SX(kPageWidth * (j - 1)), 0);

    if (auto backdrop = ZUImage::imageWithFile(kBackdropImage)) {
        backdrop->setContentSize({SX(kBackdropSize), SY(kBackdropSize)});
        backdrop->setAnchorPoint(ANCHOR_CENTER);
        backdrop->setPosition(SX(kPageWidth / 2), SY(kBodyY));
        page->addChild(backdrop, 0, kPageBackdropTag);
    }
    // The player's look-face carries a last digit the figure does not use.
    const uint32_t bodyId = playersPage ? f.dwLowLookFace / 10 : f.dwLowLookFace;
    ZUAnimationFactory* factory = ZUAnimationFactory::getSingleton();
    const int bodyAnimation = static_cast<int>(bodyId);
    // The rank's foot animation and the wing both hang on the body, so without it neither is made,
    // and the rest of the page is still built.
    if (auto body = factory->generateAnimationFormPlist(bodyAnimation, bodyAnimation)) {
        body->setAnchorPoint(ANCHOR_CENTER);
        body->setPosition(SX(kPageWidth / 2), SY(kBodyY));
        page->addChild(body, 1, kPageBodyTag);
        if (playersPage && f.nFightCapacityRank && f.ucObjType == 1)
            ZURole::setHeroFootAnimation(static_cast<int>(*f.nFightCapacityRank), body);
        const int wingAnimation = static_cast<int>(f.idWingPhoto);
        if (auto wing = factory->generateAnimationFormPlist(wingAnimation, wingAnimation)) {
            ZURole::setHeroBackAnimation(wing, body);
            if (!playersPage) {
                // Read after the wing is on the body, so a partner's wing drops by 10 units from
                // the place it has there.
                const ZUPoint at = wing->getPosition();
                ZURole::resetHeroBackAnimationPosition(body, {at.x, at.y - SX(kWingDrop)});
            }
        }
    }

    const ZUColor colour = nameColourOf(Hero::getSingleton(), f.usLev);
    auto centred = [&](const std::string& text, double y, int tag) {
        auto label = addLabel(*page, text, kLabelSize, kPageWidth / 2, y, colour, tag);
        label->setAnchorPoint(ANCHOR_CENTER);
        return label;
    };
    if (playersPage) centred(f.szTribeName, kGuildY, kPageGuildTag);
    auto name = centred(f.szName, kNameY, kPageNameTag);
    centred("LV." + std::to_string(f.usLev), kLevelY, kPageLevelTag);
    if (playersPage && f.nVip != 0) {
        // VIP level 3 gives 611, so new00611.png. The sum is formed in 64 bits so that a large
        // level cannot wrap round.
        const std::string path = "2.8/VIP/new00" + std::to_string(kVipImageBase + uint64_t{f.nVip}) + ".png";
        if (auto badge = ZUImage::imageWithFile(path)) {
            badge->setScale(kVipScale);
            badge->setAnchorPoint({1, 0.5});
            // The name is centred on its position, so half its width to the left is its left edge,
            // and the badge's anchor puts its right edge there.
            badge->setPosition(name->getPosition().x - name->getContentSize().width / 2, name->getPosition().y);
            page->addChild(badge, 0, kPageVipTag);
        }
    }

    NodePtr cells = emptyCells();
    for (const stEquip_Info& e : f.stEquInfo) placeEquipment(*cells, e);
    page->addChild(cells, 0, kPageCellsTag);
    page->addChild(expBar(f.currExp, f.upExp), 0, kPageExpTag);

    auto attributes = ZUNode::node();
    const std::string lines[6] = {
        professionText(f, playersPage),   valueLine("str0387", f.dwLife),
        valueLine("str0388", f.dwPhyAtk),   valueLine("str0389", f.dwPhyDef),
        valueLine("str0390", f.dwSkillAtk), valueLine("str0391", f.dwSkillDef),
    };
    for (int i = 0; i < 6; ++i) {
        // The index sets both place and tag: index 3 goes to the right column, row 1 at y 16,
        // under tag 4.
        auto box = newMarkedUpBox(lines[i], kBoxWidth, kBoxHeight);
        box->setPosition(SX(i % 2 == 0 ? kBoxLeftX : kBoxRightX), SY(kAttributeRowY[i / 2]));
        attributes->addChild(box, 0, i + 1);
    }
    page->addChild(attributes, 0, kPageAttributesTag);
    box.addChild(page);
}
