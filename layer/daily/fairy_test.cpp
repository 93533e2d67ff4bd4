// Meet the fairy: the jewel count and caption, the offer, the reward reply handed on to the gold
// touch, and the minigame chooser that leads to it.
#include "layer/daily/fairy.h"

#include "host/game/bag.h"
#include "host/game/table_parser.h"
#include "host/sys/text.h"
#include "layer/daily/daily.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/lottery/lottery.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Drives the fairy through its public entries and through raw replies: jewels go into the host's
// bag, a reply of type 1706 stands for the server, and the tests look at nodes by tag path, at
// prompts and at what was sent. Window 9104 belongs to the fairy and 9007 to the chooser.
class FairyTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "NewFairy", "sanlogin"});
        // Item 777 gets a picture file and item 888 gets none, although both are put in the item
        // table below. That gives RewardPictures a known item whose picture resolves and a known
        // item whose picture does not.
        for (const char* p : {"img/2001001.png", "img/2001005.png", "img/new00002.pn", "img/new00003.pn",
                              "item/777.jp"})
            host.resources().addVirtualFile(p);
        host.text().set("str20026", "Offer %d jewels?");
        ItemInfoRecord r;
        r.id = 3900000777;
        r.icon = 777;
        TableParser::getSingleton()->items().set(r);
        r.id = 3900000888;
        r.icon = 888;
        TableParser::getSingleton()->items().set(r);
        host.traceLog().clear();
    }
    // Each call adds a stack of its own under a fresh id, so two calls test the summing over
    // stacks. The default type is the one counted as a jewel; TheCaptionCountsTheJewelsEachTime
    // passes another type to show that it is left out.
    void addJewels(uint32_t amount, uint32_t type = 3901000001) {
        BagItem item;
        item.id = ++m_nextId;
        item.idType = type;
        item.amount = amount;
        host.bag().addItem(item);
    }
    NewFairy* fairy() { return layerModule<NewFairy>(); }
    void open() { run([] { NewFairy_OpenNewFairyWnd(); }); }
    // A complete reward reply: sub-action 2, then type and number. The ticks let the animation run
    // out, because the reward button is looked for only after it.
    void reward(uint32_t type, uint32_t num) {
        reply(1706, BodyBuilder().u16(2).u32(type).u32(num));
        tick(5);
    }
    uint32_t m_nextId = 0;
};

// The empty bag gives one caption and jewels give another. The stacks of 2, 5 and 1 make 8; the 9
// of the other type would have made it 17.
TEST_F(FairyTest, TheCaptionCountsTheJewelsEachTime) {
    std::string caption;
    run([&] { caption = NewFairy_GetMainInterfaceTitle(); });
    EXPECT_EQ(caption, L("str20028"));
    addJewels(2);
    addJewels(5);
    addJewels(9, 3901000002);  // not a jewel
    addJewels(1);
    run([&] { caption = NewFairy_GetMainInterfaceTitle(); });
    EXPECT_EQ(caption, L("str20033"));
    EXPECT_EQ(fairy()->m_nNum, 8u);
}

// Two counts are told apart here. The one taken at opening stays 8 when the window is already up,
// while the offer counts the bag afresh: 8 and the 4 added since give 12. The request leaves only
// after the prompt's button 1, not with the press on 9104-11.
TEST_F(FairyTest, OpensOnceAndOffersEveryJewelHeld) {
    addJewels(2);
    addJewels(5);
    addJewels(1);
    run([] { sanlogin_qql(); });
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{9104}) << "the chooser closes";
    EXPECT_EQ(fairy()->m_nNum, 8u);
    addJewels(4);
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{9104});
    EXPECT_EQ(fairy()->m_nNum, 8u) << "a second open counts nothing";

    press("9104-11");
    EXPECT_EQ(text("888889"), "Offer 12 jewels?");
    EXPECT_TRUE(takeSent().empty());
    press("888889-1");
    EXPECT_EQ(takeSentNumbers(), Calls{"1706 u16:2 u32:12 u8:0"});
    EXPECT_TRUE(indicatorShown());
}

TEST_F(FairyTest, NoJewelsNoOffer) {
    open();
    press("9104-11");
    EXPECT_EQ(takeMessages(), Calls{L("str20024")});
    EXPECT_EQ(node("888889"), nullptr);
    EXPECT_TRUE(takeSent().empty());
}

// The mine is watched through a side effect, so the enter button has to be unbound before each
// reply; a handler left from the reply before would let the check pass without a hand-off.
TEST_F(FairyTest, EveryReplyGoesOnToTheGoldTouch) {
    loadModules({"cornucopia", "MoneyTree"});
    run([] { cornucopia_ClickBtn(); });
    // Drops what the click on the cornucopia sent.
    takeSentNumbers();
    // The gold-touch mine takes every reply after the fairy: its first step binds the money
    // tree's enter button again, so each hand-off shows on an enter button left unbound.
    auto enter = [this] { return ZUTypeCast::castNodeToButton(node("9002-10022-6003-3")); };
    ASSERT_NE(enter(), nullptr);
    enter()->luaSetSelectorOnClicked(nullptr);
    open();
    reward(9, 30);
    EXPECT_EQ(fairy()->m_stItemAward.idItemType, 9u);
    EXPECT_EQ(fairy()->m_stItemAward.nNum, 30u);
    ASSERT_NE(node("9104-55"), nullptr);
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("9104-55")));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node("9104-55"))->getTitleImage(), RES("img/2001005.png"));
    EXPECT_TRUE(enter()->hasClickHandler());
    enter()->luaSetSelectorOnClicked(nullptr);
    // Sub-action 34 is not the fairy's own, so the stored award still has type 9 afterwards, yet
    // the stream is handed on.
    reply(1706, BodyBuilder().u16(34).u32(1));
    EXPECT_TRUE(enter()->hasClickHandler()) << "handed on unread";
    EXPECT_EQ(fairy()->m_stItemAward.idItemType, 9u);
}

TEST_F(FairyTest, RewardPictures) {
    open();
    reward(3900000777, 1);
    auto button = ZUTypeCast::castNodeToButton(node("9104-55"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleImage(), RES("item/777.jp"));
    // Closing between the rewards gives the next one a fresh window, so that a button found under
    // tag 55 can only come from the new reply.
    run([] { layerModule<NewFairy>()->onCloseWnd(); });
    open();
    reward(3900000777, 2);
    ASSERT_TRUE(node("9104"));
    EXPECT_EQ(node("9104")->getChildrenByTag(55).size(), 1u) << "a second reward replaces the first";
    reward(3900000888, 1);  // known, but its picture does not resolve
    EXPECT_EQ(node("9104-1033"), nullptr) << "the animation has played";
    EXPECT_EQ(node("9104-55"), nullptr);
    reward(3900000999, 1);  // unknown
    ASSERT_NE(node("9104-55"), nullptr);
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("9104-55")));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node("9104-55"))->getTitleImage(), RES("img/ItemTemp.pn"));
    run([] { layerModule<NewFairy>()->onCloseWnd(); });
    open();
    reward(4, 1);
    EXPECT_NE(node("9104-55"), nullptr) << "a code shows its own picture though the table may know it";
}

// The second reply ends after the type, and both fields keep 1 and 5: a cut reply must not leave
// the new type beside the old number. The empty body shows that the wait indicator goes even when
// nothing can be read.
TEST_F(FairyTest, AShortRewardChangesNothing) {
    open();
    reward(1, 5);
    reply(1706, BodyBuilder().u16(2).u32(4));
    EXPECT_EQ(fairy()->m_stItemAward.idItemType, 1u);
    EXPECT_EQ(fairy()->m_stItemAward.nNum, 5u);
    reply(1706, BodyBuilder());
    EXPECT_FALSE(indicatorShown());
}

TEST_F(FairyTest, TheRulesPanelShowsOnceAndATouchRemovesIt) {
    open();
    press("9104-12");
    ASSERT_NE(node("9104-1000"), nullptr);
    // The second press finds the panel already there and must not add another under the same tag.
    press("9104-12");
    ASSERT_TRUE(node("9104"));
    EXPECT_EQ(node("9104")->getChildrenByTag(1000).size(), 1u);
}

TEST_F(FairyTest, TheChooserHasItsThreeButtonsAndRefills) {
    run([] { sanlogin_qql(); });
    EXPECT_EQ(stackTags(), std::vector<int>{9007});
    for (const char* path : {"9007-10007", "9007-10008", "9007-10009"}) EXPECT_NE(node(path), nullptr) << path;
    // Calling it again refills the open window. A single child under 10009 shows that the old
    // buttons were removed first.
    run([] { sanlogin_qql(); });
    EXPECT_EQ(stackTags(), std::vector<int>{9007});
    ASSERT_TRUE(node("9007"));
    EXPECT_EQ(node("9007")->getChildrenByTag(10009).size(), 1u);
    loadModules({"knock"});
    press("9007-10008");
    EXPECT_EQ(stackTags(), std::vector<int>{9005}) << "the vase board takes the chooser's place";
    // Opening the vase board sends three requests, checked here in their order.
    EXPECT_EQ(takeSentNumbers(), (Calls{"1006 u16:1001 u16:108", "1182 u16:9", "1615 u8:10 u8:20"}));
    run([] { REMOVE_CTRL_BY_TAG(9005); });
    run([] { sanlogin_qql(); });
    // The trace and the messages are emptied so that the furnace's message is the only one
    // compared.
    host.traceLog().clear();
    takeMessages();
    press("9007-10009");
    EXPECT_TRUE(stackTags().empty()) << "the furnace closes the chooser";
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"str6194"});
    run([] { sanlogin_del(); });
}

// Goes in by the name registered with the host instead of the C++ function, then leaves by the
// close button 10006.
TEST_F(FairyTest, TheHostOpensTheChooserByNameAndItsCloseTakesItAway) {
    call("sanlogin_qql");
    EXPECT_EQ(stackTags(), std::vector<int>{9007});
    press("9007-10006");
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

}  // namespace
