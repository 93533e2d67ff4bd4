#include "host/net/routing.h"

namespace {
// Rows are added as the subsystems that subscribe to them are built.
constexpr SubMessageRoute kRoutes[] = {
    {0, 0, 0, 0, nullptr},  // placeholder row: never matches (type 0 is not a message type)
};
}  // namespace

std::span<const SubMessageRoute> defaultSubMessageRoutes() {
    return std::span<const SubMessageRoute>(kRoutes).subspan(1);
}
