#include "host/kit/node_pool.h"

#include <array>
#include <cstdint>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kGrain = 32;       // block sizes are multiples of this
constexpr size_t kLargest = 1024;   // larger nodes go to the heap
constexpr uint32_t kKept = 2048;    // blocks a list keeps at most

struct FreeBlock {
    FreeBlock* next;
};
struct FreeList {
    FreeBlock* head;
    uint32_t count;
};

// Trivially destructible, so that nodes released while the program ends (by static objects
// destroyed after this thread's storage) find it still usable; blocks left in it at the end go
// back with the process.
thread_local std::array<FreeList, kLargest / kGrain> t_lists{};

size_t classOf(size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

}  // namespace

namespace node_pool {

void* allocate(size_t bytes) {
    if (kPooled && bytes > 0 && bytes <= kLargest) {
        FreeList& list = t_lists[classOf(bytes)];
        if (FreeBlock* b = list.head) {
            list.head = b->next;
            --list.count;
            return b;
        }
        return ::operator new((classOf(bytes) + 1) * kGrain);
    }
    return ::operator new(bytes);
}

void deallocate(void* p, size_t bytes) noexcept {
    if (kPooled && p && bytes > 0 && bytes <= kLargest) {
        FreeList& list = t_lists[classOf(bytes)];
        if (list.count < kKept) {
            list.head = new (p) FreeBlock{list.head};
            ++list.count;
            return;
        }
        ::operator delete(p);
        return;
    }
    ::operator delete(p);
}

}  // namespace node_pool
