#include "host/net/stream.h"

#include "host/host.h"
#include "host/net/transport.h"

#include <algorithm>

std::shared_ptr<ZUString> ZUString::stringWithString(std::string_view text) {
    return std::make_shared<ZUString>(std::string(text));
}

ZUDataTransStream::ZUDataTransStream(uint16_t type, std::shared_ptr<const std::vector<uint8_t>> body)
    : m_type(type), m_body(std::move(body)) {}

ZUDataTransStream::ZUDataTransStream(uint16_t type, std::vector<uint8_t> body)
    : m_type(type), m_body(std::make_shared<const std::vector<uint8_t>>(std::move(body))) {}

std::shared_ptr<ZUDataTransStream> ZUDataTransStream::streamWithCommand(uint32_t type) {
    Host* host = Host::current();
    if (!host || !ZUDataTransThread::getSingleton()) return nullptr;
    auto s = std::make_shared<ZUDataTransStream>();
    s->m_type = static_cast<uint16_t>(type);
    return s;
}

std::vector<uint8_t> ZUDataTransStream::bytes() const { return m_body.shared ? *m_body.shared : m_body.own; }

// The body to write on; the caller views it again (m_body.view()) once written.
std::vector<uint8_t>& ZUDataTransStream::ownBody() {
    if (m_body.shared) {  // writing on a reply: copy it first, so other readers keep theirs
        m_body.own = *m_body.shared;
        m_body.shared.reset();
    }
    return m_body.own;
}

void ZUDataTransStream::writeRaw(uint32_t v, int n) {
    auto& b = ownBody();
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    m_body.view();
}

void ZUDataTransStream::writeByte(uint32_t v) {
    writeRaw(v, 1);
    m_fields.push_back({FieldKind::U8, v & 0xFFu, {}, false});
}
void ZUDataTransStream::writeShort(uint32_t v) {
    writeRaw(v, 2);
    m_fields.push_back({FieldKind::U16, v & 0xFFFFu, {}, false});
}
void ZUDataTransStream::writeInt(uint32_t v) {
    writeRaw(v, 4);
    m_fields.push_back({FieldKind::U32, v, {}, false});
}

void ZUDataTransStream::writeString(std::string_view text) {
    // The length field is 16 bits; a longer text is cut rather than written with a wrong length.
    if (text.size() > 0xFFFF) text = text.substr(0, 0xFFFF);
    writeRaw(static_cast<uint32_t>(text.size()), 2);
    auto& b = ownBody();
    b.insert(b.end(), text.begin(), text.end());
    m_body.view();
    m_fields.push_back({FieldKind::Str, 0, std::string(text), false});
}

void ZUDataTransStream::writeData(std::string_view text, size_t len) {
    writeString(text.substr(0, std::min(len, text.size())));
}

void ZUDataTransStream::runShort() {
    m_short = true;
    m_body.pos = m_body.size;
}

ZUStringPtr ZUDataTransStream::readString() {
    const auto text = readStringView();
    return text ? std::make_shared<ZUString>(std::string(*text)) : nullptr;
}

void ZUDataTransStream::markLastSecret() {
    if (m_fields.empty()) return;
    WrittenField& f = m_fields.back();
    f.secret = true;
    f.value = 0;
    f.text.clear();
    f.text.shrink_to_fit();
}
