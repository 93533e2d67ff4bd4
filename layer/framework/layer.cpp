#include "layer/framework/layer.h"

#include "host/host.h"
#include "host/sys/text.h"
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
#include <cstring>
#include <deque>
#include <optional>
#include <unordered_map>

namespace {
Layer* g_layer = nullptr;
}

struct NameRegistry::Names {
    struct Definition {
        std::string_view name;  // in `texts`
        int64_t value;
        uint32_t scope;
    };
    struct Named {
        int64_t value;
        const std::string* name;  // as its first definition keeps it
    };
    std::deque<std::string> texts;         // the names as defined; they never move
    std::vector<Definition> definitions;  // in order
    std::unordered_map<std::string_view, Named> values;
    // The first name of each value, by scope.
    std::unordered_map<uint32_t, std::unordered_map<int64_t, const std::string*>> byScope;

    void define(std::string_view name, int64_t value, uint32_t scope) {
        auto it = values.find(name);
        if (it == values.end()) {
            const std::string& text = texts.emplace_back(name);
            it = values.emplace(text, Named{value, &text}).first;
        } else {
            it->second.value = value;
        }
        definitions.push_back(Definition{*it->second.name, value, scope});
        byScope[scope].try_emplace(value, it->second.name);  // the first name of a value stays
    }
};

namespace {

// The registries kept for the layers to come: the newest first.
constexpr size_t kKeptRegistries = 4;
std::vector<std::shared_ptr<const NameRegistry::Names>>& keptRegistries() {
    static auto* kept = new std::vector<std::shared_ptr<const NameRegistry::Names>>;  // never freed
    return *kept;
}

inline bool sameDefinition(const NameRegistry::Names::Definition& d, std::string_view name, int64_t value, uint32_t scope) {
    return d.value == value && d.scope == scope && sameText(d.name, name);
}

}  // namespace

NameRegistry::~NameRegistry() {
    // A registry built here is kept for the layers to come.
    if (!m_own || m_own->definitions.empty()) return;
    auto& kept = keptRegistries();
    kept.insert(kept.begin(), std::move(m_own));
    if (kept.size() > kKeptRegistries) kept.pop_back();
}

void NameRegistry::define(std::string_view name, int64_t value, uint32_t scope) {
    if (!m_own) {
        if (m_matched == 0 && m_matching.empty()) m_matching = keptRegistries();
        // Mostly one kept registry is matched, and matches.
        if (!m_matching.empty()) {
            const Names& first = *m_matching.front();
            if (m_matched < first.definitions.size() && sameDefinition(first.definitions[m_matched], name, value, scope)) {
                if (m_matching.size() > 1)
                    std::erase_if(m_matching, [&](const std::shared_ptr<const Names>& k) {
                        return m_matched >= k->definitions.size() || !sameDefinition(k->definitions[m_matched], name, value, scope);
                    });
                ++m_matched;
                return;
            }
        }
        const auto differs = [&](const std::shared_ptr<const Names>& k) {
            return m_matched >= k->definitions.size() || !sameDefinition(k->definitions[m_matched], name, value, scope);
        };
        if (!std::all_of(m_matching.begin(), m_matching.end(), differs)) {
            std::erase_if(m_matching, differs);
            ++m_matched;
            return;
        }
        // No kept registry goes on this way: this one is built from here, from the definitions
        // matched so far.
        buildOwn();
    }
    m_own->define(name, value, scope);
}

const NameRegistry::Names& NameRegistry::names() const {
    if (m_own) return *m_own;
    for (const auto& k : m_matching)
        if (k->definitions.size() == m_matched) return *k;
    buildOwn();
    return *m_own;
}

void NameRegistry::buildOwn() const {
    // What was defined so far: the first m_matched definitions of any registry that matched them
    // (all such hold the same ones).
    auto own = std::make_shared<Names>();
    for (size_t i = 0; i < m_matched; ++i) {
        const Names::Definition& d = m_matching.front()->definitions[i];
        own->define(d.name, d.value, d.scope);
    }
    m_own = std::move(own);
    m_matching.clear();
}

std::optional<int64_t> NameRegistry::value(const std::string& name) const {
    const Names& n = names();
    auto it = n.values.find(name);
    if (it == n.values.end()) return std::nullopt;
    return it->second.value;
}

const std::string* NameRegistry::nameOf(int64_t value, uint32_t scope) const {
    const Names& n = names();
    auto s = n.byScope.find(scope);
    if (s == n.byScope.end()) return nullptr;
    auto it = s->second.find(value);
    return it == s->second.end() ? nullptr : it->second;
}

std::vector<int64_t> NameRegistry::valuesIn(uint32_t scope) const {
    const Names& n = names();
    std::vector<int64_t> out;
    if (auto s = n.byScope.find(scope); s != n.byScope.end())
        for (const auto& [value, name] : s->second) out.push_back(value);
    std::sort(out.begin(), out.end());
    return out;
}

size_t NameRegistry::size() const { return names().values.size(); }

namespace {
uint64_t g_layerStates = 0;

constexpr size_t kBlockSize = 64 * 1024;
constexpr size_t kBlockAlign = 16;
constexpr size_t kModuleGap = 32;
}  // namespace

Layer::Layer(Host& host, const ModuleRegistry& registry)
    : m_host(host), m_registry(registry), m_previous(g_layer), m_state(++g_layerStates) {
    g_layer = this;
    m_modules.reserve(registry.size());
    m_byName.resize(registry.size());
}

Layer::~Layer() {
    // The host must not call into modules that are gone.
    m_host.forgetLayer();
    // Modules go while this layer is still the current one, so that they can forget what they
    // kept of it (LayerCache); the last loaded first.
    m_byType.clear();
    m_typeCount = 0;
    std::fill(m_byName.begin(), m_byName.end(), nullptr);
    m_state = ++g_layerStates;
    while (!m_modules.empty()) {
        const Loaded loaded = m_modules.back();
        m_modules.pop_back();
        if (!loaded.maker.destroy) {
            delete loaded.module;
            continue;
        }
        loaded.maker.destroy(loaded.module);
        ASAN_POISON_MEMORY_REGION(loaded.module, loaded.maker.size);  // gone, as a freed block is
    }
    for (void* block : m_blocks) ::operator delete(block, std::align_val_t{kBlockAlign});
    g_layer = m_previous;
}

void* Layer::placeModule(const ModuleMaker& maker) {
    // A module takes its size rounded up to the block's alignment, after a gap that stays
    // poisoned under AddressSanitizer, so that a module's overrun is found as a block's would be.
    const size_t room = (maker.size + kBlockAlign - 1) / kBlockAlign * kBlockAlign;
    if (maker.align > kBlockAlign) return nullptr;
    if (m_blocks.empty() || m_blockUsed + kModuleGap + room > m_blockSize) {
        m_blockSize = std::max(kBlockSize, kModuleGap + room);
        m_blocks.push_back(::operator new(m_blockSize, std::align_val_t{kBlockAlign}));
        ASAN_POISON_MEMORY_REGION(m_blocks.back(), m_blockSize);
        m_blockUsed = 0;
    }
    void* at = static_cast<char*>(m_blocks.back()) + m_blockUsed + kModuleGap;
    m_blockUsed += kModuleGap + room;
    ASAN_UNPOISON_MEMORY_REGION(at, maker.size);
    return at;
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

namespace {

size_t typeSlot(const std::type_info* type, size_t mask) {
    return (reinterpret_cast<uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 20 & mask;
}

}  // namespace

bool Layer::runModule(std::string_view name) {
    const std::optional<ModuleRegistry::Entry> made = m_registry.entry(name);
    if (made && made->number < m_byName.size() && m_byName[made->number]) {
        hostTrace("module " + std::string(name) + " is listed twice; it runs once");
        return false;
    }
    if (!made) return false;
    Module* raw = nullptr;
    ModuleMaker inPlace;
    if (void* at = made->maker && made->maker->destroy ? placeModule(*made->maker) : nullptr) {
        raw = made->maker->make(at);
        inPlace = *made->maker;
    } else {
        std::unique_ptr<Module> m = (*made->factory)();
        if (!m) return false;
        raw = m.release();
    }
    raw->m_name = made->name;
    // Kept before load() runs: what it registers before a failure stays in use.
    m_modules.push_back(Loaded{raw, inPlace});
    if (made->number >= m_byName.size()) m_byName.resize(made->number + 1);
    m_byName[made->number] = raw;
    if ((m_typeCount + 1) * 2 > m_byType.size()) {
        // Room for every module of the registry at once, at most half the slots used.
        size_t slots = 16;
        while (slots < 2 * (m_registry.size() + 1) || slots <= 2 * (m_typeCount + 1)) slots *= 2;
        std::vector<TypeSlot> old = std::move(m_byType);
        m_byType.assign(slots, TypeSlot{});
        for (const TypeSlot& t : old)
            if (t.type)
                for (size_t i = typeSlot(t.type, m_byType.size() - 1);; i = (i + 1) & (m_byType.size() - 1))
                    if (!m_byType[i].type) {
                        m_byType[i] = t;
                        break;
                    }
    }
    const std::type_info* type = &typeid(*raw);
    for (size_t i = typeSlot(type, m_byType.size() - 1);; i = (i + 1) & (m_byType.size() - 1)) {
        TypeSlot& slot = m_byType[i];
        if (slot.type == type || !slot.type) {
            if (!slot.type) ++m_typeCount;
            slot = {type, raw};
            break;
        }
    }
    m_state = ++g_layerStates;
    raw->load();
    return true;
}

Module* Layer::moduleOfType(const std::type_info& type) const {
    if (m_byType.empty()) return nullptr;
    for (size_t i = typeSlot(&type, m_byType.size() - 1);; i = (i + 1) & (m_byType.size() - 1)) {
        const TypeSlot& slot = m_byType[i];
        if (slot.type == &type) return slot.module;
        if (!slot.type) return nullptr;
    }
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
