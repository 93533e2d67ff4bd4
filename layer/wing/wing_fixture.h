// The wing tests' host: the framework, the shortage prompts and every wing module loaded; the hero
// (id 1) wearing a wing at position 100; item records of the wings, their talisman, the refine
// material, feathers and gems; and the server's wing replies built field by field.
#pragma once

#include "host/game/bag.h"
#include "host/game/partners.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/wing/wing.h"
#include "layer/wing/wing_refine_advance_tabs.h"
#include "layer/wing/wings.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using Strings = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

inline constexpr uint32_t kHeroId = 1;
// The wing's id as a bag item, distinct from its item type such as 1999000012.
inline constexpr uint32_t kWingId = 50;

// The refine information reply 100.
struct RefineInfo {
    uint32_t level = 8;
    // The default 500 stands for 50 per cent.
    uint32_t rand = 500;  // per mille
    uint32_t money = 1000;
    uint8_t need = 2;
    uint32_t material = 3900000001u;
    uint32_t price = 20;
};

class WingTest : public LayerTest {
protected:
    // SetUp adds 175 before storing this, so 400 becomes a loadAni of 575. It is virtual so that a
    // derived fixture can run at another version.
    virtual int clientVersion() const { return 400; }
    void SetUp() override {
        // Set before the modules are loaded, so that their load functions already run with the
        // chosen setting.
        host.settings().loadAni = 175 + clientVersion();
        loadModules({"global000", "Commands", "SharedDialogs", "SkillNode1", "Wings", "Wings1", "Wings2", "Wings3",
                     "Wings5", "wings1_huanhua", "GiveWing"});
        hero().setID(kHeroId);
        hero().setName("Hero");
        hero().heroInfo().dwMoney = 100000;
        hero().heroInfo().dwEMoney = 100;
        // The last argument is the record's data1: 7, 8 and 9 for the three wings. Dawn borrows
        // Storm's icon and Dust borrows Charm's, so an icon alone does not tell which item is
        // shown.
        itemRecord(1999000012u, "Gale", 1999000012u, 7);
        itemRecord(1999000013u, "Storm", 1999000013u, 8);
        itemRecord(1999000015u, "Dawn", 1999000013u, 9);
        itemRecord(3900000001u, "Dust", 3600010031u);
        itemRecord(3600010031u, "Charm", 3600010031u);
        // Names for the attribute ids; the reply builders below use 4211, the one named Attack.
        host.bag().setItemAttrName(4211, "Attack");
        host.bag().setItemAttrName(4212, "Guard");
    }

    Hero& hero() { return host.hero(); }
    TableParser& tables() { return *TableParser::getSingleton(); }
    // Dereferences the module pointer directly, so it and tabs() may be used only once SetUp has
    // loaded the modules.
    Wings& wings() { return *layerModule<Wings>(); }
    Wings1& tabs() { return *layerModule<Wings1>(); }
    void itemRecord(uint32_t type, const std::string& name, uint32_t icon = 0, uint32_t data1 = 0) {
        ItemInfoRecord r;
        r.id = type;
        r.name = name;
        r.icon = icon;
        r.data1 = data1;
        tables().items().set(r);
    }
    // A bag item; worn at position 100 by the owner when one is given.
    void putInBag(uint32_t id, uint32_t type, uint32_t amount = 1, uint32_t owner = 0, int level = 0) {
        BagItem item;
        item.id = id;
        item.idType = type;
        item.amount = amount;
        // A single item is not pileable. The gem page counts the amount only of pileable items and
        // takes any other item as one.
        item.pileAble = amount > 1;
        item.ownerId = owner;
        // Without an owner the item gets position 0, where the gem page looks for gems to plug;
        // worn items are left out of that count.
        item.position = owner ? 100 : 0;
        item.upLev = level;
        item.name = "item" + std::to_string(id);
        host.bag().addItem(item);
    }
    void wearWing(int level, uint32_t type = 1999000012u, uint32_t data1 = 0) {
        putInBag(kWingId, type, 1, kHeroId, level);
        // The const is cast away to change the bag's own record in place, so putInBag must have
        // run first.
        BagItem* wing = const_cast<BagItem*>(host.bag().getItem(kWingId));
        wing->data.dwData1 = data1;
    }
    void material(const BodyBuilder& body) { reply(_MSG_MATERIALMADE, body); }
    // The field order and widths are those of the reply, so need goes out as one byte among u32
    // values. The tail is two lists of one pair each: 4211 with 90, then 4211 with 80.
    static BodyBuilder refineBody(const RefineInfo& r) {
        return BodyBuilder().u16(100).u32(r.level).u32(15).u32(r.rand).u32(r.money).u8(r.need).u32(r.material).u32(r.price)
            .u8(1).u32(4211).u32(90).u8(1).u32(4211).u32(80);
    }
    // One count of 2 covers both attribute pairs, and four zero values close the body.
    static BodyBuilder advanceBody(uint32_t money = 500, uint32_t need = 2) {
        return BodyBuilder().u16(103).u32(money).u32(need).u32(3900000001u).u8(2).u32(4211).u32(20).u32(4211).u32(10)
            .u32(0).u32(0).u32(0).u32(0);
    }
    // Opens the wing window and answers its requests: the prices, then the refine information.
    void open(const RefineInfo& info = {}) {
        // The window is opened before the replies go in, and the requests it made are then taken
        // away, so that a test sees only what its own steps send.
        run([] { Wings_showWnd(); });
        material(BodyBuilder().u16(106).u8(0));
        material(refineBody(info));
        takeSent();
    }
    // For example, tab(0, "9-19") gives "7034-1-0-1-9-19", the button that refine() presses.
    static std::string tab(int index, const std::string& rest) {
        return "7034-1-" + std::to_string(index) + "-1-" + rest;
    }
    void refine() { press(tab(0, "9-19")); }
    std::vector<std::string>& messages() { return host.messagesShown(); }
    // An index past the last request gives an empty body, so a missing request shows up as a
    // failed comparison and not as an access out of range.
    Bytes body(size_t i) const { return i < sent().size() ? sent()[i].body : Bytes{}; }
    std::vector<uint16_t> sentTypes() const {
        std::vector<uint16_t> out;
        for (const SentRequest& r : sent()) out.push_back(r.type);
        return out;
    }
    // The sub-action (16-bit) of each request sent so far.
    std::vector<uint32_t> sentSubActions() const {
        std::vector<uint32_t> out;
        for (const SentRequest& r : sent())
            out.push_back(r.body.size() >= 2 ? static_cast<uint32_t>(r.body[0] | (r.body[1] << 8)) : 0xFFFFFFFFu);
        return out;
    }
    void clearSent() { takeSent(); }
    void addPartner(uint32_t id, const std::string& name, int place, uint32_t fashion = 0) {
        PartnerInfo p;
        p.nID = id;
        p.strName = name;
        p.idWingsFantasy = fashion;
        hero().addPartner(p);
        // Needs a running scene with a map layer, since neither pointer is tested.
        run([&] { getRunningScene()->getMapLayer()->formationInfo().place(id, place); });
    }
};
