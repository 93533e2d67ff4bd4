/*
 * Runs the sweep window: it takes a stage and a wanted number of runs, cuts that number to what
 * stamina and entries allow, and follows the sweep to its last run. recCopyPutout brings the
 * stage's awards, a click on start sends the request, beginSweep switches to running when the
 * begin reply arrives, and recCopyTimsShow logs a finished run and counts m_turns down.
 * EditValueShowLabel keeps the count, cost, time and start handler in step. m_bStart marks the
 * window as running, while m_bSweeping marks a sweep with waiting time and can outlast the window.
 */
#include "layer/dungeon/copymap_sweep.h"

#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/dungeon/dungeon.h"
#include "layer/equipment/equipment.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/sweep_window.h"
#include "layer/framework/window_parts.h"
#include "layer/hud/hud.h"
#include "layer/quest/quest.h"
#include "layer/recharge/recharge.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <tuple>

LAYER_MODULE(CopymapSweep);

namespace {

using namespace sweep_window;

// Gives null when the module is not there, which the free functions below test before using it.
CopymapSweep* sweep() { return layerModule<CopymapSweep>(); }

// Stands for "as many as possible" and is compared with == in EditValueShowLabel. A double holds
// it exactly, so the comparison is sound, and typing this number acts like the button.
constexpr double kMostRuns = 999999999;
constexpr int kStoryRunSeconds = 180, kOtherRunSeconds = 900;
constexpr int kFreeStoryLevel = 80, kFreeStoryVip = 1, kFreeOtherVip = 4;
// The tests against this are strict: version 328 itself gets no bonus, 329 does.
constexpr int kCutWillVersion = 328;
constexpr double kCutWillFactor = 1.1;
constexpr int kCostTag = 11, kNoteTag = 16;
constexpr TagPath kNote{"3-16"};
constexpr TagPath kStars{"1-40"};
// Indexed by ucType - 1, so the order follows the currency kinds 1 to 5. A sixth key needs the
// range check in getAwardString widened as well.
constexpr const char* kCurrencyKeys[] = {"str6156", "str8159", "str8160", "str8161", "str8162"};

Hero* hero() { return Hero::getSingleton(); }

int64_t usableStamina() {
    const Hero* h = hero();
    // The sum is made in 64 bits and held at 0 or above, so the division by the run cost cannot
    // give a negative number of runs. Without a hero there is no stamina.
    return h ? std::max<int64_t>(int64_t{h->getTiredness()} + h->getTirednessAdd(), 0) : 0;
}

bool cutWillBonus() { return CLIENT_VERSION() > kCutWillVersion && chargeFirst_getMyCutWillFlag() > 0; }

// No waiting time for a story sweep from level 80 or VIP 1, for the others from VIP 4.
bool freeOfWaiting(std::optional<int> type) {
    const Hero* h = hero();
    if (!h) return false;
    if (type == kStoryInstance) return h->getLevel() >= kFreeStoryLevel || h->getVipLevel() >= kFreeStoryVip;
    // An empty type also ends up here and is judged by the stricter VIP rule.
    return h->getVipLevel() >= kFreeOtherVip;
}

// A value as the run lines write it: up to 14 significant digits, no trailing zeros.
std::string numberText(double v) {
    char buf[32];
    // Fourteen digits hide the rounding noise of the 1.1 factor: 100 * 1.1 is slightly above 110
    // as a double but is written "110", and 155 * 1.1 gives "170.5". The longest such text fits
    // well within 32 bytes.
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

// The remaining elite entries, when the controller holds a count and the list on show is elite.
bool noEliteEntryLeft() {
    const std::optional<int> left = GameCopyController_getLeaveUseTimes();
    // An unknown count does not block a sweep; it takes a known count of 0 or less on an elite
    // list.
    return GameCopyController_getInstanceType() == kEliteInstance && left && *left <= 0;
}

}  // namespace

// ---- the records

std::optional<stCopyOutInfo> stCopyOutInfo::initWithStream(ZUDataTransStream& s) {
    stCopyOutInfo r;
    r.ucItemAmount = static_cast<uint8_t>(s.readByte());
    if (s.isShort()) return std::nullopt;
    // The number of records read must equal the announced amount, otherwise the whole reply is
    // refused rather than kept in part.
    if (readRecords(s, r.ucItemAmount, r.ItemInfo, [](ZUDataTransStream& in) {
            stCopyItemInfo item;
            item.nId = in.readInt();
            item.usAmount = static_cast<uint16_t>(in.readShort());
            return item;
        }) != r.ucItemAmount)
        return std::nullopt;
    // The list order is the wire order of nine 32-bit values, so moving a name here would put
    // amounts into the wrong fields. A cut among them is caught by the isShort test after the next
    // byte.
    for (uint32_t* field : {&r.BonusExp, &r.BonusMoney, &r.BonusEmoney, &r.BonusGodExp, &r.BonusProffer, &r.nBonusReputation,
                            &r.nBonusSynMoney, &r.nBonusSynContribute, &r.nBonusTired})
        *field = s.readInt();
    r.ucOtherAmount = static_cast<uint8_t>(s.readByte());
    if (s.isShort()) return std::nullopt;
    if (readRecords(s, r.ucOtherAmount, r.CurrInfo, [](ZUDataTransStream& in) {
            stCurrAward award;
            award.ucType = static_cast<uint8_t>(in.readByte());
            award.dwAwardValue = in.readInt();
            return award;
        }) != r.ucOtherAmount)
        return std::nullopt;
    return r;
}

std::optional<stCopyPutOut> stCopyPutOut::initWithStream(ZUDataTransStream& s) {
    stCopyPutOut r;
    r.idTemplate = s.readInt();
    r.ucType = static_cast<uint8_t>(s.readByte());
    r.nTimes = s.readInt();
    r.nLeaveTime = s.readInt();
    if (s.isShort()) return std::nullopt;
    // The nested record has a variable length and sits in the middle, with the stars after it. It
    // has to consume exactly its own bytes for nStars to be read correctly.
    std::optional<stCopyOutInfo> out = stCopyOutInfo::initWithStream(s);
    if (!out) return std::nullopt;
    r.out = std::move(*out);
    r.nStars = s.readInt();
    if (s.isShort()) return std::nullopt;
    return r;
}

// ---- load and the sweeping flag

void CopymapSweep::load() {
    initCutWillTable();
    if (Host* host = Host::current())
        host->registerEntry("CopymapSweep_saveCutWillTable", entry<&CopymapSweep::saveCutWillTable>());
}

void CopymapSweep_setIsSweeping(bool sweeping) {
    // Leaves m_bStart and the window's controls alone, so the flag can change while the window is
    // closed.
    if (auto* m = sweep()) m->m_bSweeping = sweeping;
}

bool CopymapSweep_getIsSweeping() {
    auto* m = sweep();
    return m && m->m_bSweeping;
}

void CopymapSweep::initCutWillTable() { m_CutWillTable = {}; }

void CopymapSweep::saveCutWillTable() {
    if (CLIENT_VERSION() <= kCutWillVersion) return;
    ItemProcessor* bag = ItemProcessor::getSingleton();
    const CutWillInfo* info = bag ? bag->getCutWillInfo() : nullptr;
    // Without bonus info, or with a count of 0, the table saved earlier stays in place.
    if (!info || info->nTimes == 0) return;
    // The count is widened before 1 is added, so the largest count does not wrap to 0.
    m_CutWillTable = {info->nAddExp, info->nAddMoney, int64_t{info->nTimes} + 1, info->getName()};
}

// ---- the window

std::shared_ptr<ZUWindow> CopymapSweep::initControl() {
    // Builds the controls and sets their fixed texts. Handlers and the texts that depend on the
    // stage are added in OpenCopymaoSweep, which finds the controls by the tags given here.
    auto wnd = newSweepWindow(kSweepWndTag);
    // The award panel (top left), the run log below it, the controls on the right.
    auto award = addPanel(*wnd, kAwardPanelTag, {10, 180}, {225, 110});
    addLabel(*award, L("str8149"), 12, 40, 95, color_orange, 4);
    addLabel(*award, L("str3326"), 12, 150, 95, color_orange, 40);
    auto box = ZUTextBox::boxWithWidthHeight(SX(206), SY(63));
    box->setFontSize(F(10));
    box->setParserDelegate(TextParser::getSingleton());
    box->setPosition(SX(10), SY(10));
    award->addChild(box, 0, kAwardTextTag);
    auto log = addPanel(*wnd, kLogPanelTag, {10, 20}, {225, 155});
    addRunList(*log, {10, 10}, {205, 135});
    auto controls = addPanel(*wnd, kControlsPanelTag, {245, 20}, {225, 270});
    addLabel(*controls, L("str8157"), 12, 112, 252, std::nullopt, 7);
    addLabel(*controls, L("str8150"), 12, 45, 222, std::nullopt, 8);
    addRunField(*controls, {80, 210})->setFontSize(F(15));
    addLabel(*controls, "", 12, 112, 192, std::nullopt, kCostTag);
    addPickButtons(*controls, {{{15, 150}, {115, 150}, {15, 115}, {115, 115}}}, {95, 28});
    if (auto most = at<ZUButton>(controls, kMostRunsTag)) most->setTitle(L("str8154"));
    addLabel(*controls, "", 11, 112, 98, color_orange, kNoteTag);
    addLabel(*controls, L("str8156"), 12, 45, 72, std::nullopt, 17);
    addTimeHolder(*controls, {85, 60});
    addLabel(*controls, "", 12, 135, 72, std::nullopt, kTimeTag);
    addStartButton(*controls, {67, 12});
    m_DragNode1 = award;
    m_DragNode2 = log;
    m_DragNode3 = controls;
    return wnd;
}

void CopymapSweep::releaseControl() {
    // Drops the references taken in initControl before wndClose reports the closing and clears the
    // state.
    m_DragNode1.reset();
    m_DragNode2.reset();
    m_DragNode3.reset();
    wndClose();
}

void CopymapSweep::CloseWnd() { Request(_MSG_INSTANCE, ACTION_COPY_WIPE_CLOSE_WINDOW).send(false); }

void CopymapSweep::wndClose() {
    CloseWnd();
    // While a sweep is under way its count, stage, type and award text are kept for when the
    // window is opened again. The close request above has been sent by then in either case.
    if (m_bSweeping) return;
    m_turns.reset();
    m_idTemplate.reset();
    m_strAward.reset();
    m_Type.reset();
    m_bStart = false;
    m_stOutInfo = {};
}

// ---- opening

void CopymapSweep::OpenCopymaoSweep(uint32_t idTemplate, std::optional<double> nTimes, int nType, bool bQuery,
                                    std::optional<bool> isStart) {
    if (!m_screen.open<&CopymapSweep::initControl, &CopymapSweep::releaseControl>()) return;
    // Stage, type and the cleared m_bStart must be in place before EditValueShowLabel: the cost
    // comes from the stage, the waiting time from the type, and a set m_bStart would make the call
    // return at once.
    m_idTemplate = idTemplate;
    m_Type = nType;
    m_bStart = false;
    EditValueShowLabel(nTimes);
    if (auto note = m_screen.at<ZULabel>(kNote)) {
        note->setIsVisible(!freeOfWaiting(nType));
        note->setString(L(nType == kStoryInstance ? "str8155" : "str8168"));
    }
    // Tags 12 to 14 and their captions must agree with the numbers in onClickTurnsCheck. The
    // fourth button, tag 15, has its title from initControl.
    for (auto [tag, runs] : {std::pair{12, "5"}, std::pair{13, "10"}, std::pair{14, "20"}})
        if (auto b = m_screen.at<ZUButton>(kControls.then(tag))) {
            b->setTitle(L("str8150") + runs + L("str8153"));
            b->setTitleFontSize(F(15));
        }
    for (int tag = kFirstPickTag; tag <= kMostRunsTag; ++tag) m_screen.bind<&CopymapSweep::onClickTurnsCheck>(kControls.then(tag));
    m_screen.bind<&CopymapSweep::onEditEndInput, ZUEdit>(kRunField);
    // At opening a count of 0 always offers stamina, whatever the stamina.
    if (m_turns && *m_turns > 0) m_screen.bind<&CopymapSweep::onClickStart>(kStart);
    else m_screen.bind<&CopymapSweep::showTip>(kStart);
    // An explicit false leaves the window set up and idle. An empty value goes on, either to ask
    // for the stage's data or to show a running sweep.
    if (isStart == false) return;
    if (bQuery) {
        Request(_MSG_INSTANCE, ACTION_COPY_MONSTOR_NAME).u32(idTemplate).send();
        return;
    }
    // Shows a sweep as running without sending anything; the countdown takes the time that
    // GetSweepWaitTime finds.
    m_bStart = true;
    showRunning(m_screen, true);
    setIsVisibled(m_screen.at(kTime), false);
    restartCountDown(m_screen, GetSweepWaitTime());
    clearRunLog(m_screen);
}

void CopymapSweep::sendOpenWnd(const stChallengeCopy& stage) {
    // The window is not opened here. The stage is held until recCopyPutout has the award reply,
    // opens the window with it and clears it.
    m_stInstance = stage;
    Request(_MSG_INSTANCE, ACTION_COPY_MONSTOR_NAME).u32(stage.idTemplate).send();
}

// ---- the run count and the time

int64_t CopymapSweep::GetSweepWaitTime() const {
    const Hero* h = hero();
    // A remaining time held by the hero goes before the estimate below, so a sweep already in
    // progress shows its real rest and not a full new wait.
    if (h && h->getSweepLeaveTime() > 0) return h->getSweepLeaveTime();
    if (freeOfWaiting(m_Type)) return 0;
    // Whole runs count: 10 story runs take 10 * 180 = 1800 seconds, 10 of another kind 10 * 900 =
    // 9000, and no count gives 0.
    const int64_t runs = static_cast<int64_t>(std::trunc(m_turns.value_or(0)));
    return (m_Type == kStoryInstance ? kStoryRunSeconds : kOtherRunSeconds) * runs;
}

void CopymapSweep::EditValueShowLabel(std::optional<double> turns, bool bSys) {
    // While the window is running, calls from the field or the buttons are ignored, and bSys lets
    // the countdown of finished runs through. An empty count changes nothing, so m_turns keeps its
    // value.
    if ((m_bStart && !bSys) || !turns) return;
    NodePtr panel = m_screen.at(kControls);
    auto edit = m_screen.at<ZUEdit>(kRunField);
    if (!panel || !edit) return;
    // The cost and kind of a run: from the stage template, else the list on show at 5 a run.
    int kind = 0, cost = 5;
    std::optional<int> eliteCap;
    if (m_idTemplate) {
        const TableParser* tables = TableParser::getSingleton();
        const InstanceTemplateRecord* stage = tables ? tables->getInstanceTemplate(*m_idTemplate) : nullptr;
        kind = stage ? static_cast<int>(stage->type) : 0;
        if (kind == kEliteInstance) {
            cost = 10;
            // The elite cap applies before a sweep; during one, the count is not cut by it again.
            if (!m_bSweeping) eliteCap = GameCopyController_getFrequencyNum();
        } else if (kind == kDemonInstance) {
            cost = 15;
        }
    } else {
        kind = GameCopyController_getInstanceType().value_or(0);
    }
    // Integer division drops the unfinished run: 47 stamina at 10 a run gives 4.
    const double most = static_cast<double>(usableStamina() / cost);
    double runs = *turns;
    bool short_ = false;
    // Asking for the most is cut to the limit quietly. Any other number above it is cut too but
    // sets short_, so with room for 4 runs a request for 20 becomes 4 and brings up the stamina
    // offer.
    if (runs == kMostRuns) {
        runs = most;
    } else if (runs > most) {
        runs = most;
        short_ = true;
    }
    // Comes after short_ is decided, so being short of elite entries alone does not raise the
    // stamina offer.
    if (eliteCap && *eliteCap < runs) runs = *eliteCap;
    m_turns = runs;
    // The field may show less than m_turns holds: the remaining entries limit the display here,
    // and onClickStart applies the same limit to the number it sends.
    double shown = runs;
    if (kind == kEliteInstance)
        if (std::optional<int> left = GameCopyController_getLeaveUseTimes()) shown = std::min<double>(runs, *left);
    auto showCount = [&](int64_t n) {
        edit->setContentText(std::to_string(n));
        if (auto l = at<ZULabel>(panel, kCostTag))
            l->setString(L("str8151") + std::to_string(n * cost) + L("str8152"));
    };
    showCount(static_cast<int64_t>(std::trunc(shown)));
    auto time = at<ZULabel>(panel, kTimeTag);
    // Tests the number asked for, not the one left after the cuts. recCopyTimsShow gets here when
    // the last run is counted off, and the countdown is then removed and the time set to zero.
    if (*turns == 0) {
        if (NodePtr holder = find(panel, kTimeHolderTag)) holder->removeChildByTag(kCountDownTag);
        if (bSys && time) time->setString("00:00:00");
    }
    if (!bSys) {
        const int64_t wait = GetSweepWaitTime();
        if (time) time->setString(sweepTimeText(wait));
        if (m_bSweeping) showCount((wait + kOtherRunSeconds - 1) / kOtherRunSeconds);
    }
    // Asked after the field has its new number, so the cut count is already on show behind the
    // question.
    if (short_) luashowConfirmationWindow(L("str6309"), WIN_YES_NO, on<&CopymapSweep::onSureBuyTired>());
    if (auto start = at<ZUButton>(panel, kStartTag)) {
        // The button follows the result: a positive count starts, a count of 0 with stamina for at
        // least one run shows a message, and too little stamina for one run offers to buy more.
        if (runs > 0) start->luaSetSelectorOnClicked(on<&CopymapSweep::onClickStart>());
        else if (usableStamina() >= cost) start->luaSetSelectorOnClicked(on<&CopymapSweep::showTipType1>());
        else start->luaSetSelectorOnClicked(on<&CopymapSweep::showTip>());
    }
}

void CopymapSweep::onClickTurnsCheck(int tag) {
    double runs = 0;
    switch (tag) {
        case 12: runs = 5; break;
        case 13: runs = 10; break;
        case 14: runs = 20; break;
        case 15: runs = kMostRuns; break;
        default: return;
    }
    EditValueShowLabel(runs);
}

void CopymapSweep::onEditEndInput(int) {
    auto edit = m_screen.at<ZUEdit>(kRunField);
    if (!edit) return;
    const std::string text = edit->getContentText();
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number: "12a" stops early and blanks the field, while m_turns keeps
    // its last value. The isfinite test is needed because from_chars also accepts "inf" and "nan".
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) {
        edit->setContentText("");
        return;
    }
    EditValueShowLabel(v);
    if (edit->getIsInputing()) edit->detachWithIME();
}

// ---- the stamina offers

void CopymapSweep::showTip(int) {
    luashowConfirmationWindowPoint(L("strke000071"), std::nullopt, "", WIN_YES_NO, on<&CopymapSweep::showTipCallBack>());
}

void CopymapSweep::showTipType1() { showMessage(L("strke000072")); }

void CopymapSweep::showTipCallBack(int button) { onSureBuyTired(button); }

void CopymapSweep::onSureBuyTired(int button) {
    // Button 1 is taken as consent; any other result sends nothing. Both stamina questions end
    // here.
    if (button == 1) Request(_MSG_USERINFO, USERINFO_BUY_TIREDNESS).u8(0).send(false);
}

// ---- start, stop and the replies

void CopymapSweep::onClickStart(int) {
    if (m_bStart) {
        // The flags are cleared first because EditValueShowLabel(1) below would return at once
        // with m_bStart set. The hero's remaining time is zeroed before that call too, or the old
        // rest would be shown as the wait for one run.
        m_bStart = false;
        m_bSweeping = false;
        Request(_MSG_INSTANCE, ACTION_COPY_WIPE_END).send(false);
        showRunning(m_screen, false);
        stopCountDown(m_screen);
        if (Hero* h = hero()) h->setSweepLeaveTime(0);
        EditValueShowLabel(1);
        MainInterface_endCopySweep();
        return;
    }
    // A sweep can be under way without this window showing it as running; a second request is not
    // sent then.
    if (m_bSweeping) return;
    const int64_t whole = static_cast<int64_t>(std::trunc(m_turns.value_or(0)));
    if (whole <= 0 || noEliteEntryLeft()) {
        showMessage(L("str8173"));
        return;
    }
    int64_t runs = whole;
    if (GameCopyController_getInstanceType() == kEliteInstance)
        if (std::optional<int> left = GameCopyController_getLeaveUseTimes()) runs = std::min<int64_t>(runs, *left);
    // No local state changes with the request. Until beginSweep runs, the window stays idle and
    // can still be edited.
    Request(_MSG_INSTANCE, ACTION_COPYWIPE_MONSTOR_AWARD)
        .u8(0)
        .u32(m_idTemplate.value_or(0))
        .u32(static_cast<uint32_t>(runs))
        .u32(0)
        .send();
}

void CopymapSweep::beginSweep() {
    if (!m_turns || !m_screen.at(kControls) || !m_screen.at(kStart)) return;
    // Checked again because the count and the entries may have changed since the click.
    if (std::trunc(*m_turns) <= 0 || noEliteEntryLeft()) {
        if (GameCopyController_getInstanceType() == kEliteInstance) showMessage(L("str8173"));
        else showTip(0);
        return;
    }
    m_bStart = true;
    showRunning(m_screen, true);
    setIsVisibled(m_screen.at(kTime), false);
    // Read before the hero's time is written below, since GetSweepWaitTime prefers that time when
    // it is above 0.
    const int64_t wait = GetSweepWaitTime();
    restartCountDown(m_screen, wait);
    clearRunLog(m_screen);
    if (Hero* h = hero()) {
        h->setSweepTeamplateID(m_idTemplate.value_or(0));
        h->setSweepLeaveTime(countDownSeconds(wait));
    }
    MainInterface_AddCopySweepTime();
    // A sweep without waiting time does not set the flag, so it does not make wndClose keep the
    // state.
    if (wait > 0) m_bSweeping = true;
}

void CopymapSweep::stopToIdle() {
    // Sends no request, unlike the stop in onClickStart; it is used when the runs or the entries
    // have come to their end.
    m_bStart = false;
    showRunning(m_screen, false);
}

void CopymapSweep::getAwardString(bool eliteNote) {
    const stCopyOutInfo& o = m_stOutInfo;
    const double factor = cutWillBonus() ? kCutWillFactor : 1;
    std::string box, line;
    int entries = 0;
    // Builds two texts side by side. The box takes the plain amount and the log line the amount
    // with the bonus, so 155 experience at factor 1.1 reads "+155" in the box and "+170.5" in the
    // line. The line also gets a "_" after every second entry.
    auto add = [&](const std::string& label, const std::string& boxValue, const std::string& lineValue) {
        box += label + "+" + boxValue + "  ";
        line += label + "+" + lineValue + "  ";
        if (++entries % 2 == 0) line += "_";
    };
    auto addPlain = [&](const char* key, uint32_t v) { add(L(key), std::to_string(v), std::to_string(v)); };
    if (o.BonusExp > 0) add(L("str0192"), std::to_string(o.BonusExp), numberText(o.BonusExp * factor));
    if (o.BonusMoney > 0) add(L("str6157"), std::to_string(o.BonusMoney), numberText(o.BonusMoney * factor));
    if (o.BonusEmoney > 0) addPlain("str0183", o.BonusEmoney);
    if (o.BonusProffer > 0) addPlain("str6011", o.BonusProffer);
    if (o.nBonusReputation > 0) addPlain("str6010", o.nBonusReputation);
    if (o.nBonusTired > 0) addPlain("str8158", o.nBonusTired);
    // A currency of a kind this client does not know is left out; the rest still shows.
    for (const stCurrAward& c : o.CurrInfo)
        if (c.ucType >= 1 && c.ucType <= 5) addPlain(kCurrencyKeys[c.ucType - 1], c.dwAwardValue);
    const TableParser* tables = TableParser::getSingleton();
    for (const stCopyItemInfo& item : o.ItemInfo) {
        // Empty slots are skipped, and an item without a table record is left out because it has
        // no name to show.
        if (item.nId == 0 || item.usAmount == 0) continue;
        const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(item.nId) : nullptr;
        if (info) add(info->name, std::to_string(item.usAmount), std::to_string(item.usAmount));
    }
    if ((m_Type == kEliteInstance || m_Type == kDemonInstance) && ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_COPYDOUBLEEXP))
        box += "*3(" + L("str6302") + ")";
    if (factor != 1)
        box += "_*3" + L("str3454") + "*0_" + L("str9248") + "*310%*0" + L("str9249") + "*310%";
    if (eliteNote) box += "__" + L("str3327");
    if (auto textBox = m_screen.at<ZUTextBox>(kAwardText)) {
        textBox->setParserDelegate(TextParser::getSingleton());
        textBox->setText(box);
    }
    // Stored even when the text box is not there. recCopyTimsShow writes this line for each run
    // and ignores run replies while it is unset.
    m_strAward = line;
}

void CopymapSweep::recCopyPutout(ZUDataTransStream& s) {
    // The whole reply is read before anything changes; a cut one only lowers the busy indicator.
    std::optional<stCopyPutOut> reply = stCopyPutOut::initWithStream(s);
    if (!reply) {
        CLOSE_WAIT();
        return;
    }
    if (m_stInstance) {
        const TableParser* tables = TableParser::getSingleton();
        const InstanceTemplateRecord* stage = tables ? tables->getInstanceTemplate(m_stInstance->idTemplate) : nullptr;
        // Prepares the window for the stage held by sendOpenWnd with one run, and the final false
        // keeps it idle. The stage is then cleared so that a later reply does not open it again.
        OpenCopymaoSweep(m_stInstance->idTemplate, 1, stage ? static_cast<int>(stage->type) : kStoryInstance, true, false);
        m_stInstance.reset();
    }
    m_stOutInfo = reply->out;
    // Set before the window is opened with the reply, so the time worked out there is the
    // remaining one from the server.
    if (Hero* h = hero()) h->setSweepLeaveTime(countDownSeconds(reply->nLeaveTime));
    OpenCopymaoSweep(reply->idTemplate, reply->nTimes, reply->ucType, false);
    CLOSE_WAIT();
    std::optional<double> suggested;
    if (std::optional<NeedMaterial> need = EquipMake_getNeedMaterialInfo(); need && need->itemType != 0 && need->count > 0)
        for (const stCopyItemInfo& item : m_stOutInfo.ItemInfo)
            if (item.nId == need->itemType && item.usAmount > 0) {
                // Rounds up so that the drops cover the need: 7 wanted at 3 a run gives 7 / 3 =
                // 2.33, so 3 runs. The first matching item decides.
                suggested = std::ceil(static_cast<double>(need->count) / item.usAmount);
                break;
            }
    // The quest's number is a fallback, asked for when no wanted material drops here.
    if (!suggested)
        if (std::optional<int64_t> runs = CopyQuest_getNeedCopySweepInfo(); runs && *runs > 0) suggested = static_cast<double>(*runs);
    if (suggested) EditValueShowLabel(suggested);
    if (auto stars = m_screen.at<ZULabel>(kStars)) {
        static constexpr const char* kStarKeys[] = {"str3328", "str3329", "str3330"};
        // Outside 1 to 3 the label keeps its text, which also keeps the index within the three
        // keys.
        if (reply->nStars >= 1 && reply->nStars <= 3) stars->setString(L("str3326") + L(kStarKeys[reply->nStars - 1]));
    }
    getAwardString(reply->ucType == kEliteInstance);
}

void CopymapSweep::recCopyTimsShow(ZUDataTransStream& s) {
    if (!m_screen.isOpen() || !m_strAward) return;
    const uint32_t run = s.readShort();
    if (s.isShort()) return;
    // Rebuilds the line before it is logged, so the bonus factor in force now is the one written.
    if (chargeFirst_getMyCutWillFlag() > 0) getAwardString();
    if (auto list = m_screen.at<ZUListBox>(kRunList)) {
        list->addItem(getItemTextNode(L("str8162") + std::to_string(run) + L("str8163") + *m_strAward, 0));
        list->setOffset({0, list->getContentSize().height});
    }
    if (std::trunc(m_turns.value_or(0)) <= 0) return;
    // Counts one run off, past the m_bStart guard thanks to true: 3 becomes 2, and 1 becomes 0,
    // which also clears the countdown. The check above stops further replies from taking the count
    // below 0.
    EditValueShowLabel(*m_turns - 1, true);
    if (noEliteEntryLeft()) stopToIdle();
    if (std::trunc(m_turns.value_or(0)) == 0) stopToIdle();
}
