// The two treasure bags: the treasure scrolls of the treasure-making board (window 11001) and the
// secret treasure's fragments (window 11008). Both are 340 x 310 design units: a rounded frame 1
// holding the close button 10, a title, a paged scroll box 2 of 16 cells a page (4 rows of 4;
// page P, from 0, is the box's page node P and holds cells 16P + 1 to 16P + 16, each a node tagged
// by its number holding a button of the same tag), the page dots 1000 and the sell button 20.
// A filled cell's button shows the item's picture and holds its count label 1 and its name label 2
// (under the button). A module holds its bag in a Screen (guarded on its own window) and opens a
// fresh one without its frame and its own close button (Screen::How::Frameless).
#pragma once

#include "host/kit/node.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace bag_window {

inline constexpr int kFrameTag = 1;
inline constexpr int kCloseTag = 10;
inline constexpr int kBoxTag = 2;
inline constexpr int kDotsTag = 1000;
inline constexpr int kSellTag = 20;
inline constexpr int kCountTag = 1;
inline constexpr int kNameTag = 2;
inline constexpr int kCellsPerPage = 16;

// What a filled cell shows.
struct CellContent {
    std::string picture;  // a resource path ("item/<icon>.jpg"); a picture that does not resolve
                          // leaves the button bare and deaf to presses
    std::optional<int64_t> count;  // the count label, when given
    std::string name;
    std::optional<ZUColor> nameColour;
};

// The bag's window: the one its Screen still shows, refilled in place, or a new one with the
// Screen's tag opened for it. Null when neither.
std::shared_ptr<ZUWindow> openOrTake(Screen& bag);
using PageMaker = std::function<NodePtr(double width, double height, int page)>;  // page from 1
using CellMaker = std::function<NodePtr(int cell)>;                               // cell from 1
// Empties the window and fills it: frame, close button, title, `pages` pages made by makePage, the
// page dots and the sell button.
void fill(ZUWindow& wnd, const std::string& title, double titleFontSize, int64_t pages, const PageMaker& makePage,
          ClickHandler onClose, ClickHandler onSell);
// One page node of 16 cells made by makeCell, in 4 rows of 4.
NodePtr newPage(double width, double height, int page, const CellMaker& makeCell);
// One cell node: an empty button, or a filled one whose press calls onCell with the cell number.
NodePtr newCell(int cell, const std::optional<CellContent>& content, const ClickHandler& onCell);

}  // namespace bag_window
