#include "layer/login/privacy.h"

#include "host/game/state.h"
#include "host/net/routing.h"
#include "layer/framework/commands.h"
#include "layer/login/settings_files.h"
#include "layer/login/settings_window_test.h"

namespace {

class PrivacyTest : public AccountTest {
protected:
    void SetUp() override { load(); }
    void replyFlag(uint8_t flag) { reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_UNABLE_CHECK).u8(flag)); }
};

TEST_F(PrivacyTest, ThePressedBoxKeepsItsLookUntilTheReply) {
    replyFlag(0);
    open();
    ASSERT_TRUE(box(80114)->isSelect());  // flag 0: others may look
    tap(80114);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_USERINFO u16:USERINFO_UNABLE_CHECK u8:1"});
    EXPECT_TRUE(indicatorShown());
    EXPECT_TRUE(box(80114)->isSelect());
    replyFlag(1);
    EXPECT_FALSE(indicatorShown());
    EXPECT_FALSE(box(80114)->isSelect());
    EXPECT_EQ(account().m_otherUserLookUnableCheck_flag, 1);

    closeWindow();
    open();
    EXPECT_FALSE(box(80114)->isSelect());  // the flag outlives the window
}

TEST_F(PrivacyTest, WithoutAFlagTheBoxStartsClearAndAsksForZero) {
    open();
    EXPECT_FALSE(box(80114)->isSelect());
    tap(80114);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_USERINFO u16:USERINFO_UNABLE_CHECK u8:0"});
    replyFlag(1);
    // The defaults button runs the box's action on its present state: a clear box asks for 1.
    press("2012-1-107-106-1");
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_USERINFO u16:USERINFO_UNABLE_CHECK u8:1"});
    EXPECT_TRUE(box(80114)->isSelect());
}

TEST_F(PrivacyTest, AShortReplyChangesNothing) {
    replyFlag(0);
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_UNABLE_CHECK));
    EXPECT_EQ(account().m_otherUserLookUnableCheck_flag, 0);
    // Onto a flag of 1, shown by the clear box: a cut reply read as 0 would show.
    replyFlag(1);
    open();
    ASSERT_FALSE(box(80114)->isSelect());
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_UNABLE_CHECK));
    EXPECT_EQ(account().m_otherUserLookUnableCheck_flag, 1);
    EXPECT_FALSE(box(80114)->isSelect());
}

class OldPrivacyTest : public AccountTest {};

TEST_F(OldPrivacyTest, BelowVersion350NothingIsSentOrSubscribed) {
    host.settings().loadAni = 175 + 349;
    load();
    EXPECT_EQ(host.luaData()->subscriberCount(LuaData_USERINFO_UNABLE_CHECK), 0u);
    open();
    tap(80114);
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(host.messagesShown(), std::vector<std::string>{"str9236"});
}

class VisibilityTest : public AccountTest {
protected:
    void SetUp() override {
        load();
        host.resources().addVirtualFile("img/new00542.png");
        host.resources().addVirtualFile("img/new00541.png");
    }
    std::optional<int> shown() { return MapLayer::getSingleton()->shownPlayers(); }
    void toggle(int tag) {
        host.call([tag] { AccountController_ShowOrHide(tag); });
    }
};

TEST_F(VisibilityTest, TheButtonTogglesAndTheFirstLoginSwitchesOn) {
    toggle(12);  // before the first-login call: shown
    EXPECT_EQ(shown(), 20);  // no "otherSetting": 20
    toggle(12);
    EXPECT_EQ(shown(), 0);
    toggle(999);  // a choice was made: nothing changes, the state is applied again
    EXPECT_EQ(shown(), 0);
    ASSERT_TRUE(saveDisplayCount(5));
    account().m_nLastSetCount.reset();
    toggle(12);
    EXPECT_EQ(shown(), 5);
}

TEST_F(VisibilityTest, TheFirstLoginCallShowsPlayers) {
    toggle(999);
    EXPECT_EQ(shown(), 20);
    EXPECT_EQ(account().m_showOrHide, true);
}

TEST_F(VisibilityTest, NothingIsDrawnWithoutAMapLayer) {
    host.setMapLayerPresent(false);
    toggle(12);
    host.setMapLayerPresent(true);
    EXPECT_FALSE(shown());
    EXPECT_EQ(account().m_showOrHide, true);
}

}  // namespace
