/*
 * Drives the old friend window through tag paths such as "2028-1" and checks the outcome in the
 * window stack, the sent requests, the messages and the module's own fields. Tests open the window
 * with show(), act on a node, then compare. Expected texts are string keys such as "str2001".
 * takeSent() also serves to discard earlier requests, so a later comparison covers only what came
 * after it.
 */
#include "layer/friend/old_friend_window.h"

#include "layer/framework/dialogs.h"
#include "layer/friend/friend_fixture.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class OldFriendWindow : public FriendTest {
protected:
    void SetUp() override {
        FriendTest::SetUp();
        loadModules({"OnTheWine1", "OnTheWine"});  // the drinking window its flowers button opens
    }
    void show() {
        run([] { showFriendWnd(); });
    }
    std::shared_ptr<ZUListBox> list(int pageTag) {
        return ZUTypeCast::castNodeToListBox(node("2028-1-" + std::to_string(pageTag) + "-3"));
    }
    // paneButton(101, 24) gives "2028-1-101-2-24": page box, page 101, its button pane, then the
    // button.
    std::string paneButton(int pageTag, int tag) {
        return "2028-1-" + std::to_string(pageTag) + "-2-" + std::to_string(tag);
    }
    // Dereferences without a check, so the Friend module must be loaded before a test calls this.
    Friend& m() { return *layerModule<Friend>(); }
};

TEST_F(OldFriendWindow, EveryOpeningShowsPlaceholderRowsAndTheEmptyFriendsNotice) {
    show();
    EXPECT_EQ(stackTags(), std::vector<int>{kOldFriendWndTag});
    for (int page : {kOldFriendsPageTag, kOldTempPageTag, kOldBlackPageTag}) {
        ASSERT_TRUE(list(page));
        EXPECT_EQ(list(page)->itemCount(), kOldRowsShown);
    }
    auto notice = std::dynamic_pointer_cast<MessageWindow>(node(std::to_string(kConfirmSlotTag)));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->getText(), "*6str5109");
    EXPECT_EQ(notice->getContentType(), WIN_YES);
    // Answers the notice so that its slot is empty; otherwise the check after the second show()
    // could not tell an old notice from a new one.
    press(std::to_string(kConfirmSlotTag) + "-1");

    show();
    EXPECT_FALSE(node(std::to_string(kConfirmSlotTag))) << "open already: nothing built, no notice";
    EXPECT_EQ(stackTags(), std::vector<int>{kOldFriendWndTag});
    // A row holds nobody: touching it selects nothing.
    select("2028-1-101-3", 1);
    EXPECT_EQ(getSelectFriendID(), 0u);
    EXPECT_EQ(getSelectFriend(), "");
}

TEST_F(OldFriendWindow, TheBlacklistPageHidesTheAddAndNearbyButtons) {
    show();
    // Pages are chosen by index and not by tag: index 2 is the blacklist.
    page("2028-1", 2);
    ASSERT_TRUE(node("2028-2"));
    EXPECT_FALSE(node("2028-2")->getIsVisible());
    ASSERT_TRUE(node("2028-10"));
    EXPECT_FALSE(node("2028-10")->getIsVisible());
    page("2028-1", 1);
    ASSERT_TRUE(node("2028-2"));
    EXPECT_TRUE(node("2028-2")->getIsVisible());
    ASSERT_TRUE(node("2028-10"));
    EXPECT_TRUE(node("2028-10")->getIsVisible());
    // curIndex follows the page picked last, here index 1.
    EXPECT_EQ(m().curIndex, 1);
    // Every binding sets the same handlers.
    page("2028-1", 0);
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(paneButton(101, 24))));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node(paneButton(101, 24)))->getTitleImage(), RES("img/new00333.png"));
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(paneButton(103, 24))));
    EXPECT_FALSE(ZUTypeCast::castNodeToButton(node(paneButton(103, 24)))->hasClickHandler());
}

TEST_F(OldFriendWindow, OnlyTheFlowersAndMailButtonsLeadAnywhere) {
    show();
    press(std::to_string(kConfirmSlotTag) + "-1");
    for (int page : {101, 102})
        for (int tag : {26, 27}) press(paneButton(page, tag));
    press(paneButton(102, 24));
    press(paneButton(103, 27));
    // Covers the seven presses above together: without a selected friend none of them sends a
    // request.
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_EQ(stackTags(), std::vector<int>{2028}) << "nobody selected: nothing opens";
    EXPECT_EQ(titlePicture(2028), "img/new00334.png") << "the window's title";
    EXPECT_EQ(messages(), Texts{});
    press(paneButton(101, 24));
    EXPECT_EQ(takeSent(), Texts{"_MSG_FLOWER u16:MSG_DRINK_OPEN_INFO"});
    EXPECT_EQ(stackTags(), (std::vector<int>{2028, 7029})) << "the drinking window";
    // Takes the drinking window and the busy indicator down again, because the later stack check
    // expects the friend window and the mail window alone.
    run([] {
        ZUActivityIndicator::close();
        removeWindowCtrlByTag(7029);
    });

    // The lock is tested first: a locked mailbox answers with a message, and the same kind of
    // button opens the mail window once unlocked.
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_MAIL, false);
    press(paneButton(101, 25));
    EXPECT_EQ(messages(), Texts{"str6291"});
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_MAIL, true);
    press(paneButton(102, 25));
    EXPECT_EQ(stackTags(), (std::vector<int>{kOldFriendWndTag, kMailWndTag}));
    mails(0, {});
    // Drops what opening the mailbox sent, so the empty result below speaks for the second press
    // alone.
    takeSent();
    press(paneButton(101, 25));
    EXPECT_EQ(takeSent(), Texts{}) << "the mailbox is open";
}

TEST_F(OldFriendWindow, TheNearbyButtonAsksAndTheFriendsHandlerAnswers) {
    show();
    press("2028-10");
    EXPECT_EQ(takeSent(), Texts{"_MSG_FRIEND u16:MSG_AROUND_USER"});
    // The indicator stays up from the request until the nearby reply is handled.
    EXPECT_TRUE(indicatorShown());
    nearby({{7, "Seven"}, {8, "Eight"}});
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{kOldFriendWndTag}) << "nothing else shows";
}

TEST_F(OldFriendWindow, TheAddDialogSendsANameAndRefusesNone) {
    show();
    press("2028-2");
    press("2028-2");
    EXPECT_EQ(stackTags(), (std::vector<int>{kOldFriendWndTag, kAddDialogTag})) << "one dialog";
    // Confirming with no name gives a message and leaves the dialog open, which the typing below
    // depends on.
    press(kAddDialogConfirmPath);
    EXPECT_EQ(messages(), Texts{"str2001"});
    auto edit = ZUTypeCast::castNodeToEdit(node("5927-5"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->getPlaceHolder(), "str5110");
    // 1030 characters go in and 1024 stay: the field cuts the excess instead of refusing the
    // input.
    type("5927-5", std::string(1030, 'a'));
    EXPECT_EQ(text("5927-5").size(), 1024u);
    type("5927-5", "Lu Bu");
    press(kAddDialogConfirmPath);
    // The request carries id 0, since the player is known only by the typed name.
    EXPECT_EQ(takeSent(), Texts{"_MSG_FRIEND u16:MSG_FRIEND_APPLY u32:0 str:\"Lu Bu\""});
    EXPECT_EQ(stackTags(), std::vector<int>{kOldFriendWndTag});
    EXPECT_FALSE(indicatorShown());
}

TEST_F(OldFriendWindow, ChooseModeLastsUntilTheWindowCloses) {
    show();
    run([] { showFriendWndChose(); });
    EXPECT_EQ(m().usedType, USED_TYPE_CHOOSE) << "the open window changes mode";
    page("2028-1", 2);  // no page box answers at "2028-2028-1" in this layout: the page stays
    EXPECT_EQ(m().curIndex, 2);
    // Closing resets both the mode and the page index, so the next opening starts in normal mode
    // on page 0.
    run([] { removeAllWindwoController(); });
    EXPECT_EQ(m().usedType, USED_TYPE_NORMAL);
    EXPECT_EQ(m().curIndex, 0);
}

TEST_F(OldFriendWindow, TheHostAsksWhetherANameIsBlacklisted) {
    host.reCall().setText("");
    // Starts at 5 so that the 0 read back must have been written by the call.
    host.reCall().setnID(5);
    call("isBlackFriend");
    EXPECT_EQ(host.reCall().getnID(), 0);
    EXPECT_EQ(host.reCall().reCallCount(), 0) << "no name: no recall";
    host.reCall().setText("Dong");
    call("isBlackFriend");
    EXPECT_EQ(host.reCall().getnID(), 0) << "the older blacklist holds nobody";
    EXPECT_EQ(host.reCall().reCallCount(), 1);
    stFriendOrEnemyInfo dong;
    // The id plays no part in the question: the host passes just the name, and the match is on
    // szName.
    dong.idUser = 9;
    dong.szName = "Dong";
    m().BlackfriendData.push_back(dong);
    call("isBlackFriend");
    EXPECT_EQ(host.reCall().getnID(), 1);
    // One call empties the blacklist filled above as well as the friend list.
    run([] { friend_clearData(); });
    EXPECT_TRUE(m().BlackfriendData.empty());
    EXPECT_TRUE(friend_getFriendData().empty());
}

TEST_F(OldFriendWindow, TheHostCallsTheFriendRequestsByName) {
    // The host passes arguments through the recall object, id in uID and name in Text, and results
    // come back through the same object.
    host.reCall().setuID(12);
    host.reCall().setText("Ma");
    call("gAddBlackFriend");
    EXPECT_EQ(takeSent(), Texts{"_MSG_FRIEND u16:MSG_FRIEND_ADD_BLACKNAME u32:12 str:\"Ma\""});
    call("getSelectFriendID");
    EXPECT_EQ(host.reCall().getnID(), 0);
    call("showFriendWndChose");
    EXPECT_EQ(stackTags(), std::vector<int>{kOldFriendWndTag});
}

}  // namespace
