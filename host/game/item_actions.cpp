#include "host/game/item_actions.h"

#include "host/game/bag.h"
#include "host/host.h"
#include "host/net/message_center.h"

#include <vector>

namespace {

constexpr uint32_t kMountEquipFirst = 2510000000u, kMountEquipLast = 2569999999u;

bool isMountEquip(uint32_t type) { return type >= kMountEquipFirst && type <= kMountEquipLast; }

void refreshMountPage(Host& host) { host.callEntryIfRegistered("Mounts3_RefreshByC"); }

}  // namespace

void answerItemEquip(Host& host, ZUDataTransStream& request) {
    ZUActivityIndicator::close();
    const uint32_t id = request.readInt();
    const int position = static_cast<int>(request.readByte());
    request.readShort();
    const uint32_t owner = request.readInt();
    ItemProcessor& bag = host.bag();
    const BagItem* item = bag.getItem(id);
    if (request.isShort() || !item) return;
    BagItem moved = *item;
    const bool mount = isMountEquip(moved.idType);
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
}

void answerShopSell(Host& host, ZUDataTransStream& request) {
    ZUActivityIndicator::close();
    const uint32_t id = request.readInt();
    request.readInt();
    const BagItem* item = host.bag().getItem(id);
    if (request.isShort() || !item) return;
    const bool mount = isMountEquip(item->idType);
    host.bag().removeItem(id);
    if (mount) refreshMountPage(host);
}

void answerMountEquipSell(Host& host, ZUDataTransStream& request) {
    ZUActivityIndicator::close();
    const uint32_t mask = request.readInt();
    if (request.isShort()) return;
    ItemProcessor& bag = host.bag();
    std::vector<uint32_t> sold;
    for (size_t i = 0; i < bag.ItemSize(); ++i) {
        const BagItem* item = bag.getItemInfo(i);
        const uint32_t quality = item->idType % 10;
        if (isMountEquip(item->idType) && item->position == 0 && quality >= 1 && (mask >> (quality - 1) & 1))
            sold.push_back(item->id);
    }
    for (uint32_t id : sold) bag.removeItem(id);
    refreshMountPage(host);
}
