// The guild hub's routing, the guild window's pages, the main page, members and their menu,
// applicants, journal, leaving, the vote, the hand-over and the creation page.
#include "host/game/state.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/guild/guild.h"
#include "layer/guild/society.h"
#include "layer/guild/society_main_layer.h"
#include "tests/support/harness.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// One member as members() writes him into a reply. The fields a test leaves out are fixed there,
// and the default login text stands for a member who is online; a row given "yesterday" instead is
// expected in grey.
struct Row {
    uint32_t id;
    std::string name;
    uint32_t rank;
    std::string login = "online str3285";
};

// The tests play the server: reply() hands a guild body to the layer, whose sub-action is the
// leading u16, and press(), select() and page() act as the player. What came of it is read from
// node paths, where the numbers between the dashes are tags from the window downwards, and from
// the requests sent. Reading the requests with sentNumbers() also empties them, so a bare call
// drops what the setup sent and the next check sees the step under test alone.
class GuildTest : public LayerTest {
protected:
    // The ids are set before the layer starts and come back in the expectations: 77 in the
    // requests for information and members, 500 in the skills request, in the hero's own member
    // row and in the kick that closes his windows.
    void SetUp() override {
        host.hero().setID(500);
        host.hero().setIdTribe(77);
        startLayer();
    }
    // The rank has to be in place before the window opens, because the pages are chosen then: rank
    // 0 gets the guild list and the creation page, the other ranks tried get three pages. Opening
    // sends requests of its own, and a window that already stands is left as it is, so a test that
    // changes rank closes the old window first.
    void openAs(int rank) {
        host.hero().setRank(rank);
        run([] { open_SocietyScreen(); });
    }
    // A whole information record (sub-action 11). `accuse` is the flag that decides the vote
    // button (2) and the impeachment entry of the member menu (1). Without a name the record is
    // still complete, which lets a test tell a replaced record from one that was not read.
    static BodyBuilder info(uint32_t accuse, bool withName = true) {
        BodyBuilder b;
        b.u16(11).u32(77).u16(5);
        b.str(withName ? "Tigers" : "");
        b.str("Boss").u16(12).u16(30).u32(3).u32(400).u32(900).str("Notice").str("Intro").u32(40).u8(accuse).u32(60).u32(
            70);
        return b;
    }
    // `sub` chooses what the same rows mean: 12 adds them to the list as a further part, 13
    // updates members already listed. The count goes in front of the rows, and the last field is
    // the login text that decides the colour of the row.
    static BodyBuilder members(uint32_t sub, const std::vector<Row>& rows) {
        BodyBuilder b;
        b.u16(sub).u32(77).u8(static_cast<uint32_t>(rows.size()));
        for (const Row& r : rows) b.u32(r.id).str(r.name).u16(30).u8(r.rank).u32(9).u8(1).u32(2).u32(150).str(r.login);
        return b;
    }
    // Gives each row as "name:rank text", for example "Ann:str8080" for rank 4, str8083 for rank 3
    // and str8081 for the leader. A missing table gives "no table", so it cannot pass for an empty
    // list, and a missing label gives "?".
    Texts memberNames() {
        Texts out;
        auto list = ZUTypeCast::castNodeToListBox(node("8012-801201-0-2-1001"));
        if (!list) return {"no table"};
        for (int i = 0; i < list->itemCount(); ++i) {
            auto label = ZUTypeCast::castNodeToLabel(list->getItemAtIndex(i)->getChildByTag(1));
            auto rank = ZUTypeCast::castNodeToLabel(list->getItemAtIndex(i)->getChildByTag(3));
            out.push_back((label ? label->getString() : "?") + ":" + (rank ? rank->getString() : "?"));
        }
        return out;
    }
    // Opens the member menu on row `index` (from 0) and gives its entries.
    Texts menuOn(int index) {
        select("8012-801201-0-2-1001", index);
        auto menu = node("9990");
        if (!menu) return {};
        Texts out;
        // The entries are tagged from 0 without gaps, so the first tag not found ends the menu.
        // The same tag presses the entry, and what it means depends on which entries are shown:
        // the leader's 9990-4 is the kick, while for an ordinary member it is the impeachment.
        for (int i = 0; menu->getChildByTag(i); ++i) out.push_back(text("9990-" + std::to_string(i)));
        return out;
    }
    // The requests still recorded go with the window, so the next case of a loop starts with an
    // empty record.
    void closeWindow() {
        run([] { REMOVE_CTRL_BY_TAG(8012); });
        sentNumbers();
    }
    // An applicant list reply (sub-action 14) of the ids and names given.
    static BodyBuilder applicants(std::initializer_list<std::pair<uint32_t, const char*>> rows) {
        BodyBuilder b;
        b.u16(14).u8(static_cast<uint32_t>(rows.size()));
        for (const auto& [id, name] : rows) b.u32(id).str(name).u16(20).u32(5).str("today");
        return b;
    }
    // The names of the applicant rows shown.
    Texts applicantRows() {
        // The three outcomes are kept apart: no table, an empty table, and a row without its name
        // label, which counts as "?".
        Texts out;
        auto table = ZUTypeCast::castNodeToListBox(node("8012-801201-0-2-4001"));
        if (!table) return Texts{"no table"};
        for (int i = 0; i < table->itemCount(); ++i) {
            NodePtr row = table->getItemAtIndex(i);
            auto name = row ? ZUTypeCast::castNodeToLabel(row->getChildByTag(1)) : nullptr;
            out.push_back(name ? name->getString() : "?");
        }
        return out;
    }
};

// ---- the hub

// What each route reads is checked by its feature's tests, whose replies all come through the hub;
// here each reply, a count of 0 and nothing more while no guild window stands, opens nothing and
// asks nothing.
TEST_F(GuildTest, HubRoutesBySubActionAndClosesTheIndicatorAsItsTableSays) {
    struct Case {
        uint32_t sub;
        // Whether the reply takes the waiting indicator down. The indicator is put up before each
        // reply, so a false here means it is still standing afterwards.
        bool closed;
    };
    const std::vector<Case> cases{
        {6, true},
        {28, true},
        {57, true},  // another guild's window: a cut reply draws nothing
        {58, true},
        {61, true},  // the assistant is closed: its campaign list is not read
        {87, true},
        {88, true},
        {91, true},
        {94, true},
        {95, true},
        {96, true},
        {97, true},
        {98, true},
        {99, true},
        {1, true},  // leaving, dismissal, kick, create, vote and the sworn oath close it too
        {3, true},
        {11, true},  // read while no main page stands: nothing drawn, the indicator closed
        {81, true},
        {60, true},
        {80, false},  // the invite list went without the indicator
        {84, false},
        {85, false},
        {32, false},
        {33, false},
        {34, false},
        {35, false},
        {39, false},
        {72, false},
        {100, false},
    };
    for (const Case& c : cases) {
        run([] { openWaitWnd(); });
        BodyBuilder b;
        b.u16(c.sub).u8(0);
        reply(_MSG_TRIBE, b);
        EXPECT_EQ(indicatorShown(), !c.closed) << c.sub;
        EXPECT_EQ(stackTags(), std::vector<int>{}) << c.sub;
        EXPECT_EQ(sentNumbers(), Texts{}) << c.sub;
        // Takes down the indicator that the false cases leave standing, so that the next case
        // begins from the same state.
        run([] { CloseWaitWnd(); });
    }
}

TEST_F(GuildTest, HubReadsTheSwornOathAndTheFeastBeforeHandingThemOn) {
    BodyBuilder sworn;
    // The body is a member count of 2, the in-party flag, then for each member a byte, the id and
    // the name. The names land in the window's nodes 6 and 7 in the order sent.
    sworn.u16(78).u16(2).u8(1).u8(1).u32(33).str("Ann").u8(2).u32(34).str("Bo");
    reply(_MSG_TRIBE, sworn);
    EXPECT_EQ(text("7028-6"), "Ann");
    EXPECT_EQ(text("7028-7"), "Bo");
    BodyBuilder cut;
    cut.u16(77).u16(1);  // no in-party flag
    reply(_MSG_TRIBE, cut);
    // The count promises two members and the body ends after the first. Had the hub handed on what
    // it had read so far, node 6 would now say "Cy"; that it still says "Ann" shows that a short
    // body is dropped as a whole.
    BodyBuilder cutMember;
    cutMember.u16(77).u16(2).u8(1).u8(1).u32(35).str("Cy");  // one member of two
    reply(_MSG_TRIBE, cutMember);
    EXPECT_EQ(text("7028-6"), "Ann");
}

TEST_F(GuildTest, HubPostsBossTimesAndWarSignUpAfterTheSubAction) {
    std::vector<std::pair<uint32_t, uint32_t>> seen;
    for (uint32_t id : {2201u, 2301u, 2302u})
        LuaData::getSingleton()->luaSetSelectorOnRecvData([&seen, id] {
            seen.emplace_back(id, LuaData::getSingleton()->getDataTransStream()->readInt());
        }, id);
    // The value is ten times the sub-action, so 41 must arrive as 410 under 2201. A mix-up of the
    // three routes, or of the sub-action with its value, shows in the pairs.
    for (uint32_t sub : {41u, 55u, 56u}) reply(_MSG_TRIBE, BodyBuilder().u16(sub).u32(sub * 10));
    EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, uint32_t>>{{2201, 410}, {2301, 550}, {2302, 560}}));
}

TEST_F(GuildTest, BrightFlagFollowsBeginAndEnd) {
    reply(_MSG_TRIBE, BodyBuilder().u16(84));
    EXPECT_TRUE(getBrightFlagForTribe());
    // A second begin without an end between them. One end must still clear the flag: if begins
    // were counted, two of them and one end would leave it set.
    reply(_MSG_TRIBE, BodyBuilder().u16(84));
    reply(_MSG_TRIBE, BodyBuilder().u16(85));
    EXPECT_FALSE(getBrightFlagForTribe());
    reply(_MSG_TRIBE, BodyBuilder().u16(85));
    EXPECT_FALSE(getBrightFlagForTribe());
}

TEST_F(GuildTest, LeavingDismissalAndAKickOfTheHeroCloseTheGuildWindows) {
    // Sub-action 4 carries the id of the member who went. With the hero's own id, 500, it ends his
    // membership like 1 and 3; with another id it takes a row out of the member list.
    for (const BodyBuilder& b : {BodyBuilder().u16(1), BodyBuilder().u16(3), BodyBuilder().u16(4).u32(500)}) {
        openAs(4);
        sentNumbers();
        // With a second window on top, closing just the topmost one would leave 8012 behind, so
        // the empty stack shows that both were taken down.
        run([] { open_SocietySetScreen("Notice", "Intro"); });  // the settings window over it
        ASSERT_EQ(stackTags(), (std::vector<int>{8012, 8014}));
        reply(_MSG_TRIBE, b);
        EXPECT_FALSE(node("8012"));
        EXPECT_EQ(stackTags(), std::vector<int>{});
    }
}

TEST_F(GuildTest, ANewGuildOpensTheWindowAgainAsAMember) {
    openAs(0);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:6"}) << "the guild list page asks the list";
    // The server's new rank has to be known before the reply, since the window opened by
    // sub-action 8 picks its pages by the rank it finds: three pages now, where the rank 0 window
    // had two.
    host.hero().setRank(1);
    reply(_MSG_TRIBE, BodyBuilder().u16(8));
    EXPECT_EQ(takeSentNumbers(), (Texts{"1613 u16:11 u32:77", "1613 u16:12 u32:77"}));
    EXPECT_TRUE(indicatorShown()) << "the new window's requests wait for their replies";
    auto tabs = ZUTypeCast::castNodeToMultiPage(node("8012-801201"));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->pageCount(), 3);
    // The window closed keeps its hands off the new one's pages.
    sentNumbers();
    reply(_MSG_TRIBE, info(0));
    EXPECT_EQ(text("8012-801201-0-1-10"), "Tigers") << "the new main page takes its information";
    page("8012-801201", 1);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:30"}) << "the activities tab asks the campaigns";
}

// ---- the window

TEST_F(GuildTest, PageSetFollowsThePosition) {
    openAs(0);
    auto tabs = ZUTypeCast::castNodeToMultiPage(node("8012-801201"));
    ASSERT_TRUE(tabs);
    // Without a guild there are two pages, the list and the creation page. Sub-action 6 asks for
    // the list and 7 for what founding costs.
    EXPECT_EQ(tabs->pageCount(), 2);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:6"}) << "page 0 is the guild list";
    reply(_MSG_TRIBE, BodyBuilder().u16(6).u8(0));
    page("8012-801201", 1);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:7"});
    // Going back and forth sends nothing at all: the creation page is not built again, and
    // returning to page 0 does not ask for the list again here, unlike the list page of a member's
    // window below.
    page("8012-801201", 0);
    page("8012-801201", 1);
    EXPECT_EQ(sentNumbers(), Texts{}) << "the creation page is built once";
    ASSERT_TRUE(node("8012-801201-1-801501"));
    run([] { open_SocietyScreen(); });
    EXPECT_EQ(sentNumbers(), Texts{}) << "an open window is left as it is";

    closeWindow();
    openAs(3);
    tabs = ZUTypeCast::castNodeToMultiPage(node("8012-801201"));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->pageCount(), 3);
    EXPECT_EQ(sentNumbers(), (Texts{"1613 u16:11 u32:77", "1613 u16:12 u32:77"}));
    page("8012-801201", 2);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:6"});
    reply(_MSG_TRIBE, BodyBuilder().u16(6).u8(0));
    // Back on the main page no request for information or members goes out, so the single 6 that
    // follows comes from the list page alone.
    page("8012-801201", 0);
    page("8012-801201", 2);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:6"}) << "the list is asked again after a visit to the first tab";
    reply(_MSG_TRIBE, BodyBuilder().u16(6).u8(0));
    page("8012-801201", 1);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:30"});
}

TEST_F(GuildTest, HostEntryOpensAndAsksTheSkillsOfAMember) {
    host.hero().setRank(4);
    call("SocietyControllScreen_Open");
    // The two requests of the main page come first, then the skills request with the hero's id.
    // The second call finds the window standing and sends the skills request by itself.
    EXPECT_EQ(sentNumbers(), (Texts{"1613 u16:11 u32:77", "1613 u16:12 u32:77", "1818 u16:65 u32:500"}));
    call("SocietyControllScreen_Open");
    EXPECT_EQ(sentNumbers(), Texts{"1818 u16:65 u32:500"}) << "the skills are asked also while the window stands";
}

// ---- the main page

TEST_F(GuildTest, InformationPanelShowsTheButtonsOfThePosition) {
    struct Case {
        int rank;
        uint32_t accuse;
        // Written in the order the test looks the tags up, 20, 21, 22, 6, 23, because the lists
        // are compared with their order.
        std::vector<int> buttons;  // of the panel, besides the hall
        bool applicants;
    };
    // The vote button (20) needs more than the flag: the rank 4 member has flag 2 as well and does
    // not get it. The hand-over (6) is seen with the leader alone here, and leaving (21) with all
    // three ranks.
    const std::vector<Case> cases{
        {1, 2, {20, 21, 22, 6, 23}, true},
        {3, 0, {21, 23}, true},
        {4, 2, {21}, false},
    };
    for (const Case& c : cases) {
        openAs(c.rank);
        sentNumbers();
        reply(_MSG_TRIBE, info(c.accuse));
        std::vector<int> shown;
        for (int tag : {20, 21, 22, 6, 23})
            if (node("8012-801201-0-1-" + std::to_string(tag))) shown.push_back(tag);
        EXPECT_EQ(shown, c.buttons) << c.rank;
        EXPECT_TRUE(node("8012-801201-0-1-24")) << "the guild hall";
        // Node 6 directly under the page is the applicant button; node 6 under the panel is the
        // hand-over. The two share a number and differ by their parent.
        EXPECT_EQ(static_cast<bool>(node("8012-801201-0-6")), c.applicants) << c.rank;
        EXPECT_EQ(text("8012-801201-0-1-10"), "Tigers");
        closeWindow();
    }
}

TEST_F(GuildTest, InformationRecordReadsEveryFieldAndCutRecordsChangeNothing) {
    openAs(4);
    sentNumbers();
    reply(_MSG_TRIBE, info(0));
    auto figures = ZUTypeCast::as<ParsedNode>(node("8012-801201-0-1-11"));
    ASSERT_TRUE(figures);
    // Each number comes from its own field of info(): 5, then 3, 12/30, 40, 70, 60 and 400/900.
    // They are shown in another order than sent, since 400 and 900 stand before 40 in the body,
    // and 60 before 70, so a reader that lost one field would shift the later figures.
    EXPECT_EQ(figures->getText(),
              "*5str8051 *05_*5str8052 *03_*5str8053 *012/30_*5str8055   *040_*5strke000021 *070_*5str3027 *060_"
              "*5str8054 *0400/900");
    // A record under sub-action 81 that ends right after its name. The name was readable, yet the
    // panel keeps "Tigers", so the record is not taken over field by field.
    reply(_MSG_TRIBE, BodyBuilder().u16(81).u32(77).u16(9).str("Cut"));
    EXPECT_EQ(text("8012-801201-0-1-10"), "Tigers");
    reply(_MSG_TRIBE, info(0, false));
    EXPECT_EQ(text("8012-801201-0-1-10"), "") << "the second record replaces the first";
}

TEST_F(GuildTest, GuildHallClosesTheWindowBeforeItsRequest) {
    openAs(4);
    sentNumbers();
    reply(_MSG_TRIBE, info(0));
    press("8012-801201-0-1-24");
    EXPECT_FALSE(node("8012"));
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:40"});
}

// The guild hall, the creation page's cancel and a confirmed hand-over close the guild window,
// also when another window was pushed over it meanwhile (that one stays).
TEST_F(GuildTest, TheGuildWindowGoesByItsOwnButtonsWhateverStandsOverIt) {
    struct Case {
        const char* what;
        // Brings the test to the point where one more press closes the guild window. Requests sent
        // on the way are dropped before that press, so `sent` lists what the last press alone
        // causes.
        std::function<void()> reach;  // the guild window up, one touch before it goes
        const char* last;
        Texts sent;
    };
    const std::vector<Case> cases{
        {"the guild hall",
         [this] {
             openAs(4);
             reply(_MSG_TRIBE, info(0));
         },
         "8012-801201-0-1-24", {"1613 u16:40"}},
        {"the creation page's cancel",
         [this] {
             openAs(0);
             reply(_MSG_TRIBE, BodyBuilder().u16(6).u8(0));
             page("8012-801201", 1);
         },
         "8012-801201-1-4", {}},
        {"the hand-over from the member menu",
         [this] {
             openAs(1);
             reply(_MSG_TRIBE, members(12, {{500, "Me", 1}, {7, "Ann", 3}}));
             menuOn(1);
             press("9990-6");
         },
         "888889-1", {"1613 u16:5 u8:1 u32:7"}},
        {"the hand-over window",
         [this] {
             openAs(1);
             reply(_MSG_TRIBE, info(0));
             reply(_MSG_TRIBE, members(12, {{500, "Me", 1}, {7, "Ann", 3}}));
             press("8012-801201-0-1-6");
             press("8012-99-4500-104");
             press("8012-99-101");
         },
         "888889-1", {"1613 u16:5 u8:1 u32:7"}},
    };
    for (bool over : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (over ? ", a window over it" : ""));
            c.reach();
            sentNumbers();
            // The other window is pushed just before the last press. Closing by "the top window"
            // would take 5000 away and leave 8012, so the expected stack is exactly {5000}.
            if (over) pushWindowOf(5000);
            press(c.last);
            EXPECT_EQ(sentNumbers(), c.sent);
            EXPECT_EQ(stackTags(), over ? std::vector<int>{5000} : std::vector<int>{});
            // Clears window 5000 and anything left by a failed case; a guild window still standing
            // would be kept by the next openAs(), with the pages of the wrong rank.
            run([] { removeAllWindwoController(); });
        }
    }
}

// ---- members

TEST_F(GuildTest, MemberRowsAccumulateUpdateInPlaceAndGo) {
    openAs(1);
    sentNumbers();
    reply(_MSG_TRIBE, members(12, {{500, "Me", 1}, {7, "Ann", 4}}));
    // A further part of the same list: Bo is appended to the two rows already there. His login
    // text makes his row the grey one.
    reply(_MSG_TRIBE, members(12, {{8, "Bo", 3, "yesterday"}}));
    EXPECT_EQ(memberNames(), (Texts{"Me:str8081", "Ann:str8080", "Bo:str8083"}));
    auto bo = ZUTypeCast::castNodeToLabel(node("8012-801201-0-2-1001-3-1"));
    ASSERT_TRUE(bo);
    EXPECT_EQ(bo->getColor(), (ZUColor{134, 134, 134, 255})) << "offline members are grey";

    run([] { openWaitWnd(); });
    // Ann's rank goes from 4 to 3 in her own place, and id 99, which is in no row, is passed over.
    reply(_MSG_TRIBE, members(13, {{7, "Ann", 3}, {99, "Stranger", 4}}));
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(memberNames(), (Texts{"Me:str8081", "Ann:str8083", "Bo:str8083"})) << "an update never adds";
    // As a vice leader Ann has str8096 and str8097 in her menu, where a rank 4 member has str8095.
    // The menu thus works from the updated record, not from the one the row was first drawn with.
    EXPECT_EQ(menuOn(1), (Texts{"str8090", "str8091", "str8092", "str8093", "str8094", "str8096", "str8097"}));

    reply(_MSG_TRIBE, BodyBuilder().u16(4).u32(8));
    EXPECT_EQ(memberNames(), (Texts{"Me:str8081", "Ann:str8083"}));
    reply(_MSG_TRIBE, BodyBuilder().u16(4).u32(1234));
    EXPECT_EQ(memberNames(), (Texts{"Me:str8081", "Ann:str8083"}));

    // A cut row ends the reading; the rows whole before it stay.
    BodyBuilder cut;
    // The count says three. Cy is whole, the next row stops after its name, and the third has not
    // even an id, so two rows are added. The rank missing from "Half" shows as str8080, the text
    // that rank 4 has too.
    cut.u16(12).u32(77).u8(3).u32(9).str("Cy").u16(30).u8(4).u32(9).u8(1).u32(2).u32(150).str("").u32(10).str("Half");
    reply(_MSG_TRIBE, cut);
    EXPECT_EQ(memberNames(), (Texts{"Me:str8081", "Ann:str8083", "Cy:str8080", "Half:str8080"}))
        << "a row whose id came is kept, its missing fields empty; the count above the body ends the list";
}

// Parts and updates on the member table that stands leave it as a page drawn anew leaves it: rows
// tagged 1, 2, 3 in list order, none framed or chosen, shown from the first; the vice leaders in
// list order.
TEST_F(GuildTest, MemberPartsAndUpdatesLeaveTheTableAsAPageDrawnAnew) {
    openAs(1);
    reply(_MSG_TRIBE, members(12, {{500, "Me", 1}, {7, "Ann", 4}}));
    // Looked up again at each use, so the checks hold whether a reply keeps the table or puts
    // another in its place.
    const auto table = [this] { return ZUTypeCast::castNodeToListBox(node("8012-801201-0-2-1001")); };
    // Puts the state of the table into texts: a line for each row with its tag and whether it is
    // framed, then the chosen index and the scroll position. -1 stands for nothing chosen.
    const auto shape = [&] {
        Texts out;
        auto list = table();
        if (!list) return Texts{"no table"};
        for (int i = 0; i < list->itemCount(); ++i) {
            auto row = ZUTypeCast::as<ZUDragNode>(list->getItemAtIndex(i));
            out.push_back(std::to_string(row ? row->getTag() : -1) + (row && row->getFrameType() == ZUDragNode::EnumFrameTypeNone ? "" : " framed"));
        }
        out.push_back("chosen " + std::to_string(list->getSelectedIndex()) + ", at " + std::to_string(static_cast<int>(list->getOffset().y)));
        return out;
    };
    // The vice leaders as the hand-over would get them. No list at all and an empty list both come
    // out as no ids here.
    const auto vice = [] {
        std::vector<uint32_t> ids;
        for (const auto& m : layerModule<SocietyMainLayer>()->viceChairmen().value_or(std::vector<stSocietyMember>{})) ids.push_back(m.idMember);
        return ids;
    };
    // Brings the table into a state that a fresh page would not have: both rows framed, row 0
    // chosen, scrolled to 80. Without this the later "not framed, chosen -1, at 0" would hold even
    // if nothing were reset.
    select("8012-801201-0-2-1001", 1);
    select("8012-801201-0-2-1001", 0);
    table()->setOffset({0, 80});
    ASSERT_EQ(shape(), (Texts{"1 framed", "2 framed", "chosen 0, at 80"}));
    reply(_MSG_TRIBE, members(12, {{8, "Bo", 3, "yesterday"}}));
    EXPECT_EQ(memberNames(), (Texts{"Me:str8081", "Ann:str8080", "Bo:str8083"}));
    EXPECT_EQ(shape(), (Texts{"1", "2", "3", "chosen -1, at 0"}));
    EXPECT_EQ(vice(), std::vector<uint32_t>{8});
    select("8012-801201-0-2-1001", 2);
    reply(_MSG_TRIBE, members(13, {{7, "Ann", 3}}));
    EXPECT_EQ(memberNames(), (Texts{"Me:str8081", "Ann:str8083", "Bo:str8083"}));
    EXPECT_EQ(shape(), (Texts{"1", "2", "3", "chosen -1, at 0"}));
    // Bo became vice leader before Ann, yet Ann comes first because she stands above him in the
    // table. The order follows the rows, not the time of promotion.
    EXPECT_EQ(vice(), (std::vector<uint32_t>{7, 8}));
    // The update names Bo before the leader although the table has them the other way round; the
    // members are matched by id and the rows stay where they are.
    reply(_MSG_TRIBE, members(13, {{8, "Bo", 4}, {500, "Me", 1}}));
    EXPECT_EQ(vice(), std::vector<uint32_t>{7});
    EXPECT_EQ(menuOn(2), (Texts{"str8090", "str8091", "str8092", "str8093", "str8094", "str8095"})) << "Bo is a member again";
    reply(_MSG_TRIBE, BodyBuilder().u16(4).u32(7));
    EXPECT_EQ(memberNames(), (Texts{"Me:str8081", "Bo:str8080"}));
    EXPECT_EQ(shape(), (Texts{"1", "2", "chosen -1, at 0"}));
    EXPECT_EQ(vice(), std::vector<uint32_t>{});
    // After Ann went, Bo moved from place 2 to place 1, counted from 0, so Cy gets place 2. A
    // place counted with Ann still in it would give 3, and the menu on row 2 would not find Cy as
    // vice leader.
    reply(_MSG_TRIBE, members(12, {{9, "Cy", 3}}));
    EXPECT_EQ(vice(), std::vector<uint32_t>{9}) << "the places after a member who went moved up";
    EXPECT_EQ(menuOn(2), (Texts{"str8090", "str8091", "str8092", "str8093", "str8094", "str8096", "str8097"}));
}

// The member list asked again (the members tab) is a list of its own: its updates and removals
// find the members where the new list has them, and the hand-over offers its vice leaders alone.
TEST_F(GuildTest, AMemberListAskedAgainIsFoundWhereTheNewListHasItsMembers) {
    openAs(1);
    reply(_MSG_TRIBE, info(0));
    reply(_MSG_TRIBE, members(12, {{500, "Me", 1}, {7, "Ann", 4}, {8, "Bo", 4}}));
    reply(_MSG_TRIBE, members(13, {{7, "Ann", 3}}));
    ASSERT_EQ(memberNames(), (Texts{"Me:str8081", "Ann:str8083", "Bo:str8080"}));
    sentNumbers();
    press("8012-801201-0-3");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:12 u32:77"});
    // The same members come in another order, and the leader's row is not among them. Bo was at
    // place 2 and is now at 0, Ann was at 1 and is now at 2, so places remembered from the first
    // list would send the following update and removal to the wrong rows.
    reply(_MSG_TRIBE, members(12, {{8, "Bo", 4}, {9, "Cy", 4}, {7, "Ann", 3}}));
    EXPECT_EQ(memberNames(), (Texts{"Bo:str8080", "Cy:str8080", "Ann:str8083"}));
    reply(_MSG_TRIBE, members(13, {{8, "Bo", 3}}));
    EXPECT_EQ(memberNames(), (Texts{"Bo:str8083", "Cy:str8080", "Ann:str8083"}));
    reply(_MSG_TRIBE, BodyBuilder().u16(4).u32(9));
    EXPECT_EQ(memberNames(), (Texts{"Bo:str8083", "Ann:str8083"}));
    press("8012-801201-0-1-6");
    // A hand-over without vice leaders would answer with str3016 instead of opening its window, so
    // no message means that the names below were really offered.
    EXPECT_EQ(takeMessages(), Texts{});
    EXPECT_EQ(text("8012-99-4500-24"), "Bo");
    EXPECT_EQ(text("8012-99-4500-25"), "Ann");
    EXPECT_FALSE(node("8012-99-4500-26")) << "two vice leaders";
}

TEST_F(GuildTest, MemberMenuByViewerMemberAndImpeachmentFlag) {
    struct Case {
        int viewer;
        uint32_t accuse;
        uint32_t member;
        // The entries after the four that every other member's menu starts with.
        Texts extra;
    };
    // Read together, the cases give the rules: str8094, the kick, depends on the viewer and is
    // missing for rank 4. str8102, the impeachment, needs flag 1 and the leader's row, so flag 1
    // on a rank 3 member adds nothing. The leader's last entries depend on the member: str8095 for
    // rank 4, str8096 and str8097 for ranks 2 and 3.
    const std::vector<Case> cases{
        {1, 0, 4, {"str8094", "str8095"}},
        {1, 2, 2, {"str8094", "str8096", "str8097"}},
        {3, 0, 4, {"str8094"}},
        {3, 1, 1, {"str8094", "str8102"}},
        {2, 0, 1, {"str8094"}},
        {4, 1, 1, {"str8102"}},
        {4, 0, 1, {}},
        {4, 1, 3, {}},
    };
    for (const Case& c : cases) {
        openAs(c.viewer);
        sentNumbers();
        reply(_MSG_TRIBE, info(c.accuse));
        reply(_MSG_TRIBE, members(12, {{500, "Me", static_cast<uint32_t>(c.viewer)}, {7, "Ann", c.member}}));
        Texts want{"str8090", "str8091", "str8092", "str8093"};
        want.insert(want.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(menuOn(1), want) << c.viewer << " on " << c.member << " flag " << c.accuse;
        // The menu on Ann has to go first: menuOn() reads whatever stands at 9990, and would take
        // the old menu for one opened on the hero's own row.
        if (node("9990")) run([] { ZUFunction::getUiNodeByIdlist("9990")->removeFromParentAndCleanup(true); });
        EXPECT_EQ(menuOn(0), Texts{}) << "no menu on the hero's own row";
        closeWindow();
    }
}

TEST_F(GuildTest, MenuActionsSendTheirBytesForTheMemberTheMenuOpenedOn) {
    openAs(1);
    sentNumbers();
    reply(_MSG_TRIBE, info(0));
    reply(_MSG_TRIBE, members(12, {{500, "Me", 1}, {7, "Ann", 4}, {8, "Bo", 3}}));
    menuOn(1);
    press("9990-4");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:4 u8:0 u32:7"});
    menuOn(1);
    press("9990-5");
    // The last number is the rank asked for. Ann has 4 and is to get 3; Bo, who has 3, gets 4 by
    // the entry in the same place.
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:19 u8:0 u32:7 u32:3"});
    menuOn(2);
    press("9990-5");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:19 u8:0 u32:8 u32:4"});

    // The menu opened on Ann acts on Ann even when the rows changed meanwhile.
    menuOn(1);
    // Ann's row is gone and row 1 is now Bo. The menu kept the id 7 it was opened with; had it
    // kept the row, the kick would go out for 8.
    reply(_MSG_TRIBE, BodyBuilder().u16(4).u32(7));
    press("9990-4");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:4 u8:0 u32:7"});

    menuOn(1);  // now Bo
    press("9990-3");
    const Texts challenge = sentNumbers();
    // Must stop the test when nothing was sent, because the next line reads the first element. Of
    // that request just the closing member id is compared.
    ASSERT_EQ(challenge.size(), 1u);
    EXPECT_TRUE(challenge[0].ends_with(" u32:8")) << challenge[0];
}

TEST_F(GuildTest, AMemberImpeachesTheLeaderWithoutTheIndicator) {
    openAs(4);
    sentNumbers();
    reply(_MSG_TRIBE, info(1));
    reply(_MSG_TRIBE, members(12, {{500, "Me", 4}, {3, "Chief", 1}}));
    menuOn(1);
    // Flag 1 and the leader's row give the impeachment entry. A rank 4 viewer has no kick entry
    // before it, so it takes tag 4.
    press("9990-4");
    EXPECT_EQ(takeSentNumbers(), Texts{"1613 u16:59 u8:0 u32:3"});
    EXPECT_FALSE(indicatorShown());
}

// ---- leaving, the vote and the hand-over

TEST_F(GuildTest, LeaveSendsDismissForTheLeaderAndLeaveForOthers) {
    // The same button sends sub-action 3 for the leader, which dismisses the guild, and 1 for the
    // others, who merely leave.
    for (auto [rank, want] : {std::pair{1, "1613 u16:3 u8:0"}, std::pair{3, "1613 u16:1 u8:0"}, std::pair{4, "1613 u16:1 u8:0"}}) {
        openAs(rank);
        sentNumbers();
        reply(_MSG_TRIBE, info(0));
        press("8012-801201-0-1-21");
        EXPECT_EQ(sentNumbers(), Texts{want}) << rank;
        closeWindow();
    }
}

TEST_F(GuildTest, VotePanelsAskAndAnswer) {
    openAs(3);
    sentNumbers();
    reply(_MSG_TRIBE, info(2));
    EXPECT_EQ(text("8012-801201-0-1-20"), "str8103") << "the vote button";
    press("8012-801201-0-1-20");
    // The last byte tells the steps of sub-action 60 apart: 0 asks for the vote's text, 1 supports
    // and 2 opposes.
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:60 u8:0"});
    // Counts the panels directly on the UI root. A lookup by path gives a single node and would
    // not tell one panel from two stacked on each other.
    const auto panels = [this] {
        int n = 0;
        run([&n] {
            for (const NodePtr& c : runningUiRoot()->getChildren()) n += c->getTag() == 8011001;
        });
        return n;
    };
    reply(_MSG_TRIBE, BodyBuilder().u16(60).str("Impeach *6Boss*0?"));
    for (auto [path, caption] : {std::pair{"8011001-2", "str8104"}, {"8011001-3", "str8105"}}) EXPECT_EQ(text(path), caption) << path;
    reply(_MSG_TRIBE, BodyBuilder().u16(60).str("Again: *6Boss*0, 3 of 5"));
    reply(_MSG_TRIBE, BodyBuilder().u16(60));  // no text: nothing
    EXPECT_EQ(panels(), 1) << "a reply while a panel stands refills it";
    auto box = ZUTypeCast::as<ZUTextBox>(node("8011001-1"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getText(), "Again: *6Boss*0, 3 of 5") << "the newest vote text";
    press("8011001-2");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:60 u8:1"}) << "one vote";
    EXPECT_EQ(panels(), 0);
    // The next reply shows its panel again; oppose answers it.
    reply(_MSG_TRIBE, BodyBuilder().u16(60).str("Again"));
    EXPECT_EQ(panels(), 1);
    press("8011001-3");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:60 u8:2"});
    EXPECT_FALSE(node("8011001"));
}

// Support pressed twice casts one vote: the first press takes the panel away, so the second finds
// no button; the server's answers to both asks then stand one panel at a time.
TEST_F(GuildTest, SupportPressedTwiceVotesOnceAndStacksNoPanel) {
    openAs(1);
    sentNumbers();
    reply(_MSG_TRIBE, info(2));
    const auto panels = [this] {
        int n = 0;
        run([&n] {
            for (const NodePtr& c : runningUiRoot()->getChildren()) n += c->getTag() == 8011001;
        });
        return n;
    };
    // Two asks before any answer, as from a button pressed twice. Both go out, so two replies may
    // come back later.
    for (int ask = 0; ask < 2; ++ask) {
        press("8012-801201-0-1-20");
        EXPECT_EQ(sentNumbers(), Texts{"1613 u16:60 u8:0"});
    }
    reply(_MSG_TRIBE, BodyBuilder().u16(60).str("Impeach?"));
    press("8011001-2");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:60 u8:1"});
    // tryPress() gives back why it could not press instead of failing the test, which lets the
    // missing button be the expected result.
    EXPECT_EQ(tryPress("8011001-2"), "no node at 8011001-2");
    EXPECT_EQ(sentNumbers(), Texts{}) << "no second vote";
    EXPECT_EQ(panels(), 0);
    reply(_MSG_TRIBE, BodyBuilder().u16(60).str("Impeach?"));
    reply(_MSG_TRIBE, BodyBuilder().u16(60).str("Impeach?"));
    EXPECT_EQ(panels(), 1);
    press("8011001-2");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:60 u8:1"});
    EXPECT_EQ(panels(), 0);
}

TEST_F(GuildTest, HandOverFromTheWindowSendsTheChosenViceLeader) {
    openAs(1);
    sentNumbers();
    reply(_MSG_TRIBE, info(0));
    press("8012-801201-0-1-6");
    EXPECT_EQ(takeMessages(), Texts{"str3016"}) << "no vice leader listed yet";
    // Three vice leaders fill rows 24, 25 and 26 in list order. The buttons that choose them are
    // 104, 105 and 106.
    reply(_MSG_TRIBE, members(12, {{500, "Me", 1}, {7, "Ann", 3}, {8, "Bo", 3}, {9, "Cy", 3}}));
    press("8012-801201-0-1-6");
    ASSERT_TRUE(node("8012-99-4500-26"));
    ASSERT_TRUE(ZUTypeCast::castNodeToWindow(node("8012-99")));
    EXPECT_EQ(ZUTypeCast::castNodeToWindow(node("8012-99"))->getTitleImage(), RES("img/new00551.png")) << "the hand-over window's title";
    EXPECT_NE(RES("img/new00551.png"), "");
    press("8012-99-101");
    EXPECT_EQ(takeMessages(), Texts{"str3017"}) << "nothing chosen yet";
    press("8012-99-4500-106");  // the third row cannot be chosen
    // A later choice replaces the earlier one: Ann is chosen and then Bo, so Ann is white again,
    // Bo is yellow, and the request carries Bo's id 8.
    press("8012-99-4500-104");
    press("8012-99-4500-105");
    auto ann = ZUTypeCast::castNodeToLabel(node("8012-99-4500-24"));
    auto bo = ZUTypeCast::castNodeToLabel(node("8012-99-4500-25"));
    ASSERT_TRUE(ann && bo);
    EXPECT_EQ(ann->getColor(), (ZUColor{255, 255, 255, 255}));
    EXPECT_EQ(bo->getColor(), (ZUColor{255, 252, 0, 255}));
    // Confirming the choice does not send anything yet. It closes the hand-over window and asks
    // once more at 888889, and the yes there sends the request and closes the guild window.
    press("8012-99-101");
    EXPECT_FALSE(node("8012-99"));
    press("888889-1");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:5 u8:1 u32:8"});
    EXPECT_FALSE(node("8012"));
}

TEST_F(GuildTest, HandOverIsRefusedWhenTheChosenIsNoLongerViceLeader) {
    openAs(1);
    sentNumbers();
    reply(_MSG_TRIBE, members(12, {{500, "Me", 1}, {7, "Ann", 3}}));
    menuOn(1);
    press("9990-6");
    // Ann loses the rank while the question is open. The way through the member menu does not look
    // again: it sends the id it was given when the entry was pressed.
    reply(_MSG_TRIBE, members(13, {{7, "Ann", 4}}));
    press("888889-1");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:5 u8:1 u32:7"}) << "the menu's target was a vice leader when chosen";

    openAs(1);
    sentNumbers();
    reply(_MSG_TRIBE, info(0));
    reply(_MSG_TRIBE, members(12, {{500, "Me", 1}, {7, "Ann", 3}}));
    press("8012-801201-0-1-6");
    press("8012-99-4500-104");
    press("8012-99-101");
    // The same change on the way through the hand-over window has the opposite result. There the
    // choice is checked against the vice leaders at the moment of the yes, so Ann is refused with
    // str3017 and nothing is sent.
    reply(_MSG_TRIBE, members(13, {{7, "Ann", 4}}));
    press("888889-1");
    EXPECT_EQ(takeMessages(), Texts{"str3017"});
    EXPECT_EQ(sentNumbers(), Texts{});
}

// A rank asked for leaves the hand-over without vice leaders until the member page shows the answer.
TEST_F(GuildTest, HandOverOffersNoViceLeaderFromARankRequestUntilTheMembersAreDrawn) {
    openAs(1);
    sentNumbers();
    reply(_MSG_TRIBE, info(0));
    reply(_MSG_TRIBE, members(12, {{500, "Me", 1}, {7, "Ann", 4}, {8, "Bo", 3}}));
    menuOn(1);
    press("9990-5");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:19 u8:0 u32:7 u32:3"});
    press("8012-801201-0-1-6");
    EXPECT_EQ(takeMessages(), Texts{"str3016"}) << "Bo was a vice leader, but a rank is asked for";
    EXPECT_FALSE(node("8012-99"));
    // The update names Ann alone, yet Bo is offered again as well. The vice leaders are gathered
    // from the whole member list, not from the rows of the update.
    reply(_MSG_TRIBE, members(13, {{7, "Ann", 3}}));
    press("8012-801201-0-1-6");
    EXPECT_EQ(takeMessages(), Texts{});
    EXPECT_EQ(text("8012-99-4500-24"), "Ann");
    EXPECT_EQ(text("8012-99-4500-25"), "Bo");
}

TEST_F(GuildTest, HandOverOffersTheViceLeaderWhoseRowMovedUpWhenAMemberBeforeHimWent) {
    openAs(1);
    sentNumbers();
    reply(_MSG_TRIBE, info(0));
    reply(_MSG_TRIBE, members(12, {{500, "Me", 1}, {7, "Ann", 4}, {8, "Bo", 3}, {9, "Cy", 4}}));
    // The rows were Me 0, Ann 1, Bo 2, Cy 3; now Bo is at 1 and Cy at 2. A place remembered as 2
    // would offer Cy, who is no vice leader.
    reply(_MSG_TRIBE, BodyBuilder().u16(4).u32(7));
    press("8012-801201-0-1-6");
    EXPECT_EQ(takeMessages(), Texts{});
    EXPECT_EQ(text("8012-99-4500-24"), "Bo");
    EXPECT_FALSE(node("8012-99-4500-25")) << "one vice leader";
}

// ---- applicants and the journal

TEST_F(GuildTest, ApplicantsAreAcceptedRefusedAndGoOneByOne) {
    openAs(2);
    sentNumbers();
    press("8012-801201-0-6");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:14"});
    BodyBuilder list;
    list.u16(14).u8(3);
    for (uint32_t id : {21u, 22u, 23u}) list.u32(id).str("P" + std::to_string(id)).u16(20).u32(5).str("today");
    reply(_MSG_TRIBE, list);
    ASSERT_TRUE(node("8012-801201-0-2-4001-1"));
    // A row's accept and refuse buttons both carry the applicant's id.
    const std::vector<NodePtr> answers = node("8012-801201-0-2-4001-1")->getChildrenByTag(21);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]->displayText(), "str8074") << "accept";
    EXPECT_EQ(answers[1]->displayText(), "str8075") << "refuse";
    // The path leads through the row's tag 2 to a button tagged with the applicant's id. Two
    // buttons share that tag, and the press reaches the accept button, hence sub-action 15 rather
    // than 16.
    press("8012-801201-0-2-4001-2-22");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:15 u32:22"});
    // The applicant leaves the table on the server's word (sub-action 17). The accept press before
    // it only asked.
    reply(_MSG_TRIBE, BodyBuilder().u16(17).u32(22));
    auto table = ZUTypeCast::castNodeToListBox(node("8012-801201-0-2-4001"));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->itemCount(), 2);
    NodePtr second = table->getItemAtIndex(1);
    ASSERT_TRUE(second);
    auto name = ZUTypeCast::castNodeToLabel(second->getChildByTag(1));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getString(), "P23");
    press("8012-801201-0-2-9");
    // Refuse-all has no request of its own: it sends one refusal for each applicant left, in the
    // order of the rows, and 22 is not among them.
    EXPECT_EQ(takeSentNumbers(), (Texts{"1613 u16:16 u32:21", "1613 u16:16 u32:23"}));
    EXPECT_FALSE(indicatorShown());

    // A reply without applicants still leaves a table on the page, not an empty area.
    reply(_MSG_TRIBE, BodyBuilder().u16(14).u8(0));
    EXPECT_TRUE(node("8012-801201-0-2-4001"));
}

TEST_F(GuildTest, AnApplicantListedTwiceLeavesFirstWhereHeStoodFirst) {
    openAs(1);
    sentNumbers();
    press("8012-801201-0-6");
    sentNumbers();
    // The second reply adds to the first, and ids that come again are kept as rows of their own.
    // The names differ so that the rows of one id can be told apart.
    reply(_MSG_TRIBE, applicants({{21, "P21"}, {22, "P22"}, {21, "P21b"}}));
    reply(_MSG_TRIBE, applicants({{23, "P23"}, {22, "P22b"}}));
    EXPECT_EQ(applicantRows(), (Texts{"P21", "P22", "P21b", "P23", "P22b"}));
    struct Step {
        uint32_t id;
        Texts left;
    };
    // One removal takes one row, the first with that id. 21 takes P21 and leaves P21b; P23, first
    // at place 3, is then at 2 and must be found there. The second 23 finds nobody and changes
    // nothing.
    const Step steps[] = {
        {21, {"P22", "P21b", "P23", "P22b"}},
        {23, {"P22", "P21b", "P22b"}},  // found where it stands after the removal before it
        {22, {"P21b", "P22b"}},
        {23, {"P21b", "P22b"}},  // gone: nothing
        {22, {"P21b"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.id);
        reply(_MSG_TRIBE, BodyBuilder().u16(17).u32(s.id));
        EXPECT_EQ(applicantRows(), s.left);
    }
    // The list held is what the page shows: refuse-all sends the one left.
    sentNumbers();
    press("8012-801201-0-2-9");
    EXPECT_EQ(takeSentNumbers(), Texts{"1613 u16:16 u32:21"});
}

// The applicant button asks for the list anew, and the list starts again: the reply to a second
// press is not appended to the rows of the first, and refuse-all refuses only the rows shown.
TEST_F(GuildTest, TheApplicantButtonStartsTheListAnew) {
    openAs(1);
    sentNumbers();
    press("8012-801201-0-6");
    reply(_MSG_TRIBE, applicants({{21, "P21"}, {22, "P22"}}));
    ASSERT_EQ(applicantRows(), (Texts{"P21", "P22"}));
    sentNumbers();
    press("8012-801201-0-6");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:14"});
    // Applicant 21 is in both lists. Were the second appended to the first, he would stand twice
    // and refuse-all would send 21 twice and 22 once.
    reply(_MSG_TRIBE, applicants({{23, "P23"}, {21, "P21"}}));
    EXPECT_EQ(applicantRows(), (Texts{"P23", "P21"}));
    press("8012-801201-0-2-9");
    EXPECT_EQ(takeSentNumbers(), (Texts{"1613 u16:16 u32:23", "1613 u16:16 u32:21"}));
    reply(_MSG_TRIBE, BodyBuilder().u16(17).u32(22));
    EXPECT_EQ(applicantRows(), (Texts{"P23", "P21"})) << "an applicant of the first list is none of these rows";
}

TEST_F(GuildTest, RefuseAllOnAnEmptyListSaysSo) {
    openAs(1);
    sentNumbers();
    press("8012-801201-0-6");
    sentNumbers();
    // The empty reply comes before the press, so the message answers a list known to be empty and
    // not one still on its way.
    reply(_MSG_TRIBE, BodyBuilder().u16(14).u8(0));
    press("8012-801201-0-2-9");
    EXPECT_EQ(takeMessages(), Texts{"str3021"});
    EXPECT_EQ(sentNumbers(), Texts{});
}

TEST_F(GuildTest, JournalRowsAddUpAndReplaceTheMemberPage) {
    openAs(4);
    sentNumbers();
    // The member table is put up first, so that its absence later shows that the journal took its
    // place in the right-hand area.
    reply(_MSG_TRIBE, members(12, {{500, "Me", 4}}));
    press("8012-801201-0-5");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:29"});
    // The row is an id, a name, a text and a time. The line shown is "*6", the name and the text
    // joined as they come, so the blank before "gave" is part of the text sent; with the empty
    // name of the next reply it is just "*6fought".
    reply(_MSG_TRIBE, BodyBuilder().u16(29).u8(1).u32(7).str("Ann").str(" gave *2100").str("9:00"));
    reply(_MSG_TRIBE, BodyBuilder().u16(29).u8(1).u32(8).str("").str("fought").str("9:05"));
    EXPECT_FALSE(node("8012-801201-0-2-1001"));
    auto table = ZUTypeCast::castNodeToListBox(node("8012-801201-0-2-2001"));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->itemCount(), 2);
    ASSERT_TRUE(table->getItemAtIndex(0));
    auto line = ZUTypeCast::as<ParsedNode>(table->getItemAtIndex(0)->getChildByTag(1));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getText(), "*6Ann gave *2100");
    NodePtr second = table->getItemAtIndex(1);
    ASSERT_TRUE(second);
    auto secondLine = ZUTypeCast::as<ParsedNode>(second->getChildByTag(1));
    ASSERT_TRUE(secondLine);
    EXPECT_EQ(secondLine->getText(), "*6fought");
}

// ---- creation

TEST_F(GuildTest, CreationRefusesBlankNamesAndTooLittleMoney) {
    // Exactly the money that is enough. The second half of the test takes one coin less, 4999999,
    // and gets the grey button and the prompt, which fixes the limit from both sides.
    host.hero().heroInfo().dwMoney = 5000000;
    openAs(0);
    reply(_MSG_TRIBE, BodyBuilder().u16(6).u8(0));
    page("8012-801201", 1);
    sentNumbers();
    EXPECT_EQ(text("8012-801201-1-801502"), "Founding a guild costs 0 coins");
    // The price in the text comes from the reply to sub-action 7. Until it arrives the page shows
    // 0.
    reply(_MSG_TRIBE, BodyBuilder().u16(7).u32(300000));
    EXPECT_EQ(text("8012-801201-1-801502"), "Founding a guild costs 300000 coins");
    auto create = ZUTypeCast::castNodeToButton(node("8012-801201-1-3"));
    ASSERT_TRUE(create);
    EXPECT_NE(create->getButtonType(), 1) << "enough money: the normal look";
    for (const char* blank : {"", " ", "   "}) {
        type("8012-801201-1-801501", blank);
        press("8012-801201-1-3");
        EXPECT_EQ(takeMessages(), Texts{"str8098"}) << "'" << blank << "'";
    }
    // A name of nothing but blanks is refused, but blanks around a real name are neither refused
    // nor cut off: the request carries them as typed.
    type("8012-801201-1-801501", " Wolves ");
    press("8012-801201-1-3");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:8 u8:0 u32:0 str:\" Wolves \""});
    // The name box takes ten characters and no eleventh.
    auto name = ZUTypeCast::castNodeToEdit(node("8012-801201-1-801501"));
    ASSERT_TRUE(name);
    name->setContentText("");
    type("8012-801201-1-801501", "Wolfpack01");
    EXPECT_EQ(name->getContentText(), "Wolfpack01");
    name->setContentText("");
    type("8012-801201-1-801501", "Wolfpack012");
    EXPECT_EQ(name->getContentText(), "Wolfpack01");

    closeWindow();
    host.hero().heroInfo().dwMoney = 4999999;
    openAs(0);
    reply(_MSG_TRIBE, BodyBuilder().u16(6).u8(0));
    page("8012-801201", 1);
    sentNumbers();
    create = ZUTypeCast::castNodeToButton(node("8012-801201-1-3"));
    ASSERT_TRUE(create);
    EXPECT_EQ(create->getButtonType(), 1) << "the grey look";
    type("8012-801201-1-801501", "Wolves");
    press("8012-801201-1-3");
    // The name is valid this time, so it is the money alone that stops the request.
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(text("788889"), "str0354") << "the prompt to buy coins";
}

}  // namespace

namespace {

// A node and everything below it, a line a node: tag, kind, text and whether hidden; the nodes in
// `apart` are left out with what they hold.
std::string textsBelow(const ZUNode& n, const std::vector<const ZUNode*>& apart = {}, int depth = 0) {
    // Nodes are compared by address, since tags repeat across the tree.
    if (std::find(apart.begin(), apart.end(), &n) != apart.end()) return {};
    // The indentation of two blanks a level keeps the shape of the tree in the text. The same
    // nodes under another parent, or a node that was merely hidden, therefore give a different
    // result.
    std::string out = std::string(static_cast<size_t>(depth) * 2, ' ') + std::to_string(n.getTag()) + " " +
                      nodeKindName(n.kind()) + " " + n.displayText() + (n.getIsVisible() ? "\n" : " hidden\n");
    for (const auto& c : n.getChildren()) out += textsBelow(*c, apart, depth + 1);
    return out;
}

// What each reader owns on the UI root, by name, with its texts: every window, where the guild
// window's main page gives its information panel (1) and its right-hand area (2) a place of their
// own, as two readers fill them.
std::map<std::string, std::string> placesOnScreen(Host& host) {
    std::map<std::string, std::string> out;
    std::map<int, int> seen;
    for (const auto& w : host.runningScene()->getUINode()->getChildren()) {
        // Windows of one tag are numbered in the order they stand on the root, so a second 8012
        // becomes "8012#1". With the tag alone as key it would overwrite the first in the map.
        const std::string name = std::to_string(w->getTag()) + "#" + std::to_string(seen[w->getTag()]++);
        std::vector<const ZUNode*> apart;
        if (w->getTag() == 8012)
            if (NodePtr page = w->getChildByTag(801201) ? w->getChildByTag(801201)->getChildByTag(0) : nullptr)
                for (int panel : {1, 2})
                    if (NodePtr p = page->getChildByTag(panel)) {
                        // The panel gets an entry of its own and is left out of the window's entry
                        // below. A reader that fills one panel then changes one place, and the
                        // other panel counts as untouched.
                        out[name + " panel " + std::to_string(panel)] = textsBelow(*p);
                        apart.push_back(p.get());
                    }
        out[name] = textsBelow(*w, apart);
    }
    return out;
}

// The records the windows are filled with cut at every length, and every sub-action with bytes of
// no meaning, while every guild window stands: nothing breaks, and a body its reader finds short
// (the host traces it) leaves each place a reader owns whole or untouched. The bodies are played
// twice, on two hosts whose windows hold other names (filled again before each sub-action's bodies,
// opened again where a body closed them): after a short body a place shows either what it showed
// before, or the same texts on both hosts (what the reader made of the body alone); a place half
// filled from the body shows a mix of it and the names it had, which differ between the two.
TEST_F(GuildTest, AnyBodyOfAnySubActionIsSurvived) {
    // A fixed start gives the same bytes on each run, so a failing body can be played again. The
    // unsigned arithmetic wraps by definition, and the byte is taken from the middle bits of the
    // state.
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0xff;
    };
    struct Body {
        std::optional<uint32_t> subMessage;  // else a guild reply
        std::vector<uint8_t> body;
        std::string what;
    };
    std::vector<std::vector<Body>> groups;
    // The records the windows are filled with, cut at every length after the sub-action.
    const BodyBuilder whole[] = {
        info(2),
        members(12, {{500, "Me", 1}, {7, "Ann", 3}}),
        members(13, {{7, "Ann", 2}}),
        BodyBuilder().u16(62).u16(1).str("x"),
        BodyBuilder().u16(65).u16(1).u16(1).str("x").u32(1).u32(2),
    };
    for (const BodyBuilder& w : whole) {
        const std::vector<uint8_t> bytes = w.bytes();
        std::vector<Body>& group = groups.emplace_back();
        // Starts at 2 so that the u16 sub-action is there and the hub routes the body to its
        // reader, and ends one byte before the whole length, so each of these bodies lacks
        // something.
        for (size_t n = 2; n < bytes.size(); ++n)
            group.push_back({std::nullopt, {bytes.begin(), bytes.begin() + static_cast<long>(n)},
                             "sub-action " + std::to_string(bytes[0]) + " cut to " + std::to_string(n) + " bytes"});
    }
    // Nine lengths, 0 to 24 in steps of 3, for each of 111 sub-actions make 999 bodies. Numbers
    // for which there may be no route are tried as well.
    for (uint32_t sub = 0; sub <= 110; ++sub) {
        std::vector<Body>& group = groups.emplace_back();
        for (size_t length = 0; length <= 24; length += 3) {
            BodyBuilder b;
            b.u16(sub);
            for (size_t i = 0; i < length; ++i) b.u8(next());
            group.push_back({std::nullopt, b.bytes(), "sub-action " + std::to_string(sub) + ", " + std::to_string(length) + " bytes"});
        }
    }
    for (uint32_t id : {2202u, 2203u, 2204u}) {
        BodyBuilder b;
        for (size_t i = 0; i < 9; ++i) b.u8(next());
        groups.push_back({{id, b.bytes(), "sub-message " + std::to_string(id)}});
    }

    struct Seen {
        bool cut = false;
        std::map<std::string, std::string> before, after;
    };
    // Every body on a host of its own whose windows hold the names given; what each body did.
    const auto play = [&groups](const std::string& guild, const std::string& note) {
        Host own;
        own.loadResourcePack(defaultResourceDir());
        auto running = std::make_unique<Layer>(own);
        own.hero().setID(500);
        own.hero().setIdTribe(77);
        // Rank 1 opens the main page with its information panel and member list, which
        // placesOnScreen() looks for under page 0.
        own.hero().setRank(1);
        running->start();
        const auto fill = [&] {
            BodyBuilder head;
            head.u16(11).u32(77).u16(5).str(guild).str("Boss").u16(12).u16(30).u32(3).u32(400).u32(900).str(note);
            head.str("Intro").u32(40).u8(2).u32(60).u32(70);
            own.deliverReply(_MSG_TRIBE, head.bytes());
            own.deliverReply(_MSG_TRIBE, BodyBuilder().u16(62).u16(1).str(note).bytes());
            own.deliverReply(_MSG_TRIBE, BodyBuilder().u16(65).u16(1).u16(1).str(note).u32(1).u32(2).bytes());
        };
        std::vector<Seen> seen;
        for (const std::vector<Body>& group : groups) {
            // Looked at once a group, not before each body. After a body that closes the window,
            // the rest of its group plays with no guild window standing.
            if (!own.runningScene()->getUINode()->getChildByTag(8012)) {
                own.call([] { open_SocietyScreen(); });
                own.deliverReply(_MSG_TRIBE, members(12, {{500, "Me", 1}, {7, "Ann", 3}}).bytes());
            }
            // Puts the host's own names back, so that what an earlier group wrote into the windows
            // does not make the two hosts look alike.
            fill();
            for (const Body& b : group) {
                Seen s;
                s.before = placesOnScreen(own);
                // Emptied after the first picture is taken and just before the delivery, so a
                // trace of a short body found below belongs to this body and to no earlier one.
                own.traceLog().clear();
                if (b.subMessage) own.deliverSubMessage(*b.subMessage, b.body);
                else own.deliverReply(_MSG_TRIBE, b.body);
                s.cut = std::any_of(own.traceLog().begin(), own.traceLog().end(),
                                    [](const std::string& line) { return line.find(": short (") != std::string::npos; });
                s.after = placesOnScreen(own);
                seen.push_back(std::move(s));
            }
        }
        // Lets time pass while the layer still stands, so that timers the bodies may have left get
        // their turn before the layer is destroyed.
        own.scheduler().advance(5);
        running.reset();
        return seen;
    };
    // Flattened in the order in which play() pushes its results, so index i means the same body in
    // all three vectors; the two size checks below guard this. The pointers go into `groups`,
    // which must not change from here on.
    std::vector<const Body*> all;
    for (const auto& group : groups)
        for (const Body& b : group) all.push_back(&b);
    const std::vector<Seen> one = play("Tigers", "Notice");
    // The second host is what exposes the cut information records. They carry "Tigers" and
    // "Notice", just what the first host shows already, so a half-filled panel looks untouched
    // there; on this one it would show "Tigers" beside "Words".
    const std::vector<Seen> other = play("Lions", "Words");
    ASSERT_EQ(one.size(), all.size());
    ASSERT_EQ(other.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        if (!one[i].cut) continue;
        // Whether a body is short depends on its bytes, so both hosts have to agree, whatever
        // their windows show.
        EXPECT_TRUE(other[i].cut) << all[i]->what;
        std::set<std::string> places;
        // The places of all four pictures together, so that a window which opened or closed is
        // compared too. One missing from a picture counts as an empty text.
        for (const auto* m : {&one[i].before, &one[i].after, &other[i].before, &other[i].after})
            for (const auto& [place, texts] : *m) places.insert(place);
        for (const std::string& w : places) {
            const auto in = [&w](const std::map<std::string, std::string>& m) {
                auto it = m.find(w);
                return it == m.end() ? std::string() : it->second;
            };
            const bool untouched = in(one[i].after) == in(one[i].before) && in(other[i].after) == in(other[i].before);
            // Say a body brings the name X and ends. A panel that took just the name shows X with
            // "Notice" on one host and X with "Words" on the other: changed on both and not equal,
            // so the check fails. Built from the body alone it would be the same on both, and left
            // alone it equals its own earlier picture.
            EXPECT_TRUE(untouched || in(one[i].after) == in(other[i].after))
                << all[i]->what << ", window " << w << ":\n" << in(one[i].after) << "and on the other host\n"
                << in(other[i].after);
        }
    }
}

}  // namespace
