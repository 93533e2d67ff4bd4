// The node pools: blocks that never overlap, chunks that grow with the nodes and go back with
// them, a block given back on the wrong thread refused, and, under AddressSanitizer, what no node
// holds poisoned, so that the sanitizer sees a pooled node as it sees one on the heap: one used
// after its release, or past what its block was asked for, is reported. (In other builds there
// is nothing to see: those tests are not built.)
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/kit/node_pool.h"
#include "host/kit/widgets.h"

#include <gtest/gtest.h>

#if defined(NODE_POOL_POISONS)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The 32 KiB span (aligned to its size) a node's block stands in: its chunk.
uintptr_t chunkOf(const NodePtr& node) { return reinterpret_cast<uintptr_t>(node.get()) & ~uintptr_t{0x7FFF}; }

NodePtr label() { return ZULabel::labelWithTextFont("x", "", 12); }

// Blocks of several sizes taken and given back in a mixed order, with settles between (so that
// chunks fill, empty, get room back, come first in turn and go back to the heap), and nodes made
// and dropped beside them: no two blocks that stand at once share a byte.
TEST(NodePool, NoTwoBlocksThatStandAtOnceShareAByte) {
    const size_t before = node_pool::usage().blocks;
    std::map<uintptr_t, uintptr_t> standing;  // each block's first byte and the byte past its end
    std::vector<std::pair<void*, size_t>> blocks;
    std::vector<NodePtr> nodes;
    std::mt19937 random(89);
    const size_t sizes[] = {24, 40, 100, 200, 500, 1000};
    int overlaps = 0;
    auto stand = [&](const void* p, size_t bytes) {
        const auto first = reinterpret_cast<uintptr_t>(p);
        auto next = standing.lower_bound(first);
        if (next != standing.end() && next->first < first + bytes) ++overlaps;
        if (next != standing.begin() && std::prev(next)->second > first) ++overlaps;
        standing.emplace_hint(next, first, first + bytes);
    };
    for (int step = 0; step < 40000 && overlaps == 0; ++step) {
        const unsigned roll = random() % 100;
        if (roll < 40) {
            const size_t bytes = sizes[random() % std::size(sizes)];
            blocks.emplace_back(node_pool::allocate(bytes), bytes);
            stand(blocks.back().first, bytes);
        } else if (roll < 50) {
            nodes.push_back(random() % 2 ? label() : ZUNode::node());
            stand(nodes.back().get(), nodes.back()->kind() == NodeKind::Label ? sizeof(ZULabel) : sizeof(ZUNode));
        } else if (roll < 88 && !blocks.empty()) {
            const size_t at = random() % blocks.size();
            standing.erase(reinterpret_cast<uintptr_t>(blocks[at].first));
            node_pool::deallocate(blocks[at].first, blocks[at].second);
            blocks[at] = blocks.back();
            blocks.pop_back();
        } else if (roll < 98 && !nodes.empty()) {
            const size_t at = random() % nodes.size();
            standing.erase(reinterpret_cast<uintptr_t>(nodes[at].get()));
            nodes[at] = nodes.back();
            nodes.pop_back();
        } else {
            node_pool::trim();
        }
    }
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(node_pool::usage().blocks, before + blocks.size() + nodes.size());
    for (const auto& [p, bytes] : blocks) node_pool::deallocate(p, bytes);
    nodes.clear();
    EXPECT_EQ(node_pool::usage().blocks, before);
    node_pool::trim();  // the chunks it emptied go, as after a settle
}

// A node goes on the thread that made it: one given back on another thread stops the process
// with a message, rather than leave its block where it is unseen.
TEST(NodePoolDeathTest, ANodeGivenBackOnAnotherThreadIsRefusedLoudly) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            NodePtr made = label();
            std::thread([&made] { made.reset(); }).join();
        },
        "block 0x[0-9a-f]+ given back on a thread other than the one that made it");
    GTEST_FLAG_SET(death_test_style, style);
}

// A node outlives the thread that made it; a later thread, which takes over the ended one's storage
// (and so its pools, at the same addresses) and has a label of its own standing, releases it: the
// block is refused as from any other thread, not taken into the later thread's pools.
TEST(NodePoolDeathTest, ANodeThatOutlivesItsThreadIsRefusedOnALaterThreadInItsStorage) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            NodePtr outlives;
            const void* storage = nullptr;
            std::thread([&] {
                outlives = label();
                storage = &node_pool::detail::t_pools;
            }).join();
            std::thread([&] {
                NodePtr own = label();
                std::fprintf(stderr, "%s\n", &node_pool::detail::t_pools == storage ? "same storage" : "other storage");
                outlives.reset();
            }).join();
        },
        "same storage\n.*block 0x[0-9a-f]+ given back on a thread other than the one that made it");
    GTEST_FLAG_SET(death_test_style, style);
}

// The heap's bytes in use, in every arena (what the sanitizer's allocator counts under it).
size_t heapInUse() {
#if defined(NODE_POOL_POISONS)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = ::mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

// A thread that made nodes and dropped them gives back, as it ends, what its pools hold for the
// next nodes: the emptied chunks, the one of each size a settle keeps, and the heap blocks kept
// for the next list of their size. Two hundred short threads that each make and drop a node of
// 2,049 children (chunks of many children, and a list of children through every size kept) leave
// the heap as it was; without it each leaves some hundreds of KB.
TEST(NodePool, AThreadThatEndsGivesBackWhatNoNodeHolds) {
    const auto oneNodeOfManyChildren = [] {
        NodePtr box = ZUNode::node();
        for (int i = 0; i < 2049; ++i) box->addChild(ZUNode::node());
        EXPECT_EQ(box->getChildrenCount(), 2049u);
        EXPECT_GT(node_pool::usage().chunks, 0u);
        box.reset();
        EXPECT_GT(node_pool::usage().chunks, 0u) << "kept for the next nodes until the thread ends";
        EXPECT_GT(node_pool::usage().heapBlocksKept, 0u);
    };
    std::thread(oneNodeOfManyChildren).join();  // the heap's arenas made once
    const size_t before = heapInUse();
    for (int i = 0; i < 200; ++i) std::thread(oneNodeOfManyChildren).join();
    const size_t after = heapInUse();
    EXPECT_LT(after, before + 256 * 1024) << (after - before) / 1024 << " KiB more in use";
    // On a thread that stays, the same: nothing kept once it gives back what no node holds, and
    // what a living node holds stays.
    const auto standing = ZULabel::labelWithTextFont("x", "", 12);
    oneNodeOfManyChildren();
    node_pool::releaseIdle();
    EXPECT_EQ(node_pool::usage().heapBlocksKept, 0u);
    EXPECT_GE(node_pool::usage().chunks, 1u) << "the standing label's chunk";
    EXPECT_EQ(standing->getString(), "x");
}

// Nodes held past the thread's own hook for its end, by a thread_local the thread took before its
// first node (and so lets go after that hook): the chunks their release empties, and their lists
// of children, go back to the heap at once. Two hundred such threads, each ending with a node of
// 2,049 children and one of 1,000 (whose list's block, of a size kept for the next list, would
// wait for a list that never comes), leave the heap as it was.
TEST(NodePool, ANodeReleasedAfterTheThreadsEndGaveBackWhatNoNodeHeldGoesBackToTheHeapAtOnce) {
    struct HeldToTheEnd {
        NodePtr many, fewer;
    };
    const auto endsHoldingANodeOfManyChildren = [] {
        thread_local HeldToTheEnd held;  // taken before the thread's first node: let go after its end
        held.many = ZUNode::node();
        for (int i = 0; i < 2049; ++i) held.many->addChild(ZUNode::node());
        held.fewer = ZUNode::node();
        for (int i = 0; i < 1000; ++i) held.fewer->addChild(ZUNode::node());
    };
    std::thread(endsHoldingANodeOfManyChildren).join();  // the heap's arenas made once
    const size_t before = heapInUse();
    for (int i = 0; i < 200; ++i) std::thread(endsHoldingANodeOfManyChildren).join();
    const size_t after = heapInUse();
    EXPECT_LT(after, before + 256 * 1024) << (after - before) / 1024 << " KiB more in use";
}

// A thread that keeps a heap block for the next list of its size, before it has taken any chunk,
// gives it back as it ends: two hundred threads that each take and give back a 64 KiB block
// leave the heap as it was (without it, 12.5 MiB more).
TEST(NodePool, AThreadThatKeptAHeapBlockBeforeItsFirstChunkGivesItBackAsItEnds) {
    const auto keepsABlock = [] {
        ASSERT_EQ(node_pool::usage().chunks, 0u) << "no chunk taken";
        node_pool::deallocate(node_pool::allocate(65536), 65536);
        ASSERT_EQ(node_pool::usage().heapBlocksKept, 1u);
        ASSERT_EQ(node_pool::usage().chunks, 0u);
    };
    std::thread(keepsABlock).join();
    const size_t before = heapInUse();
    for (int i = 0; i < 200; ++i) std::thread(keepsABlock).join();
    const size_t after = heapInUse();
    EXPECT_LT(after, before + 256 * 1024) << (after - before) / 1024 << " KiB more in use";
}

// The only chunk of a size with room empties and keeps its place; a full chunk then gets room back
// and comes first, the emptied one behind it. Giving back what no node holds gives that one back
// too, and keeps the first, whose blocks nodes hold. (On a thread of its own: no other block of the
// size stands.)
TEST(NodePool, AnEmptiedChunkBehindAFirstThatGotRoomBackIsGivenBackWithWhatNoNodeHolds) {
    std::thread([] {
        constexpr size_t kBytes = 1000;  // 31 blocks of 1,024 bytes a chunk
        std::vector<void*> first;
        while (node_pool::usage().chunks < 2) first.push_back(node_pool::allocate(kBytes));
        void* second = first.back();  // the one block of the second chunk
        first.pop_back();
        ASSERT_EQ(first.size(), 31u);
        node_pool::deallocate(second, kBytes);
        ASSERT_EQ(node_pool::usage().chunks, 2u) << "the emptied chunk keeps its place";
        node_pool::deallocate(first.back(), kBytes);
        first.pop_back();
        node_pool::releaseIdle();
        EXPECT_EQ(node_pool::usage().chunks, 1u) << "the emptied chunk behind the first went";
        EXPECT_EQ(node_pool::usage().blocks, 30u);
        for (void* p : first) node_pool::deallocate(p, kBytes);
        node_pool::releaseIdle();
        EXPECT_EQ(node_pool::usage().chunks, 0u);
    }).join();
}

// A thread that goes on after giving back what no node holds makes its next nodes in chunks its
// pools hold: with chunks of every state before it (emptied and waiting, the first left empty, full
// ones, ones with room; two sizes with no block standing), the blocks taken after it stand in as
// many chunks as the pools count, and no two standing blocks share a byte.
TEST(NodePool, NodesMadeAfterAThreadGaveBackWhatNoNodeHoldsStandInChunksItsPoolsHold) {
    std::thread([] {
        const size_t sizes[] = {24, 100, 500, 1000};
        std::vector<std::pair<void*, size_t>> standing;
        std::vector<NodePtr> labels;
        std::mt19937 random(7);
        for (int step = 0; step < 6000; ++step) {
            const unsigned roll = random() % 100;
            if (roll < 45) {
                const size_t bytes = sizes[random() % std::size(sizes)];
                standing.emplace_back(node_pool::allocate(bytes), bytes);
            } else if (roll < 55) {
                labels.push_back(label());
            } else if (roll < 95 && !standing.empty()) {
                const size_t at = random() % standing.size();
                node_pool::deallocate(standing[at].first, standing[at].second);
                standing[at] = standing.back();
                standing.pop_back();
            } else if (!labels.empty()) {
                labels.erase(labels.begin() + static_cast<std::ptrdiff_t>(random() % labels.size()));
            }
        }
        // Two sizes emptied whole: the only chunk of each with room is left empty, where it stands.
        std::erase_if(standing, [](const std::pair<void*, size_t>& b) {
            if (b.second != 24 && b.second != 1000) return false;
            node_pool::deallocate(b.first, b.second);
            return true;
        });
        node_pool::releaseIdle();
        for (int i = 0; i < 3000; ++i) {
            const size_t bytes = sizes[static_cast<size_t>(i) % std::size(sizes)];
            standing.emplace_back(node_pool::allocate(bytes), bytes);
            if (i % 4 == 0) labels.push_back(label());
        }
        std::map<uintptr_t, uintptr_t> spans;  // each block's first byte and the byte past its end
        std::set<uintptr_t> chunks;
        for (const auto& [p, bytes] : standing) spans.emplace(reinterpret_cast<uintptr_t>(p), reinterpret_cast<uintptr_t>(p) + bytes);
        for (const NodePtr& l : labels) {
            spans.emplace(reinterpret_cast<uintptr_t>(l.get()), reinterpret_cast<uintptr_t>(l.get()) + sizeof(ZULabel));
            chunks.insert(chunkOf(l));
        }
        for (const auto& [p, bytes] : standing) chunks.insert(reinterpret_cast<uintptr_t>(p) & ~uintptr_t{0x7FFF});
        ASSERT_EQ(spans.size(), standing.size() + labels.size()) << "no two blocks start at one byte";
        int overlaps = 0;
        for (auto it = spans.begin(); std::next(it) != spans.end(); ++it) overlaps += it->second > std::next(it)->first;
        EXPECT_EQ(overlaps, 0);
        EXPECT_EQ(chunks.size(), node_pool::usage().chunks) << "every block in a chunk the pools count, and no chunk idle";
        EXPECT_EQ(node_pool::usage().blocks, standing.size() + labels.size());
        for (const auto& [p, bytes] : standing) node_pool::deallocate(p, bytes);
    }).join();
}

TEST(NodePool, ChunksGrowWithTheNodesAndGoBackWithThem) {
    node_pool::trim();
    const node_pool::Usage before = node_pool::usage();
    {
        std::vector<NodePtr> labels;
        for (int i = 0; i < 20000; ++i) labels.push_back(ZULabel::labelWithTextFont("x", "", 12));
        const node_pool::Usage held = node_pool::usage();
        EXPECT_EQ(held.blocks, before.blocks + 20000) << "every label in a chunk, none on the heap alone";
        EXPECT_GT(held.chunks, before.chunks);
        EXPECT_LT(held.chunks, before.chunks + 20000 / 100) << "a chunk holds many labels";
    }
    EXPECT_EQ(node_pool::usage().blocks, before.blocks);
    node_pool::trim();
    EXPECT_LE(node_pool::usage().chunks, before.chunks + 1) << "the emptied chunks went back, one kept";
}

// A block past the pools' sizes (a child list of 64 children: 1,792 bytes) given back waits for the
// next taker of its size, one of each size, so that a window drawn again takes no such block from
// the heap; a second of the size goes back to the heap, and so does one past 64 KiB.
TEST(NodePool, AHeapBlockGivenBackWaitsForTheNextOfItsSize) {
    // The heap would hand the block it was given back to its next request of the size.
    const auto keptNotTheHeaps = [](void* block) {
        void* heap = ::operator new(1792);
        const bool kept = heap != block && node_pool::allocate(1792) == block;
        ::operator delete(heap);
        return kept;
    };
    node_pool::releaseIdle();  // none waits, whatever ran before
    ASSERT_EQ(node_pool::usage().heapBlocksKept, 0u);
    void* first = node_pool::allocate(1792);
    node_pool::deallocate(first, 1792);
    node_pool::trim();
    EXPECT_TRUE(keptNotTheHeaps(first)) << "the block kept through a settle";
    void* second = node_pool::allocate(1792);
    ASSERT_NE(second, first);
    node_pool::deallocate(first, 1792);
    node_pool::deallocate(second, 1792);  // one of the size waits already: this one goes
    EXPECT_EQ(node_pool::allocate(1792), first);
    node_pool::deallocate(first, 1792);
    // A list whose children pass 32 takes its room for 64 from what waits, and gives it back.
    auto box = ZUNode::node();
    for (int i = 0; i < 64; ++i) box->addChild(ZUNode::node());
    box.reset();
    EXPECT_TRUE(keptNotTheHeaps(first)) << "a list of 64 children gave back its block";
    node_pool::deallocate(first, 1792);
    EXPECT_EQ(node_pool::usage().heapBlocksKept, 1u);
    // Up to 64 KiB a block waits; one past it goes back to the heap, and so does one past 1,024
    // bytes no pool carves once eight sizes wait.
    const auto keptAfterGivingBack = [](size_t bytes) {
        const size_t before = node_pool::usage().heapBlocksKept;
        node_pool::deallocate(node_pool::allocate(bytes), bytes);
        return node_pool::usage().heapBlocksKept - before;
    };
    EXPECT_EQ(keptAfterGivingBack(65536), 1u) << "64 KiB";
    EXPECT_EQ(keptAfterGivingBack(65537), 0u) << "past 64 KiB";
    EXPECT_EQ(keptAfterGivingBack(1025), 1u) << "the smallest the heap gives";
    EXPECT_EQ(keptAfterGivingBack(1024), 0u) << "a pool's";
    std::vector<std::pair<void*, size_t>> taken;
    for (size_t bytes = 2048; bytes <= 2048 + 8 * 64; bytes += 64) taken.push_back({node_pool::allocate(bytes), bytes});
    for (auto [p, bytes] : taken) node_pool::deallocate(p, bytes);
    EXPECT_EQ(node_pool::usage().heapBlocksKept, 8u) << "eight sizes wait at most";
}

// Every kind of node the kit makes is made in the pools, each one block, and gives it back when
// it goes: a long list's rows of any kind, and a window built from a layout, stand together there.
TEST(NodePool, EveryKindOfNodeTheKitMakesTakesOneBlockAndGivesItBack) {
    const std::vector<std::pair<const char*, std::function<NodePtr()>>> makers = {
        {"list box", [] { return ZUListBox::boxWithWidthHeight(10, 10); }},
        {"text box", [] { return ZUTextBox::boxWithWidthHeight(10, 10); }},
        {"multi-page", [] { return ZUMultiPage::pageWithType(0); }},
        {"page scroll box", [] { return ZUPageScrollBox::boxWithWidthHeight(10, 10); }},
        {"edit", [] { return ZUEdit::edit(); }},
        {"count-down", [] { return CountDownNode::newCountDownNode(); }},
        {"radio group", [] { return ZURadioGroup::newZURadioGroup(); }},
        {"frame window", [] { return FrameWindow::frameWnd(); }},
        {"page hint", [] { return ZUPageHint::hintWithType(); }},
        {"marked-up text", [] { return ParsedNode::getParsedNode("x", 0, 12); }},
    };
    for (const auto& [kind, make] : makers) {
        const size_t before = node_pool::usage().blocks;
        NodePtr n = make();
        ASSERT_NE(n, nullptr) << kind;
        EXPECT_EQ(node_pool::usage().blocks, before + 1) << kind;
        n.reset();
        EXPECT_EQ(node_pool::usage().blocks, before) << kind;
    }
    // A layout's window and its six nodes, and the window's keys of its children.
    const size_t before = node_pool::usage().blocks;
    NodePtr window = buildNodeFromJson(
        R"({"kind": "window", "children": [{"kind": "label"}, {"kind": "image"}, {"kind": "textbox"}, {"kind": "listbox"},)"
        R"( {"kind": "multipage"}, {"kind": "pagescrollbox"}]})");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getChildrenCount(), 6u);
    EXPECT_EQ(node_pool::usage().blocks, before + 8);
    window.reset();
    EXPECT_EQ(node_pool::usage().blocks, before);
}

// Labels of one size, grouped by the chunk they stand in: made one at a time, a label that makes
// the pool take a new chunk starts the next group, and the last group has one label.
struct LabelsByChunk {
    std::vector<std::vector<NodePtr>> chunks;
    void makeUntilChunks(size_t count) {
        chunks.assign(1, {});
        for (size_t had = node_pool::usage().chunks;;) {
            NodePtr label = ZULabel::labelWithTextFont("x", "", 12);
            const size_t now = node_pool::usage().chunks;
            if (now != had) chunks.emplace_back();
            had = now;
            chunks.back().push_back(std::move(label));
            if (chunks.size() == count) return;
        }
    }
};

// A settle gives back every emptied chunk of a size but one, however the others came to be one
// too many: emptied beside the one kept, left by the chunk with room emptying, or left when the
// chunks with room filled up.
TEST(NodePool, EveryEmptiedChunkOfASizeButOneGoesBackAtTheNextSettle) {
    Host host;
    host.call([] {
        std::vector<NodePtr> many;
        for (int i = 0; i < 3000; ++i) many.push_back(ZULabel::labelWithTextFont("x", "", 12));
    });
    const size_t base = node_pool::usage().chunks;  // with the labels' size's one emptied chunk
    {
        LabelsByChunk labels;
        host.call([&] { labels.makeUntilChunks(2); });
        ASSERT_EQ(node_pool::usage().chunks, base + 1) << "the emptied chunk filled first";
        host.call([&] { labels.chunks[0].clear(); });
        ASSERT_EQ(node_pool::usage().chunks, base + 1) << "the first chunk emptied: the one kept";
        host.call([&] { labels.chunks[1].clear(); });
        EXPECT_EQ(node_pool::usage().chunks, base) << "the chunk with room emptied too: one of the two goes";
    }
    {
        LabelsByChunk labels;
        host.call([&] { labels.makeUntilChunks(4); });
        ASSERT_EQ(node_pool::usage().chunks, base + 3);
        host.call([&] {
            labels.chunks[3].clear();     // the only chunk with room empties, and keeps its place
            labels.chunks[1].pop_back();  // the second gets room
            labels.chunks[2].clear();     // and the third empties: the one kept
        });
        ASSERT_EQ(node_pool::usage().chunks, base + 3);
        // The second fills: the chunk left with room is the last, empty, one too many with the third.
        host.call([&] { labels.chunks[1].push_back(ZULabel::labelWithTextFont("x", "", 12)); });
        EXPECT_EQ(node_pool::usage().chunks, base + 2);
        host.call([&] {
            labels.chunks[0].clear();
            labels.chunks[1].clear();
        });
        EXPECT_EQ(node_pool::usage().chunks, base);
    }
}

// A window of many rows drawn again in one call: the new rows and their lists of children take
// the blocks the dropped rows gave back (emptied chunks wait for them until the host settles), and
// every block goes back when the window closes.
TEST(NodePool, AWindowOfManyRowsDrawnAgainInOneCallTakesTheBlocksItsRowsLeftAndGivesThemAllBack) {
    Host host;
    struct Shown {
        size_t blocks = 0, chunks = 0, chunksDrawnAgain = 0;
    };
    // A window of `rows` rows of one child each: opened, drawn again in one call (its rows
    // dropped and made anew), and closed.
    auto openRedrawClose = [&host](int rows) {
        auto fill = [rows](ZUNode& window) {
            for (int i = 0; i < rows; ++i) {
                auto row = ZUNode::node();
                row->addChild(ZUNode::node(), 0, 1);
                window.addChild(row, 0, i);
            }
        };
        Shown shown;
        host.call([&] {
            auto window = ZUWindow::window();
            fill(*window);
            getRunningScene()->getUINode()->addChild(window, 0, 4301);
        });
        shown.blocks = node_pool::usage().blocks;
        shown.chunks = node_pool::usage().chunks;
        host.call([&] {
            NodePtr window = getRunningScene()->getUINode()->getChildByTag(4301);
            window->removeAllChildrenWithCleanup();
            fill(*window);
            shown.chunksDrawnAgain = node_pool::usage().chunks;
        });
        host.call([] { getRunningScene()->getUINode()->removeChildByTag(4301); });
        return shown;
    };
    openRedrawClose(10);
    const node_pool::Usage before = node_pool::usage();
    const Shown shown = openRedrawClose(10000);
    EXPECT_EQ(shown.blocks, before.blocks + 30001) << "the window, its rows, their children and the rows' lists of children";
    EXPECT_GE(shown.chunks, before.chunks + 100) << "30,000 blocks stand in chunks";
    EXPECT_LE(shown.chunksDrawnAgain, shown.chunks) << "the new rows stand where the dropped ones stood";
    const node_pool::Usage after = node_pool::usage();
    EXPECT_EQ(after.blocks, before.blocks);
    EXPECT_LE(after.chunks, before.chunks + 32) << "the window's chunks went back; at most an empty one of each of the 32 sizes stays";
}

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
