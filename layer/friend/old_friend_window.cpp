/*
 * Runs the older friend window from opening to closing and sends the friend requests its buttons
 * ask for. The show functions set usedType and then open the window; createWnd builds the fixed
 * parts and fills the lists, and onBtnFace binds the detail pane buttons. Control then comes back
 * through callbacks: pageSelect records the page in curIndex, ItemSelected uses that page to pick
 * the list it copies id and name from, and the pane buttons act on that pair. An id of 0 means no
 * selection, and most pane buttons then do nothing. The free functions at the end reach the same
 * state through module().
 */
#include "layer/friend/old_friend_window.h"

#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/add_friend_dialog.h"
#include "layer/friend/friend.h"
#include "layer/relation/relation.h"

#include <algorithm>
#include <array>
#include <string>

LAYER_MODULE_NAMED(Friend, "friend");

namespace {

constexpr const char* kTitleImage = "img/new00334.png";
constexpr const char* kAddImage = "img/new00342.png";
constexpr const char* kNearbyImage = "img/new00344.png";
// In page index order, as createWnd gives entry i to page i.
constexpr std::array<const char*, 3> kPageImages{"img/new00335.png", "img/new00340.png", "img/new00337.png"};
// A zero-based page index as pageSelect receives it, not a page tag; it must agree with case 2 in
// listOfPage.
constexpr int kBlacklistPageIndex = 2;
constexpr const char* kEmptyFriendsKey = "str5109";
constexpr const char* kEmptyFriendsColour = "*6";  // colour 6 of the rich-text markup
// Below the window.
constexpr TagPath kAddButton{"2"};
constexpr TagPath kNearbyButton{"10"};
// The page box choose mode sends back to the friends page; whether anything answers there is
// layout 2028's affair (elsewhere the page box is "2028-1").
constexpr TagPath kChoosePageBox{"2028-1"};
constexpr int kInfoNodeTag = 28;
constexpr int kInfoTextTag = 1;
constexpr int kFaceButtonTag = 21;
constexpr int kFacePictureTag = 500;

// May be null, so each caller tests the result before using it.
Friend* module() { return layerModule<Friend>(); }

// The detail panes' buttons (below the window), bound on every opening and page switch.
struct PaneButton {
    TagPath path;
    const char* titleImage;
    ClickHandler press;
};
// The mail and blacklist handlers serve several pages because they read only id and name. Deleting
// needs a handler for each page, since each list has its own delete message.
const PaneButton kPaneButtons[] = {
    {"1-101-2-24", "img/new00333.png", on<&Friend::onBtnSendFlower1>()},
    {"1-101-2-25", "img/new00343.png", on<&Friend::onBtnMail1>()},
    {"1-101-2-26", "img/new00336.png", on<&Friend::onBtnBalck1>()},
    {"1-101-2-27", "img/new00341.png", on<&Friend::onBtnDeleteFrend1>()},
    {"1-102-2-24", "img/new00506.png", on<&Friend::onBtnAddFriend1>()},
    {"1-102-2-25", "img/new00343.png", on<&Friend::onBtnMail1>()},
    {"1-102-2-26", "img/new00336.png", on<&Friend::onBtnBalck1>()},
    {"1-102-2-27", "img/new00341.png", on<&Friend::onBtnDeleteTempFrend1>()},
    {"1-103-2-27", "img/new00341.png", on<&Friend::onBtnDeleteBlackFrend1>()},
};

NodePtr placeholderRow() {
    auto row = newListRow(150, 40, kOldRowTag);
    auto face = ZUButton::button();
    const std::string normal = RES(ItemBack_Normal_ImagePath), pressed = RES(ItemBack_Click_ImagePath);
    // Both images or neither: with one path empty the button gets no image at all.
    if (!normal.empty() && !pressed.empty()) {
        face->setBackgroundImage(normal);
        face->setSelectedImage(pressed);
    }
    face->setContentSize({SX(36), SY(36)});
    row->addChild(face);
    addLabel(*row, "", 12, 45, 20);
    return row;
}

}  // namespace

void Friend::load() {
    Host* host = Host::current();
    // Without a host nothing is registered.
    if (!host) return;
    host->registerEntry("isBlackFriend", entry<&Friend::isBlackFriend>());
    host->registerEntry("showFriendWndChose", [] { showFriendWndChose(); });
    // The arguments by name: the player id in uID, the name in the text.
    host->registerEntry("gAddBlackFriend", [] {
        if (LuaReCall* r = LuaReCall::getSingleton()) gAddBlackFriend(r->getuID(), r->getszText());
    });
    // The answers by name: the list's size, the selected id, the selected name.
    host->registerEntry("friend_getFriendData", [] {
        // The size is 0 both for an empty list and when the module is absent, so the two look
        // alike to the host.
        if (LuaReCall* r = LuaReCall::getSingleton()) r->setnID(static_cast<int64_t>(friend_getFriendData().size()));
    });
    host->registerEntry("getSelectFriendID", [] {
        if (LuaReCall* r = LuaReCall::getSingleton()) r->setnID(getSelectFriendID());
    });
    host->registerEntry("getSelectFriend", [] {
        if (LuaReCall* r = LuaReCall::getSingleton()) r->setText(getSelectFriend());
    });
}

// ---- the window

void Friend::createFriendWnd() {
    // When open reports failure the function stops here, leaving the current selection and button
    // bindings as they were.
    if (!m_screen.open<&Friend::createWnd, &Friend::frendWndClose>()) return;
    // Comes after the open because onBtnFace looks the buttons up through m_screen. It also drops
    // any selection left from an earlier opening.
    onBtnFace(0);
}

std::shared_ptr<ZUWindow> Friend::createWnd() {
    auto wnd = ZUFunction::getUiById(kOldFriendWndTag);
    if (!wnd) return nullptr;
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    if (auto add = find<ZUButton>(wnd, kOldAddButtonTag)) {
        setTitleImageIfPresent(*add, kAddImage);
        add->luaSetSelectorOnClicked(on<&Friend::createAddFriWnd>());
    }
    if (auto nearby = find<ZUButton>(wnd, kOldNearbyButtonTag)) {
        setTitleImageIfPresent(*nearby, kNearbyImage);
        nearby->luaSetSelectorOnClicked(on<&Friend::sendAroundData>());
    }
    if (auto pages = find<ZUMultiPage>(wnd, kOldPageBoxTag)) {
        pages->luaSetSelectorOnPageSelected(on<&Friend::pageSelect>());
        std::array<std::string, 3> titles;
        for (size_t i = 0; i < titles.size(); ++i) titles[i] = RES(kPageImages[i]);
        // Titles are set only when all three images resolve; a single empty path leaves every page
        // with the title it had.
        if (std::none_of(titles.begin(), titles.end(), [](const std::string& t) { return t.empty(); }))
            for (size_t i = 0; i < titles.size(); ++i) pages->setTitleAtPage(static_cast<int>(i), titles[i]);
    }
    // Follows page box, page, list: for the friends page the tags are 1, 101, 3. A list that isn't
    // found comes back null, which fillList accepts.
    auto list = [&wnd](int pageTag) {
        return find<ZUListBox>(wnd, TagPath{kOldPageBoxTag, pageTag, kOldListTag});
    };
    creatFriend(list(kOldFriendsPageTag));
    creatTempFriend(list(kOldTempPageTag));
    creatBlackFriend(list(kOldBlackPageTag));
    return wnd;
}

// Nothing fills the older lists, so their rows are placeholders only.
void Friend::fillList(const std::shared_ptr<ZUListBox>& list) {
    if (!list) return;
    list->luaSetSelectorOnItemSelected(on<&Friend::ItemSelected>());
    list->luaSetSelectorOnItemUnselected(on<&Friend::UnItemSelected>());
    // Old rows must go first, because the loop below counts existing rows towards kOldRowsShown
    // and would add fewer placeholders.
    list->removeAllItems();
    // The page's detail pane shows nobody.
    if (ZUNode* page = list->getParent())
        if (NodePtr pane = find(page, kOldPaneTag)) {
            // The text and the picture are removed by tag, while the info node and the face button
            // that hold them stay.
            if (NodePtr info = find(pane, kInfoNodeTag)) info->removeChildByTag(kInfoTextTag);
            if (NodePtr face = find(pane, kFaceButtonTag)) face->removeChildByTag(kFacePictureTag);
        }
    while (list->itemCount() < kOldRowsShown) list->addItem(placeholderRow());
}

void Friend::creatFriend(const std::shared_ptr<ZUListBox>& list) {
    fillList(list);
    // Tests the records and not the rows, so placeholders don't suppress the notice, nor does a
    // missing list.
    if (friendData.empty()) luashowConfirmationWindow(kEmptyFriendsColour + L(kEmptyFriendsKey), WIN_YES);
}

void Friend::creatTempFriend(const std::shared_ptr<ZUListBox>& list) { fillList(list); }

void Friend::creatBlackFriend(const std::shared_ptr<ZUListBox>& list) { fillList(list); }

void Friend::pageSelect(int, int pageIndex) {
    // Must be current before any row callback arrives, as ItemSelected and UnItemSelected choose
    // their list by it.
    curIndex = pageIndex;
    // Clears the selection, so an entry picked on the previous page can't be acted on by this
    // page's buttons.
    onBtnFace(0);
    // Indexes 0 and 1 show the add and nearby buttons; index 2 hides them.
    const bool addable = pageIndex != kBlacklistPageIndex;
    for (const TagPath& path : {kAddButton, kNearbyButton})
        if (NodePtr button = m_screen.at(path)) button->setIsVisible(addable);
    // The test for page 0 also ends the chain if selecting page 0 calls back into this handler.
    if (usedType == USED_TYPE_CHOOSE && pageIndex != 0)
        if (auto pages = find<ZUMultiPage>(m_screen.window(), kChoosePageBox))
            pages->selectPageWithIndex(0);
}

void Friend::sendAroundData() { Request(_MSG_FRIEND, MSG_AROUND_USER).send(); }

void Friend::createAddFriWnd() { m_addDialog.open<&Friend::addDialog>(Screen::How::Push, MSG_FRIEND_APPLY, AddDialogLook{}); }

void Friend::frendWndClose() {
    usedType = USED_TYPE_NORMAL;
    curIndex = 0;
    // Enough to deselect, since selected() looks at id alone.
    id = 0;
}

// ---- the detail panes and rows

void Friend::onBtnFace(int) {
    for (const PaneButton& b : kPaneButtons) {
        auto button = m_screen.at<ZUButton>(b.path);
        // A layout without one of these buttons is tolerated; the rest are still bound.
        if (!button) continue;
        button->setButtonType(ZUButton::EnumBtnType9Atlas);
        setTitleImageIfPresent(*button, b.titleImage);
        button->luaSetSelectorOnClicked(b.press);
    }
    id = 0;
    name.clear();
}

void Friend::onBtnSendFlower1() { OnTheWine::showWnd(); }

void Friend::onBtnMail1() {
    // The one pane handler with a fallback: with an entry selected it opens a mail to that name,
    // otherwise the general mail screen.
    if (selected())
        openSendMailWnd(name);
    else
        open_MailScreen();
}

void Friend::onBtnBalck1() {
    if (selected()) gAddBlackFriend(id, name);
}

void Friend::onBtnDeleteFrend1() {
    if (selected()) sendFriendIdRequest(MSG_FRIEND_DEL, id);
}

void Friend::onBtnAddFriend1() {
    if (selected()) gAddFriend(id, name);
}

void Friend::onBtnDeleteTempFrend1() {
    if (selected()) sendFriendIdRequest(MSG_TEMP_FRIEND_DEL, id);
}

void Friend::onBtnDeleteBlackFrend1() {
    if (selected()) sendFriendIdRequest(MSG_FRIEND_DEL_BLACKNAME, id);
}

const FriendList& Friend::listOfPage(int pageIndex) const {
    switch (pageIndex) {
        case 1: return TempFirendData;
        case 2: return BlackfriendData;
        // Index 0 and any unexpected index fall back to the friends list.
        default: return friendData;
    }
}

// Only a row that holds a record is selected; the placeholders hold none.
void Friend::ItemSelected(int, int, int index) {
    const FriendList& records = listOfPage(curIndex);
    // Rejects negative indexes before the cast to size_t. With an empty list even index 0 fails,
    // as 0 >= 0, so id and name keep their values.
    if (index < 0 || static_cast<size_t>(index) >= records.size()) return;
    id = records[static_cast<size_t>(index)].idUser;
    name = records[static_cast<size_t>(index)].szName;
}

void Friend::UnItemSelected(int, int, int index) {
    const FriendList& records = listOfPage(curIndex);
    // The same bounds as in ItemSelected, so unselecting a placeholder doesn't clear the
    // selection.
    if (index < 0 || static_cast<size_t>(index) >= records.size()) return;
    id = 0;
    name.clear();
}

void Friend::isBlackFriend() {
    LuaReCall* recall = LuaReCall::getSingleton();
    if (!recall) return;
    // Taken into a local string before reCall, so the comparison doesn't depend on what the recall
    // object holds afterwards.
    const std::string who = recall->getszText();
    // An empty name is answered with 0 at once, without reCall or a search.
    if (who.empty()) {
        recall->setnID(0);
        return;
    }
    recall->reCall();
    const bool listed = std::any_of(BlackfriendData.begin(), BlackfriendData.end(),
                                    [&](const stFriendOrEnemyInfo& r) { return r.szName == who; });
    recall->setnID(listed ? 1 : 0);
}

// ---- the globals

void gAddFriend(uint32_t playerId, std::string_view playerName) {
    sendFriendNameRequest(MSG_FRIEND_APPLY, playerId, playerName);
}

void gAddBlackFriend(uint32_t playerId, std::string_view playerName) {
    sendFriendNameRequest(MSG_FRIEND_ADD_BLACKNAME, playerId, playerName);
}

void showFriendWnd() {
    if (auto* m = module()) {
        m->usedType = USED_TYPE_NORMAL;  // also for an open window
        m->createFriendWnd();
    }
}

void showFriendWndChose() {
    if (auto* m = module()) {
        // Set before opening, because pageSelect reads it to send the user back to page 0.
        m->usedType = USED_TYPE_CHOOSE;
        m->createFriendWnd();
    }
}

// Empties the records only; the selection, the page index and rows already on screen are left
// alone.
void friend_clearData() {
    if (auto* m = module()) {
        m->friendData = {};
        m->TempFirendData = {};
        m->BlackfriendData = {};
    }
}

const FriendList& friend_getFriendData() {
    // Static so that the returned reference stays valid when there is no module. With a module the
    // caller gets a reference to the live list, which later changes will show through.
    static const FriendList none;
    auto* m = module();
    return m ? m->friendData : none;
}

uint32_t getSelectFriendID() {
    auto* m = module();
    // 0 stands for no module as well as for no selection.
    return m ? m->id : 0;
}

// Returns a copy, which later selection changes don't affect.
std::string getSelectFriend() {
    auto* m = module();
    return m ? m->name : std::string();
}
