// The loot auction's two pages of the expedition window (page 1 the lots, 2 the own bids) and what
// they share: the page (33 the merit label, 34 the empty-list text, 1 the list box of rows, built
// ten at a time), the row (tagged 100 + r from 1, with its background, item slot, item name and
// the action button 500 + r at its right end) and the module that gathers a list from its parts.
#pragma once

#include "host/kit/item_tip.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/base_package.h"
#include "layer/framework/layer.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The page of an auction tab of the expedition window.
struct AuctionPage {
    int index;             // the tab page of the expedition window
    const char* emptyKey;  // the empty-list text
    // The page while the expedition's own window stands, else null.
    std::shared_ptr<ZUNode> page() const;
    // An empty part (end: the last one): the page shows the empty text, after the merit label
    // when it is the end.
    void showEmpty(uint32_t merit, bool end) const;
    // The merit label, a new list with the first ten of n rows (row(r) builds row r from 1), and
    // onScrollToEnd on the list when there are more.
    void draw(uint32_t merit, size_t n, const std::function<std::shared_ptr<ZUNode>(size_t)>& row,
              ClickHandler onScrollToEnd) const;
    // Ten more of n rows after those the list shows (none while it shows none).
    void more(size_t n, const std::function<std::shared_ptr<ZUNode>(size_t)>& row) const;
    // A part of the page's list (after the busy indicator closed): the merit, then the count and
    // its records appended to goods; an empty part shows the empty text. True when the records
    // read end the list and the page is to be drawn; false, and nothing kept, for a part cut in
    // its head or inside a record.
    template <class Record, auto Key>
    bool readPart(ZUDataTransStream& dt, bool end, PartedList<Record, Key>& goods, uint32_t& merit) const {
        const uint32_t m = dt.readInt();
        const uint32_t count = dt.readShort();
        if (dt.isShort()) return false;
        std::vector<Record> part;
        readRecords(dt, count, part);
        if (dt.isShort()) return false;
        merit = m;
        if (count == 0) {
            showEmpty(m, end);
            return false;
        }
        goods.part(std::move(part));
        return end;
    }
};

// The head of an auction row r (from 1): the node tagged 100 + r with its background, the item
// slot tagged itemTag at its left and the item's name tagged nameTag.
std::shared_ptr<ZUNode> auctionRow(size_t r, uint32_t itemType, int itemTag, ClickHandler onItem, int nameTag);
// The action button of row r (the claim or the bid): tagged 500 + r, titled, at the row's right end.
void addAuctionRowButton(ZUNode& row, size_t r, const std::string& title, ClickHandler onPress);
// The item's name from the item table (L of it), or a blank.
std::string expeditionItemName(uint32_t type);
// An item slot tagged `tag`: the slot background, and the item's face with onTouch when the face
// resolves (no face and no action otherwise).
std::shared_ptr<ZUButton> expeditionItemButton(uint32_t type, int tag, ClickHandler onTouch);

// The module of an auction page: the records of its list (Record, with its idItemType, found by
// its member Key) gathered from the parts, the merit last told, and the page drawn from them; row
// r shows the record at place r - 1. Derived gives the page (`static constexpr AuctionPage kPage`)
// and its row builder (`NodePtr newRow(size_t r) const`).
template <class Derived, class Record, auto Key>
class AuctionList : public Module {
public:
    void load() override {}

    // Forgets the records held (the page keeps what it shows).
    void releaseControl() { Goods.clear(); }
    // A part of the list (end: the last one, which draws the page); each closes the busy indicator.
    void recvPart(ZUDataTransStream& dt, bool end) {
        CloseWaitWnd();
        if (Derived::kPage.readPart(dt, end, Goods, m_playerProffer)) showBiddingList();
    }
    // The same for the running layer's module, and its update of one record (Derived's
    // recvUpdate); without the module the busy indicator only closes.
    static void deliverPart(ZUDataTransStream& dt, bool end) {
        if (auto* m = layerModule<Derived>()) m->recvPart(dt, end);
        else CloseWaitWnd();
    }
    static void deliverUpdate(ZUDataTransStream& dt) {
        if (auto* m = layerModule<Derived>()) m->recvUpdate(dt);
        else CloseWaitWnd();
    }
    static void releaseRunning() {
        if (auto* m = layerModule<Derived>()) m->releaseControl();
    }
    // Draws the page from the records held: the first ten rows, ten more at each scroll to the end.
    void showBiddingList() {
        // The method is this base's: the module to call it on is the derived one.
        Derived::kPage.draw(m_playerProffer, Goods.size(), rows(), on<&AuctionList::showGoodsListEnd, Derived>());
    }
    void showGoodsListEnd() { Derived::kPage.more(Goods.size(), rows()); }

protected:
    // The record of a row (from 1), or null.
    const Record* record(size_t r) const { return r >= 1 && r <= Goods.size() ? &Goods[r - 1] : nullptr; }
    // The item tip of a row's item, for its item slot tagged first + the row.
    void showItemOfRow(int tag, int first) const {
        if (const Record* g = record(static_cast<size_t>(tag - first))) showTip(g->idItemType);
    }

    PartedList<Record, Key> Goods;
    uint32_t m_playerProffer = 0;

private:
    std::function<std::shared_ptr<ZUNode>(size_t)> rows() const {
        return [this](size_t r) { return static_cast<const Derived*>(this)->newRow(r); };
    }
};
