// The body of one operating event as the server pushes it (LuaData_USERINFO_OPERATING_ACTIVITIES),
// for the tests that play a running event: subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES,
// operatingEvent(10030, 30)). The event hub's module ActivityAll must be loaded; its entry then
// stands in the table under the key with the kind as its kind and its display flag.
#pragma once

#include "app/driver.h"
#include "host/net/routing.h"

#include <cstdint>
#include <string>

inline BodyBuilder operatingEvent(uint32_t key, uint8_t kind, int32_t photo = 0, const std::string& name = "",
                                  uint32_t lineId = 1, const std::string& time = "", const std::string& line = "") {
    return BodyBuilder().u16(key).u16(lineId).u32(static_cast<uint32_t>(photo)).u8(kind).str(name).u32(0).str(time).str(line);
}
