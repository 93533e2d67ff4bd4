// The dialog in which the player applies for a friend, or blacklists a player, by typing a name:
// window 5927 from layout 5927 (1 a line frame, 2 a label, 3 a round frame, 4 the confirm button,
// 5 the name edit). The friends window and the older friend window open it.
#pragma once

#include <cstdint>

struct AddDialogLook {
    bool restyled = false;            // the friends window's look: frames, button size, edit colours
    const char* labelKey = nullptr;   // label 2's text key (white), when given
};

// Opens the dialog unless a controller tagged 5927 is on the stack; its confirm sends the request
// `subAction` (MSG_FRIEND_APPLY or MSG_FRIEND_ADD_BLACKNAME) for the typed name. Nothing without
// the layout.
void openAddDialog(uint32_t subAction, AddDialogLook look);
// The confirm: an empty name shows "str2001" and the dialog stays; any other name is sent as typed,
// with player id 0, and the dialog closes. No busy indicator, no reply awaited.
void confirmAddDialog(uint32_t subAction);
