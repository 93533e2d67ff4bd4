#include "host/sys/text.h"

#include "host/host.h"

#include <nlohmann/json.hpp>

bool TextTable::loadJson(std::string_view text) {
    auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    m_texts.clear();
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.value().is_string()) m_texts[it.key()] = it.value().get<std::string>();
    return true;
}

std::string TextTable::get(std::string_view keyOrText) const {
    auto it = m_texts.find(std::string(keyOrText));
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
