#include "host/game/lookface.h"

#include "host/host.h"

#include <string>

LookfaceParser* LookfaceParser::getSingleton() {
    // Stateless: what it makes depends only on the current host's resource pack.
    static LookfaceParser parser;
    return Host::current() ? &parser : nullptr;
}

std::shared_ptr<ZUAnimationNode> LookfaceParser::getAnimationByIndex(int group, int index, int) {
    return ZUAnimationNode::nodeWithAnimation("lookface/" + std::to_string(group), group, index);
}

std::shared_ptr<ZUAnimationNode> LookfaceParser::getAnimationByLookfaceAndIndex(int lookface, int index) {
    return ZUAnimationNode::nodeWithAnimation("lookface/" + std::to_string(lookface), lookface, index);
}
