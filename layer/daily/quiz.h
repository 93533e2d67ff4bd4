// The world quiz (`AnswerGuess`), window 4001: twenty timed questions of four answers each, put
// by the server to every joined player at once, with the ranking and the player's own result.
//
// _MSG_QUIZGAME, u16 sub-action first both ways: 1 and 2 a question part (u8 count, 0 read as one
// record while bytes remain; then u8 number, five strings), 3 the answer (u8 question, u8 answer,
// u8 seconds left), 4 the status (u8 status, u16 countdown, u8 question, u8 answer), 5 a ranking
// part (u8 count; u16 rank, string name, u16 score), 6 the own result (u16 score, u16 rank), 7 the
// close (and its acknowledgement, no body).
#pragma once

#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ZUWindow;
class ZUNode;
class ZULabel;


class AnswerGuessModule : public Module {
public:
    struct stAnswerQuiz {
        std::string szQuiz, szAnswer[4];
    };
    struct MSG_tInfo3 {
        uint32_t ucStatus = 0;
        int usCountDown = 0;
        uint32_t ucQuizNumber = 0, ucAnswer = 0;
    };
    struct stQuizRank {
        uint32_t usRank = 0;
        std::string szName;
        uint32_t usScore = 0;
    };

    void load() override;
    void join();
    std::shared_ptr<ZUWindow> initControl();
    // The window of the first quiz message that comes while it can open; later messages fill it.
    std::shared_ptr<ZUWindow> firstOpening();
    void recvAnswerGuessInfo();
    void releaseControl();
    void wndCloss();
    void notQuestionEnter() {}
    void questionEnter(int tag);
    void waitQuestion();
    void updateQuestion(const std::optional<MSG_tInfo3>& record);
    void beginQuestionEnter();

    std::vector<stAnswerQuiz> allAnswerList;
    std::optional<uint32_t> questionNum = 0;
    int openAnswerGuessWnd = 0;

private:
    void readQuestions(ZUDataTransStream& s);
    void answerState(ZUDataTransStream& s);
    void answerList(ZUDataTransStream& s);
    void playerRanking(ZUDataTransStream& s);
    void exitQuestion();
    const stAnswerQuiz* question(uint32_t position) const;
    void newQuestionCountdown(int seconds, std::function<void()> onEnd);
    void setAnswerHandlers(bool answering);
    void setRemaining(int count);
    Screen m_screen{4001};
};
