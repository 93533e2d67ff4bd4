/*
 * Checks how the host itself answers the formation-move request, type 1006 with sub-action 38. The
 * request is sent inside host.call, and the answer runs once that call has returned: it updates
 * the line-up, calls the screens' functions by name and leaves the busy indicator down. The tests
 * read the line-up in the map layer's state and count the calls to the registered functions. They
 * cover moves that succeed, moves the line-up refuses and requests that get no answer.
 */
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/stream.h"
#include "host/net/transport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends a formation move as the layer does: the busy indicator up, then the request.
void sendMove(Host& host, uint32_t role, uint32_t place) {
    // The fields must be written in this order: 16-bit sub-action, 32-bit role, 8-bit place.
    // Places on the wire count from 1, so place 5 is posInfo[4], and place 0 takes the role off
    // the grid.
    host.call([&] {
        auto s = ZUDataTransStream::streamWithCommand(1006);
        s->writeShort(38);
        s->writeInt(role);
        s->writeByte(place);
        ZUActivityIndicator::show();
        ZUDataTransThread::getSingleton()->transData(s);
        // Checked while still inside the call. An answer that ran within transData would already
        // have taken the indicator down.
        EXPECT_TRUE(host.indicator().shown) << "the answer comes after the sending call";
    });
}

// The formation window 5601 on the stack, as showFormationWnd leaves it.
void standFormationWindow(Host& host) {
    // The tag is what matters: a move redraws the formation window only while a window tagged 5601
    // is up.
    host.call([] {
        auto wnd = ZUWindow::window();
        wnd->setTag(5601);
        getCurentSceneNavigationController()->pushWindowController(ZUWindowController::controllerWithWindow(wnd));
    });
}

TEST(RequestAnswers, AFormationMoveChangesTheLineUpThenCallsTheScreensThatShowIt) {
    Host host;
    std::vector<std::string> calls;
    host.registerEntry("showFormationWnd", [&] {
        // Reads the line-up at the moment of the call, so the recorded role proves that the move
        // was made before the screen was told to redraw.
        const auto& place = host.mapLayerState().getFormationInfo()->posInfo[4];
        calls.push_back("showFormationWnd " + std::to_string(place.idRole));
    });
    standFormationWindow(host);
    FormationInfo& lineUp = host.mapLayerState().formationInfo();
    // place counts from 0, unlike the request: the role starts at posInfo[1] with speed 80, and
    // the move to place 5 puts him at posInfo[4].
    lineUp.place(501, 1, 80);
    sendMove(host, 501, 5);
    EXPECT_FALSE(host.indicator().shown);
    EXPECT_EQ(calls, std::vector<std::string>{"showFormationWnd 501"});
    EXPECT_EQ(lineUp.posInfo[4].nSpeed, 80) << "a role keeps his speed";
    // An open place without a role holds 1 in idRole, not 0. The same 1 shows up in
    // "showFormationWnd 1" after the role is sent off the grid.
    EXPECT_EQ(lineUp.posInfo[1].idRole, 1u);
    host.registerEntry("BlowRecruit_refresh", [&] { calls.push_back("BlowRecruit_refresh"); });
    calls.clear();
    sendMove(host, 501, 0);
    EXPECT_FALSE(lineUp.holds(501));
    EXPECT_EQ(calls, (std::vector<std::string>{"showFormationWnd 1", "BlowRecruit_refresh"}));
    // A move from another screen (the partner window) opens no formation window: without 5601 up,
    // showFormationWnd is not called.
    host.call([] { removeWindowCtrlByTag(5601); });
    calls.clear();
    sendMove(host, 501, 2);
    EXPECT_TRUE(lineUp.holds(501));
    EXPECT_EQ(calls, std::vector<std::string>{"BlowRecruit_refresh"});
}

TEST(RequestAnswers, AMoveTheLineUpCannotTakeChangesNothingButStillRedraws) {
    struct Case {
        const char* what;
        uint32_t place;
        int rosterSize;
        bool closeFifth;
    };
    // Each row leaves a single reason to refuse. With a roster of 1, role 502 already fills it;
    // the other two rows allow 9, so the closed place or the place beyond the grid must be the
    // cause.
    const Case cases[] = {
        {"a full roster, onto an empty place", 5, 1, false},
        {"onto a closed place", 5, 9, true},
        {"beyond the grid", 10, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        int redraws = 0;
        host.registerEntry("showFormationWnd", [&] { ++redraws; });
        standFormationWindow(host);
        FormationInfo& lineUp = host.mapLayerState().formationInfo();
        lineUp.place(502, 0);
        lineUp.setRosterSize(c.rosterSize);
        if (c.closeFifth) lineUp.setOpen(4, false);
        // A copy, since lineUp refers to the live state that the move would change.
        const FormationInfo before = lineUp;
        sendMove(host, 503, c.place);
        EXPECT_EQ(lineUp.posInfo, before.posInfo);
        EXPECT_FALSE(host.indicator().shown);
        // A refused move is still answered: the window is redrawn once with the unchanged line-up.
        EXPECT_EQ(redraws, 1);
    }
}

TEST(RequestAnswers, AFullRosterStillLetsARestingRoleTakeAStandingRolesPlace) {
    Host host;
    FormationInfo& lineUp = host.mapLayerState().formationInfo();
    lineUp.place(502, 4);
    lineUp.setRosterSize(1);
    // Role 503 replaces 502 at posInfo[4], so the number of standing roles stays at 1 and the full
    // roster is no obstacle, unlike a move onto an empty place.
    sendMove(host, 503, 5);
    EXPECT_EQ(lineUp.posInfo[4].idRole, 503u);
    EXPECT_FALSE(lineUp.holds(502));
}

TEST(RequestAnswers, ACutMoveOrAnotherSubActionChangesNothing) {
    Host host;
    int redraws = 0;
    host.registerEntry("showFormationWnd", [&] { ++redraws; });
    standFormationWindow(host);
    host.mapLayerState().formationInfo().place(502, 4);
    const FormationInfo before = *host.mapLayerState().getFormationInfo();
    host.call([&] {
        auto cut = ZUDataTransStream::streamWithCommand(1006);
        cut->writeShort(38);
        cut->writeInt(502);  // no place
        // A missing place must not be taken for 0, since that would send role 502 off the grid.
        ZUDataTransThread::getSingleton()->transData(cut);
        auto other = ZUDataTransStream::streamWithCommand(1006);
        // Sub-action 39 has no row in the answer table, so the complete body after it is never
        // read as a move.
        other->writeShort(39);
        other->writeInt(502);
        other->writeByte(1);
        ZUDataTransThread::getSingleton()->transData(other);
    });
    EXPECT_EQ(host.mapLayerState().getFormationInfo()->posInfo, before.posInfo);
    // Unlike a refused move, which still redraws, these two requests call no screen at all.
    EXPECT_EQ(redraws, 0);
}

}  // namespace
