// The liveness reward tiers (module `NewActiveGift`, window 4438, a tag the old random-gift wheel
// shares; `NewActiveGift1` builds the award slot each page repeats). _MSG_EVENTAWARD 15 B 83 asks
// the tiers; 17 I 83 I points claims the tier on show. Replies 15 (a part) and 16 (the last part,
// which opens the window): B n (at most 50) and n tiers: I event type, I points needed, I points
// held, I state (0 not reached, 1 claimable, 2 claimed), str description, B m (above 50 taken as
// 0) and m awards (W type, I item type, I amount).
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/item_tip.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/look_item_info.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/gift/gift.h"

#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// These tags are also spelled out in the paths below: "1-4-6" is panel 1, area 4, label 6.
// Changing a tag means changing its path too.
constexpr int kWndTag = 4438, kPanelTag = 1, kCloseTag = 2, kBannerTag = 3, kAreaTag = 4, kClaimTag = 5;
constexpr int kPointsTag = 6, kTextTag = 7, kPagesTag = 8, kPreviousTag = 9, kNextTag = 10;
// A filled slot's button doesn't keep kSlotButtonTag: addPage replaces it with the award's number.
constexpr int kSlotTag = 1, kSlotButtonTag = 2;
// Goes out as one byte in the query and as four bytes in the claim.
constexpr uint32_t WONDERFULEVENT_TYPE_TODAYACTIVE = 83;
// The two limits act differently: too many tiers drop the whole part, while too many awards only
// empty that one tier's award list.
constexpr uint32_t kMaxTiers = 50, kMaxAwards = 50;
constexpr double kCellWidth = 52, kCellHeight = 50;
constexpr TagPath kClose{"2"}, kClaim{"1-5"}, kPoints{"1-4-6"}, kText{"1-4-7"}, kPages{"1-4-8"};
constexpr TagPath kPrevious{"1-4-9"}, kNext{"1-4-10"};
constexpr TagPath kActivityMenu{"5918-5932-10111-5999"};

// A nonzero usAwardType decides what the award is, and idItemType counts only when it is 0. The
// picture, the page build and the tip all follow this rule.
struct stEventAward {
    uint16_t usAwardType = 0;
    uint32_t idItemType = 0;
    uint32_t dwNum = 0;
    // The reads follow the order on the wire, 2 + 4 + 4 bytes, so they can't be reordered.
    static stEventAward initWithStream(ZUDataTransStream& s) {
        stEventAward a;
        a.usAwardType = static_cast<uint16_t>(s.readShort());
        a.idItemType = s.readInt();
        a.dwNum = s.readInt();
        return a;
    }
};

// dwAwardFlag is the claim state that setClaim switches on. nNeedData is more than a display
// value: the claim request names the tier by it.
struct stActiveDetail {
    uint32_t nEventType = 0, nNeedData = 0, nCurData = 0, dwAwardFlag = 0;
    std::string szDescription;
    std::vector<stEventAward> stAwardInfo;
    static stActiveDetail initWithStream(ZUDataTransStream& s) {
        stActiveDetail r;
        r.nEventType = s.readInt();
        r.nNeedData = s.readInt();
        r.nCurData = s.readInt();
        r.dwAwardFlag = s.readInt();
        s.readText(r.szDescription);
        uint32_t amount = s.readByte();
        if (amount > kMaxAwards) amount = 0;  // kept without awards; the next tier reads on from here
        readAllRecords(s, amount, r.stAwardInfo);  // rows cut short: the tier is cut too
        return r;
    }
};

// Holds no state; NewActiveGift calls the static builder directly, without going through the
// module.
class NewActiveGift1 : public Module {
public:
    void load() override {}
    // One award slot; a page build hands in the button's two pictures, resolved once for all its slots.
    static NodePtr initControl(const std::string& normal = RES("img/new00002.png"),
                               const std::string& pressed = RES("img/new00003.png"));
    void releaseControl() {}
};

// What one filling of the window looks up once and every slot shares: the slot pictures, each
// award's picture and each amount's text.
struct PageParts {
    const std::string& normal = RES("img/new00002.png");
    const std::string& pressed = RES("img/new00003.png");
    // The pointers refer to text that the resources keep, or to the static empty string in
    // awardPicture, so the map owns nothing. One map can serve both kinds of id because
    // awardPicture also works from that single number.
    std::unordered_map<uint32_t, const std::string*> pictures;  // by award type or item type
    std::unordered_map<uint32_t, std::string> amounts;
    double cellWidth = SX(kCellWidth), cellHeight = SY(kCellHeight);
    ZUPoint amountAt{SX(42), SY(4)};  // the amount's lower right corner in the slot button
};

// Collects the tiers from the reply parts, opens the window after the last one and keeps the shown
// page, its text and its claim button in step. Data flows from recvPart through the opening to the
// page build; the buttons and swipes then only move m_openPageIndex and refresh from the stored
// list.
class NewActiveGift : public Module {
public:
    void load() override;
    void recvPart(ZUDataTransStream& s, bool last);
    void NewActiveGift_showNewActiveGiftWnd();
    void NewActiveGift_setDataToWnd();
    void NewActiveGift_onSendGetGiftBtnClick();
    std::shared_ptr<ZUWindow> initControl();
    // The window with its buttons bound.
    std::shared_ptr<ZUWindow> buildWnd();
    void releaseControl() { wndClose(); }
    void wndClose();
    void onPrevious();
    void onNext();
    void onSwiped();
    void onAwardTip(int tag);
    void onClose() { m_screen.close(); }

    // 4438 is also the old random-gift wheel's tag: only this window's own standing keeps it shut.
    Screen m_screen{kWndTag, Screen::Guard::Own};
    // No value means no part has been accepted since the last close; an empty list means a reply
    // without tiers. NewActiveGift_setDataToWnd fills nothing in the first case but still runs in
    // the second.
    std::optional<std::vector<stActiveDetail>> m_ActiveDetailInfo;
    // Counts from 1, while the table box counts its pages from 0. It has to follow the page on
    // show, because the claim and the award tips read their tier through it.
    int m_openPageIndex = 1;

private:
    const stActiveDetail* tier(int number) const;
    void setClaim(const stActiveDetail& t);
    void refreshShown();
    void addPage(ZUTableBox& box, const stActiveDetail& t, PageParts& parts);
};

NewActiveGift* module() { return layerModule<NewActiveGift>(); }

// The amount as a slot shows it: from 10000 on in ten-thousands, shortest form, then "str0285".
std::string amountText(uint32_t amount) {
    if (amount < 10000) return std::to_string(amount);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", amount / 10000.0);
    return buf + L("str0285");
}

// The picture of an award, resolved (the resources keep the text); "" when it has none.
const std::string& awardPicture(const stEventAward& a) {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string none;
    const uint32_t id = a.usAwardType == 0 ? a.idItemType : a.usAwardType;
    std::string path;
    // Ids below 1000 are looked up as special awards and the rest in the item table. The test is
    // on the number alone, so it makes no difference which of the two fields it came from.
    if (id < 1000) {
        const SpecialAward special = GlobalFunction_getIsSpeciaItem(id);
        if (special.icon) path = "item/" + std::to_string(*special.icon) + ".jp";
    } else if (const TableParser* tables = TableParser::getSingleton()) {
        if (const ItemInfoRecord* info = tables->getItemInfoByKey(id)) path = "item/" + std::to_string(info->icon) + ".jp";
    }
    // A path with no real resource behind it counts as no picture, and addPage then leaves the
    // slot bare.
    return path.empty() || !getRealUIResourcePath(path) ? none : RES(path);
}

}  // namespace

LAYER_MODULE_NAMED(NewActiveGift, "NewActiveGift");
LAYER_MODULE_NAMED(NewActiveGift1, "NewActiveGift1");

void NewActiveGift_sendEventAwardActiveMsg() {
    Request(_MSG_EVENTAWARD, EVENTAWARD_ACTIVE_DETAIL_BEGIN).u8(WONDERFULEVENT_TYPE_TODAYACTIVE).send();
}

// Both replies go to the same reader and differ only in whether the window opens afterwards. Other
// sub-actions are ignored.
void NewActiveGift_recvAllMsg(uint32_t subAction, ZUDataTransStream& stream) {
    auto* m = module();
    if (!m) return;
    if (subAction == EVENTAWARD_ACTIVE_DETAIL_BEGIN) m->recvPart(stream, false);
    else if (subAction == EVENTAWARD_ACTIVE_DETAIL_END) m->recvPart(stream, true);
}

// Puts the query under its name with the host, when there is one.
void NewActiveGift::load() {
    if (Host* host = Host::current())
        host->registerEntry("NewActiveGift_sendEventAwardActiveMsg", [] { NewActiveGift_sendEventAwardActiveMsg(); });
}

// Builds an empty slot: a 46 by 46 button centred in a 52 by 50 cell, which leaves 3 units at the
// sides and 2 above and below. The picture, amount and handler come later, in addPage.
NodePtr NewActiveGift1::initControl(const std::string& normal, const std::string& pressed) {
    auto slot = ZUDragNode::node();
    slot->setFrameType(ZUDragNode::EnumFrameTypeNone);
    slot->setDragEnabled(false);
    slot->setContentSize(AUTO_SIZE(kCellWidth, kCellHeight));
    slot->setTag(kSlotTag);
    auto button = ZUButton::button();
    button->setKeptBackgroundImage(normal);
    button->setKeptSelectedImage(pressed);
    button->setContentSize(AUTO_SIZE(46, 46));
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(AUTO_POS(kCellWidth / 2, kCellHeight / 2));
    slot->addChild(NodePtr(std::move(button)), 1, kSlotButtonTag);
    return slot;
}

// Appends one part to the stored list and, on the last part, opens the window. A dropped part
// returns before the check on last, so a dropped last part opens nothing.
void NewActiveGift::recvPart(ZUDataTransStream& s, bool last) {
    // The whole part is read before anything changes; a count above 50 drops the part.
    auto part = readWholeList<stActiveDetail>(s, kMaxTiers);
    if (!part) return;
    // Done even for a part with no tiers, so the list exists by the time the window is filled.
    if (!m_ActiveDetailInfo) m_ActiveDetailInfo.emplace();
    m_ActiveDetailInfo->insert(m_ActiveDetailInfo->end(), std::make_move_iterator(part->begin()),
                               std::make_move_iterator(part->end()));
    if (!last) return;
    if (auto menu = uiFind(kActivityMenu)) menu->removeFromParentAndCleanup();
    NewActiveGift_showNewActiveGiftWnd();
}

// Takes a number from 1 and returns null outside the list, which lets the callers pass the page
// index unchecked. The pointer goes into the vector, so it must not be kept across a new part or a
// close.
const stActiveDetail* NewActiveGift::tier(int number) const {
    if (!m_ActiveDetailInfo || number < 1 || number > static_cast<int>(m_ActiveDetailInfo->size())) return nullptr;
    return &(*m_ActiveDetailInfo)[static_cast<size_t>(number - 1)];
}

// The window has to be open before it is filled, since the filling finds its nodes through
// m_screen. If the opening fails, the data is left undrawn.
void NewActiveGift::NewActiveGift_showNewActiveGiftWnd() {
    if (!m_screen.open<&NewActiveGift::buildWnd, &NewActiveGift::releaseControl>(Screen::How::Frameless)) return;
    NewActiveGift_setDataToWnd();
}

// Binds the buttons whose handler never changes. The claim button isn't among them: setClaim binds
// or clears it according to the tier's state.
std::shared_ptr<ZUWindow> NewActiveGift::buildWnd() {
    auto wnd = initControl();
    if (!wnd) return nullptr;
    if (auto close = find<ZUButton>(wnd, kClose)) {
        close->setMusicPath("closeWindow.mp3");
        close->luaSetSelectorOnClicked(on<&NewActiveGift::onClose>());
    }
    if (auto previous = find<ZUButton>(wnd, kPrevious)) previous->luaSetSelectorOnClicked(on<&NewActiveGift::onPrevious>());
    if (auto next = find<ZUButton>(wnd, kNext)) next->luaSetSelectorOnClicked(on<&NewActiveGift::onNext>());
    return wnd;
}

// Builds the bare node tree. Each tag given here is a step in the paths at the top, so a node
// moved to another parent is no longer found.
std::shared_ptr<ZUWindow> NewActiveGift::initControl() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setContentSize(AUTO_SIZE(480, 320));
    wnd->setTag(kWndTag);
    // 400 by 280 at (40, 20) centres the panel in the 480 by 320 window.
    auto panel = newPanel(kPanelTag, 400, 280, ZUDragNode::EnumFrameTypeLine);
    panel->setPosition(AUTO_POS(40, 20));
    wnd->addChild(panel, 0, kPanelTag);
    auto close = ZUButton::button();
    close->setBackgroundImage(RES("kernal/close-normal.png"));
    close->setSelectedImage(RES("kernal/close-selected.png"));
    close->setContentSize(AUTO_SIZE(30, 30));
    close->setPosition(AUTO_POS(420, 280));
    close->setTouchRectScale(4, 4);
    wnd->addChild(close, 2, kCloseTag);
    addImageAt(*panel, "img/new00701.png", kBannerTag, {10, 210}, {380, 60});
    // The area covers heights 45 to 205 of the panel, between the claim button, which ends at 40,
    // and the banner, which starts at 210.
    auto area = newPanel(kAreaTag, 380, 160, ZUDragNode::EnumFrameTypeRound);
    area->setPosition(AUTO_POS(10, 45));
    panel->addChild(area, 0, kAreaTag);
    auto claim = newImageTitledButton("img/new00022.png", {}, kClaimTag);
    claim->setContentSize(AUTO_SIZE(90, 32));
    claim->setPosition(AUTO_POS(155, 8));
    panel->addChild(claim, 1, kClaimTag);
    addLabel(*area, L("str3568"), 14, 10, 135, std::nullopt, kPointsTag);
    auto text = ZUTextBox::boxWithWidthHeight(SX(190), SY(110));
    text->setParserDelegate(TextParser::getSingleton());
    text->setPosition(AUTO_POS(10, 20));
    area->addChild(text, 1, kTextTag);
    // The box is exactly three cells wide and two high, so one table fills one page and the page
    // index equals the tier's position in the list.
    auto box = ZUTableBox::boxWithWidthHeight(SX(kCellWidth * 3), SY(kCellHeight * 2));
    box->setPosition(AUTO_POS(210, 25));
    area->addChild(box, 1, kPagesTag);
    auto previous = newImageTitledButton("img/new00048.png", {}, kPreviousTag);
    previous->setContentSize(AUTO_SIZE(24, 40));
    previous->setPosition(AUTO_POS(185, 50));
    area->addChild(previous, 1, kPreviousTag);
    auto next = newImageTitledButton("img/new00047.png", {}, kNextTag);
    next->setContentSize(AUTO_SIZE(24, 40));
    next->setPosition(AUTO_POS(370, 50));
    area->addChild(next, 1, kNextTag);
    return wnd;
}

// Sets the claim button's look and handler together for the given tier. A state other than 0, 1 or
// 2 leaves both as they were.
void NewActiveGift::setClaim(const stActiveDetail& t) {
    auto claim = m_screen.find<ZUButton>(kClaim);
    if (!claim) return;
    switch (t.dwAwardFlag) {
    case 1:
        claim->setButtonType(ZUButton::EnumBtnType9Atlas);
        claim->luaSetSelectorOnClicked(on<&NewActiveGift::NewActiveGift_onSendGetGiftBtnClick>());
        break;
    case 0:
        claim->setButtonType(ZUButton::EnumBtnTypeAsh);
        // The same button serves all tiers, so a handler bound for a claimable tier has to be
        // taken off here.
        claim->luaSetSelectorOnClicked({});
        break;
    case 2:
        claim->setButtonType(ZUButton::EnumBtnTypeAsh);
        claim->luaSetSelectorOnClicked({});
        claim->setTitle(L("str0344"));
        claim->setTitleColor(color_orange);
        claim->setTitleFontSize(F(15));
        break;
    default: break;
    }
}

// Adds one page for one tier. All six slots are built even when there are fewer awards, and awards
// from the seventh on have no slot.
void NewActiveGift::addPage(ZUTableBox& box, const stActiveDetail& t, PageParts& parts) {
    auto table = ZUTable::tableWithRowsAndColumns(2, 3);
    box.addTable(table);
    for (int c = 0; c < 3; ++c) table->setNodeWidthForColumn(c, parts.cellWidth);
    for (int r = 0; r < 2; ++r) table->setNodeHeightForRow(r, parts.cellHeight);
    table->reflashData();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            NodePtr cell = table->cellForRowAndColumn(r, c);
            if (!cell) continue;
            NodePtr slot = NewActiveGift1::initControl(parts.normal, parts.pressed);
            const ZUSize size = cell->getContentSize();
            slot->setAnchorPoint(ANCHOR_CENTER);
            slot->setPosition({size.width / 2, size.height / 2});
            // The raw pointer is taken before the move below empties slot; the cell then owns the
            // node and keeps it alive.
            ZUNode* shown = slot.get();
            cell->addChild(std::move(slot), 1, kSlotTag);
            // Award numbers run along the rows: 1, 2, 3 in the upper one and 4, 5, 6 in the lower.
            const int number = r == 0 ? c + 1 : 4 + c;
            if (number > static_cast<int>(t.stAwardInfo.size())) continue;
            const stEventAward& award = t.stAwardInfo[static_cast<size_t>(number - 1)];
            // Has to choose the id as awardPicture does, or the cache would store a picture under
            // the wrong key.
            const uint32_t id = award.usAwardType == 0 ? award.idItemType : award.usAwardType;
            auto known = parts.pictures.find(id);
            if (known == parts.pictures.end()) known = parts.pictures.emplace(id, &awardPicture(award)).first;
            const std::string& picture = *known->second;
            auto button = find<ZUButton>(shown, kSlotButtonTag);
            // An award without a picture gets no handler and no amount, so its slot looks like an
            // unused one.
            if (picture.empty() || !button) continue;
            button->setKeptTitleImage(picture);
            button->luaSetSelectorOnClicked(on<&NewActiveGift::onAwardTip>());
            // onAwardTip receives this tag as the award number. The button has to be found first,
            // since kSlotButtonTag no longer leads to it after this line, except for award 2,
            // whose number is the same.
            button->setTag(number);
            auto text = parts.amounts.find(award.dwNum);
            if (text == parts.amounts.end()) text = parts.amounts.emplace(award.dwNum, amountText(award.dwNum)).first;
            NodePtr amount = newLabel(text->second, 10);
            amount->setPosition(parts.amountAt);
            amount->setColor(color_white);
            // Anchored at its lower right corner, so longer amounts grow to the left.
            amount->setAnchorPoint({1, 0});
            button->addChild(std::move(amount));
        }
}

// Fills the window in two steps: the first tier's claim, points and text along with all pages,
// then a move to the tier worth opening on. Without stored tiers it does nothing.
void NewActiveGift::NewActiveGift_setDataToWnd() {
    if (!m_ActiveDetailInfo) return;
    const stActiveDetail* first = tier(1);
    if (first) setClaim(*first);
    if (auto points = m_screen.find<ZULabel>(kPoints)) {
        points->setString(first ? L("str3568") + std::to_string(first->nCurData) : L("str3568"));
        points->setColor(color_green);
    }
    if (auto text = m_screen.find<ZUTextBox>(kText)) text->setText(first ? first->szDescription : std::string{});
    auto box = m_screen.find<ZUTableBox>(kPages);
    if (!box) return;
    // Pages from an earlier filling would otherwise stay in front of the new ones and shift the
    // page numbers.
    box->removeAllTables();
    box->luaSetSelectorOnScrollToPrevious(on<&NewActiveGift::onSwiped>());
    box->luaSetSelectorOnScrollToNext(on<&NewActiveGift::onSwiped>());
    PageParts parts;
    for (const stActiveDetail& t : *m_ActiveDetailInfo) addPage(*box, t, parts);
    const auto& tiers = *m_ActiveDetailInfo;
    // The first claimable tier; else the last when it is claimed; else the first.
    int shown = 0;
    for (size_t i = 0; i < tiers.size() && !shown; ++i)
        if (tiers[i].dwAwardFlag == 1) shown = static_cast<int>(i) + 1;
    // States 2, 1, 1 have already given 2 in the loop. Here 0, 0, 2 gives 3, and 2, 0, 0 gives 1
    // because the last tier isn't claimed. An empty list also gives 1.
    if (!shown) shown = !tiers.empty() && tiers.back().dwAwardFlag == 2 ? static_cast<int>(tiers.size()) : 1;
    // Tier 1 needs no move, as its claim state and text were set above.
    if (shown < 2) return;
    m_openPageIndex = shown;
    refreshShown();
    // With the box on page 0, opening on tier 3 gives (0 + 3 - 1), an offset of two page widths.
    box->setOffset({(box->getPageIndex() + shown - 1) * box->getWidth(), 0});
}

// Redraws the text and claim button for m_openPageIndex, which therefore has to be set first. The
// points label isn't touched and keeps the first tier's value.
void NewActiveGift::refreshShown() {
    const stActiveDetail* t = tier(m_openPageIndex);
    if (auto text = m_screen.find<ZUTextBox>(kText)) text->setText(t ? t->szDescription : std::string{});
    if (t) setClaim(*t);
}

// p counts from 0, so it is also the previous page's number counted from 1. On the third page p is
// 2: tier 2 is shown at an offset of one width. On the first page nothing happens.
void NewActiveGift::onPrevious() {
    auto box = m_screen.find<ZUTableBox>(kPages);
    if (!box) return;
    const int p = box->getPageIndex();
    if (p < 1) return;
    m_openPageIndex = p;
    box->setOffset({(p - 1) * box->getWidth(), 0});
    refreshShown();
}

// With three pages, p = 1 gives tier 3 at an offset of two widths, while p = 2 is above 3 - 2 and
// stops. An empty box stops here too.
void NewActiveGift::onNext() {
    auto box = m_screen.find<ZUTableBox>(kPages);
    if (!box) return;
    const int p = box->getPageIndex();
    if (p > box->getPageCount() - 2) return;
    m_openPageIndex = p + 2;
    box->setOffset({(p + 1) * box->getWidth(), 0});
    refreshShown();
}

// Serves both swipe directions, because it reads the page from the box instead of counting up or
// down.
void NewActiveGift::onSwiped() {
    if (auto box = m_screen.find<ZUTableBox>(kPages)) m_openPageIndex = box->getPageIndex() + 1;
    refreshShown();
}

// The tag is the award's number from 1, checked against the tier on show before it is used as an
// index.
void NewActiveGift::onAwardTip(int tag) {
    const stActiveDetail* t = tier(m_openPageIndex);
    if (!t || tag < 1 || tag > static_cast<int>(t->stAwardInfo.size())) return;
    const stEventAward& a = t->stAwardInfo[static_cast<size_t>(tag - 1)];
    // The award type comes first, as elsewhere. Item types from 3481000000 up to 3481999999 go to
    // luaLookItemType and the others to showTip.
    if (a.usAwardType != 0) luaShowTipCpp(a.usAwardType, a.dwNum);
    else if (a.idItemType >= 3481000000u && a.idItemType < 3482000000u) luaLookItemType(a.idItemType);
    else showTip(a.idItemType);
}

// Claims the tier on show and names it by the points it needs. The stored state isn't changed
// here, so the button keeps its look after the request.
void NewActiveGift::NewActiveGift_onSendGetGiftBtnClick() {
    const stActiveDetail* t = tier(m_openPageIndex);
    if (!t) return;
    Request(_MSG_EVENTAWARD, EVENTAWARD_ACTIVE_AWARD).u32(WONDERFULEVENT_TYPE_TODAYACTIVE).u32(t->nNeedData).send();
}

// Without this reset the next reply would be appended to the old tiers, since recvPart only adds
// to the list.
void NewActiveGift::wndClose() {
    m_ActiveDetailInfo.reset();
    m_openPageIndex = 1;
}
