#include "host/kit/animation.h"

#include <string>

ZUAnimationFactory* ZUAnimationFactory::getSingleton() {
    // Stateless: what it makes depends only on the current host's resource pack.
    static ZUAnimationFactory factory;
    return &factory;
}

std::shared_ptr<ZUAnimationNode> ZUAnimationFactory::generateAnimationFormPlist(int group, int index) {
    return ZUAnimationNode::nodeWithAnimation(std::to_string(group) + ".plist", group, index);
}
