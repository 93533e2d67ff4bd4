// The furnace (`furnace`): its entry answers with the closed-feature notice.
#pragma once

#include "layer/framework/module.h"

class FurnaceModule : public Module {
public:
    void load() override {}
};
