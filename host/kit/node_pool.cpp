#include "host/kit/node_pool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#ifdef NODE_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace node_pool::detail {

// At the start of its memory; its blocks follow. While a chunk is its pool's first with room,
// the pool keeps its free blocks, its carving and its count (see SizePool), and these three
// fields are left as they were.
struct Chunk {
    uint64_t thread;   // the number of the thread whose pools made it (threadNumber)
    Chunk* prev;       // in its pool's chunks with room
    Chunk* next;
    FreeBlock* freed;  // blocks given back, the last first
    char* fresh;       // the first block never handed out
    uint32_t held;     // blocks that nodes hold
    uint32_t blockBytes;
};

// A full chunk is in no list: a block given back finds it. An emptied chunk waits for the next
// nodes until the host settles (trim), so that a page dropped and drawn again in one call takes
// its chunks back; then all but one go back to the heap. (The only chunk with room stays with
// room when it empties, as a small page's nodes come and go.) Only the sizes where a chunk
// emptied are looked at when the host settles.
thread_local constinit std::array<SizePool, kLargest / kGrain> t_pools{};

// Under AddressSanitizer the memory that no node holds is poisoned: every block not handed out,
// and the end of a block beyond what its node asked for. The pool's own bookkeeping stays clear:
// the chunk headers are never poisoned, and a free block's link is unpoisoned just while the pool
// writes or reads it.
#ifdef NODE_POOL_POISONS
void poison(void* p, size_t bytes) noexcept { ASAN_POISON_MEMORY_REGION(p, bytes); }
void unpoison(void* p, size_t bytes) noexcept { ASAN_UNPOISON_MEMORY_REGION(p, bytes); }
#endif

}  // namespace node_pool::detail

namespace {

using namespace node_pool::detail;

constexpr size_t kFirstBlock = (sizeof(Chunk) + kGrain - 1) / kGrain * kGrain;

// Chunks taken from the heap and not given back; blocks nodes hold in chunks that are no pool's
// first (the first chunks' are counted by their pools).
thread_local size_t t_chunks = 0, t_blocksElsewhere = 0;
// The sizes (a bit each) whose pool may have an emptied chunk to give back at the next trim.
thread_local uint32_t t_emptied = 0;
static_assert(kLargest / kGrain <= 32, "a bit for each size");

// The blocks a chunk of each size has.
constexpr auto kBlocksInAChunk = [] {
    std::array<uint32_t, kLargest / kGrain> blocks{};
    for (size_t cls = 0; cls < blocks.size(); ++cls) blocks[cls] = static_cast<uint32_t>((kChunkBytes - kFirstBlock) / blockBytesOf(cls));
    return blocks;
}();

// Each thread that takes a chunk or keeps a heap block is numbered, once, from 1: a number no later
// thread has, even one that takes over an ended thread's storage (and so the same pools at the
// same addresses). 0 while the thread has taken nothing. The same thread, numbered, gives back
// what no node holds as it ends (releaseIdle).
std::atomic<uint64_t> s_threadsNumbered{0};
thread_local constinit uint64_t t_thread = 0;
// Set once the thread's end gave back what no node held: a node released after that (by a
// thread_local the thread took before its first node) empties its chunk for good, and what it
// empties, or a heap block it gives back, goes back to the heap at once.
thread_local constinit bool t_ended = false;

struct ThreadEnd {
    ~ThreadEnd() {
        node_pool::releaseIdle();
        t_ended = true;
    }
};

uint64_t threadNumber() noexcept {
    if (t_thread == 0) [[unlikely]] {
        t_thread = s_threadsNumbered.fetch_add(1, std::memory_order_relaxed) + 1;
        // Reached once a thread, so never again once it has gone: its nodes released later in the
        // thread's end find the number still set.
        thread_local ThreadEnd end;
        (void)end;
    }
    return t_thread;
}

// A block of a chunk another thread's pools made (see the top of node_pool.h).
[[noreturn, gnu::cold]] void refuseForeignBlock(const void* p) noexcept {
    std::fprintf(stderr, "node_pool: block %p given back on a thread other than the one that made it\n", p);
    std::abort();
}

char* firstBlock(Chunk* c) { return reinterpret_cast<char*>(c) + kFirstBlock; }
char* chunkEnd(Chunk* c) { return reinterpret_cast<char*>(c) + kChunkBytes; }
bool hasRoom(Chunk* c) { return c->freed || static_cast<size_t>(chunkEnd(c) - c->fresh) >= c->blockBytes; }

// The first chunk's state, from the pool into its header, before another chunk comes first.
void stow(SizePool& pool) {
    Chunk* c = pool.withRoom;
    if (!c) return;
    c->freed = pool.freed;
    c->fresh = pool.fresh;
    c->held = pool.held;
    t_blocksElsewhere += pool.held;
}

// The first chunk's state, from its header into the pool, once it has come first.
void takeUp(SizePool& pool, size_t cls) {
    Chunk* c = pool.withRoom;
    if (!c) {
        pool.freed = nullptr;
        pool.fresh = nullptr;
        pool.held = pool.room = 0;
        return;
    }
    pool.freed = c->freed;
    pool.fresh = c->fresh;
    pool.held = c->held;
    pool.room = kBlocksInAChunk[cls];
    t_blocksElsewhere -= c->held;
}

// A chunk with room comes first (the first chunk's state already stowed).
void link(SizePool& pool, Chunk* c) {
    c->prev = nullptr;
    c->next = pool.withRoom;
    if (pool.withRoom) pool.withRoom->prev = c;
    pool.withRoom = c;
}

void unlink(SizePool& pool, Chunk* c) {
    if (c->prev) c->prev->next = c->next;
    else pool.withRoom = c->next;
    if (c->next) c->next->prev = c->prev;
    c->prev = c->next = nullptr;
}

// An emptied chunk, carved again from its start when it is next taken.
void toEmptied(SizePool& pool, Chunk* c, size_t cls) {
    c->freed = nullptr;
    c->fresh = firstBlock(c);
    c->held = 0;
    c->next = pool.empty;
    pool.empty = c;
    t_emptied |= 1u << cls;
}

// Whether the only chunk with room is an emptied one (the one of its size that stays).
bool onlyChunkWithRoomEmptied(const SizePool& pool) { return pool.withRoom && pool.held == 0 && !pool.withRoom->next; }

Chunk* newChunk(size_t blockBytes) {
    void* memory = ::operator new(kChunkBytes, std::align_val_t{kChunkBytes});
    ++t_chunks;
    auto* c = new (memory) Chunk{threadNumber(), nullptr, nullptr, nullptr, nullptr, 0, static_cast<uint32_t>(blockBytes)};
    c->fresh = firstBlock(c);
    poison(c->fresh, kChunkBytes - kFirstBlock);
    return c;
}

void deleteChunk(Chunk* c) {
    unpoison(c, kChunkBytes);
    c->~Chunk();
    ::operator delete(static_cast<void*>(c), std::align_val_t{kChunkBytes});
    --t_chunks;
}

// The emptied chunks of the sizes in `due` (a bit each) go back, one of each size staying: the
// highest in memory, so that the heap's top is not given back to the system after every window
// and taken again (faulted in afresh) by the next; the others fill the heap below it.
[[gnu::noinline]] void trimChunks(uint32_t due) noexcept {
    for (; due != 0; due &= due - 1) {
        const size_t cls = static_cast<size_t>(std::countr_zero(due));
        SizePool& pool = t_pools[cls];
        const bool firstEmptied = onlyChunkWithRoomEmptied(pool);
        uintptr_t highest = firstEmptied ? reinterpret_cast<uintptr_t>(pool.withRoom) : 0;
        for (Chunk* c = pool.empty; c; c = c->next) highest = std::max(highest, reinterpret_cast<uintptr_t>(c));
        Chunk* next = std::exchange(pool.empty, nullptr);
        while (next) {
            Chunk* c = next;
            next = c->next;
            if (reinterpret_cast<uintptr_t>(c) != highest) {
                deleteChunk(c);
                continue;
            }
            c->next = nullptr;
            pool.empty = c;
        }
        if (firstEmptied && pool.empty) {
            Chunk* c = pool.withRoom;
            unlink(pool, c);
            takeUp(pool, cls);
            deleteChunk(c);
        }
    }
}

}  // namespace

namespace node_pool::detail {

// A block where no chunk has room (an emptied chunk comes first, or a new one), or the last of
// the first chunk (which then leaves the chunks with room, and the next comes first).
void* allocateFilling(SizePool& pool, size_t cls, size_t bytes) {
    if (pool.room == 0) {
        Chunk* c = pool.empty;
        if (c) pool.empty = c->next;
        else c = newChunk(blockBytesOf(cls));
        link(pool, c);
        takeUp(pool, cls);
    }
    void* p = takeBlock(pool, cls, bytes);
    if (++pool.held < pool.room) return p;
    stow(pool);
    unlink(pool, pool.withRoom);
    takeUp(pool, cls);
    // The chunk left first may be an emptied one kept beside others: they can go now.
    if (pool.empty && onlyChunkWithRoomEmptied(pool)) t_emptied |= 1u << cls;
    return p;
}

// A block given back to a chunk that is not its pool's first, or the last node's of the first.
void releaseElsewhere(SizePool& pool, Chunk* c, void* p, size_t cls) noexcept {
    if (c == pool.withRoom) {
        --pool.held;
        giveBlock(pool, p, cls);
        // The first chunk emptied. As the only chunk with room it stays as it is, carved again
        // from its start: the next node takes it (and the emptied chunks kept before it can go).
        // Else it waits with the emptied ones, and the next comes first. After the thread's end
        // it goes back to the heap either way.
        if (t_ended) [[unlikely]] {
            unlink(pool, c);
            takeUp(pool, cls);
            deleteChunk(c);
            return;
        }
        if (!c->next) {
            pool.freed = nullptr;
            pool.fresh = firstBlock(c);
            if (pool.empty) t_emptied |= 1u << cls;
            return;
        }
        unlink(pool, c);
        toEmptied(pool, c, cls);
        takeUp(pool, cls);
        return;
    }
    if (c->thread != t_thread) refuseForeignBlock(p);
    const bool wasFull = !hasRoom(c);
    unpoison(p, sizeof(FreeBlock));
    c->freed = new (p) FreeBlock{c->freed};
    poison(p, c->blockBytes);
    --c->held;
    --t_blocksElsewhere;
    if (wasFull) {
        // It has room again, and comes first.
        stow(pool);
        link(pool, c);
        takeUp(pool, cls);
        return;
    }
    if (c->held > 0) return;
    unlink(pool, c);
    if (t_ended) [[unlikely]]
        deleteChunk(c);
    else
        toEmptied(pool, c, cls);
}

}  // namespace node_pool::detail

namespace node_pool {

namespace {
// Blocks of the heap of a size that no pool carves, up to 64 KiB (a child list of 33 to 2,048
// children, host/kit/child_list.cpp): one given back of each of eight sizes waits for the next
// taker of its size, as one emptied chunk of each size does. A window dropped and drawn again then
// takes none of them from the heap each time, where glibc serves a request of its large sizes only
// after merging every small block freed since (malloc_consolidate): docs/performance.md, "A node's
// children in a block of the pools", has what that saves.
constexpr size_t kKeptLargest = 64 * 1024;
struct KeptBlock {
    size_t bytes;
    void* block;
};
thread_local constinit std::array<KeptBlock, 8> t_keptBlocks{};

void* takeKept(size_t bytes) noexcept {
    for (KeptBlock& k : t_keptBlocks)
        if (k.bytes == bytes && k.block) {
            unpoison(k.block, bytes);
            return std::exchange(k.block, nullptr);
        }
    return nullptr;
}

bool keep(void* p, size_t bytes) noexcept {
    KeptBlock* room = nullptr;
    for (KeptBlock& k : t_keptBlocks) {
        if (k.bytes == bytes) {
            if (k.block) return false;  // one of the size waits already
            room = &k;
            break;
        }
        if (!room && !k.block) room = &k;
    }
    if (!room || t_ended) return false;
    threadNumber();  // what waits goes when the thread ends
    *room = {bytes, p};
    poison(p, bytes);
    return true;
}
}  // namespace

void* allocate(size_t bytes) {
    if (bytes > kLargest && bytes <= kKeptLargest)
        if (void* p = takeKept(bytes)) return p;
    return allocateInline(bytes);
}

void deallocate(void* p, size_t bytes) noexcept {
    if (bytes > kLargest && bytes <= kKeptLargest && keep(p, bytes)) return;
    deallocateInline(p, bytes);
}

void trim() noexcept {
    // Mostly nothing is due: the work stays out of line, so that this check is all a settle costs.
    if (t_emptied != 0) trimChunks(std::exchange(t_emptied, 0));
}

void releaseIdle() noexcept {
    for (size_t cls = 0; cls < t_pools.size(); ++cls) {
        SizePool& pool = t_pools[cls];
        for (Chunk* c = std::exchange(pool.empty, nullptr); c;) deleteChunk(std::exchange(c, c->next));
        // A chunk with room behind the first that no node holds (left there when a full chunk got
        // room back and came first), then the first, whose count is the pool's.
        for (Chunk* c = pool.withRoom ? pool.withRoom->next : nullptr; c;) {
            Chunk* const next = c->next;
            if (c->held == 0) {
                unlink(pool, c);
                deleteChunk(c);
            }
            c = next;
        }
        if (pool.withRoom && pool.held == 0) {
            Chunk* const c = pool.withRoom;
            unlink(pool, c);
            takeUp(pool, cls);
            deleteChunk(c);
        }
    }
    t_emptied = 0;
    for (KeptBlock& k : t_keptBlocks) {
        if (!k.block) continue;
        unpoison(k.block, k.bytes);
        ::operator delete(k.block);
        k = {};
    }
}

Usage usage() {
    size_t blocks = t_blocksElsewhere;
    for (const SizePool& pool : t_pools) blocks += pool.held;
    const size_t kept = static_cast<size_t>(
        std::count_if(t_keptBlocks.begin(), t_keptBlocks.end(), [](const KeptBlock& k) { return k.block != nullptr; }));
    return {t_chunks, blocks, kept};
}

}  // namespace node_pool
