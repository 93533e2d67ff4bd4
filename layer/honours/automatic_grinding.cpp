/*
 * Shows the training frame with the time trained and the experience gained, and keeps a mark on
 * the training button. A reply of _MSG_TRAINING either opens or refreshes the frame or sets the
 * flag behind the mark. Collecting sends a request, closes the frame and clears the mark at once,
 * without waiting for an answer. The free functions at the end pass calls to the module and, apart
 * from the one that sends the information request, do nothing when it is not loaded.
 */
#include "layer/honours/automatic_grinding.h"

#include "host/game/lookface.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"

LAYER_MODULE(AutomaticGrinding);

namespace tr = training;

namespace {

// Size before scaling; newFrame passes it through SX and SY.
constexpr double kFrameW = 190, kFrameH = 70;

AutomaticGrinding* module() { return AutomaticGrinding::get(); }

// Pads to at least two digits: 7 gives 07, while 100 stays 100.
std::string twoDigits(uint32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// A label child of the frame, made when missing.
std::shared_ptr<ZULabel> labelOf(ZUNode& frame, int tag, const std::string& text, double x, double y) {
    // A label already there is returned untouched: text and position count only when it is made,
    // so changing texts need setString afterwards.
    if (auto label = find<ZULabel>(&frame, tag)) return label;
    return addLabel(frame, text, 12, x, y, std::nullopt, tag);
}

}  // namespace

// Hours are not wrapped into days: 3661 gives 01:01:01 and 360000 gives 100:00:00.
std::string trainingTime(uint32_t seconds) {
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}

AutomaticGrinding* AutomaticGrinding::get() { return layerModule<AutomaticGrinding>(); }

void AutomaticGrinding::load() {
    LAYER_NAME_IN(ACT_AUTO_EXERCISE, _MSG_TRAINING);
    LAYER_NAME_IN(ACT_AUTO_EXERCISE_GETEXP, _MSG_TRAINING);
    LAYER_NAME_IN(ACT_AUTO_EXERCISE_FLAG, _MSG_TRAINING);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&AutomaticGrinding::recAutomaticInfo>(), _MSG_TRAINING);
}

// The waiting indicator is closed before anything is read, so an empty or cut reply cannot leave
// it standing.
void AutomaticGrinding::recAutomaticInfo() {
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t subAction = readSubAction(*s);
    if (s->isShort()) return;
    if (subAction == ACT_AUTO_EXERCISE) {
        AutomaticGrindingInfo info;
        // Both numbers are read before the length check, so a cut body leaves a standing frame as
        // it was.
        info.ulData = s->readInt();
        info.dwAddExp = s->readInt();
        if (s->isShort()) return;
        showAutomaticGrindingWnd(info);
    } else if (subAction == ACT_AUTO_EXERCISE_FLAG) {
        const uint32_t flag = s->readByte();
        if (s->isShort()) return;
        // Kept in the module, so the mark can be drawn later if the button is not there now.
        m_mark = flag;
        Mark(nullptr);
    } else {
        subActionNotHandled();
    }
}

NodePtr AutomaticGrinding::newFrame() {
    auto made = FrameWindow::frameWnd();
    made->setContentSize({SX(kFrameW), SY(kFrameH)});
    made->setCloseBtnVisible(false);
    made->setAnchorPoint(ANCHOR_CENTER);
    made->setPosition(SCREEN_SIZE().width / 2, SCREEN_SIZE().height / 2);
    return made;
}

void AutomaticGrinding::showAutomaticGrindingWnd(const AutomaticGrindingInfo& info) {
    // A second reply refreshes the frame that stands.
    if (!m_frame.isOpen()) m_frame.open<&AutomaticGrinding::newFrame>(Max_Int);
    NodePtr frame = m_frame.node();
    // If no frame could be opened, m_time is left alone too.
    if (!frame) return;
    labelOf(*frame, tr::kHeadingTag, L("str6125"), 10, 50);
    labelOf(*frame, tr::kTimeCaptionTag, L("str6126"), 10, 8);
    // Made once per frame; a refresh must not add a second button under the same tag.
    if (!find<ZUButton>(frame, tr::kCollectTag)) {
        auto collect = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        collect->setContentSize({SX(60), SY(24)});
        collect->setTitle(L("str6127"));
        collect->setPosition(SX(125), SY(4));
        collect->luaSetSelectorOnClicked(on<&AutomaticGrinding::onCollect>());
        frame->addChild(collect, 1, tr::kCollectTag);
    }
    // Made empty and then set, so a new label and one being refreshed take the same path.
    labelOf(*frame, tr::kExperienceTag, "", 10, 30)->setString(L("str6128") + " " + std::to_string(info.dwAddExp));
    m_time = info.ulData;
    labelOf(*frame, tr::kTimeTag, "", 60, 8)->setString(trainingTime(info.ulData));
}

void AutomaticGrinding::onCollect() {
    Request collect(_MSG_TRAINING, ACT_AUTO_EXERCISE_GETEXP);
    if (!collect) return;  // no connection: the frame and the mark stay
    collect.send(false);
    closeOnlineLevWnd();
    m_mark.reset();
    Mark(nullptr);
}

// Draws the mark from m_mark on the given button, or on the one found by path when node is null.
// The button's children are all removed first, so repeated calls do not stack marks; nothing else
// should be kept as its child.
void AutomaticGrinding::Mark(const NodePtr& node) {
    NodePtr button = node ? node : uiFind(tr::kTrainingButtonPath);
    if (!button) return;
    button->removeAllChildrenWithCleanup();
    // An unset m_mark also differs from 1, so after collecting the button stays bare.
    if (m_mark != 1u) return;
    LookfaceParser* looks = LookfaceParser::getSingleton();
    auto mark = looks ? looks->getAnimationByIndex(tr::kMarkAnimation, tr::kMarkAnimation) : nullptr;
    if (!mark) return;
    mark->setAnchorPoint(ANCHOR_CENTER);
    mark->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(mark);
}

// Forgets the time along with the frame but leaves the mark, which onCollect resets itself.
void AutomaticGrinding::closeOnlineLevWnd() {
    m_frame.close();
    m_time.reset();
}

// ---- the face

void AutomaticGrinding_sendAutomaticGrindingInfo() { Request(_MSG_TRAINING, ACT_AUTO_EXERCISE).send(false); }

void closeOnlineLevWnd() {
    if (auto* m = module()) m->closeOnlineLevWnd();
}

void showAutomaticGrindingWnd(const AutomaticGrindingInfo& info) {
    if (auto* m = module()) m->showAutomaticGrindingWnd(info);
}

// A caller holding the button passes it directly; null falls back to the lookup by path.
void AutomaticGrinding_Mark(const NodePtr& button) {
    if (auto* m = module()) m->Mark(button);
}
