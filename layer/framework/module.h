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

#include "host/sys/names.h"

#include <cstddef>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

// The alignment the layer gives every module it makes (a class that needs more is refused when
// it is registered).
inline constexpr size_t kModuleAlign = 16;

// How a module class is made: in memory the layer gives, so that the layer keeps its modules
// together in a few blocks rather than each in an allocation of its own.
struct ModuleMaker {
    size_t size = 0;
    Module* (*make)(void* at) = nullptr;  // constructs the module at `at`
    void (*destroy)(Module*) = nullptr;   // ends the module made so (its memory stays the layer's)
    size_t typeNumber = 0;                // the class's TypeNumbers<Module> number (Layer::module)

    template <class T>
    static ModuleMaker of() {
        static_assert(std::is_base_of_v<Module, T>, "a module derives from Module");
        static_assert(alignof(T) <= kModuleAlign, "the layer makes modules aligned to kModuleAlign at most");
        return {sizeof(T), [](void* at) -> Module* { return new (at) T(); }, [](Module* m) { static_cast<T*>(m)->~T(); },
                TypeNumbers<Module>::of<T>()};
    }
};

class ModuleRegistry {
public:
    // The modules compiled into the program: filled before main (LAYER_MODULE), only read after.
    static ModuleRegistry& compiled();
    // Registers class T under the name (a name registered again takes the later class).
    template <class T>
    void add(const std::string& name) {
        add(name, ModuleMaker::of<T>());
    }
    void add(const std::string& name, const ModuleMaker& maker);
    // A module of the registry: its name (kept for the process: internName), how it is made (while
    // no module is added) and its number (0, 1 ... in the order first added).
    struct Entry {
        const std::string* name;
        const ModuleMaker* maker;
        size_t number;
    };
    std::optional<Entry> entry(std::string_view name) const;
    size_t size() const { return m_made.size(); }
    // Every name, sorted.
    std::vector<std::string> names() const;

private:
    struct Made {
        const std::string* name = nullptr;  // kept; null while the slot is new
        ModuleMaker maker;
        size_t number = 0;
    };
    NameMap<Made> m_made;
};

#define LAYER_MODULE_CONCAT2(a, b) a##b
#define LAYER_MODULE_CONCAT(a, b) LAYER_MODULE_CONCAT2(a, b)
#define LAYER_MODULE_NAMED(Class, name)                                      \
    static const bool LAYER_MODULE_CONCAT(kRegistered_, __COUNTER__) = [] { \
        ::ModuleRegistry::compiled().add<Class>(name);                       \
        return true;                                                         \
    }()
#define LAYER_MODULE(Class) LAYER_MODULE_NAMED(Class, #Class)
