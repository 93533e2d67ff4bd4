// Sharing the guild war's spoils (window 7016).
#include "host/kit/node.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/neighbours.h"
#include "layer/guildwar/guildwar.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Drives the hand-out window as a player would and checks the texts shown and the requests sent.
// The helpers build reply bodies and deliver them through setTrophieInfo, and pick works the
// choose button and the picker. The first test runs whole hand-outs from a table, the second
// follows one window through a refused question, a refill and incomplete bodies.
class TrophieTest : public LayerTest {
protected:
    void SetUp() override { startLayer(); }
    // The body starts after the sub-action, which is passed beside it, because receive expects the
    // stream to stand there.
    void deliver(int action, const BodyBuilder& b) {
        run([&] {
            ZUDataTransStream body(_MSG_ARENA, b.bytes());
            setTrophieInfo(action, body);
        });
    }
    void gifts(const Texts& items) {
        BodyBuilder b;
        b.u8(static_cast<uint32_t>(items.size()));
        for (const auto& i : items) b.str(i);
        deliver(43, b);
    }
    void members(const std::vector<std::pair<uint32_t, std::string>>& people) {
        BodyBuilder b;
        b.u8(static_cast<uint32_t>(people.size()));
        for (const auto& [id, name] : people) b.u32(id).str(name);
        deliver(44, b);
    }
    // Picks participant `index` (from 0) for award k (1 to 3).
    void pick(int award, int index) {
        // Award 1 is row 3 with button 21, so award 2 presses 7016-1-4-22.
        const std::string row = std::to_string(2 + award);
        press("7016-1-" + row + "-" + std::to_string(20 + award));
        select("7016-70161-1", index);
    }
};

TEST_F(TrophieTest, TheConfirmSendsThePickedIdOfEachAssignedAwardInAwardOrder) {
    struct Case {
        const char* what;
        // Indexes 2 and 3 are two participants named Cy, with ids 13 and 14, so "a shared name"
        // would fail if the name were used to find the id.
        std::vector<std::pair<int, int>> picks;  // award, participant index
        std::string question;                    // "" when sent at once
        std::string sent;
    };
    const std::vector<Case> cases{
        {"three distinct", {{1, 0}, {2, 1}, {3, 2}}, "", "1530 u16:45 u8:3 u32:11 u32:12 u32:13"},
        {"two assigned", {{2, 1}, {3, 2}}, "1", "1530 u16:45 u8:2 u32:12 u32:13"},
        {"none", {}, "3", "1530 u16:45 u8:0"},
        {"a shared name", {{1, 2}, {2, 3}, {3, 0}}, "", "1530 u16:45 u8:3 u32:13 u32:14 u32:11"},
        {"one member twice", {{1, 1}, {3, 1}}, "1", "1530 u16:45 u8:2 u32:12 u32:12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Given anew for each case, since closing the window at the end of the last one cleared
        // the participants.
        members({{11, "Ann"}, {12, "Bo"}, {13, "Cy"}, {14, "Cy"}});
        gifts({"Sword", "Shield", "Ring"});
        ASSERT_EQ(stackTags(), std::vector<int>{7016});
        for (const auto& [award, index] : c.picks) pick(award, index);
        // Drains what was sent so far, so the checks below see the confirm's request alone.
        takeSentNumbers();
        press("7016-2");
        // Every row says both: the question asked or not, and the hand-out sent.
        EXPECT_EQ(text("888889"), c.question.empty() ? "" : L("str6117") + c.question + L("str6118")) << "the question";
        if (!c.question.empty()) {
            // Nothing may go out before the question is answered.
            EXPECT_EQ(takeSentNumbers(), Texts{});
            press("888889-1");
        }
        EXPECT_EQ(takeSentNumbers(), Texts{c.sent});
        EXPECT_TRUE(stackTags().empty());
    }
}

TEST_F(TrophieTest, NoKeepsTheChoicesAndAGiftListOverTheOpenWindowRefillsIt) {
    members({{11, "Ann"}});
    gifts({"Sword", "Shield", "Ring", "Crown", "Cape"});
    EXPECT_EQ(text("7016-1-5-14"), "Ring");  // the first three shown
    pick(1, 0);
    EXPECT_EQ(text("7016-1-3-9-18"), "Ann");
    press("7016-2");
    // Button 0 is no: nothing is sent and Ann stays assigned.
    press("888889-0");
    EXPECT_EQ(takeSentNumbers(), Texts{});
    EXPECT_EQ(text("7016-1-3-9-18"), "Ann");
    gifts({"Bow"});
    EXPECT_EQ(stackTags(), std::vector<int>{7016});
    EXPECT_EQ(text("7016-1-3-12"), "Bow");
    // The refill drops the choice, and the label shows a blank again.
    EXPECT_EQ(text("7016-1-3-9-18"), " ");
    // An absent last name reads as empty; a body without its count changes nothing.
    BodyBuilder absent;
    // The count says two but one string follows, so the second award's item becomes empty.
    absent.u8(2).str("Axe");
    deliver(43, absent);
    EXPECT_EQ(text("7016-1-3-12"), "Axe");
    ASSERT_TRUE(node("7016-1-4-13"));
    EXPECT_EQ(text("7016-1-4-13"), "");
    // Without the count receive returns before it touches the list, so Axe stays.
    deliver(43, BodyBuilder{});
    EXPECT_EQ(text("7016-1-3-12"), "Axe");
}

}  // namespace
