/*
 * Runs a live quiz of twenty questions in one window. Each server message enters at
 * recvAnswerGuessInfo, which opens the window when allowed and picks a reader by sub-action.
 * Questions collect in allAnswerList in the order they arrive, so they must come before the states
 * that show them. questionNum, counted from 0 while a question runs, ties the state messages, the
 * countdown callbacks and the answer request together. Countdowns move the quiz on between
 * messages, and exitQuestion clears what the next quiz must not inherit.
 */
#include "layer/daily/quiz.h"

#include "layer/daily/daily.h"

#include "host/host.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

#include <array>
#include <string>

LAYER_MODULE_NAMED(AnswerGuessModule, "AnswerGuess");

namespace {

// Also the countdown's length in seconds where a state gives a negative time or a question is
// shown without a state.
constexpr int kRun = 20;                 // questions in a quiz
constexpr int kWaitSeconds = 3;          // the pause after a question's countdown
constexpr int kCountdownTag = 999, kStartLabelTag = 887, kStartCountdownTag = 888;
// The answer buttons are 21 to 24 and their labels 210 to 240, so a label's tag is ten times its
// button's. questionEnter counts on that.
constexpr int kQuestionBoxTag = 10, kFirstButton = 21;
constexpr int kFontSize = 15;
constexpr const char* kUnchosen = "img/new00286.png";
constexpr const char* kChosen = "img/new00287.png";
// These paths name the panels by the tags that initControl gives them as plain numbers; the two
// have to change together.
constexpr TagPath kQuestionPanel{"100"};
constexpr TagPath kAnswerPanel{"200"};
constexpr TagPath kOwnPanel{"300"};
constexpr TagPath kRankPanel{"400"};
constexpr TagPath kCountdownPanel{"500"};
constexpr TagPath kRemaining{"4"};

ZUPoint at(double x, double y) { return {SX(x), SY(y)}; }

// A red countdown in seconds that runs onEnd when it closes. It isn't attached to anything: the
// caller adds it, under the same tag, so that it can be found and replaced.
std::shared_ptr<CountDownNode> newCountdown(int seconds, int tag, std::function<void()> onEnd) {
    auto count = CountDownNode::newCountDownNode(DisplayTimeType_Second, kFontSize);
    count->setColor(getColorRed());
    count->setTag(tag);
    count->luasetSelectorOnClose(std::move(onEnd));
    count->setTime(seconds);
    return count;
}

// Takes a null panel, so callers can pass on the result of a find unchecked; i runs from 0 to 3.
std::shared_ptr<ZUButton> answerButton(const NodePtr& panel, int i) {
    return panel ? at<ZUButton>(panel, kFirstButton + i) : nullptr;
}

}  // namespace

// Opens no window itself. It clears the flag and asks the server, and the first quiz message to
// come back then opens the window.
void AnswerGuess::showAnswerGuessWnd() {
    if (auto* m = layerModule<AnswerGuessModule>()) m->openAnswerGuessWnd = 0;
    Request(_MSG_USERINFO, USERINFO_JION_WORLD_EVENT).u16(4).u8(1).send(false);
}

void AnswerGuessModule::load() {
    if (auto* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&AnswerGuessModule::recvAnswerGuessInfo>(), _MSG_QUIZGAME);
    if (Host* host = Host::current()) host->registerEntry("AnswerGuess_showAnswerGuessWnd", [] { AnswerGuess::showAnswerGuessWnd(); });
}

// Builds the window with its texts still empty. The message readers fill it later by tag, so a tag
// changed here must also change in the reader that uses it.
std::shared_ptr<ZUWindow> AnswerGuessModule::initControl() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(m_screen.tag());
    wnd->setContentSize({SX(480), SY(320)});
    if (const std::string& title = RES("img/new00285.pn"); !title.empty()) wnd->setTitleWithImage(title);

    auto questions = newPanel(100, 300, 80, ZUDragNode::EnumFrameTypeRound);
    questions->setPosition(at(10, 200));
    auto box = ZUTextBox::boxWithWidthHeight(SX(290), SY(70));
    box->setFontSize(kFontSize);
    box->setPosition(at(5, 5));
    questions->addChild(box, 1, kQuestionBoxTag);
    wnd->addChild(questions, 1, 100);

    auto answers = newPanel(200, 300, 150, ZUDragNode::EnumFrameTypeRound);
    answers->setPosition(at(10, 40));
    // On client type 2 the answer texts sit 10 units lower than their buttons.
    const double textLift = CLIENT_TYPE() == 2 ? -10 : 0;
    for (int i = 0; i < 4; ++i) {
        auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        if (const std::string& n = RES("img/new00286.pn"); !n.empty()) button->setBackgroundImage(n);
        if (const std::string& p = RES("img/new00287.pn"); !p.empty()) button->setSelectedImage(p);
        button->setTouchRectScale(18, 2);
        // The four answers go downwards at 125, 90, 55 and 20.
        button->setPosition(at(15, 125 - 35 * i));
        answers->addChild(button, 1, kFirstButton + i);
        addLabel(*answers, "", kFontSize, 40, 125 - 35 * i + textLift, std::nullopt, 210 + 10 * i);
    }
    wnd->addChild(answers, 1, 200);

    auto own = newPanel(300, 150, 60, ZUDragNode::EnumFrameTypeRound);
    own->setPosition(at(320, 250));
    addLabel(*own, L("str3003"), kFontSize, 5, 35, std::nullopt, 31);
    addLabel(*own, L("str3004"), kFontSize, 5, 10, getColorRed(), 32);
    // Labels 33 and 34 are the score and the rank that playerRanking overwrites.
    addLabel(*own, "0", kFontSize, 90, 35, std::nullopt, 33);
    addLabel(*own, "0", kFontSize, 90, 10, std::nullopt, 34);
    wnd->addChild(own, 1, 300);

    auto ranking = newPanel(400, 150, 235, ZUDragNode::EnumFrameTypeRound);
    ranking->setPosition(at(320, 10));
    addLabel(*ranking, L("str3005"), kFontSize, 5, 215, std::nullopt, 41);
    addLabel(*ranking, L("str3006"), kFontSize, 40, 215, std::nullopt, 42);
    addLabel(*ranking, L("str3007"), kFontSize, 110, 215, std::nullopt, 43);
    constexpr std::array<std::optional<ZUColor>, 3> kTop{getColorRed(), getColorOrange(), getColorBlue()};
    // Ten rows from 195 down to 15, with tags 401 to 410 for the rank, 421 to 430 for the name and
    // 441 to 450 for the score. answerList writes by the same sums.
    for (int i = 1; i <= 10; ++i) {
        const std::optional<ZUColor> colour = i <= 3 ? kTop[i - 1] : std::nullopt;
        const double y = 215 - 20 * i;
        addLabel(*ranking, "", kFontSize, 5, y, colour, 400 + i);
        addLabel(*ranking, "", kFontSize, 40, y, colour, 420 + i);
        addLabel(*ranking, "", kFontSize, 110, y, colour, 440 + i);
    }
    wnd->addChild(ranking, 1, 400);

    // An empty holder with a fixed place: newQuestionCountdown swaps the countdown under it.
    auto holder = ZUDragNode::node();
    holder->setPosition(at(110, 290));
    wnd->addChild(holder, 1, 500);
    addLabel(*wnd, L("str3001"), kFontSize, 10, 290, std::nullopt, 1);
    addLabel(*wnd, L("str3002"), kFontSize, 180, 290, std::nullopt, 3);
    addLabel(*wnd, "20", kFontSize, 260, 290, getColorGreen(), 4);
    return wnd;
}

// The flag is set by the builder, so it changes only when the screen really goes to build the
// window.
std::shared_ptr<ZUWindow> AnswerGuessModule::firstOpening() {
    openAnswerGuessWnd = 1;
    return initControl();
}

void AnswerGuessModule::recvAnswerGuessInfo() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    // Comes before the sub-action is read, so that the readers find their panels. With the flag at
    // 1 a window closed meanwhile isn't opened again by the next message.
    if (openAnswerGuessWnd == 0) m_screen.open<&AnswerGuessModule::firstOpening, &AnswerGuessModule::releaseControl>();
    switch (s->readShort()) {
    case MSG_QUIZ_ACTION_QUIZ:
    // Both sub-actions carry questions and are appended alike; nothing here waits for the last
    // part.
    case MSG_QUIZ_ACTION_QUIZ_END: readQuestions(*s); break;
    case MSG_QUIZ_ACTION_CURRENT_STATUS: answerState(*s); break;
    case MSG_QUIZ_ACTION_RANK_INFO: answerList(*s); break;
    case MSG_QUIZ_ACTION_CUR_RANK: playerRanking(*s); break;
    case MSG_QUIZ_ACTION_CLOSE_QUIZ: exitQuestion(); break;
    default:
        // Reported only if a sub-action was really read; a stream that ended before it is dropped
        // silently.
        if (!s->isShort()) subActionNotHandled();
        break;
    }
}

namespace {

// A part's record count: 0 stands for one record, read only while bytes remain.
uint32_t partCount(ZUDataTransStream& s) {
    const uint32_t count = s.readByte();
    if (count != 0) return count;
    return s.remaining() > 0 ? 1 : 0;
}

}  // namespace

// Collects the part on the side and appends it only when it was read to the end. A cut message
// therefore adds nothing, where half a part would shift the place of each question after it.
void AnswerGuessModule::readQuestions(ZUDataTransStream& s) {
    const uint32_t count = partCount(s);
    std::vector<stAnswerQuiz> part;
    for (uint32_t i = 0; i < count && !s.isShort(); ++i) {
        stAnswerQuiz q;
        s.readByte();  // the server's number: a question's place is its arrival
        readAbsentText(s, q.szQuiz, " ");
        for (std::string& a : q.szAnswer) readAbsentText(s, a, " ");
        part.push_back(std::move(q));
    }
    if (s.isShort()) return;
    allAnswerList.insert(allAnswerList.end(), part.begin(), part.end());
}

// Counts from 1, and gives nullptr for 0 and for places not yet received: with 20 questions held,
// 20 is the last one and 21 gives null. The pointer lasts only until the list grows or is cleared.
const AnswerGuessModule::stAnswerQuiz* AnswerGuessModule::question(uint32_t position) const {
    return position >= 1 && position <= allAnswerList.size() ? &allAnswerList[position - 1] : nullptr;
}

// The old countdown goes first, so one at most hangs under the tag and questionEnter reads the
// time of the current one. Without a window it does nothing.
void AnswerGuessModule::newQuestionCountdown(int seconds, std::function<void()> onEnd) {
    auto holder = m_screen.find(kCountdownPanel);
    if (!holder) return;
    holder->removeChildByTag(kCountdownTag, true);
    holder->addChild(newCountdown(seconds, kCountdownTag, std::move(onEnd)), 1, kCountdownTag);
}

// Switches all four buttons together, between sending an answer and the handler for presses
// outside a running question.
void AnswerGuessModule::setAnswerHandlers(bool answering) {
    auto panel = m_screen.find(kAnswerPanel);
    for (int i = 0; i < 4; ++i)
        if (auto button = answerButton(panel, i))
            button->luaSetSelectorOnClicked(answering ? ClickHandler(on<&AnswerGuessModule::questionEnter>())
                                                      : ClickHandler(on<&AnswerGuessModule::notQuestionEnter>()));
}

void AnswerGuessModule::setRemaining(int count) {
    // A place beyond the twentieth would give a negative rest; the label then keeps its last
    // number.
    if (count < 0) return;
    if (auto label = m_screen.find(kRemaining)) setLabel(label, std::to_string(count));
}

// Puts the window where the server says the quiz stands, which also serves a player who joins
// midway. Nothing changes unless the whole record was read and the window is open. The first
// switch sets the countdown and what follows its end, the second the buttons, labels and position.
void AnswerGuessModule::answerState(ZUDataTransStream& s) {
    MSG_tInfo3 r;
    r.ucStatus = s.readByte();
    // Read as signed, so 0xFFFF becomes -1 and is taken as 20 seconds.
    r.usCountDown = static_cast<int16_t>(s.readShort());
    r.ucQuizNumber = s.readByte();
    r.ucAnswer = s.readByte();
    if (s.isShort() || !m_screen.isOpen()) return;
    questionNum = r.ucQuizNumber;
    // The record counts from 0 and the list from 1: number 4 is question 5 and leaves 15 to come.
    const uint32_t p = r.ucQuizNumber + 1;
    const int t = r.usCountDown < 0 ? kRun : r.usCountDown;
    const int remaining = kRun - static_cast<int>(p);
    auto answers = m_screen.find(kAnswerPanel);
    // If the question hasn't arrived, its text is skipped, but the countdown and the rest of the
    // state still apply.
    if (const stAnswerQuiz* q = question(p)) {
        const bool started = r.ucStatus != 0;
        if (auto box = find<ZUTextBox>(m_screen.find(kQuestionPanel), kQuestionBoxTag))
            box->setText(started ? std::to_string(p) + "." + q->szQuiz : L("str3009"));
        static constexpr const char* kNotStarted[4] = {"str3010", "str3011", "str3012", "str3013"};
        if (answers)
            for (int i = 0; i < 4; ++i) setLabel(answers, 210 + 10 * i, started ? q->szAnswer[i] : L(kNotStarted[i]));
    }
    switch (r.ucStatus) {
    case 0: newQuestionCountdown(t, [] {}); break;
    // State 2 is the pause between questions: when it ends, the next question is shown without
    // waiting for another message.
    case 2: newQuestionCountdown(t, [] {
            if (auto* m = layerModule<AnswerGuessModule>()) m->updateQuestion(std::nullopt);
        });
        break;
    default: newQuestionCountdown(t, on<&AnswerGuessModule::waitQuestion>()); break;
    }
    switch (r.ucStatus) {
    case 0:
        questionNum = 1;
        if (answers) {
            // A repeated state 0 would otherwise stack a second notice and a second start
            // countdown.
            answers->removeChildByTag(kStartLabelTag, true);
            answers->removeChildByTag(kStartCountdownTag, true);
            addLabel(*answers, L("str3020"), kFontSize, 100, 160, getColorRed(), kStartLabelTag);
            auto start = newCountdown(t, kStartCountdownTag, on<&AnswerGuessModule::beginQuestionEnter>());
            start->setPosition(at(200, 160));
            answers->addChild(start, 2, kStartCountdownTag);
        }
        break;
    case 1:
        // The first question takes away the notice and the countdown of the start.
        if (r.ucQuizNumber == 0 && answers) {
            answers->removeChildByTag(kStartLabelTag, true);
            answers->removeChildByTag(kStartCountdownTag, true);
        }
        // Replaces the countdown set above with one of the same length. It matters for question
        // 20, where updateQuestion leaves the end without a follow-up.
        updateQuestion(r);
        // Needed as well: updateQuestion binds a button only when both pictures resolve, this call
        // binds them regardless.
        setAnswerHandlers(true);
        setRemaining(remaining);
        break;
    case 2:
        // Moves on for the callback set above: number 4 gives 5 here, and updateQuestion then
        // shows question 6.
        questionNum = r.ucQuizNumber + 1;
        setRemaining(remaining);
        break;
    case 3:
        // Marks an answer already given: 2 colours button 23 and label 230. The limit of 3 keeps a
        // larger value from reaching tags outside the four answers.
        if (question(p) && r.ucAnswer <= 3) {
            if (auto button = answerButton(answers, static_cast<int>(r.ucAnswer)))
                if (const std::string& chosen = RES(kChosen); !chosen.empty()) button->setBackgroundImage(chosen);
            if (answers)
                if (auto label = at<ZULabel>(answers, 210 + 10 * static_cast<int>(r.ucAnswer)))
                    label->setColor(getColorOrange());
        }
        setRemaining(remaining);
        break;
    default: break;
    }
}

// Takes away only the start countdown; the notice beside it stays until the state of the first
// question.
void AnswerGuessModule::beginQuestionEnter() {
    if (auto answers = m_screen.find(kAnswerPanel)) answers->removeChildByTag(kStartCountdownTag, true);
}

// Shows the question at questionNum and makes it answerable. State 1 passes its record for the
// time left; after a pause there is no record and the question gets the full 20 seconds.
void AnswerGuessModule::updateQuestion(const std::optional<MSG_tInfo3>& record) {
    // The position is empty once exitQuestion has run, so a countdown that ends late shows
    // nothing.
    if (!questionNum) return;
    const uint32_t p = *questionNum + 1;
    const stAnswerQuiz* q = question(p);
    if (!q) return;
    const int t = record ? (record->usCountDown < 0 ? kRun : record->usCountDown) : kRun;
    // No pause follows the last question, so its countdown ends without calling waitQuestion.
    if (p == kRun) newQuestionCountdown(t, [] {});
    else newQuestionCountdown(t, on<&AnswerGuessModule::waitQuestion>());
    if (auto panel = m_screen.find(kQuestionPanel))
        if (auto box = at<ZUTextBox>(panel, kQuestionBoxTag))
            box->setText(std::to_string(p) + ". " + q->szQuiz);
    auto answers = m_screen.find(kAnswerPanel);
    if (answers)
        for (int i = 0; i < 4; ++i) setLabel(answers, 210 + 10 * i, q->szAnswer[i], getColorWhite());
    const std::string& unchosen = RES(kUnchosen);
    const std::string& chosen = RES(kChosen);
    for (int i = 0; i < 4; ++i) {
        auto button = answerButton(answers, i);
        // Without both pictures the button keeps its look and its present handler.
        if (!button || unchosen.empty() || chosen.empty()) continue;
        button->setBackgroundImage(unchosen);
        button->setSelectedImage(chosen);
        button->setTouchRectScale(18, 1);
        button->luaSetSelectorOnClicked(on<&AnswerGuessModule::questionEnter>());
    }
    setRemaining(kRun - static_cast<int>(p));
}

// Runs when a question's time is up. It moves the position on, from 4 to 5 after question 5, and
// shows a three-second countdown that does nothing at its end: from here the next question comes
// with a state message.
void AnswerGuessModule::waitQuestion() {
    if (auto holder = m_screen.find(kCountdownPanel)) holder->removeChildByTag(kCountdownTag, true);
    if (questionNum) ++*questionNum;
    newQuestionCountdown(kWaitSeconds, [] {});
    // Presses during the pause must not send an answer, least of all under the position just moved
    // on.
    setAnswerHandlers(false);
}

// Marks the choice and sends it with the seconds shown on the countdown. For question 5, button 23
// sends position 4, answer 2 and the time; label 230 turns orange.
void AnswerGuessModule::questionEnter(int tag) {
    auto answers = m_screen.find(kAnswerPanel);
    if (auto button = answers ? at<ZUButton>(answers, tag) : nullptr)
        if (const std::string& chosen = RES(kChosen); !chosen.empty()) button->setBackgroundImage(chosen);
    if (answers)
        if (auto label = at<ZULabel>(answers, tag * 10)) label->setColor(getColorOrange());
    // Done before the request goes out, so a second press on any answer can't send another one for
    // this question.
    setAnswerHandlers(false);
    // Stays 0 if no countdown is up.
    int seconds = 0;
    if (auto holder = m_screen.find(kCountdownPanel))
        if (auto count = find<CountDownNode>(holder, kCountdownTag))
            seconds = count->getCurTime();
    Request(_MSG_QUIZGAME, MSG_QUIZ_ACTION_ANSWER)
        .u8(questionNum.value_or(0))
        .u8(static_cast<uint32_t>(tag - kFirstButton))
        .u8(static_cast<uint32_t>(seconds))
        .send(false);
}

// Reads all the rows before touching a label, so a short message leaves the ranking on show as it
// was.
void AnswerGuessModule::answerList(ZUDataTransStream& s) {
    const uint32_t count = partCount(s);
    std::vector<stQuizRank> rows;
    for (uint32_t i = 0; i < count && !s.isShort(); ++i) {
        stQuizRank row;
        row.usRank = s.readShort();
        readAbsentText(s, row.szName, " ");
        row.usScore = s.readShort();
        rows.push_back(std::move(row));
    }
    if (s.isShort()) return;
    auto panel = m_screen.find(kRankPanel);
    if (!panel) return;
    constexpr std::array<std::optional<ZUColor>, 3> kTop{getColorRed(), getColorOrange(), getColorBlue()};
    // Writes all ten rows each time and blanks those without a record, or names from a longer list
    // would stay. Rows past the tenth aren't shown. The colour goes by the place in the message,
    // not by usRank.
    for (int i = 1; i <= 10; ++i) {
        const std::optional<ZUColor> colour = i <= 3 ? kTop[i - 1] : std::nullopt;
        const bool has = static_cast<size_t>(i) <= rows.size();
        setLabel(panel, 400 + i, has ? std::to_string(rows[i - 1].usRank) : " ", colour);
        setLabel(panel, 420 + i, has ? rows[i - 1].szName : " ", colour);
        setLabel(panel, 440 + i, has ? std::to_string(rows[i - 1].usScore) : " ", colour);
    }
}

// The score comes before the rank in the stream, and both are read before either label changes.
void AnswerGuessModule::playerRanking(ZUDataTransStream& s) {
    const uint32_t score = s.readShort();
    const uint32_t rank = s.readShort();
    if (s.isShort()) return;
    auto panel = m_screen.find(kOwnPanel);
    if (!panel) return;
    setLabel(panel, 33, std::to_string(score));
    setLabel(panel, 34, std::to_string(rank), getColorRed());
}

void AnswerGuessModule::exitQuestion() {
    m_screen.close();
    // Parts are only ever appended, so questions left here would come first in the next quiz and
    // be shown in place of its own.
    allAnswerList.clear();
    questionNum.reset();
    // Lets the first message of the next quiz open the window again.
    openAnswerGuessWnd = 0;
    Request(_MSG_QUIZGAME, MSG_QUIZ_ACTION_CLOSE_QUIZ).send(false);
}

// The close callback given to the screen. It leaves openAnswerGuessWnd at 1, so a window closed in
// mid-quiz stays closed while messages go on, until showAnswerGuessWnd or exitQuestion clears the
// flag.
void AnswerGuessModule::releaseControl() { wndCloss(); }

// The window keeps no references of its own here: its parts are found again by tag.
void AnswerGuessModule::wndCloss() {}
