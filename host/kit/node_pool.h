// Memory for nodes. A screen that redraws a page drops its old nodes and makes as many new ones,
// hundreds or tens of thousands at a time, and the general heap spends much of a redraw merging
// and splitting the freed blocks. Nodes (object and reference count together, as make_shared lays
// them out) are instead taken from chunks of blocks of one size: a chunk is carved in order, a
// dropped node's block goes back to its own chunk and waits for the next node of its size there,
// and a chunk whose last block goes is given back to the heap (each size keeps one empty chunk
// for the next nodes). So the pool grows with the nodes standing, however many, and shrinks when
// a window's nodes go.
//
// The child lists of dropped nodes are kept too, for the next nodes that take children (see
// takeChildList): any number of them while a call runs, and no more than the nodes standing could
// use once the host has settled.
//
// Each thread has a pool of its own; a node is released on the thread that made it (a block
// released on another thread is left where it is). Under AddressSanitizer the pools run as in any
// other build, with what no node holds poisoned: a node used after its release (until its block
// is handed out again) or past its end is reported.
#pragma once

// Set in an AddressSanitizer build, where the pools poison what no node holds.
#if defined(__SANITIZE_ADDRESS__)
#define NODE_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NODE_POOL_POISONS 1
#endif
#endif

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

class ZUNode;

namespace node_pool {

void* allocate(size_t bytes);
void deallocate(void* p, size_t bytes) noexcept;

// An empty child list with room for a node's first children: a kept one when there is one.
void takeChildList(std::vector<std::shared_ptr<ZUNode>>& list);
// Keeps an emptied child list's room for a later node (a list of unusual room goes to the heap).
void keepChildList(std::vector<std::shared_ptr<ZUNode>>& list) noexcept;
// Gives back the emptied chunks (one of each size stays) and the kept child lists beyond what the
// lists in use could take again (at least a floor of them stays): the host calls it when an
// outermost call and its deferred work have run. It looks only at the sizes where a chunk emptied
// since the last trim, and at the kept lists only when they passed that bound: after a call that
// freed no chunk it returns at once.
void trim() noexcept;

// What the pool of this thread holds, for tests and benchmarks.
struct Usage {
    size_t chunks = 0;      // chunks taken from the heap and not given back
    size_t blocks = 0;      // blocks of those chunks that nodes hold
    size_t keptLists = 0;   // child lists kept for later nodes
};
Usage usage();

template <class T>
struct Allocator {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "node blocks have the heap's alignment");

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}  // NOLINT: rebinding is implicit

    T* allocate(size_t n) { return static_cast<T*>(node_pool::allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { node_pool::deallocate(p, n * sizeof(T)); }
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
