#include "host/host.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/scene_hooks.h"
#include "host/net/reply_entries.h"
#include "host/net/routing.h"
#include "host/net/transport.h"
#include "host/sys/resources.h"
#include "host/sys/scheduler.h"
#include "host/sys/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

struct WireIn {
    wire::FrameDecoder decoder;
};

LuaReCall* LuaReCall::getSingleton() {
    Host* host = Host::current();
    return host ? &host->reCall() : nullptr;
}

namespace {
uint64_t g_hostSerials = 0;
}  // namespace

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
      m_wireIn(std::make_unique<WireIn>()),
      m_serial(++g_hostSerials) {
    s_current = this;
    for (const auto& r : defaultSubMessageRoutes()) m_routes.push_back(r);
    for (const auto& r : defaultReplyEntryRoutes()) m_entryRoutes.push_back(r);
}

Host::~Host() {
    // Windows close as the scene goes; their handlers no longer run.
    m_deferred.clear();
    m_scene.reset();
    m_deferred.clear();
    // A facility that asks for another while the facilities go finds none kept from before.
    m_serial = ++g_hostSerials;
    m_facilities.clear();
    s_current = m_previous;
}

void Host::setSceneRunning(bool running) {
    if (running && !m_scene) m_scene = std::make_unique<ZUBaseScene>();
    if (!running) m_scene.reset();
}

bool Host::loadResourcePack(const std::string& dir) {
    if (!m_resources->setRoot(dir)) return false;
    if (auto strings = m_resources->readText("text/strings.json")) {
        m_text->loadJson(*strings);  // what is wrong with it is traced
    }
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
            if (past.isShort())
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

void Host::registerEntry(const std::string& name, std::function<void()> fn) {
    if (fn) m_entries[name] = [fn = std::move(fn)](ZUDataTransStream*) { fn(); };
}

void Host::registerEntry(const std::string& name, std::function<void(ZUDataTransStream*)> fn) {
    if (fn) m_entries[name] = std::move(fn);
}

bool Host::callEntry(const std::string& name, ZUDataTransStream* stream) {
    auto it = m_entries.find(name);
    if (it == m_entries.end()) {
        hostTrace("call " + name + ": no such function");
        return false;
    }
    auto fn = it->second;
    call([&] { fn(stream); });
    return true;
}

bool Host::callEntryIfRegistered(const std::string& name) { return hasEntry(name) && callEntry(name); }

std::vector<std::string> Host::entryNames() const {
    std::vector<std::string> out;
    for (const auto& [name, fn] : m_entries) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

void Host::forgetLayer() {
    m_deferred.clear();
    m_scene.reset();  // windows hold the layer's callbacks
    m_scene = std::make_unique<ZUBaseScene>();
    m_scheduler = std::make_unique<Scheduler>();
    m_messageCenter = ZUMessageCenter();
    m_luaData = LuaData();
    m_entries.clear();
}

void Host::traceFailure(const std::string& what) { hostContained("layer error: " + what); }

namespace {
bool g_abortOnContained = false;
}

void setAbortOnContained(bool abort) { g_abortOnContained = abort; }

void hostContained(const std::string& line) {
    hostTrace(line);
    if (g_abortOnContained) {
        std::fprintf(stderr, "contained failure: %s\n", line.c_str());
        std::abort();
    }
}

void hostTrace(const std::string& line) {
    Host* host = Host::current();
    if (!host) return;
    // The trace keeps the latest lines only, so a long session does not grow without end.
    constexpr size_t kTraceKept = 10000;
    auto& log = host->traceLog();
    if (log.size() >= kTraceKept) log.erase(log.begin(), log.begin() + kTraceKept / 2);
    log.push_back(line);
    if (host->onTrace) host->onTrace(line);
}
