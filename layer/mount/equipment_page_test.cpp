// The mount equipment page: the bag pages and the worn slots, the tips of a tapped piece with their
// buttons and suit blocks, put-on and sell requests with the precious-piece question, the one-key
// sell window and its masks, the wash and transfer views.
#include "layer/mount/equipment_page.h"

#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/framework/global_define.h"
#include "layer/mount/mount_fixture.h"
#include "layer/mount/wash_window.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

// A mount-equipment type: slot, suit key, level and quality.
constexpr uint32_t piece(uint32_t slot, uint32_t suit, uint32_t level, uint32_t quality) {
    // The fields don't overlap while slot is 1 to 6, suit below 100, level below 1000 and quality
    // below 10. piece(4, 0, 30, 4) gives 2540000304, from which the page reads slot 4, no suit,
    // level 30 and quality 4. No argument is checked, so a larger one would spill into its
    // neighbour.
    return 2500000000u + slot * 10000000u + suit * 100000u + level * 10u + quality;
}

// Low byte first, as the request bodies carry their numbers: 77 becomes 77, 0, 0, 0.
Bytes le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

class EquipmentPageTest : public MountTest {
protected:
    // The base set-up runs first, then the texts that tests compare after formatting. Texts not
    // set here are expected as their bare keys, such as "strdov00084".
    void SetUp() override {
        MountTest::SetUp();
        host.text().set("strhax00001", " cannot be washed");
        host.text().set("strdov00098", "Sell the precious %s?");
        host.text().set("str30301", "%d pieces:");
    }
    MountEquipmentPage& equipment() { return *layerModule<MountEquipmentPage>(); }
    // A bag piece with an item record of the same name.
    void bagPiece(uint32_t id, uint32_t type, std::vector<ItemAttrLine> lines = {}, uint32_t monopoly = 0) {
        // Position 0 means lying in the bag. The record belongs to the type, not to the piece, so
        // two pieces of one type share the record written last.
        putInBag(id, type, 0, std::move(lines), "Piece " + std::to_string(id));
        itemRecord(type, "Piece " + std::to_string(id), 5, monopoly);
    }
    void wornPiece(uint32_t id, uint32_t type, std::vector<ItemAttrLine> lines = {}) {
        // The position follows from the type itself: piece(2, 0, 10, 3) is 2520000103, its slot
        // digit is 2 and the piece is worn at 112.
        putInBag(id, type, 110 + static_cast<int>(type / 10000000u % 10), std::move(lines), "Worn " + std::to_string(id));
        itemRecord(type, "Worn " + std::to_string(id));
    }
    // Bag, worn pieces and records must be in place before this call, because the page is built
    // from them. A later change shows only after a refresh.
    void show(uint32_t level = 30) {
        open({.level = level});
        selectPage(2);
    }
    std::string bagSlot(int n) const {
        // Slot numbers run on across the pages instead of starting again: slot 16 is "1-16" and
        // slot 17 is "2-17" below the scroll box.
        return pagePath(2) + "-3-25-" + std::to_string((n - 1) / 16 + 1) + "-" + std::to_string(n);
    }
    std::string tip(int tag) const { return "11011-200000-" + std::to_string(tag); }
    Strings buttonTitles(int tag) const {
        Strings out;
        // Missing buttons are skipped, so an empty result means either a tip without buttons or no
        // tip at all. Tests that expect it empty need another check that the tip is there.
        for (int b : {1, 2})
            if (NodePtr n = node(tip(tag) + "-" + std::to_string(b))) out.push_back(n->displayText());
        return out;
    }
    bool tipShows(int tag, const std::string& line) const {
        NodePtr t = node(tip(tag));
        if (!t) return false;
        // Looks only at direct children and wants the whole text to match; lines nested deeper, as
        // in the suit block, are not found.
        for (const NodePtr& c : t->getChildren())
            if (c->displayText() == line) return true;
        return false;
    }
    std::vector<ItemAttrLine> lines(int n) const {
        std::vector<ItemAttrLine> out;
        // The lines share one attribute and differ in value, 10, 11 and so on; it is mostly their
        // number that matters to the tests.
        for (int i = 0; i < n; ++i) out.push_back({4211, 10 + i});
        return out;
    }
};

TEST_F(EquipmentPageTest, TheBagHasOnePageMoreThanItsFullPages) {
    struct Case {
        int pieces, pages;
    };
    // The page count is floor(pieces / 16) + 1, so exactly 16 pieces already give a second, empty
    // page, while 15 stay on one.
    for (const Case& c : {Case{0, 1}, Case{15, 1}, Case{16, 2}, Case{17, 2}}) {
        host.bag().clear();
        for (int i = 1; i <= c.pieces; ++i) bagPiece(1000 + static_cast<uint32_t>(i), piece(1, 0, 10, 2));
        show();
        auto box = ZUTypeCast::castNodeToPageScrollBox(node(pagePath(2) + "-3-25"));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->getPageCount(), c.pages) << c.pieces;
        EXPECT_EQ(box->getScrollContentSize().width, 208.0 * c.pages);
        auto dots = std::dynamic_pointer_cast<ZUPageHint>(node(pagePath(2) + "-3-1000"));
        ASSERT_TRUE(dots);
        EXPECT_EQ(dots->getBoundPageScrollBox(), box);
        run([] { removeWindowCtrlByTag(11011); });
    }
    // Closing the window leaves the bag alone: the 17 pieces of the last case are still there when
    // the page is opened again below.
    auto last = ZUTypeCast::castNodeToButton(node(bagSlot(17)));
    EXPECT_FALSE(last) << "the window is closed";
    show();
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(bagSlot(17))));
    EXPECT_TRUE(ZUTypeCast::castNodeToButton(node(bagSlot(17)))->hasClickHandler()) << "the 17th on the second page";
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(bagSlot(18))));
    EXPECT_FALSE(ZUTypeCast::castNodeToButton(node(bagSlot(18)))->hasClickHandler()) << "an empty slot does nothing";
}

TEST_F(EquipmentPageTest, OnlyMountEquipmentLyingInTheBagShows) {
    // Types 1 and 4 lie one step outside the range, 2 and 3 on its two inclusive ends. All are
    // above 2147483647, so a signed comparison would see them as negative. Piece 5 has a fitting
    // type but is worn, which keeps it out.
    bagPiece(1, 2509999999u);
    bagPiece(2, 2510000000u);
    bagPiece(3, 2569999999u);
    bagPiece(4, 2570000000u);
    wornPiece(5, piece(3, 0, 10, 4));
    show();
    EXPECT_EQ(equipment().m_BagInfo, (std::vector<uint32_t>{2, 3}));
}

TEST_F(EquipmentPageTest, TheDigitsOfATypeGiveSlotSuitLevelAndQuality) {
    // The 1 in the ten-thousands place belongs to no field: 2530010214 / 10 mod 1000 leaves 021,
    // which splits into step 2 and level 1.
    const uint32_t t = 2530010214u;  // 253..: slot 3; suit 00; level 021; quality 4
    EXPECT_EQ(mountEquipSlot(t), 3);
    EXPECT_EQ(mountSuitKey(t), 0);
    EXPECT_EQ(getEquipLevById(t), (MountStep{2, 1}));
    EXPECT_EQ(mountEquipQuality(t), 4);
    EXPECT_EQ(qualityColor(4), color_purple);
    EXPECT_FALSE(qualityColor(1));
    EXPECT_FALSE(qualityColor(7));
}

TEST_F(EquipmentPageTest, TheWornSlotsShowTheirPiecesAndOnlyFilledSlotsTakeTouches) {
    wornPiece(5, piece(2, 0, 10, 3));
    show();
    const std::string slot2 = pagePath(2) + "-2-4-8", slot1 = pagePath(2) + "-2-4-7";
    EXPECT_EQ(text(slot2 + "-1"), "Worn 5");
    ASSERT_TRUE(node(slot2 + "-1"));
    EXPECT_EQ(node(slot2 + "-1")->getColor(), color_green);
    EXPECT_TRUE(node(slot2 + "-8899")) << "the blue effect";
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(slot1)));
    EXPECT_FALSE(ZUTypeCast::castNodeToButton(node(slot1))->hasClickHandler());
    press(slot2);
    EXPECT_TRUE(node(tip(115567)));
    // Wash and transfer need a bag piece beside the worn one, so a tip opened from a worn slot
    // carries no buttons.
    EXPECT_TRUE(buttonTitles(115567).empty());
    // The piece goes: the slot keeps its handler, which removes the open tip and shows none.
    host.bag().removeItem(5);
    press(slot2);
    EXPECT_FALSE(node("11011-200000"));
}

TEST_F(EquipmentPageTest, TheWornTipOffersWashAndTransferOnlyFromBlueUp) {
    struct Case {
        const char* name;
        uint32_t bagQuality, wornQuality;
        bool offers;
    };
    // Both pieces must be of quality 3 or more. The first two rows each fail on one side only, so
    // a check of just the bag piece or just the worn piece would be caught.
    const Case cases[] = {
        {"green bag, purple worn", 2, 4, false}, {"blue bag, green worn", 3, 2, false},
        {"blue bag, blue worn", 3, 3, true},     {"blue bag, purple worn", 3, 4, true},
        {"blue bag, orange worn", 3, 6, true},   {"purple bag, blue worn", 4, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.bag().clear();
        bagPiece(1, piece(4, 0, 30, c.bagQuality));
        wornPiece(2, piece(4, 0, 20, c.wornQuality));
        show();
        press(bagSlot(1));
        EXPECT_EQ(buttonTitles(115566), (Strings{L("str30298"), L("str30299")}));
        EXPECT_EQ(buttonTitles(115567), c.offers ? (Strings{L("str30314"), L("str30313")}) : Strings{});
        // The hint stands exactly where the buttons are missing; the tip never shows both or
        // neither.
        EXPECT_EQ(tipShows(115567, L("str30317")), !c.offers) << "the hint line";
        EXPECT_TRUE(tipShows(115567, "Worn 2" + L("str30315")));
        // Tapping the bag piece also makes the worn piece of the same slot current; the wash and
        // transfer requests send this id.
        EXPECT_EQ(equipment().m_CurEquipId, 2u);
        run([] { removeWindowCtrlByTag(11011); });
    }
}

TEST_F(EquipmentPageTest, ABagPieceWithoutAWornOneShowsItsTipAlone) {
    bagPiece(1, piece(5, 0, 30, 3), lines(2));
    show();
    press(bagSlot(1));
    EXPECT_TRUE(node(tip(115566)));
    EXPECT_FALSE(node(tip(115567)));
    ASSERT_TRUE(node(tip(115566)));
    // Without a suit the tip is 100 lower than the 235 a suit piece without attribute lines keeps,
    // and the two lines here add 28: 235 + 28 - 100 = 163.
    EXPECT_EQ(node(tip(115566))->getContentSize().height, 235.0 + 28 - 100);
    EXPECT_TRUE(tipShows(115566, "Piece 1"));
    // Levels within a step run from 1 to 10, so level 30 is the last of step 2 and not the start
    // of step 3; 21 would read "2-1".
    EXPECT_TRUE(tipShows(115566, L("str30316") + "2-10"));
}

TEST_F(EquipmentPageTest, A806PieceWithSixLinesCannotBeWashedButCanBeTransferred) {
    // Six lines are the refused case and five the nearest allowed one, with the same type both
    // times. The type reads as slot 4, level 80, quality 6, so it meets the worn piece of slot 4.
    for (int n : {6, 5}) {
        SCOPED_TRACE(n);
        host.bag().clear();
        messages().clear();
        bagPiece(1, 2540000806u, lines(n));
        wornPiece(2, piece(4, 0, 20, 4));
        show();
        press(bagSlot(1));
        press(tip(115567) + "-2");  // wash
        if (n == 6) {
            // The refusal happens before anything is sent: the player gets a message with the bag
            // piece's name and no request leaves.
            EXPECT_EQ(messages(), Strings{"Piece 1 cannot be washed"});
            EXPECT_TRUE(sent().empty());
            press(bagSlot(1));
            press(tip(115567) + "-1");  // transfer
            ASSERT_EQ(sent().size(), 1u);
            // Transfer takes the same six-line piece. The id in the request is 2, the worn piece,
            // not the tapped bag piece 1.
            EXPECT_EQ(bytesSent(0), (Bytes{120, 0, 2, 0, 0, 0}));
        } else {
            ASSERT_EQ(sent().size(), 1u);
            EXPECT_EQ(bytesSent(0), (Bytes{119, 0, 2, 0, 0, 0}));
        }
        EXPECT_FALSE(node("11011-200000")) << "the button took the tip down";
        // The request left the busy indicator up and a packet in the list; both are cleared so
        // that the next round starts fresh and finds its packet at index 0.
        ZUActivityIndicator::close();
        takeSent();
        run([] { removeWindowCtrlByTag(11011); });
    }
}

TEST_F(EquipmentPageTest, PutOnSendsTheSlotsPosition) {
    hero().setID(77);
    bagPiece(31, 2530010214u);
    show();
    press(bagSlot(1));
    press(tip(115566) + "-1");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1009);
    // Thirteen bytes: action 5 as u16, piece 31 as u32, position 110 + 3 = 113 as one byte, a zero
    // u16, then hero 77 as u32. The order and widths must match exactly.
    Bytes want = {5, 0};
    for (uint8_t b : le32(31)) want.push_back(b);
    want.insert(want.end(), {113, 0, 0});
    for (uint8_t b : le32(77)) want.push_back(b);
    EXPECT_EQ(bytesSent(0), want);
    EXPECT_FALSE(node("11011-200000"));
}

TEST_F(EquipmentPageTest, APreciousPieceAsksBeforeItIsSold) {
    // Bit 64 of the monopoly value brings up the question; bit 1 alone does not. The levels
    // differ, 10 and 11, so that the types differ and each piece keeps its own record.
    bagPiece(1, piece(2, 0, 10, 3), {}, 64 | 1);
    bagPiece(2, piece(2, 0, 11, 3), {}, 1);
    show();
    press(bagSlot(1));
    press(tip(115566) + "-2");
    EXPECT_EQ(text("788889"), "Sell the precious Piece 1?");
    EXPECT_EQ(text("788889-1"), "strdov00084") << "the sell button";
    EXPECT_TRUE(sent().empty());
    // Button 0 declines: only the question goes, and the current piece is kept so that selling can
    // be pressed again from the same tip.
    press("788889-0");
    EXPECT_FALSE(node("788889"));
    EXPECT_TRUE(node(tip(115566))) << "the tip stays";
    press(tip(115566) + "-2");
    press("788889-1");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1033);
    EXPECT_EQ(bytesSent(0), (Bytes{2, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(node("788889"));
    EXPECT_FALSE(node("11011-200000"));
    // The host took the piece out and redrew the bag; the other piece sells at once.
    EXPECT_EQ(equipment().m_BagInfo, std::vector<uint32_t>{2});
    takeSent();
    // With piece 1 gone, piece 2 has moved up into the first slot.
    press(bagSlot(1));
    press(tip(115566) + "-2");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(bytesSent(0), (Bytes{2, 0, 2, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(EquipmentPageTest, TheOneKeySellWindowSendsTheMaskOfTheTickedQualities) {
    struct Case {
        std::vector<int> ticked;
        std::optional<uint32_t> mask;
    };
    // Box n adds 2 to the power n: all four give 2 + 4 + 8 + 16 = 30, the third alone 8. With no
    // box ticked there is no mask and no request.
    const Case cases[] = {{{1, 2, 3, 4}, 30}, {{3}, 8}, {{1}, 2}, {{}, std::nullopt}};
    show();
    for (const Case& c : cases) {
        press(pagePath(2) + "-3-5");
        ASSERT_EQ(stackTags(), (std::vector<int>{11011, 11013}));
        const std::pair<const char*, const char*> captions[] = {{"11013-80-1", " str30302"}, {"11013-80-2", " str30303"},
                                                                {"11013-80-3", " str30304"}, {"11013-80-4", " str30305"},
                                                                {"11013-80-5", "str30307"}, {"11013-80-6", "str30308"}};
        for (const auto& [path, caption] : captions) EXPECT_EQ(text(path), caption) << path;
        // Every round opens a new window with unticked boxes; ticks left over from the first case
        // would turn the 8 of the second into another mask.
        for (int box : c.ticked) press("11013-80-" + std::to_string(box));
        // The counter adds up over the whole test, so only its growth by one is compared.
        const int shows = host.indicator().shows;
        press("11013-80-5");
        if (!c.mask) {
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(stackTags(), (std::vector<int>{11011, 11013})) << "the window stays";
            press("11013-80-6");
            EXPECT_EQ(stackTags(), std::vector<int>{11011});
            continue;
        }
        ASSERT_EQ(sent().size(), 1u);
        Bytes want = {201, 0};
        for (uint8_t b : le32(*c.mask)) want.push_back(b);
        EXPECT_EQ(bytesSent(0), want);
        EXPECT_EQ(host.indicator().shows, shows + 1) << "the busy indicator";
        EXPECT_EQ(stackTags(), std::vector<int>{11011});
        takeSent();
    }
}

TEST_F(EquipmentPageTest, TheViewRepliesOpenTheWashWindowWithBothPieces) {
    bagPiece(1, piece(4, 0, 30, 4), lines(1));
    wornPiece(2, piece(4, 0, 20, 4), lines(2));
    show();
    // The second round runs with the first round's window still open, and the stack must still
    // hold just one 11012, now showing the transfer title.
    for (auto [sub, title] : {std::pair{119u, "str30313"}, std::pair{120u, "str30331"}}) {
        // The tap makes both pieces current; the reply carries only the cost, so the window takes
        // its two pieces from here.
        press(bagSlot(1));
        material(BodyBuilder().u16(sub).u32(3));
        EXPECT_EQ(stackTags(), (std::vector<int>{11011, 11012})) << sub;
        EXPECT_EQ(text("11012-2-5"), L(title));
        EXPECT_EQ(text("11012-2-3-9"), "Worn 2");
        EXPECT_EQ(text("11012-2-4-30"), "Piece 1");
        EXPECT_EQ(layerModule<MountWashWindow>()->m_WashMoney, 3u);
        EXPECT_EQ(layerModule<MountWashWindow>()->m_isWash, sub == 119u);
    }
    material(BodyBuilder().u16(119));  // no cost: nothing opens
    EXPECT_EQ(stackTags(), (std::vector<int>{11011, 11012}));
}

TEST_F(EquipmentPageTest, TheSuitBlockCountsTheWornMembers) {
    // The suit key inside the types, 12, equals the record's id: 2511200103 / 100000 mod 100 = 12.
    const uint32_t a = piece(1, 12, 10, 3), b = piece(2, 12, 10, 3), c = piece(3, 12, 10, 3);
    SuitRecord suit;
    suit.id = 12;
    suit.itemtype1 = a;
    suit.itemtype2 = b;
    suit.itemtype3 = c;
    // The digit in attr2, attr4 and attr6 is the number of worn members the bonus needs. Two are
    // worn here, so the first bonus shows yellow and the second gray.
    suit.attr2 = 4211;
    suit.data2 = 15;
    suit.attr4 = 4571;
    suit.data4 = 30;
    suit.attr6 = 9999;  // no host name: left out
    tables().suits().set(suit);
    host.bag().setItemAttrName(4211, "Atk");
    host.bag().setItemAttrName(4571, "Def");
    wornPiece(1, a);
    wornPiece(2, b);
    // The third member gets a name but is not worn, so it is listed in gray and not counted.
    itemRecord(c, "Third");
    show();
    // Worn slot 1 has tag 7, slot + 6.
    run([&] { equipment().onClickEquipItem(7); });
    NodePtr block;
    ASSERT_TRUE(node(tip(115567)));
    for (const NodePtr& child : node(tip(115567))->getChildren())
        if (child->kind() == NodeKind::Node) block = child;
    ASSERT_TRUE(block);
    std::vector<std::pair<std::string, ZUColor>> shown;
    for (const NodePtr& line : block->getChildren())
        if (line->kind() == NodeKind::Label) shown.emplace_back(line->displayText(), line->getColor());
    const std::vector<std::pair<std::string, ZUColor>> want = {
        {L("str30300") + " (2/6)", color_yellow}, {"Worn 1", color_yellow}, {"Worn 2", color_yellow},
        {"Third", color_gray},                    {"2 pieces: Atk+15", color_yellow}, {"4 pieces: Def+30", color_gray}};
    EXPECT_EQ(shown, want);
    ASSERT_TRUE(node(tip(115567)));
    EXPECT_EQ(node(tip(115567))->getContentSize().height, 235.0) << "a suit piece keeps the full height";
}

TEST_F(EquipmentPageTest, TheRefreshIsHarmlessWhileTheWindowIsClosed) {
    bagPiece(1, piece(1, 0, 10, 2));
    // With the window closed the call returns without even filling m_BagInfo, although the bag
    // holds a piece.
    call("Mounts3_RefreshByC");
    EXPECT_TRUE(equipment().m_BagInfo.empty());
    EXPECT_TRUE(sent().empty());
    show();
    bagPiece(2, piece(1, 0, 10, 2));
    call("Mounts3_RefreshByC");
    // Two pieces of the same type are listed separately, each by its own id.
    EXPECT_EQ(equipment().m_BagInfo, (std::vector<uint32_t>{1, 2}));
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(bagSlot(2))));
    EXPECT_TRUE(ZUTypeCast::castNodeToButton(node(bagSlot(2)))->hasClickHandler());
}

TEST_F(EquipmentPageTest, TheStepAndPowerComeFromTheInformationPage) {
    open({.level = 21, .force = 88});
    selectPage(2);
    EXPECT_EQ(text(pagePath(2) + "-2-4-1"), RES("2.0/horse/new01083.png"));
    EXPECT_EQ(text(pagePath(2) + "-2-4-31"), "2-1");
    ASSERT_TRUE(node(pagePath(2) + "-2-4-30"));
    EXPECT_EQ(node(pagePath(2) + "-2-4-30")->getChildrenCount(), 2u);
}

}  // namespace

namespace {

// Mounts3.saleWndreleaseControl is defined by both the equipment page and the wash window; the
// wash window's definition, made once the equipment page has loaded, stands for the close of
// window 11013 as well.
TEST_F(EquipmentPageTest, TheSaleWindowClosesThroughTheGlobalTheWashWindowDefinedLast) {
    bagPiece(1, piece(4, 0, 30, 4));
    wornPiece(2, piece(4, 0, 20, 4));
    show();
    press(bagSlot(1));
    // A marker value: only a body that resets m_Recover can bring it to 0, so it tells which of
    // the two definitions ran.
    layerModule<MountWashWindow>()->m_Recover = 40;
    press(pagePath(2) + "-3-5");
    press("11013-80-6");
    EXPECT_EQ(layerModule<MountWashWindow>()->m_Recover, 0u) << "the wash window's body ran";
    EXPECT_EQ(equipment().m_CurBagItemId, 1u) << "the equipment page's did not";
}

class EquipmentPageAlone : public LayerTest {
protected:
    // The wash window is left out of the list on purpose of the test: once loaded, its definition
    // would replace the equipment page's under the same global name.
    void SetUp() override { loadModules({"global000", "Commands", "SharedDialogs", "Mounts", "Mounts1", "Mounts3"}); }
};

TEST_F(EquipmentPageAlone, WithoutTheWashWindowTheEquipmentPagesBodyStands) {
    Layer* l = layer.get();
    auto* page = layerModule<MountEquipmentPage>();
    // Any nonzero ids will do; they need no items behind them, since the body only sets both back
    // to 0.
    page->m_CurBagItemId = 5;
    page->m_CurEquipId = 6;
    host.call([&] { l->function<void()>("Mounts3.saleWndreleaseControl")(); });
    EXPECT_EQ(page->m_CurBagItemId, 0u);
    EXPECT_EQ(page->m_CurEquipId, 0u);
}

}  // namespace
