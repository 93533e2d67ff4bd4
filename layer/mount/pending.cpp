// Stand-ins until the mount screens are built (layer/PENDING.md).
#include "layer/mount/mount.h"

#include "layer/pending.h"

#include <optional>

void Mounts::reqWndMsg() { pending::called("Mounts.reqWndMsg"); }
// The flag the mount module would keep: true until the mount guide turns it off.
bool Mounts1::isNeedLoop() {
    const std::optional<bool> stored = pending::store<std::optional<bool>>("Mounts1.isNeedLoop");
    return pending::answerBool(pending::called("Mounts1.isNeedLoop"), stored.value_or(true));
}
void Mounts1::setNeedLoop(bool on) {
    pending::called("Mounts1.setNeedLoop", on);
    pending::store<std::optional<bool>>("Mounts1.isNeedLoop") = on;
}
