// Under AddressSanitizer the node pools poison what no node holds, so that the sanitizer sees a
// pooled node as it sees one on the heap: one used after its release, or past what its block was
// asked for, is reported. (In other builds there is nothing to see: these tests are not built.)
#include "host/kit/node.h"
#include "host/kit/node_pool.h"

#include <gtest/gtest.h>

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
