// The tests' workshop: a host at a client version of the test's choosing with the framework, the
// shortage prompts and the workshop's modules loaded, a hero with money, and ways to dress the
// hero and his partners and to read the window by its paths.
#pragma once

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/sys/resources.h"
#include "host/sys/text.h"
#include "layer/equipment/equipment.h"
#include "layer/equipment/equipmentstrengthen.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "tests/support/harness.h"

#include <functional>
#include <string>
#include <vector>

class WorkshopTest : public LayerTest {
protected:
    static constexpr uint32_t kHero = 1;

    void SetUp() override {
        host.settings().loadAni = clientVersion() + 175;
        loadModules(modules());
        hero().setID(kHero);
        hero().setName("Hero");
        hero().setLevel(100);
        hero().heroInfo().dwMoney = 10000000;
        hero().heroInfo().dwEMoney = 1000;
        map().setUnlocked(UNLOCK_TYPE_EQUIP_REFINE, true);
        for (int slot = 1; slot <= 6; ++slot)
            for (int quality = 4; quality <= 10; ++quality)
                host.resources().addVirtualFile("item/" + std::to_string(slot * 1000 + quality) + ".jpg");
        forget();
    }
    virtual int clientVersion() const { return 400; }
    virtual std::vector<std::string> modules() const {
        return {"global000", "Commands", "SharedDialogs", "SkillNode1", "Equipmentstrengthen", "Equipmentstrengthen1",
                "Equipmentstrengthen2", "EquipmentGemPlug", "EquipmentMark", "Equipmentstrengthen_Refine", "EquipmentSuit",
                "Wings"};
    }

    Hero& hero() { return host.hero(); }
    MapLayer& map() { return host.mapLayerState(); }
    Equipmentstrengthen& workshop() { return *layer->module<Equipmentstrengthen>(); }
    void run(const std::function<void()>& f) { host.call(f); }

    // ---- dressing the roles
    // A piece worn in a slot (1 to 6) by a role: type id slot x 100000000 + 10100 + quality, icon
    // slot x 1000 + quality.
    static uint32_t typeOf(int slot, int quality) { return static_cast<uint32_t>(slot) * 100000000u + 10100u + static_cast<uint32_t>(quality); }
    void wear(uint32_t id, int slot, int quality, uint32_t owner = kHero, int level = 0, int star = 0) {
        BagItem item;
        item.id = id;
        item.idType = typeOf(slot, quality);
        item.ownerId = owner;
        item.position = slot;
        item.name = "Piece" + std::to_string(id);
        item.iconId = static_cast<uint32_t>(slot * 1000 + quality);
        item.upLev = level;
        item.starLevel = star;
        item.effects = {{"Attack", "", 300, 5}, {"Defence", "", 200, 4}};
        host.bag().addItem(item);
    }
    void carry(uint32_t id, uint32_t type, uint32_t amount = 1) {
        BagItem item;
        item.id = id;
        item.idType = type;
        item.amount = amount;
        item.pileAble = amount > 1;
        host.bag().addItem(item);
    }
    // The bag's record of an item, to change as the host does after a reply.
    BagItem& bagItem(uint32_t id) { return const_cast<BagItem&>(*host.bag().getItem(id)); }
    void partner(uint32_t id, const std::string& name, int level, bool fighter) {
        PartnerInfo p;
        p.nID = id;
        p.strName = name;
        p.usLevel = level;
        hero().addPartner(p);
        if (fighter) map().formationInfo().place(id);
    }
    // An item-table row for the type, with its name, icon and effects.
    void itemRow(uint32_t type, const std::string& name, uint32_t icon, std::vector<ItemEffect> effects = {}) {
        ItemInfoRecord r;
        r.id = type;
        r.name = name;
        r.icon = icon;
        r.effects = std::move(effects);
        TableParser::getSingleton()->items().set(r);
    }

    // ---- the window
    void open(std::optional<uint32_t> role = std::nullopt) {
        run([role] { Equipmentstrengthen_showEquipmentstrengthenWnd(role); });
    }
    void selectPage(int index) {
        run([index] {
            if (auto pages = Equipmentstrengthen_getMultiPage()) pages->selectPageWithIndex(index);
        });
    }
    int shownPage() {
        auto pages = Equipmentstrengthen_getMultiPage();
        return pages ? pages->selectedPageIndex() : -1;
    }
    void close() { run([] { removeWindowCtrlByTag(7022); }); }
    // A path below a page's node: "7022-1-<page>-<rest>".
    static std::string onPage(int index, const std::string& rest) { return "7022-1-" + std::to_string(index) + "-" + rest; }
    std::shared_ptr<ZUPageScrollBox> listOf(int index) {
        return ZUTypeCast::castNodeToPageScrollBox(node(onPage(index, "1-2-17")));
    }
    // The text of a rich-text holder: its child 1.
    std::string rich(const std::string& path) { return text(path + "-1"); }
    // The point dialog's text; "" when none shows.
    std::string pointText() {
        NodePtr n = node("788889");
        return n ? n->displayText() : std::string();
    }
    void forget() {
        host.traceLog().clear();
        takeSent();
        host.messagesShown().clear();
    }
};

template <int Version>
class WorkshopAt : public WorkshopTest {
protected:
    int clientVersion() const override { return Version; }
};
