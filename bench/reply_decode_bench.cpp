// What reading a reply into its records costs, against the floor of plain C++: the mailbox's list
// reply of four mails (163 bytes) decoded
//   MailboxListDecode4        by the project: a reply stream and stMailEntry::initWithStream
//   HandWrittenListDecode4    by a plain bounds-checked reader into structs of std::string fields
//   MemcpyListBytes4          not at all: a copy of the bytes, the cost of touching them once
// The first two do the same work (every field read, every string copied out of the body, one
// vector of four records made), so their ratio is what the stream and the record readers add.
#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/framework/list_reply.h"
#include "layer/friend/friend.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kMails = 4;

std::vector<uint8_t> mailListBody() {
    BodyBuilder b;
    b.u16(MAILACTION_QUERY_LIST).u32(9).u8(kMails);
    for (uint32_t i = 0; i < kMails; ++i)
        b.u32(500 + i).str("Sender " + std::to_string(i)).str("A title").u8(1).u32(i ? 0 : 7001).u16(1).str("3 days").u8(0);
    return b.bytes();
}

void BM_MailboxListDecode4(benchmark::State& state) {
    const auto body = std::make_shared<const std::vector<uint8_t>>(mailListBody());
    for (auto _ : state) {
        ZUDataTransStream s(_MSG_MAILBOX, body);
        const uint32_t subAction = s.readShort();
        const uint32_t total = s.readInt();
        const uint32_t n = s.readByte();
        std::vector<stMailEntry> entries;
        readRecordsFromLead(s, n, 4, entries);
        benchmark::DoNotOptimize(subAction + total);
        benchmark::DoNotOptimize(entries.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body->size()));
}
BENCHMARK(BM_MailboxListDecode4);

// ---- the floor: a reader written by hand for this one reply

struct PlainMailEntry {
    uint32_t idMail = 0;
    std::string szSender;
    std::string szTitle;
    uint8_t ucType = 0;
    uint32_t idObj = 0;
    uint16_t usNum = 0;
    std::string szTime;
    uint8_t ucQuery = 0;
};

// Little-endian fields from a byte span; a read past the end gives 0 or "" and sets `bad`.
struct PlainReader {
    const uint8_t* p;
    const uint8_t* end;
    bool bad = false;

    bool has(size_t n) {
        if (bad || static_cast<size_t>(end - p) < n) bad = true;
        return !bad;
    }
    uint32_t u8() { return has(1) ? *p++ : 0; }
    uint32_t u16() {
        if (!has(2)) return 0;
        const uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8;
        p += 2;
        return v;
    }
    uint32_t u32() {
        if (!has(4)) return 0;
        const uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        p += 4;
        return v;
    }
    void str(std::string& out) {
        const uint32_t n = u16();
        if (!has(n)) return;
        out.assign(reinterpret_cast<const char*>(p), n);
        p += n;
    }
};

void BM_HandWrittenListDecode4(benchmark::State& state) {
    const std::vector<uint8_t> body = mailListBody();
    for (auto _ : state) {
        PlainReader r{body.data(), body.data() + body.size()};
        const uint32_t subAction = r.u16();
        const uint32_t total = r.u32();
        const uint32_t n = r.u8();
        std::vector<PlainMailEntry> entries;
        entries.reserve(n);
        for (uint32_t i = 0; i < n && !r.bad; ++i) {
            PlainMailEntry& e = entries.emplace_back();
            e.idMail = r.u32();
            r.str(e.szSender);
            r.str(e.szTitle);
            e.ucType = static_cast<uint8_t>(r.u8());
            e.idObj = r.u32();
            e.usNum = static_cast<uint16_t>(r.u16());
            r.str(e.szTime);
            e.ucQuery = static_cast<uint8_t>(r.u8());
        }
        benchmark::DoNotOptimize(subAction + total);
        benchmark::DoNotOptimize(entries.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_HandWrittenListDecode4);

void BM_MemcpyListBytes4(benchmark::State& state) {
    const std::vector<uint8_t> body = mailListBody();
    std::vector<uint8_t> out(body.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(body.data());
        std::memcpy(out.data(), body.data(), body.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_MemcpyListBytes4);

}  // namespace
