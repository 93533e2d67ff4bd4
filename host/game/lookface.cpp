#include "host/game/lookface.h"

#include "host/host.h"

#include <map>
#include <string>

namespace {
// The effect table of the current host (a host facility, so each test starts without rows).
struct EffectTable {
    struct Row {
        double fps = LookfaceParser::kDefaultEffectFPS;
        std::optional<double> scale;
    };
    std::map<int64_t, Row> rows;
    const Row* find(int64_t id) const {
        auto it = rows.find(id);
        return it == rows.end() ? nullptr : &it->second;
    }
};
EffectTable* effects() {
    Host* host = Host::current();
    return host ? &host->facility<EffectTable>() : nullptr;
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

double LookfaceParser::getEffectFPS(int64_t effectId) const {
    const EffectTable* t = effects();
    const EffectTable::Row* row = t ? t->find(effectId) : nullptr;
    return row ? row->fps : kDefaultEffectFPS;
}

bool LookfaceParser::isNeedScale(int64_t effectId) const {
    const EffectTable* t = effects();
    const EffectTable::Row* row = t ? t->find(effectId) : nullptr;
    return row && row->scale.has_value();
}

double LookfaceParser::getEffectScaleValue(int64_t effectId) const {
    const EffectTable* t = effects();
    const EffectTable::Row* row = t ? t->find(effectId) : nullptr;
    return row && row->scale ? *row->scale : 1.0;
}

std::shared_ptr<ZUAnimationNode> LookfaceParser::getAnimationWithFPS(int group, int index, double fps) {
    auto node = getAnimationByIndex(group, index);
    if (node) node->setFPS(fps);
    return node;
}

void LookfaceParser::setEffect(int64_t effectId, double fps, std::optional<double> scale) {
    if (EffectTable* t = effects()) t->rows[effectId] = {fps, scale};
}
