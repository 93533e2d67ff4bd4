/*
 * Drives the championship module by feeding it hand-built reply bodies and checking the windows,
 * held lists and requests that follow. A body starts with a 16-bit sub-number, which picks the
 * reply, and goes in through cross; the major events go through subMessage instead. Nodes are then
 * looked up by tag paths such as 4432-14-661, read from the window down to the child. Outgoing
 * traffic is checked on two transports: requests of type 1809 on the main one and the login of
 * type 1808 on the second. Builders in the fixture write the three longer bodies, so a field added
 * to one of those messages must be added there in the same position.
 */
#include "layer/contest/contest_windows.h"
#include "layer/contest/number_one.h"
#include "layer/contest/warlords.h"

#include "host/kit/main_interface.h"
#include "host/net/routing.h"
#include "host/sys/text.h"
#include "layer/contest/contest_fixture.h"
#include "layer/framework/game_values.h"
#include "tests/support/case_version.h"

namespace {

using Requests = std::vector<std::pair<uint16_t, std::vector<uint8_t>>>;

// Holds the body builders shared by the tests. Their field order is the wire order, so the fields
// cannot be rearranged for readability.
class NumberOneTest : public ContestTest {
protected:
    numberOne& m() { return *layerModule<numberOne>(); }
    // A bracket part: phase, countdown, champion and pairs (pair, upper id, lower id).
    static BodyBuilder bracket(uint32_t sub, uint32_t phase, const std::vector<std::array<uint32_t, 3>>& pairs,
                               uint32_t countdown = 0, uint32_t winner = 0) {
        // The pair count is written as one byte from the vector's size, so 101 pairs still produce
        // a well-formed body. Names derive from the ids: the pair {9, 1, 2} carries "A1" and "D2".
        BodyBuilder b;
        b.u16(sub).u32(phase).u32(countdown).u32(winner).u8(static_cast<uint32_t>(pairs.size()));
        for (const auto& p : pairs) b.u32(p[0]).u32(p[1]).str("A" + std::to_string(p[1])).u32(p[2]).str("D" + std::to_string(p[2]));
        return b;
    }
    // The 3 and 5 are the worship progress and its goal, which the window shows as "3/5". The
    // award count is the last fixed field, followed by that many nine-byte awards.
    static BodyBuilder info(uint8_t winner, uint32_t server, uint8_t clan, uint32_t awards = 0) {
        BodyBuilder b;
        b.u16(6).u8(winner).u32(server).u8(clan).u32(0).u32(3).u32(5).u32(0).u32(0).u32(1).str("King").u8(awards);
        for (uint32_t i = 0; i < awards; ++i) b.u8(1).u32(1).u32(10);
        return b;
    }
    // The hand-over reply: the eight kept values, port, address and the two keys.
    static BodyBuilder enter(std::optional<std::string> key1, std::optional<std::string> key2) {
        // An absent key writes nothing at all, not even an empty string, so the body simply ends
        // early. That is different from passing an empty string.
        BodyBuilder b;
        b.u16(13).u32(5001).u8(1).u32(77).u32(3).u32(20260101).u8(2).u32(40).u32(9101).u32(8443).str("10.0.0.9");
        if (key1) b.str(*key1);
        if (key2) b.str(*key2);
        return b;
    }
};

TEST_F(NumberOneTest, TheResultRowTemplateShowsTheColumnHeadsUntilItIsFilled) {
    auto row = numberOne5_initControl();
    ASSERT_TRUE(row);
    // Tags are listed in the order 5, 2, 3, 4 because label 5 is the leftmost column of the result
    // row.
    const std::pair<int, const char*> heads[] = {{5, "str3005"}, {2, "str3570"}, {3, "str3006"}, {4, "str9271"}};
    for (const auto& [tag, key] : heads) {
        auto label = ZUTypeCast::castNodeToLabel(row->getChildByTag(tag));
        ASSERT_TRUE(label) << tag;
        EXPECT_EQ(label->getString(), L(key)) << tag;
    }
}

TEST_F(NumberOneTest, EveryReplyClosesTheBusyIndicatorFirst) {
    run([] { ZUActivityIndicator::show(); });
    cross(BodyBuilder().u16(14));
    EXPECT_FALSE(indicatorShown());
    run([] { ZUActivityIndicator::show(); });
    // This body lacks even the sub-number, so the indicator has to be closed before anything is
    // read.
    cross(BodyBuilder());
    EXPECT_FALSE(indicatorShown()) << "also without a body";
}

TEST_F(NumberOneTest, PartsOfOneHundredAreKeptAndOfOneHundredAndOneDropped) {
    // A hundred pairs is the largest accepted part and 101 the smallest refused one, so the two
    // bodies test both sides of the limit.
    std::vector<std::array<uint32_t, 3>> hundred(100, {9, 1, 2});
    cross(bracket(3, 10, hundred));
    ASSERT_TRUE(m().m_numberOne_FighterInfo.has_value());
    EXPECT_EQ(m().m_numberOne_FighterInfo->size(), 100u);
    std::vector<std::array<uint32_t, 3>> more(101, {9, 1, 2});
    cross(bracket(4, 12, more));
    EXPECT_EQ(m().m_numberOne_FighterInfo->size(), 100u);
    // Phase, countdown and champion precede the count in the body. The phase has therefore moved
    // from 10 to 12 although the pairs of that part were refused and the earlier hundred remain.
    EXPECT_EQ(m().m_numberOne_nBattleState, 12u) << "what came before the count stays";
    EXPECT_EQ(node("4434"), nullptr);
    // The bracket request empties the list first.
    run([] { numberOne_sendGetFightMsg(); });
    EXPECT_FALSE(m().m_numberOne_FighterInfo.has_value());
    // The bytes 3, 0 are sub-number 3 as a 16-bit value, low byte first. The other request checks
    // read the same way.
    EXPECT_EQ(takeRequests(), (Requests{req(1809, {3, 0})}));
}

TEST_F(NumberOneTest, ANestedCountAboveOneHundredAbortsTheMessage) {
    BodyBuilder b;
    // Three records are announced. The first has one award, the second none and the third 101, so
    // reading stops inside the third: two finished records stay held and window 6067 does not
    // open.
    b.u16(8).u8(3);
    b.u8(1).u32(1).u8(1).u32(1).u32(5);
    b.u8(0).u32(2).u8(0);
    b.u8(0).u32(4).u8(101);
    for (uint32_t i = 0; i < 101; ++i) b.u32(1).u32(5);
    cross(b);
    ASSERT_TRUE(m().m_numberOne_PkGameAwardInfo.has_value());
    EXPECT_EQ(m().m_numberOne_PkGameAwardInfo->size(), 2u);
    EXPECT_EQ(node("6067"), nullptr);
    // The contest information with an award count of 101 is absent; the window opens bare.
    cross(info(1, 902, 2, 101));
    EXPECT_FALSE(m().m_numberOne_Msg_Info.has_value());
    ASSERT_NE(node("4432"), nullptr);
    EXPECT_EQ(node("4432-14-661"), nullptr);
    // With no information held, the champion's labels keep the empty text they were built with.
    EXPECT_EQ(text("4432-14-20"), "");
}

TEST_F(NumberOneTest, ANestedCountOfOneHundredIsReadWhole) {
    BodyBuilder b;
    b.u16(8).u8(2);
    // The record with a hundred awards comes first on purpose. The second one can only be read
    // properly if exactly a hundred awards were consumed before it.
    b.u8(0).u32(4).u8(100);
    for (uint32_t i = 0; i < 100; ++i) b.u32(1).u32(5);
    b.u8(1).u32(1).u8(1).u32(1).u32(5);
    cross(b);
    ASSERT_TRUE(m().m_numberOne_PkGameAwardInfo.has_value());
    EXPECT_EQ(m().m_numberOne_PkGameAwardInfo->size(), 2u) << "the record after the hundred awards is read too";
    cross(info(1, 902, 2, 100));
    EXPECT_TRUE(m().m_numberOne_Msg_Info.has_value()) << "the contest information with a hundred awards";
}

TEST_F(NumberOneTest, TheAwardListShowsPlacingsAndTenThousandsWithDecimals) {
    host.resources().addVirtualFile("item/2001001.jpg");
    // The suffix for ten thousands is a text key, replaced here by "w" so that the expected
    // amounts are easy to read.
    host.text().set("str0285", "w");
    BodyBuilder b;
    b.u16(8).u8(2);
    // Five awards of code and amount follow. The first four straddle ten thousand: 9999 stays
    // plain, 10000 becomes 1w, 12345 becomes 1.2345w and 25000 becomes 2.5w. The fifth uses code
    // 102, which has no icon.
    b.u8(1).u32(1).u8(5).u32(1).u32(9999).u32(1).u32(10000).u32(1).u32(12345).u32(1).u32(25000).u32(102).u32(7);
    b.u8(0).u32(3).u8(0);
    cross(b);
    ASSERT_NE(node("6067"), nullptr);
    ASSERT_TRUE(node("6067-3"));
    EXPECT_FALSE(node("6067-3")->getIsVisible());
    EXPECT_EQ(text("6067-5-6-0-2"), "str3561");
    EXPECT_EQ(text("6067-5-6-1-2"), "1") << "placing 3 is outside the table";
    EXPECT_EQ(text("6067-5-6-0-101-1012"), "9999");
    EXPECT_EQ(text("6067-5-6-0-102-1012"), "1w");
    EXPECT_EQ(text("6067-5-6-0-103-1012"), "1.2345w");
    EXPECT_EQ(text("6067-5-6-0-104-1012"), "2.5w");
    EXPECT_EQ(node("6067-5-6-0-105"), nullptr) << "code 102 has no icon: the slot keeps its own tag";
    // The second record starts with flag 0, so its button exists but has no handler; the first
    // starts with 1 and can be pressed.
    ASSERT_TRUE(button("6067-5-6-1-8"));
    EXPECT_FALSE(button("6067-5-6-1-8")->hasClickHandler());
    takeSent();
    press("6067-5-6-0-8");
    EXPECT_EQ(takeRequests(), (Requests{req(1809, {5, 0})}));
    // One tier is put into the other module by hand, so that the check after the close can tell
    // emptied from never filled.
    layerModule<WarlordsFighter>()->m_stPvpWarAwardInfo.resize(1);
    cross(BodyBuilder().u16(5));
    EXPECT_EQ(node("6067"), nullptr) << "the claim reply closes the list";
    EXPECT_TRUE(layerModule<WarlordsFighter>()->m_stPvpWarAwardInfo.empty()) << "and the close empties the warlords' tiers";
}

TEST_F(NumberOneTest, TheOlderAwardWindowShowsTwoAwardsARowAndItsCloseDropsTheList) {
    host.resources().addVirtualFile("item/2001001.jpg");
    BodyBuilder b;
    // One record for placing 16 with three awards, one more than a row has slots for.
    b.u16(7).u8(1).u8(1).u32(16).u8(3).u32(1).u32(5).u32(1).u32(6).u32(1).u32(7);
    cross(b);
    ASSERT_NE(numberOne_getPkGameAwardInfo(), nullptr);
    // Sub-number 7 only stores the list; the window has to be opened by a separate call.
    run([] { numberOne2_showNumberOne2WndOld(numberOne_getPkGameAwardInfo()); });
    ASSERT_NE(node("4434"), nullptr);
    EXPECT_EQ(text("4434-2-5-0-2"), "str3565");
    EXPECT_NE(node("4434-2-5-0-101"), nullptr);
    EXPECT_NE(node("4434-2-5-0-102"), nullptr);
    EXPECT_EQ(node("4434-2-5-0-103"), nullptr) << "two slots";
    // Opening again while the window is up must not stack a second one.
    run([] { numberOne2_showNumberOne2WndOld(numberOne_getPkGameAwardInfo()); });
    EXPECT_EQ(stackTags(), std::vector<int>{4434});
    press("4434-2-3");
    EXPECT_EQ(node("4434"), nullptr);
    EXPECT_EQ(numberOne_getPkGameAwardInfo(), nullptr);
}

TEST_F(NumberOneTest, TheBattleLogShowsEachBoutsWinnerAndBothSidesOnceAndItsButtonsCloseIt) {
    host.resources().addVirtualFile("faceicon/311004.jp");
    host.resources().addVirtualFile("faceicon/311003.jp");
    host.text().set("str3532", "Bout 1: %s");
    host.text().set("str3533", "Bout 2: %s");
    host.text().set("str3534", "Bout 3: %s");
    host.text().set("str3263", "Lv ");
    host.text().set("str30156", "Power ");
    host.text().set("strny034", " srv");
    BodyBuilder b;
    // The three leading ids are the winners of the bouts, matched to names by the ids in the two
    // fighter records. Fighter 21 takes bouts one and three and so wins overall, which makes 22
    // the one with the veiled face.
    b.u16(12).u32(21).u32(22).u32(21);
    b.u8(2).u32(60).u32(9000).u32(21).u32(902).str("Ann");
    b.u8(1).u32(58).u32(8000).u32(22).u32(902).str("Bob");
    cross(b);
    ASSERT_EQ(stackTags(), std::vector<int>{4433});
    EXPECT_EQ(text("4433-1-3"), L("str3531"));
    EXPECT_EQ(text("4433-1-9"), "Bout 1: Ann");
    EXPECT_EQ(text("4433-1-10"), "Bout 2: Bob");
    EXPECT_EQ(text("4433-1-11"), "Bout 3: Ann");
    EXPECT_EQ(text("4433-1-7-13"), "Ann");
    EXPECT_EQ(text("4433-1-7-14"), "1 srv");
    EXPECT_EQ(text("4433-1-7-15"), "Lv 60");
    EXPECT_EQ(text("4433-1-7-16"), "Power 9000");
    EXPECT_EQ(text("4433-1-8-18"), "Bob");
    EXPECT_EQ(text("4433-1-8-19"), "1 srv");
    EXPECT_EQ(text("4433-1-8-20"), "Lv 58");
    EXPECT_EQ(text("4433-1-8-21"), "Power 8000");
    EXPECT_EQ(node("4433-1-7-12-10"), nullptr) << "the winner's face stays bright";
    ASSERT_NE(node("4433-1-8-17-10"), nullptr) << "the loser's face is veiled";
    ASSERT_TRUE(node("4433-1-8-17-10"));
    EXPECT_EQ(node("4433-1-8-17-10")->getBackgroundColor().a, 150);
    cross(b);
    EXPECT_EQ(stackTags(), std::vector<int>{4433}) << "a second log while one shows opens nothing";
    for (const char* close : {"4433-1-4", "4433-1-5"}) {
        SCOPED_TRACE(close);
        // The first round uses the window that is already up. Pressing a button closes it, so the
        // second round has to send the log again.
        if (stackTags().empty()) cross(b);
        ASSERT_EQ(stackTags(), std::vector<int>{4433});
        press(close);
        EXPECT_TRUE(stackTags().empty());
    }
}

TEST_F(NumberOneTest, ServerDisplayForm) {
    host.text().set("str5107", "Test");
    struct Case {
        std::optional<uint32_t> id;
        std::string shown;
    };
    // The ids sit on the edges of the ranges. Up to 899 the name is the id less 500, 900 is blank
    // and 901 is a text key. From 902 it is the id less 901, so 5099 gives 4198; from 5100 it is
    // the id less 5000, and 9100 less 9001 gives 99. An absent id gives an empty name.
    for (const Case& c : {Case{500, "0"}, Case{899, "399"}, Case{900, ""}, Case{901, "Test"}, Case{902, "1"},
                          Case{5099, "4198"}, Case{5100, "100"}, Case{9099, "4099"}, Case{9100, "99"}, Case{std::nullopt, ""}}) {
        std::string shown;
        run([&] { shown = numberOne_getSeverName(c.id); });
        EXPECT_EQ(shown, c.shown) << c.id.value_or(0);
    }
}

TEST_F(NumberOneTest, TheChampionsServerSeesTheChampionsPairAndTheRestWorship) {
    // The hero is placed on server 902, the one the information names, because the choice of
    // buttons compares the two.
    host.hero().heroInfo().serverID = 902;
    cross(info(1, 902, 2));
    EXPECT_NE(node("4432-14-661"), nullptr);
    for (auto [path, key] : {std::pair{"4432-14-661", "str3540"}, {"4432-14-662", "str20050"}, {"4432-6", "str3512"},
                             {"4432-22", "str3558"}, {"4432-7", "str3485"}, {"4432-16-4", "str3180"}})
        EXPECT_EQ(text(path), L(key)) << path;
    ASSERT_TRUE(button("4432-14-661"));
    EXPECT_EQ(button("4432-14-661")->getButtonType(), ZUButton::EnumBtnTypeAsh) << "nAwardSendFlag 0";
    takeSent();
    // The greyed button can still be pressed; its handler is replaced by one that sends nothing.
    press("4432-14-661");
    EXPECT_TRUE(sent().empty());
    cross(BodyBuilder().u16(11));
    ASSERT_TRUE(button("4432-14-662"));
    EXPECT_EQ(button("4432-14-662")->getButtonType(), ZUButton::EnumBtnType9Atlas);
    press("4432-14-662");
    EXPECT_EQ(takeRequests(), (Requests{req(1809, {10, 0})}));
    // Closing the window drops the held information, so the next message builds the panel afresh
    // with the other pair of buttons.
    run([] { removeWindowCtrlByTag(4432); });
    // The server still matches, but the winner flag is 0. Both are needed for the champion's pair,
    // so the worship pair appears.
    cross(info(0, 902, 2));
    EXPECT_NE(node("4432-14-663"), nullptr);
    EXPECT_NE(node("4432-14-664"), nullptr);
    EXPECT_EQ(text("4432-14-663"), "str3539") << "worship";
    EXPECT_EQ(text("4432-14-664"), "str20050");
    EXPECT_EQ(text("4432-14-21"), "3/5");
}

// The enter button by client version: from 370 it asks the battleground and waits, below it only
// tells why not.
struct EnterCase {
    // The client version the case runs under.
    int version;
    Requests requests;
    std::vector<std::string> messages;
    bool waits;
};

// Lets a failing case print its client version in place of raw bytes.
std::ostream& operator<<(std::ostream& os, const EnterCase& c) { return os << "client " << c.version; }

using NumberOneEnter = AtCaseVersion<NumberOneTest, EnterCase>;

TEST_P(NumberOneEnter, AsksTheBattlegroundFromVersion370) {
    // All zeros means no champion: the panel stays bare, yet the enter button must still work.
    cross(info(0, 0, 0));
    takeSent();
    press("4432-16-4");
    EXPECT_EQ(takeRequests(), GetParam().requests);
    EXPECT_EQ(takeMessages(), GetParam().messages);
    EXPECT_EQ(indicatorShown(), GetParam().waits);
}

// One version below the limit, the limit itself and one above it.
INSTANTIATE_TEST_SUITE_P(Versions, NumberOneEnter,
                         ::testing::Values(EnterCase{369, {}, {"str9367"}, false},
                                           EnterCase{370, {{1809, {13, 0}}}, {}, true},
                                           EnterCase{371, {{1809, {13, 0}}}, {}, true}));

TEST_F(NumberOneTest, AStandingConnectionGetsOneFifteenFieldLoginWithTheSecretsRedacted) {
    LoginLogic* login = LoginLogic::getSingleton();
    // A connection reported as standing makes the reply send the login at once; otherwise it would
    // first open one.
    login->setConnectSever(true);
    login->setAuthorize(424242);
    host.settings().appName = "IOS_TEST";
    cross(enter("k-one", "k-two"));
    EXPECT_TRUE(sent().empty()) << "nothing on the main transport";
    const auto& other = login->getOtherDataThread()->sent();
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].type, 1808);
    ASSERT_EQ(other[0].fields.size(), 15u);
    BodyBuilder expected;
    // The first eight values return in the order the reply gave them, while its port and address
    // are left out. The authorisation number takes field 8, counted from 0, and the two keys end
    // the body as fields 13 and 14.
    expected.u32(5001).u8(1).u32(77).u32(3).u32(20260101).u8(2).u32(40).u32(9101).u32(424242).u8(0).str("IOS_TEST")
        .u32(400).u32(5).str("k-one").str("k-two");
    EXPECT_EQ(other[0].body, expected.bytes());
    // The bytes sent hold the real values, but the recorded fields hold 0 and empty text, so
    // printing a message cannot reveal them.
    for (size_t i : {8u, 13u, 14u}) {
        EXPECT_TRUE(other[0].fields[i].secret) << i;
        EXPECT_EQ(other[0].fields[i].value, 0u);
        EXPECT_EQ(other[0].fields[i].text, "");
    }
    EXPECT_TRUE(indicatorShown());
    EXPECT_TRUE(login->callNames().empty());
    const std::string printed = describe(other[0]);
    EXPECT_EQ(printed.find("k-one"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("424242"), std::string::npos) << printed;
    EXPECT_NE(printed.find("u32:<secret>"), std::string::npos) << printed;
    EXPECT_EQ(host.traceLog(), std::vector<std::string>{}) << "no trace, so none that carries a key";
}

TEST_F(NumberOneTest, WithoutAConnectionTheReplyOpensOneAndAbsentKeysGoEmpty) {
    LoginLogic* login = LoginLogic::getSingleton();
    // Nothing stands yet, so the reply must only open the connection. The login is kept until the
    // host calls numberOne_connectOtherSever.
    cross(enter(std::nullopt, std::nullopt));
    ASSERT_EQ(login->calls().size(), 1u);
    EXPECT_EQ(login->calls()[0].description, "createNewDataTransThreadToGameServer \"10.0.0.9\" 8443");
    EXPECT_TRUE(login->getOtherDataThread()->sent().empty());
    login->setConnectSever(true);
    call("numberOne_connectOtherSever");
    const auto& other = login->getOtherDataThread()->sent();
    ASSERT_EQ(other.size(), 1u);
    ASSERT_EQ(other[0].fields.size(), 15u);
    const std::vector<uint8_t>& body = other[0].body;
    // Each empty string takes two zero bytes, so the pair still occupies its two fields and the
    // field count stays at 15.
    EXPECT_EQ(std::vector<uint8_t>(body.end() - 4, body.end()), (std::vector<uint8_t>{0, 0, 0, 0})) << "two empty strings";
}

TEST_F(NumberOneTest, NoSecondTransportWhenTheLoginIsDueSendsNothingAndLeavesTheIndicatorUp) {
    LoginLogic* login = LoginLogic::getSingleton();
    // The host reports a connection but hands out no transport, so the login has nowhere to go. It
    // must not fall back to the main transport.
    login->setOtherTransportOpens(false);
    login->setConnectSever(true);  // reported standing, but the host has no transport for it
    cross(enter("k-one", "k-two"));
    EXPECT_TRUE(sent().empty()) << "nothing on the main transport either";
    EXPECT_EQ(login->getOtherDataThread(), nullptr);
    EXPECT_TRUE(login->callNames().empty()) << "a standing connection is not opened again";
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_TRUE(indicatorShown());
    call("numberOne_connectOtherSever");  // the host calls it again: still no transport
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(indicatorShown()) << "it stays until another reply closes it";
    // Without a standing connection the reply opens one, which gives no transport either.
    login->setConnectSever(false);
    cross(enter("k-one", "k-two"));
    // The earlier calls left this list empty, so the single name comes from the reply just
    // crossed.
    EXPECT_EQ(login->callNames(), std::vector<std::string>{"createNewDataTransThreadToGameServer"});
    call("numberOne_connectOtherSever");
    EXPECT_TRUE(sent().empty());
    // Once a transport comes, the login kept from the reply goes on it.
    login->setOtherTransportOpens(true);
    login->setConnectSever(true);
    call("numberOne_connectOtherSever");
    ASSERT_EQ(login->getOtherDataThread()->sent().size(), 1u);
    EXPECT_EQ(login->getOtherDataThread()->sent()[0].type, 1808);
    EXPECT_EQ(login->getOtherDataThread()->sent()[0].fields.size(), 15u);
}

TEST_F(NumberOneTest, TheFlagFollowsTheHostAndTheMainWindowsClose) {
    EXPECT_EQ(numberOne_connectTmpSever(), 0);
    run([] { numberOne_setIsConnectTmpSever(true); });
    EXPECT_EQ(numberOne_connectTmpSever(), 1);
    cross(info(0, 0, 0));
    // The flag is cleared by the window's close handler, not by the host, so the test has to close
    // a window that was really opened.
    run([] { removeWindowCtrlByTag(4432); });
    EXPECT_EQ(numberOne_connectTmpSever(), 0);
}

TEST_F(NumberOneTest, ContestControlsFollowTheHudState) {
    // The controls belong to the contest map, so the map state is set before the main interface is
    // filled.
    host.mapInfo().setIsPvpMap(true);
    run([] {
        auto mi = GameScene::getMainInterface();
        for (int bar : {5932, 5900}) mi->addChild(ZUNode::node(), 0, bar);
    });
    run([] { numberOne_enterCheatMap(); });
    EXPECT_NE(node("5918-20160317"), nullptr);
    EXPECT_NE(node("5918-13900"), nullptr);
    // Phase 5 is past the qualifying stage: the score panel 13900 gives way to the fight panel
    // 13901, while the rules button stays. Phase 4 swaps them back.
    cross(BodyBuilder().u16(1).u32(5));
    EXPECT_EQ(node("5918-13900"), nullptr);
    EXPECT_NE(node("5918-13901"), nullptr);
    EXPECT_NE(node("5918-20160317"), nullptr);
    cross(BodyBuilder().u16(1).u32(4));
    EXPECT_EQ(node("5918-13901"), nullptr);
    EXPECT_NE(node("5918-13900"), nullptr);
    // The same phase 4 that restored the score panel now removes it, because the hero is no longer
    // on a contest map.
    host.mapInfo().setIsPvpMap(false);
    cross(BodyBuilder().u16(1).u32(4));
    EXPECT_EQ(node("5918-13900"), nullptr);
    EXPECT_EQ(node("5918-20160317"), nullptr) << "the rules button leaves with the other controls";
}

TEST_F(NumberOneTest, MajorEventsReadAtMostFiveAPart) {
    auto part = [](uint32_t n) {
        BodyBuilder b;
        b.u8(n);
        for (uint32_t i = 0; i < n; ++i) b.u16(i).str("E").str("S").u8(1).u16(30).u32(9);
        return b;
    };
    // Seven records are announced and present, but five are stored. The first part only collects,
    // so no world-events window is needed here.
    subMessage(LuaData_USERINFO_SERIOUS_EVENT_BEGIN, part(7));
    ASSERT_NE(numberOne_getAllSeriousEvent(), nullptr);
    EXPECT_EQ(numberOne_getAllSeriousEvent()->size(), 5u);
    run([] { numberOne_clearSeriousEvent(); });
    EXPECT_EQ(numberOne_getAllSeriousEvent(), nullptr);
}

// The major events are listened for from client version 365.
using NumberOneEventsAtVersion = AtCaseVersion<NumberOneTest, VersionGateCase>;
TEST_P(NumberOneEventsAtVersion, MajorEventsFromVersion365) {
    // Below version 365 nobody listens for the message, so the getter returns null, counted here
    // as zero events.
    subMessage(LuaData_USERINFO_SERIOUS_EVENT_BEGIN, BodyBuilder().u8(1).u16(1).str("E").str("S").u8(1).u16(30).u32(9));
    const auto* events = numberOne_getAllSeriousEvent();
    EXPECT_EQ(events ? events->size() : 0u, GetParam().open ? 1u : 0u);
}
INSTANTIATE_TEST_SUITE_P(Versions, NumberOneEventsAtVersion,
                         ::testing::Values(VersionGateCase{364, false}, VersionGateCase{365, true}, VersionGateCase{366, true}));

// The host's call by name shows the award list the championship holds.
TEST_F(NumberOneTest, TheHostOpensTheOlderAwardWindowByNameOnTheListHeld) {
    BodyBuilder b;
    b.u16(7).u8(1).u8(1).u32(16).u8(3).u32(1).u32(5).u32(1).u32(6).u32(1).u32(7);
    cross(b);
    call("numberOne2_showNumberOne2WndOld");
    EXPECT_EQ(stackTags(), std::vector<int>{4434});
    EXPECT_EQ(text("4434-2-5-0-2"), "str3565");
    // Closing drops the held list, so the second call by name still opens the window but finds
    // nothing to fill a row with.
    press("4434-2-3");
    call("numberOne2_showNumberOne2WndOld");
    EXPECT_EQ(stackTags(), std::vector<int>{4434});
    EXPECT_EQ(node("4434-2-5-0"), nullptr) << "no list held, no row";
}

}  // namespace
