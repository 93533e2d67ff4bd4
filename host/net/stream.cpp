#include "host/net/stream.h"

#include "host/host.h"
#include "host/net/transport.h"

#include <algorithm>

std::shared_ptr<ZUString> ZUString::stringWithString(std::string_view text) {
    return std::make_shared<ZUString>(std::string(text));
}

ZUDataTransStream::ZUDataTransStream(uint16_t type, std::shared_ptr<const std::vector<uint8_t>> body)
    : m_type(type), m_shared(std::move(body)) {}

ZUDataTransStream::ZUDataTransStream(uint16_t type, std::vector<uint8_t> body)
    : m_type(type), m_shared(std::make_shared<const std::vector<uint8_t>>(std::move(body))) {}

std::shared_ptr<ZUDataTransStream> ZUDataTransStream::streamWithCommand(uint32_t type) {
    Host* host = Host::current();
    if (!host || !ZUDataTransThread::getSingleton()) return nullptr;
    auto s = std::make_shared<ZUDataTransStream>();
    s->m_type = static_cast<uint16_t>(type);
    return s;
}

size_t ZUDataTransStream::size() const { return m_shared ? m_shared->size() : m_own.size(); }
const uint8_t* ZUDataTransStream::data() const { return m_shared ? m_shared->data() : m_own.data(); }
std::vector<uint8_t> ZUDataTransStream::bytes() const { return m_shared ? *m_shared : m_own; }

std::vector<uint8_t>& ZUDataTransStream::ownBody() {
    if (m_shared) {  // writing on a reply: copy it first, so other readers keep theirs
        m_own = *m_shared;
        m_shared.reset();
    }
    return m_own;
}

void ZUDataTransStream::writeRaw(uint32_t v, int n) {
    auto& b = ownBody();
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ZUDataTransStream::writeByte(uint32_t v) {
    writeRaw(v, 1);
    m_fields.push_back({FieldKind::U8, v & 0xFFu, {}});
}
void ZUDataTransStream::writeShort(uint32_t v) {
    writeRaw(v, 2);
    m_fields.push_back({FieldKind::U16, v & 0xFFFFu, {}});
}
void ZUDataTransStream::writeInt(uint32_t v) {
    writeRaw(v, 4);
    m_fields.push_back({FieldKind::U32, v, {}});
}

void ZUDataTransStream::writeString(std::string_view text) {
    // The length field is 16 bits; a longer text is cut rather than written with a wrong length.
    if (text.size() > 0xFFFF) text = text.substr(0, 0xFFFF);
    writeRaw(static_cast<uint32_t>(text.size()), 2);
    auto& b = ownBody();
    b.insert(b.end(), text.begin(), text.end());
    m_fields.push_back({FieldKind::Str, 0, std::string(text)});
}

void ZUDataTransStream::writeData(std::string_view text, size_t len) {
    writeString(text.substr(0, std::min(len, text.size())));
}

bool ZUDataTransStream::take(size_t n, const uint8_t*& out) {
    if (m_short || remaining() < n) {
        m_short = true;
        m_pos = size();
        return false;
    }
    out = data() + m_pos;
    m_pos += n;
    return true;
}

uint32_t ZUDataTransStream::readByte() {
    const uint8_t* p;
    return take(1, p) ? p[0] : 0;
}
uint32_t ZUDataTransStream::readShort() {
    const uint8_t* p;
    return take(2, p) ? uint32_t(p[0]) | uint32_t(p[1]) << 8 : 0;
}
uint32_t ZUDataTransStream::readInt() {
    const uint8_t* p;
    return take(4, p) ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24 : 0;
}

ZUStringPtr ZUDataTransStream::readString() {
    const uint8_t* p;
    if (!take(2, p)) return nullptr;
    size_t n = size_t(p[0]) | size_t(p[1]) << 8;
    if (!take(n, p)) return nullptr;
    return std::make_shared<ZUString>(std::string(reinterpret_cast<const char*>(p), n));
}

std::string ZUDataTransStream::readText() {
    auto s = readString();
    return s ? s->getData() : std::string();
}
