// A part of the world-event list as the host posts it (LuaData_USERINFO_OPEN_WORLD_EVENT): the
// count byte (the records' number unless given) and per record its kind, name, state text, state,
// needed level 1 and picture 0. From client 340 the board opens at the end part
// (LuaData_USERINFO_OPEN_WORLD_EVENT_END, no body). The modules yanwu2 and worldActivityInfo
// must be loaded.
#pragma once

#include "app/driver.h"
#include "host/net/routing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct WorldEventRecord {
    uint32_t kind;
    uint8_t state;
    std::string stateText = "";
};

inline BodyBuilder worldEventPart(const std::vector<WorldEventRecord>& records, std::optional<uint32_t> count = std::nullopt) {
    BodyBuilder b;
    b.u8(count.value_or(static_cast<uint32_t>(records.size())));
    for (const WorldEventRecord& r : records)
        b.u16(r.kind).str("event " + std::to_string(r.kind)).str(r.stateText).u8(r.state).u16(1).u32(0);
    return b;
}
