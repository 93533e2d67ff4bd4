// Stand-ins until the mount screens are built (layer/PENDING.md).
#include "layer/mount/mount.h"

#include "layer/pending.h"

#include <optional>

void Mounts::reqWndMsg() { pending::called("Mounts.reqWndMsg"); }
std::pair<int, int> Mounts::getSkillLevById(std::optional<uint32_t> id) {
    pending::called("Mounts.getSkillLevById", id);
    if (!id || *id % 1000 == 0) return {0, 0};
    const int n = static_cast<int>(*id % 1000);
    const int step = (n - 1) / 20 + 1;
    return {step, n - (step - 1) * 20};
}
// The flag the mount module would keep: true until the mount guide turns it off.
bool Mounts1::isNeedLoop() {
    const std::optional<bool> stored = pending::store<std::optional<bool>>("Mounts1.isNeedLoop");
    return pending::answerBool(pending::called("Mounts1.isNeedLoop"), stored.value_or(true));
}
void Mounts1::setNeedLoop(bool on) {
    pending::called("Mounts1.setNeedLoop", on);
    pending::store<std::optional<bool>>("Mounts1.isNeedLoop") = on;
}
