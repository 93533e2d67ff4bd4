// Friends and mail: what other subsystems call. Until the friend and mail screens are built these
// are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Opens the friends window 4301 unless it is open.
void NewFriends_showNewFriendsWnd();
// Opens the mailbox window 8006 and asks its first page (refused while the mail is locked).
void open_MailScreen();
// Forget the friend lists and the friends window's data when the player leaves the game world.
void friend_clearData();
void NewFriends_clearData();
