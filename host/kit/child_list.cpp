#include "host/kit/child_list.h"

#include "host/kit/node.h"
#include "host/kit/node_pool.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

const NodePtr& Children::at(size_t i) const {
    if (i >= m_count) throw std::out_of_range("Children::at");
    return m_first[i];
}

bool operator==(Children a, const std::vector<NodePtr>& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

namespace {
// Below this many children a scan of the keys is as quick as the index.
constexpr size_t kIndexedChildren = 24;
// A node that has children mostly has a few.
constexpr uint32_t kFirstRoom = 8;

// The first lines of a node's block (its counts, class and children, and its class's first
// members), asked for ahead of their use.
void prefetchNode(const ZUNode* n) {
    const char* p = reinterpret_cast<const char*>(n);
    for (int line = 0; line < 4; ++line) __builtin_prefetch(p + 64 * line, 1);
}
}  // namespace

ChildList::~ChildList() {
    if (!m_at) return;
    // A row's children stand apart in memory, and each is read in several places as it goes:
    // asked for some children ahead, their reads overlap rather than wait one after another
    // (docs/performance.md, "Clears that ask for rows ahead", has what that buys).
    constexpr uint32_t kAhead = 8;
    for (uint32_t i = 0; i < m_size && i < kAhead; ++i) prefetchNode(m_at[i].get());
    for (uint32_t i = 0; i < m_size; ++i) {
        if (i + kAhead < m_size) prefetchNode(m_at[i + kAhead].get());
        m_at[i]->m_parent = nullptr;
        std::destroy_at(m_at + i);
    }
    freeBlock(m_at, m_room);
}

void ChildList::freeBlock(NodePtr* at, uint32_t room) noexcept { node_pool::deallocate(at, blockBytes(room)); }

void ChildList::grow() {
    const uint32_t room = m_room ? 2 * m_room : kFirstRoom;
    auto* at = static_cast<NodePtr*>(node_pool::allocate(blockBytes(room)));
    if (m_at) {
        for (uint32_t i = 0; i < m_size; ++i) {
            ::new (at + i) NodePtr(std::move(m_at[i]));
            std::destroy_at(m_at + i);
        }
        std::copy_n(keys(), m_size, reinterpret_cast<Key*>(at + room));
        freeBlock(m_at, m_room);
    }
    m_at = at;
    m_room = room;
}

void ChildList::add(ZUNode& owner, NodePtr&& child) {
    if (m_size == m_room) grow();
    Key* k = keys();
    if (m_size > 0 && k[m_size - 1].order == UINT32_MAX) {
        // The orders ran out (after some four billion children came): numbered again from 0.
        for (uint32_t i = 0; i < m_size; ++i) k[i].order = m_at[i]->m_place.order = i;
    }
    ZUNode& c = *child;
    c.m_parent = &owner;
    c.m_place = {m_size, m_size > 0 ? k[m_size - 1].order + 1 : 0};
    if (m_byTag) (*m_byTag)[c.m_tag].push_back(&c);
    k[m_size] = {c.m_tag, c.m_place.order, c.m_kind};
    ::new (m_at + m_size++) NodePtr(std::move(child));
}

std::optional<size_t> ChildList::placeOf(const ZUNode& child) const {
    if (child.m_place.slot < m_size && m_at[child.m_place.slot].get() == &child) return child.m_place.slot;
    const Key* k = keys();
    const Key* it = std::lower_bound(k, k + m_size, child.m_place.order,
                                     [](const Key& key, uint32_t order) { return key.order < order; });
    const size_t at = static_cast<size_t>(it - k);
    // (A node leaving in a clear may share its order with a child that came since.)
    if (at == m_size || it->order != child.m_place.order || m_at[at].get() != &child) return std::nullopt;
    child.m_place.slot = static_cast<uint32_t>(at);
    return at;
}

void ChildList::erase(size_t at) {
    std::move(m_at + at + 1, m_at + m_size, m_at + at);
    Key* k = keys();
    std::copy(k + at + 1, k + m_size, k + at);
    std::destroy_at(m_at + --m_size);
}

void ChildList::unindex(const ZUNode& child, int tag) {
    const auto it = m_byTag->find(tag);
    if (it == m_byTag->end()) return;
    std::vector<ZUNode*>& hits = it->second;
    if (hits.size() == 1) {
        if (hits.front() == &child) m_byTag->erase(it);
        return;
    }
    const auto at = std::lower_bound(hits.begin(), hits.end(), child.m_place.order,
                                     [](const ZUNode* c, uint32_t order) { return c->m_place.order < order; });
    if (at != hits.end() && *at == &child) hits.erase(at);
}

void ChildList::indexAt(ZUNode& child, int tag) {
    std::vector<ZUNode*>& hits = (*m_byTag)[tag];
    const auto at = std::upper_bound(hits.begin(), hits.end(), child.m_place.order,
                                     [](uint32_t order, const ZUNode* c) { return order < c->m_place.order; });
    hits.insert(at, &child);
}

void ChildList::remove(ZUNode& child) {
    settle();
    if (const std::optional<size_t> at = placeOf(child)) {
        erase(*at);
        if (m_byTag) unindex(child, child.m_tag);
    }
    child.m_parent = nullptr;
}

void ChildList::retag(const ZUNode& child, int tag) {
    const std::optional<size_t> at = placeOf(child);
    if (!at) return;
    keys()[*at].tag = tag;
    if (m_byTag) {
        unindex(child, child.m_tag);
        indexAt(*m_at[*at], tag);
    }
}

void ChildList::numberDue(const std::deque<NodePtr>& order, size_t from) {
    m_dueFrom = m_dueOrder ? std::min(m_dueFrom, static_cast<uint32_t>(from)) : static_cast<uint32_t>(from);
    m_dueOrder = &order;
    m_byTag.reset();
}

void ChildList::writeDueNumbers() const {
    const std::deque<NodePtr>& items = *std::exchange(m_dueOrder, nullptr);
    bool changed = false;
    for (size_t i = m_dueFrom; i < items.size(); ++i) {
        ZUNode& item = *items[i];
        const int number = static_cast<int>(i);
        if (!item.m_numbered || item.m_tag == number) continue;
        const std::optional<size_t> at = placeOf(item);
        if (!at) continue;  // (not a child: one another node took)
        item.m_tag = number;
        keys()[*at].tag = number;
        changed = true;
    }
    if (changed) m_byTag.reset();  // many tags moved: made again at the next lookup
}

const std::vector<ZUNode*>* ChildList::indexed(int tag) const {
    settle();
    if (m_size < kIndexedChildren) return nullptr;
    if (!m_byTag) {
        m_byTag = std::make_unique<TagIndex>();
        const Key* k = keys();
        for (size_t i = 0; i < m_size; ++i) (*m_byTag)[k[i].tag].push_back(m_at[i].get());
    }
    static const std::vector<ZUNode*> none;
    const auto it = m_byTag->find(tag);
    return it == m_byTag->end() ? &none : &it->second;
}

const NodePtr* ChildList::findPlace(int tag) const {
    const Key* k = keys();
    if (m_newestWins) {
        for (size_t i = m_size; i-- > 0;)
            if (k[i].tag == tag) return &m_at[i];
        return nullptr;
    }
    for (size_t i = 0; i < m_size; ++i)
        if (k[i].tag == tag) return &m_at[i];
    return nullptr;
}

ZUNode* ChildList::find(int tag) const {
    settle();
    if (m_size >= kIndexedChildren) {
        const std::vector<ZUNode*>& hits = *indexed(tag);
        if (hits.empty()) return nullptr;
        return m_newestWins ? hits.back() : hits.front();
    }
    const NodePtr* c = findPlace(tag);
    return c ? c->get() : nullptr;
}

const NodePtr* ChildList::findHeld(int tag) const {
    // A reference copied from the list's own is a plain add on one thread, where one taken from
    // the child (shared_from_this) is an atomic step and then a read of the count just written
    // (docs/performance.md, "Children found at their places", has what that costs).
    if (m_size >= kIndexedChildren) {
        ZUNode* c = find(tag);
        if (!c) return nullptr;
        const std::optional<size_t> at = placeOf(*c);
        return at ? &m_at[*at] : nullptr;
    }
    settle();
    return findPlace(tag);
}

ZUNode* ChildList::findOfKind(int tag, NodeKind kind) const {
    settle();
    if (m_size >= kIndexedChildren) {
        ZUNode* c = find(tag);
        return c && c->m_kind == kind ? c : nullptr;
    }
    // Read from the key, so that none of the child is read until it is used, as a boss list's
    // refresh finds a row's bar, label and buttons by kind (docs/performance.md, "A node's members
    // in the order it is met", has what that buys).
    const NodePtr* c = findPlace(tag);
    if (!c) return nullptr;
    return keys()[c - m_at].kind == kind ? c->get() : nullptr;
}

std::vector<NodePtr> ChildList::allWithTag(int tag) const {
    settle();
    std::vector<NodePtr> out;
    const Key* k = keys();
    for (size_t i = 0; i < m_size; ++i)
        if (k[i].tag == tag) out.push_back(m_at[i]);
    return out;
}

template <class List>
void ChildList::takeOutAll(ZUNode& owner, List* named) {
    settle();  // the leaving ones carry the numbers they had
    NodePtr* const leaving = std::exchange(m_at, nullptr);
    const uint32_t count = std::exchange(m_size, 0), room = std::exchange(m_room, 0);
    m_byTag.reset();
    for (uint32_t i = 0; i < count; ++i) {
        ZUNode* c = leaving[i].get();
        // Not a child named twice, nor one that a close handler before it took out, moved or put
        // back: that one heard it left when the handler took it, and stands where it was put.
        if (c->m_parent == &owner && (m_size == 0 || !placeOf(*c))) {
            c->m_parent = nullptr;
            c->onDetached();
        }
        std::destroy_at(leaving + i);
        if (named) (*named)[i].reset();
    }
    // The list keeps its room for the next children, unless some came while these left.
    if (leaving && !m_at) {
        m_at = leaving;
        m_room = room;
    } else if (leaving) {
        freeBlock(leaving, room);
    }
}
template void ChildList::takeOutAll(ZUNode&, std::vector<NodePtr>*);

template <class List>
bool ChildList::takeOut(ZUNode& owner, List& children) {
    settle();  // the leaving ones carry the numbers they had
    // Every child leaving, named in the order they stand (a list box's clear, mostly): one pass,
    // each child touched once while at hand.
    if (!children.empty() && children.size() == m_size && std::equal(children.begin(), children.end(), m_at)) {
        takeOutAll(owner, &children);
        return true;
    }
    // The leaving children lose their parent first, so that one pass keeps the others in order.
    std::vector<ZUNode*> leaving;
    leaving.reserve(children.size());
    for (const NodePtr& c : children) {
        if (!c || c->m_parent != &owner) continue;  // not a child (or named twice)
        c->m_parent = nullptr;
        leaving.push_back(c.get());
    }
    if (leaving.empty()) return false;
    Key* k = keys();
    uint32_t kept = 0;
    for (uint32_t i = 0; i < m_size; ++i) {
        ZUNode* c = m_at[i].get();
        if (c->m_parent != &owner) continue;
        c->m_place.slot = kept;
        if (kept != i) {
            m_at[kept] = std::move(m_at[i]);
            k[kept] = k[i];
        }
        ++kept;
    }
    // `children` holds the leaving ones while they hear of it; it lets them go last, in order.
    std::destroy(m_at + kept, m_at + m_size);
    m_size = kept;
    unindexLeaving(leaving, owner);
    for (ZUNode* c : leaving) c->onDetached();
    return false;
}
template bool ChildList::takeOut(ZUNode&, std::vector<NodePtr>&);
template bool ChildList::takeOut(ZUNode&, std::deque<NodePtr>&);

void ChildList::unindexLeaving(const std::vector<ZUNode*>& leaving, const ZUNode& owner) {
    if (!m_byTag) return;
    if (leaving.size() >= m_size) {
        m_byTag.reset();  // most went: made again from the few at the next lookup
        return;
    }
    // Each tag the leaving ones had loses them in one pass over its children (many children may
    // share a tag): the leaving ones have no parent now.
    std::vector<int> tags;
    tags.reserve(leaving.size());
    for (const ZUNode* c : leaving) tags.push_back(c->m_tag);
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    for (int tag : tags) {
        const auto it = m_byTag->find(tag);
        if (it == m_byTag->end()) continue;
        std::erase_if(it->second, [&owner](const ZUNode* c) { return c->m_parent != &owner; });
        if (it->second.empty()) m_byTag->erase(it);
    }
}

template <class List>
void ChildList::letGo(List& rows) {
    // The rows of a partial clear (rows put in on top, the list in another order than the
    // children) were made long before and stand apart: each is asked for in three stages, its
    // first lines six rows ahead, its list of children four ahead (once they are at hand), its
    // children's first lines two ahead, so that several rows' reads overlap. Only a row that goes
    // with the list is read further than its first lines (one held elsewhere stays). An award list
    // sent one row a part, whose first part clears the rows the last one made, gains by it
    // (docs/performance.md, "Clears that ask for rows ahead").
    constexpr std::ptrdiff_t kRowAhead = 6, kListAhead = 4, kChildrenAhead = 2;
    const auto end = rows.end();
    const auto ahead = [&](std::ptrdiff_t k) { return rows.begin() + std::min<std::ptrdiff_t>(k, std::ssize(rows)); };
    auto first = ahead(kRowAhead), list = ahead(kListAhead), children = ahead(kChildrenAhead);
    for (auto row = rows.begin(); row != end; ++row) {
        if (first != end) {
            if (const ZUNode* r = first->get()) prefetchNode(r);
            ++first;
        }
        if (list != end) {
            if (const ZUNode* r = list->get(); r && r->m_children.m_at && list->use_count() == 1)
                __builtin_prefetch(r->m_children.m_at);
            ++list;
        }
        if (children != end) {
            if (const ZUNode* r = children->get(); r && children->use_count() == 1)
                for (const NodePtr& c : r->m_children.all()) prefetchNode(c.get());
            ++children;
        }
        row->reset();
    }
}
template void ChildList::letGo(std::vector<NodePtr>&);
template void ChildList::letGo(std::deque<NodePtr>&);
