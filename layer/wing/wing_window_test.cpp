// The wing window 7034: the opening and its requests, the refine tab's checks and request, the
// refine-ready flag, the right panel's display and the advance tab.
#include "layer/wing/wing_fixture.h"

#include "host/kit/widgets.h"
#include "host/game/pay.h"
#include "layer/framework/look.h"
#include "layer/lottery/lottery.h"

#include <algorithm>

namespace {

// Drives the wing window through the fixture: a test puts a wing on the hero, opens the window,
// presses nodes by their tag paths and feeds in server replies. It then compares the bodies sent,
// the node texts and the flags kept by the wing modules. Requests are checked byte by byte, a
// 16-bit sub action first and 32-bit fields after it, low byte first. Flags and bag contents
// outlive a closed window, so tests that loop over several wings clear the bag and close the
// window between rounds.
class WingWindow : public WingTest {};

// Request 106 has to come before 100, which carries the worn wing's item id 50 as four bytes. The
// record of requests is emptied between the two calls, so the last check sees the second call
// alone.
TEST_F(WingWindow, OpeningAsksThePricesThenTheHerosWingAndASecondOpeningPushesNothing) {
    wearWing(8);
    run([] { Wings_showWnd(); });
    EXPECT_EQ(stackTags(), std::vector<int>{7034});
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0].type, 1521);
    EXPECT_EQ(body(0), (Bytes{106, 0}));
    EXPECT_EQ(body(1), (Bytes{100, 0, 50, 0, 0, 0}));
    EXPECT_TRUE(indicatorShown());
    clearSent();
    run([] { Wings_showWnd(); });
    EXPECT_EQ(stackTags(), std::vector<int>{7034}) << "one wing window";
    EXPECT_TRUE(sent().empty());
}

// Request 100 needs an item id, so with no wing worn it is left out and 106 stands alone.
TEST_F(WingWindow, AHeroWithoutAWingAsksThePricesOnly) {
    run([] { Wings_showWnd(); });
    EXPECT_EQ(sentSubActions(), std::vector<uint32_t>{106});
    EXPECT_EQ(text(tab(0, "9-11-13")), "");
}

// Each row: how the press finds the tab, and what it shows or sends.
struct RefineCheck {
    const char* name;
    // The defaults describe a press that passes the checks, so a row names just the conditions it
    // changes.
    int level = 8;
    uint32_t type = 1999000012u;
    uint32_t heroMoney = 100000;
    bool ready = true;          // refine information arrived since the last request
    bool ingotLimit = false;    // the last reply was 107
    // State 1 refuses the press even when fresh information is there; state 2 lets it go on.
    int strengthen = 2;
    // With 1 here a level 9 wing asks "str3527" before it sends; with 0 the same level sends at
    // once.
    uint32_t data1 = 0;
    const char* shown = nullptr;  // the notice, or the dialog's text
    bool sends = false;
};

// Rows that break two conditions prove the order. Money short and not ready together give the
// money question "str21002", so money is checked before readiness. Not ready after a 107 reply
// gives "str21091" in place of "str21093".
TEST_F(WingWindow, TheRefineButtonsChecksComeInTheirOrder) {
    const std::vector<RefineCheck> cases = {
        {.name = "strengthen state 1", .strengthen = 1, .shown = "str21093"},
        {.name = "no fresh information", .ready = false, .shown = "str21093"},
        {.name = "refused for ingots", .ready = false, .ingotLimit = true, .shown = "str21091"},
        {.name = "money short", .heroMoney = 10, .shown = "str21002"},
        {.name = "money short, not ready", .heroMoney = 10, .ready = false, .shown = "str21002"},
        {.name = "top level", .level = 15, .shown = "strke000057"},
        {.name = "high level of a warned wing", .level = 9, .data1 = 1, .shown = "str3527"},
        {.name = "a plain refine", .level = 9, .sends = true},
    };
    for (const RefineCheck& c : cases) {
        SCOPED_TRACE(c.name);
        // The wing of the row before must go first, or the bag would hold two.
        host.bag().clear();
        wearWing(c.level, c.type, c.data1);
        hero().heroInfo().dwMoney = c.heroMoney;
        // A cost of 1000 lies between the two purses used, 10 and 100000, so heroMoney alone
        // decides the money check. A need of 0 keeps the question about missing material out of
        // the way.
        open({.level = static_cast<uint32_t>(c.level), .money = 1000, .need = 0});
        // Opening delivers refine information, which raises the ready flag, so it can be lowered
        // only after that.
        if (!c.ready) wings_send_flage_false();
        // This has to be the last reply before the press, because recWinsInfo clears the ingot
        // flag at the start of each reply.
        if (c.ingotLimit) material(BodyBuilder().u16(107));
        Wings1_setIsCanStrengthen(c.strengthen);
        // The 107 reply shows "str21091" by itself. Without this clearing, that row would pass on
        // the old notice even if the press showed nothing.
        messages().clear();
        refine();
        if (c.sends) {
            EXPECT_EQ(sentSubActions(), std::vector<uint32_t>{101});
            EXPECT_TRUE(messages().empty()) << "no refusal";
            // Joining the texts of both dialog slots tests them at once: the sum is empty only if
            // both are.
            EXPECT_EQ(text("888889") + text("788889"), "") << "no question";
        } else {
            EXPECT_TRUE(sent().empty());
            // A question may stand in either slot, so the second is read when the first has no
            // text. A notice, if there is one, takes precedence over both.
            const std::string dialog = text("888889").empty() ? text("788889") : text("888889");
            const std::string notice = messages().empty() ? dialog : messages().back();
            EXPECT_EQ(notice, L(c.shown));
        }
        run([] { removeAllWindwoController(); });
        // The dialogs are children of the scene's UI node, not of the window, so closing the
        // window is not enough. One left behind would be read as the next row's answer.
        for (int slot : {888889, 788889}) run([slot] { getRunningScene()->getUINode()->removeChildByTag(slot); });
        clearSent();
    }
}

// Both wings are at level 15 and differ in type alone: 1999000015 gets "strke000058", the type
// below it "strke000059". Neither press may send a request.
TEST_F(WingWindow, TheTopLevelPromptNamesTheHighestWingApart) {
    for (auto [type, line] : {std::pair{1999000012u, "strke000059"}, std::pair{1999000015u, "strke000058"}}) {
        host.bag().clear();
        wearWing(15, type);
        open({.level = 15, .need = 0});
        refine();
        EXPECT_EQ(text("788889-2"), line);
        EXPECT_TRUE(sent().empty());
        run([] { removeAllWindwoController(); getRunningScene()->getUINode()->removeChildByTag(788889); });
    }
}

TEST_F(WingWindow, MoneyShortAnsweredYesOpensTheCoinWindowAndClosesTheWingWindow) {
    // The yes answer leads to window 9002, so the coin module has to be there before the press.
    loadModules({"cornucopia"});
    wearWing(8);
    hero().heroInfo().dwMoney = 10;
    open();
    refine();
    ASSERT_EQ(text("888889"), L("str21002"));
    press("888889-1");
    // Comparing the whole stack proves both halves: 9002 is open and 7034 is gone.
    EXPECT_EQ(stackTags(), std::vector<int>{9002});
}

// Child 0 of the dialog is the no button and child 1 the yes button.
TEST_F(WingWindow, TheHighLevelWarningSendsOnYesAndNothingOnNo) {
    wearWing(9, 1999000012u, 1);
    open({.level = 9, .need = 0});
    refine();
    ASSERT_EQ(text("888889"), L("str3527"));
    press("888889-0");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(tabs().strengthenState(), 2);
    // The no answer left the strengthen state at 2 and spent nothing, so a second press can ask
    // again without new information.
    refine();
    press("888889-1");
    EXPECT_EQ(sentSubActions(), std::vector<uint32_t>{101});
}

TEST_F(WingWindow, TheRefineRequestCarriesTheTalismanTheAutoBuyAndThePurchase) {
    // The pattern puts name, price and count in plain sight, so swapped arguments would show in
    // the text.
    host.text().set("str21001", "buy %s for %d, %d missing");
    wearWing(8);
    putInBag(77, 3600010031u);  // the talisman of grade 3
    open({.level = 8, .need = 3});
    press(tab(0, "9-14-15-6656"));  // add
    EXPECT_EQ(text(tab(0, "9-14-15-6656")), L("str21037"));
    auto box = ZUTypeCast::castNodeToCheckBox(node(tab(0, "9-14-16-2020")));
    ASSERT_TRUE(box);
    run([&] { box->click(); });  // ticked above level 7: the toggle flips
    EXPECT_TRUE(wings_get_hufu_flag());
    refine();  // the material is short: "str21001" with its name, price and count
    ASSERT_EQ(text("888889"), "buy Dust for 60, 3 missing");
    press("888889-1");
    ASSERT_EQ(sent().size(), 1u);
    // After the sub action come the wing's id 50, four zero bytes, the talisman's item id 77, then
    // one byte for the talisman auto-buy and one for the purchase of material.
    EXPECT_EQ(body(0), (Bytes{101, 0, 50, 0, 0, 0, 0, 0, 0, 0, 77, 0, 0, 0, 1, 1}));
    EXPECT_EQ(wing_sendbuy_flage(), 0) << "the purchase is spent by the request";
}

// The ticked box stands in for the yes answer: the last byte is 1 though no dialog came up. No
// talisman was added, so its id and its auto-buy byte stay 0.
TEST_F(WingWindow, TheMaterialAutoBuyBoxBuysWithoutAQuestion) {
    wearWing(8);
    open({.level = 8, .need = 3});
    auto box = ZUTypeCast::castNodeToCheckBox(node(tab(0, "9-2021")));
    ASSERT_TRUE(box);
    run([&] { box->click(); });
    refine();
    EXPECT_TRUE(text("888889").empty());
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(body(0), (Bytes{101, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

// The flag allows one request per piece of information. Reply 123 carries no information and
// leaves it down, yet sets the strengthen state to 2, so the second press is refused by the flag
// and not by the state.
TEST_F(WingWindow, TheReadyFlagFallsOnSendAndRisesOnInformationOrTheGoldTouch) {
    wearWing(8);
    open({.need = 0});
    EXPECT_TRUE(wings_send_flage());
    refine();
    EXPECT_FALSE(wings_send_flage());
    material(BodyBuilder().u16(123));  // the refine failed: the indicator goes down, no information
    clearSent();
    refine();
    EXPECT_TRUE(sent().empty()) << "no second request before fresh information";
    EXPECT_EQ(messages().back(), L("str21093"));
    material(refineBody({.need = 0}));
    EXPECT_TRUE(wings_send_flage());
    wings_send_flage_false();
    run([] { cornucopia_mine(1, nullptr); });  // the coin window's gold touch
    EXPECT_TRUE(wings_send_flage());
    wings_send_flage_false();
    call("wings_send_flage_true");  // by name, as the host calls it
    EXPECT_TRUE(wings_send_flage());
}

// The digits of the success rate, units first from the sign leftwards: each digit's cell in the
// strip tells the digit (16 design units a cell).
std::string rateDigits(const NodePtr& rate) {
    NodePtr number = rate ? rate->getChildByTag(1) : nullptr;
    // A missing rate gives "?", which can't be mistaken for a rate without digits, which gives "".
    if (!number) return "?";
    std::vector<std::pair<double, int>> digits;
    // Children without a positive tag are skipped. A cell that starts at SX(144) is digit 9; the
    // 0.5 added before the cast rounds to the nearest cell, so a small scaling error doesn't make
    // it 8.
    for (const NodePtr& child : number->getChildren())
        if (child->getTag() > 0)
            if (auto image = ZUTypeCast::castNodeToImage(child))
                digits.emplace_back(image->getPosition().x, static_cast<int>(image->getRealRect().origin.x / SX(16) + 0.5));
    // Sorting by x turns the units-first order into reading order.
    std::sort(digits.begin(), digits.end());
    std::string out;
    for (const auto& d : digits) out += std::to_string(d.second);
    return out;
}

// The fraction is cut off, not rounded: 995 per mille shows 99, while 1000 shows 100 and 50 shows
// 5.
TEST_F(WingWindow, TheSuccessRateShowsThePerMilleAsWholePercent) {
    wearWing(8);
    for (auto [perMille, shown] : {std::pair{995u, "99"}, std::pair{1000u, "100"}, std::pair{50u, "5"}}) {
        open({.rand = perMille});
        EXPECT_EQ(text(tab(0, "9-20")), L("str6270"));
        EXPECT_EQ(rateDigits(node(tab(0, "9-20"))), shown) << perMille;
        run([] { removeAllWindwoController(); });
    }
}

TEST_F(WingWindow, TheTopLevelShowsTheNoteInPlaceOfTheRate) {
    wearWing(15);
    open({.level = 15});
    EXPECT_FALSE(node(tab(0, "9-20")));
    EXPECT_EQ(text(tab(0, "9-1001")), L("str21213") + L("strke000049"));
    // The node stays in the tree and is merely hidden, so its existence is asserted before its
    // visibility is read.
    ASSERT_TRUE(node(tab(0, "9-14")));
    EXPECT_FALSE(node(tab(0, "9-14"))->getIsVisible());
}

TEST_F(WingWindow, InformationForATabNotShownIsNotDrawnYetTheFlagsFollowIt) {
    wearWing(9);
    hero().heroInfo().dwMoney = 10;
    open();
    EXPECT_EQ(tabs().moneyMark(), std::optional<int>(5));
    page("7034-1", 1);
    clearSent();
    // Lowered by hand so that the reply below is what raises it again.
    wings_send_flage_false();
    const std::string before = text(tab(1, "9-17"));
    // The cost of 5 is within the hero's 10, which clears the mark. Level 3 differs from the worn
    // wing's 9, so the stored record can be told from earlier information.
    material(refineBody({.level = 3, .money = 5}));
    EXPECT_TRUE(wings_send_flage());
    EXPECT_EQ(tabs().moneyMark(), std::nullopt) << "the money-short mark is cleared";
    EXPECT_EQ(text(tab(1, "9-17")), before) << "not drawn on the advance tab";
    EXPECT_EQ(wings().m_money_falge->nCurLev, 3);
}

TEST_F(WingWindow, TheAdvanceTabAsksItsInformationAndDropsItForTheHighestWing) {
    wearWing(9);
    open();
    page("7034-1", 1);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(body(0), (Bytes{103, 0, 50, 0, 0, 0, 7, 0, 0, 0}));
    EXPECT_EQ(text(tab(1, "9-14-16")), "Storm+6");
    material(advanceBody());
    EXPECT_EQ(text(tab(1, "9-5-1")), L("money") + "500");
    // The highest wing: covered, nothing asked, its information dropped.
    run([] { removeAllWindwoController(); });
    host.bag().clear();
    wearWing(9, 1999000015u);
    open();
    clearSent();
    page("7034-1", 1);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(text(tab(1, "9-14-1-1")), L("str6271"));
    // A cost of 777 appears nowhere else in this test, so finding it would prove that the dropped
    // record was drawn.
    material(advanceBody(777));
    EXPECT_EQ(text(tab(1, "9-5-1")).find("777"), std::string::npos);
}

TEST_F(WingWindow, TheRefineAndAdvancePagesCarryTheirCaptions) {
    wearWing(9);
    open();
    // The four tabs' pictures.
    const char* const tabs[] = {"wings/new00767.png", "wings/new00768.png", "wings/new00766.png", "wings/new00853.png"};
    // The picture numbers don't follow the tab order, so the list is compared position by
    // position.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tabPicture("7034-1", i), tabs[i]) << "tab " << i;
    const std::pair<const char*, const char*> refine[] = {{"9-17-1", "str21034"},        {"9-17-2", "str21035"},
                                                          {"9-19", "str6261"},           {"9-14-15-6656", "str21029"},
                                                          {"2-3-2000-3-13", "str6272"}};
    for (const auto& [rest, caption] : refine) EXPECT_EQ(text(tab(0, rest)), caption) << rest;
    page("7034-1", 1);
    // The advance captions are read after this reply, with the page filled in.
    material(advanceBody());
    const std::pair<const char*, const char*> advance[] = {{"9-17-1", "str30070"}, {"9-17-2", "str30071"}, {"9-19", "str6262"}};
    for (const auto& [rest, caption] : advance) EXPECT_EQ(text(tab(1, rest)), caption) << rest;
    EXPECT_EQ(text("7034-1-1-3366"), "str30221");
}

TEST_F(WingWindow, TheAdvanceRequestAimsAtTheNextType) {
    wearWing(9);
    itemRecord(3900000001u, "Dust");
    putInBag(60, 3900000001u, 5);
    open();
    page("7034-1", 1);
    material(advanceBody());
    // Turning to the page sends request 103; clearing it leaves the press as the one request
    // counted.
    clearSent();
    press(tab(1, "9-19"));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(body(0), (Bytes{102, 0, 50, 0, 0, 0, 7, 0, 0, 0}));
    EXPECT_EQ(tabs().curItemType(), std::optional<uint32_t>(1999000013u));
}

TEST_F(WingWindow, TheCloseForgetsTheTalismanAndThePurchaseButKeepsTheFlags) {
    wearWing(8);
    putInBag(77, 3600010031u);
    open();
    press(tab(0, "9-14-15-6656"));
    // Marks a purchase, so the 0 expected after the close is a real change.
    wing_choose(1);
    material(BodyBuilder().u16(107));
    run([] { removeAllWindwoController(); });
    EXPECT_EQ(wing_gethufu_id(), 0u);
    EXPECT_EQ(wings_get_hufu_mark(), 0);
    EXPECT_EQ(wing_sendbuy_flage(), 0);
    // The 107 reply set this flag. Closing leaves it up, and recWinsInfo takes it down at the next
    // reply.
    EXPECT_TRUE(wings_huafei());
    EXPECT_EQ(tabs().strengthenState(), 2);
}

// Levels 6 and 7 stand on both sides of the notice limit: at 6 reply 99 sets the state at once, at
// 7 only the answered notice does.
TEST_F(WingWindow, RefineRepliesSetTheStrengthenStateAfterTheNoticeFromLevel7) {
    for (auto [level, notice] : {std::pair{6, false}, std::pair{7, true}}) {
        host.bag().clear();
        wearWing(level);
        open({.level = static_cast<uint32_t>(level), .need = 0});
        refine();  // the level at the press is kept
        EXPECT_EQ(wings1_level(), level);
        // Put to 1 first, so that the 2 expected later must come from the reply.
        Wings1_setIsCanStrengthen(1);
        material(BodyBuilder().u16(99));
        if (notice) {
            EXPECT_EQ(text("888889"), L("str21212"));
            EXPECT_EQ(tabs().strengthenState(), 1) << "the state waits for the notice";
            press("888889-1");
        }
        EXPECT_EQ(tabs().strengthenState(), 2) << level;
        Wings1_setIsCanStrengthen(1);
        // Failure sets the state without a notice at both levels.
        material(BodyBuilder().u16(123));
        EXPECT_EQ(tabs().strengthenState(), 2);
        run([] { removeAllWindwoController(); });
    }
}

TEST_F(WingWindow, InformationRepliesAreReadWholeAndShownOnTheirTab) {
    wearWing(8);
    open();
    wings_send_flage_false();
    material(refineBody({.level = 8, .money = 1234, .need = 2, .material = 3601, .price = 20}));
    EXPECT_TRUE(wings().m_wings1_flage);
    EXPECT_EQ(wings().m_material_need, 2);
    EXPECT_EQ(wings().m_material_id, 3601u);
    // Despite its name this field holds the record's price, 20 here; the number of pieces is in
    // m_material_need.
    EXPECT_EQ(wings().m_material_count, 20);
    EXPECT_EQ(text(tab(0, "9-5-1")), L("money") + "1234");
    // A cut record is dropped: no flag, nothing shown.
    wings().m_wings1_flage = false;
    const Bytes whole = refineBody({.money = 999}).bytes();
    // One byte off the end cuts the last attribute list, so the whole record is refused although
    // its cost of 999 arrived intact.
    host.deliverReply(_MSG_MATERIALMADE, Bytes(whole.begin(), whole.end() - 1));
    EXPECT_FALSE(wings().m_wings1_flage);
    EXPECT_EQ(text(tab(0, "9-5-1")), L("money") + "1234");
}

TEST_F(WingWindow, AdvanceInformationForTheHighestWingIsDropped) {
    // The advance tab shows the wing of page 1; the record is dropped while that wing is the highest.
    wearWing(9, 1999000014u);
    itemRecord(1999000014u, "Blaze");
    open();
    page("7034-1", 1);
    material(advanceBody(500));
    EXPECT_EQ(text(tab(1, "9-5-1")), L("money") + "500");
    // Changing the type in place keeps the item id and the open page, which shows that the type is
    // looked up when the reply arrives.
    const_cast<BagItem*>(host.bag().getItem(kWingId))->setIdType(1999000015u);
    material(advanceBody(600));
    EXPECT_EQ(text(tab(1, "9-5-1")), L("money") + "500");
}

}  // namespace
