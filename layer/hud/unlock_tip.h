// The function-unlock tip (module "NewFunctionOpenTip"). When the server opens a function the host
// posts LuaData_USERINFO_UNLOCK_EFFECT (_MSG_USERINFO USERINFO_UNLOCK_EFFECT: 32-bit image id,
// 16-bit unlock type; type 100 only asks for a rebuild of the main screen). The tip is a
// full-screen frame 8004 on the scene's UI root with the function's icon, name and description;
// a touch sends the icon flying to the function's button (the other buttons of its group slide
// aside on the way), then the tip closes, lights the button and hands over to the guides.
//
// Tips wait, in arrival order, while a battle runs (they open when showNewFunOpenAnimation is
// called after it), while another full-screen frame 8004 stands and while their function has no
// place on the main screen yet. One tip shows at a time; a notice that arrives meanwhile waits its
// turn, and the next waiting tip opens when one closes outside a battle. A notice equal to one
// waiting or shown is not queued twice.
//
// The frame never stays up: a tip whose icon cannot be loaded at the touch, or whose function
// stands in the second top row (which names no target of its own), still closes: the first
// finishes at once, the second flies to its own button like the other rows (or, without one, to
// the top-right corner).
#pragma once

#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/timer.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

inline constexpr int kFullScreenFrameTag = 8004;  // also the level-up panels' frame
inline constexpr int kNpcDialogTag = 5501;
inline constexpr uint32_t kRebuildOnlyUnlockType = 100;
// The reward-function tip the experience bar opens once, at level 3.
inline constexpr uint32_t kRewardTipImage = 5036;
inline constexpr uint32_t kRewardTipType = 62;  // the online gift of the reward group
inline constexpr int kRewardTipLevel = 3;
// Up to this level the tip's button gets a guide pointer.
inline constexpr int kTipPointerMaxLevel = 27;

// The subscriber of LuaData_USERINFO_UNLOCK_EFFECT.
void open_NewFunctionOpenTip();
// The reward-function tip, on every refresh of the experience bar.
void open_RewardsFunctionTip();
// Opens the waiting tip, when one waits.
void showNewFunOpenAnimation();
// True while a tip waits or shows and has not been touched yet.
bool getIsShowNewFunAnimation();

namespace hud {

// ---- the notice panel and the full-screen frame, shared with the level-up notice

inline constexpr int TAG_NOTICE_PANEL = 2;
inline constexpr int TAG_NOTICE_PICTURE = 3;
inline constexpr int TAG_NOTICE_TEXT_FRAME = 4;
inline constexpr int TAG_NOTICE_ICON_FRAME = 5;
inline constexpr int TAG_NOTICE_ICON = 6;
inline constexpr int TAG_NOTICE_BUTTON = 7;
inline constexpr int TAG_NOTICE_HEADING = 8;
inline constexpr int TAG_NOTICE_BODY = 9;

struct NoticePanelContent {
    std::optional<std::string> heading;  // label 8, orange, font 15; left out when absent
    std::optional<std::string> body;     // rich-text box 9, font 12; left out when absent
    std::string iconBackground;          // resource path of button 6's background
    ClickHandler onConfirm;              // button 7
};
// The panel 2 (356 x 268 design units, divider-line frame): picture 3, text frame 4 with 8 and 9,
// icon frame 5 with button 6, button 7. A missing image is left out. Centred 25 design units
// below the screen's centre.
std::shared_ptr<ZUDragNode> makeNoticePanel(const NoticePanelContent& content);
// A frame the size of the screen, centred on it, without frame, close button or close on an
// outside touch; black at `alpha` behind it when given.
std::shared_ptr<FrameWindow> makeFullScreenFrame(std::optional<uint8_t> alpha);
// True while the scene's UI root holds a full-screen frame 8004 (of any owner).
bool fullScreenFrameUp();
// The frame of an overlay opened with one from makeFullScreenFrame; null while it is not up.
std::shared_ptr<FrameWindow> frameOf(const Overlay& overlay);
// True while the hero is in a battle (the tips and the level-up effect wait then).
bool heroInBattle();
// Where the flights from the notice panel start, in design units.
inline constexpr ZUPoint kNoticeFlightStart{262, 192};
// The point a flight aims at when its button is missing: 39 design units left of and 42 below
// the screen's top-right corner.
ZUPoint flightFallbackPoint();
// The lower-left corner of a button in screen coordinates; the fallback point without one.
ZUPoint flightTarget(const NodePtr& button);

}  // namespace hud

class ActionNode;

class NewFunctionOpenTip : public Module {
public:
    struct Tip {
        uint32_t imageId = 0;
        uint32_t type = 0;
        bool operator==(const Tip&) const = default;
    };

    ~NewFunctionOpenTip() override;
    void load() override;
    static NewFunctionOpenTip* get();

    void receive();
    void openRewardsTip();
    void showWaiting();
    bool isPending() const { return !m_waiting.empty() || (m_tip && !m_flying); }

    // ---- state
    std::deque<Tip> m_waiting;      // arrived, not shown yet, oldest first
    std::optional<Tip> m_tip;       // the tip shown or flying
    std::optional<int> m_kind;      // where its button lives (MainInterface_getPos)
    bool m_flying = false;          // touched: the icon is on its way
    bool m_hidGroup = false;        // its main-screen group was hidden while the tip shows
    int m_flgOpenTip = 0;           // 0 idle, 1 armed below level 3, 2 the reward tip opened
    bool m_bIsLevelGife = false;    // the reward tip was asked to open once
    int m_alpha = 0;                // the frame's fading black
    ZUPoint m_flightPoint;          // where the next leg starts
    double m_btnWidth = 0, m_btnHeight = 0;  // of the copied group's first image
    Timer m_fadeTimer;
    // The tip's frame 8004 on the UI root, at the top z-order (the level-up panels share the tag).
    Overlay m_frame{kFullScreenFrameTag, Screen::Guard::Own};

private:
    void enqueue(const Tip& tip);
    void tryOpen();
    void openTip(const Tip& tip, int kind);
    // The tip's frame: its panel and the touch over the whole screen.
    NodePtr newTipFrame(const Tip& tip);
    void showMoveAction();
    void firstLegEnded();
    void slide();
    void secondLeg();
    void finish();
    void setColorWnd();
    void closeTip();
    void cancelFade();
    // The copy of the group's other buttons, or null (none for this kind, or an image missing).
    NodePtr getHaveBtn();
    NodePtr targetButton() const;
    // The function's icon in a motion node at the flight point; null when the icon is missing.
    std::shared_ptr<ActionNode> makeFlyingIcon() const;
};
