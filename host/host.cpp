#include "host/host.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/node_pool.h"
#include "host/kit/scene_hooks.h"
#include "host/net/reply_entries.h"
#include "host/net/routing.h"
#include "host/net/transport.h"
#include "host/sys/resources.h"
#include "host/sys/names.h"
#include "host/sys/scheduler.h"
#include "host/sys/text.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>
#include <variant>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>

struct WireIn {
    wire::FrameDecoder decoder;
};

LuaReCall* LuaReCall::getSingleton() {
    Host* host = Host::current();
    return host ? &host->reCall() : nullptr;
}

Host::Host()
    : m_previous(s_current),
      m_sender(std::make_unique<ZUDataTransThread>()),
      m_scheduler(std::make_unique<Scheduler>()),
      m_text(std::make_unique<TextTable>()),
      m_resources(std::make_unique<Resources>()),
      m_scene(std::make_unique<ZUBaseScene>()),
      m_hero(std::make_unique<Hero>()),
      m_mapLayer(std::make_unique<MapLayer>()),
      m_mapInfo(std::make_unique<GameCommonMsgRecive>()),
      m_bag(std::make_unique<ItemProcessor>()),
      m_chat(std::make_unique<ChatProcessor>()),
      m_entries(std::make_unique<Entries>()),
      m_wireIn(std::make_unique<WireIn>()) {
    s_current = this;
    const auto routes = defaultSubMessageRoutes();
    m_routes.assign(routes.begin(), routes.end());
    const auto entryRoutes = defaultReplyEntryRoutes();
    m_entryRoutes.assign(entryRoutes.begin(), entryRoutes.end());
}

Host::~Host() {
    // The host goes whole and current: what goes with it and asks the current host (a window, a
    // facility) finds this one, not the host that stands after it.
    Host* const wasCurrent = std::exchange(s_current, this);
    // Windows close as the scene goes; their handlers no longer run.
    m_deferred.clear();
    m_scene.reset();
    m_deferred.clear();
    // The newest first: a facility that asked for another as it was made was kept after it, and
    // goes before it. One asked for as they go is made anew and kept last, so it goes next; the
    // table stands until the last has gone.
    while (!m_facilities.empty()) {
        KeptFacility last = std::move(m_facilities.back());
        m_facilities.pop_back();
        m_facilityAt[last.number] = nullptr;
        m_going = &last;
        last.made.reset();
        m_going = nullptr;
    }
    if (wasCurrent == this) {
        s_current = m_previous;
    } else {
        // Gone from among the hosts standing: the one made after it stands on the one before it.
        for (Host* h = wasCurrent; h; h = h->m_previous)
            if (h->m_previous == this) {
                h->m_previous = m_previous;
                break;
            }
        s_current = wasCurrent;
    }
    node_pool::trim();
}

void* Host::keepFacility(size_t number, const std::type_info& type, std::vector<Goer> madeBy, std::shared_ptr<void> made) {
    if (number >= m_facilityAt.size()) m_facilityAt.resize(std::max(number + 1, TypeNumbers<Host>::count()), nullptr);
    m_facilityAt[number] = made.get();
    m_facilities.push_back({number, &type, std::move(madeBy), std::move(made)});
    return m_facilityAt[number];
}

namespace {
std::string typeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}
}  // namespace

std::vector<Host::Goer> Host::goingsThatMake(size_t number, const std::type_info& type) const {
    if (!m_going) [[likely]]
        return {};
    std::vector<Goer> goings = m_going->madeBy;
    goings.push_back({m_going->number, m_going->type});
    const auto first = std::find_if(goings.begin(), goings.end(), [number](const Goer& g) { return g.number == number; });
    if (first == goings.end()) return goings;
    std::string loop;
    for (auto g = first; g != goings.end(); ++g) loop += typeName(*g->type) + " goes and asks for ";
    std::fprintf(stderr, "host: the facility %s is asked for anew as its host goes, by a going its own going led to (%s%s); facilities whose goings make each other anew would go on for ever\n",
                 typeName(type).c_str(), loop.c_str(), typeName(type).c_str());
    std::abort();
}

void Host::setSceneRunning(bool running) {
    if (running && !m_scene) m_scene = std::make_unique<ZUBaseScene>();
    if (!running) m_scene.reset();
}

bool Host::loadResourcePack(const std::string& dir) {
    if (!m_resources->setRoot(dir)) return false;
    // Read once for the hosts on the pack; what is wrong with it is traced for each.
    auto texts = m_resources->shared<TextTable::Texts>("text/strings.json", [this]() -> std::shared_ptr<const TextTable::Texts> {
        const auto strings = m_resources->readNeeded("text/strings.json", "texts show their keys");
        return strings ? TextTable::parseJson(*strings) : nullptr;
    });
    if (texts) m_text->share(std::move(texts));
    facility<TableParser>().loadFrom(*m_resources);
    return true;
}

void Host::defer(std::function<void()> fn) {
    if (!fn) return;
    if (m_depth == 0) {
        call(fn);
        return;
    }
    m_deferred.push_back(std::move(fn));
}

void Host::drainDeferred() {
    // Work queued by deferred work runs in the same pass; then the nodes that came onto the scene
    // or left it hear of it (host/kit/scene_hooks.h), which may queue more.
    for (;;) {
        while (!m_deferred.empty()) {
            auto fn = std::move(m_deferred.front());
            m_deferred.pop_front();
            ++m_depth;
            try {
                fn();
            } catch (const std::exception& e) {
                traceFailure(e.what());
            } catch (...) {
                traceFailure("unknown error");
            }
            --m_depth;
        }
        auto due = dueSceneHandlers(*this);
        if (due.empty()) break;
        for (auto& fn : due) m_deferred.push_back(std::move(fn));
    }
    // Settled: what the nodes that went left kept beyond what those standing could use goes back
    // (the pools look only where a chunk emptied: after most calls there is nothing to do).
    node_pool::trim();
}

void Host::deliverReply(uint16_t type, std::vector<uint8_t> body) {
    auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(body));
    call([&] {
        for (const auto& r : m_routes) {
            if (r.type != type) continue;
            ZUDataTransStream s(type, shared);
            const uint32_t sub = r.width == 1 ? s.readByte() : s.readShort();
            if (s.isShort()) break;
            // Every route of the type reads the same first field; find the one for this value.
            for (const auto& r2 : m_routes) {
                if (r2.type == type && r2.subAction == sub && r2.width == r.width) {
                    m_luaData.deliver(r2.id, s);
                    runAfterSubMessage(r2.id);
                    return;
                }
            }
            break;
        }
        std::vector<std::pair<const ReplyEntryRoute*, ZUDataTransStream>> entries;
        for (const auto& r : m_entryRoutes) {
            if (r.type != type) continue;
            ZUDataTransStream s(type, shared);
            const uint32_t sub = r.width == 1 ? s.readByte() : s.readShort();
            if (!s.isShort() && sub == r.subAction) entries.emplace_back(&r, s);
        }
        // A reply the host hands to a function by name reaches the type's handlers too, when it has any.
        bool passed = false;
        if (entries.empty() || m_messageCenter.handlerCount(type) != 0) passed = m_messageCenter.dispatch(type, shared);
        // A sub-action that every handler passed over and no function takes is dropped: said once.
        if (passed && entries.empty())
            hostTrace("reply type " + std::to_string(type) + m_messageCenter.subActionText(type, shared) + ": not handled");
        if (!entries.empty()) ZUActivityIndicator::close();
        for (auto& [route, past] : entries) {
            callEntry(route->entry, &past);
            // A function that read past the end found the reply short, as a handler would.
            if (past.isShort() || past.isShortOfCount())
                hostTrace("reply type " + std::to_string(type) + " sub-action " + std::to_string(route->subAction) + ": short (" +
                          std::to_string(shared->size()) + " bytes)");
        }
    });
}

void Host::afterSubMessage(uint32_t id, std::function<void()> fn) {
    if (fn) m_afterSubMessage[id].push_back(std::move(fn));
}

void Host::runAfterSubMessage(uint32_t id) {
    auto it = m_afterSubMessage.find(id);
    if (it == m_afterSubMessage.end()) return;
    const auto work = it->second;  // a piece of work may add another
    for (const auto& fn : work) fn();
}

void Host::addReplyEntryRoute(const ReplyEntryRoute& route) { m_entryRoutes.push_back(route); }

bool Host::receiveWire(const uint8_t* data, size_t len) {
    auto frames = m_wireIn->decoder.feed(data, len);
    for (auto& f : frames) deliverReply(f.type, std::move(f.body));
    if (m_wireIn->decoder.failed()) {
        hostTrace("connection: " + m_wireIn->decoder.error());
        return false;
    }
    return true;
}

bool Host::endConnection() {
    const bool whole = m_wireIn->decoder.finish();
    if (!whole && m_wireIn->decoder.error().starts_with("truncated")) hostTrace("connection: " + m_wireIn->decoder.error());
    m_wireIn->decoder = wire::FrameDecoder();
    return whole;
}

void Host::deliverSubMessage(uint32_t id, std::vector<uint8_t> body) {
    call([&] {
        m_luaData.deliver(id, ZUDataTransStream(0, std::move(body)));
        runAfterSubMessage(id);
    });
}

void Host::addSubMessageRoute(const SubMessageRoute& route) { m_routes.push_back(route); }

// A host's functions by name (the names kept for the process: host/sys/names.h).
struct Host::Entries {
    using Fn = std::variant<std::function<void()>, std::function<void(ZUDataTransStream*)>>;
    NameMap<Fn> byName;
    mutable std::vector<std::string> sortedNames;
    mutable bool sorted = true;

    Fn& slotFor(std::string_view name) {
        if (byName.empty()) byName.reserve(512);  // a layer registers a few hundred
        const size_t before = byName.size();
        Fn& fn = byName[name];
        if (byName.size() != before) sorted = false;
        return fn;
    }
    void clear() {
        byName.clear();
        sortedNames.clear();
        sorted = true;
    }
};

void Host::registerEntry(std::string_view name, std::function<void()> fn) {
    if (fn) m_entries->slotFor(name) = std::move(fn);
}

void Host::registerEntry(std::string_view name, std::function<void(ZUDataTransStream*)> fn) {
    if (fn) m_entries->slotFor(name) = std::move(fn);
}

bool Host::hasEntry(std::string_view name) const { return m_entries->byName.find(name) != nullptr; }

bool Host::callEntry(std::string_view name, ZUDataTransStream* stream) {
    const Entries::Fn* e = m_entries->byName.find(name);
    if (!e) {
        hostTrace("call " + std::string(name) + ": no such function");
        return false;
    }
    // Copies: the function may register another under its name while it runs.
    if (const auto* plain = std::get_if<std::function<void()>>(e)) {
        auto fn = *plain;
        call([&] { fn(); });
    } else {
        auto fn = std::get<std::function<void(ZUDataTransStream*)>>(*e);
        call([&] { fn(stream); });
    }
    return true;
}

bool Host::callEntryIfRegistered(std::string_view name) { return hasEntry(name) && callEntry(name); }

const std::vector<std::string>& Host::entryNames() const {
    if (!m_entries->sorted) {
        m_entries->sortedNames.clear();
        m_entries->sortedNames.reserve(m_entries->byName.size());
        m_entries->byName.forEach([&](const std::string& name, const Entries::Fn&) { m_entries->sortedNames.push_back(name); });
        std::sort(m_entries->sortedNames.begin(), m_entries->sortedNames.end());
        m_entries->sorted = true;
    }
    return m_entries->sortedNames;
}

void Host::forgetLayer() {
    m_deferred.clear();
    m_scene.reset();  // windows hold the layer's callbacks
    m_scene = std::make_unique<ZUBaseScene>();
    m_scheduler = std::make_unique<Scheduler>();
    m_messageCenter = ZUMessageCenter();
    m_luaData = LuaData();
    m_entries->clear();
}

void Host::traceFailure(const std::string& what) { hostContained("layer error: " + what); }

namespace {
ContainedObserver g_containedObserver = nullptr;
ContainedObserver g_beforeAbort = nullptr;  // what the aborting observer replaced, while it stands

[[noreturn]] void abortOnContained(const std::string& line) {
    std::fprintf(stderr, "contained failure: %s\n", line.c_str());
    std::abort();
}
}  // namespace

ContainedObserver setContainedObserver(ContainedObserver observer) { return std::exchange(g_containedObserver, observer); }

void setAbortOnContained(bool abort) {
    // Set twice, it still gives back what stood before the first.
    if (abort == (g_containedObserver == abortOnContained)) return;
    if (abort)
        g_beforeAbort = std::exchange(g_containedObserver, abortOnContained);
    else
        g_containedObserver = std::exchange(g_beforeAbort, nullptr);
}

void hostContained(const std::string& line) {
    hostTrace(line);
    if (g_containedObserver) g_containedObserver(line);
}

namespace {
TraceCapture* g_captures = nullptr;  // the innermost standing
}

TraceCapture::TraceCapture() : m_outer(g_captures) { g_captures = this; }
TraceCapture::~TraceCapture() { g_captures = m_outer; }

void hostTrace(const std::string& line) {
    Host* host = Host::current();
    if (!host) return;
    for (TraceCapture* c = g_captures; c; c = c->m_outer) c->lines.push_back(line);
    // The trace keeps the latest lines only, so a long session does not grow without end.
    constexpr size_t kTraceKept = 10000;
    auto& log = host->traceLog();
    if (log.size() >= kTraceKept) log.erase(log.begin(), log.begin() + kTraceKept / 2);
    log.push_back(line);
    if (host->onTrace) host->onTrace(line);
}
