/*
 * Keeps the purchase log on the current host.
 */
#include "host/game/shop.h"

#include "host/host.h"

#include <string>

HostShop* HostShop::getSingleton() {
    Host* host = Host::current();
    return host ? &host->facility<HostShop>() : nullptr;
}

void HostShop::buy(int kind, uint32_t itemType, int count) {
    hostTrace("LuaShopBuyItem(" + std::to_string(kind) + ", " + std::to_string(itemType) + ", " + std::to_string(count) +
              ")");
    // Equal purchases stay separate entries, since repeated requests are not merged.
    m_purchases.push_back({kind, itemType, count});
}

void LuaShopBuyItem(int kind, uint32_t itemType, int count) {
    // Without a host the request is dropped, neither traced nor kept.
    if (HostShop* shop = HostShop::getSingleton()) shop->buy(kind, itemType, count);
}
