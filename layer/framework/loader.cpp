#include "layer/framework/loader.h"

#include "host/host.h"
#include "host/sys/resources.h"
#include "layer/framework/layer.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

std::string_view moduleNameIn(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = base.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
    return base;
}

std::string moduleNameOfPath(const std::string& path) { return std::string(moduleNameIn(path)); }

namespace {

// A word of the list as a trace line shows it: at most 40 bytes, bytes below a space as \xNN.
std::string shown(std::string_view word) {
    constexpr size_t kMost = 40;
    std::string out;
    for (size_t i = 0; i < word.size() && i < kMost; ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        if (c < 0x20 || c == 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (word.size() > kMost) out += "...";
    return out;
}

}  // namespace

// The loader reports each module that failed in the host's trace, so that a list that loses a
// module does not pass in silence; loading goes on.
void __G__TRACKBACK__(const std::string& message) { hostTrace("loader: " + message); }

namespace {

// Runs the module a module file stands for: false when no module of that name is compiled in. A
// module listed again has run already (the layer traces it), which is no missing module. What the
// module's load throws passes to the caller.
bool loadModule(Layer& layer, std::string_view module) {
    const bool ranBefore = layer.findModule(module) != nullptr;
    const bool ran = layer.runModule(module);
    return ran || ranBefore;
}

// A line of the module list as a stream reads it: up to a line feed, which it drops; the last one
// may lack it.
std::string_view nextLine(std::string_view& text) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

// A list line that loads nothing, other than an empty one, is traced: the first few each with its
// number, the rest in one line with their count, so that a list of millions of them neither takes
// a trace line (nor the memory of one) for each.
constexpr size_t kBadLinesTraced = 10;

// The lines of the module list as the pack resolves them, in order: the first that names each
// module file of the pack, and the first few of each kind that load nothing, with what the loader
// traces for each. What is held is bounded by the pack's files, whatever the list's length.
struct ListLine {
    uint32_t number;
    uint32_t at;  // 1 + its place in `modules`; 0: a line that loads nothing, whose trace is next in `traces`
};
struct ModuleList {
    std::vector<ListLine> lines;
    // Each module file the list names, once: the module it stands for, in the pack's path (kept
    // while the process runs).
    std::vector<std::string_view> modules;
    std::vector<std::string> traces;
    size_t untraced = 0;  // the lines past the first few that name no module of the pack
    // A line that names a module file an earlier line named runs nothing (the module ran, or is
    // none): the first few such are kept, to say so as the first did; the rest are counted.
    size_t againUntraced = 0;
    size_t listed = 0;  // the lines long enough to name a module
};

ModuleList readList(const Resources& pack, const std::string& listName, std::string_view text) {
    ModuleList out;
    std::string path(kModuleFolder);
    const size_t folder = path.size();
    std::unordered_map<const std::string*, uint32_t> fileAt;
    uint32_t number = 0;
    size_t again = 0;
    const auto skipped = [&](std::string_view trace) {
        if (out.traces.size() == kBadLinesTraced) {
            ++out.untraced;
            return;
        }
        out.traces.push_back("loader: " + listName + " line " + std::to_string(number) + " \"" + std::string(trace));
        out.lines.push_back(ListLine{number, 0});
    };
    while (!text.empty()) {
        const std::string_view line = nextLine(text);
        ++number;
        if (line.size() < 4) {  // measured as read: a CR still counts
            if (!line.empty() && line != "\r") skipped(shown(line) + "\" is shorter than 4 bytes; skipped");
            continue;
        }
        ++out.listed;
        path.resize(folder);
        path += line;
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
        if (const std::string* full = pack.lookup(path)) {
            const auto [at, added] = fileAt.try_emplace(full, static_cast<uint32_t>(out.modules.size() + 1));
            if (added) {
                out.modules.push_back(moduleNameIn(*full));
            } else if (again == kBadLinesTraced) {
                ++out.againUntraced;
                continue;
            } else {
                ++again;
            }
            out.lines.push_back(ListLine{number, at->second});
        } else {
            skipped(shown(path) + "\" is not in the pack; skipped");
        }
    }
    return out;
}

}  // namespace

void setRequireSearchPath() {
    Host* host = Host::current();
    Layer* layer = Layer::current();
    if (!host || !layer || !ZUPath::getSingleton()) return;

    // CLIENT_VERSION is not defined yet: its module has not run.
    const int version = host->settings().loadAni - 175;
    const std::string listName = version <= 325 ? kModuleListOld : kModuleList;
    const Resources& pack = host->resources();
    if (!pack.lookup(listName)) {
        hostTrace("loader: no module list " + listName + " in the pack; no module is loaded");
        return;
    }
    // The list as the pack's reader reads it, once for the hosts on the pack (a host that added
    // files of its own reads it alone). A list it cannot read (a name with no file behind it, a
    // FIFO, a device, a file over its limit) is traced once and loads nothing.
    const auto resolve = [&]() -> std::shared_ptr<const ModuleList> {
        const auto text = pack.readNeeded(listName, "no module is loaded");
        return text ? std::make_shared<const ModuleList>(readList(pack, listName, *text)) : nullptr;
    };
    const std::shared_ptr<const ModuleList> lines = pack.addsFiles() ? resolve() : pack.shared<ModuleList>(listName, resolve);
    if (!lines) return;

    size_t traced = 0;
    for (const ListLine& line : lines->lines) {
        if (line.at == 0) {
            hostTrace(lines->traces[traced++]);
            continue;
        }
        const std::string_view name = lines->modules[line.at - 1];
        auto module = [&] { return listName + " line " + std::to_string(line.number) + " (" + shown(name) + ")"; };
        // A module that throws in its load is contained (it keeps what it registered before).
        try {
            if (!loadModule(*layer, name)) __G__TRACKBACK__(module() + ": no such module");
        } catch (const std::exception& e) {
            hostContained("loader: " + module() + ": " + e.what());
        } catch (...) {
            hostContained("loader: " + module() + ": unknown error");
        }
    }
    if (lines->untraced > 0)
        hostTrace("loader: " + listName + ": " + std::to_string(lines->untraced) +
                  " more lines skipped, shorter than 4 bytes or not in the pack");
    if (lines->againUntraced > 0)
        hostTrace("loader: " + listName + ": " + std::to_string(lines->againUntraced) +
                  " more lines skipped, naming a module file an earlier line named");
    if (lines->listed == 0) hostTrace("loader: the module list " + listName + " names no module");
}
