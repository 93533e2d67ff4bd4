/*
 * Reads the text table and answers lookups against the current host's table. Parsing tries a
 * strict fast reader first and falls back to the full JSON parser, which supplies the error
 * messages. Loaded texts sit in a shared read-only map, with the table's own texts laid over it.
 * The free functions still answer when there is no current host: the lookup returns its argument
 * and the character check accepts.
 */
#include "host/sys/text.h"

#include "host/host.h"

#include "host/sys/json_text.h"

#include <nlohmann/json.hpp>

namespace {

// The text table as the pack has it: one JSON object of plain strings (ASCII, no escapes), each
// key once. Null for any other text, which the JSON parser then reads with its own words for
// what is wrong with it; this reads the common one fast.
std::shared_ptr<TextTable::Texts> plainTexts(std::string_view text) {
    size_t at = 0;
    const auto space = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
    };
    const auto string = [&](std::string_view& out) {
        if (at >= text.size() || text[at] != '"') return false;
        const size_t start = ++at;
        for (; at < text.size(); ++at) {
            const auto c = static_cast<unsigned char>(text[at]);
            if (c == '"') {
                // The length is taken before at steps past the closing quote: for "ab" at 0, start
                // is 1, the quote is at 3, the length is 2 and at ends at 4.
                out = text.substr(start, at++ - start);
                return true;
            }
            // Escapes, control characters and non-ASCII bytes are left to the full parser, so a
            // view of the raw bytes is already the finished string.
            if (c == '\\' || c < 0x20 || c >= 0x80) return false;
        }
        return false;
    };
    auto texts = std::make_shared<TextTable::Texts>();
    space();
    if (at >= text.size() || text[at++] != '{') return nullptr;
    space();
    if (at < text.size() && text[at] == '}') {
        ++at;
    } else {
        for (;;) {
            std::string_view key, value;
            space();
            if (!string(key)) return nullptr;
            space();
            if (at >= text.size() || text[at++] != ':') return nullptr;
            space();
            if (!string(value)) return nullptr;
            // A repeated key gives up the fast path, so that the full parser can list the
            // duplicates for the trace.
            if (!texts->try_emplace(std::string(key), value).second) return nullptr;
            space();
            if (at >= text.size()) return nullptr;
            const char next = text[at++];
            if (next == '}') break;
            if (next != ',') return nullptr;
        }
    }
    space();
    // Anything but white space after the closing brace also goes to the full parser.
    return at == text.size() ? texts : nullptr;
}

}  // namespace

std::shared_ptr<const TextTable::Texts> TextTable::parseJson(std::string_view text) {
    if (auto plain = plainTexts(text)) return plain;
    std::string error;
    std::vector<DuplicateJsonKey> duplicates;
    const auto j = parseJsonText(text, error, &duplicates);
    if (!j) {
        hostTrace("text/strings.json does not parse: " + error);
        return nullptr;
    }
    // Repeated keys are traced but do not fail the load.
    for (const DuplicateJsonKey& d : duplicates) hostTrace(duplicateKeyLine("text/strings.json", d));
    if (!j->is_object()) {
        hostTrace("text/strings.json is " + std::string(j->type_name()) + ", not an object of texts");
        return nullptr;
    }
    auto texts = std::make_shared<Texts>();
    texts->reserve(j->size());
    for (auto it = j->begin(); it != j->end(); ++it) {
        if (it.value().is_string()) (*texts)[it.key()] = it.value().get<std::string>();
        else hostTrace("text/strings.json: the text of " + it.key() + " is a " + std::string(it.value().type_name()) +
                       ", not a string; the key is left out");
    }
    return texts;
}

bool TextTable::loadJson(std::string_view text) {
    auto texts = parseJson(text);
    if (!texts) return false;
    // Reached only after a good parse, so a failed load leaves both the loaded texts and those set
    // since as they were.
    share(std::move(texts));
    return true;
}

size_t TextTable::size() const {
    size_t n = m_shared ? m_shared->size() : 0;
    // A key set over a loaded one counts once: three loaded texts and two set, one of them over a
    // loaded key, make 4.
    for (const auto& [key, text] : m_own)
        if (!m_shared || m_shared->find(key) == m_shared->end()) ++n;
    return n;
}

std::string TextTable::get(std::string_view keyOrText) const {
    const std::string* text = find(keyOrText);
    return text ? *text : std::string(keyOrText);
}

std::string _LTParser(std::string_view keyOrText) {
    Host* host = Host::current();
    return host ? host->text().get(keyOrText) : std::string(keyOrText);
}

bool TextTable::checkChar(std::string_view text) const {
    if (m_charCheck) return m_charCheck(text);
    // Unsigned, so that UTF-8 bytes from 128 up do not turn negative and fall under the test for
    // less than 32.
    for (unsigned char c : text)
        if ((c < 32 && c != '\n') || c == 127) return false;
    return true;
}

bool checkCharIsLegitimacy(std::string_view text) {
    Host* host = Host::current();
    return host ? host->text().checkChar(text) : true;
}
