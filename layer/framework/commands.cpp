#include "layer/framework/commands.h"

#include "host/net/message_center.h"
#include "layer/framework/fields.h"
#include "layer/framework/layer.h"

#include <optional>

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
        // The traces of a short reply and of one no handler takes name its sub-action, read in the
        // width of its type (past the id of the types that start with one).
        if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
            centre->setLeadReader([](uint16_t type, ZUDataTransStream& body) -> std::optional<uint32_t> {
                const FirstField first = firstField(type, MsgDirection::Reply);
                if (first.subActionBytes == 0) return std::nullopt;
                if (first.kind == FirstFieldKind::IdFirst) readUInt(body, first.leadBytes);
                const uint32_t sub = readUInt(body, first.subActionBytes);
                return body.isShort() ? std::nullopt : std::optional<uint32_t>(sub);
            });
    }
};

}  // namespace

LAYER_MODULE(Commands);
