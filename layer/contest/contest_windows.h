// The championship's windows that its dispatcher opens: the best-of-three result 4433, the award
// list 6067 and the bracket 4434 (their modules numberOne1, numberOne2 and numberOne4).
#pragma once

#include <vector>

struct strMsg_Info7;
struct stPkGameAwardInfo;

// Opens window 4433 with one match record unless it stands; nothing without a record.
void numberOne1_showNumberOne1Wnd(const strMsg_Info7* data);
// Opens window 6067 with the championship's award list unless some 6067 stands.
void numberOne2_showNumberOne2Wnd(const std::vector<stPkGameAwardInfo>* data);
// The older championship award window 4434 unless a window of that tag stands (the bracket
// shares it); offered by name, no screen opens it. Its close drops the championship's award list.
void numberOne2_showNumberOne2WndOld(const std::vector<stPkGameAwardInfo>* data);
// Closes window 6067 when it stands.
void numberOne2_onCloseBtnClick();

class ZUNode;
#include <memory>
// The row of the elimination points list (280 x 20): labels 5 rank, 2 server, 3 name, 4 points,
// showing the column heads.
std::shared_ptr<ZUNode> numberOne5_initControl();
