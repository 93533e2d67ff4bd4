#include "layer/framework/module.h"

#include <algorithm>

ModuleRegistry& ModuleRegistry::compiled() {
    static ModuleRegistry registry;  // the program's modules, filled before main
    return registry;
}

const std::string Module::s_noName;

void ModuleRegistry::add(const std::string& name, const ModuleMaker& maker) {
    if (auto it = m_made.find(name); it != m_made.end()) {
        it->second.maker = maker;
        return;
    }
    const size_t number = m_made.size();
    m_made.emplace(name, Made{maker, number});
}

std::optional<ModuleRegistry::Entry> ModuleRegistry::entry(std::string_view name) const {
    auto it = m_made.find(name);
    if (it == m_made.end()) return std::nullopt;
    return Entry{&it->first, &it->second.maker, it->second.number};
}

std::vector<std::string> ModuleRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(m_made.size());
    for (const auto& [name, made] : m_made) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}
