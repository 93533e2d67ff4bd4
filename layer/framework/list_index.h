// The places of a held list's records by key, for lists that replies merge into record by record
// (a record of a key already held changes that record, any other is appended), so that a reply
// costs its own records and not the length of the list it joins. Every list held by key goes
// through KeyIndex: a PartedList merged by key keeps one, and a list held as a plain vector keeps
// a ListIndex beside it.
//
// The index lives across the replies: it holds the places of each key's records among the list's
// first records read so far, and reads only the records appended since. A merge that changes records
// in place (their keys kept) or appends them keeps it true; a record taken out is told to it (erase,
// erased), which moves only the places of the records after it. A list changed otherwise, or begun
// again, holds other records: then forget(). A list found shorter than what was read is read again
// from its start whatever.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace list_index_detail {

// The table of places by key: open addressing, probed in line, at most half full, a removal
// moving the entries after it back so that no marker of a removed entry stands. A look-up reads
// one slot (one cache line) where a table of nodes reads its bucket and then its node, and a
// removal its neighbours' nodes too: in a long list's index, each of those lines is one from
// memory. Keys are hashed, then scrambled by runs of eight, so that ids the server numbers in
// steps spread while ids one after another stand side by side.
template <class Key, class Value>
class FlatTable {
    static_assert(std::is_default_constructible_v<Key> && std::is_default_constructible_v<Value>);

public:
    Value* find(const Key& k) {
        if (m_size == 0) return nullptr;
        for (size_t i = home(k);; i = next(i)) {
            Slot& s = m_slots[i];
            if (!s.used) return nullptr;
            if (s.key == k) return &s.value;
        }
    }
    // The value of `k`, made from `v` when `k` had none; whether it was made.
    std::pair<Value*, bool> tryEmplace(const Key& k, Value&& v) {
        if ((m_size + 1) * 2 > m_slots.size()) rehash(std::max<size_t>(16, m_slots.size() * 2));
        for (size_t i = home(k);; i = next(i)) {
            Slot& s = m_slots[i];
            if (!s.used) {
                s.used = true;
                s.key = k;
                s.value = std::move(v);
                ++m_size;
                return {&s.value, true};
            }
            if (s.key == k) return {&s.value, false};
        }
    }
    // Takes out the entry of `k`, if any.
    void erase(const Key& k) {
        if (m_size == 0) return;
        size_t hole = home(k);
        for (; m_slots[hole].used; hole = next(hole))
            if (m_slots[hole].key == k) break;
        if (!m_slots[hole].used) return;
        // Each entry after the hole, up to the first free slot, moves into it unless its own home
        // lies between the hole and where it stands (it would then no longer be found).
        for (size_t j = next(hole); m_slots[j].used; j = next(j)) {
            const size_t h = home(m_slots[j].key);
            const bool staysFound = hole < j ? (hole < h && h <= j) : (hole < h || h <= j);
            if (staysFound) continue;
            m_slots[hole].key = std::move(m_slots[j].key);
            m_slots[hole].value = std::move(m_slots[j].value);
            hole = j;
        }
        m_slots[hole] = Slot{};
        --m_size;
    }
    void reserve(size_t n) {
        if (n * 2 > m_slots.size()) rehash(std::bit_ceil(std::max<size_t>(16, n * 2)));
    }
    void clear() {
        if (m_size == 0) return;
        for (Slot& s : m_slots) s = Slot{};
        m_size = 0;
    }

    // What tests read of the table's shape: where `k`'s probe starts, and the longest and the total
    // distance of the entries from their homes.
    size_t homeOf(const Key& k) const { return m_slots.empty() ? 0 : home(k); }
    struct Probes {
        size_t longest = 0, total = 0;
    };
    Probes probes() const {
        Probes p;
        for (size_t i = 0; i < m_slots.size(); ++i) {
            if (!m_slots[i].used) continue;
            const size_t d = (i - home(m_slots[i].key)) & (m_slots.size() - 1);
            p.longest = std::max(p.longest, d);
            p.total += d;
        }
        return p;
    }

private:
    // Slots of 32 bytes or less are aligned to 32, so that none spans two cache lines.
    static constexpr size_t kSlotAlign = sizeof(Key) + sizeof(Value) + 8 <= 32 ? 32 : alignof(std::max_align_t);
    struct alignas(kSlotAlign) Slot {
        Key key{};
        bool used = false;
        Value value{};
    };
    size_t home(const Key& k) const {
        // Eight keys in a row (ids numbered one after another) stand side by side, so that a list
        // read or merged in their order reads the table's lines in turn; the runs are scrambled.
        const uint64_t x = static_cast<uint64_t>(std::hash<Key>{}(k));
        const uint64_t h = (x >> 3) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(((h >> m_shift) + (x & 7)) & (~uint64_t{0} >> m_shift));
    }
    size_t next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }
    void rehash(size_t slots) {
        std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(slots));
        m_shift = 64 - std::countr_zero(slots);
        m_size = 0;
        for (Slot& s : old)
            if (s.used) tryEmplace(s.key, std::move(s.value));
    }
    std::vector<Slot> m_slots;  // a power of two of them, or none
    size_t m_size = 0;
    int m_shift = 64;
};

}  // namespace list_index_detail

// `key` below is the record's member that names it, or a function of the record giving its key.
template <class Key>
class KeyIndex {
public:
    // Reads the records of `list` before `n` that it has not read. An index that has read past `n`
    // (the list is shorter than what was read, or its records from `n` on are to be merged anew)
    // starts again from the list's start.
    template <class Record, class KeyOf>
    void readUpTo(const std::vector<Record>& list, size_t n, const KeyOf& key) {
        if (n < m_keys.size()) forget();
        if (n > m_keys.capacity()) {
            m_keys.reserve(std::max(n, 2 * m_keys.capacity()));
            m_at.reserve(n);
        }
        for (size_t i = m_keys.size(); i < n; ++i) {
            m_keys.push_back(std::invoke(key, list[i]));
            const auto [p, fresh] = m_at.tryEmplace(m_keys.back(), Places{i, {}});
            if (!fresh) p->addMore(i);
        }
    }

    // The place in `list` of the first record of `k`; none when the list holds none.
    template <class Record, class KeyOf>
    std::optional<size_t> find(const std::vector<Record>& list, const Key& k, const KeyOf& key) {
        readUpTo(list, list.size(), key);
        const Places* p = m_at.find(k);
        if (!p) return std::nullopt;
        return p->first;
    }
    // Every place in `list` of a record of `k`, in order; none when the list holds none.
    template <class Record, class KeyOf>
    std::vector<size_t> placesOf(const std::vector<Record>& list, const Key& k, const KeyOf& key) {
        readUpTo(list, list.size(), key);
        const Places* p = m_at.find(k);
        if (!p) return {};
        std::vector<size_t> out{p->first};
        if (p->more) out.insert(out.end(), p->more->begin(), p->more->end());
        return out;
    }

    // A merge's step: the record of key `k` that comes next after the records read, at the place
    // after them. Gives the place of the first record of its key and whether it is the first: a key
    // new to the list is read there, and the list must then hold that record at that place.
    std::pair<size_t, bool> add(const Key& k) {
        const auto [p, fresh] = m_at.tryEmplace(k, Places{m_keys.size(), {}});
        if (fresh) m_keys.push_back(k);
        return {p->first, fresh};
    }

    // Takes the record at `position` out of `list` (nothing beyond its end): the records after it
    // move up one place, and so do their places here, so that the removal costs the records that
    // move and the index stays true.
    template <class Record>
    void erase(std::vector<Record>& list, size_t position) {
        if (position >= list.size()) return;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
        erased(list, position);
    }
    // The record at `position` was taken out of `list`, which no longer holds it.
    template <class Record>
    void erased(const std::vector<Record>& list, size_t position) {
        if (position >= m_keys.size()) return;  // not read yet: no place here moves
        if (list.size() + 1 < m_keys.size()) {  // the list was changed behind the index's back
            forget();
            return;
        }
        if (Places* p = m_at.find(m_keys[position])) {
            if (p->first != position) {
                p->more->erase(std::lower_bound(p->more->begin(), p->more->end(), position));
            } else if (!p->more || p->more->empty()) {
                m_at.erase(m_keys[position]);
            } else {
                p->first = p->more->front();
                p->more->erase(p->more->begin());
            }
        }
        m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(position));
        for (size_t i = position; i < m_keys.size(); ++i) moved(m_keys[i], i + 1, i);
    }
    // Drops what was read: the next look-up reads the list from its start.
    void forget() {
        m_at.clear();
        m_keys.clear();
    }

private:
    // The places of a key's records among those read, in order: the first, and any after it
    // (most keys have one record, and no list of more).
    struct Places {
        size_t first = 0;
        std::unique_ptr<std::vector<size_t>> more;
        void addMore(size_t at) {
            if (!more) more = std::make_unique<std::vector<size_t>>();
            more->push_back(at);
        }
    };
    // The record of key `k` read at place `from` stands at `to` now.
    void moved(const Key& k, size_t from, size_t to) {
        Places& p = *m_at.find(k);
        if (p.first == from) p.first = to;
        else *std::lower_bound(p.more->begin(), p.more->end(), from) = to;
    }
    list_index_detail::FlatTable<Key, Places> m_at;
    std::vector<Key> m_keys;  // the records read, by place: a removal needs no record
};

namespace list_index_detail {
template <class T>
struct MemberOf;
template <class R, class K>
struct MemberOf<K R::*> {
    using Record = R;
    using Key = K;
};
}  // namespace list_index_detail

// The index of a list held as a plain vector, keyed by the record's member `Key`:
// ListIndex<&stFriend::idUser>.
template <auto Key>
class ListIndex {
public:
    using Record = typename list_index_detail::MemberOf<decltype(Key)>::Record;
    using KeyType = typename list_index_detail::MemberOf<decltype(Key)>::Key;

    // The place in `list` of the first record of `key`; none when the list holds none.
    std::optional<size_t> find(const std::vector<Record>& list, const KeyType& key) { return m_index.find(list, key, Key); }
    bool holds(const std::vector<Record>& list, const KeyType& key) { return find(list, key).has_value(); }
    // Every place in `list` of a record of `key`, in order.
    std::vector<size_t> placesOf(const std::vector<Record>& list, const KeyType& key) { return m_index.placesOf(list, key, Key); }
    // Takes the record at `position` out of `list`, as KeyIndex::erase.
    void erase(std::vector<Record>& list, size_t position) { m_index.erase(list, position); }
    void forget() { m_index.forget(); }

private:
    KeyIndex<KeyType> m_index;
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

// A walk over a held list that, at each call, reaches only the records it has not walked yet and
// those it was told to visit again (a visit that gave false, or revisit()), in list order: a list
// that grows by parts is walked once, whatever its length. Records taken out through erase() keep
// the places of the others; a list begun again, or one found shorter than what was walked, is
// walked again from its start.
class ListWalk {
public:
    // visit(place) gives true when the record there needs no later visit.
    template <class Visit>
    void walk(size_t size, Visit&& visit) {
        if (m_walked > size) forget();
        std::vector<size_t> again;
        for (size_t at : std::exchange(m_again, {}))
            if (!visit(at)) again.push_back(at);
        for (; m_walked < size; ++m_walked)
            if (!visit(m_walked)) again.push_back(m_walked);
        if (m_again.empty()) m_again = std::move(again);
        else for (size_t at : again) revisit(at);  // a visit asked for more
    }
    // The record at `place`, walked already, is to be visited again at the next walk.
    void revisit(size_t place) {
        if (place >= m_walked) return;  // not walked yet: the walk reaches it anyway
        const auto it = std::lower_bound(m_again.begin(), m_again.end(), place);
        if (it == m_again.end() || *it != place) m_again.insert(it, place);
    }
    // The record at `place` was taken out of the list: the places after it move up one.
    void erase(size_t place) {
        if (place >= m_walked) return;
        --m_walked;
        auto it = std::lower_bound(m_again.begin(), m_again.end(), place);
        if (it != m_again.end() && *it == place) it = m_again.erase(it);
        for (; it != m_again.end(); ++it) --*it;
    }
    void forget() {
        m_walked = 0;
        m_again.clear();
    }

private:
    size_t m_walked = 0;
    std::vector<size_t> m_again;  // places walked that are to be visited again, in order
};
