#include "layer/framework/loader.h"

#include "host/host.h"
#include "host/sys/resources.h"
#include "layer/framework/layer.h"

#include <fstream>
#include <stdexcept>

std::string moduleNameOfPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && dot > 0) base.resize(dot);
    return base;
}

void __G__TRACKBACK__(const std::string&) {}

void loadfiles() {
    Layer* layer = Layer::current();
    if (!layer) return;
    const std::string name = moduleNameOfPath(layer->curPath);
    if (!layer->runModule(name)) throw std::runtime_error("no module " + name);
    layer->curPath.clear();
}

void setRequireSearchPath() {
    Host* host = Host::current();
    Layer* layer = Layer::current();
    ZUPath* paths = ZUPath::getSingleton();
    if (!host || !layer || !paths) return;

    // CLIENT_VERSION is not defined yet: its module has not run.
    const int version = host->settings().loadAni - 175;
    auto list = paths->getResourceFile(nullptr, version <= 325 ? kModuleListOld : kModuleList);
    if (!list) return;
    std::ifstream in(list->getData(), std::ios::binary);
    if (!in) return;

    std::string line;
    while (std::getline(in, line, '\n')) {
        if (line.size() < 4) continue;  // measured as read: a CR still counts
        std::string path = kModuleFolder + line;
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
        auto full = paths->getResourceFile(nullptr, path);
        if (!full) continue;
        layer->curPath = full->getData();
        try {
            loadfiles();
        } catch (const std::exception& e) {
            __G__TRACKBACK__(e.what());
        } catch (...) {
            __G__TRACKBACK__("unknown error");
        }
    }
}
