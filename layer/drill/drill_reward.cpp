// The field window's reward side: the seat time, the experience earned at so much a 30 seconds,
// the gift packs reached, the attempts or the seize cool-down, their buttons, and the 30 s tick
// that moves experience, gifts and cool-down on between award infos.
#include "host/game/table_parser.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/arena/arena.h"
#include "layer/drill/drill_ground.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

namespace {

yanwu1* module() { return layerModule<yanwu1>(); }

constexpr int kCountDownTag = 999;
constexpr int kGiftLabels[] = {31, 32, 33};
constexpr TagPath kSeatTime{"34"};
constexpr TagPath kExperience{"13-30"};
constexpr TagPath kAttemptsCaption{"29"};
constexpr TagPath kAttempts{"35"};
constexpr TagPath kSecondButton{"15"};
constexpr TagPath kStrip{"13"};
// The bound is 10800 + 30 = 10830. A full seat time of 10800 still passes the test against it, and
// the first tick after that does not.
constexpr int64_t kSeatTimeBound = kDrillSeatTime + 30;

// floor(e / 30), also for a negative e.
int64_t periods(int64_t e) { return e >= 0 ? e / 30 : -((-e + 29) / 30); }

}  // namespace

void yanwu1_time_end(const stYanWuAwardInfo& award) {
    if (auto* m = module()) m->time_end(award);
}
void yanwu1_buy_hufu(uint32_t count) {
    if (auto* m = module()) m->buy_hufu(count);
}
void yanwu1_wardshow() {
    if (auto* m = module()) m->wardshow();
}

// Takes over the whole state of an award info. The values are stored before the labels are filled
// because the show methods read the members, not the argument. A second award info simply replaces
// the first.
void yanwu1::time_end(const stYanWuAwardInfo& award) {
    if (auto label = m_screen.find<ZUNode>(kSeatTime)) {
        // The previous count-down goes first. Without this, each award info would lay another
        // child 999 over the last one.
        label->removeChildByTag(kCountDownTag, true);
        auto cd = CountDownNode::newCountDownNode(DisplayTimeType_Hour_Minute_Second, F(12));
        cd->setTime(countDownSeconds(award.dwSupTime));
        cd->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        label->addChild(cd, 0, kCountDownTag);
    }
    m_nPartaleTimes = award.nPartaleTimes;
    m_over_time = award.dwGetTimes;
    // The 64-bit start keeps the subtraction signed, so a seat time left beyond 10800 gives a
    // negative value instead of wrapping. Example: 3300 s left and 4000 s collected give 10800 -
    // 3300 - 4000 = 3500 s not yet collected.
    m_getward_time = int64_t{kDrillSeatTime} - award.dwSupTime - award.dwGetTimes;
    m_onetime_ward = award.nAwardExp;
    m_getward_trem1 = award.nCondition1;
    m_getward_trem2 = award.nCondition2;
    m_getward_trem3 = award.nCondition3;
    m_getward_id1 = award.idAwardItem1;
    m_getward_id2 = award.idAwardItem2;
    m_getward_id3 = award.idAwardItem3;
    m_getward_cd = award.dwLootTime;
    showExperience();
    showCoolDownOrAttempts(true);
    if (m_getward_time + m_over_time < kSeatTimeBound) applyGiftRule(true);
    // Restarting makes the 30 s count from this award info, not from the start of an earlier one.
    stopTick();
    m_rewardTick.start(on<&yanwu1::wardshow>(), kDrillTickSeconds);
}

// Moves the held values on by one period, then redraws from them. With 10800 s earned and none
// collected, the step gives 10830, which is not below the bound: the tick stops, but this last
// call still shows the 361st period.
void yanwu1::wardshow() {
    m_getward_time += 30;
    if (m_getward_time + m_over_time < kSeatTimeBound) applyGiftRule(false);
    else stopTick();
    showExperience();
    m_getward_cd -= 30;
    // The button is touched only once the cool-down has run out. A cool-down of 45 goes to 15 and
    // keeps its button; the next tick gives -15 and switches back to adding attempts.
    showCoolDownOrAttempts(m_getward_cd <= 0);
}

void yanwu1::stopTick() {
    m_rewardTick.cancel();
}

// Only whole periods pay: 3500 s make 116 periods, so at 10 a period the label shows 1160.
void yanwu1::showExperience() {
    setLabel(m_screen.find<ZUNode>(kExperience), std::to_string(periods(m_getward_time) * m_onetime_ward) + L("str21094"));
}

void yanwu1::showCoolDownOrAttempts(bool switchButton) {
    auto attempts = m_screen.find<ZULabel>(kAttempts);
    auto button = switchButton ? m_screen.find<ZUButton>(kSecondButton) : nullptr;
    if (m_getward_cd > 0) {
        setLabel(m_screen.find<ZUNode>(kAttemptsCaption), L("str21082"));
        if (attempts) {
            // The old count-down is a child of the label, so it is removed before a new one is
            // added. The blank string then hides the attempts figure beneath it.
            attempts->removeAllChildrenWithCleanup(true);
            attempts->setString(" ");
            auto cd = CountDownNode::newCountDownNode(DisplayTimeType_Minute_Second, F(12));
            cd->setTime(countDownSeconds(m_getward_cd));
            cd->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            attempts->addChild(cd, 0, kCountDownTag);
        }
        if (button) {
            button->setTitle(L("str21083"));
            button->luaSetSelectorOnClicked(on<&yanwu1::deltime>());
        }
        return;
    }
    setLabel(m_screen.find<ZUNode>(kAttemptsCaption), L("str21015"));
    if (attempts) {
        attempts->removeAllChildrenWithCleanup(true);
        attempts->setString(std::to_string(m_nPartaleTimes));
    }
    if (button) {
        button->setTitle(L("str21018"));
        button->luaSetSelectorOnClicked(on<&yanwu1::addtime>());
    }
}

// An item type that the table does not know leaves the label as it was.
void yanwu1::setGiftLabel(int tag, uint32_t itemType) {
    const TableParser* tables = TableParser::getSingleton();
    const auto* item = tables ? tables->getItemInfoByKey(itemType) : nullptr;
    if (!item) return;
    if (auto strip = m_screen.find<ZUNode>(kStrip)) setLabel(strip, tag, item->name);
}

// Here e is the time not yet collected, g the time already collected and t their sum. A pack is
// due when t has reached its condition and g has not. The tick passes false for whole, so it can
// add names but never blanks one.
void yanwu1::applyGiftRule(bool whole) {
    const int64_t e = m_getward_time, g = m_over_time, t = e + g;
    const int64_t c1 = m_getward_trem1, c2 = m_getward_trem2, c3 = m_getward_trem3;
    auto strip = m_screen.find<ZUNode>(kStrip);
    auto first = strip ? at(strip, kGiftLabels[0]) : nullptr;
    auto second = strip ? at(strip, kGiftLabels[1]) : nullptr;
    if (t >= c1 && g < c1) setGiftLabel(kGiftLabels[0], m_getward_id1);
    if (t >= c2 && g < c1) {
        // Both packs are due, so the second stands 20 below the first.
        if (second && first) second->setPosition(first->getPosition().x, first->getPosition().y - SY(20));
        setGiftLabel(kGiftLabels[1], m_getward_id2);
    } else if (t >= c2 && g < c2) {
        // The first pack is already collected, so the second takes its place. Example: g = 4000
        // and t = 7500 with conditions 3600 and 7200.
        if (second && first) second->setPosition(first->getPosition());
        setGiftLabel(kGiftLabels[1], m_getward_id2);
    } else if (whole && (g >= c2 || (g == 0 && e == 0))) {
        setLabel(first, " ");
        setLabel(second, " ");
    } else if (whole && g >= c1) {
        setLabel(first, " ");
    }
    if (t >= c3) setGiftLabel(kGiftLabels[2], m_getward_id3);
}

// Replaces whatever label 35 holds, a running count-down included. The cool-down value is not
// changed, so the next tick puts the count-down back if time remains.
void yanwu1::buy_hufu(uint32_t count) {
    auto attempts = m_screen.find<ZULabel>(kAttempts);
    if (!attempts) return;
    attempts->removeAllChildrenWithCleanup(true);
    attempts->setString(std::to_string(count));
    m_nPartaleTimes = count;
}

void yanwu1::getcoin() { Request(_MSG_ARENA, ARENASCRITP_YANWU_GETAWARD).send(); }
void yanwu1::addtime() { Request(_MSG_ARENA, ARENASCRITP_ADD_PVP_TIMES).u8(0).send(); }
void yanwu1::deltime() { Request(_MSG_ARENA, ARENASCRITP_YANWU_SPEEDUP).u8(0).send(); }
