// The friends window (module `NewFriends`, window 4301) and the contact lists it shows.
//
// The module keeps the player's contact lists as the server pushes them through _MSG_FRIEND
// (friends, temporary friends, blacklist, nearby players), whether the window is open or not,
// and the unread-mail count the mailbox reports. Its one reply handler, recNewFriendData, reads
// every reply of the family; while the window is open it redraws the list on display.
//
// The window shows one list at a time in a paged grid on its first tab page: every list starts
// with its action cells (three on the friends list, two on the others), then one player cell a
// record. A touch on a portrait opens that contact's pop-up, or, while the mailbox's compose page
// picks a receiver, hands the name to the compose page and closes the window.
//
// Tag paths from the UI root:
//   4301-1                    the tab control (pages 0 contacts, 1 master and apprentice, 2 mail)
//   4301-1-0-1                the list pane: 2 the grid, 3 the online count, 5 the bottom button
//   4301-1-0-1-2-P-C-1-1      the cell at grid page P, slot C (its holder, then its content)
//   4301-2, 4301-2-3          the unread-mail badge and its count
//   5927-5                    the name edit of the add dialogs (4 their confirm button,
//                             add_friend_dialog.h)
// Any window of the tag standing keeps a second from opening.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/kit/table_box.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/friend/add_friend_dialog.h"
#include "layer/friend/contact_list.h"
#include "layer/friend/contacts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

inline constexpr int kFriendsWndTag = 4301;
inline constexpr int kFriendsTabTag = 1;
inline constexpr int kFriendsBadgeTag = 2;
inline constexpr int kFriendsBadgeCountTag = 3;
inline constexpr int kFriendsPaneTag = 1;  // in tab page 0
inline constexpr int kPaneGridTag = 2;
inline constexpr int kPaneCountTag = 3;
inline constexpr int kPaneBottomButtonTag = 5;
inline constexpr int kCellHolderTag = 1;  // in every grid cell; the cell's content is its child 1
inline constexpr int kCellsPerGridPage = 10;  // 2 rows of 5
inline constexpr const char* kFriendsPanePath = "4301-1-0-1";
// The same below the window.
inline constexpr TagPath kFriendsTabs{"1"};
inline constexpr TagPath kFriendsPane{"1-0-1"};
inline constexpr TagPath kFriendsGrid{"1-0-1-2"};

// The chat window's friend picker (over the host's chat window 9000).
inline constexpr int kChatWndTag = 9000;
inline constexpr int kChatPickerTag = 1000;
inline constexpr int kChatPickerTitleTag = 1;
inline constexpr int kChatPickerListTag = 3;
inline constexpr TagPath kChatWndPath{kChatWndTag};
inline constexpr TagPath kChatEditPath{"9000-13-15-17"};
inline constexpr TagPath kChatInputPath{"9000-13"};
inline constexpr int kChatKind = 2;  // the chat service's kind of a private chat picked here

// The path of grid position p of the friends window (its holder, whose child 1 is the cell).
std::string friendsCellPath(int position);

// What the player cells of one drawing share (friend_cells.cpp): the pictures a cell starts with,
// the level word, and the portraits and badges found so far, each looked up once a drawing.
struct FriendCellLook {
    // Looks the shared parts up the first time (nothing when called again).
    void prepare();
    const std::string& portraitOf(const Profession* profession);
    const std::string& vipBadgeOf(uint32_t vipPicture);

    bool prepared = false;
    const std::string* portrait = nullptr;  // the starting pictures; null when not in the pack
    const std::string* vipBadge = nullptr;
    std::string levelWord;
    // The cell's places, sizes and text size in screen points, and its font: the same for every
    // cell of a drawing.
    ZUPoint levelAt, portraitAt, vipAt, nameAt, nameCentred;
    ZUSize portraitSize;
    double textSize = 0;
    std::string font;
    std::vector<std::pair<const Profession*, const std::string*>> portraits;
    std::vector<std::pair<uint32_t, const std::string*>> vipBadges;
};

// What a player cell shows, from either kind of record.
struct FriendCellValues {
    uint32_t level = 0;
    uint32_t photo = 0;
    std::string name;
    uint16_t vip = 0;
    bool grey = false;  // an offline player off the nearby list
    bool operator==(const FriendCellValues&) const = default;
};

class NewFriends : public Module {
public:
    void load() override;

    // ---- replies
    void recNewFriendData();
    // A nearby-players reply body, read past its sub-action.
    void NewFriends_setFindFriendsData(ZUDataTransStream* s);

    // ---- the window
    void showNewFriendsWnd();
    void mailOpenNewFriendsWnd();
    bool isOpen() const;
    // The window's close callback: wndClose, then the master panel's clean-up.
    void releaseControl();
    void wndClose();
    void multiTabAction(int tag, int pageIndex);

    // ---- drawing the lists
    void setDataToNewFriendsWnd();
    void setDataToNewTempFriendsWnd();
    void onBlackFriendBtnClick();
    void setDataToNewFriendsFindFriendsWnd();
    // Redraws the friends list's cells from record k (from 1) on, after a friend went.
    void updateFriendDataToWnd(size_t k);
    void refreshFrindCount();

    // ---- the cells (friend_cells.cpp)
    // The action cell of a list kind at a grid position (0-based); null when it cannot be made.
    NodePtr newOneFriendsMenuNode(int friendType, int nodeTag);
    // The player cell of a list kind for record `tag` (from 1); null when there is no such
    // record. Friends and temporary friends also join their display-order list.
    NodePtr newTheFriendsNode(int friendType, int tag);
    NodePtr newTheFriendsNode(int friendType, int tag, FriendCellLook& look);
    // What the player cell for record `tag` (from 1) of a list kind shows, and the friend record
    // it stands for (null for a nearby player); nothing when there is no such record.
    std::optional<FriendCellValues> cellValuesOf(int friendType, int tag, const stFriendOrEnemyInfo*& shown) const;
    // The player cell showing `values`, for record `tag` of the list kind; null when it cannot be made.
    NodePtr newPlayerCell(int friendType, int tag, const FriendCellValues& values, FriendCellLook& look);
    // A friend or temporary friend drawn joins its display-order list.
    void noteShown(int friendType, const stFriendOrEnemyInfo* shown);
    // A touch on a portrait: record k (from 1) of the list kind.
    void onLookContact(int friendType, int k);

    // ---- actions
    void onFindFriendBtnClick();
    void onOneKeyFindFriendBtnClick();
    void onBtnSendToast();  // the drinking window
    void createAddFriWnd();
    std::shared_ptr<ZUWindow> addDialog(uint32_t subAction, AddDialogLook look) {
        return buildAddDialog(subAction, look, closer<&NewFriends::m_addDialog>());
    }
    void createAddBlackFriWnd();

    // ---- lists for other screens
    void inviteList(const std::shared_ptr<ZUListBox>& list);
    void chatTalkToFriend();
    void joinInTeam(int list, int item, int index);

    // ---- the contact lists: nothing before their first reply
    std::optional<ContactList> m_myFriendDataList;
    std::optional<ContactList> m_myTempFriendDataList;
    std::optional<ContactList> m_myBlackFriendDataList;
    std::optional<AroundList> m_aroundUserDataList;
    bool m_blackFriendFlg = false;
    std::optional<uint32_t> m_newAddBlackFriendId;
    std::optional<int64_t> m_MailScreenNum;

    // ---- the window's state
    std::optional<int> m_nowOpenPageType;
    std::optional<FriendList> m_nowOpenFriendDataList;     // the friends list in drawing order
    std::optional<FriendList> m_nowOpenTmpFriendDataList;  // the temporary list in drawing order
    bool m_MailOpenFriendFlg = false;
    Screen m_screen{kFriendsWndTag};
    Screen m_addDialog{kAddDialogTag};

private:
    std::shared_ptr<ZUWindow> initControl();
    void setDataToNewFriendWnd(int friendType, size_t positions);
    void showPaneFor(int friendType);
    // Puts the cell for grid position p into its holder, replacing what the holder held.
    // A holder that shows the same action, or the same player, as before keeps its cell.
    void fillGridPosition(ZUTableBox& grid, int friendType, size_t p, size_t actionCells, FriendCellLook& look);
    // Empties the holders from grid position p to the end of its page.
    void clearGridFrom(ZUTableBox& grid, size_t p);

    // What each grid position shows, as drawn there last, so that a redraw builds only the cells
    // that change (a long list is drawn again whenever a friend comes, goes or changes).
    struct DrawnCell {
        std::weak_ptr<ZUNode> content;  // the holder's cell, while it stands
        const ZUNode* at = nullptr;     // its address (compared while it stands)
        int friendType = 0;
        int tag = 0;  // the record (from 1); 0 an action cell
        FriendCellValues values;
    };
    std::vector<DrawnCell> m_drawn;  // by grid position
    std::string friendCountText() const;
    void redrawIfShown(int friendType);
};

// The builders of the friends window's nodes; they keep no state.
class NewFriends1 : public Module {
public:
    void load() override {}
    // The list pane: the grid (2), the count label (3) and the bottom button (5).
    static std::shared_ptr<ZUDragNode> initControl();
    void releaseControl() {}
};
class NewFriends2 : public Module {
public:
    void load() override {}
    // An action cell: the picture (3) and the button (2).
    static std::shared_ptr<ZUDragNode> initControl();
    void releaseControl() {}
};
class NewFriends3 : public Module {
public:
    void load() override {}
    // A player cell: level (2), portrait (3), VIP badge (4) and name (5).
    static std::shared_ptr<ZUDragNode> initControl();
    // The same with the drawing's pictures.
    static std::shared_ptr<ZUDragNode> initControl(const FriendCellLook& look);
    void releaseControl() {}
};
