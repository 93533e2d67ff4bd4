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
//                          250; per_friend is the cost of one friend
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
#include "layer/framework/layer.h"
#include "layer/friend/friend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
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
    // from 1 to 90, two of three online.
    static std::vector<std::vector<uint8_t>> friendParts(int n) {
        constexpr int kPart = 250;
        std::vector<std::vector<uint8_t>> parts;
        for (int first = 0; first < n; first += kPart) {
            const int count = std::min(kPart, n - first);
            BodyBuilder b;
            b.u16(MSG_FRIEND_GETINFO).u8(static_cast<uint32_t>(count));
            for (int i = first; i < first + count; ++i)
                b.u32(10000 + static_cast<uint32_t>(i)).str("Player " + std::to_string(i)).u8(i % 3 ? 1 : 0)
                    .u32(static_cast<uint32_t>(i * 7919 % 90 + 1)).u32(5).str("Guild").str("Archer").u32(100)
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
}
BENCHMARK_REGISTER_F(FriendsAndMail, MailboxListReply4)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendListReply200)(benchmark::State& state) {
    const std::vector<uint8_t> body = friendsReply(200);
    for (auto _ : state) {
        host->call([] { NewFriends_clearData(); });
        host->deliverReply(_MSG_FRIEND, body);
    }
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendListReply200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendListUpdate200)(benchmark::State& state) {
    const std::vector<uint8_t> body = friendsReply(200);
    host->deliverReply(_MSG_FRIEND, body);
    for (auto _ : state) host->deliverReply(_MSG_FRIEND, body);
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendListUpdate200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendsWindowOpen200)(benchmark::State& state) {
    host->deliverReply(_MSG_FRIEND, friendsReply(200));
    for (auto _ : state)
        host->call([] {
            NewFriends_showNewFriendsWnd();
            removeWindowCtrlByTag(4301);
        });
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendsWindowOpen200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendsWindowDraw200)(benchmark::State& state) {
    host->deliverReply(_MSG_FRIEND, friendsReply(200));
    drawEachIteration(state);
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendsWindowDraw200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendsWindowDraw)(benchmark::State& state) {
    deliverAll(friendParts(static_cast<int>(state.range(0))));
    drawEachIteration(state);
    countFriends(state);
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendsWindowDraw)->Arg(1000)->Arg(2500)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendMergeFresh)(benchmark::State& state) {
    const auto parts = friendParts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        host->call([] { NewFriends_clearData(); });
        deliverAll(parts);
    }
    countFriends(state);
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendMergeFresh)->Arg(200)->Arg(2500)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FriendsAndMail, FriendMergeUpdate)(benchmark::State& state) {
    const auto parts = friendParts(static_cast<int>(state.range(0)));
    deliverAll(parts);
    for (auto _ : state) deliverAll(parts);
    countFriends(state);
}
BENCHMARK_REGISTER_F(FriendsAndMail, FriendMergeUpdate)->Arg(200)->Arg(2500)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
