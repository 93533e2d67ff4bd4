/*
 * Shows daily activities beside a column of reward chests on one page of the daily window. The
 * server sends the activities in parts, together with today's activity points and a bit mask of
 * claimed chests; recvDayKitData stores them and the closing part triggers drawPage, which
 * rebuilds the page from scratch. Buttons carry their meaning in their tags, so the click handlers
 * recover the activity, chest or slot by arithmetic on the tag. A claim goes out as a request, and
 * its button turns grey only when the server's answer arrives. wndClose clears the state that has
 * to start empty at the next opening.
 */
#include "layer/quest/liveness_page.h"

#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "layer/arena/arena.h"
#include "layer/daily/daily.h"
#include "layer/dungeon/dungeon.h"
#include "layer/event/event.h"
#include "layer/fategrid/fategrid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guild/guild.h"
#include "layer/hud/hud.h"
#include "layer/lottery/lottery.h"
#include "layer/quest/daily_window.h"
#include "layer/recharge/recharge.h"
#include "layer/relation/relation.h"
#include "layer/stage/stage.h"
#include "layer/treasure/treasure.h"
#include "layer/treasurehunt/treasurehunt.h"

#include <algorithm>
#include <array>
#include <string>

LAYER_MODULE(NewTaskForDay5);

namespace {

// ---- the chests: threshold and three reward slots each
enum class Reward { Stamina, Money, GoldCrystal, Chest };
// The two amounts describe the same reward and must be changed together. A money label of "12"
// counts in ten thousands, so its tipAmount is 120000; for stamina and gold crystals both numbers
// are equal.
struct Slot {
    Reward kind;
    const char* amount;   // the label's number (money: in ten thousands, "str0285" follows)
    uint32_t tipAmount;   // the tip's amount; the chest slot shows the chest item's tip
};
struct Chest {
    // Activity points needed today before the chest can be claimed; reaching the exact number is
    // enough.
    int threshold;
    std::array<Slot, 3> slots;
};
// Chest numbers are 1-based and follow this order: chest n is entry n - 1, list row n - 1 and bit
// n - 1 of the award mask. Reordering entries would therefore attach claims to the wrong rewards.
constexpr std::array<Chest, kChests> kChestTable{{
    {20, {{{Reward::Stamina, "10", 10}, {Reward::Money, "5", 50000}, {Reward::Chest, "1", 0}}}},
    {45, {{{Reward::Stamina, "20", 20}, {Reward::Money, "8", 80000}, {Reward::Chest, "2", 0}}}},
    {70, {{{Reward::Stamina, "20", 20}, {Reward::Money, "12", 120000}, {Reward::Chest, "3", 0}}}},
    {95, {{{Reward::Stamina, "25", 25}, {Reward::GoldCrystal, "10", 10}, {Reward::Chest, "4", 0}}}},
    {125, {{{Reward::Stamina, "25", 25}, {Reward::GoldCrystal, "25", 25}, {Reward::Chest, "5", 0}}}},
    {150, {{{Reward::Money, "20", 200000}, {Reward::GoldCrystal, "35", 35}, {Reward::Chest, "6", 0}}}},
    {200, {{{Reward::Money, "30", 300000}, {Reward::GoldCrystal, "40", 40}, {Reward::Chest, "7", 0}}}},
    {300, {{{Reward::Money, "50", 500000}, {Reward::GoldCrystal, "45", 45}, {Reward::Chest, "8", 0}}}},
}};
constexpr uint32_t kLivenessChestItem = 3461000211u;
// Kinds passed as the first argument of luaShowTipCpp. The chest slot has none because its tip is
// looked up by item id instead.
constexpr int kAwardMoney = 1, kAwardGoldCrystal = 7, kAwardStamina = 9;

const char* rewardImage(Reward r) {
    switch (r) {
        case Reward::Stamina: return "item/2001005.jpg";
        case Reward::Money: return "item/2001001.jpg";
        case Reward::GoldCrystal: return "item/2001008.jpg";
        case Reward::Chest: return "item/2005004.jpg";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

// ---- the icons of activities without an icon of their own, first match wins
struct ActivityIcon {
    // Compared with stLivenessActivity::idActive, the same id that is used to look up the unlock
    // record.
    uint32_t idActive;
    const char* image;
};
// Consulted only when an activity has no unlock record or its record has nPhoto 0. An id absent
// here as well keeps the default picture set by NewTaskForDay6::initControl.
constexpr ActivityIcon kActivityIcons[] = {
    {3, "img/new00596.png"},
    {5, "img/new00598.png"},
    {33, "MainInterfaceImg/5017.png"},
    {16, "MainInterfaceImg/5017.png"},
    {12, "MainInterfaceImg/5035.png"},
    {92, "MainInterfaceImg/5035.png"},
    {35, "MainInterfaceImg/5011.png"},
    {49, "MainInterfaceImg/5011.png"},
    {105, "MainInterfaceImg/5035.png"},
    {UNLOCK_TYPE_TRIBE_CAMPAIGN_RAPPZLE, "MainInterfaceImg/5011.png"},
    {UNLOCK_TYPE_MORALE_TRAIN, "MainInterfaceImg/5011.png"},
    {UNLOCK_TYPE_THROUGH, "MainInterfaceImg/5017.png"},
    {UNLOCK_TYPE_TYPE111, "MainInterfaceImg/5035.png"},
    {UNLOCK_TYPE_TYPE34, "MainInterfaceImg/5035.png"},
    {UNLOCK_TYPE_TYPE89, "MainInterfaceImg/5035.png"},
    {UNLOCK_TYPE_TYPE112, "MainInterfaceImg/5035.png"},
    {UNLOCK_TYPE_TYPE113, "MainInterfaceImg/5032.png"},
};

// ---- the shortcuts, first match wins
constexpr uint8_t kDailySalary = 1;
constexpr int64_t kBorrowArrowsEvent = 10029;
struct ActivityShortcut {
    uint32_t idActive;
    // Null marks the activity that is answered inside the daily window: onShortcut then switches
    // pages instead of calling anything.
    void (*open)();
};
// These three are named functions because several rows of the table below share them; targets used
// once are written inline.
void openWorldEvents() { PopularActivities_sendOpenWorldEvent(); }
void openGuildActivities() { SocietyMainLayer_activityButtonAction(); }
void openCoins() { cornucopia_ClickBtn(); }
// Captureless lambdas convert to plain function pointers, which lets the whole table be constexpr.
// By the time an entry runs, onShortcut has already asked the daily window to close, so an entry
// must not rely on nodes of this page.
constexpr ActivityShortcut kShortcuts[] = {
    {UNLOCK_TYPE_TYPE1, [] { Request(_MSG_USERINFO, USERINFO_EVERYAWARD_UPDATA_GIFT).u8(kDailySalary).send(); }},
    {UNLOCK_TYPE_TYPE2, [] { GoodDeed_sendData(); }},
    {UNLOCK_TYPE_TYPE3, [] { OnTheWine::showWnd(); }},
    {UNLOCK_TYPE_TYPE4, [] { Hunter_showHunterWnd(); }},
    {UNLOCK_TYPE_TYPE5, [] { treasure::openTreasureShop(); }},
    {UNLOCK_TYPE_TYPE7, openCoins},
    {UNLOCK_TYPE_TYPE6, [] { ArenaController_openWnd(); }},
    {UNLOCK_TYPE_HERO_COPY, [] { showGameCopyWnd(2); }},
    {UNLOCK_TYPE_DEVIL_COPY, [] { showGameCopyWnd(3); }},
    {UNLOCK_TYPE_TYPE8, nullptr},  // the daily quests: handled in place
    {UNLOCK_TYPE_TYPE9, openCoins},
    {UNLOCK_TYPE_TYPE10, openCoins},
    {UNLOCK_TYPE_WOLRD_BOSS, openWorldEvents},
    {UNLOCK_TYPE_TYPE12, openWorldEvents},
    {UNLOCK_TYPE_ESCORT_TYPE, openWorldEvents},
    {UNLOCK_TYPE_TRIBE_CAMPAIGN_FATTY, openGuildActivities},
    {UNLOCK_TYPE_DAYBREAK, openGuildActivities},
    {UNLOCK_TYPE_KNOCK, [] {
         knock_Click();
         Request(_MSG_COPYAWARD, MSG_CELADON_FREE_TIMES).send();
     }},
    {UNLOCK_TYPE_BORROW_ARROW_EX, [] { ActivityAll_ShowActivityDetailWndWithUnlockType(kBorrowArrowsEvent); }},
    {UNLOCK_TYPE_CLEARANCE, [] {
         Request(_MSG_USERINFO, USERINFO_PUSH_UNLOCK).u16(UNLOCK_TYPE_CHIBI_TREASURE).send(false);
         TreasureHunt::sendHuntWndReq();
         Request(_MSG_COPYAWARD, MSG_CELADON_HUNT_TIMES).send();
     }},
    {UNLOCK_TYPE_THROUGH, [] { Through_sendOpenWndInfo(0); }},
    {UNLOCK_TYPE_MORALE_TRAIN, openGuildActivities},
    {UNLOCK_TYPE_TRIBE_CAMPAIGN_RAPPZLE, openGuildActivities},
    {UNLOCK_TYPE_TYPE111, openWorldEvents},
    {UNLOCK_TYPE_TYPE89, openWorldEvents},
    {UNLOCK_TYPE_TYPE113, [] { recharge_sendData(); }},
    {UNLOCK_TYPE_TYPE112, openWorldEvents},
    {UNLOCK_TYPE_TYPE34, openWorldEvents},
};

// Highest scroll position; with 50 design units a step, the list offset runs from 0 to 350.
constexpr int kMostScrollSteps = 7;
constexpr double kScrollStep = 50;  // one row, design units
// Keeps claim tags clear of the other tags in a chest row: slots are retagged 11 to 83 and the
// captions use 100 and 101, while chest 2's claim button becomes 1002.
constexpr int kClaimTagBase = 1000;
// The tag paths below repeat these numbers as text: "1-2-6" is root 1, activity panel 2, activity
// list 6. Changing a tag means changing its paths too, otherwise the lookups find nothing.
constexpr int kRootTag = 1;
constexpr int kActivityPanelTag = 2, kChestPanelTag = 3;
constexpr int kArrowUpTag = 4, kArrowDownTag = 5, kActivityListTag = 6;
constexpr int kCaptionTag = 7, kDigitsTag = 8, kChestListTag = 10;
// Paths from page 1, from the content root and from an activity cell.
constexpr TagPath kPageActivityList{"1-2-6"}, kPageChestList{"1-3-10"};
constexpr TagPath kArrowUp{"2-4"}, kArrowDown{"2-5"}, kActivityList{"2-6"}, kChestList{"3-10"};
constexpr TagPath kCellName{"10000-3"}, kCellCounts{"10000-4"};

// Can be null, so the callers test it before use.
NewTaskForDay5* module() { return layerModule<NewTaskForDay5>(); }

// Page 1 of the open daily window (the newest window 4409), or null.
NodePtr livenessPage() {
    // Looked up afresh on each call rather than cached, because the window may have been closed
    // between a request and its answer.
    auto multi = uiFind<ZUMultiPage>(kDailyPagesPath);
    return multi ? multi->getPageWithIndex(kLivenessPage) : nullptr;
}

std::shared_ptr<ZUButton> imageButton(const char* image, double w, double h) {
    auto b = ZUButton::button();
    b->setContentSize({SX(w), SY(h)});
    // Without a resource path the button still exists at its full size, so its position, tag and
    // click handler keep working.
    if (const std::string path = RES(image); !path.empty()) b->setBackgroundImage(path);
    return b;
}

// A claimed chest's button: greyed, titled "str3462", a touch does nothing.
void greyClaimed(ZUButton& claim) {
    claim.setButtonType(ZUButton::EnumBtnTypeAsh);
    claim.setTitle(L("str3462"));
    claim.setTitleFontSize(F(12));
    // Replaces the earlier handler, so a second touch cannot send another claim.
    claim.luaSetSelectorOnClicked([](int) {});
}

}  // namespace

// The reads follow the order of the fields in the message, and each read moves the stream on.
// Swapping two lines or changing a width would shift everything after it, including the following
// records.
stLivenessActivity stLivenessActivity::initWithStream(ZUDataTransStream& s) {
    stLivenessActivity a;
    a.idActive = s.readInt();
    s.readText(a.szActiveName);
    a.nActiveNum = s.readSignedInt();
    a.nCurTimes = s.readSignedInt();
    a.nMaxTimes = s.readSignedInt();
    a.ucUnLock = static_cast<uint8_t>(s.readByte());
    a.usUnLockLev = static_cast<uint16_t>(s.readShort());
    return a;
}

std::optional<int> livenessChestThreshold(int chest) {
    // The number can come straight from a server message, so it is checked before it becomes an
    // index. Chest 1 gives 20 and chest 2 gives 45; 0 or anything above kChests gives nullopt.
    if (chest < 1 || chest > kChests) return std::nullopt;
    return kChestTable[static_cast<size_t>(chest - 1)].threshold;
}

// ---- builders

namespace NewTaskForDay5Parts {

// Builds the empty frame: activities on the left, chests on the right. The texts, handlers and
// rows that depend on server data are added by drawPage, which finds the parts through their tags.
NodePtr initControl() {
    auto root = ZUDragNode::node();
    root->setFrameType(ZUDragNode::EnumFrameTypeNone);
    root->setDragEnabled(false);
    root->setContentSize({SX(480), SY(320)});
    auto activities = newPanel(kActivityPanelTag, 230, 250, ZUDragNode::EnumFrameTypeRound);
    activities->setPosition(SX(10), SY(10));
    root->addChild(activities, 0, kActivityPanelTag);
    auto up = imageButton("img/new00084.png", 30, 20);
    up->setAnchorPoint({0.5, 1});
    up->setPosition(SX(115), SY(250));
    activities->addChild(up, 0, kArrowUpTag);
    auto down = imageButton("img/new00092.png", 30, 20);
    down->setAnchorPoint({0.5, 0});
    down->setPosition(SX(115), 0);
    activities->addChild(down, 0, kArrowDownTag);
    auto list = ZUListBox::boxWithWidthHeight(SX(220), SY(180));
    list->setPosition(SX(5), SY(35));
    activities->addChild(list, 0, kActivityListTag);
    auto chests = newPanel(kChestPanelTag, 230, 250, ZUDragNode::EnumFrameTypeRound);
    chests->setPosition(SX(240), SY(10));
    root->addChild(chests, 0, kChestPanelTag);
    auto caption = newLabel(L("str3481"), 12);
    caption->setColor(color_white);
    caption->setAnchorPoint({1, 0.5});
    caption->setPosition(SX(155), SY(230));
    chests->addChild(caption, 0, kCaptionTag);
    auto chestList = ZUListBox::boxWithWidthHeight(SX(220), SY(200));
    chestList->setPosition(SX(5), SY(10));
    chests->addChild(chestList, 0, kChestListTag);
    return root;
}

}  // namespace NewTaskForDay5Parts

namespace NewTaskForDay6 {
// Builds one activity cell, half a list row wide. The labels hang under the plate with tag 10000,
// which is why their paths start with that number.
NodePtr initControl() {
    auto cell = ZUNode::node();
    cell->setContentSize({SX(110), SY(50)});
    cell->setTag(kRootTag);
    auto icon = ZUButton::button();
    icon->setContentSize({SX(35), SY(40)});
    if (const std::string image = RES("MainInterfaceImg/5010.png"); !image.empty()) icon->setTitleImage(image);
    icon->setPosition(0, SY(5));
    cell->addChild(icon, 0, 2);
    auto plate = NewImageNode("img/new00180.png");
    // Without the plate there is nothing to hold the labels; the cell goes back with its icon
    // alone, and drawPage then finds no labels and leaves it as it is.
    if (!plate) return cell;
    plate->setAnchorPoint({1, 0.5});
    plate->setPosition(SX(110), SY(25));
    cell->addChild(plate, 0, 10000);
    for (const auto& [tag, y] : {std::pair{3, 35.0}, std::pair{4, 15.0}}) {
        auto l = newLabel("", 9);
        l->setColor(color_white);
        l->setAnchorPoint({0, 0.5});
        l->setPosition(SX(5), SY(y));
        plate->addChild(l, 0, tag);
    }
    return cell;
}
}  // namespace NewTaskForDay6

namespace NewTaskForDay7 {
// Builds one chest row. Slot k has tag 2 + k and its amount label 7 + k, the claim button is 6,
// and the two captions are 100 and 101; drawPage relies on these numbers.
NodePtr initControl() {
    auto row = ZUNode::node();
    row->setContentSize({SX(220), SY(60)});
    row->setTag(kRootTag);
    if (auto bg = NewImageNode("img/new00346.png")) row->addChild(bg, 0, 5);
    for (int k = 0; k < 3; ++k) {
        auto slot = imageButton("img/new00002.png", 46, 46);
        slot->setPosition(SX(5 + 50 * k), SY(7));
        auto amount = newLabel("", 9);
        amount->setColor(color_white);
        amount->setAnchorPoint(ANCHOR_RIGHT_BOTTOM);
        amount->setPosition(SX(44), SY(2));
        slot->addChild(amount, 0, 7 + k);
        row->addChild(slot, 0, 2 + k);
    }
    auto claim = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    claim->setContentSize({SX(60), SY(26)});
    claim->setTitle(L("str6124"));
    claim->setTitleFontSize(F(12));
    claim->setAnchorPoint(ANCHOR_CENTER);
    claim->setPosition(SX(185), SY(30));
    row->addChild(claim, 0, 6);
    // Both captions start empty and sit over the area of the claim button. They get text only when
    // that button is hidden.
    for (const auto& [tag, y] : {std::pair{100, 38.0}, std::pair{101, 22.0}}) {
        auto l = newLabel("", 12);
        l->setColor({255, 252, 0, 255});
        l->setAnchorPoint(ANCHOR_CENTER);
        l->setPosition(SX(185), SY(y));
        row->addChild(l, 0, tag);
    }
    return row;
}
}  // namespace NewTaskForDay7

// ---- the module

void NewTaskForDay5::load() {
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&NewTaskForDay5::recvDayKitData>(), _MSG_ACTIVE);
}

// Handles both answers of this message type: the parts of the activity list and the confirmation
// of a claimed chest.
void NewTaskForDay5::recvDayKitData() {
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    if (sub == ACTION_ACTIVE_SHOW || sub == ACTION_ACTIVE_SHOWEND) {
        // The header is read into locals and checked first, so a truncated message leaves the
        // stored points and flags untouched.
        const uint32_t today = s->readInt();
        const uint32_t flags = s->readInt();
        const uint32_t n = s->readByte();
        if (s->isShort()) return;
        // Created only when absent, so the records of earlier parts survive while further parts
        // arrive.
        if (!m_NewTaskForDay5_dayKitList) m_NewTaskForDay5_dayKitList.emplace();
        m_dwTodayActive = today;
        m_dwAwardFlag = flags;
        // Bounds the count before any record is read. Points and flags are already stored at this
        // point, but the page is not redrawn.
        if (n > kMostActivitiesInAPart) return;
        readRecords(*s, n, *m_NewTaskForDay5_dayKitList);
        // Drawing waits for the closing part, so an unfinished list is never shown from here.
        if (sub == ACTION_ACTIVE_SHOWEND) drawPage();
        return;
    }
    if (sub != ACTION_ACTIVE_GETAWARD) {
        subActionNotHandled();
        return;
    }
    const uint32_t chest = s->readInt();
    if (s->isShort()) return;
    // The unsigned number is capped before the cast to int. A value such as 4000000000 becomes
    // kChests + 1, which livenessChestThreshold rejects, instead of turning into a negative int.
    const std::optional<int> threshold = livenessChestThreshold(static_cast<int>(std::min<uint32_t>(chest, kChests + 1)));
    auto list = find<ZUListBox>(livenessPage(), kPageChestList);
    if (!threshold || !list) return;
    NodePtr row = list->getItemAtIndex(static_cast<int>(chest) - 1);
    // Only a chest drawn as claimable carries this tag, so an answer for any other chest finds no
    // button and ends quietly.
    auto claim = find<ZUButton>(row, kClaimTagBase + static_cast<int>(chest));
    if (!claim) return;
    greyClaimed(*claim);
    showMessage(formatTextKey("str3486", static_cast<int64_t>(*threshold)));
}

// Rebuilds the page instead of updating it. Nothing is touched unless the page is open and a list
// has been received.
void NewTaskForDay5::drawPage() {
    NodePtr page = livenessPage();
    if (!page || !m_NewTaskForDay5_dayKitList) return;
    // The old tree must go first; otherwise a second root with the same tag would lie under the
    // new one.
    page->removeAllChildrenWithCleanup(true);
    NodePtr root = NewTaskForDay5Parts::initControl();
    page->addChild(root, 0, kRootTag);
    if (auto up = at<ZUButton>(root, kArrowUp))
        up->luaSetSelectorOnClicked([](int) {
            if (auto* m = module()) m->onScroll(1);
        });
    if (auto down = at<ZUButton>(root, kArrowDown))
        down->luaSetSelectorOnClicked([](int) {
            if (auto* m = module()) m->onScroll(-1);
        });
    NodePtr chestPanel = at(root, kChestPanelTag);
    if (chestPanel && m_dwTodayActive) {
        if (NodePtr digits = getImageNumber(static_cast<double>(*m_dwTodayActive), "img/new00085.png", SX(11.8), SY(14))) {
            digits->setAnchorPoint({0, 0.5});
            digits->setPosition(SX(160), SY(230));
            chestPanel->addChild(digits, 0, kDigitsTag);
        }
    }
    if (auto list = at<ZUListBox>(root, kActivityList)) {
        list->removeAllItems();
        NodePtr holder;
        const auto& activities = *m_NewTaskForDay5_dayKitList;
        for (size_t i = 1; i <= activities.size(); ++i) {
            const stLivenessActivity& a = activities[i - 1];
            NodePtr cell = NewTaskForDay6::initControl();
            cell->setTag(static_cast<int>(i));
            auto name = at<ZULabel>(cell, kCellName);
            auto counts = at<ZULabel>(cell, kCellCounts);
            if (name && counts) {
                name->setString(a.szActiveName);
                // The finished count is capped at the maximum, so 5 runs of an activity limited to
                // 3 are shown as 3 of 3.
                counts->setString(formatTextKey("str3482", static_cast<int64_t>(a.nActiveNum),
                                                static_cast<int64_t>(std::min(a.nCurTimes, a.nMaxTimes)),
                                                static_cast<int64_t>(a.nMaxTimes)));
                // Stays empty for an activity that is unlocked and unfinished, which keeps the
                // labels white. The order matters: green is tested last and wins over red when an
                // activity is both locked and finished.
                std::optional<ZUColor> colour;
                if (a.ucUnLock == 0) colour = color_red;
                if (a.nMaxTimes <= a.nCurTimes) colour = color_green;
                if (colour) {
                    name->setColor(*colour);
                    counts->setColor(*colour);
                }
                // A picture number in the unlock record takes precedence over the local icon
                // table.
                const UnlockInfo* record = luaGetUnlockInfoWithType(a.idActive);
                std::string image;
                if (!record || record->nPhoto == 0) {
                    for (const ActivityIcon& icon : kActivityIcons)
                        if (icon.idActive == a.idActive) {
                            image = icon.image;
                            break;
                        }
                } else {
                    image = hud::mainButtonImage(record->nPhoto);
                }
                const std::string path = image.empty() ? std::string() : RES(image);
                if (auto button = at<ZUButton>(cell, 2); button && !path.empty()) {
                    button->setTitleImage(path);
                    // Replaces tag 2 with the 1-based position in the list, which onShortcut
                    // receives as its index. The lookup by tag 2 has to come before this.
                    button->setTag(static_cast<int>(i));
                    button->luaSetSelectorOnClicked(on<&NewTaskForDay5::onShortcut>());
                }
            }
            // Two cells share a list row. Odd positions open a new holder and even ones join it on
            // the right, so activities 1 and 2 share the first row. The first position is odd, so
            // holder is set before its first use; an odd total leaves the last right half empty.
            if (i % 2 == 1) {
                auto rowHolder = ZUNode::node();
                rowHolder->setContentSize({SX(220), SY(50)});
                list->addItem(rowHolder);
                holder = rowHolder;
                cell->setPosition(0, 0);
            } else {
                cell->setPosition(SX(111), 0);
            }
            holder->addChild(cell, 0, static_cast<int>(i));
        }
    }
    auto chestList = at<ZUListBox>(root, kChestList);
    if (!chestList) return;
    chestList->removeAllItems();
    for (int n = 1; n <= kChests; ++n) {
        const Chest& chest = kChestTable[static_cast<size_t>(n - 1)];
        NodePtr row = NewTaskForDay7::initControl();
        // All four pictures must be available, or the slots of the row stay without picture,
        // amount and tip. The claim part below does not depend on this.
        bool imagesThere = true;
        for (Reward r : {Reward::Stamina, Reward::Money, Reward::GoldCrystal, Reward::Chest})
            imagesThere = imagesThere && !RES(rewardImage(r)).empty();
        for (int k = 0; k < 3 && imagesThere; ++k) {
            auto slotButton = at<ZUButton>(row, 2 + k);
            auto amount = at<ZULabel>(slotButton, 7 + k);
            if (!amount) continue;
            const Slot& slot = chest.slots[static_cast<size_t>(k)];
            slotButton->setTitleImage(RES(rewardImage(slot.kind)));
            amount->setString(std::string(slot.amount) + (slot.kind == Reward::Money ? L("str0285") : ""));
            // Encodes chest and slot in one number for onTip: the third slot of chest 3 has n = 3
            // and k = 2, giving 33. The amount label was found through the old tag, so retagging
            // comes last.
            slotButton->setTag(10 * n + k + 1);
            slotButton->luaSetSelectorOnClicked(on<&NewTaskForDay5::onTip>());
        }
        auto claim = at<ZUButton>(row, 6);
        auto caption = at<ZULabel>(row, 100);
        auto threshold = at<ZULabel>(row, 101);
        if (claim && caption && threshold) {
            // Chest n owns bit n - 1, so a mask of 5 means chests 1 and 3 are claimed. Without a
            // received mask no chest counts as claimed.
            const bool claimed = m_dwAwardFlag && (*m_dwAwardFlag & (uint32_t{1} << (n - 1))) != 0;
            // With 50 points and a mask of 1, chest 1 is greyed, chest 2 (45) can be claimed, and
            // chest 3 (70) shows its threshold in place of the button.
            if (!claimed && m_dwTodayActive && *m_dwTodayActive >= static_cast<uint32_t>(chest.threshold)) {
                claim->setTag(kClaimTagBase + n);
                claim->luaSetSelectorOnClicked(on<&NewTaskForDay5::onGetRewardsClick>());
            } else if (!claimed) {
                claim->setIsVisible(false);
                caption->setString(L("str3484"));
                threshold->setString(std::to_string(chest.threshold));
            } else {
                greyClaimed(*claim);
            }
        }
        // The row is added even when some of its parts were not found, because recvDayKitData
        // finds a chest by its row position.
        chestList->addItem(row);
    }
}

// Tag 1002 sends chest number 2. The button is not changed here; that waits for the answer in
// recvDayKitData.
void NewTaskForDay5::onGetRewardsClick(int tag) {
    Request(_MSG_ACTIVE, ACTION_ACTIVE_GETAWARD).u8(static_cast<uint32_t>(tag - kClaimTagBase)).send();
}

void NewTaskForDay5::onTip(int tag) {
    // Undoes the encoding from drawPage: 33 gives chest 3, slot 3. The slot digit runs from 1 to
    // 3, so a tag ending in 0 or in 4 to 9 is refused before the table is indexed.
    const int n = tag / 10, k = tag % 10;
    if (n < 1 || n > kChests || k < 1 || k > 3) return;
    const Slot& slot = kChestTable[static_cast<size_t>(n - 1)].slots[static_cast<size_t>(k - 1)];
    switch (slot.kind) {
        case Reward::Stamina: luaShowTipCpp(kAwardStamina, slot.tipAmount); break;
        case Reward::Money: luaShowTipCpp(kAwardMoney, slot.tipAmount); break;
        case Reward::GoldCrystal: luaShowTipCpp(kAwardGoldCrystal, slot.tipAmount); break;
        case Reward::Chest: showTip(kLivenessChestItem); break;
    }
}

void NewTaskForDay5::onScroll(int step) {
    // An empty Value counts as 0. Clamping the stored position itself means extra touches at
    // either end do not pile up: from 7, another step up stays at 7 and one step down gives 6.
    Value = std::clamp(Value.value_or(0) + step, 0, kMostScrollSteps);
    if (auto list = find<ZUListBox>(livenessPage(), kPageActivityList)) list->setOffset({0, SY(kScrollStep * *Value)});
}

void NewTaskForDay5::onShortcut(int index) {
    // A set m_ClickBtnFlg means a shortcut is already under way, and further touches are ignored
    // until wndClose resets it. The index is 1-based and checked against the current list, which
    // may have been dropped since the buttons were drawn.
    if (m_ClickBtnFlg == 1 || !m_NewTaskForDay5_dayKitList || index < 1 ||
        static_cast<size_t>(index) > m_NewTaskForDay5_dayKitList->size())
        return;
    // A copy, not a reference: the list can be reset before the id is used below, as wndClose
    // does.
    const stLivenessActivity a = (*m_NewTaskForDay5_dayKitList)[static_cast<size_t>(index) - 1];
    // Tested before the finished count, so an activity that is both locked and used up reports the
    // lock, although drawPage colours it green.
    if (a.ucUnLock == 0) {
        showMessage(L("str3159"));
        return;
    }
    if (a.nCurTimes >= a.nMaxTimes) {
        showMessage(L("str0343"));
        return;
    }
    // The daily quests live on another page of the same window, so that one activity must leave
    // the window open and the click flag clear.
    if (a.idActive != UNLOCK_TYPE_TYPE8) {
        m_ClickBtnFlg = 1;
        if (auto* daily = layerModule<NewTaskForDay>()) daily->m_screen.close();  // this page's window
    }
    for (const ActivityShortcut& s : kShortcuts) {
        if (s.idActive != a.idActive) continue;
        if (s.open) {
            // Only the first matching entry runs; an id without an entry opens nothing.
            s.open();
        } else if (auto multi = uiFind<ZUMultiPage>(kDailyPagesPath)) {
            multi->selectPageWithIndex(kDailyQuestPage);
            // Drops the list along with the page switch. Until new parts arrive, onShortcut and
            // drawPage return early, and the next part starts a fresh list.
            m_NewTaskForDay5_dayKitList.reset();
        }
        break;
    }
    CLOSE_WAIT();
}

// Emptying the optionals matters as much as the flag: the next opening must not append to old
// activities, judge chests by old points or continue from the old scroll position.
void NewTaskForDay5::wndClose() {
    m_NewTaskForDay5_dayKitList.reset();
    m_dwTodayActive.reset();
    m_dwAwardFlag.reset();
    Value.reset();
    m_ClickBtnFlg = 0;
}

bool NewTaskForDay5_getNewTaskForDay5Flg() {
    auto* m = module();
    // A missing module reads as false.
    return m && m->getFlg();
}

void NewTaskForDay5_releaseControl() {
    if (auto* m = module()) m->releaseControl();
}
