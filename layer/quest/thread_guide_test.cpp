// The main-quest guide button: its look stays absent, a touch sends nothing, and the main task
// button draws whatever look the module holds.
#include "layer/quest/thread_guide.h"

#include "host/kit/widgets.h"
#include "layer/framework/game_values.h"
#include "layer/hud/hud.h"
#include "layer/quest/quest.h"
#include "tests/support/main_screen_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class ThreadGuideTest : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        // The module under test must be loaded before any test calls guide(), which dereferences
        // the module pointer unchecked.
        loadModules({"Task", "ThreadGuide"});
        build();
        task()->addChild(ZUNode::node(), 0, 77);  // an old decoration
        for (const char* f : {"img/img2036.png", "img/img7084.png", "img/task.png", "img/taskbg.png"})
            host.resources().addVirtualFile(f);
        // Drops whatever the setup itself sent, so each test's takeSent() sees just the messages
        // of its own steps.
        takeSent();
    }
    ThreadGuide& guide() { return *layerModule<ThreadGuide>(); }
    NodePtr task() { return node("5918-5932-1007"); }
    // Child nodes that are not images are skipped and the child order is kept, so comparing the
    // result also checks which picture comes first.
    std::vector<std::string> images() {
        std::vector<std::string> out;
        for (const auto& c : task()->getChildren())
            if (auto image = ZUTypeCast::castNodeToImage(c)) out.push_back(image->getFile());
        return out;
    }
    void redraw() {
        run([] { alterTopMainTaskBtn(); });
    }
};

TEST_F(ThreadGuideTest, TheLookIsAbsentFromTheStartAndATouchSendsNothing) {
    EXPECT_EQ(getbtntitle(), std::nullopt);
    EXPECT_EQ(getbtnProspectImg(), std::nullopt);
    EXPECT_EQ(getbtnBackgroundImg(), std::nullopt);
    EXPECT_EQ(getbtnProspectImgMark(), std::nullopt);
    call("onClickThreadGuide");
    // The body is sub-action 38 followed by a full record. It arrives between two touches, so the
    // second touch would send something if the record had been stored.
    reply(_MSG_ACTQUEST, BodyBuilder().u16(38).u8(1).u32(7).u32(0).str("Guide").u8(2));
    EXPECT_EQ(getbtnProspectImg(), std::nullopt) << "nothing takes the server's guide record";
    call("onClickThreadGuide");
    // One check covers both touches, the one before the reply and the one after it.
    EXPECT_TRUE(takeSent().empty());
    redraw();
    EXPECT_EQ(images(), std::vector<std::string>{RES("img/img7084.png")});
}

TEST_F(ThreadGuideTest, AHeldRecordIsSentOnATouch) {
    // The tests fill the record by hand, since no reply does it.
    guide().ucType = 3;
    guide().taskID = 4001;
    call("onClickThreadGuide");
    // The type travels as one byte and the quest id as four, in that order after the sub-action.
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTQUEST u16:ACTQUEST_CUR_MAIN_QUEST_GUIDE u8:3 u32:4001"}));
    EXPECT_TRUE(indicatorShown());
}

TEST_F(ThreadGuideTest, AnEmptyForegroundWithAFloorShowsThatCellOfTheStrip) {
    guide().btnProspectImg = "";
    guide().btnProspectImgMark = 3;
    guide().btnBackgroundImg = "img/taskbg.png";
    guide().ucType = 1;
    redraw();
    // The strip cell comes before the overlay picture in the child order. ASSERT stops the test
    // here on a mismatch, because the next line takes the first child as the cell.
    ASSERT_EQ(images(), (std::vector<std::string>{RES("img/img2036.png"), RES("img/img7084.png")}));
    // The plain node added in SetUp is not an image, so this cast also fails if that node still
    // stands first after the redraw.
    auto cell = ZUTypeCast::castNodeToImage(task()->getChildren().front());
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->hasRealRect());
    // Floor 3 gives x 104, which is two cell widths of 52, so the floors count from 1.
    EXPECT_EQ(cell->getRealRect().origin, (ZUPoint{104, 0}));
    EXPECT_EQ(cell->getRealRect().size, (ZUSize{52, 32}));
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(task()));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(task())->getBackgroundImage(), "img/taskbg.png");
    // The redraw forgot the look, the record stays.
    EXPECT_EQ(getbtnProspectImg(), std::nullopt);
    EXPECT_EQ(getbtnProspectImgMark(), std::nullopt);
    EXPECT_EQ(getbtnBackgroundImg(), std::nullopt);
    EXPECT_EQ(guide().ucType, 1);
}

TEST_F(ThreadGuideTest, AForegroundPathWinsOverTheFloorAndNoFloorShowsOnlyTheOverlay) {
    guide().btnProspectImg = "img/task.png";
    // With a path and a floor both held, the path's picture is drawn and the floor is ignored.
    guide().btnProspectImgMark = 3;
    redraw();
    EXPECT_EQ(images(), (std::vector<std::string>{RES("img/task.png"), RES("img/img7084.png")}));
    // Both fields are set again because a redraw clears the look. Floor 0 names no cell, which
    // leaves the overlay alone.
    guide().btnProspectImg = "";
    guide().btnProspectImgMark = 0;
    redraw();
    EXPECT_EQ(images(), std::vector<std::string>{RES("img/img7084.png")});
}

}  // namespace
