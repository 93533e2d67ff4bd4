#include "host/sys/names.h"

#include <cstring>
#include <functional>
#include <unordered_set>

namespace {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

class KeptNames {
public:
    static KeptNames& get() {
        static KeptNames* names = new KeptNames;  // never freed: hosts may outlive the statics
        return *names;
    }
    const std::string* find(std::string_view text) {
        // Most names come from the same text every time (a literal, a table's row): the name kept
        // for the text last seen at that address is checked before the text is hashed.
        if (const std::string** seen = m_byAddress.find(text.data()); seen && *seen && **seen == text) return *seen;
        const auto it = m_kept.find(text);
        if (it == m_kept.end()) return nullptr;
        remember(text, &*it);
        return &*it;
    }
    const std::string* intern(std::string_view text) {
        if (const std::string* kept = find(text)) return kept;
        const std::string* kept = &*m_kept.emplace(text).first;
        remember(text, kept);
        return kept;
    }

private:
    void remember(std::string_view text, const std::string* kept) {
        // Texts at addresses that never come again (a string made for one call) would grow the
        // table without end: it starts again past a size no start-up reaches.
        constexpr size_t kMostAddresses = 1 << 14;
        if (m_byAddress.size() >= kMostAddresses && !m_byAddress.find(text.data())) m_byAddress.clear();
        m_byAddress[text.data()] = kept;
    }

    std::unordered_set<std::string, TextHash, std::equal_to<>> m_kept;  // its elements never move
    AddressMap<const std::string*> m_byAddress;
};

}  // namespace

const std::string* internName(std::string_view text) { return KeptNames::get().intern(text); }

const std::string* findName(std::string_view text) { return KeptNames::get().find(text); }
