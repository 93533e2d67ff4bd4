/*
 * Drives the three contact pop-ups through their show functions and button presses, then checks
 * what reaches the outside: the window stack, the label texts, the requests sent, the chat targets
 * and the notices. The usual path is to open a pop-up for a sample record, press a button by its
 * tag path, take the captured requests and compare the windows that remain. Captured requests, the
 * busy indicator and the confirmation slot carry over from one press to the next, so the steps
 * inside a test depend on their order.
 */
#include "layer/friend/contact_popups.h"

#include "host/game/state.h"
#include "host/kit/main_interface.h"
#include "layer/framework/dialogs.h"
#include "layer/friend/friend_fixture.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The initialiser is positional: id 42, name, profession code 3, level 35, guild, arena rank 0,
// VIP level 2. Code 3 picks the third row of the profession table, hence portrait 311001 and the
// name key str6043 in the checks below.
PopupRecord zhang() { return {42, "Zhang", 3, 35, "Wolves", 0, 2}; }

class ContactPopups : public FriendTest {
protected:
    // Builds the path of a node on the pop-up's pane: at(4302, 7) gives "4302-101-7". The close
    // button is outside the pane, so tests press it as "4302-1" or "4303-2" instead.
    std::string at(int wnd, int tag) { return std::to_string(wnd) + "-101-" + std::to_string(tag); }
    void openPlayer(std::optional<PopupRecord> r, int type) {
        run([&] { NewFriends4_showNewFriends4Wnd(r, type); });
    }
    void openFriend(std::optional<PopupRecord> r) {
        run([&] { NewFriends5_showNewFriends5Wnd(r); });
    }
    void openMaster(std::optional<PopupRecord> r, bool teacher) {
        run([&] { NewFriends6_showNewFriends6Wnd(r, teacher); });
    }
    // Drops what earlier steps left behind, so that a later check sees only what the next press
    // caused.
    void forget() {
        takeSent();
        host.indicator().shown = false;
        host.traceLog().clear();
        messages().clear();
    }
};

TEST_F(ContactPopups, ThePlayerPopupShowsWhoItIsAbout) {
    host.text().set("str3265", "Rank %d");
    openPlayer(zhang(), TMPE_AROUND_FRIEND_TYPE);
    EXPECT_EQ(stackTags(), std::vector<int>{kPlayerPopupTag});
    // The five labels sit on consecutive tags from the name tag on, here 7 to 11. The strings
    // without a text set show up as their own key, so level 35 reads "str3263" followed by "35";
    // only the rank has a real format, set at the top of the test.
    EXPECT_EQ((Texts{text(at(4302, 7)), text(at(4302, 8)), text(at(4302, 9)), text(at(4302, 10)), text(at(4302, 11))}),
              (Texts{"Zhang", "str8004str6043", "str326335", "str3264Wolves", "Rank 0"}));
    EXPECT_EQ(text(at(4302, 6)), RES("faceicon/311001.jpg"));
    auto wnd = getCurentSceneWindow(kPlayerPopupTag);
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(wnd->getAutoCloseOnTouchSpace());
    EXPECT_FALSE(wnd->getFrameVisibled());
    EXPECT_FALSE(wnd->getCloseButtonVisibled());

    // Open again: nothing new, and the record stays the first one.
    PopupRecord other = zhang();
    // Only the name differs from the first record, so the name alone shows whose data the pop-up
    // holds after the second request.
    other.szName = "Other";
    openPlayer(other, TMPE_AROUND_FRIEND_TYPE);
    EXPECT_EQ(text(at(4302, 7)), "Zhang");
    EXPECT_EQ(layerModule<NewFriends4>()->userData()->szName, "Zhang");
    press("4302-1");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_FALSE(layerModule<NewFriends4>()->userData()) << "the close forgets the record";
}

TEST_F(ContactPopups, AnUnknownProfessionKeepsTheBuiltPortraitAndABlankLabel) {
    // The codes just outside the table's range of 1 to 5. Both give no profession row, so the
    // portrait from the window build stays. That is the same picture code 1 would set, which is
    // why the blank label has to be checked as well.
    for (uint32_t profession : {0u, 6u}) {
        PopupRecord r = zhang();
        r.idPhoto = profession;
        openFriend(r);
        EXPECT_EQ(text(at(4303, 3)), RES("faceicon/311004.jpg"));
        EXPECT_EQ(text(at(4303, 11)), "");
        press("4303-2");
    }
    // A record that is present but has no values still opens the window; the idleness must come
    // from the actions themselves, each finding its fields missing.
    openFriend(PopupRecord{});
    EXPECT_EQ(text(at(4303, 10)), "");
    for (int tag = 4; tag <= 9; ++tag) press(at(4303, tag));
    EXPECT_EQ(takeSent(), Texts{}) << "an empty record: every action idle";
    EXPECT_EQ(host.chat().talkedTo(), Texts{}) << "no talk";
    EXPECT_EQ(messages(), Texts{});
    EXPECT_EQ(stackTags(), std::vector<int>{4303}) << "no mailbox, nothing closed";
    // Asking with no record at all returns before the screen is touched, here even with the pop-up
    // still open.
    openFriend(std::nullopt);
}

TEST_F(ContactPopups, ThePlayerPopupsLastButtonDependsOnTheList) {
    struct Case {
        int type;
        std::string title;
        Texts sent;
    } cases[] = {
        {TMPE_TMPE_FRIEND_TYPE, "str3261", {"_MSG_FRIEND u16:MSG_FRIEND_ADD_BLACKNAME u32:42 str:\"Zhang\""}},
        {TMPE_AROUND_FRIEND_TYPE, "str3261", {"_MSG_FRIEND u16:MSG_FRIEND_ADD_BLACKNAME u32:42 str:\"Zhang\""}},
        {TMPE_BLACK_FRIEND_TYPE, "str3262", {"_MSG_FRIEND u16:MSG_FRIEND_DEL_BLACKNAME u8:0 u32:42"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        openPlayer(zhang(), c.type);
        EXPECT_EQ(text(at(4302, 5)), c.title);
        // Apply must come before the last button in each pass, because the last button closes the
        // pop-up and takes the apply button with it.
        press(at(4302, 4));
        EXPECT_EQ(takeSent(), Texts{"_MSG_FRIEND u16:MSG_FRIEND_APPLY u32:42 str:\"Zhang\""});
        EXPECT_EQ(stackTags(), std::vector<int>{kPlayerPopupTag}) << "applying keeps it open";
        press(at(4302, 5));
        EXPECT_EQ(takeSent(), c.sent);
        EXPECT_EQ(stackTags(), std::vector<int>{}) << "no confirmation";
        EXPECT_FALSE(indicatorShown());
    }
}

// The three pop-ups share their build; each names its own buttons.
TEST_F(ContactPopups, EachPopupsButtonsCarryTheirCaptions) {
    using Captions = std::vector<std::pair<int, std::string>>;
    // The friend and master pop-ups share buttons 4 to 8; only button 9 differs, so each case adds
    // its own last caption.
    const Captions friendButtons{{4, "str3258"}, {5, "str3259"}, {6, "str3267"}, {7, "str3268"}, {8, "str3269"}};
    // Takes the list by value, so the shared captions stay unchanged from one case to the next.
    auto with = [](Captions captions, std::pair<int, std::string> last) {
        captions.push_back(std::move(last));
        return captions;
    };
    const struct {
        const char* what;
        std::function<void()> open;
        int wnd;
        Captions captions;
    } cases[] = {
        {"a player", [this] { openPlayer(zhang(), TMPE_AROUND_FRIEND_TYPE); }, 4302,
         {{2, "str3258"}, {3, "str3259"}, {4, "str3260"}, {5, "str3261"}}},
        {"a blacklisted player", [this] { openPlayer(zhang(), TMPE_BLACK_FRIEND_TYPE); }, 4302,
         {{2, "str3258"}, {3, "str3259"}, {4, "str3260"}, {5, "str3262"}}},
        {"a friend", [this] { openFriend(zhang()); }, 4303, with(friendButtons, {9, "str3261"})},
        {"the teacher", [this] { openMaster(zhang(), true); }, 11030, with(friendButtons, {9, "strwira00005"})},
        {"an apprentice", [this] { openMaster(zhang(), false); }, 11030, with(friendButtons, {9, "strwira00008"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        ASSERT_EQ(stackTags(), std::vector<int>{c.wnd});
        for (const auto& [tag, caption] : c.captions) EXPECT_EQ(text(at(c.wnd, tag)), caption) << tag;
        // Two cases use window 4302 and two use 11030. Without this close the second of each pair
        // would be ignored as already open, and the captions of the first would still be showing.
        run([&c] { removeWindowCtrlByTag(c.wnd); });
        tick(0.1);
        ASSERT_EQ(stackTags(), std::vector<int>{});
    }
}

TEST_F(ContactPopups, ViewAndTalkHandThePlayerOn) {
    loadModules({"ViewPlayInfo"});
    host.hero().setLevel(30);
    openPlayer(zhang(), TMPE_TMPE_FRIEND_TYPE);
    press(at(4302, 2));
    ASSERT_EQ(sent().size(), 1u);
    // The body in bytes, low byte first: sub-action 11 in two, player id 42 in four, a zero in
    // four, then a two-byte name length of 0, twelve in total. The look goes by id, so the name
    // stays empty.
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{11, 0, 42, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << "an empty name: length 0";
    EXPECT_EQ(takeSent(), Texts{"_MSG_PLAYERINFO u16:OTHERPLAYDATA_CHECK u32:42 u32:0 str:\"\""});
    ASSERT_TRUE(indicatorShown()) << "the look waits for its replies";
    // No reply arrives in this test, so the indicator is put out by hand before the next press.
    host.indicator().shown = false;
    press(at(4302, 3));
    EXPECT_EQ(host.chat().talkedTo(), Texts{"Zhang"});
    EXPECT_EQ(stackTags(), std::vector<int>{kPlayerPopupTag}) << "both leave the player pop-up open";

    openFriend(zhang());
    press(at(4303, 4));
    EXPECT_EQ(takeSent(), Texts{"_MSG_PLAYERINFO u16:OTHERPLAYDATA_CHECK u32:42 u32:0 str:\"\""});
    // The player pop-up was left open, so the friend pop-up stacks above it. The two have
    // different tags and do not block each other; the talk below then closes only the upper one.
    EXPECT_EQ(stackTags(), (std::vector<int>{kPlayerPopupTag, kFriendPopupTag}));
    host.indicator().shown = false;
    press(at(4303, 5));
    EXPECT_EQ(host.chat().talkedTo(), (Texts{"Zhang", "Zhang"}));
    EXPECT_EQ(stackTags(), std::vector<int>{kPlayerPopupTag}) << "talk closes the friend pop-up";
}

TEST_F(ContactPopups, AChallengeFromATeamAsksToLeaveItFirst) {
    openFriend(zhang());
    press(at(4303, 7));
    EXPECT_EQ(takeSent(), Texts{"_MSG_USERINFO u16:98 u32:42"}) << "no team: at once";
    EXPECT_TRUE(host.indicator().shown);
    forget();

    // Leader and member are separate flags on the hero; either one alone must bring up the
    // question.
    for (bool leader : {true, false}) {
        host.hero().setTeamLeader(leader);
        host.hero().setTeamMember(!leader);
        press(at(4303, 7));
        EXPECT_EQ(text(std::to_string(kConfirmSlotTag)), "str21210");
        // Child 0 of the confirmation is no and child 1 is yes. After a no, nothing is sent and
        // the pop-up stays, so the same button can ask again.
        press(std::to_string(kConfirmSlotTag) + "-0");
        EXPECT_EQ(takeSent(), Texts{});
        EXPECT_FALSE(node("888889")) << "no: the question goes";
        EXPECT_EQ(stackTags(), std::vector<int>{4303});
        press(at(4303, 7));
        press(std::to_string(kConfirmSlotTag) + "-1");
        // The order of the two requests matters here: the leave goes out before the challenge,
        // both from the single yes.
        ASSERT_EQ(sent().size(), 2u);
        EXPECT_EQ(sent()[0].type, 1023);
        EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{1, 0})) << "leave the team first";
        EXPECT_EQ(sent()[1].type, 1006);
        EXPECT_EQ(sent()[1].body, (std::vector<uint8_t>{98, 0, 42, 0, 0, 0})) << "then the challenge";
        takeSent();
        EXPECT_EQ(stackTags(), std::vector<int>{kFriendPopupTag});
        forget();
    }
    // While another confirmation is up the button does nothing.
    run([] { luashowConfirmationWindow("busy", WIN_YES); });
    // The hero is still a team member from the loop's last pass, so this press would have to ask;
    // the slot is taken, and the text already there stays.
    press(at(4303, 7));
    EXPECT_EQ(text(std::to_string(kConfirmSlotTag)), "busy");
    // A pop-up closed before the yes challenges nobody.
    run([] { removeAllWindwoController(); });
    // Answers the "busy" confirmation, which frees the slot for the question of the next press.
    press(std::to_string(kConfirmSlotTag) + "-1");
    openFriend(zhang());
    press(at(4303, 7));
    // Closing forgets the record, so by the time of the yes there is no player left to challenge.
    // The leave request carries no player id and still goes out.
    run([] { removeWindowCtrlByTag(kFriendPopupTag); });
    press(std::to_string(kConfirmSlotTag) + "-1");
    EXPECT_EQ(takeSent(), Texts{"_MSG_TEAM u16:MSG_TEAM_LEAVE"}) << "the team is left, nobody challenged";
}

TEST_F(ContactPopups, FormingATeamIsRefusedOnThePrisonMap) {
    host.hero().setID(7);
    openFriend(zhang());
    // Empties the capture, so that the later checks see only what the team button sends.
    takeSentNumbers();
    const int stops = host.hero().walkStops();
    // The first and last refused map ids; 1080500 further down is the first one past them, where
    // the same button works.
    for (uint32_t map : {1080400u, 1080499u}) {
        host.mapInfo().setMapID(map);
        press(at(4303, 8));
        EXPECT_EQ(messages().back(), "str20047");
        EXPECT_EQ(stackTags(), std::vector<int>{kFriendPopupTag});
    }
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "no team, no invitation";
    EXPECT_EQ(host.hero().walkStops(), stops) << "the hero walks on";
    host.mapInfo().setMapID(1080500);
    press(at(4303, 8));
    // The first request carries the hero's own id, 7, and the second the friend's, 42. The team
    // has to be asked for before anyone can be invited into it.
    EXPECT_EQ(takeSentNumbers(), (Texts{"1023 u16:106 u32:7 u32:0", "1023 u16:2 u32:42"})) << "a team with the friend, then the invitation";
    EXPECT_EQ(host.hero().walkStops(), stops + 1);
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(ContactPopups, MailClosesThePopupAndTheFriendsWindowEvenWhenMailIsLocked) {
    // The locked pass runs first and must leave an empty stack, since the second pass opens both
    // windows again. Locked or not, the pop-up and the friends window go; only the result differs,
    // a notice or the compose page with the name filled in.
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        host.mapLayerState().setUnlocked(UNLOCK_TYPE_MAIL, unlocked);
        openFriends();
        openFriend(zhang());
        press(at(4303, 6));
        EXPECT_EQ(stackTags(), unlocked ? std::vector<int>{kMailWndTag} : std::vector<int>{});
        if (unlocked) {
            EXPECT_EQ(text(std::string(kComposePath) + "-1"), "Zhang");
        } else {
            EXPECT_EQ(messages(), Texts{"str6291"});
        }
    }
}

TEST_F(ContactPopups, TheFriendPopupBlacklistsWithoutAsking) {
    openFriend(zhang());
    EXPECT_EQ(text(at(4303, 9)), "str3261");
    // Button 9 sends at once and closes. This is the same request the player pop-up sends from its
    // button 5.
    press(at(4303, 9));
    EXPECT_EQ(takeSent(), Texts{"_MSG_FRIEND u16:MSG_FRIEND_ADD_BLACKNAME u32:42 str:\"Zhang\""});
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(ContactPopups, TheMasterPopupLeavesOrDismissesAfterAYes) {
    struct Case {
        bool teacher;
        std::string title, question, sent;
    } cases[] = {
        {true, "strwira00005", "strwira00028", "_MSG_TEACHER_STUDENT u16:ACTION_DELETE_TEACHER u32:42"},
        {false, "strwira00008", "strwira00027", "_MSG_TEACHER_STUDENT u16:ACTION_DELETE_STUDENT u32:42"},
    };
    for (const Case& c : cases) {
        openMaster(zhang(), c.teacher);
        EXPECT_EQ(text(at(11030, 9)), c.title);
        EXPECT_EQ(text(at(11030, 10)), "Zhang");
        press(at(11030, 9));
        EXPECT_EQ(text(std::to_string(kConfirmSlotTag)), c.question);
        // A no must leave both the relation and the pop-up as they were, so that the second press
        // can ask again.
        press(std::to_string(kConfirmSlotTag) + "-0");
        EXPECT_EQ(takeSent(), Texts{});
        EXPECT_EQ(stackTags(), std::vector<int>{kMasterPopupTag});
        press(at(11030, 9));
        press(std::to_string(kConfirmSlotTag) + "-1");
        EXPECT_EQ(stackTags(), std::vector<int>{});
        EXPECT_EQ(takeSent(), Texts{c.sent});
        EXPECT_TRUE(indicatorShown());
        // The request leaves the indicator up and no reply comes here, so it is closed before the
        // next case checks it afresh.
        ZUActivityIndicator::close();
    }
    openMaster(zhang(), true);
    // The second request differs only in the teacher flag. Buttons are filled in only after a
    // successful open, so the ignored request cannot change the caption or what button 9 does.
    openMaster(zhang(), false);
    EXPECT_EQ(text(at(11030, 9)), "strwira00005") << "an open pop-up keeps what it shows";
}

}  // namespace
