/*
 * Builds the hunt page, sends the hunts and plays the spin that ends on the prizes won. A press
 * starts the lamp and sends the request together; the reply only records the stop and raises a
 * flag, which the running spin picks up. The spin then passes from conspeed to readyToReduce to
 * reducespeed, and on to showGetPriceEffect, where the won pictures fly to the bag. The hunt and
 * bag buttons are dead from startHunt until one of the ending paths calls enable(true). Nodes are
 * looked up by tag at each use, because the page can be rebuilt or closed between steps.
 */
#include "host/game/bag.h"
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "layer/dungeon/dungeon.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/skill/skill.h"
#include "layer/treasurehunt/hunt.h"
#include "layer/treasurehunt/hunt_parts.h"

#include <algorithm>

LAYER_MODULE_NAMED(TreasureHunt1Module, "TreasureHunt1");

namespace {

TreasureHunt1Module* page() { return layerModule<TreasureHunt1Module>(); }

constexpr int kRingTag = 2, kLeftTag = 3, kLampsTag = 998, EFFECT_TAG = 8888;
constexpr int kOneTag = 15, kTenTag = 16, kFiftyTag = 17, kMoneyTag = 30, kHistoryTag = 80, kBagTag = 55;
constexpr int kGoldLabelTag = 22, kKeyLabelTag = 24, kTickerTag = 350;
constexpr TagPath kTabs{"11002-1"};
constexpr TagPath kHuntWnd{"11002"};
constexpr TagPath kRules{"3-20"};
constexpr TagPath kMoreRewards{"3-26"};
constexpr uint32_t kMoneyHuntPrice = 100000, kMoneyHuntCap = 5, kGoldPerKey = 10;
// Steps counted by countStep before a spin ends without a result. At 0.1 seconds a step, a hunt
// with no answer stops after about 15 seconds.
constexpr int kGiveUpStep = 150;
// Measured from the ring's corner, not the page's: the ring stands at (170, 45), so this is (28,
// 7) on the page, over the bag button.
constexpr ZUPoint kBagPoint{-142, -38};
// The tag of a ring position's button (positions 1 to 11); a position past the ring has none.
std::optional<int> ringTag(int64_t position) {
    // The test is made in 64 bits before the cast, so a huge unsigned position from a reply is
    // refused instead of wrapping. Position 1 gives tag 4 and 11 gives 14; 0 and 12 give none.
    if (position < 1 || position > 11) return std::nullopt;
    return static_cast<int>(position) + 3;
}

constexpr const char* kSlotImage = "img/new00002.png";
constexpr const char* kLitSlotImage = "img/new00003.png";
constexpr ZUColor kRed{255, 0, 0, 255}, kGreen{60, 255, 0, 255}, kYellow{255, 255, 0, 255},
    kOrange{255, 150, 0, 255};

// Entry n - 1 belongs to position n. The first ten run around the edge in the order the lamp
// takes; the eleventh is the large centre slot, which the lamp doesn't pass on its round.
constexpr ZUPoint HUNT_IMG_POS[11] = {{20, 149}, {92, 149},  {164, 149}, {236, 149}, {236, 82}, {236, 15},
                                      {164, 15}, {92, 15},   {20, 15},   {19, 82},   {120, 74}};

std::string itemPicture(uint32_t icon) { return "item/" + std::to_string(icon) + ".jpg"; }

uint32_t keysHeld() {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    // Without a bag the hero counts as having no keys.
    return bag ? bag->getItemQuantityWithTypeID(KEY_ID) : 0;
}

std::shared_ptr<ZUButton> addButton(ZUNode& parent, int tag, const std::string& title, double x, double y) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setTitle(title);
    b->setContentSize(AUTO_SIZE(70, 28));
    b->setPosition(AUTO_POS(x, y));
    parent.addChild(b, 1, tag);
    return b;
}

}  // namespace

stHuntPrize stHuntPrize::initWithStream(ZUDataTransStream& s) {
    stHuntPrize p;
    p.idItemtype = s.readInt();
    p.nNum = s.readInt();
    p.nPosition = s.readInt();
    return p;
}

// Reads one layout for both the opening info and a hunt's result. It gives either a complete
// record or nothing, so callers don't see half a prize list.
std::optional<stTreasureHunt1> stTreasureHunt1::read(ZUDataTransStream& s) {
    stTreasureHunt1 r;
    r.nTen = s.readInt();
    r.nFifty = s.readInt();
    r.nOne = s.readInt();
    const uint32_t n = s.readShort();
    // Stops before the prize count is used if the stream ended in the header.
    if (s.isShort()) return std::nullopt;
    if (!readAllRecords(s, n, r.prizes)) return std::nullopt;
    // The money hunts come after the prizes, so they can be read only once the whole list has been
    // consumed.
    r.nOneUseMoney = s.readInt();
    if (s.isShort()) return std::nullopt;
    return r;
}

// ---- entries

void TreasureHunt1::recvHuntWndInfo(ZUDataTransStream& s) {
    if (auto* m = page()) m->recvHuntWndInfo(s);
    else CLOSE_WAIT();
}
void TreasureHunt1::recvHuntRltInfo(ZUDataTransStream& s) {
    if (auto* m = page()) m->recvHuntRltInfo(s);
    else CLOSE_WAIT();
}
void TreasureHunt1::setRechargeInfo(const MSG_Info1* list) {
    if (auto* m = page()) m->setRechargeInfo(list);
}
void TreasureHunt1_setEmoneyByC() {
    if (auto* m = page()) m->setEmoney();
}

void TreasureHunt1Module::load() {
    if (Host* host = Host::current()) host->registerEntry("TreasureHunt1_setEmoneyByC", entry<&TreasureHunt1Module::setEmoney>());
}

// ---- the page

NodePtr TreasureHunt1Module::getHuntPage() const {
    // Goes from the window's tabs to page 500 and on to its content; the result is null while the
    // hub is closed or the page isn't built. Callers treat that as nothing to draw.
    auto tabs = uiFind<ZUMultiPage>(kTabs);
    NodePtr hunt = tabs ? tabs->getPageWithTag(500) : nullptr;
    return find(hunt, 1);
}
NodePtr TreasureHunt1Module::getHuntNode() const {
    NodePtr root = getHuntPage();
    return find(root, kRingTag);
}

// Makes the page's nodes without data and returns them unattached. Apart from the gift button, the
// presses are bound later by init.
NodePtr TreasureHunt1Module::initControl() {
    auto root = ZUDragNode::node();
    root->setContentSize(AUTO_SIZE(480, 280));
    root->setFrameVisibled(false);
    root->setDragEnabled(false);

    auto ring = newPanel(kRingTag, 300, 200, ZUDragNode::EnumFrameTypeTip2);
    ring->setPosition(AUTO_POS(170, 45));
    for (int n = 1; n <= 11; ++n) {
        auto slot = ZUButton::button();
        slot->setBackgroundImage(RES(kSlotImage));
        slot->setTitle(L("title"));
        slot->setContentSize(AUTO_SIZE(40, 40));
        if (n == 11) slot->setScale(1.4);
        slot->setPosition(AUTO_POS(HUNT_IMG_POS[n - 1].x, HUNT_IMG_POS[n - 1].y));
        // Slots carry tags 4 to 14. ringTag, clearHuntRlt and onClikcItemBtn use the same step of
        // 3 and must change together with it.
        ring->addChild(slot, 1, n + 3);
    }
    root->addChild(ring, 0, kRingTag);

    auto left = newPanel(kLeftTag, 150, 230, ZUDragNode::EnumFrameTypeNone);
    left->setPosition(AUTO_POS(10, 45));
    addImageAt(*left, "img/new00246.jpg", 0, {0, 0}, {150, 230});
    auto rules = ZUButton::button();
    setTitleImageIfPresent(*rules, "1.6/treasure/new00875.png");
    rules->setBackgroundImage(RES("img/new00875.png"));
    rules->setContentSize(AUTO_SIZE(30, 30));
    rules->setPosition(AUTO_POS(115, 195));
    left->addChild(rules, 1, 20);
    addButton(*left, 26, L("strdov00008"), 40, 10);
    auto gifts = ZUButton::button();
    gifts->setBackgroundImage(RES("img/new00307.png"));
    setTitleImageIfPresent(*gifts, "img/new00308.png");
    gifts->setContentSize(AUTO_SIZE(30, 30));
    gifts->setPosition(AUTO_POS(5, 195));
    gifts->luaSetSelectorOnClicked(on<&TreasureHunt1Module::ShowBuldGiftBagWnd>());
    left->addChild(gifts, 1, 27);
    root->addChild(left, 0, kLeftTag);

    auto ticker = ZUListBox::boxWithWidthHeight(AUTO_W(300), AUTO_H(30));
    ticker->setPosition(AUTO_POS(170, 250));
    root->addChild(ticker, 0, kTickerTag);

    addButton(*root, kOneTag, L("str30110"), 170, 10);
    addButton(*root, kTenTag, L("str30111"), 245, 10);
    addButton(*root, kFiftyTag, L("str30112"), 320, 10);
    addButton(*root, kMoneyTag, L("str30223"), 395, 10);
    addLabel(*root, L("str30113"), 10, 170, 0, kOrange, 18);
    addButton(*root, kHistoryTag, L("str30178"), 395, 250);
    addButton(*root, kBagTag, L("str30126"), 0, 0);
    if (auto gold = addImageAt(*root, "img/2001008.png", 21, {175, 235}, {20, 20})) gold->setScale(0.5);
    // The labels start empty: setEmoney and setKey write into them by tag after the root is
    // attached.
    addLabel(*root, "", 12, 195, 235, std::nullopt, kGoldLabelTag);
    if (auto key = addImageAt(*root, "1.6/treasure/new00886.png", 23, {255, 235}, {20, 20})) key->setScale(0.4);
    addLabel(*root, "", 12, 275, 235, std::nullopt, kKeyLabelTag);
    return root;
}

// Puts the prizes of the last hunt info into the ring and binds the buttons. Positions without a
// known item are absent from mTreasureItem, so their slots stay as built.
void TreasureHunt1Module::init(const NodePtr& root) {
    if (!root) return;
    NodePtr ring = find(root, kRingTag);
    for (const auto& [position, icon] : mTreasureItem) {
        const std::optional<int> tag = ringTag(position);
        auto slot = tag ? find<ZUButton>(ring, *tag) : nullptr;
        if (!slot) continue;
        // Takes off old count labels and effects before new ones are added.
        slot->removeAllChildrenWithCleanup(true);
        // A slot gets its press only together with a picture.
        if (setTitleImageIfPresent(*slot, itemPicture(icon)))
            slot->luaSetSelectorOnClicked(on<&TreasureHunt1Module::onClikcItemBtn>());
        if (!m_huntWndInfo) continue;
        for (const stHuntPrize& p : m_huntWndInfo->prizes)
            if (p.nPosition == position) addLabel(*slot, std::to_string(p.nNum), 9, 30, 2);
    }
    for (int tag : {kOneTag, kTenTag, kFiftyTag, kMoneyTag}) bind<&TreasureHunt1Module::onClikcHuntBtn>(root, TagPath{tag});
    bind<&TreasureHunt1Module::onClikcHistoryBtn>(root, TagPath{kHistoryTag});
    bind<&TreasureHuntModule::onClikcMoreRewardBtn>(root, kMoreRewards);
    bind<&TreasureHunt1Module::onClikcInfoBtn>(root, kRules);
    bind<&TreasureHunt1Module::onClikcHuntBag>(root, TagPath{kBagTag});
    setEmoney();
    setKey();
}

// Draws the two featured goods into the left column. It adds nodes without removing earlier ones,
// so it is meant for a root just built.
void TreasureHunt1Module::updataButton(const NodePtr& root) {
    NodePtr left = find(root, kLeftTag);
    if (!left) return;
    auto* hub = layerModule<TreasureHuntModule>();
    const std::vector<stMoreRewardInfo>* list = hub ? hub->rewardInof() : nullptr;
    if (list) {
        m_RewardInfo = *list;
        // A list that isn't null must hold at least one good: this line and the date at the end
        // read the first without a size check.
        m_itemID = m_RewardInfo[0].idItemtype;
        m_itemID2 = m_RewardInfo.size() > 1 ? m_RewardInfo[1].idItemtype : 0;
    }
    const TableParser* tables = TableParser::getSingleton();
    for (int i = 0; i < 2; ++i) {
        const int tag = 27 + i;
        // The first button stands at 150 and the second at 80.
        const double y = 150 - i * 70;
        auto button = ZUButton::button();
        button->setBackgroundImage(RES(kSlotImage));
        button->setContentSize(AUTO_SIZE(40, 40));
        button->setScale(1.4);
        button->setPosition(AUTO_POS(15, y));
        // With one good or none, the remaining buttons are still drawn, but without picture, press
        // or text.
        const stMoreRewardInfo* r = list && static_cast<int>(list->size()) > i ? &(*list)[i] : nullptr;
        const ItemInfoRecord* item = r && tables ? tables->getItemInfoByKey(r->idItemtype) : nullptr;
        if (item) {
            if (r->idItemtype == kFeaturedPartnerType) {
                if (auto face = ZUImage::imageWithFile("faceicon/402601.jpg")) {
                    face->setScale(0.6);
                    face->setPosition(AUTO_POS(20, 20));
                    button->addChild(face);
                }
                button->luaSetSelectorOnClicked(on<&TreasureHunt1Module::onClikcRoleBtn>());
            } else {
                setTitleImageIfPresent(*button, itemPicture(item->icon));
                // The two buttons need separate handlers, as each handler shows the one id
                // remembered for it.
                if (i == 0) button->luaSetSelectorOnClicked(on<&TreasureHunt1Module::showTipReward>());
                else button->luaSetSelectorOnClicked(on<&TreasureHunt1Module::showTipReward2>());
            }
        }
        if (auto glow = hunt_parts::highlight()) button->addChild(glow);
        left->addChild(button, 1, tag);
        if (item)
            addLabel(*left, r->idItemtype == kFeaturedPartnerType ? L("strdov00014") : item->name, 10, 75, y + 20, kRed);
        if (r) addLabel(*left, L("strdov00009") + std::to_string(r->nNum), 10, 75, y + 5, kRed);
    }
    if (list) addLabel(*left, hunt_parts::dateLine((*list)[0]), 10, 10, 50, kYellow);
}

void TreasureHunt1Module::updateNumberQXD() {
    NodePtr root = getHuntPage();
    NodePtr left = find(root, kLeftTag);
    if (!left) return;
    // The old label goes first, so repeated calls don't write counts over each other, and no count
    // stays up when there is no list.
    left->removeChildByTag(kLampsTag, true);
    auto* hub = layerModule<TreasureHuntModule>();
    const std::vector<stMoreRewardInfo>* list = hub ? hub->rewardInof() : nullptr;
    if (!list) return;
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    // Adds the lamps in the bag to those TreasureHunt3 reports. The sum is 64 bits wide so that it
    // can't wrap.
    const uint64_t held = uint64_t{bag ? bag->getItemQuantityWithTypeID(BULB_ID) : 0} + TreasureHunt3::getNumberBULB();
    // Green means enough for the first featured good: at a price of 5, a sum of 3 + 2 is green and
    // a sum of 4 is red.
    addLabel(*left, L("strdov00048") + std::to_string(held), 11, 10, 30, held >= (*list)[0].nNum ? kGreen : kRed, kLampsTag);
}

void TreasureHunt1Module::setEmoney() {
    const Hero* hero = Hero::getSingleton();
    // Does nothing without a page, so the registered entry may call it at any time.
    if (NodePtr root = getHuntPage(); root && hero) setLabel(root, kGoldLabelTag, std::to_string(hero->getEmoney()));
}
void TreasureHunt1Module::setKey() {
    if (NodePtr root = getHuntPage()) setLabel(root, kKeyLabelTag, std::to_string(keysHeld()));
}

void TreasureHunt1Module::chgTreasureHuntBtn() {
    NodePtr root = getHuntPage();
    auto money = root ? find<ZUButton>(root, kMoneyTag) : nullptr;
    // Changes the button's look only; the press is refused in onClikcHuntBtn.
    if (money && m_HuntCount3 >= kMoneyHuntCap) money->setButtonType(3);
}

void TreasureHunt1Module::setRechargeInfo(const MSG_Info1* list) {
    if (list)
        if (const stExchangeGood* good = hunt_parts::partnerGood(*list)) m_RechargeCost = good->usCostNum;
    // The page shows no cost of its own: the exchange page shows the partner good's.
}

// Returns the module to its state before the hub opened, so the next opening doesn't start with
// old prizes, counts or a pending stop. The server is then told that the hunt was closed.
void TreasureHunt1Module::releaseControl() {
    releaseHistory();
    mTreasureItem.clear();
    m_Value = 1;
    m_speed = 0.1;
    m_rollCount = 0;
    m_isNeedStop = false;
    m_huntEnd = m_realHuntEnd = 0;
    m_huntRlt.clear();
    m_HuntCount0 = m_HuntCount1 = m_HuntCount2 = m_HuntCount3 = 0;
    m_huntWndInfo.reset();
    m_RechargeCost = 0;
    Request(_MSG_COPYAWARD, EVENTAWARD_TREASURE_CLOSE).send(false);
}

// ---- replies

void TreasureHunt1Module::takeCounts(const stTreasureHunt1& r) {
    m_HuntCount1 = r.nTen;
    m_HuntCount2 = r.nFifty;
    m_HuntCount0 = r.nOne;
    m_HuntCount3 = r.nOneUseMoney;
}

// Takes the prize ring and the counts, then opens the hub. The page itself is filled later, when
// the featured rewards arrive.
void TreasureHunt1Module::recvHuntWndInfo(ZUDataTransStream& s) {
    CLOSE_WAIT();
    auto* hub = layerModule<TreasureHuntModule>();
    if (!hub || hub->m_screen.blocked()) return;
    // Emptied before the reading: a cut reply leaves neither prizes nor info, and the window isn't
    // opened.
    mTreasureItem.clear();
    m_huntWndInfo = stTreasureHunt1::read(s);
    if (!m_huntWndInfo) return;
    takeCounts(*m_huntWndInfo);
    for (const stHuntPrize& p : m_huntWndInfo->prizes) {
        bool known = false;
        const uint32_t icon = hunt_parts::iconOf(p.idItemtype, &known);
        // An unknown item gets no entry here, so its slot shows no picture and nothing flies from
        // it after a win.
        if (known) mTreasureItem[p.nPosition] = icon;
    }
    hub->showTreasureHuntWnd();
    chgTreasureHuntBtn();
}

// Records where the lamp must stop but draws no win itself. A cut reply doesn't raise the stop
// flag, so the spin runs on until countStep gives up.
void TreasureHunt1Module::recvHuntRltInfo(ZUDataTransStream& s) {
    CLOSE_WAIT();
    setKey();
    setEmoney();
    m_huntEnd = m_realHuntEnd = 0;
    m_huntRlt.clear();
    const std::optional<stTreasureHunt1> r = stTreasureHunt1::read(s);
    if (!r) return;
    takeCounts(*r);
    uint32_t stop = 0;
    for (const stHuntPrize& p : r->prizes) {
        bool known = false;
        hunt_parts::iconOf(p.idItemtype, &known);
        if (!known) continue;
        // Ten or fifty hunts can hit one position several times; it is kept once, so it is lit and
        // flown from once.
        if (std::find(m_huntRlt.begin(), m_huntRlt.end(), p.nPosition) == m_huntRlt.end()) m_huntRlt.push_back(p.nPosition);
        // The last known prize decides the stop, except that the centre wins over the others
        // wherever it comes: 3, 7 stops at 7, while 3, 11, 7 stops at 11.
        if (stop != 11) stop = p.nPosition;
    }
    m_realHuntEnd = stop;
    // The lamp runs over 1 to 10, so a centre win slows down to 10 and jumps from there.
    m_huntEnd = stop == 11 ? 10 : stop;
    m_isNeedStop = true;
    // With no known prize there is no place to stop at, so the spin ends here and the buttons come
    // back.
    if (stop == 0) {
        m_spinTimer.cancel();
        clearHuntRlt();
        enable(true);
    }
    updateNumberQXD();
    chgTreasureHuntBtn();
}

// ---- presses

void TreasureHunt1Module::onClikcItemBtn(int tag) {
    if (!m_huntWndInfo) return;
    const auto& prizes = m_huntWndInfo->prizes;
    // The ring has 11 slots, so prizes past the eleventh are not searched.
    const size_t n = std::min<size_t>(prizes.size(), 11);
    for (size_t i = 0; i < n; ++i)
        if (static_cast<int>(prizes[i].nPosition) == tag - 3) {
            showTip(prizes[i].idItemtype);
            return;
        }
}

void TreasureHunt1Module::onClikcRoleBtn(int) {
    if (auto* hub = layerModule<TreasureHuntModule>()) hub->showRoleInfoWnd(false);
}
void TreasureHunt1Module::showTipReward() { showTip(m_itemID); }
void TreasureHunt1Module::showTipReward2() { showTip(m_itemID2); }

// Decides between hunting at once, asking first and refusing. Money hunts are settled in the first
// block; hunts by key or gold follow, with their own counts and confirmations.
void TreasureHunt1Module::onClikcHuntBtn(int tag) {
    const Hero* hero = Hero::getSingleton();
    if (!hero) return;
    const uint64_t gold = hero->getEmoney(), money = hero->getMoney();
    const uint32_t keys = keysHeld();
    GuidePoint_Hunt_addtep(1);
    if (tag == kMoneyTag) {
        if (m_HuntCount3 >= kMoneyHuntCap) {
            showMessage(L("str30224"));
            return;
        }
        const int free = Clearance_re_mojintime();
        // Free hunts come before the money check, so they need no money. When exactly 3 are left,
        // the press asks first; otherwise it hunts directly.
        if (ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_RMB_XUNBAO) && free > 0) {
            if (free == 3) luashowConfirmationWindow(L("str21207"), WIN_YES_NO, on<&TreasureHunt1Module::startHuntMoney>());
            else moneyHunt();
            return;
        }
        if (money >= kMoneyHuntPrice) {
            // Only the first money hunt asks; once one has been counted, the press hunts at once.
            if (m_HuntCount3 == 0)
                luashowConfirmationWindow(formatTextKey("str30180", kMoneyHuntPrice), WIN_YES_NO,
                                          on<&TreasureHunt1Module::startHuntMoney>());
            else moneyHunt();
            return;
        }
        GuidePoint_shopBuyTip();
        return;
    }
    uint32_t n = 0, made = 0;
    YesNoHandler yes;
    switch (tag) {
        case kOneTag: n = 1, made = m_HuntCount0, yes = on<&TreasureHunt1Module::startHuntOne>(); break;
        case kTenTag: n = 10, made = m_HuntCount1, yes = on<&TreasureHunt1Module::startHuntTen>(); break;
        case kFiftyTag: n = 50, made = m_HuntCount2, yes = on<&TreasureHunt1Module::startHuntFifty>(); break;
        default: return;
    }
    // Keys cover what they can and gold the rest: 10 hunts with 4 keys need 6 * 10 = 60. A single
    // hunt is put at 10 whatever the keys, which does no harm since one key already passes the
    // check below.
    const uint64_t needGold = n == 1 ? kGoldPerKey : uint64_t{kGoldPerKey} * (n > keys ? n - keys : 0);
    // Asks when gold would be spent and no hunt of this size has been counted yet, unless the
    // guide reports 1.
    if (keys < n && gold >= needGold && made == 0 && GuidePoint_getfirstorNO() != 1) {
        luashowConfirmationWindow(formatTextKey("str30130", needGold, n), WIN_YES_NO, std::move(yes));
        return;
    }
    if (keys >= n || gold >= needGold) {
        huntWith(n);
        return;
    }
    // Reached with too few keys and too little gold to make up for them.
    Global_showRechangeWindowPoint(L("str30127"), L("str30128"), L("str30129"), WIN_NULL);
}

void TreasureHunt1Module::huntWith(uint32_t count) {
    // The spin's state is reset before the request goes out, so that the reset can't wipe the stop
    // the reply brings.
    startHunt();
    sendStartHuntMsg(count);
}
void TreasureHunt1Module::moneyHunt() {
    startHunt();
    sendStartMoneyHuntMsg();
}
void TreasureHunt1Module::startHuntOne(int button) {
    // Button 1 is the yes; any other answer leaves the page as it was, since nothing has been
    // started yet.
    if (button == 1) huntWith(1);
}
void TreasureHunt1Module::startHuntTen(int button) {
    if (button == 1) huntWith(10);
}
void TreasureHunt1Module::startHuntFifty(int button) {
    if (button == 1) huntWith(50);
}
void TreasureHunt1Module::startHuntMoney(int button) {
    if (button == 1) moneyHunt();
}
void TreasureHunt1Module::sendStartHuntMsg(uint32_t count) { Request(_MSG_COPYAWARD, EVENTAWARD_TREASURE_HUNT).u32(count).send(); }
void TreasureHunt1Module::sendStartMoneyHuntMsg() { Request(_MSG_COPYAWARD, EVENTAWARD_TREASURE_HUNT_MONEY).u32(1).send(); }

void TreasureHunt1Module::onClikcInfoBtn() {
    if (NodePtr wnd = uiFind(kHuntWnd)) {
        auto frame = FrameWindow::frameWnd();
        auto box = ZUTextBox::boxWithWidthHeight(AUTO_W(400), AUTO_H(165));
        if (frame && box) {
            frame->setContentSize(AUTO_SIZE(430, 205));
            box->setParserDelegate(TextParser::getSingleton());
            box->setText(L("str30115"));
            frame->addChild(box);
            wnd->addChild(frame, 10);
        }
    }
    // The guide step counts even when the window isn't there to show the rules.
    GuidePoint_Hunt_addtep(5);
}

void TreasureHunt1Module::onClikcHuntBag() {
    GuidePoint_Hunt_addtep(2);
    if (auto* bag = layerModule<TreasureHunt3Module>()) bag->showTreasureHuntWnd();
}

// ---- the spin

void TreasureHunt1Module::startHunt() {
    // A stop left over from an earlier result would end this spin before its own reply came.
    m_isNeedStop = false;
    m_rollCount = 0;
    m_speed = 0.1;
    m_Value = 1;
    clearHuntRlt();
    // Blocks a second hunt while this one spins.
    enable(false);
    every<&TreasureHunt1Module::conspeed>(m_spinTimer, 0.1);
}

// Swaps the press handlers instead of disabling the buttons, so their look stays the same. The
// prize slots, history and gift buttons keep working during a spin.
void TreasureHunt1Module::enable(bool active) {
    // Silent on a page not built yet: a late result may come to a hub opened again.
    NodePtr root = getHuntPage();
    const ClickHandler press = active ? ClickHandler{on<&TreasureHunt1Module::onClikcHuntBtn>()} : on<&TreasureHunt1Module::onClikcNil>();
    for (int tag : {kOneTag, kTenTag, kFiftyTag, kMoneyTag})
        if (auto b = find<ZUButton>(root, tag)) b->luaSetSelectorOnClicked(press);
    if (auto bag = find<ZUButton>(root, kBagTag))
        bag->luaSetSelectorOnClicked(active ? ClickHandler{on<&TreasureHunt1Module::onClikcHuntBag>()} : on<&TreasureHunt1Module::onClikcNil>());
}

void TreasureHunt1Module::setSlotFrame(int64_t slot, bool lit) {
    const std::optional<int> tag = ringTag(slot);
    auto button = tag ? find<ZUButton>(getHuntNode(), *tag) : nullptr;
    if (!button) return;
    // If the frame picture isn't found, the slot keeps the one it has.
    if (const std::string& image = RES(lit ? kLitSlotImage : kSlotImage); !image.empty()) button->setBackgroundImage(image);
}

void TreasureHunt1Module::clearHuntRlt() {
    NodePtr ring = getHuntNode();
    if (!ring) return;
    for (int slot = 1; slot <= 11; ++slot) {
        setSlotFrame(slot, false);
        if (NodePtr button = find(ring, slot + 3)) button->removeChildByTag(EFFECT_TAG, true);
    }
}

// m_Value is the slot to light next, not the one lit now. At 1 it darkens 10, lights 1 and moves
// on to 2; at 10 the last line gives 10 % 10 + 1 = 1.
void TreasureHunt1Module::light() {
    if (!getHuntNode()) return;
    setSlotFrame(m_Value == 1 ? 10 : m_Value - 1, false);
    setSlotFrame(m_Value, true);
    m_Value = m_Value % 10 + 1;
}

// Ends a spin that can't come to its stop: no usable reply came, or the stop lies outside the
// ring. The timers stop, the ring goes dark and the buttons work again.
void TreasureHunt1Module::giveUp() {
    m_spinTimer.cancel();
    m_effectTimer.cancel();
    clearHuntRlt();
    enable(true);
}

// Moves the lamp one slot, unless this is step 150, which gives up instead. On false the caller
// must set no new timer, as the spin is already over.
bool TreasureHunt1Module::countStep() {
    if (++m_rollCount >= kGiveUpStep) {
        giveUp();
        return false;
    }
    light();
    return true;
}

void TreasureHunt1Module::conspeed() {
    if (!countStep()) return;
    // Even an immediate reply gives at least 11 quick steps. The flag is lowered once used, and
    // the same timer goes on with readyToReduce.
    if (m_rollCount > 10 && m_isNeedStop) {
        every<&TreasureHunt1Module::readyToReduce>(m_spinTimer, m_speed);
        m_isNeedStop = false;
    }
}

void TreasureHunt1Module::readyToReduce() {
    // Kept before light(), which moves m_Value on to the next slot.
    const int lit = m_Value;
    // Slowing starts four slots before the stop: for 7 that is 3, and for 3 it is -1 + 10 = 9,
    // back around the ring.
    int64_t slowingPoint = m_huntEnd - 4;
    if (slowingPoint < 1) slowingPoint += 10;
    light();
    if (lit == slowingPoint) after<&TreasureHunt1Module::reducespeed>(m_spinTimer, m_speed);
}

void TreasureHunt1Module::reducespeed() {
    // m_speed is the wait between steps, so a larger value is slower. For a stop at 7, slot 3 is
    // the last quick one; 4, 5, 6 and 7 light as the value reaches 0.3, 0.5, 0.7 and 0.9.
    m_speed = std::min(m_speed + 0.2, 1.0);
    m_spinTimer.cancel();
    if (m_Value == m_huntEnd && m_speed > 0.4) {
        // This step lights the stop slot itself.
        if (!countStep()) return;
        // For a centre win the lamp now stands on 10 and needs one more move; other wins go to the
        // effect after the same second.
        if (m_realHuntEnd == 11) after<&TreasureHunt1Module::moveToCenterPrice>(m_spinTimer, 1);
        else after<&TreasureHunt1Module::showGetPriceEffect>(m_effectTimer, 1);
        return;
    }
    if (!countStep()) return;
    after<&TreasureHunt1Module::reducespeed>(m_spinTimer, m_speed);
}

void TreasureHunt1Module::moveToCenterPrice() {
    m_spinTimer.cancel();
    setSlotFrame(10, false);
    setSlotFrame(11, true);
    after<&TreasureHunt1Module::showGetPriceEffect>(m_effectTimer, 1);
}

void TreasureHunt1Module::showHuntRlt() {
    setRechargeInfo(nullptr);
    // Darkens the slot where the lamp stopped, so that just the won positions are lit afterwards.
    clearHuntRlt();
    NodePtr ring = getHuntNode();
    LookfaceParser* parser = LookfaceParser::getSingleton();
    for (uint32_t position : m_huntRlt) {
        setSlotFrame(position, true);
        const std::optional<int> tag = ringTag(position);
        NodePtr button = tag ? find(ring, *tag) : nullptr;
        const int effect = position == 11 ? 1015 : 1030;
        auto animation = parser && button ? parser->getAnimationByIndex(effect, effect) : nullptr;
        if (!animation) continue;
        button->removeChildByTag(EFFECT_TAG, true);
        animation->setPosition(AUTO_POS(20, 20));
        button->addChild(animation, 2, EFFECT_TAG);
    }
}

// Lights the wins, then sends a picture of each from its slot to the bag. The buttons come back
// when a flight ends.
void TreasureHunt1Module::showGetPriceEffect() {
    m_effectTimer.cancel();
    showHuntRlt();
    NodePtr ring = getHuntNode();
    if (!ring) return;
    int flights = 0;
    for (size_t n = 0; n < m_huntRlt.size(); ++n) {
        const uint32_t position = m_huntRlt[n];
        auto icon = mTreasureItem.find(position);
        // Skips wins without a known picture and guards the array access below against a position
        // outside 1 to 11.
        if (icon == mTreasureItem.end() || position < 1 || position > 11) continue;
        auto picture = ZUImage::imageWithFile(RES(itemPicture(icon->second)));
        if (!picture) continue;
        auto flight = ActionNode::newActionNode();
        flight->addChild(picture);
        const ZUPoint from = HUNT_IMG_POS[position - 1];
        flight->setPosition(AUTO_POS(from.x, from.y));
        flight->luaSetSelectorOnMoveEnd(on<&TreasureHunt1Module::priceMoveEnd>());
        flight->moveTo(AUTO_POS(kBagPoint.x, kBagPoint.y), 1.0);
        // The tags run from 101 by index, so eleven wins take 101 to 111, within the range
        // priceMoveEnd clears.
        ring->addChild(flight, 5, 101 + static_cast<int>(n));
        ++flights;
    }
    // Nothing flies: the hunt ends here, as a result without a known prize does.
    if (flights == 0) enable(true);
}

void TreasureHunt1Module::priceMoveEnd() {
    enable(true);
    if (NodePtr ring = getHuntNode())
        for (int tag = 101; tag <= 112; ++tag) ring->removeChildByTag(tag, true);
}
