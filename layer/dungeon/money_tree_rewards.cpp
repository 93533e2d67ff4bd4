// The money-tree settlement 14050 (module BattleRewards_MoneyTree), a child of the battle node:
// it rates the golden-guard fight by its time, shows the money won, and a tap asks to leave the
// instance (_MSG_INSTANCE ACTION_LEAVE_COPYMAP, busy indicator).
//
// Window 14050: 1 background, 2 banner, 3 picture, 4 portrait, 5 star-row picture, 6 rating
// (marks 1 to 3 inside), star rows 7, 71, 72 (three stars), 8, 81 (two), 9 (one), 12 money,
// 14 title, 999 tap area; 70251 the burst while it plays.
#include "host/game/lookface.h"
#include "host/game/sound.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/sys/scheduler.h"
#include "layer/dungeon/dungeon.h"
#include "layer/dungeon/game_copy_controller.h"
#include "layer/dungeon/settlement_parts.h"
#include "layer/dungeon/instance_records.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/window_parts.h"

#include <algorithm>

namespace {

constexpr int kMoneyTreeTag = 14050;
constexpr int kTapTag = 999;
constexpr double kWndW = 480, kWndH = 320;
constexpr ZUColor kWhite{255, 255, 255, 255};

// A star row: its images' tags and the time it must beat.
struct StarRow {
    // Places a row does not use hold 0. The loops run up to images, so those zeros are not looked
    // up as tags.
    int tags[3];
    int images;
    uint32_t below;
};
// The limits widen from row to row, so a time that beats one row also beats the rows after it, and
// the star count is simply the number of rows beaten. A time of 75 misses 60 but is below 120 and
// 180, which gives two stars. The comparison is strict: exactly 60 also gives two, and 180 or more
// gives none.
constexpr StarRow kRows[] = {{{7, 71, 72}, 3, 60}, {{8, 81, 0}, 2, 120}, {{9, 0, 0}, 1, 180}};

}  // namespace

// Runs the settlement as a chain of callbacks: showBattleRewardsWnd attaches the window,
// ControlOperating fills it and starts the portrait slide, actionMoveEnd starts the timer,
// updateShow shrinks the rating, getAnimation adds the burst and actionEnd removes it. The class
// keeps no window pointer between these steps; they look the window up again through window().
class BattleRewards_MoneyTree : public Module {
public:
    static BattleRewards_MoneyTree* get() { return layerModule<BattleRewards_MoneyTree>(); }
    void load() override {}
    void showBattleRewardsWnd(std::optional<uint32_t> money, std::optional<uint32_t> time);
    void releaseControl();

    Timer m_show;  // the rating's shrink

private:
    static std::shared_ptr<ZUWindow> window();
    std::shared_ptr<ZUWindow> initControl();
    void ControlOperating(uint32_t time, uint32_t money);
    void actionMoveEnd();
    void updateShow();
    void getAnimation();
    void actionEnd();
    static void onClickClose();
};

LAYER_MODULE(BattleRewards_MoneyTree);

namespace {

BattleRewards_MoneyTree* moneyTree() { return BattleRewards_MoneyTree::get(); }

using settlement::addImage;
using settlement::kBurstSound;
using settlement::kBurstTag;
using settlement::kDim;
using settlement::kLit;

}  // namespace

// Returns 1 whether or not a window was shown, so the result tells the caller nothing about
// success.
int BattleRewards_MoneyTree_showBattleRewardsWnd(std::optional<uint32_t> money, std::optional<uint32_t> time) {
    if (auto* m = moneyTree()) m->showBattleRewardsWnd(money, time);
    return 1;
}

// Looks the window up by tag under the current battle node. The result is null once either is
// gone, which is how a callback that arrives late finds out that it has nothing left to do.
std::shared_ptr<ZUWindow> BattleRewards_MoneyTree::window() {
    NodePtr battle = dungeon::battleNode();
    return battle ? find<ZUWindow>(battle, kMoneyTreeTag) : nullptr;
}

// Builds the window without attaching it. The portrait, the rating and the stars are created here
// without a picture, and the money label without text; ControlOperating and the settlement helpers
// find them later by tag, so the tags given here must match the ones used there.
std::shared_ptr<ZUWindow> BattleRewards_MoneyTree::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kMoneyTreeTag);
    wnd->setContentSize({SX(kWndW), SY(kWndH)});
    wnd->setFrameVisibled(false);
    wnd->setBackButtonVisibled(false);
    wnd->luaSetSelectorOnClose(on<&BattleRewards_MoneyTree::releaseControl>());
    if (auto bg = addImage(*wnd, 1, "2.0/begin/new00944.png", {SX(kWndW / 2), SY(kWndH / 2)})) bg->setContentSize(SCREEN_SIZE());
    addImage(*wnd, 2, "2.0/begin/new00940.png", {SX(kWndW / 2), SY(kWndH)}, {0.5, 1});
    addImage(*wnd, 3, "2.0/fight/new01019.png", {SX(kWndW), 0}, ANCHOR_RIGHT_BOTTOM);
    auto portrait = makeNode<ZUImage>();
    portrait->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    wnd->addChild(portrait, 1, 4);
    addImage(*wnd, 5, "2.5/guard/new01212.png", {SX(300), SY(150)});
    auto rating = makeNode<ZUImage>();
    rating->setAnchorPoint(ANCHOR_CENTER);
    rating->setPosition(SX(380), SY(230));
    wnd->addChild(rating, 2, 6);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < kRows[r].images; ++k) {
            auto star = makeNode<ZUImage>();
            star->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            // Stars step 30 to the right within a row and each row sits 30 lower: the second star
            // of the second row (r = 1, k = 1) lands at 360, 140.
            star->setPosition(SX(330 + 30 * k), SY(170 - 30 * r));
            wnd->addChild(star, 2, kRows[r].tags[k]);
        }
    addLabel(*wnd, "", 15, 360, 60, kWhite, 12);
    addImage(*wnd, 14, "2.0/fight/new01022.png", {SX(kWndW / 2), SY(kWndH)}, {0.5, 1});
    return wnd;
}

void BattleRewards_MoneyTree::showBattleRewardsWnd(std::optional<uint32_t> money, std::optional<uint32_t> time) {
    std::shared_ptr<ZUWindow> wnd = initControl();
    if (!wnd) return;
    MapLayer* map = MapLayer::getSingleton();
    NodePtr battle = map ? map->getNewBattleManager() : nullptr;
    // Without a battle node, or with either value absent, the window just built is dropped
    // unattached. An amount of 0 is still a value and passes.
    if (!battle || !money || !time) return;
    wnd->setAnchorPoint(ANCHOR_CENTER);
    wnd->setPosition(battle->getContentSize().width / 2, battle->getContentSize().height / 2);
    wnd->setCloseButtonVisibled(false);
    // Touching beside the window must not close it, since leaving goes through the tap area and
    // its request to the server.
    wnd->setAutoCloseOnTouchSpace(false);
    // A settlement already standing is removed first, so that a lookup by tag can only find the
    // new one.
    battle->removeChildByTag(kMoneyTreeTag);
    battle->addChild(wnd, 10, kMoneyTreeTag);
    // This has to follow addChild: ControlOperating gets the window through the battle node and
    // would return at once if it were not attached yet.
    ControlOperating(*time, *money);
}

void BattleRewards_MoneyTree::ControlOperating(uint32_t time, uint32_t money) {
    std::shared_ptr<ZUWindow> wnd = window();
    if (!wnd) return;
    settlement::slidePortraitIn(*wnd, on<&BattleRewards_MoneyTree::actionMoveEnd>());
    settlement::addDoubleExpBadge(*wnd);

    int stars = 0;
    for (const StarRow& row : kRows) {
        std::vector<std::shared_ptr<ZUImage>> images;
        for (int k = 0; k < row.images; ++k)
            if (auto star = at<ZUImage>(wnd, row.tags[k])) images.push_back(star);
        // A row with an image missing is skipped whole: it is neither lit nor dimmed, and it adds
        // no star even if the time beats it.
        if (static_cast<int>(images.size()) != row.images) continue;
        const bool met = time < row.below;
        if (met) ++stars;
        for (const auto& star : images) {
            star->setImage(RES(met ? kLit : kDim));
            star->setScale(0.7);
            star->setIsVisible(true);
        }
    }
    // With no money won the label stays blank instead of showing "+0".
    if (auto text = at<ZULabel>(wnd, 12))
        text->setString(money > 0 ? L("str6157") + "+" + std::to_string(money) : "");
    settlement::showRating(*wnd, stars, true);
    settlement::addScreenTap(*wnd, kTapTag, &BattleRewards_MoneyTree::onClickClose);
}

// Only sends the request; the window is left standing here.
void BattleRewards_MoneyTree::onClickClose() { Request(_MSG_INSTANCE, ACTION_LEAVE_COPYMAP).send(); }

void BattleRewards_MoneyTree::actionMoveEnd() {
    std::shared_ptr<ZUWindow> wnd = window();
    if (!wnd) return;
    if (NodePtr portrait = find(wnd, 4)) portrait->setIsVisible(true);
    m_show.start(on<&BattleRewards_MoneyTree::updateShow>(), 0.01);
    if (NodePtr rating = find(wnd, 6)) rating->setIsVisible(true);
}

// One timer tick takes 0.1 off the rating's scale, and the ticks go on until it is down to 1. From
// 1.5 that takes five ticks.
void BattleRewards_MoneyTree::updateShow() {
    std::shared_ptr<ZUWindow> wnd = window();
    NodePtr rating = find(wnd, 6);
    if (!rating) return;
    rating->setScale(rating->getScaleX() - 0.1);
    // The small margin accepts a scale that rounding left a hair above 1. Without it one more tick
    // would shrink the rating to about 0.9.
    if (rating->getScaleX() > 1 + 1e-9) return;
    // The timer is stopped before the burst is added, so the burst is started once and not again
    // on every tick.
    m_show.cancel();
    getAnimation();
}

void BattleRewards_MoneyTree::getAnimation() {
    std::shared_ptr<ZUWindow> wnd = window();
    if (!wnd) return;
    // The burst is given the first star of the top row (tag 7), whatever the number of stars won.
    settlement::addBurst(*wnd, wnd->getChildByTag(kRows[0].tags[0]), on<&BattleRewards_MoneyTree::actionEnd>());
}

void BattleRewards_MoneyTree::actionEnd() {
    std::shared_ptr<ZUWindow> wnd = window();
    if (!wnd) return;
    playEffectMusic(kBurstSound);
    wnd->removeChildByTag(kBurstTag);
}

// Set as the window's close callback in initControl, so the shrink timer does not outlive the
// window.
void BattleRewards_MoneyTree::releaseControl() {
    m_show.cancel();
}
