/*
 * Shows the guardian window and keeps it in step with the server. One reply brings a full record,
 * which is stored in elfGuardInfo and opens the window or refreshes the standing one; the other
 * brings the outcome of a training, which is added to that record, shown as a floating text with
 * optional bursts, and followed by a refresh. The drawing helpers read elfGuardInfo without
 * checking it, so whoever calls them must make sure it is set. The level picks the pictures
 * through GuardianKinds, and closing the last window drops the record.
 */
#include "layer/partner/wizard_guardian.h"

#include "host/game/lookface.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/partner/partner_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"

#include <algorithm>
#include <string>

LAYER_MODULE(WizardGuardian);

namespace {

// The click and movement callbacks below look the module up when they run instead of holding a
// pointer to it, and they do nothing when it is gone.
WizardGuardian* module() { return layerModule<WizardGuardian>(); }

constexpr const char* kTitleImage = "img/titile06.png";
constexpr int kNameTag = 2, kExpTag = 3, kDescriptionTag = 5, kPortraitTag = 11, kRemainTag = 12;
constexpr int kMoneyButtonTag = 13, kGoldButtonTag = 14;
constexpr int kFixedLabelTags[2] = {15, 16};
constexpr int kDecorationTag = 55;
constexpr int kRoundFrameTags[2] = {56, 57};
constexpr int kMoneyFrameTag = 58, kGoldFrameTag = 59;
constexpr int kMoneyCostTag = 60, kGoldCostTag = 61;
constexpr int kRaisedZ = 20, kFrameZ = 10, kBurstZ = 30;
constexpr ZUPoint kFrameAt{257, 168};
constexpr ZUPoint kSecondBurstAt{257, 166};
constexpr ZUPoint kFloatFrom{275, 100};
constexpr ZUPoint kFloatTo{275, 230};
constexpr double kFloatSeconds = 3;
constexpr double kRowX = 35, kRowY = 110, kRowGap = 7;
constexpr double kAttrButtonSize = 36;  // the attribute buttons, design units
// The size is that of a full column; placeColumn shortens the height by the experience share.
constexpr double kColumnWidth = 60, kColumnHeight = 168, kColumnRaise = 25;
constexpr int kFrameAni[2] = {1107, 1125};
constexpr int kSurfaceAni[2] = {1100, 1124};
constexpr int kSecondBurst[2] = {1104, 1121};
constexpr int kFirstBursts[2][2] = {{1105, 1122}, {1106, 1123}};  // critical kinds 1 and 2

std::string slotName(int slot) { return L("str" + std::to_string(5004 + slot)); }
std::string slotImage(int slot) { return "img/img" + std::to_string(5064 + slot) + ".png"; }
// GuardianKinds gives 0 to 7, so the column pictures run from img5122 to img5129 and the portraits
// below from img5074 to img5081.
std::string columnImage(int kind) { return "img/img" + std::to_string(5122 + kind) + ".png"; }
std::string portraitImage(int kind) { return "img/img" + std::to_string(5074 + kind) + ".png"; }

void raise(ZUWindow& wnd, int tag) {
    if (NodePtr n = find(&wnd, tag)) wnd.reorderChild(n, kRaisedZ);
}

// The column's fill: currExp over needExp, a full column when nothing is needed, never more.
double columnShare(const stElfGuardInfo& g) {
    if (g.needExp == 0) return 1.0;
    // The division is done in double: 50 of 200 gives 0.25, where whole numbers would give 0. 300
    // of 200 is held at 1.
    return std::min(1.0, double(g.currExp) / double(g.needExp));
}

// Null stands both for a missing parser and for an animation that could not be made, so callers
// need only one check.
std::shared_ptr<ZUAnimationNode> animation(const int (&id)[2]) {
    LookfaceParser* looks = LookfaceParser::getSingleton();
    return looks ? looks->getAnimationByIndex(id[0], id[1]) : nullptr;
}

}  // namespace

// The order of the reads is the layout of the message and must not change. No read is checked
// here; the caller tests isShort afterwards and throws the record away if the body ended early.
stElfGuardInfo stElfGuardInfo::initWithStream(ZUDataTransStream& s) {
    stElfGuardInfo r;
    s.readText(r.name);
    // The cast makes the 16 bits signed: 65535 is read as -1.
    r.level = static_cast<int16_t>(s.readShort());
    r.currExp = s.readInt();
    r.needExp = s.readInt();
    s.readText(r.state);
    r.remain = static_cast<uint8_t>(s.readByte());
    r.needMoney = s.readInt();
    r.needEMoney = s.readInt();
    s.readText(r.descroption);
    // All current values come first and then all next ones, not in pairs for each slot.
    for (auto& v : r.current) v = static_cast<uint16_t>(s.readShort());
    for (auto& v : r.next) v = static_cast<uint16_t>(s.readShort());
    return r;
}

// Turns a level into a picture number by bands whose upper ends belong to them: 20 gives 1, 21
// gives 2, 90 gives 6 and 91 gives 7. Level 0 has its own number 0, and a negative level fits no
// band and ends up at 7.
int GuardianKinds(int64_t level) {
    if (level == 0) return 0;
    constexpr int64_t kBandTops[6] = {20, 40, 60, 70, 80, 90};
    for (int k = 0; k < 6; ++k)
        if (level >= 1 && level <= kBandTops[k]) return k + 1;
    return 7;
}

// Connects the two replies and offers the level bands to other callers under the name
// getWizardKing.
void WizardGuardian::load() {
    if (LuaData* data = LuaData::getSingleton()) {
        data->luaSetSelectorOnRecvData(on<&WizardGuardian::processElfGuard>(),
                                       LuaData_USERINFO_ELF_GUARD_OPEN);
        data->luaSetSelectorOnRecvData(on<&WizardGuardian::processElfTrain>(),
                                       LuaData_USERINFO_ELF_GUARD_TRAIN);
    }
    if (Host* host = Host::current())
        host->registerEntry("getWizardKing", [] {
            // The same field carries the question and the answer: the level is read from it and
            // then overwritten with the kind.
            if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(GuardianKinds(rc->getnID()));
        });
}

// ---- replies

void WizardGuardian::processElfGuard() {
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    stElfGuardInfo record = stElfGuardInfo::initWithStream(*s);
    if (s->isShort()) return;  // a record cut short is dropped whole
    // Stored before showing, because both the builder and the refresh take their values from here.
    elfGuardInfo = std::move(record);
    showElfWnd();
}

// Applies a training result to the stored record. The reply carries only the gain, the remaining
// count and the critical kind; all other values stay as the last full record gave them.
void WizardGuardian::processElfTrain() {
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    const uint32_t gain = s->readInt();
    const uint32_t remain = s->readByte();
    const uint32_t critical = s->readByte();
    // Without a record, for example after the window was closed and dropped it, there is nothing
    // to add the gain to and the reply is ignored.
    if (s->isShort() || !elfGuardInfo) return;
    // The gain is added, but the remaining count is replaced. The sum may pass needExp: the text
    // then shows the real numbers, while columnShare holds the column at full.
    elfGuardInfo->currExp += gain;
    elfGuardInfo->remain = static_cast<uint8_t>(remain);
    showMoveExp(gain, static_cast<int>(critical));
    refreshElfInfo();
}

// ---- the window

void WizardGuardian::setDescription(ZUWindow& wnd) {
    if (auto b = find<ZUButton>(&wnd, kDescriptionTag)) {
        b->luaSetSelectorOnClicked(on<&WizardGuardian::showDescroption>());
        wnd.reorderChild(b, kRaisedZ);
        // Decided again at each refresh, so the button appears or disappears when a new record
        // brings or lacks a description.
        b->setIsVisible(!elfGuardInfo->descroption.empty());
    }
}

void WizardGuardian::setTexts(ZUWindow& wnd) {
    const stElfGuardInfo& g = *elfGuardInfo;
    if (auto name = find<ZULabel>(&wnd, kNameTag)) {
        name->setString(g.name + "(" + std::to_string(g.level) + L("str0266") + ")");
        name->setColor(colorGreen());
    }
    if (auto box = find<ZUTextBox>(&wnd, kExpTag)) {
        box->setScrollVertical(false);
        box->setParserDelegate(TextParser::getSingleton());
        // With 50 of 200 the part after the label reads "50/200_". The state text follows as its
        // own entry, and only when there is one.
        std::string text = "*9" + L("str0192") + " " + std::to_string(g.currExp) + "/" + std::to_string(g.needExp) + "_";
        if (!g.state.empty()) text += g.state + "_";
        box->setText(text);
    }
    if (auto remain = find<ZULabel>(&wnd, kRemainTag)) {
        remain->setString(std::to_string(g.remain));
        remain->setColor(getColorLightYellow());
    }
}

// Lays the attribute buttons in one row: first the slots that have a value now, then those that
// only get one later. Buttons are reused across refreshes, so a slot that becomes active moves to
// the front part.
void WizardGuardian::layAttributeRow(ZUWindow& wnd, int z) {
    const stElfGuardInfo& g = *elfGuardInfo;
    double x = kRowX;
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < stElfGuardInfo::kSlots; ++k) {
            const bool now = g.current[size_t(k)] != 0;
            // A slot with both values counts as present only, so it is placed once, in the first
            // pass.
            const bool later = !now && g.next[size_t(k)] != 0;
            if (pass == 0 ? !now : !later) continue;
            const int slot = stElfGuardInfo::kFirstSlot + k;
            auto button = find<ZUButton>(&wnd, kAttrButtonBase + slot);
            if (!button) {
                button = ZUButton::button();
                button->setContentSize({SX(kAttrButtonSize), SY(kAttrButtonSize)});
                if (const std::string face = RES(slotImage(slot)); !face.empty()) button->setBackgroundImage(face);
                // The click hands over the button's tag, and taking off the base gives back the
                // slot number.
                button->luaSetSelectorOnClicked([](int tag) {
                    if (auto* m = module()) m->onClickAtriBtn(tag - kAttrButtonBase);
                });
                wnd.addChild(button, z, kAttrButtonBase + slot);
                // Slots that are still to come get a dark cover as a child of the button, under a
                // tag of its own so that it can be removed later.
                if (pass == 1) {
                    auto dim = ZUNode::node();
                    dim->setContentSize(button->getContentSize());
                    dim->setBackgroundColor(getColorBlackTransparent());
                    button->addChild(dim, 1, kDimTag);
                }
            } else if (pass == 0) {
                // The button may have been made as a coming slot; now that the slot has a value,
                // its cover is taken off.
                button->removeChildByTag(kDimTag);
            }
            button->setPosition(SX(x), SY(kRowY));
            // x is kept in design units, so the scaled width is divided back first. Buttons of 36
            // with a gap of 7 stand at 35, 78, 121 and so on.
            x += button->getContentSize().width / SX(1) + kRowGap;
        }
}

// Draws the experience column inside the frame animation and sets the surface animation on its
// top. The frame gives the position, so it must already be in the window; without it nothing is
// drawn.
void WizardGuardian::placeColumn(ZUWindow& wnd) {
    NodePtr frame = find(&wnd, kFrameAniTag);
    if (!frame) return;
    const int kind = GuardianKinds(elfGuardInfo->level);
    const std::string picture = RES(columnImage(kind));
    if (picture.empty()) return;
    auto column = find<ZUImage>(&wnd, kColumnTag);
    // The column is made once and then only given a new picture, size and place, so repeated
    // refreshes do not pile up nodes.
    if (!column) {
        column = makeNode<ZUImage>();
        column->setAnchorPoint({0.5, 0.5});
        wnd.addChild(column, 0, kColumnTag);
    }
    const double w = kColumnWidth * gUIScale().x;
    // The share shortens the height only: half the experience gives 84 of 168 design units.
    const double h = kColumnHeight * columnShare(*elfGuardInfo) * gUIScale().y;
    column->setImage(picture);
    column->setRealRect({{0, 0}, {w, h}});
    const ZUPoint at = frame->getPosition();
    // The column is anchored at its centre, so half its height is added to keep the foot still
    // while it grows. With 84 units the centre lies 67 above the frame's lower edge, with 168
    // units 109, and the foot is 25 above it in both cases.
    const double y = at.y - frame->getContentSize().height / 2 + h / 2 + SY(kColumnRaise);
    column->setPosition(at.x, y);
    NodePtr surface = find(&wnd, kSurfaceTag);
    if (!surface)
        if (auto made = animation(kSurfaceAni)) {
            made->setAnchorPoint({0.5, 0.5});
            wnd.addChild(made, 0, kSurfaceTag);
            surface = made;
        }
    // The column's centre plus half its height is its upper edge, so the surface rises and falls
    // with the experience.
    if (surface) surface->setPosition(at.x, y + h / 2);
}

// Opens the window, or refreshes the one that already stands. When opening fails for another
// reason, nothing more happens.
void WizardGuardian::showElfWnd() {
    if (!elfGuardInfo) return;
    if (m_screen.open<&WizardGuardian::initElfWnd, &WizardGuardian::onCloseWnd>()) {
        m_screen.bindEvent<&WizardGuardian::ctrlEvent>();
        return;
    }
    if (m_screen.blocked()) refreshElfInfo();
}

// Builds the window from its layout and the stored record. showElfWnd has checked that the record
// exists, which is why it is used here without a test.
std::shared_ptr<ZUWindow> WizardGuardian::initElfWnd() {
    auto wnd = ZUFunction::getUiById(kGuardianWndTag);
    if (!wnd) return nullptr;
    const stElfGuardInfo& g = *elfGuardInfo;
    wnd->setBackgroundColor(colorWindowRedBG());
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    setDescription(*wnd);
    raise(*wnd, kDecorationTag);
    for (int tag : kRoundFrameTags)
        if (auto f = find<ZUDragNode>(wnd, tag)) {
            f->setFrameType(ZUDragNode::EnumFrameTypeRound);
            f->setFrameVisibled(true);
        }
    for (int tag : {kMoneyFrameTag, kGoldFrameTag})
        if (auto f = find<ZUDragNode>(wnd, tag)) {
            f->setFrameType(ZUDragNode::EnumFrameTypeLine);
            f->setFrameVisibled(true);
        }
    for (auto [tag, cost] : {std::pair{kMoneyCostTag, g.needMoney}, std::pair{kGoldCostTag, g.needEMoney}})
        if (auto label = find<ZULabel>(wnd, tag)) {
            label->setString(L("str5101") + ":" + std::to_string(cost));
            label->setColor(getColorLightYellow());
        }
    setTexts(*wnd);
    raise(*wnd, kNameTag);
    raise(*wnd, kExpTag);
    layAttributeRow(*wnd, kRaisedZ);
    for (int tag : kFixedLabelTags)
        if (auto label = find<ZULabel>(wnd, tag)) label->setColor(getColorGreen());
    for (auto [from, to] : {std::pair{kMoneyButtonTag, kMoneyTrainTag}, std::pair{kGoldButtonTag, kGoldTrainTag}})
        if (auto b = find<ZUButton>(wnd, from)) {
            // The new tag is also the training mode: onClickStartTrain receives it as its argument
            // and sends it. From here on the buttons must be looked up by the new tags, as the
            // lines at the end of this method do.
            b->setTag(to);
            b->luaSetSelectorOnClicked(on<&WizardGuardian::onClickStartTrain>());
            wnd->reorderChild(b, kRaisedZ);
        }
    // Without its frame animation the window is not shown.
    auto frame = animation(kFrameAni);
    if (!frame) return nullptr;
    frame->setAnchorPoint({0.5, 0.5});
    frame->setPosition(SX(kFrameAt.x), SY(kFrameAt.y));
    wnd->addChild(frame, kFrameZ, kFrameAniTag);
    // Must follow the adding of the frame, from which the column takes its position.
    placeColumn(*wnd);
    if (auto portrait = find<ZUImage>(wnd, kPortraitTag)) {
        // When no picture is found, the one from the layout stays.
        if (const std::string p = RES(portraitImage(GuardianKinds(g.level))); !p.empty()) portrait->setImage(p);
        wnd->reorderChild(portrait, kRaisedZ);
    }
    // While the second way of paying is locked, its button, frame and cost are hidden, and those
    // of the first way move into the freed space.
    if (!luaIsUnlock(UNLOCK_TYPE_EXTRA27)) {
        for (int tag : {kGoldTrainTag, kGoldFrameTag, kGoldCostTag})
            if (NodePtr n = find(wnd, tag)) n->setIsVisible(false);
        for (auto [tag, x, y] : {std::tuple{kMoneyTrainTag, 125.0, 20.0}, std::tuple{kMoneyFrameTag, 219.0, 16.0},
                                 std::tuple{kMoneyCostTag, 229.0, 30.0}})
            if (NodePtr n = find(wnd, tag)) n->setPosition(SX(x), SY(y));
    }
    return wnd;
}

// Redraws what depends on the record: description button, texts, attribute row, column and
// portrait. It returns quietly when the window or the record is gone, so replies may arrive at any
// time.
void WizardGuardian::refreshElfInfo() {
    auto wnd = m_screen.window();
    if (!wnd || !elfGuardInfo) return;
    setDescription(*wnd);
    setTexts(*wnd);
    layAttributeRow(*wnd, 0);
    placeColumn(*wnd);
    if (auto portrait = find<ZUImage>(wnd, kPortraitTag))
        if (const std::string p = RES(portraitImage(GuardianKinds(elfGuardInfo->level))); !p.empty()) portrait->setImage(p);
}

// ---- the float and the bursts

void WizardGuardian::showMoveExp(uint32_t gain, int critical) {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // Several gains can float at once, so each takes the first free tag of the range. When all are
    // taken, the first tag is used a second time.
    int tag = kFirstFloatTag;
    for (int t = kFirstFloatTag; t <= kLastFloatTag; ++t)
        if (!find(wnd, t)) {
            tag = t;
            break;
        }
    // Only kinds 1 and 2 have bursts, and the kind minus 1 is the index into kFirstBursts. Any
    // other value shows the floating text alone.
    if (critical == 1 || critical == 2) {
        // A burst still playing from the previous training is removed, so that the new one does
        // not share its tag.
        wnd->removeChildByTag(kBurstTag);
        auto onEnd = on<&WizardGuardian::baojiEnd>();
        if (auto first = animation(kFirstBursts[critical - 1])) {
            first->setAnchorPoint({0.5, 0.5});
            first->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
            wnd->addChild(first, kBurstZ, kBurstTag);
            first->setAutoremoveOnComplete(true);
            first->luaSetSelectorOnComplete(onEnd);
        }
        if (auto second = animation(kSecondBurst)) {
            second->setAnchorPoint({0.5, 0.5});
            second->setPosition(SX(kSecondBurstAt.x), SY(kSecondBurstAt.y));
            wnd->addChild(second, kBurstZ, kSecondBurstTag);
            second->setAutoremoveOnComplete(true);
            second->luaSetSelectorOnComplete(onEnd);
        }
    }
    // A gain of 0 does not show "+0" but the other text with "+1".
    const std::string text = gain != 0 ? L("str0192") + "+" + std::to_string(gain) : L("str0236") + "+1";
    auto label = ZULabel::labelWithStringFont(text, getDefaultFontName(), getFontSize(12));
    label->setColor(colorGreen());
    auto mover = ActionNode::newActionNode();
    mover->setContentSize(label->getContentSize());
    mover->addChild(label, 0);
    mover->setPosition(SX(kFloatFrom.x), SY(kFloatFrom.y));
    // The callback keeps only the tag, not the node. It is set before moveTo starts the movement
    // whose end it reports.
    mover->luaSetSelectorOnMoveEnd([tag] {
        if (auto* m = module()) m->moveEndback(tag);
    });
    wnd->addChild(mover, kRaisedZ, tag);
    // The text rises from y 100 to y 230 in three seconds at a fixed x.
    mover->moveTo({SX(kFloatTo.x), SY(kFloatTo.y)}, kFloatSeconds, true);
}

// Both bursts report here, so whichever ends first also takes the other one away.
void WizardGuardian::baojiEnd() {
    if (auto wnd = m_screen.window()) {
        wnd->removeChildByTag(kBurstTag);
        wnd->removeChildByTag(kSecondBurstTag);
    }
}

void WizardGuardian::moveEndback(int tag) {
    if (auto wnd = m_screen.window()) wnd->removeChildByTag(tag);
}

// ---- controls

void WizardGuardian::showDescroption() {
    if (elfGuardInfo) luaShowTip(elfGuardInfo->descroption);
}

// Shows the value of a slot as a percentage, with one label for a present value and another for a
// coming one. Slots outside the known range are ignored, because the number is worked out from a
// button tag.
void WizardGuardian::onClickAtriBtn(int slot) {
    const int k = slot - stElfGuardInfo::kFirstSlot;
    if (!elfGuardInfo || k < 0 || k >= stElfGuardInfo::kSlots) return;
    const uint16_t now = elfGuardInfo->current[size_t(k)];
    const uint16_t later = elfGuardInfo->next[size_t(k)];
    // The values are stored in tenths of a percent, and only the whole part is shown: 125 becomes
    // 12%.
    const std::string text = now != 0 ? L("str5059") + ":" + slotName(slot) + " +" + std::to_string(getIntPart(now / 10.0)) + "%"
                                      : L("str5060") + ":" + slotName(slot) + " +" + std::to_string(getIntPart(later / 10.0)) + "%";
    luaShowTip(text);
}

// `mode` is the tag of the pressed button, which initElfWnd set to the training mode. Nothing is
// changed here; the record and the window follow when processElfTrain gets the reply. Only the
// first way of paying moves the guide on.
void WizardGuardian::onClickStartTrain(int mode) {
    Request(_MSG_USERINFO, USERINFO_ELF_GUARD_TRAIN).u8(0).u32(static_cast<uint32_t>(mode)).send(false);
    if (mode == kMoneyTrainTag) {
        setRestartGuideFlag(GUIDE_TYPE_ELFGUARD, false);
        showGuideStep(GUIDE_TYPE_ELFGUARD, 5, 4);
    }
}

void WizardGuardian::ctrlEvent(int, int event) {
    if (event == LuaControllerEventPushEnded) {
        setRestartGuideFlag(GUIDE_TYPE_ELFGUARD, false);
        showGuideStep(GUIDE_TYPE_ELFGUARD, 4, 3);
    } else if (event == LuaControllerEventPopBegan) {
        // A flag that was never set counts as false, so the guide is restarted only when that was
        // asked for explicitly.
        if (getRestartGuideFlag(GUIDE_TYPE_ELFGUARD).value_or(false))
            restartBeginnerGuide(GUIDE_TYPE_ELFGUARD);
        else
            showGuideStep(GUIDE_TYPE_ELFGUARD, -1);
    }
}

// Dropping the record makes later training replies end early in processElfTrain, until a new full
// record arrives.
void WizardGuardian::onCloseWnd() {
    if (m_screen.isOpen()) return;  // a newer window stands
    elfGuardInfo.reset();
}
