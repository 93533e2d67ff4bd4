#include "host/kit/node_pool.h"

#include <algorithm>
#include <array>
#include <cstdint>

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
struct SizePool {
    Chunk* withRoom;  // chunks with a block to hand out, the latest to get room first
    Chunk* empty;     // emptied chunks, linked by next
};

// Trivially destructible, so that nodes released while the program ends (by static objects
// destroyed after this thread's storage) find it still usable; chunks left at the end go back
// with the process.
thread_local std::array<SizePool, kLargest / kGrain> t_pools{};
thread_local size_t t_chunks = 0, t_blocks = 0;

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
};
thread_local KeptLists t_kept{};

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
    if (!hasRoom(c)) unlink(pool, c);
    return p;
}

void deallocate(void* p, size_t bytes) noexcept {
    if (!p) return;
    if (bytes == 0 || bytes > kLargest) {
        ::operator delete(p);
        return;
    }
    SizePool& pool = t_pools[classOf(bytes)];
    Chunk* c = chunkOf(p);
    if (c->owner != &pool) return;  // another thread's: it stays out
    const bool wasFull = !hasRoom(c);
    unpoison(p, sizeof(FreeBlock));
    c->freed = new (p) FreeBlock{c->freed};
    poison(p, c->blockBytes);
    --c->held;
    --t_blocks;
    if (wasFull) link(pool, c);
    // A chunk emptied while it is the only one with room stays as it is: the next node takes it.
    if (c->held > 0 || (pool.withRoom == c && !c->next)) return;
    unlink(pool, c);
    c->freed = nullptr;
    c->fresh = firstBlock(c);
    c->next = pool.empty;
    pool.empty = c;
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
    if (list.capacity() < kFirstRoom || list.capacity() > kLargestKeptList) return;
    try {
        if (!t_kept.lists) t_kept.lists = new std::vector<ChildList>();
        t_kept.lists->push_back(std::move(list));
    } catch (...) {
        // No room to keep it: the list goes to the heap with its node.
    }
}

void trim() noexcept {
    for (SizePool& pool : t_pools) {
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
    if (!t_kept.lists) return;
    const size_t keep = std::max(kKeptListsFloor, t_kept.inNodes);
    if (t_kept.lists->size() <= keep) return;
    t_kept.lists->resize(keep);
    if (t_kept.lists->capacity() <= 2 * keep) return;
    try {
        t_kept.lists->shrink_to_fit();
    } catch (...) {
        // The store keeps its room.
    }
}

Usage usage() {
    return {t_chunks, t_blocks, t_kept.lists ? t_kept.lists->size() : 0};
}

}  // namespace node_pool
