/*
 * Keeps the contacts in a treap whose in-order sequence is the list order; a node is an index
 * shared by its link and its record. Placing drops the player's old record, finds the new index by
 * walking the subtree summaries, makes a node and hangs it in; removing merges the node's two
 * subtrees into its place and frees the index for reuse. Each change to the links must be followed
 * by fresh sizes, levels and flags up to the root, because the place walks and the indices rely on
 * them. Reads go through a vector that is rebuilt only after a change.
 */
#include "layer/friend/contact_list.h"

#include <algorithm>
#include <utility>

namespace {

// A fixed mix of the node's serial number: priorities that spread well and repeat run to run.
uint32_t priorityOf(uint32_t serial) {
    // The constant widens the sum to 64 bits; unsigned overflow in these steps wraps, which is
    // well defined. The upper half of the result is the priority.
    uint64_t z = serial + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace

// Any other value, such as 2 or 255, sets no flag, so such a record can stop a place walk by its
// level only.
uint8_t ContactList::flagOf(uint8_t online) { return online == 0 ? kHasOffline : online == 1 ? kHasOnline : 0; }

// The children must be up to date already, so callers work from the bottom up. A node of level 30
// over one child spanning 40 to 50 ends with the range 30 to 50.
void ContactList::pull(int32_t i) {
    Link& n = at(i);
    n.size = 1;
    n.minLevel = n.maxLevel = n.level;
    n.flags = flagOf(n.online);
    for (int32_t c : {n.left, n.right}) {
        if (c < 0) continue;
        const Link& child = at(c);
        n.size += child.size;
        n.minLevel = std::min(n.minLevel, child.minLevel);
        n.maxLevel = std::max(n.maxLevel, child.maxLevel);
        n.flags |= child.flags;
    }
}

void ContactList::adopt(int32_t parent, int32_t child) {
    if (child >= 0) at(child).parent = parent;
}

// Every node of a must come before every node of b in the list. The higher priority becomes the
// root, b's on a tie. The returned root still has its old parent link, which the caller must set
// with adopt.
int32_t ContactList::merge(int32_t a, int32_t b) {
    if (a < 0) return b;
    if (b < 0) return a;
    if (at(a).priority > at(b).priority) {
        const int32_t m = merge(at(a).right, b);
        at(a).right = m;
        adopt(a, m);
        pull(a);
        return a;
    }
    const int32_t m = merge(a, at(b).left);
    at(b).left = m;
    adopt(b, m);
    pull(b);
    return b;
}

// With 3 nodes in t's left subtree, k = 3 sends t to the right part and splits the left subtree,
// while k = 5 keeps t on the left and takes 1 more node from its right subtree. The roots of both
// parts keep stale parent links until the caller adopts them.
void ContactList::split(int32_t t, size_t k, int32_t& left, int32_t& right) {
    if (t < 0) {
        left = right = kNone;
        return;
    }
    const size_t leftSize = sizeOf(at(t).left);
    int32_t inner = kNone;
    if (k <= leftSize) {
        split(at(t).left, k, left, inner);
        at(t).left = inner;
        right = t;
    } else {
        split(at(t).right, k - leftSize - 1, inner, right);
        at(t).right = inner;
        left = t;
    }
    adopt(t, inner);
    pull(t);
}

// Finds the first record in list order that the newcomer must precede. Among online records of
// levels 50, 40 and 30, a newcomer of level 40 gets index 1, ahead of its equal.
size_t ContactList::onlinePlace(uint32_t level) const {
    auto holds = [level](const Link& n) { return n.minLevel <= level || (n.flags & kHasOffline); };
    size_t before = 0;
    for (int32_t t = m_root; t >= 0;) {
        const Link& n = at(t);
        // The summary tells whether a match exists on the left, and any match there comes earlier
        // than this node, so the left side is asked first.
        if (n.left >= 0 && holds(at(n.left))) {
            t = n.left;
            continue;
        }
        if (n.level <= level || n.online == 0) return before + sizeOf(n.left);
        before += sizeOf(n.left) + 1;
        t = n.right;
    }
    // Reached only when the whole tree has no match: a subtree is entered on the left only if it
    // holds one.
    return size();
}

// The mirror image: finds the last record the newcomer must follow and returns the index after it.
// With online 50 and 40, then offline 45 and 20, an offline newcomer of level 30 goes to index 3,
// behind the 45.
size_t ContactList::offlinePlace(uint32_t level) const {
    auto holds = [level](const Link& n) { return n.maxLevel >= level || (n.flags & kHasOnline); };
    size_t before = 0;
    for (int32_t t = m_root; t >= 0;) {
        const Link& n = at(t);
        if (n.right >= 0 && holds(at(n.right))) {
            before += sizeOf(n.left) + 1;
            t = n.right;
            continue;
        }
        if (n.level >= level || n.online == 1) return before + sizeOf(n.left) + 1;
        t = n.left;
    }
    return 0;
}

void ContactList::insertAt(size_t index, int32_t node) {
    // Down to where the node's priority puts it; what hangs there splits around the index. Every
    // node passed on the way ends above the new one, holding one record more.
    const uint32_t level = at(node).level;
    const uint8_t flag = flagOf(at(node).online);
    int32_t parent = kNone;
    // Points into m_links, so the new node must exist before this call: adding one here could move
    // the vector and leave the pointer dangling.
    int32_t* slot = &m_root;
    while (*slot >= 0 && at(*slot).priority >= at(node).priority) {
        parent = *slot;
        Link& n = at(parent);
        ++n.size;
        n.minLevel = std::min(n.minLevel, level);
        n.maxLevel = std::max(n.maxLevel, level);
        n.flags |= flag;
        const size_t leftSize = sizeOf(n.left);
        // An index equal to leftSize means directly before this node, so it belongs at the end of
        // the left subtree. With 2 nodes on the left, index 4 becomes index 1 on the right.
        if (index <= leftSize) {
            slot = &n.left;
        } else {
            index -= leftSize + 1;
            slot = &n.right;
        }
    }
    int32_t left, right;
    split(*slot, index, left, right);
    at(node).left = left;
    at(node).right = right;
    adopt(node, left);
    adopt(node, right);
    at(node).parent = parent;
    *slot = node;
    pull(node);
}

size_t ContactList::unlink(int32_t node) {
    // One walk up: the node's index adds up from the subtrees left of the path, and each
    // subtree on it holds one record less. Once one keeps its levels and flags after the
    // removal, those above keep theirs too and only count one less.
    size_t index = sizeOf(at(node).left);
    const int32_t parent = at(node).parent;
    const int32_t joined = merge(at(node).left, at(node).right);
    int32_t child = joined;
    // Noted before the link is replaced: if joined is kNone, comparing it with the parent's right
    // link could match an empty right side by mistake.
    bool fromRight = false;
    if (parent < 0) {
        m_root = joined;
    } else if (at(parent).left == node) {
        at(parent).left = joined;
    } else {
        at(parent).right = joined;
        fromRight = true;
    }
    adopt(parent, joined);
    bool settled = false;
    for (int32_t a = parent; a >= 0; child = a, a = at(a).parent) {
        if (a != parent) fromRight = at(a).right == child;
        // Coming from the right, the node stands behind this ancestor and its whole left subtree.
        if (fromRight) index += sizeOf(at(a).left) + 1;
        if (settled) {
            --at(a).size;
            continue;
        }
        const Link before = at(a);
        pull(a);
        const Link& n = at(a);
        // The size is left out of the comparison because it changes at every ancestor.
        settled = n.minLevel == before.minLevel && n.maxLevel == before.maxLevel && n.flags == before.flags;
    }
    return index;
}

int32_t ContactList::newNode(stFriendOrEnemyInfo record) {
    int32_t i;
    if (!m_free.empty()) {
        i = m_free.back();
        m_free.pop_back();
    } else {
        i = static_cast<int32_t>(m_links.size());
        m_links.emplace_back();
        // A block is added when the index opens one, at 0, 256, 512 and so on. m_links never
        // shrinks, so indices and blocks stay in step.
        if (static_cast<size_t>(i) % kBlock == 0) m_records.push_back(std::make_unique<RecordBlock>());
    }
    stFriendOrEnemyInfo& r = recordOf(i);
    r = std::move(record);
    Link& n = at(i);
    // A reused index still carries the links of its former node; they are wiped before pull reads
    // them.
    n = Link{};
    n.priority = priorityOf(m_made++);
    n.level = r.dwData1;
    n.online = r.ucOnlineFlag;
    pull(i);
    return i;
}

std::optional<size_t> ContactList::remove(uint32_t idUser) {
    auto it = m_byId.find(idUser);
    if (it == m_byId.end()) return std::nullopt;
    // Copied out first, since erasing invalidates the iterator.
    const int32_t gone = it->second;
    m_byId.erase(it);
    const size_t index = unlink(gone);
    recordOf(gone) = {};
    m_free.push_back(gone);
    m_viewStale = true;
    return index;
}

void ContactList::place(stFriendOrEnemyInfo record) {
    // The old record must be gone before the index is computed, or it would be counted in the
    // position.
    remove(record.idUser);
    const size_t index = record.ucOnlineFlag == 1 ? onlinePlace(record.dwData1) : offlinePlace(record.dwData1);
    // Read before the record is moved from.
    const uint32_t id = record.idUser;
    const int32_t node = newNode(std::move(record));
    m_byId[id] = node;
    insertAt(index, node);
    m_viewStale = true;
}

const FriendList& ContactList::records() const {
    if (!m_viewStale) return m_view;
    m_view.clear();
    m_view.reserve(size());
    // In order, without recursion: the path of nodes still to visit.
    std::vector<int32_t> path;
    for (int32_t t = m_root; t >= 0 || !path.empty();) {
        if (t >= 0) {
            path.push_back(t);
            t = at(t).left;
            continue;
        }
        t = path.back();
        path.pop_back();
        m_view.push_back(recordOf(t));
        t = at(t).right;
    }
    m_viewStale = false;
    return m_view;
}

void friendSequence(ContactList& list, stFriendOrEnemyInfo record) { list.place(std::move(record)); }

std::optional<size_t> removeContact(ContactList& list, uint32_t idUser) { return list.remove(idUser); }
