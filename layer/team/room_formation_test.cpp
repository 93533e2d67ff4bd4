// The team formation 5912 with its drags, and the change of partner 5911.
#include "host/game/partners.h"
#include "host/kit/drag_button.h"
#include "host/kit/hit_tests.h"
#include "host/kit/widgets.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/team/team_room_fixture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// Checks windows 5912 and 5911 from the outside: a test feeds in a server reply or calls a room
// handler, then reads nodes by tag path and compares the requests sent. Entry records become the
// body of reply 80, and the path helpers turn a position from 0 to 8 into the nodes of its cell. A
// window has to stand before a path into it finds anything, so the formation reply comes before
// the drags. sentNumbers() hands back what was sent since its last call, so the order of presses
// and checks matters.
struct Entry {
    std::string name;
    uint32_t id;
    uint32_t face;
    uint32_t level;
    uint32_t pos;
};

class RoomFormationTest : public TeamRoomTest {
protected:
    // The base set-up runs first because it prepares the host used here. RES gives an empty string
    // for a picture it can't find, so these files are registered to make the image comparisons
    // mean something.
    void SetUp() override {
        TeamRoomTest::SetUp();
        for (const char* f : {"faceicon/10001.jpg", "faceicon/10002.jpg", "img/titile58.png", "img/titile37.png"})
            host.resources().addVirtualFile(f);
    }
    // Builds the body in wire order: name, u32 id, u32 face, u16 level, u8 position. The count is
    // one byte, so a list must stay below 256 entries.
    void formation(const std::vector<Entry>& entries) {
        BodyBuilder b;
        b.u16(80).u8(static_cast<uint32_t>(entries.size()));
        for (const Entry& e : entries) b.str(e.name).u32(e.id).u32(e.face).u16(e.level).u8(e.pos);
        reply(_MSG_TEAM, b);
    }
    // Cells are tagged from 111: position 4 gives "5912-115".
    static std::string cell(int pos) { return "5912-" + std::to_string(111 + pos); }
    // The button lies inside the drop area, which is tagged from 121: position 4 gives
    // "5912-115-125-1".
    static std::string cellButton(int pos) { return cell(pos) + "-" + std::to_string(121 + pos) + "-1"; }
    std::shared_ptr<DragButton> button(int pos) const { return std::dynamic_pointer_cast<DragButton>(node(cellButton(pos))); }
    // Drag tag, title and title image of a cell's drag button.
    std::string cellState(int pos) const {
        auto b = button(pos);
        // A missing button gets its own text, so it can't pass for an empty cell, which reads "-1
        // '' ".
        if (!b) return "no button";
        return std::to_string(b->getChildDragNodeTag()) + " '" + b->getTitle() + "' " + b->getTitleImage();
    }
    // Dereferences the node unchecked: window 5912 must be open and pos within 0 to 8.
    ZUPoint dropAreaCentre(int pos) const { return screenCentreOf(*node(cell(pos) + "-" + std::to_string(121 + pos))); }

    // Partner i gets id 900 + i and level 10 + i, so the first is 901 at level 11. The value 12 is
    // the flag that yields str5117 at the end of the card's name line.
    void addPartners(int count) {
        for (int i = 1; i <= count; ++i) {
            PartnerInfo p;
            p.nID = 900 + static_cast<uint32_t>(i);
            p.strName = "P" + std::to_string(i);
            p.usLevel = 10 + i;
            p.nFacePhoto = 10001;
            p.ucAgrle = 12;
            host.hero().addPartner(p);
        }
    }
    std::string card(int page, int id) const { return "5911-2-" + std::to_string(page) + "-" + std::to_string(id); }
    // A card that is missing, or is no drag node, gives -1 instead of a frame type.
    int frameOf(int page, int id) const {
        auto c = ZUTypeCast::castNodeToDragNode(node(card(page, id)));
        return c ? c->getFrameType() : -1;
    }
};

TEST_F(RoomFormationTest, TheFormationButtonAsksAndTheReplyFillsTheCells) {
    host.call([this] { room().onClickFormation(0); });
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:80"});

    // Two entries claim position 8, so Cy must replace Bo, and position 9 lies past the last cell,
    // so Far must appear nowhere.
    formation({{"Ann", 501, 10001, 40, 0}, {"Bo", 502, 10002, 33, 8}, {"Far", 503, 10001, 9, 9}, {"Cy", 504, 10002, 50, 8}});
    EXPECT_EQ(stackTags(), std::vector<int>{5912});
    ASSERT_TRUE(getCurentSceneWindow(5912));
    EXPECT_EQ(getCurentSceneWindow(5912)->getTitleImage(), RES("img/titile58.png"));
    // Guards the comparison above, which would also hold if both sides were empty.
    EXPECT_NE(RES("img/titile58.png"), "");
    EXPECT_EQ(text(cell(0) + "-1"), L("str0003") + "40");
    EXPECT_EQ(text(cell(0) + "-2"), "Ann");
    EXPECT_EQ(cellState(0), "501 '' " + RES("faceicon/10001.jpg"));
    EXPECT_EQ(cellState(8), "504 '' " + RES("faceicon/10002.jpg")) << "a later entry for a position wins";
    EXPECT_EQ(text(cell(8) + "-2"), "Cy");
    for (int pos = 1; pos < 8; ++pos) {
        SCOPED_TRACE(pos);
        EXPECT_EQ(cellState(pos), "-1 '' ") << "a new empty button, and position 9 shows nowhere";
        EXPECT_EQ(text(cell(pos) + "-1"), " ");
        auto level = ZUTypeCast::castNodeToLabel(node(cell(pos) + "-1"));
        ASSERT_TRUE(level);
        EXPECT_EQ(level->getColor(), color_yellow);
        ASSERT_TRUE(node(cell(pos) + "-" + std::to_string(131 + pos)));
        EXPECT_FALSE(node(cell(pos) + "-" + std::to_string(131 + pos))->getIsVisible());
    }
    auto b = button(0);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->getBackgroundImage(), RES("img/new00002.png"));
    EXPECT_EQ(b->getSelectedImage(), RES("img/new00003.png"));
    EXPECT_FALSE(b->getDragNodeIsVisible());

    // Ann moves from 0 to 4 and Cy is gone. Cells 0 and 8 lose their fighters and now carry a
    // one-space title, unlike the empty title of a cell that was never filled.
    formation({{"Ann", 501, 10001, 41, 4}});
    EXPECT_EQ(stackTags(), std::vector<int>{5912}) << "redrawn in place";
    EXPECT_EQ(cellState(0), "-1 ' ' ");
    EXPECT_EQ(text(cell(0) + "-2"), " ");
    EXPECT_EQ(cellState(8), "-1 ' ' ");
    EXPECT_EQ(cellState(4), "501 '' " + RES("faceicon/10001.jpg"));
    EXPECT_EQ(text(cell(4) + "-1"), L("str0003") + "41");
}

TEST_F(RoomFormationTest, AFormationReplyCutShortOpensNothing) {
    // The count promises two entries, but the body ends after the second one's id. The window
    // still opens with the entry that could be read whole.
    reply(_MSG_TEAM, BodyBuilder().u16(80).u8(2).str("Ann").u32(501).u32(10001).u16(40).u8(0).str("Bo").u32(502));
    EXPECT_EQ(stackTags(), std::vector<int>{5912}) << "the whole first entry is shown";
    EXPECT_EQ(cellState(0), "501 '' " + RES("faceicon/10001.jpg"));
    // The window has to go first; otherwise the empty stack expected below couldn't show that the
    // next reply opened nothing.
    host.call([] { getCurentSceneNavigationController()->removeWindowControllerByTag(5912); });
    reply(_MSG_TEAM, BodyBuilder().u16(80));
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "no count: nothing";
}

TEST_F(RoomFormationTest, ADropOnACellAsksToMoveTheFighterThere) {
    // Big's id is past the signed 32-bit range: held in an int it reads -2147483646. It must go
    // out as 2147483650, and a drag must not be refused merely because the tag is below 0; an
    // empty cell has exactly -1.
    formation({{"Ann", 501, 10001, 40, 0}, {"Big", 0x80000002u, 10002, 40, 3}});
    struct Case {
        int from;
        std::optional<int> onto;  // a drop area, or a point outside all
        Texts sent;
    };
    const Case cases[] = {
        {0, 8, {"1023 u16:81 u32:501 u8:8"}},
        {0, 0, {"1023 u16:81 u32:501 u8:0"}},  // the server decides
        {3, 5, {"1023 u16:81 u32:2147483650 u8:5"}},
        {0, std::nullopt, {}},
        {1, 8, {}},  // from an empty cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const ZUPoint at = c.onto ? dropAreaCentre(*c.onto) : ZUPoint{1, 1};
        drag(cellButton(c.from), at.x, at.y);
        EXPECT_EQ(sentNumbers(), c.sent);
    }
    // Cells are redrawn by a formation reply, not by the drop, so Ann stays in cell 0 after all
    // the drags.
    EXPECT_EQ(cellState(0), "501 '' " + RES("faceicon/10001.jpg")) << "a drag changes no cell";
}

TEST_F(RoomFormationTest, TheDropPositionIsTheDropAreaHoldingThePoint) {
    EXPECT_EQ(TeamRoom::inWhichPos(1, 1), -1) << "no window";
    // A reply with no entries still opens the window, with its cells and drop areas.
    formation({});
    const ZUPoint corner = screenPointOf(cell(4) + "-125");
    ASSERT_TRUE(node(cell(4) + "-125"));
    const ZUSize size = node(cell(4) + "-125")->getContentSize();
    EXPECT_EQ(TeamRoom::inWhichPos(corner.x, corner.y), 4);
    // The far edges count as inside: the point at corner plus full width and height still gives 4.
    EXPECT_EQ(TeamRoom::inWhichPos(corner.x + size.width, corner.y + size.height), 4);
    EXPECT_EQ(TeamRoom::inWhichPos(corner.x - 1, corner.y), -1) << "the cell around the drop area is no drop area";
    EXPECT_EQ(TeamRoom::inWhichPos(dropAreaCentre(6).x, dropAreaCentre(6).y), 6);
}

// The cases fit reading the last three decimal digits as a set of 1, 2 and 3, in any order and
// with repeats. So 12 and 3210 both give {1, 2} and str5117, the leading 3 being ignored, 111
// gives {1}, and 456 and 1000 give no text.
TEST_F(RoomFormationTest, RowTexts) {
    struct Case {
        int flag;
        const char* key;
    };
    for (const Case c : {Case{12, "str5117"}, Case{301, "str5119"}, Case{123, "str5116"}, Case{32, "str5118"},
                         Case{1, "str5120"}, Case{20, "str5121"}, Case{300, "str5122"}, Case{3210, "str5117"},
                         Case{111, "str5120"}, Case{0, ""}, Case{456, ""}, Case{1000, ""}}) {
        SCOPED_TRACE(c.flag);
        // A key without characters stands for no text, so L isn't asked for it.
        EXPECT_EQ(TeamRoom::getParPosText(c.flag), *c.key ? L(c.key) : "");
    }
}

TEST_F(RoomFormationTest, FourPartnersMakeTwoPagesAndAPressChoosesOne) {
    addPartners(4);
    host.call([this] { room().onBtnClickChangePar(24); });
    EXPECT_EQ(stackTags(), std::vector<int>{5911});
    ASSERT_TRUE(getCurentSceneWindow(5911));
    EXPECT_EQ(getCurentSceneWindow(5911)->getTitleImage(), RES("img/titile37.png"));
    EXPECT_NE(RES("img/titile37.png"), "");
    auto box = ZUTypeCast::castNodeToPageScrollBox(node("5911-2"));
    ASSERT_TRUE(box);
    // A page holds three cards: 901 to 903 fill page 1 and 904 starts page 2, which makes the
    // content two page widths.
    EXPECT_EQ(box->getPageSize().width, SX(308));
    EXPECT_EQ(box->getScrollContentSize().width, SX(308) * 2);
    ASSERT_TRUE(node("5911-2-1"));
    EXPECT_EQ(node("5911-2-1")->getChildrenCount(), 3u);
    ASSERT_TRUE(node("5911-2-2"));
    EXPECT_EQ(node("5911-2-2")->getChildrenCount(), 1u);
    EXPECT_TRUE(node(card(2, 904)));
    ASSERT_TRUE(node(card(1, 902)));
    // 902 is the second card, so it stands one step of 110 from the left.
    EXPECT_EQ(node(card(1, 902))->getPosition().x, SX(110));
    // Label 1000 holds the chosen partner's id, 0 before a press.
    EXPECT_EQ(text("5911-2-1000"), "0");
    EXPECT_EQ(frameOf(1, 901), ZUDragNode::EnumFrameTypeListNormal);
    EXPECT_EQ(text(card(1, 901) + "-3"), " ");
    ASSERT_TRUE(node(card(1, 901) + "-2"));
    EXPECT_EQ(node(card(1, 901) + "-2")->displayText(), RES("img/new00002.png"));
    EXPECT_EQ(node(card(1, 901) + "-2")->getChildrenCount(), 1u) << "the face on it";
    // The name line is looked for by its text among all the card's children, so its place among
    // them doesn't matter.
    bool named = false;
    ASSERT_TRUE(node(card(1, 901)));
    for (const NodePtr& c : node(card(1, 901))->getChildren())
        named = named || c->displayText() == "*6" + L("str5112") + " *0P1_*6" + L("str0013") + " *0LV11_*6" + L("str5113") +
                                                 "*0 " + L("str5117");
    EXPECT_TRUE(named);

    // The button in a card is tagged with the partner's id too, so the id ends the path twice.
    press(card(1, 901) + "-901");
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:82 u32:901"});
    EXPECT_EQ(frameOf(1, 901), ZUDragNode::EnumFrameTypeListSelect);
    press(card(2, 904) + "-904");
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:82 u32:904"});
    // The earlier choice is on the other page and must still lose its select frame.
    EXPECT_EQ(frameOf(1, 901), ZUDragNode::EnumFrameTypeListNormal);
    EXPECT_EQ(frameOf(2, 904), ZUDragNode::EnumFrameTypeListSelect);
    EXPECT_EQ(text("5911-2-1000"), "904");
    press(card(2, 904) + "-904");
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:82 u32:904"}) << "the same choice asks again";
    EXPECT_EQ(stackTags(), std::vector<int>{5911}) << "the window stays";

    host.call([this] { room().onBtnClickChangePar(24); });
    EXPECT_EQ(stackTags(), std::vector<int>{5911}) << "one window";
}

TEST_F(RoomFormationTest, AHeroWithoutPartnersGetsAnEmptyBoxAndTheHolder) {
    host.call([this] { room().onBtnClickChangePar(24); });
    auto box = ZUTypeCast::castNodeToPageScrollBox(node("5911-2"));
    ASSERT_TRUE(box);
    // The one child is the holder label 1000; no page is made.
    EXPECT_EQ(box->getChildrenCount(), 1u);
    EXPECT_EQ(text("5911-2-1000"), "0");
}

TEST_F(RoomFormationTest, ThePartnerNameReplyFillsTheRoomsPartnerLine) {
    openRoom(1);
    ASSERT_TRUE(node("2036-2-23"));
    reply(_MSG_TEAM, BodyBuilder().u16(85).str("Zed"));
    auto label = ZUTypeCast::castNodeToLabel(node("2036-2-23"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), L("str5096") + ": Zed");
    EXPECT_TRUE(label->getIsVisible());
    EXPECT_EQ(label->getColor(), color_orange);
    // The body ends after the sub-number. The name then reads as empty and replaces Zed instead of
    // leaving it.
    reply(_MSG_TEAM, BodyBuilder().u16(85));
    EXPECT_EQ(label->getString(), L("str5096") + ": ") << "an absent name is empty";
}

}  // namespace
