/*
 * Drives the making window through the test host and checks what a player or the server would
 * notice. A test fills the formula, item and stage tables and the bag, opens the window by its
 * host entry or its board entry, then presses nodes by tag path. The results are read from labels,
 * button state, notices, the numbers of the sent requests and the tags on the navigation stack.
 * Several tests close the window between cases, because opening it while it stands changes
 * nothing. Requests and notices gather until they are taken, so a check that concerns one press
 * first drops the earlier ones.
 */
#include "layer/equipment/equipt_make_screen.h"

#include "host/game/bag.h"
#include "host/game/shop.h"
#include "host/game/table_parser.h"
#include "host/kit/navigation.h"
#include "layer/equipment/equipment.h"
#include "layer/framework/neighbours.h"
#include "layer/treasure/treasure.h"
#include "tests/support/harness.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The helpers write straight into the shared tables and the host's bag, so records must be in
// place before the window opens, and a later change shows in a standing window after
// refreshProcessEquipt.
class MakingTest : public LayerTest {
protected:
    // The modules load first and forget() runs last, so whatever loading sends or shows is not
    // counted against the test.
    void SetUp() override {
        loadModules({"global000", "Commands", "SharedDialogs", "EquiptMakeScreen"});
        TableParser::getSingleton()->formulas().clear();
        host.bag().clear();
        forget();
    }

    // data1 is the formula a gem material leads to when pressed and idPath the stage a material
    // comes from; 0 in either means there is none. The description is derived from the name, so
    // "Steel Sword" gives the text "Steel Sword text".
    void item(uint32_t type, const std::string& name, uint32_t icon = 0, uint32_t data1 = 0, uint32_t idPath = 0) {
        ItemInfoRecord r;
        r.id = type;
        r.name = name;
        r.icon = icon;
        r.description = name + " text";
        r.data1 = data1;
        r.idPath = idPath;
        TableParser::getSingleton()->items().set(r);
    }
    // A product of 0 makes a formula that can be drawn on the treasure road, where the formula's
    // own name is shown, but not when opened by type.
    void formula(uint32_t id, uint32_t product, std::vector<std::pair<uint32_t, uint32_t>> materials,
                 const std::string& name = "") {
        FormulaTypeRecord f;
        f.id = id;
        f.name = name;
        f.production1 = product;
        // The record names its twelve material fields one by one; these two arrays let the loop
        // reach them by index. Both must keep the same order, or a type would be paired with
        // another material's count.
        uint32_t* types[] = {&f.material1, &f.material2, &f.material3, &f.material4, &f.material5, &f.material6};
        uint32_t* counts[] = {&f.material_num1, &f.material_num2, &f.material_num3,
                              &f.material_num4, &f.material_num5, &f.material_num6};
        // Pairs past the sixth are dropped, which also keeps the index inside the two arrays.
        // Slots without a pair keep the record's defaults.
        for (size_t i = 0; i < materials.size() && i < 6; ++i) {
            *types[i] = materials[i].first;
            *counts[i] = materials[i].second;
        }
        TableParser::getSingleton()->formulas().set(f);
    }
    void stage(uint32_t id, uint32_t group, int type, const std::string& name) {
        InstanceTemplateRecord s;
        s.id = id;
        s.nGroup = group;
        s.type = type;
        s.name = name;
        TableParser::getSingleton()->instanceTemplates().set(s);
    }
    // A position other than 0 makes the entry a worn one with owner 1; position 0 leaves it lying
    // in the bag. The ids tell entries apart, so two entries of one type need two ids.
    void carry(uint32_t id, uint32_t type, uint32_t amount, bool piles, int position = 0) {
        BagItem b;
        b.id = id;
        b.idType = type;
        b.amount = amount;
        b.pileAble = piles;
        b.position = position;
        b.ownerId = position ? 1 : 0;
        host.bag().addItem(b);
    }
    // The host opens the window for a formula type, as it does by name.
    void openFor(uint32_t formulaType) {
        // The type is read from the call's arguments, so those of an earlier call must go before
        // the new one is set.
        host.reCall().clear();
        host.reCall().setuID(formulaType);
        call("open_EquiptMakeScreen");
    }
    void openForBoard(uint32_t formulaType, int layer, uint32_t icon, bool heavenly) {
        // This road passes its arguments directly to the C++ entry instead of through the call's
        // argument store. The lambda copies them.
        host.call([=] { open_EquiptMakeScreenEx(formulaType, layer, icon, heavenly); });
    }
    // A window of another module with the tag on the navigation stack (the heavenly-treasure board).
    void pushWindow(int tag) { pushWindowOf(tag); }
    // The module outlives its window, so its fields can still be read after a close to see that
    // they were reset.
    EquiptMakeScreen& screen() { return *layer->module<EquiptMakeScreen>(); }
    // The requests sent since the last look, every field as its number.
    void forget() {
        // Taking the sent requests empties their queue; the result is dropped on purpose.
        host.traceLog().clear();
        host.messagesShown().clear();
        takeSent();
    }
    Calls messages() { return host.messagesShown(); }
};

// The window judges a gem formula by its last two digits: 3900010002 ends in 02. The three rubies
// lie inside the gem range 3900000000 to 3900999999, the book inside the reel range that starts at
// 3101000000, and the sword and the ore in neither.
constexpr uint32_t kRuby1 = 3900010001u, kRuby2 = 3900010002u, kRuby3 = 3900010003u;
constexpr uint32_t kSword = 100010106u, kOre = 3000010001u, kBook = 3101000102u;

// Both the formula and its product have records, so the refusal can come from the ending alone:
// 3900010012 leaves 12. The empty stack shows that the check comes before a window is pushed.
TEST_F(MakingTest, AFormulaEndingIn12IsRefusedAndNothingOpens) {
    formula(3900010012u, 3900010012u, {});
    item(3900010012u, "Ruby Lv12");
    openFor(3900010012u);
    EXPECT_EQ(messages(), Calls{"str21046"});
    EXPECT_FALSE(node("8007"));
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(MakingTest, OnlyGemFormulasBelowLevel10GetTheOneKeyButton) {
    struct Case {
        uint32_t formula;
        bool oneKey;
    };
    // 09 and 10 stand on the two sides of the limit. The next two formulas are the ends of the gem
    // range, whose endings 00 and 99 give no button. The last two end in 06 and 02, low enough,
    // but lie outside the range, so their button must be gone once the formula is drawn.
    const Case cases[] = {
        {3900010002u, true},  {3900010009u, true},  {3900010010u, false}, {3900010011u, false},
        {3900000000u, false}, {3900999999u, false}, {100010106u, false},  {3901000002u, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.formula));
        item(c.formula, "Product");
        formula(c.formula, c.formula, {});
        openFor(c.formula);
        ASSERT_TRUE(node("8007"));
        EXPECT_EQ(titlePicture(8007), "img/new00204.png") << "the window's title";
        EXPECT_TRUE(node("8007-800703")) << "the make button";
        EXPECT_EQ(node("8007-800704") != nullptr, c.oneKey);
        // Without this close the next formula would be ignored and the checks would read the old
        // window.
        host.call([] { removeWindowCtrlByTag(8007); });
        ASSERT_FALSE(node("8007"));
    }
    // A formula that is not drawn keeps the buttons the opener made by its last two digits alone.
    openFor(100010105u);
    // 100010105 has no formula record here, so drawing stops before the gem range is tested and
    // the button made for the ending 05 stays. Compare 100010106 above, which is drawn and has
    // none.
    EXPECT_TRUE(node("8007-800704"));
    EXPECT_TRUE(node("8007-800703"));
}

// The iron swords count 1 for the worn one and 1 for the unpiled entry of amount 9, giving 2; the
// ore piles 3 and 2 give 5. The four rubies of level 1 do not help the level 2 ruby, which stays
// at 0 of 1.
TEST_F(MakingTest, OwnedCountsTakeEveryEntryWornOnesIncludedAndAnUnpiledEntryAsOne) {
    item(kSword, "Steel Sword", 1006);
    item(100010105u, "Iron Sword", 1005);
    item(kOre, "Iron Ore", 3000101, 0, 101001);
    item(kRuby2, "Ruby Lv2", 3900102, kRuby2);
    formula(kSword, kSword, {{100010105u, 2}, {kOre, 5}, {kRuby2, 1}});
    carry(1, 100010105u, 1, false, 1);   // worn
    carry(2, 100010105u, 9, false);      // not pile-able: one piece whatever its amount
    carry(3, kOre, 3, true);
    carry(4, kOre, 2, true);
    carry(5, kRuby1, 4, true);           // another type
    openFor(kSword);
    ASSERT_TRUE(node("8007"));
    EXPECT_EQ(text("8007-800702-1-12"), "2/2");
    EXPECT_EQ(text("8007-800702-2-12"), "5/5");
    EXPECT_EQ(text("8007-800702-3-12"), "0/1");
    EXPECT_EQ(text("8007-800702-1-11"), "Iron Sword");
    EXPECT_EQ(text("8007-800701-2"), "Steel Sword");
    EXPECT_EQ(text("8007-800701-3"), "Steel Sword text");
    EXPECT_EQ(ownedCountOf(100010105u), 2u);
    // Owned equal to needed is green; short is white.
    auto count = [&](const std::string& p) {
        // A missing label is reported and yields a default colour, so the test goes on instead of
        // reading through null.
        auto label = ZUTypeCast::castNodeToLabel(node(p));
        EXPECT_TRUE(label) << "no label at " << p;
        return label ? label->getColor() : ZUColor{};
    };
    EXPECT_EQ(count("8007-800702-2-12"), (ZUColor{60, 255, 0, 255}));
    EXPECT_EQ(count("8007-800702-3-12"), (ZUColor{255, 255, 255, 255}));
}

// The order on screen is 1, 2, 3 above and 5, 4, 6 below, so a single cell in the second row
// stands centred. The lower row has the smaller y.
TEST_F(MakingTest, CellsFillTheFirstRowThenTheMiddleLeftAndRightOfTheSecond) {
    for (uint32_t t = 1; t <= 6; ++t) item(3000020000u + t, "M" + std::to_string(t));
    item(kSword, "Steel Sword");
    std::vector<std::pair<uint32_t, uint32_t>> six;
    for (uint32_t t = 1; t <= 6; ++t) six.push_back({3000020000u + t, 1});
    formula(kSword, kSword, six);
    openFor(kSword);
    auto at = [&](int k) {
        auto cell = node("8007-800702-" + std::to_string(k));
        EXPECT_TRUE(cell) << "no cell " << k;
        return cell ? cell->getPosition() : ZUPoint{};
    };
    EXPECT_LT(at(1).x, at(2).x);
    EXPECT_LT(at(2).x, at(3).x);
    EXPECT_EQ(at(1).y, at(3).y);
    EXPECT_LT(at(4).y, at(1).y);
    EXPECT_EQ(at(4).x, at(2).x) << "the fourth stands in the middle";
    EXPECT_EQ(at(5).x, at(1).x) << "the fifth at the left";
    EXPECT_EQ(at(6).x, at(3).x);
    // No materials: makeable, the title and the separator only.
    formula(kRuby2, kRuby2, {});
    item(kRuby2, "Ruby Lv2");
    host.call([] { removeWindowCtrlByTag(8007); });
    openFor(kRuby2);
    EXPECT_FALSE(node("8007-800702-1"));
    EXPECT_EQ(text("8007-800702-100"), "str8032");
    ASSERT_TRUE(node("8007-800702"));
    EXPECT_EQ(node("8007-800702")->getChildrenCount(), 2u) << "the title and the separator";
    // The flag is an optional, so this also fails if the formula was not drawn and the flag is
    // absent.
    EXPECT_EQ(screen().m_bMadeAble, true);
    ASSERT_TRUE(node("8007-800703"));
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("8007-800703")));
    EXPECT_FALSE(ZUTypeCast::castNodeToButton(node("8007-800703"))->getIsGrey());
}

// Grey is only a look here: the button still takes the press, and the handler answers with a
// notice instead of a request.
TEST_F(MakingTest, AShortMaterialGreysTheMakeButtonAndItsPressTellsWhyByTheFormula) {
    struct Case {
        uint32_t formula;
        bool heavenlyBoard;
        const char* notice;
    };
    // The cases probe the edges of a range: 3801000037 and 3801000048 give the same notice with or
    // without the heavenly board, while 3801000036 and 3801000049 fall just outside it. Outside,
    // the standing board decides between its own notice and the general one. Three gem formulas
    // ending in 0011 have a notice of their own, and 3900140011, built alike, gets the general
    // one.
    const Case cases[] = {
        {3801000037u, false, "str36531"}, {3801000048u, true, "str36531"}, {3900110011u, false, "str30286"},
        {3900120011u, true, "str30286"},  {3900130011u, false, "str30286"}, {3801000049u, false, "str8164"},
        {3900140011u, false, "str8164"},  {3801000036u, true, "strdov00067"},
    };
    item(kOre, "Iron Ore");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.formula));
        item(c.formula, "Product");
        formula(c.formula, c.formula, {{kOre, 1}});
        // The board goes on the stack before the window, as it would in play, because the notice
        // depends on its standing there at the press.
        if (c.heavenlyBoard) pushWindow(14070);
        openFor(c.formula);
        ASSERT_TRUE(node("8007-800703"));
        ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("8007-800703")));
        EXPECT_TRUE(ZUTypeCast::castNodeToButton(node("8007-800703"))->getIsGrey());
        // Dropped after opening, so the exact comparison below sees what the press alone caused.
        forget();
        press("8007-800703");
        EXPECT_EQ(messages(), Calls{c.notice});
        EXPECT_EQ(takeSentNumbers(), Calls{}) << "nothing is made";
        host.call([] {
            removeWindowCtrlByTag(8007);
            removeWindowCtrlByTag(14070);
        });
    }
}

TEST_F(MakingTest, TheMakeRequestTakesOneOfThreeFormsAndEachShowsTheBusyIndicator) {
    item(kRuby1, "Ruby Lv1", 3900101, kRuby1);
    item(kRuby2, "Ruby Lv2", 3900102, kRuby2);
    formula(kRuby2, kRuby2, {{kRuby1, 3}});
    carry(1, kRuby1, 2, true);
    openFor(kRuby2);
    press("8007-800704");  // one key with a ruby short: synthesis
    // Two rubies are owned and three needed, so the one-key form is 0, 1. After the number of the
    // message come the sub-action 3 and the formula as a u32.
    EXPECT_EQ(takeSentNumbers(), Calls{"1521 u16:3 u32:3900010002 u8:0 u8:1"});
    EXPECT_TRUE(indicatorShown());
    ZUActivityIndicator::close();

    carry(2, kRuby1, 1, true);
    // Adding to the bag does not redraw the window; the refresh counts again and turns 2/3 into
    // 3/3, which switches the one-key form to 1, 0.
    call("refreshProcessEquipt");
    EXPECT_EQ(text("8007-800702-1-12"), "3/3");
    press("8007-800704");  // everything at hand
    EXPECT_EQ(takeSentNumbers(), Calls{"1521 u16:3 u32:3900010002 u8:1 u8:0"});
    ZUActivityIndicator::close();
    press("8007-800703");
    // The plain make carries one byte after the formula, not two, so the forms differ in length as
    // well as in value.
    EXPECT_EQ(takeSentNumbers(), Calls{"1521 u16:3 u32:3900010002 u8:0"});
    EXPECT_TRUE(indicatorShown());
    EXPECT_TRUE(node("8007")) << "the window waits for the answer";
}

// The formula has no product, so name and text must come from the formula and the layer. Two ores
// are owned and two needed, which leaves the make button free to hand over.
TEST_F(MakingTest, OnTheTreasureRoadTheBoardMakesAndTheWindowCloses) {
    item(kOre, "Iron Ore");
    formula(3902000001u, 0, {{kOre, 2}}, "Jade Slot");
    carry(1, kOre, 2, true);
    struct Case {
        int layer;
        bool heavenly;
        bool boardOpen;
        const char* text;
    };
    const Case cases[] = {
        {2, true, true, "str61651400"},
        {1, false, false, "str6165200"},
        {5, false, false, "str61651000"},
        {3, true, true, ""},  // no life bonus on that layer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        if (c.boardOpen) pushWindow(14070);
        openForBoard(3902000001u, c.layer, 77, c.heavenly);
        ASSERT_TRUE(node("8007-800755"));
        EXPECT_EQ(text("8007-800701-2"), "Jade Slot");
        EXPECT_EQ(text("8007-800701-3"), c.text);
        // A refresh draws from the kept layer, icon and board kind. If it lost one of them, the
        // text would change here.
        call("refreshProcessEquipt");
        EXPECT_EQ(text("8007-800701-3"), c.text) << "the same after a refresh";
        press("8007-800703");
        // The board's make sends for the slot tapped on it; the boards' modules are not loaded
        // here (the next test taps their slots), and the window's own make is not sent either.
        EXPECT_FALSE(node("8007")) << "handed to the board";
        EXPECT_EQ(takeSentNumbers(), Calls{});
        host.call([] { removeWindowCtrlByTag(14070); });
    }
    // The one-key treasure button does not count the materials.
    host.bag().clear();
    // With an empty bag the ore stands at 0 of 2, yet the press still closes the window and shows
    // no request of its own. The second round repeats this for the heavenly board.
    openForBoard(3902000001u, 1, 77, false);
    press("8007-800755");
    EXPECT_EQ(takeSentNumbers(), Calls{});
    EXPECT_FALSE(node("8007"));
    pushWindow(14070);
    openForBoard(3902000001u, 1, 77, true);
    press("8007-800755");
    EXPECT_EQ(takeSentNumbers(), Calls{});
    EXPECT_FALSE(node("8007"));
}

// Here the real boards are loaded, so the hand-over can be followed to the request. The window
// itself sends nothing; the numbers come from the slot the board remembers.
TEST_F(MakingTest, TheBoardStandingBelowSendsTheMakeForTheSlotTappedOnIt) {
    loadModules({"treasure", "TianBao"});
    host.hero().setLevel(90);
    item(kOre, "Iron Ore");
    carry(1, kOre, 4, true);
    // The scrolls of layer 2, position 3 of the treasure board and position 7 of the heavenly one.
    formula(3801000015u, 0, {{kOre, 2}}, "Jade Slot");
    formula(3803000031u, 0, {{kOre, 2}}, "Sky Slot");
    reply(1703, BodyBuilder().u16(1).u8(2).u32(0));
    reply(1703, BodyBuilder().u16(4).u8(2).u32(0));
    struct Case {
        std::function<void()> openBoard;
        const char* slot;
        const char* product;
        const char* button;  // make or one key
        const char* request;
    };
    // Slot and layer can be read in the requests: layer 2 with position 3 on the treasure board,
    // layer 2 with position 7 on the heavenly one. Make and one key use different sub-actions, 0
    // and 2 on the first, 3 and 5 on the second, and one key sends the two values as u32.
    const Case cases[] = {
        {[] { treasure::showTreasureWnd(); }, "7021-29", "Jade Slot", "8007-800703", "1703 u16:0 u8:2 u8:3"},
        {[] { treasure::showTreasureWnd(); }, "7021-29", "Jade Slot", "8007-800755", "1703 u16:2 u8:0 u32:2 u32:3"},
        {[] { TianBao::showTreasureWnd(); }, "14070-33", "Sky Slot", "8007-800703", "1703 u16:3 u8:2 u8:7"},
        {[] { TianBao::showTreasureWnd(); }, "14070-33", "Sky Slot", "8007-800755", "1703 u16:5 u8:0 u32:2 u32:7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slot) + " " + c.button);
        host.call(c.openBoard);
        press(c.slot);
        ASSERT_TRUE(node("8007"));
        EXPECT_EQ(text("8007-800701-2"), c.product);
        // Opening a board and tapping its slot may send requests of their own; they are taken away
        // here so that the button's request stands alone.
        takeSentNumbers();
        press(c.button);
        EXPECT_EQ(takeSentNumbers(), Calls{c.request});
        EXPECT_FALSE(node("8007"));
        // The board is still standing after the window has closed, so the loop below removes
        // windows from the top until the stack is empty and the next case starts clean.
        ZUActivityIndicator::close();
        while (!stackTags().empty()) host.call([t = stackTags().back()] { removeWindowCtrlByTag(t); });
    }
}

// The ruby's data1 names its own formula, so the press replaces the slot's formula by the ruby's
// and the layer falls from 1 to 0. The gem's one-key button appears beside the treasure one, which
// must still lead to the board although a gem is now shown.
TEST_F(MakingTest, AGemMaterialOnTheTreasureRoadSwitchesToItsFormulaAndTheTreasureButtonStays) {
    item(kRuby1, "Ruby Lv1", 3900101, kRuby1);
    item(kRuby2, "Ruby Lv2", 3900102, kRuby2);
    formula(kRuby2, kRuby2, {{kRuby1, 3}});
    formula(3902000001u, 0, {{kRuby2, 1}}, "Jade Slot");
    openForBoard(3902000001u, 1, 77, false);
    press("8007-800702-1-1");
    EXPECT_EQ(text("8007-800701-2"), "Ruby Lv2");
    EXPECT_EQ(screen().m_ucLayer, 0);
    EXPECT_TRUE(node("8007-800704"));
    ASSERT_TRUE(node("8007-800755"));
    takeSentNumbers();
    press("8007-800755");
    EXPECT_FALSE(node("8007")) << "handed to the board";
    EXPECT_EQ(takeSentNumbers(), Calls{}) << "not the window's own one-key make of the ruby";
}

// What a press does depends on the material's type: a gem may switch the formula, a book is
// bought, a reel or heavenly material gives a notice or a dialog, and a plain item without a stage
// does nothing.
TEST_F(MakingTest, AMaterialPressLeadsToWhereTheMaterialComesFrom) {
    item(kSword, "Steel Sword");
    item(kRuby2, "Ruby Lv2", 3900102, kRuby2);
    item(kRuby1, "Ruby Lv1", 3900101, kRuby1);  // its formula ends in 1: not opened
    item(3900010004u, "Ruby Lv4", 3900104, 0);  // no formula
    item(kBook, "Forging Book");
    item(3101000105u, "Rare Book");
    item(3903002050u, "Old Reel");
    item(3903002001u, "Treasure Reel");
    item(3905001001u, "Ice");
    item(3905001002u, "Soil Ball");
    item(3000030001u, "Plain Stone");
    formula(kRuby2, kRuby2, {{kRuby1, 3}});
    struct Case {
        uint32_t material;
        Calls notices;
        std::vector<ShopPurchase> bought;
        const char* dialog;  // the confirmation's text, or ""
        const char* product; // the product shown afterwards
    };
    // Neighbouring types part ways: both books are bought, but with 1 and 2 as the first value of
    // the purchase, and of the two reels 3903002050 gives a notice while 3903002001 asks a
    // question.
    const Case cases[] = {
        {kRuby2, {}, {}, "", "Ruby Lv2"},
        {kRuby1, {}, {}, "", "Steel Sword"},
        {3900010004u, {}, {}, "", "Steel Sword"},
        {kBook, {}, {{1, kBook, 1}}, "", "Steel Sword"},
        {3101000105u, {}, {{2, 3101000105u, 1}}, "", "Steel Sword"},
        {3903002050u, {"str36530"}, {}, "", "Steel Sword"},
        {3903002001u, {}, {}, "str8174", "Steel Sword"},
        {3905001001u, {}, {}, "strdov00064", "Steel Sword"},
        {3905001002u, {}, {}, "strdov00068", "Steel Sword"},
        {3000030001u, {}, {}, "", "Steel Sword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.material));
        // The sword's formula is written anew in each turn with the material under test as its
        // sole one, so cell 1 is the one to press.
        formula(kSword, kSword, {{c.material, 2}});
        openFor(kSword);
        ASSERT_TRUE(node("8007-800702-1-1"));
        // The shop's list keeps growing over the cases; remembering its length lets the check
        // below compare just the purchases this press added.
        const size_t before = HostShop::getSingleton()->purchases().size();
        forget();
        press("8007-800702-1-1");
        EXPECT_EQ(messages(), c.notices);
        const auto& all = HostShop::getSingleton()->purchases();
        EXPECT_EQ(std::vector<ShopPurchase>(all.begin() + static_cast<long>(before), all.end()), c.bought);
        EXPECT_EQ(text("888889"), c.dialog);
        EXPECT_EQ(text("8007-800701-2"), c.product);
        // A memo of 0, 0 differs from an absent one: a press has happened, but left nothing to
        // collect from a stage, even though two pieces are short.
        EXPECT_EQ(EquipMake_getNeedMaterialInfo(), (NeedMaterial{0, 0})) << "nothing missing here leads to a stage";
        EXPECT_EQ(takeSentNumbers(), Calls{}) << "no row asks the server itself";
        EXPECT_EQ(stackTags(), std::vector<int>{8007});
        // The treasure module is loaded only once its question is up, because the answer yes is
        // handed to it.
        if (std::string(c.dialog) == "str8174") {
            loadModules({"treasure"});
            press("888889-1");  // yes: the treasure merchant's goods are asked
            EXPECT_EQ(takeSentNumbers(), Calls{"1033 u16:7 u32:10 u32:0 u32:0"});
        }
        if (std::string(c.dialog).starts_with("strdov")) {
            // The heavenly materials' notes close by themselves: no yes or no to press.
            EXPECT_FALSE(node("888889-1"));
            EXPECT_FALSE(node("888889-0"));
            tick(5);
            EXPECT_FALSE(node("888889"));
            EXPECT_EQ(takeSentNumbers(), Calls{});
            EXPECT_EQ(stackTags(), std::vector<int>{8007});
        }
        host.call([] { removeWindowCtrlByTag(8007); });
        // The dialog hangs on the scene's UI root and not on the window, so closing 8007 leaves it
        // there, and the next case would read its text.
        if (node("888889")) host.call([] { getRunningScene()->getUINode()->removeChildByTag(888889); });
        EXPECT_FALSE(EquipMake_getNeedMaterialInfo()) << "the memo goes with the window";
    }
}

// The memo holds what is missing, not what is needed: 5 ores needed and 2 owned give 3. The lost
// ore, 0 of 1, gives 1 and replaces the first memo.
TEST_F(MakingTest, AMaterialFromAStageOpensItAndRemembersWhatIsMissing) {
    item(kSword, "Steel Sword");
    item(kOre, "Iron Ore", 3000101, 0, 101001);
    item(3000040001u, "Lost Ore", 0, 0, 999999);  // its stage is not in the table
    stage(101001, 1010100, 3, "Iron Mine");
    formula(kSword, kSword, {{kOre, 5}, {3000040001u, 1}});
    carry(1, kOre, 2, true);
    openFor(kSword);
    EXPECT_FALSE(EquipMake_getNeedMaterialInfo()) << "nothing pressed yet";
    // The instance window has no stage list of that group yet, so the stage cannot be chosen.
    loadModules({"GameCopyController"});
    press("8007-800702-1-1");
    EXPECT_EQ(EquipMake_getNeedMaterialInfo(), (NeedMaterial{kOre, 3}));
    EXPECT_EQ(messages(), Calls{"str8169Iron Minestr8170"});

    press("8007-800702-2-2");  // a stage the tables lack: the memo is set, nothing opens
    EXPECT_EQ(EquipMake_getNeedMaterialInfo(), (NeedMaterial{3000040001u, 1}));

    carry(2, kOre, 3, true);
    // With 3 more ores the count is 5 of 5, so the next press writes 0, 0 over the lost ore's
    // memo.
    call("refreshProcessEquipt");
    host.messagesShown().clear();
    press("8007-800702-1-1");
    EXPECT_EQ(EquipMake_getNeedMaterialInfo(), (NeedMaterial{0, 0})) << "at hand: nothing missing";
    EXPECT_EQ(messages(), Calls{"str8169Iron Minestr8170"}) << "the stage is asked still";

    // The memo can also be set from outside the window, and replaces the one a press left.
    host.call([] { EquipMake_setNeedMaterialInfo(7, 8); });
    EXPECT_EQ(EquipMake_getNeedMaterialInfo(), (NeedMaterial{7, 8}));
}

TEST_F(MakingTest, AFormulaThatCannotBeDrawnIsNotTakenAndTheButtonsNeverMakeIt) {
    item(kRuby1, "Ruby Lv1", 3900101, kRuby1);
    item(kRuby2, "Ruby Lv2", 3900102, 3900010005u);  // its formula has a material without a record
    // Type 3900010099 gets no item record, which makes this formula undrawable although its
    // product exists. Pressing the level 2 ruby leads here through its data1.
    formula(3900010005u, 3900010005u, {{3900010099u, 1}});
    item(3900010005u, "Ruby Lv5");
    formula(kRuby3, kRuby3, {{kRuby2, 1}});
    item(kRuby3, "Ruby Lv3", 3900103, kRuby3);
    // The one ruby needed is at hand, so the make button is not grey and its press really sends;
    // the request then proves which formula the window kept.
    carry(1, kRuby2, 1, true);
    openFor(kRuby3);
    press("8007-800702-1-1");
    EXPECT_EQ(text("8007-800701-2"), "Ruby Lv3") << "the window shows what it showed";
    EXPECT_EQ(screen().m_idFormulaType, kRuby3);
    press("8007-800703");
    EXPECT_EQ(takeSentNumbers(), Calls{"1521 u16:3 u32:3900010003 u8:0"});
    ZUActivityIndicator::close();

    // A formula without a product, or without a record, opens an empty window whose buttons send nothing.
    host.call([] { removeWindowCtrlByTag(8007); });
    formula(3900010006u, 0, {});
    // The first formula has a record but product 0, the second has no record. Their endings 06 and
    // 07 still bring the one-key button, so both buttons can be pressed.
    for (uint32_t f : {3900010006u, 3900010007u}) {
        SCOPED_TRACE(f);
        openFor(f);
        ASSERT_TRUE(node("8007"));
        EXPECT_FALSE(node("8007-800702-1"));
        EXPECT_FALSE(screen().m_idFormulaType);
        forget();
        press("8007-800704");
        press("8007-800703");
        EXPECT_EQ(takeSentNumbers(), Calls{});
        // Two presses, one notice and no request: with no formula taken there is nothing to make.
        EXPECT_EQ(messages(), Calls{"str8164"});
        call("refreshProcessEquipt");
        EXPECT_FALSE(node("8007-800702-1"));
        host.call([] { removeWindowCtrlByTag(8007); });
    }
}

// Both entries leave a standing window alone: the product stays Ruby Lv2 and the stack holds a
// single 8007.
TEST_F(MakingTest, OpeningWhileOpenDoesNothingAndTheStageCellRequestNeedsAStage) {
    item(kRuby1, "Ruby Lv1");
    item(kRuby2, "Ruby Lv2");
    item(kRuby3, "Ruby Lv3");
    formula(kRuby2, kRuby2, {{kRuby1, 3}});
    formula(kRuby3, kRuby3, {{kRuby2, 3}});
    openFor(kRuby2);
    openFor(kRuby3);
    EXPECT_EQ(text("8007-800701-2"), "Ruby Lv2");
    EXPECT_EQ(stackTags(), std::vector<int>{8007});
    openForBoard(kRuby3, 1, 7, false);
    EXPECT_EQ(stackTags(), std::vector<int>{8007});

    // With the arguments cleared the stage id is absent and no request goes out. With 101001 set,
    // message 1170 carries action 14 and that id.
    host.reCall().clear();
    call("sendQueryMaterialMsg");
    EXPECT_EQ(takeSentNumbers(), Calls{});
    host.reCall().setuID(101001);
    call("sendQueryMaterialMsg");
    EXPECT_EQ(takeSentNumbers(), Calls{"1170 u16:14 u32:101001"});
    EXPECT_TRUE(indicatorShown());
}

// The wing module is loaded because it holds the handler of message 1521; this window reads no
// reply itself.
TEST_F(MakingTest, AMakeSuccessClosesTheWindowAndClosingForgetsEverything) {
    loadModules({"Wings"});
    item(kRuby1, "Ruby Lv1");
    item(kRuby2, "Ruby Lv2");
    formula(kRuby2, kRuby2, {{kRuby1, 3}});
    openFor(kRuby2);
    // A memo is set first, so its absence after the close shows a reset and not a value that was
    // never there.
    host.call([] { EquipMake_setNeedMaterialInfo(1, 2); });
    reply(1521, BodyBuilder().u16(104));
    EXPECT_FALSE(node("8007"));
    EXPECT_FALSE(screen().m_idFormulaType);
    EXPECT_FALSE(screen().m_bMadeAble);
    EXPECT_TRUE(screen().m_requestItemList.empty());
    EXPECT_FALSE(EquipMake_getNeedMaterialInfo());
}

// The shared close is replaced by a function that counts its calls and looks at the module at that
// moment. The formula must already be gone then, so code run by the shared close meets a window
// that has been reset.
TEST_F(MakingTest, ClosingResetsTheWindowThenRunsTheSharedClose) {
    int shared = 0;
    bool resetFirst = false;
    host.call([&] {
        neighbours::define(neighbours::onClickClose, std::function<void()>([&] {
                               ++shared;
                               resetFirst = !layer->module<EquiptMakeScreen>()->m_idFormulaType;
                           }));
    });
    item(kRuby1, "Ruby Lv1");
    item(kRuby2, "Ruby Lv2");
    formula(kRuby2, kRuby2, {{kRuby1, 3}});
    openFor(kRuby2);
    host.call([] { removeWindowCtrlByTag(8007); });
    EXPECT_EQ(shared, 1);
    EXPECT_TRUE(resetFirst);
}

}  // namespace
