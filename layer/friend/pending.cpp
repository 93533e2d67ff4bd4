// Stand-ins until the friend and mail screens are built (layer/PENDING.md).
#include "layer/friend/friend.h"

#include "layer/pending.h"

void NewFriends_showNewFriendsWnd() { pending::called("NewFriends_showNewFriendsWnd"); }
void open_MailScreen() { pending::called("open_MailScreen"); }
void friend_clearData() { pending::called("friend_clearData"); }
void NewFriends_clearData() { pending::called("NewFriends_clearData"); }
