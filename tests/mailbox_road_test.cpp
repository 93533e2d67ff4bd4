// The road of one request: the main screen's mail button opens the mailbox, which asks for its
// first page; the server's answer fills the page and takes the busy indicator down.
#include "host/kit/widgets.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/hud/hud.h"
#include "tests/support/main_screen_fixture.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Stands the main screen up with mail and friends unlocked, then drives the mailbox from both
// ends. A test presses the mail button, checks which request went out, feeds a server reply back
// in, and reads the result from nodes found by their tag paths. Setup ends by emptying the sent
// requests and shown messages, so exact counts in a test cover only its own actions.
class MailboxRoad : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        loadModules({"SharedDialogs", "ActivitiesPrompted", "MainInterfaceServices", "NewFriends1", "NewFriends2",
                     "NewFriends3", "NewFriends4", "NewFriends5", "NewFriends6", "NewFriends", "MailScreen", "friend"});
        open(UNLOCK_TYPE_MAIL, 5020);
        open(UNLOCK_TYPE_FRIEND, 5021);
        build();
        takeSent();
        host.messagesShown().clear();
    }
    const std::string mailButton = "5918-5933-2-" + std::to_string(UNLOCK_TYPE_MAIL);
    std::string row(int i, int tag) const {
        return std::string("8006-800601-0-2-") + std::to_string(i) + "-" + std::to_string(tag);
    }
    // The texts a row shows, in order, from its labels.
    Texts rowLabels(int i) const {
        // Hidden labels are skipped, so the mail id under tag 100 never appears here. A missing
        // row gives an empty list.
        Texts out;
        if (NodePtr r = node(std::string("8006-800601-0-2-") + std::to_string(i)))
            for (const auto& c : r->getChildren())
                if (c->kind() == NodeKind::Label && c->getIsVisible()) out.push_back(c->displayText());
        return out;
    }
};

TEST_F(MailboxRoad, TheMailButtonOpensTheMailboxAndTheListReplyFillsIt) {
    // The walk is switched on and its stops counted before the press, so the rise of one belongs
    // to the press.
    hero().setAutoFindRoad(true);
    const int stops = hero().walkStops();
    press(mailButton);
    EXPECT_EQ(hero().walkStops(), stops + 1) << "the dispatcher stops the automatic walk";
    EXPECT_EQ(stackTags(), std::vector<int>{8006});
    auto tabs = ZUTypeCast::castNodeToMultiPage(node("8006-800601"));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->pageCount(), 2);
    EXPECT_EQ(tabs->getTitleAtPage(0), RES("img/new00417.png"));
    EXPECT_EQ(tabs->getTitleAtPage(1), RES("img/new00419.png"));
    // _MSG_MAILBOX, the query-list sub-action, page 1 and page size 4 as 32-bit integers.
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1500);
    // Little-endian: E9 03 is 0x03E9, or 1001, the sub-action; page 1 and size 4 follow in four
    // bytes each.
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{0xE9, 0x03, 1, 0, 0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(takeSent(), Texts{"_MSG_MAILBOX u16:MAILACTION_QUERY_LIST u32:1 u32:4"});
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(text("8006-800601-0-3"), "1/1") << "until the reply";

    BodyBuilder b;
    // Nine mails in all with four on this page: at four a page that makes three pages, hence "1/3"
    // below.
    b.u16(MAILACTION_QUERY_LIST).u32(9).u8(4);
    const char* senders[] = {"Bob", "Cao Cao", "Liu Bei", "Sun Quan"};
    // Ids run from 500 to 503. Only the first mail ends in a 1 byte, and its row shows str3321
    // where rows 2 and 4 show str3322.
    for (uint32_t i = 0; i < 4; ++i)
        b.u32(500 + i).str(senders[i]).str("Title " + std::to_string(i)).u8(1).u32(i == 2 ? 9001 : 0).u16(1)
            .str(std::to_string(i + 1) + " days").u8(i == 0 ? 1 : 0);
    reply(_MSG_MAILBOX, b);
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(text("8006-800601-0-3"), "1/3");
    EXPECT_EQ(rowLabels(1), (Texts{"Bob", "str3321", "Title 0", "1 days"}));
    EXPECT_EQ(rowLabels(2), (Texts{"Cao Cao", "str3322", "Title 1", "2 days"}));
    EXPECT_EQ(rowLabels(4), (Texts{"Sun Quan", "str3322", "Title 3", "4 days"}));
    // Rows count from 1 but mails from 0, so row 3 holds mail 2, id 500 + 2 = 502. The label is
    // hidden yet keeps its text.
    EXPECT_EQ(text(row(3, 100)), "502");
    ASSERT_TRUE(node(row(3, 100)));
    EXPECT_FALSE(node(row(3, 100))->getIsVisible());
    ASSERT_TRUE(ZUTypeCast::castNodeToCheckBox(node(row(4, 200))));
    EXPECT_FALSE(ZUTypeCast::castNodeToCheckBox(node(row(4, 200)))->isSelect());
    EXPECT_FALSE(node("8006-800601-0-2-5"));
}

TEST_F(MailboxRoad, ALockedMailboxSaysSoAndSendsNothing) {
    // Locked only after the screen is built, so the button is still there to press.
    map().setUnlocked(UNLOCK_TYPE_MAIL, false);
    press(mailButton);
    EXPECT_EQ(host.messagesShown(), Texts{"str6291"});
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_FALSE(indicatorShown());
}

TEST_F(MailboxRoad, ASecondPressWithTheWindowOpenSendsNothing) {
    press(mailButton);
    EXPECT_EQ(takeSent().size(), 1u);
    // No reply comes here to take the indicator down, and while it is up touches do nothing.
    // Closing it lets the second press reach the button, and the last check then shows that this
    // press did not raise it again.
    ZUActivityIndicator::close();
    press(mailButton);
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_EQ(stackTags(), std::vector<int>{8006});
    EXPECT_FALSE(indicatorShown());
}

TEST_F(MailboxRoad, UnreadMailLightsTheMailAndFriendsButtons) {
    // A missing button also counts as unlit; the true checks come first and prove that both
    // buttons exist.
    auto lit = [](uint32_t type) {
        auto button = MainInterface_getMainBtn(type);
        return button && button->getApertureVisible();
    };
    reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_UPDATE_PHOTO).u32(3));
    EXPECT_TRUE(lit(UNLOCK_TYPE_MAIL));
    EXPECT_TRUE(lit(UNLOCK_TYPE_FRIEND));
    reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_UPDATE_PHOTO).u32(0));
    EXPECT_FALSE(lit(UNLOCK_TYPE_MAIL));
    EXPECT_FALSE(lit(UNLOCK_TYPE_FRIEND));
}

}  // namespace
