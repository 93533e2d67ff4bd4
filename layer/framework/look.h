// The look of screens: named RGBA colours, scaling of design units to the device at the time of
// the call, the colour mark of an item's quality and the tier under which a skill level shows.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// ---- named colours, a new value on every call
constexpr ZUColor getColorWhite() { return {255, 255, 255, 255}; }
constexpr ZUColor getColorBlack() { return {0, 0, 0, 255}; }
constexpr ZUColor getColorRed() { return {255, 0, 0, 255}; }
constexpr ZUColor getColorGreen() { return {60, 255, 0, 255}; }
constexpr ZUColor getColorBlue() { return {0, 255, 255, 255}; }
constexpr ZUColor getColorOrange() { return {255, 132, 0, 123}; }  // half transparent, as the screens have it
constexpr ZUColor getColorYellow() { return {255, 252, 0, 255}; }
constexpr ZUColor getColorPurple() { return {228, 0, 255, 255}; }
constexpr ZUColor getColorDeepBlue() { return {0, 132, 255, 255}; }
constexpr ZUColor getColorBrown() { return {106, 53, 0, 255}; }
constexpr ZUColor getColorLightYellow() { return {186, 155, 96, 255}; }
constexpr ZUColor getColorGray() { return {134, 134, 134, 255}; }
constexpr ZUColor getColorBlackTransparent() { return {0, 0, 0, 150}; }
constexpr ZUColor getColorTransparent() { return {255, 255, 255, 0}; }

// ---- scaling by the host's UI scale as it is now (AUTO_W and its kin keep the scale at load)
double SX(double x);
double SY(double y);
// Nothing in, nothing out.
std::optional<double> SX(std::optional<double> x);
std::optional<double> SY(std::optional<double> y);

// The colour mark of an item's quality, the last decimal digit of its type id: "*5" for 9,
// "*6" for 8, "*7" for 7, "*4" for 6, "*3" for 5, "*0" for any other. A negative id is read as
// the unsigned 32-bit id it stands for.
std::string getColorString(int64_t itemType);

// How a skill level shows: bands of 20 levels make tiers 1 to 7, and tier 8 holds every level
// above 140.
struct SkillLevelMsg {
    std::shared_ptr<ZUAnimationNode> animation;  // the tier's effect, new for every call; none for tier 1
    int level = 0;                               // the level within the tier
    int tier = 1;
    ZUColor color;
};
SkillLevelMsg GlobalFunction_getSkillLevelMsg(int level);
// The same without the effect node: the effect's animation (group and index; 0 for tier 1).
struct SkillLevelLook {
    int level = 0;
    int tier = 1;
    ZUColor color;
    int animation = 0;
};
SkillLevelLook skillLevelLook(int level);

// The module of these functions; they need nothing from its loading.
class Look : public Module {
public:
    void load() override;
};
