// The fixture of the room tests: the Team module loaded, a hero, and the room window of a kind.
#pragma once

#include "host/game/state.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "layer/framework/commands.h"
#include "layer/framework/global000.h"
#include "layer/team/team_room.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

class RoomTest : public LayerTest {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override {
        loadModules({"global000", "Commands", "SharedDialogs", "TipWindows", "BattleTeam", "Team"});
        host.hero().setID(500);
        host.hero().setName("Me");
        host.traceLog().clear();
    }
    TeamRoom& room() { return *teamRoom(); }
    // What was sent, the busy indicator then put down as a reply would.
    Texts sentNumbers() {
        Texts out = takeSentNumbers();
        ZUActivityIndicator::close();
        return out;
    }
    // The three-against-three room, as the server opens it.
    void openArenaRoom() { reply(_MSG_TEAM, BodyBuilder().u16(86).u8(2)); }
    void closeWnd(int tag) {
        host.call([tag] { getCurentSceneNavigationController()->removeWindowControllerByTag(tag); });
    }
    template <class F>
    void run(F&& f) {
        host.call(std::forward<F>(f));
    }
};
