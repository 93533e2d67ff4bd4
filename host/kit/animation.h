// The host's animation factory: effect animations of the plist packs, by group and index.
#pragma once

#include "host/kit/node.h"

#include <memory>

class ZUAnimationFactory {
public:
    static ZUAnimationFactory* getSingleton();
    // A new animation node on every call, or null when the pack has no "ani/<group>.plist".
    std::shared_ptr<ZUAnimationNode> generateAnimationFormPlist(int group, int index);
};
