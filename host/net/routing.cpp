#include "host/net/routing.h"

namespace {
// Rows are added as the subsystems that subscribe to them are built.
constexpr SubMessageRoute kRoutes[] = {
    {0, 0, 0, 0, nullptr},  // placeholder row: never matches (type 0 is not a message type)
    // _MSG_CALENDARACTION (2402), 16-bit sub-action MSG_SYNGAME_TIME
    {2402, 1001, 2, LuaData_MSG_SYNGAME_TIME, "MSG_SYNGAME_TIME"},
    // _MSG_USERINFO (1006), 16-bit sub-action USERINFO_UNABLE_CHECK
    {1006, 131, 2, LuaData_USERINFO_UNABLE_CHECK, "USERINFO_UNABLE_CHECK"},
    // _MSG_USERINFO (1006), 16-bit sub-actions: USERINFO_ICON_TIMES, USERINFO_SCALE_AWARD,
    // USERINFO_SHOW_ACTIVITY
    {1006, 1002, 2, LuaData_USERINFO_ICON_TIMES, "USERINFO_ICON_TIMES"},
    {1006, 114, 2, LuaData_USERINFO_SCALE_AWARD, "USERINFO_SCALE_AWARD"},
    {1006, 1004, 2, LuaData_USERINFO_SHOW_ACTIVITY, "USERINFO_SHOW_ACTIVITY"},
    // _MSG_USERINFO (1006), 16-bit sub-actions: USERINFO_FUNCTION_PROMPT, USERINFO_SHOW_INFO,
    // USERINFO_SHOW_END
    {1006, 1011, 2, LuaData_USERINFO_FUNCTION_PROMPT, "USERINFO_FUNCTION_PROMPT"},
    {1006, 86, 2, LuaData_USERINFO_SHOW_INFO, "USERINFO_SHOW_INFO"},
    {1006, 1012, 2, LuaData_USERINFO_SHOW_END, "USERINFO_SHOW_END"},
    // _MSG_USERINFO (1006), 16-bit sub-actions: USERINFO_UNLOCK_EFFECT, USERINFO_MAP_OPEN
    {1006, 1021, 2, LuaData_USERINFO_UNLOCK_EFFECT, "USERINFO_UNLOCK_EFFECT"},
    {1006, 1022, 2, LuaData_USERINFO_MAP_OPEN, "USERINFO_MAP_OPEN"},
    // _MSG_USERINFO (1006), 16-bit sub-action USERINFO_GUIDE_BEGIN
    {1006, 79, 2, LuaData_USERINFO_GUIDE_BEGIN, "USERINFO_GUIDE_BEGIN"},
    // _MSG_ITEM (1009), 16-bit sub-action ITEMACT_TMPBAG_PICKUP
    {1009, 59, 2, LuaData_ITEMACT_TMPBAG_PICKUP, "ITEMACT_TMPBAG_PICKUP"},
};
}  // namespace

std::span<const SubMessageRoute> defaultSubMessageRoutes() {
    return std::span<const SubMessageRoute>(kRoutes).subspan(1);
}
