#include "layer/framework/loader.h"

#include "host/host.h"
#include "host/sys/resources.h"
#include "layer/framework/layer.h"

#include <fstream>
#include <string_view>
#include <stdexcept>

std::string moduleNameOfPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && dot > 0) base.resize(dot);
    return base;
}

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

void loadfiles() {
    Layer* layer = Layer::current();
    if (!layer) return;
    const std::string name = moduleNameOfPath(layer->curPath);
    if (!layer->runModule(name)) throw std::runtime_error("no such module");
    layer->curPath.clear();
}

void setRequireSearchPath() {
    Host* host = Host::current();
    Layer* layer = Layer::current();
    ZUPath* paths = ZUPath::getSingleton();
    if (!host || !layer || !paths) return;

    // CLIENT_VERSION is not defined yet: its module has not run.
    const int version = host->settings().loadAni - 175;
    const std::string listName = version <= 325 ? kModuleListOld : kModuleList;
    auto list = paths->getResourceFile(nullptr, listName);
    if (!list) {
        hostTrace("loader: no module list " + listName + " in the pack; no module is loaded");
        return;
    }
    std::ifstream in(list->getData(), std::ios::binary);
    if (!in) {
        hostTrace("loader: the module list " + listName + " cannot be read; no module is loaded");
        return;
    }

    std::string line;
    size_t number = 0, listed = 0;
    while (std::getline(in, line, '\n')) {
        ++number;
        const std::string at = listName + " line " + std::to_string(number);
        if (line.size() < 4) {  // measured as read: a CR still counts
            if (!line.empty() && line != "\r") hostTrace("loader: " + at + " \"" + shown(line) + "\" is shorter than 4 bytes; skipped");
            continue;
        }
        ++listed;
        std::string path = kModuleFolder + line;
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
        auto full = paths->getResourceFile(nullptr, path);
        if (!full) {
            hostTrace("loader: " + at + " \"" + shown(path) + "\" is not in the pack; skipped");
            continue;
        }
        layer->curPath = full->getData();
        const std::string module = at + " (" + shown(moduleNameOfPath(layer->curPath)) + ")";
        try {
            loadfiles();
        } catch (const std::exception& e) {
            __G__TRACKBACK__(module + ": " + e.what());
        } catch (...) {
            __G__TRACKBACK__(module + ": unknown error");
        }
    }
    if (listed == 0) hostTrace("loader: the module list " + listName + " names no module");
}
