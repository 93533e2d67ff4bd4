// Stand-ins until the wing screens are built (layer/PENDING.md).
#include "layer/wing/wing.h"

#include "layer/pending.h"

void Wings_showWnd() { pending::called("Wings_showWnd"); }
void Wings5::reShowGemInfo() { pending::called("Wings5.reShowGemInfo"); }
