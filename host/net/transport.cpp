/*
 * Frames outgoing requests, cuts incoming bytes back into frames, and lets the current host answer
 * the requests it has an answer for. A request passes through transData, which copies the stream
 * into a SentRequest, appends its frame to m_wire, stores it in m_sent and then calls onSent. A
 * matching answer is deferred through the host, not run inside that call. The decoder keeps an
 * unfinished frame in m_buf between feeds and stays dead after its first error.
 */
#include "host/net/transport.h"

#include "host/host.h"
#include "host/net/request_answers.h"

namespace wire {

std::vector<uint8_t> encodeFrame(uint16_t type, const std::vector<uint8_t>& body) {
    const uint32_t len = static_cast<uint32_t>(body.size() + 2);
    std::vector<uint8_t> out;
    out.reserve(4 + len);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(len >> (8 * i)));
    out.push_back(static_cast<uint8_t>(type));
    out.push_back(static_cast<uint8_t>(type >> 8));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<Frame> FrameDecoder::feed(const uint8_t* data, size_t len) {
    std::vector<Frame> frames;
    if (failed()) return frames;
    m_buf.insert(m_buf.end(), data, data + len);
    size_t pos = 0;
    while (m_buf.size() - pos >= 4) {
        const uint8_t* p = m_buf.data() + pos;
        const uint32_t flen = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        if (flen < 2) {
            m_error = "frame too short: length " + std::to_string(flen);
            break;
        }
        if (flen > kMaxFrameLength) {
            m_error = "frame too long: length " + std::to_string(flen) + " over " + std::to_string(kMaxFrameLength);
            break;
        }
        // The loop condition guarantees the four length bytes, so this subtraction cannot wrap.
        // With flen 5 and 8 bytes buffered, 4 < 5, so the frame stays until the next feed.
        if (m_buf.size() - pos - 4 < flen) break;  // wait for the rest
        Frame f;
        f.type = static_cast<uint16_t>(p[4] | p[5] << 8);
        f.body.assign(p + 6, p + 4 + flen);
        frames.push_back(std::move(f));
        pos += 4 + flen;
    }
    // Frames cut before a bad length in the same feed are still returned; only the unread rest is
    // thrown away.
    if (failed()) {
        m_buf.clear();
    } else {
        m_buf.erase(m_buf.begin(), m_buf.begin() + static_cast<std::ptrdiff_t>(pos));
    }
    return frames;
}

bool FrameDecoder::finish() {
    if (failed()) return false;
    if (!m_buf.empty()) {
        m_error = "truncated frame: " + std::to_string(m_buf.size()) + " bytes left at the end";
        m_buf.clear();
        return false;
    }
    return true;
}

}  // namespace wire

ZUDataTransThread* ZUDataTransThread::getSingleton() {
    Host* host = Host::current();
    return host ? host->sender() : nullptr;
}

void ZUDataTransThread::transData(const std::shared_ptr<ZUDataTransStream>& stream) { transData(stream.get()); }

void ZUDataTransThread::transData(ZUDataTransStream* stream) {
    if (!stream) return;
    // A request dropped here reaches neither m_sent nor m_wire, and onSent is not called for it.
    if (m_stopped) {
        hostTrace("transData after stop: type " + std::to_string(stream->getType()) + " dropped");
        return;
    }
    SentRequest r{stream->getType(), stream->bytes(), stream->fields()};
    auto frame = wire::encodeFrame(r.type, r.body);
    m_wire.insert(m_wire.end(), frame.begin(), frame.end());
    m_sent.push_back(std::move(r));
    if (onSent) onSent(m_sent.back());
    const SentRequest& sent = m_sent.back();
    if (const RequestAnswer* a = findRequestAnswer(sent.type, sent.body)) {
        Host* host = Host::current();
        if (!host) return;
        // The job gets its own copy of the body because m_sent may be cleared or reallocated
        // before the job runs.
        auto body = std::make_shared<std::vector<uint8_t>>(sent.body);
        host->defer([host, a, body, type = sent.type] {
            hostTrace(std::string("host answers ") + a->name);
            ZUDataTransStream s(type, *body);
            // Steps over the leading field, one byte or a short, so the answer starts reading
            // behind it.
            if (a->width == 1) s.readByte();
            else s.readShort();
            a->answer(*host, s);
        });
    }
}

void ZUDataTransThread::stop() {
    // Set before endConnection, so a request made while the connection is ending is already
    // dropped.
    m_stopped = true;
    hostTrace("ZUDataTransThread stop");
    // The connection goes both ways: what was coming in ends with it.
    if (Host* host = Host::current(); host && &host->senderState() == this) host->endConnection();
}
