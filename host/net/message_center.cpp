#include "host/net/message_center.h"

#include "host/host.h"
#include "host/sys/scheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

ZUMessageCenter* ZUMessageCenter::getSingleton() {
    Host* host = Host::current();
    return host ? host->messageCenter() : nullptr;
}

size_t HandlerTable::count(uint32_t key) const {
    return static_cast<size_t>(std::count_if(m_all.begin(), m_all.end(), [key](const Item& i) { return i.key == key; }));
}

std::vector<uint32_t> HandlerTable::keys() const {
    std::vector<uint32_t> out;
    out.reserve(m_all.size());
    for (const Item& i : m_all) out.push_back(i.key);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void ZUMessageCenter::luaRegistCommand(ReplyHandler handler, uint32_t type, int, void*) {
    if (!handler) return;
    m_handlers.add(type, std::move(handler));
}

namespace {
// Runs one handler with `current` pointing at its stream; contains whatever it throws.
void runContained(const ReplyHandler& h, ZUDataTransStream*& current, ZUDataTransStream* stream,
                  const char* what, uint32_t key) {
    ZUDataTransStream* saved = current;
    current = stream;
    try {
        h();
    } catch (const std::exception& e) {
        hostContained(std::string(what) + " " + std::to_string(key) + " handler failed: " + e.what());
    } catch (...) {
        hostContained(std::string(what) + " " + std::to_string(key) + " handler failed");
    }
    current = saved;
}
}  // namespace

bool ZUMessageCenter::dispatch(uint16_t type, const std::shared_ptr<const std::vector<uint8_t>>& body) {
    bool allPassed = true;
    // A handler may register another handler of the same type while it runs: it is not called.
    const bool handled = m_handlers.forEach(type, [&](const ReplyHandler& h) {
        ZUDataTransStream stream(type, body);
        const bool outerPassed = std::exchange(m_passed, false);
        runContained(h, m_current, &stream, "reply type", type);
        allPassed = allPassed && m_passed;
        m_passed = outerPassed;
        // A handler that read past the end found the reply short: it dropped what it could not
        // read whole (or took a missing string as absent); one whose list ended before its count
        // found it short too. The trace says so, once a handler.
        if (stream.isShort() || stream.isShortOfCount())
            hostTrace("reply type " + std::to_string(type) + subActionText(type, body) + ": short (" +
                      std::to_string(body ? body->size() : 0) + " bytes)");
    });
    if (!handled) {
        hostTrace("reply type " + std::to_string(type) + " has no handler");
        return false;
    }
    return allPassed;
}

std::string ZUMessageCenter::subActionText(uint16_t type, const std::shared_ptr<const std::vector<uint8_t>>& body) const {
    if (!m_leadReader) return {};
    ZUDataTransStream lead(type, body);
    const std::optional<uint32_t> sub = m_leadReader(type, lead);
    return sub ? " sub-action " + std::to_string(*sub) : std::string();
}

size_t ZUMessageCenter::handlerCount(uint32_t type) const { return m_handlers.count(type); }

std::vector<uint32_t> ZUMessageCenter::registeredTypes() const { return m_handlers.keys(); }

LuaData* LuaData::getSingleton() {
    Host* host = Host::current();
    return host ? host->luaData() : nullptr;
}

void LuaData::luaSetSelectorOnRecvData(ReplyHandler handler, uint32_t id) {
    if (!handler) return;
    m_subscribers.add(id, std::move(handler));
}

void LuaData::setDataTransStream(uint32_t id, ZUDataTransStream* stream) {
    if (!stream) return;
    deliver(id, *stream);
}

void LuaData::deliver(uint32_t id, const ZUDataTransStream& body) {
    // The host takes the busy indicator down on every delivery, with or without a subscriber.
    ZUActivityIndicator::close();
    const bool subscribed = m_subscribers.forEach(id, [&](const ReplyHandler& h) {
        ZUDataTransStream copy = body;  // same bytes and position for every subscriber
        runContained(h, m_current, &copy, "sub-message", id);
        if (copy.isShort() || copy.isShortOfCount()) hostTrace("sub-message " + std::to_string(id) + ": short (" + std::to_string(body.remaining()) + " bytes)");
    });
    if (!subscribed) hostTrace("sub-message " + std::to_string(id) + " has no subscriber");
}

size_t LuaData::subscriberCount(uint32_t id) const { return m_subscribers.count(id); }

std::vector<uint32_t> LuaData::subscribedIds() const { return m_subscribers.keys(); }

namespace {
ZUActivityIndicator::State* indicator() {
    Host* host = Host::current();
    return host ? &host->indicator() : nullptr;
}
}  // namespace

bool ZUActivityIndicator::init() { return indicator() != nullptr; }

void ZUActivityIndicator::show() { showWithText(""); }

// The transport gives up on a request after this long: the indicator comes down, so that a
// request no reply answers never blocks the player for ever.
constexpr double kTransportTimeoutSeconds = 30;

void ZUActivityIndicator::showWithText(const std::string& text) {
    auto* s = indicator();
    if (!s) return;
    s->shown = true;
    s->text = text;
    s->shows++;
    auto& sched = Host::current()->scheduler();
    if (s->timer) sched.unscheduleScriptEntry(s->timer);
    s->timer = sched.scheduleScriptFunc([] { ZUActivityIndicator::close(); }, kTransportTimeoutSeconds, false, /*once=*/true);
}

void ZUActivityIndicator::close() {
    auto* s = indicator();
    if (!s) return;
    s->shown = false;
    s->text.clear();
    s->closes++;
    if (s->timer) {
        Host::current()->scheduler().unscheduleScriptEntry(s->timer);
        s->timer = 0;
    }
}

void ZUActivityIndicator::showEX(double seconds) {
    auto* s = indicator();
    if (!s) return;
    show();
    auto& sched = Host::current()->scheduler();
    if (s->timer) sched.unscheduleScriptEntry(s->timer);
    s->timer = sched.scheduleScriptFunc([] { ZUActivityIndicator::close(); }, seconds, false, /*once=*/true);
}
