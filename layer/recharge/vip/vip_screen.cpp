// The VIP screen 7019: the hero's level and experience, one page of privileges and gift bag for
// each level from 1 to 13, the level gift's claim and the way to the recharge entry.
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/item_tip.h"
#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "host/net/stream.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/digits.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/recharge/recharge.h"
#include "layer/recharge/vip/vip_data.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Each path lists the tags from the window down to a control, so "19-30" is child 30 of panel 19.
// The tags must match those initControl assigns, or the lookup finds nothing and that part of the
// screen stays unset.
constexpr TagPath kReceive{"14"};
constexpr TagPath kPageBox{"16"};
constexpr TagPath kTitle{"19-30"};
constexpr TagPath kLevelLabel{"19-36"};
constexpr TagPath kExpTip{"19-92"};
constexpr TagPath kBadge{"20"};
constexpr TagPath kClose{"22"};
constexpr TagPath kBar{"24"};
constexpr TagPath kFigures{"25"};
constexpr TagPath kRecharge{"26"};
constexpr TagPath kBagLevel{"28"};
constexpr TagPath kPageLevel{"29-35"};
constexpr TagPath kNext{"101"};
constexpr TagPath kPrevious{"102"};
constexpr TagPath kPageLabel{"201"};
constexpr TagPath kGiftPanel{"1"};

// The same tag as in kNext; onVipPageScroll compares with it to tell the two arrows apart.
constexpr int kNextTag = 101;
constexpr int kHaloTag = 999;
// Sizes here are in layout units and go through SX and SY where they are used.
constexpr double kWidth = 480, kHeight = 320;
constexpr double kBoxWidth = 210, kBoxHeight = 150;
constexpr double kBarWidth = 200, kBarHeight = 14;
constexpr double kSlotSize = 40;
constexpr double kDigitWidth = 15.9, kDigitHeight = 20;
constexpr const char* kDigits = "img/img7099.png";

// Without a hero the level counts as 0, so every page is treated as not yet reached.
int heroVipLevel() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getVipLevel() : 0;
}

// The first page: the lowest claimable level, else the hero's level + 1, at most 13.
int firstPage() {
    // This can exceed 13 for a hero above that level; scrollTo and SetVipExpDiff both hold it to
    // the last page.
    if (const std::optional<int> claimable = getRewardIndex()) return *claimable;
    return std::min(heroVipLevel() + 1, kVipTopLevel);
}

// Levels 1 to 12 map to pictures 609 to 620 by the sum at the end; 0, 13 and 14 lie outside that
// run and are named one by one.
std::string badgeImage(int level) {
    if (level == 0) return "img/new00626.png";
    if (level == 13) return "img/new00608.png";
    if (level == 14) return "img/new00607.png";
    return "img/new00" + std::to_string(608 + level) + ".png";
}

// Returns null, with nothing added, when the picture cannot be made; callers that go on to use the
// image check for that.
std::shared_ptr<ZUImage> addImage(ZUNode& parent, std::string_view path, int tag, double x, double y, int z = 0) {
    auto image = NewImageNode(path);
    if (!image) return nullptr;
    image->setAnchorPoint(ANCHOR_CENTER);
    image->setPosition(SX(x), SY(y));
    parent.addChild(image, z, tag);
    return image;
}

// The button is added even when its image does not resolve, so its tag can still be found and
// bound. The 60 by 26 size is a default that several callers replace.
std::shared_ptr<ZUButton> addButton(ZUNode& parent, std::string_view image, int tag, double x, double y, int z = 0) {
    auto button = ZUButton::button();
    const std::string resolved = RES(std::string(image));
    if (!resolved.empty()) button->setBackgroundImage(resolved);
    button->setContentSize({SX(60), SY(26)});
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(SX(x), SY(y));
    parent.addChild(button, z, tag);
    return button;
}

// A level in the digit sheet, centred in the node; `gap` spaces the digits (none: the cell width).
void drawLevel(const NodePtr& node, int level, std::optional<double> gap, double shiftOneDigit) {
    if (!node) return;
    // The digits of the page shown before would otherwise stay beneath the new ones.
    node->removeAllChildrenWithCleanup();
    auto digits = getImageNumber(level, kDigits, SX(kDigitWidth), SY(kDigitHeight), gap ? std::optional<double>{SX(*gap)} : std::nullopt);
    if (!digits) return;
    const int count = getNumberCount(level);
    // The width is worked out from the digit count. Level 12 with gap 15 is 30 wide, so in a node
    // 40 wide it starts at 5. A single digit at the default 15.9 with a shift of 5 starts at (40 -
    // 15.9) / 2 - 5 = 7.05.
    const double drawn = count * SX(gap.value_or(kDigitWidth));
    const ZUSize size = node->getContentSize();
    const double shift = count == 1 ? SX(shiftOneDigit) : 0;
    digits->setPosition((size.width - drawn) / 2 - shift, (size.height - SY(kDigitHeight)) / 2);
    node->addChild(digits, 0, 1);
}

}  // namespace

LAYER_MODULE(VIPBase);

void VIPBase::load() {
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&VIPBase::recvVipBaseData>(), LuaData_USERINFO_VIP_INFO);
    if (Host* host = Host::current())
        host->registerEntry("VIPBase.releaseControl", entry<&VIPBase::releaseControl>());
}

// m_page holds a valid page even while the window is closed, so the open check is what tells a
// caller that no page is shown.
std::optional<int> VIPBase::currentPage() const {
    if (!m_screen.isOpen()) return std::nullopt;
    return m_page;
}

// Works in three stages: read the whole reply, open the window and build the thirteen pages, then
// fill in the values. Nothing is stored or opened until the reply has proved complete.
void VIPBase::recvVipBaseData() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* body = data ? data->getDataTransStream() : nullptr;
    if (!body) return;
    // Done before the body is read, so a reply cut short also ends the wait.
    CLOSE_WAIT();  // raised by the request
    const auto usVipLevel = static_cast<uint16_t>(body->readShort());
    const uint32_t dwExp = body->readInt();
    const uint32_t dwMaxExp = body->readInt();
    std::string szMsg;
    // The text may be left out, and the number after it with it; nAddRechargeShow is not shown.
    if (readAbsentText(*body, szMsg, " ")) body->readInt();
    // A record cut short opens nothing.
    if (body->isShort()) return;
    // Stored before any drawing, because the figures, the bar and neededExp all read these
    // members. If the window fails to open, the new values are still kept.
    keepExp(dwExp, dwMaxExp);

    if (!m_screen.open<&VIPBase::initControl, &VIPBase::releaseControl>(Screen::How::Frameless)) return;
    auto receive = m_screen.at<ZUButton>(kReceive);
    auto box = m_screen.at<ZUPageScrollBox>(kPageBox);
    if (receive && box) {
        receive->luaSetSelectorOnClicked(on<&VIPBase::onClickedReceive>());
        // The page size has to be set before the holders below are sized and before scrollTo,
        // which multiplies it to get the offset.
        box->setPageSize(box->getContentSize());
        box->luaSetSelectorOnScrollToPrevious(on<&VIPBase::onPage>());
        box->luaSetSelectorOnScrollToNext(on<&VIPBase::onPage>());
        auto next = m_screen.find<ZUButton>(kNext);
        auto previous = m_screen.find<ZUButton>(kPrevious);
        if (next && previous) {
            next->luaSetSelectorOnClicked(on<&VIPBase::onVipPageScroll>());
            previous->luaSetSelectorOnClicked(on<&VIPBase::onVipPageScroll>());
        }
    }
    if (box) {
        box->setScrollHorizontal(true);
        box->setScrollVertical(false);
        const ZUSize page = box->getPageSize();
        // One holder per level, side by side: level 3 starts two page widths in. This order ties
        // page index n - 1 to level n, which onPage and scrollTo both rely on.
        for (int level = 1; level <= kVipTopLevel; ++level) {
            auto holder = ZUNode::node();
            holder->setContentSize(page);
            holder->setPosition(page.width * (level - 1), 0);
            if (auto text = getItemTextNode(L(vipPrivilegeKey(level)), 0, F(10))) {
                text->setPerWidthAndHeight(0, 15);
                // Anchored by its top left corner at the page's full height, so the text hangs
                // down from the top edge.
                text->setAnchorPoint({0, 1});
                text->setPosition(0, page.height);
                holder->addChild(text, 0, 1);
            }
            // The holder is added even when its text could not be made; leaving it out would shift
            // each later level by one page.
            box->addPage(holder);
        }
        box->setScrollContentSize({page.width * kVipTopLevel, page.height});
    }
    const int first = firstPage();
    // Only moves the box and records the page; the rest of the page is drawn by SetVipExpDiff at
    // the end.
    scrollTo(first);

    // Shows the experience after keepExp lowered it, so the first number never exceeds the second.
    if (auto figures = m_screen.at<ZULabel>(kFigures))
        figures->setString(std::to_string(m_curVipExp) + "/" + std::to_string(m_maxVipExp));
    if (auto bar = m_screen.at<ZUImage>(kBar)) {
        // A reply without a next threshold shows the bar full (the experience is lowered to it).
        const double fraction = m_maxVipExp > 0 ? static_cast<double>(m_curVipExp) / static_cast<double>(m_maxVipExp) : 1.0;
        // With 120 of 200 the fraction is 0.6 and the filled part is 120 of the bar's 200 units
        // wide.
        bar->setRealRect({{0, 0}, {SX(kBarWidth) * std::clamp(fraction, 0.0, 1.0), SY(kBarHeight)}});
    }
    if (auto close = m_screen.at<ZUButton>(kClose)) {
        close->setMusicPath("closeWindow.mp3");
        // Widens the touch area of the 24-unit button to 2.5 times its size.
        close->setTouchRectScale(2.5);
        close->luaSetSelectorOnClicked(on<&VIPBase::onClickeClose>());
    }
    // The badge follows the hero object's level, while the level label below shows the number
    // carried in the reply.
    if (auto badge = m_screen.find<ZUImage>(kBadge)) badge->setImage(RES(badgeImage(heroVipLevel())));
    m_screen.bind<&VIPBase::onPrepaid>(kRecharge);
    if (auto title = m_screen.at<ZULabel>(kTitle)) title->setString(L("str0504"));
    if (auto level = m_screen.at<ZULabel>(kLevelLabel)) {
        level->setString("vip" + std::to_string(usVipLevel));
        level->setColor(color_orange);
    }
    // Comes last, since it fills controls that belong to the open window and needs the stored
    // experience.
    SetVipExpDiff(first);
}

// Builds the tree with empty labels and unbound buttons; recvVipBaseData looks the controls up by
// tag, fills them and attaches the handlers. A tag changed here must also change in the paths at
// the top.
std::shared_ptr<ZUWindow> VIPBase::initControl() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(kVipWndTag);
    wnd->setContentSize({SX(kWidth), SY(kHeight)});
    auto outer = newPanel(18, kWidth, kHeight, ZUDragNode::EnumFrameTyperedwindowstip);
    addImage(*outer, "kernal/redtop.png", 37, kWidth / 2, kHeight);
    wnd->addChild(outer, 0, 18);
    wnd->addChild(newPanel(15, kWidth - 20, kHeight - 60, ZUDragNode::EnumFrameTyperedwindowstip), 1, 15);

    auto top = newPanel(19, 440, 40, ZUDragNode::EnumFrameTyperedwindowstip);
    top->setPosition(SX(20), SY(250));
    addLabel(*top, "", 12, 10, 20, std::nullopt, 30);
    addLabel(*top, "", 12, 80, 20, std::nullopt, 36);
    // Holds two labels with a picture between them: 1 names the level and 2 the experience still
    // missing. They share a node so that SetVipExpDiff can hide them together.
    auto tip = ZUNode::node();
    tip->setContentSize({SX(200), SY(20)});
    tip->setPosition(SX(230), SY(10));
    addLabel(*tip, "", 10, 0, 10, std::nullopt, 1);
    if (auto icon = NewImageNode("img/2001008.pn")) {
        icon->setScale(0.7);
        icon->setPosition(SX(120), SY(10));
        tip->addChild(icon, 0, 3);
    }
    addLabel(*tip, "", 10, 140, 10, std::nullopt, 2);
    top->addChild(tip, 1, 92);
    wnd->addChild(top, 2, 19);

    if (auto badge = makeNode<ZUImage>()) {  // the picture is set once the level is known
        badge->setAnchorPoint(ANCHOR_CENTER);
        badge->setPosition(SX(40), SY(270));
        wnd->addChild(badge, 3, 20);
    }
    addImage(*wnd, "img/new00116.png", 21, kWidth / 2, kHeight - 10, 3);
    if (auto close = ZUButton::button()) {
        const std::string image = RES("img/new00123.png");
        if (!image.empty()) close->setBackgroundImage(image);
        close->setContentSize({SX(24), SY(24)});
        close->setAnchorPoint({1, 1});
        close->setPosition(SX(kWidth), SY(kHeight));
        wnd->addChild(close, 4, 22);
    }
    addImage(*wnd, "img/new00120.png", 10023, 240, 230, 2);
    if (auto fill = NewImageNode("img/new00121.png")) {
        // Anchored at its left edge, 100 units left of the bar's centre at 240, so that a shorter
        // fill shrinks towards the left.
        fill->setAnchorPoint({0, 0.5});
        fill->setPosition(SX(140), SY(230));
        wnd->addChild(fill, 3, 24);
    }
    addLabel(*wnd, "", 10, 240, 230, std::nullopt, 25);
    if (auto recharge = addButton(*wnd, "img/new00118.png", 26, 400, 230, 2)) {
        const std::string pressed = RES("img/new00118.png");
        if (!pressed.empty()) recharge->setSelectedImage(pressed);
        setTitleImageIfPresent(*recharge, "img/new00119.png");
    }

    auto left = newPanel(29, 230, 190, ZUDragNode::EnumFrameTyperedwindowstip);
    left->setPosition(SX(15), SY(20));
    addImage(*left, "VIP/new00702.pn", 34, 100, 175);
    // An empty node whose size drawLevel uses to centre the page's digits.
    auto pageLevel = ZUNode::node();
    pageLevel->setContentSize({SX(40), SY(20)});
    pageLevel->setPosition(SX(150), SY(165));
    left->addChild(pageLevel, 1, 35);
    wnd->addChild(left, 1, 29);

    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(kBoxWidth), SY(kBoxHeight));
    box->setPosition(SX(25), SY(25));
    wnd->addChild(box, 2, 16);
    // Replaces the default button size, as the arrows are small squares.
    if (auto next = addButton(*wnd, "img/new00047.pn", 101, 225, 185, 5)) next->setContentSize({SX(20), SY(20)});
    if (auto previous = addButton(*wnd, "img/new00048.pn", 102, 35, 185, 5)) previous->setContentSize({SX(20), SY(20)});
    // The label is added without a layer, so it is raised afterwards to the arrows' layer, above
    // the page box.
    wnd->reorderChild(addLabel(*wnd, "", 10, 130, 185, std::nullopt, 201), 5);

    auto right = newPanel(23, 215, 190, ZUDragNode::EnumFrameTyperedwindowstip);
    right->setPosition(SX(250), SY(20));
    wnd->addChild(right, 1, 23);
    addImage(*wnd, "img/new00517.png", 27, 330, 195, 2);
    auto bagLevel = ZUNode::node();
    bagLevel->setContentSize({SX(40), SY(20)});
    bagLevel->setPosition(SX(370), SY(185));
    wnd->addChild(bagLevel, 2, 28);

    auto gifts = newPanel(1, 200, 140, ZUDragNode::EnumFrameTyperedwindowstip);
    gifts->setDragEnabled(false);
    gifts->setPosition(SX(258), SY(45));
    // Lays the slots out in three rows of four. Slot 2 sits at (25, 115), slot 7 has i = 5 and
    // sits at (75, 70), and slot 13 ends the grid at (175, 25).
    for (int slot = 2; slot <= 13; ++slot) {
        const int i = slot - 2;
        const double x = 25 + (i % 4) * 50, y = 115 - (i / 4) * 45;
        // The picture is also the holder for the slot's contents; if it cannot be made,
        // setVIPGiftBag passes over that slot.
        if (auto image = addImage(*gifts, "img/new00002.pn", slot, x, y)) image->setContentSize({SX(kSlotSize), SY(kSlotSize)});
    }
    wnd->addChild(gifts, 2, 1);
    if (auto receive = addButton(*wnd, "img/new00127.png", 14, 355, 30, 3)) receive->setContentSize({SX(80), SY(26)});
    return wnd;
}

// The page is recorded even when the box is not found. Labels and bag are not redrawn, so callers
// follow this with SetVipExpDiff.
void VIPBase::scrollTo(int page) {
    m_page = std::clamp(page, 1, kVipTopLevel);
    if (auto box = m_screen.at<ZUPageScrollBox>(kPageBox)) box->setOffset({box->getPageSize().width * (m_page - 1), 0});
}

// Redraws everything that depends on the page except the box's position: the experience tip, the
// page label, the bag with its claim button, and the digits.
void VIPBase::SetVipExpDiff(std::optional<int> level) {
    const int page = vipPageLevel(level);
    const int heroLevel = heroVipLevel();
    if (auto tip = m_screen.at(kExpTip)) {
        // A page the hero has already reached needs no more experience, so its tip is hidden and
        // its old text is left alone.
        tip->setIsVisible(page > heroLevel);
        if (page > heroLevel) {
            setLabel(tip, 1, formatTextKey("str20086", page));
            setLabel(tip, 2, std::to_string(neededExp(page)));
        }
    }
    if (auto label = m_screen.at<ZULabel>(kPageLabel)) label->setString(formatTextKey("str20087", page));
    setVIPGiftBag(page);
    drawLevel(m_screen.at(kPageLevel), page, std::nullopt, 5);
}

// Shows the bag of one page in slots 2 to 13 and sets the look of the claim button to match.
void VIPBase::setVIPGiftBag(int level) {
    const int page = vipPageLevel(level);
    // onClickedGift looks its entry up by this page, so it must change together with the slots.
    m_bagPage = page;
    drawLevel(m_screen.at(kBagLevel), page, 15.0, 0);
    if (auto gifts = m_screen.at(kGiftPanel)) {
        const TableParser* tables = TableParser::getSingleton();
        const VipGiftBag& bag = vipGiftBag(page);
        for (int slot = 2; slot <= 13; ++slot) {
            const NodePtr holder = at(gifts, slot);
            if (!holder) continue;
            // Removes the previous page's button, count and halo; an entry of kind None then
            // leaves just the empty frame.
            holder->removeAllChildrenWithCleanup();
            const VipGiftEntry& entry = bag[static_cast<size_t>(slot - 2)];
            std::string icon;
            switch (entry.kind) {
                case VipGiftKind::Money: icon = "item/2001001.jp"; break;
                case VipGiftKind::Stamina: icon = "item/2001005.jp"; break;
                case VipGiftKind::WarMerit: icon = "item/2001006.jp"; break;
                case VipGiftKind::Item:
                    // Without the item tables, or without a record for the item, the icon stays
                    // empty and the slot is left blank.
                    if (const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(entry.itemType) : nullptr)
                        icon = "item/" + std::to_string(info->icon) + ".jpg";
                    break;
                case VipGiftKind::None: break;
            }
            const std::string resolved = icon.empty() ? std::string{} : RES(icon);
            if (resolved.empty()) continue;
            const ZUSize size = holder->getContentSize();
            auto button = ZUButton::button();
            button->setBackgroundImage(resolved);
            button->setContentSize(size);
            button->setAnchorPoint(ANCHOR_CENTER);
            button->setPosition(size.width / 2, size.height / 2);
            button->luaSetSelectorOnClicked(on<&VIPBase::onClickedGift>());
            // The button carries the slot's tag, which is the number onClickedGift turns back into
            // a bag index.
            holder->addChild(button, 0, slot);
            // The count is put on layer 2 so that it stays readable above the halo on layer 1 and
            // the icon on layer 0.
            auto count = newLabel(recharge_itoa(entry.count), 10);
            count->setAnchorPoint(ANCHOR_RIGHT_BOTTOM);
            count->setPosition(size.width, 0);
            holder->addChild(count, 2, 1);
            if (auto halo = ANIMATION(1027, 1027)) {
                halo->setPosition(size.width / 2, size.height / 2);
                holder->addChild(halo, 1, kHaloTag);
            }
        }
    }
    if (auto receive = m_screen.at<ZUButton>(kReceive)) {
        // The hero's level has to be tested first, because getStateByIndex also reports levels not
        // yet reached as unclaimed. Its result is used as a yes or no: any value means unclaimed.
        const char* look = page > heroVipLevel() ? "img/new00128.png"
                           : getStateByIndex(page)   ? "img/new00127.png"
                                                     : "img/new00135.png";
        const std::string image = RES(look);
        if (!image.empty()) receive->setBackgroundImage(image);
        // Stays pressable on a page above the hero's level, where a press offers the way to the
        // recharge entry.
        receive->setIsTouchEnabled(true);
    }
}

void VIPBase::onClickedGift(int slot) {
    // Keeps slot - 2 within the bag's twelve entries.
    if (slot < 2 || slot > 13) return;
    const VipGiftEntry& entry = vipGiftBag(m_bagPage)[static_cast<size_t>(slot - 2)];
    switch (entry.kind) {
        // The currency tips show the page's tip amount, not the entry's count: stamina is 1 in the
        // slot but 20 in the tip, or 100 on page 13.
        case VipGiftKind::Money: luaShowTipCpp(1, vipGiftTipAmount(entry.kind, m_bagPage)); return;
        case VipGiftKind::Stamina: luaShowTipCpp(9, vipGiftTipAmount(entry.kind, m_bagPage)); return;
        case VipGiftKind::WarMerit: luaShowTipCpp(101, vipGiftTipAmount(entry.kind, m_bagPage)); return;
        case VipGiftKind::Item:
            // This item, found in the first level's bag, gets a tip made from its description. If
            // its record is missing, the plain item tip below is used.
            if (entry.itemType == 1999000010u) {
                const TableParser* tables = TableParser::getSingleton();
                if (const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(entry.itemType) : nullptr) {
                    showTip(formatTextKey("str21111", info->description, "2000000"), info->name, info->icon, info->id);
                    return;
                }
            }
            showTip(entry.itemType);
            return;
        case VipGiftKind::None: return;
    }
}

// On a page above the hero's level it asks whether to recharge. Otherwise it claims the page's
// gift and moves on to the next page worth showing.
void VIPBase::onClickedReceive() {
    const int page = m_page;
    if (heroVipLevel() < page) {
        // The missing experience comes from the level table for every page, the next level
        // included. With 120 experience, page 3 asks for 400 - 120 = 280.
        const std::string text = L("str6189") + std::to_string(page) + L("str6190") +
                                 std::to_string(int64_t{vipThreshold(page)} - m_curVipExp) + L("str6191");
        luashowConfirmationWindow(text, WIN_YES_NO, [](int button) {
            if (button == 1) showVIPrechargeableWnd();
        });
        return;
    }
    // Without a connection nothing was sent, so the page and the button stay as they are.
    if (!sendClaim(page)) return;
    std::optional<int> next;
    const Hero* hero = Hero::getSingleton();
    const uint32_t flags = hero ? hero->getdwAwardFlag() : 0;
    // The flags may not show the claim just sent, so this page is skipped by hand. With hero level
    // 5, flags 0b00011 and page 3 claimed, the result is 4. An open level below the page is found
    // first, so the screen can also move backwards.
    for (int level = 1; level <= heroVipLevel() && !next; ++level)
        if (level != page && (level > 32 || (flags & (1u << (level - 1))) == 0)) next = level;
    // The last page stays in view and gets the claimed picture directly; a redraw would choose the
    // look from the flag word, which sending the claim does not change.
    if (page == kVipTopLevel) {
        if (auto receive = m_screen.at<ZUButton>(kReceive)) {
            const std::string image = RES("img/new00135.png");
            if (!image.empty()) receive->setBackgroundImage(image);
        }
        return;
    }
    // A claimable level above the thirteenth is shown on the thirteenth page.
    const int target = std::min(next.value_or(page + 1), kVipTopLevel);
    // With no other level open the next page is shown: hero level 3 with everything claimed goes
    // on to page 4.
    scrollTo(target);
    SetVipExpDiff(target);
}

// Follows a swipe: the box has already moved, so its index, counted from 0, is read back and
// scrollTo is not needed.
void VIPBase::onPage() {
    auto box = m_screen.at<ZUPageScrollBox>(kPageBox);
    if (!box) return;
    m_page = std::clamp(box->getPageIndex() + 1, 1, kVipTopLevel);
    SetVipExpDiff(m_page);
}

void VIPBase::onVipPageScroll(int tag) {
    if (!m_screen.find<ZUPageScrollBox>(kPageBox)) return;
    // Any tag other than the next arrow's steps back. At either end the page stays put and is
    // simply redrawn.
    const int page = tag == kNextTag ? std::min(m_page + 1, kVipTopLevel) : std::max(m_page - 1, 1);
    scrollTo(page);
    SetVipExpDiff(page);
}

void VIPBase::onPrepaid() { showVIPrechargeableWnd(); }

void VIPBase::onClickeClose() { m_screen.close(); }

// Resets just the page. The stored experience outlives the window, and m_bagPage is set again by
// the first refresh after opening.
void VIPBase::releaseControl() { m_page = 1; }
