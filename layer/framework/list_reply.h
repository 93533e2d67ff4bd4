// Lists of records whose later fields the server may leave out. Where a screen reads a missing
// string as an empty or unset field and keeps the record (contact lists, mail entries), a record
// counts as there once its leading id is in the body; what follows the end of the body reads as
// absent (0, no string) and the list ends with that record. A record whose id is cut is not kept.
// (parted_list.h's readRecords keeps only whole records, for lists without such fields.)
#pragma once

#include "host/net/stream.h"
#include "layer/framework/fields.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// Reads up to `n` records with `read` (Record(ZUDataTransStream&)), appending them to `out`, as
// long as `leadBytes` bytes are left for the next record's id. A body that ends before the next
// record ends the list there, and marks the stream short of its count; one that ends inside its id
// has cut it, and runs the stream short. Gives how many were appended.
template <class Record, class Read>
size_t readRecordsFromLead(ZUDataTransStream& s, size_t n, size_t leadBytes, std::vector<Record>& out, Read&& read) {
    reserveMore(out, std::min(n, s.remaining() / std::max<size_t>(leadBytes, 1)));
    size_t added = 0;
    for (; added < n && !s.isShort() && s.remaining() > 0; ++added) {
        if (s.remaining() < leadBytes) {
            runShort(s);
            break;
        }
        out.emplace_back(RecordReadInPlace<Read>{read, s});
    }
    if (added < n && !s.isShort()) s.markShortOfCount();
    return added;
}

// The same with the record's own reader, Record::initWithStream(ZUDataTransStream&).
template <class Record>
size_t readRecordsFromLead(ZUDataTransStream& s, size_t n, size_t leadBytes, std::vector<Record>& out) {
    return readRecordsFromLead(s, n, leadBytes, out, [](ZUDataTransStream& in) { return Record::initWithStream(in); });
}

// One such record alone (a reply that is one record): there once its `leadBytes` are in the body,
// what follows the end of the body read as absent; nothing when its id is cut (the stream then
// runs short, as any cut field leaves it).
template <class Record>
std::optional<Record> readRecordFromLead(ZUDataTransStream& s, size_t leadBytes) {
    std::vector<Record> one;
    readRecordsFromLead(s, 1, leadBytes, one);
    if (one.empty()) {
        runShort(s);
        return std::nullopt;
    }
    return std::move(one.front());
}
