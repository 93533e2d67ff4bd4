// The skill module `SkillNode2`: the layout of one page of the skill page (module SkillNode1),
// the owner's name over six skill cells in two rows of three.
//
// Tags in a page: 3 the owner label (font 15); cell k (1 to 6, 1 to 3 the top row, left to right)
// is node 3 + k holding the button 27 + k over the whole cell (empty title), the icon frame
// "img/new00002.png" 9 + k at the top, the name label 15 + k 16 design units below it and the stage
// label 21 + k 16 below the name (font 12).
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"

class SkillNode2 : public Module {
public:
    void load() override {}
    // One page, its cells shown; the caller tags and places it.
    NodePtr initControl();
    // Nothing to release.
    void releaseControl() {}
};
