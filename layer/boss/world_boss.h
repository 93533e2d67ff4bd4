// The boss maps' services (module `WorldBoss`): the mini-boss friend picker, a small pop-up tagged
// 6002 on the scene's UI node (list box 1, one row per friend tagged with its user id), whose
// pick sends the invitation _MSG_CALENDARACTION 37 (u32 user id); the clean-up of the boss-map
// overlay 2034 (its automatic-fight box "2034-2"; turning it off sends _MSG_CALENDARACTION 25,
// u8 0). The friend list reaches the module as LuaData_USERINFO_MINIBOSS_FRIENDLIST: u16 n, then
// n stFriend.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <string>

inline constexpr int kBossOverlayTag = 2034;
inline constexpr int kFriendPickerTag = 6002;

// One friend who can be invited.
struct stFriend {
    uint32_t idUser = 0;
    std::string szName;
    uint32_t usLev = 0;
    uint32_t byRemainTimes = 0;
    uint32_t dwRank = 0;
    static stFriend initWithStream(ZUDataTransStream& s);
};

class WorldBoss : public Module {
public:
    void load() override;
    void recvWorldFriendList();
    void showFriendListWnd(ZUDataTransStream& body);
    void onSelectItem(int listTag, int itemTag, int index);

    // The picker this module put up; a pop-up of another module under the same tag is left alone.
    Overlay m_picker{kFriendPickerTag, Screen::Guard::Own};
};
