// Modules of the feature layer and the registry of the modules compiled in.
//
// A module is a class holding one feature's state and code. The loader makes an instance when the
// module list names it and calls load(), which defines the module's globals and registers its
// reply handlers, sub-message subscriptions and host-called entry points. What load() did
// before it threw stays done.
//
// Registering a module is one line in its .cpp:   LAYER_MODULE(MailScreen);
// (or LAYER_MODULE_NAMED(Class, "name") when the list names it otherwise).
#pragma once

#include "host/sys/text.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

class Module {
public:
    virtual ~Module() = default;
    virtual void load() = 0;
    const std::string& moduleName() const { return *m_name; }

private:
    friend class Layer;
    static const std::string s_noName;
    const std::string* m_name = &s_noName;  // the registry's
};

using ModuleFactory = std::function<std::unique_ptr<Module>()>;

// How LAYER_MODULE's class is made in memory the layer gives (the layer keeps its modules
// together, in a few blocks, rather than each in a block of its own).
struct ModuleMaker {
    size_t size = 0;
    size_t align = 0;
    Module* (*make)(void* at) = nullptr;   // constructs the module at `at`
    void (*destroy)(Module*) = nullptr;    // ends the module made so (its memory stays)
};

template <class T>
Module* makeModuleAt(void* at) {
    return new (at) T();
}
template <class T>
void destroyModuleAt(Module* m) {
    static_cast<T*>(m)->T::~T();
}

class ModuleRegistry {
public:
    // The modules compiled into the program.
    static ModuleRegistry& compiled();
    void add(const std::string& name, ModuleFactory factory);
    // The same for a class the layer may also make in place (LAYER_MODULE).
    void add(const std::string& name, ModuleFactory factory, const ModuleMaker& maker);
    const ModuleFactory* find(std::string_view name) const;
    // A module of the registry: its name as the registry keeps it (for as long as the registry
    // stands), its factory and its number (0, 1 ... in the order first added).
    struct Entry {
        const std::string* name;
        const ModuleFactory* factory;
        const ModuleMaker* maker;  // null: made by the factory only
        size_t number;
    };
    std::optional<Entry> entry(std::string_view name) const;
    size_t size() const { return m_factories.size(); }
    // Every name, sorted.
    std::vector<std::string> names() const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    struct SameName {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept { return sameText(a, b); }
    };
    struct Made {
        ModuleFactory factory;
        ModuleMaker maker;
        size_t number;
    };
    std::unordered_map<std::string, Made, NameHash, SameName> m_factories;
};

#define LAYER_MODULE_CONCAT2(a, b) a##b
#define LAYER_MODULE_CONCAT(a, b) LAYER_MODULE_CONCAT2(a, b)
#define LAYER_MODULE_NAMED(Class, name)                                                         \
    static const bool LAYER_MODULE_CONCAT(kRegistered_, __COUNTER__) = [] {                    \
        ::ModuleRegistry::compiled().add(                                                       \
            name, [] { return std::unique_ptr<::Module>(new Class()); },                          \
            ::ModuleMaker{sizeof(Class), alignof(Class), &::makeModuleAt<Class>, &::destroyModuleAt<Class>}); \
        return true;                                                                            \
    }()
#define LAYER_MODULE(Class) LAYER_MODULE_NAMED(Class, #Class)
