// Partners: what other subsystems call. Until the partner screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Opens the partner window 7020 unless it is open.
void BlowRecruit_showBlowRecruitWnd();
// Opens the partner window 7020 (an open one is taken again) on its recruiting page.
void BlowRecruit_showBlowRecruitWnd1();
