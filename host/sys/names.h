// Names looked up by their text, kept once for the process, and the one map the host and the
// layer keep them in: the functions the host calls by name and the layer's constant names. The
// host's facilities and the layer's modules are found by type through a number for the type
// (TypeNumbers, below), an index into an array the host or the layer keeps, with no search.
//
// internName keeps each text once, never freed: the hosts and layers made one after another (a
// test each, a fuzz input each) register the same few thousand names, so after the first none
// allocates a name, and a kept name is compared by its address.
//
// ---- The process-wide caches: one thread, no lock
// Everything runs on one thread (host/host.h), so the caches that outlive a host are touched by
// that thread alone and none takes a lock: the kept names here (with the name last kept for the
// text at each address; the labels' font names are kept here too), the packs and the values the
// hosts on a pack share (host/sys/resources.h), and the modules compiled in
// (ModuleRegistry::compiled, layer/framework/module.h: filled before main, only read after). The
// node memory (host/kit/node_pool.h) is each thread's own, and a node given back on another
// thread than its own is refused there. A cache that a second thread could reach would have to
// lock, and with it every one of them; none can.
//
// ---- Numbers for types: no "last answer" kept in a static
// A lookup by type that is made at every press, reply or frame (Host::facility, Layer::module)
// must not search a map, and must not keep the last answer in a static either: that static would
// hold a host's or a layer's state, and could answer for a host that is gone (docs/architecture.md,
// "State belongs to the running layer"). What the process keeps is a number for each type:
// TypeNumbers<Series>::of<T>() is 0, 1, 2 ... in the order the types of the series are first
// asked for, the same for the whole process. It names the type and holds nothing of any host or
// layer; each host or layer keeps what it has of the type in its own array at that number, so a
// lookup is one index into the array of the host or layer asked, and a host made where another
// was finds only what it made itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The numbers of the types of one series (Series is a tag: Host for the facilities, Module for
// the modules), given in the order first asked.
template <class Series>
class TypeNumbers {
public:
    template <class T>
    static size_t of() {
        size_t& kept = s_kept<T>;
        if (kept == 0) kept = ++s_count;
        return kept - 1;
    }
    // How many types of the series have a number so far.
    static size_t count() { return s_count; }

private:
    // Constant-initialized, so that a number asked for before main (a module registered) holds.
    static inline size_t s_count = 0;
    template <class T>
    static inline size_t s_kept = 0;  // T's number + 1; 0 while it has none
};

// The process's one copy of the text, kept while the process runs.
const std::string* internName(std::string_view text);
// The kept copy, or null when the text was never kept (then no map holds it).
const std::string* findName(std::string_view text);

// Values by a key that is an address standing for one thing for the whole process (a kept name,
// an object that lives as long as the program), in the order first added. It
// is one array of values and one of slots, so a host's few hundred entries allocate nothing
// each, and a lookup reads mostly the one slot the address points to.
template <class V>
class AddressMap {
public:
    struct Item {
        const void* key;
        V value;
    };
    V* find(const void* key) {
        if (m_slots.empty()) return nullptr;
        for (size_t i = slotOf(key);; i = (i + 1) & (m_slots.size() - 1)) {
            if (m_slots[i] == 0) return nullptr;
            Item& item = m_items[m_slots[i] - 1];
            if (item.key == key) return &item.value;
        }
    }
    const V* find(const void* key) const { return const_cast<AddressMap*>(this)->find(key); }
    // The value of the key, made empty when the key is new. A later new key may move it.
    V& operator[](const void* key) {
        if (V* at = find(key)) return *at;
        if ((m_items.size() + 1) * 2 > m_slots.size()) rehash(m_slots.empty() ? 64 : m_slots.size() * 2);
        size_t i = slotOf(key);
        while (m_slots[i] != 0) i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = static_cast<uint32_t>(m_items.size() + 1);
        m_items.push_back(Item{key, V{}});
        return m_items.back().value;
    }
    // Room for `keys` keys in all, so that adding them moves nothing.
    void reserve(size_t keys) {
        size_t slots = 64;
        while (slots < 2 * keys) slots *= 2;
        if (slots > m_slots.size()) rehash(slots);
    }
    size_t size() const { return m_items.size(); }
    bool empty() const { return size() == 0; }
    void clear() {
        m_items.clear();
        m_slots.clear();
    }
    // Runs f(key, value) for each, in the order first added.
    template <class F>
    void forEach(F&& f) const {
        for (const Item& item : m_items) f(item.key, item.value);
    }

private:
    size_t slotOf(const void* key) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(key) >> 3) * 0x9E3779B97F4A7C15ull >> 32) & (m_slots.size() - 1);
    }
    // At most half the slots are used, so that a probe meets a free one soon.
    void rehash(size_t slots) {
        m_slots.assign(slots, 0);
        if (m_items.capacity() < m_slots.size() / 2) m_items.reserve(m_slots.size() / 2);
        for (size_t n = 0; n < m_items.size(); ++n) {
            size_t i = slotOf(m_items[n].key);
            while (m_slots[i] != 0) i = (i + 1) & (m_slots.size() - 1);
            m_slots[i] = static_cast<uint32_t>(n + 1);
        }
    }

    std::vector<Item> m_items;
    std::vector<uint32_t> m_slots;  // index + 1 into m_items; 0 free
};

// Values by name, the names kept (internName).
template <class V>
class NameMap {
public:
    V* find(std::string_view name) {
        const std::string* kept = findName(name);
        return kept ? m_map.find(kept) : nullptr;
    }
    const V* find(std::string_view name) const { return const_cast<NameMap*>(this)->find(name); }
    V& operator[](std::string_view name) { return m_map[internName(name)]; }
    V& operator[](const std::string* kept) { return m_map[kept]; }  // a name internName gave
    void reserve(size_t names) { m_map.reserve(names); }
    size_t size() const { return m_map.size(); }
    bool empty() const { return m_map.empty(); }
    void clear() { m_map.clear(); }
    // The names and their values, in the order first added.
    template <class F>
    void forEach(F&& f) const {
        m_map.forEach([&](const void* key, const V& value) { f(*static_cast<const std::string*>(key), value); });
    }

private:
    AddressMap<V> m_map;
};
