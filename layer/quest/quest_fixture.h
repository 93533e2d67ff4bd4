// The quest tests' host: the main screen with its task buttons and the quest modules, the hero on
// map 1010105 (group 1010100), and the server's quest records built field by field.
#pragma once

// The records below are written with designated initializers naming only the fields a case is
// about; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "host/game/quest_manager.h"
#include "host/kit/navigation.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/quest/quest.h"
#include "tests/support/main_screen_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

// One entry of a quick part (replies 42 and 43).
struct QuickEntry {
    uint32_t id = 1;
    uint8_t status = 2;
    uint8_t questType = 0;
    uint8_t type = 0;
    uint8_t cur = 0;
    uint8_t need = 0;
    uint32_t map = 1010100;
    uint16_t x = 30, y = 40;
    uint32_t copy = 0;
    uint32_t npc = 20001;
    std::string name = "Quest";
    uint32_t photo = 5;
    std::string message;
};

// One step and one quest of a list part (replies 22, 23, 35, 36, 40, 41).
struct Step {
    std::string brief = "Go";
    uint32_t map = 1010100;
    uint16_t x = 10, y = 20;
    uint8_t cur = 0, need = 0;
    uint32_t copy = 0, npc = 30001;
    uint8_t copyType = 0;
};
struct ListQuest {
    uint32_t id = 1;
    std::string name = "Quest";
    uint16_t type = 100;
    uint8_t status = 2;
    std::string award = "Gold";
    std::vector<Step> steps{Step{}};
};

class QuestTest : public MainScreenFixture {
protected:
    virtual int clientVersion() const { return 400; }
    void SetUp() override {
        host.settings().loadAni = 175 + clientVersion();
        MainScreenFixture::SetUp();
        loadModules({"Task", "ThreadGuide", "TaskForDay", "NewTaskForDay", "NewTaskForDay5", "PlotDailog",
                     "WorldMapController"});
        host.mapInfo().setMapID(1010105);
        hero().setLevel(40);
        build();
        takeSent();
        host.traceLog().clear();
    }

    static BodyBuilder quickPart(uint32_t sub, const std::vector<QuickEntry>& entries) {
        BodyBuilder b;
        b.u16(sub).u8(static_cast<uint32_t>(entries.size()));
        for (const QuickEntry& e : entries)
            b.u32(e.id).u16(1).u8(e.status).u8(e.questType).u8(e.type).u8(e.cur).u8(e.need).u32(e.map).u16(e.x).u16(e.y)
                .u32(e.copy).u32(e.npc).str(e.name).u32(e.photo).str(e.message);
        return b;
    }
    // A whole quick list: 44, then 43 with the entries.
    void quickList(const std::vector<QuickEntry>& entries) {
        reply(_MSG_ACTQUEST, BodyBuilder().u16(44));
        reply(_MSG_ACTQUEST, quickPart(43, entries));
    }
    static BodyBuilder listPart(uint32_t sub, const std::vector<ListQuest>& quests) {
        BodyBuilder b;
        b.u16(sub).u8(1).u8(1).u8(static_cast<uint32_t>(quests.size()));
        for (const ListQuest& q : quests) {
            b.u32(q.id).str(q.name).u16(q.type).u8(q.status).str(q.award).u8(static_cast<uint32_t>(q.steps.size()));
            for (const Step& s : q.steps)
                b.str(s.brief).u32(s.map).u16(s.x).u16(s.y).u8(s.cur).u8(s.need).u32(s.copy).u32(s.npc).u8(s.copyType);
        }
        return b;
    }
    // The host trace lines that start with the prefix ("hero ", "quests "), oldest first.
    std::vector<std::string> traced(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& line : const_cast<Host&>(host).traceLog())
            if (line.starts_with(prefix)) out.push_back(line);
        return out;
    }
    std::vector<std::string> walks() const { return traced("hero "); }
    std::string caption(int tag) const { return text("5918-5932-" + std::to_string(tag)); }
    bool buttonShown(int tag) const {
        NodePtr b = node("5918-5932-" + std::to_string(tag));
        return b && b->getIsVisible();
    }
    // A window on the navigation stack by tag, as another screen would leave it.
    void openWindow(int tag) { pushWindowOf(tag); }
};
