// The main interface's tests: the shared main-screen fixture with the module's own state.
#pragma once

#include "layer/hud/main_screen.h"
#include "tests/support/main_screen_fixture.h"

class MainScreenTest : public MainScreenFixture {
protected:
    MainScreen& screen() { return *MainScreen::get(); }
};

// The same at a client version of the test's choosing (tests/support/case_version.h runs a table
// of cases each at its own).
class MainScreenAtVersion : public MainScreenTest {
protected:
    void SetUp() override {
        host.settings().loadAni = clientVersion() + 175;
        MainScreenTest::SetUp();
    }
    virtual int clientVersion() const { return 400; }
};
