// Mount management: what other subsystems call. Until the mount screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

namespace Mounts {
// Asks the mount data; the reply opens the mount window.
void reqWndMsg();
}  // namespace Mounts

namespace Mounts1 {
// isNeedLoop of the mount information module: while true the pointer-guide loop drives the mount
// guide's runner (true from the module's initialisation).
bool isNeedLoop();
// The mount guide's runner turns the loop off once it placed its first pointer.
void setNeedLoop(bool on);
}  // namespace Mounts1
