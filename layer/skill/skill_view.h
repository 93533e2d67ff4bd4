// Module `SkillView`: the main-button pulse and the new-skill popup (window 4426).
//
// The pulse (SkillView_TipShow): one main-screen button grows and shrinks once over sixteen frames
// on a per-frame timer: 1 the strengthen button "5918-5936-12-1-28", 2 the skill button
// "5918-5936-12-1-17", 3 the reward button (main button 1010; its guide hand "1000" keeps its size),
// 4 the activity button (main button 10111). One timer and one step serve every kind: a pulse asked
// while one runs cancels it and starts afresh.
//
// The popup: Init holds a skill's record, Window opens the popup over the main screen alone. A tap
// on OK or the backdrop fades the backdrop and flies the skill's icon into the skill button; the
// flight's end closes the popup and pulses the skill button. Without an icon, a skill button or an
// icon to fly, the popup closes at once.
//
// Tag paths:
//   4426-10000       the backdrop (black, alpha 220), with 20 its invisible touch area
//   4426-10001       the panel: 10002 title backing, 10003 title, 10004 box (10005 the icon, 10006
//                    "str0437" and the name), 10008 the OK button
//   4426-1000        the flying icon (an action node holding icon 10005)
// The popup is pushed without its frame and close button.
#pragma once

#include "host/game/tables.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/timer.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace skill_view {
inline constexpr int kPopupTag = 4426;
inline constexpr int kBackdropTag = 10000;
inline constexpr int kBackdropButtonTag = 20;
inline constexpr int kPanelTag = 10001;
inline constexpr int kTitleBackTag = 10002;
inline constexpr int kTitleTag = 10003;
inline constexpr int kBoxTag = 10004;
inline constexpr int kIconTag = 10005;
inline constexpr int kNameTag = 10006;
inline constexpr int kOkTag = 10008;
inline constexpr int kFlightTag = 1000;
inline constexpr uint8_t kBackdropAlpha = 220;
inline constexpr double kPulseStep = 0.02;
inline constexpr double kPulseTurn = 0.2;  // the scale grows up to this step, then falls
inline constexpr double kPulseEnd = 0.3;   // the pulse ends once the step is past this
inline constexpr TagPath kBackdrop{"10000"};
inline constexpr TagPath kPanel{"10001"};
inline constexpr TagPath kShownIcon{"10001-10004-10005"};
}  // namespace skill_view

class SkillView : public Module {
public:
    void load() override;

    // ---- the pulse
    void TipShow(int kind);
    void pulseFrame();

    // ---- the popup
    void Init(uint32_t skillId);
    void Window();
    std::shared_ptr<ZUWindow> initControl();
    void OnCheckButton();
    void fadeStep();
    void CloseImage();
    // The popup's close callback (releaseControl, which calls wndCloss).
    void releaseControl();
    void wndCloss();

    // ---- state
    Timer m_pulse;  // the pulse's timer
    double m_Value1 = 0;
    int m_kind = 0;
    std::optional<MagicTypeRecord> item;
    Timer m_fade;  // the fade's timer, owned by the popup
    int m_Value = 0;
    Screen m_screen{skill_view::kPopupTag};
    bool m_flying = false;

private:
    void stopPulse();
};
