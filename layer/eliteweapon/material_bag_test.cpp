/*
 * Drives the material bag, window 4462, over the smelting window 4461, through button presses, and
 * checks it by node paths, the module's fields and the requests sent. The fixture class fills the
 * host's bag and the smelting table together, then opens the bag with a given starting energy.
 * Material n of the bag stands at index n - 1 of `m_ShadowFlareWndMsg`, where `ucFlag` is 1 while
 * it is chosen, and `m_addEnergy` sums the energy of the chosen stacks.
 */
#include "layer/eliteweapon/elite_fixture.h"

#include "host/game/bag.h"
#include "layer/framework/dialogs.h"

namespace {

class MaterialBag : public EliteTest {
protected:
    // `count` stacks of smelting material in the bag: ids 1001 ..., one type each, icon 2001001.
    void materials(int count, uint32_t energy = 10, uint32_t amount = 1) {
        for (int i = 0; i < count; ++i) {
            const uint32_t type = 3000000 + static_cast<uint32_t>(i);
            BagItem item;
            item.id = 1001 + static_cast<uint32_t>(i);
            item.idType = type;
            item.iconId = 2001001;
            item.amount = amount;
            host.bag().addItem(item);
            // The bag item and its smelting record share the type, which ties a stack to the
            // energy it adds. The table is not emptied by clearing the bag, so a record outlives
            // its item.
            SmeltmaterialRecord r;
            r.id = type;
            r.itemtype_id = type;
            r.addenergy = energy;
            TableParser::getSingleton()->smeltMaterials().set(r);
        }
    }
    void openBag(uint32_t energy = 0) {
        openSmelting({.energy = energy});
        press(p1("1-6-7"));
    }
    // The material button of place n (from 1), through its page and cell.
    std::string cellButton(int n) const {
        // Sixteen cells to a page, both parts counted from 0, while the last tag counts on from
        // 300 across pages. Place 17 gives page 1, cell 0, tag 317.
        const int page = (n - 1) / 16, cell = (n - 1) % 16;
        return "4462-2-5-" + std::to_string(page) + "-" + std::to_string(cell) + "-1-" + std::to_string(300 + n);
    }
    std::shared_ptr<ZUTableBox> grid() const { return ZUTypeCast::castNodeToTableBox(node("4462-2-5")); }
};

TEST_F(MaterialBag, TheBagStandsWithoutFrameOrCloseButtonAndItsCrossClosesIt) {
    openBag();
    auto wnd = getCurentSceneWindow(4462);
    ASSERT_TRUE(wnd);
    EXPECT_FALSE(wnd->getFrameVisibled());
    EXPECT_FALSE(wnd->getCloseButtonVisibled());
    EXPECT_EQ(text("4462-2-3"), "strtul00030") << "the bag's title";
    for (auto [path, caption] : {std::pair{"4462-2-6", "strtul00034"}, {"4462-2-10", "strtul00035"}, {"4462-2-11", "strtul00036"}})
        EXPECT_EQ(text(path), caption) << path;
    // The cross takes away the bag alone; the smelting window below must stay on the stack.
    press("4462-2-4");
    EXPECT_EQ(node("4462"), nullptr);
    EXPECT_EQ(stackTags(), std::vector<int>{4461});
}

TEST_F(MaterialBag, PagesOfSixteen) {
    struct Case {
        int materials;
        int pages;
        const char* indicator;
    };
    // The counts sit on both sides of a page's edge: 16 still fit on one page and 17 start a
    // second. An empty bag keeps one page, so the indicator never reads "1 / 0".
    const Case cases[] = {{0, 1, "1 / 1"}, {16, 1, "1 / 1"}, {17, 2, "1 / 2"}, {32, 2, "1 / 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.materials);
        host.bag().clear();
        materials(c.materials);
        openBag();
        EXPECT_EQ(grid()->getPageCount(), c.pages);
        EXPECT_EQ(text("4462-2-1"), c.indicator);
        if (c.materials > 0) {
            EXPECT_NE(node(cellButton(c.materials)), nullptr);
        }
        // Both windows go, the bag first, so that the next case opens them afresh over its own
        // materials.
        run([] { removeWindowCtrlByTag(4462); });
        run([] { removeWindowCtrlByTag(4461); });
    }
}

TEST_F(MaterialBag, TheSeventeenthSitsOnThePageAfterAndPressingTheLastChoosesIt) {
    materials(32);
    openBag();
    EXPECT_NE(node("4462-2-5-1-0-1-317"), nullptr);
    EXPECT_NE(node("4462-2-5-1-15-1-332"), nullptr);
    press(cellButton(32));
    const auto& list = *elite().m_ShadowFlareWndMsg;
    // Place 32 is index 31. Its neighbour is checked too, so an index off by one would show.
    EXPECT_EQ(list[31].ucFlag, 1);
    EXPECT_EQ(list[30].ucFlag, 0);
    ASSERT_TRUE(button(cellButton(32)));
    EXPECT_NE(button(cellButton(32))->getBackgroundImage().find("img/new00003.png"), std::string::npos);
    grid()->scroll(1);
    EXPECT_EQ(text("4462-2-1"), "2 / 2");
}

TEST_F(MaterialBag, SixteenChoicesAndNoMore) {
    materials(17, 10);
    openBag();
    // Sixteen stacks of 10 make 160 energy, shown as 16% because 10 energy is one percent. The
    // seventeenth press must leave flag, sum and text as they were and only bring up a message.
    for (int n = 1; n <= 16; ++n) press(cellButton(n));
    EXPECT_EQ(text("4462-2-8-9-7"), "16%");
    press(cellButton(17));
    EXPECT_EQ(messages(), Texts{L("strtul00049")});
    EXPECT_EQ(elite().m_ShadowFlareWndMsg->at(16).ucFlag, 0);
    EXPECT_EQ(elite().m_addEnergy, 160);
    EXPECT_EQ(text("4462-2-8-9-7"), "16%");
}

TEST_F(MaterialBag, TheEnergyLimit) {
    host.bag().clear();
    materials(1, 1000);
    BagItem item;
    item.id = 2001;
    item.idType = 3100000;
    item.iconId = 2001001;
    item.amount = 1;
    host.bag().addItem(item);
    SmeltmaterialRecord r;
    r.id = r.itemtype_id = 3100000;
    r.addenergy = 999;
    TableParser::getSingleton()->smeltMaterials().set(r);
    // The limit counts the energy already held plus the chosen. 499000 + 1000 = 500000 is refused,
    // while 499000 + 999 = 499999 is taken and shows 499 full thousands.
    openBag(499000);
    press(cellButton(1));
    EXPECT_EQ(messages(), Texts{L("strtul00065")});
    EXPECT_EQ(elite().m_addEnergy, 0);
    press(cellButton(2));
    EXPECT_EQ(elite().m_addEnergy, 999);
    EXPECT_EQ(text("4462-2-12"), "499");
}

TEST_F(MaterialBag, AStackCountsWholeAndUnchoosingTakesItBack) {
    materials(1, 30, 5);
    openBag(100);
    EXPECT_EQ(text(cellButton(1) + "-3"), "5");
    press(cellButton(1));
    // The whole stack is chosen at once: 5 pieces of 30 give 150, and with the 100 held the gauge
    // reads 250 / 10 = 25%.
    EXPECT_EQ(elite().m_addEnergy, 150);
    EXPECT_EQ(text("4462-2-8-9-7"), "25%");
    press(cellButton(1));
    EXPECT_EQ(elite().m_addEnergy, 0);
    EXPECT_EQ(elite().m_ShadowFlareWndMsg->at(0).ucFlag, 0);
    ASSERT_TRUE(button(cellButton(1)));
    EXPECT_NE(button(cellButton(1))->getBackgroundImage().find("img/new00002.png"), std::string::npos);
}

TEST_F(MaterialBag, TheGaugeCrop) {
    materials(1, 150);
    openBag(100);
    press(cellButton(1));  // 250 shown
    auto fill = ZUTypeCast::castNodeToImage(node("4462-2-8-9-13"));
    ASSERT_TRUE(fill);
    // A quarter of the full height of 35 is 8.75; the crop is expected 8 high and to start at 26.
    EXPECT_EQ(fill->getRealRect().origin.y, 26);
    EXPECT_EQ(fill->getRealRect().size.height, 8);
    EXPECT_EQ(text("4462-2-8-9-7"), "25%");
    EXPECT_EQ(text("4462-2-12"), "0");
    run([] { removeWindowCtrlByTag(4462); });
    // The energy is set straight on the module and the bag reopened. Reading 150% and not 165%
    // also shows that the 150 chosen before closing no longer counts.
    elite().m_dwEnergy = 1500;
    press(p1("1-6-7"));
    fill = ZUTypeCast::castNodeToImage(node("4462-2-8-9-13"));
    EXPECT_EQ(fill->getRealRect().size.height, 35);
    EXPECT_EQ(text("4462-2-8-9-7"), "150%");
    EXPECT_EQ(text("4462-2-12"), "1");
}

TEST_F(MaterialBag, PutInAsksOnceAStayThenSends) {
    materials(3);
    openBag();
    press("4462-2-6");
    EXPECT_EQ(messages(), Texts{L("strtul00050")}) << "nothing chosen";
    press(cellButton(1));
    press(cellButton(3));
    press("4462-2-6");
    EXPECT_EQ(text("888889"), L("strtul00069"));
    // Answering 0 sends nothing but still uses up the question, so the next press sends at once.
    answer(0);
    EXPECT_TRUE(sent().empty());
    press("4462-2-6");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1828);
    // Sub-action 10 in two bytes, the count 2 in one, then the item ids 1001 (0x3E9) and 1003
    // (0x3EB) in four bytes each, low byte first.
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{10, 0, 2, 0xE9, 3, 0, 0, 0xEB, 3, 0, 0}));
    takeSent();
    // The reply carries the new total energy. It must clear the choices and the sum while the
    // three rows stay listed.
    one(10, 1520);
    EXPECT_EQ(elite().m_addEnergy, 0);
    ASSERT_EQ(elite().m_ShadowFlareWndMsg->size(), 3u);
    for (const auto& e : *elite().m_ShadowFlareWndMsg) EXPECT_EQ(e.ucFlag, 0);
    EXPECT_EQ(text("4462-2-1"), "1 / 1");
}

TEST_F(MaterialBag, ThePutInQuestionIsSpentOnlyWhenItShows) {
    materials(1);
    openBag();
    press(cellButton(1));
    // With another confirmation standing, the put-in question cannot show. `m_isFirstOpenWnd` must
    // then stay false, or the later press would send without ever having asked.
    run([] { luashowConfirmationWindow("busy", WIN_YES_NO); });
    press("4462-2-6");
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(elite().m_isFirstOpenWnd);
    answer(0);
    press("4462-2-6");
    EXPECT_EQ(text("888889"), L("strtul00069"));
    answer(1);
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(MaterialBag, EmptyBagOpensOnOnePageAndThePutInDoesNothing) {
    openBag();
    EXPECT_EQ(text("4462-2-1"), "1 / 1");
    // Unlike a bag with materials but none chosen, which answers with a message, an empty one
    // stays silent.
    press("4462-2-6");
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(sent().empty());
    auto window = ZUTypeCast::castNodeToWindow(node("4462"));
    EXPECT_FALSE(window->getCloseButtonVisibled());
    EXPECT_FALSE(window->getFrameVisibled());
    press("4462-2-4");
    EXPECT_EQ(node("4462"), nullptr);
}

TEST_F(MaterialBag, AMaterialWithoutItsIconCannotBeChosen) {
    materials(1);
    // Only the bag item is replaced; the smelting record that `materials` made for type 3000000
    // still makes the new item a material.
    host.bag().clear();
    BagItem item;
    item.id = 5;
    item.idType = 3000000;
    item.iconId = 4242;  // no such icon
    item.amount = 2;
    host.bag().addItem(item);
    openBag();
    // Without the icon there is no button under tag 301, so nothing can be pressed, yet the cell
    // still shows the stack's amount.
    EXPECT_EQ(node("4462-2-5-0-0-1-301"), nullptr);
    EXPECT_EQ(text("4462-2-5-0-0-1-2-3"), "2");
}

}  // namespace
