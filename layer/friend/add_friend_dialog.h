// The dialog in which the player applies for a friend, or blacklists a player, by typing a name:
// window 5927 from layout 5927 (1 a line frame, 2 a label, 3 a round frame, 4 the confirm button,
// 5 the name edit). The friends window and the older friend window open it, each on a Screen of
// its own; a dialog of either keeps a second from opening.
//
// Tag paths from the UI root: 5927-5 the name edit, 5927-4 the confirm button.
#pragma once

#include "layer/framework/screen.h"

#include <cstdint>
#include <functional>
#include <memory>

inline constexpr int kAddDialogTag = 5927;  // the friends window's and the older friend window's
inline constexpr int kAddDialogLineFrameTag = 1;
inline constexpr int kAddDialogLabelTag = 2;
inline constexpr int kAddDialogRoundFrameTag = 3;
inline constexpr int kAddDialogConfirmTag = 4;
inline constexpr int kAddDialogEditTag = 5;
inline constexpr int kAddDialogMaxChars = 1024;
inline constexpr TagPath kAddDialogEditPath{"5927-5"};
inline constexpr const char* kAddDialogConfirmPath = "5927-4";

struct AddDialogLook {
    bool restyled = false;            // the friends window's look: frames, button size, edit colours
    const char* labelKey = nullptr;   // label 2's text key (white), when given
};

// The dialog, whose confirm sends the request `subAction` (MSG_FRIEND_APPLY or
// MSG_FRIEND_ADD_BLACKNAME) for the typed name, then closes it with `close`; null without the
// layout. Each opener opens it on a Screen of its own with the tag, which closes it
// (m_addDialog.open<&M::addDialog>(how, subAction, look), the builder handing on
// closer<&M::m_addDialog>()), so that nothing is built while a controller tagged 5927 is on the stack.
std::shared_ptr<ZUWindow> buildAddDialog(uint32_t subAction, AddDialogLook look, std::function<void()> close);
// The confirm: an empty name shows "str2001" and the dialog stays; any other name is sent as typed,
// with player id 0, and the dialog closes. No busy indicator, no reply awaited.
void confirmAddDialog(uint32_t subAction, const std::function<void()>& close);
