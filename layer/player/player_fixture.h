// The tests' player views: a host at client version 400 (or the one a test asks for) with the
// framework and the subsystem's modules loaded, a hero of level 30, and the server's replies of
// _MSG_PLAYERINFO written field by field.
#pragma once

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/player/check_mounts.h"
#include "layer/player/look_other_player_info.h"
#include "layer/player/player.h"
#include "layer/player/view_play_info.h"
#include "tests/support/harness.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A figure as the server writes it; a name or guild left unset is cut off with the rest.
struct FigureRow {
    uint32_t id = 501;
    uint8_t type = 1;  // 1 the player, 2 a partner
    std::string name = "Zhang";
    uint16_t level = 50;
    uint8_t profession = 1;
    uint32_t look = 10111;
    uint32_t reputation = 300, currExp = 50, upExp = 100;
    uint32_t life = 2000, phyAtk = 300, phyDef = 200, skillAtk = 310, skillDef = 210;
    uint32_t strength = 11, intellect = 12, atkDamage = 13, defDamage = 14, crit = 1234, resilience = 16, critDmg = 17;
    std::vector<stEquip_Info> equips{};
    std::array<uint32_t, 5> skills{};
    std::vector<stSoul_Info> souls{};
    uint32_t rank = 7;  // written from client version 328
    uint32_t wing = 0;
    uint32_t sabotage = 21, critResistance = 22, attackStrength = 23, skillStrength = 24, withStand = 25, accurate = 26;
    uint32_t block = 27, capability = 9000, vip = 0;
    std::string guild = "Wolves";

    void writeTo(BodyBuilder& b, bool withRank = true) const {
        b.u32(id).u8(type).str(name).u16(level).u8(profession);
        for (uint32_t v : {look, reputation, currExp, upExp, life, phyAtk, phyDef, skillAtk, skillDef, strength, intellect,
                           atkDamage, defDamage, crit, resilience, critDmg})
            b.u32(v);
        b.u8(static_cast<uint32_t>(equips.size()));
        for (const auto& e : equips) b.u8(e.ucPos).u32(e.IdEquip).u32(e.ItemTypeId).u32(e.IdEquipPhoto);
        for (uint32_t s : skills) b.u32(s);
        b.u8(static_cast<uint32_t>(souls.size()));
        for (const auto& s : souls)
            b.u8(s.ucPos).u32(s.IdHunt).u32(s.idType).u32(s.IdHuntPhoto).u8(s.ucLevel).u32(s.idMagicType1).u32(s.idMagicType2);
        if (withRank) b.u32(rank);
        for (uint32_t v : {wing, sabotage, critResistance, attackStrength, skillStrength, withStand, accurate, block, capability, vip})
            b.u32(v);
        b.str(guild);
    }
};

// A partner of the looked-at player.
inline FigureRow partnerRow(uint32_t id, std::string name, uint16_t level = 40) {
    FigureRow r;
    r.id = id;
    r.type = 2;
    r.name = std::move(name);
    r.level = level;
    r.look = 2001;
    r.guild = "";
    return r;
}

class PlayerTest : public LayerTest {
protected:
    // The client version the modules load at.
    virtual int clientVersion() const { return 400; }

    void SetUp() override {
        host.settings().loadAni = clientVersion() + kClientVersionOffset;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "LookOtherPlayerInfo", "ViewPlayInfo",
                     "checkmounts", "Master", "SendFlowersProcessor"});
        host.hero().setLevel(30);
        host.traceLog().clear();
    }

    // A part (11) or the end (16) of a look at the player `user`.
    void part(uint32_t subAction, const std::vector<FigureRow>& figures, uint32_t user = 501) {
        BodyBuilder b;
        b.u16(subAction).u32(user).u32(0).u8(static_cast<uint32_t>(figures.size()));
        for (const FigureRow& f : figures) f.writeTo(b, clientVersion() >= 328);
        reply(_MSG_PLAYERINFO, b);
    }
    // A whole look: one part with the figures, then an empty end part.
    void look(const std::vector<FigureRow>& figures) {
        part(OTHERPLAYDATA_CHECK, figures);
        part(OTHERPLAYDATA_CHECK_END, {});
    }
    // The player and `partners` partners, the view open on them.
    void openView(int partners = 0) {
        std::vector<FigureRow> figures{FigureRow{}};
        for (int i = 1; i <= partners; ++i) figures.push_back(partnerRow(600 + i, "P" + std::to_string(i)));
        look(figures);
    }

    PlayerView& view() { return *layerModule<PlayerView>(); }
    std::shared_ptr<ZUWindow> viewWindow() { return view().window(); }
    void forget() {
        takeSent();
        host.traceLog().clear();
        host.indicator().shown = false;
    }
    // Whether the node at the path is there and shown.
    bool shown(const std::string& path) const {
        NodePtr n = node(path);
        return n && n->isShownOnScreen();
    }
    TableParser& tables() { return host.facility<TableParser>(); }
    void addFiles(std::initializer_list<const char*> paths) {
        for (const char* p : paths) host.resources().addVirtualFile(p);
    }
};
