/*
 * Carries out item requests on the host's bag, or hands a purchase on to LuaShopBuyItem. Each
 * answer takes the busy indicator down before it reads anything, so even a refused request leaves
 * none showing. The fields are then read in order, and a short request ends there with the bag
 * unchanged.
 */
#include "host/game/item_actions.h"

#include "host/game/bag.h"
#include "host/game/shop.h"
#include "host/host.h"
#include "host/net/message_center.h"

#include <vector>

namespace {

constexpr uint32_t kMountEquipFirst = 2510000000u, kMountEquipLast = 2569999999u;

bool isMountEquip(uint32_t type) { return type >= kMountEquipFirst && type <= kMountEquipLast; }

void refreshMountPage(Host& host) { host.callEntryIfRegistered("Mounts3_RefreshByC"); }

// Soul jades name only the first position of their ring (71, or 77 for orange ones); the server
// puts the jade into the first free one of the six.
constexpr uint32_t kSoulJadeFirst = 1901000000u, kSoulJadeLast = 1910000015u;
constexpr int kSoulJadeRing = 6;

bool isSoulJade(uint32_t type) { return type >= kSoulJadeFirst && type <= kSoulJadeLast; }

int freeRingPosition(const ItemProcessor& bag, int first, uint32_t owner) {
    for (int p = first; p < first + kSoulJadeRing; ++p)
        if (!bag.getItemByPositionOwner(p, owner)) return p;
    // With all six taken the first is given, and the caller swaps out the jade there: from 71,
    // positions 71 to 76 are tried, then 71 is reused.
    return first;
}

}  // namespace

void answerItemEquip(Host& host, ZUDataTransStream& request) {
    ZUActivityIndicator::close();
    const uint32_t id = request.readInt();
    int position = static_cast<int>(request.readByte());
    request.readShort();
    const uint32_t owner = request.readInt();
    ItemProcessor& bag = host.bag();
    const BagItem* item = bag.getItem(id);
    if (request.isShort() || !item) return;
    // A copy, because the entry behind the pointer is removed before the item is added again.
    BagItem moved = *item;
    const bool mount = isMountEquip(moved.idType);
    const bool jade = isSoulJade(moved.idType);
    if (jade) position = freeRingPosition(bag, position, owner);
    // An item already worn at this position is found here as well; it goes back to the bag, then
    // is removed by id and placed again from the copy.
    if (const BagItem* worn = bag.getItemByPositionOwner(position, owner)) {
        BagItem back = *worn;
        bag.removeItem(back.id);
        back.position = 0;
        back.ownerId = 0;
        bag.addItem(back);
    }
    bag.removeItem(id);
    moved.position = position;
    moved.ownerId = owner;
    bag.addItem(moved);
    if (mount) refreshMountPage(host);
    if (jade) host.callEntryIfRegistered("SoulJade_refreshSoulJadeWnd");
}

void answerShopSell(Host& host, ZUDataTransStream& request) {
    ZUActivityIndicator::close();
    const uint32_t id = request.readInt();
    request.readInt();
    const BagItem* item = host.bag().getItem(id);
    if (request.isShort() || !item) return;
    // Worked out before the removal, after which the pointer must not be used.
    const bool mount = isMountEquip(item->idType);
    host.bag().removeItem(id);
    if (mount) refreshMountPage(host);
}

void answerShopBuy(Host&, ZUDataTransStream& request) {
    ZUActivityIndicator::close();
    const uint32_t kind = request.readShort();
    const uint32_t type = request.readInt();
    const uint32_t count = request.readInt();
    if (request.isShort()) return;
    LuaShopBuyItem(static_cast<int>(kind), type, static_cast<int>(count));
}

void answerMountEquipSell(Host& host, ZUDataTransStream& request) {
    ZUActivityIndicator::close();
    const uint32_t mask = request.readInt();
    if (request.isShort()) return;
    ItemProcessor& bag = host.bag();
    // Ids are gathered first, since removing during the walk could shift the indexes still to
    // come.
    std::vector<uint32_t> sold;
    for (size_t i = 0; i < bag.ItemSize(); ++i) {
        const BagItem* item = bag.getItemInfo(i);
        const uint32_t quality = item->idType % 10;
        // The type's last digit is the quality: 2510000103 gives 3, so mask 4 (bit 2) sells it.
        // Quality 0 is ruled out before the shift, where quality - 1 would wrap around.
        if (isMountEquip(item->idType) && item->position == 0 && quality >= 1 && (mask >> (quality - 1) & 1))
            sold.push_back(item->id);
    }
    for (uint32_t id : sold) bag.removeItem(id);
    refreshMountPage(host);
}
