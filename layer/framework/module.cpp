#include "layer/framework/module.h"

#include <algorithm>

ModuleRegistry& ModuleRegistry::compiled() {
    static ModuleRegistry registry;
    return registry;
}

const std::string Module::s_noName;

void ModuleRegistry::add(const std::string& name, ModuleFactory factory) { add(name, std::move(factory), ModuleMaker{}); }

void ModuleRegistry::add(const std::string& name, ModuleFactory factory, const ModuleMaker& maker) {
    if (auto it = m_factories.find(name); it != m_factories.end()) {
        it->second.factory = std::move(factory);
        it->second.maker = maker;
        return;
    }
    const size_t number = m_factories.size();
    m_factories.emplace(name, Made{std::move(factory), maker, number});
}

const ModuleFactory* ModuleRegistry::find(std::string_view name) const {
    auto it = m_factories.find(name);
    return it == m_factories.end() ? nullptr : &it->second.factory;
}

std::optional<ModuleRegistry::Entry> ModuleRegistry::entry(std::string_view name) const {
    auto it = m_factories.find(name);
    if (it == m_factories.end()) return std::nullopt;
    return Entry{&it->first, &it->second.factory, it->second.maker.make ? &it->second.maker : nullptr, it->second.number};
}

std::vector<std::string> ModuleRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(m_factories.size());
    for (const auto& [name, made] : m_factories) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}
