// Two pointers of the main screen outside the queue of pointer guides (module state of
// `GuidePoint`, guide_point.h):
//
// - The gift arrow: while the bag holds an unopened level gift of the hero's band of ten levels
//   (3461000141 for levels 10-19 up to 3461000150 from level 100; an older gift still in the bag
//   comes first), a bobbing arrow with "str0443" stands over the hero button "5918-5933-1-1001"
//   (its child 2000) for up to 16 s. A press of the hero button while it stands starts the
//   growth-gift guide on that gift; when the 16 s pass first the arrow just goes. Every removal
//   raises the counter m_flag, and the arrow is offered only while it is 0 (GuidePoint_InitFlag
//   sets it back). 0.7 s after the arrow comes up, every window is closed (except the notice
//   window 7002), so that the arrow and the bottom bar are seen.
// - The task pointer: the hand (child 1000) and frame (child 2000) on the main task button
//   "5918-5932-1007" while the hero is at level 27 or below, the welcome window has closed, no
//   pointer guide is current and the gift arrow's timer is idle.
//
// The gifts and the globals of both are declared in layer/guide/guide.h.
#pragma once

#include "layer/guide/guide.h"

#include <cstdint>

// The level gifts, one per band of ten levels from level 10.
inline constexpr uint32_t kLevelGifts[] = {3461000141u, 3461000142u, 3461000143u, 3461000144u, 3461000145u,
                                           3461000146u, 3461000147u, 3461000148u, 3461000149u, 3461000150u};

namespace gift_arrow {
// Takes the arrow down and cancels its timers, as every reset of the engine does. The counter is
// left as it is, so what a later offer and press do does not change.
void cancel();
}  // namespace gift_arrow
