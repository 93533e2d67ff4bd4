// Friends and mail: what other subsystems call. Each function reaches its module through the
// running layer and does nothing (or gives nothing) while that module is not loaded.
//
// Modules: NewFriends (the friends window 4301 and the contact lists, new_friends.h), NewFriends1
// to NewFriends3 (its node builders), NewFriends4 to NewFriends6 (the contact pop-ups 4302, 4303
// and 11030, contact_popups.h), MailScreen (the mailbox 8006, mail_screen.h) and friend (the
// older friend window 2028 and the friend requests, old_friend_window.h). The one face of
// layer/friend/: every other header of the folder is private to it. It includes only host/ and
// layer/framework/ headers.
//
// _MSG_FRIEND bodies start with a 16-bit sub-action; contacts.h describes the bodies.
#pragma once

#include "host/net/stream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZUListBox;

// ---- sub-actions of _MSG_FRIEND
inline constexpr uint32_t MSG_FRIEND_APPLY = 10;             // request: id, name
inline constexpr uint32_t MSG_FRIEND_GETINFO = 13;           // reply: friends
inline constexpr uint32_t MSG_FRIEND_UPDATE_INFO = 14;       // reply: friends
inline constexpr uint32_t MSG_FRIEND_DEL = 21;               // request: 0, id; reply: id, name
inline constexpr uint32_t MSG_FRIEND_ADD_BLACKNAME = 29;     // request: id, name
inline constexpr uint32_t MSG_FRIEND_DEL_BLACKNAME = 30;     // request: 0, id; reply: id, name
inline constexpr uint32_t MSG_BLACKNAME_GETINFO = 32;        // reply: blacklisted players
inline constexpr uint32_t MSG_TEMP_FRIEND_GETINFO = 34;      // reply: temporary friends
inline constexpr uint32_t MSG_TEMP_FRIEND_UPDATE_INFO = 35;  // reply: temporary friends
inline constexpr uint32_t MSG_TEMP_FRIEND_DEL = 36;          // request: 0, id; reply: id, name
inline constexpr uint32_t MSG_AROUND_USER = 43;              // request: nothing; reply: nearby players
inline constexpr uint32_t MSG_ONEKEY_ADD_AROUND_USER = 44;   // request: nothing

// ---- list kinds (the list a friends window shows; the player popup's type)
inline constexpr int TMPE_FRIEND_TYPE = 1;
inline constexpr int TMPE_TMPE_FRIEND_TYPE = 2;
inline constexpr int TMPE_BLACK_FRIEND_TYPE = 3;
inline constexpr int TMPE_AROUND_FRIEND_TYPE = 4;

// One friend, temporary friend or blacklisted player. An absent string reads as "".
struct stFriendOrEnemyInfo {
    uint32_t idUser = 0;
    std::string szName;
    uint8_t ucOnlineFlag = 0;  // 1 online, 0 offline
    uint32_t dwData1 = 0;      // level
    uint32_t dwData2 = 0;      // friendliness
    std::string szLabourUnion;  // guild
    std::string szPro;          // profession name
    uint32_t dwReputation = 0;
    uint32_t dwRanking = 0;  // arena ranking
    uint32_t dwPhoto = 0;    // profession code 1 to 5
    uint16_t usVipLev = 0;

    static stFriendOrEnemyInfo initWithStream(ZUDataTransStream& s);
    bool operator==(const stFriendOrEnemyInfo&) const = default;
};
using FriendList = std::vector<stFriendOrEnemyInfo>;

// The record a contact pop-up is opened for; every field may be absent.
struct PopupRecord {
    std::optional<uint32_t> idUser;
    std::optional<std::string> szName;
    std::optional<uint32_t> idPhoto;  // profession code
    std::optional<uint32_t> nLev;
    std::optional<std::string> szLabourUnion;
    std::optional<uint32_t> dwRanking;
    std::optional<uint16_t> usVipLev;
    bool operator==(const PopupRecord&) const = default;
};

// ---- the friends window
// Opens the friends window 4301 on the friends list unless it is open, and closes the busy
// indicator. It asks the server for nothing.
void NewFriends_showNewFriendsWnd();
// Draw the friends list, the temporary list and the blacklist in the open friends window (the
// reply handler redraws through them; nothing happens while the window is not open).
void NewFriends_setDataToNewFriendsWnd();
void NewFriends_setDataToNewTempFriendsWnd();
void NewFriends_onBlackFriendBtnClick();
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

// ---- the mailbox
// One entry of the mailbox's list reply (_MSG_MAILBOX MAILACTION_QUERY_LIST). An absent string stays unset.
struct stMailEntry {
    uint32_t idMail = 0;
    std::optional<std::string> szSender;
    std::optional<std::string> szTitle;
    uint8_t ucType = 0;
    uint32_t idObj = 0;  // the attachment's item id; above 0 when there is one
    uint16_t usNum = 0;
    std::optional<std::string> szTime;  // remaining time, as text
    uint8_t ucQuery = 0;                // 1 read, 0 not

    // A constructor of its own sets only the fields above: gcc's implicit one first clears the
    // whole record, the three strings' storage too, which cost a list reply more than reading it.
    stMailEntry() {}
    static stMailEntry initWithStream(ZUDataTransStream& s);
};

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
