// The main interface's tests: the shared main-screen fixture with the module's own state.
#pragma once

#include "layer/hud/main_screen.h"
#include "tests/support/main_screen_fixture.h"

class MainScreenTest : public MainScreenFixture {
protected:
    MainScreen& screen() { return *MainScreen::get(); }
};
