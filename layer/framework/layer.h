// The running feature layer: its modules, its table of globals and the registry of constant
// names. One Layer goes with one Host; both are made fresh for each test.
//
// Globals that several modules define (a value or a function) live in the table by name: each
// defining module sets its slot when it loads, so the module list decides which stands last.
#pragma once

#include "host/sys/names.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

class Host;

using GlobalValue = std::variant<std::monostate, int64_t, double, bool, std::string>;

// Names of constants, for printing and for scenarios: `scope` tells which family a value belongs
// to (kScopeMessageType for message types, a message type for its sub-actions, 0 for the rest).
// Built for each layer: a definition keeps its name (internName), value and scope, in order, and
// the maps a question needs are made from the definitions when the first question comes (a layer
// defines about a thousand names; most layers are asked none).
class NameRegistry {
public:
    static constexpr uint32_t kScopeMessageType = 0xFFFFFFFFu;

    void define(std::string_view name, int64_t value, uint32_t scope = 0);
    std::optional<int64_t> value(const std::string& name) const;
    // The first name defined for the value in the scope, or nothing.
    const std::string* nameOf(int64_t value, uint32_t scope) const;
    // Every value named in the scope, smallest first.
    std::vector<int64_t> valuesIn(uint32_t scope) const;
    size_t size() const;

private:
    struct Definition {
        const std::string* name;  // kept
        int64_t value;
        uint32_t scope;
    };
    // Takes the definitions made since the last question into the maps.
    void index() const;
    const std::unordered_map<int64_t, const std::string*>* scope(uint32_t scope) const;

    std::vector<Definition> m_definitions;  // in order
    // Of the first m_indexed definitions: the last value defined for each name, and the first name
    // of each value, by scope.
    mutable NameMap<int64_t> m_values;
    mutable std::unordered_map<uint32_t, std::unordered_map<int64_t, const std::string*>> m_byScope;
    mutable size_t m_indexed = 0;
};

class Layer {
public:
    explicit Layer(Host& host, const ModuleRegistry& registry = ModuleRegistry::compiled());
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    static Layer* current() { return s_current; }
    Host& host() { return m_host; }

    // Start-up as the host does it: runs the loader (setRequireSearchPath) over the module list.
    void start();

    // ---- modules
    // Makes the named module and runs its load(); false when no such module is compiled in or it
    // was loaded already. What load() throws passes to the caller (the loader contains it).
    bool runModule(std::string_view name);
    Module* findModule(std::string_view name) const;
    // The last module loaded of class T, or null: at T's number (TypeNumbers<Module>), no search.
    template <class T>
    T* module() const {
        const size_t number = TypeNumbers<Module>::of<T>();
        return number < m_byType.size() ? static_cast<T*>(m_byType[number]) : nullptr;
    }
    // The names of the modules loaded, in load order.
    const std::vector<std::string>& loadedModules() const;

    // ---- globals
    void setGlobal(const std::string& name, GlobalValue v) { m_values[name] = std::move(v); }
    const GlobalValue* global(const std::string& name) const;
    template <class Sig>
    void setFunction(const std::string& name, std::function<Sig> fn) {
        m_functions[name] = std::move(fn);
    }
    // The function in the slot, or an empty function when none of that signature is set.
    template <class Sig>
    std::function<Sig> function(const std::string& name) const {
        auto it = m_functions.find(name);
        if (it == m_functions.end()) return {};
        if (auto* f = std::any_cast<std::function<Sig>>(&it->second)) return *f;
        return {};
    }

    NameRegistry& names() { return m_names; }
    const NameRegistry& names() const { return m_names; }
    const ModuleRegistry& registry() const { return m_registry; }

    // ---- values kept for this layer under the number of the LayerCache that keeps them
    template <class T>
    const T* cached(size_t keeper) const {
        return keeper < m_cached.size() ? std::any_cast<T>(&m_cached[keeper]) : nullptr;
    }
    void keepCached(size_t keeper, std::any value) const {
        if (keeper >= m_cached.size()) m_cached.resize(keeper + 1);
        m_cached[keeper] = std::move(value);
    }

private:
    void* placeModule(const ModuleMaker& maker);

    Host& m_host;
    const ModuleRegistry& m_registry;
    Layer* m_previous = nullptr;
    struct Loaded {
        Module* module;
        ModuleMaker maker;  // how it was made (a copy: the registry's may move)
    };
    std::vector<Loaded> m_modules;  // in load order
    // The blocks the modules take their room in, one after another.
    std::vector<void*> m_blocks;
    size_t m_blockUsed = 0, m_blockSize = 0;
    std::vector<Module*> m_byName;     // by the registry's number of the name
    std::vector<Module*> m_byType;     // by the class's number (ModuleMaker::typeNumber); null: none
    mutable std::vector<std::string> m_order;  // the names of m_modules, made when asked
    std::unordered_map<std::string, GlobalValue> m_values;
    std::unordered_map<std::string, std::any> m_functions;
    NameRegistry m_names;
    mutable std::vector<std::any> m_cached;  // by the keeper's number (LayerCache); empty: none
    static inline Layer* s_current = nullptr;  // which layer the modules' code finds; holds nothing of it
};

// The module instance of the running layer, or null (not loaded, or no layer).
template <class T>
T* layerModule() {
    Layer* l = Layer::current();
    return l ? l->module<T>() : nullptr;
}

// Defines a constant's name for printing and scenarios: LAYER_NAME(_MSG_MAILBOX) in a load().
#define LAYER_NAME(c) ::Layer::current()->names().define(#c, static_cast<int64_t>(c))
#define LAYER_NAME_IN(c, scope) ::Layer::current()->names().define(#c, static_cast<int64_t>(c), static_cast<uint32_t>(scope))
#define LAYER_MESSAGE_TYPE(c) LAYER_NAME_IN(c, ::NameRegistry::kScopeMessageType)
