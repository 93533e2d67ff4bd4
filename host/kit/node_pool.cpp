#include "host/kit/node_pool.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <utility>

#ifdef NODE_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Under AddressSanitizer the memory that no node holds is poisoned: every block not handed out,
// and the end of a block beyond what its node asked for. The pool's own bookkeeping stays clear:
// the chunk headers are never poisoned, and a free block's link is unpoisoned just while the pool
// writes or reads it.
#ifdef NODE_POOL_POISONS
void poison(void* p, size_t bytes) { ASAN_POISON_MEMORY_REGION(p, bytes); }
void unpoison(void* p, size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(p, bytes); }
#else
void poison(void*, size_t) {}
void unpoison(void*, size_t) {}
#endif

constexpr size_t kGrain = 32;              // block sizes are multiples of this
constexpr size_t kLargest = 1024;          // larger nodes go to the heap
constexpr size_t kChunkBytes = 32 * 1024;  // a chunk, aligned to its size: a block finds its chunk by its address

struct FreeBlock {
    FreeBlock* next;
};

struct SizePool;

// At the start of its memory; its blocks follow.
struct Chunk {
    SizePool* owner;
    Chunk* prev;       // in the owner's chunks with room
    Chunk* next;
    FreeBlock* freed;  // blocks given back, the last first
    char* fresh;       // the first block never handed out
    uint32_t held;     // blocks that nodes hold
    uint32_t blockBytes;
};
constexpr size_t kFirstBlock = (sizeof(Chunk) + kGrain - 1) / kGrain * kGrain;

// The chunks of one block size. A full chunk is in no list: a block given back finds it. An
// emptied chunk waits for the next nodes until the host settles (trim), so that a page dropped
// and drawn again in one call takes its chunks back; then all but one go back to the heap. (The
// only chunk with room stays with room when it empties, as a small page's nodes come and go.)
// Only the sizes where a chunk emptied are looked at when the host settles.
struct SizePool {
    Chunk* withRoom;  // chunks with a block to hand out, the latest to get room first
    Chunk* empty;     // emptied chunks, linked by next
};

// Trivially destructible, so that nodes released while the program ends (by static objects
// destroyed after this thread's storage) find it still usable; chunks left at the end go back
// with the process.
thread_local std::array<SizePool, kLargest / kGrain> t_pools{};
thread_local size_t t_chunks = 0, t_blocks = 0;
// The sizes (a bit each) whose pool may have an emptied chunk to give back at the next trim.
thread_local uint32_t t_emptied = 0;
static_assert(kLargest / kGrain <= 32, "a bit for each size");

size_t classOf(size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

char* firstBlock(Chunk* c) { return reinterpret_cast<char*>(c) + kFirstBlock; }
char* chunkEnd(Chunk* c) { return reinterpret_cast<char*>(c) + kChunkBytes; }
bool hasRoom(Chunk* c) { return c->freed || static_cast<size_t>(chunkEnd(c) - c->fresh) >= c->blockBytes; }
Chunk* chunkOf(void* p) { return reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(p) & ~(uintptr_t{kChunkBytes} - 1)); }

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

Chunk* newChunk(SizePool& pool, size_t blockBytes) {
    void* memory = ::operator new(kChunkBytes, std::align_val_t{kChunkBytes});
    ++t_chunks;
    auto* c = new (memory) Chunk{&pool, nullptr, nullptr, nullptr, nullptr, 0, static_cast<uint32_t>(blockBytes)};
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

// ---- kept child lists

using ChildList = std::vector<std::shared_ptr<ZUNode>>;
constexpr size_t kKeptListsFloor = 2048;  // lists a settled thread may keep whatever it shows
constexpr size_t kLargestKeptList = 16;   // children a kept list has room for at most
constexpr size_t kFirstRoom = 8;          // a node that has children mostly has a few

// The store is made on first use and never destroyed (a pointer, so that the thread's storage
// stays trivially destructible, as above).
struct KeptLists {
    std::vector<ChildList>* lists;
    size_t inNodes;  // lists that nodes hold now
    bool over;       // more kept than the next trim leaves
};
thread_local KeptLists t_kept{};

// The emptied chunks of the sizes in `due` (a bit each) go back, one of each size staying.
[[gnu::noinline]] void trimChunks(uint32_t due) noexcept {
    for (; due != 0; due &= due - 1) {
        SizePool& pool = t_pools[static_cast<size_t>(std::countr_zero(due))];
        // One emptied chunk stays: one among those with room, or else the first emptied.
        const bool oneKept = pool.withRoom && pool.withRoom->held == 0 && !pool.withRoom->next;
        Chunk* next = pool.empty;
        if (next && !oneKept) next = next->next;
        if (pool.empty && !oneKept) pool.empty->next = nullptr;
        else pool.empty = nullptr;
        while (next) {
            Chunk* c = next;
            next = c->next;
            deleteChunk(c);
        }
    }
}

// The kept lists beyond what the lists in use could take again (at least the floor stays) go.
[[gnu::noinline]] void trimKeptLists() noexcept {
    if (!t_kept.lists) return;
    const size_t keep = std::max(kKeptListsFloor, t_kept.inNodes);
    if (t_kept.lists->size() <= keep) return;
    t_kept.lists->resize(keep);
    // The room goes only once it is four times what stays, and twice that stays: a store that
    // shrank by a few lists neither moves them all nor, at the next list kept, grows again (a
    // list whose rows go one a call would move the whole store at each).
    if (t_kept.lists->capacity() <= 4 * keep) return;
    try {
        std::vector<ChildList> smaller;
        smaller.reserve(2 * keep);
        std::move(t_kept.lists->begin(), t_kept.lists->end(), std::back_inserter(smaller));
        t_kept.lists->swap(smaller);
    } catch (...) {
        // The store keeps its room.
    }
}

}  // namespace

namespace node_pool {

void* allocate(size_t bytes) {
    if (bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    const size_t cls = classOf(bytes);
    SizePool& pool = t_pools[cls];
    Chunk* c = pool.withRoom;
    if (!c) {
        if ((c = pool.empty)) pool.empty = c->next;
        else c = newChunk(pool, (cls + 1) * kGrain);
        link(pool, c);
    }
    void* p;
    if (FreeBlock* b = c->freed) {
        unpoison(b, sizeof(FreeBlock));
        c->freed = b->next;
        poison(b, sizeof(FreeBlock));
        p = b;
    } else {
        p = c->fresh;
        c->fresh += c->blockBytes;
    }
    unpoison(p, bytes);
    ++c->held;
    ++t_blocks;
    if (!hasRoom(c)) {
        unlink(pool, c);
        // The chunk left with room may be an emptied one kept beside others: they can go now.
        if (pool.empty && pool.withRoom && pool.withRoom->held == 0 && !pool.withRoom->next) t_emptied |= 1u << cls;
    }
    return p;
}

void deallocate(void* p, size_t bytes) noexcept {
    if (!p) return;
    if (bytes == 0 || bytes > kLargest) {
        ::operator delete(p);
        return;
    }
    const size_t cls = classOf(bytes);
    SizePool& pool = t_pools[cls];
    Chunk* c = chunkOf(p);
    if (c->owner != &pool) return;  // another thread's: it stays out
    const bool wasFull = !hasRoom(c);
    unpoison(p, sizeof(FreeBlock));
    c->freed = new (p) FreeBlock{c->freed};
    poison(p, c->blockBytes);
    --c->held;
    --t_blocks;
    if (wasFull) link(pool, c);
    if (c->held > 0) return;
    // A chunk emptied while it is the only one with room stays as it is: the next node takes it
    // (and the emptied chunks kept before it can go).
    if (pool.withRoom == c && !c->next) {
        if (pool.empty) t_emptied |= 1u << cls;
        return;
    }
    unlink(pool, c);
    c->freed = nullptr;
    c->fresh = firstBlock(c);
    c->next = pool.empty;
    pool.empty = c;
    t_emptied |= 1u << cls;
}

void takeChildList(ChildList& list) {
    ++t_kept.inNodes;
    if (t_kept.lists && !t_kept.lists->empty()) {
        list = std::move(t_kept.lists->back());
        t_kept.lists->pop_back();
        return;
    }
    list.reserve(kFirstRoom);
}

void keepChildList(ChildList& list) noexcept {
    if (list.capacity() == 0) return;  // only a list that takeChildList gave has room
    if (t_kept.inNodes > 0) --t_kept.inNodes;
    if (list.capacity() >= kFirstRoom && list.capacity() <= kLargestKeptList) {
        try {
            if (!t_kept.lists) t_kept.lists = new std::vector<ChildList>();
            t_kept.lists->push_back(std::move(list));
        } catch (...) {
            // No room to keep it: the list goes to the heap with its node.
        }
    }
    // Only here do the kept lists grow or the lists in nodes shrink: the next trim is due when
    // they pass what it leaves.
    if (t_kept.lists && t_kept.lists->size() > kKeptListsFloor && t_kept.lists->size() > t_kept.inNodes) t_kept.over = true;
}

void trim() noexcept {
    // Mostly nothing is due: the work stays out of line, so that this check is all a settle costs.
    if (t_emptied != 0) trimChunks(std::exchange(t_emptied, 0));
    if (std::exchange(t_kept.over, false)) trimKeptLists();
}

Usage usage() {
    return {t_chunks, t_blocks, t_kept.lists ? t_kept.lists->size() : 0};
}

}  // namespace node_pool
