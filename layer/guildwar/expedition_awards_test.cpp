// The expedition's explanation and award window 4420.
#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "layer/guildwar/expedition_fixture.h"
#include "layer/guildwar/guildwar.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The helpers fill the item table, send a boss list and read the pair rows, so a test can choose
// which of these the window finds.
class AwardWindowTest : public ExpeditionFixture {
protected:
    // Items 3903001101 to 3903001118 and 396171019 to 396171030, but the one left out.
    void items(uint32_t missing = 0) {
        // With the default 0 nothing is left out, as no id in the two ranges is 0. All items share
        // one icon number; the names carry the id, which lets a test tell them apart.
        auto& table = host.facility<TableParser>().items();
        auto put = [&](uint32_t id) {
            if (id == missing) return;
            ItemInfoRecord r;
            r.id = id;
            r.name = "item" + std::to_string(id);
            r.icon = 5001;
            table.set(r);
        };
        for (uint32_t id = 3903001101u; id <= 3903001118u; ++id) put(id);
        for (uint32_t id = 396171019u; id <= 396171030u; ++id) put(id);
    }
    // Six open bosses named B1 to B6, of grades 3, 3, 1, 4, 5, 6.
    void bosses() {
        // The last digit is the grade, so row 3, type 31, has grade 1, while rows 1 and 2 both
        // have grade 3.
        static constexpr uint32_t kTypes[] = {13, 23, 31, 14, 15, 16};
        BodyBuilder b;
        // Sub-action 88 marks the last part, which opens window 4419; the final u16 is the number
        // of bosses that follow.
        b.u16(88).u32(300).u32(40).u16(6);
        for (uint32_t k = 1; k <= 6; ++k)
            b.u32(kTypes[k - 1]).u8(0).u16(30).u32(100).u8(0).u8(3).u8(0).u8(2).u32(5).u32(9).u8(2).u32(1).u32(
                 2).str("B" + std::to_string(k));
        reply(_MSG_TRIBE, b);
        ASSERT_TRUE(node("4419"));
    }
    // Rows count from 1 but their list places from 0: row 3 is found at place 2 with button tag
    // 10003.
    std::string rowAward(int i) const { return "4419-1-0-100-3-" + std::to_string(i - 1) + "-1-" + std::to_string(10000 + i); }
    std::shared_ptr<ZUListBox> pairs() const { return listAt("4420-2-5-1"); }
    // The name shown at a tag of pair row i (from 0).
    std::string pairText(int i, int tag) const {
        auto l = pairs();
        NodePtr r = l ? l->getItemAtIndex(i) : nullptr;
        auto label = r ? ZUTypeCast::castNodeToLabel(r->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : "?";
    }
    // The tag is the one the button carries after filling, 801 and up, not the 2 or 4 it was built
    // with.
    void pressPair(int i, int tag) {
        auto l = pairs();
        NodePtr r = l ? l->getItemAtIndex(i) : nullptr;
        auto b = r ? ZUTypeCast::castNodeToButton(r->getChildByTag(tag)) : nullptr;
        ASSERT_TRUE(b) << tag;
        run([b] { b->click(); });
    }
    // Gives 0 when no tip window stands, which matches none of the items.
    uint32_t tipItem() const {
        auto tip = std::dynamic_pointer_cast<ItemTipWindow>(node("888888"));
        return tip ? tip->getItemType() : 0;
    }
};

TEST_F(AwardWindowTest, TheExplanationOpensWithoutABossListAndKeepsTheAwardsOut) {
    call("SocietyExpedition_onClickExplainBtn");
    ASSERT_TRUE(node("4420"));
    EXPECT_EQ(text("4420-2-4"), "str0517");
    EXPECT_EQ(text("4420-2-1"), "str3499str3500str3501str3502str3503str3504str3505str3506str3515");
    ASSERT_TRUE(node("4420-2-5"));
    EXPECT_FALSE(node("4420-2-5")->getIsVisible());
    // The second opening goes through the C++ function instead of the registered name and must not
    // stack another window.
    run([] { SocietyExpedition_onClickExplainBtn(); });
    const std::vector<int> tags = stackTags();
    EXPECT_EQ(std::count(tags.begin(), tags.end(), 4420), 1);
    // Items and bosses arrive only now, so the explanation above has opened without them.
    items();
    bosses();
    press(rowAward(1));
    EXPECT_EQ(text("4420-2-4"), "str0517") << "an award button while the explanation stands";
    press("4420-2-19");
    EXPECT_FALSE(node("4420"));
    press("4419-2");
    EXPECT_EQ(text("4420-2-4"), "str0517") << "the window's own explanation button";
}

TEST_F(AwardWindowTest, TheFirstRowShowsSixSlots) {
    items();
    bosses();
    press(rowAward(1));
    ASSERT_TRUE(node("4420"));
    EXPECT_EQ(text("4420-2-4"), "Awards") << "str3226";
    ASSERT_TRUE(node("4420-2-1"));
    EXPECT_FALSE(node("4420-2-1")->getIsVisible());
    EXPECT_EQ(text("4420-2-5-6"), "*8B1str3507") << "grade 3 in row 1";
    for (int k = 1; k <= 6; ++k) {
        // Finding the button under 800 + k shows that it was retagged, which happens only when a
        // picture resolved.
        EXPECT_TRUE(node("4420-2-5-" + std::to_string(800 + k))) << k;
        EXPECT_EQ(text("4420-2-5-" + std::to_string(30 + k)), "item" + std::to_string(3903001100u + k));
    }
    // Tag 806 is place 6, the last id of the first row's list.
    press("4420-2-5-806");
    EXPECT_EQ(tipItem(), 3903001106u);
}

TEST_F(AwardWindowTest, LaterRowsShowPairsInAList) {
    items();
    bosses();
    press(rowAward(3));
    auto list = pairs();
    ASSERT_TRUE(list);
    // Row 3 has three runs of six ids, 18 in all, and so nine pairs.
    EXPECT_EQ(list->itemCount(), 9);
    EXPECT_EQ(text("4420-2-5-6"), "*0B3str3516");
    EXPECT_EQ(pairText(0, 3), "item3903001113");
    EXPECT_EQ(pairText(0, 5), "item3903001114");
    EXPECT_EQ(pairText(8, 3), "item3903001105");
    EXPECT_EQ(pairText(8, 5), "item3903001106");
    // The ninth pair holds places 17 and 18, so its right button is tagged 818.
    pressPair(8, 818);
    EXPECT_EQ(tipItem(), 3903001106u);
    press("4420-2-19");
    press(rowAward(6));
    EXPECT_FALSE(node("4420")) << "row 6 has no awards";
}

TEST_F(AwardWindowTest, AnItemMissingFromTheTableDropsItsPair) {
    // This id stands first in row 2's list, so the first of its six pairs falls away and five
    // remain.
    items(3903001107u);
    bosses();
    run([] { SocietyExpedition_onClickAwardBtn(10002); });
    auto list = pairs();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->itemCount(), 5);
    EXPECT_EQ(text("4420-2-5-6"), "*8B2str3529") << "grade 3 in row 2";
    EXPECT_EQ(pairText(0, 3), "item3903001109");
    // The first row shown is the second pair, whose left item is place 3; a tag taken from the row
    // number would be 801 and give the wrong tip.
    pressPair(0, 803);
    EXPECT_EQ(tipItem(), 3903001109u);
}

}  // namespace
