// The contests' test fixture: the contest modules and their neighbours loaded, and the bodies of
// their replies built field by field.
#pragma once

#include "host/game/login.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/contest/contest.h"
#include "layer/framework/commands.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

// One leading player of the warlords' status: name, points, best streak, class, id.
struct Leader {
    std::string name;
    uint32_t points = 0, best = 0;
    uint8_t profession = 1;
    uint32_t id = 0;
};

// The warlords' status record (replies 1 and 15) by field, in wire order.
struct WarlordsStatus {
    uint8_t status = 0;
    uint32_t life = 900, points = 120, rank = 4, streak = 3, best = 7;
    uint8_t ai = 0, active = 0;
    std::vector<Leader> leaders;
    BodyBuilder body(uint32_t sub) const {
        BodyBuilder b;
        b.u16(sub).u8(status).u32(life).u32(points).u32(rank).u32(streak).u32(best).u8(ai).u8(active);
        b.u8(static_cast<uint32_t>(leaders.size()));
        for (const Leader& l : leaders) b.str(l.name).u32(l.points).u32(l.best).u8(l.profession).u32(l.id);
        return b;
    }
};

// One contest fight of the warlords' reports.
struct Fight {
    uint32_t attacker = 0;
    std::string attackerName;
    uint32_t target = 0;
    std::string targetName;
    uint8_t attackerWon = 0;
    uint32_t winStreak = 0, endedStreak = 0, winPoints = 0, losePoints = 0;
};

class ContestTest : public LayerTest {
protected:
    virtual int clientVersion() const { return 400; }
    void SetUp() override {
        host.settings().loadAni = 175 + clientVersion();
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ViewPlayInfo", "RankInterface",
                     "WarlordsFighter", "WarlordsFighter1", "WarlordsFighter2", "numberOne", "numberOne1", "numberOne2",
                     "numberOne3", "numberOne4", "numberOne5"});
        host.hero().setID(7);
        host.hero().setLevel(50);
    }
    void warlords(const BodyBuilder& b) { reply(_MSG_USERPVPWAR, b); }
    void cross(const BodyBuilder& b) { reply(_MSG_CROSSSERVERWAR, b); }
    static BodyBuilder fights(uint32_t sub, const std::vector<Fight>& list, std::optional<uint32_t> count = {}) {
        BodyBuilder b;
        b.u16(sub).u8(count.value_or(static_cast<uint32_t>(list.size())));
        for (const Fight& f : list)
            b.u32(f.attacker).str(f.attackerName).u32(f.target).str(f.targetName).u32(55).u8(f.attackerWon)
                .u32(f.winStreak).u32(f.endedStreak).u32(f.winPoints).u32(f.losePoints);
        return b;
    }
    std::shared_ptr<ZUButton> button(const std::string& path) const { return ZUTypeCast::castNodeToButton(node(path)); }
    std::string boxText(const std::string& path) const {
        auto box = ZUTypeCast::castNodeToTextbox(node(path));
        return box ? box->getText() : "?";
    }
    // The requests sent since the last call, as (type, body bytes).
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> takeRequests() {
        std::vector<std::pair<uint16_t, std::vector<uint8_t>>> out;
        for (const SentRequest& r : sent()) out.emplace_back(r.type, r.body);
        takeSent();
        return out;
    }
    static std::pair<uint16_t, std::vector<uint8_t>> req(uint16_t type, std::vector<uint8_t> body) { return {type, std::move(body)}; }
    void openWarlords(const WarlordsStatus& s = {}) {
        warlords(s.body(1));
        takeSent();
    }
};
