#include "layer/framework/look.h"

#include "host/kit/animation.h"
#include "host/kit/colors.h"
#include "host/sys/device.h"
#include "layer/framework/global_define.h"

#include <array>
#include <climits>

LAYER_MODULE(Look);

void Look::load() {
    // Everything here is a free function: there is nothing to register.
}

// ---- scaling

double SX(double x) { return x * gUIScale().x; }

double SY(double y) { return y * gUIScale().y; }

std::optional<double> SX(std::optional<double> x) {
    if (!x) return std::nullopt;
    return SX(*x);
}

std::optional<double> SY(std::optional<double> y) {
    if (!y) return std::nullopt;
    return SY(*y);
}

// ---- quality marks

namespace {

struct QualityMark {
    int digit;
    const char* mark;
};

constexpr std::array<QualityMark, 5> kQualityMarks{{
    {9, "*5"},  // orange
    {8, "*6"},  // purple
    {7, "*7"},  // blue
    {6, "*4"},  // green
    {5, "*3"},  // green
}};
constexpr const char* kPlainMark = "*0";  // white

}  // namespace

std::string getColorString(int64_t itemType) {
    const uint64_t id = itemType < 0 ? static_cast<uint32_t>(itemType) : static_cast<uint64_t>(itemType);
    const int digit = static_cast<int>(id % 10);
    for (const QualityMark& q : kQualityMarks)
        if (q.digit == digit) return q.mark;
    return kPlainMark;
}

// ---- skill tiers

namespace {

struct SkillTier {
    int above;  // the band holds the levels above this one (up to the next band)
    int tier;
    ZUColor (*color)();
    int animation;  // group and animation id of the tier's effect; 0 for none
};

constexpr std::array<SkillTier, 8> kSkillTiers{{
    {140, 8, colorLightYellow, 1030},
    {120, 7, colorLightYellow, 1030},
    {100, 6, colorLightYellow, 1030},
    {80, 5, colorYellow, 1015},
    {60, 4, colorPurple, 1014},
    {40, 3, colorSkyBlue, 1013},
    {20, 2, colorGreen, 1012},
    {INT_MIN, 1, [] { return color_white; }, 0},
}};

}  // namespace

SkillLevelLook skillLevelLook(int level) {
    for (const SkillTier& t : kSkillTiers) {
        if (level <= t.above) continue;
        return {t.tier == 1 ? level : level - t.above, t.tier, t.color(), t.animation};
    }
    return {};  // not reached: the last band takes every level
}

SkillLevelMsg GlobalFunction_getSkillLevelMsg(int level) {
    const SkillLevelLook look = skillLevelLook(level);
    SkillLevelMsg msg;
    msg.tier = look.tier;
    msg.level = look.level;
    msg.color = look.color;
    if (look.animation != 0)
        msg.animation = ZUAnimationFactory::getSingleton()->generateAnimationFormPlist(look.animation, look.animation);
    return msg;
}
