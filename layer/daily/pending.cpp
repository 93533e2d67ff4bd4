// Stand-ins until the daily-activity screens are built (layer/PENDING.md).
#include "layer/daily/daily.h"

#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/pending.h"

void AnswerGuess::showAnswerGuessWnd() {
    pending::called("AnswerGuess.showAnswerGuessWnd");
    Request(_MSG_USERINFO, USERINFO_JION_WORLD_EVENT).u16(4).u8(1).send(false);
}
