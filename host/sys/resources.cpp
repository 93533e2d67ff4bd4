#include "host/sys/resources.h"

#include "host/host.h"
#include "host/sys/text.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

struct Resources::Layouts {
    std::map<int, std::unique_ptr<nlohmann::json>> parsed;  // null entry: missing or malformed
};

Resources::Resources() : m_layouts(std::make_unique<Layouts>()) {}

Resources::~Resources() {
    if (m_ownDocuments && !m_documents.empty()) {
        std::error_code ec;
        fs::remove_all(m_documents, ec);
    }
}

bool Resources::setRoot(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    m_root = fs::absolute(dir, ec).lexically_normal().string();
    if (!m_root.empty() && m_root.back() == '/') m_root.pop_back();
    m_virtual.clear();
    m_layouts->parsed.clear();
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

void Resources::addVirtualFile(const std::string& path) {
    if (auto n = normalise(path)) m_virtual.insert(*n);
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

std::optional<std::string> Resources::resolve(std::string_view path) const {
    // A path resolved already (under the root) resolves to itself, as layer code hands resolved
    // paths to the image makers.
    if (!m_root.empty() && path.size() > m_root.size() && path.compare(0, m_root.size(), m_root) == 0 &&
        path[m_root.size()] == '/')
        path.remove_prefix(m_root.size() + 1);
    auto rel = normalise(path);
    if (!rel || m_root.empty()) return std::nullopt;
    auto present = [this](const std::string& r) {
        if (m_virtual.count(r)) return true;
        std::error_code ec;
        return fs::is_regular_file(m_root + "/" + r, ec);
    };
    std::string r = *rel;
    if (!present(r)) {
        // ".pn" and ".jp" stand for the ".png" and ".jpg" file.
        auto endsWith = [&r](std::string_view e) { return r.size() >= e.size() && r.compare(r.size() - e.size(), e.size(), e) == 0; };
        if (endsWith(".pn")) r += 'g';
        else if (endsWith(".jp")) r += 'g';
        else return std::nullopt;
        if (!present(r)) return std::nullopt;
    }
    return m_root + "/" + r;
}

std::optional<std::string> Resources::readText(std::string_view path) const {
    auto rel = normalise(path);
    if (!rel || m_root.empty()) return std::nullopt;
    std::ifstream in(m_root + "/" + *rel, std::ios::binary);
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
        if (auto text = readText("layouts/" + std::to_string(id) + ".json")) {
            auto parsed = nlohmann::json::parse(*text, nullptr, false);
            if (!parsed.is_discarded() && parsed.is_object()) j = std::make_unique<nlohmann::json>(std::move(parsed));
            else hostTrace("layout " + std::to_string(id) + " is malformed");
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
    auto p = host->resources().resolve(relative);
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
    auto p = host->resources().resolve(path);
    return p ? ZUString::stringWithString(*p) : nullptr;
}

std::string RES(std::string_view path) {
    auto p = getRealUIResourcePath(path);
    return p ? p->getData() : std::string();
}
