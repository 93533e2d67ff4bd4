#include "host/sys/text.h"

#include "host/host.h"

#include "host/sys/json_text.h"

#include <nlohmann/json.hpp>

bool TextTable::loadJson(std::string_view text) {
    std::string error;
    std::vector<DuplicateJsonKey> duplicates;
    const auto j = parseJsonText(text, error, &duplicates);
    if (!j) {
        hostTrace("text/strings.json does not parse: " + error);
        return false;
    }
    for (const DuplicateJsonKey& d : duplicates) hostTrace(duplicateKeyLine("text/strings.json", d));
    if (!j->is_object()) {
        hostTrace("text/strings.json is " + std::string(j->type_name()) + ", not an object of texts");
        return false;
    }
    m_texts.clear();
    for (auto it = j->begin(); it != j->end(); ++it) {
        if (it.value().is_string()) m_texts[it.key()] = it.value().get<std::string>();
        else hostTrace("text/strings.json: the text of " + it.key() + " is a " + std::string(it.value().type_name()) +
                       ", not a string; the key is left out");
    }
    return true;
}

std::string TextTable::get(std::string_view keyOrText) const {
    auto it = m_texts.find(keyOrText);
    return it == m_texts.end() ? std::string(keyOrText) : it->second;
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
