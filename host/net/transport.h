// The sender (ZUDataTransThread) and the wire envelope of the stand-in transport.
//
// Wire envelope, one frame per message, both directions:
//   u32 length (little-endian) of what follows | u16 message type | body
// so length = 2 + body size. A frame longer than kMaxFrameLength, or shorter than the type field,
// is rejected with an error; the connection is then unusable (the decoder stays failed).
#pragma once

#include "host/net/stream.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wire {

inline constexpr uint32_t kMaxFrameLength = 1u << 20;  // 1 MiB: far above any reply of the game

std::vector<uint8_t> encodeFrame(uint16_t type, const std::vector<uint8_t>& body);

struct Frame {
    uint16_t type = 0;
    std::vector<uint8_t> body;
};

// Cuts a byte stream into frames. Bytes may arrive in any split.
class FrameDecoder {
public:
    // Appends bytes; complete frames are returned in order. After an error nothing more is read.
    std::vector<Frame> feed(const uint8_t* data, size_t len);
    bool failed() const { return !m_error.empty(); }
    const std::string& error() const { return m_error; }
    // At the end of the connection: bytes of an unfinished frame are an error ("truncated frame").
    bool finish();
    size_t pending() const { return m_buf.size(); }

private:
    std::vector<uint8_t> m_buf;
    std::string m_error;
};

}  // namespace wire

// A request as the sender saw it: the bytes and, beside them, how each field was written.
struct SentRequest {
    uint16_t type = 0;
    std::vector<uint8_t> body;
    std::vector<WrittenField> fields;
};

class ZUDataTransThread {
public:
    // Null when the host has no connection (tests can take it away).
    static ZUDataTransThread* getSingleton();

    // Sends the request; the stream is not touched again.
    void transData(const std::shared_ptr<ZUDataTransStream>& stream);
    void transData(ZUDataTransStream* stream);
    // Ends the connection: later requests are dropped (and traced); the host's side of the
    // connection ends too (Host::endConnection).
    void stop();
    bool isStopped() const { return m_stopped; }

    // ---- stand-in side
    const std::vector<SentRequest>& sent() const { return m_sent; }
    void clearSent() {
        m_sent.clear();
        m_wire.clear();
    }
    // Every frame sent since the last clearSent, in wire form.
    const std::vector<uint8_t>& wireOut() const { return m_wire; }
    std::function<void(const SentRequest&)> onSent;

private:
    std::vector<SentRequest> m_sent;
    std::vector<uint8_t> m_wire;
    bool m_stopped = false;
};
