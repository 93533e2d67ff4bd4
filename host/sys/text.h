// The host's text table (_LTParser): a key gives its display text; any other string comes back
// unchanged. Loaded from the resource pack's text/strings.json, a JSON object of key to text.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class TextTable {
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

public:
    using Texts = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    // The texts of a JSON object of key to text; null when it is not one. What is wrong with it
    // is traced.
    static std::shared_ptr<const Texts> parseJson(std::string_view json);
    // Replaces the table with the JSON object in `json`; false when it is not one.
    bool loadJson(std::string_view json);
    // Replaces the table with texts read before, which other hosts may share: they are only read,
    // and what is set afterwards is this table's own.
    void share(std::shared_ptr<const Texts> texts) {
        m_shared = std::move(texts);
        m_own.clear();
    }
    void set(const std::string& key, const std::string& text) { m_own[key] = text; }
    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The text of a key, or the string itself when it is no key.
    std::string get(std::string_view keyOrText) const;
    // The text of a key; null when it is no key.
    const std::string* find(std::string_view key) const {
        if (!m_own.empty())
            if (auto it = m_own.find(key); it != m_own.end()) return &it->second;
        if (m_shared)
            if (auto it = m_shared->find(key); it != m_shared->end()) return &it->second;
        return nullptr;
    }
    size_t size() const;

    // The rule of checkCharIsLegitimacy; an empty rule restores the stand-in's own.
    void setCharCheck(std::function<bool(std::string_view)> rule) { m_charCheck = std::move(rule); }
    bool checkChar(std::string_view text) const;

private:
    std::shared_ptr<const Texts> m_shared;  // the table as loaded
    Texts m_own;                            // what was set since, over it
    std::function<bool(std::string_view)> m_charCheck;
};

// The host's lookup, by the name the layer calls it.
std::string _LTParser(std::string_view keyOrText);
// The host's filter of characters typed into edit boxes: false for a text it refuses. The
// stand-in refuses ASCII control characters other than a line feed; tests may set their own rule.
bool checkCharIsLegitimacy(std::string_view text);
