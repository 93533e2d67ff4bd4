// The ring escort: records, sub-messages, requests and the road window 5702.
#include "layer/escort/ring_escort.h"
#include "layer/escort/escort.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/sys/scheduler.h"
#include "host/kit/action_node.h"
#include "host/kit/layout.h"
#include "host/kit/menu_list.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/framework/sub_messages.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"

#include <algorithm>
#include <climits>

// Runs the ring escort: load ties each sub-message to a handler, and each handler reads the shared
// stream and acts only if the body was whole. The main window 5702 is opened by the state reply,
// while the convoy list is merged into m_interceptInfos and drawn as buttons moving along a road.
// Nodes and records are matched by the owner's id, which serves as the node tag, so records decide
// what exists and nodes only show it. A one-second timer counts down the times kept in
// m_openConvoy. Pressing a convoy leads through an optional menu and a tip to the battle request,
// and ringWndClose clears the state and tells the server.
LAYER_MODULE(RingEscort);

using ringescort::body;

namespace {

constexpr TagPath kEnvoyButton{"3"};
constexpr TagPath kGandalfButton{"4"};
constexpr TagPath kLevelFilterButton{"5"};
constexpr TagPath kTrashFilterButton{"6"};
constexpr TagPath kCloseButton{"7"};
constexpr TagPath kTakeLabel{"8"};
constexpr TagPath kConvoyLabel{"9"};
constexpr TagPath kHelpLabel{"10"};
constexpr TagPath kCoolDownLabel{"11"};
constexpr TagPath kOwnEscortLabel{"12"};
constexpr TagPath kCoolDownSpeedUp{"11-111"};
constexpr TagPath kOwnSpeedUp{"12-121"};

// The convoys ride in a holder of their own, so that an owner's id never meets a control's tag.
constexpr int kRoadTag = 14;
// Far above the road's order of 0, so that the time labels and the badge stay in front of the
// convoys passing beneath them.
constexpr int kLabelsZ = 100000;
constexpr int kBadgeTextTag = 1, kBadgeTimeTag = 2;
constexpr double kConvoyWidth = 40, kConvoyHeight = 30;

// Node tags are ints while ids are unsigned. 2147483647 still fits; 2147483648 gives nothing, and
// the callers then treat the convoy as one without a node.
std::optional<int> nodeTagOf(uint32_t id) {
    if (id > static_cast<uint32_t>(INT_MAX)) return std::nullopt;
    return static_cast<int>(id);
}

std::string timeLine(const char* key, int64_t seconds) { return L(key) + " " + makeTime(seconds); }

}  // namespace

// ---- records

namespace ringescort {

// Gives the stream of the message being handled, or null when there is no LuaData or no stream.
// Handlers have to test it before reading.
ZUDataTransStream* body() {
    LuaData* d = LuaData::getSingleton();
    return d ? d->getDataTransStream() : nullptr;
}

// Reads a 16-bit count and then that many records. A body that ends early yields nothing at all,
// so the callers never merge half a list.
template <class Record>
std::optional<std::vector<Record>> readShortCountedList(ZUDataTransStream& s) {
    const uint32_t n = s.readShort();
    if (s.isShort()) return std::nullopt;
    std::vector<Record> out;
    if (!readAllRecords(s, n, out) || s.isShort()) return std::nullopt;
    return out;
}
// The template's body is in this file, but recvFriendListData uses it from another one. These two
// lines create the versions that the linker needs; a new record type needs its own line.
template std::optional<std::vector<stRingConvoy>> readShortCountedList(ZUDataTransStream&);
template std::optional<std::vector<stFriend>> readShortCountedList(ZUDataTransStream&);

// The reads follow the order of the fields in the message, and each one moves the stream on, so
// swapping two of them would shift everything after. The record isn't checked here: the caller
// asks isShort once it is complete. The same holds for the other records below.
stOpenConvoy stOpenConvoy::initWithStream(ZUDataTransStream& s) {
    stOpenConvoy r;
    r.byRemainConvoy = s.readByte();
    r.byRemainHelp = s.readByte();
    r.byRemainTake = s.readByte();
    r.dwCallTime = s.readInt();
    readAbsentText(s, r.szCall);
    r.dwTakeTime = s.readInt();
    r.dwRemainTime = s.readInt();
    readAbsentText(s, r.szInfo);
    return r;
}

// dwEscortTime is the length of the whole trip and dwRemaintime the part still ahead; placeConvoy
// works out the place on the road from the two.
stRingConvoy stRingConvoy::initWithStream(ZUDataTransStream& s) {
    stRingConvoy r;
    r.idUser = s.readInt();
    readAbsentText(s, r.szUserName);
    r.usLev = s.readShort();
    r.ucType = s.readByte();
    readAbsentText(s, r.szConvoy);
    r.dwEscortTime = s.readInt();
    r.dwRemaintime = s.readInt();
    r.nMoney = s.readInt();
    r.usReputation = s.readShort();
    r.byTakeTimes = s.readByte();
    r.byTotalTimes = s.readByte();
    return r;
}

stChoiceConvoy stChoiceConvoy::initWithStream(ZUDataTransStream& s) {
    stChoiceConvoy r;
    readAbsentText(s, r.szState);
    r.byType = s.readByte();
    readAbsentText(s, r.szInfo);
    return r;
}

// The friend popup shows only the name and the remaining times. The level and the rank must be
// read all the same, or the next record in the list would start in the wrong place.
stFriend stFriend::initWithStream(ZUDataTransStream& s) {
    stFriend r;
    r.idUser = s.readInt();
    readAbsentText(s, r.szName);
    r.usLev = s.readShort();
    r.byRemainTimes = s.readByte();
    r.dwRank = s.readInt();
    return r;
}

// byType selects the state that refreshFrendHelpNode draws; usRemainTime is used there only for
// type 1.
stFriendHelp stFriendHelp::initWithStream(ZUDataTransStream& s) {
    stFriendHelp r;
    r.byType = s.readByte();
    readAbsentText(s, r.szName);
    r.usRemainTime = s.readShort();
    return r;
}

}  // namespace ringescort

// ---- the module

void RingEscort::load() {
    using Handler = void (RingEscort::*)();
    // Handlers take no arguments because each fetches its body from the shared stream. A new
    // sub-message needs a row here, or its handler is never reached.
    const std::pair<uint32_t, Handler> subs[] = {
        {LuaData_USERINFO_OPEN_CONVOYRING, &RingEscort::recvOpenData},
        {LuaData_USERINFO_TAKERING_INFO, &RingEscort::recvInterceptData},
        {LuaData_USERINFO_MEMBER_DEL, &RingEscort::delInterceptInfo},
        {LuaData_USERINFO_MEMBER_CHANGE, &RingEscort::updateInterceptInfo},
        {LuaData_USERINFO_CONVOYRING_INFO, &RingEscort::recvConvoyRingData},
        {LuaData_USERINFO_ENCOURAGE, &RingEscort::recvEncourageData},
        {LuaData_USERINFO_FRIENDLIST, &RingEscort::recvFriendListData},
        {LuaData_USERINFO_FRIEND_HELP, &RingEscort::recvFriendHelpData},
        {LuaData_USERINFO_START_RING, &RingEscort::recvCloseWnd},
    };
    subscribeEach(subs);
}

// ---- replies

void RingEscort::recvOpenData() {
    ZUDataTransStream* s = body();
    if (!s) return;
    // Read into a local record first, so a short body leaves the state now on show untouched.
    stOpenConvoy rec = stOpenConvoy::initWithStream(*s);
    if (s->isShort()) return;
    m_openConvoy = std::move(rec);
    openMainRingWnd(1);
}

void RingEscort::recvInterceptData() {
    ZUDataTransStream* s = body();
    if (!s) return;
    const uint32_t own = s->readInt();
    if (s->isShort()) return;
    auto list = ringescort::readShortCountedList<stRingConvoy>(*s);
    if (!list) return;
    // Stored only after the whole list was read, so a cut body changes neither the id nor the
    // list. It must also be set before the refresh, since placeConvoy picks the image of the
    // player's own convoy by it.
    selfId = own;
    m_interceptInfos.merge(std::move(*list));
    openMainRingWnd(2);
}

// The record goes first and the node after it, so the list stays right even when the window is
// closed and there is no road. An id that isn't in the list is ignored.
void RingEscort::delInterceptInfo() {
    ZUDataTransStream* s = body();
    if (!s) return;
    const uint32_t id = s->readInt();
    if (s->isShort()) return;
    const std::optional<size_t> at = m_interceptInfos.positionOf(id);
    if (!at) return;
    m_interceptInfos.erase(*at);
    ZUNode* road = convoyRoad();
    if (!road) return;
    if (auto tag = nodeTagOf(id))
        if (NodePtr n = road->getChildByTag(*tag)) n->removeFromParentAndCleanup(true);
    if (selfId && *selfId == id) {
        // With the own convoy off the road the envoy button may return, but only if the last state
        // reply still left a convoy to send.
        if (m_openConvoy.byRemainConvoy != 0)
            if (auto b = openConvoyWnd.find(kEnvoyButton)) b->setIsVisible(true);
        if (m_openConvoy.dwRemainTime != 0)
            if (auto l = openConvoyWnd.find(kOwnEscortLabel)) l->setIsVisible(false);
    }
}

// Changes only the count of times taken. No node shows it, so nothing is redrawn; the next tip for
// this convoy picks up the new number.
void RingEscort::updateInterceptInfo() {
    ZUDataTransStream* s = body();
    if (!s) return;
    const uint32_t id = s->readInt();
    if (s->isShort()) return;
    stRingConvoy* convoy = interceptOf(id);
    if (!convoy) return;
    const uint32_t times = s->readByte();
    if (s->isShort()) return;
    // Written after the short check, so a body that ends behind the id leaves the old count in
    // place.
    convoy->byTakeTimes = times;
}

// ---- requests

void RingEscort::sendOpenRingMsg() { Request(_MSG_USERINFO, USERINFO_OPEN_CONVOYRING).send(); }
// A plain function for callers that don't use the class. It needs no object, since the method it
// calls is static.
void RingEscort_sendOpenRingMsg() { RingEscort::sendOpenRingMsg(); }
void RingEscort::sendCloseWindowMsg() { Request(_MSG_USERINFO, USERINFO_CLOSE_CONVOY).send(false); }
// Notes the main window as the asker before the request leaves. recvConvoyRingData consults that
// note, so an answer that comes after the main window was closed opens nothing.
void RingEscort::openStartRingWndMsg() {
    m_choiceAsked.sent(openConvoyWnd);
    Request(_MSG_USERINFO, USERINFO_CONVOYRING_INFO).send(false);
}
void RingEscort::sendCalloutGandalf() { Request(_MSG_USERINFO, USERINFO_CALLOUT_GANDALF).u8(0).send(false); }
// kind tells which wait to shorten: 1 for the player's own escort, 0 for the cool-down.
void RingEscort::sendSpeenUp(uint32_t kind) {
    Request(_MSG_USERINFO, USERINFO_SPEEDUP_CONVOY).u8(0).u32(kind).send(false);
}
// Sends the id that showLanJieTip stored, not one taken from the press, because the tip's answer
// carries only a button index.
void RingEscort::sendLanJieMsg() {
    if (!m_lanJieId) return;
    Request(_MSG_USERINFO, USERINFO_RING_BATTLE).u32(*m_lanJieId).send(false);
}

// ---- window 5702

void RingEscort::openMainRingWnd(int flag) {
    // Flag 1 stands for a new state and 2 for a new convoy list. An open window redraws only the
    // part that changed.
    if (openConvoyWnd.isOpen()) {
        if (flag == 1) refreshConvoyInfo();
        else if (flag == 2) refreshInterceptInfo();
        return;
    }
    // A convoy list with the window closed is kept for the window the state body opens.
    if (flag != 1) return;
    createMainWnd();
}

std::shared_ptr<ZUWindow> RingEscort::initMainWnd() {
    auto wnd = ZUFunction::getUiById(kRingMainWndTag);
    if (!wnd) return nullptr;
    wnd->setTag(kRingMainWndTag);
    // A fresh road shows all of its convoys, so both filter flags go back to the values that mean
    // nothing is hidden.
    m_showTrashFlag = true;
    m_fitLevelFlag = false;
    m_interceptInfos.forgetWalk();  // a new road has no convoy nodes
    auto road = ZUNode::node();
    road->setContentSize(wnd->getContentSize());
    wnd->addChild(road, 0, kRoadTag);
    return wnd;
}

// The handlers are bound only after open has succeeded; on failure nothing is touched and false is
// returned. After that the window is filled from m_openConvoy, which recvOpenData has set by then.
bool RingEscort::createMainWnd() {
    if (!openConvoyWnd.open<&RingEscort::initMainWnd, &RingEscort::ringWndClose>(Screen::How::Frameless)) return false;
    auto wnd = openConvoyWnd.window();
    openConvoyWnd.bindEvent<&RingEscort::ctrlEvent5702>();
    openConvoyWnd.bind<&RingEscort::openStartRingWndMsg>(kEnvoyButton);
    openConvoyWnd.bind<&RingEscort::sendCalloutGandalf>(kGandalfButton);
    openConvoyWnd.bind<&RingEscort::fitLevel>(kLevelFilterButton);
    openConvoyWnd.bind<&RingEscort::showOrHideTrash>(kTrashFilterButton);
    openConvoyWnd.bind<&RingEscort::closeWnd>(kCloseButton);
    openConvoyWnd.bind<&RingEscort::onClickSpeenUp>(kCoolDownSpeedUp);
    openConvoyWnd.bind<&RingEscort::onClickSpeenUp>(kOwnSpeedUp);
    const bool speedUps = luaIsUnlock(UNLOCK_TYPE_EXTRA17);
    for (const TagPath& p : {kCoolDownSpeedUp, kOwnSpeedUp})
        if (auto b = openConvoyWnd.find(p)) b->setIsVisible(speedUps);
    // Lifts both time labels above the road, which initMainWnd added to the same window.
    for (const TagPath& p : {kCoolDownLabel, kOwnEscortLabel})
        if (auto l = openConvoyWnd.find(p)) wnd->reorderChild(l, kLabelsZ);
    const stOpenConvoy& o = m_openConvoy;
    // The button needs both conditions: with no escort running and 2 convoys left it shows, with
    // 90 seconds still to run it stays hidden whatever is left.
    if (auto b = openConvoyWnd.find(kEnvoyButton)) b->setIsVisible(o.dwRemainTime == 0 && o.byRemainConvoy != 0);
    if (auto b = openConvoyWnd.find(kGandalfButton))
        b->setIsVisible(luaIsUnlock(UNLOCK_TYPE_EXTRA20) && o.dwCallTime == 0);
    setCountLabels();
    if (o.dwCallTime != 0) showGanDaoFu();
    openConvoyWnd.every<&RingEscort::onTimer>(m_countDowns, 1.0);
    return true;
}

// Fills the three counters and the two time labels. A time of 0 hides its label and leaves the
// text alone, so no zero time appears on opening or refreshing.
void RingEscort::setCountLabels() {
    const stOpenConvoy& o = m_openConvoy;
    if (auto l = openConvoyWnd.find<ZULabel>(kTakeLabel)) l->setString(formatTextKey("str5062", o.byRemainTake));
    if (auto l = openConvoyWnd.find<ZULabel>(kConvoyLabel)) l->setString(formatTextKey("str5063", o.byRemainConvoy));
    if (auto l = openConvoyWnd.find<ZULabel>(kHelpLabel)) l->setString(formatTextKey("str5064", o.byRemainHelp));
    if (auto l = openConvoyWnd.find<ZULabel>(kCoolDownLabel)) {
        l->setIsVisible(o.dwTakeTime != 0);
        if (o.dwTakeTime != 0) l->setString(timeLine("str5065", o.dwTakeTime));
    }
    if (auto l = openConvoyWnd.find<ZULabel>(kOwnEscortLabel)) {
        l->setIsVisible(o.dwRemainTime != 0);
        if (o.dwRemainTime != 0) l->setString(timeLine("str5066", o.dwRemainTime));
    }
}

// Repeats the visibility rules of createMainWnd for a window already open. The Gandalf button is
// only hidden here; createMainWnd is where it gets shown.
void RingEscort::refreshConvoyInfo() {
    const stOpenConvoy& o = m_openConvoy;
    if (auto b = openConvoyWnd.find(kEnvoyButton)) b->setIsVisible(o.dwRemainTime == 0 && o.byRemainConvoy != 0);
    if (auto b = openConvoyWnd.find(kGandalfButton); b && (!luaIsUnlock(UNLOCK_TYPE_EXTRA20) || o.dwCallTime != 0))
        b->setIsVisible(false);
    if (o.dwCallTime != 0) showGanDaoFu();
    setCountLabels();
}

// Updates the badge if the window has one and builds it otherwise. The call text is parsed anew
// and replaces the old node, while the time label is kept and only gets new text. Without the
// badge image nothing is added.
void RingEscort::showGanDaoFu() {
    auto wnd = openConvoyWnd.window();
    if (!wnd) return;
    const std::string time = L("str5061") + ": " + makeTime(m_openConvoy.dwCallTime);
    if (NodePtr badge = find(wnd, kRingBadgeTag)) {
        if (NodePtr old = find(badge, kBadgeTextTag)) old->removeFromParentAndCleanup(true);
        auto text = newParsedNode(m_openConvoy.szCall, 12);
        text->setPosition(SX(10), SY(40));
        badge->addChild(text, 0, kBadgeTextTag);
        setLabel(badge, kBadgeTimeTag, time);
        return;
    }
    auto badge = NewImageNode("img/img5094.png");
    if (!badge) return;
    badge->setPosition(SX(10), SY(200));
    auto text = newParsedNode(m_openConvoy.szCall, 12);
    text->setPosition(SX(10), SY(40));
    badge->addChild(text, 0, kBadgeTextTag);
    auto label = newLabel(time, 12);
    label->setPosition(SX(10), SY(10));
    badge->addChild(label, 0, kBadgeTimeTag);
    wnd->addChild(badge, kLabelsZ, kRingBadgeTag);
}

// Runs once a second and counts down m_openConvoy itself, so a refresh between two state replies
// draws the current times and not those first received.
void RingEscort::onTimer() {
    auto wnd = openConvoyWnd.window();
    if (!wnd) return;
    stOpenConvoy& o = m_openConvoy;
    // The seconds come in by reference, so the lowered value stays in the state. From 1 the label
    // shows the line for 0, and the next tick hides it. If the label isn't found, its time stands
    // still.
    const auto countDown = [&](const TagPath& path, int64_t& seconds, const char* key) {
        auto l = openConvoyWnd.find<ZULabel>(path);
        if (!l) return;
        if (seconds <= 0) {
            l->setIsVisible(false);
            return;
        }
        l->setIsVisible(true);
        --seconds;
        l->setString(timeLine(key, seconds));
    };
    countDown(kCoolDownLabel, o.dwTakeTime, "str5065");
    countDown(kOwnEscortLabel, o.dwRemainTime, "str5066");
    if (NodePtr badge = find(wnd, kRingBadgeTag)) {
        if (o.dwCallTime <= 0) {
            badge->setIsVisible(false);
        } else {
            badge->setIsVisible(true);
            --o.dwCallTime;
            setLabel(badge, kBadgeTimeTag, L("str5061") + ": " + makeTime(o.dwCallTime));
        }
    }
}

// Null while the window is closed. The callers leave at that point, so list changes don't depend
// on a window.
ZUNode* RingEscort::convoyRoad() const {
    auto wnd = openConvoyWnd.window();
    return wnd ? wnd->childByTag(kRoadTag) : nullptr;
}

// Adds nothing if the id can't be a tag or the image name is empty, which refreshInterceptInfo
// notices by looking for the node afterwards. position counts from 1; a 0 would wrap around in the
// lane calculation.
void RingEscort::placeConvoy(const stRingConvoy& rec, size_t position, ZUNode& road) {
    const auto tag = nodeTagOf(rec.idUser);
    if (!tag) return;
    const uint32_t grade = rec.ucType == 6 ? 5 : rec.ucType;
    // Type 3 gives image 5091, and 5097 for the player's own convoy. Type 6 counts as 5, so it
    // uses 5093 or 5099 and doesn't run into the range of the own images.
    const uint32_t look = 5088 + grade + (selfId && *selfId == rec.idUser ? 6 : 0);
    const std::string& image = RES("img/img" + std::to_string(look) + ".png");
    if (image.empty()) return;
    auto button = newButton();
    button->setBackgroundImage(image);
    button->setContentSize({kConvoyWidth, kConvoyHeight});
    button->setTag(*tag);
    button->luaSetSelectorOnClicked(on<&RingEscort::onClickPlayer>());
    auto convoy = ActionNode::newActionNode();
    convoy->setContentSize(button->getContentSize());
    // The button sits inside the node that moves, and both carry the owner's id. The press reports
    // the button's tag, and onClickPlayer finds the moving node on the road with that same number.
    convoy->addChild(button, 0, *tag);
    const double width = button->getContentSize().width;
    const double end = kRingRoadLength - width;
    // Spreads the convoys over three lanes by their place in the list: positions 1, 2 and 3 take
    // lanes 1, 2 and 3, and position 4 is back on lane 1.
    const double y = static_cast<double>((position - 1) % 3 + 1) * kRingLaneStep;
    // A convoy without a total time stands at the road's end: there is no share of it to show.
    if (rec.dwEscortTime <= 0) {
        convoy->setPosition(end, y);
        road.addChild(convoy, 0, *tag);
        return;
    }
    // The share of the trip still ahead, divided as doubles since whole numbers would lose the
    // fraction. With 150 of 600 left it is 0.25, so the convoy starts at three quarters of the
    // road and needs 150 to reach the end.
    const double share = static_cast<double>(rec.dwRemaintime) / static_cast<double>(rec.dwEscortTime);
    convoy->setPosition((1 - share) * kRingRoadLength, y);
    road.addChild(convoy, 0, *tag);
    convoy->moveTo({end, y}, static_cast<double>(rec.dwRemaintime), false);
}

void RingEscort::refreshInterceptInfo() {
    ZUNode* road = convoyRoad();
    if (!road) return;
    // Places the convoy at i unless it has its node; false when it is still without one.
    m_interceptInfos.walk([&](size_t i) {
        const stRingConvoy& rec = m_interceptInfos[i];
        const auto tag = nodeTagOf(rec.idUser);
        if (!tag) return true;  // no node can carry its id
        // A convoy that already has its node is left alone, so a new list doesn't throw it back or
        // restart its movement.
        if (road->getChildByTag(*tag)) return true;
        placeConvoy(rec, i + 1, *road);
        return road->getChildByTag(*tag) != nullptr;
    });
}

// Points into the list itself, so the result may be used only until the list is merged, erased
// from or cleared. An unknown id gives null.
stRingConvoy* RingEscort::interceptOf(uint32_t id) {
    const std::optional<size_t> at = m_interceptInfos.positionOf(id);
    return at ? &m_interceptInfos[*at] : nullptr;
}

// Touches only convoys of type 1. While m_showTrashFlag is true a press hides them and turns the
// flag, and the next press shows them again. The records stay, so a hidden convoy can still be
// updated or deleted.
void RingEscort::showOrHideTrash() {
    ZUNode* road = convoyRoad();
    if (!road) return;
    for (const stRingConvoy& c : m_interceptInfos.records()) {
        if (c.ucType != 1) continue;
        const auto tag = nodeTagOf(c.idUser);
        if (NodePtr n = tag ? road->getChildByTag(*tag) : nullptr) n->setIsVisible(!m_showTrashFlag);
    }
    m_showTrashFlag = !m_showTrashFlag;
}

// Toggles the convoys outside the player's level range. At level 50 those from 40 to 53 are left
// alone: 50 - 53 is -3 and 50 - 40 is 10, both still inside. The first press hides the others, the
// second shows them.
void RingEscort::fitLevel() {
    ZUNode* road = convoyRoad();
    if (!road) return;
    const Hero* hero = Hero::getSingleton();
    const int64_t level = hero ? hero->getLeval() : 0;
    for (const stRingConvoy& c : m_interceptInfos.records()) {
        // Worked out in signed 64 bits, because the difference drops below zero for convoys of a
        // higher level.
        const int64_t d = level - static_cast<int64_t>(c.usLev);
        if (d >= -3 && d <= 10) continue;
        const auto tag = nodeTagOf(c.idUser);
        if (NodePtr n = tag ? road->getChildByTag(*tag) : nullptr) n->setIsVisible(m_fitLevelFlag);
    }
    m_fitLevelFlag = !m_fitLevelFlag;
}

void RingEscort::closeWnd() { openConvoyWnd.close(); }

// Both speed-up buttons share this handler, and the tag tells them apart.
void RingEscort::onClickSpeenUp(int tag) { sendSpeenUp(tag == kRingSpeedUpOwnTag ? 1 : 0); }

// Convoys can overlap, so a press gathers every visible one within kRingReach of the pressed node
// on both axes. The player's own convoy is left out, which can leave the list empty. A single hit
// goes straight to its tip, several go through a menu.
void RingEscort::onClickPlayer(int tag) {
    ZUNode* road = convoyRoad();
    if (!road) return;
    NodePtr pressed = road->getChildByTag(tag);
    if (!pressed) return;
    const ZUPoint at = pressed->getPosition();
    m_countList.clear();
    for (const stRingConvoy& c : m_interceptInfos.records()) {
        if (selfId && *selfId == c.idUser) continue;
        const auto ctag = nodeTagOf(c.idUser);
        NodePtr n = ctag ? road->getChildByTag(*ctag) : nullptr;
        if (!n || !n->getIsVisible()) continue;
        const ZUPoint p = n->getPosition();
        if (std::abs(p.x - at.x) > kRingReach || std::abs(p.y - at.y) > kRingReach) continue;
        // Kept as a member because the menu answers later and only with an index into this list.
        m_countList.push_back({c.idUser, c.szUserName, c.usLev});
    }
    if (m_countList.empty()) return;
    if (m_countList.size() == 1) {
        showLanJieTip(m_countList.front().idUser);
        return;
    }
    std::string items;
    // Each entry ends with an underscore: a name Rook at level 45 becomes "Rook 45", the text of
    // str5016 and then "_". The order must match m_countList, or the index would pick another
    // convoy.
    for (const RingCandidate& c : m_countList) items += c.szUserName + " " + std::to_string(c.usLev) + L("str5016") + "_";
    menuList(L("str5082"), 1, items, on<&RingEscort::selectPlayer>());
}

// The window may have closed and emptied the list while the menu was up, so the index is checked
// against the present size.
void RingEscort::selectPlayer(int index) {
    if (!openConvoyWnd.isOpen() || index < 0 || static_cast<size_t>(index) >= m_countList.size()) return;
    showLanJieTip(m_countList[static_cast<size_t>(index)].idUser);
}

// Looks the convoy up again by id, since it may have left the road while the menu was open. Only a
// convoy still found becomes the target in m_lanJieId.
void RingEscort::showLanJieTip(uint32_t id) {
    if (!openConvoyWnd.isOpen()) return;
    const stRingConvoy* convoy = interceptOf(id);
    if (!convoy) return;
    m_lanJieId = id;
    const stRingConvoy& c = *convoy;
    std::string text = "*6" + c.szUserName + "_";
    text += L("str0003") + std::to_string(c.usLev) + "_";
    text += "*0" + L("str5041") + ": " + c.szConvoy + "_";
    text += "*0" + L("str5042") + ": " + std::to_string(c.byTakeTimes) + "/" + std::to_string(c.byTotalTimes) + "_";
    text += "*3" + L("str5043") + ": " + std::to_string(c.usReputation) + L("str0193") + " " + std::to_string(c.nMoney) +
            L("str0139") + "_";
    text += "*9" + L("str5044") + "_";
    luaShowTip(text, L("str5045") + "_" + L("str0237"), 2, on<&RingEscort::onClickLanJie>());
}

// Only button 0 starts the battle; another answer leaves the stored target unused until the next
// tip replaces it.
void RingEscort::onClickLanJie(int button) {
    if (button == 0) sendLanJieMsg();
}

// Sets the restart flag that the envoy window clears when it appears. Leaving with the flag still
// set starts the guide over; otherwise it gets step -1.
void RingEscort::ctrlEvent5702(int, int event) {
    if (event == LuaControllerEventPushEnded) {
        setRestartGuideFlag(GUIDE_TYPE_BUDDHIST_SCRIPTURES, true);
        showGuideStep(GUIDE_TYPE_BUDDHIST_SCRIPTURES, 4, 4);
    } else if (event == LuaControllerEventPopBegan || event == LuaControllerEventRemoveBegan) {
        if (getRestartGuideFlag(GUIDE_TYPE_BUDDHIST_SCRIPTURES).value_or(false))
            restartBeginnerGuide(GUIDE_TYPE_BUDDHIST_SCRIPTURES);
        else showGuideStep(GUIDE_TYPE_BUDDHIST_SCRIPTURES, -1);
    }
}

// The close handler given to open. It returns the module to its state before opening, so no
// convoy, target or filter carries over to the next window, and then tells the server that the
// window is closed.
void RingEscort::ringWndClose() {
    selfId.reset();
    m_lanJieId.reset();
    m_openConvoy = {};
    m_interceptInfos.clear();
    m_showTrashFlag = true;
    m_fitLevelFlag = false;
    m_countList.clear();
    openConvoyWnd.forget();
    sendCloseWindowMsg();
}
