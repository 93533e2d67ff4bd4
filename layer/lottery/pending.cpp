// Stand-ins until the lottery screens are built (layer/PENDING.md).
#include "layer/lottery/lottery.h"

#include "layer/pending.h"

void knock_Click() { pending::called("knock_Click"); }
void knock::msgknock(ZUDataTransStream&) { pending::called("knock.msgknock"); }
void knock_resh_Point(std::optional<uint32_t> points) { pending::called("knock_resh_Point", points); }
void knock_resh_btn() { pending::called("knock_resh_btn"); }

void knock_jif_Info(ZUDataTransStream&) { pending::called("knock_jif_Info"); }
