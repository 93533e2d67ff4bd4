// Numbers drawn in a decorative font (module `ImageNumbers`): levels, counts, prices and combat
// power built from a digit strip, and the minutes-and-seconds count-down of two fight screens.
//
// A digit strip is one image holding the digits 0 to 9 from left to right in cells of equal size:
// digit d is the cell at x = d x cell width, y = 0. Callers give the cell size (scaled with SX and
// SY) and, for some strips, the step between neighbouring digits.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The count-down's strip, cell (design units) and colon.
inline constexpr const char* kCountDownStripPath = "img/img7099.png";
inline constexpr double kCountDownCellWidth = 15.9;
inline constexpr double kCountDownCellHeight = 20;
inline constexpr const char* kCountDownColonPath = "img/new00595.png";
// Inside a count-down node: the display, and in it the digit cells (the colon sits in cell 2).
inline constexpr int kCountDownDisplayTag = 12000;
inline constexpr int kCountDownMinuteTensTag = 0;
inline constexpr int kCountDownMinuteUnitsTag = 1;
inline constexpr int kCountDownColonTag = 2;
inline constexpr int kCountDownSecondTensTag = 3;
inline constexpr int kCountDownSecondUnitsTag = 4;

// The number of decimal digits of n's integer part, 1 to 10 (1 for anything below 10, negative
// numbers included).
int getNumberCount(double n);

// A node showing number (its integer part) in the strip's digits, left to right, each digit
// image anchored at its bottom left; null for an absent, negative or non-finite number or a strip
// that does not resolve. The node starts count x width wide and grows by the step (gap, or the
// cell width) for every digit drawn, so without a gap it reports twice the drawn width, as the
// screens that lay out with it expect. No more than ten digits are drawn.
NodePtr getImageNumber(std::optional<double> number, const std::string& stripPath, double width, double height,
                       std::optional<double> gap = {});

// Shows number in a node getImageNumber made with the same strip, cell and gap, as that call
// would have made it, when the node holds as many digits as number has; false (the node left
// as it was) otherwise.
bool refillImageNumber(ZUNode& node, double number, double width, double height, std::optional<double> gap = {});

// A node counting down from seconds in mm:ss (hours dropped), once a second on the scheduler
// clock; null for 0 or less, or when the strip does not resolve. The display reaches 00:00 after
// `seconds` ticks; one tick later the count-down stops and handler, when given, gets the node's
// tag (set by the caller). Taken off the screen, the node stops for good and never calls handler.
NodePtr newImgCountDownNodeWithTime(int64_t seconds, std::function<void(int)> handler = {});

class ImageNumbers : public Module {
public:
    void load() override;
};
