// Stand-ins until the rest of the guild (the settings window and the sworn oath) is built
// (layer/PENDING.md).
#include "layer/guild/society.h"

#include "layer/pending.h"

void open_SocietySetScreen(const std::optional<std::string>& notice, const std::optional<std::string>& introduction) {
    pending::called("open_SocietySetScreen", notice, introduction);
}
void TaoyuanSworn::setTaoyuanSwornData(const stRapplezinfo& record) {
    pending::called("TaoyuanSworn.setTaoyuanSwornData", record.usNum, record.byIsIn, record.stJoin.size());
}
void TaoyuanSworn::showWnd() { pending::called("TaoyuanSworn.showWnd"); }
