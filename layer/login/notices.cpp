/*
 * Collects the system-notice replies and shows them in two windows, the event notice and the
 * version history. Notice texts are only stored; a calendar reply refreshes an open window or
 * tries to open one. History replies gather until the closing one builds the version list, and
 * picking a version requests that version's notice and empties the stored notices and events. The
 * record lists are shared by the receiver, the window builders and the request methods, so a
 * change in when they are cleared alters what the next window shows. Most of the globals at the
 * end just forward to the module.
 */
#include "layer/login/notices.h"

#include "host/game/battle_message.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/stream.h"
#include "host/sys/resources.h"
#include "layer/contest/contest.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/gift/gift.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/login/screen_parts.h"
#include "layer/login/settings_files.h"
#include "layer/login/welcome.h"
#include "layer/recharge/recharge.h"
#include "layer/treasurehunt/treasurehunt.h"

LAYER_MODULE(Announcement);

namespace {

constexpr int kActivityButtonTag = 3;
constexpr int kCloseButtonTag = 10;
constexpr int kEventRowTag = 1;
constexpr TagPath kNoticeText{"6"};
constexpr TagPath kEventList{"9"};
// A tag path runs from the outside in: node 3 within node 1.
constexpr TagPath kHistoryList{"1-3"};
constexpr int kActivityGroupCode = 0;  // MainInterface_clickMainInterfaceFun: the top bar's activity group
constexpr uint8_t kLightEffectsOff = 1;

// May be null, so the globals that use it check before they call.
Announcement* module() { return layerModule<Announcement>(); }

void applyImage(const std::shared_ptr<ZUButton>& button, const char* image) {
    if (!button) return;
    // An image that cannot be found gives an empty path, and the button then keeps the look its
    // layout gave it.
    if (const std::string path = RES(image); !path.empty()) button->setBackgroundImage(path);
}

void applyFrame(const std::shared_ptr<ZUDragNode>& panel, const char* image, const char* description) {
    if (panel) setFrameFromFiles(*panel, image, description);
}

void applyYellow(const std::shared_ptr<ZULabel>& label) {
    if (label) label->setColor(colorYellow());
}

// Opens the seven-day gift window when its mark is set, once per mark.
void sevenDayStep() {
    // Both the close button and the window's close callback come here. The mark is cleared at the
    // end, so whichever runs second does nothing.
    if (!chargeFirst_sendseven()) return;
    newsevenday_init();
    showUnlockMainBtn();
    chargeFirst_sendseven_false();
}

NodePtr eventRow(const tMsg_Info2_info& entry) {
    auto item = ZUNode::node();
    auto row = newPanel(kEventRowTag, 200, 56, ZUDragNode::EnumFrameTypeTip3);
    item->setContentSize(row->getContentSize());
    item->addChild(row);
    const double h = row->getContentSize().height;
    if (auto picture = NewImageNode("MainInterfaceImg/" + std::to_string(entry.idPhoto) + ".pn")) {
        picture->setAnchorPoint({0, 0.5});
        picture->setPosition(SX(4), h / 2);
        row->addChild(picture);
    }
    // The name's bottom edge and the description's top edge both sit at half the row's height, so
    // the two lines meet there without overlapping.
    auto name = newLabel(entry.szName, 15);
    name->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    name->setPosition(SX(60), h / 2);
    row->addChild(name);
    auto time = newLabel(entry.szDescribe, 12);
    time->setAnchorPoint(ANCHOR_LEFT_TOP);
    time->setPosition(SX(60), h / 2);
    row->addChild(time);
    // Added last and as large as the row, so a press anywhere on the row reaches it.
    auto press = ZUButton::button();
    press->setTag(static_cast<int>(entry.nUnlock));
    press->setContentSize(row->getContentSize());
    // The unlock value is captured by copy: entry refers into data2, which can be cleared while
    // the row still exists.
    press->luaSetSelectorOnClicked([type = entry.nUnlock](int) { Announcement_onClickActive(type); });
    row->addChild(press);
    return item;
}

std::shared_ptr<ZUWindow> historyWindow() {
    auto wnd = ZUTypeCast::castNodeToWindow(ZUFunction::getUiByZipAndId(kNoticesWndTag, kNoticeHistoryWndTag));
    if (!wnd) return nullptr;
    wnd->setTag(kNoticeHistoryWndTag);
    wnd->setBackgroundColor(colorWindowRedBG());
    wnd->setFrameVisibled(false);
    if (auto frame = find<ZUDragNode>(wnd, 1)) frame->setFrameType(ZUDragNode::EnumFrameTypeTip2);
    return wnd;
}

}  // namespace

// ---- records

tMsg_Info1 tMsg_Info1::initWithStream(ZUDataTransStream& s) {
    // The fields must be read in the order they were sent, version before text, because each read
    // moves the stream on.
    tMsg_Info1 r;
    r.dwVersion = s.readInt();
    r.szInfo = s.readText();
    return r;
}

tMsg_Info2_info tMsg_Info2_info::initWithStream(ZUDataTransStream& s) {
    tMsg_Info2_info r;
    r.nUnlock = s.readInt();
    r.idPhoto = s.readInt();
    // The body may end before the last entry's strings: they read as empty.
    readAbsentText(s, r.szName);
    readAbsentText(s, r.szDescribe);
    return r;
}

tMsg_Info2 tMsg_Info2::initWithStream(ZUDataTransStream& s) {
    tMsg_Info2 r;
    // The cast keeps the amount within 0 to 255: a byte read as -56 counts as 200.
    r.ucAmount = static_cast<uint8_t>(s.readByte());
    readRecords(s, r.ucAmount, r.stInfo);
    return r;
}

tMsg_Info3 tMsg_Info3::initWithStream(ZUDataTransStream& s) {
    tMsg_Info3 r;
    r.ucAmount = static_cast<uint8_t>(s.readByte());
    // The entries are bare integers without a record type of their own, so the reader is passed in
    // as a function.
    readRecords(s, r.ucAmount, r.dwVersions, [](ZUDataTransStream& in) { return in.readInt(); });
    return r;
}

// ---- the module

void Announcement::load() {
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&Announcement::recvAnnouncement>(), _MSG_SYSTEM_NOTICE);
    Host::current()->registerEntry("Announcement_clearAnnouncementTabel", [] { Announcement_clearAnnouncementTabel(); });
}

void Announcement::recvAnnouncement() {
    // The waiting indicator goes first, so it is removed even when there is no stream to read.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    switch (readSubAction(*s)) {
        case SYSTEMNOTICE_NOTICE_INFO:
            data1.push_back(tMsg_Info1::initWithStream(*s));  // shown with the event notice
            break;
        case SYSTEMNOTICE_EVEVTCALENDAR_INFO:
            data2.push_back(tMsg_Info2::initWithStream(*s));
            // A window already open is refilled in place, and the call below then stops at its
            // check for a standing window. Otherwise that call opens the window and fills it
            // itself.
            if (m_screen.isOpen()) creatAnnouncement();
            creatAnnouncementWnd();
            break;
        case SYSTEMNOTICE_HISTORY_INFO:
            data3.push_back(tMsg_Info3::initWithStream(*s));
            break;
        case SYSTEMNOTICE_HISTORY_INFOEND:
            // The closing reply carries versions of its own, so it is stored like the others
            // before the menu is built.
            data3.push_back(tMsg_Info3::initWithStream(*s));
            creatVersionMenu();
            break;
        default:
            // A stream too short to hold its sub-action is ignored quietly; only a sub-action that
            // was really read is reported as unhandled.
            if (!s->isShort()) subActionNotHandled();
            break;
    }
}

void Announcement::creatAnnouncementWnd() {
    // From this version on, notices open by themselves only on the map scene; without a running
    // scene this check lets them through.
    if (CLIENT_VERSION() >= kAutoNoticesSceneVersion)
        if (ZUBaseScene* scene = getRunningScene(); scene && scene->getTag() != kMapSceneTag) return;
    if (CLIENT_VERSION() >= kAutoNoticesPvpVersion)
        if (GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton(); map && map->getIsPvpMap()) return;
    // Must stay ahead of the two checks below: the welcome check has to run even when there is
    // nothing to show or a notices window already stands.
    FirstLoginVeiw_isFirstLogon();  // its window, when it opens, lies beneath the notices
    if (data1.empty() && data2.empty()) return;
    if (getWindowScreen(kNoticesWndTag)) return;  // any notices window standing (the Screen knows the newest)
    if (!m_screen.open<&Announcement::createWnd, &Announcement::ranAnnouncementWndClose>()) return;
    creatAnnouncement();
}

void Announcement::showAnnouncementWnd() {
    // No guard: a window already standing stays, and the Screen takes the new one.
    m_screen.forget();
    if (!m_screen.open<&Announcement::createWnd, &Announcement::ranAnnouncementWndClose>()) return;
    // The new window starts empty. Dropping the old records here keeps them from mixing with the
    // answer to this request, which asks with version 0 where pickVersion() sends the chosen one.
    data1.clear();
    data2.clear();
    Request(_MSG_SYSTEM_NOTICE, SYSTEMNOTICE_NOTICE_INFO).u32(0).send(true);
}

std::shared_ptr<ZUWindow> Announcement::createWnd() {
    auto wnd = ZUFunction::getUiById(kNoticesWndTag);
    if (!wnd) return nullptr;
    if (ZUStringPtr title = getRealUIResourcePath("img/new00685.png")) wnd->setTitleWithImage(title->getData());
    // Every part is looked up and tested on its own, so a layout that lacks one still gives a
    // usable window.
    const auto activity = find<ZUButton>(wnd, kActivityButtonTag);
    applyImage(activity, "img/new00011.png");
    if (activity) activity->luaSetSelectorOnClicked(on<&Announcement::onClickActivity>());
    const auto close = find<ZUButton>(wnd, kCloseButtonTag);
    applyImage(close, "img/new00024.png");
    if (close) {
        close->setButtonType(ZUButton::EnumBtnType9Atlas);
        close->luaSetSelectorOnClicked(on<&Announcement::CloseWnd>());
    }
    wnd->setBackgroundColor(colorWindowRedBG());
    for (int panel : {1, 2}) {
        const NodePtr node = find(wnd, panel);
        applyFrame(ZUTypeCast::as<ZUDragNode>(node), "kernal/Tip.png", "kernal/Tip.ini");
        applyYellow(find<ZULabel>(node, panel + 3));  // labels 4 and 5
    }
    applyFrame(find<ZUDragNode>(wnd, 8), "kernal/Tip3.png", "kernal/Tip3.ini");
    return wnd;
}

void Announcement::onClickActivity() {
    m_screen.close();
    MainInterface_clickMainInterfaceFun(kActivityGroupCode);
}

void Announcement::CloseWnd() {
    m_screen.close();
    sevenDayStep();
}

void Announcement::creatAnnouncement() {
    if (!m_screen.isOpen()) return;
    if (auto box = m_screen.at<ZUTextBox>(kNoticeText)) {
        // Emptied before all stored texts are appended, so a refill does not show a notice twice.
        box->setText("");
        for (const tMsg_Info1& notice : data1) box->addText(notice.szInfo);
    }
    // Without a calendar the list is left as it stands, while the text above has already been
    // renewed.
    if (data2.empty()) return;
    auto list = m_screen.at<ZUListBox>(kEventList);
    if (!list) return;
    list->removeAllItems();
    // Only the first stored calendar is listed. Clearing data2 before a request therefore makes
    // the next reply the one shown.
    for (const tMsg_Info2_info& entry : data2.front().stInfo) list->addItem(eventRow(entry));
}

void Announcement::ranAnnouncementWndClose() {
    sevenDayStep();
    // The stored setting is applied again when the window closes: the value 1 closes the light
    // effects, and any other value leaves them on.
    if (CLIENT_VERSION() >= kNoticesLightVersion)
        if (NewBattleMessage* battle = NewBattleMessage::getSingleton())
            battle->setCloseLightEffect(AcountController_loadLightEffectInitSet() == kLightEffectsOff);
    if (CLIENT_VERSION() >= kNoticesContestVersion) numberOne_setIsConnectTmpSever(false);
}

// ---- the history window

void Announcement::creatVersionMenu() {
    CLOSE_WAIT();
    // The earlier delivery's window goes; the layout that built it builds this one.
    m_history.close();
    if (!m_history.open<historyWindow>()) return;
    m_history.bindEvent<&Announcement::onHistoryEvent>();

    auto list = m_history.at<ZUListBox>(kHistoryList);
    // Cleared before the list is checked, so indexes of an earlier window cannot reach old
    // versions.
    m_historyRows.clear();
    if (!list) return;
    for (const tMsg_Info3& record : data3) {
        for (uint32_t version : record.dwVersions) {
            auto text = getItemTextNode(std::to_string(version), 0);
            if (!text) continue;
            auto row = newPanel(0, 95, 20, ZUDragNode::EnumFrameTypeListNormal);
            row->addChild(text);
            list->addItem(row);
            row->setTag(static_cast<int>(version));
            // Recorded only once its row is in the list, and skipped along with a row that got no
            // text, so positions in both stay equal. Records {3, 5} and {8} give rows 3, 5, 8, and
            // index 2 means version 8. The full unsigned value is kept here, while the row's tag
            // is narrowed to int.
            m_historyRows.push_back(version);
        }
    }
    list->luaSetSelectorOnItemSelected(on<&Announcement::pickVersion>());
}

void Announcement::onHistoryEvent(int, int event) {
    // A touch outside may close the window only after its push-in has ended.
    if (event != LuaControllerEventPushEnded) return;
    if (auto wnd = m_history.window()) wnd->setAutoCloseOnTouchSpace(true);
}

void Announcement::pickVersion(int listTag, int item, int index) {
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (!m_history.isOpen() || index < 0 || static_cast<size_t>(index) >= m_historyRows.size()) return;
    // Repaints all rows, which also takes the highlight off the one selected before.
    if (auto list = m_history.at<ZUListBox>(kHistoryList))
        for (int i = 0; i < list->itemCount(); ++i)
            if (auto row = ZUTypeCast::castNodeToDragNode(list->getItemAtIndex(i)))
                row->setFrameType(i == index ? ZUDragNode::EnumFrameTypeListSelect : ZUDragNode::EnumFrameTypeListNormal);
    Request(_MSG_SYSTEM_NOTICE, SYSTEMNOTICE_NOTICE_INFO).u32(m_historyRows[static_cast<size_t>(index)]).send(true);
    m_history.close();
    // The stored notices belong to the version shown until now; emptying them leaves room for the
    // chosen version's reply.
    data1.clear();
    data2.clear();
}

void Announcement::clearAnnouncementTabel() {
    data1.clear();
    data2.clear();
    // Beyond the notices, this also resets state held by the sweep, treasure-hunt and guide
    // subsystems, so a caller of the host entry gets all of it.
    CopymapSweep_setIsSweeping(false);
    TreasureHunt3::clearDate();
    GuidePoint_FreeAllData();
}

// ---- globals

void creatAnnouncementWnd() {
    if (auto* m = module()) m->creatAnnouncementWnd();
}

void showAnnouncementWnd() {
    if (auto* m = module()) m->showAnnouncementWnd();
}

void Announcement_clearAnnouncementTabel() {
    if (auto* m = module()) m->clearAnnouncementTabel();
}

// Needs no module: the event rows pass their unlock value straight through to the main interface.
void Announcement_onClickActive(int64_t tag) { MainInterface_onClickActive(tag); }
