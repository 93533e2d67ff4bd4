// What the foster and skill windows of a transformation general both show: the skill's icon path
// and band, and the attribute texts.
#pragma once

#include "layer/framework/look.h"
#include "layer/partner/generals.h"

#include <string>
#include <type_traits>

inline constexpr int kRingTag = 9998;  // the band's ring animation over a skill icon

// "Skill/" + the skill record's face photo + ".png".
template <class SkillRecord>
std::string skillIconPath(const SkillRecord& record) {
    if constexpr (std::is_arithmetic_v<decltype(record.faction_photo)>)
        return "Skill/" + std::to_string(record.faction_photo) + ".png";
    else
        return "Skill/" + std::string(record.faction_photo) + ".png";
}

// The band's ring animation, when it has one, at 10 frames a second centred on the parent
// (node 9998).
void addRing(ZUNode& parent, const SkillLevelMsg& band);

// The band, "str0430", the level within the band and "str2042", joined without spaces.
std::string skillBandText(const SkillLevelMsg& band);

enum class AttrMode { Current, Increment };

// The attribute lines ("_" after each) of the five pairs, up to the first type without a name:
// the current value, or "+" and what the next value adds (below 1 shows as 0).
std::string getAttrData(const GeneralAttrs& current, const GeneralAttrs& next, AttrMode mode);
