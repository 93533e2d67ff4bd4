// Page 0 of the daily window (module NewTaskForDay): the day's progress, the daily quest with the
// buttons of its state or, once the day's rounds are done, the refresh offer; the two reward
// icons below. Every request here has no reply of its own: the page changes when the server
// answers with reply 45 or 46.
#include "layer/quest/daily_window.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/arena/arena.h"
#include "layer/dungeon/dungeon.h"
#include "layer/equipment/equipment.h"
#include "layer/fategrid/fategrid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/quest/quest.h"
#include "layer/recharge/recharge.h"
#include "layer/skill/skill.h"

#include <string>

namespace {

constexpr double kFont = 15;
// Only the denominator of the progress text in both fills, as in "3/10". It does not decide which
// of the two panels is drawn.
constexpr int kRoundsADay = 10;
// The threshold both for greying the refresh button and for letting a touch reach the
// confirmation. The request itself carries no price, so this number steers only the page.
constexpr uint32_t kPaidRefreshIngots = 100;
constexpr uint32_t kOneKeyIngots = 10;
// Compared with <=, so level 2 is still turned away and level 3 is the first to get through.
constexpr int kOneKeyVipAbove = 2;
// Compared with <, so level 7 gets the VIP prompt and level 8 is the first to see the refusal text
// instead.
constexpr int kRefusalVipFrom = 8;
constexpr int kTraditionalEdition = 1;
constexpr int kConfirmKind = 2;  // the shared confirmation with yes and no
constexpr uint8_t kRefreshByte = 1;
constexpr ZUColor kRewardCaptionColour{255, 252, 0, 255};

// Frame tags (below the frame 100).
constexpr int kRewardCaptionTag = 4;
constexpr int kFirstRewardFrameTag = 5, kSecondRewardFrameTag = 6;
constexpr int kFirstRewardIconTag = 7, kSecondRewardIconTag = 8;
constexpr uint32_t kFirstRewardItem = 3461030000u, kSecondRewardItem = 3901000020u;
// Quest panel tags.
enum QuestPanelTag { kDecoration = 10001, kCaption1 = 2, kCaption2 = 3, kName = 4, kExpIcon = 10005, kExp = 6,
                     kDescription = 9, kGiveUp = 10, kGo = 11, kAcceptOrClaim = 12, kOneKey = 13 };
// All-done panel tags.
enum DonePanelTag { kBefore = 1, kCount = 5, kAfter = 6, kNotice = 3, kRefresh = 4 };

// Lets a confirmation's callback look the module up again when it is pressed, instead of holding a
// pointer from when the question was opened. The result has to be tested for null.
NewTaskForDay* module() { return layerModule<NewTaskForDay>(); }

// Paths from the frame 100.
constexpr TagPath kProgress{"2-3"}, kFirstRewardIcon{"2-5-7"}, kSecondRewardIcon{"2-6-8"};

// A plain container: dragging is switched off because the node serves here only to group and place
// children. Sizes are given unscaled and pass through SX and SY once, here.
std::shared_ptr<ZUDragNode> area(double w, double h, int frame) {
    auto n = ZUDragNode::node();
    n->setFrameType(frame);
    n->setDragEnabled(false);
    n->setContentSize({SX(w), SY(h)});
    return n;
}

// The anchor makes x the left edge and y the vertical middle, so a text filled in later grows to
// the right and stays level with its caption.
std::shared_ptr<ZULabel> label(ZUNode& parent, const std::string& text, double x, double y, int tag, double font = kFont) {
    auto l = newLabel(text, font);
    l->setAnchorPoint({0, 0.5});
    l->setPosition(SX(x), SY(y));
    parent.addChild(l, 0, tag);
    return l;
}

// Placed by its centre: at x 270 a button of width 80 covers 230 to 310 and its neighbour at 370
// covers 330 to 410. No touch is attached here; the fill that uses the panel does that.
std::shared_ptr<ZUButton> button(ZUNode& parent, const std::string& titleKey, double x, double y, int tag) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setContentSize({SX(80), SY(30)});
    setZUButtonTitle(b, L(titleKey));
    b->setAnchorPoint(ANCHOR_CENTER);
    b->setPosition(SX(x), SY(y));
    parent.addChild(b, 0, tag);
    return b;
}

// A missing hero counts as 0 ingots, so the comparisons with the refresh price treat it as too
// poor rather than failing.
uint32_t heroIngots() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getEmoney() : 0;
}

// An absent count is read as 0, so true also guarantees that m_nRefreshTimes holds a value.
// onRefresh relies on this when it dereferences the count.
bool traditionalWithFreeRefreshes(const NewTaskForDay& d) {
    return d.m_clientType == kTraditionalEdition && d.m_nRefreshTimes.value_or(0) > 0;
}

// Shared by the free and the paid refresh. The request is the same for both, so nothing in it
// tells which one the player confirmed.
void sendRefresh() { Request(_MSG_ACTQUEST, ACTQUEST_SEND_REFRSH_EVETYDAY).u8(kRefreshByte).send(); }

void vipPrompt(const std::string& key) {
    luashowConfirmationWindowPoint(L(key), std::nullopt, L("str20030"), WIN_NULL,
                                   [](int) { ShowFastLittleVip5TipOK(); },
                                   [](int) { ShowFastLittleVip5TipCancel(); }, 1);
}

}  // namespace

// ---- builders

NodePtr NewTaskForDay1::initControl() {
    // The reward area is 140 high from 0 and the quest area is placed at 140, so the two meet
    // without overlapping. A change to one height needs the other position changed too.
    auto frame = area(480, 280, ZUDragNode::EnumFrameTypeNone);
    frame->setTag(kDailyFrameTag);
    auto quest = area(450, 120, ZUDragNode::EnumFrameTypeLine);
    quest->setPosition(SX(15), SY(140));
    frame->addChild(quest, 0, kQuestAreaTag);
    auto reward = area(450, 140, ZUDragNode::EnumFrameTypeLine);
    reward->setPosition(SX(15), 0);
    frame->addChild(reward, 0, kRewardAreaTag);
    // Built empty; prepareFrame writes and colours it on each fill.
    label(*reward, "", 20, 120, kProgressTag);
    label(*reward, L("str3162"), 20, 90, kRewardCaptionTag)->setColor(kRewardCaptionColour);
    const struct {
        int frameTag, iconTag;
        const char* image;
        double x;
    } icons[] = {{kFirstRewardFrameTag, kFirstRewardIconTag, "item/2001005.jp", 60},
                 {kSecondRewardFrameTag, kSecondRewardIconTag, "item/2000300.jp", 120}};
    for (const auto& i : icons) {
        auto holder = NewImageNode("img/new00002.png");
        // Without the holder its icon is left out as well. prepareFrame then finds nothing on that
        // path and skips it, so the other reward keeps working.
        if (!holder) continue;
        holder->setAnchorPoint(ANCHOR_CENTER);
        holder->setPosition(SX(i.x), SY(50));
        auto icon = ZUButton::button();
        icon->setContentSize({SX(36), SY(36)});
        // With no picture path the icon is still added, so its tag stays reachable and it can
        // still take a touch.
        if (const std::string bg = RES(i.image); !bg.empty()) icon->setBackgroundImage(bg);
        holder->addChild(icon, 0, i.iconTag);
        reward->addChild(holder, 0, i.frameTag);
    }
    return frame;
}

void NewTaskForDay1::releaseControl() {}

NodePtr TaskForDay2::initControl() {
    // All four buttons are built whatever the quest's state. refresNewTaskForDayWnd attaches the
    // touches and hides those the state does not offer, so a new button needs handling there too.
    auto panel = area(450, 100, ZUDragNode::EnumFrameTypeNone);
    panel->setTag(kQuestPanelTag);
    if (auto deco = NewImageNode("img/new00067.png")) panel->addChild(deco, 0, kDecoration);
    label(*panel, L("str9156"), 10, 80, kCaption1);
    label(*panel, L("str9157"), 10, 50, kCaption2);
    label(*panel, "", 90, 80, kName);
    if (auto expIcon = NewImageNode("img/new00066.png")) {
        expIcon->setPosition(SX(90), SY(40));
        panel->addChild(expIcon, 0, kExpIcon);
    }
    label(*panel, "", 120, 50, kExp);
    // An empty node rather than a label, because the fill puts the node made by getItemTextNode
    // into it.
    auto description = area(100, 15, ZUDragNode::EnumFrameTypeNone);
    description->setPosition(SX(10), SY(10));
    panel->addChild(description, 0, kDescription);
    button(*panel, "str0279", 270, 75, kGiveUp);
    button(*panel, "str0281", 370, 75, kGo);
    button(*panel, "str0278", 370, 30, kAcceptOrClaim);
    button(*panel, "str3160", 270, 30, kOneKey);
    return panel;
}

void TaskForDay2::releaseControl() {}

NodePtr TaskForDay1::initControl(std::optional<uint32_t> count) {
    auto panel = area(450, 90, ZUDragNode::EnumFrameTypeNone);
    panel->setTag(kQuestPanelTag);
    label(*panel, L("str21004"), 20, 65, kBefore);
    // Without a count the number is left out while the captions on both sides stay in place. Code
    // that looks for tag 5 must therefore accept that it is absent.
    if (count) label(*panel, std::to_string(*count), 200, 65, kCount);
    label(*panel, L("str21005"), 230, 65, kAfter);
    label(*panel, L("str9155"), 20, 35, kNotice, 12);
    auto refresh = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    refresh->setContentSize({SX(80), SY(30)});
    if (const std::string title = RES("img/new00025.png"); !title.empty()) refresh->setTitleImage(title);
    refresh->setAnchorPoint(ANCHOR_CENTER);
    refresh->setPosition(SX(380), SY(45));
    panel->addChild(refresh, 0, kRefresh);
    return panel;
}

void TaskForDay1::releaseControl() {}

// ---- the fills

namespace {

// The progress label, the reward icons' touches and an empty quest area; the area, or null.
NodePtr prepareFrame(const NodePtr& frame, const std::string& progress) {
    if (auto progressLabel = find<ZULabel>(frame, kProgress)) {
        progressLabel->setString(L("str9153") + progress);
        progressLabel->setColor(color_green);
    }
    // Both icons share one handler, which tells them apart by the tag of the touched button.
    for (const TagPath& path : {kFirstRewardIcon, kSecondRewardIcon})
        if (auto icon = find<ZUButton>(frame, path))
            icon->luaSetSelectorOnClicked(on<&NewTaskForDay::onRewardIcon>());
    NodePtr questArea = find(frame, kQuestAreaTag);
    // Each fill adds a new panel under the same tag. Without emptying the area first, the old
    // panel would remain beneath it and a search by tag could meet the wrong one.
    if (questArea) questArea->removeAllChildrenWithCleanup(true);
    return questArea;
}

// The content size is already scaled, so the half is used without SX or SY. In unscaled units the
// area of 450 by 120 gives the centre 225, 60, which leaves 10 above and below the quest panel of
// height 100 and 15 around the one of height 90.
void centreIn(const NodePtr& panel, const NodePtr& area) {
    panel->setAnchorPoint(ANCHOR_CENTER);
    const ZUSize a = area->getContentSize();
    panel->setPosition(a.width / 2, a.height / 2);
    area->addChild(panel, 0, kQuestPanelTag);
}

// A missing label is passed over, which the all-done fill needs when its panel was built without a
// count.
void colour(const NodePtr& panel, int tag, ZUColor c) {
    if (auto l = find<ZULabel>(panel, tag)) l->setColor(c);
}

void setVisible(const NodePtr& panel, int tag, bool visible) {
    if (NodePtr n = find(panel, tag)) n->setIsVisible(visible);
}

}  // namespace

// Rebuilds the quest panel from the stored record instead of updating the old one, so nothing of
// an earlier state survives. Without the frame or its quest area it returns early, and the record
// stays as it is for a later call.
void NewTaskForDay::refresNewTaskForDayWnd() {
    NodePtr frame = find(page(kDailyQuestPage), kDailyFrameTag);
    if (!frame) return;
    const stEveryDayQuestList& q = m_new_stEveryDayQuestList;
    NodePtr questArea = prepareFrame(frame, std::to_string(q.nCurParm) + "/" + std::to_string(kRoundsADay));
    if (!questArea) return;
    NodePtr panel = TaskForDay2::initControl();
    centreIn(panel, questArea);
    colour(panel, kCaption1, color_lightYellow);
    colour(panel, kCaption2, color_lightYellow);
    if (auto name = find<ZULabel>(panel, kName)) {
        name->setString(q.szQuestName);
        name->setColor(color_green);
    }
    if (auto exp = find<ZULabel>(panel, kExp)) exp->setString(std::to_string(q.dwAwardExp));
    if (NodePtr description = find(panel, kDescription)) {
        description->removeAllChildrenWithCleanup(true);
        description->addChild(getItemTextNode(q.szQuestDescribe, 0, F(kFont)));
    }
    // These three touches are attached before the state is looked at. Where the state does not
    // offer the buttons, only12 hides them, so their handlers cannot be reached by touch.
    if (auto b = find<ZUButton>(panel, kGiveUp)) b->luaSetSelectorOnClicked(on<&NewTaskForDay::onGiveUp>());
    if (auto b = find<ZUButton>(panel, kGo)) b->luaSetSelectorOnClicked(on<&NewTaskForDay::onGo>());
    if (auto b = find<ZUButton>(panel, kOneKey)) b->luaSetSelectorOnClicked(on<&NewTaskForDay::onOneKeyFinish>());
    // Not accepted and done: button 12 alone, accepting or claiming.
    auto only12 = [&](const char* titleKey, ClickHandler onClick) {
        // The buttons are hidden, not removed, which is enough because the next fill builds a new
        // panel.
        for (int tag : {kGiveUp, kGo, kOneKey}) setVisible(panel, tag, false);
        if (auto b = find<ZUButton>(panel, kAcceptOrClaim)) {
            setZUButtonTitle(b, L(titleKey));
            b->luaSetSelectorOnClicked(std::move(onClick));
        }
    };
    // An absent status is read as 0 and takes whichever branch that value selects.
    switch (q.ucQuestStatus.value_or(0)) {
        case QUEST_STATUS_NONE: only12("str0278", on<&NewTaskForDay::onAccept>()); break;
        // While the quest is running, give up, go and one-key finish remain, and only button 12
        // goes.
        case QUEST_STATUS_DOING: setVisible(panel, kAcceptOrClaim, false); break;
        case QUEST_STATUS_AWARD: only12("str6193", on<&NewTaskForDay::onClaim>()); break;
        default: break;  // all four stay as built; button 12 has no action
    }
}

// The counterpart of refresNewTaskForDayWnd for the refresh offer. It uses the same area and panel
// tag, so whichever fill runs last replaces the other's panel.
void NewTaskForDay::refresEverydayNullTaskWnd() {
    NodePtr frame = find(page(kDailyQuestPage), kDailyFrameTag);
    if (!frame) return;
    NodePtr questArea = prepareFrame(frame, "0/" + std::to_string(kRoundsADay));
    if (!questArea) return;
    NodePtr panel = TaskForDay1::initControl(m_isCanRefresh);
    centreIn(panel, questArea);
    colour(panel, kBefore, color_lightYellow);
    colour(panel, kAfter, color_lightYellow);
    colour(panel, kNotice, color_red);
    colour(panel, kCount, color_green);
    // Free refreshes change two things: the notice text is replaced, and the button stays coloured
    // whatever the ingots or the paid count say.
    const bool freeLeft = traditionalWithFreeRefreshes(*this);
    if (freeLeft)
        if (auto notice = find<ZULabel>(panel, kNotice)) notice->setString(L("str9312"));
    if (auto refresh = find<ZUButton>(panel, kRefresh)) {
        // With 150 ingots and a count of 2 the button is coloured; with 99 ingots, or a count that
        // is 0 or absent, it is grey unless a free refresh is left. Grey changes only the look:
        // the touch is attached either way, and onRefresh then leads to the recharge, prompt or
        // refusal.
        const bool grey = (heroIngots() < kPaidRefreshIngots || m_isCanRefresh.value_or(0) == 0) && !freeLeft;
        refresh->setButtonType(grey ? ZUButton::EnumBtnTypeAsh : ZUButton::EnumBtnType9Atlas);
        refresh->luaSetSelectorOnClicked(on<&NewTaskForDay::onRefresh>());
    }
}

// ---- touches

void NewTaskForDay::onRewardIcon(int tag) {
    // The item ids are kept apart from the pictures, which NewTaskForDay1::initControl sets by
    // path. Changing a reward means changing both, or the tip will not match the icon.
    if (tag == kFirstRewardIconTag) showTip(kFirstRewardItem);
    else if (tag == kSecondRewardIconTag) showTip(kSecondRewardItem);
}

void NewTaskForDay::onAccept() { Request(_MSG_ACTQUEST, ACTQUEST_SEND_EVERYDAY_ACCEPT).send(); }
// Sent at the touch with no question asked, unlike the refresh and the one-key finish.
void NewTaskForDay::onGiveUp() { Request(_MSG_ACTQUEST, ACTQUEST_SEND_EVERYDAY_GAVE_UP).send(); }
void NewTaskForDay::onClaim() { Request(_MSG_ACTQUEST, ACTQUEST_SEND_EVERYDAY_FINISH).send(); }

void NewTaskForDay::onGo() {
    // A copy, unlike the reference in the fill, so the calls below keep reading the same quest
    // even if the module's record is replaced meanwhile.
    const stEveryDayQuestList q = m_new_stEveryDayQuestList;
    // Without a type the window stays open. A type that is present but not listed reaches the
    // default branch and still closes it.
    if (!q.nQuestType) return;
    switch (*q.nQuestType) {
        case CARNET_COMBO:
        case CARNET_FORM_TEAM:
            GameCopyConstroller_showWnd();
            break;
        case CARNET_COPY:
            GameCopyController_AutoFindLoad();
            // The sweep information is handed over before the dungeon window is shown, and the
            // record's map, type and copy then choose what that window opens on.
            CopyQuest_setNeedCopySweepInfo(q.nQuestParm);
            GameCopyController_showGameCopyWnd(q.idMap, q.ucType, q.idCopy);
            GameCopySendUnparalleledMsg();
            break;
        case CARNET_STRENGTHEN:
            Equipmentstrengthen_showEquipmentstrengthenWnd();
            break;
        case CARNET_UPGRADE:
            SkillNode1_showMainInterfaceSkill();
            if (Hero* hero = Hero::getSingleton()) hero->stopAutoMove();
            break;
        case CARNET_ARENA_CHALLENGE:
            ArenaController_openWnd();
            break;
        default:
            break;
    }
    closeWindow();
}

void NewTaskForDay::onRefresh() {
    // Free refreshes come first, so neither ingots nor the paid count matters while one is left.
    // The same test keeps the button coloured in the fill.
    if (traditionalWithFreeRefreshes(*this)) {
        luashowConfirmationWindow(formatTextKey("str9311", static_cast<int64_t>(*m_nRefreshTimes)), kConfirmKind,
                                  [](int pressed) {
                                      if (pressed == 1) sendRefresh();
                                  });
        return;
    }
    // With neither a count nor a refusal text there is nothing to offer or explain, so the touch
    // is ignored. A text without a count goes on and is treated like a count of 0.
    if (!m_isCanRefresh && !m_szRefreshMsg) return;
    if (m_isCanRefresh.value_or(0) > 0) {
        // Reached only with a count above 0, so a player with 99 ingots is led to the recharge
        // guide before any question is asked; 100 is enough.
        if (heroIngots() < kPaidRefreshIngots) {
            GuidePoint_shoprechange();
            return;
        }
        // Cleared for each new question and set by the first yes, so pressing yes again on the
        // same question sends nothing more. Without the reset, a second refresh later on would be
        // blocked.
        m_bSendRefreshMsg = false;
        const Hero* hero = Hero::getSingleton();
        const int64_t vip = hero ? hero->getVipLevel() : 0;
        luashowConfirmationWindow(formatTextKey("str9196", vip, static_cast<int64_t>(*m_isCanRefresh)), kConfirmKind,
                                  [](int pressed) {
                                      auto* m = module();
                                      if (pressed != 1 || !m || m->m_bSendRefreshMsg == true) return;
                                      m->m_bSendRefreshMsg = true;
                                      sendRefresh();
                                  });
        return;
    }
    const Hero* hero = Hero::getSingleton();
    const HeroInfo* info = hero ? hero->getHeroInfo() : nullptr;
    // No paid refresh is left here. A missing hero or missing info is treated as a low level and
    // gets the prompt; from level 8 the stored text is shown, or an empty one if none was stored.
    if (!info || info->ucVipLevel < kRefusalVipFrom)
        vipPrompt("str3142");
    else
        showMessage(m_szRefreshMsg.value_or(""));
}

void NewTaskForDay::onOneKeyFinish() {
    const Hero* hero = Hero::getSingleton();
    // The level is tested before the ingots, so a player lacking both sees only the VIP prompt. A
    // missing hero takes this way too, which makes the use of hero below valid.
    if (!hero || hero->getVipLevel() <= kOneKeyVipAbove) {
        vipPrompt("str3161");
        return;
    }
    // 9 ingots lead to the recharge offer, 10 go on to the question. Only a yes opens the recharge
    // window.
    if (hero->getEmoney() < kOneKeyIngots) {
        luashowConfirmationWindow(L("str0439"), WIN_YES_NO, [](int pressed) {
            if (pressed == 1) showVIPrechargeableWnd();
        });
        return;
    }
    luashowConfirmationWindow(L("str3163"), kConfirmKind, [](int pressed) {
        if (pressed == 1) Request(_MSG_ACTQUEST, ACTQUEST_RAPID_EVETYDAY_QUEST).send();
    });
}
