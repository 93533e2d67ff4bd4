// What the relationship receivers and readers share: the receiver that closes the busy indicator
// on every reply of its type, and lists sent as a 16-bit count and that many entries.
#pragma once

#include "host/net/stream.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/parted_list.h"

#include <cstdint>
#include <vector>

namespace relation {

// Closes the busy indicator, then hands the current reply's body and sub-action to the module's
// handle(stream, sub-action); a reply without a stream or a sub-action goes no further.
template <class Module>
void receiveClosingWait(Module* m) {
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!m || !s) return;
    const uint32_t action = readSubAction(*s);
    if (s->isShort()) return;
    m->handle(*s, action);
}

// A 16-bit count and that many entries. A reply whose body ends before the count has none (an empty
// list); a count or an entry cut in a fixed field runs the stream short and ends the list.
template <class Entry>
struct CountedList {
    bool hasCount = false;
    uint32_t usAmount = 0;
    std::vector<Entry> entries;

    static CountedList initWithStream(ZUDataTransStream& s) {
        CountedList list;
        if (endsHere(s)) return list;
        list.usAmount = s.readShort();
        list.hasCount = !s.isShort();
        readRecords(s, list.usAmount, list.entries);
        return list;
    }
};

}  // namespace relation
