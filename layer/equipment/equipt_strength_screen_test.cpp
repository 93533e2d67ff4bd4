/*
 * Feeds server records to the strengthen window through the host's message entry and checks the
 * node tree, the screen's own fields and the requests sent. The fixture gives the host a hero and
 * one partner, because page titles come from their names. A typical test queues records with
 * roleRecord, ends them with listsOver, on which the host opens the window, and then looks up
 * nodes by tag path. Captions are compared by text key, such as str8009.
 */
#include "layer/equipment/equipt_strength_screen.h"

#include "host/game/state.h"
#include "layer/equipment/equipment.h"
#include "layer/framework/neighbours.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// One item of a record. A pos of 0 means that the server names no place and the screen has to find
// one; canStrength comes last so that a piece can leave it out and count as 1.
struct Piece {
    uint32_t id;
    uint32_t photo;
    std::string name;
    uint32_t level;
    uint32_t pos;
    uint32_t canStrength = 1;
};

class OlderStrengthenTest : public LayerTest {
protected:
    // The two roles whose names the host knows. A record for another id, such as 4242 below, still
    // gets a page, but with an empty title.
    static constexpr uint32_t kHero = 7, kPartner = 501;

    void SetUp() override {
        loadModules({"global000", "Commands", "EquiptMakeScreen", "EquiptStrengthScreen"});
        host.hero().setID(kHero);
        host.hero().setName("Ann");
        host.hero().heroInfo().dwMoney = 5000;
        PartnerInfo p;
        p.nID = kPartner;
        p.strName = "Bo";
        host.hero().addPartner(p);
        // Drops what set-up sent, so that later checks see only the test's own requests.
        takeSent();
    }
    // One role's list record as the server sends it (sub-action 82), pieces in order.
    void roleRecord(uint32_t roleId, const std::vector<Piece>& pieces, uint32_t sub = 82) {
        BodyBuilder b;
        b.u16(sub).u32(roleId).u8(static_cast<uint32_t>(pieces.size()));
        // The body carries no field names, so order and widths must match what the screen reads.
        // The attribute and condition texts are built from the piece's name: "old Helmet" in a
        // label proves both the field and the piece.
        for (const Piece& p : pieces)
            b.u32(p.id).u32(p.photo).str(p.name).u16(p.level).str("old " + p.name).str("new " + p.name)
                .str("cost " + p.name).u8(p.canStrength).u8(p.pos);
        reply(1521, b);
    }
    // The end of the lists: the host opens the window and selects its first cell.
    void listsOver() { reply(1521, BodyBuilder().u16(90)); }
    // For the hero this gives 8008-1-0-800801-1-1-7. cell() adds the item id, so piece 11 is at
    // ...-7-11, and a further -1, -2 or -3 reaches its icon button, name or level line.
    static std::string page(uint32_t role) { return "8008-1-0-800801-1-1-" + std::to_string(role); }
    static std::string cell(uint32_t role, uint32_t item) { return page(role) + "-" + std::to_string(item); }
    // Takes the icon button, not the cell: the mark is child 1 of the icon button, but child 1 of
    // a cell is the icon button itself, so a cell would pass as marked.
    static bool marked(const NodePtr& icon) { return icon && icon->getChildByTag(1) != nullptr; }
    EquiptStrengthScreen& screen() { return *layer->module<EquiptStrengthScreen>(); }
};

// The expected line reads as message 1521, sub-action 82 as u16 and then a u32 of 0.
TEST_F(OlderStrengthenTest, TheOpenRequestAsksForEveryRoleWithTheBusyIndicator) {
    host.call([] { sendOpenMsg_EquiptStrengthScreen(); });
    EXPECT_EQ(takeSentNumbers(), Calls{"1521 u16:82 u32:0"});
    EXPECT_TRUE(indicatorShown());
}

// The empty record for 9999 uses up no place, so the bag comes third and its paths below use 3,
// not the 0 of its record. Both bag pieces arrive without a place and must still get a cell each.
TEST_F(OlderStrengthenTest, RolePagesComeInArrivalOrderAndTheBagTakesItsPlaceAsId) {
    roleRecord(kHero, {{11, 1005, "Sword", 3, 1}});
    roleRecord(9999, {});  // a count of 0: no page
    roleRecord(kPartner, {{21, 2005, "Helmet", 1, 2}});
    roleRecord(0, {{31, 3005, "Belt", 0, 0}, {32, 3006, "Shoe", 0, 0}});
    roleRecord(4242, {{41, 1005, "Odd", 0, 1}});  // nobody's: an empty title
    listsOver();
    ASSERT_TRUE(node("8008"));
    const auto& roles = *screen().m_roleList;
    ASSERT_EQ(roles.size(), 4u);
    EXPECT_EQ(roles[2].roleId, 3u) << "the bag's page id is its place";
    EXPECT_EQ(text(page(kHero) + "-0"), "Ann");
    EXPECT_EQ(text(page(kPartner) + "-0"), "Bo");
    EXPECT_EQ(text(page(3) + "-0"), "str8009");
    EXPECT_EQ(text(page(4242) + "-0"), "");
    EXPECT_TRUE(node(cell(3, 31)));
    EXPECT_TRUE(node(cell(3, 32)));
    EXPECT_EQ(text(cell(kHero, 11) + "-2"), "Sword");
    EXPECT_EQ(text("8008-1-0-800802-1"), "5000");
    ASSERT_TRUE(node("8008-1"));
    EXPECT_EQ(node("8008-1")->getChildrenCount() >= 1, true);
    auto tabs = ZUTypeCast::castNodeToMultiPage(node("8008-1"));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->getTitleAtPage(0), "str0118str0297") << "the first tab";
    EXPECT_EQ(tabs->getTitleAtPage(1), "str6143") << "the second tab, which stays empty";
}

// Arrival order matters here. 15 takes place 5 and 12 takes place 2; 13 names no place and goes to
// 5 + 1 = 6; 16 then pushes 12 out of place 2. Three pieces remain, at 2, 5 and 6.
TEST_F(OlderStrengthenTest, PiecesTakeTheirPlaceAndOnlySixPlacesAreDrawn) {
    roleRecord(kHero, {{15, 1005, "Ring", 2, 5}, {12, 1005, "Cap", 2, 2}, {13, 1005, "Late", 2, 0}, {16, 1005, "Mid", 2, 2}});
    std::vector<Piece> bag;
    // Seven pieces without a place fill places 1 to 7, one more than a page draws. This is the
    // second record, so the bag's page id is 2.
    for (uint32_t i = 1; i <= 7; ++i) bag.push_back({100 + i, 1005, "B" + std::to_string(i), 0, 0});
    roleRecord(0, bag);
    listsOver();
    const auto& hero = (*screen().m_roleList)[0].equitpList;
    ASSERT_EQ(hero.size(), 3u);
    EXPECT_EQ(hero.at(5).idItem, 15u);
    EXPECT_EQ(hero.at(2).idItem, 16u) << "a later piece for a place replaces the earlier";
    EXPECT_EQ(hero.at(6).idItem, 13u) << "a piece without a place follows the last one";
    // Place 5: the lower row, middle column; place 2: the upper row, middle column.
    ASSERT_TRUE(node(cell(kHero, 15)));
    ASSERT_TRUE(node(cell(kHero, 16)));
    EXPECT_EQ(node(cell(kHero, 15))->getPosition().x, node(cell(kHero, 16))->getPosition().x);
    // y grows upwards, so the lower row has the smaller y.
    EXPECT_LT(node(cell(kHero, 15))->getPosition().y, node(cell(kHero, 16))->getPosition().y);
    for (auto [path, caption] : {std::pair{"8008-1-0-800801-2-0", "str8037"}, {"8008-1-0-800801-2-4", "str8034"},
                                 {"8008-1-0-800801-2-5", "str8035"}})
        EXPECT_EQ(text(path), caption) << path;
    ASSERT_TRUE(node(cell(kHero, 13)));
    EXPECT_GT(node(cell(kHero, 13))->getPosition().x, node(cell(kHero, 15))->getPosition().x);
    for (uint32_t i = 1; i <= 6; ++i) EXPECT_TRUE(node(cell(2, 100 + i))) << i;
    EXPECT_FALSE(node(cell(2, 107))) << "the seventh stays in the list";
    EXPECT_EQ((*screen().m_roleList)[1].equitpList.size(), 7u);
    // No piece at place 1 of the first page: no selection, an empty detail, a button tagged 0.
    EXPECT_FALSE(screen().m_currentSelectItemId);
    ASSERT_TRUE(node("8008-1-0-800801-2-0"));
    press("8008-1-0-800801-2-0");
    EXPECT_EQ(takeSentNumbers(), Calls{});
}

// The strengthen button is tagged with the shown item's id, so its path changes from ...-2-11 to
// ...-2-21 with the selection. Finding it under the new tag already shows that the detail was
// drawn again.
TEST_F(OlderStrengthenTest, ATouchMovesTheMarkAndThePressSendsTheShownPieceWhateverItsFlag) {
    roleRecord(kHero, {{11, 1005, "Sword", 3, 1}});
    roleRecord(kPartner, {{21, 2005, "Helmet", 9, 1, 0}});
    listsOver();
    EXPECT_EQ(screen().m_currentSelectItemId, 11u);
    EXPECT_TRUE(marked(node(cell(kHero, 11) + "-1")));
    EXPECT_EQ(text("8008-1-0-800801-2-2-2"), "Sword");
    press("8008-1-0-800801-2-11");
    EXPECT_EQ(takeSentNumbers(), Calls{"1521 u16:81 u32:11"});
    EXPECT_TRUE(indicatorShown());
    ZUActivityIndicator::close();  // the host's to close

    press(cell(kPartner, 21));
    EXPECT_FALSE(marked(node(cell(kHero, 11) + "-1")));
    EXPECT_TRUE(marked(node(cell(kPartner, 21) + "-1")));
    EXPECT_EQ(text("8008-1-0-800801-2-6"), "old Helmet");
    EXPECT_EQ(text("8008-1-0-800801-2-7"), "new Helmet");
    EXPECT_EQ(text("8008-1-0-800801-2-10"), "cost Helmet");
    press("8008-1-0-800801-2-21");
    EXPECT_EQ(takeSentNumbers(), Calls{"1521 u16:81 u32:21"}) << "a can-strengthen flag of 0 is not tested";
}

TEST_F(OlderStrengthenTest, ASuccessRecordReplacesTheCellAndTheDetailAndShowsTheMoneyAnew) {
    roleRecord(kHero, {{11, 1005, "Sword", 3, 1}});
    listsOver();
    // The success record carries no money. The hero's amount is changed before the reply, so 4200
    // in the label can only come from reading it again.
    host.hero().heroInfo().dwMoney = 4200;
    BodyBuilder b;
    b.u16(81).u32(kHero).u8(1).u32(11).u32(1005).str("Sword+").u16(4).str("old4").str("new5").str("cost5").u8(1).u8(1);
    reply(1521, b);
    EXPECT_EQ(text(cell(kHero, 11) + "-2"), "Sword+");
    // The level line shows just its text key here, so level 4 itself is checked in the list and in
    // the detail.
    EXPECT_EQ(text(cell(kHero, 11) + "-3"), "str8036");
    EXPECT_EQ((*screen().m_roleList)[0].equitpList.at(1).usStrengthLevel, 4);
    EXPECT_EQ(screen().m_currentEquiptDetail->usStrengthLevel, 4);
    EXPECT_EQ(screen().m_currentSelectItemId, 11u) << "the piece stays selected";
    EXPECT_EQ(text("8008-1-0-800801-2-6"), "old4");
    EXPECT_EQ(text("8008-1-0-800802-1"), "4200");
    EXPECT_TRUE(node("8008-1-0-800801-2-1-1-1")) << "the result effect on the next-level icon";
    EXPECT_TRUE(marked(node(cell(kHero, 11) + "-1")));

    // A piece on no page still becomes the detail.
    BodyBuilder other;
    // Sub-action 96 is handled as a success like 81. Item 99 is in no role's list, so only the
    // detail can take it.
    other.u16(96).u32(kHero).u8(1).u32(99).u32(1005).str("Lost").u16(1).str("o").str("n").str("c").u8(1).u8(0);
    reply(1521, other);
    EXPECT_EQ(screen().m_currentEquiptDetail->idItem, 99u);
    EXPECT_TRUE(node(cell(kHero, 11)));
}

// The counter stands in for the close handler that windows share. The lists must be gone after
// closing, so that a later opening does not show old pieces.
TEST_F(OlderStrengthenTest, OpeningAgainChangesNothingAndClosingForgetsTheLists) {
    int shared = 0;
    host.call([&] { neighbours::define(neighbours::onClickClose, std::function<void()>([&] { ++shared; })); });
    roleRecord(kHero, {{11, 1005, "Sword", 3, 1}});
    listsOver();
    host.call([] { removeWindowCtrlByTag(8008); });
    EXPECT_EQ(shared, 1) << "the shared close runs after the window's own";
    EXPECT_FALSE(screen().m_roleList);
    EXPECT_FALSE(screen().m_currentSelectItemId);
    call("open_EquiptStrengthScreen");
    call("open_EquiptStrengthScreen");
    // Two openings leave one window on the stack.
    EXPECT_EQ(stackTags(), std::vector<int>{8008});
    EXPECT_FALSE(node(page(kHero))) << "a new opening needs new records";
    ASSERT_TRUE(node("8008-1-1"));
    EXPECT_EQ(node("8008-1-1")->getChildrenCount(), 0u) << "the second tab is empty";
}

TEST_F(OlderStrengthenTest, ARecordCutShortOrWithoutAWindowHarmsNothing) {
    // None of these holds one whole item, so none may leave a role behind or open the window.
    const BodyBuilder cuts[] = {
        BodyBuilder().u16(82),
        BodyBuilder().u16(82).u32(kHero),
        BodyBuilder().u16(82).u32(kHero).u8(3).u16(11),  // not even an item id
        BodyBuilder().u16(81).u32(kHero).u8(1).u32(11),
        BodyBuilder().u16(91),
    };
    for (const BodyBuilder& b : cuts) reply(1521, b);
    // Both outcomes are accepted: a list that was never made, and one that was made and stayed
    // empty.
    EXPECT_TRUE(!screen().m_roleList || screen().m_roleList->empty());
    EXPECT_FALSE(node("8008"));
    // Both refreshes are called while no window stands; they must return without opening one.
    call("refreshEquiptDetail_EquiptStrengthScreen");
    call("refreshEquiptList_EquiptStrengthScreen");
    EXPECT_FALSE(node("8008"));
}

}  // namespace
