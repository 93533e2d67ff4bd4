#include "host/net/reply_entries.h"

namespace {
constexpr ReplyEntryRoute kEntries[] = {
    // _MSG_MATERIALMADE (1521), 16-bit sub-actions of the recast lists:
    // EQUIPMADE_EQUIPMENTRECASTING_ITEMS (the templates of an item) and
    // EQUIPMADE_EQUIPMENTRECASTING_OPEN (the recastable items of a role or the bag)
    {1521, 92, 2, "processChangeEquiptSelectListData"},
    {1521, 94, 2, "processCanChangeEquiptListData"},
    // _MSG_MATERIALMADE, the strengthening family of the older strengthen window: a role's list
    // record (EQUIPMADE_EQUIPSTRENGTHEN_ITEMS, and EQUIPMADE_EQUIPSTRENGTHEN_ALL_ROLE_ITEMS, the
    // answer to its request), the end of the lists (EQUIPMADE_EQUIPSTRENGTHEN_ALL_ITEMS_OVER:
    // the window opens and selects its first cell), a strengthened piece
    // (EQUIPMADE_EQUIPSTRENGTHEN_OK, EQUIPMADE_EQUIPSTRENGTHEN_UPDATE_ITEMS,
    // EQUIPMADE_EQUIPSTRENGTHEN_SUCCESS) and the other pieces' marks updated
    // (EQUIPMADE_EQUIPSTRENGTHEN_OK_CAN_STRENGTH_UPDATE: the detail is drawn again)
    {1521, 80, 2, "processEquiptListData_EquiptStrengthScreen"},
    {1521, 82, 2, "processEquiptListData_EquiptStrengthScreen"},
    {1521, 90, 2, "open_EquiptStrengthScreen"},
    {1521, 90, 2, "refreshEquiptList_EquiptStrengthScreen"},
    {1521, 81, 2, "processEquiptSuccess_EquiptStrengthScreen"},
    {1521, 91, 2, "processEquiptSuccess_EquiptStrengthScreen"},
    {1521, 96, 2, "processEquiptSuccess_EquiptStrengthScreen"},
    {1521, 89, 2, "refreshEquiptDetail_EquiptStrengthScreen"},
};
}  // namespace

std::span<const ReplyEntryRoute> defaultReplyEntryRoutes() { return kEntries; }
