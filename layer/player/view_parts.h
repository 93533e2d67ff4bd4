// Pieces the player view's builders share: the sizes of its pages and right-hand panels, the
// framed panel they are made of, name colours by level and numbers written into texts.
#pragma once

#include "host/kit/node.h"

#include <memory>
#include <string>

class Hero;

// Design units.
inline constexpr double kPageWidth = 202;
inline constexpr double kPageHeight = 272;
inline constexpr double kPanelX = 269.5;  // the right-hand rectangle of the window
inline constexpr double kPanelY = 7;

// A panel of the design size with the "kernal/Tip3" frame (when both its files resolve), not
// draggable.
std::shared_ptr<ZUDragNode> newTipFramePanel(int tag, double designWidth, double designHeight);
// The same in the right-hand rectangle of window 4421.
std::shared_ptr<ZUDragNode> newRightPanel(int tag);
// The colour the host draws names of that level in (white without a hero).
ZUColor nameColourOf(const Hero* hero, int level);
// A number as texts show it: at most 14 significant digits, no decimal point when whole (15, 15.5).
std::string numberText(double value);
// A text box of the design size whose text is marked up (the host's parser reads it), showing text.
std::shared_ptr<ZUTextBox> newMarkedUpBox(const std::string& text, double designWidth, double designHeight);
