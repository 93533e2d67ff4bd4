// Memory for nodes. A screen that redraws a page drops its old nodes and makes as many new ones,
// hundreds at a time, and the general heap spends much of a redraw merging and splitting the
// freed blocks. Nodes (object and reference count together, as make_shared lays them out) are
// instead taken from free lists of blocks by size, where a dropped node's block waits for the
// next node of its size. Each thread keeps lists of its own; a list holds a bounded number of
// blocks and gives the rest back to the heap.
//
// Under AddressSanitizer every node goes to the heap as usual, so that a node used after its
// release is still reported.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace node_pool {

void* allocate(size_t bytes);
void deallocate(void* p, size_t bytes) noexcept;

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
    return std::allocate_shared<T>(node_pool::Allocator<T>(), std::forward<Args>(args)...);
}
