/*
 * Shows a full-screen notice when a function is unlocked and then flies its icon to its button on
 * the main screen. Notices enter through receive or openRewardsTip, wait in m_waiting and are
 * opened one at a time by tryOpen; m_tip is set while one is up. A tap runs showMoveAction, and
 * the callbacks at the end of each move lead on through firstLegEnded, an optional slide and
 * secondLeg to finish. That step closes the tip, lights the button and tries the next notice.
 * During a battle notices are only queued, until showWaiting or a later notice tries again. The
 * hud functions build the panel and frame and work out where a flight ends.
 */
#include "layer/hud/unlock_tip.h"

#include "host/game/lookface.h"
#include "host/game/sound.h"
#include "host/game/state.h"
#include "host/kit/action_node.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/neighbours.h"
#include "layer/guide/guide.h"
#include "layer/hud/main_screen.h"
#include "layer/skill/skill.h"

#include <algorithm>
#include <array>

LAYER_MODULE(NewFunctionOpenTip);

static_assert(kRewardTipType == UNLOCK_TYPE_ADDUP_ONLINE_GIFT, "the reward tip opens on the online gift's button");

namespace {


constexpr int kTouchAllTag = 20;
constexpr int kFlyingIconTag = 1;
constexpr int kGroupCopyTag = 2;
constexpr int kGroupImageTag = 3;
constexpr int kFrameAlpha = 200;
// From 200 in steps of 10 the backdrop needs 20 ticks of 0.05 seconds, about one second, to clear.
constexpr int kFadeStep = 10;
constexpr double kFadeSeconds = 0.05;
constexpr double kFirstLegSeconds = 0.8;
constexpr double kSecondLegSeconds = 0.6;
constexpr int kHaloGroup = 1102;
constexpr int kHaloIndex = 1139;

// Where a function's button lives (MainInterface_getPos).
enum Kind { TopRow = 1, BottomLower = 2, BottomUpper = 3, LeftBar = 4, TopRow2 = 5, RewardGroup = 6, ActivityGroup = 7 };

// The picture of a group shown under the flight.
struct GroupImage {
    int kind;
    int photo;
};
// The top rows and the left bar have no entry, so no group picture is drawn under their flights.
constexpr GroupImage kGroupImages[] = {{BottomLower, 5002}, {BottomUpper, 5005}, {RewardGroup, 5046}, {ActivityGroup, 5004}};

// Tags of the group's list that never take part in the slide.
constexpr std::array<int64_t, 4> kFixedTags{MAINBTN_SYSTEM, 1003, MAINBTN_WORLD_MAP, 86};
// Reward-button pulses after the flight.
constexpr int kPulseStrengthen = 1, kPulseReward = 3, kPulseActivity = 4;

void stopHeroWalk() {
    if (Hero* hero = Hero::getSingleton()) hero->stopAutoMove();
}

ZUPoint plus(ZUPoint p, ZUPoint d) { return {p.x + d.x, p.y + d.y}; }

// The first leg ends this far from the target button.
ZUPoint firstLegOffset(int kind) {
    // The icon stops above a bottom-bar button, to the right of a left-bar button and below any
    // other, so the second leg is a short straight move onto it.
    switch (kind) {
        case BottomLower:
        case BottomUpper: return {0, SY(50)};
        case LeftBar: return {SX(50), 0};
        default: return {0, -SY(50)};
    }
}

}  // namespace

// ---- the panel and the frame

namespace hud {

// The panel is returned without a parent; the caller adds it. A missing picture, heading or body
// is simply left out and the rest keeps its place.
std::shared_ptr<ZUDragNode> makeNoticePanel(const NoticePanelContent& content) {
    auto panel = ZUDragNode::node();
    panel->setFrameType(ZUDragNode::EnumFrameTypeLine);
    panel->setDragEnabled(false);
    panel->setContentSize(AUTO_SIZE(356, 268));
    panel->setAnchorPoint(ANCHOR_CENTER);
    const ZUSize screen = SCREEN_SIZE();
    panel->setPosition(screen.width / 2, screen.height / 2 - AUTO_H(25));

    if (auto picture = ZUImage::imageWithFile("img/new00701.pn")) {
        picture->setPosition(AUTO_POS(10, 46));
        panel->addChild(picture, 0, TAG_NOTICE_PICTURE);
    }

    auto text = ZUDragNode::node();
    text->setFrameType(ZUDragNode::EnumFrameTypeTip3);
    text->setContentSize(AUTO_SIZE(335, 137));
    text->setPosition(AUTO_POS(12, 34));
    if (content.heading) {
        auto heading = newLabel(*content.heading, 15);
        heading->setColor(color_orange);
        heading->setPosition(AUTO_POS(10, 107));
        text->addChild(heading, 0, TAG_NOTICE_HEADING);
    }
    if (content.body) {
        auto body = ZUTextBox::boxWithWidthHeight(AUTO_W(314), AUTO_H(75));
        body->setParserDelegate(TextParser::getSingleton());  // the description is marked up
        body->setScrollVertical(false);
        body->setText(*content.body);
        body->setPosition(AUTO_POS(10, 27));
        text->addChild(body, 0, TAG_NOTICE_BODY);
    }
    panel->addChild(text, 0, TAG_NOTICE_TEXT_FRAME);

    auto iconFrame = ZUDragNode::node();
    iconFrame->setFrameType(ZUDragNode::EnumFrameTypeTip3);
    iconFrame->setContentSize(AUTO_SIZE(90, 90));
    iconFrame->setPosition(AUTO_POS(257, 168));
    auto icon = ZUButton::button();
    icon->setContentSize(AUTO_SIZE(54, 54));
    icon->setAnchorPoint(ANCHOR_CENTER);
    icon->setPosition(AUTO_POS(45, 45));
    icon->setBackgroundImage(RES(content.iconBackground));
    icon->setTitleImage(RES("img/new00448.png"));
    iconFrame->addChild(icon, 0, TAG_NOTICE_ICON);
    panel->addChild(iconFrame, 0, TAG_NOTICE_ICON_FRAME);

    auto confirm = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    confirm->setContentSize(AUTO_SIZE(76, 29));
    confirm->setPosition(AUTO_POS(148, 9));
    confirm->setTitleImage(RES("img/new00024.png"));
    // Without a callback the button is still shown, but this code gives it nothing to do.
    if (content.onConfirm) confirm->luaSetSelectorOnClicked(content.onConfirm);
    panel->addChild(confirm, 0, TAG_NOTICE_BUTTON);
    return panel;
}

std::shared_ptr<FrameWindow> makeFullScreenFrame(std::optional<uint8_t> alpha) {
    auto frame = FrameWindow::frameWnd();
    const ZUSize screen = SCREEN_SIZE();
    frame->setContentSize(screen);
    frame->setAnchorPoint(ANCHOR_CENTER);
    frame->setPosition(screen.width / 2, screen.height / 2);
    frame->setFrameVisibled(false);
    frame->setCloseBtnVisible(false);
    // With no close button and no closing by a click outside, whoever opens the frame has to close
    // it.
    frame->setOutSpaceClickClose(false);
    // Without an alpha the background colour is left untouched.
    if (alpha) frame->setBackgroundColor({0, 0, 0, *alpha});
    return frame;
}

bool fullScreenFrameUp() { return uiFind(TagPath{kFullScreenFrameTag}) != nullptr; }

std::shared_ptr<FrameWindow> frameOf(const Overlay& overlay) { return ZUTypeCast::as<FrameWindow>(overlay.node()); }

// A missing hero counts as not being in battle.
bool heroInBattle() {
    const Hero* hero = Hero::getSingleton();
    return hero && hero->getBatter();
}

// Near the top right corner, 39 in from the side and 42 down before scaling; used when the target
// button does not exist.
ZUPoint flightFallbackPoint() {
    const ZUSize screen = SCREEN_SIZE();
    return {screen.width - SX(39), screen.height - SY(42)};
}

ZUPoint flightTarget(const NodePtr& button) {
    // World coordinates are needed because the icon flies inside the full-screen frame, not inside
    // the bar that holds the button.
    return button ? button->convertToWorldSpace({0, 0}) : flightFallbackPoint();
}

}  // namespace hud

// ---- the module

NewFunctionOpenTip::~NewFunctionOpenTip() = default;

NewFunctionOpenTip* NewFunctionOpenTip::get() { return layerModule<NewFunctionOpenTip>(); }

void NewFunctionOpenTip::load() {
    // Registers the handler for the unlock notice, and below it the query other modules use to ask
    // whether an animation is pending.
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(open_NewFunctionOpenTip, LuaData_USERINFO_UNLOCK_EFFECT);
    neighbours::define(neighbours::getIsShowNewFunAnimation, std::function<bool()>(getIsShowNewFunAnimation));
}

void NewFunctionOpenTip::receive() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* body = data ? data->getDataTransStream() : nullptr;
    if (!body) return;
    Tip tip;
    // The image id comes first as an int, then the type as a short; the order of the reads is the
    // message format.
    tip.imageId = body->readInt();
    tip.type = body->readShort();
    // A cut notice names no function for sure: it changes nothing.
    if (body->isShort()) return;
    stopHeroWalk();
    // This type only asks for a rebuild of the main screen; it is never queued and shows no tip.
    if (tip.type == kRebuildOnlyUnlockType) {
        showUnlockMainBtn();
        return;
    }
    enqueue(tip);
    // In battle the tip stays queued; showWaiting opens it later.
    if (!hud::heroInBattle()) tryOpen();
}

void NewFunctionOpenTip::openRewardsTip() {
    const int level = hud::heroLevel();
    // Arms the reward tip only for a hero seen below the level. One call below kRewardTipLevel
    // sets the flag to 1 and a later call exactly at that level queues the tip; a hero first seen
    // at or above it gets none.
    if (level < kRewardTipLevel) m_flgOpenTip = 1;
    // Once tryOpen has taken up the reward tip, this keeps it from being armed again.
    if (m_bIsLevelGife) m_flgOpenTip = 0;
    if (level != kRewardTipLevel || m_flgOpenTip != 1) return;
    enqueue({kRewardTipImage, kRewardTipType});
    stopHeroWalk();
    // Leaves the flag at 1, so a call after the battle can still go on from here; enqueue drops
    // the repeated tip.
    if (hud::heroInBattle()) return;
    tryOpen();
    // The value 2 is a message to setColorWnd, which starts the rewards guide on its next tick and
    // sets the flag back to 0.
    m_flgOpenTip = 2;
}

void NewFunctionOpenTip::showWaiting() { tryOpen(); }

void NewFunctionOpenTip::enqueue(const Tip& tip) {
    // A tip that is on show or already waiting is not queued a second time, so a repeated notice
    // has no effect.
    if (m_tip == tip || std::find(m_waiting.begin(), m_waiting.end(), tip) != m_waiting.end()) return;
    m_waiting.push_back(tip);
}

void NewFunctionOpenTip::tryOpen() {
    // Tested first, so that an empty queue does not close the NPC dialog.
    if (m_waiting.empty()) return;
    removeWindowCtrlByTag(kNpcDialogTag);  // the quests' NPC dialog, which this module does not own
    // While a tip is up the others wait; finish calls this method again once it has closed.
    if (!getRunningScene() || m_tip) return;
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
        // A copy, because the type may be replaced below and the erase would destroy the queued
        // element before openTip uses it.
        Tip tip = *it;
        if (tip == Tip{kRewardTipImage, kRewardTipType}) m_bIsLevelGife = true;
        // Another full-screen frame is up: nothing opens and the queue stays whole.
        if (hud::fullScreenFrameUp()) return;
        std::optional<int> kind = MainInterface_getPos(tip.type);
        // The daily-activity pair stands in for each other when one has no place.
        for (auto [from, to] : {std::pair{UNLOCK_TYPE_TYPE7, UNLOCK_TYPE_TYPE9}, std::pair{UNLOCK_TYPE_TYPE9, UNLOCK_TYPE_TYPE7}}) {
            if (kind || tip.type != from) continue;
            if ((kind = MainInterface_getPos(to))) tip.type = to;
        }
        if (!kind) continue;  // no place yet: it waits, the next one may open
        // Erasing makes the iterator invalid, so the loop has to be left right after opening.
        m_waiting.erase(it);
        openTip(tip, *kind);
        return;
    }
}

void NewFunctionOpenTip::openTip(const Tip& tip, int kind) {
    // Set before anything else: from here on tryOpen opens nothing more until closeTip resets it.
    m_tip = tip;
    m_kind = kind;
    m_flying = false;
    // Every window goes, whoever owns it: the tip stands on the main screen and flies to the new
    // function's button on its bars, which a window would cover.
    if (ZUNavigationController* nav = getCurentSceneNavigationController()) nav->removeAllWindowControllers();
    // Remembered so that closeTip shows the group again only if it was hidden here.
    m_hidGroup = kind != RewardGroup && tip.type != UNLOCK_TYPE_THROUGH;
    if (m_hidGroup) setMainTopNodeIsVisible(false, kind);
    // Has to equal the alpha the frame is built with, because setColorWnd counts down from this
    // value.
    m_alpha = kFrameAlpha;
    m_frame.open<&NewFunctionOpenTip::newTipFrame>(Max_Int, tip);
    playEffectMusic("functionOpen.mp3");
}

NodePtr NewFunctionOpenTip::newTipFrame(const Tip& tip) {
    const ZUSize screen = SCREEN_SIZE();
    auto frame = hud::makeFullScreenFrame(kFrameAlpha);
    auto touchAll = ZUButton::button();
    touchAll->setContentSize(screen);
    // The button fills the screen, so a tap beside the panel starts the flight just as the confirm
    // button does.
    touchAll->luaSetSelectorOnClicked(on<&NewFunctionOpenTip::showMoveAction>());
    frame->addChild(touchAll, 0, kTouchAllTag);

    hud::NoticePanelContent content;
    // Without a record the panel has no heading or body, but the icon can still fly.
    if (const UnlockInfo* record = luaGetUnlockInfoWithType(tip.type)) {
        content.heading = record->szName;
        content.body = record->szTip;
    }
    content.iconBackground = hud::mainButtonImage(tip.imageId);
    content.onConfirm = on<&NewFunctionOpenTip::showMoveAction>();
    auto panel = hud::makeNoticePanel(content);
    frame->addChild(panel, 0, hud::TAG_NOTICE_PANEL);
    // The flight starts from here; makeFlyingIcon reads this point for the first leg.
    m_flightPoint = AUTO_POS(hud::kNoticeFlightStart.x, hud::kNoticeFlightStart.y);
    if (hud::heroLevel() <= kTipPointerMaxLevel) {
        // The old top guide is deleted before a pointer is put on the confirm button. Heroes above
        // kTipPointerMaxLevel get no pointer.
        GuidePoint_DeltopGuide();
        GuidePoint_createRightGuideNode(panel->getChildByTag(hud::TAG_NOTICE_BUTTON));
    }
    return frame;
}

NodePtr NewFunctionOpenTip::targetButton() const {
    if (!m_tip || !m_kind) return nullptr;
    // Entries of the reward and activity groups fly to the button of their group, and the rune
    // stone to the strengthen button. A null result is allowed: flightTarget then gives its
    // fallback point.
    switch (*m_kind) {
        case RewardGroup: return MainInterface_getMainBtn(MAINBTN_REWARD);
        case ActivityGroup: return MainInterface_getMainBtn(MAINBTN_ACTIVITY);
        case LeftBar:
            if (m_tip->type == UNLOCK_TYPE_RUNE_STONE) return MainInterface_getMainBtn(UNLOCK_TYPE_EQUIP_STRENGTHEN);
            [[fallthrough]];
        default: return MainInterface_getMainBtn(m_tip->type);
    }
}

void NewFunctionOpenTip::showMoveAction() {
    // Both the screen-wide button and the confirm button lead here, so a second tap must not start
    // a second flight.
    if (!m_tip || m_flying) return;
    m_flying = true;
    if (!getRunningScene()) return;
    // These two close without a flight, so they get no ring and no guide step; the next tip is
    // tried at once.
    if (m_tip->type == UNLOCK_TYPE_LOGIN_AWARD || m_tip->type == UNLOCK_TYPE_24HOURS_GIVE_WING) {
        closeTip();
        if (!hud::heroInBattle()) tryOpen();
        return;
    }
    auto frame = hud::frameOf(m_frame);
    if (!frame) {
        finish();
        return;
    }
    // Takes away the panel and both tap targets, leaving an empty frame for the flight.
    frame->removeAllChildrenWithCleanup();
    frame->setIsTouchEnabled(false);
    // Stops a fade that may still be running before the timer is started anew.
    cancelFade();
    m_fadeTimer.start(on<&NewFunctionOpenTip::setColorWnd>(), kFadeSeconds);

    const NodePtr target = targetButton();
    const ZUPoint legEnd = plus(hud::flightTarget(target), firstLegOffset(*m_kind));
    auto mover = makeFlyingIcon();
    if (!mover) {
        // Nothing can fly: the function is open all the same, so the tip finishes now.
        finish();
        return;
    }
    mover->luaSetSelectorOnMoveEnd(on<&NewFunctionOpenTip::firstLegEnded>());
    frame->addChild(mover, 2, kFlyingIconTag);
    mover->moveAndSpawnTo(legEnd, kFirstLegSeconds);
    // Where the first leg ends is where secondLeg creates its icon.
    m_flightPoint = legEnd;

    const ZUSize screen = SCREEN_SIZE();
    // The layers matter: the group picture lies at 0, the copy of the row at 1 and the flying icon
    // at 2, on top of both.
    for (const auto& g : kGroupImages) {
        if (g.kind != *m_kind) continue;
        auto image = ZUImage::imageWithFile(hud::mainButtonImage(g.photo));
        if (!image) break;
        if (g.kind == BottomLower || g.kind == BottomUpper) {
            image->setAnchorPoint(ANCHOR_RIGHT_BOTTOM);
            // The same corner points as in getHaveBtn; change them together, or the picture and
            // the copied row no longer line up.
            image->setPosition(g.kind == BottomLower ? ZUPoint{screen.width - SX(89), SY(10)}
                                                     : ZUPoint{screen.width - SX(47), SY(58)});
        } else {
            image->setPosition(hud::flightTarget(target));
        }
        frame->addChild(image, 0, kGroupImageTag);
    }
    // Without a copy firstLegEnded finds no child with this tag and goes straight to the second
    // leg.
    if (NodePtr copy = getHaveBtn()) frame->addChild(copy, 1, kGroupCopyTag);
}

std::shared_ptr<ActionNode> NewFunctionOpenTip::makeFlyingIcon() const {
    auto icon = m_tip ? ZUImage::imageWithFile(hud::mainButtonImage(m_tip->imageId)) : nullptr;
    // Callers take null as a sign to finish at once, so a missing picture cannot leave the tip
    // hanging.
    if (!icon) return nullptr;
    auto mover = ActionNode::newActionNode();
    mover->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    mover->setPosition(m_flightPoint);
    mover->setContentSize(icon->getContentSize());
    mover->addChild(icon);
    return mover;
}

void NewFunctionOpenTip::firstLegEnded() {
    auto frame = hud::frameOf(m_frame);
    // The rune stone flies to a button that already stands there, so no gap has to be opened for
    // it.
    const bool slides = frame && frame->getChildByTag(kGroupCopyTag) && m_tip && m_tip->type != UNLOCK_TYPE_RUNE_STONE;
    if (slides) {
        slide();
    } else {
        secondLeg();
    }
}

// Draws the row's other buttons as plain pictures for the slide. It also stores the size of the
// first picture in m_btnWidth and m_btnHeight, which slide uses as its distance, so slide has to
// call it before reading them.
NodePtr NewFunctionOpenTip::getHaveBtn() {
    if (!m_tip || !m_kind) return nullptr;
    const int kind = *m_kind;
    const Tip tip = *m_tip;
    if (tip.type == UNLOCK_TYPE_THROUGH || kind == RewardGroup || kind == ActivityGroup) return nullptr;
    const MainBtnList* list = MainInterface_getBtnList(kind);
    // Either there is no list for this kind or the list was never filled; both mean no copy.
    if (!list || !*list) return nullptr;
    const std::vector<MainBtnEntry>& entries = **list;

    auto copy = ZUNode::node();
    double offset = 0;
    bool first = true;
    // Runs from the last entry to the first, so the last one gets offset 0 and supplies the stored
    // size.
    for (size_t i = entries.size(); i-- > 0;) {
        const MainBtnEntry& e = entries[i];
        if (e.tag == tip.type || std::find(kFixedTags.begin(), kFixedTags.end(), e.tag) != kFixedTags.end()) continue;
        // An entry with the new function's own picture would look as if the button were already
        // there.
        if (e.photo == static_cast<int64_t>(tip.imageId)) continue;
        // Of several entries with one picture only the last is drawn. With photos 5015, 5017, 5015
        // the walk keeps the third and the second and skips the first.
        const bool shownNearerTheEnd = std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, entries.end(),
                                                   [&](const MainBtnEntry& later) { return later.photo == e.photo; });
        if (shownNearerTheEnd) continue;
        auto image = ZUImage::imageWithFile(hud::mainButtonImage(e.photo));
        if (!image) return nullptr;  // a hole would show: no copy at all
        const ZUSize size = image->getContentSize();
        if (first) {
            m_btnWidth = size.width;
            m_btnHeight = size.height;
            first = false;
        }
        image->setPosition(kind == LeftBar ? ZUPoint{0, offset} : ZUPoint{offset, 0});
        switch (kind) {
            case BottomLower:
            // Pictures on the bottom rows overlap by SY(12), so each step is that much shorter
            // than the picture is wide.
            case BottomUpper: offset += size.width - SY(12); break;
            case LeftBar: offset += SY(52.5); break;
            default: offset += size.width; break;
        }
        copy->addChild(image);
    }
    // Still true when the filters let nothing through, so there is nothing to slide.
    if (first) return nullptr;

    const ZUSize screen = SCREEN_SIZE();
    copy->setContentSize(kind == LeftBar ? ZUSize{m_btnWidth, offset} : ZUSize{offset, m_btnHeight});
    copy->setAnchorPoint(kind == LeftBar ? ANCHOR_LEFT_TOP : ANCHOR_RIGHT_BOTTOM);
    switch (kind) {
        case TopRow:
            copy->setPosition(tip.type == UNLOCK_TYPE_WOLRD_BOSS ? screen.width - SX(46) : screen.width - SX(4),
                              screen.height - SY(42));
            break;
        case BottomLower: copy->setPosition(screen.width - SX(89), SY(10)); break;
        case BottomUpper: copy->setPosition(screen.width - SX(47), SY(58)); break;
        case LeftBar: copy->setPosition(SX(-4.5), screen.height - SY(95)); break;
        default: copy->setPosition(screen.width - SX(97), screen.height - SY(92)); break;
    }
    return copy;
}

void NewFunctionOpenTip::slide() {
    auto frame = hud::frameOf(m_frame);
    if (!frame || !m_tip || !m_kind) {
        secondLeg();
        return;
    }
    // The standing copy is replaced by a fresh one, which can be put inside a mover; building it
    // also fills in the step size again.
    frame->removeChildByTag(kGroupCopyTag);
    NodePtr copy = getHaveBtn();
    if (!copy) {
        secondLeg();
        return;
    }
    ZUPoint by{0, 0};
    double seconds = 0.7;
    switch (*m_kind) {
        case TopRow:
            if (m_tip->type == UNLOCK_TYPE_WOLRD_BOSS) {
                by = {-m_btnWidth, 0};
            } else {
                // The distance stays zero here: the row keeps its place and the move only delays
                // the second leg by half a second.
                seconds = 0.5;
            }
            break;
        case BottomLower:
        // One button's step, with the same overlap of SY(12) that getHaveBtn uses, so the row
        // moves by exactly one place.
        case BottomUpper: by = {-(m_btnWidth - SY(12)), 0}; break;
        case LeftBar: by = {0, -(m_btnHeight - SY(3))}; break;
        default: by = {-m_btnWidth, 0}; break;
    }
    // Cleared only after the distance has been worked out from it.
    m_btnWidth = 0;
    auto mover = ActionNode::newActionNode();
    mover->addChild(copy);
    mover->luaSetSelectorOnMoveEnd(on<&NewFunctionOpenTip::secondLeg>());
    frame->addChild(mover, 1, kGroupCopyTag);
    mover->moveTo(plus(mover->getPosition(), by), seconds);
}

void NewFunctionOpenTip::secondLeg() {
    auto frame = hud::frameOf(m_frame);
    if (!frame || !m_tip) {
        finish();
        return;
    }
    // The icon of the first leg is swapped for a new one at m_flightPoint, this time with a halo.
    frame->removeChildByTag(kFlyingIconTag);
    auto mover = makeFlyingIcon();
    if (!mover) {
        finish();
        return;
    }
    LookfaceParser* parser = LookfaceParser::getSingleton();
    // The halo is optional and sits behind the icon; without it the flight goes on as usual.
    if (auto halo = parser ? parser->getAnimationByIndex(kHaloGroup, kHaloIndex) : nullptr) mover->addChild(halo, -1);
    mover->luaSetSelectorOnMoveEnd(on<&NewFunctionOpenTip::finish>());
    frame->addChild(mover, 2, kFlyingIconTag);
    // The target is looked up again and this time without an offset, so the icon lands on the
    // button itself.
    mover->moveTo(hud::flightTarget(targetButton()), kSecondLegSeconds);
}

void NewFunctionOpenTip::finish() {
    // A second call after the tip has closed does nothing.
    if (!m_tip) return;
    // Type and kind are copied because closeTip resets both members, and the steps after it still
    // need them.
    const Tip tip = *m_tip;
    const std::optional<int> kind = m_kind;
    closeTip();
    GuidePoint_FreeData();
    if (tip.type == UNLOCK_TYPE_SEVEN_GIFT || tip.type == UNLOCK_TYPE_TYPE1) GuidePoint_setAutoInfo(tip.type);
    // The ring stays lit (and the type marked) until its button is pressed; the reward group's
    // entries stand in a popup and get no ring.
    const bool reward = kind == RewardGroup;
    if (!reward) setLightEfficiency(tip.type, true);
    // For the reward group the flag is false, which clears the mark again if a button of that type
    // is found.
    setNewFunctionType(tip.type, !reward);
    if (kind == RewardGroup) {
        SkillView_TipShow(kPulseReward);
    } else if (kind == ActivityGroup) {
        SkillView_TipShow(kPulseActivity);
    } else if (tip.type == UNLOCK_TYPE_RUNE_STONE) {
        SkillView_TipShow(kPulseStrengthen);
    }
    GuidePoint_topGuide();
    // Comes last, so that the ring, the mark and the guide of this tip are settled before the next
    // one opens.
    if (!hud::heroInBattle()) tryOpen();
}

void NewFunctionOpenTip::setColorWnd() {
    if (auto frame = hud::frameOf(m_frame)) {
        // Held at 0, since a negative value would wrap in the cast: -10 would become 246 and the
        // backdrop would turn dark again.
        m_alpha = std::max(0, m_alpha - kFadeStep);
        frame->setBackgroundColor({0, 0, 0, static_cast<uint8_t>(m_alpha)});
    }
    // Runs once per reward tip, on the first tick after openRewardsTip has set the flag to 2.
    if (m_flgOpenTip == 2) {
        GuidePoint_openRewardsFunction();
        m_flgOpenTip = 0;
    }
}

void NewFunctionOpenTip::cancelFade() { m_fadeTimer.cancel(); }

void NewFunctionOpenTip::closeTip() {
    // Must come before the resets, as it needs the kind that was hidden.
    if (m_kind && m_hidGroup) setMainTopNodeIsVisible(true, *m_kind);
    m_tip.reset();
    m_kind.reset();
    m_flying = false;
    m_hidGroup = false;
    m_flightPoint = {};
    cancelFade();
    if (auto frame = hud::frameOf(m_frame)) frame->setIsTouchEnabled(false);
    m_frame.close();
    // Guides are restarted only after the frame is closed and the bar group is back.
    restartAllBeginnerGuide();
}

// ---- globals

void open_NewFunctionOpenTip() {
    // Without the module the notice is dropped unread.
    if (NewFunctionOpenTip* m = NewFunctionOpenTip::get()) m->receive();
}

void open_RewardsFunctionTip() {
    if (NewFunctionOpenTip* m = NewFunctionOpenTip::get()) m->openRewardsTip();
}

void showNewFunOpenAnimation() {
    if (NewFunctionOpenTip* m = NewFunctionOpenTip::get()) m->showWaiting();
}

bool getIsShowNewFunAnimation() {
    const NewFunctionOpenTip* m = NewFunctionOpenTip::get();
    // Without the module nothing can be pending, so the answer is false.
    return m && m->isPending();
}
