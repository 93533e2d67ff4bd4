// The world quiz on the fake clock: the window opening on the first message, the questions and
// their countdowns, the answer sent, the ranking, and the close with its acknowledgement.
#include "layer/daily/quiz.h"

#include "layer/daily/daily.h"
#include "host/sys/text.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Drives the quiz with hand-built 1021 replies on a fake clock and checks the window's texts, the
// button pictures and the messages sent back. The helpers build the replies: questions for the
// question parts, status for sub-action 4, while join calls the same entry a player's join uses.
// The main test runs one quiz from joining to closing, and each step starts from the state the one
// before it left, so its order matters. The other tests cover empty and cut bodies, the ranking's
// colours, and a window closed before the quiz ends.
class QuizTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "AnswerGuess"});
        // The button pictures are registered so that the comparisons with RES have real paths to
        // work on; background gives an empty string for a node that is no button, which must not
        // pass for a match.
        for (const char* p : {"img/new00285.png", "img/new00286.png", "img/new00287.png"})
            host.resources().addVirtualFile(p);
    }
    AnswerGuessModule* quiz() { return layerModule<AnswerGuessModule>(); }
    void join() { run([] { AnswerGuess::showAnswerGuessWnd(); }); }
    // n questions "Q1".. with answers "A1a".."A1d".
    void questions(int from, int n, uint32_t sub = 1) {
        // The number on the wire counts from zero while the names count from one: questions(7, 14,
        // 2) sends numbers 6 to 19 with the texts Q7 to Q20.
        BodyBuilder b;
        b.u16(sub).u8(n);
        for (int i = from; i < from + n; ++i) {
            const std::string q = "Q" + std::to_string(i);
            b.u8(i - 1).str(q).str(q + "a").str(q + "b").str(q + "c").str(q + "d");
        }
        reply(1021, b);
    }
    void status(uint32_t st, uint32_t countdown, uint32_t number, uint32_t answer = 0) {
        reply(1021, BodyBuilder().u16(4).u8(st).u16(countdown).u8(number).u8(answer));
    }
    std::string background(const std::string& path) {
        auto b = ZUTypeCast::castNodeToButton(node(path));
        return b ? b->getBackgroundImage() : "";
    }
};

// Plays a whole quiz. The number in 4001-4 is twenty less the questions begun, so question
// position 0 gives 19, position 4 gives 15 and position 19 gives 0.
TEST_F(QuizTest, TheFirstMessageOpensAndTheQuestionsRun) {
    join();
    EXPECT_EQ(takeSentNumbers(), Calls{"1006 u16:76 u16:4 u8:1"});
    EXPECT_TRUE(stackTags().empty()) << "the join opens nothing";
    questions(1, 6);
    EXPECT_EQ(stackTags(), std::vector<int>{4001});
    EXPECT_EQ(text("4001-4"), "20");
    EXPECT_EQ(text("4001-300-33"), "0");
    // Sub-action 2 adds to the six questions of the first part, making 20 in the same window.
    questions(7, 14, 2);
    EXPECT_EQ(stackTags(), std::vector<int>{4001}) << "no second window";
    ASSERT_EQ(quiz()->allAnswerList.size(), 20u);

    status(0, 30, 0);
    EXPECT_EQ(text("4001-100-10"), L("str3009"));
    EXPECT_EQ(text("4001-200-210"), L("str3010"));
    EXPECT_EQ(text("4001-200-240"), L("str3013"));
    EXPECT_EQ(text("4001-200-887"), L("str3020"));
    ASSERT_NE(node("4001-200-888"), nullptr);
    tick(30);
    EXPECT_EQ(node("4001-200-888"), nullptr) << "the start countdown removes itself";
    EXPECT_NE(node("4001-200-887"), nullptr);

    // Status 1 begins question 0 and takes away the start caption 887, which had outlived its own
    // countdown 888.
    status(1, 10, 0);
    EXPECT_EQ(node("4001-200-887"), nullptr);
    EXPECT_EQ(text("4001-100-10"), "1. Q1");
    EXPECT_EQ(text("4001-200-220"), "Q1b");
    EXPECT_EQ(text("4001-4"), "19");
    tick(10);  // the countdown ends: the wait step
    // The number has already moved on to the next position while the window waits, and a press in
    // that time must send nothing.
    EXPECT_EQ(*quiz()->questionNum, 1u);
    press("4001-200-21");
    EXPECT_TRUE(takeSent().empty()) << "the buttons wait";

    // Status 2 joins in the wait after question 4. When its 5 seconds end, question 5 begins by
    // itself, with no further message from the server.
    status(2, 5, 4);
    EXPECT_EQ(text("4001-4"), "15");
    tick(5);
    EXPECT_EQ(text("4001-100-10"), "6. Q6");
    // A question begun this way runs 20 seconds, so 13 ticks leave 7. Button 23 is the third of 21
    // to 24 and goes out as answer 2, which gives question 5, answer 2, 7 seconds.
    tick(13);
    press("4001-200-23");
    EXPECT_EQ(takeSentNumbers(), Calls{"1021 u16:3 u8:5 u8:2 u8:7"});
    EXPECT_EQ(background("4001-200-23"), RES("img/new00287.png"));
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(node("4001-200-230")));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(node("4001-200-230"))->getColor(), (ZUColor{255, 132, 0, 123}));
    press("4001-200-24");
    EXPECT_TRUE(takeSent().empty()) << "one answer a question";

    // Status 3 marks the answer it names: answer 1 is button 22. Answers run from 0 to 3, so the 4
    // sent next matches no button.
    status(3, 4, 6, 1);
    EXPECT_EQ(background("4001-200-22"), RES("img/new00287.png"));
    status(3, 4, 6, 4);  // no such answer: nothing marked
    EXPECT_EQ(background("4001-200-21"), RES("img/new00286.png"));

    // A countdown of 65535 still leaves 0 seconds after twenty ticks. Position 19 is the last
    // question, so no wait step follows and the buttons go on sending.
    status(1, 0xFFFF, 19);
    EXPECT_EQ(text("4001-100-10"), "20. Q20");
    EXPECT_EQ(text("4001-4"), "0");
    tick(20);
    press("4001-200-21");
    EXPECT_EQ(takeSentNumbers(), Calls{"1021 u16:3 u8:19 u8:0 u8:0"}) << "no wait after the last question";

    // The close empties the question list, removes the window and is answered with the same
    // sub-action. The own result that follows then finds no window and opens a new one.
    reply(1021, BodyBuilder().u16(7));
    EXPECT_TRUE(stackTags().empty());
    EXPECT_TRUE(quiz()->allAnswerList.empty());
    EXPECT_EQ(takeSentNumbers(), Calls{"1021 u16:7"});
    reply(1021, BodyBuilder().u16(6).u16(80).u16(3));
    EXPECT_EQ(stackTags(), std::vector<int>{4001}) << "after the close any message opens again";
    EXPECT_EQ(text("4001-300-33"), "80");
    EXPECT_EQ(text("4001-300-34"), "3");
}

// Covers the lengths a body can get wrong: a zero count with and without bytes behind it, a count
// larger than the records present, and a status that ends early.
TEST_F(QuizTest, CountsOfZeroAndShortParts) {
    reply(1021, BodyBuilder().u16(1).u8(0));
    EXPECT_TRUE(quiz()->allAnswerList.empty()) << "no bytes, no phantom question";
    // A zero count with bytes behind it is read as one record. The four answers are absent here
    // and are stored as a single space.
    reply(1021, BodyBuilder().u16(1).u8(0).u8(0).str("Q"));
    ASSERT_EQ(quiz()->allAnswerList.size(), 1u);
    EXPECT_EQ(quiz()->allAnswerList[0].szAnswer[3], " ");
    reply(1021, BodyBuilder().u16(1).u8(3).u8(0).str("Q").str("a").str("b").str("c").str("d"));
    EXPECT_EQ(quiz()->allAnswerList.size(), 1u) << "a cut part stores nothing";
    reply(1021, BodyBuilder().u16(4).u8(1).u16(5));
    EXPECT_EQ(text("4001-100-10"), "") << "a cut status changes nothing";

    reply(1021, BodyBuilder().u16(5).u8(0));
    EXPECT_EQ(text("4001-400-401"), " ");
    BodyBuilder b;
    // Twelve rows are sent, and row 10 is the last one checked. The columns start at 400, 420 and
    // 440, so row 10 has rank 110 in 410, name P10 in 430 and score 50 - 10 = 40 in 450.
    b.u16(5).u8(12);
    for (int i = 1; i <= 12; ++i) b.u16(i + 100).str("P" + std::to_string(i)).u16(50 - i);
    reply(1021, b);
    EXPECT_EQ(text("4001-400-401"), "101");
    EXPECT_EQ(text("4001-400-430"), "P10");
    EXPECT_EQ(text("4001-400-450"), "40");
    // A shorter ranking replaces the longer one: rows 1 and 2 take the new values and row 3 goes
    // back to a space.
    reply(1021, BodyBuilder().u16(5).u8(2).u16(7).str("X").u16(9).u16(8).str("Y").u16(1));
    EXPECT_EQ(text("4001-400-422"), "Y");
    EXPECT_EQ(text("4001-400-403"), " ");
    EXPECT_EQ(text("4001-400-402"), "8");
}

// The ranking's top three rows stand out in all three columns, red, orange and blue, as the window
// is built and again as each ranking arrives; the rows below keep the colour they have.
TEST_F(QuizTest, TheRankingsTopThreeRowsAreRedOrangeAndBlue) {
    using Rows = std::vector<std::string>;  // rows 1 to 4, each column's colour as "r,g,b,a"
    auto rows = [&] {
        Rows seen;
        for (int row = 1; row <= 4; ++row) {
            std::string line;
            for (int column : {400, 420, 440}) {
                auto label = ZUTypeCast::castNodeToLabel(node("4001-400-" + std::to_string(column + row)));
                const ZUColor c = label ? label->getColor() : ZUColor{0, 0, 0, 0};
                line += (line.empty() ? "" : " ") + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
                        "," + std::to_string(c.a);
                if (label) label->setColor({134, 134, 134, 255});  // so that the next ranking must colour it again
            }
            seen.push_back(line);
        }
        return seen;
    };
    questions(1, 1);
    // Reading the rows also paints them grey, so this first call sees the colours set when the
    // window was built, with row 4 still white.
    EXPECT_EQ(rows(), (Rows{"255,0,0,255 255,0,0,255 255,0,0,255", "255,132,0,123 255,132,0,123 255,132,0,123",
                            "0,255,255,255 0,255,255,255 0,255,255,255", "255,255,255,255 255,255,255,255 255,255,255,255"}));
    BodyBuilder b;
    b.u16(5).u8(4);
    for (int i = 1; i <= 4; ++i) b.u16(i).str("P" + std::to_string(i)).u16(100 - i);
    reply(1021, b);
    // Row 4 has a player in this ranking but keeps the grey, which shows that the colouring stops
    // after the third row.
    EXPECT_EQ(rows(), (Rows{"255,0,0,255 255,0,0,255 255,0,0,255", "255,132,0,123 255,132,0,123 255,132,0,123",
                            "0,255,255,255 0,255,255,255 0,255,255,255", "134,134,134,255 134,134,134,255 134,134,134,255"}));
}

// A window removed by the player stays away while the quiz goes on, and its removal sends nothing.
// Unlike the server's close it keeps the questions, so a new join can show Q2 without their being
// sent again.
TEST_F(QuizTest, AClosedWindowShowsNothingUntilTheNextJoin) {
    questions(1, 2);
    run([] {
        if (auto nav = getCurentSceneNavigationController()) nav->removeWindowControllerByTag(4001);
    });
    status(1, 10, 0);
    EXPECT_TRUE(stackTags().empty());
    EXPECT_TRUE(takeSent().empty());
    join();
    // Empties the record of sent messages, which holds the request made by the join.
    takeSentNumbers();
    status(1, 10, 1);
    EXPECT_EQ(text("4001-100-10"), "2. Q2") << "the questions kept";
}

}  // namespace
