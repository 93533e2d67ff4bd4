// Mount management: what other subsystems call. Until the mount screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

namespace Mounts {
// Asks the mount data; the reply opens the mount window.
void reqWndMsg();
}  // namespace Mounts
