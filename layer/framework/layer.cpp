#include "layer/framework/layer.h"

#include "host/host.h"
#include "layer/framework/loader.h"

#include <algorithm>

namespace {
Layer* g_layer = nullptr;
}

void NameRegistry::define(std::string_view name, int64_t value, uint32_t scope) {
    auto it = m_values.find(name);
    if (it == m_values.end()) it = m_values.emplace(std::string(name), value).first;
    else it->second = value;
    m_byScope[scope].try_emplace(value, &it->first);  // the first name of a value stays
}

std::optional<int64_t> NameRegistry::value(const std::string& name) const {
    auto it = m_values.find(name);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

const std::string* NameRegistry::nameOf(int64_t value, uint32_t scope) const {
    auto s = m_byScope.find(scope);
    if (s == m_byScope.end()) return nullptr;
    auto it = s->second.find(value);
    return it == s->second.end() ? nullptr : it->second;
}

std::vector<int64_t> NameRegistry::valuesIn(uint32_t scope) const {
    std::vector<int64_t> out;
    if (auto s = m_byScope.find(scope); s != m_byScope.end())
        for (const auto& [value, name] : s->second) out.push_back(value);
    std::sort(out.begin(), out.end());
    return out;
}

namespace {
uint64_t g_layerStates = 0;
}  // namespace

Layer::Layer(Host& host, const ModuleRegistry& registry)
    : m_host(host), m_registry(registry), m_previous(g_layer), m_state(++g_layerStates) {
    g_layer = this;
}

Layer::~Layer() {
    // The host must not call into modules that are gone.
    m_host.forgetLayer();
    // Modules go while this layer is still the current one, so that they can forget what they
    // kept of it (LayerCache).
    m_byType.clear();
    m_state = ++g_layerStates;
    m_modules.clear();
    g_layer = m_previous;
}

Layer* Layer::current() { return g_layer; }

void Layer::start() {
    // The host runs the loader module; its last statement is the call of setRequireSearchPath.
    m_host.registerEntry("setRequireSearchPath", [] { setRequireSearchPath(); });
    m_host.registerEntry("__G__TRACKBACK__", [] {
        if (auto* rc = LuaReCall::getSingleton()) __G__TRACKBACK__(rc->getszText());
    });
    m_host.callEntry("setRequireSearchPath");
}

bool Layer::runModule(const std::string& name) {
    if (m_modules.count(name)) {
        hostTrace("module " + name + " is listed twice; it runs once");
        return false;
    }
    const ModuleFactory* factory = m_registry.find(name);
    if (!factory) return false;
    std::unique_ptr<Module> m = (*factory)();
    if (!m) return false;
    m->m_name = name;
    Module* raw = m.get();
    // Kept before load() runs: what it registers before a failure stays in use.
    m_modules.emplace(name, std::move(m));
    m_byType[std::type_index(typeid(*raw))] = raw;
    m_state = ++g_layerStates;
    m_order.push_back(name);
    raw->load();
    return true;
}

Module* Layer::findModule(const std::string& name) const {
    auto it = m_modules.find(name);
    return it == m_modules.end() ? nullptr : it->second.get();
}

const GlobalValue* Layer::global(const std::string& name) const {
    auto it = m_values.find(name);
    return it == m_values.end() ? nullptr : &it->second;
}
