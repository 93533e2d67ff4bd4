// Stand-ins until the boss screens are built (layer/PENDING.md).
#include "layer/boss/boss.h"

#include "layer/pending.h"

namespace {
// Hands out a reference into the pending store, so the assignment in the setter below is what the
// getter reads back on a later call.
std::optional<int>& openWndFlag() { return pending::store<std::optional<int>>("dreadLord.openWndFlag"); }
}  // namespace

void closeBossNode() { pending::called("closeBossNode"); }
std::optional<int> dreadLord_getIsOpenWndFlag() {
    pending::called("dreadLord_getIsOpenWndFlag");
    return openWndFlag();
}
// An empty optional is stored as it comes and replaces the page held before.
void dreadLord_setIsOpenWndFlag(std::optional<int> page) {
    pending::called("dreadLord_setIsOpenWndFlag", page);
    openWndFlag() = page;
}
void dreadLord_showDreadLordWnd(int page) { pending::called("dreadLord_showDreadLordWnd", page); }
