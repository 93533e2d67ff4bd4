#include "host/sys/text.h"

#include "host/host.h"

#include "host/sys/json_text.h"

#include <nlohmann/json.hpp>

std::shared_ptr<const TextTable::Texts> TextTable::parseJson(std::string_view text) {
    std::string error;
    const auto j = parseJsonText(text, error);
    if (!j) {
        hostTrace("text/strings.json does not parse: " + error);
        return nullptr;
    }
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
    share(std::move(texts));
    return true;
}

size_t TextTable::size() const {
    size_t n = m_shared ? m_shared->size() : 0;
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
    for (unsigned char c : text)
        if ((c < 32 && c != '\n') || c == 127) return false;
    return true;
}

bool checkCharIsLegitimacy(std::string_view text) {
    Host* host = Host::current();
    return host ? host->text().checkChar(text) : true;
}
