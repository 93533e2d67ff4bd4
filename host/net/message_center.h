// Reply dispatch: the message centre (handlers by message type), the sub-message post office
// (LuaData, handlers by sub-message id) and the busy indicator.
#pragma once

#include "host/net/stream.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

using ReplyHandler = std::function<void()>;

// Handlers by key (a message type, a sub-message id), each key's in the order registered, all in
// one array: a host's few hundred registrations allocate nothing each.
class HandlerTable {
public:
    void add(uint32_t key, ReplyHandler handler) {
        if (m_all.empty()) m_all.reserve(256);
        m_all.push_back(Item{key, std::move(handler)});
    }
    size_t count(uint32_t key) const;
    // Every key with a handler, smallest first.
    std::vector<uint32_t> keys() const;
    // Runs f with each handler of the key registered before the call, in order (a copy of it: a
    // handler may register more while it runs); false when the key has none.
    template <class F>
    bool forEach(uint32_t key, F&& f) const {
        bool any = false;
        const size_t registered = m_all.size();
        for (size_t i = 0; i < registered && i < m_all.size(); ++i) {
            if (m_all[i].key != key) continue;
            any = true;
            const ReplyHandler handler = m_all[i].handler;
            f(handler);
        }
        return any;
    }

private:
    struct Item {
        uint32_t key;
        ReplyHandler handler;
    };
    std::vector<Item> m_all;
};

class ZUMessageCenter {
public:
    static ZUMessageCenter* getSingleton();

    // Registers a handler for a message type (the last two arguments are unused by the host).
    // Every handler of a type is called for each reply of it, in registration order.
    void luaRegistCommand(ReplyHandler handler, uint32_t type, int = 0, void* = nullptr);
    // Inside a handler: the reply, at its first field; null outside a dispatch.
    ZUDataTransStream* getDataTransStream() const { return m_current; }
    // Inside a handler: the reply's sub-action is none that this handler takes. A reply that every
    // handler of its type passes over this way, and that no function by name takes, is traced once
    // by the host ("reply type T sub-action S: not handled"). Outside a dispatch it does nothing.
    void passReply() {
        if (m_current) m_passed = true;
    }

    // ---- host side
    // Calls every handler of the type, each on a fresh reader of the whole body. A handler that
    // throws is contained: it is traced and the next handler still runs. Gives whether the type
    // has handlers and every one of them passed the reply over.
    bool dispatch(uint16_t type, const std::shared_ptr<const std::vector<uint8_t>>& body);
    // The reply's sub-action as the lead reader reads it, for a trace line: " sub-action S", or ""
    // when there is no reader, the type has no sub-action or the body is too short for one.
    std::string subActionText(uint16_t type, const std::shared_ptr<const std::vector<uint8_t>>& body) const;
    size_t handlerCount(uint32_t type) const;
    std::vector<uint32_t> registeredTypes() const;
    // How a reply's sub-action is read, for the trace of a reply that a handler found short (the
    // layer knows each type's width); unset, the trace names none.
    using LeadReader = std::function<std::optional<uint32_t>(uint16_t type, ZUDataTransStream& body)>;
    void setLeadReader(LeadReader reader) { m_leadReader = std::move(reader); }
    const LeadReader& leadReader() const { return m_leadReader; }

private:
    HandlerTable m_handlers;
    LeadReader m_leadReader;
    ZUDataTransStream* m_current = nullptr;
    bool m_passed = false;  // the running handler passed the reply over
};

class LuaData {
public:
    static LuaData* getSingleton();

    // Subscribes a handler to a sub-message id; several subscribers run in subscription order.
    void luaSetSelectorOnRecvData(ReplyHandler handler, uint32_t id);
    // Inside a subscriber: the posted body; null outside a delivery.
    ZUDataTransStream* getDataTransStream() const { return m_current; }
    // Posts the rest of a stream under an id: its subscribers run at once, each reading from the
    // stream's current position. Like every sub-message delivery it takes the busy indicator
    // down, so subscribers leave the indicator alone.
    void setDataTransStream(uint32_t id, ZUDataTransStream* stream);
    void setDataTransStream(uint32_t id, const std::shared_ptr<ZUDataTransStream>& stream) {
        setDataTransStream(id, stream.get());
    }

    // ---- host side: closes the busy indicator, then runs the subscribers
    void deliver(uint32_t id, const ZUDataTransStream& body);
    size_t subscriberCount(uint32_t id) const;
    std::vector<uint32_t> subscribedIds() const;

private:
    HandlerTable m_subscribers;
    ZUDataTransStream* m_current = nullptr;
};

// The busy indicator. While shown it blocks input (layerhost and the harness refuse touches).
class ZUActivityIndicator {
public:
    static bool init();
    static void show();
    static void close();
    static void showWithText(const std::string& text);
    // Shown for that many seconds of the scheduler clock, then closed.
    static void showEX(double seconds);

    // ---- observable state
    struct State {
        bool shown = false;
        std::string text;
        int shows = 0;   // how many times it was put up
        int closes = 0;  // how many times it was taken down (while shown or not)
        int timer = 0;   // scheduler entry of showEX
    };
};
