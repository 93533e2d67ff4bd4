// Pieces that the guide windows (the level-up function guide, the defeat guidance, the help
// library, the guide frames and the guide tip) build alike. Sizes and points are design units,
// scaled with SX and SY at the call.
#pragma once

#include "layer/framework/window_parts.h"

#include "host/kit/node.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace guide_windows {


// An image node of the resource, placed with its anchor at a point and added to parent; null (and
// nothing added) when the resource is missing.
std::shared_ptr<ZUImage> addImage(ZUNode& parent, std::string_view path, int tag, double x, double y,
                                  ZUPoint anchor = {0.5, 0.5});

// "MainInterfaceImg/<number><ending>", the function icons (ending ".png" or the short ".pn").
std::string functionImage(int64_t number, std::string_view ending);

// Fills a paged box with `pages` page nodes, each one page of the box wide and tagged 1, 2 ... in
// page order, page k at k - 1 page widths; the content the box scrolls over is as wide as all of
// them. Gives the pages in order.
std::vector<NodePtr> addPages(ZUPageScrollBox& box, int pages);

// Pages needed for `count` entries at `perPage` a page, rounded up (0 for no entries).
constexpr int pagesFor(int count, int perPage) { return count <= 0 ? 0 : (count + perPage - 1) / perPage; }

}  // namespace guide_windows
