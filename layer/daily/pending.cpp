// Stand-ins until the daily-activity screens are built (layer/PENDING.md).
#include "layer/daily/daily.h"

#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/pending.h"

void NewFairy_OpenNewFairyWnd() { pending::called("NewFairy_OpenNewFairyWnd"); }
void DayKit_sendData(int tag) { pending::called("DayKit_sendData", tag); }
void GoodDeed_sendData(std::optional<int> tag) { pending::called("GoodDeed_sendData", tag); }
void sanlogin_qql() { pending::called("sanlogin_qql"); }
// No jewels known and no reward taken: the caption of a player who holds none.
std::string NewFairy_GetMainInterfaceTitle() {
    return pending::answerOptText(pending::called("NewFairy_GetMainInterfaceTitle")).value_or(L("str20028"));
}

void AnswerGuess::showAnswerGuessWnd() {
    pending::called("AnswerGuess.showAnswerGuessWnd");
    Request(_MSG_USERINFO, USERINFO_JION_WORLD_EVENT).u16(4).u8(1).send(false);
}
