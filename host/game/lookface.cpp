/*
 * Builds animation nodes for look faces from resource paths and answers how an effect is played.
 * The parser holds no data: effect looks live in a facility of the current host, so they differ
 * from host to host. The getters go through lookOf, which supplies the default look when there is
 * no host or no entry.
 */
#include "host/game/lookface.h"

#include "host/host.h"

#include <map>
#include <string>

namespace {
// The effect looks set on a host.
struct EffectLooks {
    std::map<int, EffectLook> looks;
};
EffectLook lookOf(int effectId) {
    Host* host = Host::current();
    if (!host) return {};
    // Searched with find, since indexing the map would add an entry for each id merely asked
    // about.
    const auto& looks = host->facility<EffectLooks>().looks;
    auto it = looks.find(effectId);
    return it == looks.end() ? EffectLook{} : it->second;
}
}  // namespace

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

double LookfaceParser::getEffectFPS(int effectId) const { return lookOf(effectId).fps; }

bool LookfaceParser::isNeedScale(int effectId) const { return lookOf(effectId).needScale; }

std::pair<double, double> LookfaceParser::getEffectScaleValue(int effectId) const {
    const EffectLook look = lookOf(effectId);
    return {look.scaleX, look.scaleY};
}

void LookfaceParser::setEffectLook(int effectId, EffectLook look) {
    // Replaces the whole look, and does nothing without a host.
    if (Host* host = Host::current()) host->facility<EffectLooks>().looks[effectId] = look;
}

std::shared_ptr<ZUAnimationNode> LookfaceParser::getAnimationWithFPS(int group, int index, double fps) {
    auto node = getAnimationByIndex(group, index);
    // A missing animation stays null and is passed on to the caller.
    if (node) node->setFPS(fps);
    return node;
}
