#include "host/sys/resources.h"

#include "host/host.h"
#include "host/sys/json_text.h"
#include "host/sys/names.h"
#include "host/sys/text.h"

#include <nlohmann/json.hpp>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <filesystem>
#include <span>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folders nested deeper than this are not indexed.
constexpr int kMaxFolderDepth = 32;

// The pack's index is the file beside its root folder: "<root>.index".
constexpr std::string_view kIndexSuffix = ".index";
// Its head line: "pack index 2 <body length> <checksum>\n", then the body.
constexpr std::string_view kIndexHead = "pack index 2 ";
// A folder whose times are this recent when its index is written may still change within the
// same tick of its file system's clock, which would leave its times as they were: its listing is
// left out of the index (a file system keeps times to 2 s at the coarsest).
constexpr std::chrono::seconds kSettled{3};

// A lookup is made at every picture made: the pieces of it below are inlined (always_inline), so
// that a lookup runs as one function with no call inside it.

// An 8-byte word of the text at `at` (little-endian, as the machine reads it).
uint64_t wordAt(const char* at) {
    uint64_t w;
    std::memcpy(&w, at, 8);
    return w;
}

// A hash of a text for the tables of a pack's names, taken a word at a time, each word mixed in by
// a multiplication (whose high bits every bit of the word moves) and a shift down (so that the low
// bits, which give a name's slot, take them in too).
[[gnu::always_inline]] inline uint64_t hashText(std::string_view text) {
    constexpr uint64_t kOdd = 0x9E3779B97F4A7C15ull;
    const auto mix = [](uint64_t h) {
        h *= kOdd;
        return h ^ (h >> 32);
    };
    const char* p = text.data();
    size_t n = text.size();
    uint64_t h = n ^ 0xA0761D6478BD642Full;
    for (; n > 8; n -= 8, p += 8) h = mix(h ^ wordAt(p));
    // The last 1 to 8 bytes: the word that ends at the text's end when the text is that long, else
    // the bytes one by one.
    uint64_t last = 0;
    if (text.size() >= 8) {
        last = wordAt(text.data() + text.size() - 8);
    } else {
        for (size_t i = 0; i < n; ++i) last |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    }
    return mix(mix(h ^ last));
}

// Whether two texts are the same, a word at a time with no call of memcmp (which the sanitizers
// intercept, at a cost: names are compared at every lookup).
[[gnu::always_inline]] inline bool sameText(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    if (n < 8) {
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    // Whole words, the last one ending at the end (it may overlap the one before).
    for (size_t i = 0; i + 8 < n; i += 8)
        if (wordAt(a.data() + i) != wordAt(b.data() + i)) return false;
    return wordAt(a.data() + n - 8) == wordAt(b.data() + n - 8);
}

// A path that normalise gives back unchanged: steps that are neither empty, "." nor "..", no
// leading "/", no character a step may not hold. Most lookups are such paths.
bool isNormal(std::string_view path) {
    if (path.empty() || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    for (size_t stepStart = 0;;) {
        const size_t end = std::min(path.find('/', stepStart), path.size());
        const std::string_view step = path.substr(stepStart, end - stepStart);
        if (step.empty() || step == "." || step == "..") return false;
        if (end == path.size()) return true;
        stepStart = end + 1;
    }
}

// Texts kept for as long as their keeper, in a few blocks that never move, so that views of them
// stay valid: the names of a pack.
class TextArena {
public:
    std::string_view keep(std::string_view text) {
        if (m_left < text.size()) {
            const size_t size = std::max(kBlock, text.size());
            m_blocks.emplace_back(new char[size]);
            m_at = m_blocks.back().get();
            m_left = size;
        }
        std::memcpy(m_at, text.data(), text.size());
        const std::string_view kept(m_at, text.size());
        m_at += text.size();
        m_left -= text.size();
        return kept;
    }

private:
    static constexpr size_t kBlock = 8192;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_at = nullptr;
    size_t m_left = 0;
};

// The 64-bit FNV-1a hash of the bytes: the index's checksum, which any one byte changed changes.
uint64_t checksumOf(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

}  // namespace

WholeFile readWholeFile(const std::string& path, bool noteLinks) {
    WholeFile out;
    // Not blocking: a FIFO opens at once (and is then refused), where a plain open would wait for
    // a writer that may never come.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(path.c_str(), flags | (noteLinks ? O_NOFOLLOW : 0));
    if (fd < 0 && noteLinks && errno == ELOOP) {
        out.linked = true;
        fd = ::open(path.c_str(), flags);
    }
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) out.refused = std::string("not opened (") + std::strerror(errno) + ")";
        return out;
    }
    const auto refuse = [&](std::string why) {
        ::close(fd);
        out.refused = std::move(why);
        return std::move(out);
    };
    const auto tooLarge = [] { return "larger than " + std::to_string(kMaxWholeFileBytes) + " bytes"; };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(std::string("not read (") + std::strerror(errno) + ")");
    if (!S_ISREG(st.st_mode)) return refuse("not a regular file");
    if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > kMaxWholeFileBytes) return refuse(tooLarge());
    if (noteLinks && st.st_nlink > 1) out.linked = true;
    std::string text;
    text.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        // One byte more than the most it may hold tells a file that grew past it while it was read.
        const size_t room = std::min(sizeof buffer, kMaxWholeFileBytes + 1 - text.size());
        const ssize_t n = ::read(fd, buffer, room);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(std::string("not read (") + std::strerror(errno) + ")");
        }
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > kMaxWholeFileBytes) return refuse(tooLarge());
    }
    ::close(fd);
    out.text = std::move(text);
    return out;
}

namespace {

// The trace line of a file of the pack that readWholeFile refused.
std::string refusedLine(std::string_view rel, std::string_view refused) {
    return "resources: " + std::string(rel) + ": " + std::string(refused) + "; read as absent";
}

// The resource root a folder path names: absolute, normalised, with no "/" at its end.
std::string rootOf(const std::string& dir) {
    std::error_code ec;
    std::string root = fs::absolute(dir, ec).lexically_normal().string();
    if (!root.empty() && root.back() == '/') root.pop_back();
    return root;
}

// One name of a folder's listing, with the type the listing gave it (a dirent type).
struct Listed {
    std::string_view name;
    unsigned char type = DT_UNKNOWN;
};

// A folder as it was when it was listed: which folder, and its times. While they stay so, the
// folder holds the names it held: making, removing or renaming a name in a folder moves both its
// change and its modification time.
struct FolderStamp {
    uint64_t dev = 0, ino = 0;
    int64_t modified = 0, changed = 0;  // nanoseconds since the epoch

    static FolderStamp of(const struct stat& st) {
        return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                int64_t(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
    }
    bool operator==(const FolderStamp&) const = default;
};

// The folder listings of a pack's index file, each with the stamp of the folder it was read
// from. The file:
//
//   pack index 2 <body length> <checksum>          the body's bytes, its checksumOf in 16 hex digits
//   folder <device> <inode> <modified ns> <changed ns> <names>
//   <type> <length> <name>          one line a name, <length> bytes of name
//   ...
//   end
//
// A file whose body is not the length and checksum its head gives, or does not read as that
// whole (a name of it empty, ".", "..", or holding "/" or NUL included), holds nothing.
class PackIndex {
public:
    // Reads the index file; false, holding nothing, when it is missing or refused (then `refused`
    // says why).
    bool read(const std::string& file, std::string& refused) {
        WholeFile whole = readWholeFile(file);
        refused = std::move(whole.refused);
        if (!whole.text) return false;
        m_text = std::move(*whole.text);
        refused = parse();
        if (refused.empty()) return true;
        m_folders.clear();
        m_listed.clear();
        return false;
    }

    // The listing of the folder that `stamp` describes, when the index holds one of it as it is.
    std::optional<std::span<const Listed>> find(const FolderStamp& stamp) const {
        // The folders are mostly asked for in the order they were written.
        for (size_t i = 0; i < m_folders.size(); ++i) {
            const size_t at = (m_next + i) % m_folders.size();
            const Folder& f = m_folders[at];
            if (f.stamp.dev != stamp.dev || f.stamp.ino != stamp.ino) continue;
            if (!(f.stamp == stamp)) return std::nullopt;
            m_next = at + 1;
            return std::span<const Listed>(m_listed).subspan(f.first, f.count);
        }
        return std::nullopt;
    }

    // Keeps the listing of a folder, to be written.
    void add(const FolderStamp& stamp, std::span<const Listed> names) {
        m_folders.push_back({stamp, m_listed.size(), names.size()});
        for (const Listed& l : names) m_listed.push_back({m_kept.keep(l.name), l.type});
    }

    std::string text() const {
        std::string out;
        for (const Folder& f : m_folders) {
            out += "folder " + std::to_string(f.stamp.dev) + ' ' + std::to_string(f.stamp.ino) + ' ' +
                   std::to_string(f.stamp.modified) + ' ' + std::to_string(f.stamp.changed) + ' ' +
                   std::to_string(f.count) + '\n';
            for (const Listed& l : std::span<const Listed>(m_listed).subspan(f.first, f.count)) {
                out += std::to_string(l.type) + ' ' + std::to_string(l.name.size()) + ' ';
                out += l.name;
                out += '\n';
            }
        }
        out += "end\n";
        return headOf(out.size(), checksumOf(out)) + out;
    }

private:
    struct Folder {
        FolderStamp stamp;
        size_t first = 0, count = 0;  // its names in m_listed
    };

    static std::string headOf(size_t length, uint64_t sum) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sum));
        return std::string(kIndexHead) + std::to_string(length) + ' ' + hex + '\n';
    }

    // The text of an index file, read from its start: a word or a number at a time.
    struct Reader {
        std::string_view rest;
        bool word(std::string_view w) {
            if (rest.substr(0, w.size()) != w) return false;
            rest.remove_prefix(w.size());
            return true;
        }
        // A number (of the base) and the one character after it.
        template <class N>
        bool number(N& value, char end, int base = 10) {
            const auto [at, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value, base);
            if (ec != std::errc() || at == rest.data() + rest.size() || *at != end) return false;
            rest.remove_prefix(static_cast<size_t>(at - rest.data()) + 1);
            return true;
        }
    };

    // Why the text read is refused; "" when it reads whole.
    std::string parse() {
        Reader in{m_text};
        size_t length = 0;
        uint64_t sum = 0;
        // The head as the writer writes it, and no other spelling of the same numbers.
        if (!in.word(kIndexHead) || !in.number(length, ' ') || !in.number(sum, '\n', 16) ||
            std::string_view(m_text).substr(0, m_text.size() - in.rest.size()) != headOf(length, sum))
            return "a head other than \"pack index 2 <length> <checksum>\"";
        if (in.rest.size() != length)
            return "a body of " + std::to_string(in.rest.size()) + " bytes where its head says " + std::to_string(length);
        if (checksumOf(in.rest) != sum) return "a body whose checksum is not its head's";
        if (!body(in)) return "a body that does not read as folder listings";
        return {};
    }

    bool body(Reader& in) {
        while (in.word("folder ")) {
            Folder f;
            size_t count = 0;
            if (!in.number(f.stamp.dev, ' ') || !in.number(f.stamp.ino, ' ') || !in.number(f.stamp.modified, ' ') ||
                !in.number(f.stamp.changed, ' ') || !in.number(count, '\n'))
                return false;
            f.first = m_listed.size();
            f.count = count;
            for (size_t i = 0; i < count; ++i) {
                unsigned type = 0;
                size_t length = 0;
                if (!in.number(type, ' ') || type > 255 || !in.number(length, ' ') || length == 0 || in.rest.size() <= length ||
                    in.rest[length] != '\n')
                    return false;
                // A name in its folder, as a listing gives it: none that leads out of the folder or
                // down through another, so that a walk by the index stays below the root.
                const std::string_view name = in.rest.substr(0, length);
                if (name == "." || name == ".." || name.find('/') != std::string_view::npos ||
                    name.find('\0') != std::string_view::npos)
                    return false;
                m_listed.push_back({name, static_cast<unsigned char>(type)});
                in.rest.remove_prefix(length + 1);
            }
            m_folders.push_back(f);
        }
        return in.rest == "end\n";
    }

    std::string m_text;  // the file read: the names read are views of it
    TextArena m_kept;    // the names added
    std::vector<Listed> m_listed;
    std::vector<Folder> m_folders;
    mutable size_t m_next = 0;
};

}  // namespace

struct Resources::Layouts {
    std::map<int, std::shared_ptr<const nlohmann::json>> parsed;  // null entry: missing or malformed
};

// A name the pack answers to (a view of text that outlives the pack). Its full path is kept
// (internName) when a lookup first gives it. A shortened ".pn" or ".jp" name has no entry: it is
// looked up as the ".png" or ".jpg" name it stands for when there is no name of its own.
struct Resources::Entry {
    std::string_view name;
    mutable const std::string* full = nullptr;
    bool onDisk = false;  // a file below the root, not only a manifest name
};

namespace {

// The hash of a name in a table of names: of the name less a last "g", so that a ".png" or
// ".jpg" name falls on the probe sequence of the shortened name that stands for it (".pn", ".jp"):
// a shortened name finds the name it stands for with the one hash, and a pack need not hold its
// shortened names as names of their own. (Other names that differ only by a last "g" share a
// sequence too, which costs a probe, never an answer.)
[[gnu::always_inline]] inline uint64_t nameHash(std::string_view name) {
    if (!name.empty() && name.back() == 'g') name.remove_suffix(1);
    return hashText(name);
}

// Whether `longer` is the name that the shortened name `name` (ending ".pn" or ".jp") stands for.
bool standsFor(std::string_view name, std::string_view longer) {
    const size_t n = name.size();
    if (longer.size() != n + 1 || longer.back() != 'g' || n < 3 || name[n - 3] != '.') return false;
    const bool picture = (name[n - 2] == 'p' && name[n - 1] == 'n') || (name[n - 2] == 'j' && name[n - 1] == 'p');
    return picture && sameText(std::string_view(longer.data(), n), name);
}

// The names of a pack and their entries: one array of the entries in the order added and one of
// slots, so that the few thousand names of a pack take no allocation each, and a lookup (one at
// every picture made) mostly reads one slot and one entry.
class NameTable {
public:
    using Entry = Resources::Entry;

    bool empty() const { return m_entries.empty(); }
    void reserve(size_t names) {
        size_t slots = 64;
        while (slots < 2 * names) slots *= 2;
        if (slots > m_slots.size()) rehash(slots);
    }

    // The entry of the name (whose nameHash is `hash`), or null. When `shortened` is given and
    // holds none yet, it is set to the entry of the name that the name stands for as a shortened
    // one, if the table holds it.
    [[gnu::always_inline]] const Entry* find(std::string_view name, uint64_t hash, const Entry** shortened = nullptr) const {
        if (m_slots.empty()) return nullptr;
        const size_t mask = m_slots.size() - 1;
        const uint32_t tag = tagOf(hash);
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot slot = m_slots[i];
            if (slot.entry == 0) return nullptr;
            if (slot.tag != tag) continue;
            const Entry& entry = m_entries[slot.entry - 1];
            if (sameText(entry.name, name)) return &entry;
            if (shortened && !*shortened && standsFor(name, entry.name)) *shortened = &entry;
        }
    }
    bool contains(std::string_view name) const { return find(name, nameHash(name)) != nullptr; }

    // Adds the entry (its name a view of text that outlives the table) unless its name is there.
    void add(const Entry& entry) {
        const uint64_t hash = nameHash(entry.name);
        if (find(entry.name, hash)) return;
        if ((m_entries.size() + 1) * 2 > m_slots.size()) rehash(m_slots.empty() ? 64 : m_slots.size() * 2);
        m_entries.push_back(entry);
        place(hash, static_cast<uint32_t>(m_entries.size()));
    }

private:
    struct Slot {
        uint32_t entry = 0;  // index + 1 into m_entries; 0 free
        uint32_t tag = 0;    // the high half of the name's hash
    };
    static uint32_t tagOf(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }
    void place(uint64_t hash, uint32_t entry) {
        size_t i = hash & (m_slots.size() - 1);
        while (m_slots[i].entry != 0) i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = Slot{entry, tagOf(hash)};
    }
    // At most half the slots are used, so that a probe meets a free one soon.
    void rehash(size_t slots) {
        m_slots.assign(slots, Slot{});
        if (m_entries.capacity() < slots / 2) m_entries.reserve(slots / 2);
        for (size_t n = 0; n < m_entries.size(); ++n) place(nameHash(m_entries[n].name), static_cast<uint32_t>(n + 1));
    }

    std::vector<Entry> m_entries;  // in the order added
    std::vector<Slot> m_slots;
};

// Adds a manifest's or a virtual file's path (a name, not a file below the root) to the names.
// `kept`: the path's text outlives the names.
void indexPath(NameTable& names, TextArena& texts, std::string_view path, bool kept) {
    std::optional<std::string> normal;
    if (!isNormal(path)) {
        normal = Resources::normalise(path);
        if (!normal) return;
        path = *normal;
        kept = false;
    }
    if (!kept && names.contains(path)) return;
    names.add(Resources::Entry{kept ? path : texts.keep(path)});
}

// What changes a watched folder's index or a file that a shared value was made from.
constexpr uint32_t kWatchedChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE |
                                     IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

struct Resources::Pack {
    std::string root;
    dev_t dev = 0;  // the root folder's identity: a root that is another folder now is indexed again
    ino_t ino = 0;
    NameTable names;
    TextArena texts;       // the names of its files
    std::string manifest;  // the manifest's text: the names of its lines
    std::vector<std::string> traces;  // what indexing it traced, traced again for each host on it
    size_t fileSystemCalls = 0;       // made indexing it
    bool watchFailed = false;

    // The rest is the process's cache's.
    struct Kept {
        std::shared_ptr<const void> value;
        std::vector<std::string> traces;
    };
    mutable bool kept = false;   // shared: its folders are watched
    mutable bool stale = false;  // something below the root changed since it was indexed
    mutable std::vector<int> watches;
    mutable uint64_t lastUse = 0;
    mutable std::unordered_map<std::string, std::shared_ptr<const Kept>> values;
};

namespace {

// The packs shared in this process, by root, and the watches on their folders. A pack is shared
// from the second time its root is set (a process that sets a root once, as layerhost does, pays
// for no watching); a change reported below a pack's root drops it at the next look.
class PackCache {
public:
    static PackCache& get() {
        static PackCache* cache = [] {
            auto* made = new PackCache;  // never freed: hosts made at exit still find it
            ::pthread_atfork(nullptr, nullptr, [] { get().startInChild(); });
            return made;
        }();
        return *cache;
    }

    // In a child the process forked (a tool's, a test's bounded run): the watches are the parent's,
    // on a queue of changes the two share, so a change the child read there the parent would never
    // hear of, and a watch the child took out the parent would lose. The child lets go of its copy
    // and of what it shared through it: its packs are indexed again, and watched on its own queue.
    void startInChild() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
        m_cannotWatch = false;
        for (const auto& [root, pack] : m_byRoot) {
            pack->stale = true;
            pack->watches.clear();
        }
        m_byRoot.clear();
        m_byWatch.clear();
    }

    // Takes in the changes reported since the last look and drops the packs they touch.
    void takeChanges() {
        if (m_fd < 0) return;
        alignas(struct inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const struct inotify_event*>(buffer + at);
                if (e->mask & IN_Q_OVERFLOW) {
                    dropAll();
                } else if (auto it = m_byWatch.find(e->wd); it != m_byWatch.end()) {
                    const std::vector<const Resources::Pack*> packs = it->second;
                    for (const Resources::Pack* p : packs) drop(*p);
                }
                at += static_cast<ssize_t>(sizeof(struct inotify_event) + e->len);
            }
        }
    }

    // The shared pack of the root, while the root is the folder it was.
    std::shared_ptr<const Resources::Pack> find(const std::string& root, dev_t dev, ino_t ino) {
        auto it = m_byRoot.find(root);
        if (it == m_byRoot.end()) return nullptr;
        if (it->second->dev != dev || it->second->ino != ino) {
            drop(*it->second);
            return nullptr;
        }
        it->second->lastUse = ++m_uses;
        return it->second;
    }

    // Whether the root was indexed before in this process (it is noted now).
    bool indexedBefore(const std::string& root) { return !m_seen.insert(root).second; }

    // Watches a folder of a pack being indexed; false when it cannot be watched.
    bool watch(const Resources::Pack& pack, const char* folder) {
        if (m_fd < 0) {
            if (m_cannotWatch) return false;
            m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            if (m_fd < 0) {
                m_cannotWatch = true;
                return false;
            }
        }
        const int wd = inotify_add_watch(m_fd, folder, kWatchedChanges | IN_ONLYDIR);
        if (wd < 0) return false;
        auto& packs = m_byWatch[wd];
        if (std::find(packs.begin(), packs.end(), &pack) == packs.end()) {
            packs.push_back(&pack);
            pack.watches.push_back(wd);
        }
        return true;
    }

    // Shares a pack indexed with its folders watched. At most kMostKept are shared: the one used
    // longest ago goes first.
    void keep(std::shared_ptr<const Resources::Pack> pack) {
        if (auto it = m_byRoot.find(pack->root); it != m_byRoot.end()) drop(*it->second);
        while (m_byRoot.size() >= kMostKept) {
            auto oldest = std::min_element(m_byRoot.begin(), m_byRoot.end(),
                                           [](const auto& a, const auto& b) { return a.second->lastUse < b.second->lastUse; });
            drop(*oldest->second);
        }
        pack->kept = true;
        pack->lastUse = ++m_uses;
        m_byRoot.emplace(pack->root, std::move(pack));
    }

    // The pack's watches go (those no other pack shares).
    void unwatch(const Resources::Pack& pack) {
        for (int wd : pack.watches) {
            auto it = m_byWatch.find(wd);
            if (it == m_byWatch.end()) continue;
            std::erase(it->second, &pack);
            if (it->second.empty()) {
                inotify_rm_watch(m_fd, wd);
                m_byWatch.erase(it);
            }
        }
        pack.watches.clear();
    }

    // The pack is shared no more; the hosts on it read its files afresh.
    void drop(const Resources::Pack& pack) {
        pack.stale = true;
        pack.values.clear();
        unwatch(pack);
        auto it = m_byRoot.find(pack.root);
        if (it != m_byRoot.end() && it->second.get() == &pack) m_byRoot.erase(it);  // may free it: last
    }

private:
    static constexpr size_t kMostKept = 32;

    void dropAll() {
        while (!m_byRoot.empty()) drop(*m_byRoot.begin()->second);
    }

    int m_fd = -1;
    bool m_cannotWatch = false;
    uint64_t m_uses = 0;
    std::unordered_map<std::string, std::shared_ptr<const Resources::Pack>> m_byRoot;
    std::unordered_set<std::string> m_seen;
    std::unordered_map<int, std::vector<const Resources::Pack*>> m_byWatch;
};


// Walks the pack at pack.root folder by folder: first its own folders, then the folders that
// links lead to, each once however many links lead to it (a folder is known by its device and
// inode), so no arrangement of links makes the walk endless or repeat itself, and a folder keeps
// its own name before the names of links to it. A link to a folder above it (a loop) and a link
// out of the pack each leave a trace line; the folders reached again are counted in one.
//
// A folder is watched first when `cache` is given, so that a change made while it is read drops
// the pack. Its listing comes from `index` while the folder is as it was listed there; a folder
// listed now is kept in `record`, when given, if its times are older than `settled`.
class PackWalk {
public:
    PackWalk(Resources::Pack& pack, PackCache* cache, const PackIndex* index, PackIndex* record = nullptr,
             int64_t settled = 0)
        : m_pack(pack), m_cache(cache), m_index(index), m_record(record), m_settled(settled) {}

    // Walks from the root folder (`st` describes it).
    void run(const struct stat& st) {
        const FolderId rootId{st.st_dev, st.st_ino};
        m_walked.insert(rootId);
        std::vector<FolderId> above{rootId};
        walk(m_pack.root, "", 0, above, st);
        while (!m_links.empty()) {
            Link link = std::move(m_links.front());
            m_links.pop_front();
            struct stat target {};
            if (stat(link.full.c_str(), &target) != 0) continue;
            const FolderId id{target.st_dev, target.st_ino};
            if (std::find(link.above.begin(), link.above.end(), id) != link.above.end()) {
                m_pack.traces.push_back("resources: the folder link " + link.rel + " leads to a folder above it; not walked");
                continue;
            }
            if (!m_walked.insert(id).second) {
                ++m_reachedAgain;
                continue;
            }
            std::error_code ec;
            if (!m_realRoot) m_realRoot = fs::weakly_canonical(m_pack.root, ec).string();
            const std::string to = fs::weakly_canonical(link.full, ec).string();
            if (ec || !(to == *m_realRoot || to.rfind(*m_realRoot + "/", 0) == 0))
                m_pack.traces.push_back("resources: the folder link " + link.rel + " leads out of the pack" + (ec ? "" : ", to " + to));
            link.above.push_back(id);
            walk(link.full, link.rel, link.depth, link.above, target);
        }
        if (m_reachedAgain > 0)
            m_pack.traces.push_back("resources: " + std::to_string(m_reachedAgain) + " folder" + (m_reachedAgain == 1 ? "" : "s") +
                                    " reached again through links, indexed once");
    }

    // The names of the files found (kept in the pack's texts), in the order found.
    std::vector<std::string_view> files;
    bool hasManifest = false;  // a file "manifest.txt" at the root

private:
    struct FolderId {
        dev_t dev;
        ino_t ino;
        bool operator==(const FolderId&) const = default;
    };
    struct FolderIdHash {
        size_t operator()(const FolderId& f) const noexcept {
            return std::hash<uint64_t>{}(static_cast<uint64_t>(f.dev) * 1000003u ^ static_cast<uint64_t>(f.ino));
        }
    };
    struct Link {
        std::string full, rel;
        int depth;
        std::vector<FolderId> above;  // the folders from the root down to the link's own
    };
    // A folder listed now: its names in one text.
    struct Listing {
        std::string text;
        std::vector<std::pair<size_t, unsigned char>> ends;  // where each name ends in the text, its type
        std::vector<Listed> names;
    };

    // The listing of the folder `full` (`st` describes it); nothing when it cannot be listed.
    std::optional<std::span<const Listed>> list(const std::string& full, struct stat st, Listing& now) {
        if (m_cache) {
            if (!m_cache->watch(m_pack, full.c_str())) m_pack.watchFailed = true;
            // Looked at again once watched: a change from here on is reported.
            if (::stat(full.c_str(), &st) != 0) return std::nullopt;
        }
        const FolderStamp stamp = FolderStamp::of(st);
        if (m_index)
            if (auto kept = m_index->find(stamp)) return kept;
        ++m_pack.fileSystemCalls;
        DIR* dir = opendir(full.c_str());
        if (!dir) return std::nullopt;
        while (const dirent* e = readdir(dir)) {
            const std::string_view name = e->d_name;
            if (name == "." || name == "..") continue;
            now.text += name;
            now.ends.emplace_back(now.text.size(), e->d_type);
        }
        closedir(dir);
        size_t start = 0;
        for (const auto& [end, type] : now.ends) {
            now.names.push_back({std::string_view(now.text).substr(start, end - start), type});
            start = end;
        }
        if (m_record && std::max(stamp.modified, stamp.changed) < m_settled) m_record->add(stamp, now.names);
        return now.names;
    }

    // Indexes the files of a folder and walks its own sub-folders; links wait their turn.
    void walk(const std::string& full, const std::string& rel, int depth, std::vector<FolderId>& above, const struct stat& folder) {
        Listing now;
        const auto names = list(full, folder, now);
        if (!names) return;
        std::string path = full + "/";
        std::string relPath = rel.empty() ? std::string() : rel + "/";
        const size_t pathBase = path.size(), relBase = relPath.size();
        for (const Listed& name : *names) {
            relPath.resize(relBase);
            relPath += name.name;
            if (name.type == DT_REG) {
                addFile(relPath);
                continue;
            }
            path.resize(pathBase);
            path += name.name;
            // The folder's listing tells plain files and folders apart; a link, or an entry the
            // listing does not type, is looked at.
            struct stat st {};
            bool isFolder = name.type == DT_DIR;
            if (name.type == DT_LNK || name.type == DT_UNKNOWN) {
                if (stat(path.c_str(), &st) != 0) continue;
                if (S_ISREG(st.st_mode)) {
                    addFile(relPath);
                    continue;
                }
                isFolder = S_ISDIR(st.st_mode);
            }
            if (!isFolder || depth + 1 > kMaxFolderDepth) continue;
            bool link = name.type == DT_LNK;
            if (name.type == DT_UNKNOWN) {
                struct stat lst {};
                link = lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode);
            }
            if (link) {
                m_links.push_back({path, relPath, depth + 1, above});
                continue;
            }
            if (name.type == DT_DIR && stat(path.c_str(), &st) != 0) continue;
            const FolderId id{st.st_dev, st.st_ino};
            if (!m_walked.insert(id).second) continue;
            above.push_back(id);
            walk(path, relPath, depth + 1, above, st);
            above.pop_back();
        }
    }

    void addFile(const std::string& rel) {
        // Only names that a lookup can normalise to: none with a backslash.
        if (rel.find('\\') != std::string::npos) return;
        files.push_back(m_pack.texts.keep(rel));
        if (rel == "manifest.txt") hasManifest = true;
    }

    Resources::Pack& m_pack;
    PackCache* m_cache;
    const PackIndex* m_index;
    PackIndex* m_record;
    int64_t m_settled;
    std::unordered_set<FolderId, FolderIdHash> m_walked;
    std::deque<Link> m_links;
    size_t m_reachedAgain = 0;
    std::optional<std::string> m_realRoot;  // found when a link needs it
};

// Indexes the pack at pack.root (`st` describes the root folder): its files, through the pack's
// index, then its manifest.
void indexPack(Resources::Pack& pack, const struct stat& st, PackCache* cache) {
    PackIndex index;
    std::string refused;
    const std::string indexFile = pack.root + std::string(kIndexSuffix);
    if (!pack.root.empty()) {
        ++pack.fileSystemCalls;
        index.read(indexFile, refused);
    }
    PackWalk walk(pack, cache, &index);
    walk.run(st);
    if (!refused.empty()) pack.traces.push_back("resources: the pack's index " + indexFile + ": " + refused + "; its folders are listed");

    std::vector<std::string_view> listed;  // the manifest's names, as its lines give them
    if (walk.hasManifest) {
        ++pack.fileSystemCalls;
        WholeFile manifest = readWholeFile(pack.root + "/manifest.txt");
        if (manifest.text) pack.manifest = std::move(*manifest.text);
        if (!manifest.refused.empty()) pack.traces.push_back(refusedLine("manifest.txt", manifest.refused));
    }
    for (std::string_view rest = pack.manifest; !rest.empty();) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        if (!line.empty() && line[0] != '#') listed.push_back(line);
    }
    pack.names.reserve(walk.files.size() + listed.size());
    for (const std::string_view file : walk.files) pack.names.add(Resources::Entry{file, nullptr, true});
    for (const std::string_view name : listed) indexPath(pack.names, pack.texts, name, true);
}

// The pack at `root` (the folder `st` describes): the shared one while nothing below it changed,
// or one indexed now (shared from the second time the root is indexed).
std::shared_ptr<const Resources::Pack> packAt(const std::string& root, const struct stat& st, bool& indexed) {
    PackCache& cache = PackCache::get();
    cache.takeChanges();
    indexed = false;
    if (auto shared = cache.find(root, st.st_dev, st.st_ino)) return shared;
    indexed = true;
    auto pack = std::make_shared<Resources::Pack>();
    pack->root = root;
    pack->dev = st.st_dev;
    pack->ino = st.st_ino;
    const bool watch = cache.indexedBefore(root);
    indexPack(*pack, st, watch ? &cache : nullptr);
    if (watch && !pack->watchFailed) cache.keep(pack);
    else cache.unwatch(*pack);
    return pack;
}

}  // namespace

// The virtual files a host added, over its pack's names.
struct Resources::Added {
    NameTable names;
    TextArena texts;
};

Resources::Resources() : m_added(std::make_unique<Added>()), m_layouts(std::make_unique<Layouts>()) {}

Resources::~Resources() {
    if (m_ownDocuments && !m_documents.empty()) {
        std::error_code ec;
        fs::remove_all(m_documents, ec);
    }
}

bool Resources::setRoot(const std::string& dir) {
    countFileSystemCall();
    struct stat st {};
    if (dir.empty() || ::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    m_root = rootOf(dir);
    m_added = std::make_unique<Added>();
    m_layouts->parsed.clear();
    bool indexed = false;
    m_pack = packAt(m_root, st, indexed);
    if (indexed) m_fileSystemCalls += m_pack->fileSystemCalls;
    for (const std::string& line : m_pack->traces) hostTrace(line);
    return true;
}

bool Resources::writeIndex(const std::string& dir, std::string& error) {
    return writeIndex(dir, error, std::chrono::system_clock::now() - kSettled);
}

bool Resources::writeIndex(const std::string& dir, std::string& error, std::chrono::system_clock::time_point settled) {
    struct stat st {};
    if (dir.empty() || ::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = dir + " is no folder";
        return false;
    }
    Pack pack;
    pack.root = rootOf(dir);
    PackIndex index;
    const auto settledNs = std::chrono::duration_cast<std::chrono::nanoseconds>(settled.time_since_epoch()).count();
    PackWalk(pack, nullptr, nullptr, &index, static_cast<int64_t>(settledNs)).run(st);
    const std::string text = index.text();
    const std::string file = pack.root + std::string(kIndexSuffix);
    if (readWholeFile(file).text == text) return true;
    // Written whole under another name first, so that a host never reads half of it.
    const std::string part = file + ".part" + std::to_string(::getpid());
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = fd >= 0;
    for (size_t at = 0; written && at < text.size();) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) at += static_cast<size_t>(n);
    }
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (written && ::rename(part.c_str(), file.c_str()) == 0) return true;
    error = "cannot write " + file + ": " + std::strerror(errno);
    ::unlink(part.c_str());
    return false;
}

std::shared_ptr<const void> Resources::sharedValue(std::string_view key,
                                                   const std::function<std::shared_ptr<const void>()>& make) const {
    const Pack* pack = m_pack.get();
    if (!pack || !pack->kept) return make();
    PackCache& cache = PackCache::get();
    cache.takeChanges();
    if (pack->stale) return make();
    if (auto it = pack->values.find(std::string(key)); it != pack->values.end()) {
        const std::shared_ptr<const Pack::Kept> kept = it->second;
        for (const std::string& line : kept->traces) hostTrace(line);
        return kept->value;
    }
    TraceCapture traced;
    m_readLinked = false;
    std::shared_ptr<const void> value = make();
    // A linked file may change where no watch sees it: what was made from it is this host's.
    const bool linked = m_readLinked;
    cache.takeChanges();  // a file that changed while it was read is not kept
    if (!pack->stale && !linked)
        pack->values.emplace(std::string(key), std::make_shared<const Pack::Kept>(Pack::Kept{value, std::move(traced.lines)}));
    return value;
}

void Resources::addVirtualFile(const std::string& path) {
    if (m_added->names.empty()) m_added->names.reserve(256);  // a host that adds one mostly adds many
    indexPath(m_added->names, m_added->texts, path, false);
}

bool Resources::addsFiles() const { return !m_added->names.empty(); }

Resources::Found Resources::find(std::string_view rel) const {
    // The added names come after the pack's, as if indexed after them: a name of its own, of
    // either, comes before a shortened name. One hash serves every question.
    const uint64_t hash = nameHash(rel);
    const Entry* shortened = nullptr;
    if (m_pack)
        if (const Entry* own = m_pack->names.find(rel, hash, &shortened)) return {own, false};
    if (!m_added->names.empty())
        if (const Entry* own = m_added->names.find(rel, hash, &shortened)) return {own, false};
    return {shortened, shortened != nullptr};
}

const std::string* Resources::keptPath(const Entry& entry) const {
    if (!entry.full) {
        std::string& full = m_scratchPath;
        full.assign(m_root);
        full += '/';
        full += entry.name;
        entry.full = internName(full);
    }
    return entry.full;
}

std::optional<std::string> Resources::normalise(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t i = 0;
    if (path.empty()) return std::nullopt;
    if (path.front() == '/') return std::nullopt;  // absolute paths are not resources
    while (i <= path.size()) {
        size_t slash = path.find('/', i);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(i, slash - i);
        if (part == "..") {
            if (parts.empty()) return std::nullopt;  // leaves the root
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            if (part.find('\0') != std::string_view::npos || part.find('\\') != std::string_view::npos) return std::nullopt;
            parts.push_back(part);
        }
        i = slash + 1;
    }
    if (parts.empty()) return std::nullopt;
    std::string out;
    for (auto p : parts) {
        if (!out.empty()) out += '/';
        out += p;
    }
    return out;
}

const std::string* Resources::lookup(std::string_view path) const {
    if (m_root.empty()) return nullptr;
    // A path resolved already (under the root) resolves to itself, as layer code hands resolved
    // paths to the image makers.
    if (path.size() > m_root.size() && sameText(path.substr(0, m_root.size()), m_root) && path[m_root.size()] == '/')
        path.remove_prefix(m_root.size() + 1);
    // Every name in the index is a normalised one, so a path found as it stands needs no more;
    // one not found is normalised unless it is normal already.
    if (const Found found = find(path); found.entry) return keptPath(*found.entry);
    if (isNormal(path)) return nullptr;
    const auto rel = normalise(path);
    if (!rel) return nullptr;
    const Found found = find(*rel);
    return found.entry ? keptPath(*found.entry) : nullptr;
}

std::optional<std::string> Resources::resolve(std::string_view path) const {
    const std::string* full = lookup(path);
    return full ? std::optional<std::string>(*full) : std::nullopt;
}

std::optional<std::string> Resources::readText(std::string_view path) const {
    bool refused = false;
    return readFile(path, refused);
}

std::optional<std::string> Resources::readFile(std::string_view path, bool& refused) const {
    refused = false;
    auto rel = normalise(path);
    if (!rel || m_root.empty()) return std::nullopt;
    const Found found = find(*rel);
    if (!found.entry || !found.entry->onDisk || found.shortened) return std::nullopt;
    countFileSystemCall();
    WholeFile whole = readWholeFile(*keptPath(*found.entry), true);
    if (whole.linked) m_readLinked = true;
    if (!whole.refused.empty()) {
        hostTrace(refusedLine(*rel, whole.refused));
        refused = true;
    }
    return std::move(whole.text);
}

bool Resources::holdsOtherThanAFile(std::string_view path) const {
    const auto rel = normalise(path);
    if (!rel || m_root.empty()) return false;
    countFileSystemCall();
    std::error_code ec;
    const auto st = fs::symlink_status(m_root + "/" + *rel, ec);
    return !ec && st.type() != fs::file_type::not_found && st.type() != fs::file_type::regular;
}

std::optional<std::string> Resources::readNeeded(std::string_view path, std::string_view without) const {
    bool refused = false;
    std::optional<std::string> text = readFile(path, refused);
    if (!text && !refused)
        hostTrace("resources: " + std::string(path) + (holdsOtherThanAFile(path) ? " is not a regular file; " : " is missing; ") +
                  std::string(without));
    return text;
}

bool Resources::hasAnimation(const std::string& name, int, int) const {
    return lookup("ani/" + name) != nullptr;
}

const nlohmann::json* Resources::layoutJson(int id) {
    auto it = m_layouts->parsed.find(id);
    if (it == m_layouts->parsed.end()) {
        const std::string file = "layouts/" + std::to_string(id) + ".json";
        auto j = shared<nlohmann::json>(file, [&]() -> std::shared_ptr<const nlohmann::json> {
            bool refused = false;
            if (auto text = readFile(file, refused)) {
                std::string error;
                std::vector<DuplicateJsonKey> duplicates;
                auto parsed = parseJsonText(*text, error, &duplicates);
                if (parsed)
                    for (const DuplicateJsonKey& d : duplicates) hostTrace(duplicateKeyLine(file, d));
                if (!parsed) hostTrace(file + " does not parse: " + error);
                else if (!parsed->is_object()) hostTrace(file + " is " + std::string(parsed->type_name()) + ", not an object");
                else return std::make_shared<const nlohmann::json>(std::move(*parsed));
            } else if (!refused && holdsOtherThanAFile(file)) {
                // A layout may be missing; a folder or a broken link standing in its place says so
                // (a file of the pack that could not be read has said why).
                hostTrace(file + " is not a regular file; no layout " + std::to_string(id));
            }
            return nullptr;
        });
        it = m_layouts->parsed.emplace(id, std::move(j)).first;
    }
    return it->second.get();
}

const std::string& Resources::documentsDir() {
    static const std::string none;
    if (m_noDocuments) return none;
    if (m_documents.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "layerhost-docs-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        countFileSystemCall();
        if (mkdtemp(buf.data())) {
            m_documents = buf.data();
            m_ownDocuments = true;
        }
    }
    return m_documents;
}

void Resources::setDocumentsDir(const std::string& dir) {
    m_documents = dir;
    m_ownDocuments = false;
}

ZUPath* ZUPath::getSingleton() {
    static ZUPath path;  // stateless: it reads the current host's resources
    return Host::current() ? &path : nullptr;
}

ZUStringPtr ZUPath::getResourceFile(const void*, const std::string& relative) const {
    Host* host = Host::current();
    if (!host) return nullptr;
    const std::string* p = host->resources().lookup(relative);
    return p ? ZUString::stringWithString(*p) : nullptr;
}

std::string ZUPath::getResourcePath() const {
    Host* host = Host::current();
    return host ? host->resources().root() : std::string();
}

std::string ZUPath::getDocumentPath() const {
    Host* host = Host::current();
    const std::string dir = host ? host->resources().documentsDir() : std::string();
    if (dir.empty() || dir.back() == '/') return dir;
    return dir + '/';
}

ZUStringPtr getRealUIResourcePath(std::string_view path) {
    Host* host = Host::current();
    if (!host) return nullptr;
    const std::string* p = host->resources().lookup(path);
    return p ? ZUString::stringWithString(*p) : nullptr;
}

const std::string& RES(std::string_view path) {
    static const std::string missing;
    Host* host = Host::current();
    const std::string* full = host ? host->resources().lookup(path) : nullptr;
    return full ? *full : missing;
}
