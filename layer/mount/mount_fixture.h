// The mount tests' host: the framework, the guide engine, the mount modules and the dispatcher of
// material-making replies loaded; the hero riding look face 1001 on the plain horse; the texts of
// the step and level captions set so that their numbers show; and the server's mount replies
// built field by field.
#pragma once

// The records below are written with designated initializers naming only the fields a case is
// about; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/navigation.h"
#include "host/net/routing.h"
#include "host/net/stream.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/mount/mount.h"
#include "layer/mount/mount_window.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct Attr {
    uint32_t type = 0;
    int32_t value = 0;
};

// The attribute reply 126.
struct AttrReply {
    uint32_t level = 1;
    uint32_t force = 100;
    std::vector<Attr> attrs{};
    std::vector<Attr> partnerAttrs{};
};

// The advance record of reply 113.
struct AdvanceRecord {
    int32_t time = 0;
    uint32_t hit = 0;
    uint32_t level = 10;
    uint32_t now = 30;
    uint32_t max = 120;
    uint32_t merit = 50;
    uint32_t material = 3901000031u;
    uint32_t pieces = 3;
    uint32_t force = 900;
    std::vector<Attr> current{};
    std::vector<Attr> next{};
};

class MountTest : public LayerTest {
protected:
    virtual int clientVersion() const { return 400; }
    void SetUp() override {
        host.settings().loadAni = 175 + clientVersion();
        loadModules({"global000", "Commands", "SharedDialogs", "SingleComWindow", "GuidePoint", "GuidePointRunners",
                     "Mounts", "Mounts1", "Mounts2", "Mounts3", "Mounts4", "Mounts5", "Wings"});
        host.text().set("str30284", "%d-%d");
        host.text().set("str30285", "(%d/%d)");
        hero().setLookFace(1001);
        // The skill, quality, selection and success effects.
        for (const char* a : {"ani/1012.plist", "ani/1013.plist", "ani/1014.plist", "ani/1015.plist", "ani/lookface/1011",
                              "ani/lookface/1012", "ani/lookface/1013", "ani/lookface/1014", "ani/lookface/1015",
                              "ani/lookface/1030", "ani/lookface/1036"})
            host.resources().addVirtualFile(a);
    }

    Hero& hero() { return host.hero(); }
    TableParser& tables() { return *TableParser::getSingleton(); }


    static void writeAttrs(BodyBuilder& b, const std::vector<Attr>& attrs) {
        b.u16(static_cast<uint32_t>(attrs.size()));
        for (const Attr& a : attrs) b.u32(a.type).u32(static_cast<uint32_t>(a.value));
    }
    static BodyBuilder attrBody(const AttrReply& r) {
        BodyBuilder b;
        b.u16(126).u32(7).u32(0).u32(r.force).u32(r.level);
        writeAttrs(b, r.attrs);
        writeAttrs(b, r.partnerAttrs);
        return b;
    }
    static BodyBuilder advanceBody(const AdvanceRecord& r) {
        BodyBuilder b;
        b.u16(113).u32(7).u32(static_cast<uint32_t>(r.time)).u32(r.hit).u32(r.level).u32(r.now).u32(r.max).u32(r.merit)
            .u32(r.material).u32(r.pieces).u16(static_cast<uint32_t>(r.current.size())).u32(r.force);
        for (const Attr& a : r.current) b.u32(a.type).u32(static_cast<uint32_t>(a.value));
        writeAttrs(b, r.next);
        return b;
    }
    void material(const BodyBuilder& body) { reply(_MSG_MATERIALMADE, body); }
    // Opens the mount window with the attribute reply, as the opening requests' answer.
    void open(const AttrReply& r = {}) {
        material(attrBody(r));
        takeSent();
    }
    void skills(const std::vector<std::pair<uint32_t, uint8_t>>& entries,
                uint32_t id = LuaData_SCRIPT_MAGICTYPE_QUERY_END_MAGIC_HOESE) {
        BodyBuilder b;
        b.u32(0).u8(static_cast<uint32_t>(entries.size()));
        for (const auto& [type, level] : entries) b.u32(type).u8(level);
        subMessage(id, b);
    }
    // A page's content below window 11011.
    static std::string pagePath(int index) { return "11011-1-" + std::to_string(index) + "-1"; }
    void selectPage(int index) { page("11011-1", index); }
    int selectedPage() const {
        auto pages = ZUTypeCast::castNodeToMultiPage(node("11011-1"));
        return pages ? pages->selectedPageIndex() : -1;
    }
    // An item in the bag (or worn at a position by the hero).
    void putInBag(uint32_t id, uint32_t type, int position = 0, std::vector<ItemAttrLine> attrs = {}, const std::string& name = "Piece") {
        BagItem item;
        item.id = id;
        item.idType = type;
        item.position = position;
        item.ownerId = position ? hero().getID() : 0;
        item.name = name;
        item.iconId = 5;
        item.attrs = std::move(attrs);
        host.bag().addItem(item);
    }
    void itemRecord(uint32_t type, const std::string& name, uint32_t icon = 5, uint32_t monopoly = 0) {
        ItemInfoRecord r;
        r.id = type;
        r.name = name;
        r.icon = icon;
        r.monopoly = monopoly;
        tables().items().set(r);
    }
    std::vector<std::string>& messages() { return host.messagesShown(); }
    std::vector<uint8_t> bytesSent(size_t i) const { return i < sent().size() ? sent()[i].body : std::vector<uint8_t>{}; }
};
