// The pieces the stage settlement 7025 and the money-tree settlement 14050 share: the images they
// are built of, the hero's portrait sliding in from the right, the double-experience badge and the
// star burst (animation 1035 under tag 70251).
#pragma once

#include "host/kit/node.h"
#include "layer/framework/game_values.h"

#include <functional>
#include <memory>

namespace settlement {

inline constexpr const char* kLit = "2.0/fight/new01021.png";
inline constexpr const char* kDim = "2.0/fight/new01020.png";
inline constexpr const char* kRatings[] = {"img/img7096.png", "img/img7097.png", "img/img7098.png"};
inline constexpr const char* kBurstSound = "win_score.mp3";
inline constexpr int kBurstTag = 70251;

// An image from a file, added under the parent at that point; null when the file is missing.
std::shared_ptr<ZUImage> addImage(ZUNode& parent, int tag, const char* path, ZUPoint at, ZUPoint anchor = ANCHOR_CENTER);

// Hides the portrait (child 4) with the hero's profession picture set, and slides a copy of that
// picture from the screen's right edge onto it in 0.6 s; `arrived` runs when the copy lands (and is
// removed). Nothing for a profession outside 1 to 5 or a window without the portrait.
void slidePortraitIn(ZUWindow& wnd, std::function<void()> arrived);

// The double-experience badge of the elite and demon stages while that event is open.
void addDoubleExpBadge(ZUWindow& wnd);

// Plays the burst sound and, when the animation and the row exist, the burst over that row;
// `done` runs when it completes.
void addBurst(ZUWindow& wnd, const NodePtr& row, std::function<void()> done);

// The rating image (child 6) for 1 to 3 stars, with its three stars lit or dim, at twice its size.
void showRating(ZUWindow& wnd, int stars, bool visible);

// A tap anywhere on the screen over the window (child kTapTag) runs `tapped`.
void addScreenTap(ZUWindow& wnd, int tapTag, std::function<void()> tapped);

}  // namespace settlement
