// The dungeon tests' fixture: the instance modules on a host whose hero stands in map group
// 1010100, and the instance replies as the server writes them.
#pragma once

#include "host/game/state.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <string>
#include <vector>

// One stage record: I id, Str name, I picture, B stars, B open, S progress, I boss portrait.
struct StageRow {
    uint32_t id = 0;
    std::string name;
    uint8_t stars = 0;
    uint8_t open = 1;
    uint16_t progress = 1;
    uint32_t image = 1;
    uint32_t boss = 1;
};

class DungeonTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "SharedDialogs", "CopymapSweep", "GameCopyController"});
        host.mapInfo().setMapID(1010105);
    }


    static BodyBuilder& stages(BodyBuilder& b, const std::vector<StageRow>& rows) {
        b.u8(static_cast<uint32_t>(rows.size()));
        for (const StageRow& r : rows) b.u32(r.id).str(r.name).u32(r.image).u8(r.stars).u8(r.open).u16(r.progress).u32(r.boss);
        return b;
    }
    // A list part (sub-action 11, 13, 15 or 31): I group, B kind, Str name, B count, the stages.
    static BodyBuilder part(uint32_t sub, uint32_t group, uint8_t kind, const std::string& name, const std::vector<StageRow>& rows) {
        BodyBuilder b;
        b.u16(sub).u32(group).u8(kind).str(name);
        return stages(b, rows);
    }
    void listPart(uint32_t group, uint8_t kind, const std::vector<StageRow>& rows, uint32_t sub = 11) {
        reply(_MSG_INSTANCE, part(sub, group, kind, "Group " + std::to_string(group), rows));
    }
    // Opens window 2023 on a stage of a cached list (the quest's way) and lets the push end.
    void openOn(uint32_t group, int kind, uint32_t stage) {
        std::optional<bool> opened;
        run([&] { opened = GameCopyController_showGameCopyWnd(group, kind, stage); });
        ASSERT_EQ(opened, std::optional<bool>(true));
    }
    void openKind(int kind) {
        run([kind] { showGameCopyWnd(kind); });
    }

    // The stage node of the open window: 2601 for elite lists, 2602 for the others.
    std::string stageNode() const { return node("2023-2601") ? "2023-2601" : "2023-2602"; }
    // The stage cell of a position (from 1), in its page's grid and cell.
    std::string cell(int position) const {
        return stageNode() + "-1-" + std::to_string((position - 1) / 8) + "-" + std::to_string((position - 1) % 8) + "-" +
               std::to_string(position);
    }
    // The cell's enter, sweep and team buttons, in that order.
    std::vector<std::shared_ptr<ZUButton>> buttons(int position) const {
        std::vector<std::shared_ptr<ZUButton>> out;
        if (NodePtr c = node(cell(position)))
            for (const NodePtr& child : c->getChildren())
                if (auto b = ZUTypeCast::castNodeToButton(child)) out.push_back(b);
        return out;
    }
    std::shared_ptr<ZUTableBox> box() const { return ZUTypeCast::castNodeToTableBox(node(stageNode() + "-1")); }
    // The names on positions 1 ... n of the stages on show.
    std::vector<std::string> namesOnShow(int upTo) {
        std::vector<std::string> out;
        for (int p = 1; p <= upTo; ++p) {
            std::optional<std::string> n;
            run([&] { n = GameCopyController_getGameNameToIndex(p); });
            if (n) out.push_back(*n);
        }
        return out;
    }
    // The requests sent since the last call, as (type, body bytes), then forgotten.
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> takeRaw() {
        std::vector<std::pair<uint16_t, std::vector<uint8_t>>> out;
        for (const auto& r : sent()) out.emplace_back(r.type, r.body);
        takeSent();
        return out;
    }
};

using Raw = std::vector<std::pair<uint16_t, std::vector<uint8_t>>>;
