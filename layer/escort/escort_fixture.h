// The tests' provisions escort: the framework's dialogs and the escort module loaded, a hero of
// id 7 (level 40), and replies of _MSG_ESCORTTYPE built field by field.
#pragma once

#include "host/game/state.h"
#include "host/kit/widgets.h"
#include "host/kit/action_node.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "layer/escort/escort.h"
#include "layer/escort/van_food.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

using Texts = std::vector<std::string>;

// One convoy as a test describes it. A test usually gives the id and perhaps the grade; the
// defaults fill the rest of the record that convoys() writes.
struct Convoy {
    uint32_t id;
    uint32_t grade = 2;
    uint32_t robbed = 0;
    uint32_t left = 150;
    uint32_t merit = 100, fame = 50;
    std::string name = "P";
};

// One entry of the enemy list that status() appends after its counters.
struct Enemy {
    uint32_t id;
    uint32_t time = 0;
    uint32_t clan = 1;
    std::string name = "E";
};

class ProvisionsEscortTest : public LayerTest {
protected:
    void SetUp() override {
        // Client version 400, by the same sum as in WorkshopTest, set before the modules load so
        // that it holds while they do.
        host.settings().loadAni = 400 + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "VanFood"});
        host.hero().setID(7);
        host.hero().setLevel(40);
        // A fixed seed makes whatever draws on the scheduler's random numbers repeat from run to
        // run.
        host.scheduler().seed(46);
        host.traceLog().clear();
    }
    VanFood& escort() { return *layerModule<VanFood>(); }
    void pushWindow(int tag) { pushWindowOf(tag); }
    void raiseIndicator() {
        run([] { ZUActivityIndicator::show(); });
    }

    // Appends the count and then the records, and returns the same builder for chaining. The count
    // is a single byte, so a list must stay within 255. The field order is the message's, not that
    // of Convoy: robbed and left come before merit and fame.
    static BodyBuilder& convoys(BodyBuilder& b, const std::vector<Convoy>& list) {
        b.u8(static_cast<uint32_t>(list.size()));
        for (const Convoy& c : list)
            b.u32(c.id).str(c.name).u32(30).u16(c.grade).u32(c.robbed).u32(c.left).u32(c.merit).u32(c.fame);
        return b;
    }
    // Sends one part of the convoy list under the given sub-number; openWith uses 5, the end part.
    void convoyPart(uint32_t sub, const std::vector<Convoy>& list) {
        BodyBuilder b;
        b.u16(sub);
        reply(_MSG_ESCORTTYPE, convoys(b, list));
    }
    // Sub-message 3: the three counters, then the enemies behind a one-byte count.
    void status(uint32_t escorts, uint32_t robs, uint32_t cd, const std::vector<Enemy>& enemies = {}) {
        BodyBuilder b;
        b.u16(3).u32(escorts).u32(robs).u32(cd).u8(static_cast<uint32_t>(enemies.size()));
        for (const Enemy& e : enemies) b.u32(e.id).str(e.name).u32(33).str("G").u32(200).u32(80).u32(e.time).u8(e.clan);
        reply(_MSG_ESCORTTYPE, b);
    }
    // The grade list: kind, selected grade and five grades (base 100 + 2000 thousandths a level,
    // reputation 20 a grade, item 3461000306 on grade 3).
    void grades(uint32_t kind, uint32_t selected) {
        // Traced for k = 3, the row is 3, 600, 60, 300, 2000, 3461000306; the other grades send 0
        // for the item.
        BodyBuilder b;
        b.u16(1).u8(kind).u16(selected).u8(5);
        for (uint32_t k = 1; k <= 5; ++k) b.u16(k).u32(600).u32(20 * k).u32(100 * k).u32(2000).u32(k == 3 ? 3461000306u : 0);
        reply(_MSG_ESCORTTYPE, b);
    }
    void current(uint32_t kind, uint32_t grade) { reply(_MSG_ESCORTTYPE, BodyBuilder().u16(2).u8(kind).u16(grade)); }
    // Opens the main window with the given convoys (status, then one end part).
    void openWith(const std::vector<Convoy>& list, uint32_t escorts = 0, uint32_t robs = 3, uint32_t cd = 0,
                  const std::vector<Enemy>& enemies = {}) {
        // The order follows the real exchange: the request, the status that opens the window, then
        // the convoys, which need that window to stand in.
        run([] { VanFood_OpenVanFoodWnd(); });
        status(escorts, robs, cd, enemies);
        convoyPart(5, list);
        sentNumbers();
    }
    // Looks the convoy up by its owner's id among the map's children.
    std::shared_ptr<ActionNode> convoyNode(uint32_t id) {
        return ZUTypeCast::as<ActionNode>(node("9110-1-" + std::to_string(id)));
    }
};
