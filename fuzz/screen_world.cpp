/*
 * Turns a string of bytes into a run against a live host and layer. A Start, packed in one byte,
 * is written into a fresh Host by prepare and stock, and the World constructor then starts a Layer
 * on that host. From there run hands the input to act, which decodes one action at a time, builds
 * the table that action picks from, reads an index into it and drives what it finds. The tree
 * walks admit just the nodes that the helpers touch, drag, choose and typeInto can handle, so a
 * filter and its helper have to change together. Input and Output are two sides of one byte layout
 * and must agree on order and widths.
 */
#include "fuzz/screen_world.h"

#include "host/game/bag.h"
#include "host/game/battle_manager.h"
#include "host/game/partners.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/bag_node.h"
#include "host/kit/drag_button.h"
#include "host/kit/navigation.h"
#include "host/kit/outside_touch.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/kit/window_point.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "host/sys/resources.h"
#include "host/sys/scheduler.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

namespace screens {

// ---- the start

namespace {

struct MapChoice {
    uint64_t kind;
    uint32_t id;
    bool pvp;
};
// Indexed by Start::map, a two-bit number, so the table must keep four rows and their order must
// match the bits.
constexpr MapChoice kMaps[4] = {
    {MAPTYPE_BATTLE_DISABLE, 1001, false},     // a town
    {MAPTYPE_BATTLE_DISABLE, 1080455, false},  // the prison
    {0, 2001, true},                           // a battle field, in a battle
    {MAPTYPE_COPYMAP, 3001, false},            // an instance
};
// The index in kMaps of the row with pvp set; moving that row means changing this number too.
constexpr int kBattleMap = 2;
constexpr int kLevels[4] = {1, 20, 30, 60};
constexpr int kVip = 6;
constexpr const char* kOfficialPlatform = "IMPORT_VORM";
constexpr int kFirstIcon = 6000;  // the main-screen icon of unlock type t is kFirstIcon + t

}  // namespace

// Every byte is a valid start, since each field is masked to its own bits. For example 0xA4 (1010
// 0100) gives version 1000, level 30 (table index 2), client type 0, map 2, no VIP level and a
// stocked hero.
Start Start::fromByte(uint8_t b) {
    Start s;
    s.version = (b & 1) ? 300 : 1000;
    s.level = kLevels[(b >> 1) & 3];
    s.clientType = (b >> 3) & 1;
    s.map = (b >> 4) & 3;
    s.vip = (b & 0x40) ? kVip : 0;
    s.stocked = (b & 0x80) != 0;
    return s;
}

// The inverse of fromByte for the values it can produce. Other values are rounded to something the
// byte can hold: a version up to 325 becomes 300 on the way back, and a non-zero VIP level comes
// back as 6.
uint8_t Start::toByte() const {
    uint8_t b = version <= 325 ? 1 : 0;
    // The level of the table nearest to this one.
    int nearest = 0;
    // The comparison is strict, so a tie keeps the earlier entry: level 25 is 5 away from both 20
    // and 30 and is stored as 20.
    for (int i = 1; i < 4; ++i)
        if (std::abs(kLevels[i] - level) < std::abs(kLevels[nearest] - level)) nearest = i;
    b |= static_cast<uint8_t>(nearest << 1);
    b |= static_cast<uint8_t>((clientType & 1) << 3);
    b |= static_cast<uint8_t>((map & 3) << 4);
    if (vip) b |= 0x40;
    if (stocked) b |= 0x80;
    return b;
}

void prepare(Host& host, const Start& start) {
    // 300 becomes 475 and 1000 becomes 1175.
    host.settings().loadAni = start.version + 175;
    host.settings().clientType = start.clientType;
    // The traditional-Chinese edition is also the official site's build, so that its account
    // pages are reached.
    if (start.clientType) host.settings().platformType = kOfficialPlatform;
    Hero& hero = host.hero();
    // stock reads this id back as the owner of the worn pieces, so it has to be set before the
    // call at the end of this function.
    hero.setID(7);
    hero.setName("Ann");
    hero.setLevel(start.level);
    hero.setVipLev(start.vip);
    // A VIP hero also leads a team, so that the team windows and the team branches of the
    // stages, instances and dialogs are reached; the others stand alone.
    hero.setTeamMember(start.vip != 0);
    hero.setTeamLeader(start.vip != 0);
    hero.setStamina(120);
    const MapChoice& m = kMaps[start.map & 3];
    host.mapInfo().setMapKind(m.kind);
    host.mapInfo().setMapID(m.id);
    host.mapInfo().setIsPvpMap(m.pvp);
    MapLayer& map = host.mapLayerState();
    if (start.map == kBattleMap) {
        // The host's battle view, as it stands during a battle (and as a scenario's
        // `battle view=1` puts it up).
        showBattleView(host);
        hero.setBatter(true);
    }
    // Unlocks one feature and gives it a record whose icon exists. Type 5, for instance, gets
    // photo 6005 and the virtual files MainInterfaceImg/6005.png and MainInterfaceImg/60051.png.
    auto open = [&](int64_t type) {
        const auto t = static_cast<uint32_t>(type);
        map.setUnlocked(t, true);
        UnlockInfo r;
        r.usType = t;
        r.nPhoto = kFirstIcon + static_cast<int32_t>(t);
        r.szName = "feature " + std::to_string(t);
        map.setUnlockInfo(r);
        const std::string icon = "MainInterfaceImg/" + std::to_string(r.nPhoto);
        host.resources().addVirtualFile(icon + ".png");
        host.resources().addVirtualFile(icon + "1.png");  // the alternative face
    };
    for (const auto& c : commands::kUnlockTypes) open(c.value);
    for (const auto& c : commands::kEventTypes) open(c.value);
    // Comes last because stock builds on the hero set up above and replaces none of the level,
    // name or team settings.
    if (start.stocked) stock(host);
}

void stock(Host& host) {
    Hero& hero = host.hero();
    const uint32_t self = hero.getID();
    hero.heroInfo().dwMoney = 2000000;
    hero.heroInfo().dwEMoney = 100;
    hero.heroInfo().dwCurrency6 = 20;
    hero.heroInfo().dwBattleHonor = 500;
    hero.heroInfo().dwLookFace = 2001;
    hero.setLookFace(1001);
    hero.setProfession(2);
    hero.setExperience(5000);
    // The leader of a guild of his own, so that the guild window opens on its main page (the
    // bare starts stand outside any guild and see the guild list and the founding page).
    hero.setIdTribe(77);
    hero.setRank(1);
    // The rows below are filled by position, so the order of these fields matters. attrs has a
    // default, which lets a row stop after the name and have no attribute lines.
    struct Good {
        uint32_t id, type, amount, owner;
        int place, position, level;
        uint32_t icon, data2;
        const char* name;
        std::vector<ItemAttrLine> attrs = {};
    };
    // Owner of good 301 and id of the partner Bo below. Good 501 has the same number, but it is an
    // item id and has nothing to do with the partner.
    constexpr uint32_t kPartner = 501;
    constexpr uint32_t kSmeltMaterial = 3000000;
    // The first row reads: item 101 of type 100010105, one piece, owned by the hero, place 0,
    // position 1, level 10, no icon id, data2 0. The owner is the hero or the partner for a worn
    // piece and 0 for the rest.
    const Good goods[] = {
        {101, 100010105, 1, self, 0, 1, 10, 0, 0, "Iron Sword"},
        {102, 200010106, 1, self, 0, 2, 3, 0, 0, "Steel Helmet"},
        {103, 100010107, 1, 0, 0, 0, 2, 0, 0, "Silver Sword"},
        {201, 3900110001, 1, 0, 0, 0, 0, 0, 0, "Ruby Lv1"},
        {301, 100010107, 1, kPartner, 0, 1, 5, 0, 0, "Silver Sword"},
        {501, 1800100007, 1, 0, 400, 0, 0, 1801007, 3, "Violet Soul"},
        {601, 1800100008, 1, 0, 500, 0, 0, 1801008, 1, "Gold Soul"},
        {900, 3901000031, 2, 0, 0, 0, 0, 0, 0, "goods"},
        // Two more fate souls in the fate-grid bag (one to resolve, one for the batch swallow to
        // take), two soul jades in their bag and a pile of smelting material for the elite weapon.
        {503, 1800100008, 1, 0, 401, 0, 0, 1801008, 1, "Gold Soul"},
        {504, 1800100005, 1, 0, 402, 0, 0, 1801005, 1, "Green Soul"},
        {701, 1902000002, 1, 0, 550, 0, 0, 1901001, 0, "Blue Jade"},
        {702, 1902000004, 1, 0, 551, 0, 0, 1901001, 0, "Deep Jade"},
        {1001, kSmeltMaterial, 5, 0, 0, 0, 0, 2001001, 0, "Meteor Ore"},
        // A worn wing and its refining dust.
        {801, 1999000012, 1, self, 0, 100, 8, 0, 0, "Gale Wing"},
        {802, 3900000001, 5, 0, 0, 0, 0, 0, 0, "Wing Dust"},
        // A worn mount saddle and a better one in the bag, both with extra attribute lines (what
        // the mount's wash window washes).
        {1101, 2510000214, 1, self, 0, 111, 0, 0, 0, "Jade Saddle", {{4211, 40}}},
        {1102, 2510000215, 1, 0, 0, 0, 0, 0, 0, "Gold Saddle", {{4211, 55}, {2011, 12}}},
    };
    for (const Good& g : goods) {
        BagItem item;
        item.id = g.id;
        item.idType = g.type;
        item.amount = g.amount;
        item.ownerId = g.owner;
        item.place = g.place;
        item.position = g.position;
        item.upLev = g.level;
        item.iconId = g.icon;
        item.data.dwData2 = g.data2;
        item.name = g.name;
        item.attrs = g.attrs;
        host.bag().addItem(item);
    }
    // The pack has no smelting-material table: the ore's row, 10 energy a piece.
    SmeltmaterialRecord ore;
    // Both ids carry the item type of good 1001, which ties this row to the ore in the bag.
    ore.id = ore.itemtype_id = kSmeltMaterial;
    ore.addenergy = 10;
    host.facility<TableParser>().smeltMaterials().set(ore);
    struct Partner {
        uint32_t id;
        const char* name;
        int level;
        std::optional<int> place;  // in the line-up when set
        uint32_t look;
        int32_t face;
    };
    const Partner partners[] = {
        {kPartner, "Bo", 40, 5, 2002, 0},
        {502, "Cy", 25, std::nullopt, 2003, 20002},
        {1000000101, "Guan Yu", 30, 3, 0, 0},
    };
    // A reference, so that place() below changes the host's own line-up and not a copy.
    FormationInfo& lineUp = host.mapLayerState().formationInfo();
    for (const Partner& p : partners) {
        PartnerInfo info;
        info.nID = p.id;
        info.strName = p.name;
        info.usLevel = p.level;
        info.ucAgrle = 23;
        info.dwLookFace = p.look;
        info.nFacePhoto = p.face;
        // Bo goes to place 5 and Guan Yu to place 3; Cy has no place, so he joins the hero without
        // entering the line-up.
        if (p.place) lineUp.place(p.id, p.place);
        hero.addPartner(info);
    }
    // The pack has no fight-cost table either: the rows of the skills that the learn-skill guide
    // (code 2000) can announce to this hero (profession 2) in slots 3 and 5, so that its popup
    // opens, once in each of its two layouts.
    for (const uint32_t key : {2000033u, 2000035u})
        host.facility<TableParser>().setFightCost(key, FightCostRecord{101, 102, 103, 1});
}

void buildMainScreen(Host& host) {
    // The entry is looked up first, so on a host where the name is not registered this does
    // nothing.
    if (host.hasEntry("delUnlockBtn")) host.callEntry("delUnlockBtn");
}

// ---- the live tables

namespace {

// Depth first from the scene node, passing over hidden nodes and what they hold.
void walkShown(const ZUNode* n, const std::function<void(const NodePtr&)>& visit) {
    for (const auto& c : n->getChildren()) {
        // Skipping here leaves out the whole subtree, so a visible child of a hidden node is not
        // reached either.
        if (!c->getIsVisible()) continue;
        // The parent comes before its children, which fixes the order that the indexes in the
        // input refer to. The visitors used here just collect nodes; one that changed the tree
        // would do so in the middle of this loop.
        visit(c);
        walkShown(c.get(), visit);
    }
}

void walkScreen(Host& host, const std::function<void(const NodePtr&)>& visit) {
    // Without a running scene nothing is visited and the tables come out empty. The scene node
    // itself is not passed to visit, only what lies below it.
    if (ZUBaseScene* scene = host.runningScene()) walkShown(scene->getSceneNode(), visit);
}

}  // namespace

std::vector<Touchable> touchables(Host& host) {
    std::vector<Touchable> out;
    walkScreen(host, [&](const NodePtr& n) {
        // The first cast that fits decides the kind, even when the node then turns out to be
        // disabled and is dropped. touch() casts again by this kind without checking the result,
        // so kind and node must match.
        if (auto b = ZUTypeCast::castNodeToButton(n)) {
            if (b->getIsTouchEnabled()) out.push_back({n, TouchKind::Button});
        } else if (auto box = ZUTypeCast::castNodeToCheckBox(n)) {
            if (box->getIsTouchEnabled()) out.push_back({n, TouchKind::CheckBox});
        } else if (auto w = ZUTypeCast::castNodeToWindow(n)) {
            if (w->getIsTouchEnabled()) out.push_back({n, TouchKind::Window});
        } else if (auto p = std::dynamic_pointer_cast<ZUWindowPoint>(n)) {
            if (p->getIsTouchEnabled()) out.push_back({n, TouchKind::Catcher});
        }
    });
    return out;
}

// Filters touchables, so the order is the same but the indexes are not: the second guided node may
// be the tenth touchable one. The pointer must itself be visible, as a hidden one may still hang
// under its node.
std::vector<Touchable> guided(Host& host) {
    std::vector<Touchable> out;
    for (const Touchable& t : touchables(host)) {
        const NodePtr pointer = t.node->getChildByTag(kGuidePointerTag);
        if (pointer && pointer->getIsVisible()) out.push_back(t);
    }
    return out;
}

ZUSize dropArea(Host& host) {
    if (ZUBaseScene* scene = host.runningScene(); scene && scene->getUINode()) {
        const ZUSize root = scene->getUINode()->getContentSize();
        // A root with no width or height would squeeze all drop points onto a line or a single
        // point, so it gets the fallback size as well.
        if (root.width > 0 && root.height > 0) return root;
    }
    return {960, 640};
}

std::vector<NodePtr> draggables(Host& host) {
    std::vector<NodePtr> out;
    walkScreen(host, [&](const NodePtr& n) {
        // drag() tries the same three types in the same order; a type added here needs a branch
        // there, or its drags would do nothing.
        if (auto d = std::dynamic_pointer_cast<DragButton>(n)) {
            if (d->getIsTouchEnabled() && d->hasDragEndHandler()) out.push_back(n);
        } else if (auto b = std::dynamic_pointer_cast<BagItemButton>(n)) {
            if (b->getIsTouchEnabled()) out.push_back(n);
        } else if (auto dn = ZUTypeCast::castNodeToDragNode(n)) {
            if (dn->getDragEnabled() && dn->hasDragEndHandler()) out.push_back(n);
        }
    });
    return out;
}

std::vector<int> rootWindows(Host& host) {
    std::vector<int> out;
    ZUBaseScene* scene = host.runningScene();
    if (!scene || !scene->getUINode() || !scene->getUINode()->getIsVisible()) return out;
    // Looks at direct children alone, unlike windowsShown, which finds windows at any depth. It
    // returns tags because touchOutsideWindow names its window by tag.
    for (const auto& c : scene->getUINode()->getChildren())
        if (c->getIsVisible() && ZUTypeCast::castNodeToWindow(c)) out.push_back(c->getTag());
    return out;
}

std::vector<NodePtr> choosers(Host& host) {
    std::vector<NodePtr> out;
    walkScreen(host, [&](const NodePtr& n) {
        if (auto lb = ZUTypeCast::castNodeToListBox(n)) {
            // The count must be above zero because choose() takes the item number modulo it. The
            // scroll boxes further down need a second page, since with one there is nothing to
            // swipe to.
            if (lb->itemCount() > 0) out.push_back(n);
        } else if (auto mp = ZUTypeCast::castNodeToMultiPage(n)) {
            if (mp->pageCount() > 0) out.push_back(n);
        } else if (auto rg = ZUTypeCast::castNodeToRadioGroup(n)) {
            if (rg->itemCount() > 0) out.push_back(n);
        } else if (auto sb = ZUTypeCast::castNodeToPageScrollBox(n)) {
            if (sb->getPageCount() > 1) out.push_back(n);
        } else if (auto tb = std::dynamic_pointer_cast<ZUTableBox>(n)) {
            if (tb->getPageCount() > 1) out.push_back(n);
        }
    });
    return out;
}

std::vector<NodePtr> textInputs(Host& host) {
    std::vector<NodePtr> out;
    walkScreen(host, [&](const NodePtr& n) {
        if (auto t = ZUTypeCast::castNodeToTextbox(n)) {
            if (t->getInputEnabled()) out.push_back(n);
        } else if (auto e = ZUTypeCast::castNodeToEdit(n)) {
            if (e->getIsTouchEnabled()) out.push_back(n);
        }
    });
    return out;
}

std::vector<ReplyTarget> replyTargets(Host& host, const Layer& layer) {
    std::vector<ReplyTarget> out;
    const auto types = host.messageCenter()->registeredTypes();
    // An empty prefix leaves the whole body, sub-action included, to the input.
    for (uint32_t t : types) out.push_back({static_cast<uint16_t>(t), {}});
    for (const SubMessageRoute& r : host.subMessageRoutes()) {
        BodyBuilder prefix;
        // The prefix is as wide as the route's sub-action field, so that the bytes after it land
        // where the rest of the body starts.
        if (r.width == 1) prefix.u8(r.subAction);
        else prefix.u16(r.subAction);
        out.push_back({static_cast<uint16_t>(r.type), prefix.bytes()});
    }
    for (uint32_t t : types) {
        for (int64_t sub : layer.names().valuesIn(t)) {
            // The layout is asked for per sub-action as well as per type. With 4 leading bytes and
            // a one-byte sub-action 3, the prefix becomes 00 00 00 00 03.
            const FirstField f = firstField(t, MsgDirection::Reply, static_cast<uint32_t>(sub));
            // Such a reply has no place for a sub-action, and the type is already listed with an
            // empty prefix.
            if (f.subActionBytes == 0) continue;
            BodyBuilder prefix;
            for (int i = 0; i < f.leadBytes; ++i) prefix.u8(0);
            if (f.subActionBytes == 1) prefix.u8(static_cast<uint32_t>(sub));
            else prefix.u16(static_cast<uint32_t>(sub));
            out.push_back({static_cast<uint16_t>(t), prefix.bytes()});
        }
    }
    return out;
}

// Reads the sub-action out of the request by the request's layout and writes it back by the
// reply's. If both have 4 leading bytes and a two-byte sub-action, 07 00 00 00 02 01 gives
// sub-action 0x0102 and the same six bytes as prefix. Were the reply to lead with 2 bytes instead,
// the prefix would be 00 00 02 01.
std::vector<uint8_t> answerPrefix(uint16_t type, const std::vector<uint8_t>& body) {
    const FirstField asked = firstField(type, MsgDirection::Request);
    const size_t head = size_t{asked.leadBytes} + asked.subActionBytes;
    // Everything read from the body below lies within head, so this check keeps those reads in
    // bounds.
    if (body.size() < head) return {};
    // Stays at this value when the request's layout has no sub-action; the prefix then ends after
    // the leading bytes.
    uint32_t sub = commands::kAnySubAction;
    if (asked.subActionBytes == 1) sub = body[asked.leadBytes];
    else if (asked.subActionBytes == 2) sub = body[asked.leadBytes] | uint32_t{body[asked.leadBytes + 1u]} << 8;
    const FirstField answer = firstField(type, MsgDirection::Reply, sub);
    std::vector<uint8_t> out;
    for (size_t i = 0; i < answer.leadBytes; ++i)
        out.push_back(answer.leadBytes == asked.leadBytes ? body[i] : uint8_t{0});
    if (sub == commands::kAnySubAction || answer.subActionBytes == 0) return out;
    out.push_back(static_cast<uint8_t>(sub));
    if (answer.subActionBytes == 2) out.push_back(static_cast<uint8_t>(sub >> 8));
    return out;
}

std::vector<int> windowsShown(Host& host) {
    std::vector<int> out;
    walkScreen(host, [&](const NodePtr& n) {
        if (ZUTypeCast::castNodeToWindow(n)) out.push_back(n->getTag());
    });
    return out;
}

// ---- bytes

uint32_t Input::u16() {
    // The low byte is read in a statement of its own because the operands of | have no fixed order
    // of evaluation. Bytes 34 12 give 0x1234; with 34 as the last byte of the input the result is
    // 0x0034.
    const uint32_t lo = u8();
    return lo | static_cast<uint32_t>(u8()) << 8;
}

uint32_t Input::u32() {
    const uint32_t lo = u16();
    return lo | u16() << 16;
}

uint64_t Input::u64() {
    const uint64_t lo = u32();
    // Widened before the shift, as shifting a 32-bit value by 32 is undefined.
    return lo | static_cast<uint64_t>(u32()) << 32;
}

std::vector<uint8_t> Input::bytes() {
    const size_t want = u16();
    // A length of 10 with 3 bytes left yields those 3. m_p therefore never passes m_end, which
    // empty() depends on because it tests for equality.
    const size_t n = std::min(want, static_cast<size_t>(m_end - m_p));
    std::vector<uint8_t> out(m_p, m_p + n);
    m_p += n;
    return out;
}

size_t Input::index(size_t count) {
    // The width follows the size of the table, so the same bytes read differently when a table
    // grows past 256. With 10 entries the byte 23 picks entry 3; with 300 entries the bytes 2C 01
    // (300) wrap to entry 0. A count of 0 would divide by zero, which is why the callers return on
    // an empty table first.
    const uint32_t raw = count > 256 ? u16() : u8();
    return raw % count;
}

void Output::u16(uint32_t v) {
    u8(v & 0xFF);
    u8(v >> 8 & 0xFF);
}

void Output::u32(uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
}

void Output::u64(uint64_t v) {
    u32(static_cast<uint32_t>(v));
    u32(static_cast<uint32_t>(v >> 32));
}

void Output::bytes(const std::vector<uint8_t>& b) {
    // The length goes out as 16 bits, so the data is cut to match it: of 70,000 bytes, 65,535 are
    // written and announced.
    const size_t n = std::min<size_t>(b.size(), 0xFFFF);
    u16(static_cast<uint32_t>(n));
    m_bytes.insert(m_bytes.end(), b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
}

void Output::index(size_t i, size_t count) {
    // Uses the same threshold as Input::index. The count has to be the size the table will have
    // when the action is read, and i has to be below it, as nothing is wrapped here.
    if (count > 256) u16(static_cast<uint32_t>(i));
    else u8(static_cast<uint32_t>(i));
}

// ---- a run

namespace {

// The build's own pack (its index, texts and tables are read once for the hosts of a process).
void loadPack(Host& host) {
    if (!host.loadResourcePack(LAYER_DEFAULT_RESOURCES)) std::abort();
}

}  // namespace

// The order matters. The pack is loaded before prepare adds its own rows and virtual files, and
// the settings are in place before the layer starts on them. The main screen comes last because it
// is built through a registered entry.
World::World(const Start& start) : m_host(std::make_unique<Host>()) {
    loadPack(*m_host);
    prepare(*m_host, start);
    m_layer = std::make_unique<Layer>(*m_host);
    m_layer->start();
    buildMainScreen(*m_host);
}

// The layer goes first: it takes its handlers out of the host.
World::~World() {
    // The explicit resets keep this order whatever the order in which the members are declared.
    m_layer.reset();
    m_host.reset();
}

namespace {

std::string textOf(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

void touch(Host& host, const Touchable& t, Input& in) {
    switch (t.kind) {
        case TouchKind::Button: host.call([&] { ZUTypeCast::castNodeToButton(t.node)->click(); }); return;
        case TouchKind::CheckBox: host.call([&] { ZUTypeCast::castNodeToCheckBox(t.node)->click(); }); return;
        case TouchKind::Window: host.call([&] { ZUTypeCast::castNodeToWindow(t.node)->touch(); }); return;
        case TouchKind::Catcher: {
            auto p = std::dynamic_pointer_cast<ZUWindowPoint>(t.node);
            const ZUSize size = p->getContentSize();
            const ZUPoint at = p->getPosition(), anchor = p->getAnchorPoint();
            // The position is that of the anchor, so the left edge is found first. At x 100 with
            // anchor 0.5 and width 200 the edge is 0, and byte 51 gives 0 + 200 * 51 / 255 = 40.
            // Bytes 0 and 255 hit the two edges exactly.
            const double x = at.x - anchor.x * size.width + size.width * in.u8() / 255.0;
            const double y = at.y - anchor.y * size.height + size.height * in.u8() / 255.0;
            host.call([&] { p->touch({x, y}); });
            return;
        }
    }
}

// The drop point of a drag: the screen (the UI root's size) in 255 steps a side.
ZUPoint dropPoint(Host& host, Input& in) {
    const ZUSize size = dropArea(host);
    // x takes the first byte and y the second. On a 960 x 640 screen the bytes 51 and 102 give the
    // point (192, 256).
    const double x = size.width * in.u8() / 255.0;
    return {x, size.height * in.u8() / 255.0};
}

void drag(Host& host, const NodePtr& n, ZUPoint to) {
    host.call([&] {
        if (auto d = std::dynamic_pointer_cast<DragButton>(n)) d->dragTo(to.x, to.y);
        else if (auto b = std::dynamic_pointer_cast<BagItemButton>(n)) b->dragTo(to.x, to.y);
        else if (auto dn = ZUTypeCast::castNodeToDragNode(n)) dn->dragTo(to.x, to.y);
    });
}

void choose(Host& host, const NodePtr& n, uint32_t item) {
    host.call([&] {
        if (auto lb = ZUTypeCast::castNodeToListBox(n)) {
            // Item 7 in a list of 3 selects entry 1. choosers() lists no empty box, so the divisor
            // is not zero.
            lb->selectByTouch(static_cast<int>(item % static_cast<uint32_t>(lb->itemCount())));
        } else if (auto mp = ZUTypeCast::castNodeToMultiPage(n)) {
            mp->selectPageWithIndex(static_cast<int>(item % static_cast<uint32_t>(mp->pageCount())));
        } else if (auto rg = ZUTypeCast::castNodeToRadioGroup(n)) {
            rg->selectByTouch(static_cast<int>(item % static_cast<uint32_t>(rg->itemCount())));
        } else if (auto sb = ZUTypeCast::castNodeToPageScrollBox(n)) {
            sb->scroll(item % 2 ? 1 : -1);
        } else if (auto tb = std::dynamic_pointer_cast<ZUTableBox>(n)) {
            tb->scroll(item % 2 ? 1 : -1);
        }
    });
}

void typeInto(Host& host, const NodePtr& n, const std::string& text) {
    host.call([&] {
        if (auto t = ZUTypeCast::castNodeToTextbox(n)) t->typeText(text);
        else if (auto e = ZUTypeCast::castNodeToEdit(n)) e->typeText(text);
    });
}

}  // namespace

void World::act(Input& in) {
    Host& host = *m_host;
    // The low three bits cover all eight values of Op, so no byte is invalid; the upper bits mean
    // something different for each action. 0x11, for example, is a touch (1) with gesture 2, a
    // touch outside a window.
    const uint8_t op = in.u8();
    // Taken once, before the action runs. The branches below still read their operands when it is
    // set, so that the next action starts at the same byte whether or not this one was refused.
    const bool blocked = host.indicator().shown;  // the host takes no input under the indicator
    switch (static_cast<Op>(op & 7)) {
        case Op::Call: {
            const auto names = host.entryNames();
            if (names.empty()) return;
            // names is a local copy, so this reference holds even if the called function changes
            // the set of registered entries.
            const std::string& name = names[in.index(names.size())];
            LuaReCall& rc = host.reCall();
            if (op & kOpWithRecall) {
                rc.setuID(in.u32());
                rc.setnID(static_cast<int64_t>(in.u64()));
                rc.setText(textOf(in.bytes()));
            } else {
                // Keeps values left by an earlier call from reaching this one, so its outcome does
                // not hang on them.
                rc.clear();
            }
            if (op & kOpWithBody) {
                ZUDataTransStream stream(0, in.bytes());
                host.callEntry(name, &stream);
            } else {
                host.callEntry(name);
            }
            return;
        }
        case Op::Touch: {
            const auto gesture = static_cast<Gesture>((op >> kGestureShift) & 3);
            if (gesture == Gesture::Drag) {
                const auto all = draggables(host);
                if (all.empty()) return;
                const NodePtr n = all[in.index(all.size())];
                // Read before the check on blocked, to use up the two bytes in either case.
                const ZUPoint to = dropPoint(host, in);
                if (!blocked) drag(host, n, to);
                return;
            }
            if (gesture == Gesture::Outside) {
                const auto tags = rootWindows(host);
                if (tags.empty()) return;
                const int tag = tags[in.index(tags.size())];
                if (!blocked) host.call([&] { touchOutsideWindow(tag); });
                return;
            }
            const auto all = gesture == Gesture::Guided ? guided(host) : touchables(host);
            if (all.empty()) return;
            // The copy holds a shared pointer, so the node stays alive even if its own handler
            // takes it off the screen.
            const Touchable t = all[in.index(all.size())];
            if (!blocked) {
                touch(host, t, in);
            } else if (t.kind == TouchKind::Catcher) {
                // touch() reads two bytes for a catcher and none for the other kinds, so only a
                // catcher needs them skipped.
                in.u16();  // the point it would have taken
            }
            return;
        }
        case Op::Choose: {
            const auto all = choosers(host);
            if (all.empty()) return;
            const NodePtr n = all[in.index(all.size())];
            const uint32_t item = in.u8();
            if (!blocked) choose(host, n, item);
            return;
        }
        case Op::Type: {
            const auto all = textInputs(host);
            if (all.empty()) return;
            const NodePtr n = all[in.index(all.size())];
            const std::string text = textOf(in.bytes());
            if (!blocked) typeInto(host, n, text);
            return;
        }
        case Op::Reply: {
            if (op & kOpAnswer) {
                const auto& sent = host.senderState().sent();
                if (sent.empty()) return;
                // Counts back from the end: with 5 requests sent, index 0 is element 4 and index 1
                // is element 3. asked is a copy, so it stays whole whatever the reply's handlers
                // do to the list.
                const SentRequest asked = sent[sent.size() - 1 - in.index(sent.size())];
                std::vector<uint8_t> body = answerPrefix(asked.type, asked.body);
                const auto rest = in.bytes();
                body.insert(body.end(), rest.begin(), rest.end());
                host.deliverReply(asked.type, std::move(body));
                return;
            }
            const auto targets = replyTargets(host, *m_layer);
            if (targets.empty()) return;
            const ReplyTarget& t = targets[in.index(targets.size())];
            // The prefix is copied and the input's bytes follow it, so they fill just the part
            // after the sub-action.
            std::vector<uint8_t> body = t.prefix;
            const auto rest = in.bytes();
            body.insert(body.end(), rest.begin(), rest.end());
            host.deliverReply(t.type, std::move(body));
            return;
        }
        case Op::SubMessage: {
            const auto ids = host.luaData()->subscribedIds();
            if (ids.empty()) return;
            const uint32_t id = ids[in.index(ids.size())];
            host.deliverSubMessage(id, in.bytes());
            return;
        }
        case Op::Clock: {
            const int64_t unit = kClockUnitMicros[(op >> kClockUnitShift) & 3];
            // The count byte gives 1 to 256 units, cut to what is left of the run's budget. At the
            // one-second unit, 14 full steps of 256 s use 3584 s and a fifteenth gets the
            // remaining 16 s. After that the byte is still read but the clock stands still.
            const int64_t step = std::min<int64_t>(unit * (in.u8() + 1), m_clockLeft);
            m_clockLeft -= step;
            // step is in microseconds and advance takes seconds, so a step of 100000 becomes 0.1.
            if (step > 0) host.scheduler().advance(static_cast<double>(step) / 1e6);
            return;
        }
        case Op::Wire: {
            const auto bytes = in.bytes();
            // Replies, sub-messages, the clock and these bytes ignore blocked, since they do not
            // come from the player's hands.
            host.receiveWire(bytes.data(), bytes.size());
            if (op & kOpEndConnection) host.endConnection();
            return;
        }
    }
}

void World::run(Input& in, int limit) {
    // act reads at least its op byte, so the loop ends with the input even under a very large
    // limit.
    for (int n = 0; n < limit && !in.empty(); ++n) act(in);
}

}  // namespace screens
