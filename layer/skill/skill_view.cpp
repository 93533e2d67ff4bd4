/*
 * Scales a main-screen button up and down for a moment, and shows a popup for a new skill whose
 * icon flies to the skill button. The two flows meet at the end: the flight's move-end callback
 * closes the popup and starts the pulse. Init has to come before Window, because Window does
 * nothing while item is empty. The popup's close callback clears item and the flight state, so
 * each showing needs its own Init. The free functions at the bottom look the module up at every
 * call and do nothing when there is none.
 */
#include "layer/skill/skill_view.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/main_interface.h"
#include "host/kit/layout.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/skill/skill.h"

#include <algorithm>
#include <string>

LAYER_MODULE(SkillView);

namespace sv = skill_view;

namespace {

// The main screen's buttons the new skill's window points the player to.
constexpr TagPath kStrengthenButton{"5918-5936-12-1-28"};
// Used twice: kind 2 pulses this button, and the popup's icon flies to it. If the path finds
// nothing, the popup closes without a flight.
constexpr TagPath kSkillButton{"5918-5936-12-1-17"};
// Relative to the reward button, not to the main screen.
constexpr TagPath kGuideHand{"1000"};
constexpr int64_t kRewardButton = 1010;
constexpr int64_t kActivityButton = 10111;
// TipShow checks a kind by the range from the first to the last of these, so the numbers have to
// stay without gaps.
constexpr int kStrengthenKind = 1, kSkillKind = 2, kRewardKind = 3, kActivityKind = 4;

constexpr const char* kPanelFrame = "kernal/Tip2.pn";
constexpr const char* kPanelFrameFile = "kernal/Tip2.ini";
constexpr const char* kTitleBackImage = "img/new00077.png";
constexpr const char* kTitleImage = "img/new00623.png";
constexpr const char* kIconFrameImage = "img/new00448.png";
constexpr const char* kOkImage = "img/new00024.png";
constexpr double kPopupWidth = 238, kPopupHeight = 189;
constexpr double kFadeSeconds = 0.03;
// From alpha 220 the fade takes 22 steps of 0.03 seconds, about 0.66 seconds, so the backdrop is
// clear before the one-second flight ends.
constexpr int kFadeStep = 10;
constexpr double kFlightSeconds = 1;
constexpr double kFlightRise = 35;          // design units above the skill button
constexpr double kFlightStartHeight = 115;  // design units from the popup's bottom

SkillView* module() { return layerModule<SkillView>(); }

// Called anew on every frame, so no button is held between frames and one that disappears during
// the pulse just gives null.
NodePtr pulseButton(int kind) {
    switch (kind) {
        case kStrengthenKind: return uiFind(kStrengthenButton);
        case kSkillKind: return uiFind(kSkillButton);
        case kRewardKind: return MainInterface_getMainBtn(kRewardButton);
        case kActivityKind: return MainInterface_getMainBtn(kActivityButton);
        default: return nullptr;
    }
}

// Gives a path only when a record is held and RES finds the picture: a faction_photo of 101 asks
// for "Skill/101.png". Building the popup and starting the flight both depend on this answer.
std::optional<std::string> iconFile(const std::optional<MagicTypeRecord>& item) {
    if (!item) return std::nullopt;
    const std::string path = RES("Skill/" + std::to_string(item->faction_photo) + ".png");
    if (path.empty()) return std::nullopt;
    return path;
}

}  // namespace

// ---- the pulse

void SkillView::TipShow(int kind) {
    // Returns before stopPulse, so an unknown kind leaves a running pulse alone.
    if (kind < kStrengthenKind || kind > kActivityKind) return;
    if (!Host::current()) return;
    stopPulse();  // one timer: a new pulse replaces the running one
    m_kind = kind;
    m_pulse.start(on<&SkillView::pulseFrame>(), 0);
}

// m_Value1 grows by 0.02 a frame. Frames 1 to 10 scale the button from 1.02 to 1.20; from frame 11
// the other formula applies, 1.3 - 0.22 = 1.08, and the scale falls. Frame 16 reaches 0.32, past
// the end value, so the button is left at 0.98 and the timer stops. The step advances even when no
// button is found, so the pulse ends in that case too.
void SkillView::pulseFrame() {
    m_Value1 += sv::kPulseStep;
    if (NodePtr button = pulseButton(m_kind)) {
        button->setScale(m_Value1 <= sv::kPulseTurn ? 1 + m_Value1 : 1.3 - m_Value1);
        // The hand is a child of the button and would grow with it. The inverse scale cancels
        // that: at 1.25 the hand gets 0.8, and the product is 1.
        if (m_kind == kRewardKind)
            if (NodePtr hand = find(button, kGuideHand))
                hand->setScale(1 / button->getScaleX());
    }
    if (m_Value1 > sv::kPulseEnd) stopPulse();
}

// The step has to return to 0 along with the timer, or the next pulse would begin partway through
// its curve.
void SkillView::stopPulse() {
    m_pulse.cancel();
    m_Value1 = 0;
}

// ---- the popup

// Its two entries are called by name: Init with the skill id as LuaReCall's nID, then Window.
void SkillView::load() {
    if (Host* host = Host::current()) {
        // The callbacks capture nothing and go through the free functions, so they keep no pointer
        // to this module.
        host->registerEntry("SkillView.Init", [] {
            if (const LuaReCall* rc = LuaReCall::getSingleton()) SkillView_Init(static_cast<uint32_t>(rc->getnID()));
        });
        host->registerEntry("SkillView.Window", [] { SkillView_Window(); });
    }
}

// Keeps a copy of the record rather than the table's pointer. An id the table lacks clears what an
// earlier call held, so Window cannot show the previous skill by mistake.
void SkillView::Init(uint32_t skillId) {
    const TableParser* t = TableParser::getSingleton();
    const MagicTypeRecord* record = t ? t->getMagicTypeByKey(skillId) : nullptr;
    if (record) {
        item = *record;
    } else {
        item.reset();
    }
}

void SkillView::Window() {
    // Checked before anything is touched: with no skill held, open windows stay and the hero keeps
    // moving.
    if (!item) return;
    ZUNavigationController* nav = getCurentSceneNavigationController();
    if (!nav) return;
    Hero::getSingleton()->stopAutoMove();
    // Every window goes, whoever owns it: the new skill's window stands on the main screen, and
    // its icon flies to the main screen's skill button, which a window would cover.
    nav->removeAllWindowControllers();
    if (!m_screen.open<&SkillView::initControl, &SkillView::releaseControl>(Screen::How::Frameless)) return;
    m_flying = false;
}

std::shared_ptr<ZUWindow> SkillView::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(sv::kPopupTag);
    const ZUSize size{SX(kPopupWidth), SY(kPopupHeight)};
    wnd->setContentSize(size);
    // The middle anchor centres the popup, and OnCheckButton counts on it when it works out where
    // the flight ends.
    wnd->setAnchorPoint({0.5, 0.5});
    wnd->setPosition(WIN_SIZE().width / 2, WIN_SIZE().height / 2);

    // The backdrop covers the whole screen around the popup.
    auto backdrop = ZUNode::node();
    backdrop->setContentSize(WIN_SIZE());
    // The backdrop is a child of the popup, so its position is relative to the popup's corner.
    // With a screen 480 wide and a popup 238 wide, x is -121, which is the screen's left edge.
    backdrop->setPosition(-(WIN_SIZE().width - size.width) / 2, -(WIN_SIZE().height - size.height) / 2);
    backdrop->setBackgroundColor({0, 0, 0, sv::kBackdropAlpha});
    auto touch = ZUButton::button();
    touch->setContentSize(WIN_SIZE());
    touch->luaSetSelectorOnClicked(on<&SkillView::OnCheckButton>());
    backdrop->addChild(touch, 0, sv::kBackdropButtonTag);
    wnd->addChild(backdrop, 0, sv::kBackdropTag);

    auto panel = ZUDragNode::node();
    panel->setContentSize(size);
    panel->setDragEnabled(false);
    const std::string frame = RES(kPanelFrame), frameFile = RES(kPanelFrameFile);
    if (!frame.empty() && !frameFile.empty()) panel->setFrameWithFile(frame, frameFile);
    wnd->addChild(panel, 1, sv::kPanelTag);
    struct Picture {
        int tag;
        const char* image;
        double y;
    };
    for (const Picture& p : {Picture{sv::kTitleBackTag, kTitleBackImage, 170}, Picture{sv::kTitleTag, kTitleImage, 170}}) {
        if (auto img = NewImageNode(p.image)) {
            img->setAnchorPoint({0.5, 0.5});
            img->setPosition(size.width / 2, SY(p.y));
            panel->addChild(img, 0, p.tag);
        }
    }
    auto box = newPanel(sv::kBoxTag, 200, 100, ZUDragNode::EnumFrameTypeRound);
    box->setPosition(SX(19), SY(50));
    panel->addChild(box, 0, sv::kBoxTag);
    const std::string iconFrame = RES(kIconFrameImage);
    // Without a picture or its frame no icon button is added; OnCheckButton then finds nothing to
    // fly and closes the popup.
    if (const auto icon = iconFile(item); icon && !iconFrame.empty()) {
        auto button = ZUButton::button();
        button->setBackgroundImage(iconFrame);
        button->setTitleImage(*icon);
        button->setContentSize({SX(50), SY(50)});
        button->setAnchorPoint({0.5, 0.5});
        button->setPosition(SX(100), SY(65));
        box->addChild(button, 0, sv::kIconTag);
    }
    auto name = newLabel(L("str0437") + item->name, 15);
    name->setAnchorPoint({0.5, 0.5});
    name->setPosition(SX(100), SY(22));
    box->addChild(name, 0, sv::kNameTag);
    auto ok = newImageTitledButton(kOkImage, on<&SkillView::OnCheckButton>(), sv::kOkTag);
    ok->setContentSize({SX(90), SY(32)});
    ok->setAnchorPoint({0.5, 0.5});
    ok->setPosition(size.width / 2, SY(25));
    panel->addChild(ok, 0, sv::kOkTag);
    if (isDelGuide1() && GuidePoint_isOpenTime()) GuidePoint_createRightGuideNode(ok);

    GuidePoint_DeltopGuide();
    return wnd;
}

void SkillView::OnCheckButton() {
    auto wnd = m_screen.window();
    if (!wnd || m_flying) return;  // the flight runs: a further tap does nothing
    if (!Host::current()) return;
    m_Value = sv::kBackdropAlpha;
    // The fade belongs to the screen, so closing the popup ends it, also on the early return below
    // where it has barely begun.
    m_screen.every<&SkillView::fadeStep>(m_fade, kFadeSeconds);
    const std::optional<std::string> icon = iconFile(item);
    NodePtr panel = m_screen.at(sv::kPanel);
    NodePtr shownIcon = find(wnd, sv::kShownIcon);  // none when the skill has no icon
    NodePtr skillButton = uiFind(kSkillButton);
    std::shared_ptr<MainInterface> main = getMainInterface();
    // Nothing to fly, or nowhere to fly to: the popup closes at once, without a pulse.
    if (!icon || !shownIcon || !skillButton || !main) {
        m_screen.close();
        return;
    }
    m_flying = true;
    shownIcon->setIsVisible(false);
    panel->setIsVisible(false);

    // Climbs from the skill button to the main interface, adding each parent's corner, which is
    // its position less its size times its anchor. A parent at x 100, 200 wide with anchor 0.5,
    // adds 0. The main interface itself is counted before the loop stops.
    ZUPoint at = skillButton->getPosition();
    for (ZUNode* parent = skillButton->getParent(); parent; parent = parent->getParent()) {
        const ZUSize ps = parent->getContentSize();
        const ZUPoint pa = parent->getAnchorPoint();
        at.x += parent->getPosition().x - ps.width * pa.x;
        at.y += parent->getPosition().y - ps.height * pa.y;
        if (parent == main.get()) break;
    }
    const ZUSize size = wnd->getContentSize();
    auto flight = ActionNode::newActionNode();
    flight->setContentSize(shownIcon->getContentSize());
    flight->setAnchorPoint({0.5, 0.5});
    flight->setPosition(size.width / 2, SY(kFlightStartHeight));
    auto flyingIcon = ZUButton::button();
    flyingIcon->setContentSize({SX(50), SY(27)});
    flyingIcon->setTitleImage(*icon);
    flight->addChild(flyingIcon, 0, sv::kIconTag);
    flight->luaSetSelectorOnMoveEnd(on<&SkillView::CloseImage>());
    wnd->addChild(flight, 2, sv::kFlightTag);
    // Turns the target into the popup's own coordinates, whose origin lies half a popup below and
    // left of its position. With the target at x 300, the popup at 240 and a width of 238, x
    // becomes 300 - 240 + 119 = 179.
    const ZUPoint to{at.x - wnd->getPosition().x + size.width / 2, at.y - wnd->getPosition().y + size.height / 2 + SY(kFlightRise)};
    flight->moveAndSpawnTo(to, kFlightSeconds);
}

void SkillView::fadeStep() {
    // Stops at 0, because the value is cast to an unsigned byte: -10 would become 246 and turn the
    // backdrop dark again.
    m_Value = std::max(0, m_Value - kFadeStep);
    NodePtr backdrop = m_screen.at(sv::kBackdrop);
    if (backdrop) backdrop->setBackgroundColor({0, 0, 0, static_cast<uint8_t>(m_Value)});
}

void SkillView::CloseImage() {
    if (auto wnd = m_screen.window()) wnd->removeChildByTag(sv::kFlightTag);
    m_screen.close();
    TipShow(kSkillKind);
    GuidePoint_topGuide();
    item.reset();
    m_Value = 0;
    m_flying = false;
}

void SkillView::releaseControl() { wndCloss(); }

// Also runs when the popup is closed without a finished flight, so no skill and no flight mark
// outlive the window.
void SkillView::wndCloss() {
    item.reset();
    m_Value = 0;
    m_flying = false;
}

// ---- the face

void SkillView_TipShow(int kind) {
    if (auto* m = module()) m->TipShow(kind);
}

void SkillView_Init(uint32_t skillId) {
    if (auto* m = module()) m->Init(skillId);
}

void SkillView_Window() {
    if (auto* m = module()) m->Window();
}
