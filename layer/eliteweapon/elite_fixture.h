// The elite weapon tests' host: the framework's dialogs, the wing-fantasy dispatcher with its
// elite-weapon switch cleared, the elite weapon modules; a hero of profession 1 at level 50 with
// money and ingots; texts with placeholders set so that their numbers show; and the server's
// replies built field by field.
#pragma once

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/action_node.h"
#include "host/kit/animation.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/particle.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/eliteweapon/eliteweapon.h"
#include "layer/eliteweapon/layouts.h"
#include "layer/eliteweapon/shadow_flare.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/wing/wing.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using Texts = std::vector<std::string>;

// The elite weapon record of replies 7 and 9.
struct Record {
    uint32_t mask = 15;
    uint32_t magic = 1;
    uint32_t level = 1;
    // The default of 40 is met by the level 50 hero that SetUp makes; a test of the level
    // condition has to raise this value or lower the hero's level.
    uint32_t needLevel = 40;
    uint32_t iron = 150;
    uint32_t exp = 30;
    uint32_t maxExp = 100;
    uint32_t costIron = 20;
    uint32_t costMoney = 1000;
    // The number of pairs travels in one byte, so a record must hold at most 255 of them; a larger
    // size would not fit and the count would disagree with the pairs that follow.
    std::vector<std::pair<uint32_t, uint32_t>> attrs{};
};

// The smelting info of reply 11.
struct SmeltInfo {
    uint32_t crystals = 3;
    uint32_t times = 5;
    uint32_t energy = 1500;
    uint32_t downTime = 0;
    uint32_t state = 0;
};

// Base class of the elite weapon tests. A derived class changes the set-up by overriding
// clientVersion or closedSwitch; both are read in SetUp, which runs after construction, so the
// overrides take effect.
class EliteTest : public LayerTest {
protected:
    void SetUp() override {
        // Derived from the client version: the default 400 gives 575.
        host.settings().loadAni = clientVersion() + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ImageNumbers", "Hunter2",
                     "wings1_huanhua", "ShadowFlare", "ShadowFlare1", "ShadowFlare2", "ShadowFlare3", "ShadowFlare4",
                     "ShadowFlare5", "ShadowFlare6"});
        // The modules must be loaded first, as this calls into one of them. A test class whose
        // closedSwitch returns true skips the call and keeps the switch as loading left it.
        if (!closedSwitch()) run([] { wings1_huanhua_setEliteWeaponClosed(false); });
        host.text().set("str30285", "T%d L%d");
        host.text().set("strtul00057", "tier %d");
        host.text().set("strtul00059", "gain %d");
        host.text().set("strtul00046", "low %d %d %d %d %d");
        host.text().set("strtul00044", "high %d %d %d %d %d");
        host.resources().addVirtualFile("ani/lookface/1011");
        hero().setProfession(1);
        hero().setLevel(50);
        hero().heroInfo().dwMoney = 100000;
        hero().heroInfo().dwEMoney = 500;
        // Drops whatever messages the set-up raised, so a test counts only its own.
        host.messagesShown().clear();
    }
    virtual int clientVersion() const { return 400; }
    virtual bool closedSwitch() const { return false; }

    Hero& hero() { return host.hero(); }
    // Dereferences the module pointer without a check, so it may be called only once SetUp has
    // loaded ShadowFlare.
    ShadowFlare& elite() { return *layerModule<ShadowFlare>(); }

    // Appends the record in wire order: nine 32-bit fields, the pair count in one byte, then type
    // and value per pair. With no pairs that is 37 bytes, after the two of the sub-action. It
    // returns the same builder, so the result can go straight to wings.
    static BodyBuilder& writeRecord(BodyBuilder& b, const Record& r) {
        b.u32(r.mask).u32(r.magic).u32(r.level).u32(r.needLevel).u32(r.iron).u32(r.exp).u32(r.maxExp).u32(r.costIron)
            .u32(r.costMoney).u8(static_cast<uint32_t>(r.attrs.size()));
        for (const auto& [type, value] : r.attrs) b.u32(type).u32(value);
        return b;
    }
    void wings(const BodyBuilder& b) { reply(_MSG_WINGSFANTASY, b); }
    void info(const Record& r = {}) {
        // The builder is a named local because writeRecord takes it by reference; the 16-bit
        // sub-action goes in first, since the dispatcher reads it before handing the stream on.
        BodyBuilder b;
        b.u16(7);
        wings(writeRecord(b, r));
    }
    void upgrade(const Record& r) {
        BodyBuilder b;
        b.u16(9);
        wings(writeRecord(b, r));
    }
    void smeltInfo(const SmeltInfo& s = {}) {
        wings(BodyBuilder().u16(11).u32(s.crystals).u32(s.times).u32(s.energy).u32(s.downTime).u32(s.state));
    }
    void one(uint32_t sub, uint32_t value) { wings(BodyBuilder().u16(sub).u32(value)); }
    // Window 4461 from reply 7, then its smelting page from reply 11.
    void openSmelting(const SmeltInfo& s = {}, const Record& r = {}) {
        // The order matters: reply 7 opens the window, only then is there a page to switch to, and
        // reply 11 fills it. The requests and messages gathered on the way are dropped last, so a
        // test sees only what its own presses cause.
        info(r);
        page("4461-1", 1);
        smeltInfo(s);
        takeSent();
        host.messagesShown().clear();
    }
    void answer(int button) { press("888889-" + std::to_string(button)); }

    // Prefixes a layout path with window, page holder and page index: p0("1-3-15") gives
    // "4461-1-0-1-3-15", the weapon button on the first page.
    static std::string p0(const std::string& path) { return "4461-1-0-" + path; }
    static std::string p1(const std::string& path) { return "4461-1-1-" + path; }
    int selectedPage() const {
        auto pages = ZUTypeCast::castNodeToMultiPage(node("4461-1"));
        // The -1 tells a window that is not open, or has no page node, from page 0.
        return pages ? pages->selectedPageIndex() : -1;
    }
    ZUColor colourOf(const std::string& path) const {
        NodePtr n = node(path);
        // A missing node yields a default colour rather than a failure, so a test should also
        // assert that the node exists.
        return n ? n->getColor() : ZUColor{};
    }
    std::shared_ptr<ZUButton> button(const std::string& path) const { return ZUTypeCast::castNodeToButton(node(path)); }
    std::vector<std::string>& messages() { return host.messagesShown(); }
};
