// The children of a node: the order they stand in, how one is found by its tag, and how they
// leave. ZUNode holds one (host/kit/node.h) and does all it does with its children through it.
//
// What holds, whatever is done to a node's children (host/kit/child_list_test.cpp holds it):
// - The children stand in the order they came; a child added again (moved, or put back while
//   it was leaving) comes last. Beside each child the list keeps its key: its tag, its kind and
//   the order it came in, a number that rises along the children. A lookup by tag or by kind
//   reads the keys, not the children.
// - Each child keeps its place (Place): its order, the same as its key's, and a slot never below
//   the place it stands at (a child moves only towards the front while it stays, as those before
//   it go). The slot finds it at once, or its order does by a binary search over the keys: taking
//   out or retagging one of many children searches none of them.
// - Every child's parent is the node that holds the list. A child leaves by losing its parent
//   first; then it hears it left (onDetached), and only after that does the list let it go (its
//   last reference with it, where the list held that).
// - From 24 children on, the first lookup by tag makes an index of the children by tag, each
//   tag's children in the order they came. It is kept true as children come, go and change tags,
//   and dropped when most go at once or their tags are numbered afresh.
// - Numbers due (a list box's items numbered by their places, see numberDue) are written before
//   anything reads a numbered child's tag, looks a child up by tag or takes one out.
// - The children and their keys stand in one block of the node pools (host/kit/node_pool.h),
//   taken with the first child, twice as large when full, and given back with the list: a node's
//   children cost the heap nothing until they are more than 32, and their memory comes and goes
//   with the nodes' own, however many lists a window holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class ZUNode;
using NodePtr = std::shared_ptr<ZUNode>;
enum class NodeKind : uint8_t;

// A node's children as its callers read them, first-added first: valid until they change.
class Children {
public:
    using value_type = NodePtr;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const NodePtr&;
    using const_reference = const NodePtr&;
    using iterator = const NodePtr*;
    using const_iterator = const NodePtr*;
    using reverse_iterator = std::reverse_iterator<const NodePtr*>;
    using const_reverse_iterator = std::reverse_iterator<const NodePtr*>;

    Children() = default;
    Children(const NodePtr* first, size_t count) : m_first(first), m_count(count) {}
    const NodePtr* begin() const { return m_first; }
    const NodePtr* end() const { return m_first + m_count; }
    reverse_iterator rbegin() const { return reverse_iterator(end()); }
    reverse_iterator rend() const { return reverse_iterator(begin()); }
    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const NodePtr& operator[](size_t i) const { return m_first[i]; }
    const NodePtr& at(size_t i) const;  // throws std::out_of_range past the last
    const NodePtr& front() const { return m_first[0]; }
    const NodePtr& back() const { return m_first[m_count - 1]; }
    // A copy the caller keeps whatever the children do next.
    operator std::vector<NodePtr>() const { return {begin(), end()}; }  // NOLINT: implicit by design
    friend bool operator==(Children a, const std::vector<NodePtr>& b);

private:
    const NodePtr* m_first = nullptr;
    size_t m_count = 0;
};

class ChildList {
public:
    // What a child keeps of its place among its parent's children (see the top of this file).
    struct Place {
        uint32_t slot = 0;
        uint32_t order = 0;
    };

    ChildList() = default;
    // The children go first to last, each losing its parent just before it goes.
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    Children all() const { return {m_at, m_size}; }
    size_t size() const { return m_size; }

    // ---- lookups by tag, the numbers due written first
    // On the UI root the newest child of a tag wins the lookups (pop-ups replace each other
    // there); elsewhere the first added.
    void setNewestWins(bool on) { m_newestWins = on; }
    ZUNode* find(int tag) const;
    // The same child as the list holds it, for a caller that takes a reference to it.
    const NodePtr* findHeld(int tag) const;
    // The child find() gives when it is of this kind, else null.
    ZUNode* findOfKind(int tag, NodeKind kind) const;
    std::vector<NodePtr> allWithTag(int tag) const;
    // The children with the tag from the index of many children; null below 24 children.
    const std::vector<ZUNode*>* indexed(int tag) const;

    // ---- changes
    // `child` (of no parent, with its tag and kind set) comes last, `owner` its parent.
    void add(ZUNode& owner, NodePtr&& child);
    // Takes `child`, a child of this list's owner, out; it has no parent after. The caller holds
    // a reference to it. One leaving in a clear is not among the children any more: it only
    // loses its parent.
    void remove(ZUNode& child);
    // `child` is about to take another tag.
    void retag(const ZUNode& child, int tag);
    // The children in `order` from `from` on that were numbered by their list (markNumbered) are
    // due their places in it as tags: written by settle(), before anything reads them. `order`
    // outlives the numbers due (its owner settles them before it goes).
    void numberDue(const std::deque<NodePtr>& order, size_t from);
    void settle() const {
        if (m_dueOrder) writeDueNumbers();
    }

    // ---- clears: `owner` is this list's node, held by the caller until they are done
    // Every child leaves, in the order they stand, each hearing it left and going in turn;
    // `named`, when given, names them in that order and lets each go in step.
    template <class List>
    void takeOutAll(ZUNode& owner, List* named);
    // Takes those of `leaving` that are children out in one pass over the children (the rest
    // keep their order); then each hears it left, in the order given. When they are all the
    // children, in their order, it is takeOutAll. True when `leaving` no longer holds them.
    template <class List>
    bool takeOut(ZUNode& owner, List& leaving);
    // Lets the rows go, first to last (the end of a partial clear).
    template <class List>
    static void letGo(List& rows);

private:
    struct Key {
        int tag;
        uint32_t order;
        NodeKind kind;
    };
    using TagIndex = std::unordered_map<int, std::vector<ZUNode*>>;

    static size_t blockBytes(uint32_t room) { return room * (sizeof(NodePtr) + sizeof(Key)); }
    Key* keys() const { return reinterpret_cast<Key*>(m_at + m_room); }
    void grow();
    void freeBlock(NodePtr* at, uint32_t room) noexcept;
    const NodePtr* findPlace(int tag) const;
    std::optional<size_t> placeOf(const ZUNode& child) const;
    void erase(size_t at);
    void unindex(const ZUNode& child, int tag);
    void indexAt(ZUNode& child, int tag);
    void unindexLeaving(const std::vector<ZUNode*>& leaving, const ZUNode& owner);
    void writeDueNumbers() const;

    NodePtr* m_at = nullptr;  // room for m_room children, then for their keys: one block
    uint32_t m_size = 0;
    uint32_t m_room = 0;
    mutable std::unique_ptr<TagIndex> m_byTag;
    mutable const std::deque<NodePtr>* m_dueOrder = nullptr;
    mutable uint32_t m_dueFrom = 0;
    bool m_newestWins = false;
};
