/*
 * Drives the friends window from the outside: a test pushes server replies or presses nodes by tag
 * path, then reads back the labels, the window stack, the requests sent and the module's own
 * lists. Replies pushed before openFriends() decide what the first drawing shows, and replies
 * pushed afterwards test the redraw or the merge. Grid positions count from 0 and include the
 * action cells, so record k sits at position k + 2 on the friends list and at k + 1 on the other
 * lists. The module keeps its state through a test, so the steps inside one test depend on their
 * order.
 */
#include "layer/friend/friend_fixture.h"

#include "host/kit/main_interface.h"
#include "layer/team/team.h"

#include <string>
#include <vector>

namespace {

using Ids = std::vector<uint32_t>;
using Texts = std::vector<std::string>;

// Builds an online row (flag 1). Without a name the row is called P and its id, so on(3, 40) shows
// as P3 and a list of names reads as a list of ids.
FriendRow on(uint32_t id, uint32_t level, std::string name = "") {
    return {id, name.empty() ? "P" + std::to_string(id) : name, 1, level};
}
// The same row with the online flag 0. Lists put online players first and then sort by falling
// level, so off(2, 50) comes after on(1, 30).
FriendRow off(uint32_t id, uint32_t level, std::string name = "") {
    return {id, name.empty() ? "P" + std::to_string(id) : name, 0, level};
}

class FriendsWindow : public FriendTest {
protected:
    // Read-only access for checks. Tests that need to call into the module go through
    // friendsModule() instead.
    const NewFriends& m() { return friendsModule(); }
    // The names shown by the player cells from grid position `from` on, until the first empty cell.
    Texts shownNames(int from) {
        // Child 5 of a player cell is the name label. The walk ends at the first empty holder, so
        // a gap in the middle of the grid would show up as a list that is too short.
        Texts out;
        for (int p = from; cell(p); ++p) out.push_back(cellText(p, 5));
        return out;
    }
    // Takes a child tag of the list pane: kPaneCountTag (3) gives the path 4301-1-0-1-3.
    std::string paneText(int tag) { return text(std::string(kFriendsPanePath) + "-" + std::to_string(tag)); }
    NodePtr paneNode(int tag) { return node(std::string(kFriendsPanePath) + "-" + std::to_string(tag)); }
};

// The lists follow the server's replies, in contact order, whether or not the window is open; a
// full list merges like an update, and a player is never listed twice.
TEST_F(FriendsWindow, ContactListsFollowTheServersReplies) {
    // One reply and the ids each list must hold after it. The steps run on the same module, so
    // each row expects the sum of all the rows before it and a row cannot be moved alone.
    struct Step {
        const char* what;
        std::function<void()> reply;
        Ids friends, temporary, blacklist;
    };
    // Contact order can be traced from the first row: 3 (online, 40), 1 (online, 30), 2 (offline,
    // 50). When 2 comes online at level 99 it moves to the front. In the row with id 5 twice,
    // online at 7 and offline at 8 both fall between 1 and 4, so that row proves the single entry
    // and not which record was kept.
    const Step steps[] = {
        {"friends", [&] { friends(MSG_FRIEND_GETINFO, {on(1, 30), off(2, 50), on(3, 40)}); }, {3, 1, 2}, {}, {}},
        {"an update moves a known player", [&] { friends(MSG_FRIEND_UPDATE_INFO, {on(2, 99)}); }, {2, 3, 1}, {}, {}},
        {"a full list merges", [&] { friends(MSG_FRIEND_GETINFO, {off(4, 1), on(3, 40)}); }, {2, 3, 1, 4}, {}, {}},
        {"one id twice in a reply", [&] { friends(MSG_FRIEND_UPDATE_INFO, {on(5, 7), off(5, 8)}); }, {2, 3, 1, 5, 4}, {}, {}},
        {"a friend goes", [&] { gone(MSG_FRIEND_DEL, 3); }, {2, 1, 5, 4}, {}, {}},
        {"an unknown friend goes", [&] { gone(MSG_FRIEND_DEL, 77); }, {2, 1, 5, 4}, {}, {}},
        {"temporary friends", [&] { friends(MSG_TEMP_FRIEND_GETINFO, {on(10, 5), on(11, 6)}); }, {2, 1, 5, 4}, {11, 10}, {}},
        {"a temporary update", [&] { friends(MSG_TEMP_FRIEND_UPDATE_INFO, {off(11, 6)}); }, {2, 1, 5, 4}, {10, 11}, {}},
        {"a temporary friend goes", [&] { gone(MSG_TEMP_FRIEND_DEL, 10); }, {2, 1, 5, 4}, {11}, {}},
        {"an empty blacklist", [&] { friends(MSG_BLACKNAME_GETINFO, {}); }, {2, 1, 5, 4}, {11}, {}},
        {"blacklisted", [&] { friends(MSG_BLACKNAME_GETINFO, {on(20, 1), on(21, 9)}); }, {2, 1, 5, 4}, {11}, {21, 20}},
        {"off the blacklist", [&] { gone(MSG_FRIEND_DEL_BLACKNAME, 21); }, {2, 1, 5, 4}, {11}, {20}},
    };
    // The null checks stand outside the table because ids() yields the same empty result for a
    // null list and for an empty one, so the rows cannot tell a list never sent from one sent
    // empty.
    EXPECT_EQ(NewFriend_getFriendData(), nullptr);
    EXPECT_EQ(NewFriends_getBlackUserDataList(), nullptr) << "nothing before the first blacklist";
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.reply();
        EXPECT_EQ(ids(NewFriend_getFriendData()), s.friends);
        // Turns the optional into a pointer, null before the first reply, because ids() takes the
        // list by pointer.
        EXPECT_EQ(ids(m().m_myTempFriendDataList ? &*m().m_myTempFriendDataList : nullptr), s.temporary);
        EXPECT_EQ(ids(NewFriends_getBlackUserDataList()), s.blacklist);
    }
    EXPECT_NE(NewFriends_getBlackUserDataList(), nullptr);
    // Clearing takes the lists back to the state before their first reply, which is absent and not
    // merely empty.
    run([] { NewFriends_clearData(); });
    EXPECT_EQ(NewFriend_getFriendData(), nullptr);
    EXPECT_EQ(NewFriends_getBlackUserDataList(), nullptr);
    EXPECT_FALSE(m().m_myTempFriendDataList);
}

// A delete must not create the list it finds missing. Otherwise a screen asking for the list would
// take it for one the server had already sent.
TEST_F(FriendsWindow, DeletesForAListNotYetSentChangeNothing) {
    gone(MSG_FRIEND_DEL, 1);
    gone(MSG_TEMP_FRIEND_DEL, 1);
    gone(MSG_FRIEND_DEL_BLACKNAME, 1);
    EXPECT_EQ(NewFriend_getFriendData(), nullptr);
    EXPECT_FALSE(m().m_myTempFriendDataList);
    EXPECT_EQ(NewFriends_getBlackUserDataList(), nullptr);
}

TEST_F(FriendsWindow, OpensOnTheFriendsListWithItsActionCellsAndOnlineCount) {
    openFriends();
    EXPECT_EQ(stackTags(), std::vector<int>{kFriendsWndTag});
    EXPECT_EQ(grid()->getPageCount(), 1);
    // Child 2 of an action cell is its button, and the three titles are the friends list's own
    // actions. Position 3, checked next, would be the first player cell.
    EXPECT_EQ((Texts{cellText(0, 2), cellText(1, 2), cellText(2, 2)}), (Texts{"str3252", "str3253", "str3254"}));
    EXPECT_FALSE(cell(3));
    EXPECT_FALSE(paneNode(kPaneCountTag)->getIsVisible()) << "no friends list yet";
    EXPECT_TRUE(paneNode(kPaneBottomButtonTag)->getIsVisible());
    EXPECT_EQ(paneText(kPaneBottomButtonTag), "str3251");
    ASSERT_TRUE(node("4301-2"));
    EXPECT_FALSE(node("4301-2")->getIsVisible()) << "no unread mail";

    // A window already standing keeps a second from opening, so it has to go before openFriends()
    // can draw the list that arrives next.
    run([] { removeWindowCtrlByTag(kFriendsWndTag); });
    friends(MSG_FRIEND_GETINFO, {on(1, 50), off(2, 40), on(3, 30), off(4, 20), off(5, 10)});
    openFriends();
    EXPECT_TRUE(paneNode(kPaneCountTag)->getIsVisible());
    // The label is str3279 followed by online/total: players 1 and 3 are online out of five, which
    // gives 2/5.
    EXPECT_EQ(paneText(kPaneCountTag), "str32792/5");
    // P3 at level 30 comes before P2 at level 40 because online players lead whatever their level.
    EXPECT_EQ(shownNames(3), (Texts{"P1", "P3", "P2", "P4", "P5"}));
}

TEST_F(FriendsWindow, ElevenFriendsFillTwoGridPages) {
    std::vector<FriendRow> rows;
    // Levels fall from 99 to 89, so contact order equals id order and the expected names can be
    // counted off directly.
    for (uint32_t i = 1; i <= 11; ++i) rows.push_back(on(i, 100 - i));
    friends(MSG_FRIEND_GETINFO, rows);
    openFriends();
    // Three action cells and eleven friends take positions 0 to 13. At ten cells a page that needs
    // two pages, and position 9 holds friend 9 - 2 = 7.
    ASSERT_EQ(grid()->getPageCount(), 2);
    EXPECT_EQ(cellText(9, 5), "P7") << "the first page ends with friend 7";
    EXPECT_EQ(shownNames(10), (Texts{"P8", "P9", "P10", "P11"}));
    EXPECT_FALSE(cell(14));
    // Position 13 is page 13 / 10 = 1, slot 13 % 10 = 3, and the final 1 is the holder inside the
    // slot.
    EXPECT_EQ(friendsCellPath(13), "4301-1-0-1-2-1-3-1");
}

// Three fixed cells lead the grid, then a friend a cell, ten cells a page: seven friends fill the
// first page to its last cell, and seventeen the second.
TEST_F(FriendsWindow, AFriendInAPagesLastCellAndOnePastIt) {
    struct Case {
        uint32_t friends;
        int pages;
        int lastCell;  // the cell of the last friend, from 0
    };
    // The cases must grow. A full list merges into what is already kept, so going from 18 friends
    // back to 7 would still leave 18 in the list. Here each reply contains the one before it, and
    // the total is exactly c.friends.
    for (const Case c : {Case{7, 1, 9}, Case{8, 2, 10}, Case{17, 2, 19}, Case{18, 3, 20}}) {
        SCOPED_TRACE(c.friends);
        std::vector<FriendRow> rows;
        for (uint32_t i = 1; i <= c.friends; ++i) rows.push_back(on(i, 100 - i));
        friends(MSG_FRIEND_GETINFO, rows);
        openFriends();
        ASSERT_TRUE(grid());
        EXPECT_EQ(grid()->getPageCount(), c.pages);
        // The last friend sits at 3 + friends - 1: seven friends end at position 9, eight at
        // position 10 on a new page.
        EXPECT_EQ(cellText(c.lastCell, 5), "P" + std::to_string(c.friends));
        EXPECT_FALSE(cell(c.lastCell + 1));
        // Clears the window stack so that the next case opens a fresh window instead of meeting
        // the one still standing.
        host.call([] { removeAllWindwoController(); });
    }
}

// The pack is indexed when it loads: drawing two hundred friends (their portraits and badges
// under the shortened names ".jp" and ".pn", and pictures the pack lacks) asks the file system
// nothing.
TEST_F(FriendsWindow, DrawingTwoHundredFriendsMakesNoFileSystemCall) {
    std::vector<FriendRow> rows;
    // Every third friend is offline and the VIP level runs from 0 to 11, so both cell colours,
    // hidden badges and several badge pictures are drawn. The profession is the same for all,
    // hence the one portrait file expected below.
    for (uint32_t i = 1; i <= 200; ++i) rows.push_back({i, "P" + std::to_string(i), uint8_t(i % 3 ? 1 : 0), i % 90, 2, uint16_t(i % 12)});
    friends(MSG_FRIEND_GETINFO, rows);
    // Read after the reply and before the window opens, so the comparison covers the opening and
    // the second drawing together.
    const size_t before = host.resources().fileSystemCalls();
    openFriends();
    run([this] { friendsModule().setDataToNewFriendsWnd(); });
    EXPECT_EQ(host.resources().fileSystemCalls(), before);
    // Position 202 is 3 + 200 - 1, the last friend. Asserting it first shows that the whole list
    // was drawn before the call count is trusted to mean anything.
    ASSERT_TRUE(cell(202));
    const std::string root = host.resources().root();
    EXPECT_EQ(text(friendsCellPath(3) + "-1-3"), root + "/faceicon/311003.jpg");
    EXPECT_EQ(text(friendsCellPath(202) + "-1-3"), root + "/faceicon/311003.jpg");
}

// A redraw builds only the cells that change: a friend shown as before keeps his cell, a changed
// one gets a new cell, and the display-order list is whole either way. Another list on the same
// pages builds every cell again and leaves the positions past its end empty.
TEST_F(FriendsWindow, ARedrawBuildsOnlyTheCellsThatChange) {
    std::vector<FriendRow> rows;
    for (uint32_t i = 1; i <= 12; ++i) rows.push_back(on(i, 100 - i));
    friends(MSG_FRIEND_GETINFO, rows);
    openFriends();
    ASSERT_EQ(grid()->getPageCount(), 2);
    // Each cell drawn is marked (a new cell's block may be the old one's, so its address tells nothing).
    const auto mark = [this] {
        // Scale 3 is the mark. A cell that survives a redraw still has it, while one built anew
        // starts without it. The 15 positions are three action cells and twelve friends.
        for (int p = 0; p < 15; ++p)
            if (NodePtr c = cell(p)) c->setScale(3);
    };
    // Also false for an empty holder, so callers that expect a cell check cell(p) separately.
    const auto kept = [this](int p) { return cell(p) && cell(p)->getScaleX() == 3; };
    mark();
    ASSERT_EQ(cellText(7, 5), "P5");

    friends(MSG_FRIEND_UPDATE_INFO, {on(5, 95, "Renamed")});  // the same level: the same place
    run([this] { friendsModule().setDataToNewFriendsWnd(); });
    ASSERT_EQ(grid()->getPageCount(), 2);
    // Friend 5 is at position 3 + 5 - 1 = 7, the one cell whose values changed. Action cells at 0
    // to 2 must be kept as well.
    for (int p = 0; p < 15; ++p) {
        SCOPED_TRACE("position " + std::to_string(p));
        ASSERT_TRUE(cell(p));
        EXPECT_EQ(kept(p), p != 7);
    }
    EXPECT_EQ(cellText(7, 5), "Renamed");
    EXPECT_EQ(shownNames(3), (Texts{"P1", "P2", "P3", "P4", "Renamed", "P6", "P7", "P8", "P9", "P10", "P11", "P12"}));
    // The display-order list is filled while cells are drawn, so a redraw that skipped kept cells
    // altogether would leave it with only the renamed friend.
    ASSERT_TRUE(m().m_nowOpenFriendDataList);
    Ids order;
    for (const auto& f : *m().m_nowOpenFriendDataList) order.push_back(f.idUser);
    EXPECT_EQ(order, (Ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << "kept cells join the display order too";

    // Nine blacklisted players and two action cells: eleven positions on the same two pages.
    std::vector<FriendRow> black;
    for (uint32_t i = 21; i <= 29; ++i) black.push_back(on(i, 10));
    friends(MSG_BLACKNAME_GETINFO, black);
    // Marks again because position 7 lost its mark in the last redraw. Without this, that position
    // would look rebuilt for the blacklist even if its cell had been kept.
    mark();
    run([this] { friendsModule().onBlackFriendBtnClick(); });
    ASSERT_EQ(grid()->getPageCount(), 2);
    for (int p = 0; p < 11; ++p) EXPECT_TRUE(cell(p) && !kept(p)) << "position " << p << " is built for the blacklist";
    for (int p = 11; p < 15; ++p) EXPECT_FALSE(cell(p)) << "position " << p << " is past the blacklist";
}

TEST_F(FriendsWindow, EveryListKindHasItsActionCellsAndBottomButton) {
    struct Case {
        int kind;
        Texts titles;
        bool bottomShown;
        std::string bottomTitle;
    } cases[] = {
        {TMPE_TMPE_FRIEND_TYPE, {"str3255", "strdov00004"}, true, "str3251"},
        {TMPE_BLACK_FRIEND_TYPE, {"str3255", "strdov00004"}, false, "str3251"},
        {TMPE_AROUND_FRIEND_TYPE, {"str3255", "str3256"}, false, "str3278"},  // its visibility stays
        {TMPE_FRIEND_TYPE, {"str3252", "str3253", "str3254"}, true, "str3251"},
    };
    // No friends reply has come, so the lists are empty and the online count stays hidden in each
    // case, the friends list included.
    openFriends();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // Each way in starts from the list the previous case left on display: the third action
        // cell exists only on the friends list, the bottom button then leads on to the blacklist,
        // and the nearby list comes up when its reply arrives. Reordering the cases breaks the
        // presses.
        switch (c.kind) {
            case TMPE_TMPE_FRIEND_TYPE: press(friendsCellPath(2) + "-1-2"); break;  // from the friends list
            case TMPE_BLACK_FRIEND_TYPE: press(std::string(kFriendsPanePath) + "-5"); break;
            case TMPE_AROUND_FRIEND_TYPE: nearby({}); break;
            default: press(friendsCellPath(0) + "-1-2"); break;  // back
        }
        EXPECT_EQ(m().m_nowOpenPageType, c.kind);
        Texts titles;
        for (size_t p = 0; p < c.titles.size(); ++p) titles.push_back(cellText(static_cast<int>(p), 2));
        EXPECT_EQ(titles, c.titles);
        EXPECT_FALSE(cell(static_cast<int>(c.titles.size()))) << "no player cell";
        // The nearby list sets the button's title but not its visibility, so it is still hidden
        // here from the blacklist case. Coming from the friends list it would be visible.
        EXPECT_EQ(paneNode(kPaneBottomButtonTag)->getIsVisible(), c.bottomShown);
        EXPECT_EQ(paneText(kPaneBottomButtonTag), c.bottomTitle);
        EXPECT_EQ(paneNode(kPaneCountTag)->getIsVisible(), false);
    }
    // The first cell's picture tells the friends list from the others.
    EXPECT_EQ(text(friendsCellPath(0) + "-1-3"), RES("friends/new00807.jpg"));
    // Position 2 leads from the friends list to the temporary one, so the next check reads another
    // list's first cell at the same path.
    press(friendsCellPath(2) + "-1-2");
    EXPECT_EQ(text(friendsCellPath(0) + "-1-3"), RES("img/img5010.png"));
}

TEST_F(FriendsWindow, PlayerCellsShowLevelNamePortraitAndVipBadge) {
    // Fields are id, name, online flag, level, profession and VIP level. The contact order is On
    // (30), Vip (25), Off (offline), which puts them at positions 3, 4 and 5.
    friends(MSG_FRIEND_GETINFO, {{1, "On", 1, 30, 2, 0}, {2, "Off", 0, 20, 6, 1}, {3, "Vip", 1, 25, 5, 10}});
    openFriends();
    // friend 1 (online, no VIP): orange, badge hidden, name centred under the portrait
    EXPECT_EQ(cellText(3, 2), "str325730");
    auto name = ZUTypeCast::castNodeToLabel(node(friendsCellPath(3) + "-1-5"));
    EXPECT_EQ(name->getColor(), color_orange);
    ASSERT_TRUE(node(friendsCellPath(3) + "-1-4"));
    EXPECT_FALSE(node(friendsCellPath(3) + "-1-4")->getIsVisible());
    EXPECT_EQ(name->getPosition(), (ZUPoint{42, 15}));
    EXPECT_EQ(text(friendsCellPath(3) + "-1-3"), RES("faceicon/311003.jpg"));
    // The touch button is found by grid position and by record number, both of which matter:
    // position 3 carries record 1.
    EXPECT_TRUE(node(portraitButton(3, 1)));
    // friend 3 (VIP 10): the badge of picture 618 at half size
    auto badge = ZUTypeCast::castNodeToImage(node(friendsCellPath(4) + "-1-4"));
    // VIP 10 gives picture 608 + 10 = 618.
    EXPECT_EQ(badge->getFile(), RES("2.8/VIP/new00618.png"));
    EXPECT_EQ(badge->getScaleX(), 0.5);
    // friend 2 (offline, profession 6): grey, the built portrait and no touch button
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(node(friendsCellPath(5) + "-1-2")));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(node(friendsCellPath(5) + "-1-2"))->getColor(), color_gray);
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(node(friendsCellPath(5) + "-1-5")));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(node(friendsCellPath(5) + "-1-5"))->getColor(), color_gray);
    EXPECT_EQ(text(friendsCellPath(5) + "-1-3"), RES("faceicon/311004.jpg"));
    ASSERT_TRUE(node(friendsCellPath(5) + "-1-3"));
    // The touch button is a child of the portrait, so a portrait without children cannot be
    // pressed and opens no pop-up.
    EXPECT_EQ(node(friendsCellPath(5) + "-1-3")->getChildrenCount(), 0u);
    // A nearby player is never grey.
    nearby({{9, "Near", 3, 1, 0}});
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(node(friendsCellPath(2) + "-1-2")));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(node(friendsCellPath(2) + "-1-2"))->getColor(), color_orange);
}

// A friend's VIP badge from VIP level 1: the picture 608 plus the level.
class FriendsByVip : public FriendsWindow, public ::testing::WithParamInterface<std::pair<uint16_t, const char*>> {};
TEST_P(FriendsByVip, TheBadgeFromVipOne) {
    friends(MSG_FRIEND_GETINFO, {{1, "On", 1, 30, 2, GetParam().first}});
    openFriends();
    auto badge = ZUTypeCast::castNodeToImage(node(friendsCellPath(3) + "-1-4"));
    // The badge node exists for VIP 0 too and is only hidden, so code that looks up child 4 finds
    // it whatever the level.
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getIsVisible(), *GetParam().second != 0);
    if (*GetParam().second) {
        EXPECT_EQ(badge->getFile(), RES(GetParam().second));
    }
}
INSTANTIATE_TEST_SUITE_P(Vips, FriendsByVip,
                         ::testing::Values(std::pair{uint16_t{0}, ""}, std::pair{uint16_t{1}, "2.8/VIP/new00609.png"},
                                           std::pair{uint16_t{2}, "2.8/VIP/new00610.png"}));

// The road of one push: a blacklisted player leaves the list on display, when the reply holds
// that one player.
TEST_F(FriendsWindow, AOneRecordBlacklistTakesThePlayerOffTheListOnDisplay) {
    // These two friends matter only for the count checked later: one online of two gives 1/2, even
    // though another list is on display.
    friends(MSG_FRIEND_GETINFO, {on(1, 5), off(2, 5)});
    openFriends();
    nearby({{7, "Seven"}, {8, "Eight"}});
    EXPECT_EQ(shownNames(2), (Texts{"Seven", "Eight"}));
    friends(MSG_BLACKNAME_GETINFO, {on(20, 1), on(7, 1)});
    EXPECT_EQ(shownNames(2), (Texts{"Seven", "Eight"})) << "two records: nobody is taken off";
    friends(MSG_BLACKNAME_GETINFO, {on(8, 1)});
    // Seven is still shown although the two-record reply blacklisted him. Only the player of a
    // one-record reply leaves the display, so the blacklist and the nearby list can overlap.
    EXPECT_EQ(shownNames(2), (Texts{"Seven"}));
    EXPECT_EQ(m().m_newAddBlackFriendId, 8u);
    EXPECT_EQ(paneText(kPaneCountTag), "str32791/2") << "the count is rebuilt, and stays hidden";
    EXPECT_FALSE(paneNode(kPaneCountTag)->getIsVisible());

    friends(MSG_TEMP_FRIEND_GETINFO, {on(30, 9), on(31, 8)});
    // Goes back through the friends list because position 2 of the nearby list is a player cell
    // and not the way to the temporary friends.
    press(friendsCellPath(0) + "-1-2");
    press(friendsCellPath(2) + "-1-2");
    EXPECT_EQ(shownNames(2), (Texts{"P30", "P31"}));
    friends(MSG_BLACKNAME_GETINFO, {on(30, 1)});
    EXPECT_EQ(shownNames(2), (Texts{"P31"}));
    // All four are online at level 1, so arrival alone decides: 20 then 7 in one reply, later 8,
    // then 30, read from the last to the first.
    EXPECT_EQ(ids(NewFriends_getBlackUserDataList()), (Ids{30, 8, 7, 20})) << "online ties: the newest first";

    // On the friends list nothing is taken off.
    press(friendsCellPath(0) + "-1-2");
    friends(MSG_BLACKNAME_GETINFO, {on(1, 1)});
    // P1 is now on the blacklist and keeps his friend cell, since being blacklisted does not
    // remove him from the friends list.
    EXPECT_EQ(shownNames(3), (Texts{"P1", "P2"}));
}

TEST_F(FriendsWindow, AFriendWhoGoesLeavesHisCellAndTheRestMoveUp) {
    friends(MSG_FRIEND_GETINFO, {on(1, 50), on(2, 40), on(3, 30), on(4, 20), on(5, 10)});
    openFriends();
    gone(MSG_FRIEND_DEL, 2);
    EXPECT_EQ(shownNames(3), (Texts{"P1", "P3", "P4", "P5"}));
    EXPECT_FALSE(cell(7));
    // P3 has moved from position 5 to 4 and from record 3 to 2. If his button kept the old record
    // number, the touch would open P4's pop-up or the lookup would fail.
    press(portraitButton(4, 2));
    EXPECT_EQ(stackTags(), (std::vector<int>{kFriendsWndTag, 4303}));
    EXPECT_EQ(text("4303-101-10"), "P3");

    // While the window is closed the list changes all the same.
    run([] { removeAllWindwoController(); });
    // With no window to redraw, the delete must still reach the kept list, which the reopened
    // window then draws.
    gone(MSG_FRIEND_DEL, 4);
    openFriends();
    EXPECT_EQ(shownNames(3), (Texts{"P1", "P3", "P5"}));
}

TEST_F(FriendsWindow, TheNearbyReplyIsKeptClosedAndShownOpen) {
    nearby({{7, "Seven"}});
    EXPECT_EQ(stackTags(), std::vector<int>{});
    ASSERT_TRUE(m().m_aroundUserDataList);
    EXPECT_EQ(m().m_aroundUserDataList->size(), 1u);
    openFriends();
    friends(MSG_TEMP_FRIEND_GETINFO, {on(30, 9)});
    press(friendsCellPath(2) + "-1-2");
    // The reply itself switches the display to the nearby list, here away from the temporary
    // friends, and replaces the earlier record 7 instead of merging with it.
    nearby({{8, "Eight"}, {9, "Nine"}});
    EXPECT_EQ(m().m_nowOpenPageType, TMPE_AROUND_FRIEND_TYPE) << "from the temporary list";
    EXPECT_EQ(shownNames(2), (Texts{"Eight", "Nine"}));
    nearby({});
    EXPECT_EQ(grid()->getPageCount(), 1);
    EXPECT_FALSE(cell(2));
    run([] { removeWindowCtrlByTag(kFriendsWndTag); });
    // The nearby list lives only as long as the window once it has been open, unlike the friends
    // lists, which survive closing.
    EXPECT_FALSE(m().m_aroundUserDataList) << "dropped with the window";
}

TEST_F(FriendsWindow, TheTabsRefuseTheMasterPageAndLeadToTheMailbox) {
    openFriends();
    const std::string tabs = "4301-" + std::to_string(kFriendsTabTag);
    page(tabs, 1);
    EXPECT_EQ(messages(), Texts{"str30513"});
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node(tabs)));
    // The refused page must also be deselected, or the tab control would stand on a page with
    // nothing behind it.
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node(tabs))->selectedPageIndex(), 0);

    host.mapLayerState().setUnlocked(UNLOCK_TYPE_MAIL, false);
    // The friends window closes before the mailbox decides whether it may open. With mail locked
    // that leaves an empty stack and the refusal message.
    page(tabs, 2);
    EXPECT_EQ(messages().back(), "str6291");
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "closed although the mailbox refused";

    host.mapLayerState().setUnlocked(UNLOCK_TYPE_MAIL, true);
    // Needed because the refused attempt above has already closed the window.
    openFriends();
    page(tabs, 2);
    EXPECT_EQ(stackTags(), std::vector<int>{kMailWndTag});
}

TEST_F(FriendsWindow, FindAndOneKeyAskTheServerAndEveryReplyTakesTheIndicatorDown) {
    openFriends();
    press(friendsCellPath(0) + "-1-2");
    EXPECT_EQ(takeSent(), Texts{"_MSG_FRIEND u16:MSG_AROUND_USER"});
    EXPECT_TRUE(indicatorShown());
    nearby({{7, "Seven"}});
    EXPECT_FALSE(indicatorShown());
    // The bottom button now asks for one-key adding because the nearby reply put that list on
    // display. On the friends list the same button leads to the blacklist.
    press(std::string(kFriendsPanePath) + "-5");
    EXPECT_EQ(takeSent(), Texts{"_MSG_FRIEND u16:MSG_ONEKEY_ADD_AROUND_USER"});
    // Whatever answers, and however short: no friend request leaves the player blocked.
    const std::vector<BodyBuilder> replies = {
        BodyBuilder().u16(MSG_ONEKEY_ADD_AROUND_USER), BodyBuilder().u16(MSG_FRIEND_APPLY),
        BodyBuilder().u16(MSG_FRIEND_ADD_BLACKNAME),  BodyBuilder().u16(999),
        BodyBuilder().u16(MSG_FRIEND_GETINFO),         BodyBuilder().u16(MSG_FRIEND_DEL).u16(1),
        BodyBuilder(),                                 BodyBuilder().u8(MSG_BLACKNAME_GETINFO),
    };
    // The indicator is raised anew for each reply, since the one before took it down. Several
    // bodies are cut on purpose: a bare u16 sub-action is 2 bytes, the delete with half an id is
    // 4, and the last two are too short to hold even a sub-action, so their trace names none.
    for (const BodyBuilder& r : replies) {
        ZUActivityIndicator::show();
        reply(_MSG_FRIEND, r);
        EXPECT_FALSE(indicatorShown());
    }
    // Each cut reply is traced as short and the unknown sub-action as not handled; nothing else
    // is, and nothing was thrown.
    EXPECT_EQ(host.traceLog(), (Texts{"reply type 1019 sub-action 999: not handled", "reply type 1019 sub-action 13: short (2 bytes)",
                                      "reply type 1019 sub-action 21: short (4 bytes)", "reply type 1019: short (0 bytes)",
                                      "reply type 1019: short (1 bytes)"}))
        << "nothing thrown";
}

// The body is a little-endian u16 sub-action, a u32 id, a u16 length and the name. Id 0x01020304
// therefore goes out as 4, 3, 2, 1, and the length counts bytes, not characters: two Chinese
// characters give 6.
TEST_F(FriendsWindow, NamedRequestsCarryTheNamesBytes) {
    struct Case {
        std::function<void()> send;
        std::string described;
        std::vector<uint8_t> body;
    } cases[] = {
        {[] { gAddFriend(0x01020304, "Ann"); }, "_MSG_FRIEND u16:MSG_FRIEND_APPLY u32:16909060 str:\"Ann\"",
         {10, 0, 4, 3, 2, 1, 3, 0, 'A', 'n', 'n'}},
        {[] { gAddBlackFriend(5, "Ann"); }, "_MSG_FRIEND u16:MSG_FRIEND_ADD_BLACKNAME u32:5 str:\"Ann\"",
         {29, 0, 5, 0, 0, 0, 3, 0, 'A', 'n', 'n'}},
        // two characters, six bytes
        {[] { gAddFriend(7, "\xE5\xBC\xA0\xE4\xB8\x89"); }, "_MSG_FRIEND u16:MSG_FRIEND_APPLY u32:7 str:\"\xE5\xBC\xA0\xE4\xB8\x89\"",
         {10, 0, 7, 0, 0, 0, 6, 0, 0xE5, 0xBC, 0xA0, 0xE4, 0xB8, 0x89}},
        {[] { gAddFriend(8, ""); }, "_MSG_FRIEND u16:MSG_FRIEND_APPLY u32:8 str:\"\"", {10, 0, 8, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        run(c.send);
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].body, c.body);
        // takeSent() also empties the record of requests, which is what lets the next case assert
        // exactly one.
        EXPECT_EQ(takeSent(), Texts{c.described});
    }
    EXPECT_FALSE(indicatorShown());
}

TEST_F(FriendsWindow, TheAddDialogsSendTheTypedNameAsTyped) {
    openFriends();
    // Brings up the nearby list, whose second action cell opens the apply dialog. On the temporary
    // list the same position opens the blacklist dialog.
    nearby({});
    press(friendsCellPath(1) + "-1-2");  // apply by name
    EXPECT_EQ(stackTags(), (std::vector<int>{kFriendsWndTag, kAddDialogTag}));
    press(kAddDialogConfirmPath);
    // An empty name is answered with a message and nothing is sent.
    EXPECT_EQ(messages(), Texts{"str2001"});
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_EQ(stackTags().back(), kAddDialogTag) << "it stays for another try";
    type("5927-5", " \xE7\x8E\x8B ");
    press(kAddDialogConfirmPath);
    ASSERT_EQ(sent().size(), 1u);
    // The spaces around the name are not trimmed: 1 + 3 + 1 bytes make the length 5. The id is 0
    // because the dialog knows only the name.
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{10, 0, 0, 0, 0, 0, 5, 0, ' ', 0xE7, 0x8E, 0x8B, ' '}));
    takeSent();
    EXPECT_EQ(stackTags(), std::vector<int>{kFriendsWndTag});
    EXPECT_FALSE(indicatorShown());

    press(friendsCellPath(0) + "-1-2");  // back to the friends list
    press(friendsCellPath(2) + "-1-2");  // temporary friends
    press(friendsCellPath(1) + "-1-2");  // blacklist by name
    EXPECT_EQ(text("5927-2"), "strdov00005");
    type("5927-5", "Cao");
    press(kAddDialogConfirmPath);
    EXPECT_EQ(takeSent(), Texts{"_MSG_FRIEND u16:MSG_FRIEND_ADD_BLACKNAME u32:0 str:\"Cao\""});
}

// The mend: a receiver picked in the friends window closes that window through the navigation
// stack, so that it opens again afterwards.
TEST_F(FriendsWindow, APickedReceiverClosesTheWindowSoThatItOpensAgain) {
    friends(MSG_FRIEND_GETINFO, {on(1, 50, "Guan")});
    friends(MSG_BLACKNAME_GETINFO, {on(9, 1, "Dong")});
    openCompose();
    type(std::string(kComposePath) + "-3", "See you");
    run([&] { mailModule().friendButtonAction(); });
    EXPECT_EQ(stackTags(), (std::vector<int>{kMailWndTag, kFriendsWndTag}));
    EXPECT_TRUE(NewFriends_getMailOpenFriendFlg());
    // With the mailbox's compose page waiting for a receiver, a touch hands over the name and
    // closes the window instead of opening the pop-up.
    press(portraitButton(3, 1));
    EXPECT_EQ(stackTags(), std::vector<int>{kMailWndTag});
    EXPECT_EQ(text(std::string(kComposePath) + "-1"), "Guan");
    EXPECT_EQ(text(std::string(kComposePath) + "-3"), "See you") << "the form is not rebuilt";
    EXPECT_FALSE(NewFriends_getMailOpenFriendFlg());
    openFriends();
    EXPECT_EQ(stackTags(), (std::vector<int>{kMailWndTag, kFriendsWndTag})) << "it opens again";

    // Picked from the blacklist too; with the mailbox closed meanwhile a touch opens the pop-up.
    run([] { NewFriends_MailOpenNewFriendsWnd(); });
    // From the friends list the bottom button leads straight to the blacklist, where the first
    // player sits at position 2 after two action cells.
    press(std::string(kFriendsPanePath) + "-5");
    press(portraitButton(2, 1));
    EXPECT_EQ(text(std::string(kComposePath) + "-1"), "Dong");
    run([] { NewFriends_MailOpenNewFriendsWnd(); });
    // The window was opened to pick a receiver, but the form it would fill is gone, so the touch
    // must fall back to the ordinary pop-up.
    run([] { removeWindowCtrlByTag(kMailWndTag); });
    press(portraitButton(3, 1));
    EXPECT_EQ(stackTags(), (std::vector<int>{kFriendsWndTag, 4303}));
}

TEST_F(FriendsWindow, InviteRowsListTheOnlineFriendsInListOrder) {
    friends(MSG_FRIEND_GETINFO, {on(11, 50, "A"), off(12, 60, "B"), on(13, 40, "C")});
    auto list = ZUListBox::boxWithWidthHeight(200, 200);
    run([&] { NewFriend_InviteList(list); });
    // B is offline and is left out although his level is the highest.
    ASSERT_EQ(list->itemCount(), 2);
    Texts shown;
    for (int i = 0; i < 2; ++i) {
        NodePtr row = list->getItemAtIndex(i);
        ASSERT_TRUE(ZUTypeCast::castNodeToLabel(row->getChildByTag(2)));
        ASSERT_TRUE(ZUTypeCast::castNodeToLabel(row->getChildByTag(3)));
        shown.push_back(ZUTypeCast::castNodeToLabel(row->getChildByTag(2))->getString() + "/" +
                        ZUTypeCast::castNodeToLabel(row->getChildByTag(3))->getString());
    }
    EXPECT_EQ(shown, (Texts{"A/50", "C/40"}));
    ASSERT_TRUE(list->getItemAtIndex(1));
    // The invite button's tag is the friend's id, so tag 13 in the second row belongs to C. An id
    // equal to another child's tag in the row, such as 2 or 3, would be ambiguous to this lookup.
    auto invite = ZUTypeCast::castNodeToButton(list->getItemAtIndex(1)->getChildByTag(13));
    ASSERT_TRUE(invite) << "tagged with the friend's id";
    // Empties the record first, so the check after the click sees the invitation alone.
    takeSentNumbers();
    run([&] { invite->click(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:2 u32:13"}) << "the battle-team invitation of the friend";
    // A null list must be accepted without a crash; there is nothing to compare afterwards.
    run([] { NewFriend_InviteList(nullptr); });
}

TEST_F(FriendsWindow, TheChatPickerHandsAFriendToTheChatService) {
    friends(MSG_FRIEND_GETINFO, {on(1, 50, "A"), on(2, 45, "B"), {3, "C", 0, 40, 5}});
    auto chat = ZUNode::node();
    auto input = ZUNode::node();
    // Builds just enough of the chat window for the picker: input bar 13 under window 9000, its
    // children, and edit 17 under child 15, which gives the path 9000-13-15-17.
    for (int tag : {1, 2, 3, 15}) input->addChild(ZUNode::node(), 0, tag);
    ASSERT_TRUE(input->getChildByTag(15));
    input->getChildByTag(15)->addChild(ZUEdit::edit(), 0, 17);
    chat->addChild(input, 0, 13);
    host.runningScene()->getUINode()->addChild(chat, 0, kChatWndTag);
    call("chatTalkToFriend");
    auto list = ZUTypeCast::castNodeToListBox(node("9000-1000-3"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->itemCount(), 3) << "offline friends too";
    EXPECT_EQ(text("9000-1000-1"), "str0081");
    // Row 2 is the third friend, C, who is offline. He can be picked all the same, unlike in the
    // invite list.
    select("9000-1000-3", 2);
    EXPECT_EQ(host.chat().hearInfos(), (std::vector<ChatProcessor::HearInfo>{{311005, "C", 40, kChatKind}}));
    EXPECT_EQ(host.reCall().getszText(), "C");
    // The picker removes itself once a friend is chosen, and the name also lands in the chat edit.
    EXPECT_FALSE(node("9000-1000"));
    EXPECT_EQ(text("9000-13-15-17"), "C");
    ASSERT_TRUE(node("9000-13-1"));
    EXPECT_FALSE(node("9000-13-1")->getIsVisible());
}

TEST_F(FriendsWindow, TheBadgeShowsTheUnreadMailWhenTheWindowOpens) {
    // The count arrives while the window is closed and is kept by the module, so the badge can be
    // set when the window opens.
    reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_UPDATE_PHOTO).u32(3));
    EXPECT_EQ(NewFriend_getMailScreenNum(), 3);
    openFriends();
    ASSERT_TRUE(node("4301-2"));
    EXPECT_TRUE(node("4301-2")->getIsVisible());
    EXPECT_EQ(text("4301-2-3"), "3");
    reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_UPDATE_PHOTO).u32(0));
    EXPECT_EQ(NewFriend_getMailScreenNum(), 0);
    ASSERT_TRUE(node("4301-2"));
    // The kept number is already 0, but the badge is set only on opening, so it stands until the
    // window is opened again.
    EXPECT_TRUE(node("4301-2")->getIsVisible()) << "not updated while open";
}

TEST_F(FriendsWindow, TheHostAsksForNearbyPlayersByName) {
    // Called by name with no friends window open: the request and the indicator do not depend on
    // the window.
    call("NewFriends_onFindFriendBtnClick");
    EXPECT_EQ(takeSent(), Texts{"_MSG_FRIEND u16:MSG_AROUND_USER"});
    EXPECT_TRUE(indicatorShown());
}

}  // namespace
