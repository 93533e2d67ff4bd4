/*
 * Drives the mount window from the encoded reply to its nodes: each test sends a record through
 * the message handler with mount() and then looks nodes up by tag path. Item records have to be
 * registered before the reply, since the window reads the table while it is being filled. A window
 * left open is refilled by the next reply, so a test that wants a new one closes the old one
 * first.
 */
#include "layer/player/player_fixture.h"

#include "host/kit/role.h"
#include "host/sys/resources.h"
#include "host/sys/text.h"
#include "layer/framework/look.h"

namespace {

using Texts = std::vector<std::string>;

class OtherMount : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        host.text().set("str30284", "%d-%d");
        // 30001 is the default horse's group. 4242 must stay out of this list, or the case of the
        // missing horse would find an animation.
        addFiles({"ani/lookface/1011", "ani/lookface/111010", "ani/lookface/30001", "ani/lookface/5007",
                  "item/6001.jpg", "Skill/7001.png"});
    }
    struct Piece {
        uint32_t pos, type, id;
    };
    void mount(uint32_t type, uint32_t rider, uint32_t horse, int32_t power, const std::vector<Piece>& pieces = {},
               const std::vector<uint32_t>& skills = {}) {
        BodyBuilder b;
        // The fields go out in the order the handler reads them, each list behind a one-byte
        // count, so neither may hold more than 255 entries. A power of -1 travels as its 32-bit
        // pattern and is negative again on arrival.
        b.u16(OTHERPLAYDATA_HORSE_INFO).u32(type).u32(rider).u32(horse).u32(static_cast<uint32_t>(power));
        b.u8(static_cast<uint32_t>(pieces.size()));
        for (const Piece& p : pieces) b.u32(p.pos).u32(p.type).u32(p.id);
        b.u8(static_cast<uint32_t>(skills.size()));
        for (uint32_t s : skills) b.u32(s);
        // Shown beforehand so that the check after the reply proves the wait was ended, on the
        // path without a mount too.
        host.indicator().shown = true;
        reply(_MSG_PLAYERINFO, b);
        EXPECT_FALSE(indicatorShown());
    }
    void item(uint32_t id, std::string name, uint32_t icon) {
        ItemInfoRecord r;
        r.id = id;
        r.name = std::move(name);
        r.icon = icon;
        tables().items().set(r);
    }
    // Null when the node is missing as well as when it is of another type, so a test for no figure
    // needs no lookup of its own.
    std::shared_ptr<ZURoleNode> figure() {
        return std::dynamic_pointer_cast<ZURoleNode>(node("12012-2-4-1"));
    }
};

TEST_F(OtherMount, StepsOfTwentyLevels) {
    struct Case {
        std::optional<int> total;
        MountStep step;
    } cases[] = {
        {std::nullopt, {0, 0}}, {0, {0, 20}}, {1, {1, 1}},    {20, {1, 20}},
        {21, {2, 1}},           {120, {6, 20}}, {121, {7, 1}}, {140, {7, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckMounts::getMountLevByIdforcheck(c.total), c.step) << c.total.value_or(-1);

    struct Shown {
        uint32_t type;
        std::string label, nameImage;
    } windows[] = {
        {1400000020, "1-20", "2.0/horse/new01082.png"},
        {1400000021, "2-1", "2.0/horse/new01083.png"},
        {1400000140, "7-20", "2.0/horse/new01082.png"},  // past the six names: the first
        {1400001000, "0-20", "2.0/horse/new01082.png"},
    };
    for (const Shown& w : windows) {
        SCOPED_TRACE(w.type);
        mount(w.type, 1011, 0, 35);
        EXPECT_EQ(text("12012-2-31"), w.label);
        EXPECT_EQ(text("12012-2-5"), RES(w.nameImage));
        // Closing the window makes the next round open a new one instead of refilling this one.
        host.call([] { removeAllWindwoController(); });
    }
}

TEST_F(OtherMount, NoMountOpensNothing) {
    mount(0, 1011, 0, 35);
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(OtherMount, TheRiderSitsOnHisHorseOrTheDefaultOne) {
    mount(1400000021, 1011, 0, 35);
    ASSERT_NE(figure(), nullptr);
    EXPECT_EQ(figure()->getRole()->getAnimation()->getAnimation(), "lookface/1011");
    EXPECT_EQ(figure()->getRole()->getAnimation()->getIndex(), 130);
    auto horse = figure()->getRole()->getHorseAnimation();
    EXPECT_EQ((std::pair{horse->getGroup(), horse->getIndex()}), (std::pair{30001, 300011}));
    EXPECT_EQ(figure()->getScaleX(), 1.25);
    // Kept as a number because the next reply removes this figure and builds another.
    const double usual = figure()->getPosition().y;

    // Another reply while the window is open fills that window afresh.
    mount(1400000021, 111010, 5007, 35);
    EXPECT_EQ(stackTags(), std::vector<int>{kMountWndTag});
    horse = figure()->getRole()->getHorseAnimation();
    EXPECT_EQ((std::pair{horse->getGroup(), horse->getIndex()}), (std::pair{5007, 50071}));
    EXPECT_EQ(figure()->getPosition().y, usual + SY(30)) << "this rider stands higher";

    // A horse the pack lacks: no figure, the rest as usual.
    mount(1400000021, 1011, 4242, 35);
    EXPECT_EQ(figure(), nullptr);
    EXPECT_NE(node("12012-2-31"), nullptr);
}

TEST_F(OtherMount, PiecesAndSkillsInTheirOrder) {
    item(1500000005, "Saddle", 6001);
    item(1021, "Gallop", 7001);
    item(1040, "Charge", 7001);
    item(2000, "Rest", 7001);
    item(2001, "", 7001);  // no name: no row
    std::vector<Piece> pieces;
    // The ids run from 8001 to 8007 while pos falls from 8 to 2, so cells laid out by pos instead
    // of by the record's order would fail the checks below.
    for (uint32_t i = 1; i <= 7; ++i) pieces.push_back({9 - i, 1500000005, 8000 + i});
    pieces[1].type = 42;  // not in the table: no cell, its place stays empty
    mount(1400000021, 1011, 0, -1, pieces, {1021, 1040, 2000, 2001, 3333});
    int cells = 0;
    ASSERT_TRUE(node("12012-2"));
    for (uint32_t i = 1; i <= 7; ++i)
        if (node("12012-2")->getChildByTag(static_cast<int>(8000 + i))) ++cells;
    // 8001 and 8003 to 8006 have cells; 8002 is unknown and 8007 comes seventh.
    EXPECT_EQ(cells, 5) << "six places, the second without a cell";
    EXPECT_EQ(node("12012-2-8007"), nullptr);
    EXPECT_EQ(text("12012-2-8001-1"), "Saddle");
    ASSERT_TRUE(node("12012-2-8003"));
    ASSERT_TRUE(node("12012-2-8004"));
    // The third and fourth places share the middle row; the fifth begins the bottom one.
    EXPECT_EQ(node("12012-2-8003")->getPosition().y, node("12012-2-8004")->getPosition().y);
    ASSERT_TRUE(node("12012-2-8005"));
    EXPECT_LT(node("12012-2-8005")->getPosition().y, node("12012-2-8003")->getPosition().y);
    press("12012-2-8003");
    EXPECT_EQ(host.bag().lookedOtherItems(), std::vector<uint32_t>{8003});
    EXPECT_EQ(node("12012-2-6-1"), nullptr) << "a negative power draws no number";

    auto list = ZUTypeCast::castNodeToListBox(node("12012-3-10016"));
    ASSERT_TRUE(list);
    // 2001 has no name and 3333 isn't in the table, so three of the five skills get a row.
    ASSERT_EQ(list->itemCount(), 3);
    ASSERT_TRUE(list->getItemAtIndex(0));
    ASSERT_TRUE(list->getItemAtIndex(1));
    ASSERT_TRUE(list->getItemAtIndex(2));
    EXPECT_EQ((std::vector<int>{list->getItemAtIndex(0)->getTag(), list->getItemAtIndex(1)->getTag(),
                                list->getItemAtIndex(2)->getTag()}),
              (std::vector<int>{3, 2, 1})) << "the last skill first";
    EXPECT_EQ(text("12012-3-10016-1-1-2"), "Gallop");
    // 1021 leaves a total of 21, 1040 leaves 40 and 2000 leaves 0.
    EXPECT_EQ(text("12012-3-10016-1-1-3"), "2-1");
    EXPECT_EQ(text("12012-3-10016-2-1-3"), "2-20");
    EXPECT_EQ(text("12012-3-10016-3-1-3"), "0-0") << "a skill level of 0";
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("12012-3-10016-1-1-12")));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node("12012-3-10016-1-1-12"))->getTitleImage(), RES("Skill/7001.png"));
}

TEST_F(OtherMount, TheFightingPowerIsDrawnInDigits) {
    mount(1400000021, 1011, 0, 305);
    EXPECT_EQ(text("12012-2-6"), RES("2.0/weapons/new00973.png"));
    ASSERT_TRUE(node("12012-2-6-1"));
    // One child for each digit of 305.
    EXPECT_EQ(node("12012-2-6-1")->getChildrenCount(), 3u);
}

}  // namespace
