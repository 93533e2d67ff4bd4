// The host's text table (_LTParser): a key gives its display text; any other string comes back
// unchanged. Loaded from the resource pack's text/strings.json, a JSON object of key to text.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

class TextTable {
public:
    // Replaces the table with the JSON object in `json`; false when it is not one.
    bool loadJson(std::string_view json);
    void set(const std::string& key, const std::string& text) { m_texts[key] = text; }
    bool has(std::string_view key) const { return m_texts.find(std::string(key)) != m_texts.end(); }
    // The text of a key, or the string itself when it is no key.
    std::string get(std::string_view keyOrText) const;
    size_t size() const { return m_texts.size(); }

private:
    std::unordered_map<std::string, std::string> m_texts;
};

// The host's lookup, by the name the layer calls it.
std::string _LTParser(std::string_view keyOrText);
