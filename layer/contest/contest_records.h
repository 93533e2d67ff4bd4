// Reading the contests' list parts: a one-byte count, then that many records.
//
// A part is read whole or not kept past its fault: a count above the cap reads nothing; a record
// cut inside a fixed field, or a record whose own nested count is above its cap (a reader that
// gives no record), ends the part there. Records read whole before the fault stay appended; the
// caller learns of the fault and then shows no window. A trailing string that is absent only
// because the body ended reads as the empty text, and the record stays whole.
#pragma once

#include "host/net/stream.h"
#include "layer/framework/fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace contest {

// How a part's reading ended.
enum class Part : uint8_t { Whole, OverCap, Cut, NestedOverCap };

// Reads a part into `out` with `read` (giving a Record, or an optional Record that is empty when
// the record's own count is above its cap).
template <class Record, class Read>
Part readPart(ZUDataTransStream& s, std::vector<Record>& out, uint32_t cap, Read&& read) {
    const uint32_t n = s.readByte();
    if (s.isShort()) return Part::Cut;
    if (n > cap) return Part::OverCap;
    reserveMore(out, std::min<size_t>(n, s.remaining()));
    // A record the count announced that the body lacks is cut: its first field runs the stream short.
    for (uint32_t i = 0; i < n; ++i) {
        auto r = read(s);
        if (s.isShort()) return Part::Cut;
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, std::optional<Record>>) {
            if (!r) return Part::NestedOverCap;
            out.push_back(std::move(*r));
        } else {
            out.push_back(std::move(r));
        }
    }
    return Part::Whole;
}

// The same with the record's own reader.
template <class Record>
Part readPart(ZUDataTransStream& s, std::vector<Record>& out, uint32_t cap) {
    return readPart(s, out, cap, [](ZUDataTransStream& in) { return Record::initWithStream(in); });
}

// A string field read as text ("" when absent).
inline std::string text(ZUDataTransStream& s) { return s.readText(); }
// A record's last string: "" when the body ends where it begins (the record stays whole).
inline std::string lastText(ZUDataTransStream& s) {
    std::string out;
    readAbsentText(s, out);
    return out;
}

}  // namespace contest
