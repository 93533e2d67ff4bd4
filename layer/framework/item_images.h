// Ids to image resources (module `ItemImages`): item icons, the faces of player lists, profession
// portraits, story-dialog portraits, the profession's display name, and the icon and name of the
// award kinds that are currencies rather than items. Every path goes through the host's resource
// lookup, which gives a resolved path or nothing when the file is missing.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <optional>
#include <string>

// ---- shared image paths
inline constexpr const char* Button_ImagePath = "img/img0001.png";
inline constexpr const char* ItemBack_Normal_ImagePath = "img/new00002.png";
inline constexpr const char* ItemBack_Click_ImagePath = "img/new00003.png";
inline constexpr const char* TurnLeft_Normal_ImagePath = "img/btn2510.png";
inline constexpr const char* TurnLeft_Click_ImagePath = "img/btn2511.png";
inline constexpr const char* TurnRight_Normal_ImagePath = "img/btn2500.png";
inline constexpr const char* TurnRIght_Click_ImagePath = "img/btn2501.png";
inline constexpr const char* Img0008_ImagePath = "img/img0008.png";
inline constexpr const char* Img0009_ImagePath = "img/img0009.png";
inline constexpr const char* Img5058_ImagePath = "img/img5058.png";

inline constexpr int ITEMICON_SIZE = 36;      // edge of an item icon, design units

// ---- award codes that are not item types
inline constexpr uint32_t CUSTOM_AWARD_MONEY = 1;
inline constexpr uint32_t CUSTOM_AWARD_REPUTATION = 5;
inline constexpr uint32_t CUSTOM_AWRAD_EMONEY = 7;  // premium currency
inline constexpr uint32_t CUSTOM_AWARD_LIFE_CRYSTAL = 8;
inline constexpr uint32_t CUSTOM_AWARD_TIRED = 9;          // stamina
inline constexpr uint32_t CUSTOM_AWARD_CURRENCY1 = 101;    // war merit
inline constexpr uint32_t CUSTOM_AWARD_CURRENCY2 = 102;    // revival coin
inline constexpr uint32_t CUSTOM_AWARD_CURRENCY3 = 103;    // spirit stone
inline constexpr uint32_t CUSTOM_AWARD_CURRENCY4 = 104;    // honour
inline constexpr uint32_t CUSTOM_AWARD_CURRENCY5 = 105;    // divine jade

// An image with the rectangle of the image it shows.
struct ItemImage {
    std::optional<std::string> path;  // the resolved path; nothing when no file resolves
    ZURect rect;
};

// "item/" + icon + ".jpg" with the rectangle (0, 0, SX(36), SY(36)); icon 3 shows "item/2001008.jpg".
// A missing file falls back to "img/ItemTemp.png", and that missing too to nothing.
ItemImage getItemImageByIcon(uint32_t icon);
// "item/img" + icon + ".jpg" with the unscaled rectangle (0, 0, 44, 60), falling back to
// "img/ItemTemp.png" and then to the empty text (a path, never nothing).
ItemImage getAugurImagePathByIcon(uint32_t icon);
// "faceicon/" + faceId + ".jpg"; nothing for no id, an id below 10000 or a missing file.
std::optional<std::string> getFaceImagePath(std::optional<uint32_t> faceId);
// The display text of "str604" followed by the hero's profession id ("str6041" ... "str6045").
std::string getProfession();
// The resolved portrait of a profession (1 for no or an unknown profession); nothing when missing.
std::optional<std::string> GlobalFunction_getPhotoByPrfession(std::optional<int> profession);
// The story portrait id of the hero's profession ("PlotPhoto/" + id + ".png"); nothing for an
// unknown profession.
std::optional<uint32_t> GlobalFunction_getPlotDailogHeroPhoto();

// What an award code stands for when it is a currency rather than an item type.
struct SpecialAward {
    bool special = false;
    std::optional<uint32_t> icon;     // an item image number ("item/" + icon + ".jp")
    std::optional<std::string> name;  // display text
};
// special false (and nothing else) for every code that callers must look up as an item type.
SpecialAward GlobalFunction_getIsSpeciaItem(uint32_t code);

class ItemImages : public Module {
public:
    void load() override;
};
