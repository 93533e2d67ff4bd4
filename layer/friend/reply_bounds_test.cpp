// The friend and mail replies are outside input: every reply, cut at every byte, is read within
// its body and either handled as far as it goes or ignored, against windows in every state, and
// the busy indicator goes down (unless the reply asks the server again).
#include "layer/friend/friend_fixture.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

class ReplyBounds : public FriendTest {
protected:
    static std::vector<uint8_t> bytesOf(const BodyBuilder& b) { return b.bytes(); }

    // Delivers every prefix of every body, in each screen state.
    void deliverEveryCut(uint16_t type, const std::vector<std::vector<uint8_t>>& bodies,
                         const std::vector<std::pair<const char*, std::function<void()>>>& states) {
        for (const auto& [what, setUp] : states) {
            SCOPED_TRACE(what);
            for (const auto& body : bodies)
                for (size_t n = 0; n <= body.size(); ++n) {
                    setUp();
                    ZUActivityIndicator::show();
                    const size_t asked = sent().size();
                    host.deliverReply(type, std::vector<uint8_t>(body.begin(), body.begin() + static_cast<long>(n)));
                    // Down, unless the reply itself asked the server again (a take, a deletion).
                    if (sent().size() == asked) {
                        ASSERT_FALSE(indicatorShown()) << "cut at " << n;
                    }
                }
        }
    }
};

TEST_F(ReplyBounds, FriendRepliesCutAnywhere) {
    const std::vector<FriendRow> rows = {{1, "Ann", 1, 30, 2, 1}, {2, "Bo", 0, 20, 9, 0}};
    const std::vector<std::vector<uint8_t>> bodies = {
        listBody(MSG_FRIEND_GETINFO, rows).bytes(),
        listBody(MSG_TEMP_FRIEND_UPDATE_INFO, rows).bytes(),
        listBody(MSG_BLACKNAME_GETINFO, std::vector<FriendRow>{{2, "Bo"}}).bytes(),
        listBody(MSG_AROUND_USER, std::vector<AroundRow>{{7, "Qi", 5, 3, 2}, {8, "Ba"}}).bytes(),
        BodyBuilder().u16(MSG_FRIEND_DEL).u32(1).str("Ann").bytes(),
        BodyBuilder().u16(MSG_TEMP_FRIEND_DEL).u32(2).str("Bo").bytes(),
        BodyBuilder().u16(MSG_FRIEND_DEL_BLACKNAME).u32(2).str("Bo").bytes(),
        // a count far above the records that follow
        BodyBuilder().u16(MSG_FRIEND_GETINFO).u8(255).u32(3).str("Cy").bytes(),
        BodyBuilder().u16(MSG_AROUND_USER).u8(255).u32(9).bytes(),
    };
    // The friends window open on a list kind.
    auto showing = [this](void (NewFriends::*draw)()) {
        return [this, draw] {
            if (!node("4301")) openFriends();
            run([&] { (friendsModule().*draw)(); });
        };
    };
    deliverEveryCut(_MSG_FRIEND, bodies,
                    {{"closed", [this] { run([] { removeAllWindwoController(); }); }},
                     {"friends", showing(&NewFriends::setDataToNewFriendsWnd)},
                     {"temporary", showing(&NewFriends::setDataToNewTempFriendsWnd)},
                     {"blacklist", showing(&NewFriends::onBlackFriendBtnClick)},
                     {"nearby", showing(&NewFriends::setDataToNewFriendsFindFriendsWnd)}});
}

TEST_F(ReplyBounds, MailRepliesCutAnywhere) {
    BodyBuilder list;
    list.u16(MAILACTION_QUERY_LIST).u32(9).u8(2);
    MailRow{1, "Bob", "Hi", 5001, "1 day", 0}.writeTo(list);
    MailRow{2, "Cao", "Yo", 0, "2 days", 1}.writeTo(list);
    const std::vector<std::vector<uint8_t>> bodies = {
        list.bytes(),
        BodyBuilder().u16(MAILACTION_QUERY_INFO).u32(1).u32(9).str("Bob").str("Hi").str("Text").u8(3).u32(500)
            .u32(7).u16(2).u32(0).str("Gold").str("Shiny").bytes(),
        BodyBuilder().u16(MAILACTION_DEL_MANY).u8(200).bytes(),
        BodyBuilder().u16(MAILACTION_UPDATE_PHOTO).u32(4).bytes(),
        BodyBuilder().u16(MAILACTION_ACCEPT_SUCCESS).bytes(),
        BodyBuilder().u16(MAILACTION_SEND_SUCCESS).bytes(),
    };
    deliverEveryCut(_MSG_MAILBOX, bodies,
                    {{"closed", [this] { run([] { removeAllWindwoController(); }); }},
                     {"inbox", [this] {
                          if (!node("8006")) openMail();
                          ZUActivityIndicator::close();
                          page(kMailTabsPath, 0);
                      }},
                     {"compose", [this] {
                          if (!node("8006")) openMail();
                          ZUActivityIndicator::close();
                          page(kMailTabsPath, 1);
                      }}});
    EXPECT_EQ(NewFriend_getMailScreenNum(), 4);
}

// Bodies of arbitrary bytes behind every sub-action the families know, with both windows open on
// each of their pages (a fixed seed: the same bodies every run).
TEST_F(ReplyBounds, ArbitraryBodiesBehindEveryKnownSubAction) {
    const uint32_t friendActions[] = {MSG_FRIEND_GETINFO, MSG_FRIEND_UPDATE_INFO, MSG_FRIEND_DEL, MSG_FRIEND_DEL_BLACKNAME,
                                      MSG_BLACKNAME_GETINFO, MSG_TEMP_FRIEND_GETINFO, MSG_TEMP_FRIEND_UPDATE_INFO,
                                      MSG_TEMP_FRIEND_DEL, MSG_AROUND_USER};
    const uint32_t mailActions[] = {MAILACTION_QUERY_LIST, MAILACTION_QUERY_INFO, MAILACTION_ACCEPT_SUCCESS,
                                    MAILACTION_SEND_SUCCESS, MAILACTION_DEL_MANY, MAILACTION_UPDATE_PHOTO};
    std::mt19937 random(20261231);
    auto body = [&](uint32_t subAction) {
        std::vector<uint8_t> b{static_cast<uint8_t>(subAction & 0xFF), static_cast<uint8_t>(subAction >> 8)};
        const size_t n = random() % 120;
        for (size_t i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(random() % 4 ? random() % 8 : random()));
        return b;
    };
    openFriends();
    openMail();
    for (int round = 0; round < 120; ++round) {
        run([&] {
            switch (round % 4) {
                case 0: friendsModule().setDataToNewFriendsWnd(); break;
                case 1: friendsModule().setDataToNewTempFriendsWnd(); break;
                case 2: friendsModule().onBlackFriendBtnClick(); break;
                default: mailModule().multiTabAction(0); break;
            }
        });
        for (uint32_t a : friendActions) host.deliverReply(_MSG_FRIEND, body(a));
        for (uint32_t a : mailActions) host.deliverReply(_MSG_MAILBOX, body(a));
        if (auto tabs = ZUTypeCast::castNodeToMultiPage(node(kMailTabsPath))) run([&] { tabs->selectPageWithIndex(round % 2); });
        takeSent();
    }
    // Never two records for one player, whatever came.
    for (const FriendList* list : {NewFriend_getFriendData(), NewFriends_getBlackUserDataList()}) {
        ASSERT_NE(list, nullptr) << "some body made the list";
        std::vector<uint32_t> seen = ids(list);
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    }
}

}  // namespace
