#include "layer/framework/layer.h"

#include "host/host.h"
#include "layer/framework/loader.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LAYER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LAYER_ASAN 1
#endif
#if defined(LAYER_ASAN)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(at, size) ((void)(at), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(at, size) ((void)(at), (void)(size))
#endif

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace {
constexpr size_t kBlockSize = 64 * 1024;
constexpr size_t kModuleGap = 32;
}  // namespace

void NameRegistry::define(std::string_view name, int64_t value, uint32_t scope) {
    // Room for what the whole module list defines (1,139 names), so that the definitions move
    // once at most.
    if (m_definitions.empty()) m_definitions.reserve(2048);
    m_definitions.push_back(Definition{internName(name), value, scope});
}

void NameRegistry::index() const {
    if (m_indexed == m_definitions.size()) return;
    m_values.reserve(m_definitions.size());
    for (; m_indexed < m_definitions.size(); ++m_indexed) {
        const Definition& d = m_definitions[m_indexed];
        m_values[d.name] = d.value;
        m_byScope[d.scope].try_emplace(d.value, d.name);  // the first name of a value stays
    }
}

std::optional<int64_t> NameRegistry::value(const std::string& name) const {
    index();
    const int64_t* v = m_values.find(name);
    return v ? std::optional<int64_t>(*v) : std::nullopt;
}

size_t NameRegistry::size() const {
    index();
    return m_values.size();
}

const std::unordered_map<int64_t, const std::string*>* NameRegistry::scope(uint32_t scope) const {
    index();
    const auto it = m_byScope.find(scope);
    return it == m_byScope.end() ? nullptr : &it->second;
}

const std::string* NameRegistry::nameOf(int64_t value, uint32_t scope) const {
    const auto* named = this->scope(scope);
    if (!named) return nullptr;
    const auto it = named->find(value);
    return it == named->end() ? nullptr : it->second;
}

std::vector<int64_t> NameRegistry::valuesIn(uint32_t scope) const {
    std::vector<int64_t> out;
    if (const auto* named = this->scope(scope))
        for (const auto& [value, name] : *named) out.push_back(value);
    std::sort(out.begin(), out.end());
    return out;
}

Layer::Layer(Host& host, const ModuleRegistry& registry) : m_host(host), m_registry(registry), m_previous(s_current) {
    s_current = this;
    m_modules.reserve(registry.size());
    m_byName.resize(registry.size());
    m_byType.resize(TypeNumbers<Module>::count());
}

Layer::~Layer() {
    // The host must not call into modules that are gone.
    m_host.forgetLayer();
    // Modules go while this layer is still the current one, so that they can forget what they
    // kept of it; the last loaded first. None is found by name or type any more.
    std::fill(m_byType.begin(), m_byType.end(), nullptr);
    std::fill(m_byName.begin(), m_byName.end(), nullptr);
    while (!m_modules.empty()) {
        const Loaded loaded = m_modules.back();
        m_modules.pop_back();
        loaded.maker.destroy(loaded.module);
        ASAN_POISON_MEMORY_REGION(loaded.module, loaded.maker.size);  // gone, as a freed block is
    }
    for (void* block : m_blocks) ::operator delete(block, std::align_val_t{kModuleAlign});
    s_current = m_previous;
}

void* Layer::placeModule(const ModuleMaker& maker) {
    // A module takes its size rounded up to the alignment, after a gap that stays poisoned under
    // AddressSanitizer, so that a module's overrun is found as an allocation's would be.
    const size_t room = (maker.size + kModuleAlign - 1) / kModuleAlign * kModuleAlign;
    if (m_blocks.empty() || m_blockUsed + kModuleGap + room > m_blockSize) {
        m_blockSize = std::max(kBlockSize, kModuleGap + room);
        m_blocks.push_back(::operator new(m_blockSize, std::align_val_t{kModuleAlign}));
        ASAN_POISON_MEMORY_REGION(m_blocks.back(), m_blockSize);
        m_blockUsed = 0;
    }
    void* at = static_cast<char*>(m_blocks.back()) + m_blockUsed + kModuleGap;
    m_blockUsed += kModuleGap + room;
    ASAN_UNPOISON_MEMORY_REGION(at, maker.size);
    return at;
}

void Layer::start() {
    // The host runs the loader module; its last statement is the call of setRequireSearchPath.
    m_host.registerEntry("setRequireSearchPath", [] { setRequireSearchPath(); });
    m_host.registerEntry("__G__TRACKBACK__", [] {
        if (auto* rc = LuaReCall::getSingleton()) __G__TRACKBACK__(rc->getszText());
    });
    m_host.callEntry("setRequireSearchPath");
}

bool Layer::runModule(std::string_view name) {
    const std::optional<ModuleRegistry::Entry> made = m_registry.entry(name);
    if (made && made->number < m_byName.size() && m_byName[made->number]) {
        hostTrace("module " + std::string(name) + " is listed twice; it runs once");
        return false;
    }
    if (!made) return false;
    Module* raw = made->maker->make(placeModule(*made->maker));
    raw->m_name = made->name;
    // Kept before load() runs: what it registers before a failure stays in use.
    m_modules.push_back(Loaded{raw, *made->maker});
    if (made->number >= m_byName.size()) m_byName.resize(made->number + 1);
    m_byName[made->number] = raw;
    if (made->maker->typeNumber >= m_byType.size()) m_byType.resize(made->maker->typeNumber + 1);
    m_byType[made->maker->typeNumber] = raw;
    raw->load();
    return true;
}

Module* Layer::findModule(std::string_view name) const {
    const std::optional<ModuleRegistry::Entry> made = m_registry.entry(name);
    return made && made->number < m_byName.size() ? m_byName[made->number] : nullptr;
}

const std::vector<std::string>& Layer::loadedModules() const {
    if (m_order.size() != m_modules.size()) {
        m_order.clear();
        m_order.reserve(m_modules.size());
        for (const Loaded& m : m_modules) m_order.push_back(m.module->moduleName());
    }
    return m_order;
}

const GlobalValue* Layer::global(const std::string& name) const {
    auto it = m_values.find(name);
    return it == m_values.end() ? nullptr : &it->second;
}
