/*
 * Runs the prize wheel from the server's record to the end of a spin. A wheel record is read, its
 * prizes are shuffled into slots, and the window is opened or refilled. The start button sends a
 * request, and nothing turns until the result arrives. The result starts a timer that moves one
 * highlight around the slots, fast at first and then slowly, until it stands on the prize whose id
 * was won. Stopping reports the end to the server and may show the award text. Record, result and
 * spin counters live in the module and are reset when the window is released.
 */
#include "layer/lottery/lucky_wheel.h"

#include "host/game/sound.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/sys/scheduler.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/item_images.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/lottery/lottery.h"

#include <string>

LAYER_MODULE_NAMED(LuckyWheelModule, "LuckyWheel");

namespace {

LuckyWheelModule* wheel() { return layerModule<LuckyWheelModule>(); }

// Slot k has its highlight at tag 10 + k and its prize button at tag k, so removing buttons 1 to 8
// leaves highlights 11 to 18 alone.
constexpr int kSlots = 8, kFirstHighlightTag = 11, kAssistantTag = 5201, kGuildTag = 8012;
constexpr int kWheelTimesByteZero = 1000;
constexpr TagPath kBack{"1"};
constexpr TagPath kStart{"1-20"};
constexpr TagPath kClose{"2"};
// Indexed by slot minus one: neighbouring slots share an orientation, and each pair is a quarter
// turn on from the one before.
constexpr int kTransforms[kSlots] = {ZUTRANS_NONE,   ZUTRANS_NONE,   ZUTRANS_ROT90,  ZUTRANS_ROT90,
                                     ZUTRANS_ROT180, ZUTRANS_ROT180, ZUTRANS_ROT270, ZUTRANS_ROT270};
// Repeated additions of 0.1 drift in binary (ten of them give 0.9999999999999999), so without this
// slack a step or the change of speed could come a tick late.
constexpr double kEpsilon = 1e-9;

}  // namespace

// ---------------------------------------------------------------- records

stWheelAwardItem stWheelAwardItem::initWithStream(ZUDataTransStream& s) {
    // The reads follow the order of the fields in the message, so they can't be rearranged. The
    // description may be absent, in which case a click on the prize shows no tip.
    stWheelAwardItem r;
    r.nId = static_cast<int32_t>(s.readInt());
    s.readText(r.szName, " ");
    r.nNum = static_cast<int32_t>(s.readInt());
    r.nItemType = s.readInt();
    r.nPhoto = static_cast<int32_t>(s.readInt());
    r.nOdd = static_cast<int32_t>(s.readInt());
    readAbsentText(s, r.szDescribe);
    return r;
}

std::optional<stWheelInfo> stWheelInfo::read(ZUDataTransStream& s) {
    stWheelInfo r;
    r.usTimes = static_cast<uint16_t>(s.readShort());
    r.nContribution = static_cast<int32_t>(s.readInt());
    r.nCost = static_cast<int32_t>(s.readInt());
    // A cut header is refused before the prize count is read, and a cut list refuses the whole
    // record, so callers get a full wheel or none.
    if (s.isShort()) return std::nullopt;
    auto prizes = readWholeList<stWheelAwardItem>(s);
    if (!prizes) return std::nullopt;
    r.prizes = std::move(*prizes);
    return r;
}

std::optional<stStartWheelInfo> stStartWheelInfo::read(ZUDataTransStream& s) {
    stStartWheelInfo r;
    r.nId = static_cast<int32_t>(s.readInt());
    r.usTimes = static_cast<uint16_t>(s.readShort());
    r.nContribution = static_cast<int32_t>(s.readInt());
    r.nCost = static_cast<int32_t>(s.readInt());
    readAbsentText(s, r.szAward);
    if (s.isShort()) return std::nullopt;
    return r;
}

// ---------------------------------------------------------------- the face

void LuckyWheel_showLuckyWheelWindow(ZUDataTransStream& stream) {
    if (auto* m = wheel()) m->showLuckyWheelWindow(stream);
}
void LuckyWheel_startPlay(ZUDataTransStream& stream) {
    if (auto* m = wheel()) m->startPlay(stream);
}

// ---------------------------------------------------------------- the module

void LuckyWheelModule::load() {}

// Puts the prizes in random slots. The winner is later found by id, not by position, so the order
// has no effect on what is won. Two records with equally many prizes in the same second are
// shuffled alike.
void LuckyWheelModule::shuffle(std::vector<stWheelAwardItem>& prizes) {
    Host* host = Host::current();
    m_rng.seed(static_cast<uint32_t>(host ? host->scheduler().localSeconds() : 0));
    const size_t n = prizes.size();
    // With no prizes, n - 1 below would wrap around to the largest size_t.
    if (n == 0) return;
    std::vector<bool> taken(n, false);
    std::vector<stWheelAwardItem> out;
    out.reserve(n);
    std::uniform_int_distribution<size_t> draw(0, n - 1);
    for (size_t i = 0; i < n; ++i) {
        // Drawing again while a position is taken moves each prize out just once. Eight prizes
        // need about 22 draws on average.
        size_t at = draw(m_rng);
        while (taken[at]) at = draw(m_rng);
        taken[at] = true;
        out.push_back(std::move(prizes[at]));
    }
    prizes = std::move(out);
}

void LuckyWheelModule::showLuckyWheelWindow(ZUDataTransStream& s) {
    auto record = stWheelInfo::read(s);
    if (!record) return;
    shuffle(record->prizes);
    if (m_screen.isOpen()) {
        // A second record while the wheel stands takes its place, slots and all.
        m_wheelItemInfo = std::move(*record);
        // The open window is reused: old buttons are removed and the highlights hidden before the
        // new prizes go in.
        fillSlots();
        return;
    }
    m_wheelItemInfo = std::move(*record);
    if (!m_screen.open<&LuckyWheelModule::buildWheel, &LuckyWheelModule::releaseControl>(Screen::How::Frameless)) return;
    // Has to follow the opening, because the slots are looked up through the screen.
    fillSlots();
    // The assistant's and the guild's windows, which other modules own, give way to the wheel.
    removeWindowCtrlByTag(kAssistantTag);
    removeWindowCtrlByTag(kGuildTag);
}

std::shared_ptr<ZUWindow> LuckyWheelModule::buildWheel() {
    auto wnd = ZUFunction::getUiById(kLuckyWheelWndTag);
    if (!wnd) return nullptr;
    wnd->setTag(kLuckyWheelWndTag);
    if (auto close = at<ZUButton>(wnd.get(), kClose))
        close->luaSetSelectorOnClicked(on<&LuckyWheelModule::onClickClose>());
    if (auto start = at<ZUButton>(wnd.get(), kStart)) {
        start->setTitle(L("str5092"));
        start->setTitleFontSize(F(14));
        start->luaSetSelectorOnClicked(on<&LuckyWheelModule::onClickStart>());
    }
    return wnd;
}

void LuckyWheelModule::fillSlots() {
    NodePtr back = m_screen.find(kBack);
    if (!back || !m_wheelItemInfo) return;
    for (int k = 1; k <= kSlots; ++k) {
        // Removed before the check on the prize count, so a shorter record leaves no old buttons
        // in the slots it doesn't fill.
        back->removeChildByTag(k, true);
        auto light = find<ZUImage>(back, kFirstHighlightTag + k - 1);
        if (!light) continue;
        light->setIsVisible(false);
        light->setTransform(kTransforms[k - 1]);
        if (static_cast<size_t>(k) > m_wheelItemInfo->prizes.size()) continue;
        const stWheelAwardItem& prize = m_wheelItemInfo->prizes[k - 1];
        auto button = ZUButton::button();
        // Types 1 and 3 have fixed pictures; other types use the item icon of nPhoto, and without
        // an icon path the button gets no background.
        if (prize.nItemType == 1) button->setBackgroundImage(RES("img/new00052.png"));
        else if (prize.nItemType == 3) button->setBackgroundImage(RES("img/new00051.png"));
        else if (ItemImage icon = getItemImageByIcon(static_cast<uint32_t>(prize.nPhoto)); icon.path)
            button->setBackgroundImage(*icon.path, icon.rect);
        button->setContentSize(light->getContentSize());
        button->setAnchorPoint(light->getAnchorPoint());
        button->setPosition(light->getPosition());
        button->luaSetSelectorOnClicked(on<&LuckyWheelModule::onClickPrize>());
        // The slot number becomes the button's tag, which onClickPrize turns back into an index:
        // tag 3 is prizes[2].
        back->addChild(button, 1, k);
    }
}

void LuckyWheelModule::setStartEnabled(bool on) {
    if (auto start = m_screen.find<ZUButton>(kStart)) start->setIsTouchEnabled(on);
}

void LuckyWheelModule::onClickStart() {
    if (!m_wheelItemInfo) return;
    Request(_MSG_COPYAWARD, MSG_LUCKY_WHEEL_AWARD).u8(m_wheelItemInfo->usTimes == kWheelTimesByteZero ? 0 : 1).send(false);
}

void LuckyWheelModule::onClickClose() { m_screen.close(); }

void LuckyWheelModule::onClickPrize(int tag) {
    if (!m_wheelItemInfo || tag < 1 || static_cast<size_t>(tag) > m_wheelItemInfo->prizes.size()) return;
    const stWheelAwardItem& prize = m_wheelItemInfo->prizes[tag - 1];
    if (prize.szDescribe) luaShowTip(*prize.szDescribe, std::nullopt, std::nullopt, {}, prize.szName);
}

// Runs as the screen's release handler and puts the spin state back to its starting values. It
// doesn't cancel the timer, which belongs to the window.
void LuckyWheelModule::releaseControl() {
    m_wheelItemInfo.reset();
    m_startWheelInfo.reset();
    m_spinTurn = 1;
    m_spinGapTime = START_SPIN_TIME;
    m_spinNowTime = m_spinLastTime = 0;
    m_slowSteps = 0;
}

void LuckyWheelModule::startPlay(ZUDataTransStream& s) {
    auto result = stStartWheelInfo::read(s);
    if (!result) return;
    // A result with no wheel standing has nothing to turn.
    if (!m_screen.isOpen() || !m_wheelItemInfo) return;
    setStartEnabled(false);
    if (NodePtr back = m_screen.find(kBack))
        for (int k = 0; k < kSlots; ++k)
            if (NodePtr light = find(back, kFirstHighlightTag + k)) light->setIsVisible(false);
    m_startWheelInfo = std::move(*result);
    m_spinTurn = 1;
    m_spinGapTime = START_SPIN_TIME;
    // The clock starts one tick ahead, so the first tick already reads 0.2 and lights slot 1.
    m_spinNowTime = TIMER_TIME;
    m_spinLastTime = 0;
    m_slowSteps = 0;
    // A result that arrives during a spin restarts the counters but keeps the running timer, so
    // the ticks aren't doubled.
    if (!m_spin.running()) m_screen.every<&LuckyWheelModule::tick>(m_spin, TIMER_TIME);
    playEffectMusic("rotary.mp3");
}

// Adds a fixed 0.1 per tick and moves the highlight once the current gap has passed. The clock
// reaches 4 on tick 39, which lights slot 7; from then on a step takes three ticks, and the first
// slow one lights slot 8 at 4.3. A prize in slot 6 is met on the seventh slow step, at 6.1.
void LuckyWheelModule::tick() {
    m_spinNowTime += TIMER_TIME;
    if (m_spinNowTime - m_spinLastTime + kEpsilon < m_spinGapTime) return;
    if (m_spinTurn > kSlots) m_spinTurn = 1;
    if (NodePtr back = m_screen.find(kBack)) {
        // Slot 1 follows slot 8, so the highlight to switch off wraps around as well.
        const int before = m_spinTurn == 1 ? kSlots : m_spinTurn - 1;
        if (NodePtr off = find(back, kFirstHighlightTag + before - 1)) off->setIsVisible(false);
        if (NodePtr on = find(back, kFirstHighlightTag + m_spinTurn - 1)) on->setIsVisible(true);
    }
    // The won id is compared during slow steps only; fast steps pass over the winning slot without
    // stopping.
    if (m_spinGapTime + kEpsilon >= END_SPIN_TIME && m_wheelItemInfo && m_startWheelInfo) {
        const auto& prizes = m_wheelItemInfo->prizes;
        // Slots beyond the prize list still light up, but the size check keeps them from being
        // read as prizes.
        if (static_cast<size_t>(m_spinTurn) <= prizes.size() && prizes[m_spinTurn - 1].nId == m_startWheelInfo->nId) {
            stop(true);
            return;
        }
        // Fewer than eight prizes or a won id on no slot: one full slow turn, then a stop without award.
        if (++m_slowSteps >= kSlots) {
            stop(false);
            return;
        }
    }
    ++m_spinTurn;
    m_spinLastTime = m_spinNowTime;
    if (m_spinNowTime + kEpsilon >= FAST_ROUND_TIME) m_spinGapTime = END_SPIN_TIME;
}

// Ends the spin with or without a win. The end message goes out and start is enabled again in both
// cases; the dialog also needs an award text in the result.
void LuckyWheelModule::stop(bool award) {
    m_spin.cancel();
    Request(_MSG_COPYAWARD, MSG_LUCKY_WHEEL_END).send(false);
    setStartEnabled(true);
    if (award && m_startWheelInfo && m_startWheelInfo->szAward) luashowConfirmationWindow(*m_startWheelInfo->szAward, WIN_YES);
}
