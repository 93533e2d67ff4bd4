#include "host/net/reply_entries.h"

namespace {
constexpr ReplyEntryRoute kEntries[] = {
    // _MSG_MATERIALMADE (1521), 16-bit sub-actions of the recast lists:
    // EQUIPMADE_EQUIPMENTRECASTING_ITEMS (the templates of an item) and
    // EQUIPMADE_EQUIPMENTRECASTING_OPEN (the recastable items of a role or the bag)
    {1521, 92, 2, "processChangeEquiptSelectListData"},
    {1521, 94, 2, "processCanChangeEquiptListData"},
};
}  // namespace

std::span<const ReplyEntryRoute> defaultReplyEntryRoutes() { return kEntries; }
