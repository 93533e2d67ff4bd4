// Shared constants (module `GlobalDefine`): named colours, button sizes, the largest integer, bag
// places and item-id ranges, and two text functions. Loading the module also sets the second
// definition of WIN_SIZE, the device screen size (see game_values.h for which definition stands).
#pragma once

#include "host/kit/node.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// ---- named colours, RGBA

inline constexpr ZUColor color_white{255, 255, 255, 255};
inline constexpr ZUColor color_black{0, 0, 0, 255};
inline constexpr ZUColor color_red{255, 0, 0, 255};
inline constexpr ZUColor color_green{60, 255, 0, 255};
inline constexpr ZUColor color_lightgreen{163, 198, 155, 255};
inline constexpr ZUColor color_skyBlue{0, 252, 255, 255};
inline constexpr ZUColor color_orange{255, 132, 0, 123};  // half transparent, as the screens have it
inline constexpr ZUColor color_yellow{255, 252, 0, 255};
inline constexpr ZUColor color_purple{228, 0, 255, 255};
inline constexpr ZUColor color_blue{165, 177, 191, 255};  // a grey blue
inline constexpr ZUColor color_deepBlue{0, 132, 255, 255};
inline constexpr ZUColor color_lightYellow{186, 155, 96, 255};
inline constexpr ZUColor color_gray{134, 134, 134, 255};
inline constexpr ZUColor color_transparent{255, 255, 255, 0};
inline constexpr ZUColor color_window_black_bg{0, 0, 0, 160};
inline constexpr ZUColor color_window_red_bg{58, 3, 21, 255};
inline constexpr ZUColor color_window_red_transparent_bg{58, 3, 21, 123};
inline constexpr ZUColor color_font_main_interface{171, 69, 186, 255};
inline constexpr ZUColor Button_Normal_Color{253, 230, 171, 255};
inline constexpr ZUColor button_title_color = Button_Normal_Color;

// ---- sizes in design units

inline constexpr ZUSize SmallButton_Size{60, 26};
inline constexpr ZUSize small_btn_size = SmallButton_Size;
inline constexpr ZUSize BigButton_Size{90, 32};

// The largest 32-bit signed value; the topmost z-order.
inline constexpr int32_t Max_Int = 2147483647;

// ---- bag places and item type ids

inline constexpr int HUNT_GRID_BEGINPLACE = 400;  // the fate-grid bag
inline constexpr int HUNT_GRID_ENDPLACE = 499;
inline constexpr int TMP_HUNT_GRID_BEGINPLACE = 500;  // the temporary fate-grid bag
inline constexpr int TMP_HUNT_GRID_ENDLACE = 549;
inline constexpr uint32_t ITEMID_HUNT_BEGIN = 1800000000u;  // fate grids
inline constexpr uint32_t ITEMID_HUNT_END = 1899000009u;
inline constexpr uint32_t ITEMID_HUNT_GRAY_BEGIN = 1800000000u;  // grey fate grids
inline constexpr uint32_t ITEMID_HUNT_GRAY_END = 1800009999u;
inline constexpr uint32_t ITEMID_HUNT_EXP_BEGIN = 1899000001u;  // soul experience cards
inline constexpr uint32_t ITEMID_HUNT_EXP_END = 1899000009u;
inline constexpr int ITEMPOS_EQUIP_BEGIN = 1;  // worn equipment
inline constexpr int ITEMPOS_EQUIP_END = 6;
inline constexpr int ITEMPOS_HUNT_BEGIN = 51;  // worn fate grids
inline constexpr int ITEMPOS_HUNT_END = 64;

// ---- text functions

// The text between a leading and a trailing run of white space (blank, tab, line feed, carriage
// return, vertical tab, form feed), taking at least one white-space character at each end and
// the shortest middle, so the middle keeps no white space at its ends. Nothing when the text does
// not both begin and end with white space. Forms refuse an entry whose result is "" (white space
// only).
std::optional<std::string> DelS(std::string_view text);

// The display text of a guild post (0 no guild, then leader, leader's spouse, deputy, 4 member):
// the text key "str607" followed by post + 4.
std::string gRank(int post);
