// The honour hunt's two entries: it shows no page of its own.
#include "host/host.h"
#include "host/kit/widgets.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/exchange_shop.h"
#include "layer/framework/game_values.h"
#include "layer/framework/screen.h"
#include "layer/treasurehunt/hunt.h"
#include "layer/treasurehunt/hunt_parts.h"

LAYER_MODULE_NAMED(TreasureHunt4Module, "TreasureHunt4");

namespace {

constexpr TagPath kTabs{"11002-1"};
constexpr int kRetitledTag = 15;

}  // namespace

void TreasureHunt4::setRechargeInfo(const MSG_Info1* list) {
    if (auto* m = layerModule<TreasureHunt4Module>()) m->setRechargeInfo(list);
}
void TreasureHunt4_resh_btn() {
    if (auto* m = layerModule<TreasureHunt4Module>()) m->resh_btn();
}

void TreasureHunt4Module::load() {
    if (Host* host = Host::current()) host->registerEntry("TreasureHunt4_resh_btn", entry<&TreasureHunt4Module::resh_btn>());
}

void TreasureHunt4Module::setRechargeInfo(const MSG_Info1* list) {
    if (list)
        if (const stExchangeGood* good = hunt_parts::partnerGood(*list)) m_RechargeCost = good->usCostNum;
    // With a cost or without, the honour hunt has no page whose figures would change.
}

void TreasureHunt4Module::resh_btn() {
    auto tabs = uiFind<ZUMultiPage>(kTabs);
    NodePtr page = tabs ? tabs->getPageWithTag(500) : nullptr;
    if (!page) return;
    const int free = Clearance_re_mojintime();
    if (free <= 0) return;
    // Tag 15 directly below the page node: the page holds only the hunt page's root there, so the
    // titles stay as the hunt page set them.
    auto button = find<ZUButton>(page, kRetitledTag);
    if (!button) return;
    button->setTitle(L("str21204") + std::to_string(free) + L("str21205"));
    button->setTitleFontSize(F(12));
}
