// The places of a held list's records by key, for lists that replies merge into record by record
// (a record of a key already held changes that record, any other is appended), so that a reply
// costs its own records and not the length of the list it joins.
//
// The index lives across the replies: it holds the place of the first record of each key among the
// list's first records read so far, and reads only the records appended since. A merge that changes
// records in place (their keys kept) or appends them keeps it true. A record taken out of the list
// or put before others moves the records after it, and a list begun again holds other records: then
// forget() (a list found shorter than what was read is read again from its start whatever).
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace list_index_detail {
template <class T>
struct MemberOf;
template <class R, class K>
struct MemberOf<K R::*> {
    using Record = R;
    using Key = K;
};
}  // namespace list_index_detail

// `Key` is the record's member that names it: ListIndex<&stFriend::idUser>.
template <auto Key>
class ListIndex {
public:
    using Record = typename list_index_detail::MemberOf<decltype(Key)>::Record;
    using KeyType = typename list_index_detail::MemberOf<decltype(Key)>::Key;

    // The place in `list` of the first record of `key`; none when the list holds none.
    std::optional<size_t> find(const std::vector<Record>& list, const KeyType& key) {
        if (list.size() < m_read) forget();
        for (; m_read < list.size(); ++m_read) m_at.try_emplace(list[m_read].*Key, m_read);
        const auto it = m_at.find(key);
        if (it == m_at.end()) return std::nullopt;
        return it->second;
    }
    bool holds(const std::vector<Record>& list, const KeyType& key) { return find(list, key).has_value(); }

    void forget() {
        m_at.clear();
        m_read = 0;
    }

private:
    std::unordered_map<KeyType, size_t> m_at;
    size_t m_read = 0;
};

// Merges `incoming` into `held` by key, in order: a record whose key is held replaces that record
// in its place, any other is appended (so a key twice in `incoming` ends once, with its last
// record). `index` is the held list's.
template <auto Key>
void mergeByKey(std::vector<typename ListIndex<Key>::Record>& held, ListIndex<Key>& index,
                std::vector<typename ListIndex<Key>::Record>&& incoming) {
    for (auto& r : incoming) {
        if (const std::optional<size_t> at = index.find(held, r.*Key)) held[*at] = std::move(r);
        else held.push_back(std::move(r));
    }
}
