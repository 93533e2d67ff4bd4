// Stand-ins until the guild's other half (the guild lists, the other guilds' views, the settings
// window and the sworn oath) is built (layer/PENDING.md).
#include "layer/guild/society.h"

#include "layer/pending.h"

void open_otherSocietyListWnd(const NodePtr&) { pending::called("open_otherSocietyListWnd"); }
void removeAllData_otherSocietyListLayer() { pending::called("removeAllData_otherSocietyListLayer"); }
void processOtherList_SocietyCreateScreen(ZUDataTransStream&) { pending::called("processOtherList_SocietyCreateScreen"); }
void processUpdate_SocietyCreateScreen(ZUDataTransStream&) { pending::called("processUpdate_SocietyCreateScreen"); }
void open_SocietySetScreen(const std::optional<std::string>& notice, const std::optional<std::string>& introduction) {
    pending::called("open_SocietySetScreen", notice, introduction);
}
void TaoyuanSworn::setTaoyuanSwornData(const stRapplezinfo& record) {
    pending::called("TaoyuanSworn.setTaoyuanSwornData", record.usNum, record.byIsIn, record.stJoin.size());
}
void TaoyuanSworn::showWnd() { pending::called("TaoyuanSworn.showWnd"); }
