// The recast window: pages of roles and of the bag, the template query and the recast request.
#include "layer/equipment/recast.h"

#include "host/game/state.h"
#include "host/sys/text.h"
#include "layer/framework/game_values.h"
#include "layer/framework/neighbours.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Sent = std::vector<std::string>;

// The hero is 1001 "Ann" with one partner, 501 "Bo"; both ids double as owner ids in the list
// replies, where owner 0 stands for the bag. The tests drive the module with 1521 replies and
// presses on node paths, then read back nodes, module fields and the requests sent.
class Recast : public LayerTest {
protected:
    Recast() {
        // A text not set here reads as its own key, which is why the confirm button is expected to
        // show "str8005". The trailing space matters: the page number follows it directly, as in
        // "Bag 1".
        host.text().set("str8009", "Bag ");
        host.text().set("str8002", "Now");
        host.text().set("str8003", "After");
        host.text().set("str8010", "Pick an item");
        host.text().set("str8011", "Pick a template");
        loadModules({"global000", "Commands", "ChangeEquiptProfession"});
        host.hero().setID(1001);
        host.hero().setName("Ann");
        PartnerInfo p;
        p.nID = 501;
        p.strName = "Bo";
        host.hero().addPartner(p);
    }
    // A list reply: charm 3900000001, the owner, items id first + 0 .. n - 1.
    void items(uint32_t owner, int n, uint32_t first) {
        BodyBuilder b;
        // The u16 tells the two lists within message 1521 apart: 94 for items, 92 for templates.
        // The charm id lies above the signed 32-bit range, so the tests also show that it survives
        // unsigned.
        b.u16(94).u32(3900000001u).u32(owner).u8(static_cast<uint32_t>(n));
        for (int i = 0; i < n; ++i)
            b.u32(first + static_cast<uint32_t>(i)).u32(7).str("*5Sword").str("Warrior").str("+10 attack").str("+3");
        reply(1521, b);
    }
    void templates(int n) {
        BodyBuilder b;
        b.u16(92).u32(11).u8(static_cast<uint32_t>(n));
        // Ids are consecutive, so the second cell holds 100010106. The 11 in the head stays the
        // same whichever item was pressed; the test that picks item 12 still gets its templates.
        for (int i = 0; i < n; ++i) b.u32(100010105u + static_cast<uint32_t>(i)).u32(8).str("*4Blade").str("Mage").str("+9 spell").str("");
        reply(1521, b);
    }
    ChangeEquiptProfession& recast() { return *layer->module<ChangeEquiptProfession>(); }
    // An unset page list and an empty one both come back as an empty vector, so a test of the
    // closed state has to look at m_pages itself.
    std::vector<std::pair<uint32_t, std::string>> pages() {
        std::vector<std::pair<uint32_t, std::string>> out;
        if (recast().m_pages)
            for (const auto& p : *recast().m_pages) out.push_back({p.id, p.name});
        return out;
    }
    int itemCells() {
        int n = 0;
        // Counts the cells that exist, tags 8001201 to 8001204, whether or not they are visible.
        for (int i = 1; i <= 4; ++i) n += node("8001-800101-" + std::to_string(8001200 + i)) != nullptr;
        return n;
    }
};

TEST_F(Recast, TheFirstListOpensTheWindowOnItsRolesPage) {
    items(1001, 3, 11);
    EXPECT_EQ(stackTags(), std::vector<int>{8001});
    EXPECT_EQ(titlePicture(8001), "img/titile59.png") << "the window's title";
    EXPECT_EQ(text("8001-800101-8001102"), "Ann");
    EXPECT_EQ(itemCells(), 3);
    EXPECT_EQ(text("8001-800101-8001201-2"), "*5Sword");
    EXPECT_FALSE(node("8001-800101-8001201-4")) << "the item row shows no profession";
    EXPECT_TRUE(node("8001-800102-8001002"));
    EXPECT_EQ(text("8001-800102-8001003"), "str8005") << "the confirm button";
    EXPECT_EQ(recast().m_charmId, 3900000001u);
    EXPECT_EQ(takeSent(), Sent{});
}

TEST_F(Recast, BagItemsFillPagesOfFourAndARoleWithNoneAddsNoPage) {
    struct Case {
        const char* what;
        std::vector<int> bagReplies;  // item counts of successive bag replies
        std::vector<std::pair<uint32_t, std::string>> pages;
        std::vector<size_t> perPage;
    };
    // A bag page that reaches four items opens an empty one after it. Three items and then five
    // fill the free place on page 1 and the four of page 2, which leaves Bag 3 with none.
    const Case cases[] = {
        {"none", {0}, {{1, "Bag 1"}}, {0}},
        {"four", {4}, {{1, "Bag 1"}, {2, "Bag 2"}}, {4, 0}},
        {"five", {5}, {{1, "Bag 1"}, {2, "Bag 2"}}, {4, 1}},
        {"four, then three more", {4, 3}, {{1, "Bag 1"}, {2, "Bag 2"}}, {4, 3}},
        {"three, then five more", {3, 5}, {{1, "Bag 1"}, {2, "Bag 2"}, {3, "Bag 3"}}, {4, 4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        items(501, 0, 1);  // a role with no item: no page
        uint32_t next = 100;
        for (int n : c.bagReplies) {
            // Ids run on from reply to reply (100 to 102, then 103 to 107), so no item id comes
            // twice within a case.
            items(0, n, next);
            next += static_cast<uint32_t>(n);
        }
        EXPECT_EQ(pages(), c.pages);
        std::vector<size_t> perPage;
        for (const auto& [id, name] : c.pages) perPage.push_back(recast().getEquiptListByRoleId(id).size());
        EXPECT_EQ(perPage, c.perPage);
        // Bag replies add to what is already held, so without this close the next case would start
        // on the items of the last one.
        run([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
        EXPECT_FALSE(recast().m_pages) << "the close forgets everything";
    }
}

TEST_F(Recast, ARoleWithSixItemsShowsItsFirstFourAndTurningKeepsTheSelection) {
    items(1001, 6, 11);
    items(501, 1, 21);
    EXPECT_EQ(itemCells(), 4);
    press("8001-800101-8001202");
    // The second cell holds id 11 + 1 = 12. takeSent also empties the record, so the check at the
    // end sees the recast request alone.
    EXPECT_EQ(takeSent(), Sent{"_MSG_MATERIALMADE u16:EQUIPMADE_EQUIPMENTRECASTING_ITEMS u32:12"});
    templates(1);
    press("8001-800101-8001401-8001401");  // the icon button calls with the cell's tag
    press("8001-800101-8001103");
    EXPECT_EQ(text("8001-800101-8001102"), "Bo");
    EXPECT_EQ(itemCells(), 1);
    EXPECT_FALSE(node("8001-800101-8001401")) << "the template row is cleared";
    // Ann and Bo are the only pages, as no bag reply came, so this press already goes past the
    // end.
    press("8001-800101-8001103");
    EXPECT_EQ(text("8001-800101-8001102"), "Bo") << "no wrap at the last page";
    press("8001-800102-8001003");
    EXPECT_EQ(takeSent(), Sent{"_MSG_MATERIALMADE u16:EQUIPMADE_EQUIPMENTRECASTING_OK u32:12 u32:100010105 u32:3900000001"})
        << "the earlier item and template";
}

TEST_F(Recast, TouchingAnItemAsksItsTemplatesAndClearsTheTemplates) {
    items(1001, 2, 11);
    press("8001-800101-8001201");
    templates(2);
    EXPECT_EQ(text("8001-800101-8001401-4"), "Mage");
    press("8001-800101-8001402");
    EXPECT_EQ(recast().m_selectedTemplate->idItemType, 100010106u);
    EXPECT_EQ(text("8001-800102-8001323"), "*6After_+9 spell");
    takeSent();
    // Choosing another item drops the template list and the chosen template, which belong to the
    // earlier item. Confirming then asks for a template instead of sending 100010106 with item 12.
    press("8001-800101-8001202");
    EXPECT_EQ(takeSent(), Sent{"_MSG_MATERIALMADE u16:EQUIPMADE_EQUIPMENTRECASTING_ITEMS u32:12"});
    EXPECT_FALSE(recast().m_templateList);
    EXPECT_FALSE(node("8001-800101-8001401"));
    EXPECT_FALSE(recast().m_selectedTemplate);
    EXPECT_EQ(text("8001-800102-8001303"), "*6Now_+10 attack");
    EXPECT_EQ(text("8001-800102-8001323"), "*6After");
    press("8001-800102-8001003");
    EXPECT_EQ(host.messagesShown(), Sent{"Pick a template"});
}

TEST_F(Recast, FewerThanFourTemplatesStillShowFourCellsAndAnEmptyOneKeepsTheSelection) {
    items(1001, 1, 11);
    press("8001-800101-8001201");
    templates(2);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(node("8001-800101-" + std::to_string(8001400 + i))) << i;
    press("8001-800101-8001401");
    // With two templates, cell 4 has no record behind it: the press moves the highlight but must
    // leave m_selectedTemplate as it was.
    press("8001-800101-8001404");
    EXPECT_EQ(recast().m_selectedTemplate->idItemType, 100010105u);
    ASSERT_TRUE(node("8001-800101-8001404-1"));
    EXPECT_TRUE(node("8001-800101-8001404-1")->getIsVisible()) << "the highlight moves";
    ASSERT_TRUE(node("8001-800101-8001401-1"));
    EXPECT_FALSE(node("8001-800101-8001401-1")->getIsVisible());
    templates(1);
    EXPECT_EQ(recast().m_selectedTemplate->idItemType, 100010105u) << "a template reply keeps the selection";
}

TEST_F(Recast, TheRecastRequestCarriesTheCharmAndNeedsAnItemAndATemplate) {
    items(1001, 1, 11);
    press("8001-800102-8001003");
    EXPECT_EQ(host.messagesShown(), Sent{"Pick an item"});
    press("8001-800101-8001201");
    templates(1);
    press("8001-800101-8001401");
    // Drops the template query that the item press sent, so that sent() holds the recast request
    // alone.
    takeSent();
    press("8001-800102-8001003");
    ASSERT_EQ(sent().size(), 1u);
    // Numbers go out low byte first: 100010105 is 0x05F60879 and becomes 121, 8, 246, 5. The body
    // is 2 + 4 + 4 + 4 = 14 bytes.
    EXPECT_EQ(sent()[0].type, 1521);
    // u16 93, u32 item 11, u32 template 100010105, u32 charm 3900000001
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{93, 0, 11, 0, 0, 0, 121, 8, 246, 5, 1, 71, 117, 232}));
    EXPECT_FALSE(indicatorShown());
}

TEST_F(Recast, ItsOwnCloseClearsItWhateverTheSharedBodyAndTheSweepWindowIsLeftAlone) {
    items(1001, 1, 11);
    int shared = 0;
    // The replacement body only counts its calls, so a count of 0 at the end shows that the
    // module's own close does not go through the shared one.
    run([&] { neighbours::define(neighbours::onClickClose, std::function<void()>([&] { ++shared; })); });  // a later module's body
    auto sweep = ZUWindow::window();
    // Both windows now carry tag 8001, so a close that went by tag could take the wrong one. For
    // the same reason the check below compares the window pointer as well as the tag.
    sweep->setTag(8001);
    pushWindowOf(sweep);
    call("closeWnd_ChangeEquiptWnd");
    EXPECT_EQ(stackTags(), std::vector<int>{8001});
    EXPECT_EQ(getCurentSceneNavigationController()->controllers()[0]->getWindow(), sweep) << "the sweep window stays";
    EXPECT_FALSE(recast().m_itemList);
    EXPECT_EQ(shared, 0);
    items(1001, 1, 11);
    EXPECT_EQ(stackTags(), (std::vector<int>{8001, 8001})) << "the next list opens a new window";
}

TEST_F(Recast, WhileItsBodyStandsTheSharedCloseClearsTheRecastState) {
    items(1001, 1, 11);
    // No other body was defined in this test, so the shared close reaches the one that clears the
    // recast state.
    run([] { neighbours::call(neighbours::onClickClose); });
    EXPECT_FALSE(recast().m_itemList);
    EXPECT_FALSE(recast().m_charmId);
}

TEST_F(Recast, RepliesWithoutAStreamOrCutShortChangeNothing) {
    call("processCanChangeEquiptListData");
    call("processChangeEquiptSelectListData");
    // The charm and owner arrive, yet without a count the reply is dropped whole: no window opens
    // and no list is set.
    reply(1521, BodyBuilder().u16(94).u32(3900000001u).u32(1001));  // no count
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_FALSE(recast().m_itemList);
    // The count promises five, but the bytes end inside the first item. That item is kept with its
    // missing strings empty, and no blank items are added for the other four.
    BodyBuilder more;  // a count above what follows: the items there are taken
    more.u16(94).u32(3900000001u).u32(1001).u8(5).u32(11).u32(7).str("*5Sword");
    reply(1521, more);
    ASSERT_TRUE(recast().m_itemList);
    ASSERT_EQ(recast().m_itemList->size(), 1u);
    EXPECT_EQ((*recast().m_itemList)[0].professionalName, "") << "an absent string is empty";
    press("8001-800101-8001201");
    // The template list has to stay unset here, not become a list of length zero.
    reply(1521, BodyBuilder().u16(92).u32(11));  // no count
    EXPECT_FALSE(recast().m_templateList);
}

}  // namespace
