// The host's text table (_LTParser): a key gives its display text; any other string comes back
// unchanged. Loaded from the resource pack's text/strings.json, a JSON object of key to text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class TextTable {
public:
    // Replaces the table with the JSON object in `json`; false when it is not one.
    bool loadJson(std::string_view json);
    void set(const std::string& key, const std::string& text) { m_texts[key] = text; }
    bool has(std::string_view key) const { return m_texts.find(key) != m_texts.end(); }
    // The text of a key, or the string itself when it is no key.
    std::string get(std::string_view keyOrText) const;
    // The text of a key; null when it is no key.
    const std::string* find(std::string_view key) const {
        auto it = m_texts.find(key);
        return it == m_texts.end() ? nullptr : &it->second;
    }
    size_t size() const { return m_texts.size(); }

    // The rule of checkCharIsLegitimacy; an empty rule restores the stand-in's own.
    void setCharCheck(std::function<bool(std::string_view)> rule) { m_charCheck = std::move(rule); }
    bool checkChar(std::string_view text) const;

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> m_texts;
    std::function<bool(std::string_view)> m_charCheck;
};

// The host's lookup, by the name the layer calls it.
std::string _LTParser(std::string_view keyOrText);
// The host's filter of characters typed into edit boxes: false for a text it refuses. The
// stand-in refuses ASCII control characters other than a line feed; tests may set their own rule.
bool checkCharIsLegitimacy(std::string_view text);
