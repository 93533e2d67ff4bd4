// Reading lists of records from a reply, and holding the lists that the server sends in parts.
//
// A list is a count and then that many records. A long list comes as several replies of one type:
// opening or middle parts (sub-actions ending in _BEGIN, _INFO, _LIST, _ADD) and a closing part
// (_END); the receiver appends the records of every part and shows the list when the closing part
// arrives, and later replies may add, merge, change or take out its records. A part's count bounds
// nothing but the reading (readWholeList takes a cap where a list has one); the body bounds the work.
//
// The one way to hold a list in parts by key: a list that a module holds across the replies that
// bring and change it, and finds by key (merges, looks up or takes out by key) or walks as a window
// draws it, is a PartedList that names its key in its type, PartedList<Record, &Record::id>. The
// list alone keeps its records, their places by key and the walk in step; no index or walk of it
// stands beside it. A list only gathered and shown whole needs no index (PartedList<Record> reads
// its parts). docs/architecture.md ("Lists in parts") says what the other holders over KeyIndex are
// for.
//
// A reply is outside input: a record that runs past the end of the body is not kept, and reading
// stops there, so a short reply gives the records it really holds and never filler records (a list
// whose policy names its records' lead keeps a record once its id is in the body, list_reply.h).
#pragma once

#include "host/net/stream.h"
#include "layer/framework/fields.h"
#include "layer/framework/list_index.h"
#include "layer/framework/list_reply.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// Reads up to `n` records with `read` (Record(ZUDataTransStream&)) and appends them to `out`. A
// record that runs past the end is dropped and ends the reading. A body that ends between records
// before the count is met gives the records it holds, and the stream is marked short of its count
// (traced as a short reply). Gives how many were appended.
template <class Record, class Read>
size_t readRecords(ZUDataTransStream& s, size_t n, std::vector<Record>& out, Read&& read) {
    // Every record takes at least one byte, so the body bounds what is worth reserving.
    reserveMore(out, std::min(n, s.remaining()));
    size_t added = 0;
    for (; added < n && s.remaining() > 0; ++added) {
        out.emplace_back(RecordReadInPlace<Read>{read, s});
        if (s.isShort()) {
            out.pop_back();
            break;
        }
    }
    if (added < n && !s.isShort()) s.markShortOfCount();
    return added;
}

// The same with the record's own reader, Record::initWithStream(ZUDataTransStream&).
template <class Record>
size_t readRecords(ZUDataTransStream& s, size_t n, std::vector<Record>& out) {
    return readRecords(s, n, out, [](ZUDataTransStream& in) { return Record::initWithStream(in); });
}

// Exactly `n` records with `read`, appended to `out`: false when fewer are there, a record cut or
// the body ending before the count is met. Either way the list is cut and the stream runs short,
// so that the reply is traced as cut; `out` keeps the whole records read.
template <class Record, class Read>
bool readAllRecords(ZUDataTransStream& s, size_t n, std::vector<Record>& out, Read&& read) {
    if (readRecords(s, n, out, std::forward<Read>(read)) == n) return true;
    runShort(s);
    return false;
}

// The same with the record's own reader, Record::initWithStream(ZUDataTransStream&).
template <class Record>
bool readAllRecords(ZUDataTransStream& s, size_t n, std::vector<Record>& out) {
    return readAllRecords(s, n, out, [](ZUDataTransStream& in) { return Record::initWithStream(in); });
}

// An 8-bit count and that many records, read whole with `read`: nothing when the count or any
// record is cut (the body ending before the count is met cuts the list too: readAllRecords), or
// the count is above `cap` (a list that is there is the whole list). A count above the cap runs
// the stream short as a cut list does: the reply is traced, and nothing after the records it
// leaves unread is taken for a field.
template <class Record, class Read>
    requires std::invocable<Read&, ZUDataTransStream&>
std::optional<std::vector<Record>> readWholeList(ZUDataTransStream& s, Read&& read, uint32_t cap = UINT32_MAX) {
    const uint32_t n = s.readByte();
    if (s.isShort()) return std::nullopt;
    if (n > cap) {
        runShort(s);
        return std::nullopt;
    }
    std::vector<Record> out;
    if (!readAllRecords(s, n, out, std::forward<Read>(read)) || s.isShort()) return std::nullopt;
    return out;
}
// The same with the record's own reader, Record::initWithStream(ZUDataTransStream&).
template <class Record>
std::optional<std::vector<Record>> readWholeList(ZUDataTransStream& s, uint32_t cap = UINT32_MAX) {
    return readWholeList<Record>(s, [](ZUDataTransStream& in) { return Record::initWithStream(in); }, cap);
}

struct PartedListPolicy {
    bool clearOnBegin = false;  // an opening part first drops what was gathered
    uint8_t countBytes = 1;     // width of each part's count
    // The bytes of a record's id, for a list whose records the server may end early: a record is
    // kept once they are in the body, what follows the body's end read as absent
    // (readRecordsFromLead); 0, only whole records are kept.
    uint8_t leadBytes = 0;
};

namespace parted_list_detail {
struct NoKey {};
template <class Record, auto Key>
struct KeyOf {
    using Type = std::remove_cvref_t<std::invoke_result_t<decltype(Key), const Record&>>;
};
template <class Record>
struct KeyOf<Record, nullptr> {
    using Type = NoKey;
};
}  // namespace parted_list_detail

// A list held across the replies that change it record by record. `Key` is the record's member
// that names it (PartedList<stQuest, &stQuest::idQuest>), or a function of the record giving a key
// that lies deeper in it; a list that nothing finds by key leaves it out. A list by key keeps the
// places of its records by key (KeyIndex, list_index.h) across its parts and the replies after
// them, so that a part, a look-up and a removal cost their own records and not the list's length.
// The list tells its walk (ListWalk) of every record it takes out.
template <class Record, auto Key = nullptr>
class PartedList {
public:
    using KeyType = typename parted_list_detail::KeyOf<Record, Key>::Type;
    static constexpr bool kByKey = !std::is_same_v<KeyType, parted_list_detail::NoKey>;

    explicit PartedList(PartedListPolicy policy = {}) : m_policy(policy) {}

    // An opening part: drops what was gathered when the policy says so.
    void begin() {
        if (m_policy.clearOnBegin) clear();
    }
    // An opening part that carries records: begin(), then part().
    template <class... Read>
    size_t begin(ZUDataTransStream& s, Read&&... read) {
        begin();
        return part(s, std::forward<Read>(read)...);
    }

    // Any part that carries records: reads its count and records, appends them, and gives how
    // many it appended. `read` is the record reader; without one, Record::initWithStream.
    template <class... Read>
    size_t part(ZUDataTransStream& s, Read&&... read) {
        return part(readUInt(s, m_policy.countBytes), s, std::forward<Read>(read)...);
    }
    // The same for a part whose count the caller has read (to hold it to a bound of its list).
    template <class... Read>
    size_t part(uint32_t count, ZUDataTransStream& s, Read&&... read) {
        static_assert(sizeof...(Read) <= 1, "one reader at most");
        m_lastCount = count;
        if (m_policy.leadBytes > 0) return readRecordsFromLead(s, count, m_policy.leadBytes, m_records, std::forward<Read>(read)...);
        return readRecords(s, count, m_records, std::forward<Read>(read)...);
    }

    // The closing part: the gathered records, handed over; the list starts empty again.
    std::vector<Record> end() {
        m_index.forget();
        m_walk.forget();
        return std::exchange(m_records, {});
    }
    // A closing part that carries records: part(), then end().
    template <class... Read>
    std::vector<Record> end(ZUDataTransStream& s, Read&&... read) {
        part(s, std::forward<Read>(read)...);
        return end();
    }

    // A part whose records were read elsewhere: appends them, as part() appends what it reads, and
    // gives how many it appended.
    size_t part(std::vector<Record> records) {
        m_lastCount = static_cast<uint32_t>(std::min<size_t>(records.size(), std::numeric_limits<uint32_t>::max()));
        const size_t n = records.size();
        if (m_records.empty()) {
            m_records = std::move(records);
            return n;
        }
        reserveMore(m_records, n);
        for (Record& r : records) m_records.push_back(std::move(r));
        return n;
    }

    // Merges the records from `from` on (the part just read) into the records before them, one by
    // one in the order sent: a record whose key the list holds is folded into the first record of
    // that key, fold(Record& held, Record& later), and leaves the list; any other stays, after the
    // records kept before it. So a key comes once, where it first came, whatever a part sent again
    // or a part that names a key twice brings.
    template <class Fold>
        requires kByKey
    void mergeEarlier(size_t from, Fold&& fold) {
        if (from >= m_records.size()) return;
        m_index.readUpTo(m_records, from, Key);  // the parts since the last merge
        size_t kept = from;
        for (size_t i = from; i < m_records.size(); ++i) {
            const auto [at, fresh] = m_index.add(std::invoke(Key, std::as_const(m_records[i])));
            if (!fresh) {
                fold(m_records[at], m_records[i]);
                m_walk.erase(kept);  // where the walk, told of the records dropped before, has it
                continue;
            }
            if (kept != i) m_records[kept] = std::move(m_records[i]);
            ++kept;
        }
        m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(kept), m_records.end());
    }
    // The merge where a key's last record stands, in the place where the key first came.
    void replaceEarlier(size_t from)
        requires kByKey
    {
        mergeEarlier(from, [](Record& held, Record& later) { held = std::move(later); });
    }
    // The merge where a key's first record stands: a later record of a key the list holds is
    // dropped, and the list never holds a key twice.
    void keepEarlier(size_t from)
        requires kByKey
    {
        mergeEarlier(from, [](Record&, Record&) {});
    }
    // A part whose records were read elsewhere, merged as replaceEarlier merges a part: each record
    // goes straight to its place, so that a record of a key the list holds is never appended.
    void merge(std::vector<Record> records)
        requires kByKey
    {
        m_lastCount = static_cast<uint32_t>(std::min<size_t>(records.size(), std::numeric_limits<uint32_t>::max()));
        for (Record& r : records) {
            if (const auto at = positionOf(std::invoke(Key, std::as_const(r)))) m_records[*at] = std::move(r);
            else m_records.push_back(std::move(r));
        }
    }

    // Where the record of key `k` stands (the first, should the list hold it twice); nothing when
    // the list holds none.
    std::optional<size_t> positionOf(const KeyType& k)
        requires kByKey
    {
        return m_index.find(m_records, k, Key);
    }
    bool holds(const KeyType& k)
        requires kByKey
    {
        return positionOf(k).has_value();
    }
    // Every place of a record of key `k`, in order.
    std::vector<size_t> placesOf(const KeyType& k)
        requires kByKey
    {
        return m_index.placesOf(m_records, k, Key);
    }
    // `r` takes the place of the record of its key; false, and nothing changes, when the list holds
    // none.
    bool replace(Record r)
        requires kByKey
    {
        const auto at = positionOf(std::invoke(Key, std::as_const(r)));
        if (!at) return false;
        m_records[*at] = std::move(r);
        return true;
    }
    // Takes the record at `position` out (nothing beyond the end); the records after it move up one
    // place, and the index and the walk keep them at the cost of the records that move.
    void erase(size_t position) {
        if (position >= m_records.size()) return;
        m_index.erase(m_records, position);
        m_walk.erase(position);
    }

    // Visits, in list order, the records the walk has not reached yet and those it was told to
    // visit again: visit(position) gives true when the record there needs no later visit (false:
    // the next walk visits it again). A list that grows by parts is walked once, whatever its length.
    template <class Visit>
    void walk(Visit&& visit) {
        m_walk.walk(m_records.size(), std::forward<Visit>(visit));
    }
    // The record at `position` is to be visited again at the next walk.
    void revisit(size_t position) { m_walk.revisit(position); }
    // What the walk drew is gone (its window was built anew): the next walk visits every record.
    void forgetWalk() { m_walk.forget(); }

    // The count the last part announced (a part that holds fewer records was cut short).
    uint32_t lastCount() const { return m_lastCount; }
    const std::vector<Record>& records() const { return m_records; }
    const Record& operator[](size_t position) const { return m_records[position]; }
    // A record changed in place keeps its key.
    Record& operator[](size_t position) { return m_records[position]; }
    size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    void clear() {
        m_records.clear();
        m_index.forget();
        m_walk.forget();
    }
    const PartedListPolicy& policy() const { return m_policy; }

private:
    // A list not found by key keeps no index; its records are taken out as they stand.
    struct NoIndex {
        void erase(std::vector<Record>& list, size_t position) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(position)); }
        void forget() {}
    };
    // Each key's records among the records read (KeyIndex): records are changed in place keeping
    // their keys, appended after, or taken out through it, so the index stays true until the list
    // is emptied.
    using Index = std::conditional_t<kByKey, KeyIndex<KeyType>, NoIndex>;

    PartedListPolicy m_policy;
    std::vector<Record> m_records;
    Index m_index;
    ListWalk m_walk;
    uint32_t m_lastCount = 0;
};
