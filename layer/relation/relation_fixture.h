// The tests' relationships: a host with the framework, the friends and the player views and every
// relationship module loaded, a hero of id 7 (level 50), and ways to answer as the server.
#pragma once

#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/relation/friend_generalize.h"
#include "layer/relation/marry_lumi.h"
#include "layer/relation/master.h"
#include "layer/relation/master_find.h"
#include "layer/relation/master_price.h"
#include "layer/relation/on_the_wine.h"
#include "layer/relation/relation.h"
#include "layer/relation/send_flowers.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

// A relation entry as the server writes it.
struct RelationRow {
    uint32_t id = 0;
    uint8_t kind = 3;
    std::string name = "Lin";
    uint32_t photo = 1;
    uint32_t combat = 1200;
    uint8_t level = 40;
    uint8_t vip = 0;

    void writeTo(BodyBuilder& b) const { b.u32(id).u32(photo).u32(combat).u8(kind).u8(level).u8(vip).u32(5).str(name).str("Wolves"); }
};

class RelationTest : public LayerTest {
protected:
    void SetUp() override {
        host.settings().loadAni = 400 + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "Messages", "SharedDialogs", "TipWindows", "NewFriends1",
                     "NewFriends2", "NewFriends3", "NewFriends4", "NewFriends5", "NewFriends6", "NewFriends",
                     "MailScreen", "friend", "LookOtherPlayerInfo", "ViewPlayInfo", "Master", "MasterFind1",
                     "MasterFind2", "MasterFind", "MasterPrice", "SendFlowersProcessor", "OnTheWine1", "OnTheWine",
                     "friendGeneralize1", "friendGeneralize", "MarryLumi"});
        host.hero().setLevel(50);
        host.hero().setID(7);
        host.traceLog().clear();
    }

    static BodyBuilder list(uint32_t subAction, const std::vector<RelationRow>& rows) {
        BodyBuilder b;
        b.u16(subAction).u16(static_cast<uint32_t>(rows.size()));
        for (const RelationRow& r : rows) r.writeTo(b);
        return b;
    }
    void relations(uint32_t subAction, const std::vector<RelationRow>& rows) { reply(1827, list(subAction, rows)); }
    // Friends as the friends list reply writes them: id, name, online, level, friendliness.
    void friends(const std::vector<std::tuple<uint32_t, std::string, uint8_t, uint32_t>>& rows) {
        BodyBuilder b;
        b.u16(13).u8(static_cast<uint32_t>(rows.size()));
        for (const auto& [id, name, online, level] : rows)
            b.u32(id).str(name).u8(online).u32(level).u32(level * 10).str("").str("Archer").u32(0).u32(0).u32(1).u16(0);
        reply(_MSG_FRIEND, b);
    }
    void raiseIndicator() { host.indicator().shown = true; }
    // The server's answer came: the busy indicator is down again.
    void idle() { host.indicator().shown = false; }

    relation::Master& master() { return *layerModule<relation::Master>(); }
    std::string confirmation() const { return text("888889"); }
    void answer(int button) { press("888889-" + std::to_string(button)); }
    std::vector<std::string>& messages() { return host.messagesShown(); }
    // The VIP badge at a path is the picture named (none for "").
    void expectVipBadge(const std::string& path, const std::string& picture) {
        auto badge = ZUTypeCast::castNodeToImage(node(path));
        if (picture.empty()) {
            EXPECT_EQ(badge, nullptr) << path;
            return;
        }
        ASSERT_NE(badge, nullptr) << path;
        EXPECT_NE(badge->getFile().find(picture), std::string::npos) << badge->getFile();
    }
};
