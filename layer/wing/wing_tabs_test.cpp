// The wing window's making tab (2) and gem tab (3).
#include "layer/wing/wing_fixture.h"
#include "tests/support/case_version.h"

#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "layer/wing/wing_gem_tab.h"
#include "layer/wing/wing_making_tab.h"

namespace {

// The feather type under test. Price lists below also use this value plus 2 as a type that differs
// from the held feathers, so its price must not count for them.
constexpr uint32_t kFeather = 3600050001u;

// Sets up a bag, one formula and a price reply, then works the making tab by tag paths. SetUp
// stores the records, openMaking brings the tab up, choose selects a feather, and the tests read
// texts or the sent bodies.
class WingMaking : public WingTest {
protected:
    void SetUp() override {
        WingTest::SetUp();
        // The last argument, 900, is the key under which the formula is stored below. The request
        // bodies carry it as 0x84, 3, 0, 0, since 3 * 256 + 132 = 900; a 0 there means the item
        // has no further making.
        itemRecord(kFeather, "Plume", 3600050001u, 900);
        itemRecord(kFeather + 1, "Bright Plume", 3600050001u, 0);
        itemRecord(1999000010u, "Sprout Wing", 1999000012u);
        // One making takes 3 feathers and 100 money. Seven feathers therefore give two makings for
        // 200 money, with one feather left over.
        FormulaTypeRecord f;
        f.production1 = 1999000010u;
        f.material_num1 = 3;
        f.cost_money = 100;
        tables().setFormula(900, f);
    }
    // Opens the window, answers the prices (type, price pairs) and selects the making tab.
    void openMaking(const std::vector<std::pair<uint32_t, uint32_t>>& prices = {}) {
        // Opening sends the price request, so the reply is played in before the making tab is
        // selected.
        run([] { Wings_showWnd(); });
        BodyBuilder b;
        // The body is a u16 sub-action, a u8 count and then one u32 type and u32 price for each
        // entry.
        b.u16(106).u8(static_cast<uint32_t>(prices.size()));
        for (auto [type, price] : prices) b.u32(type).u32(price);
        material(b);
        page("7034-1", 2);
        // Drops what opening the window sent, so a test can count the making request alone.
        clearSent();
    }
    std::shared_ptr<ZUTableBox> grid() { return ZUTypeCast::castNodeToTableBox(node(tab(2, "9-10"))); }
    // The buttons of a grid page: (tag, has icon) in cell order.
    std::vector<int> pageTags(int index) {
        // Each cell yields the tag of its first child: a feather's place in the bag counted from
        // 1, 0 for an empty slot, or -1 when the page, the cell or its button is missing.
        std::vector<int> out;
        auto table = grid()->getTable(index);
        for (int cell = 0; cell < 16; ++cell) {
            NodePtr holder = table ? table->getChildByTag(cell) : nullptr;
            out.push_back(holder && !holder->getChildren().empty() ? holder->getChildren()[0]->getTag() : -1);
        }
        return out;
    }
    // The two zeros in the path are fixed, so this reaches one cell of the grid. The last number
    // is the button's tag, which is 1 when the feather stack is the first thing in the bag.
    void choose(int bagIndex) { press(tab(2, "9-10-0-0-" + std::to_string(bagIndex))); }
};

TEST_F(WingMaking, TheFeathersFillPagesOfSixteenAndTheLastPageWithEmptySlots) {
    // The counts sit on the page boundary: none, exactly one full page, and one stack more than a
    // page holds.
    for (int stacks : {0, 16, 17}) {
        host.bag().clear();
        // This item takes the first bag place, so the first feather's tag is 2. It also shows that
        // the tag follows the bag and not the place in the grid.
        putInBag(900, 1999000099u);  // not a feather
        for (int i = 0; i < stacks; ++i) putInBag(1000 + static_cast<uint32_t>(i), kFeather, 2);
        openMaking();
        ASSERT_TRUE(grid());
        // Without feathers there is still one page, filled with empty slots.
        EXPECT_EQ(grid()->getPageCount(), stacks > 16 ? 2 : 1) << stacks;
        auto ingots = ZUTypeCast::castNodeToCheckBox(node(tab(2, "2-20")));
        ASSERT_TRUE(ingots);
        EXPECT_EQ(ingots->getDescribe(), L("str30073")) << "pay the missing feathers with ingots";
        const std::vector<int> first = pageTags(0);
        EXPECT_EQ(first[0], stacks ? 2 : 0) << "the first stack's bag index, or an empty slot";
        EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](int t) { return t >= 0; })) << "16 cells filled";
        if (stacks == 17) {
            const std::vector<int> second = pageTags(1);
            // The 17th feather stack: the first has tag 2, so this one has 2 + 16 = 18. The other
            // 15 cells of the page are empty slots.
            EXPECT_EQ(second[0], 18);
            EXPECT_EQ(std::count(second.begin() + 1, second.end(), 0), 15);
        }
        // The opener does nothing while the window is up, so without this close the next round
        // would look at the old grid.
        run([] { removeAllWindwoController(); });
    }
}

TEST_F(WingMaking, ChoosingAFeatherShowsItsFormulaWithTheCountAMakingTakes) {
    putInBag(1000, kFeather, 7);
    openMaking();
    choose(1);
    EXPECT_EQ(text(tab(2, "2-3-13")), "Plumex3");
    EXPECT_EQ(text(tab(2, "2-5-14")), "Sprout Wingx1");
    EXPECT_EQ(text(tab(2, "2-11-1")), L("money") + "100");
    // The formula is copied, changed and stored again under the same key. Choosing the same
    // feather once more must read the table afresh.
    FormulaTypeRecord f = *tables().getFormulaTypeByKey(900);
    f.material_num1 = 5;
    tables().setFormula(900, f);
    choose(1);
    EXPECT_EQ(text(tab(2, "2-3-13")), "Plumex5") << "the formula's count, not a fixed three";
}

// One press of a making button: `all` picks the button for as many makings as possible, `ticked`
// turns on the box that pays missing feathers with ingots, and `held`, `money` and `ingots` are
// what the hero owns.
struct MakeCase {
    const char* name;
    uint32_t held;
    bool all;
    bool ticked;
    uint32_t money;
    uint32_t ingots;
    std::vector<std::pair<uint32_t, uint32_t>> prices;
    const char* prompt;  // the shortage prompt shown, or none: the request leaves
};

TEST_F(WingMaking, MakingTestsTheMoneyAndWithTheBoxTheIngotsOfTheTopUp) {
    // The cases come in pairs around a limit. One feather of three leaves 2 missing, 2 * 10 = 20
    // ingots, so 20 pass and 19 do not. With seven feathers and the box ticked, the one left after
    // two makings also needs 2 more, again 20 ingots.
    const std::vector<MakeCase> cases = {
        {"once, money for one making", 7, false, false, 100, 0, {}, nullptr},
        {"once, money short", 7, false, false, 99, 0, {}, "str0354"},
        {"once, 1 of 3 at price 10, 20 ingots", 1, false, true, 100, 20, {{kFeather, 10}}, nullptr},
        {"once, 1 of 3 at price 10, 19 ingots", 1, false, true, 100, 19, {{kFeather, 10}}, "str0439"},
        {"once, unticked: no ingot test", 1, false, false, 100, 0, {{kFeather, 10}}, nullptr},
        {"once, no price record: no ingot test", 1, false, true, 100, 0, {{kFeather + 2, 10}}, nullptr},
        {"all, 7 of 3: money for two makings", 7, true, false, 200, 0, {}, nullptr},
        {"all, 7 of 3: money for one only", 7, true, false, 199, 0, {}, "str0354"},
        {"all, 7 of 3 ticked: ingots for two pieces", 7, true, true, 200, 20, {{kFeather, 10}}, nullptr},
        {"all, 7 of 3 ticked: one ingot short", 7, true, true, 200, 19, {{kFeather, 10}}, "str0439"},
    };
    for (const MakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        host.bag().clear();
        putInBag(1000, kFeather, c.held);
        // Money and ingots are set before the window opens and the feather is chosen, so the tab
        // has no older amounts to show or test.
        hero().heroInfo().dwMoney = c.money;
        hero().heroInfo().dwEMoney = c.ingots;
        openMaking(c.prices);
        choose(1);
        if (c.ticked) {
            ASSERT_TRUE(ZUTypeCast::castNodeToCheckBox(node(tab(2, "2-20"))));
            run([&] { ZUTypeCast::castNodeToCheckBox(node(tab(2, "2-20")))->click(); });
        }
        press(tab(2, c.all ? "2-21" : "2-7"));
        // The button for all makings asks first; the request or the shortage prompt comes after
        // this confirmation.
        if (c.all) press("888889-1");
        if (c.prompt) {
            EXPECT_TRUE(sent().empty());
            // A shortage prompt may stand under either of two tags, so the second is read when the
            // first has no text.
            const std::string shown = text("788889").empty() ? text("888889") : text("788889");
            EXPECT_EQ(shown, L(c.prompt));
        } else {
            EXPECT_EQ(text("788889"), "") << "no prompt";
            ASSERT_EQ(sent().size(), 1u);
            // The body is 3 as u16, the formula key 900 as u32, two zero bytes, then the ticked
            // box and the choice of all makings as one byte each.
            EXPECT_EQ(body(0), (Bytes{3, 0, 0x84, 3, 0, 0, 0, 0, static_cast<uint8_t>(c.ticked), static_cast<uint8_t>(c.all)}));
        }
        run([] { removeAllWindwoController(); });
        // Prompts hang on the scene's UI node and not in the window, so they are removed by tag; a
        // leftover one would be read as the next case's result.
        for (int slot : {888889, 788889}) run([slot] { getRunningScene()->getUINode()->removeChildByTag(slot); });
        clearSent();
    }
}

TEST_F(WingMaking, AFeatherWithoutFurtherMakingSendsNothing) {
    itemRecord(kFeather, "Plume", 3600050001u, 0);
    // A formula is stored under key 0 as well, so the refusal must come from the key being 0 and
    // not from a failed lookup.
    tables().setFormula(0, *tables().getFormulaTypeByKey(900));
    putInBag(1000, kFeather, 7);
    openMaking();
    choose(1);
    EXPECT_EQ(text(tab(2, "2-5-1")), L("str6271"));
    EXPECT_EQ(text(tab(2, "2-7")), "str6264") << "the making button";
    EXPECT_EQ(text(tab(2, "2-21")), "str30074");
    // The node must exist first; otherwise the visibility check would call through a null pointer.
    ASSERT_TRUE(node(tab(2, "2-5-6")));
    EXPECT_FALSE(node(tab(2, "2-5-6"))->getIsVisible());
    press(tab(2, "2-7"));
    press(tab(2, "2-21"));
    EXPECT_TRUE(sent().empty());
    // The button for all makings must not even open its confirmation.
    EXPECT_FALSE(node("888889"));
}

TEST_F(WingMaking, ThePriceListIsReadWholeAndEmptiedOnClose) {
    // The same type is sent twice, and both entries are kept in the order of the reply.
    openMaking({{kFeather, 10}, {kFeather, 12}});
    Wings2& making = *layerModule<Wings2>();
    ASSERT_EQ(making.costInfo().size(), 2u);
    EXPECT_EQ(making.costInfo()[0].cost, 10u);
    // The count says two entries but the body holds one. The list of the earlier reply stays as it
    // was.
    material(BodyBuilder().u16(106).u8(2).u32(kFeather).u32(5));  // cut short: nothing kept
    EXPECT_EQ(making.costInfo().size(), 2u);
    run([] { removeAllWindwoController(); });
    // The module outlives its window, so the reference taken above can still be read after the
    // close.
    EXPECT_TRUE(making.costInfo().empty());
}

// A feather type priced twice, in one reply or in a later one, costs its first price: with one of
// three feathers held, the two missing at 10 pass 19 ingots, at 5 they do not.
TEST_F(WingMaking, AFeatherTypePricedTwiceCostsItsFirstPrice) {
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> prices, later;  // the opening reply, a later one
        bool refused;
    };
    // With 10 as the first price the top-up costs 20 and is refused, with 5 it costs 10 and
    // passes. The last case puts another type in front, so the price must be found by type and not
    // by position.
    const std::vector<Case> cases = {
        {"10 then 5 in one reply", {{kFeather, 10}, {kFeather, 5}}, {}, true},
        {"5 then 10 in one reply", {{kFeather, 5}, {kFeather, 10}}, {}, false},
        {"10, 5 in a later reply", {{kFeather, 10}}, {{kFeather, 5}}, true},
        {"5, 10 in a later reply", {{kFeather, 5}}, {{kFeather, 10}}, false},
        {"another type first, then 10 and 5", {{kFeather + 2, 1}, {kFeather, 10}, {kFeather, 5}}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.bag().clear();
        putInBag(1000, kFeather, 1);
        hero().heroInfo().dwMoney = 100;
        hero().heroInfo().dwEMoney = 19;
        openMaking(c.prices);
        // The later reply arrives with the tab already shown but before a feather is chosen, so it
        // would win if new prices replaced old ones.
        if (!c.later.empty()) {
            BodyBuilder b;
            b.u16(106).u8(static_cast<uint32_t>(c.later.size()));
            for (auto [type, price] : c.later) b.u32(type).u32(price);
            material(b);
        }
        choose(1);
        ASSERT_TRUE(ZUTypeCast::castNodeToCheckBox(node(tab(2, "2-20"))));
        run([&] { ZUTypeCast::castNodeToCheckBox(node(tab(2, "2-20")))->click(); });
        press(tab(2, "2-7"));
        if (c.refused) {
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(text("788889").empty() ? text("888889") : text("788889"), L("str0439"));
        } else {
            EXPECT_EQ(body(0), (Bytes{3, 0, 0x84, 3, 0, 0, 0, 0, 1, 0}));
        }
        run([] { removeAllWindwoController(); });
        for (int slot : {888889, 788889}) run([slot] { getRunningScene()->getUINode()->removeChildByTag(slot); });
        clearSent();
    }
}

// ---- gems

class WingGemsTest : public WingTest {
protected:
    // The hero's wing with the gem types of its three sockets (0 none).
    void wearGems(uint32_t g1, uint32_t g2 = 0, uint32_t g3 = 0) {
        // The wing must be in the bag before its gems are set, because the next lines change that
        // bag item in place.
        wearWing(8);
        BagItem* wing = const_cast<BagItem*>(host.bag().getItem(kWingId));
        wing->gems = {GemRecord{g1}, GemRecord{g2}, GemRecord{g3}};
    }
    void openGems() {
        run([] { Wings_showWnd(); });
        // A price reply without entries, so opening this tab does not depend on prices.
        material(BodyBuilder().u16(106).u8(0));
        page("7034-1", 3);
        clearSent();
    }
    WingGems& gems() { return *layerModule<WingGems>(); }
    std::string plugImage(int socket) {
        // The button tags of sockets 1 to 3 follow no formula, hence the table. The socket must be
        // 1 to 3; a missing button gives "?", which makes an image test fail instead of crash.
        static const int tags[] = {11, 21, 29};
        auto b = ZUTypeCast::castNodeToButton(node(tab(3, "9-" + std::to_string(tags[socket - 1]))));
        return b ? b->getBackgroundImage() : "?";
    }
};

TEST_F(WingGemsTest, AnEmptySocketWithItsFirstGemInTheBagPlugsWithTheSocketAsAByte) {
    wearGems(0);
    putInBag(70, 3900110001u);
    openGems();
    ASSERT_TRUE(node(tab(3, "9-10")));
    EXPECT_FALSE(node(tab(3, "9-10"))->getIsVisible()) << "no fee";
    EXPECT_NE(plugImage(1).find("new00201"), std::string::npos);
    press(tab(3, "9-11"));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1009);
    // The socket ends this body as a single byte, while the quick plug's body further down ends
    // with 1, 0, 0, 0.
    EXPECT_EQ(body(0), (Bytes{71, 0, 1, 0, 0, 0, 50, 0, 0, 0, 1}));
}

TEST_F(WingGemsTest, ASocketShowsItsLevelFeeAndReadinessAndThePressFollowsThem) {
    // Gives the fee label a known text, so the whole line can be compared.
    host.text().set("str8148", "fee ");
    struct Row {
        uint32_t gem;
        bool nextInBag;
        uint32_t money;
        const char* image;
        const char* upgrade;
        const char* shown;  // the notice or prompt after a press; none: the quick plug leaves
    };
    // The last two digits of a gem type are its level. Level 4 is one coin below its fee of
    // 450000, level 6 has no next gem in the bag and goes to the quick plug, level 9 answers with
    // a notice, and level 11 is the top.
    const std::vector<Row> rows = {
        {3900110004u, true, 449999, "new00199", "str8146", "str0354"},
        {3900110006u, false, 500000, "new00199", "str8146", nullptr},
        {3900110009u, false, 500000, "new00199", "str8146", "str21092"},
        {3900110011u, false, 500000, "new00198", "str0169", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.gem);
        // The bag is emptied before the wing is put on, since the wing itself lies in the bag.
        host.bag().clear();
        wearGems(r.gem);
        if (r.nextInBag) putInBag(70, r.gem + 1);
        hero().heroInfo().dwMoney = r.money;
        openGems();
        EXPECT_EQ(text(tab(3, "9-9")), L(r.upgrade));
        EXPECT_EQ(gems().levels()[0], static_cast<int>(r.gem % 100));
        // At the top level there is nothing to press, so this row checks the hidden controls,
        // closes the window itself and skips the rest.
        if (r.gem % 100 == 11) {
            ASSERT_TRUE(node(tab(3, "9-11")));
            EXPECT_FALSE(node(tab(3, "9-11"))->getIsVisible());
            ASSERT_TRUE(node(tab(3, "9-5")));
            EXPECT_FALSE(node(tab(3, "9-5"))->getIsVisible());
            ASSERT_TRUE(node(tab(3, "9-10")));
            EXPECT_FALSE(node(tab(3, "9-10"))->getIsVisible());
            run([] { removeAllWindwoController(); });
            continue;
        }
        EXPECT_NE(plugImage(1).find(r.image), std::string::npos);
        if (r.gem % 100 == 4) {
            EXPECT_EQ(text(tab(3, "9-10")), "fee 450000" + L("str0139"));
        }
        // Messages from the opening are dropped, so the last one read below belongs to the press.
        messages().clear();
        press(tab(3, "9-11"));
        if (r.shown) {
            EXPECT_TRUE(sent().empty());
            const std::string shown = messages().empty() ? text("788889") : messages().back();
            EXPECT_EQ(shown, L(r.shown));
        } else {
            ASSERT_EQ(sent().size(), 1u);
            EXPECT_EQ(body(0), (Bytes{67, 0, 0, 1, 0, 0, 0, 50, 0, 0, 0, 1, 0, 0, 0}));
        }
        run([] { removeAllWindwoController(); getRunningScene()->getUINode()->removeChildByTag(788889); });
        clearSent();
    }
}

TEST_F(WingGemsTest, AFoundNextGemKeepsItsFeeTestUntilTheClose) {
    wearGems(3900110006u);
    putInBag(70, 3900110007u);
    hero().heroInfo().dwEMoney = 100;
    openGems();
    // Bit 0 of the flag stands for socket 1. It is set because the level 7 gem that follows level
    // 6 is in the bag.
    EXPECT_EQ(gems().plugFlag() & 1, 1);
    EXPECT_TRUE(gems().exists()[0]);
    // Now the gem is gone and 10 ingots are below the fee. The flag is worked out again by the
    // redraw, but the found mark stays, so the press stops at the fee prompt; a level 6 socket
    // without that mark sends the quick plug.
    host.bag().removeItem(70);
    hero().heroInfo().dwEMoney = 10;  // below the fee of 60 ingots
    Wings5::reShowGemInfo();
    EXPECT_EQ(gems().plugFlag() & 1, 0);
    EXPECT_TRUE(gems().exists()[0]) << "kept across fills";
    press(tab(3, "9-11"));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(text("888889"), L("str0439")) << "the fee test before the quick plug";
    run([] { removeAllWindwoController(); });
    EXPECT_FALSE(gems().getCurGemPlugFlag().exists[0]);
}

TEST_F(WingGemsTest, TheRedrawAfterAPlugActsOnlyOnTheGemTab) {
    wearGems(0);
    openGems();
    EXPECT_EQ(text(tab(3, "9-9")), L("str8146"));
    page("7034-1", 0);
    // Answers the request that showing the refine tab sends.
    material(refineBody({}));
    clearSent();
    // The gem changes while another tab is up. Going back to the gem tab does not redraw content
    // that is already built, so the new text must come from the second redraw call.
    const_cast<BagItem*>(host.bag().getItem(kWingId))->gems[0].idType = 3900110011u;
    Wings5::reShowGemInfo();
    EXPECT_EQ(text(tab(3, "9-9")), L("str8146")) << "another tab shown: nothing";
    page("7034-1", 3);
    Wings5::reShowGemInfo();
    EXPECT_EQ(text(tab(3, "9-9")), L("str0169"));
}

// The gem plugs and tips work above client version 328; up to it each is refused.
using WingGemsAtVersion = AtCaseVersion<WingGemsTest, VersionGateCase>;
TEST_P(WingGemsAtVersion, PlugsAndTipsAbove328) {
    wearGems(3900110001u);
    putInBag(70, 3900110002u);
    openGems();
    press(tab(3, "9-11"));
    // Each refused press leaves one message, so after the tip press below there are two.
    EXPECT_EQ(messages(), GetParam().open ? Strings{} : Strings{L("str9236")});
    EXPECT_EQ(sent().empty(), !GetParam().open) << "the plug asks the server";
    ZUActivityIndicator::close();
    press(tab(3, "9-4"));
    EXPECT_EQ(messages(), GetParam().open ? Strings{} : (Strings{L("str9236"), L("str9236")}));
    EXPECT_EQ(text("888888"), GetParam().open ? "100101" : "");
}
// One version on each side of the limit and the limit itself, which still counts as refused.
INSTANTIATE_TEST_SUITE_P(Versions, WingGemsAtVersion,
                         ::testing::Values(VersionGateCase{327, false}, VersionGateCase{328, false}, VersionGateCase{329, true}));

class WingGemsAt328 : public WingGemsTest {
protected:
    int clientVersion() const override { return 328; }
};

TEST_F(WingGemsAt328, PlugsAndGemTipsAreRefused) {
    wearGems(3900110001u);
    putInBag(70, 3900110002u);
    openGems();
    press(tab(3, "9-11"));
    press(tab(3, "9-4"));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(messages(), (Strings{L("str9236"), L("str9236")}));
}

TEST_F(WingGemsTest, AGemTipIsNumberedBySocketAndLevel) {
    wearGems(0, 3900120005u);
    openGems();
    press(tab(3, "9-12"));
    // The number is 100000 + 100 * socket + level, here socket 2 and level 5.
    EXPECT_EQ(text("888888"), "100205");
}

}  // namespace
