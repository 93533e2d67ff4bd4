#include "layer/framework/commands.h"

#include "layer/framework/layer.h"

namespace {

class Commands : public Module {
public:
    void load() override {
        NameRegistry& names = Layer::current()->names();
        for (const auto& c : commands::kMessageTypes) names.define(c.name, c.value, NameRegistry::kScopeMessageType);
        for (const auto& c : commands::kSubActions) names.define(c.name, c.value, c.scope);
        const auto plain = [&names](const auto& rows) {
            for (const auto& c : rows) names.define(c.name, c.value);
        };
        plain(commands::kUnlockTypes);
        plain(commands::kMapKinds);
        plain(commands::kEventTypes);
    }
};

}  // namespace

LAYER_MODULE(Commands);
