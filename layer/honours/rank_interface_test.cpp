/*
 * Drives the rankings module from outside: a test sends a request or presses a control, feeds
 * hand-built _MSG_RANK replies byte by byte, then reads the messages sent, the window stack and
 * the texts on screen. The fixture's builders write the replies and its readers find the rows of
 * window 4403 by tag path. Texts appear as their string ids, so an expected "str031312" is text
 * str0313 followed by own rank 12. Order matters: a player ranking needs its parts before the end
 * reply, and a window already open under a tag has to be removed before the next ranking can open
 * its own. Sent messages are taken, which empties them, while shown messages add up over a test.
 */
#include "layer/honours/rank_interface.h"

#include "host/game/state.h"
#include "host/kit/main_interface.h"
#include "host/kit/menu_list.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "layer/event/event.h"
#include "layer/honours/honours.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The fields stand in the order the tests fill them, with trend and level last so that a short
// initializer can leave them out. The wire order differs: rows() puts the level before the name
// and the trend at the end.
struct Row {
    uint32_t index;
    uint32_t id;
    uint32_t value;
    std::string name;
    uint32_t trend = 0;
    uint32_t level = 50;
};

// Every column can be worked out from the index: numbered(3, 1) gives index 3, id 1003, value 497
// and name "P3". The value is an unsigned 500 - k, so indexes above 500 would wrap.
std::vector<Row> numbered(uint32_t from, uint32_t n) {
    std::vector<Row> out;
    for (uint32_t k = from; k < from + n; ++k) out.push_back({k, 1000 + k, 500 - k, "P" + std::to_string(k)});
    return out;
}

// The hero gets id 1, which numbered() never produces for an index from 1 up, since its ids start
// at 1001. Rows of these tests are therefore other players, and a popup for id 1 is one for the
// hero.
class RankingsTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "ViewPlayInfo", "RankInterface", "RankingList"});
        host.hero().setID(1);
        host.hero().setLevel(40);
        // Empties the sent list, so that the first takeSentNumbers() of a test holds the test's
        // own requests alone.
        takeSent();
    }
    // _MSG_RANK (1151) replies.
    void rank(const BodyBuilder& b) { reply(1151, b); }
    // Writes the row layout shared by the player, tower-rush and mount rankings: u8 index, u32 id,
    // u32 value, u16 level, name, u32, u8 trend. The index is a single byte here, so it has to
    // stay below 256.
    static void rows(BodyBuilder& b, const std::vector<Row>& list) {
        for (const Row& r : list) b.u8(r.index).u32(r.id).u32(r.value).u16(r.level).str(r.name).u32(7).u8(r.trend);
    }
    // A part of a player ranking (sub-action 1).
    void part(uint32_t own, uint32_t kind, uint32_t count, const std::vector<Row>& list) {
        // The announced total and the number of rows in this part are separate fields. The total
        // is the caller's to choose, while the second is taken from the list; a reply that lies
        // about its own rows has to be built by hand.
        BodyBuilder b;
        b.u8(1).u32(own).u8(kind).u32(count).u32(static_cast<uint32_t>(list.size()));
        rows(b, list);
        rank(b);
    }
    // The end reply has no body beyond its sub-action: what it shows is what the parts before it
    // left in the module.
    void end() { rank(BodyBuilder().u8(5)); }
    struct Entry {
        uint32_t kind;
        std::vector<std::string> names;
    };
    // Each entry carries its own name count, so entries may have fewer than the three names a card
    // shows, or more.
    void front(const std::vector<Entry>& entries) {
        BodyBuilder b;
        b.u8(4).u32(static_cast<uint32_t>(entries.size()));
        for (const Entry& e : entries) {
            b.u32(e.kind).u32(static_cast<uint32_t>(e.names.size()));
            for (const std::string& n : e.names) b.str(n);
        }
        rank(b);
    }
    std::shared_ptr<ZUListBox> rowList() const { return ZUTypeCast::castNodeToListBox(node("4403-10002-10012")); }
    int rowCount() const {
        // -1 means that there is no list at all, which keeps a window that never opened apart from
        // an open one with 0 rows.
        auto list = rowList();
        return list ? list->itemCount() : -1;
    }
    // The texts of columns 1 to 4 of row k (from 0).
    Calls rowTexts(int k) const {
        auto list = rowList();
        NodePtr row = list ? list->getItemAtIndex(k) : nullptr;
        // A missing row gives an empty result and a missing column label gives "?", so a
        // comparison fails with a readable difference instead of a null access.
        if (!row) return {};
        Calls out;
        for (int tag = 10024; tag <= 10027; ++tag) {
            auto label = ZUTypeCast::castNodeToLabel(row->getChildByTag(tag));
            out.push_back(label ? label->getString() : "?");
        }
        return out;
    }
    void selectRow(int k) { select("4403-10002-10012", k); }
    RankInterfaceModule& ranks() { return *layer->module<RankInterfaceModule>(); }
    void pushWindow(int tag) { pushWindowOf(tag); }
    // A timed-event list 4302 holding the event pane's text box (4302-1-5-1-5).
    std::shared_ptr<ZUTextBox> paneWindow() {
        auto wnd = ZUWindow::window();
        wnd->setTag(4302);
        NodePtr at = wnd;
        // Builds the nested path 1-5-1 below the window, each node the parent of the next; the
        // text box then goes under the last one with tag 5. The path has to match what the event
        // pane looks up.
        for (int tag : {1, 5, 1}) {
            auto next = ZUNode::node();
            at->addChild(next, 0, tag);
            at = next;
        }
        auto text = ZUTextBox::boxWithWidthHeight(260, 160);
        at->addChild(text, 0, 5);
        // Null when the push fails, which is why the tests check the result before they send
        // replies.
        return pushWindowOf(wnd) ? text : nullptr;
    }
};

TEST_F(RankingsTest, TheButtonAsksTheFrontPageACardItsRankingAndARowOpensThePopup) {
    host.call([] { RankInt_sendData(); });
    EXPECT_EQ(takeSentNumbers(), Calls{"1151 u8:4"});
    EXPECT_TRUE(indicatorShown());
    // The second entry, kind 8, is expected on card 3, and card 2 keeps its initial text. A card
    // is thus found by the entry's kind, not by its position in the reply.
    front({{1, {"Ann", "Bob", "Cy"}}, {8, {"Lev"}}, {42, {"Nobody"}}});
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{4402});
    EXPECT_EQ(titlePicture(4402), "img/new00232.png") << "the window's title";
    EXPECT_EQ(text("4402-1-1-1-7"), "Ann");
    EXPECT_EQ(text("4402-1-1-1-9"), "Cy");
    EXPECT_EQ(text("4402-1-1-3-7"), "Lev");
    EXPECT_EQ(text("4402-1-1-3-8"), " ") << "a name the entry lacks is a single blank";
    EXPECT_EQ(text("4402-1-1-2-7"), "label_text") << "no army-group entry: the initial text";
    EXPECT_EQ(text("4402-500-1"), "1/2");

    press("4402-1-1-1-10");
    EXPECT_EQ(takeSentNumbers(), Calls{"1151 u8:1 u8:1 u8:4"});
    EXPECT_EQ(stackTags(), std::vector<int>{4402}) << "the card's press closes nothing";
    // Two rows and then one more make up the announced 3, yet the window still waits: reaching the
    // total opens nothing, the end reply does.
    part(12, 1, 3, numbered(1, 2));
    part(12, 1, 3, numbered(3, 1));
    EXPECT_EQ(stackTags(), std::vector<int>{4402}) << "nothing shown before the end";
    end();
    EXPECT_EQ(stackTags(), (std::vector<int>{4402, 4403}));
    ASSERT_EQ(rowCount(), 3);
    // Row 2 counted from 0 is index 3: its columns are place, name, level 50 and value 500 - 3 =
    // 497.
    EXPECT_EQ(rowTexts(2), (Calls{"3", "P3", "50", "497"}));
    EXPECT_EQ(text("4403-10002-10008"), "str0305");
    EXPECT_EQ(text("4403-10002-10010"), "str0307");
    EXPECT_EQ(text("4403-10090"), "str031312");
    EXPECT_TRUE(node("4403-10003"));

    // Row 1 is player P2 with id 1002, the id that the popup's view button then has to send.
    selectRow(1);
    EXPECT_EQ(stackTags(), (std::vector<int>{4402, 4403, 4404}));
    EXPECT_EQ(text("4404-10109"), "P2");
    press("4404-10101");
    EXPECT_EQ(takeSentNumbers(), Calls{"1303 u16:11 u32:1002 u32:0 str:\"\""});
}

TEST_F(RankingsTest, AFrontPageShortOfItsCountsIsTracedOnceAndACutNameEndsIt) {
    host.call([] { RankInt_sendData(); });
    // Three entries announced and one sent, its three names announced and two sent: what came is
    // drawn, and the reply is traced as short.
    BodyBuilder shortOfCounts;
    // The 23 traced bytes are 1 for the sub-action, 3 x 4 for the entry count, kind and name
    // count, and 2 x 5 for the names, each a u16 length and three letters.
    shortOfCounts.u8(4).u32(3).u32(1).u32(3).str("Ann").str("Bob");
    host.traceLog().clear();
    rank(shortOfCounts);
    EXPECT_EQ(host.traceLog(), Calls{"reply type 1151 sub-action 4: short (23 bytes)"});
    EXPECT_EQ(stackTags(), std::vector<int>{4402});
    EXPECT_EQ(text("4402-1-1-1-7"), "Ann");
    EXPECT_EQ(text("4402-1-1-1-8"), "Bob");
    // A path that leads to no node reads as an empty string, unlike the single blank of a name
    // that was not sent.
    EXPECT_EQ(text("4403-1-1-1-9"), "") << "no row window";
    EXPECT_EQ(text("4402-1-1-1-9"), " ") << "the name not sent is a single blank";
    ASSERT_EQ(ranks().RankInfo.Rank_Info.size(), 1u);

    // A name cut inside its text (12 of its 40 bytes there) ends the page at its entry, however
    // many entries the count announced.
    BodyBuilder cut;
    // 1 + 3 x 4 + 2 + 12 gives the 27 bytes traced below. The name's length field promises 40
    // bytes, so the 12 present must not be taken as a shorter name.
    cut.u8(4).u32(100000).u32(1).u32(1).u16(40).u32(0).u32(0).u32(0);
    host.traceLog().clear();
    rank(cut);
    EXPECT_EQ(host.traceLog(), Calls{"reply type 1151 sub-action 4: short (27 bytes)"});
    // One entry again, now with three blanks: the new page replaces the old, so neither Ann nor
    // Bob remains, and the count of 100000 creates no entries.
    ASSERT_EQ(ranks().RankInfo.Rank_Info.size(), 1u);
    EXPECT_EQ(ranks().RankInfo.Rank_Info[0].szname, (Calls{" ", " ", " "}));
}

TEST_F(RankingsTest, CardRequestsCarryTheirKindAndFixedByte) {
    // Kinds 9, 10 and 11 go out without a fixed byte, which has to be absent rather than sent as
    // zero. Partners and army groups use sub-actions 6 and 9 instead of 1.
    const std::vector<std::pair<void (*)(), std::string>> cases = {
        {[] { RankInterface_sendConData(); }, "1151 u8:1 u8:2 u8:1"},
        {[] { RankInterface_sendClsData(); }, "1151 u8:1 u8:8 u8:2"},
        {[] { RankInterface_sendHonData(); }, "1151 u8:1 u8:7 u8:3"},
        {[] { RankInterface_sendMoneyData(); }, "1151 u8:1 u8:9"},
        {[] { RankInterface_sendEudemonData(); }, "1151 u8:6 u8:100"},
        {[] { RankInterface_sendGroupData(); }, "1151 u8:9 u8:200"},
        {[] { RankInterface_sendyiqi_Data(); }, "1151 u8:1 u8:10"},
        {[] { RankInterface_sendyiqi1_Data(); }, "1151 u8:1 u8:11"},
    };
    for (const auto& [send, expected] : cases) {
        host.call(send);
        EXPECT_EQ(takeSentNumbers(), Calls{expected});
        EXPECT_TRUE(indicatorShown()) << expected;
    }
}

TEST_F(RankingsTest, ThePowerRequestWithoutAMarkClosesTheTopWindow) {
    // Any window will do here: without a mark the request closes whatever lies on top before it is
    // sent. The card's press in the first test sends the same bytes and leaves the stack alone.
    pushWindow(9999);
    host.call([] { RankInterface_sendPowData(); });
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(takeSentNumbers(), Calls{"1151 u8:1 u8:1 u8:4"});
}

TEST_F(RankingsTest, OnlyTheRowsThatArrivedAreBuiltAndAHugeCountStopsAtTheEnd) {
    host.call([] { RankInterface_sendConData(); });
    part(0, 2, 200, numbered(1, 2));  // 200 announced, 2 arrive
    end();
    EXPECT_EQ(rowCount(), 2);
    // Own rank 0 means not ranked, so the line under tag 10091 appears instead of the one under
    // 10090.
    EXPECT_EQ(text("4403-10091"), "str0316");
    EXPECT_NE(text("4403-10003").find("img/new00220.png"), std::string::npos);

    // rows here: 2^32 - 1, two really there.
    host.call([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
    host.call([] { RankInterface_sendConData(); });
    BodyBuilder b;
    // Both counts are 2^32 - 1, which part() cannot write for the rows. Reading has to stop where
    // the bytes end, and neither count may be used to reserve memory.
    b.u8(1).u32(0).u8(2).u32(0xFFFFFFFFu).u32(0xFFFFFFFFu);
    rows(b, numbered(1, 2));
    rank(b);
    end();
    EXPECT_EQ(ranks().RankIntface.stRankdata.size(), 2u);
    EXPECT_EQ(rowCount(), 2);
}

TEST_F(RankingsTest, ACountOfZeroOpensHeadersAndAnEmptyList) {
    host.call([] { RankInterface_sendClsData(); });
    // An empty part still sets the kind, from which the end reply chooses the headers. The list is
    // then there with 0 rows, not missing.
    part(0, 8, 0, {});
    end();
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(text("4403-10002-10007"), "str0304");
    EXPECT_EQ(text("4403-10002-10011"), "str0308");
}

TEST_F(RankingsTest, PartnerPartsCollectAndASecondAskShowsOnlyItsRows) {
    // On the wire the partner's name comes before its owner's, and the last u32, 2000 + i, is the
    // owner's id. The 55 before it is a different id, so a mix-up of the two shows when a row is
    // selected.
    auto partner = [this](uint32_t sub, uint32_t own, std::vector<std::pair<uint32_t, std::string>> list) {
        BodyBuilder b;
        b.u8(sub).u32(own).u8(static_cast<uint32_t>(list.size()));
        for (const auto& [i, owner] : list) b.u8(i).str("Pet" + owner).str(owner).u32(900).u8(1).u32(55).u32(2000 + i);
        rank(b);
    };
    // Opens an empty front page, so that the check after the first part has a known stack to
    // compare with.
    front({});
    host.call([] { RankInterface_sendEudemonData(); });
    partner(7, 4, {{1, "A"}, {2, "B"}});
    EXPECT_EQ(stackTags(), std::vector<int>{4402});
    // Sub-action 8 carries rows of its own as well as ending the ranking: 2 from the first part
    // and 1 from here make 3.
    partner(8, 4, {{3, "C"}});
    ASSERT_EQ(rowCount(), 3);
    // The owner's name stands before the partner's on screen, the reverse of the wire order.
    EXPECT_EQ(rowTexts(2), (Calls{"3", "C", "PetC", "900"}));
    EXPECT_EQ(text("4403-10002-10009"), "str5096");
    EXPECT_EQ(text("4403-10090"), "str03134");
    selectRow(0);
    EXPECT_EQ(text("4404-10109"), "A");
    EXPECT_EQ(ranks().RoleId, 2001u) << "the owner's id";

    // Popup and list both have to close first. The next request must also drop the three rows
    // gathered so far, or the single row of the second reply would come fourth.
    touchOutside(4404);
    host.call([] { removeWindowCtrlByTag(4403); });
    host.call([] { RankInterface_sendEudemonData(); });
    partner(8, 0, {{1, "Z"}});
    ASSERT_EQ(rowCount(), 1);
    EXPECT_EQ(rowTexts(0)[1], "Z");
}

TEST_F(RankingsTest, TheArmyGroupRankingOpensTheMenuWhoseViewAsksTwice) {
    host.call([] { RankInterface_sendGroupData(); });
    takeSentNumbers();
    rank(BodyBuilder().u8(10).u32(0).u8(1).u8(1).str("Wolves").str("Kim").u32(3000).u8(0).u32(77));
    // The closing reply has no rows, so the one row shown has to come from the part before it.
    rank(BodyBuilder().u8(11).u32(0).u8(0));
    ASSERT_EQ(rowCount(), 1);
    EXPECT_EQ(rowTexts(0), (Calls{"1", "Wolves", "Kim", "3000"}));
    EXPECT_EQ(text("4403-10091"), "str3165") << "no guild";
    EXPECT_EQ(text("4403-10002-10008"), "str8085");
    selectRow(0);
    EXPECT_FALSE(node("4404")) << "no player popup";
    EXPECT_EQ(text(std::to_string(kMenuListTag) + "-1"), "str6096");
    press(std::to_string(kMenuListTag) + "-1");
    // One press sends two requests, in this order, both with the group id 77 from the selected
    // row.
    EXPECT_EQ(takeSentNumbers(), (Calls{"1613 u16:57 u32:77", "1613 u16:58 u32:77"}));
    EXPECT_TRUE(indicatorShown());
    host.call([] { ZUActivityIndicator::close(); });
    // The row is selected again to bring the menu back for its other entry.
    selectRow(0);
    press(std::to_string(kMenuListTag) + "-0");
    EXPECT_EQ(takeSentNumbers(), Calls{"1613 u16:9 u32:77"});
}

TEST_F(RankingsTest, OwnRankLinesOfTheArmyGroupRanking) {
    // Membership decides the line when the own rank is 0: a hero in a group reads str3166, one
    // without reads str3165 as in the test above.
    host.hero().setIdTribe(5);
    host.call([] { RankInterface_sendGroupData(); });
    rank(BodyBuilder().u8(11).u32(0).u8(0));
    EXPECT_EQ(text("4403-10091"), "str3166");
    host.call([] { removeWindowCtrlByTag(4403); });
    host.call([] { RankInterface_sendGroupData(); });
    rank(BodyBuilder().u8(11).u32(12).u8(0));
    // Own rank 12 moves the text to the ranked line, str3167 followed by 12.
    EXPECT_EQ(text("4403-10090"), "str316712");
}

TEST_F(RankingsTest, TheColumnSetsOfHonourWealthAndTowerFloors) {
    // Each case names the request, its kind, the fourth column's header and that column's text for
    // a value of 9. Kind 11 sets the number between two texts, str21118 and str21119; the others
    // show it bare.
    const std::vector<std::tuple<void (*)(), uint32_t, std::string, std::string>> cases = {
        {[] { RankInterface_sendHonData(); }, 7, "str0340", "9"},
        {[] { RankInterface_sendMoneyData(); }, 9, "str6012", "9"},
        {[] { RankInterface_sendyiqi1_Data(); }, 11, "str21117", "str211189str21119"},
    };
    for (const auto& [send, kind, header, value] : cases) {
        host.call(send);
        part(0, kind, 1, {{1, 1001, 9, "A"}});
        end();
        EXPECT_EQ(text("4403-10002-10010"), header);
        EXPECT_EQ(rowTexts(0)[3], value);
        // The next ranking opens under the same tag, so each pass has to clear its window.
        host.call([] { removeWindowCtrlByTag(4403); });
    }
}

TEST_F(RankingsTest, ThePopupRefusesTheHeroAndTogglesTheShield) {
    // Id 1 is the hero's own, set in SetUp, so a message comes up in place of the popup.
    host.call([] { RankInterface::dailWindow(1, "Hero"); });
    EXPECT_EQ(host.messagesShown(), Calls{"str0518"});
    EXPECT_FALSE(node("4404"));

    host.call([] { RankInterface::dailWindow(8, "Eve"); });
    EXPECT_EQ(text("4404-10108"), "str0324");
    press("4404-10108");
    EXPECT_EQ(text("4404-10108"), "str0104");
    press("4404-10108");
    EXPECT_EQ(text("4404-10108"), "str0324");
    EXPECT_EQ(ChatProcessor::getSingleton()->shieldCalls(),
              (std::vector<std::pair<std::string, bool>>{{"Eve", true}, {"Eve", true}}));
    // The third press leaves Eve shielded, which the last check of this test relies on after the
    // popup has been closed and opened again.
    press("4404-10108");
    press("4404-10105");
    press("4404-10107");
    // The list still holds the message from the refused popup at the start; the two presses add
    // one each.
    EXPECT_EQ(host.messagesShown(), (Calls{"str0518", "str6192", "str6192"}));
    press("4404-10103");
    EXPECT_EQ(ChatProcessor::getSingleton()->talkedTo(), Calls{"Eve"});
    press("4404-10104");
    press("4404-10102");
    press("4404-10106");
    EXPECT_EQ(takeSentNumbers(), (Calls{"1019 u16:10 u32:8 str:\"Eve\"", "1023 u16:2 u32:8", "1006 u16:98 u32:8"}));
    host.indicator().shown = false;  // the challenge's busy indicator
    touchOutside(4404);
    EXPECT_FALSE(ranks().RoleName) << "closing forgets the player";
    host.call([] { RankInterface::dailWindow(8, "Eve"); });
    EXPECT_EQ(text("4404-10108"), "str0104") << "the shield list lasts";
}

TEST_F(RankingsTest, AnOpenPopupKeepsItsNameButActsOnTheNewPlayer) {
    host.call([] { RankInterface::dailWindow(8, "Eve"); });
    // The popup is still open, so no second one is built and its label keeps the first name, while
    // the module's stored player has moved on.
    host.call([] { RankInterface::dailWindow(9, "Max"); });
    EXPECT_EQ(text("4404-10109"), "Eve");
    // Forgets the stored player but leaves the window standing, so the button can still be pressed
    // with no name behind it.
    host.call([] { RankInterface::releaseWinControl(); });
    press("4404-10103");
    EXPECT_TRUE(ChatProcessor::getSingleton()->talkedTo().empty()) << "no name: nothing happens";
}

TEST_F(RankingsTest, TowerRushPartsReachTheRankWindowAsOneList) {
    // The tower-rush rows are gathered by the rankings but shown in window 12010 of another
    // feature, whose modules have to be loaded as well.
    loadModules({"SharedDialogs", "TipWindows", "Through", "yiqidqrank"});
    auto tower = [this](uint32_t sub, uint32_t own, const std::vector<Row>& list) {
        BodyBuilder b;
        b.u8(sub).u8(own).u8(static_cast<uint32_t>(list.size()));
        rows(b, list);
        rank(b);
    };
    // Parts of 2, 2 and 1 rows make five. Their own ranks 9, 8 and 7 differ on purpose: the window
    // has to show the last one.
    tower(16, 9, numbered(1, 2));
    tower(16, 8, numbered(3, 2));
    EXPECT_FALSE(RankInterface_yiqdq());
    tower(17, 7, numbered(5, 1));
    EXPECT_TRUE(RankInterface_yiqdq());
    // The stage challenges' rank window shows the five rows under own rank 7.
    auto list = ZUTypeCast::castNodeToListBox(node("12010-10002-10012"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->itemCount(), 5);
    EXPECT_EQ(text("12010-10002-10011"), "str211737");
    EXPECT_EQ(ranks().m_yiqidqrank[4].szUser, "P5");
    // The ready mark and the rows are cleared by separate calls, so dropping the mark does not yet
    // empty the list.
    RankInterface_yiqdq_false();
    EXPECT_FALSE(RankInterface_yiqdq());
    host.call([] { Rank_yiqidqrank_nil(); });
    EXPECT_TRUE(ranks().m_yiqidqrank.empty());
}

TEST_F(RankingsTest, CrossServerPartsGoToTheContestOnlyTheLastShown) {
    loadModules({"numberOne"});
    // Cross-server rows have a layout of their own, with a u32 place and the name ahead of the
    // last two numbers, and their parts carry a row count but no own rank. The shared rows() does
    // not fit them.
    auto row = [](BodyBuilder& b, uint32_t place) { b.u32(place).u32(100 + place).str("P").u32(50).u32(9000); };
    BodyBuilder first = BodyBuilder().u8(21).u8(1);
    row(first, 1);
    rank(first);
    BodyBuilder second = BodyBuilder().u8(21).u8(1);
    row(second, 2);
    rank(second);
    EXPECT_EQ(node("4403"), nullptr) << "parts only gather";
    BodyBuilder last = BodyBuilder().u8(22).u8(1);
    row(last, 3);
    rank(last);
    auto list = ZUTypeCast::castNodeToListBox(node("4403-10002-10012"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->itemCount(), 3);
}

TEST_F(RankingsTest, EventRankingsGoToTheOpenEventWindow) {
    // No event window is open yet, so this reply has nowhere to go and must pass without harm.
    rank(BodyBuilder().u8(12).u8(0));
    auto text = paneWindow();
    ASSERT_NE(text, nullptr);
    rank(BodyBuilder().u8(12).u8(1).str("Ann").u32(0).u16(3));
    rank(BodyBuilder().u8(20).u16(0).u32(0).u8(0));
    // The padding is part of the expected text, so a change of column width shows up here.
    EXPECT_EQ(text->getText(), "*3str0304        str0305        str6299_*5   1        Ann             _"
                               "_*6str3165_");
    loadModules({"ActivityAll"});
    run([] { ActivityAll_ShowActivityDetailWndWithUnlockType(10040); });  // the event detail 9105
    // These replies carry no rows, so the list gains only headings, one for each of the four.
    rank(BodyBuilder().u8(13).u8(0));
    rank(BodyBuilder().u8(15).u8(0));
    rank(BodyBuilder().u8(18).u8(0));
    rank(BodyBuilder().u8(20).u16(0).u32(0).u8(0));
    auto list = ZUTypeCast::castNodeToListBox(node("9105-4"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->itemCount(), 4) << "the title rows of 13, 15 and 20, and the mount ranking's heading";
    EXPECT_NE(text->getText().find("*3str0304   str0305             str9325_"), std::string::npos)
        << "18 reaches the list's pane too";
}

TEST_F(RankingsTest, EachMountRankingReplacesTheLast) {
    auto text = paneWindow();
    ASSERT_NE(text, nullptr);
    auto horse = [this](uint32_t own, const std::vector<Row>& list) {
        BodyBuilder b;
        b.u8(19).u8(own).u8(static_cast<uint32_t>(list.size()));
        rows(b, list);
        rank(b);
    };
    horse(3, numbered(1, 3));
    // The pane's text grows with each reply, so its length is kept here and the second reply's
    // share is cut off from that point.
    const std::string first = text->getText();
    horse(2, numbered(1, 2));
    ASSERT_TRUE(ranks().m_all_horse_rank);
    // 2 and not 3 + 2 = 5: a mount ranking arrives whole, so nothing is gathered across replies.
    EXPECT_EQ(ranks().m_all_horse_rank->size(), 2u);
    const std::string second = text->getText().substr(first.size());
    const auto count = [](const std::string& in, const std::string& what) {
        size_t n = 0;
        // "Step " is expected once in each row's text, which makes its occurrences a row count.
        for (size_t at = in.find(what); at != std::string::npos; at = in.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(first, "Step "), 3u);
    EXPECT_EQ(count(second, "Step "), 2u) << "the second reply shows its own list only";
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the second list begins with its own header.
    EXPECT_EQ(second.rfind("*3str0304", 0), 0u);
}

TEST_F(RankingsTest, RepliesOneAndFourAreReadByTheModuleThatAsked) {
    // The weekly list asked page 0 of the flowers: the rankings keep nothing of the reply.
    host.call([] { SeeflowerRanking(); });
    EXPECT_EQ(takeSentNumbers(), Calls{"1151 u8:1 u8:3 u8:0"});
    BodyBuilder b;
    // The weekly list's layout: read as a player ranking, the same bytes would give a wrong own
    // rank and kind, so the reader has to be chosen by who asked last.
    b.u8(1).u8(3).u16(0).u8(1).u8(1).u32(1001).u32(12).u16(30).str("Ann").u32(0).u8(0).u16(0).u8(1);
    rank(b);
    EXPECT_EQ(stackTags(), std::vector<int>{7001});
    EXPECT_FALSE(ranks().times);
    // The rankings asked the arena ranking: the weekly list opens no page.
    host.call([] { RankInterface_sendConData(); });
    part(1, 2, 1, numbered(1, 1));
    // No end reply was sent, so the part is stored but window 4403 stays closed.
    EXPECT_EQ(stackTags(), std::vector<int>{7001});
    EXPECT_EQ(ranks().times, 1);
    // A front page the rankings asked: the weekly list leaves it alone.
    host.call([] { RankInt_sendData(); });
    front({{1, {"A"}}});
    EXPECT_EQ(stackTags(), (std::vector<int>{7001, 4402}));
}

TEST_F(RankingsTest, BadRepliesCloseTheIndicatorAndChangeNothing) {
    // The first three sub-actions are ones the module does not read. The others are cut inside
    // their heads: a front page with half its count, a player part that stops after its kind, and
    // a partner part without its row count.
    const std::vector<BodyBuilder> bodies = {
        BodyBuilder().u8(2), BodyBuilder().u8(3), BodyBuilder().u8(23), BodyBuilder().u8(4).u16(1),
        BodyBuilder().u8(1).u32(0).u8(1), BodyBuilder().u8(7).u32(0),
    };
    for (const BodyBuilder& b : bodies) {
        // Shown by hand before each body, so that its closing can be put down to that reply.
        host.call([] { ZUActivityIndicator::show(); });
        rank(b);
        EXPECT_FALSE(indicatorShown());
        EXPECT_TRUE(stackTags().empty());
    }
    EXPECT_FALSE(ranks().times);
    EXPECT_TRUE(ranks().RankIntforGeneral.empty());
    // A front page whose count is far above its entries: the entries there, then the end.
    rank(BodyBuilder().u8(4).u32(1000).u32(2).u32(0xFFFFFFFFu).str("A").str("B").str("C").str("D"));
    EXPECT_EQ(stackTags(), std::vector<int>{4402});
    EXPECT_EQ(ranks().RankInfo.Rank_Info.size(), 1u);
    EXPECT_EQ(ranks().RankInfo.Rank_Info[0].szname.size(), 4u) << "names past the third are kept";
}

}  // namespace
