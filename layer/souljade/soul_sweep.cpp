/*
 * Asks the server for a stage's sweep record, shows it in a window and follows a running sweep
 * there and on the main screen. Requests leave from reqWndMsg, onClickStart and onSureBuyTired;
 * replies enter through recSweepinfo, which stores a complete record before the drawing methods
 * read it. A click on start or stop just sends: the display changes when the reply calls
 * beginSweep or stopSweep. The hero's SoulSweepLeaveTime holds the seconds left, feeds both
 * countdowns and, when above 0, tells a newly opened window that a sweep is running. Run counts
 * from buttons, typing and award replies all end in updateEditValue.
 */
#include "layer/souljade/soul_sweep.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/main_interface.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/sweep_window.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/hud/hud.h"
#include "layer/souljade/souljade.h"
#include "layer/stage/stage.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <tuple>

LAYER_MODULE(SoulSweep);

namespace {

using namespace sweep_window;

SoulSweep* module() { return layerModule<SoulSweep>(); }

constexpr int kCostTag = 30;
constexpr int kMainButtonTag = 1, kMainLabelTag = 2;
constexpr TagPath kStageName{"1-40"};

// Kind 1 stands in when there is no current type. The open and start requests both carry this
// value as their last field.
uint32_t throughKind() { return static_cast<uint32_t>(Through_getCurThroughType().value_or(1)); }

// A typed count: its digits as a whole number, 0 for anything else.
int64_t typedCount(const std::string& text) {
    // Nine digits reach at most 999999999, so the sum below cannot overflow; a longer text counts
    // as 0.
    if (text.empty() || text.size() > 9) return 0;
    int64_t n = 0;
    for (char c : text) {
        // The cast matters because isdigit is undefined for negative char values. A sign is no
        // digit either, so "-3" gives 0.
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

void SoulSweep_reqWndMsg(int64_t index) {
    if (auto* m = module()) m->reqWndMsg(index);
}
void SoulSweep_recSweepinfo(ZUDataTransStream& stream, uint32_t subAction) {
    if (auto* m = module()) m->recSweepinfo(stream, subAction);
}

// Widened to 64 bits before adding, so two large int parts cannot overflow. Without a hero it is
// 0, which makes a run that costs stamina unaffordable.
int64_t SoulSweep::staminaAvailable() const {
    const Hero* hero = Hero::getSingleton();
    return hero ? int64_t{hero->getTiredness()} + hero->getTirednessAdd() : 0;
}

void SoulSweep::reqWndMsg(int64_t index) {
    // Rebuilds an index from the remembered stage: layer 2, position 3 becomes 230. Until a reply
    // has set them both are 0, and the request asks for 0 and 0.
    if (index == 1) index = int64_t{m_layer} * 100 + int64_t{m_pos} * 10;
    // 345 gives layer 3 and stage 4; the last digit is dropped.
    const int64_t layer = index / 100, stage = index / 10 % 10;
    Request(_MSG_THROUGH, ACT_THROUGH_OPEN_WIPE).u8(static_cast<uint32_t>(layer)).u8(static_cast<uint32_t>(stage)).u32(throughKind()).send();
}

// Fields are read in wire order into locals, and members change after the isShort check, so a cut
// reply leaves the earlier record and display as they were.
void SoulSweep::recSweepinfo(ZUDataTransStream& s, uint32_t sub) {
    switch (sub) {
        case ACT_THROUGH_OPEN_WIPE: {
            stSweepInfo info;
            info.ucLayer = s.readByte();
            info.ucPos = s.readByte();
            info.dwPerCostTime = s.readInt();
            info.dwPerCostTiredness = s.readInt();
            info.dwPerCostGodExp = s.readInt();
            info.dwTimes = s.readInt();
            info.dwCurTimes = s.readInt();
            if (s.isShort()) return;  // a cut head is dropped whole; the strings may be absent
            s.readText(info.szThroughName);
            s.readText(info.szAward);
            // Stored before the window is shown, because upDateAwardInfo and updateEditValue
            // return at once without a record.
            mSweepInfo = info;
            showSweepWnd();
            // Kept apart from mSweepInfo, which releaseControl clears, so index 1 still finds this
            // stage after the window is closed.
            m_layer = info.ucLayer;
            m_pos = info.ucPos;
            break;
        }
        case ACT_THROUGH_START_WIPE:
            // beginSweep goes first: for a new sweep it writes the hero's time left, and
            // showMainTimer draws no countdown while that is 0.
            beginSweep();
            showMainTimer();
            break;
        case ACT_THROUGH_WIPE_AWARD: {
            stSweepPriceInfo price;
            price.ucLayer = s.readByte();
            price.ucPos = s.readByte();
            price.dwTimes = s.readInt();
            price.dwCurTimes = s.readInt();
            price.dwAwardExp = s.readInt();
            price.dwAwardCurrency = s.readInt();
            const uint32_t count = s.readByte();
            // The count byte may promise more things than the body holds. The loop ends once the
            // stream runs short, and a half-read thing is not added.
            for (uint32_t i = 0; i < count && !s.isShort(); ++i) {
                stSweepPrice_thingsInfo thing;
                thing.idItemType = s.readInt();
                thing.nNum = s.readInt();
                if (!s.isShort()) price.SweepPrice_things.push_back(thing);
            }
            if (s.isShort()) return;
            mSweepUpdateInfo = price;
            updatePrice();
            break;
        }
        case ACT_THROUGH_STOP_WIPE:
            stopSweep();
            endMainTimer();
            break;
        // Needs no window: it sets the stage and the seconds left, so the main-screen button can
        // count down and lead back to this stage.
        case ACT_THROUGH_WIPE_TIME_LEFT: {
            const uint32_t layer = s.readByte(), pos = s.readByte();
            const int64_t left = s.readSignedInt();
            if (s.isShort()) return;
            m_layer = layer;
            m_pos = pos;
            if (Hero* hero = Hero::getSingleton()) hero->setSoulSweepLeaveTime(static_cast<int>(left));
            showMainTimer();
            break;
        }
        default: break;
    }
}

// Builds the widgets and fixed captions. Labels created empty here are filled later through their
// tags, and init attaches the handlers, so a changed tag must change in those places too.
std::shared_ptr<ZUWindow> SoulSweep::initControl() {
    auto wnd = newSweepWindow(kSoulSweepWndTag);
    auto p1 = addPanel(*wnd, kAwardPanelTag, {10, 170}, {220, 120});
    addLabel(*p1, "", 12, 110, 105, color_orange, 40);
    addLabel(*p1, L("str36519"), 12, 40, 80, color_orange, 4);
    auto award = ZUTextBox::boxWithWidthHeight(SX(200), SY(70));
    award->setPosition(SX(10), SY(5));
    p1->addChild(award, 0, kAwardTextTag);
    auto p2 = addPanel(*wnd, kLogPanelTag, {10, 10}, {220, 155});
    addRunList(*p2, {5, 5}, {210, 145});
    auto p3 = addPanel(*wnd, kControlsPanelTag, {240, 10}, {230, 280});
    addLabel(*p3, L("str8157"), 12, 115, 262, std::nullopt, 7);
    addLabel(*p3, L("str8150"), 12, 40, 230, std::nullopt, 8);
    auto edit = addRunField(*p3, {75, 218});
    edit->setPlaceHolder("");
    edit->setIsPasswordText(false);
    edit->setMinCharCount(0);
    addLabel(*p3, L("str30517"), 12, 160, 230, std::nullopt, 11);
    addLabel(*p3, "", 12, 115, 195, std::nullopt, kCostTag);
    addPickButtons(*p3, {{{20, 150}, {120, 150}, {20, 115}, {120, 115}}}, {90, 28});
    addLabel(*p3, L("str8156"), 12, 40, 90, std::nullopt, 17);
    addTimeHolder(*p3, {80, 78});
    addLabel(*p3, "", 12, 130, 90, std::nullopt, kTimeTag);
    auto note = getItemTextNode(L("str36522"), 0);
    note->setPosition(SX(15), SY(50));
    p3->addChild(note, 0, 16);
    addStartButton(*p3, {70, 10});
    return wnd;
}

void SoulSweep::init() {
    // The run numbers in these captions must match the switch in onClickTurnsCheck, which maps
    // tags 12, 13 and 14 to 5, 10 and 15 again by itself.
    for (auto [tag, runs] : {std::pair{12, 5}, std::pair{13, 10}, std::pair{14, 15}})
        if (auto b = m_screen.at<ZUButton>(kControls.then(tag))) b->setTitle(formatTextKey("str36518", runs));
    if (auto b = m_screen.at<ZUButton>(kControls.then(kMostRunsTag))) b->setTitle(L("str8154"));
    // The pick buttons share one handler, which tells them apart by tag.
    for (int tag = kFirstPickTag; tag <= kMostRunsTag; ++tag) m_screen.bind<&SoulSweep::onClickTurnsCheck>(kControls.then(tag));
    m_screen.bind<&SoulSweep::onEditEndInput, ZUEdit>(kRunField);
    m_screen.bind<&SoulSweep::onClickStart>(kStart);
}

void SoulSweep::upDateAwardInfo() {
    if (!mSweepInfo) return;
    setLabel(m_screen.at<ZULabel>(kStageName), mSweepInfo->szThroughName, color_orange);
    if (auto box = m_screen.at<ZUTextBox>(kAwardText)) {
        box->setParserDelegate(TextParser::getSingleton());
        box->setText(mSweepInfo->szAward);
    }
}

// A record together with a positive time left means the sweep is already running. The box then
// shows the runs still to do, for example 5 allowed less 2 done is 3; otherwise it starts at 1.
void SoulSweep::showSweepWnd() {
    if (!m_screen.open<&SoulSweep::initControl, &SoulSweep::releaseControl>()) return;
    init();
    upDateAwardInfo();
    const Hero* hero = Hero::getSingleton();
    if (hero && hero->getSoulSweepLeaveTime() > 0 && mSweepInfo) {
        // Sets m_bStart before updateEditValue runs, which therefore keeps the estimated time
        // hidden behind the countdown.
        beginSweep();
        updateEditValue(mSweepInfo->dwTimes - mSweepInfo->dwCurTimes);
    } else {
        updateEditValue(1);
    }
}

// Puts a count into the box, the cost line and the estimated time, and into m_count, which
// onClickStart sends. A count beyond the stamina becomes 0 rather than the nearest affordable one,
// so callers that want a cut make it first. War merit is not checked here.
void SoulSweep::updateEditValue(int64_t n) {
    if (!mSweepInfo) return;
    const stSweepInfo& info = *mSweepInfo;
    // Runs left below none (the server counts more done than allowed) are none.
    n = std::max<int64_t>(n, 0);
    // With 40 stamina at 6 a run, 6 runs cost 36 and stay, while 7 cost 42 and become 0.
    if (runsCost(n, info.dwPerCostTiredness) > staminaAvailable()) n = 0;
    NodePtr panel = m_screen.at(kControls);
    if (!panel) return;
    if (auto edit = at<ZUEdit>(panel, kRunFieldTag)) edit->setContentText(std::to_string(n));
    setLabel(panel, 11, L("str30517"));
    setLabel(panel, kCostTag, formatTextKey("str36521", runsCost(n, info.dwPerCostTiredness), runsCost(n, info.dwPerCostGodExp)));
    // The whole sweep in seconds, 6 runs of 60 giving 360. It may exceed an int; beginSweep
    // narrows it through countDownSeconds.
    m_times = runsCost(n, info.dwPerCostTime);
    m_count = n;
    if (auto l = at<ZULabel>(panel, kTimeTag)) {
        if (m_bStart) {
            l->setIsVisible(false);
        } else {
            l->setIsVisible(true);
            l->setString(sweepTimeText(m_times));
        }
    }
}

void SoulSweep::askToBuyStamina() {
    luashowConfirmationWindow(L("str6309"), WIN_YES_NO, on<&SoulSweep::onSureBuyTired>());
}

// Turns a button into a run count, cuts it first to the stamina and then to the merit, and reports
// one shortage at most. With 40 stamina at 6 a run and 10 merit at 2 a run, 15 runs become 6, then
// 5, and just the merit message appears.
void SoulSweep::onClickTurnsCheck(int tag) {
    if (!mSweepInfo || !m_screen.at(kControls) || !m_screen.at(kRunField)) return;
    const stSweepInfo& info = *mSweepInfo;
    const Hero* hero = Hero::getSingleton();
    const HeroInfo* record = hero ? hero->getHeroInfo() : nullptr;
    if (!record) return;
    const int64_t stamina = staminaAvailable();
    const int64_t merit = record->dwBattleHonor;
    int64_t n = 0;
    switch (tag) {
        case 12: n = 5; break;
        case 13: n = 10; break;
        case 14: n = 15; break;
        case 15:
            // A run that costs no stamina gives no count here rather than an unbounded one.
            n = info.dwPerCostTiredness > 0 ? (int64_t{record->nTiredness} + hero->getTirednessAdd()) / info.dwPerCostTiredness : 0;
            break;
        default: return;
    }
    bool staminaShort = false, meritShort = false;
    if (runsCost(n, info.dwPerCostTiredness) > stamina) {
        staminaShort = true;
        // The check on the cost keeps a zero away from the division.
        n = info.dwPerCostTiredness > 0 ? stamina / info.dwPerCostTiredness : 0;
    }
    if (runsCost(n, info.dwPerCostGodExp) > merit) {
        meritShort = true;
        // Merit is the tighter limit here, so buying stamina would not allow more runs and the
        // offer is withdrawn.
        staminaShort = false;
        n = info.dwPerCostGodExp > 0 ? merit / info.dwPerCostGodExp : 0;
    }
    if (staminaShort) askToBuyStamina();
    if (meritShort) showMessage(L("str36523"));
    updateEditValue(n);
}

// Cuts a typed count by stamina alone: 20 runs at 6 each need 120, so with 40 stamina the box gets
// 6 and the purchase is offered.
void SoulSweep::onEditEndInput(int) {
    auto edit = m_screen.at<ZUEdit>(kRunField);
    if (!edit || !mSweepInfo) return;
    int64_t n = typedCount(edit->getContentText());
    const int64_t cost = mSweepInfo->dwPerCostTiredness;
    if (runsCost(n, cost) > staminaAvailable()) {
        askToBuyStamina();
        // Cut before updateEditValue, which would turn the unaffordable count into 0.
        n = cost > 0 ? staminaAvailable() / cost : 0;
    }
    updateEditValue(n);
    if (edit->getIsInputing()) edit->detachWithIME();
}

// Answer of the stamina dialog: button 1 sends the purchase, and other answers send nothing.
void SoulSweep::onSureBuyTired(int button) {
    if (button == 1) Request(_MSG_USERINFO, USERINFO_BUY_TIREDNESS).u8(0).send(false);
}

// One handler for start and stop, chosen by m_bStart. The count comes from m_count, not from the
// box, and a count of 0 sends nothing.
void SoulSweep::onClickStart(int) {
    if (!mSweepInfo || !m_screen.at(kControls)) return;
    if (m_bStart) {
        Request(_MSG_THROUGH, ACT_THROUGH_STOP_WIPE).send(false);
    } else if (m_count > 0) {
        Request(_MSG_THROUGH, ACT_THROUGH_START_WIPE)
            .u8(mSweepInfo->ucLayer)
            .u8(mSweepInfo->ucPos)
            .u32(static_cast<uint32_t>(m_count))
            .u32(throughKind())
            .send();
    }
}

// Switches the open window to its running look, both after a start reply and when the window opens
// on a sweep in progress. With no window it returns before touching the time left.
void SoulSweep::beginSweep() {
    NodePtr panel = m_screen.at(kControls);
    Hero* hero = Hero::getSingleton();
    if (!panel || !hero) return;
    m_bStart = true;
    showRunning(m_screen, true);
    setIsVisibled(at(panel, kTimeTag), false);
    // A positive time belongs to a sweep already under way and is kept. Otherwise the estimate
    // becomes the time left, and this must be settled before restartCountDown reads it.
    if (hero->getSoulSweepLeaveTime() > 0) m_times = hero->getSoulSweepLeaveTime();
    else hero->setSoulSweepLeaveTime(countDownSeconds(m_times));
    restartCountDown(m_screen, hero->getSoulSweepLeaveTime());
    clearRunLog(m_screen);
}

void SoulSweep::stopSweep() {
    // Cleared before the panel check, so a stop reply that arrives with the window closed still
    // ends the sweep for the hero.
    if (Hero* hero = Hero::getSingleton()) hero->setSoulSweepLeaveTime(0);
    NodePtr panel = m_screen.at(kControls);
    if (!panel) return;
    showRunning(m_screen, false);
    stopCountDown(m_screen);
    setIsVisibled(at(panel, kTimeTag), true);
    // Must precede updateEditValue, which would hide the estimated time again while m_bStart is
    // true.
    m_bStart = false;
    updateEditValue(1);
}

// Adds one line to the run list per award reply, then shows the runs left. It needs the open
// window's list.
void SoulSweep::updatePrice() {
    auto list = m_screen.at<ZUListBox>(kRunList);
    if (!list || !mSweepUpdateInfo) return;
    const stSweepPriceInfo& p = *mSweepUpdateInfo;
    std::string line = L("str8162") + std::to_string(p.dwCurTimes) + L("str8163") + L("str21237") + std::to_string(p.dwAwardExp);
    if (p.dwAwardCurrency != 0) line += L("str21238") + std::to_string(p.dwAwardCurrency);
    const TableParser* tables = TableParser::getSingleton();
    for (const stSweepPrice_thingsInfo& thing : p.SweepPrice_things) {
        // A thing whose type is not in the tables is left out of the line.
        const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(thing.idItemType) : nullptr;
        if (info) line += "_" + info->name + "x" + std::to_string(thing.nNum);
    }
    list->addItem(getItemTextNode(line, 0));
    list->setOffset({0, list->getContentSize().height});
    // 6 runs with 1 done leave 5.
    updateEditValue(p.dwTimes - p.dwCurTimes);
}

// Creates the holder once and reuses it, but rebuilds the contents of its button on later calls.
// With no time left it stops after the holder.
void SoulSweep::showMainTimer() {
    auto mi = getMainInterface();
    const Hero* hero = Hero::getSingleton();
    if (!mi || !hero) return;
    NodePtr holder = find(mi, hud::TAG_SWEEP);
    if (!holder) {
        holder = ZUNode::node();
        holder->setContentSize({SX(98), SY(24)});
        holder->setAnchorPoint(ANCHOR_CENTER);
        holder->setPosition(mi->getContentSize().width / 2, mi->getContentSize().height - SY(100));
        mi->addChild(holder, 0, hud::TAG_SWEEP);
    }
    const int left = hero->getSoulSweepLeaveTime();
    if (left <= 0) return;
    NodePtr button = find(holder, kMainButtonTag);
    if (!button) {
        auto b = ZUButton::button(1);
        b->setContentSize({holder->getContentSize().width + SX(12), holder->getContentSize().height});
        b->setAnchorPoint(ANCHOR_CENTER);
        b->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        // The clicked tag is passed on as the stage index. kMainButtonTag is 1, which reqWndMsg
        // takes as the remembered stage, so that tag cannot be renumbered freely.
        b->luaSetSelectorOnClicked([](int tag) { SoulSweep_reqWndMsg(tag); });
        holder->addChild(b, 0, kMainButtonTag);
        button = b;
    }
    // Without this a second call would stack another caption and countdown on the first.
    button->removeAllChildrenWithCleanup();
    auto label = newLabel(L("str36520"), 11);
    label->setAnchorPoint({0, 0.5});
    label->setPosition(SX(7), button->getContentSize().height / 2);
    button->addChild(label, 0, kMainLabelTag);
    auto countDown = CountDownNode::newCountDownNode(DisplayTimeType_Hour_Minute_Second, 12);
    countDown->setAnchorPoint({0, 0.5});
    countDown->setPosition(label->getContentSize().width + SX(10), button->getContentSize().height / 2);
    // Running out has the same effect as a stop reply here: the button goes and the time left
    // becomes 0.
    countDown->luasetSelectorOnClose(on<&SoulSweep::endMainTimer>());
    button->addChild(countDown, 0, kCountDownTag);
    countDown->setTime(left);
}

// Empties the holder but leaves it in place for the next sweep. The time is zeroed so that a
// window opened later does not take the sweep for running.
void SoulSweep::endMainTimer() {
    auto mi = getMainInterface();
    NodePtr holder = find(mi, hud::TAG_SWEEP);
    if (!holder) return;
    holder->removeAllChildrenWithCleanup();
    if (Hero* hero = Hero::getSingleton()) hero->setSoulSweepLeaveTime(0);
}

// Drops what belongs to the open window. The remembered stage and the hero's time left stay, so
// the main-screen countdown goes on and can reopen a running sweep.
void SoulSweep::releaseControl() {
    mSweepInfo.reset();
    mSweepUpdateInfo.reset();
    m_bStart = false;
    m_count = 0;
    m_times = 0;
}
