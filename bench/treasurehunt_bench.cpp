// Treasure hunt: every reply handler and window build within 50 us at 50 rows and 2 us a row beyond.
//   ShowMore50      the hunt's show-more reply of 50 prize goods to a built page 0: the list read
//                   and the hunt page built afresh with its ring and featured column
//   Result50        a fifty-hunt result of 50 prizes read and handed to the spin
//   ExchangePage50  the exchange page's first showing with a shop list of 50 goods: the page tree,
//                   the prize panels, the 25 columns of cards, the partner line and the lamps
//   BagPush50       a push of 50 hunt-bag items read and merged into a bag of 50
//   BagWindow32     the hunt bag window 11005 opened on 32 items, drawn, and closed
//   History50       the closing part of a hunt history of 50 finds: the box with its 50 lines
//   MoreRewards/n   a more-rewards window (14000) filled with n prize goods, the partner first
#include "bench/bench_layer.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/treasurehunt/treasurehunt.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

class Hunt : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "WingsShop", "WingsShop1",
                    "WingsShop2", "Clearance_reward", "TreasureHunt", "TreasureHunt1", "TreasureHunt2",
                    "TreasureHunt3", "TreasureHunt4"});
        host->call([] { TreasureHunt::sendHuntWndReq(); });
        host->deliverReply(_MSG_COPYAWARD, record(EVENTAWARD_TREASURE_INFO, 11));
    }
    // A hunt record of n prizes round the ring (items of the pack's table).
    static std::vector<uint8_t> record(uint32_t sub, uint32_t n) {
        BodyBuilder b;
        b.u16(sub).u32(0).u32(0).u32(0).u16(n);
        for (uint32_t i = 0; i < n; ++i) b.u32(100010105 + i % 6).u32(1).u32(i % 11 + 1);
        b.u32(0);
        return b.bytes();
    }
    // The labels below the node at the path that show the text.
    static size_t labelsReading(const TagPath& path, const std::string& text) {
        return nodesBelow(path, [&](const ZUNode& n) {
            const auto* label = ZUTypeCast::kindCast<ZULabel>(const_cast<ZUNode*>(&n));
            return label && label->getString() == text;
        });
    }
    static std::vector<uint8_t> showMore(uint32_t n) {
        BodyBuilder b;
        b.u8(EXCHANGESHOPACT_SHOW_MORE).u8(EXCHANGE_TYPE_HUNT_TREASURE).u8(n);
        for (uint32_t i = 0; i < n; ++i) b.u32(100010105 + i % 6).u32(3901000021).u16(5).u32(20270105).u32(20270112).u32(i);
        return b.bytes();
    }
};

BENCHMARK_DEFINE_F(Hunt, ShowMore50)(benchmark::State& state) {
    const std::vector<uint8_t> body = showMore(50);
    host->deliverReply(_MSG_EXCHANGESHOP, body);
    for (auto _ : state) host->deliverReply(_MSG_EXCHANGESHOP, body);
    // The ring's eleven prize slots (4 to 14) with their counts, and the featured column naming
    // the list's first two goods.
    size_t slots = 0;
    for (int slot = 4; slot <= 14; ++slot) slots += childCount(TagPath{"11002-1-500-1-2"}.then(slot), 0);
    const size_t featured = (labelsReading("11002-1-500-1-3", "Iron Sword") > 0) + (labelsReading("11002-1-500-1-3", "Steel Sword") > 0);
    reportRows(state, slots, 11) && reportMade(state, "featured", featured, 2);
}
BENCHMARK_REGISTER_F(Hunt, ShowMore50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Hunt, Result50)(benchmark::State& state) {
    host->deliverReply(_MSG_EXCHANGESHOP, showMore(2));
    const std::vector<uint8_t> body = record(EVENTAWARD_TREASURE_HUNT, 50);
    host->traceLog().clear();
    for (auto _ : state) host->deliverReply(_MSG_COPYAWARD, body);
    // The spin keeps the result unseen until it turns: the result must reach it whole (nothing
    // traced).
    reportMade(state, "traced", host->traceLog().size(), 0);
}
BENCHMARK_REGISTER_F(Hunt, Result50)->Unit(benchmark::kMicrosecond);

constexpr TagPath kTabs{"11002-1"};
constexpr TagPath kBagButton{"11002-1-500-1-55"};
constexpr TagPath kHistoryBox{"11002-555"};

// A push of n hunt-bag items at places from 700.
std::vector<uint8_t> bagPush(uint32_t n) {
    BodyBuilder b;
    b.u16(ITEMSHOW_ADDITEM).u8(n);
    for (uint32_t i = 0; i < n; ++i)
        b.u32(9000 + i).u32(100010105 + i % 6).u32(1).u16(1).u8(0).u16(700 + i % 32).u32(0).u16(0).u8(0).u32(0).u32(0).u32(0).u32(0).u8(0);
    return b.bytes();
}

BENCHMARK_DEFINE_F(Hunt, ExchangePage50)(benchmark::State& state) {
    host->deliverReply(_MSG_EXCHANGESHOP, showMore(2));
    BodyBuilder list;
    list.u8(EXCHANGESHOPACT_END).u32(9).str("Hunt").u8(50);
    for (uint32_t i = 0; i < 50; ++i) list.u32(100010105 + i % 6).u32(3901000021).u16(i + 1).u16(3);
    host->deliverReply(_MSG_EXCHANGESHOP, list.bytes());
    for (auto _ : state)
        host->call([] {
            auto tabs = ZUTypeCast::as<ZUMultiPage>(kTabs.find());
            if (!tabs) return;
            if (NodePtr page = tabs->getPageWithTag(1000)) page->removeChildByTag(1, true);
            tabs->selectPageWithIndex(1);
        });
    // The shop's 50 goods as cards, two to a column (25), below the two prize panels (3 and 4,
    // each naming its prize).
    size_t cards = 0;
    if (const NodePtr list = ZUFunction::getUiNodeByIdlist("11002-1-1000-1-10"))
        for (const NodePtr& column : list->getChildren()) cards += column->getChildrenCount();
    reportRows(state, cards, 50) && reportMade(state, "columns", listItems("11002-1-1000-1-10"), 25) &&
        reportMade(state, "prizes", childCount("11002-1-1000-1-3", 31) + childCount("11002-1-1000-1-4", 31), 2);
}
BENCHMARK_REGISTER_F(Hunt, ExchangePage50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Hunt, BagPush50)(benchmark::State& state) {
    const std::vector<uint8_t> body = bagPush(50);
    host->deliverReply(_MSG_CHIBI_ITEMINFO, body);
    for (auto _ : state) host->deliverReply(_MSG_CHIBI_ITEMINFO, body);
    // The bag holds what was pushed: its window, opened afterwards, counts the 50 held ("... 50 /
    // 32": the items over the bag's 32 places) in the cells of the 32 places they lie on.
    host->deliverReply(_MSG_EXCHANGESHOP, showMore(2));
    host->call([] {
        if (auto bag = ZUTypeCast::as<ZUButton>(kBagButton.find())) bag->click();
    });
    auto count = ZUTypeCast::castNodeToLabel(ZUFunction::getUiNodeByIdlist("11005-2-17"));
    const std::string text = count ? count->getString() : "";
    // The number between the last space before " / " and it.
    const size_t slash = text.rfind(" / ");
    const size_t space = slash == std::string::npos || slash == 0 ? std::string::npos : text.rfind(' ', slash - 1);
    const std::optional<size_t> held =
        space == std::string::npos ? std::nullopt : numberIn(std::string_view(text).substr(space + 1, slash - space - 1));
    if (!held) {
        const std::string why = "the bag's count reads \"" + text + "\"";
        state.SkipWithError(why.c_str());
        return;
    }
    reportRows(state, *held, 50) && reportMade(state, "cells", childCount("11005-2-3"), 32);
}
BENCHMARK_REGISTER_F(Hunt, BagPush50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Hunt, BagWindow32)(benchmark::State& state) {
    host->deliverReply(_MSG_EXCHANGESHOP, showMore(2));
    host->deliverReply(_MSG_CHIBI_ITEMINFO, bagPush(32));
    size_t cells = 0;
    LastIteration last(state);
    for (auto _ : state)
        host->call([&] {
            if (auto bag = ZUTypeCast::as<ZUButton>(kBagButton.find())) bag->click();
            if (last()) cells = nodesBelow("11005-2-3", [](const ZUNode& n) { return n.kind() == NodeKind::Button && n.childByTag(1); });
            removeWindowCtrlByTag(11005);
        });
    // A cell an item, each with its amount (1).
    reportRows(state, cells, 32);
}
BENCHMARK_REGISTER_F(Hunt, BagWindow32)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Hunt, History50)(benchmark::State& state) {
    host->deliverReply(_MSG_EXCHANGESHOP, showMore(2));
    BodyBuilder part;
    part.u16(EVENTAWARD_TREASURE_WORLD_MSG).u16(50);
    for (uint32_t i = 0; i < 50; ++i) part.str("Finder").str("Prize");
    host->deliverReply(_MSG_COPYAWARD, part.bytes());
    const std::vector<uint8_t> last = BodyBuilder().u16(EVENTAWARD_TREASURE_WORLD_MSG).u16(0).bytes();
    size_t lines = 0;
    LastIteration lastIteration(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_COPYAWARD, last);
        if (lastIteration()) lines = listItems("11002-555-1-2");
        host->call([] {
            if (NodePtr box = kHistoryBox.find()) box->removeFromParentAndCleanup(true);
        });
    }
    reportRows(state, lines, 50);
}
BENCHMARK_REGISTER_F(Hunt, History50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_DEFINE_F(Hunt, MoreRewards)(benchmark::State& state) {
    std::vector<stMoreRewardInfo> goods(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < goods.size(); ++i) {
        goods[i].idItemtype = i == 0 ? 1001301 : 100010105 + i % 6;
        goods[i].nNum = 5;
        goods[i].dwBeginTime = 20270105;
        goods[i].dwEndTime = 20270112;
        goods[i].dwMadeNum = static_cast<uint32_t>(i % 3);
    }
    TreasureHunt::MoreRewardsLook look;
    look.windowTag = 14000;
    look.titleKey = "strdov00013";
    look.countKey = "strdov00009";
    look.rowTagBase = 99;
    look.showPartner = [](ZUButton&) { return true; };
    look.onPartner = look.onGood = look.onClose = [](int) {};
    size_t rows = 0;
    LastIteration last(state);
    for (auto _ : state)
        host->call([&] {
            auto wnd = ZUWindow::window();
            TreasureHunt::fillMoreRewardsWindow(*wnd, goods, look);
            benchmark::DoNotOptimize(wnd);
            if (last())
                if (auto list = ZUTypeCast::castNodeToListBox(TagPath{190, 192}.findIn(wnd))) rows = static_cast<size_t>(list->itemCount());
        });
    reportRows(state, rows, goods.size());
}
BENCHMARK_REGISTER_F(Hunt, MoreRewards)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);
