// The places of a held list's records by key, for lists that replies merge into record by record
// (a record of a key already held changes that record, any other is appended), so that a reply
// costs its own records and not the length of the list it joins. A list in parts holds its index
// and its walk (ListWalk) through PartedList (parted_list.h), which keeps them in step with its
// records; what else stands over KeyIndex, and for which lists, is in docs/architecture.md ("Lists
// in parts").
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

// The salt a table whose probes ran long takes after `salt` (0 for the fixed scramble): `salt` mixed
// with a secret of the thread's, drawn from the system once. Not from the host's seeded generator: a
// server that knows the code still cannot choose ids against it, and game logic draws what it drew
// before. Every table of a thread takes the same first salt, so that a list costs the same whichever
// table holds it (with a salt a table, the merge of chosen ids took a third longer in a benchmark
// that merges one list again and again: its probes' branches never went the same way twice). A salt
// changes only which slot holds an entry, and nothing reads a table in the order of its slots, so no
// list, window or trace depends on it.
uint64_t saltAfter(uint64_t salt);

// The table of places by key: open addressing, probed in line, at most half full (see loadShift), a removal
// moving the entries after it back so that no marker of a removed entry stands. A look-up reads
// one slot (one cache line) where a table of nodes reads its bucket and then its node, and a
// removal its neighbours' nodes too: in a long list's index, each of those lines is one from
// memory.
//
// Keys are hashed, then scrambled by runs of eight, so that ids the server numbers in steps spread
// while ids one after another stand side by side. The scramble is fixed, so a sender could choose
// ids that all fall on one slot; the table therefore keeps every entry at most `farthest()` slots
// past its home and the mean distance under a sixteenth of its reach, and when an entry would break
// either it scrambles its keys anew with a salt the sender cannot know (each key alone then: salted
// ids spread whatever their runs). Every look-up, insertion and removal then reads a bounded stretch
// of slots, whatever the keys.
template <class Key, class Value>
class FlatTable {
    static_assert(std::is_default_constructible_v<Key> && std::is_default_constructible_v<Value>);

public:
    FlatTable() = default;
    // A table scrambled with `salt` from the start (0: the fixed scramble by runs).
    explicit FlatTable(uint64_t salt) : m_salt(salt) {}

    Value* find(const Key& k) {
        if (m_size == 0) return nullptr;
        size_t i = home(k);
        for (size_t d = 0, last = farthest(); d <= last; ++d, i = next(i)) {
            Slot& s = m_slots[i];
            if (!s.used) return nullptr;
            if (s.key == k) return &s.value;
        }
        return nullptr;
    }
    // The value of `k`, made from `v` when `k` had none; whether it was made. (Inlined, see
    // KeyIndex::add; what an entry put away from its home sets off is not.)
    [[gnu::always_inline]] std::pair<Value*, bool> tryEmplace(const Key& k, Value&& v) {
        if (tooFullFor(m_size + 1)) rehash(std::max<size_t>(16, m_slots.size() * 2));
        const size_t h = home(k);
        for (size_t i = h;; i = next(i)) {
            Slot& s = m_slots[i];
            if (!s.used) {
                s.used = true;
                s.key = k;
                s.value = std::move(v);
                ++m_size;
                if (i != h) [[unlikely]]
                    return placedAway(s, (i - h) & mask());
                return {&s.value, true};
            }
            if (s.key == k) return {&s.value, false};
        }
    }
    // Takes out the entry of `k`, if any.
    void erase(const Key& k) {
        if (m_size == 0) return;
        const size_t h = home(k);
        size_t hole = h;
        for (size_t d = 0;; hole = next(hole), ++d) {
            if (d > farthest() || !m_slots[hole].used) return;
            if (m_slots[hole].key == k) break;
        }
        m_displaced -= (hole - h) & mask();
        // Each entry after the hole moves into it unless its home lies after the hole (it would then
        // no longer be found). None stands further than farthest() from its home, so none further
        // from the hole can move.
        for (size_t j = next(hole), t = 1; m_slots[j].used && t <= farthest(); j = next(j), ++t) {
            if (((j - home(m_slots[j].key)) & mask()) < t) continue;
            m_slots[hole].key = std::move(m_slots[j].key);
            m_slots[hole].value = std::move(m_slots[j].value);
            m_displaced -= t;
            hole = j;
            t = 0;
        }
        m_slots[hole] = Slot{};
        --m_size;
    }
    void reserve(size_t n) {
        if (tooFullFor(n)) rehash(std::bit_ceil(std::max<size_t>(16, n << loadShift())));
    }
    // Empties the table; a salt it took stays.
    void clear() {
        if (m_size == 0) return;
        for (Slot& s : m_slots) s = Slot{};
        m_size = 0;
        m_displaced = 0;
    }
    // Every value, in the order of the slots, which means nothing: for rewriting values, never for
    // anything shown.
    template <class F>
    void forEachValue(F&& f) {
        for (Slot& s : m_slots)
            if (s.used) f(s.value);
    }

    // The farthest an entry stands past its home: the one bound of placing an entry, looking it up
    // and taking it out. An entry that would stand further sets off a new scramble.
    size_t farthest() const { return m_reach - 1; }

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
            const size_t d = (i - home(m_slots[i].key)) & mask();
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
    // The reach a table starts with: its entries stand within this many slots of their home (the
    // home slot counted, farthest() past it), well past what ids in any order the server numbers
    // them (one after another, in steps, or at random) reach at a million entries.
    static constexpr size_t kReach = 128;

    size_t home(const Key& k) const {
        const uint64_t x = static_cast<uint64_t>(std::hash<Key>{}(k));
        if (m_salt != 0) [[unlikely]]
            return saltedHome(x);
        // Eight keys in a row (ids numbered one after another) stand side by side, so that a list
        // read or merged in their order reads the table's lines in turn; the runs are scrambled.
        const uint64_t h = (x >> 3) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(((h >> m_shift) + (x & 7)) & mask());
    }
    // Each key alone, mixed with the salt (the finaliser of MurmurHash3).
    size_t saltedHome(uint64_t x) const {
        uint64_t z = x ^ m_salt;
        z = (z ^ (z >> 33)) * 0xFF51AFD7ED558CCDull;
        z = (z ^ (z >> 33)) * 0xC4CEB9FE1A85EC53ull;
        return static_cast<size_t>((z ^ (z >> 33)) >> m_shift);
    }
    // The entry in `s` was just put `d` slots past its home: when that is past farthest(), or leaves
    // the table crowded, the keys are scrambled anew.
    [[gnu::noinline]] std::pair<Value*, bool> placedAway(Slot& s, size_t d) {
        m_displaced += d;
        if (d <= farthest() && !crowded()) return {&s.value, true};
        const Key k = s.key;
        rehash(std::max(m_slots.size(), std::bit_ceil(m_size << 2)), true);  // at a salt's room at once
        return {find(k), true};
    }
    // Half full at most under the fixed scramble, a quarter under a salt: salted keys stand apart,
    // and whether a key's home is taken is a branch no predictor learns; at a quarter full it is
    // mostly free (chosen ids merged 1.5 times as slowly as ids in turn at half full, 1.35 times at
    // a quarter, at 16,000 one-record parts).
    int loadShift() const { return m_salt != 0 ? 2 : 1; }
    bool tooFullFor(size_t n) const { return (n << loadShift()) > m_slots.size(); }
    size_t next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }
    size_t mask() const { return static_cast<size_t>(~uint64_t{0} >> m_shift); }
    // Entries further from their homes, on the whole, than the keys in any order the server
    // numbers them stand.
    bool crowded() const { return m_displaced > m_reach + m_size * (m_reach / 16); }
    // Places every entry in `slots` slots, under a fresh salt when `rekey`, and again under fresh
    // salts while an entry stands past farthest() or the table is crowded. Keys the hash cannot tell
    // apart would stand together under any salt: after every fourth salt the reach doubles.
    void rehash(size_t slots, bool rekey = false) {
        for (int salts = 0;; ++salts) {
            if (rekey) {
                m_salt = saltAfter(m_salt);
                if (salts > 0 && salts % 4 == 0) m_reach *= 2;
            }
            std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(slots));
            m_shift = 64 - std::countr_zero(slots);
            m_size = 0;
            m_displaced = 0;
            size_t longest = 0;
            for (Slot& s : old) {
                if (!s.used) continue;
                const size_t h = home(s.key);
                size_t i = h;
                while (m_slots[i].used) i = next(i);
                m_slots[i].used = true;
                m_slots[i].key = std::move(s.key);
                m_slots[i].value = std::move(s.value);
                ++m_size;
                if (i == h) continue;
                m_displaced += (i - h) & mask();
                longest = std::max(longest, (i - h) & mask());
            }
            if (longest <= farthest() && !crowded()) return;
            rekey = true;
        }
    }
    std::vector<Slot> m_slots;  // a power of two of them, or none
    size_t m_size = 0;
    size_t m_displaced = 0;  // the entries' distances from their homes, summed
    size_t m_reach = kReach;
    uint64_t m_salt = 0;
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
        if (n != m_keys.size()) read(list, n, key);  // most calls of a merge read nothing
    }

    // The place in `list` of the first record of `k`; none when the list holds none.
    template <class Record, class KeyOf>
    std::optional<size_t> find(const std::vector<Record>& list, const Key& k, const KeyOf& key) {
        readUpTo(list, list.size(), key);
        const Places* p = m_at.find(k);
        if (!p) return std::nullopt;
        return m_numbers.placeOf(p->first);
    }
    // Every place in `list` of a record of `k`, in order; none when the list holds none.
    template <class Record, class KeyOf>
    std::vector<size_t> placesOf(const std::vector<Record>& list, const Key& k, const KeyOf& key) {
        readUpTo(list, list.size(), key);
        const Places* p = m_at.find(k);
        if (!p) return {};
        std::vector<size_t> out{m_numbers.placeOf(p->first)};
        if (p->more)
            for (size_t number : *p->more) out.push_back(m_numbers.placeOf(number));
        return out;
    }

    // A merge's step: the record of key `k` that comes next after the records read, at the place
    // after them. Gives the place of the first record of its key and whether it is the first: a key
    // new to the list is read there, and the list must then hold that record at that place. Always
    // inlined, with the table's insertion: a merge takes one step a record (docs/performance.md,
    // "Lists held by key: the list index", has what the two calls would cost).
    [[gnu::always_inline]] std::pair<size_t, bool> add(const Key& k) {
        const size_t place = m_keys.size();
        const auto [p, fresh] = m_at.tryEmplace(k, Places{m_numbers.ofNext(place), {}});
        if (!fresh) return {m_numbers.placeOf(p->first), false};
        m_keys.push_back(k);
        return {place, true};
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
        const size_t number = m_numbers.numberAt(position);
        if (Places* p = m_at.find(m_keys[position])) {
            if (p->first != number) {
                p->more->erase(std::lower_bound(p->more->begin(), p->more->end(), number));
            } else if (!p->more || p->more->empty()) {
                m_at.erase(m_keys[position]);
            } else {
                p->first = p->more->front();
                p->more->erase(p->more->begin());
            }
        }
        m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(position));
        if (m_numbers.taken(number, position, m_keys.size())) renumber();
    }
    // Drops what was read: the next look-up reads the list from its start.
    void forget() {
        m_at.clear();
        m_keys.clear();
        m_numbers = {};
    }

private:
    // The numbers of a key's records among those read, in order: the first, and any after it
    // (most keys have one record, and no list of more).
    struct Places {
        size_t first = 0;
        std::unique_ptr<std::vector<size_t>> more;
        void addMore(size_t number) {
            if (!more) more = std::make_unique<std::vector<size_t>>();
            more->push_back(number);
        }
    };
    // A record read is numbered once, in list order, and keeps its number while records before it
    // are taken out: its place is its number less the numbers below it that no record holds now
    // (all those before the first record's, and the gaps among the records'). So a removal moves the
    // places of the records after it without reading them, and a look-up that meets no gap pays one
    // comparison for it. A record taken out at the front or the back leaves no gap.
    class Numbering {
    public:
        // The number of a record read at `place`, after every record before it.
        size_t ofNext(size_t place) const { return place + m_skipped; }
        size_t placeOf(size_t number) const {
            if (number >= m_afterGaps) return number - m_skipped;
            return placeAmongGaps(number);
        }
        size_t numberAt(size_t place) const {
            if (m_gaps.empty()) return m_base + place;
            size_t below = 0, above = m_gaps.size();  // the gaps before the record at `place`
            while (below < above) {
                const size_t mid = (below + above) / 2;
                if (m_gaps[mid] - m_base - mid <= place) below = mid + 1;  // gap `mid` follows that many records
                else above = mid;
            }
            return m_base + place + below;
        }
        // The record numbered `number` at `place` was taken out, `left` records staying. Gives
        // whether the gaps are now so many that every number should become its place again (the
        // index's renumber()), at the cost of one pass over the table, which the removals that
        // made them pay for.
        bool taken(size_t number, size_t place, size_t left) {
            if (m_gaps.empty() && place == 0) {
                m_base = m_skipped = number + 1;
                return false;
            }
            if (m_gaps.empty() && place == left) return false;
            return takenAmongGaps(number, place, left);
        }
        void clear() { *this = {}; }

    private:
        [[gnu::noinline]] size_t placeAmongGaps(size_t number) const {
            if (number < m_gaps.front()) return number - m_base;
            return number - m_base - static_cast<size_t>(std::lower_bound(m_gaps.begin(), m_gaps.end(), number) - m_gaps.begin());
        }
        [[gnu::noinline]] bool takenAmongGaps(size_t number, size_t place, size_t left) {
            if (place == 0) {
                size_t joined = 0;
                for (m_base = number + 1; joined < m_gaps.size() && m_gaps[joined] == m_base; ++joined) ++m_base;
                m_gaps.erase(m_gaps.begin(), m_gaps.begin() + static_cast<std::ptrdiff_t>(joined));
            } else if (place == left) {
                while (!m_gaps.empty() && m_gaps.back() + 1 == m_base + left + m_gaps.size()) m_gaps.pop_back();
            } else {
                m_gaps.insert(std::upper_bound(m_gaps.begin(), m_gaps.end(), number), number);
            }
            m_skipped = m_base + m_gaps.size();
            m_afterGaps = m_gaps.empty() ? 0 : m_gaps.back() + 1;
            return m_gaps.size() > 32 + left / 16;
        }
        std::vector<size_t> m_gaps;  // numbers after the first record's and before the last's that no record holds, in order
        size_t m_base = 0;           // the first record's number
        size_t m_skipped = 0;        // m_base and the gaps: a record after every gap stands at its number less this
        size_t m_afterGaps = 0;      // the number after the last gap; 0 without gaps
    };
    template <class Record, class KeyOf>
    void read(const std::vector<Record>& list, size_t n, const KeyOf& key) {
        if (n < m_keys.size()) forget();
        if (n > m_keys.capacity()) {
            m_keys.reserve(std::max(n, 2 * m_keys.capacity()));
            m_at.reserve(n);
        }
        for (size_t i = m_keys.size(); i < n; ++i) {
            m_keys.push_back(std::invoke(key, list[i]));
            const size_t number = m_numbers.ofNext(i);
            const auto [p, fresh] = m_at.tryEmplace(m_keys.back(), Places{number, {}});
            if (!fresh) p->addMore(number);
        }
    }
    void renumber() {
        m_at.forEachValue([this](Places& p) {
            p.first = m_numbers.placeOf(p.first);
            if (p.more)
                for (size_t& number : *p.more) number = m_numbers.placeOf(number);
        });
        m_numbers.clear();
    }
    list_index_detail::FlatTable<Key, Places> m_at;
    std::vector<Key> m_keys;  // the records read, by place: a removal needs no record
    Numbering m_numbers;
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
