// Friends and mail: a reply must be read and shown well inside one frame (16 ms).
//   MailboxListReply4      the mailbox's list reply of four mails, from its bytes to the filled
//                          inbox page (the window open, as it is when the reply comes)
//   FriendListReply200     a friends reply of 200 records into an empty friends list, kept in
//                          contact order
//   FriendListUpdate200    the same 200 records again: every one an update of a known friend
//   FriendsWindowOpen200   the friends window opened on a list of 200 friends (203 cells, 21
//                          pages), then taken down again
#include "bench/bench_layer.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/friend/friend.h"

#include <benchmark/benchmark.h>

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

}  // namespace
