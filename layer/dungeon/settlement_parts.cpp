/*
 * Puts ready-made pieces onto a settlement window that the caller owns. Pieces that already stand
 * are found by child tag, new ones are added with a fixed drawing order (images 1, the sliding
 * portrait 3, the tap button 20, the burst 30), and no state is kept between calls. The portrait
 * slide and the burst are timed: their callbacks run from the node's own completion selector, so a
 * caller chains its next step there. A piece whose picture, animation or target node is missing is
 * skipped without an error, and its callback is then not run.
 */
#include "layer/dungeon/settlement_parts.h"

#include "host/game/lookface.h"
#include "host/game/sound.h"
#include "host/game/state.h"
#include "host/kit/action_node.h"
#include "layer/dungeon/dungeon.h"
#include "layer/event/event.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"

#include <algorithm>

namespace settlement {
namespace {

// Indexed by profession minus 1, and the file numbers do not follow that order: profession 2 takes
// new00933.png.
constexpr const char* kPortraits[] = {"2.0/begin/new00929.png", "2.0/begin/new00933.png", "2.0/begin/new00932.png",
                                      "2.0/begin/new00930.png", "2.0/begin/new00931.png"};

}  // namespace

std::shared_ptr<ZUImage> addImage(ZUNode& parent, int tag, const char* path, ZUPoint at, ZUPoint anchor) {
    auto image = ZUImage::imageWithFile(path);
    if (!image) return nullptr;
    image->setAnchorPoint(anchor);
    image->setPosition(at);
    parent.addChild(image, 1, tag);
    return image;
}

void slidePortraitIn(ZUWindow& wnd, std::function<void()> arrived) {
    const Hero* h = Hero::getSingleton();
    // Without a hero the profession is 0, which the range check below turns away.
    const int profession = h ? h->getProfessionID() : 0;
    auto portrait = at<ZUImage>(&wnd, 4);
    if (profession < 1 || profession > 5 || !portrait) return;
    const std::string image = RES(kPortraits[profession - 1]);
    portrait->setIsVisible(false);
    portrait->setImage(image);
    auto slide = ActionNode::newActionNode();
    auto copy = makeNode<ZUImage>();
    copy->setImage(image);
    copy->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    slide->addChild(copy, 0, 1);
    // The copy's left edge starts at the screen's width, and its height is already the portrait's,
    // so the slide moves sideways only.
    slide->setPosition(SCREEN_SIZE().width, portrait->getPosition().y);
    // The selector belongs to the slide itself, so a strong pointer captured in it would keep the
    // slide alive through itself.
    std::weak_ptr<ActionNode> weak = slide;
    slide->luaSetSelectorOnMoveEnd([weak, arrived = std::move(arrived)] {
        if (auto s = weak.lock()) s->removeFromParentAndCleanup(true);
        if (arrived) arrived();
    });
    wnd.addChild(slide, 3);
    slide->moveTo(portrait->getPosition(), 0.6);
}

void addDoubleExpBadge(ZUWindow& wnd) {
    // An empty copy type equals neither 2 nor 3, so no badge is added then.
    const std::optional<int> copyType = GameCopyController_getBattleCopyType();
    if ((copyType == 2 || copyType == 3) && ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_COPYDOUBLEEXP))
        addImage(wnd, 0, "img/new00815.png", {SX(440), SY(60)});
}

void addBurst(ZUWindow& wnd, const NodePtr& row, std::function<void()> done) {
    // The sound comes before the checks, so it plays even when no burst can be shown.
    playEffectMusic(kBurstSound);
    LookfaceParser* parser = LookfaceParser::getSingleton();
    std::shared_ptr<ZUAnimationNode> burst = parser ? parser->getAnimationWithFPS(1035, 1035, 38) : nullptr;
    if (!burst || !row) return;
    burst->setAnchorPoint(ANCHOR_CENTER);
    burst->setPosition(row->getPosition().x + SX(5), row->getPosition().y + SY(6));
    burst->luaSetSelectorOnComplete([done = std::move(done)] {
        if (done) done();
    });
    burst->setAutoremoveOnComplete(true);
    wnd.addChild(burst, 30, kBurstTag);
}

void showRating(ZUWindow& wnd, int stars, bool visible) {
    auto rating = at<ZUImage>(&wnd, 6);
    if (!rating) return;
    // The clamp guards the table index only: 0 stars shows the first rating picture, while the
    // loop below leaves all three marks dim.
    rating->setImage(RES(kRatings[std::clamp(stars, 1, 3) - 1]));
    for (int mark = 1; mark <= 3; ++mark) {
        auto star = makeNode<ZUImage>();
        star->setImage(RES(mark <= stars ? kLit : kDim));
        star->setPosition(rating->getContentSize().width * mark / 4 + SX(10), -SY(5));
        rating->addChild(star, 1, mark);
    }
    rating->setScale(2);
    rating->setIsVisible(visible);
}

void addScreenTap(ZUWindow& wnd, int tapTag, std::function<void()> tapped) {
    auto tap = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    tap->setContentSize(wnd.getContentSize());
    // The larger screen side as a scale factor stretches the touch area far beyond the button,
    // whatever the window's size.
    tap->setTouchRectScale(std::max(SCREEN_SIZE().width, SCREEN_SIZE().height));
    // `tapped` is called without a check, unlike `arrived` and `done`, so it must not be empty.
    tap->luaSetSelectorOnClicked([tapped = std::move(tapped)](int) { tapped(); });
    wnd.addChild(tap, 20, tapTag);
}

}  // namespace settlement
