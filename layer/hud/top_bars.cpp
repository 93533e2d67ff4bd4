// The top bar 5932 and the second top row 5900, the guild-war button, the task buttons, the
// first-rush event button and the count badges.
#include "host/kit/main_interface.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/guide/guide.h"
#include "layer/hud/activity_prompts.h"
#include "layer/hud/dispatcher.h"
#include "layer/hud/main_screen.h"
#include "layer/quest/quest.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kBadgeImage = "img/new00544.png";
constexpr const char* kTaskButtonImage = "img/new00584.png";
constexpr const char* kQuickTaskImage = "img/new00585.png";
constexpr int kRewardPhoto = 5046;
constexpr int kFirstRechargePhoto = 5032;
constexpr int kActivityPhoto = 5004;
constexpr int kGuildWarPhoto = 5064;
constexpr int kSevenGiftOffset = 71;
constexpr int kRechargeGiftOffset = 35;
constexpr int kDownloadDueFrom20 = 0;  // downloadInfoFlg: the gift of level 20 is due
constexpr int kDownloadDueFrom30 = 1; // downloadInfoFlg: the gift of level 30 is due

// The badge kind shown on a top-row icon.
struct PhotoBadge {
    int photo;
    int kind;
};
// Keyed by the icon's photo, as the top row's entries are matched by photo when their badges are
// drawn.
constexpr PhotoBadge kPhotoBadges[] = {{5015, 1}, {5017, 2}, {5031, 3}};
constexpr int kRewardBadgeKind = 4;

// Quick-task buttons and their heights below the bar (design units).
struct QuickTask {
    int tag;
    int drop;
};
constexpr QuickTask kQuickTasks[] = {{1005, 55}, {1006, 77}, {1008, 99}};

// A row node of the top bars, anchored at its top right corner.
NodePtr makeTopRow(double x, double y) {
    NodePtr row = ZUNode::node();
    row->setAnchorPoint({1, 1});
    // Other code measures by this size: the width sets the step between the top row's icons, and
    // half the height is the line they are centred on.
    row->setContentSize({SX(32), SY(44)});
    row->setPosition(x, y);
    return row;
}

// A fixed button of the top bar, centred at x and half the bar's height.
std::shared_ptr<BtnMainInterface> addCentred(const NodePtr& bar, int64_t photo, int64_t tag, double x) {
    // Returns null when no button could be made, and callers set rings or captions only after
    // checking that. As x counts from the bar's left edge, negative values lie to the left of it.
    auto b = hud::makeMainButton(photo, tag, hud::pressToDispatcher);
    if (!b) return nullptr;
    b->setAnchorPoint({0.5, 0.5});
    b->setPosition(x, bar->getContentSize().height / 2);
    bar->addChild(b, 0, static_cast<int>(tag));
    return b;
}

void drawBadgeOfKind(const NodePtr& button, int kind) {
    if (!button) return;
    // A kind without a counter leaves the button untouched; a counter of 0 goes through and clears
    // an old badge.
    if (auto amount = getIconTimes(kind)) SmallshowBtn(button, *amount);
}

// The reward button's ring: a due download gift, or a due member of the reward group other than
// its first (the popularity gift).
bool rewardRingLit(const MainScreen& m, int level) {
    // Each flag value goes with its own level: flag 0 lights the ring from level 20, flag 1 from
    // level 30. At level 25 with flag 1 the gift does not count, and only the group below can
    // light it.
    if ((m.downloadInfoFlg == kDownloadDueFrom20 && level > 19) || (m.downloadInfoFlg == kDownloadDueFrom30 && level > 29))
        return true;
    // Skipping the first member needs a group that is not empty, since subspan(1) on an empty span
    // is undefined.
    for (int64_t type : topBtnChildType().subspan(1)) {
        if (!luaIsUnlock(type)) continue;
        const UnlockInfo* rec = luaGetUnlockInfoWithType(type);
        // A byFlag of 1 lights the ring for any photo but 0; a byFlag of 0 does so only for photo
        // 5059.
        if (rec && rec->nPhoto != 0 && (rec->byFlag == 1 || (rec->byFlag == 0 && rec->nPhoto == 5059))) return true;
    }
    return false;
}

// The activity button's ring, or nothing when no entry of the activity group qualifies.
std::optional<bool> activityRing(const std::vector<int64_t>& group) {
    // Three results are possible: nothing while no entry is unlocked with a photo, false when such
    // entries exist but none has byFlag 1, and true at the first that has. Flags 0, 1, 0 give true
    // after the second entry.
    std::optional<bool> lit;
    for (int64_t entry : group) {
        if (!luaIsUnlock(entry)) continue;
        const UnlockInfo* rec = luaGetUnlockInfoWithType(entry);
        if (!rec || rec->nPhoto == 0) continue;
        lit = rec->byFlag == 1;
        if (*lit) break;
    }
    return lit;
}

void makeFirstrushButton(const NodePtr& bar) {
    // Takes the same place as the first-recharge button, so callers must make sure that only one
    // of the two is on the bar.
    auto b = addCentred(bar, kActivityPhoto, WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT, -SX(230));
    if (!b) return;
    setLightEfficiency(WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT, true);
    hud::hangCaption(b, L("str9329"));
}

bool firstrushDue() { return ActivityAll_getActivetyType(WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT).has_value(); }

void buildSecondRow(const std::shared_ptr<MainInterface>& mi, MainScreen& m) {
    // The row itself outlives a redraw; only its buttons are replaced below. Hiding the buttons
    // through MainInterface_hideALLTopBtn happens just once, when the row is created.
    NodePtr row = mi->getChildByTag(hud::TAG_TOP_ROW2);
    if (!row) {
        row = makeTopRow(m.windowWidth - SX(185), m.windowHeight - SY(45));
        mi->addChild(row, 1, hud::TAG_TOP_ROW2);
        MainInterface_hideALLTopBtn();
    }
    std::vector<MainBtnEntry> entries = hud::buildEntries({std::nullopt, hud::kTopBtnType1, std::nullopt});
    for (MainBtnEntry& e : entries) {
        const UnlockInfo* rec = luaGetUnlockInfoWithType(e.tag);
        // Changed before the entries are stored and placed, so m_topBtn1 and the button drawn from
        // it carry the same flag.
        if (e.tag == UNLOCK_TYPE_SEVEN_GIFT && rec && rec->byFlag == 0) e.byFlag = true;
    }
    const int64_t rebateKey = hud::kRechargeRebateKey;
    if (ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_RMB_RECHARGE)) {
        const auto& table = ActivityAll_getUpdateTipData();
        // The rebate entry comes from the activity table and not from the unlock records, and
        // joins the list only if the table has its key, as its photo is read from there.
        if (auto it = table.find(rebateKey); it != table.end()) entries.push_back({rebateKey, it->second.nPhoto, false, true});
    }
    m.m_topBtn1 = entries;
    row->removeAllChildrenWithCleanup();
    for (const MainBtnEntry& e : entries) {
        // The place depends on the entry's type and not on its index, so a missing entry leaves a
        // gap instead of shifting the others.
        const double x = e.tag == UNLOCK_TYPE_RECHARGE_GIFT ? -SX(kRechargeGiftOffset)
                         : e.tag == UNLOCK_TYPE_SEVEN_GIFT  ? -SX(kSevenGiftOffset)
                                                            : SX(1);
        hud::placeEntryButton(row, e, {0, 0.5}, {x, row->getContentSize().height / 2});
    }
}

void buildGuildWarButton(const std::shared_ptr<MainInterface>& mi, const MainScreen& m) {
    // The button hangs on the main interface and not on the bar, so clearing the bar does not
    // remove it. It has to be taken away here when the event is no longer visible.
    if (!IsActivityVisible(WORLDEVENT_TYPE_SYNWAR)) {
        mi->removeChildByTag(MAINBTN_GUILD_WAR);
        return;
    }
    // A button from an earlier call is kept, which prevents a second one under the same tag.
    if (mi->getChildByTag(MAINBTN_GUILD_WAR)) return;
    auto b = hud::makeMainButton(kGuildWarPhoto, MAINBTN_GUILD_WAR, hud::pressToDispatcher);
    if (!b) return;
    b->setAnchorPoint({1, 1});
    b->setPosition(m.windowWidth - SX(145), m.windowHeight - SY(45));
    b->setApertureVisible(true);
    mi->addChild(b, 0, MAINBTN_GUILD_WAR);
}

// Adds without looking for earlier buttons, so the bar must have been emptied before, as
// showTopMainBtn does.
void buildTaskButtons(const NodePtr& bar) {
    if (auto task = BtnMainInterface::getMainInterfaceButton(kTaskButtonImage, {}, 0)) {
        task->setAnchorPoint({1, 1});
        task->setPosition(SX(40), -SY(5));
        task->luaSetSelectorOnClicked(hud::pressToDispatcher);
        bar->addChild(task, 0, MAINBTN_TASK);
        GuidePoint_topGuide();
    }
    // Without the image no quick-task button is made at all; the task button above does not depend
    // on it.
    if (!getRealUIResourcePath(kQuickTaskImage)) return;
    for (const QuickTask& q : kQuickTasks) {
        auto b = ZUButton::button();
        b->setBackgroundImage(kQuickTaskImage);
        b->setAnchorPoint({1, 1});
        b->setPosition(SX(40), -SY(q.drop));
        // Created hidden. The click handler receives the button's tag, one of 1005, 1006 and 1008,
        // and passes it on.
        b->setIsVisible(false);
        b->luaSetSelectorOnClicked([](int tag) { Task_onMainInterfaceBtnClick(tag); });
        bar->addChild(b, 0, q.tag);
    }
}

}  // namespace

// Redraws the top of the main screen from the current state and can be called again at any time:
// the two rows are created once and then refilled. Does nothing without the main interface or the
// main screen's data.
void showTopMainBtn() {
    auto mi = getMainInterface();
    MainScreen* m = MainScreen::get();
    if (!mi || !m) return;
    const int level = hud::heroLevel();

    NodePtr bar = mi->getChildByTag(hud::TAG_TOP_BAR);
    if (!bar) {
        bar = makeTopRow(m->windowWidth - SX(7), m->windowHeight);
        mi->addChild(bar, 100, hud::TAG_TOP_BAR);
        MainInterface_hideALLTopBtn();
    }
    // Takes the badges, rings and captions along with the buttons, so everything on the bar has to
    // be set up again below.
    bar->removeAllChildrenWithCleanup();

    const std::vector<MainBtnEntry> topRow = hud::buildEntries(hud::kTopRow);
    // Keeps the entries that the buttons below are made from, so list and screen agree.
    m->m_topBtn = topRow;

    if (addCentred(bar, kRewardPhoto, MAINBTN_REWARD, -SX(195))) {
        setLightEfficiency(MAINBTN_REWARD, rewardRingLit(*m, level));
        drawBadgeOfKind(bar->getChildByTag(MAINBTN_REWARD), kRewardBadgeKind);
    }

    // The two buttons share one place; the first-recharge gift has precedence, and the first-rush
    // button appears only while that gift is not unlocked.
    if (luaIsUnlock(UNLOCK_TYPE_FIRST_RECHARGE_GIFT)) {
        if (addCentred(bar, kFirstRechargePhoto, UNLOCK_TYPE_FIRST_RECHARGE_GIFT, -SX(230)))
            setLightEfficiency(UNLOCK_TYPE_FIRST_RECHARGE_GIFT, true);
    } else if (firstrushDue()) {
        makeFirstrushButton(bar);
    }

    // No result means no button at all, while false still shows the button, with its ring off.
    if (auto lit = activityRing(m->m_topBtnChildByActivity))
        if (addCentred(bar, kActivityPhoto, MAINBTN_ACTIVITY, -SX(159))) setLightEfficiency(MAINBTN_ACTIVITY, *lit);

    // The row is 32 design units wide, so icons stand 35 apart and run to the left: the first at
    // 0, the third at -70.
    const double step = bar->getContentSize().width + SX(3);
    for (size_t i = 0; i < topRow.size(); ++i) {
        const MainBtnEntry& e = topRow[i];
        auto b = hud::placeEntryButton(bar, e, {0, 0.5}, {-step * static_cast<double>(i), bar->getContentSize().height / 2});
        for (const PhotoBadge& pb : kPhotoBadges)
            if (pb.photo == e.photo) drawBadgeOfKind(b, pb.kind);
    }

    buildGuildWarButton(mi, *m);
    buildSecondRow(mi, *m);
    // Has to come after the bar was cleared, or the task buttons would be lost again.
    buildTaskButtons(bar);

    if (luaIsUnlock(UNLOCK_TYPE_KITS)) {
        const UnlockInfo* kit = luaGetUnlockInfoWithType(UNLOCK_TYPE_KITS);
        if (kit && kit->byFlag == 1) setLightEfficiency(UNLOCK_TYPE_TYPE8, true);
    }
    showMainInterfaceTaskList();
}

// Adds the first-rush button to a bar already on screen without a full redraw. It keeps to the
// same conditions as showTopMainBtn: the event is present and the first-recharge gift is not
// unlocked.
void MainInterface_showFirstrushGift() {
    NodePtr bar = getNodeByIdlistAndParent(std::to_string(hud::TAG_TOP_BAR));
    if (!bar) return;
    if (!firstrushDue() || luaIsUnlock(UNLOCK_TYPE_FIRST_RECHARGE_GIFT)) return;
    // Either button may already hold the shared place; checking both tags prevents an overlap and
    // makes repeated calls harmless.
    if (bar->getChildByTag(static_cast<int>(UNLOCK_TYPE_FIRST_RECHARGE_GIFT)) ||
        bar->getChildByTag(static_cast<int>(WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT)))
        return;
    makeFirstrushButton(bar);
}

// Sets the count badge of a button: a positive count replaces the old badge, 0 removes it, and a
// negative count changes nothing.
void SmallshowBtn(const NodePtr& button, int64_t count) {
    if (!button || count < 0) return;
    // Only the badge goes: a guide pointer or caption on the button stays.
    button->removeChildByTag(hud::TAG_BADGE);
    if (count == 0) return;
    auto badge = ZUImage::imageWithFile(kBadgeImage);
    // The old badge is already gone here, so a missing image leaves the button without one.
    if (!badge) return;
    badge->setAnchorPoint({0, 0});
    badge->setPosition(AUTO_POS(-3, 20));
    badge->setContentSize(AUTO_SIZE(14, 14));
    auto label = newLabel(std::to_string(count), 10);
    label->setAnchorPoint({0.5, 0});
    label->setPosition(badge->getContentSize().width / 2, SY(6));
    badge->addChild(label);
    button->addChild(badge, 0, hud::TAG_BADGE);
}
