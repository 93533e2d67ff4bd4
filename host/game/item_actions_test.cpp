/*
 * Sends item requests through the transport to a host with a bag filled by the test, then checks
 * the bag, the indicator and the number of mount page refreshes. Each send raises the indicator
 * first, so finding it down shows that the answer lowered it.
 */
#include "host/game/item_actions.h"

#include "host/game/bag.h"
#include "host/host.h"
#include "host/net/message_center.h"
#include "host/net/transport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ItemActions : public ::testing::Test {
protected:
    ItemActions() {
        host.registerEntry("Mounts3_RefreshByC", [this] { ++refreshes; });
    }
    void add(uint32_t id, uint32_t type, int position = 0, uint32_t owner = 0) {
        BagItem item;
        item.id = id;
        item.idType = type;
        item.position = position;
        item.ownerId = owner;
        host.bag().addItem(item);
    }
    // Sends a request as the layer does: the busy indicator up, then the body.
    void send(uint16_t type, const BodyBuilder& body) {
        host.call([&] {
            auto s = ZUDataTransStream::streamWithCommand(type);
            for (uint8_t b : body.bytes()) s->writeByte(b);
            ZUActivityIndicator::show();
            ZUDataTransThread::getSingleton()->transData(s);
        });
    }
    // Ids come in the bag's own order, so the expected lists depend on that order too.
    std::vector<uint32_t> bagLying() {
        std::vector<uint32_t> out;
        for (size_t i = 0; i < host.bag().ItemSize(); ++i)
            if (host.bag().getItemInfo(i)->position == 0) out.push_back(host.bag().getItemInfo(i)->id);
        return out;
    }
    Host host;
    int refreshes = 0;
};

TEST_F(ItemActions, PuttingOnSwapsTheWornPieceBackIntoTheBag) {
    add(1, 2530000104u);
    add(2, 2530000204u, 113, 7);
    send(1009, BodyBuilder().u16(5).u32(1).u8(113).u16(0).u32(7));
    EXPECT_FALSE(host.indicator().shown);
    ASSERT_TRUE(host.bag().getItemByPositionOwner(113, 7));
    EXPECT_EQ(host.bag().getItemByPositionOwner(113, 7)->id, 1u);
    EXPECT_EQ(bagLying(), std::vector<uint32_t>{2});
    EXPECT_EQ(refreshes, 1);
    // An unknown id ends the answer after the indicator is lowered but before any refresh, so the
    // count stays at 1.
    send(1009, BodyBuilder().u16(5).u32(99).u8(113).u16(0).u32(7));  // no such item
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(host.indicator().shown);
}

TEST_F(ItemActions, SellingTakesPiecesOutOfTheBag) {
    add(1, 2510000102u);
    add(2, 2510000103u);
    add(3, 2510000104u);
    add(4, 2510000105u, 111, 7);  // worn: kept
    add(5, 3901000031u);          // no mount piece: kept
    send(1033, BodyBuilder().u16(2).u32(1).u32(1));
    EXPECT_EQ(bagLying(), (std::vector<uint32_t>{2, 3, 5}));
    // The mask is 28, qualities 3 to 5: pieces 2 and 3 end in 3 and 4 and go. Piece 4 ends in 5
    // but has position 111, and item 5 is outside the mount range.
    send(1009, BodyBuilder().u16(201).u32(4 | 8 | 16));  // blue, purple, yellow
    EXPECT_EQ(bagLying(), (std::vector<uint32_t>{5}));
    ASSERT_TRUE(host.bag().getItem(4));
    // One refresh for each request, though the second sold two pieces.
    EXPECT_EQ(refreshes, 2);
    EXPECT_FALSE(host.indicator().shown);
}

}  // namespace
