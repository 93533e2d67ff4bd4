// The wash and transfer window 11012: its rows and the default choice, the wash and transfer
// requests, the scroll over the bag piece's lines and the result popup 11014 with keep and
// recover, the transfer arrows, and the close during a scroll.
#include "layer/mount/wash_window.h"

#include "host/kit/dialogs.h"
#include "layer/framework/global_define.h"
#include "layer/mount/equipment_page.h"
#include "layer/mount/mount_fixture.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

// Both types are registered under readable names in SetUp. The last digit is the quality digit
// that colours a name, here 4 for both pieces.
constexpr uint32_t kWornType = 2540000204u, kBagType = 2540000304u;

// A test calls openView to stand the window up, optionally washed to pay and feed the reply, then
// moves time on with tick and reads the nodes by their tag paths. Server replies are fed by hand
// through material, so a test decides when a reply comes and what it holds.
class WashWindowTest : public MountTest {
protected:
    void SetUp() override {
        MountTest::SetUp();
        // Text for the attribute code 4211 that lines() gives out, so a row with value 10 reads
        // "Atk+10".
        host.text().set("str0389", "Atk");
        itemRecord(kWornType, "Worn");
        itemRecord(kBagType, "Bag");
    }
    MountWashWindow& wash() { return *layerModule<MountWashWindow>(); }
    // Line r has the value base + r - 1. The differing values show which line stands in which row.
    static std::vector<ItemAttrLine> lines(int n, int32_t base = 10) {
        std::vector<ItemAttrLine> out;
        for (int i = 0; i < n; ++i) out.push_back({4211, base + i});
        return out;
    }
    // The equipment page open with the two pieces, and the view reply (119 wash, 120 transfer).
    void openView(int wornLines, int bagLines, uint32_t sub = 119, uint32_t cost = 3) {
        // The worn piece has id 2 and the bag piece id 1; the expected request bytes below carry
        // these ids in that order. The bag piece's values start at 50 so that the two panels
        // cannot be mistaken for each other.
        putInBag(2, kWornType, 114, lines(wornLines), "Worn");
        putInBag(1, kBagType, 0, lines(bagLines, 50), "Bag");
        open({.level = 30});
        selectPage(2);
        press(pagePath(2) + "-3-25-1-1");
        // This reply, u16 sub and u32 cost, is what opens the window; sub 119 gives the wash and
        // 120 the transfer.
        material(BodyBuilder().u16(sub).u32(cost));
    }
    std::string left(int tag) const { return "11012-2-3-" + std::to_string(tag); }
    std::string right(int tag) const { return "11012-2-4-" + std::to_string(tag); }
    // A missing node counts as not shown, so a false result does not tell a hidden node from an
    // absent one.
    bool shown(const std::string& path) const {
        NodePtr n = node(path);
        return n && n->getIsVisible();
    }
    // Rows 1 to 6 have their dots at tags 17 to 22. An absent dot gives an empty string, which
    // fails a comparison instead of crashing.
    std::string dot(int row) const {
        auto img = ZUTypeCast::castNodeToImage(node(left(16 + row)));
        return img ? img->getFile() : std::string();
    }
    void tablets(uint32_t n) {
        BagItem b;
        b.id = 600;
        b.idType = 3901000031u;
        b.amount = n;
        host.bag().addItem(b);
    }
    // The wash request went out and its reply came: result line, recovery price.
    void washed(uint32_t line, uint32_t price = 40) {
        // Three tablets just cover openView's default cost of 3. A line must already be chosen,
        // which holds by default when the worn piece has fewer than six lines.
        tablets(3);
        press("11012-2-5");
        // Drops the wash request, so a later check of sent() sees just what the test itself
        // causes.
        takeSent();
        material(BodyBuilder().u16(116).u32(line).u32(price));
    }
};

// Example with n = 2: dots 1 to 3 show, the separators at tags 12 to 14 show, row 3 at tag 25
// reads as empty and is the choice. Tag 11, the separator above the first row, shows in every
// pass.
TEST_F(WashWindowTest, RowsUpToTheFirstEmptyLineShowAndTheEmptyLineIsChosen) {
    for (int n = 0; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // Each pass puts its pieces in under the same ids, so those of the pass before have to go
        // first.
        host.bag().clear();
        openView(n, 2);
        for (int r = 1; r <= 6; ++r) {
            EXPECT_EQ(shown(left(16 + r)), r <= n + 1) << "dot " << r;
            if (r <= 5) {
                EXPECT_EQ(shown(left(11 + r)), r <= n + 1) << "separator below " << r;
            }
        }
        EXPECT_TRUE(shown(left(11)));
        EXPECT_EQ(text(left(22 + n + 1)), L("str30351"));
        EXPECT_EQ(wash().m_choiceLeft, n + 1);
        EXPECT_EQ(dot(n + 1), RES("kernal/page-current.png"));
        EXPECT_TRUE(node(left(160)));
        // With no lines, row 1 is itself the empty line and has no attribute to read.
        if (n > 0) {
            EXPECT_EQ(text(left(23)), "Atk+10");
        }
        run([] { removeAllWindwoController(); });
    }
}

// With all six lines filled there is no empty line to fall back on: the choice stays 0, no glow is
// drawn, and the action button answers with a message until a row is pressed.
TEST_F(WashWindowTest, SixLinesLeaveTheChoiceToThePlayer) {
    openView(6, 2);
    EXPECT_EQ(wash().m_choiceLeft, 0);
    EXPECT_FALSE(node(left(160)));
    // The tablets are there before the press, so the refusal can come only from the missing
    // choice.
    tablets(3);
    press("11012-2-5");
    EXPECT_EQ(messages(), Strings{L("str30318")});
    EXPECT_TRUE(sent().empty());
    press(left(53));
    EXPECT_EQ(wash().m_choiceLeft, 3);
    EXPECT_EQ(dot(3), RES("kernal/page-current.png"));
    EXPECT_EQ(dot(1), RES("kernal/page-other.png"));
    press("11012-2-5");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(bytesSent(0), (Bytes{116, 0, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}));
    // One request a window: the button is greyed and inert.
    ZUActivityIndicator::close();
    takeSent();
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("11012-2-5")));
    // Type 3 is the greyed look the button takes once its request is out.
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node("11012-2-5"))->getButtonType(), 3);
    press("11012-2-5");
    EXPECT_TRUE(sent().empty());
}

TEST_F(WashWindowTest, OnlyExistingLinesAndTheFirstEmptyOneCanBeChosen) {
    openView(2, 2);
    press(left(55));  // row 5 with two lines
    // Row 5 lies beyond the first empty line, so the press is ignored and the default choice, row
    // 3, stands.
    EXPECT_EQ(wash().m_choiceLeft, 3);
    press(left(51));
    EXPECT_EQ(wash().m_choiceLeft, 1);
    ASSERT_TRUE(wash().m_oldAttr);
    // Row 1 of the worn piece carries the base value 10, copied when the row was chosen.
    EXPECT_EQ(wash().m_oldAttr->value, 10);
    run([] { removeAllWindwoController(); });
    openView(2, 2, 120);
    press(left(51));
    EXPECT_EQ(wash().m_choiceLeft, 0) << "a transfer chooses nothing";
    for (int r = 1; r <= 6; ++r) EXPECT_FALSE(shown(left(16 + r)));
}

// A second view reply replaces the standing window: the state starts afresh, and the close of the
// window it replaced does not reset the new one's.
TEST_F(WashWindowTest, ASecondViewReplyTakesThePlaceOfTheStandingWindow) {
    openView(2, 2);
    press(left(51));
    ASSERT_EQ(wash().m_choiceLeft, 1);
    material(BodyBuilder().u16(120).u32(9));
    EXPECT_EQ(stackTags(), (std::vector<int>{11011, 11012}));
    EXPECT_FALSE(wash().m_isWash);
    EXPECT_EQ(wash().m_choiceLeft, 0);
    EXPECT_FALSE(wash().m_oldAttr);
    EXPECT_EQ(wash().m_WashMoney, 9u);
    // A closing window sets m_Equip back to 0. Were the old window's close to reset the state
    // after the new one was set up, this would read 0 instead of 2.
    EXPECT_EQ(wash().m_Equip, 2u);
    EXPECT_EQ(wash().m_Bag, 1u);
    EXPECT_FALSE(shown(left(17))) << "the new window's panels, in transfer mode";
}

TEST_F(WashWindowTest, TooFewTabletsOrTooLittlePremiumSendNothing) {
    openView(1, 1, 119, 3);
    tablets(2);
    press("11012-2-5");
    EXPECT_EQ(messages(), Strings{L("str30343")});
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("11012-2-5")));
    // A refusal must leave the button usable, so that the player can try again once there are
    // enough tablets.
    EXPECT_NE(ZUTypeCast::castNodeToButton(node("11012-2-5"))->getButtonType(), 3) << "still active";
    run([] { removeAllWindwoController(); });
    messages().clear();
    hero().heroInfo().dwEMoney = 4;
    openView(1, 1, 120, 5);
    press("11012-2-5");
    EXPECT_EQ(messages(), Strings{L("str30344")});
    EXPECT_TRUE(sent().empty());
    // Premium equal to the cost is enough: 4 against 5 is refused, 5 against 5 is sent.
    hero().heroInfo().dwEMoney = 5;
    press("11012-2-5");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(bytesSent(0), (Bytes{118, 0, 2, 0, 0, 0, 1, 0, 0, 0}));
}

// The times are whole ticks of 0.2 s. With six lines, 4.4 s is count 22 = 18 + 4 and 4.8 s is
// count 24 = 18 + 6, both in the fourth round. Result 1 is not taken at count 19, right after
// three rounds, but at 25, which is 5.0 s; with a single line it comes at count 5.
TEST_F(WashWindowTest, TheScrollRestsOnTheResultLineAfterThreeRounds) {
    struct Case {
        int lines;
        uint32_t result;
        double seconds;  // from the reply to the popup
    };
    for (const Case& c : {Case{6, 1, 5.0}, Case{1, 1, 1.0}, Case{6, 6, 4.8}, Case{6, 4, 4.4}}) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines, result " + std::to_string(c.result));
        host.bag().clear();
        openView(2, c.lines);
        washed(c.result);
        // Half a tick before the expected stop the popup must not be there yet, which fixes the
        // stop to one exact tick.
        tick(c.seconds - 0.1);
        EXPECT_EQ(stackTags(), (std::vector<int>{11011, 11012}));
        tick(0.1);
        EXPECT_EQ(stackTags(), (std::vector<int>{11011, 11012, 11014}));
        EXPECT_FALSE(wash().m_scroll.running());
        ASSERT_TRUE(node(right(300)));
        EXPECT_DOUBLE_EQ(node(right(300))->getPosition().y, 138 - 23.5 * (c.result - 1)) << "the highlight on the result";
        run([] { removeAllWindwoController(); });
    }
}

TEST_F(WashWindowTest, AResultOutsideTheLinesEndsTheScrollWithoutAPopup) {
    openView(2, 3);
    washed(0);
    tick(5.2);
    EXPECT_TRUE(wash().m_scroll.running()) << "still cycling at count 26";
    tick(0.2);
    EXPECT_FALSE(wash().m_scroll.running());
    EXPECT_EQ(stackTags(), (std::vector<int>{11011, 11012}));
}

TEST_F(WashWindowTest, AClosedWindowStopsTheScrollAtItsNextTick) {
    openView(2, 6);
    washed(1);
    tick(1.0);
    run([] { removeWindowCtrlByTag(11012); });
    EXPECT_TRUE(wash().m_scroll.running()) << "the close leaves the timer";
    tick(0.2);
    EXPECT_FALSE(wash().m_scroll.running());
    // Longer than a whole run would need, so a popup that came late would be caught here.
    tick(5.0);
    EXPECT_EQ(stackTags(), std::vector<int>{11011});
    // A reply after the close: the page is refreshed, the scroll stops at once.
    material(BodyBuilder().u16(116).u32(1).u32(5));
    EXPECT_EQ(layerModule<MountEquipmentPage>()->m_BagInfo, (std::vector<uint32_t>{1}));
    tick(0.2);
    EXPECT_FALSE(wash().m_scroll.running());
    EXPECT_EQ(stackTags(), std::vector<int>{11011});
}

TEST_F(WashWindowTest, ThePopupShowsTheOldAndTheNewLineAndKeepClosesBothWindowsByTag) {
    host.text().set("str30351", "(empty)");
    openView(1, 1);  // the empty line 2 is chosen
    washed(1, 40);
    tick(1.0);
    ASSERT_EQ(stackTags(), (std::vector<int>{11011, 11012, 11014}));
    std::vector<std::string> texts;
    ASSERT_TRUE(node("11014-80"));
    // The old line, the captions and the price are looked for among all the children's texts,
    // whatever their place in the popup.
    for (const NodePtr& c : node("11014-80")->getChildren()) texts.push_back(c->displayText());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "(empty)"), texts.end()) << "the old side";
    for (const char* caption : {"str30309", "str30311", "str30312"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
    EXPECT_EQ(text("11014-80-1"), "str30310") << "recover";
    EXPECT_EQ(text("11014-80-2"), "str30307") << "keep";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "40"), texts.end()) << "the recovery price";
    // Another window on top stays: only 11014 and 11012 go.
    auto other = ZUWindow::window();
    other->setTag(5555);
    pushWindowOf(other);
    run([&] { wash().onClickWashSure(); });
    // Window 5555 was on top, so a close that took the topmost windows would have removed it.
    EXPECT_EQ(stackTags(), (std::vector<int>{11011, 5555}));
    EXPECT_TRUE(sent().empty()) << "keep sends nothing";
    EXPECT_EQ(wash().m_Recover, 0u) << "the popup's close";
    EXPECT_EQ(wash().m_Equip, 0u) << "the window's close";
}

TEST_F(WashWindowTest, RecoverPaysThePriceOrTellsWhyNot) {
    openView(2, 2);
    washed(2, 40);
    // Nine ticks, 1.8 s, are enough for a bag piece with two lines to reach its result.
    tick(0.2 * 9);
    ASSERT_EQ(stackTags(), (std::vector<int>{11011, 11012, 11014}));
    // One short of the price: a message tells why, nothing is sent and the popup stays for another
    // try.
    hero().heroInfo().dwEMoney = 39;
    press("11014-80-1");
    EXPECT_EQ(messages(), Strings{L("str30352")});
    EXPECT_EQ(stackTags(), (std::vector<int>{11011, 11012, 11014}));
    hero().heroInfo().dwEMoney = 40;
    press("11014-80-1");
    ASSERT_EQ(sent().size(), 1u);
    // The request carries the worn piece alone, u16 117 and u32 2; after it both windows are gone.
    EXPECT_EQ(bytesSent(0), (Bytes{117, 0, 2, 0, 0, 0}));
    EXPECT_EQ(stackTags(), std::vector<int>{11011});
}

TEST_F(WashWindowTest, TheTransferStretchesTheArrowsThenRedrawsBothPanels) {
    hero().heroInfo().dwEMoney = 10;
    openView(1, 2, 120, 5);
    // Row 2 of the right panel is tag 45, and its value is 50 + 1.
    EXPECT_EQ(text(right(45)), "Atk+51");
    press("11012-2-5");
    // The server moves the lines; the reply plays the arrows.
    host.bag().removeItem(1);
    putInBag(1, kBagType, 0, lines(2, 70), "Bag");
    material(BodyBuilder().u16(118));
    ASSERT_TRUE(node("11012-3500"));
    ASSERT_TRUE(node("11012-3600"));
    tick(0.3);
    // At 0.3 s the arrows are still stretching, and the panels keep the old values until 0.4 s.
    EXPECT_EQ(text(right(45)), "Atk+51");
    tick(0.1);
    EXPECT_FALSE(node("11012-3500"));
    EXPECT_FALSE(node("11012-3600"));
    EXPECT_EQ(text(right(45)), "Atk+71");
    EXPECT_EQ(stackTags(), (std::vector<int>{11011, 11012})) << "the window stays";
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("11012-2-5")));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node("11012-2-5"))->getButtonType(), 3);
    run([] { removeWindowCtrlByTag(11012); });
    // A transfer reply that finds no window must not create arrows.
    material(BodyBuilder().u16(118));
    EXPECT_FALSE(node("11012-3500")) << "closed: nothing";
}

// The last digit of the type decides the colour: 2 gives green and 6 orange, while 0, 1 and 7,
// which has no colour of its own, give white.
TEST_F(WashWindowTest, NamesTakeTheColourOfTheirQualityDigit) {
    struct Case {
        uint32_t type;
        ZUColor colour;
    };
    for (const Case& c : {Case{2540000200u, color_white}, Case{2540000201u, color_white}, Case{2540000202u, color_green},
                          Case{2540000206u, color_orange}, Case{2540000207u, color_white}}) {
        host.bag().clear();
        itemRecord(c.type, "X");
        putInBag(2, c.type, 114, {}, "Worn");
        putInBag(1, kBagType, 0, {}, "Bag");
        open({.level = 30});
        selectPage(2);
        press(pagePath(2) + "-3-25-1-1");
        material(BodyBuilder().u16(119).u32(1));
        ASSERT_TRUE(node(left(9))) << c.type;
        EXPECT_EQ(node(left(9))->getColor(), c.colour) << c.type;
        run([] { removeAllWindwoController(); });
    }
}

}  // namespace
