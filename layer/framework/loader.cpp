#include "layer/framework/loader.h"

#include "host/host.h"
#include "host/sys/resources.h"
#include "layer/framework/layer.h"

#include <memory>
#include <string_view>
#include <vector>
#include <exception>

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

// A line of the module list as the pack resolves it: a module file, or what the loader traces
// for the line instead (nothing for an empty line).
struct ListLine {
    size_t number;
    const std::string* full = nullptr;  // the module file (the pack's path, kept while the process runs)
    std::string trace;
    std::string_view module;  // the module it stands for, in *full
};
struct ModuleList {
    std::vector<ListLine> lines;
    size_t listed = 0;  // the lines long enough to name a module
};

ModuleList readList(const Resources& pack, const std::string& listName, std::string_view text) {
    ModuleList out;
    std::string path(kModuleFolder);
    const size_t folder = path.size();
    size_t number = 0;
    auto at = [&] { return listName + " line " + std::to_string(number); };
    while (!text.empty()) {
        // A line as a stream reads it: up to a line feed, which it drops; the last one may lack it.
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ListLine& l = out.lines.emplace_back(ListLine{++number, nullptr, {}, {}});
        if (line.size() < 4) {  // measured as read: a CR still counts
            if (!line.empty() && line != "\r") l.trace = "loader: " + at() + " \"" + shown(line) + "\" is shorter than 4 bytes; skipped";
            continue;
        }
        ++out.listed;
        path.resize(folder);
        path += line;
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
        l.full = pack.lookup(path);
        if (l.full) l.module = moduleNameIn(*l.full);
        else l.trace = "loader: " + at() + " \"" + shown(path) + "\" is not in the pack; skipped";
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

    for (const ListLine& line : lines->lines) {
        if (!line.full) {
            if (!line.trace.empty()) hostTrace(line.trace);
            continue;
        }
        auto module = [&] { return listName + " line " + std::to_string(line.number) + " (" + shown(line.module) + ")"; };
        // A module that throws in its load is contained (it keeps what it registered before).
        try {
            if (!loadModule(*layer, line.module)) __G__TRACKBACK__(module() + ": no such module");
        } catch (const std::exception& e) {
            hostContained("loader: " + module() + ": " + e.what());
        } catch (...) {
            hostContained("loader: " + module() + ": unknown error");
        }
    }
    if (lines->listed == 0) hostTrace("loader: the module list " + listName + " names no module");
}
