// The older friend window (module `friend`, window 2028 from layout 2028) and the friend requests
// that other screens send through it.
//
// The window has three pages (friends, temporary contacts, blacklist), each with a list and a
// detail pane whose buttons act on the entry selected in the list. It keeps three lists of its
// own that nothing fills: the friend replies are read for the friends window alone (NewFriends).
// So every page shows four placeholder rows, the friends page raises the empty-friends notice
// whenever the window is built, no row can be selected, and of the pane buttons only the flowers
// button (the drinking window) and the mail buttons (the mailbox) lead anywhere.
//
// Tag paths from the UI root:
//   2028-1                      the page box (pages 101 friends, 102 temporary, 103 blacklist)
//   2028-1-<page>-2-<tag>       a page's detail pane: 21 face button, 28 info node, 24 to 27 buttons
//   2028-1-<page>-3             a page's list
//   2028-2, 2028-10             the add button and the nearby button
// Any window of the tag standing keeps a second from opening.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/friend/add_friend_dialog.h"
#include "layer/friend/contacts.h"

#include <cstdint>
#include <memory>
#include <string>

class ZUListBox;
class ZUWindow;

inline constexpr int kOldFriendWndTag = 2028;
inline constexpr int kOldPageBoxTag = 1;
inline constexpr int kOldAddButtonTag = 2;
inline constexpr int kOldNearbyButtonTag = 10;
inline constexpr int kOldFriendsPageTag = 101;
inline constexpr int kOldTempPageTag = 102;
inline constexpr int kOldBlackPageTag = 103;
inline constexpr int kOldPaneTag = 2;
inline constexpr int kOldListTag = 3;
inline constexpr int kOldRowTag = 1001;
inline constexpr int kOldRowsShown = 4;
inline constexpr int USED_TYPE_NORMAL = 1;
inline constexpr int USED_TYPE_CHOOSE = 2;

class Friend : public Module {
public:
    void load() override;

    // ---- the window
    void createFriendWnd();
    std::shared_ptr<ZUWindow> createWnd();
    void creatFriend(const std::shared_ptr<ZUListBox>& list);
    void creatTempFriend(const std::shared_ptr<ZUListBox>& list);
    void creatBlackFriend(const std::shared_ptr<ZUListBox>& list);
    void pageSelect(int tag, int pageIndex);
    void sendAroundData();
    void createAddFriWnd();
    std::shared_ptr<ZUWindow> addDialog(uint32_t subAction, AddDialogLook look) {
        return buildAddDialog(subAction, look, closer<&Friend::m_addDialog>());
    }
    void frendWndClose();

    // ---- the detail panes and rows
    void onBtnFace(int itemTag);
    void onBtnSendFlower1();
    void onBtnMail1();
    void onBtnBalck1();
    void onBtnDeleteFrend1();
    void onBtnAddFriend1();
    void onBtnDeleteTempFrend1();
    void onBtnDeleteBlackFrend1();
    void ItemSelected(int listTag, int itemTag, int index);
    void UnItemSelected(int listTag, int itemTag, int index);

    // ---- the host's question: is the name (LuaReCall's text) on the older blacklist?
    void isBlackFriend();

    FriendList friendData;
    FriendList TempFirendData;
    FriendList BlackfriendData;
    int usedType = USED_TYPE_NORMAL;
    int curIndex = 0;
    uint32_t id = 0;  // the selected entry; 0 none
    std::string name;
    Screen m_screen{kOldFriendWndTag};
    Screen m_addDialog{kAddDialogTag};

private:
    void fillList(const std::shared_ptr<ZUListBox>& list);
    const FriendList& listOfPage(int pageIndex) const;
    bool selected() const { return id != 0; }
};
