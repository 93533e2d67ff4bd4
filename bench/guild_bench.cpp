// Guild: replies must be read and drawn well inside one frame (16 ms); a reply handler or a window
// build stays under 50 us at 50 rows and 2 us a row beyond.
//   MemberList/N      the guild window opened for a leader (asking 11 and 12) and a member list of N
//                     rows drawn into its member table (each pass closes the window again)
//   MemberListOneRecordParts/N   the guild window opened for a leader and a member list of N rows
//                     (OneRecordParts) in N replies of one member (12), each drawn into the member
//                     table (each pass closes the window again)
//   MemberUpdatesOneRecordParts/N   the same window with N members (not timed), then an update
//                     (13) of each member, one a reply, newest first: `rows` counts the rows that show
//                     the update's login ("online", where the list said "3 days ago")
//   ActivityWindow    a campaign list of five read and the activity window 4421 built
//   Dispatch/S        one _MSG_TRIBE reply of sub-action S through the hub to its handler (the
//                     modules that take 41, 55 and 56 as sub-messages loaded), read whole
//   GuildList/N       the guild window of a player without a guild opened (asking 6) and a guild
//                     list of N read, its first ten rows drawn (each pass closes the window again)
//   BossList/N        an expedition boss list of N in parts of 50 and its last part, which opens
//                     window 4419 with N rows (the window's close between passes is not timed)
//   BidHistory/N      the expedition window's own-bids tab: a bid history of N in parts of 50 and
//                     its last part, drawn ten rows at a time (the tab change between passes not
//                     timed)
//   Altar/N           the altar window 1001 opened by a statue reply, its three incense kinds and
//                     N records (each pass removes the window again)
//   CardWindow        the guild card window opened by reply 62 and a deal reply read, its deal
//                     started (each pass closes the window again)
#include "bench/bench_layer.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/guild/guild.h"
#include "layer/guildwar/guildwar.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class Guild : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "base_Package", "SharedDialogs", "TipWindows", "MainInterface", "BattleTeam5",
                    "SocietyControllScreen", "SocietyMainLayer", "SocietyCreateLayer", "OtherSocietyListLayer", "SocietyExpedition", "SocietyExpedition4Module", "Society_Worship", "ArmyTraining",
                    "SocietyLotteryScreen"});
        host->hero().setID(1);
        host->hero().setIdTribe(77);
        host->hero().setRank(1);
        for (uint32_t type : {275u, 276u, 280u, 281u, 271u, 272u}) host->mapLayerState().setUnlocked(type, true);
    }
    // A member record of guild 77, last seen at `login`.
    static void writeMember(BodyBuilder& b, uint32_t id, const std::string& login) {
        b.u32(id).str("Member " + std::to_string(id)).u16(40).u8(id % 5 == 0 ? 3 : 4).u32(id).u8(1).u32(10).u32(1000 + id).str(login);
    }
    static std::vector<uint8_t> members(uint32_t n) {
        BodyBuilder b;
        b.u16(12).u32(77).u8(n);
        for (uint32_t id = 2; id < n + 2; ++id) writeMember(b, id, id % 2 ? "online" : "3 days ago");
        return b.bytes();
    }
    // The altar's records: a line each in its text box 1001-1-3, each with its time.
    static size_t altarRecords() {
        auto box = ZUTypeCast::as<ZUTextBox>(ZUFunction::getUiNodeByIdlist("1001-1-3"));
        const std::string text = box ? box->getText() : "";
        size_t n = 0;
        for (size_t at = text.find("[10:00]"); at != std::string::npos; at = text.find("[10:00]", at + 1)) ++n;
        return n;
    }
    // The altar's incense kind rows (tagged 101 to 103 on window 1001, beside the record frame 102)
    // that show their kind's name (4).
    static size_t incenseKinds() {
        const NodePtr wnd = ZUFunction::getUiNodeByIdlist("1001");
        size_t n = 0;
        if (wnd)
            for (const NodePtr& row : wnd->getChildren())
                n += row->getTag() >= 101 && row->getTag() <= 103 && row->childByTag(4) != nullptr;
        return n;
    }
    // The activity window's campaign cards (101 to 107 on pages 1 and 2 of 4421-10): those whose
    // attempts digits (17 and 18) stand, and those open (their cover 14 hidden).
    static std::pair<size_t, size_t> campaignCards() {
        size_t counted = 0, open = 0;
        for (const char* page : {"4421-10-1", "4421-10-2"}) {
            const NodePtr p = ZUFunction::getUiNodeByIdlist(page);
            if (!p) continue;
            for (const NodePtr& card : p->getChildren()) {
                counted += card->childByTag(17) && card->childByTag(18);
                const ZUNode* cover = card->childByTag(14);
                open += cover && !cover->getIsVisible();
            }
        }
        return {counted, open};
    }
    // A reply of one member, of sub-action `sub` (12 a list part, 13 an update).
    static std::vector<uint8_t> member(uint32_t sub, uint32_t id, const std::string& login) {
        BodyBuilder b;
        b.u16(sub).u32(77).u8(1);
        writeMember(b, id, login);
        return b.bytes();
    }
    // The open guild window's member table.
    static constexpr TagPath kMemberRows{"8012-801201-0-2-1001"};
    // Its rows.
    size_t memberRows() { return listItems(*host, kMemberRows); }
    // Its rows whose last login (label 6) reads `login`.
    size_t memberRowsSeen(const std::string& login) {
        size_t n = 0;
        host->call([&] { n = listRowsWhere(kMemberRows, [&](const ZUNode& row, size_t) { return labelText(row, 6) == login; }); });
        return n;
    }
    void closeAll() {
        host->call([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
        host->senderState().clearSent();
    }
};

BENCHMARK_DEFINE_F(Guild, MemberList)(benchmark::State& state) {
    const auto n = static_cast<uint32_t>(state.range(0));
    const auto list = members(n);
    size_t rows = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->call([] { open_SocietyScreen(); });
        host->deliverReply(_MSG_TRIBE, list);
        if (last()) rows = memberRows();
        closeAll();
    }
    reportRows(state, rows, n);
}
BENCHMARK_REGISTER_F(Guild, MemberList)->Arg(50)->Arg(255)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Guild, MemberListOneRecordParts)(benchmark::State& state) {
    const auto n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t id = 2; id < n + 2; ++id) parts.push_back(member(12, id, id % 2 ? "online" : "3 days ago"));
    size_t rows = 0;
    for (auto _ : state) {
        host->call([] { open_SocietyScreen(); });
        for (const auto& part : parts) host->deliverReply(_MSG_TRIBE, part);
        state.PauseTiming();
        rows = memberRows();
        closeAll();
        state.ResumeTiming();
    }
    countParts(state);
    reportRows(state, rows, n);
}
BENCHMARK_REGISTER_F(Guild, MemberListOneRecordParts)->Apply(OneRecordParts);

BENCHMARK_DEFINE_F(Guild, MemberUpdatesOneRecordParts)(benchmark::State& state) {
    const auto n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts, updates;
    for (uint32_t id = 2; id < n + 2; ++id) parts.push_back(member(12, id, "3 days ago"));
    for (uint32_t id = n + 1; id >= 2; --id) updates.push_back(member(13, id, "online"));
    size_t rows = 0, online = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host->call([] { open_SocietyScreen(); });
        for (const auto& part : parts) host->deliverReply(_MSG_TRIBE, part);
        state.ResumeTiming();
        for (const auto& u : updates) host->deliverReply(_MSG_TRIBE, u);
        state.PauseTiming();
        rows = memberRows();
        online = memberRowsSeen("online");
        closeAll();
        state.ResumeTiming();
    }
    countParts(state);
    // Every member's row shows his update: seen "online", where the list had "3 days ago"; no
    // other row stands.
    reportRows(state, online, n) && reportMade(state, "members", rows, n);
}
BENCHMARK_REGISTER_F(Guild, MemberUpdatesOneRecordParts)->Apply(OneRecordParts);

BENCHMARK_DEFINE_F(Guild, GuildList)(benchmark::State& state) {
    BodyBuilder b;
    const auto n = static_cast<uint32_t>(state.range(0));
    b.u16(6).u8(n);
    for (uint32_t id = 1; id <= n; ++id)
        b.u32(id).u16(id).str("Guild " + std::to_string(id)).str("Leader " + std::to_string(id)).u16(5).u16(12).u16(30).u8(
            id % 7 == 0 ? 1 : 0);
    const auto list = b.bytes();
    host->hero().setRank(0);
    size_t rows = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->call([] { open_SocietyScreen(); });
        host->deliverReply(_MSG_TRIBE, list);
        if (last()) rows = listItems("8012-801201-0-1");
        closeAll();
    }
    host->hero().setRank(1);
    // The window shows the first ten guilds of the list.
    reportRows(state, rows, std::min(n, 10u));
}
BENCHMARK_REGISTER_F(Guild, GuildList)->Arg(50)->Arg(255)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Guild, BossList)(benchmark::State& state) {
    const auto n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t first = 0; first < n; first += 50) {
        const uint32_t count = std::min(50u, n - first);
        BodyBuilder b;
        b.u16(first + count < n ? 87 : 88).u32(3000).u32(40).u16(count);
        for (uint32_t k = first; k < first + count; ++k)
            b.u32(10 + k).u8(k % 2).u16(30).u32(15000).u8(1).u8(3).u8(0).u8(2).u32(500000).u32(1000000).u8(k % 3).u32(1).u32(
                 2).str("Boss " + std::to_string(k));
        parts.push_back(b.bytes());
    }
    size_t rows = 0;
    for (auto _ : state) {
        for (const auto& p : parts) host->deliverReply(_MSG_TRIBE, p);
        state.PauseTiming();
        rows = listItems("4419-1-0-100-3");
        closeAll();
        state.ResumeTiming();
    }
    reportRows(state, rows, n);
}
BENCHMARK_REGISTER_F(Guild, BossList)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Guild, BidHistory)(benchmark::State& state) {
    const auto n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t first = 0; first < n; first += 50) {
        const uint32_t count = std::min(50u, n - first);
        BodyBuilder b;
        b.u16(first + count < n ? 96 : 97).u32(900).u16(count);
        for (uint32_t k = first; k < first + count; ++k)
            b.u32(k + 1).u32(5001).u32(300).u32(700).u8(k % 2).str("Winner " + std::to_string(k)).u32(90000 + k);
        parts.push_back(b.bytes());
    }
    host->deliverReply(_MSG_TRIBE, BodyBuilder().u16(88).u32(300).u32(40).u16(0).bytes());
    size_t rows = 0;
    for (auto _ : state) {
        for (const auto& p : parts) host->deliverReply(_MSG_TRIBE, p);
        state.PauseTiming();
        rows = listItems("4419-1-2-1");
        host->call([] { SocietyExpedition4::releaseControl(); });
        state.ResumeTiming();
    }
    closeAll();
    // The tab draws the history ten rows at a time: the first ten.
    reportRows(state, rows, std::min(n, 10u));
}
BENCHMARK_REGISTER_F(Guild, BidHistory)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Guild, Altar)(benchmark::State& state) {
    const auto n = static_cast<uint32_t>(state.range(0));
    const auto statue = BodyBuilder().u16(4).u16(12).u32(300).u32(900).u32(0).bytes();
    BodyBuilder kinds, records;
    kinds.u16(1).u8(3);
    for (uint32_t k = 0; k < 3; ++k) kinds.u8(7 + k).str("*3Incense").str("Award 100").str("Cost 10").u32(1).u8(1);
    records.u16(2).u8(n);
    for (uint32_t k = 0; k < n; ++k) records.u32(k).str("Member " + std::to_string(k)).str(" burnt incense").str("[10:00]");
    const auto a = kinds.bytes(), r = records.bytes();
    size_t shown = 0, incense = 0;
    for (auto _ : state) {
        host->deliverReply(_MSG_ALTAR, statue);
        host->deliverReply(_MSG_ALTAR, a);
        host->deliverReply(_MSG_ALTAR, r);
        state.PauseTiming();
        shown = altarRecords();
        incense = incenseKinds();
        host->call([] {
            if (ZUBaseScene* scene = getCurentScene()) scene->getUINode()->removeChildByTag(1001);
        });
        state.ResumeTiming();
    }
    reportRows(state, shown, n) && reportMade(state, "kinds", incense, 3);
}
BENCHMARK_REGISTER_F(Guild, Altar)->Arg(8)->Arg(50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Guild, ActivityWindow)(benchmark::State& state) {
    BodyBuilder b;
    b.u16(30).u8(5);
    for (uint32_t type = 1; type <= 5; ++type) b.u16(type).str("A campaign of the guild").u8(type + 2).u8(1);
    const auto list = b.bytes();
    size_t counted = 0, open = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_TRIBE, list);
        if (last()) std::tie(counted, open) = campaignCards();
        closeAll();
    }
    // The seven cards open; the five with an attempts count show their campaign's.
    reportRows(state, counted, 5) && reportMade(state, "cards", open, 7);
}
BENCHMARK_REGISTER_F(Guild, ActivityWindow)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Guild, CardWindow)(benchmark::State& state) {
    BodyBuilder open, deal;
    open.u16(62).u16(3).str("Gold *2x2 today");
    deal.u16(63).str("Lucky");
    for (uint32_t i = 0; i < 6; ++i) deal.u32(100 + i);
    deal.str("An award of 100 coins");
    const auto a = open.bytes(), b = deal.bytes();
    size_t dealt = 0, panel = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_TRIBE, a);
        host->deliverReply(_MSG_TRIBE, b);
        if (last()) {
            dealt = tagsBelow("8016", 801601, 801606);
            panel = childCount("8016-8016001");
        }
        closeAll();
    }
    // The deal starts with the first card (801601) face down; the top panel shows the draws left
    // and the detail.
    reportMade(state, "cards", dealt, 1) && reportMade(state, "panel_lines", panel, 2);
}
BENCHMARK_REGISTER_F(Guild, CardWindow)->Unit(benchmark::kMicrosecond);

// A body for each routed sub-action: what its handler reads, with the main page standing.
std::vector<uint8_t> bodyOf(uint32_t sub) {
    BodyBuilder b;
    b.u16(sub);
    switch (sub) {
        case 11:
        case 81:
            b.u32(77).u16(5).str("Tigers").str("Boss").u16(12).u16(30).u32(3).u32(400).u32(900).str("Notice").str(
                "Intro").u32(40).u8(0).u32(60).u32(70);
            break;
        case 4: b.u32(999); break;
        case 7:
        case 49: b.u32(300); break;
        case 12:
        case 13: b.u32(77).u8(0); break;
        case 14:
        case 29:
        case 80:
        case 86: b.u8(0); break;
        case 17: b.u32(5); break;
        case 30: b.u8(0); break;
        case 60: b.str("Vote"); break;
        case 71: b.u8(7).u32(3); break;
        case 77:
        case 78: b.u16(1).u8(1).u8(1).u32(3).str("Ann"); break;
        case 41: b.u8(1).u8(0); break;                                       // the boss times: none
        case 55: b.u16(12).u8(0).u32(2).u8(1).str("Boss").str("Tigers"); break;  // the sign-up info
        case 56: b.u8(0); break;                                             // the signed-up guilds: none
        case 87:
        case 88: b.u32(3000).u32(40).u16(0); break;                          // an expedition boss list part
        case 91: b.u32(3000).u32(10).u8(1).u32(500).u8(0); break;            // a boss's refresh
        case 96:
        case 97: b.u32(900).u16(0); break;                                   // a bid history part
        case 99: b.u32(900).u32(1); break;                                   // a bid taken
        default: b.u32(0); break;
    }
    return b.bytes();
}

BENCHMARK_DEFINE_F(Guild, Dispatch)(benchmark::State& state) {
    const auto sub = static_cast<uint32_t>(state.range(0));
    const auto body = bodyOf(sub);
    // The modules 41, 55 and 56 hand their replies to, as sub-messages.
    host->call([this] {
        for (const char* m : {"TribleBossSet", "armyGroupFightl", "armyGroupFight2"}) layer->runModule(m);
    });
    host->call([] { open_SocietyScreen(); });
    host->traceLog().clear();
    for (auto _ : state) {
        host->deliverReply(_MSG_TRIBE, body);
        state.PauseTiming();
        if (sub == 1 || sub == 3 || sub == 8 || sub == 30 || sub == 71 || sub == 60 || sub == 41 || sub == 55 || sub == 88) {
            closeAll();
            host->call([] { open_SocietyScreen(); });
        }
        host->senderState().clearSent();
        state.ResumeTiming();
    }
    // The hub hands the reply to its handler, which reads it whole: nothing traced (no reply
    // passed over or short, no sub-message without its subscriber).
    reportMade(state, "traced", host->traceLog().size(), 0);
}
BENCHMARK_REGISTER_F(Guild, Dispatch)
    ->ArgName("sub")
    ->Arg(1)->Arg(3)->Arg(4)->Arg(6)->Arg(7)->Arg(8)->Arg(11)->Arg(12)->Arg(13)->Arg(14)->Arg(17)->Arg(28)->Arg(29)
    ->Arg(30)->Arg(41)->Arg(49)->Arg(55)->Arg(56)->Arg(57)->Arg(58)->Arg(60)->Arg(61)->Arg(71)->Arg(77)->Arg(78)
    ->Arg(80)->Arg(81)->Arg(84)->Arg(85)->Arg(86)->Arg(87)->Arg(88)->Arg(91)->Arg(94)->Arg(95)->Arg(96)->Arg(97)
    ->Arg(98)->Arg(99)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
