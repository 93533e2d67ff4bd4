// The ring escort's envoy window 5701: the envoy's grade, its refresh and call-out, the
// encouragement, the helping friend and the start.
#include "host/host.h"
#include "host/sys/scheduler.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/escort/ring_escort.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"

#include <algorithm>
#include <climits>

using ringescort::body;

namespace {


// Runs the envoy window on top of the ring escort's main window: button presses only send
// requests, and what the player sees changes when the replies arrive. Each reply handler reads its
// body from the shared stream, drops it if it was cut short, and hands the record to a function
// that draws it. The first choice reply builds the window and later ones refresh it in place. The
// picked friend, the waiting invitation and the help count-down live in members of RingEscort,
// which convoyWndClose resets so that the next window starts empty.
constexpr TagPath kStartButton{"5"};
constexpr TagPath kFriendButton{"7"};
constexpr TagPath kInviteButton{"8"};
constexpr TagPath kEncourageButton{"9"};
constexpr TagPath kRefreshButton{"10"};
constexpr TagPath kHobbitButton{"17"};
constexpr TagPath kHelpPanel{"2"};

// The five grade buttons hold the tags 12 to 16 in a row, so markGrade can reach grade k at 12 - 1
// + k. The next tag, 17, is already the hobbit button.
constexpr int kFirstGradeTag = 12;
constexpr int kStateTextTag = 18, kInfoTextTag = 19, kEncourageTextTag = 20;
constexpr int kHelpStatusTag = 1, kHelpTimeTag = 2;
constexpr int kFriendListTag = 1;

// Grades 5 and 6 share the fifth button, so 6 is drawn as 5. Other values pass through, and one
// outside 1 to 5 matches no button in markGrade.
uint32_t shownGrade(uint32_t grade) { return grade == 6 ? 5 : grade; }

}  // namespace

// ---- requests

void RingEscort::sendRefreshEnvoyMsg() { Request(_MSG_USERINFO, USERINFO_REFRESHCONVOY).u8(0).send(false); }
void RingEscort::sendCalloutHobbitMsg() { Request(_MSG_USERINFO, USERINFO_CALLOUT_HOBBIT).u8(0).send(false); }
void RingEscort::sendInspireMsg() { Request(_MSG_USERINFO, USERINFO_ENCOURAGE).u8(0).send(false); }
void RingEscort::sendStartRingMsg() { Request(_MSG_USERINFO, USERINFO_START_RING).send(false); }
void RingEscort::onClickChooseFrend() { Request(_MSG_USERINFO, USERINFO_FRIENDLIST).send(false); }

// Sends nothing until a friend is picked. An id of 0 counts as no pick, because onSelectItem
// stores 0 when the choice is taken back.
void RingEscort::onClickPleaseFrend() {
    if (!selectFrendId || *selectFrendId == 0) return;
    Request(_MSG_USERINFO, USERINFO_FRIEND_HELP).u8(0).u32(*selectFrendId).send(false);
}

// The same request as the invitation, told apart by its first byte: 2 here, 0 there. It carries
// the id picked now.
void RingEscort::onClickPleaseFrendCancel() {
    if (!selectFrendId || *selectFrendId == 0) return;
    Request(_MSG_USERINFO, USERINFO_FRIEND_HELP).u8(2).u32(*selectFrendId).send(false);
}

// One button both invites and takes the invitation back. The switch follows m_inviteWaiting, which
// changes with the server's answer in refreshFrendHelpNode and not with the press, so a second
// press before the answer repeats the same request.
void RingEscort::onClickInvite() {
    if (m_inviteWaiting) onClickPleaseFrendCancel();
    else onClickPleaseFrend();
}

// ---- replies

void RingEscort::recvConvoyRingData() {
    ZUDataTransStream* s = body();
    if (!s) return;
    // Asked for by the main window, closed since: no envoy window over nothing.
    const bool mayOpen = m_choiceAsked.answerMayOpen();
    // The record is read to its end before isShort is asked, so one check covers all of its
    // fields.
    stChoiceConvoy rec = stChoiceConvoy::initWithStream(*s);
    if (s->isShort() || !mayOpen) return;
    openStartRingWnd(rec);
}

void RingEscort::recvEncourageData() {
    ZUDataTransStream* s = body();
    if (!s) return;
    std::string text;
    readAbsentText(*s, text);
    if (s->isShort()) return;
    refreshEncourageData(text);
}

void RingEscort::recvFriendListData() {
    ZUDataTransStream* s = body();
    if (!s) return;
    auto list = ringescort::readShortCountedList<stFriend>(*s);
    if (!list) return;
    // The popup is drawn from m_frendList and not from this body, so the merge has to come before
    // showFrendList.
    m_frendList.merge(std::move(*list));
    showFrendList();
}

void RingEscort::recvFriendHelpData() {
    ZUDataTransStream* s = body();
    if (!s) return;
    stFriendHelp rec = stFriendHelp::initWithStream(*s);
    if (s->isShort()) return;
    refreshFrendHelpNode(rec);
}

// Handles the reply to the start request: the envoy window goes away once the server answers, not
// when the start button is pressed.
void RingEscort::recvCloseWnd() { m_choiceWnd.close(); }

// ---- the window

void RingEscort::openStartRingWnd(const stChoiceConvoy& choice) {
    if (m_choiceWnd.isOpen()) refreshChoiceConvoyInfo(choice);
    else createChoiceWnd(choice);
}

// Takes away the node that already holds the tag before adding the new one, so repeated refreshes
// don't stack texts on each other. With centred set, x and y give the node's middle; otherwise its
// anchor is left as created.
void RingEscort::replaceRichText(ZUNode& parent, int tag, const std::string& text, double x, double y, bool centred) {
    if (NodePtr old = parent.getChildByTag(tag)) old->removeFromParentAndCleanup(true);
    auto node = newParsedNode(text, 12);
    if (centred) node->setAnchorPoint({0.5, 0.5});
    node->setPosition(SX(x), SY(y));
    parent.addChild(node, 1, tag);
}

// Puts the plain image on each grade button first and then the marked one on the chosen button, so
// the mark of an earlier grade is cleared as well. Grade 6 gives g = 5: tag 16 gets img5109 and
// then img5088. Grade 0 leaves all five plain. A button keeps its present image where the resource
// name comes back empty.
void RingEscort::markGrade(uint32_t grade) {
    auto wnd = m_choiceWnd.window();
    if (!wnd) return;
    const uint32_t g = shownGrade(grade);
    for (uint32_t k = 1; k <= 5; ++k) {
        auto b = find<ZUButton>(wnd, kFirstGradeTag - 1 + static_cast<int>(k));
        if (!b) continue;
        const std::string& plain = RES("img/img" + std::to_string(5104 + k) + ".png");
        if (!plain.empty()) b->setBackgroundImage(plain);
        if (k != g) continue;
        const std::string& marked = RES("img/img" + std::to_string(5083 + k) + ".png");
        if (!marked.empty()) b->setBackgroundImage(marked);
    }
}

// The builder handed to m_choiceWnd.open. It returns null when the layout can't be had, and binds
// no buttons; createChoiceWnd does that once the window is open.
std::shared_ptr<ZUWindow> RingEscort::initChoiceWnd() {
    auto wnd = ZUFunction::getUiById(kRingEnvoyWndTag);
    if (!wnd) return nullptr;
    wnd->setTag(kRingEnvoyWndTag);
    wnd->setBackgroundColor(colorWindowRedBG());
    if (!RES("img/titile39.png").empty()) wnd->setTitleWithImage("img/titile39.png");
    for (int panel = 1; panel <= 4; ++panel)
        if (auto p = find<ZUDragNode>(wnd, panel)) p->setFrameType(ZUDragNode::EnumFrameTypeRound);
    return wnd;
}

bool RingEscort::createChoiceWnd(const stChoiceConvoy& choice) {
    if (!m_choiceWnd.open<&RingEscort::initChoiceWnd, &RingEscort::convoyWndClose>()) return false;
    auto wnd = m_choiceWnd.window();
    m_choiceWnd.bindEvent<&RingEscort::ctrlEvent5701>();
    m_choiceWnd.bind<&RingEscort::sendStartRingMsg>(kStartButton);
    m_choiceWnd.bind<&RingEscort::onClickChooseFrend>(kFriendButton);
    m_choiceWnd.bind<&RingEscort::onClickInvite>(kInviteButton);
    m_choiceWnd.bind<&RingEscort::sendInspireMsg>(kEncourageButton);
    m_choiceWnd.bind<&RingEscort::sendRefreshEnvoyMsg>(kRefreshButton);
    m_choiceWnd.bind<&RingEscort::sendCalloutHobbitMsg>(kHobbitButton);
    // Both buttons get their visibility from the unlock state here. The grade check further down
    // must stay after this, or an unlocked hobbit button would show again for grades 5 and 6.
    if (auto b = m_choiceWnd.find(kEncourageButton)) b->setIsVisible(luaIsUnlock(UNLOCK_TYPE_EXTRA19));
    if (auto b = m_choiceWnd.find(kHobbitButton)) b->setIsVisible(luaIsUnlock(UNLOCK_TYPE_EXTRA18));
    // A new window starts with no invitation under way, so the first press of the invite button
    // asks and doesn't cancel.
    m_inviteWaiting = false;
    replaceRichText(*wnd, kStateTextTag, formatTextKey("str5049", choice.szState), 240, 290, true);
    replaceRichText(*wnd, kInfoTextTag, choice.szInfo, 20, 60, false);
    if (choice.byType == 5 || choice.byType == 6)
        if (auto b = m_choiceWnd.find(kHobbitButton)) b->setIsVisible(false);
    markGrade(choice.byType);
    return true;
}

// Redraws only what the choice record carries. The friend picked, the help panel and the
// encouragement text stay as they are.
void RingEscort::refreshChoiceConvoyInfo(const stChoiceConvoy& choice) {
    auto wnd = m_choiceWnd.window();
    if (!wnd) return;
    replaceRichText(*wnd, kStateTextTag, formatTextKey("str5049", choice.szState), 240, 290, true);
    replaceRichText(*wnd, kInfoTextTag, choice.szInfo, 20, 60, false);
    if (choice.byType == 5 || choice.byType == 6)
        if (auto b = m_choiceWnd.find(kHobbitButton)) b->setIsVisible(false);
    markGrade(choice.byType);
}

void RingEscort::refreshEncourageData(const std::string& encourage) {
    auto wnd = m_choiceWnd.window();
    if (!wnd) return;
    replaceRichText(*wnd, kEncourageTextTag, L("str5040") + encourage, 20, 30, false);
}

// Works as a toggle: with the popup on show it takes it down, otherwise it builds one. The friend
// button only sends a request, so the toggle happens when the list arrives.
void RingEscort::showFrendList() {
    auto wnd = m_choiceWnd.window();
    if (!wnd) return;
    // m_frendNode doesn't own the popup, and a popup can outlive its place in the window. The
    // parent check makes sure that one taken off the window doesn't count as shown.
    if (auto shown = m_frendNode.lock(); shown && shown->getParent() == wnd.get()) {
        shown->removeFromParentAndCleanup(true);
        m_frendNode.reset();
        return;
    }
    auto popup = NewWindow();
    popup->setContentSize({SX(200), SY(220)});
    popup->setCloseBtnVisible(false);
    popup->setOutSpaceClickClose(true);
    popup->setAnchorPoint({0.5, 0.5});
    popup->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    auto header = newLabel(L("str5050"), 14);
    header->setAnchorPoint({0.5, 0.5});
    header->setPosition(SX(100), SY(205));
    popup->addChild(header, 0, 2);
    auto list = ZUListBox::boxWithWidthHeight(SX(190), SY(185));
    list->setPosition(SX(5), SY(5));
    for (const stFriend& f : m_frendList.records()) {
        // The user id doubles as the node tag, which is an int. An id above INT_MAX can't be
        // carried and gets no row.
        if (f.idUser > static_cast<uint32_t>(INT_MAX)) continue;
        const int tag = static_cast<int>(f.idUser);
        auto row = newListRow(190, 30, tag);
        // The touch area bears the friend's id as its tag, and onSelectItem gets that tag back as
        // the pick.
        row->addChild(newTouchArea(190, 30, tag, on<&RingEscort::onSelectItem>()), 0, tag);
        auto label = newLabel(formatTextKey("str5046", f.szName, f.byRemainTimes), 12);
        label->setPosition(SX(10), SY(8));
        row->addChild(label, 1, 2);
        list->addItem(row);
    }
    popup->addChild(list, 0, kFriendListTag);
    wnd->addChild(popup, 100, kRingFriendPopupTag);
    m_frendNode = popup;
}

// Tag 0 clears the pick and restores the button's first title; another tag puts the friend's name
// on it if the list still has him. Either way the popup is taken down.
void RingEscort::onSelectItem(int tag) {
    auto button = m_choiceWnd.find<ZUButton>(kFriendButton);
    if (!button) return;
    // A negative tag is stored as 0, which the two invitation requests treat as no pick.
    selectFrendId = static_cast<uint32_t>(std::max(tag, 0));
    if (tag == 0) {
        button->setTitle(L("str5050"));
    } else {
        if (const std::optional<size_t> at = m_frendList.positionOf(static_cast<uint32_t>(tag)))
            button->setTitle(m_frendList[*at].szName);
    }
    if (auto shown = m_frendNode.lock()) shown->removeFromParentAndCleanup(true);
    m_frendNode.reset();
}

// Draws the help state from byType: 0 is an invitation waiting for its answer, 1 an accepted one
// with time running, and other values bring back the free choice. The two labels are made on the
// first call and reused later.
void RingEscort::refreshFrendHelpNode(const stFriendHelp& help) {
    auto panel = m_choiceWnd.find(kHelpPanel);
    if (!panel) return;
    auto status = find<ZULabel>(panel, kHelpStatusTag);
    if (!status) {
        status = newLabel("", 12);
        status->setPosition(SX(10), SY(40));
        panel->addChild(status, 1, kHelpStatusTag);
    }
    // The time label is remembered apart from its tag because countFrendTime writes to it on each
    // tick.
    auto time = m_frendHelpTimeLabel.lock();
    if (!time) {
        time = newLabel("", 12);
        time->setPosition(SX(10), SY(15));
        panel->addChild(time, 1, kHelpTimeTag);
        m_frendHelpTimeLabel = time;
    }
    auto friendButton = m_choiceWnd.find<ZUButton>(kFriendButton);
    auto invite = m_choiceWnd.find<ZUButton>(kInviteButton);
    const auto show = [](const std::shared_ptr<ZUButton>& b, bool on) {
        if (b) b->setIsVisible(on);
    };
    if (help.byType == 0) {
        status->setIsVisible(true);
        status->setString(formatTextKey("str5053", help.szName));
        time->setIsVisible(false);
        show(friendButton, false);
        show(invite, true);
        if (invite) invite->setTitle(L("str0117"));
        // From here the invite button takes the invitation back until another help state arrives.
        m_inviteWaiting = true;
    } else if (help.byType == 1) {
        status->setIsVisible(true);
        status->setString(formatTextKey("str5051", help.szName));
        m_frendHelpTime = help.usRemainTime;
        time->setIsVisible(true);
        time->setString(formatTextKey("str5052", m_frendHelpTime));
        show(friendButton, false);
        show(invite, false);
        m_inviteWaiting = false;
        // One count-down: a new accepted state starts it again from the new time.
        m_choiceWnd.every<&RingEscort::countFrendTime>(m_helpTimer, 1.0);
    } else {
        status->setIsVisible(false);
        time->setIsVisible(false);
        show(friendButton, true);
        show(invite, true);
        if (invite) invite->setTitle(L("str0287"));
        m_inviteWaiting = false;
    }
}

// Lowers the time before showing it, and stops one tick after zero was shown. From 2 the ticks
// show 1, then 0, and the third cancels the timer.
void RingEscort::countFrendTime() {
    if (m_frendHelpTime <= 0) {
        m_helpTimer.cancel();
        return;
    }
    auto label = m_frendHelpTimeLabel.lock();
    if (!label) return;
    --m_frendHelpTime;
    label->setString(formatTextKey("str5052", m_frendHelpTime));
}

// Once shown, the window clears the restart flag that the main window sets and moves the guide to
// step 5. On leaving, the flag decides between starting the guide over and passing step -1.
void RingEscort::ctrlEvent5701(int, int event) {
    if (event == LuaControllerEventPushEnded) {
        setRestartGuideFlag(GUIDE_TYPE_BUDDHIST_SCRIPTURES, false);
        showGuideStep(GUIDE_TYPE_BUDDHIST_SCRIPTURES, 5, 5);
    } else if (event == LuaControllerEventPopBegan || event == LuaControllerEventRemoveBegan) {
        if (getRestartGuideFlag(GUIDE_TYPE_BUDDHIST_SCRIPTURES).value_or(false))
            restartBeginnerGuide(GUIDE_TYPE_BUDDHIST_SCRIPTURES);
        else showGuideStep(GUIDE_TYPE_BUDDHIST_SCRIPTURES, -1);
    }
}

// The close handler given to open. It drops the friend list and the pick along with the window, so
// an invitation can't be sent for a friend chosen in an earlier window.
void RingEscort::convoyWndClose() {
    m_frendList.clear();
    m_frendNode.reset();
    selectFrendId.reset();
    m_frendHelpTimeLabel.reset();
    m_frendHelpTime = 0;
    m_inviteWaiting = false;
    m_choiceWnd.forget();
}
