// Memory for nodes. A screen that redraws a page drops its old nodes and makes as many new ones,
// hundreds or tens of thousands at a time, and the general heap spends much of a redraw merging
// and splitting the freed blocks. Nodes (object and reference count together, as make_shared lays
// them out) are instead taken from chunks of blocks of one size: a chunk is carved in order, a
// dropped node's block goes back to its own chunk and waits for the next node of its size there,
// and a chunk whose last block goes is given back to the heap (each size keeps one empty chunk
// for the next nodes). So the pool grows with the nodes standing, however many, and shrinks when
// a window's nodes go.
//
// A node's list of children takes its block here too (host/kit/child_list.h). A list past 32
// children takes a block of the heap; of those up to 64 KiB, one given back of each size waits
// for the next list of its size (node_pool.cpp).
//
// Threads. Everything runs on one thread (host/sys/names.h says which caches that covers), and the
// pools take no lock: their state is each thread's own, so that a second thread that makes nodes
// (a tool, a test) makes them in pools of its own and shares nothing with the first. A node goes
// on the thread that made it. A block given back on another thread is refused loudly: the process
// stops with a message naming it (giving it to the pool it came from would need the lock the pools
// do without, and leaving it where it is would be a leak that no one sees). That holds too for a
// node that outlives its thread, on a later thread that takes over the ended one's storage: a
// chunk knows its thread by a number no other thread has. A thread gives back, as it ends, what of
// its pools no node holds (releaseIdle); the chunks its living nodes hold stay, and what a node
// released after that empties goes back to the heap at once. Blocks of the heap (larger than any
// pool's) are the heap's, and go back on any thread.
//
// Under AddressSanitizer the pools run as in any other build, with what no node holds poisoned: a
// node used after its release (until its block is handed out again) or past its end is reported.
#pragma once

// Set in an AddressSanitizer build, where the pools poison what no node holds.
#if defined(__SANITIZE_ADDRESS__)
#define NODE_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NODE_POOL_POISONS 1
#endif
#endif

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

class ZUNode;

namespace node_pool {

// A block of `bytes`, and the block given back.
void* allocate(size_t bytes);
void deallocate(void* p, size_t bytes) noexcept;
// The same, inlined where a node is made and goes (its size known there).
inline void* allocateInline(size_t bytes);
inline void deallocateInline(void* p, size_t bytes) noexcept;

// Gives back the emptied chunks (one of each size stays): the host calls it when an outermost
// call and its deferred work have run. It looks only at the sizes where a chunk emptied since the
// last trim: after a call that freed no chunk it returns at once.
void trim() noexcept;

// Gives back to the heap every chunk of this thread's pools that no node holds (the one of each
// size that a trim keeps too) and every heap block waiting for the next of its size: what a thread
// that made nodes does as it ends, so that it leaves only what its living nodes hold.
void releaseIdle() noexcept;

// What the pool of this thread holds, for tests and benchmarks.
struct Usage {
    size_t chunks = 0;      // chunks taken from the heap and not given back
    size_t blocks = 0;      // blocks of those chunks that nodes (and their lists of children) hold
    size_t heapBlocksKept = 0;  // blocks of the heap given back and waiting for the next of their size
};
Usage usage();

// ---- the pools' insides, for the inlined allocate and deallocate (node_pool.cpp has the rest)
namespace detail {

inline constexpr size_t kGrain = 32;              // block sizes are multiples of this
inline constexpr size_t kLargest = 1024;          // larger nodes go to the heap
inline constexpr size_t kChunkBytes = 32 * 1024;  // a chunk, aligned to its size: a block finds its chunk by its address

struct FreeBlock {
    FreeBlock* next;
};
struct Chunk;

// The chunks of one block size. The first chunk with room is the one nodes are made from, and
// the pool holds what a node made or released there changes: its free blocks, where its carving
// stands and how many of its blocks nodes hold. A node made there, or released there, touches
// only its own block and this line, not the chunk's header (which the headers of other chunks,
// all at the same place in their memory, keep pushing out of the cache). The header is brought
// up to date when another chunk comes first.
struct alignas(64) SizePool {
    FreeBlock* freed;  // the first chunk's blocks given back, the last first
    char* fresh;       // its first block never handed out
    uint32_t held;     // its blocks that nodes hold
    uint32_t room;     // the blocks a chunk has; 0 while no chunk has room
    Chunk* withRoom;   // chunks with a block to hand out, the latest to get room first
    Chunk* empty;      // emptied chunks, linked by next
};

// Each thread's, one a size; trivially destructible, so that nodes released while the program
// ends (by static objects destroyed after this thread's storage) find it still usable.
extern thread_local constinit std::array<SizePool, kLargest / kGrain> t_pools;

constexpr size_t classOf(size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }
constexpr size_t blockBytesOf(size_t cls) { return (cls + 1) * kGrain; }
inline Chunk* chunkOf(void* p) { return reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(p) & ~(uintptr_t{kChunkBytes} - 1)); }

// Under AddressSanitizer what no node holds is poisoned (in node_pool.cpp); else these are nothing.
#ifdef NODE_POOL_POISONS
void poison(void* p, size_t bytes) noexcept;
void unpoison(void* p, size_t bytes) noexcept;
#else
inline void poison(void*, size_t) noexcept {}
inline void unpoison(void*, size_t) noexcept {}
#endif

// What a block taken or given back needs beyond the first chunk's free blocks and carving.
void* allocateFilling(SizePool& pool, size_t cls, size_t bytes);
void releaseElsewhere(SizePool& pool, Chunk* c, void* p, size_t cls) noexcept;

// A block of the first chunk, the pool's count of them already raised.
[[gnu::always_inline]] inline void* takeBlock(SizePool& pool, size_t cls, size_t bytes) noexcept {
    void* p;
    if (FreeBlock* b = pool.freed) {
        unpoison(b, sizeof(FreeBlock));
        pool.freed = b->next;
        poison(b, sizeof(FreeBlock));
        p = b;
    } else {
        p = pool.fresh;
        pool.fresh += blockBytesOf(cls);
    }
    unpoison(p, bytes);
    return p;
}

// A block back to the first chunk, the pool's count of them already lowered.
[[gnu::always_inline]] inline void giveBlock(SizePool& pool, void* p, size_t cls) noexcept {
    unpoison(p, sizeof(FreeBlock));
    pool.freed = ::new (p) FreeBlock{pool.freed};
    poison(p, blockBytesOf(cls));
}

}  // namespace detail

[[gnu::always_inline]] inline void* allocateInline(size_t bytes) {
    using namespace detail;
    if (bytes - 1 >= kLargest) return ::operator new(bytes);  // (0 too)
    const size_t cls = classOf(bytes);
    SizePool& pool = t_pools[cls];
    // A block of the first chunk that leaves it with room; the rest is out of line.
    if (pool.held + 1 >= pool.room) return allocateFilling(pool, cls, bytes);
    ++pool.held;
    return takeBlock(pool, cls, bytes);
}

[[gnu::always_inline]] inline void deallocateInline(void* p, size_t bytes) noexcept {
    using namespace detail;
    if (!p) return;
    if (bytes - 1 >= kLargest) return ::operator delete(p);
    const size_t cls = classOf(bytes);
    SizePool& pool = t_pools[cls];
    Chunk* c = chunkOf(p);
    // A block of the first chunk that leaves a node in it; the rest is out of line.
    if (c != pool.withRoom || pool.held == 1) return releaseElsewhere(pool, c, p, cls);
    --pool.held;
    giveBlock(pool, p, cls);
}

template <class T>
struct Allocator {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "node blocks have the heap's alignment");

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}  // NOLINT: rebinding is implicit

    // A node's own block (one of its size, as makeNode asks) is taken and given back inlined,
    // where its size is known; anything else out of line, which keeps its callers small.
    T* allocate(size_t n) {
        if (__builtin_constant_p(n) && n == 1) return static_cast<T*>(node_pool::allocateInline(sizeof(T)));
        return static_cast<T*>(node_pool::allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept {
        if (__builtin_constant_p(n) && n == 1) return node_pool::deallocateInline(p, sizeof(T));
        node_pool::deallocate(p, n * sizeof(T));
    }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace node_pool

// A new node of kind T, as std::make_shared<T>(args...) would make it, in pooled memory.
template <class T, class... Args>
std::shared_ptr<T> makeNode(Args&&... args) {
    static_assert(std::is_base_of_v<ZUNode, T>, "the pools are for nodes");
    return std::allocate_shared<T>(node_pool::Allocator<T>(), std::forward<Args>(args)...);
}
