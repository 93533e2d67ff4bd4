// libFuzzer target: arbitrary server replies against the layer as start-up leaves it.
//
// One host and layer on the default resource pack run start-up once, so every handler the module
// list registers is live. Each input is a sequence of deliveries:
//
//   kind    1 byte   bits 0-1: 0 a reply of a known type, 1 a sub-message to a known id,
//                              2 raw connection bytes, 3 a reply (bit 2 clear) or a sub-message
//                              (bit 2 set) under any 16-bit type or id
//                    bits 4-6: how far the clock moves after the delivery (kTicks)
//   target           kinds 0 and 1: an index into the known list, wrapping (1 byte; 2 bytes,
//                    little-endian, while the list is longer than 256); kind 3: the type or id,
//                    16 bits little-endian; kind 2: nothing
//   length  2 bytes  little-endian, then the body (cut to what the input has left)
//
// Known replies are the message-centre types (ZUMessageCenter::registeredTypes) followed by the
// host-split routes (Host::subMessageRoutes) and the replies the host hands to functions by name
// (Host::replyEntryRoutes), whose body gets the route's sub-action in front;
// known sub-messages are the LuaData ids with subscribers. The lists are read from the running
// host, so handlers added later are reached without a change here.
//
// Raw bytes go through the host's frame decoder, one connection per input. Each input gets a host
// and layer of its own, made afresh and dropped after it, so no state passes from one input to the
// next and libFuzzer's leak check runs after every input. An input of odd length runs at the
// pack's client version, one of even length at kLateVersion, so the handlers that subscribe only
// from a version on (the transformation generals from 1000) are reached too; the late hosts also
// clear the elite weapon's closed-feature switch of the wing-fantasy dispatcher.
#include "fuzz/reply_input.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/reply_entries.h"
#include "host/net/routing.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "host/sys/scheduler.h"
#include "layer/framework/layer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace replies;

constexpr int kLateVersion = 1000;

// The input, read front to back; reads past the end give 0 and empty bodies.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_p(data), m_end(data + size) {}
    bool empty() const { return m_p == m_end; }
    uint32_t u8() { return empty() ? 0 : *m_p++; }
    uint32_t u16() {
        const uint32_t lo = u8();
        return lo | u8() << 8;
    }
    std::vector<uint8_t> body() {
        const size_t want = u16();
        const size_t n = want < size_t(m_end - m_p) ? want : size_t(m_end - m_p);
        std::vector<uint8_t> out(m_p, m_p + n);
        m_p += n;
        return out;
    }

private:
    const uint8_t* m_p;
    const uint8_t* m_end;
};

uint32_t pickIndex(Input& in, size_t count) {
    const uint32_t raw = count > 256 ? in.u16() : in.u8();
    return raw % count;
}

class Session {
public:
    explicit Session(bool late) : m_late(late) { build(); }
    // The layer goes first: it takes its handlers out of the host.
    ~Session() {
        m_layer.reset();
        m_host.reset();
    }

    void run(const uint8_t* data, size_t size) {
        wire::FrameDecoder connection;
        Input in(data, size);
        for (int n = 0; n < kMaxDeliveries && !in.empty(); ++n) {
            const uint32_t kind = in.u8();
            deliver(in, kind, connection);
            m_host->scheduler().advance(kTicks[(kind >> kTickShift) & 7]);
        }
    }

private:
    void deliver(Input& in, uint32_t kind, wire::FrameDecoder& connection) {
        Host& host = *m_host;
        switch (kind & 3) {
            case KnownReply: {
                const auto types = host.messageCenter()->registeredTypes();
                const auto& routes = host.subMessageRoutes();
                const auto& entries = host.replyEntryRoutes();
                const size_t count = types.size() + routes.size() + entries.size();
                if (count == 0) {
                    in.body();
                    return;
                }
                const uint32_t i = pickIndex(in, count);
                auto body = in.body();
                if (i < types.size()) {
                    host.deliverReply(static_cast<uint16_t>(types[i]), std::move(body));
                    return;
                }
                uint32_t type = 0, sub = 0, width = 2;
                if (i < types.size() + routes.size()) {
                    const SubMessageRoute& r = routes[i - types.size()];
                    type = r.type, sub = r.subAction, width = r.width;
                } else {
                    const ReplyEntryRoute& r = entries[i - types.size() - routes.size()];
                    type = r.type, sub = r.subAction, width = r.width;
                }
                BodyBuilder prefix;
                if (width == 1) {
                    prefix.u8(sub);
                } else {
                    prefix.u16(sub);
                }
                auto full = prefix.bytes();
                full.insert(full.end(), body.begin(), body.end());
                host.deliverReply(static_cast<uint16_t>(type), std::move(full));
                return;
            }
            case KnownSubMessage: {
                const auto ids = host.luaData()->subscribedIds();
                if (ids.empty()) {
                    in.body();
                    return;
                }
                const uint32_t id = ids[pickIndex(in, ids.size())];
                host.deliverSubMessage(id, in.body());
                return;
            }
            case WireBytes: {
                // As Host::receiveWire does it, on this input's own connection: a frame cut at
                // the end of one input must not run into the next.
                const auto bytes = in.body();
                for (auto& f : connection.feed(bytes.data(), bytes.size()))
                    host.deliverReply(f.type, std::move(f.body));
                return;
            }
            case AnyTarget: {
                const uint32_t target = in.u16();
                if (kind & kAnySubMessage) {
                    host.deliverSubMessage(target, in.body());
                } else {
                    host.deliverReply(static_cast<uint16_t>(target), in.body());
                }
                return;
            }
        }
    }

    void build() {
        m_host = std::make_unique<Host>();
        if (m_late) m_host->settings().loadAni = kLateVersion + 175;
        if (!m_host->loadResourcePack(LAYER_DEFAULT_RESOURCES)) std::abort();  // the build's own pack
        m_layer = std::make_unique<Layer>(*m_host);
        m_layer->start();
        // On the late hosts the wing-fantasy dispatcher lets the elite weapon's replies through,
        // so both its closed road and the elite weapon's own handlers are reached.
        if (m_late) m_host->callEntry("wings1_huanhua_openEliteWeapon");
        m_host->traceLog().clear();
    }

    bool m_late;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<Layer> m_layer;
};

}  // namespace

// A throw the host contains is a finding here: abort on it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setAbortOnContained(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Session session(size % 2 == 0);
    session.run(data, size);
    return 0;
}
