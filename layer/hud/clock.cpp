// The clock 5942 below the currency bar (the local time, refreshed every 20 s by one timer) and
// the cut-will token 2014 on it.
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/main_interface.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/tips.h"
#include "layer/guide/guide.h"
#include "layer/hud/main_screen.h"
#include "layer/recharge/recharge.h"

#include <string>

namespace {

constexpr int kTimeLabelTag = 1;
constexpr double kClockInterval = 20;  // seconds
// The currency bar is created with 10 where the clock uses 9.
constexpr int kClockZ = 9;
constexpr int kTokenFromVersion = 329;
constexpr int kCutWillTipWindow = 1;  // the message window the cut-will tip text goes to

constexpr const char* kTokenReady = "challenge/new00881.png";
constexpr const char* kTokenPlain = "challenge/new00883.png";

// How the token button is made.
enum class Token { ByState, Plain, NoImage };

// A cut-will flag above 0 picks the ready image, and 0 or less the plain one. Both a ByState build
// and MainInterface_setMainInterfaceImg ask here, so the two agree.
const char* tokenImage() { return chargeFirst_getMyCutWillFlag() > 0 ? kTokenReady : kTokenPlain; }

void pressToken(int) {
    GuidePoint_AddCutFlag();
    zhanJiangLing_sendZhanJiangLingMsg();
}

// The label is looked up by its path on every tick instead of being held, so a tick after a
// rebuild writes to the new label, and one without a clock does nothing.
void refreshTime() {
    if (auto label = find<ZULabel>(getMainInterface(), "5942-1")) label->setString(hud::clockText());
}

void startClockTimer(MainScreen& m) {
    Host* host = Host::current();
    if (!host) return;
    // Every rebuild comes through here, so the running timer is cancelled first; otherwise each
    // build would add another one.
    m.cancelClockTimer();
    m.m_clock.start(refreshTime, kClockInterval);
}

// Makes the clock again, with the token as `token` says, and (re)starts its timer.
void buildClock(const std::shared_ptr<MainInterface>& mi, MainScreen& m, std::optional<Token> token) {
    // The old clock goes before the image is loaded. If loading fails, no clock is left and the
    // timer is not restarted.
    mi->removeChildByTag(hud::TAG_CLOCK);
    auto clock = ZUImage::imageWithFile("img/new00539.png");
    if (!clock) return;
    clock->setAnchorPoint({0, 1});
    clock->setPosition(SX(4), m.windowHeight - SY(62));
    // The text is set at once because the timer first fires only after a full interval.
    auto label = newLabel(hud::clockText(), 10);
    label->setAnchorPoint({0.5, 0.5});
    clock->addChild(label, 0, kTimeLabelTag);
    // An empty option adds no button at all, while NoImage adds a pressable one with no background
    // set.
    if (token) {
        auto b = ZUButton::button();
        if (*token == Token::ByState) b->setBackgroundImage(tokenImage());
        if (*token == Token::Plain) b->setBackgroundImage(kTokenPlain);
        b->setAnchorPoint({0, 1});
        b->setPosition(0, -SY(2));
        b->luaSetSelectorOnClicked(pressToken);
        clock->addChild(b, 0, hud::TAG_CUT_WILL);
    }
    mi->addChild(clock, kClockZ, hud::TAG_CLOCK);
    startClockTimer(m);
}

// Builds the clock when it is missing; false without a main-interface node.
bool ensureClock(Token token) {
    auto mi = getMainInterface();
    MainScreen* m = MainScreen::get();
    if (!mi || !m) return false;
    // An existing clock keeps its token and timer as they are; `token` counts only when the clock
    // has to be built.
    if (!mi->getChildByTag(hud::TAG_CLOCK)) buildClock(mi, *m, token);
    return true;
}

// Bonuses are stored in tenths of a percent and cut by integer division: nAddExp 155 shows as 15%,
// nAddMoney 200 as 20%.
std::string cutWillTip(const CutWillInfo& info) {
    return "*3" + info.getName() + "*0" + L("str8117") + "*3" + std::to_string(info.nTimes) + "_" + L("str9248") +
           "*3" + std::to_string(info.nAddExp / 10) + "%*0," + L("str9249") + "*3" +
           std::to_string(info.nAddMoney / 10) + "%" + "_" + L("str9247");
}

}  // namespace

void MainInterface_showClock() {
    auto mi = getMainInterface();
    MainScreen* m = MainScreen::get();
    if (!mi || !m) return;
    // Either condition is enough: version 328 shows the token only once the kill king is unlocked,
    // 329 shows it regardless.
    const bool withToken = CLIENT_VERSION() >= kTokenFromVersion || luaIsUnlock(UNLOCK_TYPE_KILL_KING);
    buildClock(mi, *m, withToken ? std::optional(Token::ByState) : std::nullopt);
}

void MainInterface_onDelCutWillBtnClick() { ensureClock(Token::Plain); }

void MainInterface_updataStatus() {
    ItemProcessor* bag = ItemProcessor::getSingleton();
    const CutWillInfo* info = bag ? bag->getCutWillInfo() : nullptr;
    // Without cut-will information neither the clock nor the tip is touched.
    if (!info) return;
    ensureClock(Token::NoImage);
    GlobalFunction_luaUpdataTip(cutWillTip(*info), kCutWillTipWindow);
}

void MainInterface_setMainInterfaceImg() {
    if (!getMainInterface()) return;
    // Only swaps the image of a token that is already there; it never builds one.
    if (auto token = find<ZUButton>(getMainInterface(), "5942-2014")) token->setBackgroundImage(tokenImage());
}
