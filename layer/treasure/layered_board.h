// What the three layered treasure boards share: the treasure-making board 7021, the secret
// treasure 11007 and the heavenly board 14070. Each shows one layer of twelve slots in three rows
// of four, seven lines (the four columns and the three rows) whose heads light up once every slot
// of the line is made, the life the made slots add with a gauge, and the layer's number between a
// down and an up button.
//
// Tags of a board window (its tag first in every path, "7021-52"):
//   2                 background, holding 3, the caption image
//   4-7, 8-10         heads of lines 1-4 (above the columns) and 5-7 (left of the rows); each holds
//                     its line's bonus as marked-up text
//   12-23             frames behind the slots; 28-39 the slot buttons 1-12, row by row from the top
//                     left (a slot button holds its cover 100, its halo, its count label)
//   501-512           slot names, under slot buttons 1-12
//   50 shop, 51 help, 52 down, 53 up, 54 close, 55 the layer's number, 513 a bag
//   520, 521, 522     the tabs of the treasure-making board, the secret treasure, the heavenly board
//   111-113 ... 141-143   column connectors (100 + 10 x line + 1 to 3), 150-153 ... 170-173 row
//                     connectors (100 + 10 x line + 0 to 3)
//   200, 201, 202     the life gauge, its caption and its value
// A module holds its board in a Screen (layer/framework/screen.h) and hands its window to the
// drawing below.
#pragma once

#include "host/game/tables.h"
#include "host/kit/layout.h"
#include "host/kit/node.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace layered_board {

inline constexpr int kSlots = 12;
inline constexpr int kLines = 7;
inline constexpr int kBackgroundTag = 2;
inline constexpr int kCaptionTag = 3;
inline constexpr int kLineHeadBase = 3;     // + line
inline constexpr int kSlotFrameBase = 11;   // + slot button
inline constexpr int kSlotButtonBase = 27;  // + slot button
inline constexpr int kSlotNameBase = 500;   // + slot button
inline constexpr int kShopTag = 50;
inline constexpr int kHelpTag = 51;
inline constexpr int kDownTag = 52;
inline constexpr int kUpTag = 53;
inline constexpr int kCloseTag = 54;
inline constexpr int kLayerNumberTag = 55;
inline constexpr int kBagTag = 513;
inline constexpr int kTreasureTabTag = 520;
inline constexpr int kMysticalTabTag = 521;
inline constexpr int kTianBaoTabTag = 522;
inline constexpr int kGaugeTag = 200;
inline constexpr int kLifeCaptionTag = 201;
inline constexpr int kLifeValueTag = 202;
inline constexpr int kCoverTag = 100;  // on a slot button
// The controls as tag paths below the window.
inline constexpr TagPath kShopButton{kShopTag};
inline constexpr TagPath kHelpButton{kHelpTag};
inline constexpr TagPath kDownButton{kDownTag};
inline constexpr TagPath kUpButton{kUpTag};
inline constexpr TagPath kCloseButton{kCloseTag};
inline constexpr TagPath kBagButton{kBagTag};
inline constexpr TagPath kTreasureTab{kTreasureTabTag};
inline constexpr TagPath kMysticalTab{kMysticalTabTag};
inline constexpr TagPath kTianBaoTab{kTianBaoTabTag};
// Slot button 1-12.
constexpr TagPath slotPath(int button) { return TagPath{kSlotButtonBase + button}; }

// The position (1-12) each slot button shows, button 1 first.
using SlotOrder = std::array<int, kSlots>;
inline constexpr SlotOrder kScreenOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// The two making boards place the positions so (the top row holds 1, 3, 6 and 8).
inline constexpr SlotOrder kMakingOrder = {1, 3, 6, 8, 5, 7, 10, 12, 2, 4, 9, 11};
// The effect base of each line, line 1 first, on the two making boards.
inline constexpr std::array<int, kLines> kMakingEffectBase = {3, 5, 2, 7, 1, 6, 4};

// Whether the slot at a position (1-12) is made by a layer's flags: bit position - 1.
bool isPositionMade(uint32_t flags, int position);
// Lines lit, index 1 to 7 (0 unused): every line when complete, else a line whose slots are all
// made by the flags.
using LinesLit = std::array<bool, kLines + 1>;
LinesLit litLines(const SlotOrder& order, uint32_t flags, bool complete);
// Slot buttons (1-12) of a line (1-7): a column's three from the top, a row's four from the left.
struct LineSlots {
    std::array<int, 4> buttons;
    int count;
};
LineSlots lineButtons(int line);

// The parts of a board window that differ between the boards.
struct BoardLook {
    int tag;
    const char* title;    // the window's title image
    const char* caption;  // image 3 on the background
    const char* bagImage; // button 513's title; null: no bag button
    bool shop;            // button 50
};
// A board window of 480 x 320 design units with its fixed controls (every slot name blank); null
// when the host gives no window. It is opened without its frame and its own close button
// (Screen::How::Frameless): button 54 closes it.
std::shared_ptr<ZUWindow> newBoardWindow(const BoardLook& look);

// The look of the down and up buttons: grey, or nine-slice; the down button is hidden with the
// grey look and shown with the other.
void setLayerButtonLook(const std::shared_ptr<ZUButton>& button, bool grey, bool hideWhenGrey);

// Draws a board at its current layer: the layer's number, the line heads, the slots, the life and
// the connectors, every slot made when complete.
using LayerDraw = std::function<void(bool complete)>;
// The looks of the layer buttons at a layer: down grey and hidden at layer 1, up grey at the top
// layer `top` or at the board's `highest`.
void drawLayerButtons(const std::shared_ptr<ZUWindow>& wnd, uint32_t layer, uint32_t top, uint32_t highest);
// The down button: one layer lower, drawn complete; nothing at layer 1.
void stepLayerDown(const std::shared_ptr<ZUWindow>& wnd, std::optional<uint32_t>& layer, uint32_t top,
                   const LayerDraw& draw);
// The up button: one layer higher while below both `top` and `highest`, drawn complete below the
// top layer; false when it stays.
bool stepLayerUp(const std::shared_ptr<ZUWindow>& wnd, std::optional<uint32_t>& layer, uint32_t top,
                 uint32_t highest, const LayerDraw& draw);

// The layer's number in node 55: glyphs of the digit strip, lowest digit rightmost, centred.
void drawLayerNumber(const std::shared_ptr<ZUWindow>& wnd, int64_t number);
// The line heads: lit or unlit, each with its line's bonus when the board has one ("*3" lit and
// "*0" unlit: the attribute, a line break, "+" and the bonus).
void drawLineHeads(const std::shared_ptr<ZUWindow>& wnd, const LinesLit& lit,
                   const std::function<const TreasureEffectRecord*(int line)>& effectOf);
// The connectors of the lit lines.
void drawConnectors(const std::shared_ptr<ZUWindow>& wnd, const LinesLit& lit);
// The life gauge of `count` made slots (of twelve) and its value; nothing drawn for 0.
void drawLife(const std::shared_ptr<ZUWindow>& wnd, int count, int64_t sum, double fontSize);
// A slot button's name: the formula type's name on a layer from 1 (the product's name on layer 0),
// green, in label 500 + button; a slot without a name keeps its label's text.
void writeSlotName(const std::shared_ptr<ZUWindow>& wnd, int button, const TreasureFormulaRecord* formula,
                   int layer);
// Sets a slot button's picture ("item/<photoId>.jpg") when it resolves.
void setSlotPicture(ZUButton& button, uint32_t photoId);
// The dark cover over a slot button (36 x 36 design units, black of alpha 210), and taking it off.
void addSlotCover(ZUButton& button);
void removeSlotCover(ZUButton& button);
// An animation of the host's look-face group, centred on a slot button under a tag; nothing when
// the pack has none.
void addSlotAnimation(ZUButton& button, int group, int tag, int z = 0);
// A help panel: a frameless frame window of the size, centred on the board, with the marked-up text.
void showHelpPanel(const std::shared_ptr<ZUWindow>& wnd, double width, double height, const std::string& textKey);

// How many of the bag's items are of a type: a pile counts its amount, any other item 1.
int64_t bagCountOf(uint32_t itemType);

// ---- the two making boards (7021 and 14070): positions in kMakingOrder, slots made through the
// making window
inline constexpr int kHaloTag = 101;  // on a made slot button
struct MakingBoard {
    const TreasureFormulaRecord* (*formulaAt)(int64_t layer, int position);
    const TreasureEffectRecord* (*effectAt)(int64_t layer, int line);
    bool (*isMake)(uint32_t formulaType);  // false: the slot is covered
    int64_t (*slotLife)(int64_t layer);    // the life one made slot adds
    int haloGroup;                         // the look-face animation on a made slot
    double lifeFontSize;
};
// The line heads at a layer, lit by the flags (all when complete).
void drawMakingHeads(const std::shared_ptr<ZUWindow>& wnd, int64_t layer, uint32_t flags, bool complete,
                     const MakingBoard& board);
// The slot names at a layer.
void drawMakingNames(const std::shared_ptr<ZUWindow>& wnd, int64_t layer, const MakingBoard& board);
// The slot buttons at a layer: each bound to onClick with its children removed, then its picture
// and, while its materials fall short, its cover; then the slot names.
void drawMakingSlots(const std::shared_ptr<ZUWindow>& wnd, int64_t layer, const MakingBoard& board,
                     const ClickHandler& onClick);
// The position (1-12) of a slot button tag (28-39) that the making window may make: the board is at
// its top layer and the slot is not made; nothing else.
std::optional<int> makeablePosition(int tag, std::optional<uint32_t> layer, uint32_t flags, uint32_t top);
// The life of the made slots at a layer (every slot when complete): covers off, halos on, the
// gauge and the sum.
void drawMakingLife(const std::shared_ptr<ZUWindow>& wnd, int64_t layer, uint32_t flags, bool complete,
                    const MakingBoard& board);

}  // namespace layered_board
