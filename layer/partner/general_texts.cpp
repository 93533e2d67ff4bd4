/*
 * Builds the skill ring and the texts that the foster window and the skill window share, from the
 * values handed in and without any state of its own.
 */
#include "layer/partner/general_texts.h"

#include "layer/framework/attributes.h"
#include "layer/framework/game_values.h"

void addRing(ZUNode& parent, const SkillLevelMsg& band) {
    if (!band.animation) return;
    band.animation->setFPS(10);
    band.animation->setAnchorPoint({0.5, 0.5});
    band.animation->setPosition(parent.getContentSize().width / 2, parent.getContentSize().height / 2);
    // Order 1 keeps the ring above an icon of order 0, and kRingTag lets the skill window remove
    // it before the next one.
    parent.addChild(band.animation, 1, kRingTag);
}

std::string skillBandText(const SkillLevelMsg& band) {
    return std::to_string(band.tier) + L("str0430") + std::to_string(band.level) + L("str2042");
}

std::string getAttrData(const GeneralAttrs& current, const GeneralAttrs& next, AttrMode mode) {
    std::string text;
    for (size_t i = 0; i < current.size(); ++i) {
        const auto& named = mode == AttrMode::Current ? current[i] : next[i];
        const std::optional<std::string> name = GlobalFunction_getAttributeNameByTypeId(named.nAttrType);
        if (!name) break;
        if (mode == AttrMode::Current) {
            text += *name + ": " + std::to_string(current[i].nAttrData) + "_";
        } else {
            // The subtraction is done in 64 bits, so two far-apart values can't overflow: 50 to 62
            // gives "+12", 50 to 40 gives "+0".
            const int64_t gain = int64_t{next[i].nAttrData} - current[i].nAttrData;
            text += *name + ": +" + std::to_string(gain < 1 ? 0 : gain) + "_";
        }
    }
    return text;
}
