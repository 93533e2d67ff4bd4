// The host's parser of look-face animations (figures and their effects), by group and index.
#pragma once

#include "host/kit/node.h"

#include <memory>
#include <optional>

// Figure actions of getAnimationByLookfaceAndIndex.
inline constexpr int dirAction_Stand = 0;
inline constexpr int dirAction_Move = 1;

class LookfaceParser {
public:
    static LookfaceParser* getSingleton();
    // A new animation node, or null when the pack has no "ani/lookface/<group>".
    std::shared_ptr<ZUAnimationNode> getAnimationByIndex(int group, int index, int flag = 0);
    // A figure of a look face in one of its actions (stand, move, the riding figure 130 ...), or
    // null when the pack has no "ani/lookface/<lookface>".
    std::shared_ptr<ZUAnimationNode> getAnimationByLookfaceAndIndex(int lookface, int index);

    // ---- the host's effect table, by effect id (group x 10000 + index)
    // The frame rate an effect plays at (kDefaultEffectFPS when the table has none for it).
    static constexpr double kDefaultEffectFPS = 10;
    double getEffectFPS(int64_t effectId) const;
    // Whether the effect is drawn scaled, and by how much (1 when not).
    bool isNeedScale(int64_t effectId) const;
    double getEffectScaleValue(int64_t effectId) const;
    // getAnimationByIndex playing at the frame rate.
    std::shared_ptr<ZUAnimationNode> getAnimationWithFPS(int group, int index, double fps);
    // Stand-in side: an effect's row of the table for the current host.
    void setEffect(int64_t effectId, double fps, std::optional<double> scale = std::nullopt);
};
// The same parser under its other name.
using ZULookfaceParser = LookfaceParser;
