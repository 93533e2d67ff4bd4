// The tests' partner screens: a host with the framework, the guides, the shortage prompts and every
// module of the subsystem loaded, at a client version of the test's choosing, with partners and
// a line-up for the hero and the server's partner replies written record by record.
#pragma once

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/net/routing.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/partner/blow_recruit.h"
#include "layer/partner/partner.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <string>
#include <vector>

// A recruitable partner as the server writes it (stPartnerInfo).
struct RecruitRow {
    uint32_t type = 0;
    std::string name = "Zhao Yun";
    uint8_t status = 1;
    int32_t face = 402001;
    std::string tip = "*2Brave", tip2 = "_and loyal";

    void writeTo(BodyBuilder& b) const {
        b.u32(type).str(name).str("Shu").u8(30).u8(status).str(tip).str(tip2).u32(static_cast<uint32_t>(face));
        b.u8(0).u8(2).u32(500).u32(600).u32(70).u32(9000).str("Dragon Strike");
    }
};

class PartnerTest : public LayerTest {
protected:
    void SetUp() override {
        host.settings().loadAni = clientVersion() + 175;
        loadModules({"global000", "Commands", "SharedDialogs", "TipWindows", "ImageNumbers", "GuidePoint",
                     "BeginnerGuide", "SkillNode1", "BlowRecruit6", "BlowRecruit", "BlowRecruit7", "BlowRecruit9",
                     "BlowRecruit10", "PartnerTransfer", "CareerTransition", "WizardGuardian", "ExpCard"});
        hero().setLevel(20);
    }
    virtual int clientVersion() const { return 400; }

    Hero& hero() { return host.hero(); }
    HeroInfo& heroInfo() { return host.hero().heroInfo(); }
    FormationInfo& lineUp() { return host.mapLayerState().formationInfo(); }

    // A partner of the hero; his face "faceicon/<face>.jpg", his figure the look face.
    PartnerInfo& addPartner(uint32_t id, const std::string& name, int level = 30, int32_t face = 402001,
                            uint32_t look = 2001) {
        PartnerInfo p;
        p.nID = id;
        p.strName = name;
        p.strClanName = "Shu";
        p.strSkillTypeName = "Charge";
        p.usLevel = level;
        p.nFacePhoto = face;
        p.dwLookFace = look;
        p.nHp = 900;
        p.dwHpGrowUp = 12;
        p.nAtk = 80;
        p.nSkillAtk = 70;
        p.nDef = 60;
        p.nSkillDef = 50;
        hero().addPartner(p);
        return const_cast<PartnerInfo&>(*hero().getPartner(id));
    }
    void openPartnerWindow() { run([] { BlowRecruit_showBlowRecruitWnd(); }); }

    // A recruit list message (begin or end part) of page 1.
    static BodyBuilder recruitList(const std::vector<RecruitRow>& rows, uint16_t page = 1) {
        BodyBuilder b;
        b.u16(page).u8(3).u8(0).u8(0).u16(1).u8(static_cast<uint32_t>(rows.size()));
        for (const RecruitRow& r : rows) r.writeTo(b);
        return b;
    }
    void listPart(const std::vector<RecruitRow>& rows) { subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST, recruitList(rows)); }
    void listEnd(const std::vector<RecruitRow>& rows) { subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST_END, recruitList(rows)); }

    BlowRecruit& recruit() { return *layer->module<BlowRecruit>(); }
    std::vector<std::string>& messages() { return host.messagesShown(); }
};
