// Integer fields of a width known only at run time (1, 2 or 4 bytes), for the readers and writers
// that take the width from a table; string fields the server may leave out at a record's end; and
// records read straight into a list.
#pragma once

#include "host/net/stream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

inline uint32_t readUInt(ZUDataTransStream& s, uint8_t bytes) {
    switch (bytes) {
        case 1: return s.readByte();
        case 2: return s.readShort();
        default: return s.readInt();
    }
}

inline void writeUInt(ZUDataTransStream& s, uint32_t v, uint8_t bytes) {
    switch (bytes) {
        case 1: s.writeByte(v); break;
        case 2: s.writeShort(v); break;
        default: s.writeInt(v); break;
    }
}

// The body ends here and nothing was cut: a field that would begin here is absent (the server may
// leave out a record's last fields, or a list at a reply's end), not cut.
inline bool endsHere(const ZUDataTransStream& s) { return s.remaining() == 0 && !s.isShort(); }

// A field the reader needs begins here but the body holds too little of it (a record a count
// announced, a record's lead): the stream runs short, as reading the field itself would leave it,
// so that the reply is traced as cut. What was left of the body is taken.
inline void runShort(ZUDataTransStream& s) {
    while (!s.isShort()) s.readByte();
}

// A string field that is absent when the body ends where it would begin: it then takes `absent`
// and the stream is not run short, so the record it ends stays whole. A string that begins and is
// cut (in its length or its text) runs the stream short as any cut field does. Gives whether the
// string was there.
inline bool readAbsentText(ZUDataTransStream& s, std::string& out, std::string_view absent = {}) {
    if (endsHere(s)) {
        out.assign(absent);
        return false;
    }
    return s.readText(out, absent);
}

// The same for a field that stays unset when the string is absent.
inline bool readAbsentText(ZUDataTransStream& s, std::optional<std::string>& out) {
    if (endsHere(s)) {
        out.reset();
        return false;
    }
    return s.readText(out);
}

// A record read by `read` straight into a vector's slot: emplace_back converts this to the record,
// and the reader's result becomes the element with no move in between.
template <class Read>
struct RecordReadInPlace {
    Read& read;
    ZUDataTransStream& s;
    operator std::invoke_result_t<Read&, ZUDataTransStream&>() const { return read(s); }
};

// Room for `more` records after those a list holds, growing it at least twofold when it must
// grow: a list gathered a few records a reply at a time then costs linear time in all, not
// quadratic.
template <class Record>
void reserveMore(std::vector<Record>& out, size_t more) {
    const size_t want = out.size() + more;
    if (want > out.capacity()) out.reserve(std::max(want, out.capacity() * 2));
}
