// The node pools' chunks as the heap sees them, and, under AddressSanitizer, what no node holds
// poisoned, so that the sanitizer sees a pooled node as it sees one on the heap: one used after
// its release, or past what its block was asked for, is reported. (In other builds there is
// nothing to see: those tests are not built.)
#include "host/host.h"
#include "host/kit/node.h"
#include "host/kit/node_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace {

// The 32 KiB span (aligned to its size) a node's block stands in: its chunk.
uintptr_t chunkOf(const NodePtr& node) { return reinterpret_cast<uintptr_t>(node.get()) & ~uintptr_t{0x7FFF}; }

NodePtr label() { return ZULabel::labelWithTextFont("x", "", 12); }

// A window closed gives its chunks back to the heap at the settle, all but one of each size: the
// one highest in memory stays, so that the heap's top is not given back to the system after every
// window and taken again by the next. Here three chunks empty from the highest down beside the
// one labels are still made from: the highest of the three stays, not the last to empty.
TEST(NodePool, TheEmptiedChunkOfASizeThatStaysIsTheHighestInMemory) {
    Host host;
    std::vector<NodePtr> before;                      // filling the chunks other nodes may stand in
    std::map<uintptr_t, std::vector<NodePtr>> fresh;  // the labels of four chunks taken for them
    uintptr_t carved = 0;                             // the last of the four, still being carved
    size_t taken = 0;
    host.call([&] {
        for (size_t had = node_pool::usage().chunks;;) {
            NodePtr l = label();
            if (node_pool::usage().chunks != had) {
                fresh[chunkOf(l)].push_back(l);
                break;
            }
            before.push_back(l);
        }
        for (;;) {
            NodePtr l = label();
            carved = chunkOf(l);
            fresh[carved].push_back(l);
            if (fresh.size() == 4) break;
        }
        taken = node_pool::usage().chunks;
    });
    ASSERT_EQ(fresh.size(), 4u);
    std::vector<uintptr_t> emptied;  // highest first
    for (auto c = fresh.rbegin(); c != fresh.rend(); ++c)
        if (c->first != carved) emptied.push_back(c->first);
    host.call([&] {
        for (uintptr_t c : emptied) fresh[c].clear();
    });
    EXPECT_EQ(node_pool::usage().chunks, taken - 2) << "one of the three stays";
    host.call([&] {
        // The chunk still being carved fills first; the next label stands in the one that stayed.
        NodePtr l;
        for (int i = 0; i < 2000 && (!l || chunkOf(l) == carved); ++i) fresh[carved].push_back(l = label());
        EXPECT_EQ(chunkOf(l), emptied.front()) << "the highest of the three";
        EXPECT_EQ(node_pool::usage().chunks, taken - 2) << "taken from the chunk that stayed, not the heap";
    });
}

}  // namespace

#ifdef NODE_POOL_POISONS
#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <cstdio>

namespace {

TEST(NodePoolPoisoning, ABlockIsClearAsFarAsItWasAskedForAndPoisonedWholeOnceReleased) {
    const size_t blocks = node_pool::usage().blocks;
    auto* p = static_cast<char*>(node_pool::allocate(40));
    EXPECT_EQ(node_pool::usage().blocks, blocks + 1) << "the pool's, as in every build";
    EXPECT_EQ(__asan_region_is_poisoned(p, 40), nullptr);
    EXPECT_EQ(__asan_region_is_poisoned(p, 41), p + 40) << "the block's bytes past the 40 asked for";
    node_pool::deallocate(p, 40);
    EXPECT_EQ(__asan_region_is_poisoned(p, 40), p);

    auto label = ZULabel::labelWithTextFont("x", "", 12);
    ZULabel* gone = label.get();
    EXPECT_EQ(__asan_region_is_poisoned(gone, sizeof(ZULabel)), nullptr);
    label.reset();
    EXPECT_TRUE(__asan_address_is_poisoned(gone));
}

TEST(NodePoolPoisoningDeathTest, APooledNodeReadAfterItsReleaseIsReported) {
    EXPECT_DEATH(
        {
            auto label = ZULabel::labelWithTextFont("x", "", 12);
            label->setTag(7);
            ZULabel* gone = label.get();
            label.reset();
            std::fprintf(stderr, "tag %d\n", gone->getTag());
        },
        "AddressSanitizer: use-after-poison");
}

TEST(NodePoolPoisoningDeathTest, AWritePastWhatABlockWasAskedForIsReported) {
    EXPECT_DEATH(
        {
            auto* p = static_cast<char*>(node_pool::allocate(40));
            p[40] = 1;
            node_pool::deallocate(p, 40);
        },
        "AddressSanitizer: use-after-poison");
}

}  // namespace

#endif
