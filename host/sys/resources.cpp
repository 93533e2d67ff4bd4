#include "host/sys/resources.h"

#include "host/host.h"
#include "host/sys/json_text.h"
#include "host/sys/text.h"

#include <nlohmann/json.hpp>

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <filesystem>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folders nested deeper than this are not indexed.
constexpr int kMaxFolderDepth = 32;

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A path that normalise gives back unchanged: steps that are neither empty, "." nor "..", no
// leading "/", no character a step may not hold. Most lookups are such paths.
bool isNormal(std::string_view path) {
    if (path.empty()) return false;
    size_t stepStart = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        const char c = i < path.size() ? path[i] : '/';
        if (c == '\0' || c == '\\') return false;
        if (c != '/') continue;
        const std::string_view step = path.substr(stepStart, i - stepStart);
        if (step.empty() || step == "." || step == "..") return false;
        stepStart = i + 1;
    }
    return true;
}

size_t hashOf(std::string_view s) { return std::hash<std::string_view>{}(s); }

// A hash table from names (views of text that outlives the table) to values, in one array: the
// pack's index holds a few thousand names and is asked on every image made, so it takes no
// allocation per name, and a lookup mostly reads the one slot its hash points to.
template <class V>
class NameTable {
public:
    void clear() {
        m_slots.clear();
        m_count = 0;
    }
    bool empty() const { return m_count == 0; }
    void reserve(size_t names) {
        size_t size = 16;
        while (size * 3 < names * 4) size *= 2;
        if (size > m_slots.size()) rehash(size);
    }
    V* find(std::string_view key) { return findHashed(key, hashOf(key)); }
    const V* find(std::string_view key) const { return const_cast<NameTable*>(this)->find(key); }
    // The value of the key, made from `value` when the key is new (then true).
    std::pair<V*, bool> tryEmplace(std::string_view key, const V& value) {
        const size_t hash = hashOf(key);
        if (V* at = findHashed(key, hash)) return {at, false};
        // At most three slots in four are used, so that a probe meets a free slot soon.
        if ((m_count + 1) * 4 > m_slots.size() * 3) rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
        Slot& slot = m_slots[freeSlot(hash)];
        slot = Slot{key, hash, true, value};
        ++m_count;
        return {&slot.value, true};
    }

private:
    struct Slot {
        std::string_view key;
        size_t hash = 0;
        bool used = false;
        V value{};
    };
    V* findHashed(std::string_view key, size_t hash) {
        if (m_slots.empty()) return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (!slot.used) return nullptr;
            if (slot.hash == hash && sameText(slot.key, key)) return &slot.value;
        }
    }
    size_t freeSlot(size_t hash) const {
        const size_t mask = m_slots.size() - 1;
        size_t i = hash & mask;
        while (m_slots[i].used) i = (i + 1) & mask;
        return i;
    }
    void rehash(size_t size) {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(size, Slot{});
        for (Slot& slot : old)
            if (slot.used) m_slots[freeSlot(slot.hash)] = slot;
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

// The full paths of every pack indexed in this process, each kept once and never freed: a path a
// lookup gave (an image's file, RES) stays valid whatever pack or host comes or goes, and a host
// made again on the same pack adds nothing.
class PathPool {
public:
    static PathPool& get() {
        static PathPool* pool = new PathPool;  // never freed: its paths outlive every host
        return *pool;
    }
    std::mutex& mutex() { return m_mutex; }
    // The kept copy of `full`; the caller holds the mutex.
    const std::string* intern(std::string_view full) {
        if (m_paths.empty()) m_byText.reserve(2048);
        if (const std::string* const* kept = m_byText.find(full)) return *kept;
        const std::string& kept = m_paths.emplace_back(full);
        m_byText.tryEmplace(kept, &kept);
        return &kept;
    }

private:
    std::mutex m_mutex;
    std::deque<std::string> m_paths;
    NameTable<const std::string*> m_byText;
};

// A file of the pack read whole; nothing when it cannot be opened or read.
std::optional<std::string> readWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) text.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

}  // namespace

struct Resources::Layouts {
    std::map<int, std::shared_ptr<const nlohmann::json>> parsed;  // null entry: missing or malformed
};

// A name the pack answers to, with the full path it resolves to. The names are views of the
// kept full paths (a name is the end of its path; a shortened name the same less its last letter).
struct Resources::Entry {
    const std::string* full = nullptr;
    bool onDisk = false;     // a file below the root, not only a manifest name
    bool shortened = false;  // a ".pn" or ".jp" name standing for the ".png" or ".jpg" file
};

namespace {

using Names = NameTable<Resources::Entry>;

// Adds a name below `root` to the names; the caller holds the path pool's mutex.
void indexName(Names& names, const std::string& root, std::string& scratch, std::string_view rel, bool onDisk) {
    scratch.assign(root);
    scratch += '/';
    scratch += rel;
    const std::string* kept = PathPool::get().intern(scratch);
    const std::string_view name = std::string_view(*kept).substr(root.size() + 1);
    const Resources::Entry entry{kept, onDisk, false};
    // A file of the shortened name itself, indexed before or after, comes first.
    if (endsWith(name, ".png") || endsWith(name, ".jpg"))
        names.tryEmplace(name.substr(0, name.size() - 1), Resources::Entry{kept, onDisk, true});
    auto [at, added] = names.tryEmplace(name, entry);  // left as it is when not added
    if (added) return;
    if (at->shortened) *at = entry;
    else at->onDisk = at->onDisk || onDisk;
}

void indexPath(Names& names, const std::string& root, std::string& scratch, std::string_view path) {
    if (isNormal(path)) indexName(names, root, scratch, path, false);
    else if (auto n = Resources::normalise(path)) indexName(names, root, scratch, *n, false);
}

// What changes a watched folder's index or a file that a shared value was made from.
constexpr uint32_t kWatchedChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE |
                                     IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

struct Resources::Pack {
    std::string root;
    dev_t dev = 0;  // the root folder's identity: a root that is another folder now is indexed again
    ino_t ino = 0;
    Names names;
    std::vector<std::string> traces;  // what indexing it traced, traced again for each host on it
    size_t fileSystemCalls = 0;       // made indexing it
    bool watchFailed = false;

    // The rest is the process's cache's, under its mutex.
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
        static PackCache* cache = new PackCache;  // never freed: hosts made at exit still find it
        return *cache;
    }
    std::mutex& mutex() { return m_mutex; }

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

    std::mutex m_mutex;
    int m_fd = -1;
    bool m_cannotWatch = false;
    uint64_t m_uses = 0;
    std::unordered_map<std::string, std::shared_ptr<const Resources::Pack>> m_byRoot;
    std::unordered_set<std::string> m_seen;
    std::unordered_map<int, std::vector<const Resources::Pack*>> m_byWatch;
};

// Indexes the pack at pack.root: its folders (watched first when `cache` is given, so that a
// change made while they are read drops the pack), then its manifest. The caller holds the
// cache's and the path pool's mutexes.
//
// The pack is walked folder by folder: first its own folders, then the folders that links lead
// to, each once however many links lead to it (a folder is known by its device and inode), so no
// arrangement of links makes the walk endless or repeat itself, and a folder keeps its own name
// before the names of links to it. A link to a folder above it (a loop) and a link out of the
// pack each leave a trace line; the folders reached again are counted in one.
void indexPack(Resources::Pack& pack, PackCache* cache) {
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
    const std::string& root = pack.root;
    pack.names.reserve(3000);
    std::string scratch;
    std::unordered_set<FolderId, FolderIdHash> walked;
    std::deque<Link> links;
    size_t reachedAgain = 0;
    std::error_code ec;
    std::optional<std::string> realRoot;  // found when a link needs it

    // Indexes the files of a folder and walks its own sub-folders; links wait their turn.
    std::function<void(const std::string&, const std::string&, int, std::vector<FolderId>&)> walk =
        [&](const std::string& full, const std::string& rel, int depth, std::vector<FolderId>& above) {
            if (cache && !cache->watch(pack, full.c_str())) pack.watchFailed = true;
            ++pack.fileSystemCalls;
            DIR* dir = opendir(full.c_str());
            if (!dir) return;
            struct Name {
                std::string text;
                unsigned char type;
            };
            std::vector<Name> names;
            while (const dirent* e = readdir(dir)) {
                const std::string_view name = e->d_name;
                if (name != "." && name != "..") names.push_back({std::string(name), e->d_type});
            }
            closedir(dir);
            std::string path = full + "/";
            std::string relPath = rel.empty() ? std::string() : rel + "/";
            const size_t pathBase = path.size(), relBase = relPath.size();
            for (const Name& name : names) {
                path.resize(pathBase);
                path += name.text;
                relPath.resize(relBase);
                relPath += name.text;
                // The folder's listing tells plain files and folders apart; a link, or an entry
                // the listing does not type, is looked at.
                struct stat st {};
                bool isFile = name.type == DT_REG, isFolder = name.type == DT_DIR;
                if (name.type == DT_LNK || name.type == DT_UNKNOWN) {
                    if (stat(path.c_str(), &st) != 0) continue;
                    isFile = S_ISREG(st.st_mode);
                    isFolder = S_ISDIR(st.st_mode);
                }
                if (isFile) {
                    // Only names that a lookup can normalise to: none with a backslash.
                    if (relPath.find('\\') == std::string::npos) indexName(pack.names, root, scratch, relPath, true);
                    continue;
                }
                if (!isFolder || depth + 1 > kMaxFolderDepth) continue;
                bool link = name.type == DT_LNK;
                if (name.type == DT_UNKNOWN) {
                    struct stat lst {};
                    link = lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode);
                }
                if (link) {
                    links.push_back({path, relPath, depth + 1, above});
                    continue;
                }
                if (name.type == DT_DIR && stat(path.c_str(), &st) != 0) continue;
                const FolderId id{st.st_dev, st.st_ino};
                if (!walked.insert(id).second) continue;
                above.push_back(id);
                walk(path, relPath, depth + 1, above);
                above.pop_back();
            }
        };
    const FolderId rootId{pack.dev, pack.ino};
    walked.insert(rootId);
    std::vector<FolderId> above{rootId};
    walk(root, "", 0, above);
    while (!links.empty()) {
        Link link = std::move(links.front());
        links.pop_front();
        struct stat st {};
        if (stat(link.full.c_str(), &st) != 0) continue;
        const FolderId id{st.st_dev, st.st_ino};
        if (std::find(link.above.begin(), link.above.end(), id) != link.above.end()) {
            pack.traces.push_back("resources: the folder link " + link.rel + " leads to a folder above it; not walked");
            continue;
        }
        if (!walked.insert(id).second) {
            ++reachedAgain;
            continue;
        }
        if (!realRoot) realRoot = fs::weakly_canonical(root, ec).string();
        const std::string target = fs::weakly_canonical(link.full, ec).string();
        if (ec || !(target == *realRoot || target.rfind(*realRoot + "/", 0) == 0))
            pack.traces.push_back("resources: the folder link " + link.rel + " leads out of the pack" + (ec ? "" : ", to " + target));
        link.above.push_back(id);
        walk(link.full, link.rel, link.depth, link.above);
    }
    if (reachedAgain > 0)
        pack.traces.push_back("resources: " + std::to_string(reachedAgain) + " folder" + (reachedAgain == 1 ? "" : "s") +
                              " reached again through links, indexed once");

    const Resources::Entry* list = pack.names.find("manifest.txt");
    if (!list || !list->onDisk || list->shortened) return;
    ++pack.fileSystemCalls;
    const std::optional<std::string> manifest = readWhole(*list->full);
    if (!manifest) return;
    std::string_view rest = *manifest;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        indexPath(pack.names, root, scratch, line);
    }
}

// The pack at `root` (the folder `st` describes): the shared one while nothing below it changed,
// or one indexed now (shared from the second time the root is indexed).
std::shared_ptr<const Resources::Pack> packAt(const std::string& root, const struct stat& st, bool& indexed) {
    PackCache& cache = PackCache::get();
    std::lock_guard<std::mutex> hold(cache.mutex());
    cache.takeChanges();
    indexed = false;
    if (auto shared = cache.find(root, st.st_dev, st.st_ino)) return shared;
    indexed = true;
    auto pack = std::make_shared<Resources::Pack>();
    pack->root = root;
    pack->dev = st.st_dev;
    pack->ino = st.st_ino;
    const bool watch = cache.indexedBefore(root);
    {
        std::lock_guard<std::mutex> holdPaths(PathPool::get().mutex());
        indexPack(*pack, watch ? &cache : nullptr);
    }
    if (watch && !pack->watchFailed) cache.keep(pack);
    else cache.unwatch(*pack);
    return pack;
}

}  // namespace

// The virtual files a host added, over its pack's names.
struct Resources::Added {
    Names names;
    std::string scratch;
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
    std::error_code ec;
    m_root = fs::absolute(dir, ec).lexically_normal().string();
    if (!m_root.empty() && m_root.back() == '/') m_root.pop_back();
    m_added = std::make_unique<Added>();
    m_layouts->parsed.clear();
    bool indexed = false;
    m_pack = packAt(m_root, st, indexed);
    if (indexed) m_fileSystemCalls += m_pack->fileSystemCalls;
    for (const std::string& line : m_pack->traces) hostTrace(line);
    return true;
}

std::shared_ptr<const void> Resources::sharedValue(std::string_view key,
                                                   const std::function<std::shared_ptr<const void>()>& make) const {
    const Pack* pack = m_pack.get();
    if (!pack || !pack->kept) return make();
    PackCache& cache = PackCache::get();
    std::unique_lock<std::mutex> hold(cache.mutex());
    cache.takeChanges();
    if (pack->stale) return make();
    if (auto it = pack->values.find(std::string(key)); it != pack->values.end()) {
        const std::shared_ptr<const Pack::Kept> kept = it->second;
        hold.unlock();
        for (const std::string& line : kept->traces) hostTrace(line);
        return kept->value;
    }
    hold.unlock();
    TraceCapture traced;
    std::shared_ptr<const void> value = make();
    hold.lock();
    cache.takeChanges();  // a file that changed while it was read is not kept
    if (!pack->stale)
        pack->values.emplace(std::string(key), std::make_shared<const Pack::Kept>(Pack::Kept{value, std::move(traced.lines)}));
    return value;
}

void Resources::addVirtualFile(const std::string& path) {
    std::lock_guard<std::mutex> hold(PathPool::get().mutex());
    addPath(path);
}

bool Resources::addsFiles() const { return !m_added->names.empty(); }

void Resources::addPath(std::string_view path) {
    if (m_added->names.empty()) m_added->names.reserve(256);  // a host that adds one mostly adds many
    indexPath(m_added->names, m_root, m_added->scratch, path);
}

const Resources::Entry* Resources::entry(std::string_view rel) const {
    const Entry* own = m_pack ? m_pack->names.find(rel) : nullptr;
    if (m_added->names.empty()) return own;
    const Entry* added = m_added->names.find(rel);
    if (!added || !own) return added ? added : own;
    // As if the added names had been indexed after the pack's: a name of its own comes before a
    // shortened one.
    return own->shortened && !added->shortened ? added : own;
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
    if (path.size() > m_root.size() && path.compare(0, m_root.size(), m_root) == 0 && path[m_root.size()] == '/')
        path.remove_prefix(m_root.size() + 1);
    auto find = [this](std::string_view rel) -> const std::string* {
        const Entry* e = entry(rel);
        return e ? e->full : nullptr;
    };
    // Every name in the index is a normalised one, so a path found as it stands needs no more;
    // one not found is normalised unless it is normal already.
    if (const std::string* full = find(path)) return full;
    if (isNormal(path)) return nullptr;
    const auto rel = normalise(path);
    return rel ? find(*rel) : nullptr;
}

std::optional<std::string> Resources::resolve(std::string_view path) const {
    const std::string* full = lookup(path);
    return full ? std::optional<std::string>(*full) : std::nullopt;
}

std::optional<std::string> Resources::readText(std::string_view path) const {
    auto rel = normalise(path);
    if (!rel || m_root.empty()) return std::nullopt;
    const Entry* e = entry(*rel);
    if (!e || !e->onDisk || e->shortened) return std::nullopt;
    countFileSystemCall();
    return readWhole(*e->full);
}

bool Resources::hasAnimation(const std::string& name, int, int) const {
    return lookup("ani/" + name) != nullptr;
}

const nlohmann::json* Resources::layoutJson(int id) {
    auto it = m_layouts->parsed.find(id);
    if (it == m_layouts->parsed.end()) {
        const std::string file = "layouts/" + std::to_string(id) + ".json";
        auto j = shared<nlohmann::json>(file, [&]() -> std::shared_ptr<const nlohmann::json> {
            if (auto text = readText(file)) {
                std::string error;
                std::vector<DuplicateJsonKey> duplicates;
                auto parsed = parseJsonText(*text, error, &duplicates);
                if (parsed)
                    for (const DuplicateJsonKey& d : duplicates) hostTrace(duplicateKeyLine(file, d));
                if (!parsed) hostTrace(file + " does not parse: " + error);
                else if (!parsed->is_object()) hostTrace(file + " is " + std::string(parsed->type_name()) + ", not an object");
                else return std::make_shared<const nlohmann::json>(std::move(*parsed));
            } else if (!m_root.empty()) {
                // No file of the layout; a folder or a broken link standing in its place says so.
                std::error_code ec;
                const auto st = fs::symlink_status(m_root + "/" + file, ec);
                if (!ec && st.type() != fs::file_type::not_found && st.type() != fs::file_type::regular)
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
