// Mount management: what other subsystems call. Until the mount screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace Mounts {
// Asks the mount data; the reply opens the mount window.
void reqWndMsg();
// The step and the level within it of a mount skill: with n = id modulo 1000, step
// floor((n - 1) / 20) + 1 and level n - (step - 1) x 20; 0 and 0 for no id or 0.
std::pair<int, int> getSkillLevById(std::optional<uint32_t> id);
}  // namespace Mounts

namespace Mounts1 {
// isNeedLoop of the mount information module: while true the pointer-guide loop drives the mount
// guide's runner (true from the module's initialisation).
bool isNeedLoop();
// The mount guide's runner turns the loop off once it placed its first pointer.
void setNeedLoop(bool on);
}  // namespace Mounts1
