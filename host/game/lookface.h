// The host's parser of look-face animations (figures and their effects), by group and index.
#pragma once

#include "host/kit/node.h"

#include <memory>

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
};
