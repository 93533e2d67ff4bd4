// The running feature layer: its modules, its table of globals and the registry of constant
// names. One Layer goes with one Host; both are made fresh for each test.
//
// Globals that several modules define (a value or a function) live in the table by name: each
// defining module sets its slot when it loads, so the module list decides which stands last.
#pragma once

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
//
// Every layer of a process defines much the same names in the same order, so the registries
// that layers built are kept (the last few, read only): a new registry whose definitions, one by
// one, are those of a kept one takes that one's maps instead of building its own, and builds its
// own only from the first definition that differs (or when asked before it has matched a whole
// kept one).
class NameRegistry {
public:
    static constexpr uint32_t kScopeMessageType = 0xFFFFFFFFu;
    NameRegistry() = default;
    ~NameRegistry();
    NameRegistry(const NameRegistry&) = delete;
    NameRegistry& operator=(const NameRegistry&) = delete;

    void define(std::string_view name, int64_t value, uint32_t scope = 0);
    std::optional<int64_t> value(const std::string& name) const;
    // The first name defined for the value in the scope, or nothing.
    const std::string* nameOf(int64_t value, uint32_t scope) const;
    // Every value named in the scope, smallest first.
    std::vector<int64_t> valuesIn(uint32_t scope) const;
    size_t size() const;

    struct Names;  // (layer.cpp) the maps, and the definitions that made them in order

private:
    const Names& names() const;
    void buildOwn() const;

    mutable std::shared_ptr<Names> m_own;  // null while the definitions match a kept registry's
    mutable std::vector<std::shared_ptr<const Names>> m_matching;  // the kept ones they match so far
    size_t m_matched = 0;  // how many definitions matched
};

class Layer {
public:
    explicit Layer(Host& host, const ModuleRegistry& registry = ModuleRegistry::compiled());
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    static Layer* current();
    Host& host() { return m_host; }

    // Start-up as the host does it: runs the loader (setRequireSearchPath) over the module list.
    void start();

    // ---- modules
    // Makes the named module and runs its load(); false when no such module is compiled in or it
    // was loaded already. What load() throws passes to the caller (the loader contains it).
    bool runModule(std::string_view name);
    Module* findModule(std::string_view name) const;
    template <class T>
    T* module() const {
        // The last answer for this type is kept with the state of the layer that gave it (its
        // serial number changes whenever a module comes or the modules go).
        struct Last {
            uint64_t state = 0;
            T* module = nullptr;
        };
        static Last last;
        if (last.state == m_state) return last.module;
        last = {m_state, static_cast<T*>(moduleOfType(typeid(T)))};
        return last.module;
    }
    // The last module loaded whose type is `type`, or null.
    Module* moduleOfType(const std::type_info& type) const;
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

    // ---- loader state
    std::string curPath;

private:
    Host& m_host;
    const ModuleRegistry& m_registry;
    Layer* m_previous = nullptr;
    struct Loaded {
        Module* module;
        ModuleMaker maker;  // how it was made in place (m_blocks); none (null destroy): by its factory
    };
    std::vector<Loaded> m_modules;  // in load order
    // The blocks the modules made in place take their room in, one after another.
    std::vector<void*> m_blocks;
    size_t m_blockUsed = 0, m_blockSize = 0;
    void* placeModule(const ModuleMaker& maker);
    std::vector<Module*> m_byName;                   // by the registry's number of the name
    // By type, in a table of their type_info objects (the program is linked whole, so a type has
    // one); a slot's type is null when free.
    struct TypeSlot {
        const std::type_info* type = nullptr;
        Module* module = nullptr;
    };
    std::vector<TypeSlot> m_byType;
    size_t m_typeCount = 0;
    uint64_t m_state;  // a number no other state of any layer has had
    mutable std::vector<std::string> m_order;  // the names of m_modules, made when asked
    std::unordered_map<std::string, GlobalValue> m_values;
    std::unordered_map<std::string, std::any> m_functions;
    NameRegistry m_names;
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
