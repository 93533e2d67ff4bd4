// The guild notice and introduction window 8014.
#include "host/game/state.h"
#include "host/kit/motion.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/look.h"
#include "layer/guild/society.h"
#include "tests/support/harness.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Opens the window through its public function and works on the boxes by tag path. The hero's
// guild is 77, the id expected in each request.
class NoticeTest : public LayerTest {
protected:
    void SetUp() override {
        host.hero().setIdTribe(77);
        startLayer();
    }
    void open(std::optional<std::string> notice, std::optional<std::string> intro) {
        // The call goes through the harness's run, like the other direct calls on the window and
        // its boxes in these tests.
        run([&] { open_SocietySetScreen(notice, intro); });
    }
    std::shared_ptr<ZUTextBox> box(const std::string& path) const { return ZUTypeCast::castNodeToTextbox(node(path)); }
};

TEST_F(NoticeTest, ConfirmSendsBothTextsUnlessBothAreEmpty) {
    struct Case {
        std::string notice, intro;
        Texts sent;
    };
    // 18, guild 77, the notice, the introduction.
    const std::vector<Case> cases{
        {"Hi", "Us", {"1613 u16:18 u32:77 str:\"Hi\" str:\"Us\""}},
        {"", "Us", {"1613 u16:18 u32:77 str:\"\" str:\"Us\""}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        // The window opens with other texts than those sent, so the check proves that confirm
        // reads the boxes and not the texts handed in.
        open("old notice", "old intro");
        ASSERT_TRUE(node("8014"));
        run([&] {
            box("8014-1-801401")->setText(c.notice);
            box("8014-2-801402")->setText(c.intro);
        });
        press("8014-3");
        // Each round reads its own requests only; for two empty texts the list must be empty, yet
        // the window is closed all the same.
        EXPECT_EQ(sentNumbers(), c.sent) << c.notice << "/" << c.intro;
        EXPECT_FALSE(node("8014"));
    }
}

TEST_F(NoticeTest, OpensOnceWithTheHandedTexts) {
    // The title is set only if its picture can be found, so the file has to exist first.
    host.resources().addVirtualFile("img/new00449.png");
    open("Notice", std::nullopt);
    EXPECT_EQ(titlePicture(8014), "img/new00449.png") << "the window's title";
    EXPECT_EQ(box("8014-1-801401")->getText(), "Notice");
    EXPECT_EQ(box("8014-2-801402")->getText(), "");
    run([&] { box("8014-1-801401")->setText("typed"); });
    // The second call finds the window open. The typed text must survive, and the stack must still
    // hold one window.
    open("Other", "Other");
    EXPECT_EQ(box("8014-1-801401")->getText(), "typed");
    EXPECT_EQ(stackTags(), std::vector<int>{8014});
}

TEST_F(NoticeTest, TypingRefusesLineBreaksAndQuotesAndSlidesTheWindow) {
    open("", "");
    type("8014-1-801401", "ok");
    EXPECT_EQ(box("8014-1-801401")->getText(), "ok");
    for (const std::string bad : {"\n", "\"x", "'x", "`x"}) {
        run([&] { box("8014-2-801402")->insertText(bad); });
        EXPECT_EQ(box("8014-2-801402")->getText(), "") << bad;
    }
    // The box already holds "ok", so 98 of the 101 letters fit under the limit of 100.
    type("8014-1-801401", std::string(101, 'a'));
    EXPECT_EQ(box("8014-1-801401")->getText(), "ok" + std::string(98, 'a')) << "a hundred characters at most";
    auto wnd = node("8014");
    ASSERT_TRUE(wnd);
    const double rest = wnd->getPosition().y;
    run([&] { box("8014-1-801401")->beginInput(); });
    auto target = movingTo(*wnd);
    ASSERT_TRUE(target);
    EXPECT_DOUBLE_EQ(target->y, rest + SY(120));
    // Longer than the 0.2 s slide, so the window has arrived before input ends.
    tick(0.3);
    run([&] { box("8014-1-801401")->detachWithIME(); });
    tick(0.3);
    EXPECT_DOUBLE_EQ(wnd->getPosition().y, rest);
}

}  // namespace
