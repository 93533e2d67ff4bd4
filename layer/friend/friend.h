// Friends and mail: what other subsystems call. Each function reaches its module through the
// running layer and does nothing (or gives nothing) while that module is not loaded.
//
// Modules: NewFriends (the friends window 4301 and the contact lists, new_friends.h), NewFriends1
// to NewFriends3 (its node builders), NewFriends4 to NewFriends6 (the contact pop-ups 4302, 4303
// and 11030, contact_popups.h), MailScreen (the mailbox 8006, mail_screen.h) and friend (the
// older friend window 2028 and the friend requests, old_friend_window.h).
#pragma once

#include "layer/friend/contacts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ZUListBox;

// ---- the friends window
// Opens the friends window 4301 on the friends list unless it is open, and closes the busy
// indicator. It asks the server for nothing.
void NewFriends_showNewFriendsWnd();
// The same in pick mode: a contact touched there becomes the mail receiver.
void NewFriends_MailOpenNewFriendsWnd();
// True from the moment the mailbox opens the friends window to pick a receiver until the window
// closes.
bool NewFriends_getMailOpenFriendFlg();
// Asks the players near the hero (_MSG_FRIEND MSG_AROUND_USER) and shows the busy indicator; the
// reply shows them in the friends window when it is open.
void NewFriends_onFindFriendBtnClick();
// Appends the invite rows of the online friends, in friends-list order, to the list box.
void NewFriend_InviteList(const std::shared_ptr<ZUListBox>& list);

// ---- the contact lists (handed out as they are; null before their first reply)
const FriendList* NewFriend_getFriendData();
const FriendList* NewFriends_getBlackUserDataList();
// Forgets the friends list, temporary list, blacklist and unread-mail count.
void NewFriends_clearData();
// The unread-mail count the mailbox last reported (lights the mail button's ring above 0);
// nothing before the first report.
void NewFriend_setMailScreenNum(int64_t count);
std::optional<int64_t> NewFriend_getMailScreenNum();

// ---- the contact pop-ups (nothing without a record, or while the pop-up's tag is open)
// The player pop-up 4302 for a temporary friend (2), a blacklisted (3) or a nearby player (4).
void NewFriends4_showNewFriends4Wnd(const std::optional<PopupRecord>& data, int type);
// The friend pop-up 4303.
void NewFriends5_showNewFriends5Wnd(const std::optional<PopupRecord>& data);
// The master and apprentice pop-up 11030, for the player's master (isTeacher) or an apprentice.
void NewFriends6_showNewFriends6Wnd(const std::optional<PopupRecord>& data, bool isTeacher);

// ---- the mailbox (each refused with "str6291" while the mail is locked)
// Opens the mailbox 8006 on its inbox and asks page 1, unless it is open.
void open_MailScreen();
// Opens the mailbox, or uses the open one, on the compose page, with the receiver when given.
void openSendMailWnd(const std::optional<std::string>& receiveName = std::nullopt);
// The same for a guild mail.
void openSendFamilyMailWnd();

// ---- friend requests for other screens (no busy indicator, no reply awaited)
// _MSG_FRIEND MSG_FRIEND_APPLY (or MSG_FRIEND_ADD_BLACKNAME): the 32-bit id, then the name's bytes.
void gAddFriend(uint32_t playerId, std::string_view playerName);
void gAddBlackFriend(uint32_t playerId, std::string_view playerName);
// The older friend window 2028 in its normal or its choose mode.
void showFriendWnd();
void showFriendWndChose();
// Empties the older friend window's lists.
void friend_clearData();
// The older friend window's friends list (it never holds a record).
const FriendList& friend_getFriendData();
// The player id and name of the entry selected in the older window: 0 and "" when none.
uint32_t getSelectFriendID();
std::string getSelectFriend();
