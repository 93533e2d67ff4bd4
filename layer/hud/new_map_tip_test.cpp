/*
 * Feeds notices to the module as message bodies and checks what it keeps and shows. The last test
 * sets m_pending by hand to drive the tip through building, growing, staying and closing, with
 * tick() moving the time on.
 */
#include "layer/hud/new_map_tip.h"

#include "host/net/routing.h"
#include "layer/framework/neighbours.h"
#include "layer/hud/main_screen_fixture.h"

#include <vector>

namespace {

class NewMapTipTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        loadModules({"NewMapOpenTip"});
    }
    // The body is written in the order in which receive() reads it.
    void notice(uint32_t image, const std::string& title, const std::string& detail, uint8_t type) {
        subMessage(LuaData_USERINFO_MAP_OPEN, BodyBuilder().u32(image).str(title).str(detail).u8(type));
    }
};

TEST_F(NewMapTipTest, NoticesAreKeptForTheirTypeAndNeverShown) {
    EXPECT_EQ(getNewMapOpenType(), std::nullopt);
    // The fallback 7 would come back if load() had registered nothing, so nullopt proves that the
    // module itself answered.
    EXPECT_EQ(neighbours::callOr(neighbours::getNewMapOpenType, std::optional<int>{7}), std::nullopt)
        << "the framework reads the same";
    notice(501, "Green Valley", "A new map", 2);
    notice(502, "", "", 3);
    EXPECT_EQ(getNewMapOpenType(), 3);
    run([] { show_NewMapOpenTip(); });
    EXPECT_FALSE(node("8006"));
    EXPECT_EQ(NewMapOpenTip::get()->m_title, std::nullopt) << "an empty title counts as none";
}

TEST_F(NewMapTipTest, ACutNoticeIsDroppedWhole) {
    notice(501, "Green Valley", "A new map", 1);
    // The type byte is left off, so every prefix, the full length included, is a cut notice.
    const std::vector<uint8_t> cut = BodyBuilder().u32(502).str("Cut").str("off").bytes();
    for (size_t n = 0; n <= cut.size(); ++n) host.deliverSubMessage(LuaData_USERINFO_MAP_OPEN, {cut.begin(), cut.begin() + n});
    EXPECT_EQ(getNewMapOpenType(), 1);
    EXPECT_EQ(NewMapOpenTip::get()->m_imageId, 501u);
}

TEST_F(NewMapTipTest, AWaitingTipWouldGrowThenGoWithItsContent) {
    host.resources().addVirtualFile("img/img2067.png");
    host.resources().addVirtualFile("Skill/501.png");
    notice(501, "Green Valley", "A new map", 2);
    NewMapOpenTip::get()->m_pending = true;  // nothing in the game sets it
    run([] { show_NewMapOpenTip(); });
    ASSERT_TRUE(node("8006"));
    const auto& content = node("8006")->getChildren().at(0);
    EXPECT_DOUBLE_EQ(content->getScaleX(), 0.1);
    // Child 0 is the background; the title image is added right after it.
    EXPECT_EQ(content->getChildren().at(1)->displayText(), RES("Skill/501.png"));
    tick(kNewMapTipGrowSeconds);
    EXPECT_DOUBLE_EQ(content->getScaleX(), 1.0);
    tick(kNewMapTipStaySeconds);
    EXPECT_FALSE(node("8006"));
    // Closing the tip has cleared the notice's type as well.
    EXPECT_EQ(getNewMapOpenType(), std::nullopt);
}

}  // namespace
