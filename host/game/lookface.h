// The host's parser of look-face animations (figures and their effects), by group and index.
#pragma once

#include "host/kit/node.h"

#include <memory>
#include <utility>

// Figure actions of getAnimationByLookfaceAndIndex.
inline constexpr int dirAction_Stand = 0;
inline constexpr int dirAction_Move = 1;

// How the host plays an effect (an effect id is its group x 10000 + its index): its frame rate and
// whether, and by how much, it is scaled. Tests and scenarios set them; unset effects play at
// kDefaultEffectFPS, unscaled.
struct EffectLook {
    static constexpr double kDefaultEffectFPS = 10;
    double fps = kDefaultEffectFPS;
    bool needScale = false;
    double scaleX = 1, scaleY = 1;
};

class LookfaceParser {
public:
    static LookfaceParser* getSingleton();
    // A new animation node, or null when the pack has no "ani/lookface/<group>".
    std::shared_ptr<ZUAnimationNode> getAnimationByIndex(int group, int index, int flag = 0);
    // A figure of a look face in one of its actions (stand, move, the riding figure 130 ...), or
    // null when the pack has no "ani/lookface/<lookface>".
    std::shared_ptr<ZUAnimationNode> getAnimationByLookfaceAndIndex(int lookface, int index);

    // ---- effects, by effect id
    double getEffectFPS(int effectId) const;
    bool isNeedScale(int effectId) const;
    // The x and y scale of a scaled effect.
    std::pair<double, double> getEffectScaleValue(int effectId) const;
    // ---- stand-in side: the current host's effect looks
    void setEffectLook(int effectId, EffectLook look);
    // getAnimationByIndex playing at the frame rate.
    std::shared_ptr<ZUAnimationNode> getAnimationWithFPS(int group, int index, double fps);
};
// The same parser under its other name.
using ZULookfaceParser = LookfaceParser;
