/*
 * Puts a bobbing arrow on the hero button for a level gift found in the bag, and runs the task
 * button's pointer, which gives way to it. An offer goes from GuidePoint_AddGiftsGuide through the
 * bag search to GuidePoint_Goods, which arms the timers; GuidePoint_removeGoods ends it, on the
 * timer or a press. The state sits in the GuidePoint module: m_flag counts removals, m_flag1 holds
 * the presses and has a value only once an arrow is built, m_flag2 marks the timers as armed. A
 * press must call GuidePoint_AddGoods before GuidePoint_removeGoods, or it passes for a timeout.
 */
#include "layer/guide/gift_arrow.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/guide/guide_nodes.h"
#include "layer/guide/guide_paths.h"
#include "layer/guide/guide_point.h"
#include "layer/hud/hud.h"
#include "layer/login/login.h"

#include <algorithm>

namespace {

constexpr double kRemovalSeconds = 16;
constexpr double kWindowCheckSeconds = 0.7;
constexpr int kTaskPointerMaxLevel = 27;
constexpr int kGiftLevelBand = 10;
constexpr const char* kArrowImage = "img/new00638.png";
constexpr const char* kTaskFrameImage = "img/new00699.png";
constexpr int kArrowRowZ = 1000;
constexpr int kTaskFrameZ = 10000;

// Gives 0 while there is no hero, which rules out a gift but still counts as low enough for the
// task pointer.
int heroLevel() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getLeval() : 0;
}

// The 16 s removal and its armed mark, as every removal of the arrow drops them.
void disarm(GuidePoint& gp) {
    // The window check is not stopped here, so it still runs when a press takes the arrow off
    // within its first 0.7 s.
    gp.m_giftRemoval.cancel();
    gp.m_flag2 = false;
}

// The window check, 0.7 s after the arrow: once, then it is gone.
void windowCheck() {
    // An open notice window holds back the whole clearing: the windows beside it stay open too.
    if (!getCurentSceneWindowController(guide_path::kNoticeWindowTag)) removeAllWindwoController();
}

}  // namespace

namespace gift_arrow {

void cancel() {
    GuidePoint* gp = GuidePoint::get();
    if (!gp) return;
    // Read before disarm(), which clears both signs that an arrow may stand.
    const bool armed = gp->m_flag2 || gp->m_giftRemoval.running();
    gp->m_windowCheck.cancel();
    disarm(*gp);
    gp->m_flag1.reset();
    // The counter stays: a later offer may put the arrow up again, and its press starts the guide.
    if (!armed) return;
    if (NodePtr hero = uiFind(guide_path::kHeroButton))
        hero->removeChildByTag(guide_path::kGiftArrowTag);
}

}  // namespace gift_arrow

// The order of `types` sets the priority, not the order in the bag. A miss leaves m_idtype at its
// earlier value, so it means something only after a true result.
bool GuidePoint_SearchGoods(std::span<const uint32_t> types) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    GuidePoint* gp = GuidePoint::get();
    if (!bag || !gp) return false;
    for (uint32_t type : types) {
        if (!bag->getItemByTypeID(type)) continue;
        gp->m_idtype = type;
        return true;
    }
    return false;
}

bool GuidePoint_TellGifts() {
    const int level = heroLevel();
    if (level < kGiftLevelBand) return false;
    // Level 35 gives 35 / 10 = 3, so the first three gifts are searched, oldest first; level 250
    // gives 25, cut to the ten there are. The check above also keeps a negative level out of the
    // unsigned cast.
    const size_t band = std::min<size_t>(static_cast<size_t>(level / kGiftLevelBand), std::size(kLevelGifts));
    return GuidePoint_SearchGoods(std::span<const uint32_t>(kLevelGifts).first(band));
}

void GuidePoint_AddGiftsGuide() {
    GuidePoint* gp = GuidePoint::get();
    // The search comes before the counter test, so m_idtype takes the gift found even when the
    // counter then refuses the arrow.
    if (!gp || !GuidePoint_TellGifts() || gp->m_flag != 0) return;
    GuidePoint_DeltopGuide();
    MainInterface_ShowBtn();
    GuidePoint_Goods();
}

void GuidePoint_Goods() {
    GuidePoint* gp = GuidePoint::get();
    if (!gp) return;
    GuidePoint_DeltopGuide();
    NodePtr hero = uiFind(guide_path::kHeroButton);
    ZUNode* row = hero ? hero->getParent() : nullptr;
    ZUNode* bar = row ? row->getParent() : nullptr;
    if (!bar) return;
    bar->reorderChild(row->shared_from_this(), kArrowRowZ);
    // A call while the arrow stands ends here, with its press count and timers untouched.
    if (hero->getChildByTag(guide_path::kGiftArrowTag)) return;
    GuidePoint_DeltopGuide();
    const std::string path = RES(kArrowImage);
    auto image = path.empty() ? nullptr : ZUImage::imageWithFile(path);
    // Nothing is armed yet, so a missing image leaves no timer behind.
    if (!image) return;
    image->setTag(guide_path::kPointerImageTag);
    image->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    image->setPosition(0, 0);
    if (auto label = ZULabel::labelWithStringFont(L("str0443"), DEFAULT_FONT_NAME(), F(8.5))) {
        label->setColor(getColorRed());
        label->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        label->setPosition(SX(5), SY(30));
        image->addChild(label);
    }
    const ZUSize button = hero->getContentSize();
    const double w = button.width / 2;
    // The arrow is anchored at its centre, so half the image height rests its lower edge on the
    // button's top: a 50 x 50 button with an image 40 high gives (25, 70), the arrow's bottom at
    // 50.
    const double h = button.height + image->getContentSize().height / 2;
    auto arrow = ActionNode::newActionNode();
    arrow->setContentSize(image->getContentSize());
    arrow->setAnchorPoint(ANCHOR_CENTER);
    arrow->setPosition(w, h - SY(2));
    arrow->addChild(image, 0, guide_path::kPointerImageTag);
    arrow->moveToRetuen({w, h - SY(2)}, {w, h + SY(2)}, 0.2);
    hero->addChild(arrow, 0, guide_path::kGiftArrowTag);
    gp->m_flag1 = 0;
    // When only the node was lost and the timers still run, the new arrow gets the time left, not
    // another 16 s; its presses count from 0 again.
    if (gp->m_flag2) return;
    if (!gp->m_giftRemoval.running()) gp->m_giftRemoval.start(GuidePoint_removeGoods, kRemovalSeconds);
    gp->m_windowCheck.start(windowCheck, kWindowCheckSeconds, true);
    gp->m_flag2 = true;
}

void GuidePoint_AddGoods() {
    GuidePoint* gp = GuidePoint::get();
    // m_flag1 is tested for having a value, not for being nonzero: the first press takes it from 0
    // to 1, and a press with no arrow built counts nothing.
    if (gp && gp->m_flag1) ++*gp->m_flag1;
}

void GuidePoint_removeGoods() {
    GuidePoint* gp = GuidePoint::get();
    if (!gp) return;
    NodePtr hero = uiFind(guide_path::kHeroButton);
    if (!hero) return;  // the 16 s timer goes on until the hero button is back
    GuidePoint_AddGuideFlag();
    if (hero->getChildByTag(guide_path::kGiftArrowTag)) {
        hero->removeChildByTag(guide_path::kGiftArrowTag);
        disarm(*gp);
    }
    // Also reached when the arrow's node is already gone but its offer is still open. The press is
    // read before the reset drops it.
    if (gp->m_flag1) {
        const bool pressed = *gp->m_flag1 > 0;
        disarm(*gp);
        gp->m_flag1.reset();
        if (pressed) guide_point::startGuide(GUIDE_TYPE_Goods, GuidePoint_createGoods(gp->m_idtype));
    }
    // Comes last: a running timer would keep the task pointer off, and a gift guide started above
    // has to be current by now so that no task pointer joins it.
    GuidePoint_topGuide();
}

void GuidePoint_AddGuideFlag() {
    if (GuidePoint* gp = GuidePoint::get()) ++gp->m_flag;
}

void GuidePoint_InitFlag() {
    if (GuidePoint* gp = GuidePoint::get()) gp->m_flag = 0;
}

int guide_point::giftArrowCounter() {
    const GuidePoint* gp = GuidePoint::get();
    return gp ? gp->m_flag : 0;
}

bool GuidePoint_isOpenTime() {
    GuidePoint* gp = GuidePoint::get();
    return !gp || !gp->m_giftRemoval.running();
}

void GuidePoint_topGuide() {
    if (!FirstLoginVeiw_getIsClose()) return;
    if (heroLevel() <= kTaskPointerMaxLevel) {
        NodePtr task = uiFind(guide_path::kTaskButton);
        // Without a task button the reward button's pointer stays as well; above the level limit
        // the task button is not looked up and that pointer goes.
        if (!task) return;
        if (!guide_nodes::hasPointer(task) && isDelGuide1() && GuidePoint_isOpenTime()) {
            GuidePoint_createRightGuideNode(task);
            const std::string path = RES(kTaskFrameImage);
            if (auto frame = path.empty() ? nullptr : ZUImage::imageWithFile(path)) {
                frame->setAnchorPoint(ANCHOR_CENTER);
                const ZUSize size = task->getContentSize();
                frame->setPosition(size.width / 2 + SX(7), size.height / 2);
                task->addChild(frame, kTaskFrameZ, guide_path::kTaskFrameTag);
            }
        }
    }
    guide_nodes::takePointerOff(guide_path::kRewardButton);
}

void GuidePoint_DeltopGuide() {
    NodePtr task = uiFind(guide_path::kTaskButton);
    if (!task || !task->getChildByTag(guide_path::kPointerTag) || !task->getChildByTag(guide_path::kTaskFrameTag)) return;
    task->removeChildByTag(guide_path::kPointerTag);
    task->removeChildByTag(guide_path::kTaskFrameTag);
}

void GuidePoint_openRewardsFunction() { guide_point::startGuide(GUIDE_TYPE_Reward, GuidePoint_createReward()); }
