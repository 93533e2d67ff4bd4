// The rooms' test fixture: the module Team beside the instance team window, a hero, and the server's
// room replies.
#pragma once

#include "host/game/state.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/team/team_room.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

struct TeamRow {
    uint32_t id;
    std::string leader = "Ann";
    uint32_t num = 1;
    uint32_t inst = 3001;
    std::string instName = "Gate";
    uint32_t type = 1;
    uint32_t level = 30;
    std::string award = "*1gold";
};

class TeamRoomTest : public LayerTest {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override {
        loadModules({"global000", "Commands", "SharedDialogs", "TipWindows", "BattleTeam", "BattleTeam3", "Team"});
        host.hero().setID(500);
        host.text().set("str5135", "Arena teams %d");
        host.text().set("str5136", "Teams %d");
        for (const char* image : {"img/titile23.png", "img/titile46.png", "img/titile63.png", "img/new00050.png"})
            host.resources().addVirtualFile(image);
        host.traceLog().clear();
    }

    TeamRoom& room() { return *teamRoom(); }


    // A team-list reply (68, 69 or 71) in the rooms' layout.
    static BodyBuilder teams(uint32_t sub, const std::vector<TeamRow>& rows) {
        BodyBuilder b;
        b.u16(sub).u8(static_cast<uint32_t>(rows.size()));
        for (const TeamRow& r : rows)
            b.u32(r.id).str(r.leader).u8(r.num).u8(3).u32(r.inst).str(r.instName).str(r.award).u16(r.level).u8(r.type);
        return b;
    }
    // The open reply of a kind (1 to 3) with its count; kind 0 opens by a team list.
    void openRoom(int kind, uint32_t count = 2) {
        if (kind == 0) {
            reply(_MSG_TEAM, teams(69, {}));
        } else {
            static constexpr uint32_t kOpen[] = {0, 86, 92, 95};
            reply(_MSG_TEAM, BodyBuilder().u16(kOpen[kind]).u8(count));
        }
        sentNumbers();
    }
    void closeRoom() {
        host.call([] {
            if (auto* nav = getCurentSceneNavigationController()) nav->removeWindowControllerByTag(2036);
        });
    }
    bool shown(const std::string& path) const {
        auto n = node(path);
        return n && n->getIsVisible();
    }
    // The team ids the list rows show (label 100), blank rows as their tags.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        auto list = ZUTypeCast::castNodeToListBox(node("2036-2-21"));
        for (int i = 0; list && i < list->itemCount(); ++i) {
            NodePtr row = list->getItemAtIndex(i);
            if (row->getTag() < 0) {
                out.push_back(std::to_string(row->getTag()));
                continue;
            }
            auto id = ZUTypeCast::castNodeToLabel(row->getChildByTag(100));
            out.push_back(id ? id->getString() : "?");
        }
        return out;
    }
    // A bare window pushed under a tag, as another screen's would be, with children of the tags given.
    std::shared_ptr<ZUWindow> pushWindow(int tag, const std::vector<int>& children = {}) {
        auto wnd = pushWindowOf(tag);
        if (wnd)
            for (int c : children) wnd->addChild(ZUButton::button(), 0, c);
        return wnd;
    }
};
