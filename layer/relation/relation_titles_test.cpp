// The title pictures of the relationship windows, each window opened the way a player gets it.
#include "layer/relation/relation_fixture.h"

#include <functional>

namespace {

// Each case brings its own way to open a window, because some open on a call and others only when
// the server's reply arrives.
TEST_F(RelationTest, EachWindowShowsItsTitlePicture) {
    struct Case {
        const char* name;
        std::function<void()> open;
        int tag;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"flowers",
         [&] {
             // The request has to come first: getSingleton() registers the receiver that the reply
             // on the next line needs to open the window.
             run([] { SendFlowersProcessor::getSingleton()->SendOpenFlowerMsg(9); });
             reply(_MSG_FLOWER, BodyBuilder().u16(1003).u32(9).str("Mei").u32(3).u32(5059).u32(120).u32(2).str("Bo").u32(40).u32(3).str("Cy").u32(90));
         },
         5905, "img/titile55.png"},
        {"drinking", [&] { run([] { OnTheWine::showWnd(); }); }, 7029, "img/new00483.png"},
        {"master's rewards", [&] { reply(1827, BodyBuilder().u16(10).u16(0)); }, 11031, "2.8/shitu/new2812.png"},
        {"master finder", [&] { relations(12, {{.id = 100, .kind = 0, .name = "P0"}}); }, 11032, "2.8/shitu/new2811.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_TRUE(getCurentSceneWindow(c.tag)) << "window " << c.tag << " stands";
        EXPECT_EQ(titlePicture(c.tag), c.title);
        // Clears the windows and the busy indicator, which the drinking request raises and no
        // reply here lowers, so the next case starts fresh.
        run([] { removeAllWindwoController(); });
        ZUActivityIndicator::close();
    }
}

}  // namespace
