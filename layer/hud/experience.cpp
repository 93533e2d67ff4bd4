// The experience bar 5941 at the foot of the screen and its animation toward the hero's new
// experience.
//
// The host records the start (MainInterface_DirExperienceBar) before it applies an experience
// change and asks for the animation (refreshExperienceBar) after it. Each 0.01 s tick moves the
// drawn experience one step; across a level-up it first runs to the old maximum, wraps to 0 and
// then runs to the new experience. Every animation ends: one without a recorded start draws the
// final state at once, the step is always positive, and a tick limit ends any animation that the
// hero's values keep from arriving.
#include "host/host.h"
#include "host/kit/main_interface.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/hud/main_screen.h"
#include "layer/hud/unlock_tip.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kBackgroundTag = 3;
constexpr int kFrameTag = 2;
constexpr int kCaptionTag = 3;
constexpr int kFillTag = 1;
constexpr int kGlintTag = 1;
constexpr int kLevelHolderTag = 40;
constexpr double kBarHeight = 12;     // design units
constexpr double kFillMinimum = 42;   // design units of fill an empty bar still shows
constexpr double kTick = 0.01;        // seconds
constexpr double kTicksPerMax = 460;  // design units (scaled by SX) a whole maximum takes
// No animation runs longer than this many ticks (about twice a level-up's length).
constexpr int kMaxTicks = 2000;

constexpr const char* kFillImage = "img/new00687.png";

const HeroInfo* heroInfo() {
    Hero* hero = Hero::getSingleton();
    return hero ? hero->getHeroInfo() : nullptr;
}

double fractionOf(double exp, double max) { return std::clamp(exp / (max == 0 ? 1 : max), 0.0, 1.0); }

// Cuts the fill to the fraction: (full width - 42) x fraction + 42, anchored on its left.
void cutFill(const std::shared_ptr<ZUImage>& fill, double fraction, double fullWidth) {
    const double min = SX(kFillMinimum);
    const double width = (fullWidth - min) * fraction + min;
    const double height = SY(kBarHeight);
    fill->setImage(kFillImage);
    fill->setRealRect({{0, 0}, {width, height}});
    fill->setAnchorPoint({0, 0});
}

std::shared_ptr<ZUImage> fillNode() { return find<ZUImage>(getMainInterface(), "5941-2-1"); }

void tickExperience() {
    MainScreen* m = MainScreen::get();
    if (!m) return;
    if (++m->m_expTicks > kMaxTicks) {
        m->clearExpAnimation();
        showExperienceBar();
        return;
    }
    const HeroInfo* info = heroInfo();
    NodePtr bar = getNodeByIdlistAndParent(std::to_string(hud::TAG_EXP_BAR));
    auto fill = fillNode();
    if (!info || !bar || !fill || !m->m_tmpMaxExp || !m->m_tmpExp || !m->m_moveValue) return;
    const double current = info->dwExp;
    const double currentMax = info->dwMaxExp;
    const bool wrapping = *m->m_tmpMaxExp < currentMax && !m->m_upgradeMark;
    if (wrapping) {
        if (*m->m_tmpExp >= *m->m_tmpMaxExp) {
            m->m_upgradeMark = 1;
            m->m_tmpExp = 0;
        }
    } else if (*m->m_tmpExp >= current) {
        m->clearExpAnimation();
        showExperienceBar();
        if (auto f = fillNode()) f->removeChildByTag(kGlintTag);
        return;
    }
    const double over = m->m_upgradeMark || !wrapping ? currentMax : *m->m_tmpMaxExp;
    cutFill(fill, fractionOf(*m->m_tmpExp, over), bar->getContentSize().width);
    *m->m_tmpExp += *m->m_moveValue;
    hud::childOrMake(fill, kGlintTag, [] { return ZUImage::imageWithFile("img/new00508.png"); });
}

}  // namespace

void showExperienceBar() {
    auto mi = getMainInterface();
    MainScreen* m = MainScreen::get();
    const HeroInfo* info = heroInfo();
    if (!mi || !m || !info) return;
    NodePtr bar = hud::childOrMake(mi, hud::TAG_EXP_BAR, [m] {
        NodePtr n = ZUNode::node();
        n->setContentSize({m->windowWidth, SY(kBarHeight)});
        return n;
    });
    const double fraction = fractionOf(info->dwExp, info->dwMaxExp);
    hud::childOrMake(bar, kBackgroundTag, [] { return ZUImage::imageWithFile("img/new00072.png"); });
    NodePtr frame = hud::childOrMake(bar, kFrameTag, [&] {
        auto f = ZUImage::imageWithFile("img/new00688.png");
        if (!f) return NodePtr{};
        f->setContentSize(bar->getContentSize());
        if (auto caption = ZUImage::imageWithFile("img/img7079.png")) f->addChild(caption, 0, kCaptionTag);
        NodePtr holder = ZUNode::node();
        holder->setContentSize({SX(30), SY(16)});
        f->addChild(holder, 1, kLevelHolderTag);
        return NodePtr(f);
    });
    if (!frame) return;
    auto fill = castNodeToImage(hud::childOrMake(frame, kFillTag, [] { return ZUImage::imageWithFile(kFillImage); }));
    if (fill) cutFill(fill, fraction, bar->getContentSize().width);
    open_RewardsFunctionTip();
}

void MainInterface_DirExperienceBar() {
    MainScreen* m = MainScreen::get();
    const HeroInfo* info = heroInfo();
    if (!m || !info) return;
    if (!m->m_tmpExp) m->m_tmpExp = info->dwExp;
    if (!m->m_tmpMaxExp) m->m_tmpMaxExp = info->dwMaxExp;
}

void MainInterface_DirMaxExperienceBar() {}

void refreshExperienceBar() {
    MainScreen* m = MainScreen::get();
    Host* host = Host::current();
    if (!m || !host) return;
    m->cancelExpTimer();
    GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    if (map && map->isKindOfMap(MAPTYPE_YIQIDQFIELD_MAP)) return;
    const HeroInfo* info = heroInfo();
    if (!info || !m->m_tmpExp || !m->m_tmpMaxExp) {
        // Nothing recorded to start from: the bar shows where the hero stands.
        m->clearExpAnimation();
        showExperienceBar();
        return;
    }
    // A whole maximum takes 460 ticks at scale 1. Across a level-up the way is the rest of the old
    // maximum and the new experience; the step is never 0, so the animation always arrives.
    const double ticks = std::max(SX(kTicksPerMax), 1.0);
    const bool sameMax = *m->m_tmpMaxExp == info->dwMaxExp;
    if (sameMax && info->dwExp > *m->m_tmpExp) m->m_moveValue = *m->m_tmpMaxExp / ticks;
    if (!sameMax) m->m_moveValue = (*m->m_tmpMaxExp - *m->m_tmpExp + info->dwExp) / ticks;
    if (!m->m_moveValue || *m->m_moveValue <= 0) m->m_moveValue = 1 / ticks;
    m->m_expTicks = 0;
    m->m_expFill.start(tickExperience, kTick);
}
