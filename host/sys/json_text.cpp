#include "host/sys/json_text.h"

#include <cstdint>
#include <utility>

namespace {

using json = nlohmann::json;

// The parser's events built into a value as the library's own builder does (a key given twice
// keeps its last value), noting each key an object already holds.
class BuildNotingDuplicates {
public:
    BuildNotingDuplicates(json& root, std::vector<DuplicateJsonKey>& duplicates) : m_root(root), m_duplicates(duplicates) {}

    bool null() { return put(nullptr) != nullptr; }
    bool boolean(bool v) { return put(v) != nullptr; }
    bool number_integer(json::number_integer_t v) { return put(v) != nullptr; }
    bool number_unsigned(json::number_unsigned_t v) { return put(v) != nullptr; }
    bool number_float(json::number_float_t v, const json::string_t&) { return put(v) != nullptr; }
    bool string(json::string_t& v) { return put(std::move(v)) != nullptr; }
    bool binary(json::binary_t& v) { return put(json::binary(std::move(v))) != nullptr; }

    bool start_object(std::size_t) { return open(json::object()); }
    bool key(json::string_t& k) {
        Open& top = m_open.back();
        if (top.value->contains(k)) m_duplicates.push_back({pointerOfTop(), k});
        m_key = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_array() { return close(); }

    // The library's own words, thrown as its builder throws them.
    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error& ex) {
        throw ex;
    }

private:
    struct Open {
        json* value;
        std::string step;  // its place in its parent: a key or an index
    };

    // The value in its place: the root, the next element of an array, the member of the last key.
    json* put(json&& v) {
        if (m_open.empty()) {
            m_root = std::move(v);
            return &m_root;
        }
        json& parent = *m_open.back().value;
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        json& slot = parent[m_key];
        slot = std::move(v);
        return &slot;
    }
    bool open(json&& v) {
        std::string step;
        if (!m_open.empty()) step = m_open.back().value->is_array() ? std::to_string(m_open.back().value->size()) : m_key;
        json* placed = put(std::move(v));
        m_open.push_back({placed, std::move(step)});
        return true;
    }
    bool close() {
        m_open.pop_back();
        return true;
    }
    std::string pointerOfTop() const {
        std::string out;
        for (size_t i = 1; i < m_open.size(); ++i) out += "/" + m_open[i].step;
        return out;
    }

    json& m_root;
    std::vector<DuplicateJsonKey>& m_duplicates;
    std::vector<Open> m_open;
    std::string m_key;
};

}  // namespace

std::optional<nlohmann::json> parseJsonText(std::string_view text, std::string& error, std::vector<DuplicateJsonKey>* duplicates) {
    try {
        if (!duplicates) return nlohmann::json::parse(text.begin(), text.end());
        json root;
        BuildNotingDuplicates build(root, *duplicates);
        nlohmann::json::sax_parse(text.begin(), text.end(), &build);
        return root;
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's words without its own prefix ("[json.exception.parse_error.101] parse error
        // at line 1, column 9: "), and the byte where it stopped.
        std::string what = e.what();
        const size_t colon = what.find(": ");
        if (colon != std::string::npos) what = what.substr(colon + 2);
        error = what + " (at byte " + std::to_string(e.byte) + ")";
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

std::string duplicateKeyLine(const std::string& file, const DuplicateJsonKey& d) {
    return file + ": key \"" + d.key + "\"" + (d.object.empty() ? "" : " at " + d.object) + " given twice; the last stands";
}
