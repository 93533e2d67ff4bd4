// Stand-ins until the partner screens are built (layer/PENDING.md).
#include "layer/partner/partner.h"

#include "layer/pending.h"

void BlowRecruit_showBlowRecruitWnd() { pending::called("BlowRecruit_showBlowRecruitWnd"); }
void BlowRecruit_showBlowRecruitWnd1() { pending::called("BlowRecruit_showBlowRecruitWnd1"); }
