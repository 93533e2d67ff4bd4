// The host's shop: an item bought in one call, the host running the purchase itself (price,
// prompts, payment and the bag's update). The stand-in takes no money and adds nothing to the bag;
// it keeps every purchase it is asked for, in order (purchases()), and writes each to the host
// trace as "LuaShopBuyItem(kind, type, count)".
#pragma once

#include <cstdint>
#include <vector>

// Purchase kinds: 1 the ordinary purchase, 2 the ingot purchase.
void LuaShopBuyItem(int kind, uint32_t itemType, int count);

struct ShopPurchase {
    int kind = 0;
    uint32_t itemType = 0;
    int count = 0;
    bool operator==(const ShopPurchase&) const = default;
};

class HostShop {
public:
    // Null without a host.
    static HostShop* getSingleton();
    void buy(int kind, uint32_t itemType, int count);
    const std::vector<ShopPurchase>& purchases() const { return m_purchases; }

private:
    std::vector<ShopPurchase> m_purchases;
};
