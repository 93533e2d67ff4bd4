// The guide tip window 4430 (module `GuideTip`): a dimmed full-screen window with a panel that
// explains one feature, its title shown at once and its text typed out letter by letter. Its
// button first cuts the typing short (tag 6 while the text types, 16 after), then dismisses the
// tip: the panel goes, the dimming fades (10 of alpha every 0.05 s from 230) and the tip closes
// itself. The fade closes the tip's own window, never another; a tip closed by other means stops
// its fade.
//
// Window 4430: node 2 (the dimming) holds panel 3 with the picture 4, the text's background 5
// (the title label 10038 and the typewriter 5000) and the button 6.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <memory>
#include <optional>

inline constexpr int kGuideTipWndTag = 4430;
inline constexpr const char* kGuideTipDimPath = "4430-2";
inline constexpr const char* kGuideTipButtonPath = "4430-2-3-6";
inline constexpr const char* kGuideTipTypewriterPath = "4430-2-3-5-5000";
inline constexpr const char* kGuideTipTitlePath = "4430-2-3-5-10038";
inline constexpr int kGuideTipTypingTag = 6;
inline constexpr int kGuideTipDoneTag = 16;
inline constexpr int kGuideTipAlpha = 230;
inline constexpr int kGuideTipFadeStep = 10;
inline constexpr double kGuideTipFadeSeconds = 0.05;
inline constexpr double kGuideTipLetterSeconds = 0.1;

class GuideTip : public Module {
public:
    void load() override;

    // Opens the tip for topic `id` (1 strengthening, 2 gem inlay, 3 skills, 4 partners; any other
    // topic has an empty title and text). An open tip keeps its texts.
    static void Window(int id);

    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndCloss();
    void OnCheckBtn(int tag);
    void setBtnTag();
    void setBackColor();

    std::optional<int> m_Flag;     // the topic
    std::optional<int> m_alpha;    // the dimming's alpha
    Timer m_fadeTimer;             // the fade, owned by the window
    Screen m_screen{kGuideTipWndTag};
};
