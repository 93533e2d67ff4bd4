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

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Module {
public:
    virtual ~Module() = default;
    virtual void load() = 0;
    const std::string& moduleName() const { return m_name; }

private:
    friend class Layer;
    std::string m_name;
};

using ModuleFactory = std::function<std::unique_ptr<Module>()>;

class ModuleRegistry {
public:
    // The modules compiled into the program.
    static ModuleRegistry& compiled();
    void add(const std::string& name, ModuleFactory factory);
    const ModuleFactory* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, ModuleFactory> m_factories;
};

#define LAYER_MODULE_CONCAT2(a, b) a##b
#define LAYER_MODULE_CONCAT(a, b) LAYER_MODULE_CONCAT2(a, b)
#define LAYER_MODULE_NAMED(Class, name)                                                         \
    static const bool LAYER_MODULE_CONCAT(kRegistered_, __COUNTER__) = [] {                    \
        ::ModuleRegistry::compiled().add(name, [] { return std::unique_ptr<::Module>(new Class()); }); \
        return true;                                                                            \
    }()
#define LAYER_MODULE(Class) LAYER_MODULE_NAMED(Class, #Class)
