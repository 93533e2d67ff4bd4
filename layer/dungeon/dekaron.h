// The challenge panel 4418 (module Dekaron): elite instances, demon instances and the arena side by
// side, a layout only. It reads nothing, sends nothing, and its buttons do nothing; every count
// shows 123. Nothing in the layer opens it.
//
// Window 4418: title image, panels 1 (elite), 2 (demon), 3 (arena). In a panel: 1 background,
// 2 title, 3 remaining caption, 4 remaining count, 5 purchasable caption, 6 purchasable count,
// 7 buy button, 8 to 10 the item icons.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <memory>

class Dekaron : public Module {
public:
    void load() override;
    static std::shared_ptr<ZUWindow> initControl();
    static void releaseControl() { wndCloss(); }
    static void wndCloss() {}
};

