/*
 * Drives the mailbox window the way a player and a server would: a test opens it, feeds it reply
 * bodies, presses nodes found by their tag paths, and compares the texts drawn and the requests
 * sent. The Mailbox class holds the shared steps, with openWith as the usual start and detail as
 * the reply that opens one mail. Under 8006-800601, page 0 is the inbox, which the opened mail
 * replaces in place, and page 1 is the compose form. takeSent hands over the requests gathered so
 * far and forgets them, so a test drains it before the step whose request it checks. Texts from
 * the resources appear as their keys, such as str8026.
 */
#include "layer/friend/friend_fixture.h"

#include "host/game/state.h"
#include "host/kit/item_tip.h"
#include "host/kit/motion.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/look.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Spells a list request as takeSent reports it, the message name first and then the fields with
// their types. Pages count from 1, so listQuery(2) ends in "u32:2 u32:4".
std::string listQuery(int page) { return "_MSG_MAILBOX u16:MAILACTION_QUERY_LIST u32:" + std::to_string(page) + " u32:4"; }

// Ids run on from firstId and the sender repeats the id, so a test can tell from a drawn row which
// mail it shows: mailRows(100, 4) gives 100 to 103 from S100 to S103. With n at 0 the page is
// empty.
std::vector<MailRow> mailRows(uint32_t firstId, int n) {
    std::vector<MailRow> rows;
    for (int i = 0; i < n; ++i) rows.push_back({firstId + i, "S" + std::to_string(firstId + i), "T", 0, "1 day", 0});
    return rows;
}

class Mailbox : public FriendTest {
protected:
    // The mailbox open on a page of four mails, `total` in all; forgets what was sent.
    void openWith(uint32_t total, int rows = 4, uint32_t firstId = 100) {
        // The window has to stand before the reply arrives, because a list that comes while it is
        // closed is stored and not drawn. Draining the requests last leaves the test with only
        // what its own steps send.
        openMail();
        mails(total, mailRows(firstId, rows));
        takeSent();
    }
    std::string pageLabel() { return text("8006-800601-0-3"); }
    // Rows count from 1. The result is null when the row isn't drawn, so callers that go straight
    // to isSelect rely on the row being there.
    std::shared_ptr<ZUCheckBox> check(int row) { return ZUTypeCast::castNodeToCheckBox(node(inboxRow(row, 200))); }
    void detail(uint32_t id, uint32_t sender, uint8_t type, uint32_t obj = 0, uint32_t icon = 0, uint16_t count = 0,
                std::optional<std::string> objName = std::nullopt) {
        // The fields must be written in the order the client reads them: id, sender id, sender
        // name, title, text, then the attachment's type, object, icon and count.
        BodyBuilder b;
        b.u16(MAILACTION_QUERY_INFO).u32(id).u32(sender).str("Bob").str("Hi").str("Some *2text").u8(type).u32(obj)
            .u32(icon).u16(count).u32(0);
        // The object's name and description form an optional tail. Without objName the body ends
        // after the last number, which is how a mail without an attachment arrives here.
        if (objName) b.str(*objName).str("about it");
        reply(_MSG_MAILBOX, b);
    }
    // The inbox's children that are buttons titled with the image.
    bool hasButtonTitled(const std::string& pagePath, const char* image) {
        // Only direct children are looked at, and a page that isn't there counts as having no such
        // button.
        NodePtr p = node(pagePath);
        if (!p) return false;
        for (const auto& c : p->getChildren())
            if (auto b = ZUTypeCast::castNodeToButton(c); b && b->getTitleImage() == RES(image)) return true;
        return false;
    }
    void pressTitled(const std::string& pagePath, const char* image) {
        // A failed assertion leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(node(pagePath));
        for (const auto& c : node(pagePath)->getChildren())
            if (auto b = ZUTypeCast::castNodeToButton(c); b && b->getTitleImage() == RES(image)) {
                // The loop is left right after the click, since a click can redraw the page and
                // replace the very children being walked.
                run([&] { b->click(); });
                return;
            }
        ADD_FAILURE() << "no button titled " << image;
    }
    // In the form, tag 1 is the receiver, 2 the title and 3 the text.
    std::string composeField(int tag) { return "8006-800601-1-" + std::to_string(tag); }
    void send() { pressTitled("8006-800601-1", "img/new00411.png"); }
    void pressPrevious() { pressBackground("img/new00048.png"); }
    void pressNext() { pressBackground("img/new00047.png"); }
    // The two page buttons carry their picture as background and not as title, so pressTitled
    // can't find them.
    void pressBackground(const char* image) {
        ASSERT_TRUE(node("8006-800601-0"));
        for (const auto& c : node("8006-800601-0")->getChildren())
            if (auto b = ZUTypeCast::castNodeToButton(c); b && b->getBackgroundImage() == RES(image)) {
                run([&] { b->click(); });
                return;
            }
        ADD_FAILURE() << "no button on " << image;
    }
};

TEST_F(Mailbox, PagesFollowTheTotal) {
    struct Case {
        // The page count is the total divided by four, rounded up, and at least one: 5 mails give
        // 2 pages, 9 give 3, and an empty mailbox still reads 1/1.
        uint32_t total;
        int rows;
        std::string label;
    } cases[] = {{0, 0, "1/1"}, {4, 4, "1/1"}, {5, 4, "1/2"}, {9, 4, "1/3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("total " + std::to_string(c.total));
        openWith(c.total, c.rows);
        EXPECT_EQ(pageLabel(), c.label);
        // On the first page there is nothing before, so the press only brings a notice, whatever
        // the total.
        pressPrevious();
        EXPECT_EQ(messages().back(), "str3064");
        pressNext();
        if (c.label == "1/1") {
            EXPECT_EQ(messages().back(), "str3065");
            EXPECT_EQ(takeSent(), Texts{});
        } else {
            // With a further page the press asks for page 2, while the label still names page 1.
            EXPECT_EQ(takeSent(), Texts{listQuery(2)});
            EXPECT_EQ(pageLabel(), c.label) << "the label waits for the reply";
        }
        // Closing unsets the module's mail state, so the next case starts on page 1 again.
        run([] { removeAllWindwoController(); });
    }
}

// A deletion lowers the total and asks for the page the mailbox now has.
TEST_F(Mailbox, DeletionsMoveThePageBackIntoRange) {
    struct Case {
        // In the second case 9 mails on page 3 lose one: 8 remain, which fill two pages, so page 2
        // is asked for. In the third, page 2 is still in range and is asked for again. In the
        // last, 200 deletions against 9 mails must end at page 1, just as an emptied mailbox does.
        uint32_t total;
        int page;
        std::string label;  // the page shown before the deletion
        uint32_t deleted;
        int asked;
    } cases[] = {{5, 2, "2/2", 1, 1}, {9, 3, "3/3", 1, 2}, {9, 2, "2/3", 1, 2},
                 {4, 1, "1/1", 4, 1}, {9, 3, "3/3", 9, 1}, {9, 3, "3/3", 200, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("total " + std::to_string(c.total) + " page " + std::to_string(c.page));
        openWith(c.total);
        // Every press is answered before the next one, as the label moves only with a reply. Page
        // p starts at id 100 + 4 * (p - 1), so page 3 starts at 108.
        for (int p = 2; p <= c.page; ++p) {
            pressNext();
            mails(c.total, mailRows(100 + 4 * (p - 1), 1));
        }
        EXPECT_EQ(pageLabel(), c.label);
        takeSent();
        // The reply names how many mails went as a single byte; the client works out the new total
        // and page from it.
        reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_DEL_MANY).u8(c.deleted));
        EXPECT_EQ(takeSent(), Texts{listQuery(c.asked)});
        run([] { removeAllWindwoController(); });
    }
}

TEST_F(Mailbox, AListReplyShowsAPageAtMostAndBringsThePageIntoRange) {
    openWith(9);
    pressNext();
    mails(9, mailRows(104, 4));
    pressNext();
    mails(9, mailRows(108, 1));
    EXPECT_EQ(pageLabel(), "3/3");
    // The total drops from 9 to 5 while page 3 is open. Five mails fill two pages, so the page
    // shown falls to 2, and of the six rows sent only the first four are drawn.
    mails(5, mailRows(200, 6));
    EXPECT_EQ(pageLabel(), "2/2");
    EXPECT_EQ(mailModule().m_pages.current, 2);
    EXPECT_TRUE(node(inboxRow(4, 100)));
    EXPECT_FALSE(node("8006-800601-0-2-5")) << "four rows, whatever came";
    EXPECT_EQ(text(inboxRow(1, 100)), "200");
}

TEST_F(Mailbox, TickedRowsAreDeletedAfterAYes) {
    openWith(4);
    press(inboxRow(2, 200));
    press(inboxRow(4, 200));
    pressTitled("8006-800601-0", "img/new00414.png");
    EXPECT_EQ(text(std::to_string(kConfirmSlotTag)), "strny022");
    // A no leaves the ticks standing, so the same choice can be put to the question again.
    press(std::to_string(kConfirmSlotTag) + "-0");  // no
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_TRUE(check(2)->isSelect());
    pressTitled("8006-800601-0", "img/new00414.png");
    press(std::to_string(kConfirmSlotTag) + "-1");
    // Rows 2 and 4 of a page starting at id 100 are mails 101 and 103. The request carries their
    // number first and then the ids.
    EXPECT_EQ(takeSent(), Texts{"_MSG_MAILBOX u16:MAILACTION_DEL_MANY u8:2 u32:101 u32:103"});
    EXPECT_TRUE(indicatorShown());
    EXPECT_TRUE(check(2)->isSelect()) << "the rows stay until the reply";

    // A list reply between the press and the yes draws the rows anew, unticked.
    pressTitled("8006-800601-0", "img/new00414.png");
    mails(4, mailRows(100, 4));
    // The ticks are read when the yes comes and not when the delete button was pressed. The redraw
    // removed them, so this yes sends nothing.
    press(std::to_string(kConfirmSlotTag) + "-1");
    EXPECT_EQ(takeSent(), Texts{});
    pressTitled("8006-800601-0", "img/new00414.png");
    // With no row ticked the delete button answers with a notice and doesn't ask.
    EXPECT_EQ(messages().back(), "strny023");
}

TEST_F(Mailbox, SelectAllTicksEveryRowAndSingleTicksLeaveIt) {
    openWith(4, 3);
    const std::string all = "8006-800601-0-1", area = "8006-800601-0-9000";
    // The area at tag 9000 acts for the small box at tag 1: pressing it ticks the box as well as
    // the rows.
    press(area);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(check(i)->isSelect());
    ASSERT_TRUE(ZUTypeCast::castNodeToCheckBox(node(all)));
    EXPECT_TRUE(ZUTypeCast::castNodeToCheckBox(node(all))->isSelect());
    press(area);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(check(i)->isSelect());
    press(all);
    EXPECT_TRUE(check(3)->isSelect());
    // Unticking a single row doesn't touch the select-all box, which stays ticked with one row
    // off.
    press(inboxRow(1, 200));
    EXPECT_FALSE(check(1)->isSelect());
    ASSERT_TRUE(ZUTypeCast::castNodeToCheckBox(node(all)));
    EXPECT_TRUE(ZUTypeCast::castNodeToCheckBox(node(all))->isSelect());
    // Called directly, the action toggles row 1 back on, as a press on its box would.
    run([&] { mailModule().mailListSelectAction(1); });
    EXPECT_TRUE(check(1)->isSelect());
    EXPECT_FALSE(node(inboxRow(4, 200)));
}

TEST_F(Mailbox, AnOpenedMailShowsAsReadAndJustOpenedBackInTheList) {
    openWith(4);
    press(inboxRow(2, 2));  // the open area
    EXPECT_EQ(takeSent(), Texts{"_MSG_MAILBOX u16:MAILACTION_QUERY_INFO u32:101"});
    detail(101, 55, 0);
    EXPECT_EQ(mailModule().m_currentTabIndex, kDetailTabIndex);
    EXPECT_FALSE(node("8006-800601-0-2")) << "no get button without an attachment";
    EXPECT_FALSE(node("8006-800601-0-3")) << "no icon";
    EXPECT_TRUE(hasButtonTitled("8006-800601-0", "img/new00412.png")) << "a player's mail can be answered";
    // Going back draws the list from the page already held, so no request goes out.
    pressTitled("8006-800601-0", "img/new00080.png");
    EXPECT_EQ(takeSent(), Texts{});
    const std::string row = "8006-800601-0-2-2";
    Texts shown;
    ASSERT_TRUE(node(row));
    // Gathers the visible texts in child order. An image title counts as text here, which is why
    // the expected row begins with a resource path.
    for (const auto& c : node(row)->getChildren())
        if (!c->displayText().empty() && c->getIsVisible()) shown.push_back(c->displayText());
    EXPECT_EQ(shown, (Texts{RES("img/new00427.png"), "S101", "str3321", "T", "str3362"}));
    // Another unread mail takes the mark; a read one leaves it.
    press(inboxRow(3, 3));
    detail(102, 55, 0);
    EXPECT_EQ(mailModule().m_nowOpenMailId, 102u);
    pressTitled("8006-800601-0", "img/new00080.png");
    press(inboxRow(2, 2));
    detail(101, 55, 0);
    EXPECT_EQ(mailModule().m_nowOpenMailId, 102u);
}

// The labels below a page, in the order they stand.
Texts labelsBelow(const NodePtr& page) {
    // Buttons and other nodes are passed over by the cast, and a missing page gives an empty list.
    Texts out;
    if (page)
        for (const auto& c : page->getChildren())
            if (auto label = ZUTypeCast::castNodeToLabel(c)) out.push_back(label->getString());
    return out;
}

TEST_F(Mailbox, TheCaptionsOfTheInboxTheMailAndTheForm) {
    openWith(4);
    const Texts inbox = labelsBelow(node("8006-800601-0"));
    // The next line takes begin() + 3, so the test has to stop here if fewer labels stand. Labels
    // after the third aren't compared.
    ASSERT_GE(inbox.size(), 3u);
    EXPECT_EQ(Texts(inbox.begin(), inbox.begin() + 3), (Texts{"str8018", "str8019", "str8020"})) << "sender, title, time left";
    detail(100, 55, 0, 0, 0, 0, std::string("Sword"));
    // The opened mail takes over the inbox's page, so its labels are the only ones left. "Sword"
    // is shown although the attachment type is 0.
    EXPECT_EQ(labelsBelow(node("8006-800601-0")), (Texts{"str8018", "Bob", "str8019", "Hi", "str8022", "str8031", "Sword"}));
    openCompose();
    const Texts form = labelsBelow(node("8006-800601-1"));
    for (const char* caption : {"str8021", "str8019", "str8022"})
        EXPECT_NE(std::find(form.begin(), form.end(), caption), form.end()) << caption;
}

TEST_F(Mailbox, AttachmentsShowAndAreTaken) {
    openWith(4);
    // Sender id 0 means that nobody can be answered, hence no answer button. Type 3 is an amount:
    // the object field holds 500 itself, not an object's id.
    detail(100, 0, 3, 500);
    EXPECT_FALSE(hasButtonTitled("8006-800601-0", "img/new00412.png")) << "the system's mail";
    auto amount = ZUTypeCast::castNodeToButton(node("8006-800601-0-3-2"));
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->getTitleImage(), RES("item/2001008.jpg"));
    bool line = false;
    ASSERT_TRUE(node("8006-800601-0"));
    // The amount is joined to its unit text without a blank between them, which gives 500str0138.
    for (const auto& c : node("8006-800601-0")->getChildren()) line |= c->displayText() == "500str0138";
    EXPECT_TRUE(line);
    press("8006-800601-0-3-2");
    auto tip = std::dynamic_pointer_cast<ItemTipWindow>(node(std::to_string(ItemTipWindow::kTag)));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getTipKind(), 7);
    EXPECT_EQ(tip->getAmount(), 500u);

    // With type 1 the icon number picks the picture, 5001 becoming item/5001.jpg, while the object
    // id 77 is what a press looks up. The count stands on a child label of the button.
    detail(101, 9, 1, 77, 5001, 3);
    EXPECT_EQ(text("8006-800601-0-3-2"), "") << "an image title, no text";
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("8006-800601-0-3-2")));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node("8006-800601-0-3-2"))->getTitleImage(), RES("item/5001.jpg"));
    EXPECT_EQ(text("8006-800601-0-3-2-0"), "3");
    press("8006-800601-0-3-2");
    EXPECT_EQ(host.bag().lookedOtherItems(), std::vector<uint32_t>{77});

    detail(102, 9, 0, 0, 0, 0, "Sword");  // no type, but a name: an attachment all the same
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("8006-800601-0-3-2")));
    EXPECT_TRUE(ZUTypeCast::castNodeToButton(node("8006-800601-0-3-2"))->getTitleImage().empty());
    ASSERT_TRUE(node("8006-800601-0-3-2"));
    EXPECT_EQ(node("8006-800601-0-3-2")->getChildrenCount(), 0u) << "no count for 0";
    takeSent();
    press("8006-800601-0-2");
    EXPECT_EQ(takeSent(), Texts{"_MSG_MAILBOX u16:MAILACTION_ACCEPT u32:102"});
    // Success removes the icon at once and asks for the current page; the detail itself stays
    // until that list arrives.
    reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_ACCEPT_SUCCESS));
    EXPECT_FALSE(node("8006-800601-0-3")) << "the icon goes";
    EXPECT_EQ(takeSent(), Texts{listQuery(1)});
    mails(4, mailRows(100, 4));
    EXPECT_TRUE(node(inboxRow(1, 100))) << "the list in place of the detail";
}

TEST_F(Mailbox, TakeAllAsksWithNothingMore) {
    // The total is 0 here, so the request goes out whatever the mailbox holds.
    openWith(0, 0);
    pressTitled("8006-800601-0", "img/new00283.png");
    EXPECT_EQ(takeSent(), Texts{"_MSG_MAILBOX u16:MAILACTION_ACCEPT_ALL"});
    EXPECT_TRUE(indicatorShown());
}

// The mend: entries of white space alone, a single blank too, are refused in the form's order.
TEST_F(Mailbox, TheFormRefusesEmptyAndBlankEntries) {
    openCompose();
    struct Case {
        std::string receiver, title, content;
        // The checks run receiver, title, content and stop at the first refusal: the last case has
        // all three blank and gets only str8026.
        std::string refusal;
    } cases[] = {
        {"", "T", "Hi", "str8026"},      {" ", "T", "Hi", "str8026"},   {"  \t", "T", "Hi", "str8026"},
        {"Zhou", " ", "Hi", "str8027"},  {"Zhou", "", "Hi", "str8027"}, {"Zhou", "T", " ", "str8028"},
        {" ", " ", " ", "str8026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.receiver + "\" \"" + c.title + "\" \"" + c.content + "\"");
        // The entries are put straight into the controls and not typed, so blanks and the tab
        // reach the check as they stand.
        ASSERT_TRUE(ZUTypeCast::castNodeToEdit(node(composeField(1))));
        ZUTypeCast::castNodeToEdit(node(composeField(1)))->setContentText(c.receiver);
        ASSERT_TRUE(ZUTypeCast::castNodeToEdit(node(composeField(2))));
        ZUTypeCast::castNodeToEdit(node(composeField(2)))->setContentText(c.title);
        ASSERT_TRUE(ZUTypeCast::castNodeToTextbox(node(composeField(3))));
        ZUTypeCast::castNodeToTextbox(node(composeField(3)))->setText(c.content);
        send();
        EXPECT_EQ(messages().back(), c.refusal);
        EXPECT_EQ(takeSent(), Texts{});
    }
}

TEST_F(Mailbox, AMailIsSentAsTypedAndTheFormEmptiesAfterwards) {
    openCompose();
    EXPECT_TRUE(hasButtonTitled("8006-800601-1", "img/new00416.png")) << "the friend button";
    // The leading blank is kept and sent. Only entries made up wholly of white space are refused.
    type(composeField(1), " Zhou");
    type(composeField(3), "Come\n \"at' `dawn");
    EXPECT_EQ(text(composeField(3)), "Come at dawn") << "line feeds and quotes are dropped";
    send();
    // The title wasn't touched, so the form's default str3275 goes out with the mail.
    EXPECT_EQ(takeSent(), Texts{"_MSG_MAILBOX u16:MAILACTION_SEND u32:0 str:\"\" u32:0 str:\" Zhou\" u32:0 u8:0 u32:0 "
                                "str:\"str3275\" str:\"Come at dawn\" u32:0"});
    EXPECT_TRUE(indicatorShown());
    // After an ordinary mail the form empties, takes its default title back and stays on display.
    // An answered mail returns to the inbox instead.
    reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_SEND_SUCCESS));
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(text(composeField(1)), "");
    EXPECT_EQ(text(composeField(2)), "str3275");
    EXPECT_EQ(text(composeField(3)), "");
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("8006-800601")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("8006-800601"))->selectedPageIndex(), 1) << "ready for the next";

    // The text takes eighty characters; the receiver twelve.
    type(composeField(3), std::string(100, 'x'));
    EXPECT_EQ(text(composeField(3)).size(), 80u);
    type(composeField(1), std::string(20, 'y'));
    EXPECT_EQ(text(composeField(1)).size(), 12u);
    // Switching to the inbox and back builds the form afresh.
    page("8006-800601", 0);
    page("8006-800601", 1);
    EXPECT_EQ(text(composeField(3)), "");
}

TEST_F(Mailbox, TheWindowRisesWhileTheTextIsTyped) {
    openCompose();
    auto wnd = getCurentSceneWindow(8006);
    ASSERT_TRUE(wnd);
    // Kept for the end of the test, where the window must be back exactly here.
    const ZUPoint rest = wnd->getPosition();
    auto box = ZUTypeCast::castNodeToTextbox(node(composeField(3)));
    run([&] { box->beginInput(); });
    // The window glides up by 110 units. The target is checked first, then the place reached once
    // the quarter second has passed.
    EXPECT_EQ(movingTo(*wnd), (ZUPoint{rest.x, rest.y + 110}));
    tick(0.25);
    EXPECT_EQ(wnd->getPosition(), (ZUPoint{rest.x, rest.y + 110}));
    run([&] { wnd->touch(); });  // the keyboard goes: input ends
    EXPECT_FALSE(box->getIsInputing());
    tick(0.25);
    EXPECT_EQ(wnd->getPosition(), rest);
    EXPECT_FALSE(mailModule().m_moveUpHeight);
}

TEST_F(Mailbox, GuildMailGoesToTheGuildUnderItsFixedReceiver) {
    run([] { openSendFamilyMailWnd(); });
    mails(0, {});
    takeSent();
    EXPECT_EQ(text(composeField(1)), "str8039");
    // driver::type gives back a non-empty text when a node refuses input, so a difference from ""
    // is the pass.
    EXPECT_NE(driver::type(host, composeField(1), "X"), "") << "it takes no input";
    EXPECT_FALSE(hasButtonTitled("8006-800601-1", "img/new00416.png"));
    type(composeField(3), "Gather");
    send();
    // A guild mail differs from a player's in its last field, 5 in place of 0, and in the fixed
    // receiver.
    EXPECT_EQ(takeSent(), Texts{"_MSG_MAILBOX u16:MAILACTION_SEND u32:0 str:\"\" u32:0 str:\"str8039\" u32:0 u8:0 u32:0 "
                                "str:\"str3275\" str:\"Gather\" u32:5"});
    reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_SEND_SUCCESS));
    // A player's name would be emptied after sending; the guild's fixed receiver has to survive
    // it.
    EXPECT_EQ(text(composeField(1)), "str8039");
    // A mail to a player ends guild mode.
    run([] { openSendMailWnd(std::string("Wei")); });
    EXPECT_EQ(mailModule().m_openType, 0);
}

TEST_F(Mailbox, AnAnswerGoesToTheSenderAndReturnsToTheInbox) {
    openWith(4);
    detail(101, 55, 0);
    pressTitled("8006-800601-0", "img/new00412.png");
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("8006-800601")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("8006-800601"))->selectedPageIndex(), 1);
    // The form takes the receiver from the opened mail and a title of its own, str3274 where a
    // fresh mail has str3275.
    EXPECT_EQ(text(composeField(1)), "Bob");
    EXPECT_EQ(text(composeField(2)), "str3274");
    EXPECT_FALSE(hasButtonTitled("8006-800601-1", "img/new00416.png"));
    // The flag is down again as soon as the form stands filled, so it can't colour a mail written
    // later.
    EXPECT_EQ(mailModule().m_isReply, false);
    type(composeField(3), "Thanks");
    send();
    EXPECT_EQ(takeSent(), Texts{"_MSG_MAILBOX u16:MAILACTION_SEND u32:0 str:\"\" u32:0 str:\"Bob\" u32:0 u8:0 u32:0 "
                                "str:\"str3274\" str:\"Thanks\" u32:0"});
    reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_SEND_SUCCESS));
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("8006-800601")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("8006-800601"))->selectedPageIndex(), 0);
    EXPECT_TRUE(node(inboxRow(1, 100))) << "the list, drawn without a request";
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_FALSE(mailModule().m_isReply);
}

TEST_F(Mailbox, AMailWithASenderIdButNoNameCannotBeAnswered) {
    openWith(4);
    reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_QUERY_INFO).u32(101).u32(55));  // the rest cut off
    // The sender id alone decides whether the answer button stands; the name is needed only when
    // it is pressed, and without one the inbox stays.
    ASSERT_TRUE(hasButtonTitled("8006-800601-0", "img/new00412.png"));
    pressTitled("8006-800601-0", "img/new00412.png");
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("8006-800601")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("8006-800601"))->selectedPageIndex(), 0);
    EXPECT_FALSE(mailModule().m_isReply);
    reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_QUERY_INFO).u16(1));  // its id cut: ignored
    // Two bytes can't hold an id, so the reply is dropped and the mail opened before stays the
    // current one.
    EXPECT_EQ(mailModule().m_mailDetail->idMail, 101u);
}

TEST_F(Mailbox, TheComposeOpenersWorkOnTheOpenWindow) {
    openWith(4);
    detail(101, 55, 0);
    run([] { openSendMailWnd(std::string("Ma")); });
    EXPECT_EQ(text(composeField(1)), "Ma");
    EXPECT_EQ(takeSent(), Texts{}) << "no second list request";
    type(composeField(3), "typed");
    // A list that comes late may redraw page 0 but must not rebuild the form, or the typed text
    // would be lost.
    mails(4, mailRows(300, 2));  // the inbox is drawn behind the compose page
    EXPECT_EQ(text(inboxRow(1, 100)), "300");
    EXPECT_EQ(text(composeField(3)), "typed");
    run([] { openSendMailWnd(); });
    EXPECT_EQ(text(composeField(1)), "Ma") << "no name, no change";
    // Once the mailbox is locked both openers stop at the notice, before they touch receiver or
    // mode.
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_MAIL, false);
    run([] { openSendMailWnd(std::string("Ma")); });
    run([] { openSendFamilyMailWnd(); });
    EXPECT_EQ(messages(), (Texts{"str6291", "str6291"}));
    EXPECT_EQ(mailModule().m_openType, 0) << "the mode stays";
}

// The mend: whatever the family answers, and however short, the busy indicator goes down.
TEST_F(Mailbox, EveryMailReplyTakesTheIndicatorDown) {
    const std::vector<BodyBuilder> replies = {
        BodyBuilder().u16(MAILACTION_UPDATE_PHOTO).u32(1), BodyBuilder().u16(4242),
        BodyBuilder().u16(MAILACTION_QUERY_LIST).u32(3),   BodyBuilder().u16(MAILACTION_DEL_MANY),
        BodyBuilder().u16(MAILACTION_QUERY_INFO),          BodyBuilder(),
        BodyBuilder().u16(MAILACTION_SEND_SUCCESS),        BodyBuilder().u16(MAILACTION_UPDATE_PHOTO).u16(1),
    };
    // The replies run first without a window and then with one, as both paths must lower the
    // indicator.
    for (bool open : {false, true}) {
        if (open) openWith(4);
        for (const BodyBuilder& r : replies) {
            // Put up again for each reply, so that one reply can't pass on the work of another.
            ZUActivityIndicator::show();
            reply(_MSG_MAILBOX, r);
            EXPECT_FALSE(indicatorShown());
        }
    }
    // The first reply set the number to 1; the last one ends in the middle of its number and must
    // leave that 1 standing.
    EXPECT_EQ(NewFriend_getMailScreenNum(), 1) << "a cut count changes nothing";
}

TEST_F(Mailbox, RepliesWhileClosedAreKeptOrIgnored) {
    mails(9, mailRows(100, 2));
    ASSERT_TRUE(mailModule().m_mailList);
    EXPECT_FALSE(mailModule().m_totalAmount) << "stored, not drawn";
    detail(100, 5, 0);
    reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_DEL_MANY).u8(1));
    reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_ACCEPT_SUCCESS));
    // Unlike a list, a detail that arrives while the window is closed isn't kept, and neither the
    // deletion nor the taken attachment asks for a new list.
    EXPECT_FALSE(mailModule().m_mailDetail);
    EXPECT_EQ(takeSent(), Texts{});
    openMail();
    EXPECT_TRUE(node(inboxRow(2, 100))) << "the kept page shows until the reply";
    // The reply named 9 mails, but its total wasn't stored while closed, so the kept page counts
    // as the only one until a fresh reply.
    EXPECT_EQ(pageLabel(), "1/1");
    run([] { removeAllWindwoController(); });
    EXPECT_FALSE(mailModule().m_mailList) << "the close unsets the state";
    EXPECT_FALSE(mailModule().m_pages.current);
}

TEST_F(Mailbox, ACutListKeepsTheMailsThatCame) {
    openMail();
    BodyBuilder b;
    // The header promises 255 entries while the body holds one whole entry and the start of
    // another; the client has to go by what it can read.
    b.u16(MAILACTION_QUERY_LIST).u32(9).u8(255);
    MailRow{1}.writeTo(b);
    b.u32(2).str("Cut");  // the second entry ends after its sender
    reply(_MSG_MAILBOX, b);
    EXPECT_EQ(text(inboxRow(2, 100)), "2");
    // The cut entry still gets row 2, since its id came through. Nothing is drawn for the entries
    // that never came.
    EXPECT_FALSE(node("8006-800601-0-2-3"));
    EXPECT_EQ(pageLabel(), "1/3");
    reply(_MSG_MAILBOX, BodyBuilder().u16(MAILACTION_QUERY_LIST).u32(9));  // no count: ignored
    EXPECT_EQ(text(inboxRow(2, 100)), "2");
}

}  // namespace
