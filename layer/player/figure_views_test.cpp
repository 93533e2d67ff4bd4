// What the player view shows of each figure: the equipment pages, the attribute panels, the skill
// and warrior-soul panels.
#include "layer/player/player_fixture.h"

#include "host/kit/item_tip.h"
#include "host/kit/role.h"
#include "host/sys/resources.h"
#include "layer/framework/look.h"

namespace {

using Texts = std::vector<std::string>;

// Adds short ways to reach nodes by their path of tags, which are joined by hyphens and start at
// the window's 4421.
class FigureViews : public PlayerTest {
protected:
    // Equipment pages are numbered from 1, whereas the panels on the right count figures from 0:
    // page 2 and panel 4421-1 show the same partner.
    std::string page(int j, const std::string& rest) { return "4421-10000-" + std::to_string(j) + "-" + rest; }
    std::shared_ptr<ZUAnimationNode> body(int j) { return ZUTypeCast::castNodeToAnimationNode(node(page(j, "2"))); }
    std::shared_ptr<ZUButton> button(const std::string& path) { return ZUTypeCast::castNodeToButton(node(path)); }
    // A label's colour; a missing label fails the running test.
    ZUColor labelColour(const std::string& path) {
        // The lookup is kept in a variable so that a missing label is reported with its path and a
        // default colour returned, and the test goes on without following a null pointer.
        NodePtr label = node(path);
        if (!label) ADD_FAILURE() << "no label at " << path;
        return label ? label->getColor() : ZUColor{};
    }
    void addItem(uint32_t id, std::string name, uint32_t icon = 0) {
        ItemInfoRecord r;
        r.id = id;
        r.name = std::move(name);
        r.icon = icon;
        tables().items().set(r);
    }
};

TEST_F(FigureViews, PageOneDropsTheLookFacesLastDigit) {
    FigureRow player;
    // On page one the last digit goes, so 10111 must load 1011.plist; the partner's 2001 on page
    // two must stay whole.
    player.look = 10111;
    player.wing = 4001;
    FigureRow partner = partnerRow(601, "Guan");
    partner.look = 2001;
    partner.wing = 4001;
    look({player, partner});
    EXPECT_EQ(titlePicture(4421), "img/new00574.png") << "the window's title";
    EXPECT_EQ(body(1)->getAnimation(), "1011.plist");
    // Moves to the second page before its body is checked.
    select("4421-9998", 1);
    EXPECT_EQ(body(2)->getAnimation(), "2001.plist") << "a partner's page takes the look-face as it is";
    // The wing stands behind both bodies, lower on a partner's page; the foot effect is the player's.
    ASSERT_TRUE(body(1)->getChildByTag(ZURole::kHeroBackTag));
    EXPECT_EQ(body(1)->getChildByTag(ZURole::kHeroBackTag)->getPosition(), (ZUPoint{0, 0}));
    ASSERT_TRUE(body(2)->getChildByTag(ZURole::kHeroBackTag));
    // The same wing is given to both figures, so the offset of 10 can come only from the page.
    EXPECT_EQ(body(2)->getChildByTag(ZURole::kHeroBackTag)->getPosition(), (ZUPoint{0, -SX(10)}));
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(body(1)->getChildByTag(ZURole::kHeroFootTag)));
    // No rank is set in this test, so the 7 comes from the fixture's defaults.
    EXPECT_EQ(ZUTypeCast::castNodeToImage(body(1)->getChildByTag(ZURole::kHeroFootTag))->getFile(), "foot:7");
    EXPECT_EQ(body(2)->getChildByTag(ZURole::kHeroFootTag), nullptr);

    // The rule goes by the page: a partner sent first loses the digit, and has no foot effect.
    host.call([] { removeAllWindwoController(); });
    // Digit and foot effect follow different rules: 20011 is cut to 2001 because of the page. Rank
    // 0 alone would not remove the effect, as a player with that rank gets foot:0 in a later test.
    FigureRow first = partnerRow(601, "Guan");
    first.look = 20011;
    first.rank = 0;
    look({first});
    EXPECT_EQ(body(1)->getAnimation(), "2001.plist");
    EXPECT_EQ(body(1)->getChildByTag(ZURole::kHeroFootTag), nullptr);
    // No animation for the body: no body, no wing.
    host.call([] { removeAllWindwoController(); });
    FigureRow unknown;
    // Cut to 9999, for which there is no animation, so even the body's node must be missing.
    unknown.look = 99990;
    look({unknown});
    EXPECT_EQ(node(page(1, "2")), nullptr);
}

// Runs the same fixture with an older client, for which the foot effect depends on a field that is
// not there yet.
class FigureViewsAt327 : public FigureViews {
protected:
    int clientVersion() const override { return 327; }
};

TEST_F(FigureViewsAt327, NoFootEffectBeforeTheRankCame) {
    FigureRow player;
    player.rank = 0;
    look({player});
    // Asserted first, since without a body the missing foot effect would prove nothing.
    ASSERT_NE(body(1), nullptr);
    EXPECT_EQ(body(1)->getChildByTag(ZURole::kHeroFootTag), nullptr);
}

// The counterpart of the test at version 327: the same row with rank 0 now has its effect, so 0 is
// a valid rank and not a sign for none.
TEST_F(FigureViews, TheRankZeroCountsForTheFootEffect) {
    FigureRow player;
    player.rank = 0;
    look({player});
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(body(1)->getChildByTag(ZURole::kHeroFootTag)));
    EXPECT_EQ(ZUTypeCast::castNodeToImage(body(1)->getChildByTag(ZURole::kHeroFootTag))->getFile(), "foot:0");
}

// The fill has three pieces, a left end, a middle and a right end, drawn in that order as the
// share grows. Each case gives the width expected of each in design units.
TEST_F(FigureViews, TheExperienceBarFillsByItsShareAndNeverDividesByZero) {
    // At 1 of 100 the left end is 1.2 wide, and at 5 of 100 it has its full 6. At 95 the middle
    // reaches 158.4 of its 160 and the right end has not begun. More than needed fills the bar
    // without overflowing it. With nothing needed, 50 counts as full and 0 as empty.
    struct Case {
        uint32_t current, needed;
        double left, middle, right;  // 0: no piece
        std::string label;
    } cases[] = {
        {1, 100, 1.2, 0, 0, "1/100"},
        {5, 100, 6, 0, 0, "5/100"},
        {95, 100, 6, 158.4, 0, "95/100"},
        {150, 100, 6, 160, 6, "150/100"},
        {50, 0, 6, 160, 6, "50/0"},
        {0, 0, 0, 0, 0, "0/0"},
    };
    for (const Case& c : cases) {
        // Names the case in a failure, as the same checks run for all of them.
        SCOPED_TRACE(c.label);
        FigureRow f;
        f.currExp = c.current;
        f.upExp = c.needed;
        look({f});
        const double widths[3] = {c.left, c.middle, c.right};
        for (int piece = 1; piece <= 3; ++piece) {
            NodePtr fill = node(page(1, "8-2-" + std::to_string(piece)));
            const double want = widths[piece - 1];
            // A piece with no share must be absent, not present with a width of zero.
            if (want == 0) {
                EXPECT_EQ(fill, nullptr) << piece;
                continue;
            }
            ASSERT_NE(fill, nullptr) << piece;
            // Compared with a tolerance because the widths come from floating-point shares.
            EXPECT_NEAR(fill->getContentSize().width, SX(want), 1e-9) << piece;
            // The track lies under 8-1 and the fill under 8-2, with the same piece numbers.
            EXPECT_NE(node(page(1, "8-1-" + std::to_string(piece))), nullptr) << "the track stays whole";
        }
        EXPECT_EQ(text(page(1, "8-3")), c.label);
        // Closes the window so that the next case's figure is shown in a new one.
        host.call([] { removeAllWindwoController(); });
    }
}

// Covers what can happen to a piece on its way to a cell: a normal one, positions 0 and 7 outside
// the six cells, two pieces for one cell, and a picture that does not exist.
TEST_F(FigureViews, CellsTakeTheirPiecesByPosition) {
    FigureRow f;
    // Each row gives position, piece id, type and picture. The marks expected here equal the
    // type's last two digits less 5: 10 gives 5, 07 gives 2 and 03 gives -2.
    f.equips = {
        {1, 9001, 100010110, 2001008},  // quality mark 5: drawn low
        {4, 9002, 200010105, 2001008},
        {0, 9003, 100010105, 2001008},  // no such cells
        {7, 9004, 100010105, 2001008},
        {4, 9005, 300010107, 5001},     // the same cell again: the later piece stands
        {6, 9006, 400010103, 424242},   // no picture, no quality frame for mark -2
    };
    look({f});
    // Finds the button of a cell, which is the first child of the numbered place. A missing or
    // empty place gives null, which the assertions below catch before the button is used.
    auto cell = [&](int pos) {
        NodePtr place = node(page(1, "7-" + std::to_string(pos)));
        return place && !place->getChildren().empty() ? ZUTypeCast::castNodeToButton(place->getChildren().front()) : nullptr;
    };
    ASSERT_TRUE(cell(1));
    // The button carries the piece's id as its tag, which is how a press knows what to ask for.
    EXPECT_EQ(cell(1)->getTag(), 9001);
    EXPECT_EQ(cell(1)->getTitleImage(), RES("item/2001008.jpg"));
    ASSERT_FALSE(cell(1)->getChildren().empty());
    auto frame = ZUTypeCast::castNodeToImage(cell(1)->getChildren().front());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getFile(), "quality:5");
    // Mark 5 puts the frame at a quarter of the cell's height less 2; the frame of mark 2 further
    // down sits in the middle.
    EXPECT_EQ(frame->getPosition(), (ZUPoint{SX(46) / 2, SY(46) / 4 - SY(2)}));
    ASSERT_TRUE(cell(4));
    EXPECT_EQ(cell(4)->getTag(), 9005);
    EXPECT_EQ(cell(4)->getTitleImage(), RES("item/5001.jpg"));
    // Exactly one frame: nothing of piece 9002, which came first for this cell, may remain on the
    // button.
    ASSERT_EQ(cell(4)->getChildrenCount(), 1u);
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(cell(4)->getChildren().front()));
    EXPECT_EQ(ZUTypeCast::castNodeToImage(cell(4)->getChildren().front())->getFile(), "quality:2");
    EXPECT_EQ(cell(4)->getChildren().front()->getPosition(), (ZUPoint{SX(46) / 2, SY(46) / 2}));
    ASSERT_TRUE(cell(6));
    EXPECT_EQ(cell(6)->getTag(), 9006);
    // A piece without a picture still takes its cell and keeps its tag; only title image and frame
    // are missing.
    EXPECT_EQ(cell(6)->getTitleImage(), "");
    EXPECT_EQ(cell(6)->getChildrenCount(), 0u);
    // Cells that received nothing still have a button, but with tag 0 and no handler, so a press
    // there asks for nothing.
    for (int pos : {2, 3, 5}) {
        ASSERT_TRUE(cell(pos));
        EXPECT_EQ(cell(pos)->getTag(), 0) << pos;
        EXPECT_FALSE(cell(pos)->hasClickHandler()) << pos;
    }
    // The last part of the path is the piece's id, so this also checks that the later piece took
    // over the handler of cell 4.
    press(page(1, "7-4-9005"));
    EXPECT_EQ(host.bag().lookedOtherItems(), std::vector<uint32_t>{9005});
    EXPECT_EQ(text("888888"), "item 9005") << "the host shows the piece's tip";
}

// Checks the texts of a page and the colours by level, with the second figure on page two to show
// what a partner leaves out.
TEST_F(FigureViews, PagesNameTheFigureAndItsValues) {
    FigureRow player;
    player.profession = 2;
    player.vip = 1;
    FigureRow partner = partnerRow(601, "Guan", 65);
    partner.profession = 1;
    look({player, partner});
    select("4421-9998", 1);
    // The figures are at levels 50 and 65 so that they fall into different name colours.
    const ZUColor fifty = {60, 255, 0, 255}, sixtyFive = {0, 252, 255, 255};  // the host's name colours
    EXPECT_EQ(text(page(1, "3")), "Wolves");
    EXPECT_EQ(text(page(1, "4")), "Zhang");
    EXPECT_EQ(text(page(1, "5")), "LV.50");
    EXPECT_EQ(labelColour(page(1, "4")), fifty);
    EXPECT_EQ(labelColour(page(2, "5")), sixtyFive);
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(node(page(1, "6"))));
    EXPECT_EQ(ZUTypeCast::castNodeToImage(node(page(1, "6")))->getFile(), RES("2.8/VIP/new00609.png"));
    ASSERT_TRUE(node(page(1, "6")));
    EXPECT_EQ(node(page(1, "6"))->getScaleX(), 0.4);
    EXPECT_EQ(node(page(2, "3")), nullptr) << "no guild on a partner's page";
    EXPECT_EQ(node(page(2, "6")), nullptr);
    // Compared as one list, so a failure shows all six boxes. The marker here is *6 and the digits
    // after it are the value: "*62000*0" is 2000, which the attribute panel writes as "*92000*0".
    EXPECT_EQ((Texts{text(page(1, "9-1")), text(page(1, "9-2")), text(page(1, "9-3")), text(page(1, "9-4")),
                     text(page(1, "9-5")), text(page(1, "9-6"))}),
              (Texts{"str0386", "str0387*62000*0", "str0388*6300*0", "str0389*6200*0", "str0390*6310*0",
                     "str0391*6210*0"}));
    EXPECT_EQ(text(page(2, "9-1")), "str3031") << "a partner's profession box, whatever his profession";
}

// The three figures stand for the three cases of the head: the player, a partner with a known
// profession and a partner with an unknown one.
TEST_F(FigureViews, AttributePanelsShowTheValuesAsReceived) {
    // The picture has to exist before the window is built, because a face that cannot be loaded is
    // left out.
    addFiles({"faceicon/2001.jpg"});
    FigureRow player;
    FigureRow partner = partnerRow(601, "Guan");
    // Profession 3 has a fixed face of its own, so finding 2001 below shows that a partner's own
    // number is used.
    partner.profession = 3;
    // Not zero, so the missing reputation line can only come from his being a partner.
    partner.reputation = 999;
    FigureRow stranger = partnerRow(602, "Ma");
    // Outside the table, which must cost him the face.
    stranger.profession = 9;
    look({player, partner, stranger});
    EXPECT_TRUE(shown("4421-0"));
    EXPECT_FALSE(shown("4421-1"));
    EXPECT_EQ(text("4421-0-10020-10021"), RES("faceicon/311004.jpg"));
    EXPECT_EQ(text("4421-0-10020-10022-1"), "Zhang");
    EXPECT_EQ(text("4421-0-10020-10022-2"), "str0392");
    EXPECT_EQ(text("4421-0-10020-10022-3"), "str0397*5300*0");
    EXPECT_EQ(text("4421-0-10020-10022-0"), "str21228*59000*0");
    // Read the expected texts with the marker apart: "*950*0" is level 50 and "*91234*0" a
    // critical rate of 1234, shown unscaled. The strings with a blank before the star come from
    // cells whose table entry asks for it.
    struct Row {
        int tag;
        std::string left, right;
    } rows[] = {
        {10026, "str0398*950*0", "str0399*92000*0"},   {10028, "str0390*9310*0", "str0391*9210*0"},
        {11128, "str9314 *923*0", "str9315 *924*0"},   {10031, "str0404*91234*0", "str0405*916*0"},
        {10032, "str0406*917*0", "str9313 *922*0"},    {13332, "str9318 *927*0", "str9319 *921*0"},
    };
    for (const Row& r : rows) {
        const std::string at = "4421-0-" + std::to_string(r.tag);
        // Below a row's tag come the cell, 1 for left and 2 for right, and then its text.
        EXPECT_EQ(text(at + "-1-1"), r.left) << r.tag;
        EXPECT_EQ(text(at + "-2-1"), r.right) << r.tag;
    }
    // A partner: his own face, "str3032", no reputation or capability.
    EXPECT_EQ(text("4421-1-10020-10021"), RES("faceicon/2001.jpg"));
    EXPECT_EQ(text("4421-1-10020-10022-2"), "str3032");
    EXPECT_EQ(node("4421-1-10020-10022-3"), nullptr);
    EXPECT_EQ(node("4421-1-10020-10022-0"), nullptr);
    EXPECT_EQ(node("4421-2-10020-10021"), nullptr) << "a profession outside 1 to 5 has no face";
}

// The levels sit at the edges of the stages: 20 ends the first, 21 starts the second, 101 starts
// the sixth and 200 ends the tenth.
TEST_F(FigureViews, SkillsShowTheirStageLevelAndColour) {
    addFiles({"Skill/11.png", "ani/1012.plist", "ani/1030.plist"});
    struct Case {
        int level;
        // Stage and level are joined to their keys without spaces, so "1str043020str0407" reads as
        // stage 1, then level 20.
        std::string text;
        ZUColor colour;
        std::string animation;  // "": none
    } cases[] = {
        {20, "1str043020str0407", ZUColor{255, 255, 255, 255}, ""},
        {21, "2str04301str0407", ZUColor{0, 255, 0, 255}, "1012.plist"},
        {101, "6str04301str0407", ZUColor{255, 240, 160, 255}, "1030.plist"},
        {200, "10str043020str0407", ZUColor{255, 240, 160, 255}, "1030.plist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MagicTypeRecord skill;
        // An id for each level keeps the records of the cases apart in the table.
        skill.id = 5000 + c.level;
        skill.level = c.level;
        skill.name = "Blade";
        skill.faction_photo = 11;
        tables().setMagicType(skill.id, skill);
        FigureRow f;
        // The first and last slots hold the same skill, the second and fourth are empty and the
        // middle one is unknown, so one figure shows a full row, a missing row and an empty frame.
        f.skills = {skill.id, 0, 77, 0, skill.id};  // 77: not in the table
        look({f});
        // Skill panels are built hidden, so the tab is pressed before visibility is checked.
        press("4421-11");
        EXPECT_TRUE(shown("4421-20"));
        EXPECT_EQ(text("4421-20-0-10008"), c.text);
        EXPECT_EQ(labelColour("4421-20-0-10007"), c.colour);
        EXPECT_EQ(labelColour("4421-20-0-10008"), c.colour);
        auto b = button("4421-20-0-10009");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getTitleImage(), RES("Skill/11.png"));
        // The animation is the button's only child, so the count tells whether there is one.
        EXPECT_EQ(b->getChildrenCount(), c.animation.empty() ? 0u : 1u);
        if (!c.animation.empty()) {
            ASSERT_TRUE(ZUTypeCast::castNodeToAnimationNode(b->getChildren().front()));
            EXPECT_EQ(ZUTypeCast::castNodeToAnimationNode(b->getChildren().front())->getAnimation(), c.animation);
        }
        // Rows keep their places: slots 1 and 3 have none, slot 2's skill is unknown.
        EXPECT_EQ(node("4421-20-1"), nullptr);
        EXPECT_EQ(node("4421-20-3"), nullptr);
        ASSERT_TRUE(node("4421-20-2"));
        // An unknown skill keeps its frame but gets neither button nor texts.
        EXPECT_EQ(node("4421-20-2")->getChildrenCount(), 0u);
        EXPECT_NE(node("4421-20-4-10008"), nullptr);
        ASSERT_TRUE(node("4421-20-4"));
        // A higher slot stands lower, with y growing upwards.
        EXPECT_LT(node("4421-20-4")->getPosition().y, node("4421-20-2")->getPosition().y);
        host.call([] { removeAllWindwoController(); });
    }
}

TEST_F(FigureViews, WarriorSoulsShowTheirAttributeLines) {
    ItemInfoRecord god;
    // Inside the god-hunter range and ending in 9, which gives the orange name; the ordinary soul
    // below lies under the range and ends in 3, which gives white.
    god.id = 1811010009;
    god.name = "God Hunter";
    god.effect_type_1 = 4111;
    god.effect_param_1 = 25;
    god.effect_type_2 = 4211;
    god.effect_param_2 = 10;
    tables().items().set(god);
    ItemInfoRecord plain;
    plain.id = 1801010003;
    plain.name = "Soul";
    plain.effect_type_1 = 4551;
    plain.effect_param_1 = 40;
    tables().items().set(plain);
    // Four souls combine the two kinds with being in the item table or not.
    FigureRow f;
    f.souls = {
        {1, 1, 1811010009, 2001008, 4, 4111, 9999},  // god hunter, level 4: the second does not match
        {2, 2, 1801010003, 2001008, 3, 4551, 0},     // ordinary, level 3
        {3, 3, 1811010000, 2001008, 1, 4111, 4211},  // god hunter the table lacks
        {4, 4, 1801010000, 2001008, 1, 4111, 0},     // ordinary the table lacks
    };
    look({f});
    press("4421-12");
    struct Row {
        int n;
        std::string name, first, second;
        ZUColor nameColour, firstColour, secondColour;
    };
    const ZUColor orange{255, 132, 0, 123}, gray{134, 134, 134, 255}, white{255, 255, 255, 255};
    // The first line is 25 + 3 * 25 / 2 = 62.5, the second row's is 3 * 40 = 120. God hunters that
    // do not match or are unknown show the grey notice, whereas the unknown ordinary soul shows
    // nothing at all.
    const Row rows[] = {
        {1, "God Hunter", "str0388+62.5", "str3319", orange, orange, gray},
        {2, "Soul", "str3353+120", "", white, orange, orange},
        {3, "", "str3319", "str3319", orange, gray, gray},
        {4, "", "", "", orange, orange, orange},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n);
        // The path runs through the panel, the list, the row numbered from 1 and its cell.
        const std::string cell = "4421-30-10016-" + std::to_string(r.n) + "-1-";
        EXPECT_EQ(text(cell + "10007"), r.name);
        EXPECT_EQ(text(cell + "10009"), "LV." + std::to_string(r.n == 1 ? 4 : r.n == 2 ? 3 : 1));
        EXPECT_EQ(text(cell + "10008"), r.first);
        EXPECT_EQ(text(cell + "10021"), r.second);
        EXPECT_EQ(labelColour(cell + "10007"), r.nameColour);
        EXPECT_EQ(labelColour(cell + "10008"), r.firstColour);
        EXPECT_EQ(labelColour(cell + "10021"), r.secondColour);
        ASSERT_TRUE(button(cell + "10109"));
        // The button only displays the soul's picture.
        EXPECT_FALSE(button(cell + "10109")->hasClickHandler());
    }
}

}  // namespace
