#include "layer/framework/module.h"

ModuleRegistry& ModuleRegistry::compiled() {
    static ModuleRegistry registry;
    return registry;
}

void ModuleRegistry::add(const std::string& name, ModuleFactory factory) { m_factories[name] = std::move(factory); }

const ModuleFactory* ModuleRegistry::find(const std::string& name) const {
    auto it = m_factories.find(name);
    return it == m_factories.end() ? nullptr : &it->second;
}

std::vector<std::string> ModuleRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, f] : m_factories) out.push_back(name);
    return out;
}
