#include "host/sys/resources.h"

#include "host/host.h"
#include "host/sys/json_text.h"
#include "host/sys/text.h"

#include <nlohmann/json.hpp>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <unordered_set>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>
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

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

}  // namespace

struct Resources::Layouts {
    std::map<int, std::unique_ptr<nlohmann::json>> parsed;  // null entry: missing or malformed
};

// Every name the pack answers to, with the full path it resolves to.
struct Resources::Index {
    struct Entry {
        std::string full;
        bool onDisk = false;     // a file below the root, not only a manifest name
        bool shortened = false;  // a ".pn" or ".jp" name standing for the ".png" or ".jpg" file
    };
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> names;
};

Resources::Resources() : m_index(std::make_unique<Index>()), m_layouts(std::make_unique<Layouts>()) {}

Resources::~Resources() {
    if (m_ownDocuments && !m_documents.empty()) {
        std::error_code ec;
        fs::remove_all(m_documents, ec);
    }
}

bool Resources::setRoot(const std::string& dir) {
    std::error_code ec;
    countFileSystemCall();
    if (!fs::is_directory(dir, ec)) return false;
    m_root = fs::absolute(dir, ec).lexically_normal().string();
    if (!m_root.empty() && m_root.back() == '/') m_root.pop_back();
    m_index->names.clear();
    m_index->names.reserve(1024);
    m_layouts->parsed.clear();
    indexFolder();
    if (auto manifest = readText("manifest.txt")) {
        std::istringstream in(*manifest);
        std::string line;
        while (std::getline(in, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            addVirtualFile(line);
        }
    }
    return true;
}

// The pack is walked folder by folder: first its own folders, then the folders that links lead
// to, each once however many links lead to it (a folder is known by its device and inode), so no
// arrangement of links makes the walk endless or repeat itself, and a folder keeps its own name
// before the names of links to it. A link to a folder above it (a loop) and a link out of the
// pack each leave a trace line; the folders reached again are counted in one.
void Resources::indexFolder() {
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
    std::unordered_set<FolderId, FolderIdHash> walked;
    std::deque<Link> links;
    size_t reachedAgain = 0;
    std::error_code ec;
    const std::string realRoot = fs::weakly_canonical(m_root, ec).string();

    // Indexes the files of a folder and walks its own sub-folders; links wait their turn.
    std::function<void(const std::string&, const std::string&, int, std::vector<FolderId>&)> walk =
        [&](const std::string& full, const std::string& rel, int depth, std::vector<FolderId>& above) {
            countFileSystemCall();
            DIR* dir = opendir(full.c_str());
            if (!dir) return;
            std::vector<std::string> names;
            while (const dirent* e = readdir(dir)) {
                const std::string_view name = e->d_name;
                if (name != "." && name != "..") names.emplace_back(name);
            }
            closedir(dir);
            for (const std::string& name : names) {
                const std::string path = full + "/" + name;
                const std::string relPath = rel.empty() ? name : rel + "/" + name;
                struct stat st {};
                if (stat(path.c_str(), &st) != 0) continue;
                if (S_ISREG(st.st_mode)) {
                    // Only names that a lookup can normalise to: none with a backslash.
                    if (isNormal(relPath)) index(relPath, true);
                    continue;
                }
                if (!S_ISDIR(st.st_mode) || depth + 1 > kMaxFolderDepth) continue;
                struct stat lst {};
                if (lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
                    links.push_back({path, relPath, depth + 1, above});
                    continue;
                }
                const FolderId id{st.st_dev, st.st_ino};
                if (!walked.insert(id).second) continue;
                above.push_back(id);
                walk(path, relPath, depth + 1, above);
                above.pop_back();
            }
        };
    struct stat rootStat {};
    if (stat(m_root.c_str(), &rootStat) != 0) return;
    const FolderId rootId{rootStat.st_dev, rootStat.st_ino};
    walked.insert(rootId);
    std::vector<FolderId> above{rootId};
    walk(m_root, "", 0, above);
    while (!links.empty()) {
        Link link = std::move(links.front());
        links.pop_front();
        struct stat st {};
        if (stat(link.full.c_str(), &st) != 0) continue;
        const FolderId id{st.st_dev, st.st_ino};
        if (std::find(link.above.begin(), link.above.end(), id) != link.above.end()) {
            hostTrace("resources: the folder link " + link.rel + " leads to a folder above it; not walked");
            continue;
        }
        if (!walked.insert(id).second) {
            ++reachedAgain;
            continue;
        }
        const std::string target = fs::weakly_canonical(link.full, ec).string();
        if (ec || !(target == realRoot || target.rfind(realRoot + "/", 0) == 0))
            hostTrace("resources: the folder link " + link.rel + " leads out of the pack" + (ec ? "" : ", to " + target));
        link.above.push_back(id);
        walk(link.full, link.rel, link.depth, link.above);
    }
    if (reachedAgain > 0)
        hostTrace("resources: " + std::to_string(reachedAgain) + " folder" + (reachedAgain == 1 ? "" : "s") +
                  " reached again through links, indexed once");
}

void Resources::addVirtualFile(const std::string& path) {
    if (isNormal(path)) index(path, false);
    else if (auto n = normalise(path)) index(*n, false);
}

void Resources::index(const std::string& rel, bool onDisk) {
    Index::Entry entry{m_root + "/" + rel, onDisk, false};
    // A file of the shortened name itself, indexed before or after, comes first.
    if (endsWith(rel, ".png") || endsWith(rel, ".jpg"))
        m_index->names.try_emplace(rel.substr(0, rel.size() - 1), Index::Entry{entry.full, onDisk, true});
    auto [at, added] = m_index->names.try_emplace(rel, std::move(entry));  // left as it is when not added
    if (added) return;
    if (at->second.shortened) at->second = std::move(entry);
    else at->second.onDisk = at->second.onDisk || onDisk;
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
        auto it = m_index->names.find(rel);
        return it == m_index->names.end() ? nullptr : &it->second.full;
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
    auto it = m_index->names.find(*rel);
    if (it == m_index->names.end() || !it->second.onDisk || it->second.shortened) return std::nullopt;
    countFileSystemCall();
    std::ifstream in(it->second.full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Resources::hasAnimation(const std::string& name, int, int) const {
    return resolve("ani/" + name).has_value();
}

const nlohmann::json* Resources::layoutJson(int id) {
    auto it = m_layouts->parsed.find(id);
    if (it == m_layouts->parsed.end()) {
        std::unique_ptr<nlohmann::json> j;
        const std::string file = "layouts/" + std::to_string(id) + ".json";
        if (auto text = readText(file)) {
            std::string error;
            auto parsed = parseJsonText(*text, error);
            if (!parsed) hostTrace(file + " does not parse: " + error);
            else if (!parsed->is_object()) hostTrace(file + " is " + std::string(parsed->type_name()) + ", not an object");
            else j = std::make_unique<nlohmann::json>(std::move(*parsed));
        } else if (!m_root.empty()) {
            // No file of the layout; a folder or a broken link standing in its place says so.
            std::error_code ec;
            const auto st = fs::symlink_status(m_root + "/" + file, ec);
            if (!ec && st.type() != fs::file_type::not_found && st.type() != fs::file_type::regular)
                hostTrace(file + " is not a regular file; no layout " + std::to_string(id));
        }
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

std::string RES(std::string_view path) {
    Host* host = Host::current();
    const std::string* full = host ? host->resources().lookup(path) : nullptr;
    return full ? *full : std::string();
}
