/*
 * Feeds hand-built _MSG_FLOWER replies to the flower window and checks the node tree, the window
 * stack and the messages sent. The tests open for a player id first, because the flower receiver
 * exists only after the first getSingleton. The summary then puts the window up and sets the
 * player that later sends go to. Kinds and records fill the window, and an end closes the
 * transfer. A summary for id 7, the hero's own, gives the own view, other ids another player's.
 */
#include "layer/relation/relation_fixture.h"

#include "host/game/lookface.h"
#include "host/kit/animation.h"
#include "host/kit/menu_list.h"

#include <filesystem>
#include <fstream>

namespace {

[[maybe_unused]] constexpr uint32_t kOpen = 1004;
constexpr uint32_t kSend = 1005, kEnd = 1006, kShow99 = 1007;
// The replies with a body. The summary fills panel 1 of the window, the records panel 2 and the
// kinds panel 3.
constexpr uint32_t kKinds = 1001, kRecords = 1002, kSummary = 1003;

class SendFlowersTest : public RelationTest {
protected:
    // Sends the request only. No window comes up until a summary answers it.
    void open(uint32_t id) {
        run([id] { SendFlowersProcessor::getSingleton()->SendOpenFlowerMsg(id); });
    }
    // The tests read back the id, as the target of later sends, the name Mei and the 120, shown at
    // 5905-1-3-3.
    void summary(uint32_t id) {
        reply(_MSG_FLOWER, BodyBuilder().u16(kSummary).u32(id).str("Mei").u32(3).u32(5059).u32(120).u32(2).str("Bo").u32(40).u32(3)
                               .str("Cy").u32(90));
    }
    // Each pair is a flower count and a flag; flag 0 makes a kind that is dimmed and sends
    // nothing. The names are all Rose, so the rows differ on screen by colour mark only.
    void kinds(std::vector<std::pair<uint16_t, uint8_t>> rows) {
        BodyBuilder b;
        b.u16(kKinds).u8(static_cast<uint32_t>(rows.size()));
        for (auto [n, openType] : rows) b.u16(n).u32(5060).str("Rose").str("+10").str("5 gold").u8(openType);
        reply(_MSG_FLOWER, b);
    }
    // The id given for a row is also its tag in the list: the row of player 34 is pressed at
    // 5905-2-21-34-2-34.
    void records(std::vector<std::pair<uint32_t, std::string>> rows) {
        BodyBuilder b;
        b.u16(kRecords).u8(static_cast<uint32_t>(rows.size()));
        for (auto& [id, name] : rows) b.u32(id).u32(1).str(name).str("hi").str("today");
        reply(_MSG_FLOWER, b);
    }
    // After an end the next page of records starts a new list. An end with no records before it
    // leaves a single notice row.
    void end() { reply(_MSG_FLOWER, BodyBuilder().u16(kEnd)); }
    std::shared_ptr<ZUListBox> list(int tag) const { return ZUTypeCast::castNodeToListBox(node("5905-2-" + std::to_string(tag))); }
};

TEST_F(SendFlowersTest, TheReceiverComesWithTheFirstUseAndBothReceiversSeeEveryMessage) {
    host.resources().addVirtualFile("ani/lookface/9001");
    reply(_MSG_FLOWER, BodyBuilder().u16(kShow99));
    EXPECT_EQ(node("5704"), nullptr) << "no flower receiver yet";
    open(9);
    EXPECT_EQ(takeSentNumbers(), Texts{"1150 u16:1004 u32:9"});
    EXPECT_FALSE(indicatorShown()) << "no busy indicator";
    // The opening shows no indicator, so one is raised by hand to see that the reply takes it
    // down.
    raiseIndicator();
    summary(9);
    EXPECT_FALSE(indicatorShown()) << "the drinking receiver closes it";
    EXPECT_EQ(stackTags(), std::vector<int>{5905}) << "the flower receiver opens the window";
    reply(_MSG_FLOWER, BodyBuilder().u16(kShow99));
    EXPECT_NE(node("5704"), nullptr);
    EXPECT_NE(node("5705"), nullptr);
    EXPECT_EQ(stackTags(), std::vector<int>{5905}) << "the effect leaves the window";
    tick(2);
    EXPECT_EQ(node("5704"), nullptr);
    EXPECT_EQ(node("5705"), nullptr);
}

TEST_F(SendFlowersTest, AnotherPlayersWindowShowsKindsAndList21AndNeverAsks) {
    open(9);
    summary(9);
    // Places count from 1. The fourth kind's count 5 is none of 1, 9 and 99: its name carries no
    // colour mark and its button sends 99.
    kinds({{1, 1}, {9, 0}, {99, 1}, {5, 1}});
    EXPECT_EQ(text("5905-1-2"), "Mei");
    EXPECT_EQ(text("5905-1-3-3"), "120");
    ASSERT_TRUE(node("5905-1-5"));
    EXPECT_FALSE(node("5905-1-5")->getIsVisible()) << "the ranking link stands above the records";
    // The text still holds its marks, with an underscore between the parts. In "*55 gold" the mark
    // is *5 and the text "5 gold".
    auto kindText = [&](int i) { return std::dynamic_pointer_cast<ParsedNode>(node("5905-3-" + std::to_string(i) + "-102"))->getText(); };
    EXPECT_EQ(kindText(1), "*0Rose_*0+10_*55 gold");
    EXPECT_EQ(kindText(3), "*6Rose_*0+10_*55 gold");
    EXPECT_EQ(kindText(4), "Rose_*0+10_*55 gold");
    EXPECT_NE(node("5905-3-2-101-1"), nullptr) << "a kind that cannot be sent is dimmed";
    // Drops the opening request, so that the empty result after the press speaks for the press
    // alone.
    takeSent();
    press("5905-3-2-2");
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "and sends nothing";
    press("5905-3-3-3");
    press("5905-3-4-4");
    press("5905-3-1-1");
    EXPECT_EQ(takeSentNumbers(), (Texts{"1150 u16:1005 u8:0 u32:9 u32:99", "1150 u16:1005 u8:0 u32:9 u32:99",
                                        "1150 u16:1005 u8:0 u32:9 u32:1"}));
    end();
    EXPECT_NE(node("5905-2-23"), nullptr);
    EXPECT_TRUE(list(21)->getIsVisible());
    EXPECT_FALSE(list(22)->getIsVisible());
    EXPECT_EQ(list(21)->itemCount(), 1) << "the notice row";
    EXPECT_EQ(node("888889"), nullptr) << "never asks str5114";
}

TEST_F(SendFlowersTest, TheOwnWindowHasNoKindsUsesList22AndAsksToFindFriends) {
    // Asks for the hero's own id, 7 here, and so the summary for 7 below makes this the own view.
    run([] { LookSelfFlowersInfo(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1150 u16:1004 u32:7"});
    summary(7);
    kinds({{1, 1}});
    EXPECT_EQ(node("5905-3-1"), nullptr);
    ASSERT_TRUE(node("5905-1-5"));
    EXPECT_TRUE(node("5905-1-5")->getIsVisible());
    end();
    EXPECT_TRUE(list(22)->getIsVisible());
    EXPECT_FALSE(list(21)->getIsVisible());
    ASSERT_EQ(list(22)->itemCount(), 1);
    EXPECT_EQ(confirmation(), "str5114");
    answer(1);
    EXPECT_EQ(stackTags(), std::vector<int>{2028}) << "yes closes 5905 and opens the friend window";
}

TEST_F(SendFlowersTest, APageAfterAnEndReplacesTheListAndNamesComeFromTheirPage) {
    host.text().set("str5037", "Chat_View_Mail_Flowers");
    open(9);
    summary(9);
    records({{31, "Ann"}, {32, "Bo"}});
    // No end lies between the two pages, so 2 and 1 rows add up to 3. The page after the end
    // replaces them and leaves 2, not 5.
    records({{33, "Cy"}});
    EXPECT_EQ(list(21)->itemCount(), 3) << "pages of one transfer append";
    end();
    // Two rows share id 34. The menu opened from it is titled Di, the first of the two.
    records({{34, "Di"}, {34, "Ed"}});
    EXPECT_EQ(list(21)->itemCount(), 2);
    press("5905-2-21-34-2-34");
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(node(std::to_string(kMenuListTag) + "-100")));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(node(std::to_string(kMenuListTag) + "-100"))->getString(), "Di");
    takeSent();
    press(std::to_string(kMenuListTag) + "-1");
    EXPECT_EQ(takeSent(), Texts{"_MSG_PLAYERINFO u8:OTHERPLAYDATA_CHECK u8:0 u32:34 u32:0 str:\"\""});
    // A record after the player closed the window opens it again.
    run([] { removeWindowCtrlByTag(5905); });
    // The page alone brings the window back, with no new summary.
    records({{35, "Fa"}});
    EXPECT_EQ(stackTags(), std::vector<int>{5905});
    // A summary for another id switches the target.
    summary(12);
    // The last opening was for player 9, so the 12 in the message below can only come from the
    // summary.
    kinds({{9, 1}, {9, 1}});
    takeSent();
    press("5905-3-2-2");
    EXPECT_EQ(takeSentNumbers(), Texts{"1150 u16:1005 u8:0 u32:12 u32:9"});
}

TEST_F(SendFlowersTest, TheSentAnimationClosesTheWindowWhenItCompletes) {
    open(9);
    summary(9);
    reply(_MSG_FLOWER, BodyBuilder().u16(kSend));
    EXPECT_NE(node("5703"), nullptr);
    EXPECT_EQ(stackTags(), std::vector<int>{5905}) << "open while it plays";
    tick(2);
    EXPECT_EQ(node("5703"), nullptr);
    EXPECT_EQ(stackTags(), std::vector<int>{});
    // Opening again takes an open window away first.
    summary(9);
    // The old window goes with the request, and the stack stays empty because no summary answers
    // here.
    open(9);
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

// Tag 5905 is not the flower window's alone: its closes take the flower window only.
TEST_F(SendFlowersTest, TheClosesLeaveAnotherWindowOfTheTag) {
    auto other = pushWindowOf(5905);
    open(9);
    EXPECT_EQ(stackTags(), std::vector<int>{5905});
    // Both windows carry tag 5905, so the stack's tags can't tell them apart and the pointers are
    // compared.
    EXPECT_EQ(getCurentSceneWindow(5905), other) << "an opening takes only a flower window away";
    // The flower window under another window of the tag.
    run([] { removeAllWindwoController(); });
    summary(9);
    other = pushWindowOf(5905);
    reply(_MSG_FLOWER, BodyBuilder().u16(kSend));
    // The flower window lies below the other one now, so a close that simply took the top window
    // of the tag would remove the wrong one.
    tick(2);
    EXPECT_EQ(stackTags(), std::vector<int>{5905});
    EXPECT_EQ(getCurentSceneWindow(5905), other) << "the sent animation closes the flower window";
}

TEST_F(SendFlowersTest, WithoutTheAnimationTheWindowStays) {
    // A pack that has the window's layout and no animations.
    const auto dir = std::filesystem::temp_directory_path() / "relation_flowers_pack";
    std::filesystem::create_directories(dir / "layouts");
    // The directory is left behind after a run. Without overwrite_existing the copy would throw on
    // the next run, when the file is already there.
    std::filesystem::copy_file(std::filesystem::path(defaultResourceDir()) / "layouts" / "5905.json", dir / "layouts" / "5905.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(dir / "manifest.txt") << "# nothing\n";
    ASSERT_TRUE(host.loadResourcePack(dir.string()));
    open(9);
    summary(9);
    // The window normally goes when the animation completes. With no animation there is no
    // completion, so nothing closes it.
    run([] { showSendFlowSuccessAnimation(); });
    EXPECT_EQ(node("5703"), nullptr);
    EXPECT_EQ(stackTags(), std::vector<int>{5905});
}

TEST_F(SendFlowersTest, CutRepliesChangeNothing) {
    open(9);
    reply(_MSG_FLOWER, BodyBuilder().u16(kSummary).u32(9).str("Mei").u32(3));
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "a cut summary is dropped whole";
    // The id 9 was readable in the cut body and had been asked for, yet the target stays 0: only a
    // whole summary sets it.
    EXPECT_EQ(SendFlowersProcessor::getSingleton()->getPlayerId(), 0u);
    summary(9);
    records({{1, "Ann"}, {2, "Bo"}});
    EXPECT_EQ(text("5905-1-3-1"), "str5030");
    EXPECT_EQ(text("5905-2-23"), "str5038") << "the send button";
    ASSERT_TRUE(list(21));
    ASSERT_EQ(list(21)->itemCount(), 2);
    // The window shows a whole summary and list: a cut reply that were half applied would show.
    const std::string shown = dump();
    // Announces three records and stops after the first id.
    reply(_MSG_FLOWER, BodyBuilder().u16(kRecords).u8(3).u32(1));
    EXPECT_EQ(list(21)->itemCount(), 2);
    EXPECT_EQ(dump(), shown) << "a cut list";
    // Applied in part, this would show Lin in place of Mei.
    reply(_MSG_FLOWER, BodyBuilder().u16(kSummary).u32(9).str("Lin").u32(4));
    EXPECT_EQ(dump(), shown) << "a cut summary";
    reply(_MSG_FLOWER, BodyBuilder().u8(1));
    EXPECT_EQ(stackTags(), std::vector<int>{5905});
    EXPECT_EQ(dump(), shown) << "half a sub-action";
}

}  // namespace
