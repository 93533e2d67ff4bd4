// A contact list kept in contact order (see friendSequence in contacts.h) that stays fast for
// lists of thousands: placing, updating or removing one player costs time logarithmic in the
// list's length, so a reply's cost grows with its own records, not with the list it joins.
//
// The records sit in a balanced tree ordered by list position (a treap whose priorities are a
// fixed hash of how many records were placed before, so the shape never depends on what the
// server sends). Each
// subtree knows its lowest and highest level and whether it holds an online (flag 1) or an
// offline (flag 0) record, which is what the two place rules look for, so a newcomer's place is
// found in one walk from the root whatever the list holds. Reading goes through records(), the
// list as a vector, remade on the first read after a change.
#pragma once

#include "layer/friend/contacts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class ContactList {
public:
    // friendSequence: drops the player's record if listed, then places the record.
    void place(stFriendOrEnemyInfo record);
    // Removes the player's record; its former index, or nothing when he was not listed.
    std::optional<size_t> remove(uint32_t idUser);

    size_t size() const { return sizeOf(m_root); }
    bool empty() const { return size() == 0; }
    // The list in order. The reference holds until the next change.
    const FriendList& records() const;
    const stFriendOrEnemyInfo& operator[](size_t i) const { return records()[i]; }
    FriendList::const_iterator begin() const { return records().begin(); }
    FriendList::const_iterator end() const { return records().end(); }

private:
    static constexpr int32_t kNone = -1;
    static constexpr uint8_t kHasOffline = 1;  // a record of flag 0 below
    static constexpr uint8_t kHasOnline = 2;   // a record of flag 1 below

    // The tree's side of a record, apart from the record so that a walk stays in few cache lines.
    struct Link {
        int32_t left = kNone, right = kNone, parent = kNone;
        uint32_t priority = 0;
        uint32_t size = 1;
        uint32_t level = 0, minLevel = 0, maxLevel = 0;
        uint8_t online = 0;  // the record's own flag
        uint8_t flags = 0;   // kHasOffline and kHasOnline of the subtree
    };

    Link& at(int32_t i) { return m_links[static_cast<size_t>(i)]; }
    const Link& at(int32_t i) const { return m_links[static_cast<size_t>(i)]; }
    uint32_t sizeOf(int32_t i) const { return i < 0 ? 0 : at(i).size; }
    static uint8_t flagOf(uint8_t online);
    // Remakes a node's size, levels and flags from its own record and its children.
    void pull(int32_t i);
    void adopt(int32_t parent, int32_t child);
    int32_t merge(int32_t a, int32_t b);
    // The first k nodes of t into `left`, the rest into `right`.
    void split(int32_t t, size_t k, int32_t& left, int32_t& right);
    // Where an online record of the level goes: before the first record of a level not above
    // it or the first offline one (the end when none is).
    size_t onlinePlace(uint32_t level) const;
    // Where any other record goes: after the last record of a level not below it or the last
    // online one (the front when none is).
    size_t offlinePlace(uint32_t level) const;
    void insertAt(size_t index, int32_t node);
    // Takes the node out of the tree; gives its index.
    size_t unlink(int32_t node);
    int32_t newNode(stFriendOrEnemyInfo record);

    std::vector<Link> m_links;
    // The records by node, beside m_links, in blocks that never move: a list that grows to
    // thousands copies no record and asks the heap for no large block.
    static constexpr size_t kBlock = 256;
    using RecordBlock = std::array<stFriendOrEnemyInfo, kBlock>;
    stFriendOrEnemyInfo& recordOf(int32_t i) {
        return (*m_records[static_cast<size_t>(i) / kBlock])[static_cast<size_t>(i) % kBlock];
    }
    const stFriendOrEnemyInfo& recordOf(int32_t i) const {
        return (*m_records[static_cast<size_t>(i) / kBlock])[static_cast<size_t>(i) % kBlock];
    }
    std::vector<std::unique_ptr<RecordBlock>> m_records;
    std::vector<int32_t> m_free;
    int32_t m_root = kNone;
    uint32_t m_made = 0;  // nodes made so far, for the priorities
    std::unordered_map<uint32_t, int32_t> m_byId;
    mutable FriendList m_view;
    mutable bool m_viewStale = false;
};

void friendSequence(ContactList& list, stFriendOrEnemyInfo record);
std::optional<size_t> removeContact(ContactList& list, uint32_t idUser);
