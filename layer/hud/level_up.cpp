/*
 * Turns level-up replies into the hero's effect, the partners' speech bubbles and an analytics
 * event. The hero's effect is a chain of callbacks: the dark layer closes when its animation
 * completes, and at a notice level the panel's button replaces the panel with a flying picture
 * whose arrival pulses the reward button. m_bIsShow and m_bIsBatter carry an effect from a battle
 * over to showPlayerLevelUpAnimation. Partners' records wait in partnerLevelUpInfo, from which the
 * bubbles are laid out and which a single timer counts down. The global functions reach the module
 * through get() and do nothing while it is not there.
 */
#include "layer/hud/level_up.h"

#include "host/game/lookface.h"
#include "host/game/pay.h"
#include "host/game/sound.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/device.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/hud/main_screen.h"
#include "layer/hud/unlock_tip.h"
#include "layer/skill/skill.h"

#include <algorithm>
#include <string>

LAYER_MODULE(LevelUpAnimation);

namespace {


constexpr uint8_t kLayerAlpha = 120;
constexpr uint8_t kPanelAlpha = 200;
// Levels 10, 20, 30 and so on run the gift guide's steps.
constexpr int kGuideLevelStep = 10;
constexpr int kNoticeLevel = 29;
constexpr int kTraditionalNoticeLevel = 19;  // the traditional-Chinese edition's first notice
constexpr const char* kRewardPicture = "MainInterfaceImg/5010.png";
constexpr double kFlightSeconds = 1.2;
constexpr int kPulseReward = 3;
constexpr double kBubbleTickSeconds = 1.0;
constexpr ZUPoint kBubbleHolderAt{4, 110};  // design units
constexpr double kBubbleGap = 5;

// The notice body by level and build: the iOS builds have texts of their own.
struct NoticeText {
    int level;
    const char* ios;
    const char* other;
};
// Each level stands in one row only, so the search may stop at its first match.
constexpr NoticeText kNoticeTexts[] = {{kTraditionalNoticeLevel, "str9217", "str6255"}, {kNoticeLevel, "str9218", "str6256"}};

// Run wherever the layer or a frame has just gone, so that a tip held back meanwhile gets its
// turn; it does nothing when none waits.
void showWaitingUnlockTip() {
    if (getIsShowNewFunAnimation()) showNewFunOpenAnimation();
}

}  // namespace

LevelUpAnimation::~LevelUpAnimation() = default;

LevelUpAnimation* LevelUpAnimation::get() { return layerModule<LevelUpAnimation>(); }

void LevelUpAnimation::load() {
    if (auto* centre = ZUMessageCenter::getSingleton()) centre->luaRegistCommand(recvLevelUpMsg, _MSG_LEVELUP);
    if (Host* host = Host::current())
        host->registerEntry("getIsShowLevelUpAnimation", [] {
            // The caller gets the answer through LuaReCall's number, 1 or 0, not as a return
            // value.
            if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(getIsShowLevelUpAnimation() ? 1 : 0);
        });
    LAYER_NAME_IN(LEVELUP_HERO, _MSG_LEVELUP);
    LAYER_NAME_IN(LEVELUP_PARTNER, _MSG_LEVELUP);
    LAYER_NAME_IN(LEVELUP_SDK_DATA, _MSG_LEVELUP);
}

void LevelUpAnimation::receive() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t id = readLead(*s);
    const uint32_t action = readSubAction(*s);
    // Checked once after both reads, so a reply cut inside the id or the action stops here, before
    // any state changes.
    if (s->isShort()) return;
    switch (action) {
        case LEVELUP_HERO:
            // Set before the battle test, so that getIsShowLevelUpAnimation answers true also
            // while the effect only waits.
            m_bIsShow = true;
            if (hud::heroInBattle()) {
                m_bIsBatter = true;
                return;
            }
            leadLevelUpAnimation();
            return;
        case LEVELUP_PARTNER: readPartner(*s, id); return;
        case LEVELUP_SDK_DATA: {
            // The byte is read before the version test, but an older client drops it: 349 sends
            // nothing, 350 sends the event with the level as decimal text, such as "42".
            const uint32_t level = s->readByte();
            if (s->isShort() || CLIENT_VERSION() < kLevelUpSdkVersion) return;
            if (ZUPay* pay = ZUPay::getSingleton()) pay->statisticalInterface(ADB_ROLE_UPGRADE, std::to_string(level));
            return;
        }
        default: subActionNotHandled(); return;
    }
}

// ---- the hero's effect

void LevelUpAnimation::leadLevelUpAnimation() {
    // With nothing waiting the call has no effect, so callers need not ask first.
    if (!m_bIsShow) return;
    // Comes before the layer is opened, so the caption of the rise is put up ahead of the
    // animation. It is shown only for an effect that waited out a battle.
    if (m_bIsBatter) BattleStrengthen_runNumberAction(1, 2);
    // One effect at a time: while its layer stands, nothing of it plays again.
    if (!getRunningScene() || m_layer.blocked()) return;

    // False when newEffectLayer gave no layer. The sound, the refresh, the guide and the notice
    // below run all the same, and the result is used only at the end.
    const bool playing = m_layer.open<&LevelUpAnimation::newEffectLayer>(Max_Int);
    playEffectMusic("upgrade.mp3");
    refreshCurrencyInfo();
    const int level = hud::heroLevel();
    // Level 0 is ruled out by hand because 0 % 10 is 0 too. Level 20 passes, 29 does not.
    if (level > 0 && level % kGuideLevelStep == 0) {
        // The order counts: the counter goes back to 0 before the gift arrow is offered, and rises
        // to 1 only after the offer. A counter left at 3 would keep the arrow away.
        GuidePoint_InitFlag();
        GuidePoint_DeltopGuide();
        if (isDelGuide1()) GuidePoint_AddGiftsGuide();
        GuidePoint_AddGuideFlag();
    }
    showLevelUpdata();
    // Without its animation the effect ends now rather than waiting for ever.
    if (!playing) leadLevelUpAnimationEnd();
}

// Returns null when the parser or the animation is absent, which leadLevelUpAnimation takes as its
// sign to end the effect itself.
NodePtr LevelUpAnimation::newEffectLayer() {
    LookfaceParser* parser = LookfaceParser::getSingleton();
    auto animation = parser ? parser->getAnimationByIndex(kLevelUpAnimationGroup, kLevelUpAnimationIndex) : nullptr;
    if (!animation) return nullptr;
    const ZUSize screen = SCREEN_SIZE();
    auto layer = ZUNode::node();
    layer->setContentSize(screen);
    layer->setBackgroundColor({0, 0, 0, kLayerAlpha});
    animation->setAnchorPoint({0.5, 0});
    animation->setPosition(screen.width / 2, screen.height / 2);
    layer->addChild(animation);
    // While the animation plays, this callback is what closes the layer and clears the flags;
    // without it the effect would stay pending and block later ones.
    animation->luaSetSelectorOnComplete(on<&LevelUpAnimation::leadLevelUpAnimationEnd>());
    animation->setAutoremoveOnComplete(true);
    return layer;
}

// Clears both flags before asking for the tip, so the effect no longer counts as showing when the
// tip opens. A second level-up that came during the animation ends here with the first.
void LevelUpAnimation::leadLevelUpAnimationEnd() {
    m_layer.close();
    m_bIsShow = false;
    m_bIsBatter = false;
    showWaitingUnlockTip();
}

// ---- the level notice and the picture's flight to the reward button

std::optional<std::string> hud::levelNoticeText(int level, int clientType, std::string_view appName) {
    // Row 29 fits any client type, row 19 only the traditional-Chinese one. Level 19 with type 0
    // thus falls through to nothing, while level 29 in "IOS_SELF" gives "str9218". The search for
    // "IOS" minds the case.
    for (const NoticeText& t : kNoticeTexts) {
        if (t.level != level || (level != kNoticeLevel && clientType != kTraditionalChineseEdition)) continue;
        return appName.find("IOS") != std::string_view::npos ? t.ios : t.other;
    }
    return std::nullopt;
}

void LevelUpAnimation::showLevelUpdata() {
    const std::optional<std::string> body = hud::levelNoticeText(hud::heroLevel(), CLIENT_TYPE(), getAppName());
    // Leaves before any window is touched, so an ordinary level-up closes nothing of the player's.
    if (!body || !getRunningScene()) return;
    // Every window goes, whoever owns it: the notice stands on the main screen, and its picture
    // flies to the main screen's reward button, which a window would cover.
    if (ZUNavigationController* nav = getCurentSceneNavigationController()) nav->removeAllWindowControllers();
    // The notice and the flight share m_frame, so a notice or flight still up has to go before a
    // new one opens.
    removeFrame();
    m_frame.open<&LevelUpAnimation::newNoticeFrame>(Max_Int, *body);
}

NodePtr LevelUpAnimation::newNoticeFrame(const std::string& textKey) {
    hud::NoticePanelContent content;
    content.heading = L("str6257");
    content.body = L(textKey);
    content.iconBackground = kRewardPicture;
    content.onConfirm = on<&LevelUpAnimation::onClickBtn>();
    auto panel = hud::makeNoticePanel(content);
    // A touch anywhere on the screen presses the button.
    if (auto b = at<ZUButton>(panel, hud::TAG_NOTICE_BUTTON)) {
        const ZUSize screen = SCREEN_SIZE(), size = b->getContentSize();
        // A size of zero would divide by zero. The larger ratio makes the touch area cover the
        // screen both ways, and the factor 2 leaves room for a button off the middle: for a 200 x
        // 80 button on 800 x 480 the ratios are 4 and 6, the scale 12.
        if (size.width > 0 && size.height > 0)
            b->setTouchRectScale(2 * std::max(screen.width / size.width, screen.height / size.height));
    }
    auto frame = hud::makeFullScreenFrame(kPanelAlpha);
    frame->addChild(panel, 0, hud::TAG_NOTICE_PANEL);
    return frame;
}

void LevelUpAnimation::removeFrame() { m_frame.close(); }

// The notice closes first because the flight's frame uses the same overlay and tag. Without the
// picture there is no flight, and the waiting tip is asked for directly.
void LevelUpAnimation::onClickBtn() {
    removeFrame();
    if (!m_frame.open<&LevelUpAnimation::newFlightFrame>(Max_Int)) {
        showWaitingUnlockTip();
        return;
    }
    auto mover = m_frame.find<ActionNode>(TagPath{kRewardFlightTag});
    auto button = MainInterface_getMainBtn(MAINBTN_REWARD);
    if (!mover || !button) {
        // No reward button to fly to: the frame goes at once.
        btnEndOpenList();
        return;
    }
    // The end callback is set before the move starts, since it alone closes the frame after a
    // flight.
    mover->luaSetSelectorOnMoveEnd(on<&LevelUpAnimation::btnEndOpenList>());
    mover->moveAndSpawnTo(hud::flightTarget(button), kFlightSeconds);
}

// Null without the picture. The picture rides inside a motion node of its own size, and that node
// carries the tag by which onClickBtn finds it. Unlike the notice, this frame is given no
// background alpha.
NodePtr LevelUpAnimation::newFlightFrame() {
    auto picture = ZUImage::imageWithFile(kRewardPicture);
    if (!picture) return nullptr;
    auto frame = hud::makeFullScreenFrame(std::nullopt);
    auto mover = ActionNode::newActionNode();
    mover->setContentSize(picture->getContentSize());
    mover->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    mover->setPosition(AUTO_POS(hud::kNoticeFlightStart.x, hud::kNoticeFlightStart.y));
    mover->addChild(picture);
    frame->addChild(mover, 0, kRewardFlightTag);
    return frame;
}

// The common end of a finished flight and of one with no button to aim at. The frame must go
// before the tip is asked for, because unlock tips use the same tag.
void LevelUpAnimation::btnEndOpenList() {
    removeFrame();
    SkillView_TipShow(kPulseReward);
    showWaitingUnlockTip();
}

// ---- partners' bubbles

void LevelUpAnimation::readPartner(ZUDataTransStream& s, uint32_t partnerId) {
    PartnerLevelUp r;
    r.id = partnerId;
    r.usData = static_cast<uint16_t>(s.readShort());
    // The pointers stand in the order the values arrive; changing it would put gains into the
    // wrong fields.
    for (uint16_t* gain : {&r.usHp, &r.usMp, &r.usAtk, &r.usDef, &r.usSpeed, &r.usDodge, &r.usHit})
        *gain = static_cast<uint16_t>(s.readShort());
    r.photo = s.readInt();
    ZUStringPtr line = s.readString();
    // One check after the last read covers the whole record, so nothing from a cut reply reaches
    // the list. A reply with an empty line is dropped as well.
    if (s.isShort() || !line || line->getData().empty()) return;
    const bool listed = std::any_of(partnerLevelUpInfo.begin(), partnerLevelUpInfo.end(),
                                    [&](const PartnerLevelUp& p) { return p.id == r.id; });
    if (listed) return;  // its bubble keeps its own time
    r.showDialogInfo = line->getData();
    partnerLevelUpInfo.push_back(std::move(r));
    showPartnerLevelUp();
}

void LevelUpAnimation::showPartnerLevelUp() {
    // One timer serves all the bubbles and is not restarted for a newcomer. A partner arriving
    // half a second into a tick loses its first second early and stays about 99.5 s.
    if (!m_bubbleCountDown.running()) m_bubbleCountDown.start(on<&LevelUpAnimation::onTimer>(), kBubbleTickSeconds);
    layOutBubbles();
}

namespace {

std::shared_ptr<ZUButton> makePartnerDialog(const LevelUpAnimation::PartnerLevelUp& r) {
    auto bubble = ZUButton::button();
    bubble->setBackgroundImage(RES("faceicon/" + std::to_string(r.photo) + ".png"));
    // The id is copied because the record is an element of a vector that shifts when others are
    // erased; a captured reference would not outlive that.
    const uint32_t id = r.id;
    bubble->luaSetSelectorOnClicked([id](int) {
        if (LevelUpAnimation* m = LevelUpAnimation::get()) m->removeBubble(id);
    });
    // The line goes onto the speech picture when there is one, otherwise straight onto the face
    // button.
    NodePtr holder = bubble;
    if (auto speech = ZUImage::imageWithFile("img/img5051.png")) {
        speech->setPosition(bubble->getContentSize().width / 2 + SX(5), SY(2));
        bubble->addChild(speech);
        holder = speech;
    }
    const ZUSize under = holder->getContentSize();
    auto line = ZUTextBox::boxWithWidthHeight(SX(104), SY(38));
    line->setAnchorPoint(ANCHOR_CENTER);
    line->setPosition(under.width / 2 + SX(10), under.height / 2 - SY(2));
    line->setText(r.showDialogInfo);
    holder->addChild(line);
    return bubble;
}

}  // namespace

// Can be called after every change: existing bubbles are kept and only moved, and records without
// one get theirs. Without a main interface nothing is drawn, but the records stay and count down.
void LevelUpAnimation::layOutBubbles() {
    auto mi = getMainInterface();
    if (!mi) return;
    NodePtr holder = hud::childOrMake(mi, kPartnerBubbleHolderTag, [] {
        NodePtr n = ZUNode::node();
        n->setPosition(AUTO_POS(kBubbleHolderAt.x, kBubbleHolderAt.y));
        return n;
    });
    // Bubbles stack in arrival order. With heights of 60 and a scaled gap of 5 they stand at 0, 65
    // and 130; when the second goes, the third moves to 65.
    double y = 0;
    for (const PartnerLevelUp& r : partnerLevelUpInfo) {
        // The tag is the id cast to int. Removal casts the same way, so an id beyond the int range
        // still finds its bubble.
        const int tag = static_cast<int>(r.id);
        NodePtr bubble = find(holder, tag);  // made at its first showing
        if (!bubble) {
            bubble = makePartnerDialog(r);
            holder->addChild(bubble, 0, tag);
        }
        bubble->setPosition(0, y);
        y += bubble->getContentSize().height + SY(kBubbleGap);
    }
}

// The record must be erased before the layout, which would otherwise build the bubble again. After
// the last one the timer and the holder stay until the next tick, where onTimer clears them.
void LevelUpAnimation::removeBubble(uint32_t partnerId) {
    std::erase_if(partnerLevelUpInfo, [&](const PartnerLevelUp& p) { return p.id == partnerId; });
    if (NodePtr holder = getNodeByIdlistAndParent(std::to_string(kPartnerBubbleHolderTag)))
        holder->removeChildByTag(static_cast<int>(partnerId));
    layOutBubbles();
}

void LevelUpAnimation::onTimer() {
    NodePtr holder = getNodeByIdlistAndParent(std::to_string(kPartnerBubbleHolderTag));
    bool removed = false;
    // Runs from the back, so erasing an entry does not shift those still to be visited.
    for (size_t i = partnerLevelUpInfo.size(); i-- > 0;) {
        PartnerLevelUp& r = partnerLevelUpInfo[i];
        // A new record has 100: ninety-nine ticks leave 1, and the hundredth brings it to 0 and
        // removes the bubble.
        if (--r.showTime > 0) continue;
        if (holder) holder->removeChildByTag(static_cast<int>(r.id));
        partnerLevelUpInfo.erase(partnerLevelUpInfo.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    if (removed) layOutBubbles();
    // The timer goes on while a record is left; after the last, timer and holder go together, and
    // the next partner starts both anew.
    if (!partnerLevelUpInfo.empty()) return;
    stopTimer();
    if (auto mi = getMainInterface()) mi->removeChildByTag(kPartnerBubbleHolderTag);
}

void LevelUpAnimation::stopTimer() { m_bubbleCountDown.cancel(); }

// ---- globals

void recvLevelUpMsg() {
    if (LevelUpAnimation* m = LevelUpAnimation::get()) m->receive();
}

void showPlayerLevelUpAnimation() {
    if (LevelUpAnimation* m = LevelUpAnimation::get()) m->leadLevelUpAnimation();
}

bool getIsShowLevelUpAnimation() {
    const LevelUpAnimation* m = LevelUpAnimation::get();
    return m && m->m_bIsShow;
}
