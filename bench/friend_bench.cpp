// Friends and mail: a reply must be read and shown well inside one frame (16 ms).
//   MailboxListReply4      the mailbox's list reply of four mails, from its bytes to the filled
//                          inbox page (the window open, as it is when the reply comes)
//   FriendListReply200     a friends reply of 200 records into an empty friends list, kept in
//                          contact order
//   FriendListUpdate200    the same 200 records again: every one an update of a known friend
//   FriendsWindowOpen200   the friends window opened on a list of 200 friends (203 cells, 21
//                          pages), then taken down again
//   FriendsWindowDraw200   the open friends window drawing a list of 200 friends (203 cells, 21
//                          pages)
//   FriendsWindowDraw/N    the same with N friends (1,000, 2,500, 10,000) that arrived in replies of
//                          250, drawn again with nothing changed (the cells stand and are kept);
//                          per_friend is the cost of one friend
//   FriendsWindowDrawChanged/N  the same, each drawing after every friend's level changed (replies
//                          taken in between, untimed), so that no cell is kept; `levels` counts
//                          the cells that show their friend's new level
//   FriendMergeFresh/N     N friends (200, 2,500, 10,000) arriving in replies of 250 into an empty
//                          friends list; per_friend is the cost of one friend
//   FriendMergeUpdate/N    the same replies again into the full list: every record an update
// The cost of a friend should hardly grow with the list: placing one is logarithmic.
#include "bench/bench_layer.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/friend/friend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

class FriendsAndMail : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "SharedDialogs", "NewFriends1", "NewFriends2", "NewFriends3", "NewFriends4",
                    "NewFriends5", "NewFriends", "MailScreen"});
        host->mapLayerState().setUnlocked(UNLOCK_TYPE_MAIL, true);
    }

    static std::vector<uint8_t> friendsReply(int n) {
        BodyBuilder b;
        b.u16(MSG_FRIEND_GETINFO).u8(static_cast<uint32_t>(n));
        for (int i = 0; i < n; ++i)
            b.u32(10000 + i).str("Player " + std::to_string(i)).u8(i % 3 ? 1 : 0).u32(static_cast<uint32_t>(i * 7 % 90))
                .u32(5).str("Guild").str("Archer").u32(100).u32(i).u32(1 + i % 5).u16(static_cast<uint32_t>(i % 4));
        return b.bytes();
    }

    // Friends 0 .. n-1 in replies of at most 250 records, arriving in no order of level: a level
    // from 1 to 90 (`shift` moves every one), two of three online.
    static std::vector<std::vector<uint8_t>> friendParts(int n, int shift = 0) {
        constexpr int kPart = 250;
        std::vector<std::vector<uint8_t>> parts;
        for (int first = 0; first < n; first += kPart) {
            const int count = std::min(kPart, n - first);
            BodyBuilder b;
            b.u16(MSG_FRIEND_GETINFO).u8(static_cast<uint32_t>(count));
            for (int i = first; i < first + count; ++i)
                b.u32(10000 + static_cast<uint32_t>(i)).str("Player " + std::to_string(i)).u8(i % 3 ? 1 : 0)
                    .u32(static_cast<uint32_t>((i * 7919 + shift) % 90 + 1)).u32(5).str("Guild").str("Archer").u32(100)
                    .u32(static_cast<uint32_t>(i)).u32(1 + static_cast<uint32_t>(i) % 5).u16(static_cast<uint32_t>(i % 4));
            parts.push_back(b.bytes());
        }
        return parts;
    }

    void deliverAll(const std::vector<std::vector<uint8_t>>& parts) {
        for (const auto& body : parts) host->deliverReply(_MSG_FRIEND, body);
    }

    // The friends window opened on the friends held, then drawn again at every iteration.
    void drawEachIteration(benchmark::State& state) {
        host->call([] { NewFriends_showNewFriendsWnd(); });
        for (auto _ : state) host->call([] { NewFriends_setDataToNewFriendsWnd(); });
    }

    // The friends window's cells that show something: at grid page P, slot C, the holder 1 with its
    // content 1 (4301-1-0-1-2-P-C-1-1).
    static size_t cellsShown() {
        return cellsWhere("4301-1-0-1-2", [](const ZUNode& slot) {
            const ZUNode* holder = slot.childByTag(1);
            return holder && holder->childByTag(1);
        });
    }
    // The friends held, and, where the benchmark opened the friends window, what the window shows
    // of them: the friends list's three action cells and a cell a friend, ten cells a grid page.
    static bool reportFriends(benchmark::State& state, size_t friends, bool windowOpen) {
        if (!reportRows(state, heldFriends(), friends)) return false;
        if (!windowOpen) return true;
        if (!ZUFunction::getUiNodeByIdlist("4301")) {
            state.SkipWithError("the friends window 4301 does not stand");
            return false;
        }
        return reportMade(state, "cells", cellsShown(), friends + 3) &&
               reportMade(state, "pages", pageCount("4301-1-0-1-2"), (friends + 3 + 9) / 10);
    }
    // The friends window's player cells whose level (2) reads the level friendParts(n, shift) gave
    // the friend its name (5) reads: "Player i", at level (7919 i + shift) % 90 + 1.
    static size_t levelsShown(int shift) {
        const std::string word = L("str3257");
        return cellsWhere("4301-1-0-1-2", [&](const ZUNode& slot) {
            const ZUNode* holder = slot.childByTag(1);
            const ZUNode* cell = holder ? holder->childByTag(1) : nullptr;
            if (!cell) return false;
            const std::string_view name = labelText(*cell, 5);
            constexpr std::string_view kName = "Player ";
            const std::optional<size_t> i = name.starts_with(kName) ? numberIn(name.substr(kName.size())) : std::nullopt;
            return i && labelText(*cell, 2) == word + std::to_string((*i * 7919 + static_cast<size_t>(shift)) % 90 + 1);
        });
    }
    static size_t heldFriends() {
        const FriendList* list = NewFriend_getFriendData();
        return list ? list->size() : 0;
    }

    static void countFriends(benchmark::State& state) {
        state.counters["per_friend"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                          benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
    }
};

BENCHMARK_DEFINE_F(FriendsAndMail, MailboxListReply4)(benchmark::State& state) {
    host->call([] { open_MailScreen(); });
    BodyBuilder b;
    b.u16(MAILACTION_QUERY_LIST).u32(9).u8(4);
    for (uint32_t i = 0; i < 4; ++i)
        b.u32(500 + i).str("Sender " + std::to_string(i)).str("A title").u8(1).u32(i ? 0 : 7001).u16(1).str("3 days").u8(0);
    const std::vector<uint8_t> body = b.bytes();
    for (auto _ : state) host->deliverReply(_MSG_MAILBOX, body);
    size_t rows = 0;
    for (int row = 1; row <= 4; ++row) rows += childCount("8006-800601-0-2", row);
    reportRows(state, rows, 4);
}
BENCHMARK_REGISTER_F(FriendsAndMail, MailboxListReply4)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendListReply200)(benchmark::State& state) {
    const std::vector<uint8_t> body = friendsReply(200);
    for (auto _ : state) {
        host->call([] { NewFriends_clearData(); });
        host->deliverReply(_MSG_FRIEND, body);
    }
    reportFriends(state, 200, false);
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendListReply200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendListUpdate200)(benchmark::State& state) {
    const std::vector<uint8_t> body = friendsReply(200);
    host->deliverReply(_MSG_FRIEND, body);
    for (auto _ : state) host->deliverReply(_MSG_FRIEND, body);
    reportFriends(state, 200, false);
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendListUpdate200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendsWindowOpen200)(benchmark::State& state) {
    host->deliverReply(_MSG_FRIEND, friendsReply(200));
    size_t cells = 0, pages = 0;
    LastIteration last(state);
    for (auto _ : state)
        host->call([&] {
            NewFriends_showNewFriendsWnd();
            if (last()) {
                cells = cellsShown();
                pages = pageCount("4301-1-0-1-2");
            }
            removeWindowCtrlByTag(4301);
        });
    reportMade(state, "cells", cells, 203) && reportMade(state, "pages", pages, 21);
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendsWindowOpen200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendsWindowDraw200)(benchmark::State& state) {
    host->deliverReply(_MSG_FRIEND, friendsReply(200));
    drawEachIteration(state);
    reportFriends(state, 200, true);
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendsWindowDraw200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendsWindowDraw)(benchmark::State& state) {
    deliverAll(friendParts(static_cast<int>(state.range(0))));
    drawEachIteration(state);
    countFriends(state);
    reportFriends(state, static_cast<size_t>(state.range(0)), true);
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendsWindowDraw)->Arg(1000)->Arg(2500)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendsWindowDrawChanged)(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto before = friendParts(n), after = friendParts(n, 1);
    deliverAll(before);
    host->call([] { NewFriends_showNewFriendsWnd(); });
    bool shifted = false;
    for (auto _ : state) {
        state.PauseTiming();
        shifted = !shifted;
        deliverAll(shifted ? after : before);
        state.ResumeTiming();
        host->call([] { NewFriends_setDataToNewFriendsWnd(); });
    }
    countFriends(state);
    // The last drawing shows the levels of the last replies, every friend's changed.
    reportFriends(state, static_cast<size_t>(n), true) &&
        reportMade(state, "levels", levelsShown(shifted ? 1 : 0), static_cast<size_t>(n));
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendsWindowDrawChanged)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendMergeFresh)(benchmark::State& state) {
    const auto parts = friendParts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        host->call([] { NewFriends_clearData(); });
        deliverAll(parts);
    }
    countFriends(state);
    reportFriends(state, static_cast<size_t>(state.range(0)), false);
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendMergeFresh)->Arg(200)->Arg(2500)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendMergeUpdate)(benchmark::State& state) {
    const auto parts = friendParts(static_cast<int>(state.range(0)));
    deliverAll(parts);
    for (auto _ : state) deliverAll(parts);
    countFriends(state);
    reportFriends(state, static_cast<size_t>(state.range(0)), false);
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendMergeUpdate)->Arg(200)->Arg(2500)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
