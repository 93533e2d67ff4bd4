// The furnace entry: it closes the minigame chooser and shows the closed-feature notice.
#include "layer/lottery/furnace.h"

#include "layer/daily/daily.h"
#include "layer/lottery/lottery.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class FurnaceTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "sanlogin", "furnace"});
    }
};

TEST_F(FurnaceTest, EntryClosesTheChooserAndShowsTheNotice) {
    run([] { sanlogin_qql(); });
    ASSERT_EQ(stackTags(), std::vector<int>{9007});
    takeMessages();
    sentNumbers();
    run([] { furnace_Click(); });
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(takeMessages(), Texts{"str6194"});
    EXPECT_TRUE(sentNumbers().empty()) << "no request";
    // with no chooser up it still answers, and opens no window
    run([] { furnace_Click(); });
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(takeMessages(), Texts{"str6194"});
    EXPECT_TRUE(sentNumbers().empty());
}

}  // namespace
