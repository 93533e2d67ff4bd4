// The assistant window 5201 and the module's sub-messages.
#include "layer/event/assistant.h"

#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/event/event.h"
#include "layer/event/world_events.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/framework/sub_messages.h"
#include "layer/friend/friend.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"

#include <climits>

// Feeds the tabbed window 5201 from server messages and turns taps in it into requests. A
// sub-message handler takes the shared LuaData stream, reads a whole record or list, and only then
// lets a refresh method write it into nodes found by tag path. Rows and their buttons carry the
// server's own ids as tags, so a click callback can send its tag straight back. The daily list is
// the one message that may open the window; the other answers for it are dropped while it is
// closed. World-event parts go on to the board's receiver without looking at this window.
LAYER_MODULE(worldActivityInfo);

namespace {

worldActivityInfo* module() { return layerModule<worldActivityInfo>(); }

// Gives the stream the current sub-message lies in, or null without a LuaData singleton. The
// handlers share this one stream, so each must read its fields in wire order.
ZUDataTransStream* body() {
    LuaData* d = LuaData::getSingleton();
    return d ? d->getDataTransStream() : nullptr;
}

// A path names one tag per level below the window: "1-1-302-2" is tab control 1, page 1, panel
// 302, list 2.
constexpr TagPath kTabs{"1"};
constexpr TagPath kInfoPanel{"1-1-301"};
constexpr TagPath kTaskList{"1-1-302-2"};
constexpr TagPath kCampaignPanel{"1-2-401"};
// Pages 2 and 3 hold the same panel 401 with list 1, so only the page tag in the middle tells the
// campaign list from the world list.
constexpr TagPath kWorldList{"1-3-401-1"};

constexpr int kPanelTag = 401, kListTag = 1, kRowTextTag = 1;
// Clear of the campaign types and event indices that tag a row's button.
constexpr int kRowNameTag = 1101, kRowMsgTag = 1102, kRowCaptionTag = 1103;
constexpr int kAwardTextTag = 16, kClaimTag = 17;
// The design width of the window, from which the task panel's place is reckoned.
constexpr double kWindowsWidth = 480;
constexpr uint32_t kFriendsTask = 13;

// Widget tags are int while ids are uint32_t. An id above INT_MAX, such as 2147483648, would not
// fit, so it yields nothing and the callers skip that record; 13 simply becomes tag 13.
std::optional<int> tagOf(uint32_t id) {
    if (id > static_cast<uint32_t>(INT_MAX)) return std::nullopt;
    return static_cast<int>(id);
}

// Gives a panel the round frame and pins it in place. A null node or one that is no ZUDragNode is
// left as it is.
void framePanel(const NodePtr& panel) {
    if (auto p = ZUTypeCast::as<ZUDragNode>(panel)) {
        p->setFrameType(ZUDragNode::EnumFrameTypeRound);
        p->setDragEnabled(false);
    }
}

}  // namespace

// ---- records

stDailyTaskInfo stDailyTaskInfo::initWithStream(ZUDataTransStream& s) {
    // Nothing is checked for length while the fields are read. The caller tests isShort()
    // afterwards and must discard the record if the body ended early.
    stDailyTaskInfo r;
    r.usIndex = s.readShort();
    readAbsentText(s, r.szName);
    readAbsentText(s, r.szState);
    // The row does not show this number, yet it has to be read here: without it byType and
    // szButton would be taken from the wrong bytes.
    r.usRemain = s.readShort();
    r.byType = s.readByte();
    readAbsentText(s, r.szButton);
    return r;
}

stDailyPlayerInfo stDailyPlayerInfo::initWithStream(ZUDataTransStream& s) {
    stDailyPlayerInfo r;
    r.usRanking = s.readShort();
    r.dwPower = s.readInt();
    r.dwReputation = s.readInt();
    r.dwSee = s.readInt();
    // The maximum comes before the player's own count on the wire, the reverse of the order in
    // which refreshPlayerInfo prints them.
    r.usMaxFriend = s.readShort();
    r.usOwnFriend = s.readShort();
    r.dwAchieve = s.readInt();
    return r;
}

stDailyAwardInfo stDailyAwardInfo::initWithStream(ZUDataTransStream& s) {
    stDailyAwardInfo r;
    r.byType = s.readByte();
    readAbsentText(s, r.szdata);
    return r;
}

stSociatyCampaignSingle stSociatyCampaignSingle::initWithStream(ZUDataTransStream& s) {
    stSociatyCampaignSingle r;
    r.usCampaignType = s.readShort();
    readAbsentText(s, r.szName);
    r.nPhoto = s.readInt();
    readAbsentText(s, r.szMsg);
    r.ucFlag = s.readByte();
    r.ucTakePartIn = s.readByte();
    readAbsentText(s, r.szBtn);
    return r;
}

stWorldActivitySingle stWorldActivitySingle::initWithStream(ZUDataTransStream& s) {
    stWorldActivitySingle r;
    r.usIndex = s.readShort();
    readAbsentText(s, r.szName);
    readAbsentText(s, r.szState);
    r.byType = s.readByte();
    readAbsentText(s, r.szButton);
    // The picture number closes this record, while in a campaign record it stands between the name
    // and the message. The two layouts cannot share a reader.
    r.nPhoto = s.readInt();
    return r;
}

// ---- the module

void worldActivityInfo::load() {
    using Handler = void (worldActivityInfo::*)();
    // Pairs each sub-action with the method that reads its body. The guild campaigns are not in
    // the table because they come on _MSG_TRIBE, through the free function showPartActivityInfo
    // below.
    const std::pair<uint32_t, Handler> subs[] = {
        {LuaData_USERINFO_OPEN_EVERYDAY, &worldActivityInfo::everyDayTaskInfo},
        {LuaData_USERINFO_SEND_USERINFO, &worldActivityInfo::everyDayPlayerInfo},
        {LuaData_USERINFO_INTERIM_AWARD, &worldActivityInfo::everyDayAwardInfo},
        {LuaData_USERINFO_OPEN_WORLD_EVENT, &worldActivityInfo::worldActivityInfoPart},
        {LuaData_USERINFO_JION_WORLD_EVENT, &worldActivityInfo::dollTypeInfo},
    };
    subscribeEach(subs);
}

// The guild hub's way in: it passes the stream on to the module, and the message is dropped when
// module() gives null.
void showPartActivityInfo(ZUDataTransStream& dt) {
    if (auto* m = module()) m->showPartActivityInfo(dt);
}

// ---- sub-messages

void worldActivityInfo::everyDayTaskInfo() {
    ZUDataTransStream* s = body();
    if (!s) return;
    // The first page's list, asked by the window that the player has closed since, does not open
    // it again; one the server sends unasked does.
    const bool mayOpen = m_dailyAsked.answerMayOpen();
    stSignPics list;
    list.usNum = s->readShort();
    list.byType = s->readByte();
    // The count must be known to be complete before it decides how many records are read. The
    // second test, after the records, rejects a list that breaks off halfway, before the window is
    // opened or any row touched.
    if (s->isShort()) return;
    if (!readAllRecords(*s, list.usNum, list.taskInfo) || s->isShort()) return;
    // A closed window is opened first and its events bound once per opening, because
    // refreshDailyInfo finds its list only in an open window. If opening is not allowed or fails,
    // the list is dropped.
    if (!m_screen.isOpen()) {
        if (!mayOpen || !m_screen.open<&worldActivityInfo::createAssistantWnd>()) return;
        m_screen.bindEvent<&worldActivityInfo::wndCtrl5201>();
    }
    refreshDailyInfo(list);
}

// A standing that comes while the window is closed is not kept for later. The record is read
// completely before any label is written, so a cut body leaves the old values on show.
void worldActivityInfo::everyDayPlayerInfo() {
    ZUDataTransStream* s = body();
    if (!s || !m_screen.isOpen()) return;
    stDailyPlayerInfo info = stDailyPlayerInfo::initWithStream(*s);
    if (s->isShort()) return;
    refreshPlayerInfo(info);
}

void worldActivityInfo::everyDayAwardInfo() {
    ZUDataTransStream* s = body();
    if (!s || !m_screen.isOpen()) return;
    stDailyAwardInfo award = stDailyAwardInfo::initWithStream(*s);
    if (s->isShort()) return;
    refreshAwardInfo(award);
}

// Without a stream the board's receiver is not called, so the busy indicator of the request is
// taken down here instead.
void worldActivityInfo::worldActivityInfoPart() {
    if (ZUDataTransStream* s = body()) yanwu2_recvWorldEvent(s);
    else CLOSE_WAIT();
}

// The indicator comes down before anything else, so that the early returns for a closed window or
// a cut body cannot leave it standing.
void worldActivityInfo::dollTypeInfo() {
    CLOSE_WAIT();
    ZUDataTransStream* s = body();
    if (!s || !m_screen.isOpen()) return;
    const uint32_t index = s->readShort();
    const uint32_t state = s->readByte();
    if (s->isShort()) return;
    changeDollType(index, state);
}

// readWholeList gives nothing for a list that breaks off: a body that announces 2 campaigns and
// holds 1 adds no row at all.
void worldActivityInfo::showPartActivityInfo(ZUDataTransStream& dt) {
    if (!m_screen.isOpen()) return;
    auto campaigns = readWholeList<stSociatyCampaignSingle>(dt);
    if (!campaigns) return;
    refreshPartyActivityInfo(*campaigns);
}

// ---- the window

std::shared_ptr<ZUWindow> worldActivityInfo::createAssistantWnd() {
    // While the window is up, a further call returns that same window, so the panels and callbacks
    // below are not added twice.
    if (auto open = m_screen.window()) return open;
    auto wnd = ZUFunction::getUiById(kAssistantWndTag);
    if (!wnd) return nullptr;
    wnd->setTag(kAssistantWndTag);
    if (!RES("img/titile20.png").empty()) wnd->setTitleWithImage("img/titile20.png");
    auto tabs = at<ZUMultiPage>(wnd, 1);
    // Every page hangs on the tab control, so without it no window is returned rather than an
    // empty one.
    if (!tabs) return nullptr;
    tabs->luaSetSelectorOnPageSelected(on<&worldActivityInfo::onAssistantMultPageSelect>());
    tabs->setTitleAtPage(0, L("str0028"));
    tabs->setTitleAtPage(1, L("str0027"));
    tabs->setTitleAtPage(2, L("str0026"));
    // Titles and the selection callback count pages from 0, whereas getPageWithTag takes the page
    // tags from 1: index 0 is tag 1.
    if (NodePtr daily = tabs->getPageWithTag(1)) {
        if (NodePtr info = ZUFunction::getUiByZipAndId(kAssistantWndTag, 301)) {
            framePanel(info);
            info->setPosition(0, 0);
            // The award text and the claim button start hidden. They wait for an INTERIM_AWARD
            // body, which refreshAwardInfo turns into text and visibility.
            if (auto text = at<ZUTextBox>(info, kAwardTextTag)) {
                text->setIsVisible(false);
                text->setScrollVertical(false);
                text->setParserDelegate(getTextParser());
            }
            if (auto claim = at<ZUButton>(info, kClaimTag)) {
                claim->luaSetSelectorOnClicked(on<&worldActivityInfo::onClickGetAward>());
                claim->setIsVisible(false);
            }
            // The tag given here is the 301 in kInfoPanel; with another tag the refresh methods
            // would not find the panel.
            daily->addChild(info, 0, 301);
        }
        if (NodePtr tasks = ZUFunction::getUiByZipAndId(kAssistantWndTag, 302)) {
            framePanel(tasks);
            // Sets the task panel against the right side, 10 design units in from a width of 460
            // (480 - 20). At a scale of 1, a panel 200 wide would stand at x = 460 - 200 - 10 =
            // 250.
            tasks->setPosition(SX(kWindowsWidth - 20) - tasks->getContentSize().width - SX(10), 0);
            daily->addChild(tasks, 0, 302);
        }
    }
    // The template is loaded anew for each page, so the campaign page and the world page each have
    // a list of their own.
    for (int page : {2, 3})
        if (NodePtr p = tabs->getPageWithTag(page))
            if (NodePtr list = ZUFunction::getUiByZipAndId(kAssistantWndTag, kPanelTag)) {
                framePanel(list);
                p->addChild(list, 0, kPanelTag);
            }
    return wnd;
}

// Any page change ends the running guide step, but a request goes out only when this window shows
// the page for the first time. Selecting 0, 1, 2, 1, 0 therefore sends three requests, not five.
void worldActivityInfo::onAssistantMultPageSelect(int, int pageIndex) {
    endGuideWnd();
    auto tabs = m_screen.find<ZUMultiPage>(kTabs);
    if (!tabs || !tabs->isPageFirstTimeSelected(pageIndex)) return;
    if (pageIndex == 0) {
        // The request is noted before it is sent, so that everyDayTaskInfo can tell its answer
        // from an unasked list. The other two pages need no such note, as their answers do not
        // open this window.
        m_dailyAsked.sent(m_screen);
        Request(_MSG_USERINFO, USERINFO_OPEN_EVERYDAY).send();
    }
    else if (pageIndex == 1) Request(_MSG_TRIBE, MSG_SOCIATY_CAMPAIGNS_SIGNPICS).send();
    else if (pageIndex == 2) Request(_MSG_USERINFO, USERINFO_OPEN_WORLD_EVENT).send();
}

// Kind 1 only adds missing rows and kind 2 only changes existing ones; another kind changes
// nothing. With rows 3 and 5 present, a kind 1 list of 3 and 8 adds row 8, and a kind 2 list of 5
// and 9 changes row 5.
void worldActivityInfo::refreshDailyInfo(const stSignPics& list) {
    auto box = m_screen.find<ZUListBox>(kTaskList);
    if (!box) return;
    const double width = box->getContentSize().width;
    for (const stDailyTaskInfo& t : list.taskInfo) {
        const auto tag = tagOf(t.usIndex);
        if (!tag) continue;
        NodePtr row = find(box, *tag);  // a first list makes the rows
        if (list.byType == 1) {
            if (row) continue;
            // The list's width is already scaled; dividing by SX(1) turns it back into design
            // units for newListRow.
            auto made = newListRow(width / SX(1), 40, *tag);
            made->setDragEnabled(false);
            auto text = newParsedNode(t.szState, 12);
            text->setPosition(SX(8), SY(12));
            made->addChild(text, 0, kRowTextTag);
            auto use = newButton();
            use->setTitle(t.szButton);
            use->setContentSize({SX(60), SY(28)});
            use->setPosition(width - SX(68), SY(6));
            // The button is made even when type 2 hides it, so that a later update of kind 2 can
            // show it again.
            use->setIsVisible(t.byType != 2);
            use->luaSetSelectorOnClicked(on<&worldActivityInfo::onClickDailyNode>());
            made->addChild(use, 1, *tag);
            box->addItem(made);
        } else if (list.byType == 2) {
            if (!row) continue;
            // The old text goes before the new one is added, otherwise the row would hold two
            // nodes with tag 1, one drawn over the other.
            if (NodePtr old = find(row, kRowTextTag)) old->removeFromParentAndCleanup(true);
            auto text = newParsedNode(t.szState, 12);
            text->setPosition(SX(8), SY(12));
            row->addChild(text, 0, kRowTextTag);
            // Looks for the button by type as well as tag, since for task 1 the text and the
            // button both carry tag 1.
            for (const NodePtr& c : row->getChildren())
                if (auto use = ZUTypeCast::as<ZUButton>(c); use && use->getTag() == *tag) {
                    use->setTitle(t.szButton);
                    use->setIsVisible(t.byType != 2);
                }
        }
    }
}

void worldActivityInfo::refreshPlayerInfo(const stDailyPlayerInfo& info) {
    NodePtr panel = m_screen.find(kInfoPanel);
    if (!panel) return;
    const auto put = [&](int tag, const std::string& text) {
        if (auto l = at<ZULabel>(panel, tag)) l->setString(text);
    };
    put(9, std::to_string(info.usRanking));
    put(10, std::to_string(info.dwPower));
    put(11, std::to_string(info.dwReputation));
    put(12, std::to_string(info.dwSee));
    // Own count first: 12 friends of at most 50 read "12/50".
    put(13, std::to_string(info.usOwnFriend) + "/" + std::to_string(info.usMaxFriend));
    put(14, std::to_string(info.dwAchieve));
}

void worldActivityInfo::refreshAwardInfo(const stDailyAwardInfo& award) {
    NodePtr panel = m_screen.find(kInfoPanel);
    if (!panel) return;
    if (auto text = at<ZUTextBox>(panel, kAwardTextTag)) {
        text->setIsVisible(true);
        text->setText(award.szdata);
    }
    if (NodePtr claim = at(panel, kClaimTag)) {
        // Kinds 0 and 1 show the claim button and kind 2 hides it. Any other kind replaces the
        // text above but leaves the button as it was.
        if (award.byType == 0 || award.byType == 1) claim->setIsVisible(true);
        else if (award.byType == 2) claim->setIsVisible(false);
    }
}

void worldActivityInfo::refreshPartyActivityInfo(const std::vector<stSociatyCampaignSingle>& campaigns) {
    NodePtr panel = m_screen.find(kCampaignPanel);
    if (!panel) return;
    if (auto box = at<ZUListBox>(panel, kListTag)) {
        const double width = box->getContentSize().width;
        for (const stSociatyCampaignSingle& c : campaigns) {
            const auto tag = tagOf(c.usCampaignType);
            // A campaign that already has a row is passed over, so a repeated list neither doubles
            // it nor changes its text.
            if (!tag || box->getChildByTag(*tag)) continue;
            auto icon = BtnMainInterface::getMainInterfaceButton("MainInterfaceImg/" + std::to_string(c.nPhoto) + ".png", "", 0);
            // A campaign without its icon ends the fill: no later campaign gets a row.
            if (!icon) return;
            auto row = newListRow(width / SX(1), 60, *tag);
            row->setDragEnabled(false);
            icon->setPosition(SX(8), SY(6));
            row->addChild(icon, 0, kAssistantIconTag);
            auto name = newLabel(c.szName, 13);
            name->setPosition(SX(70), SY(36));
            row->addChild(name, 0, kRowNameTag);
            auto msg = newParsedNode(c.szMsg, 12);
            msg->setPosition(SX(70), SY(10));
            row->addChild(msg, 0, kRowMsgTag);
            // Only when both flags are 1 does the row get a button, tagged with the campaign type
            // for onClickPartyNode. Otherwise the same caption appears as a plain label that
            // cannot be pressed.
            if (c.ucFlag == 1 && c.ucTakePartIn == 1) {
                auto take = newButton();
                take->setTitle(c.szBtn);
                take->setContentSize({SX(70), SY(30)});
                take->setPosition(width - SX(80), SY(15));
                take->luaSetSelectorOnClicked(on<&worldActivityInfo::onClickPartyNode>());
                row->addChild(take, 1, *tag);
            } else {
                auto label = newLabel(c.szBtn, 12);
                label->setPosition(width - SX(80), SY(24));
                row->addChild(label, 1, kRowCaptionTag);
            }
            box->addItem(row);
        }
    }
    activityVisibleAnimation();
}

void worldActivityInfo::refreshWorldActivityInfo(const std::vector<stWorldActivitySingle>& events) {
    auto box = m_screen.find<ZUListBox>(kWorldList);
    if (!box) return;
    const double width = box->getContentSize().width;
    for (const stWorldActivitySingle& e : events) {
        const auto tag = tagOf(e.usIndex);
        if (!tag || box->getChildByTag(*tag)) continue;
        auto row = newListRow(width / SX(1), 60, *tag);
        row->setDragEnabled(false);
        // A missing picture costs an event only its icon; unlike in the campaign list, the row is
        // still made and the fill goes on.
        if (auto icon = BtnMainInterface::getMainInterfaceButton("MainInterfaceImg/" + std::to_string(e.nPhoto) + ".png", "", 0)) {
            icon->setPosition(SX(8), SY(6));
            row->addChild(icon, 0, kAssistantIconTag);
        }
        auto name = newLabel(e.szName, 13);
        name->setPosition(SX(70), SY(36));
        row->addChild(name, 0, kRowNameTag);
        auto state = newParsedNode(e.szState, 12);
        state->setPosition(SX(70), SY(10));
        row->addChild(state, 0, kRowMsgTag);
        auto join = newButton();
        join->setTitle(e.szButton);
        join->setContentSize({SX(70), SY(30)});
        join->setPosition(width - SX(80), SY(15));
        join->luaSetSelectorOnClicked(on<&worldActivityInfo::onClickWorldNode>());
        row->addChild(join, 1, *tag);
        auto doll = ZUCheckBox::box();
        doll->setDescribe(L("str5098"));
        doll->setPosition(width - SX(160), SY(20));
        // The check box carries the same tag as the join button beside it, which is why
        // changeDollType has to select by type too.
        row->addChild(doll, 1, *tag);
        box->addItem(row);
    }
}

// State 1 ticks the event's box and any other value clears it. Without a row for the index nothing
// happens.
void worldActivityInfo::changeDollType(uint32_t index, uint32_t state) {
    auto box = m_screen.find<ZUListBox>(kWorldList);
    const auto tag = tagOf(index);
    if (!box || !tag) return;
    NodePtr row = find(box, *tag);
    if (!row) return;
    for (const NodePtr& c : row->getChildren())
        if (auto doll = ZUTypeCast::as<ZUCheckBox>(c); doll && doll->getTag() == *tag) doll->setSelect(state == 1);
}

void worldActivityInfo::onClickDailyNode(int tag) {
    Request(_MSG_USERINFO, USERINFO_USE_EVERYDAY).u8(0).u32(static_cast<uint32_t>(tag)).send();
    // The friend window opens at once, without waiting for the server's answer to the request just
    // sent.
    if (static_cast<uint32_t>(tag) == kFriendsTask) showFriendWnd();
}

// The button is not hidden on the click; that is left to an award body of kind 2.
void worldActivityInfo::onClickGetAward() { Request(_MSG_USERINFO, USERINFO_INTERIM_AWARD).send(); }

void worldActivityInfo::onClickPartyNode(int tag) {
    Request(_MSG_TRIBE, MSG_SOCIATY_TAKE_PART_CAMPAIGN).u16(static_cast<uint32_t>(tag)).send();
}

// Sends the event index followed by the value 1. The answer with the same sub-action comes back
// through dollTypeInfo, which closes the indicator.
void worldActivityInfo::onClickWorldNode(int tag) {
    Request(_MSG_USERINFO, USERINFO_JION_WORLD_EVENT).u16(static_cast<uint32_t>(tag)).u8(1).send();
}

void worldActivityInfo::wndCtrl5201(int, int event) {
    if (event == LuaControllerEventPushEnded) {
        activityVisibleAnimation();
        // The order of this list is the priority: the first guide that can start is shown and the
        // break drops the rest. All but the helper guide set their restart flag here, which the
        // closing branch reads.
        for (int64_t type : {GUIDE_TYPE_HELPER, GUIDE_TYPE_AREAN, GUIDE_TYPE_WOLRD_BOSS, GUIDE_TYPE_MORECOPY,
                             GUIDE_TYPE_PVPBATTLE, GUIDE_TYPE_3V3, GUIDE_TYPE_BUDDHIST_SCRIPTURES}) {
            if (!isGuideCanStart(type)) continue;
            if (type == GUIDE_TYPE_HELPER) {
                showGuideStep(type, -1);
            } else {
                setGuideRestartFlag(type, true);
                showGuideStep(type, 2, 2);
            }
            break;
        }
    } else if (event == LuaControllerEventRemoveBegan || event == LuaControllerEventPopBegan) {
        // Here too only the first guide that can start is handled, even if nothing is then done
        // for it. A set flag restarts the guide and a missing flag counts as not set; without one,
        // only two of the types show step -1.
        for (int64_t type : {GUIDE_TYPE_AREAN, GUIDE_TYPE_WOLRD_BOSS, GUIDE_TYPE_MORECOPY, GUIDE_TYPE_PVPBATTLE,
                             GUIDE_TYPE_3V3, GUIDE_TYPE_BUDDHIST_SCRIPTURES}) {
            if (!isGuideCanStart(type)) continue;
            if (getGuideRestartFlag(type).value_or(false)) restartGuideStep(type);
            else if (type == GUIDE_TYPE_AREAN || type == GUIDE_TYPE_MORECOPY) showGuideStep(type, -1);
            break;
        }
    }
}
