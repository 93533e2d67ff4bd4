// The sweep window that the stage sweep (window 11025) and the instance sweep (window 8001) share:
// the server repeats a cleared stage for a number of runs, each costing stamina (and war merit or
// time). Both windows have the same three framed panels, tags and pictures; each module places
// them at its own design points, and sends its own requests.
//
// Tag paths below the window:
//   1 the award panel: 5 the award text (rich text)
//   2 the run log: 6 the list of finished runs
//   3 the controls: 10 the run field's background under 9 the run field, 12 13 14 15 the quick
//     picks, 18 the time holder with its count-down 999, 20 the expected time, 19 start and stop
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "layer/framework/screen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace sweep_window {

inline constexpr int kAwardPanelTag = 1, kLogPanelTag = 2, kControlsPanelTag = 3;
inline constexpr int kAwardTextTag = 5, kRunListTag = 6, kRunFieldTag = 9, kRunFieldBackTag = 10;
inline constexpr int kFirstPickTag = 12, kMostRunsTag = 15, kTimeHolderTag = 18, kStartTag = 19, kTimeTag = 20;
inline constexpr int kCountDownTag = 999;

inline constexpr TagPath kAwardText{"1-5"};
inline constexpr TagPath kRunList{"2-6"};
inline constexpr TagPath kControls{"3"};
inline constexpr TagPath kRunField{"3-9"};
inline constexpr TagPath kTimeHolder{"3-18"};
inline constexpr TagPath kStart{"3-19"};
inline constexpr TagPath kTime{"3-20"};

// The window of 480 x 320 design units with the sweep title picture.
std::shared_ptr<ZUWindow> newSweepWindow(int tag);
// A round-framed panel of the window at a design point.
std::shared_ptr<ZUDragNode> addPanel(ZUWindow& wnd, int tag, ZUPoint at, ZUSize size);
// The run log's list in its panel.
std::shared_ptr<ZUListBox> addRunList(ZUNode& log, ZUPoint at, ZUSize size);
// The run field (at most three digits) over its background picture, both 60 x 24 at a point.
std::shared_ptr<ZUEdit> addRunField(ZUNode& controls, ZUPoint at);
// The four quick-pick buttons 12 to 15, nine-slice, of one size.
void addPickButtons(ZUNode& controls, const std::array<ZUPoint, 4>& at, ZUSize size);
// The time holder picture, 100 x 24.
void addTimeHolder(ZUNode& controls, ZUPoint at);
// The start button, 90 x 30, titled for a sweep at rest.
std::shared_ptr<ZUButton> addStartButton(ZUNode& controls, ZUPoint at);

// The start button's title: at rest "start", while running "stop".
void showRunning(const Screen& screen, bool running);
// A fresh hour-minute-second count-down of the seconds in the time holder.
void restartCountDown(const Screen& screen, int64_t seconds);
void stopCountDown(const Screen& screen);
// Empties the run log.
void clearRunLog(const Screen& screen);

// Hours:minutes:seconds, each at least two digits (hours above 99 keep all theirs).
std::string sweepTimeText(int64_t seconds);
// The cost of n runs at `perRun` each; none for no runs. The product of two server counts can
// pass the 64-bit range: it stops at the largest value.
int64_t runsCost(int64_t n, int64_t perRun);

}  // namespace sweep_window

using sweep_window::sweepTimeText;
