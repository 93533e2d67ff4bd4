// The sworn-oath window 7028: its records, the third member closing it, and the invite's
// cool-down.
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/guild/society.h"
#include "tests/support/harness.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Drives the window tagged 7028 from outside: the tests feed it server records through reply(),
// press its nodes by tag path and compare window counts, slot texts, portrait files and sent
// requests. SetUp registers the portrait files before the layer starts, and record() builds the
// bodies. The expectations rely on sentNumbers() handing over the requests since the last call, so
// a test calls it once to discard what it does not check.
class SwornTest : public LayerTest {
protected:
    void SetUp() override {
        host.resources().addVirtualFile("img/new00363.png");
        for (const char* face : {"faceicon/10001.jpg", "faceicon/10002.jpg", "faceicon/10003.jpg"})
            host.resources().addVirtualFile(face);
        startLayer();
    }
    struct Member {
        std::string name;
        uint32_t face = 1;
    };
    // The count is taken from the list, so it agrees with the entries that follow. Two members
    // under sub 78 give u16 78, u16 2, the u8 flag, then u8 1, u32 face and the name for each.
    static BodyBuilder record(uint32_t sub, const std::vector<Member>& members, uint32_t in = 1) {
        BodyBuilder b;
        b.u16(sub).u16(static_cast<uint32_t>(members.size())).u8(in);
        for (const Member& m : members) b.u8(1).u32(m.face).str(m.name);
        return b;
    }
    // The faces a portrait frame holds.
    std::vector<std::string> faces(int frame) const {
        std::vector<std::string> out;
        // A missing frame gives the same empty list as a frame without a picture, so a test that
        // expects no faces has to check the frame itself separately.
        if (NodePtr f = node("7028-" + std::to_string(frame)))
            for (const NodePtr& c : f->getChildren())
                if (auto image = ZUTypeCast::as<ZUImage>(c)) out.push_back(image->getFile());
        return out;
    }
    // Counts by tag alone, so another window with tag 7028 is included.
    int windows() const {
        const std::vector<int> tags = stackTags();
        return static_cast<int>(std::count(tags.begin(), tags.end(), 7028));
    }
};

TEST_F(SwornTest, RecordsFillSlotsAndTheThirdMemberCloses) {
    host.resources().addVirtualFile("img/new00360.png");
    reply(_MSG_TRIBE, record(78, {{"Ann", 10001}, {"Bo", 10002}}, 0));
    ASSERT_EQ(windows(), 1) << "a record opens the window";
    EXPECT_EQ(titlePicture(7028), "img/new00360.png") << "the window's title";
    EXPECT_EQ(text("7028-6"), "Ann");
    EXPECT_EQ(text("7028-7"), "Bo");
    EXPECT_EQ(text("7028-8"), "");
    EXPECT_EQ(faces(3), std::vector<std::string>{RES("faceicon/10001.jpg")});
    EXPECT_EQ(faces(4), std::vector<std::string>{RES("faceicon/10002.jpg")});
    EXPECT_EQ(faces(5), std::vector<std::string>{});
    reply(_MSG_TRIBE, record(77, {{"Cy", 10003}}));
    EXPECT_EQ(text("7028-6"), "Cy");
    EXPECT_EQ(faces(3), std::vector<std::string>{RES("faceicon/10003.jpg")});
    EXPECT_EQ(text("7028-7"), "") << "a slot beyond the count is emptied";
    EXPECT_EQ(faces(4), std::vector<std::string>{}) << "its face too";
    ASSERT_TRUE(node("7028-4")) << "the frame itself stays";
    press("7028-2");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:79"}) << "a window opened by a record calls too";
    reply(_MSG_TRIBE, record(77, {{"Cy"}, {"Bo"}, {"Dee"}}));
    EXPECT_EQ(windows(), 0);
    run([] { TaoyuanSworn::showWnd(); });
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:35 u16:2"});
    EXPECT_EQ(text("7028-6"), "") << "the close emptied the record";
}

TEST_F(SwornTest, TheAnswerToAWindowClosedSinceDoesNotOpenItAgain) {
    run([] { TaoyuanSworn::showWnd(); });
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:35 u16:2"});
    // The window goes while its query is still unanswered. The late 77 must then be dropped, while
    // a 78 may open the window by itself.
    run([] { REMOVE_CTRL_BY_TAG(7028); });
    reply(_MSG_TRIBE, record(77, {{"Ann"}}));
    EXPECT_EQ(windows(), 0) << "the player closed it before its answer came";
    reply(_MSG_TRIBE, record(78, {{"Ann"}, {"Bo"}}));
    EXPECT_EQ(windows(), 1) << "a record the server sends unasked opens it";
    EXPECT_EQ(text("7028-7"), "Bo");
}

TEST_F(SwornTest, ShowWndPushesOneWindowAndLeavesTheTeamsWindowAlone) {
    auto team = pushWindowOf(7028);
    ASSERT_TRUE(team);
    run([] { TaoyuanSworn::showWnd(); });
    // The second call finds the sworn window open: it sends the query again but pushes nothing.
    run([] { TaoyuanSworn::showWnd(); });
    EXPECT_EQ(windows(), 2) << "the team's window and one sworn oath";
    EXPECT_EQ(sentNumbers(), (Texts{"1613 u16:35 u16:2", "1613 u16:35 u16:2"}));
    reply(_MSG_TRIBE, record(78, {{"Ann"}}));
    EXPECT_EQ(team->getChildrenCount(), 0u) << "the team's window is not filled";
}

TEST_F(SwornTest, TheInviteCoolsDownForTwentySecondsAcrossACLose) {
    run([] { TaoyuanSworn::showWnd(); });
    sentNumbers();
    press("7028-2");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:79"});
    press("7028-2");
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), Texts{"str3037"});
    // Every window is removed here, so the cool-down cannot be held by the window itself.
    run([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
    run([] { TaoyuanSworn::showWnd(); });
    sentNumbers();
    tick(19);
    press("7028-2");
    EXPECT_EQ(takeMessages(), Texts{"str3037"});
    // 19 and 2 make 21, just past the twenty. The refused press at 19 must not start the wait
    // anew, or this press would be refused too.
    tick(2);
    press("7028-2");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:79"});
}

}  // namespace
