// What the benchmarks share: a fixture with a host on the default resource pack and a layer
// running the modules it names, and a main screen with everything on it (every unlock type open
// with an icon of its own, every third one ringed, the badges of all kinds and a sweep running,
// for a level-45 hero with money).
#pragma once

#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/kit/table_box.h"
#include "host/net/routing.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "host/sys/resources.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/hud/hud.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// ---- what a benchmark made
// Every benchmark of a list or a window says what it made, as a counter: `rows` for a list's rows,
// `nodes` or `bytes` where that is the work. When that is not what it was sent, the benchmark stops
// with an error, so that a benchmark whose work stopped happening (a module not loaded, a list left
// empty) shows as an error, never as a figure. Call it after the timing loop with what the last
// iteration made; gives whether the two agree.
inline bool reportMade(benchmark::State& state, const char* counter, size_t made, size_t sent) {
    state.counters[counter] = static_cast<double>(made);
    if (made == sent) return true;
    const std::string why = std::string(counter) + ": made " + std::to_string(made) + " where " + std::to_string(sent) + " were sent";
    state.SkipWithError(why.c_str());
    return false;
}
inline bool reportRows(benchmark::State& state, size_t made, size_t sent) { return reportMade(state, "rows", made, sent); }

// True at the timing loop's last iteration only. A benchmark that takes its window down inside
// the loop counts what it made there, `if (last()) made = listItems(...);`, before it does, and
// the other iterations pay nothing for the count.
class LastIteration {
public:
    explicit LastIteration(const benchmark::State& state) : m_left(state.max_iterations) {}
    bool operator()() { return --m_left == 0; }

private:
    benchmark::IterationCount m_left;
};

// ---- counting what stands, for the reports above
// Each looks at the node at a tag path from the running scene's UI root (the window's tag first,
// as the layer's own paths are written) and gives 0 where nothing of the kind stands there. A
// benchmark whose loop takes its window down counts at the last iteration (LastIteration).
// The items of the list box at the path.
inline size_t listItems(const TagPath& path) {
    auto list = ZUTypeCast::castNodeToListBox(path.find());
    return list ? static_cast<size_t>(list->itemCount()) : 0;
}
// The children of the node at the path: all of them, or those with the tag.
inline size_t childCount(const TagPath& path) {
    const NodePtr node = path.find();
    return node ? node->getChildrenCount() : 0;
}
inline size_t childCount(const TagPath& path, int tag) {
    const NodePtr node = path.find();
    if (!node) return 0;
    size_t n = 0;
    for (const NodePtr& child : node->getChildren()) n += child->getTag() == tag;
    return n;
}
// The nodes below the node at the path (itself not counted) for which `pick(node)` holds.
template <class Pick>
size_t nodesBelow(const ZUNode& node, const Pick& pick) {
    size_t n = 0;
    for (const NodePtr& child : node.getChildren()) n += (pick(*child) ? 1 : 0) + nodesBelow(*child, pick);
    return n;
}
template <class Pick>
size_t nodesBelow(const TagPath& path, const Pick& pick) {
    const NodePtr node = path.find();
    return node ? nodesBelow(*node, pick) : 0;
}
// The same for the nodes tagged from `first` to `last`.
inline size_t tagsBelow(const TagPath& path, int first, int last) {
    return nodesBelow(path, [=](const ZUNode& n) { return n.getTag() >= first && n.getTag() <= last; });
}
// The children of the node at the path tagged from `first` to `last` for which `pick(child)`
// holds, or that hold a child tagged `inner`.
template <class Pick>
size_t holding(const TagPath& path, int first, int last, const Pick& pick) {
    const NodePtr node = path.find();
    size_t n = 0;
    if (node)
        for (const NodePtr& child : node->getChildren()) n += child->getTag() >= first && child->getTag() <= last && pick(*child);
    return n;
}
inline size_t holding(const TagPath& path, int first, int last, int inner) {
    return holding(path, first, last, [inner](const ZUNode& child) { return child.childByTag(inner) != nullptr; });
}
// The text of the label tagged `tag` on the node; empty where no label stands there.
inline const std::string& labelText(const ZUNode& node, int tag) {
    static const std::string none;
    const auto* label = ZUTypeCast::kindCast<ZULabel>(node.childByTag(tag));
    return label ? label->getString() : none;
}
// The labels of the node at the path tagged from `first` to `last` that show a text (a blank " "
// shows none).
inline size_t labelsShown(const TagPath& path, int first, int last) {
    const NodePtr node = path.find();
    size_t n = 0;
    if (node)
        for (int tag = first; tag <= last; ++tag) {
            const std::string& text = labelText(*node, tag);
            n += !text.empty() && text != " ";
        }
    return n;
}
// The whole of a text read as a decimal number; nothing where it is not one (screen text is the
// layer's output: a benchmark that reads a number from it stops with an error, not a throw).
inline std::optional<size_t> numberIn(std::string_view text) {
    size_t n = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, n);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return n;
}
// The rows of the list box at the path for which `pick(row, index)` holds.
template <class Pick>
size_t listRowsWhere(const TagPath& path, const Pick& pick) {
    auto list = ZUTypeCast::castNodeToListBox(path.find());
    size_t n = 0;
    if (list)
        for (int i = 0; i < list->itemCount(); ++i)
            if (const NodePtr row = list->getItemAtIndex(i)) n += pick(*row, static_cast<size_t>(i)) ? 1 : 0;
    return n;
}
// The cells of the paged box at the path (the children of its pages) for which `pick(cell)` holds.
template <class Pick>
size_t cellsWhere(const TagPath& box, const Pick& pick) {
    const NodePtr node = box.find();
    size_t n = 0;
    if (node)
        for (const NodePtr& page : node->getChildren())
            for (const NodePtr& cell : page->getChildren()) n += pick(*cell) ? 1 : 0;
    return n;
}
// The pages of the multi-page, page box or table box at the path.
inline size_t pageCount(const TagPath& path) {
    const NodePtr node = path.find();
    if (auto pages = ZUTypeCast::castNodeToMultiPage(node)) return static_cast<size_t>(pages->pageCount());
    if (auto box = ZUTypeCast::castNodeToPageScrollBox(node)) return static_cast<size_t>(box->getPageCount());
    if (auto tables = ZUTypeCast::castNodeToTableBox(node)) return static_cast<size_t>(tables->getPageCount());
    return 0;
}
// The same two, asked from outside a host call (between the benchmark's own calls into the host).
inline size_t listItems(Host& host, const TagPath& path) {
    size_t n = 0;
    host.call([&] { n = listItems(path); });
    return n;
}
inline size_t childCount(Host& host, const TagPath& path) {
    size_t n = 0;
    host.call([&] { n = childCount(path); });
    return n;
}
// 1 when a window with the tag stands on the navigation stack.
inline size_t windowsStanding(int tag) {
    ZUNavigationController* nav = getCurentSceneNavigationController();
    return nav && nav->isWindControllerExistence(tag) ? 1 : 0;
}

class LayerBenchFixture : public benchmark::Fixture {
public:
    void TearDown(benchmark::State&) override {
        layer.reset();
        host.reset();
    }

protected:
    // `loadAni`, when given, is the host's version global the modules read as they load.
    void startLayer(std::initializer_list<const char*> modules, int loadAni = 0) {
        host = std::make_unique<Host>();
        host->loadResourcePack(LAYER_DEFAULT_RESOURCES);
        if (loadAni) host->settings().loadAni = loadAni;
        layer = std::make_unique<Layer>(*host);
        host->call([&] {
            for (const char* m : modules) layer->runModule(m);
        });
    }

    // The window with the tag taken down, and what it asked of the server forgotten.
    void closeWindow(int tag) {
        host->call([tag] { getCurentSceneNavigationController()->removeWindowControllerByTag(tag); });
        host->senderState().clearSent();
    }
    // The rows of the list box at the path reported (reportRows), then the window with the tag
    // closed; gives whether the rows were those sent.
    bool reportRowsAndClose(benchmark::State& state, int tag, const TagPath& rows, size_t sent) {
        const bool made = reportRows(state, listItems(*host, rows), sent);
        closeWindow(tag);
        return made;
    }

    std::unique_ptr<Host> host;
    std::unique_ptr<Layer> layer;
};

// A bag item of the hero's: lying in bag place `place` (position 0), or worn by hero 1 in a worn
// position, named by its kind and id.
inline BagItem heroBagItem(uint32_t id, uint32_t type, int place, int position, uint32_t iconId, const std::string& kind) {
    BagItem item;
    item.id = id;
    item.idType = type;
    item.place = place;
    item.position = position;
    item.ownerId = position ? 1 : 0;
    item.iconId = iconId;
    item.name = kind + " " + std::to_string(id);
    return item;
}

// Fills the host and builds the screen; the main screen's module must be loaded.
inline void buildFullMainScreen(Host& host) {
    MapLayer& map = host.mapLayerState();
    int photo = 5100;
    for (const auto& t : commands::kUnlockTypes) {
        UnlockInfo r;
        r.usType = static_cast<uint32_t>(t.value);
        r.nPhoto = photo;
        r.byFlag = photo % 3 == 0 ? 1 : 0;
        map.setUnlocked(r.usType, true);
        map.setUnlockInfo(r);
        host.resources().addVirtualFile(hud::mainButtonImage(photo));
        ++photo;
    }
    Hero& hero = host.hero();
    hero.setLevel(45);
    hero.setVipLev(3);
    hero.heroInfo().dwMoney = 123456789;
    hero.heroInfo().dwEMoney = 45678;
    hero.heroInfo().dwExp = 4000;
    hero.heroInfo().dwMaxExp = 9000;
    hero.heroInfo().nPrestige = 98765;
    hero.setSweepLeaveTime(600);
    host.call([] { showUnlockMainBtn(); });
    for (uint32_t kind = 1; kind <= 4; ++kind)
        host.deliverSubMessage(LuaData_USERINFO_ICON_TIMES, BodyBuilder().u32(kind).u32(kind * 3).bytes());
}

// ---- lists sent in one-record parts
// A list that comes as one record a part, at 1,000, 4,000 and 16,000 parts: where a part costs
// more as the list it joins grows, per_part (the cost of one part) grows along the three.
inline void OneRecordParts(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
}
inline void countParts(benchmark::State& state) {
    state.counters["per_part"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
