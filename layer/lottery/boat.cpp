/*
 * Runs the arrow-borrowing lottery window and its second window of further prizes. A query reply
 * fills mLotteryInfo and opens the window; building it asks for the reward list, and when that
 * list arrives init copies the costs, binds the buttons and fills the labels. Later replies
 * refresh only the arrow count and the free count. Presses check the costs, remember the choice in
 * mCurBorrow or mCurExchange, and the dialog callbacks send the request. Closing the window clears
 * the record and both choices, while the reward list stays.
 */
#include "layer/lottery/boat.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/lottery/lottery.h"
#include "layer/lottery/lottery_parts.h"
#include "layer/shop/shop.h"
#include "layer/skill/skill.h"

#include <string>

LAYER_MODULE_NAMED(LotteryBoatModule, "LotteryBoat");

namespace {

// Null while the module is not loaded; the LotteryBoat functions then do nothing.
LotteryBoatModule* boat() { return layerModule<LotteryBoatModule>(); }

constexpr int kFrameTag = 2, kCloseTag = 1, kRulesTag = 4, kTitleTag = 28, kMoreTag = 33, kTenBorrowTag = 35;
// First tags of runs that loops address as base plus index: slots 5 to 8, names 15 to 18, costs 19
// to 22, exchange buttons 29 to 32. onClickExchangeBtn subtracts a literal 28 to get the prize
// number, so moving kFirstExchangeTag means changing that line too.
constexpr int kFirstSlotTag = 5, kFirstNameTag = 15, kFirstCostTag = 19, kFirstExchangeTag = 29;
constexpr int kFirstBoatTag = 9, kFirstBorrowTag = 12, kFirstPriceTag = 23, kTenPriceTag = 50;
constexpr int kArrowsTag = 26, kGoldTag = 27, kHintTag = 40, kGrandBoxTag = 41, kSidePanelTag = 36;
constexpr int kFreeLineTag = 99, kCountLabelTag = 98;
constexpr int kNormalLook = 1, kGreyLook = 3;
constexpr int kFirstMoreIcon = 299;
constexpr int kBoatGlowGroup = 1030;
constexpr int kBoatPrizeVersion = 335;

const char* const kBoatImages[] = {"1.6/lottery/new00880.png", "1.6/lottery/new00879.png", "1.6/lottery/new00878.png"};
const char* const kPrizeNameKeys[] = {"str30085", "str30086", "str30087", "str30088"};
const char* const kBoatTexts[] = {"str30105", "str30106", "str30107"};
// Indexed by borrow level minus 1; the fourth text belongs to the tenfold borrow.
const char* const kBorrowTexts[] = {"str30134", "str30135", "str30136", "str30137"};

// Type 0 stands for no item and is answered with null without a lookup. Callers then leave the
// picture or name as it was.
const ItemInfoRecord* itemOf(uint32_t type) {
    return type > 0 ? itemRecordOf(type) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- records

std::optional<stLotteryInfo> stLotteryInfo::read(ZUDataTransStream& s) {
    // The reads follow the order of the fields in the message, so neither their order nor their
    // number may change on its own. The three borrow costs are made signed, which lets
    // onClickBorrowBtn refuse a price of 0 or less.
    stLotteryInfo r;
    r.idUser = s.readInt();
    r.curArrowsNum = s.readInt();
    r.leftCounts = s.readInt();
    r.lev1BorrowCost = static_cast<int32_t>(s.readInt());
    r.lev2BorrowCost = static_cast<int32_t>(s.readInt());
    r.lev3BorrowCost = static_cast<int32_t>(s.readInt());
    r.lev1ArrowsGet = s.readInt();
    r.lev2ArrowsGet = s.readInt();
    r.lev3ArrowsGet = s.readInt();
    r.itemtype1 = s.readInt();
    r.itemtype2 = s.readInt();
    r.itemtype3 = s.readInt();
    r.itemtype4 = s.readInt();
    r.needExchangeNum1 = s.readInt();
    r.needExchangeNum2 = s.readInt();
    r.needExchangeNum3 = s.readInt();
    r.needExchangeNum4 = s.readInt();
    // A message that ends early gives no record at all, so half-read values never reach the
    // module.
    if (s.isShort()) return std::nullopt;
    return r;
}

std::optional<stLotteryUpDataInfo> stLotteryUpDataInfo::read(ZUDataTransStream& s) {
    stLotteryUpDataInfo r;
    r.idUser = s.readInt();
    r.curArrowsNum = s.readInt();
    r.leftCounts = s.readInt();
    if (s.isShort()) return std::nullopt;
    return r;
}

// ---------------------------------------------------------------- the face

void LotteryBoat::sendReqWndMsg() {
    if (auto* m = boat()) m->sendReqWndMsg();
}
void LotteryBoat::recvMoreRewardInfo(ZUDataTransStream& stream) {
    if (auto* m = boat()) m->recvMoreRewardInfo(stream);
}

// ---------------------------------------------------------------- the module

void LotteryBoatModule::load() {
    // Either registration is skipped when its host object is absent. The first one routes the
    // replies to recLotteryMsg, the second offers the opening request under a name.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&LotteryBoatModule::recLotteryMsg>(), _MSG_BORROW_ARROWS, 0, nullptr);
    if (Host* host = Host::current()) host->registerEntry("LotteryBoat.sendReqWndMsg", entry<&LotteryBoatModule::sendReqWndMsg>());
}

void LotteryBoatModule::sendReqWndMsg() { Request(_MSG_BORROW_ARROWS, ACTION_BORROW_ARROWS_QUERY_DATA).send(); }

// Takes the wait display down before anything else, so it goes even when the message is missing or
// cut. Each record is read whole before the module's state is touched.
void LotteryBoatModule::recLotteryMsg() {
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    switch (sub) {
        case ACTION_BORROW_ARROWS_QUERY_DATA: {
            auto info = stLotteryInfo::read(*s);
            if (!info) return;
            mLotteryInfo = *info;
            showLotteryBoatWnd();
            return;
        }
        case ACTION_BORROW_ARROWS_QUERY_SELF: {
            auto own = stLotteryUpDataInfo::read(*s);
            if (!own) return;
            // Only the two changing numbers are copied; costs and item types stay from the full
            // query. Without an open record they are dropped, and of the four refreshes below only
            // the gold label can still change.
            if (mLotteryInfo) {
                mLotteryInfo->curArrowsNum = own->curArrowsNum;
                mLotteryInfo->leftCounts = own->leftCounts;
            }
            updataBorrowCost();
            updataExchangeCur();
            updataEmoney();
            updataExchangeBtn();
            return;
        }
        case ACTION_BORROW_ARROWS_BAG_FULL: GuidePoint_shoprechangeTipWithInfo(L("str30098")); return;
        default: subActionNotHandled(); return;
    }
}

void LotteryBoatModule::recvMoreRewardInfo(ZUDataTransStream& s) {
    // Read whole first: a cut list changes nothing.
    auto list = readWholeList<stMoreRewardInfo>(s);
    if (!list) return;
    m_MoreRewardInfo = std::move(*list);
    // The list is kept even when no window stands, since init then returns at once.
    init();
}

// releaseControl is the close callback, so the record and the pending choices end with the window.
void LotteryBoatModule::showLotteryBoatWnd() { m_screen.open<&LotteryBoatModule::initControl, &LotteryBoatModule::releaseControl>(); }

// Builds the layout with placeholder texts. Apart from the button for further prizes, no button
// gets its handler here: init binds most of them and updataExchangeBtn the exchange buttons.
std::shared_ptr<ZUWindow> LotteryBoatModule::initControl() {
    // The list comes in through recvMoreRewardInfo, whose init looks for the frame built below.
    sendMoreRewardMsg();
    auto wnd = ZUWindow::window();
    wnd->setContentSize(AUTO_SIZE(480, 320));
    wnd->setTag(kBoatWndTag);
    // Its own close button 1 stands in for the window's.
    wnd->setFrameVisibled(true);
    wnd->setCloseButtonVisibled(false);
    auto frame = NewDragNode();
    frame->setContentSize(AUTO_SIZE(480, 320));
    frame->setDragEnabled(false);
    wnd->addChild(frame, 0, kFrameTag);

    // The two sides, then the grand-prize box at the foot of the left one.
    auto left = newPanel(kSidePanelTag, 230, 290, ZUDragNode::EnumFrameTypeTip2);
    left->setPosition(AUTO_POS(10, 10));
    frame->addChild(left, 0, kSidePanelTag);
    auto right = newPanel(kSidePanelTag, 225, 290, ZUDragNode::EnumFrameTypeTip2);
    right->setPosition(AUTO_POS(245, 10));
    // This picture shares tag 35 with the tenfold borrow button but lies inside the side panel.
    // The frame's own child 35 is the button, and that is the one init binds.
    addImageAt(*right, "1.6/lottery/new00877.png", kTenBorrowTag, {10, 150}, {205, 100});
    frame->addChild(right, 0, kSidePanelTag);
    auto box = newPanel(kGrandBoxTag, 210, 80, ZUDragNode::EnumFrameTypeTip2);
    box->setPosition(AUTO_POS(20, 20));
    frame->addChild(box, 0, kGrandBoxTag);

    auto close = newCloseButton(kCloseTag, {});
    close->setPosition(AUTO_POS(450, 290));
    close->setTouchRectScale(3, 2);
    frame->addChild(close, 1, kCloseTag);
    auto rules = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    rules->setContentSize(AUTO_SIZE(60, 24));
    rules->setPosition(AUTO_POS(380, 285));
    frame->addChild(rules, 1, kRulesTag);
    addImageAt(*frame, "1.6/lottery/new00876.png", kTitleTag, {150, 290}, {180, 28});

    for (int i = 0; i < 4; ++i) {
        // The first three prizes stand in a row at x 25, 97 and 169, y 220. The fourth goes to
        // (35, 40), inside the grand-prize box that starts at (20, 20).
        const double x = i < 3 ? 25 + i * 72 : 35, y = i < 3 ? 220 : 40;
        auto slot = ZUButton::button();
        slot->setBackgroundImage(RES("img/new00002.png"));
        slot->setContentSize(AUTO_SIZE(46, 46));
        slot->setPosition(AUTO_POS(x, y));
        // Only the fourth slot glows; when the animation can't be made the slot stays plain.
        if (i == 3)
            if (auto glow = ANIMATION(kBoatGlowGroup, kBoatGlowGroup)) {
                glow->setFPS(10);
                glow->setPosition(AUTO_POS(23, 23));
                slot->addChild(glow);
            }
        frame->addChild(slot, 1, kFirstSlotTag + i);
        // For the first three, name and cost go below the slot, at y 206 and 192. For the fourth
        // they go to its right, at x 90, y 80 and 66.
        const double tx = i < 3 ? x : 90, ty = i < 3 ? y - 14 : 80;
        addLabel(*frame, L(kPrizeNameKeys[i]), 10, tx, ty, std::nullopt, kFirstNameTag + i);
        addLabel(*frame, L("str30089"), 10, tx, ty - 14, std::nullopt, kFirstCostTag + i);
        auto exchange = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        exchange->setContentSize(AUTO_SIZE(56, 22));
        exchange->setTitle(L("str30104"));
        exchange->setPosition(i < 3 ? AUTO_POS(x - 5, y - 58) : AUTO_POS(160, 58));
        frame->addChild(exchange, 1, kFirstExchangeTag + i);
    }
    auto more = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    more->setContentSize(AUTO_SIZE(56, 22));
    more->setTitle(L("strdov00008"));
    more->setPosition(AUTO_POS(160, 28));
    more->luaSetSelectorOnClicked(on<&LotteryBoatModule::onClikcMoreRewardBtn>());
    frame->addChild(more, 1, kMoreTag);

    for (int i = 0; i < 3; ++i) {
        // The boats stand at x 255, 327 and 399, each with its borrow button and price label
        // below. The tenfold button shares x 399 with the third boat, whose price it multiplies.
        const double x = 255 + i * 72;
        auto ship = ZUButton::button();
        if (const std::string& path = RES(kBoatImages[i]); !path.empty()) ship->setBackgroundImage(path);
        ship->setContentSize(AUTO_SIZE(60, 60));
        ship->setPosition(AUTO_POS(x, 200));
        frame->addChild(ship, 1, kFirstBoatTag + i);
        auto borrow = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        borrow->setContentSize(AUTO_SIZE(60, 24));
        borrow->setTitle(L("str30084"));
        borrow->setPosition(AUTO_POS(x, 168));
        frame->addChild(borrow, 1, kFirstBorrowTag + i);
        addLabel(*frame, L("str30092"), 10, x, 152, std::nullopt, kFirstPriceTag + i);
    }
    auto ten = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    ten->setContentSize(AUTO_SIZE(60, 24));
    ten->setTitle(L("str30116"));
    ten->setPosition(AUTO_POS(399, 120));
    frame->addChild(ten, 1, kTenBorrowTag);
    addLabel(*frame, L("str30092"), 10, 399, 104, std::nullopt, kTenPriceTag);
    addLabel(*frame, L("str30090"), 11, 255, 70, std::nullopt, kArrowsTag);
    addLabel(*frame, L("str30091"), 11, 255, 52, std::nullopt, kGoldTag);
    addLabel(*frame, L("str30117"), 10, 255, 30, std::nullopt, kHintTag);
    return wnd;
}

// Null when the window is not open. The refresh methods rely on this and can be called at any
// time.
NodePtr LotteryBoatModule::frame() const { return m_screen.find(TagPath{kFrameTag}); }

// Brings the open window up to date once the reward list is there. The cost tables must be filled
// first, because the label and button refreshes further down read them.
void LotteryBoatModule::init() {
    NodePtr f = frame();
    if (!f) return;
    const stMoreRewardInfo* first = m_MoreRewardInfo.empty() ? nullptr : &m_MoreRewardInfo.front();
    if (mLotteryInfo) {
        // Both tables are used from index 1, so the index equals the prize number or borrow level.
        EXCHANGE_PER_COST[1] = mLotteryInfo->needExchangeNum1;
        EXCHANGE_PER_COST[2] = mLotteryInfo->needExchangeNum2;
        EXCHANGE_PER_COST[3] = mLotteryInfo->needExchangeNum3;
        BORROW_PER_COST[1] = mLotteryInfo->lev1BorrowCost;
        BORROW_PER_COST[2] = mLotteryInfo->lev2BorrowCost;
        BORROW_PER_COST[3] = mLotteryInfo->lev3BorrowCost;
        // Widened before the product is taken: a cost of 300000000 gives 3000000000, which does
        // not fit in 32 signed bits.
        BORROW_PER_COST[4] = 10 * static_cast<int64_t>(mLotteryInfo->lev3BorrowCost);
    }
    // The fourth prize is the first entry of the reward list, so its cost comes from there and not
    // from needExchangeNum4.
    if (first) EXCHANGE_PER_COST[4] = first->nNum;

    bind<&LotteryBoatModule::onCloseBtnClick>(f, TagPath{kCloseTag});
    bind<&LotteryBoatModule::onClickInfoBtn>(f, TagPath{kRulesTag});
    for (int i = 0; i < 3; ++i) {
        bind<&LotteryBoatModule::onClickBoatBtn>(f, TagPath{kFirstBoatTag + i});
        bind<&LotteryBoatModule::onClickBorrowBtn>(f, TagPath{kFirstBorrowTag + i});
    }
    for (int i = 0; i < 4; ++i) bind<&LotteryBoatModule::onClickPirceBtn>(f, TagPath{kFirstSlotTag + i});
    bind<&LotteryBoatModule::onClickBorrowBtn>(f, TagPath{kTenBorrowTag});

    setPricePic();
    updataPriceName();
    updataExchangeBtn();
    updataBorrowCost();
    updataExchangeCost();
    updataExchangeCur();
    updataEmoney();
    if (first)
        if (auto wnd = m_screen.window()) addLabel(*wnd, lottery_parts::dateLine(*first), 10, 40, 104);
}

void LotteryBoatModule::setPricePic() {
    NodePtr f = frame();
    if (!f) return;
    const stMoreRewardInfo* first = m_MoreRewardInfo.empty() ? nullptr : &m_MoreRewardInfo.front();
    // Three item types from the lottery record and the fourth from the reward list. A missing
    // source gives 0, for which itemOf finds nothing, and the slot keeps its picture.
    const uint32_t types[] = {mLotteryInfo ? mLotteryInfo->itemtype1 : 0, mLotteryInfo ? mLotteryInfo->itemtype2 : 0,
                              mLotteryInfo ? mLotteryInfo->itemtype3 : 0, first ? first->idItemtype : 0};
    for (int i = 0; i < 4; ++i) {
        auto slot = find<ZUButton>(f, kFirstSlotTag + i);
        const ItemInfoRecord* item = itemOf(types[i]);
        if (slot && item) setTitleImageIfPresent(*slot, "item/" + std::to_string(item->icon) + ".jpg");
    }
    if (first && first->dwMadeNum > 0)
        if (auto slot8 = find<ZUButton>(f, kFirstSlotTag + 3)) {
            auto count = addLabel(*slot8, std::to_string(first->dwMadeNum), 9, 44, 2, std::nullopt, kCountLabelTag);
            // Anchored at the lower right corner, so longer numbers grow to the left and stay
            // within the 46 wide slot.
            count->setAnchorPoint({1, 0});
        }
}

void LotteryBoatModule::updataPriceName() {
    NodePtr f = frame();
    if (!f) return;
    const stMoreRewardInfo* first = m_MoreRewardInfo.empty() ? nullptr : &m_MoreRewardInfo.front();
    const uint32_t types[] = {mLotteryInfo ? mLotteryInfo->itemtype1 : 0, mLotteryInfo ? mLotteryInfo->itemtype2 : 0,
                              mLotteryInfo ? mLotteryInfo->itemtype3 : 0, first ? first->idItemtype : 0};
    // An unknown item leaves the placeholder name from initControl standing.
    for (int i = 0; i < 4; ++i)
        if (const ItemInfoRecord* item = itemOf(types[i])) setLabel(f, kFirstNameTag + i, item->name);
}

void LotteryBoatModule::updataExchangeCost() {
    NodePtr f = frame();
    if (!f) return;
    // Label i belongs to table entry i + 1, so tag 19 shows the cost of prize 1.
    for (int i = 0; i < 3; ++i) setLabel(f, kFirstCostTag + i, std::to_string(EXCHANGE_PER_COST[i + 1]) + L("str30089"));
    if (!m_MoreRewardInfo.empty())
        setLabel(f, kFirstCostTag + 3, std::to_string(m_MoreRewardInfo.front().nNum) + L("str30089"));
}

// Sets look and press handler together, so a grey button explains itself instead of opening the
// exchange question. It must run after each change of the arrow count or of the costs.
void LotteryBoatModule::updataExchangeBtn() {
    NodePtr f = frame();
    if (!f || !mLotteryInfo) return;
    for (int i = 1; i <= 4; ++i) {
        auto button = find<ZUButton>(f, kFirstExchangeTag + i - 1);
        if (!button) continue;
        // Having exactly the cost is enough: with a cost of 30, 30 arrows give the normal look and
        // 29 the grey one.
        const bool affordable = mLotteryInfo->curArrowsNum >= EXCHANGE_PER_COST[i];
        button->setButtonType(affordable ? kNormalLook : kGreyLook);
        button->luaSetSelectorOnClicked(affordable ? ClickHandler(on<&LotteryBoatModule::onClickExchangeBtn>())
                                                   : ClickHandler(on<&LotteryBoatModule::showBorrowErrorMsg>()));
    }
}

void LotteryBoatModule::updataBorrowCost() {
    NodePtr f = frame();
    if (!f || !mLotteryInfo) return;
    // An entry is empty until init has filled it; the label then shows only the text that follows
    // the number.
    auto price = [&](int level) { return BORROW_PER_COST[level] ? std::to_string(*BORROW_PER_COST[level]) : std::string(); };
    if (NodePtr first = find(f, kFirstPriceTag)) {
        // While free borrows are left, the first label shows their count in place of the price.
        // This matches onClickBorrowBtn, which then sends without asking.
        setLabel(first, mLotteryInfo->leftCounts > 0 ? formatTextKey("str30102", mLotteryInfo->leftCounts)
                                                     : price(1) + L("str30101"));
        // The free-arrows line while that event runs.
        const ActivityTipTable& events = ActivityAll_getUpdateTipData();
        bool running = false;
        for (const auto& [key, entry] : events)
            if (key - 10000 == S_WONDERFULEVENT_TYPE_FREE_ARROWS) running = true;
        if (running) {
            // Two less than the free count, but not below 0: a count of 5 gives 3, a count of 1
            // gives 0. The count is widened to a signed type first, so the subtraction can go
            // below 0 before max lifts it.
            const int64_t n = std::max<int64_t>(0, static_cast<int64_t>(mLotteryInfo->leftCounts) - 2);
            const std::string text = formatTextKey("str3366", n);
            // The line is a child of the price label. It is looked up first and only its text
            // changed, so repeated refreshes do not stack labels.
            if (NodePtr line = find(first, kFreeLineTag)) setLabel(line, text);
            else addLabel(*first, text, 10, -10, -14, getColorGreen(), kFreeLineTag);
        }
    }
    setLabel(f, kFirstPriceTag + 1, price(2) + L("str30101"));
    setLabel(f, kFirstPriceTag + 2, price(3) + L("str30101"));
    // Without a tenfold price the placeholder text stays.
    if (BORROW_PER_COST[4]) setLabel(f, kTenPriceTag, price(4) + L("str30101"));
}

void LotteryBoatModule::updataExchangeCur() {
    NodePtr f = frame();
    if (f && mLotteryInfo) setLabel(f, kArrowsTag, L("str30090") + std::to_string(mLotteryInfo->curArrowsNum));
}

void LotteryBoatModule::updataEmoney() {
    NodePtr f = frame();
    const Hero* hero = Hero::getSingleton();
    if (f && hero) setLabel(f, kGoldTag, L("str30091") + std::to_string(hero->getEmoney()));
}

void LotteryBoatModule::releaseControl() { wndClose(); }

// A dialog answered after this sends no borrow and no exchange of prizes 1 to 3, because both
// choices are 0. The cost tables and the reward list are not touched.
void LotteryBoatModule::wndClose() {
    mLotteryInfo.reset();
    mCurBorrow = 0;
    mCurExchange = 0;
}

void LotteryBoatModule::sendMoreRewardMsg() { sendExchangeShopShowMore(EXCHANGE_TYPE_BORROW_ARROW); }

// ---------------------------------------------------------------- presses

void LotteryBoatModule::onClickBorrowBtn(int tag) {
    if (!mLotteryInfo) return;
    const stLotteryInfo& info = *mLotteryInfo;
    // A free borrow skips both the gold check and the question. It applies to the first boat only.
    if (tag == kFirstBorrowTag && info.leftCounts > 0) {
        mCurBorrow = 1;
        sendBorrowMsg();
        GuidePoint_Ship_addtep(1);
        return;
    }
    int level = 0;
    int64_t price = 0, need = 0;
    switch (tag) {
        case kFirstBorrowTag: level = 1, price = info.lev1BorrowCost, need = price; break;
        case kFirstBorrowTag + 1: level = 2, price = info.lev2BorrowCost, need = price; break;
        case kFirstBorrowTag + 2: level = 3, price = info.lev3BorrowCost, need = price; break;
        // The tenfold borrow travels as level 4 and needs ten times the third price: at a price of
        // 50 the hero must hold 500.
        case kTenBorrowTag: level = 4, price = info.lev3BorrowCost, need = 10 * price; break;
        default: return;
    }
    if (price <= 0) return;
    const Hero* hero = Hero::getSingleton();
    // Without a hero the press takes the same way as too little gold, to the recharge prompt.
    if (hero && static_cast<int64_t>(hero->getEmoney()) >= need) {
        mCurBorrow = level;
        const std::string text = (BORROW_PER_COST[level] ? formatTextKey("str30100", *BORROW_PER_COST[level]) : L("str30100")) +
                                 L(kBorrowTexts[level - 1]);
        luashowConfirmationWindowPoint(text, std::nullopt, L("str30075"), WIN_NULL,
                                       on<&LotteryBoatModule::sendBorrowMsg>(), on<&LotteryBoatModule::close>(), 1);
    } else {
        GuidePoint_shoprechangeByClose();
    }
    GuidePoint_Ship_addtep(1);
}

// Called directly for a free borrow and as the dialog's callback for a paid one. A level of 0
// means nothing is chosen, or the window has closed since, and nothing is sent.
void LotteryBoatModule::sendBorrowMsg() {
    if (!runningUiRoot()) return;
    closePointDialog();
    if (mCurBorrow == 0) return;
    Request(_MSG_BORROW_ARROWS, ACTION_BORROW_ARROWS_BORROW).u32(static_cast<uint32_t>(mCurBorrow)).send();
}

void LotteryBoatModule::close() { closePointDialog(); }

// Tag 30, for example, gives prize 2, which uses EXCHANGE_PER_COST[2] and itemtype2. The choice is
// stored before the cost checks, so each refusal after that point has to set it back to 0.
void LotteryBoatModule::onClickExchangeBtn(int tag) {
    if (!mLotteryInfo) return;
    // The fourth prize needs client version 335 or later; 334 gets only the message.
    if (tag == kFirstExchangeTag + 3 && CLIENT_VERSION() < kBoatPrizeVersion) {
        showMessage(L("str30183"));
        return;
    }
    const int prize = tag - 28;
    if (prize < 1 || prize > 4) return;
    const uint32_t cost = EXCHANGE_PER_COST[prize];
    const uint32_t types[] = {0, mLotteryInfo->itemtype1, mLotteryInfo->itemtype2, mLotteryInfo->itemtype3,
                              m_MoreRewardInfo.empty() ? 0 : m_MoreRewardInfo.front().idItemtype};
    mCurExchange = prize;
    // A cost of 0 means that no cost is known for this prize, so no question is asked.
    if (cost == 0) {
        mCurExchange = 0;
        return;
    }
    if (mLotteryInfo->curArrowsNum < cost) {
        mCurExchange = 0;
        luashowConfirmationWindow(L("str30097"), WIN_YES);
        return;
    }
    const ItemInfoRecord* item = itemOf(types[prize]);
    // An unknown item still gets a question, with a blank for its name.
    const std::string name = item ? item->name : std::string(" ");
    const std::string text = formatTextKey("str30191", cost, name);
    // Prizes 1 to 3 are asked for by number through the lottery's own message. The fourth is
    // bought by item type through the exchange shop, so it needs a different callback.
    if (prize < 4)
        luashowConfirmationWindow(text, WIN_YES_NO, on<&LotteryBoatModule::sendExchangeMsg>());
    else
        luashowConfirmationWindowPoint(text, std::nullopt, L("str0287"), WIN_NULL,
                                       on<&LotteryBoatModule::sendExchangeMoreRewardMsg>(),
                                       on<&LotteryBoatModule::close>(), 1);
}

// The press handler of greyed exchange buttons. For the fourth prize the version message comes
// before the one about arrows.
void LotteryBoatModule::showBorrowErrorMsg(int tag) {
    if (tag == kFirstExchangeTag + 3 && CLIENT_VERSION() < kBoatPrizeVersion) showMessage(L("str30183"));
    else showMessage(L("str30138"));
}

// The dialog passes in the button pressed, and only WIN_YES with a stored prize sends a request.
void LotteryBoatModule::sendExchangeMsg(int button) {
    if (!runningUiRoot()) return;
    closePointDialog();
    if (button == WIN_YES && mCurExchange != 0)
        Request(_MSG_BORROW_ARROWS, ACTION_BORROW_ARROWS_GET_BOX).u32(static_cast<uint32_t>(mCurExchange)).send();
}

void LotteryBoatModule::sendExchangeMoreRewardMsg() {
    if (!runningUiRoot()) return;
    closePointDialog();
    // Takes the item from the list as it stands at the moment of confirming, and does not look at
    // mCurExchange. An empty list sends nothing.
    if (!m_MoreRewardInfo.empty()) sendExchangeShopBuyItems(EXCHANGE_TYPE_BORROW_ARROW, m_MoreRewardInfo.front().idItemtype);
}

void LotteryBoatModule::onClickBoatBtn(int tag) {
    // Tags 9, 10 and 11 become 0, 1 and 2, the index into kBoatTexts.
    const int boatIndex = tag - kFirstBoatTag;
    if (boatIndex >= 0 && boatIndex < 3) luashowConfirmationWindow(L(kBoatTexts[boatIndex]), WIN_YES);
}

void LotteryBoatModule::onClickPirceBtn(int tag) {
    // The fourth slot is handled before the check of mLotteryInfo, because its item comes from the
    // reward list.
    if (tag == kFirstSlotTag + 3) {
        if (!m_MoreRewardInfo.empty()) showTip(m_MoreRewardInfo.front().idItemtype);
        return;
    }
    if (!mLotteryInfo) return;
    const uint32_t types[] = {mLotteryInfo->itemtype1, mLotteryInfo->itemtype2, mLotteryInfo->itemtype3};
    const int i = tag - kFirstSlotTag;
    if (i >= 0 && i < 3) showTip(types[i]);
}

void LotteryBoatModule::onClickInfoBtn() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    if (auto text = getItemTextNode(L("str30103"), 0)) {
        auto popup = FrameWindow::frameWnd();
        popup->setContentSize(AUTO_SIZE(300, 180));
        popup->setAnchorPoint({0.5, 0.5});
        popup->setPosition(AUTO_POS(240, 160));
        text->setAnchorPoint({0.5, 0.5});
        // The centre of the 300 by 180 popup, to go with the centred anchor.
        text->setPosition(AUTO_POS(150, 90));
        popup->addChild(text);
        wnd->addChild(popup, 10);
    }
    // The guide moves on even when the rules text could not be built, but not when the window is
    // gone.
    GuidePoint_Ship_addtep(2);
}

void LotteryBoatModule::onCloseBtnClick() {
    // Closing also runs releaseControl, which clears the record and the choices.
    m_screen.close();
    GuidePoint_Ship_clear();
}

// ---------------------------------------------------------------- window 14000

void LotteryBoatModule::onClikcMoreRewardBtn() { m_more.open<&LotteryBoatModule::buildMoreRewards>(Screen::How::Frameless); }

// Fills the window from the same list that init uses. The shared builder does the layout; the look
// passes in this window's tag, texts and press handlers.
std::shared_ptr<ZUWindow> LotteryBoatModule::buildMoreRewards() {
    auto wnd = ZUWindow::window();
    wnd->setContentSize(AUTO_SIZE(480, 320));
    TreasureHunt::MoreRewardsLook look;
    look.windowTag = kBoatMoreWndTag;
    look.titleKey = "strdov00018";
    look.countKey = "strdov00017";
    look.rowTagBase = kFirstMoreIcon;
    look.showPartner = [](ZUButton& icon) { return setTitleImageIfPresent(icon, "faceicon/322001.jpg"); };
    look.onPartner = TreasureHunt1::onClikcRoleBtn;
    look.onGood = on<&LotteryBoatModule::showTipMoreReward>();
    look.onClose = on<&LotteryBoatModule::onClickMoreRewardClose>();
    look.pressOnlyWhenPictured = true;
    look.madePartnerNamedAsItem = true;
    TreasureHunt::fillMoreRewardsWindow(*wnd, m_MoreRewardInfo, look);
    return wnd;
}

// Finds the reward by its nPosition and not by its index in the list. The first match wins, and a
// tag without a match shows nothing.
void LotteryBoatModule::showTipMoreReward(int tag) {
    for (const stMoreRewardInfo& r : m_MoreRewardInfo)
        if (r.nPosition == tag) {
            showTip(r.idItemtype);
            return;
        }
}

void LotteryBoatModule::onClickMoreRewardClose() { m_more.close(); }
