/*
 * Runs a prize wheel: it asks the server for the prize slots, lays them out round a pointer, sends
 * draw requests and turns the wheel to the slot that holds the award. Info parts collect in
 * m_nTurnTableInfo until the last one opens the window, and closing the window clears that state.
 * A draw click just sends a request; the spin starts when the award arrives, since the target slot
 * must be known first. The timer m_spin drives Conspeed at a steady gap, then Conspeed1 at growing
 * gaps, and then the award display starts.
 */
#include "layer/lottery/turntable.h"

#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/motion.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/lottery/lottery.h"

#include <algorithm>
#include <string>

LAYER_MODULE_NAMED(NewTurnTableModule, "NewTurnTable");

namespace {

NewTurnTableModule* table() { return layerModule<NewTurnTableModule>(); }

// The TagPath strings further down spell the same tags out again, as "1-6" does for the pointer in
// container 1, so a tag changed here must be changed there too.
constexpr int kContainerTag = 1, kCloseTag = 5, kPointerTag = 6, kCouponHintTag = 7;
// Slot k has the tag kFirstSlotTag + k - 1, which is also kCouponTag + k, and both forms are used.
// The coupon tag must therefore stay one below the first slot: slot 3 is 13 either way.
constexpr int kCouponTag = 10, kFirstSlotTag = 11, kDrawsTag = 19, kLastDayTag = 20, kOneTag = 21;
constexpr int kFlightTag = 100, kLineTag = 200, kLineBoxTag = 4, kLineLeftTag = 2, kLineRightTag = 3, kAmountTag = 1;
constexpr int kSlots = 8;
constexpr int kMaxPartRecords = 100;
constexpr uint32_t kCouponItem = 3901000130;
constexpr uint32_t kCurrencyBelow = 200;
// Seconds between two steps. The slow gaps run 0.10, 0.13 and so on to 0.34, which makes nine
// steps; the tenth gap reaches kStopGap and ends the spin without a step.
constexpr double kFastGap = 0.05, kSlowStart = 0.10, kSlowGrowth = 0.03, kStopGap = 0.37;
// One whole turn of the eight slots. After it the wheel goes on until the slot before the target
// is lit, at most seven steps more, so a spin with a target has 8 to 15 fast steps.
constexpr int kFastStepsAtLeast = 8;
constexpr TagPath kOneDraw{"1-21"};
constexpr TagPath kTenDraws{"1-8"};
constexpr TagPath kDrawsLabel{"1-19"};
constexpr TagPath kPointer{"1-6"};
constexpr TagPath kContainer{"1"};
constexpr TagPath kCouponHint{"1-7"};
constexpr TagPath kInfo{"1-9"};

struct SlotPlace {
    ZUPoint anchor, at;
};
// Clockwise from the top, in the 480 x 320 design space with y growing upwards. The top and bottom
// slots are placed by the middle of their lower edge, the others by their lower left corner, so
// the 46 wide buttons at x 153 and 282 lie about evenly round the middle at 240.
constexpr SlotPlace kSlotPlaces[kSlots] = {
    {{0.5, 0}, {240, 237}}, {{0, 0}, {282, 208}}, {{0, 0}, {309, 145}}, {{0, 0}, {282, 82}},
    {{0.5, 0}, {240, 50}},  {{0, 0}, {153, 82}},  {{0, 0}, {123, 145}}, {{0, 0}, {153, 208}},
};

// Pictures of the currencies a slot or a prize may hold.
struct CurrencyPicture {
    uint32_t code;
    const char* picture;
};
constexpr CurrencyPicture kCurrencyPictures[] = {
    {1, "item/2001001.jp"}, {4, "item/2001002.jp"},   {5, "item/2001003.jp"},   {7, "item/2001008.jp"},
    {8, "item/2001004.jp"}, {9, "item/2001005.jp"},   {101, "item/2001006.jp"}, {105, "item/2001017.jp"},
};
// Null means the code has no fixed picture: fillSlot then tries the item records, while the award
// display leaves the picture empty.
const char* currencyPicture(uint32_t code) {
    for (const CurrencyPicture& c : kCurrencyPictures)
        if (c.code == code) return c.picture;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- records

std::optional<NewTurnTable::stPriceInfo> NewTurnTable::stPriceInfo::read(ZUDataTransStream& s) {
    // Both lists are read into locals and moved into the record at the end, so a caller gets a
    // whole award or none. The currencies come first in the stream.
    stPriceInfo r;
    auto currencies = readWholeList<Currency>(s, [](ZUDataTransStream& in) {
        Currency c;
        c.Currency_Id = in.readInt();
        c.Currency_Num = in.readInt();
        return c;
    });
    if (!currencies) return std::nullopt;
    auto items = readWholeList<Item>(s, [](ZUDataTransStream& in) {
        Item i;
        i.Item_Id = in.readInt();
        i.Item_Num = in.readInt();
        return i;
    });
    if (!items) return std::nullopt;
    r.currencyInfo = std::move(*currencies);
    r.itemInfo = std::move(*items);
    return r;
}

// ---------------------------------------------------------------- the face

void NewTurnTable_sendOpenWindowMsg() {
    if (auto* m = table()) m->sendOpenWindowMsg();
}
void NewTurnTable_turntableInfoBegin(ZUDataTransStream& stream) {
    // The flag tells whether this is the closing part, the one that opens the window.
    if (auto* m = table()) m->turntableInfo(stream, false);
}
void NewTurnTable_turntableInfoEnd(ZUDataTransStream& stream) {
    if (auto* m = table()) m->turntableInfo(stream, true);
}
void NewTurnTable_turntableInfoAward(ZUDataTransStream& stream) {
    // The flag tells one draw from ten. It decides whether amounts count in the target search and
    // how many draws are taken off.
    if (auto* m = table()) m->turntableAward(stream, true);
}
void NewTurnTable_turntableInfoBatchAward(ZUDataTransStream& stream) {
    if (auto* m = table()) m->turntableAward(stream, false);
}

// ---------------------------------------------------------------- messages

void NewTurnTableModule::load() {
    // Makes the opening request reachable by name; without a current host nothing is registered.
    if (Host* host = Host::current()) host->registerEntry("NewTurnTable_sendOpenWindowMsg", entry<&NewTurnTableModule::sendOpenWindowMsg>());
}

void NewTurnTableModule::sendOpenWindowMsg() { Request(_MSG_GIFTINFO, GIFTINFO_TURNTABLE_INFO_BEGIN).send(); }
void NewTurnTableModule::sendNewTurnTableAwardMsg() { Request(_MSG_GIFTINFO, GIFTINFO_TURNTABLE_AWARD).send(); }
void NewTurnTableModule::sendNewTurnTableBatchAwardMsg() { Request(_MSG_GIFTINFO, GIFTINFO_TURNTABLE_BATCH_AWARD).send(); }

void NewTurnTableModule::turntableInfo(ZUDataTransStream& s, bool last) {
    // Done before anything is read, so that a cut last part also ends the wait.
    if (last) CLOSE_WAIT();
    const uint32_t flag = s.readByte();
    const uint32_t data = s.readInt();
    const uint32_t day = s.readInt();
    const uint32_t n = s.readByte();
    // The header is checked before it is stored, so a cut one leaves the earlier values in place.
    if (s.isShort()) return;
    m_nFlag = flag;
    m_nData = data;
    m_nData1 = day;
    // The count is one byte and could say up to 255. A part over the cap adds no slots and opens
    // no window, though its three header values are already taken over.
    if (n > kMaxPartRecords) return;
    std::vector<stRechargeItem> part;
    if (!readAllRecords(s, n, part)) return;  // a cut part adds nothing
    // Created even for a part with no slots, because Window refuses to open while there is no
    // list.
    if (!m_nTurnTableInfo) m_nTurnTableInfo.emplace();
    // Parts are appended in the order they arrive, and a slot's number is its place in this list.
    // Eight slots in the first part and none in the last give a full wheel.
    m_nTurnTableInfo->insert(m_nTurnTableInfo->end(), part.begin(), part.end());
    if (last) Window();
}

void NewTurnTableModule::turntableAward(ZUDataTransStream& s, bool one) {
    CLOSE_WAIT();
    auto award = NewTurnTable::stPriceInfo::read(s);
    if (!award) return;
    // The window closed meanwhile: nothing to turn.
    if (!m_screen.isOpen()) return;
    m_drawAsked = false;
    m_nItemInfo = std::move(*award);
    // The lowest slot that holds the first currency or the first item of the award wins. A single
    // draw must match the amount too: with money 10000 on slot 2 and 50000 on slot 5, an award of
    // 50000 goes to slot 5. For ten draws the amount is a total that need not stand on any slot,
    // so the kind alone decides and the same award goes to slot 2.
    int target = 0;
    if (m_nTurnTableInfo) {
        const auto& slots = *m_nTurnTableInfo;
        const auto& cur = m_nItemInfo->currencyInfo;
        const auto& items = m_nItemInfo->itemInfo;
        for (int k = 1; k <= slotCount() && target == 0; ++k) {
            const stRechargeItem& slot = slots[k - 1];
            const uint32_t num = static_cast<uint32_t>(slot.nNum);
            if (!cur.empty() && cur.front().Currency_Id == slot.idItemType && (!one || cur.front().Currency_Num == num)) target = k;
            else if (!items.empty() && items.front().Item_Id == slot.idItemType && (!one || items.front().Item_Num == num))
                target = k;
        }
    }
    // An award on no slot stops its spin without a display (m_num 0).
    m_num = target;
    // m_bRet stays true from the award until the wheel stands, so an award coming in during a spin
    // does not start a second one. m_StartFlag is the permission for one start and is used up by
    // onClickStarRotate.
    if (!m_bRet) {
        m_bRet = true;
        m_nOneFlag = one ? 1 : 0;
        m_StartFlag = true;
        onClickStarRotate(one ? 0 : 1);
    }
}

// ---------------------------------------------------------------- window

int NewTurnTableModule::slotCount() const {
    // Zero without a list, and never above the eight places on the wheel. Callers rely on this: a
    // k from 1 to slotCount() can index the list without another check.
    return m_nTurnTableInfo ? std::min<int>(kSlots, static_cast<int>(m_nTurnTableInfo->size())) : 0;
}

NodePtr NewTurnTableModule::container() const { return m_screen.find(kContainer); }

void NewTurnTableModule::Window() {
    if (!m_nTurnTableInfo) return;
    // initControl builds the nodes and releaseControl runs when the window goes. The binding and
    // filling below need the nodes, so they follow a successful open.
    if (!m_screen.open<&NewTurnTableModule::initControl, &NewTurnTableModule::releaseControl>(Screen::How::Frameless)) return;
    m_screen.window()->setBackButtonVisibled(false);
    NodePtr box = container();
    if (!box) return;
    if (auto close = find<ZUButton>(box, kCloseTag)) {
        close->luaSetSelectorOnClicked(on<&NewTurnTableModule::onCloseNewTurnTableWnd>());
        close->setTouchRectScale(1.5);
    }
    if (auto one = m_screen.find<ZUButton>(kOneDraw)) {
        // Old digits are removed first, so the button never carries two day counts.
        one->removeAllChildrenWithCleanup(true);
        // Before the event starts the hub shows the days to wait instead of its draw picture. The
        // click stays bound, and onClickRotate1 answers it with a message.
        if (m_nFlag > 0) {
            if (const std::string& wait = RES("2.6/zhuanpan/new01265.pn"); !wait.empty()) one->setTitleImage(wait);
            if (NodePtr days = getImageNumber(static_cast<double>(m_nFlag), "img/new00530.png", 12.2, 18)) {
                days->setPosition(AUTO_POS(8, 2));
                one->addChild(days);
            }
        }
        one->luaSetSelectorOnClicked(on<&NewTurnTableModule::onClickRotate1>());
    }
    m_screen.bind<&NewTurnTableModule::onClickContinuousRotate>(kTenDraws);
    m_screen.bind<&NewTurnTableModule::onClickInfoBtn>(kInfo);
    m_screen.bind<&NewTurnTableModule::onClickGetCoupon>(kCouponHint);
    if (NodePtr last = find(box, kLastDayTag)) {
        if (m_nFlag > 0) last->setIsVisible(false);
        else
            setLabel(last, L("strke000054") + std::to_string(m_nData1 % 10000 / 100) + L("strdov00010") +
                               std::to_string(m_nData1 % 100) + L("strdov00012") + "24:00");
    }
    for (int k = 1; k <= slotCount(); ++k) fillSlot(k);
    refreshDrawButtons();
    if (auto coupon = find<ZUButton>(box, kCouponTag)) setTitleImageIfPresent(*coupon, "item/2200048.jp");
    // The pointer rests on slot 1, so the first step must light slot 2. m_Value is the tag of the
    // slot to light next, and step() needs it between 11 and 18.
    m_Value = kFirstSlotTag + 1;
    m_nAngle = 0;
}

// Builds the fixed part of the window with empty slots. What depends on the event's data is filled
// in by Window, which finds the nodes by the tags given here.
std::shared_ptr<ZUWindow> NewTurnTableModule::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setContentSize(AUTO_SIZE(480, 320));
    wnd->setTag(kTurnTableWndTag);
    auto box = NewDragNode();
    box->setContentSize(AUTO_SIZE(480, 320));
    box->setDragEnabled(false);
    wnd->addChild(box, 0, kContainerTag);
    addImageAt(*box, "2.6/zhuanpan/new01260.png", 2, {0, 0}, {480, 320});
    if (auto face = addImageAt(*box, "2.6/zhuanpan/new01261.png", 3, {240, 167.5}, {260, 260})) face->setAnchorPoint({0.5, 0.5});
    if (auto title = addImageAt(*box, "2.6/zhuanpan/new01263.png", 4, {240, 320}, {160, 30})) title->setAnchorPoint({0.5, 1});
    auto close = ZUButton::button();
    if (const std::string& x = RES("img/new00123.png"); !x.empty()) close->setBackgroundImage(x);
    close->setContentSize(AUTO_SIZE(20, 20));
    close->setAnchorPoint({1, 1});
    close->setPosition(AUTO_POS(475, 315));
    box->addChild(close, 5, kCloseTag);
    if (auto pointer = addImageAt(*box, "2.6/zhuanpan/new01262.png", kPointerTag, {241, 167}, {30, 90})) {
        pointer->setAnchorPoint({0.5, 0.4});
        pointer->setRotation(0);
    }
    const char* const titles[] = {"strke000045", "strke000046", "str20003"};
    // The loop gives tags 7, 8 and 9 to the coupon hint, the ten draws and the event info. The
    // order of the titles must match, since Window binds the clicks by these tags.
    for (int i = 0; i < 3; ++i) {
        auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        b->setContentSize(AUTO_SIZE(75, 26));
        b->setTitle(L(titles[i]));
        b->setTitleFontSize(F(15));
        b->setPosition(AUTO_POS(120 + i * 90, 8));
        box->addChild(b, kCouponHintTag + i, kCouponHintTag + i);
    }
    auto coupon = ZUButton::button();
    if (const std::string& frame = RES("img/new00002.png"); !frame.empty()) coupon->setBackgroundImage(frame);
    coupon->setContentSize(AUTO_SIZE(46, 46));
    coupon->setPosition(AUTO_POS(5, 5));
    coupon->luaSetSelectorOnClicked(on<&NewTurnTableModule::ShowButton>());
    box->addChild(coupon, kCouponTag, kCouponTag);
    for (int k = 1; k <= kSlots; ++k) {
        auto slot = ZUButton::button();
        if (const std::string& frame = RES("img/new00002.png"); !frame.empty()) slot->setBackgroundImage(frame);
        slot->setContentSize(AUTO_SIZE(46, 46));
        slot->setAnchorPoint(kSlotPlaces[k - 1].anchor);
        slot->setPosition(AUTO_POS(kSlotPlaces[k - 1].at.x, kSlotPlaces[k - 1].at.y));
        // The coupon and the slots share one handler, which tells them apart by the tag it is
        // passed.
        slot->luaSetSelectorOnClicked(on<&NewTurnTableModule::ShowButton>());
        box->addChild(slot, kFirstSlotTag + k - 1, kFirstSlotTag + k - 1);
    }
    auto draws = newLabel(L("strke000044"), 12);
    draws->setPosition(AUTO_POS(55, 12));
    box->addChild(draws, kDrawsTag, kDrawsTag);
    auto last = newLabel(L("strke000043"), 11);
    last->setAnchorPoint({1, 1});
    last->setPosition(AUTO_POS(470, 290));
    box->addChild(last, kLastDayTag, kLastDayTag);
    auto one = ZUButton::button();
    if (const std::string& hub = RES("2.6/zhuanpan/new01264.png"); !hub.empty()) one->setTitleImage(hub);
    one->setContentSize(AUTO_SIZE(44, 25));
    one->setAnchorPoint({0.5, 0.5});
    one->setPosition(AUTO_POS(240, 170));
    box->addChild(one, kOneTag, kOneTag);
    return wnd;
}

// A slot whose award type has no fixed picture and whose item has no record keeps its bare frame,
// with no amount.
void NewTurnTableModule::fillSlot(int k) {
    NodePtr box = container();
    auto slot = find<ZUButton>(box, kFirstSlotTag + k - 1);
    if (!slot || k > slotCount()) return;
    const stRechargeItem& r = (*m_nTurnTableInfo)[k - 1];
    std::string picture;
    std::optional<std::string> amount;
    if (const char* fixed = currencyPicture(r.usAwardType)) {
        picture = fixed;
        // Money, type 1, is shown in units of ten thousand, so 50000 reads as 5 and the unit's
        // text. Other amounts are written in full.
        amount = r.usAwardType == 1 ? lottery_parts::tenThousands(r.nNum) : std::to_string(r.nNum);
    } else if (const ItemInfoRecord* item = itemRecordOf(r.idItemType)) {
        picture = "item/" + std::to_string(item->icon) + ".jp";
        amount = std::to_string(r.nNum);
    }
    if (!picture.empty()) setTitleImageIfPresent(*slot, picture);
    if (amount) {
        auto label = addLabel(*slot, *amount, 9, 41, 5, std::nullopt, kAmountTag);
        // Anchored at its right edge, so longer numbers grow to the left and stay inside the
        // slot's frame.
        label->setAnchorPoint({1, 0});
    }
}

// Called when the window opens and again when a spin starts, the two moments at which the number
// of draws left changes on screen. The grey look does not stop the click; onClickContinuousRotate
// checks the number itself.
void NewTurnTableModule::refreshDrawButtons() {
    if (auto ten = m_screen.find<ZUButton>(kTenDraws))
        ten->setButtonType(m_nData < 10 ? ZUButton::EnumBtnTypeAsh : ZUButton::EnumBtnType9Atlas);
    if (auto draws = m_screen.find<ZULabel>(kDrawsLabel)) {
        draws->setString(formatTextKey("strke000044", m_nData));
        draws->setColor(m_nData <= 0 ? getColorRed() : getColorWhite());
    }
}

void NewTurnTableModule::ShowButton(int tag) {
    if (tag == kCouponTag) {
        showTip(kCouponItem);
        return;
    }
    const int k = tag - kCouponTag;
    if (k < 1 || k > slotCount()) return;
    const stRechargeItem& r = (*m_nTurnTableInfo)[k - 1];
    // Here the item type decides, not the award type as in fillSlot: ids below 200 are currencies
    // and get a tip with the amount, the rest get the tip of the item.
    if (r.idItemType < kCurrencyBelow) luaShowTipCpp(static_cast<int>(r.idItemType), static_cast<uint32_t>(r.nNum));
    else showTip(r.idItemType);
}

void NewTurnTableModule::onClickRotate1() {
    // The start date is checked before the draws, so before the event the player reads that
    // message even with no draws left.
    if (m_nFlag > 0) {
        luashowConfirmationWindowPoint(L("strke000052"), std::nullopt, "", WIN_AUTO_CLOSE);
        return;
    }
    if (m_nData < 1) {
        luashowConfirmationWindowPoint(L("strke000050"), std::nullopt, "", WIN_AUTO_CLOSE);
        return;
    }
    // One draw at a time: nothing more while a request waits for its award.
    if (m_spin.running() || m_drawAsked) return;
    // Set before sending and cleared by the award or by closing the window. The spin's timer alone
    // would not do, as it does not run yet while the request is on its way.
    m_drawAsked = true;
    sendNewTurnTableAwardMsg();
}

void NewTurnTableModule::onClickContinuousRotate() {
    if (m_nFlag > 0) {
        luashowConfirmationWindowPoint(L("strke000052"), std::nullopt, "", WIN_AUTO_CLOSE);
        return;
    }
    // Ten draws are paid for together, so 9 left are refused, not drawn in part.
    if (m_nData < 10) {
        luashowConfirmationWindowPoint(L("strke000050"), std::nullopt, "", WIN_AUTO_CLOSE);
        return;
    }
    if (m_spin.running() || m_drawAsked) return;
    m_drawAsked = true;
    sendNewTurnTableBatchAwardMsg();
}

void NewTurnTableModule::onClickInfoBtn() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    auto text = getItemTextNode(L("strke000047"), 0);
    if (!text) return;
    auto panel = FrameWindow::frameWnd();
    panel->setContentSize(AUTO_SIZE(350, 120));
    panel->setAnchorPoint({0.5, 0.5});
    panel->setPosition(AUTO_POS(240, 160));
    text->setAnchorPoint({0.5, 0.5});
    // The middle of the 350 x 120 panel, to go with the centred anchor.
    text->setPosition(AUTO_POS(175, 60));
    panel->addChild(text);
    wnd->addChild(panel, 50);
}

void NewTurnTableModule::onClickGetCoupon() { luashowConfirmationWindowPoint(L("strke000053"), std::nullopt, "", WIN_AUTO_CLOSE); }

void NewTurnTableModule::onCloseNewTurnTableWnd() {
    m_Value = 0;
    m_nAngle = 0;
    m_screen.close();
}

void NewTurnTableModule::releaseControl() { reset(); }

// The slot list must go with the window, since the next opening appends its parts to whatever is
// there. m_spin is not touched because its entry belongs to the window, and m_nOneFlag is set
// again before each spin.
void NewTurnTableModule::reset() {
    m_Value = 0;
    m_nAngle = 0;
    m_speed.reset();
    m_nTurnTableInfo.reset();
    m_nItemInfo.reset();
    m_nFlag = m_nData = m_nData1 = 0;
    m_bRet = false;
    m_StartFlag = false;
    m_drawAsked = false;
    m_num = 0;
    m_nCount = 0;
    m_Type.clear();
}

// ---------------------------------------------------------------- spin

void NewTurnTableModule::onClickStarRotate(int ten) {
    if (m_nFlag > 0) {
        luashowConfirmationWindowPoint(L("strke000052"), std::nullopt, "", WIN_AUTO_CLOSE);
        return;
    }
    if (m_spin.running() || !m_StartFlag) return;
    // Used up here, so another start needs a new award.
    m_StartFlag = false;
    m_speed = kFastGap;
    m_nCount = 0;
    m_screen.every<&NewTurnTableModule::Conspeed>(m_spin, kFastGap);
    // The count is lowered locally, without asking the server again: 12 draws become 11 after one
    // draw or 2 after ten.
    m_nData -= ten ? 10 : 1;
    refreshDrawButtons();
}

void NewTurnTableModule::step() {
    // Goes 45, 90 and so on to 360, then back to 45. 360 and 0 point the same way, so the pointer
    // keeps turning forwards by one slot.
    m_nAngle = m_nAngle >= 360 ? 45 : m_nAngle + 45;
    // Half the gap, so the pointer has come to rest before the next step moves it.
    if (auto pointer = m_screen.find(kPointer)) runRotateTo(pointer, m_nAngle, m_speed.value_or(kFastGap) / 2);
    NodePtr box = container();
    if (!box) return;
    // The slot behind the one to light, with 18 before 11. As the wheel moves one slot at a time,
    // darkening this one leaves a single slot lit.
    const int before = m_Value == kFirstSlotTag ? kFirstSlotTag + kSlots - 1 : m_Value - 1;
    if (auto dark = find<ZUButton>(box, before)) dark->setBackgroundImage(RES("img/new00002.png"));
    if (auto lit = find<ZUButton>(box, m_Value)) lit->setBackgroundImage(RES("img/new00003.png"));
    m_Value = m_Value + 1 > kFirstSlotTag + kSlots - 1 ? kFirstSlotTag : m_Value + 1;
}

void NewTurnTableModule::Conspeed() {
    step();
    ++m_nCount;
    // The count is tested after the step, so the eighth step may already be the last fast one.
    if (!m_bRet || m_nCount < kFastStepsAtLeast) return;
    if (m_num == 0) {
        // No slot holds the award: the wheel stops here, with nothing to show.
        m_spin.cancel();
        m_bRet = false;
        return;
    }
    // m_Value names the next slot, so this holds when the slot before the target is lit. The first
    // slow step then lights the target and eight more bring the light round to it again.
    if (m_Value != m_num + kCouponTag) return;
    m_speed = kSlowStart;
    m_nCount = 0;
    m_screen.every<&NewTurnTableModule::Conspeed1>(m_spin, kSlowStart);
}

void NewTurnTableModule::Conspeed1() {
    // The gap that has just run out, not the next one. The stop is tested before the step, so the
    // wheel waits out the longest gap on the target before the display starts.
    const double gap = m_speed.value_or(kStopGap);
    // The tenth gap (0.10 + 9 x 0.03) counts as having reached 0.37.
    if (gap >= kStopGap - 1e-6) {
        m_spin.cancel();
        m_bRet = false;
        showMoveAnimation();
        return;
    }
    step();
    m_speed = gap + kSlowGrowth;
    // Each step sets the wait for the following one, which is what slows the wheel down.
    m_spin.rearm(*m_speed);
}

// ---------------------------------------------------------------- award display

void NewTurnTableModule::showMoveAnimation() {
    NodePtr box = container();
    if (!box || !m_nItemInfo || !m_nTurnTableInfo) return;
    const bool one = m_nOneFlag == 1;
    NodePtr couponButton = find(box, kCouponTag);
    // All flights end at the coupon button, read from the node so that they follow its place.
    const ZUPoint couponAt = couponButton ? couponButton->getPosition() : ZUPoint{};
    const ZUSize boxSize = box->getContentSize();
    int n = 0;
    for (int k = 1; k <= slotCount(); ++k) {
        const stRechargeItem& slot = (*m_nTurnTableInfo)[k - 1];
        std::optional<uint32_t> won;
        for (const auto& c : m_nItemInfo->currencyInfo)
            if (c.Currency_Id == slot.idItemType) {
                won = c.Currency_Num;
                break;
            }
        if (!won)
            for (const auto& i : m_nItemInfo->itemInfo)
                if (i.Item_Id == slot.idItemType) {
                    won = i.Item_Num;
                    break;
                }
        // For ten draws a kind is shown on its first slot only, as its amount is the total of the
        // batch. With money on slots 2 and 6, slot 2 puts type 1 into m_Type and slot 6 is then
        // passed over.
        if (won && !one) {
            if (std::find(m_Type.begin(), m_Type.end(), slot.idItemType) != m_Type.end()) won.reset();
            else m_Type.push_back(slot.idItemType);
        }
        if (!won) continue;
        // Counts the award lines shown, which sets how low each starts and how long it moves.
        ++n;
        NodePtr button = find(box, kFirstSlotTag + k - 1);
        if (!button) continue;
        std::string picture;
        std::optional<std::string> name;
        if (slot.idItemType < kCurrencyBelow) {
            if (const char* fixed = currencyPicture(slot.idItemType)) picture = fixed;
            name = GlobalFunction_getIsSpeciaItem(slot.idItemType).name;
        } else if (const ItemInfoRecord* item = itemRecordOf(slot.idItemType)) {
            picture = "item/" + std::to_string(item->icon) + ".jp";
            name = item->name;
        }
        auto image = picture.empty() ? nullptr : ZUImage::imageWithFile(RES(picture));
        if (image && name) {
            auto flight = ActionNode::newActionNode();
            flight->setPosition(button->getPosition());
            image->setAnchorPoint({0, 0});
            flight->addChild(image);
            flight->luaSetSelectorOnMoveEnd(on<&NewTurnTableModule::priceMoveEnd>());
            box->addChild(flight, 100, kFlightTag + k);
            flight->moveTo(couponAt, 1.0, true);

            auto line = ZUImage::imageWithFile(RES("img/img2077.pn"));
            if (!line) break;
            auto inner = ZUNode::node();
            line->addChild(inner, 0, kLineBoxTag);
            auto left = newLabel(L("str0540"), 12);
            left->setAnchorPoint({0, 0});
            inner->addChild(left, 0, kLineLeftTag);
            // A single draw shows the amount printed on the slot, ten draws the total won.
            const uint32_t amount = one ? static_cast<uint32_t>(slot.nNum) : *won;
            auto right = newLabel(*name + "X" + std::to_string(amount), 12);
            right->setColor({0, 252, 255, 255});
            right->setAnchorPoint({0, 0});
            right->setPosition({left->getContentSize().width, 0});
            inner->addChild(right, 0, kLineRightTag);
            // The two labels stand side by side, so the box is as wide as both together.
            inner->setContentSize({left->getContentSize().width + right->getContentSize().width, AUTO_H(20)});
            auto rising = ActionNode::newActionNode();
            // Each further line starts 20 units lower, so they do not cover each other. The time
            // grows with the distance: the first has 160 units and 1.15 s, the third 200 units and
            // 1.45 s, which is nearly the same speed.
            rising->setPosition({boxSize.width / 2, boxSize.height / 2 - AUTO_H(20) * n});
            rising->addChild(line);
            rising->luaSetSelectorOnMoveEnd(on<&NewTurnTableModule::priceMoveEnd>());
            box->addChild(rising, 101, kLineTag + k);
            rising->moveTo({boxSize.width / 2, boxSize.height - AUTO_H(20)}, 1 + 0.15 * n, true);
        }
        if (one) break;
    }
    // Emptied for the next display, which would otherwise pass over the kinds shown in this one.
    m_Type.clear();
}

// Flights and lines share this handler and it is not told which one arrived, so it goes over the
// tags of all eight slots.
void NewTurnTableModule::priceMoveEnd() {
    NodePtr box = container();
    if (!box) return;
    for (int k = 1; k <= kSlots; ++k) {
        box->removeChildByTag(kFlightTag + k, true);
        box->removeChildByTag(kLineTag + k, true);
    }
}
