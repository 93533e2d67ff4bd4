// Message streams: one request or one reply body, written or read field by field.
//
// Integers are little-endian. A string is a 16-bit byte length followed by that many bytes of
// UTF-8 text (no terminator). Reads never go past the end: a number read past the end is 0, a
// string is absent (nullptr), and the stream remembers that it ran short.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The host's string object. Layer code mostly takes plain std::string; ZUString exists where the
// host hands one over and callers want its text through getData.
class ZUString {
public:
    explicit ZUString(std::string text) : m_text(std::move(text)) {}
    static std::shared_ptr<ZUString> stringWithString(std::string_view text);
    const std::string& getData() const { return m_text; }

private:
    std::string m_text;
};
using ZUStringPtr = std::shared_ptr<ZUString>;

// What a field was written as; the stand-in keeps this beside the bytes so that tests and
// layerhost can print a request field by field. The bytes alone are what the server gets.
enum class FieldKind : uint8_t { U8, U16, U32, Str };

//
// A field marked secret (markLastSecret: a key, an authorisation value, a card number) keeps no
// copy of its value here: its bytes go to the server unchanged, and every trace and printout of
// the request shows it redacted.
struct WrittenField {
    FieldKind kind;
    uint32_t value;     // numbers
    std::string text;   // strings
    bool secret = false;
};

class ZUDataTransStream {
public:
    ZUDataTransStream() = default;
    // A reply body to read. The body is shared, so several handlers can each read it from the top.
    ZUDataTransStream(uint16_t type, std::shared_ptr<const std::vector<uint8_t>> body);
    ZUDataTransStream(uint16_t type, std::vector<uint8_t> body);

    // A new request for a message type; null when the host has no sender (nothing is then sent).
    static std::shared_ptr<ZUDataTransStream> streamWithCommand(uint32_t type);

    uint16_t getType() const { return m_type; }

    // ---- writing
    void writeByte(uint32_t v);
    void writeShort(uint32_t v);
    void writeInt(uint32_t v);
    void writeString(std::string_view text);
    void writeString(const ZUString* text) { writeString(text ? std::string_view(text->getData()) : std::string_view()); }
    void writeString(const ZUStringPtr& text) { writeString(text.get()); }
    // The first `len` bytes of `text` (or all of it when shorter), encoded like writeString.
    void writeData(std::string_view text, size_t len);
    // Marks the field written last as a secret (its value is dropped from the field list).
    void markLastSecret();

    // ---- reading (inline: record readers make one call a field)
    uint32_t readByte() {
        if (!has(1)) return 0;
        return *take(1);
    }
    uint32_t readShort() {
        if (!has(2)) return 0;
        const uint8_t* p = take(2);
        return uint32_t(p[0]) | uint32_t(p[1]) << 8;
    }
    uint32_t readInt() {
        if (!has(4)) return 0;
        const uint8_t* p = take(4);
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    // Signed views of the same fields, for values the server sends as signed.
    int32_t readSignedInt() { return static_cast<int32_t>(readInt()); }
    // The host's string object; absent (nullptr) when the string runs past the end. Callers
    // that only want the text read it with the calls below, which make no host object.
    ZUStringPtr readString();
    // The text of a string field as a view of the body, valid while the body lives; absent when
    // the string runs past the end.
    std::optional<std::string_view> readStringView() {
        if (!has(2)) return std::nullopt;
        const uint8_t* p = take(2);
        const size_t n = size_t(p[0]) | size_t(p[1]) << 8;
        if (!has(n)) return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(take(n)), n);
    }
    // The text as a string of its own: "" when absent.
    std::string readText() { return std::string(readStringView().value_or(std::string_view())); }
    // The text straight into a record's field (no string in between): `absent` when the string
    // runs past the end. Gives whether it was there.
    bool readText(std::string& out, std::string_view absent = {}) {
        const auto v = readStringView();
        out.assign(v.value_or(absent));
        return v.has_value();
    }
    // The same for a field that stays unset when the string is absent.
    bool readText(std::optional<std::string>& out) {
        const auto v = readStringView();
        if (!v) out.reset();
        else if (out) out->assign(*v);
        else out.emplace(*v);
        return v.has_value();
    }

    bool isShort() const { return m_short; }
    // A list the body ended before its count was met, on a record's boundary: nothing was cut and
    // the records read stand (isShort stays false), but the reply holds less than it announced,
    // and is traced as short as a cut one is.
    void markShortOfCount() { m_shortOfCount = true; }
    bool isShortOfCount() const { return m_shortOfCount; }
    size_t position() const { return m_body.pos; }
    size_t remaining() const { return m_body.size - m_body.pos; }
    size_t size() const { return m_body.size; }
    const uint8_t* data() const { return m_body.data; }
    std::vector<uint8_t> bytes() const;
    const std::vector<WrittenField>& fields() const { return m_fields; }

private:
    // The bytes and the place reached in them: a reply body shared with its other readers, or
    // the stream's own request body. `data` and `size` view whichever it is, kept so wherever the
    // body changes (a copy or move of the stream, a write), so that a read costs one compare
    // before its load. `pos` never passes `size` (a body moved away leaves an empty one at 0).
    struct Body {
        std::shared_ptr<const std::vector<uint8_t>> shared;  // reply bodies
        std::vector<uint8_t> own;                            // request bodies
        const uint8_t* data = nullptr;
        size_t size = 0;
        size_t pos = 0;

        Body() = default;
        explicit Body(std::shared_ptr<const std::vector<uint8_t>> body) : shared(std::move(body)) { view(); }
        Body(const Body& o) : shared(o.shared), own(o.own), pos(o.pos) { view(); }
        Body(Body&& o) noexcept : shared(std::move(o.shared)), own(std::move(o.own)), pos(std::exchange(o.pos, 0)) {
            view();
            o.view();
        }
        Body& operator=(const Body& o) {
            if (this != &o) *this = Body(o);
            return *this;
        }
        Body& operator=(Body&& o) noexcept {
            if (this == &o) return *this;
            shared = std::move(o.shared);
            own = std::move(o.own);
            pos = std::exchange(o.pos, 0);
            view();
            o.view();
            return *this;
        }
        void view() {
            const std::vector<uint8_t>& b = shared ? *shared : own;
            data = b.data();
            size = b.size();
        }
    };

    // Whether the next n bytes are there; when they are not, the stream runs short and stays
    // so (every later read gives 0 or an absent string).
    bool has(size_t n) {
        if (!m_short && m_body.size - m_body.pos >= n) [[likely]]
            return true;
        runShort();
        return false;
    }
    // The next n bytes, which has(n) found there.
    const uint8_t* take(size_t n) {
        const uint8_t* p = m_body.data + m_body.pos;
        m_body.pos += n;
        return p;
    }
    void runShort();
    void writeRaw(uint32_t v, int n);
    std::vector<uint8_t>& ownBody();

    uint16_t m_type = 0;
    Body m_body;
    std::vector<WrittenField> m_fields;
    bool m_short = false;
    bool m_shortOfCount = false;
};
using ZUDataTransStreamPtr = std::shared_ptr<ZUDataTransStream>;

// Builds a body field by field, for tests, scenarios and the fuzz target.
class BodyBuilder {
public:
    BodyBuilder& u8(uint32_t v) { m_s.writeByte(v); return *this; }
    BodyBuilder& u16(uint32_t v) { m_s.writeShort(v); return *this; }
    BodyBuilder& u32(uint32_t v) { m_s.writeInt(v); return *this; }
    BodyBuilder& str(std::string_view s) { m_s.writeString(s); return *this; }
    std::vector<uint8_t> bytes() const { return m_s.bytes(); }
    const std::vector<WrittenField>& fields() const { return m_s.fields(); }

private:
    ZUDataTransStream m_s;
};
