// The event reward tiers window 4422 of module `rechargeActivit`.
#include "layer/recharge/dispatch/event_award.h"

#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/look_item_info.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"

#include <algorithm>

namespace {

// Must match the kind that DayChargeFirst::sendGiftMSG asks for, or its reply would open the tier
// window instead.
constexpr int32_t kDailyFirstCharge = 21;
// The upper bound is excluded: 3481999999 is inside, 3482000000 is not. Both numbers exceed the
// signed 32-bit range, so ids have to stay unsigned.
constexpr uint32_t kServerItemsFrom = 3481000000u, kServerItemsTo = 3482000000u;
constexpr int kDivineJadeTipVersion = 340;

bool serverItem(uint32_t id) { return id >= kServerItemsFrom && id < kServerItemsTo; }

// Several types share a picture. An unlisted type such as 104 gives an empty string, not null, so
// the caller may look at the first character.
const char* currencyIcon(uint16_t type) {
    switch (type) {
        case 1: case 2: case 3: case 6: case 103: return "item/2001001.jp";
        case 4: return "item/2001002.jp";
        case 5: return "item/2001003.jp";
        case 7: case 102: return "item/2001008.jp";
        case 8: return "item/2001004.jp";
        case 9: return "item/2001005.jp";
        case 101: return "item/2001006.jp";
        case 105: return "item/2001017.jp";
        default: return "";
    }
}

const char* captionOf(int32_t eventType) {
    return eventType == 1 ? "event/new00800.png" : eventType == 12 ? "event/new00799.png" : "img/new00456.png";
}

// One event tier; a tier cut short is not kept.
std::optional<stEventTier> readTier(ZUDataTransStream& s, std::optional<uint32_t>& lastItem) {
    stEventTier tier;
    tier.nEventType = static_cast<int32_t>(s.readInt());
    tier.nRecharge = static_cast<int32_t>(s.readInt());
    tier.nCurRecharge = static_cast<int32_t>(s.readInt());
    readAbsentText(s, tier.szDescription);
    const uint32_t amount = s.readByte();
    // Tested before amount is used, since a cut header would make the count meaningless.
    if (s.isShort()) return std::nullopt;
    // The count comes from the message, so the reservation is also bounded by the bytes left: an
    // amount of 200 with 50 bytes remaining reserves 5. The loop still runs by amount and stops at
    // the first cut award.
    tier.stfill.reserve(std::min<size_t>(amount, s.remaining() / 10));
    for (uint32_t i = 0; i < amount; ++i) {
        stRechargeItem award = stRechargeItem::initWithStream(s);
        if (s.isShort()) return std::nullopt;
        // The last non-zero id wins, across awards and tiers: ids 7, 0, 9 leave 9. The daily
        // first-charge window features this item.
        if (award.idItemType != 0) lastItem = award.idItemType;
        tier.stfill.push_back(award);
    }
    return tier;
}

}  // namespace

std::string rechargeActivit_itoa(int64_t count) { return recharge_itoa(count); }

// A non-zero type takes its picture from currencyIcon. Type 0 is an item: ids in the server range
// share one fixed picture without a table lookup, and others use the table's icon number, so icon
// 1234 gives "item/1234.jp". The result is empty when nothing fits.
std::string eventAwardIcon(const stRechargeItem& award) {
    if (award.usAwardType != 0) {
        const char* icon = currencyIcon(award.usAwardType);
        return *icon ? RES(icon) : std::string{};
    }
    if (serverItem(award.idItemType)) return RES("item/2005001.jpg");
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(award.idItemType) : nullptr;
    return info ? RES("item/" + std::to_string(info->icon) + ".jp") : std::string{};
}

// Follows the same split as eventAwardIcon, but not each type with a picture has a tip: 6 and 103
// fall to the default and show nothing.
void eventAwardTip(const stRechargeItem& award) {
    const auto amount = static_cast<uint32_t>(award.nNum);
    switch (award.usAwardType) {
        case 0:
            if (serverItem(award.idItemType)) luaLookItemType(award.idItemType);
            else showTip(award.idItemType);
            return;
        case 1: case 2: case 3: case 4: case 5: case 7: case 8: case 9: case 101: case 102:
            luaShowTipCpp(award.usAwardType, amount);
            return;
        case 105:
            if (CLIENT_VERSION() >= kDivineJadeTipVersion) luaShowTipCpp(105, amount);
            return;
        default: return;
    }
}

// ---- the list

void RechargeActivit::readPart(ZUDataTransStream& s) {
    // A list that ended unshown while another window held the tag is dropped when the next begins.
    if (m_stale && !m_screen.isOpen()) stRecharge.clear();
    // Cleared whether or not the old list was dropped, so the parts that follow are appended and
    // not mistaken for a new start.
    m_stale = false;
    const uint32_t count = s.readByte();
    if (s.isShort()) return;
    for (uint32_t i = 0; i < count; ++i) {
        std::optional<stEventTier> tier = readTier(s, m_idItemType);
        // Ends at the first cut tier; the tiers read before it stay in the list.
        if (!tier) return;
        stRecharge.push_back(std::move(*tier));
    }
}

void RechargeActivit::recvDataInfo(ZUDataTransStream& s) { readPart(s); }

// The closing message has the same body as the others and may bring tiers itself, so it is read
// before the list is judged. The first tier's type alone decides which window opens.
void RechargeActivit::recvDataInfoEnd(ZUDataTransStream& s) {
    readPart(s);
    // A list without a tier opens nothing.
    if (stRecharge.empty()) return;
    if (stRecharge.front().nEventType == kDailyFirstCharge) {
        // Copied out before the clear, which destroys the tier it comes from. The list is cleared
        // by hand because the tier window, whose release would do it, is not opened on this path.
        const int32_t target = stRecharge.front().nRecharge;
        stRecharge.clear();
        offset = 0;
        DayChargeFirst::showWnd(target, m_idItemType);
        return;
    }
    Window();
}

// ---- the window

void RechargeActivit::Window() {
    // Must precede open, because initControl indexes stRecharge with offset while the window is
    // being built.
    offset = 0;
    if (!m_screen.open<&RechargeActivit::initControl, &RechargeActivit::releaseControl>(Screen::How::Frameless)) {
        // The list stays held but unshown. Without the mark, the next list would be appended to
        // it: two old tiers and three new ones would show as five.
        if (m_screen.blocked() && !m_screen.isOpen()) m_stale = true;
        return;
    }
    bindTierWindow<&RechargeActivit::onClose, &RechargeActivit::onArrow, &RechargeActivit::onRecharge, &RechargeActivit::onPage>(
        m_screen);
}

std::shared_ptr<ZUWindow> RechargeActivit::initControl() {
    auto wnd = newTierWindow();
    NodePtr panel = tierPanel(wnd);
    // The emptiness test has to come before the indexing below; the window is then returned
    // without tier content.
    if (!panel || stRecharge.empty()) return wnd;
    const stEventTier& first = stRecharge[offset];
    addTierPicture(*panel, offset);
    // Only these two event types show the amount reached so far, each with its own text.
    if (first.nEventType == 2 || first.nEventType == 12) {
        const char* key = first.nEventType == 2 ? "str6293" : "str6294";
        auto reached = newLabel(formatTextKey(key, first.nCurRecharge), 12);
        reached->setColor(color_green);
        reached->setAnchorPoint(ANCHOR_CENTER);
        reached->setPosition(SX(340), SY(228));
        panel->addChild(reached, 1, 10008);
    }
    addTierTargetGroup(*panel, captionOf(first.nEventType));
    setTierTarget(*panel, first.nRecharge);
    addTierText(*panel, first.szDescription);
    // There is one page for each tier, so a page index doubles as an index into stRecharge.
    auto box = addTierPages(*panel, stRecharge.size(), offset);
    fillTierPages<&RechargeActivit::onClickShowItem>(*box, stRecharge, eventAwardIcon,
                                                      [](int64_t n) { return rechargeActivit_itoa(n); });
    addTierButtons(*panel);
    return wnd;
}

// Brings the target, picture and description in line with offset. The caption and the label with
// the reached amount are set at building and are not touched here.
void RechargeActivit::refresh() {
    NodePtr panel = tierPanel(m_screen.window());
    if (!panel || offset >= stRecharge.size()) return;
    setTierTarget(*panel, stRecharge[offset].nRecharge);
    setTierPicture(*panel, offset);
    setTierText(*panel, stRecharge[offset].szDescription);
}

void RechargeActivit::onPage() {
    auto box = m_screen.at<ZUPageScrollBox>(kTierPages);
    if (!box || stRecharge.empty()) return;
    // Clamps the page into the list: with three tiers, page -1 gives 0 and page 5 gives 2. The
    // subtraction cannot wrap, as an empty list has already returned.
    offset = std::min(static_cast<size_t>(std::max(box->getPageIndex(), 0)), stRecharge.size() - 1);
    refresh();
}

void RechargeActivit::onArrow(int tag) {
    if (stRecharge.empty()) return;
    offset = steppedTier(offset, stRecharge.size(), tag);
    // The pages are scrolled to the new tier before the texts follow; without the box, offset and
    // the texts still change.
    if (auto box = m_screen.at<ZUPageScrollBox>(kTierPages)) scrollTierPages(*box, offset);
    refresh();
}

// The slot counts from 1 within the tier that offset points at, so slot 2 reads awards[1]. A slot
// beyond that tier's awards is ignored.
void RechargeActivit::onClickShowItem(int slot) {
    if (offset >= stRecharge.size() || slot < 1) return;
    const std::vector<stRechargeItem>& awards = stRecharge[offset].stfill;
    if (static_cast<size_t>(slot) <= awards.size()) eventAwardTip(awards[static_cast<size_t>(slot) - 1]);
}

void RechargeActivit::onClose() { m_screen.close(); }

void RechargeActivit::onRecharge() {
    // Unlike the daily window, this one closes before the recharge entry opens.
    m_screen.close();
    showVIPrechargeableWnd();
}

void RechargeActivit::releaseControl() { wndCloss(); }

void RechargeActivit::wndCloss() {
    stRecharge.clear();
    offset = 0;
    // The list has just been emptied, so there is nothing left for readPart to drop.
    m_stale = false;
}
